#!/usr/bin/env bash
# abuse.sh DRIVER [INPUTS] [SEEDS] [JOBS]: the monkey on each of the three players, with the seeds 1 to SEEDS.
# Prints a line for each run, then every screen of the game with the inputs that all runs made there, and those that no
# run met. The logs stay in build/abuse/.
set -uo pipefail
export driver=$1 inputs=${2:-20000} logs=build/abuse
seeds=${3:-10} jobs=${4:-$(nproc)}
rm -rf $logs
mkdir -p $logs

# play PLAYER SEED
play() {
    local log=$logs/$1-$2.log
    if echo "monkey $inputs" | "$driver" --player "$1" --seed "$2" - >"$log" 2>&1; then
        echo "$1, seed $2: passed $inputs inputs"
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

awk '$2 == "inputs" { sum[$4] += $1 } END { for (screen in sum) printf "%7d %s\n", sum[screen], screen }' $logs/*.log | sort -rn
awk '$2 == "inputs" { sum[$4] += $1 } END { for (screen in sum) if (!sum[screen]) printf " %s", screen }' $logs/*.log |
    xargs -n1 | sort | paste -sd' ' | sed 's/^/never met: /'
exit $status
