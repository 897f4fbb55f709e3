#!/usr/bin/env bash
# abuse.sh DRIVER [INPUTS] [SEEDS] [JOBS]: the monkey on each of the three players, with the seeds 1 to SEEDS.
# Prints a line for each run, then every screen of the game with the inputs that all runs made there, and those that no
# run met, then the local server's replies to each request of all runs and those that failed; a run killed by a signal,
# as by the memory killer of a crowded machine, is told apart. The logs stay in build/abuse/.
set -uo pipefail
export driver=$1 inputs=${2:-20000} logs=build/abuse
seeds=${3:-10} jobs=${4:-$(nproc)}
rm -rf $logs
mkdir -p $logs

# play PLAYER SEED
play() {
    local log=$logs/$1-$2.log
    echo "monkey $inputs" | "$driver" --verbose --player "$1" --seed "$2" - >"$log" 2>&1
    local status=$?
    if ((status == 0)); then
        echo "$1, seed $2: passed $inputs inputs"
    elif ((status > 128)); then
        # As the machine's memory killer does: the run says nothing of the game.
        echo "$1, seed $2: KILLED by signal $((status - 128)), run it again"
        return 1
    else
        echo "$1, seed $2: FAILED, see $log"
        return 1
    fi
}
export -f play

for seed in $(seq "$seeds"); do
    printf "%s $seed\n" fresh mid late
done | xargs -L1 -P"$jobs" bash -c 'play "$@"' play
status=$?

# A popup that some run met by its tabs is listed by them alone.
screens() {
    awk '$2 == "inputs" { sum[$4] += $1 }
         END {
             for (s in sum) for (t in sum) if (index(t, s "/") == 1) tabbed[s] = 1
             for (s in sum) if (!tabbed[s]) printf "%7d %s\n", sum[s], s
         }' $logs/*.log
}
screens | sort -rn
screens | awk '!$1 { printf " %s", $2 }' | xargs -n1 | sort | paste -sd' ' | sed 's/^/never met: /; s/: $/: none/'
# The game names each request as its reply arrives; a name may hold spaces and underscores, as "POST save" does.
echo "server replies:"
sed -n 's/^zarvolun: \(.*\) completed$/\1/p' $logs/*.log | sort | uniq -c | sort -rn
echo "failed replies: $(cat $logs/*.log | grep -c '^zarvolun: response failed$')"
exit $status
