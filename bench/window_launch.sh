#!/usr/bin/env bash
# window_launch.sh BIN_DIR [RUNS=10]: on a display of its own, launches the game RUNS times for a returning player and
# RUNS times for a new one, in turn, and prints each time to the start button in milliseconds, then their spread.
# window_launch.sh --memory BIN_DIR [RUNS=3]: launches the late player's game 2 x RUNS times, each from the same save,
# presses Start, and prints what the game holds on the hub and in the endless road's battle, before its first stage
# clear and after it, and the most that it held, and the battle's longest frame as new monsters come, before the clear
# and after it; then, in the next launch, on the hub and in a 1:1 duel from its start. With each figure go the game's
# account of its heaps and textures, what its map holds, and its frames since the figure before: for the hub, from the
# launch.
set -euo pipefail
memory=
if [ "${1:-}" = --memory ]; then
    memory=1
    shift
fi
bin=$(readlink -f "$1")
runs=${2:-${memory:+3}}
runs=${runs:-10}
if [ -z "${WINDOW_LAUNCH_DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" env WINDOW_LAUNCH_DISPLAY=1 \
        "$0" ${memory:+--memory} "$bin" "$runs"
fi
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

if [ -n "$memory" ]; then
    "$bin/zarvolun-drive" --player late --save-dir "$saves/late" - </dev/null >/dev/null
    for _ in $(seq "$runs"); do
        for battle in road duel; do
            rm -rf "$saves/run"
            cp -r "$saves/late" "$saves/run"
            "$bin/zarvolun-window-launch" --timeout 60 --memory "$battle" -- "$bin/zarvolun" --save-dir "$saves/run" \
                --size 540x960 2>/dev/null | tail -n +2 || echo failed
        done
    done
    exit
fi

"$bin/zarvolun-drive" --player fresh --save-dir "$saves/returning" - </dev/null >/dev/null

launch() { "$bin/zarvolun-window-launch" -- "$bin/zarvolun" --save-dir "$1" --size 540x960 2>/dev/null || echo failed; }
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "%s: least %d, median %d, most %d (%d runs)\n", who, v[1], v[int((NR + 1) / 2)], v[NR], NR }' who="$1"; }

returning=()
new=()
for _ in $(seq "$runs"); do
    returning+=("$(launch "$saves/returning")")
    rm -rf "$saves/new"
    new+=("$(launch "$saves/new")")
    echo "returning ${returning[-1]} ms, new ${new[-1]} ms"
done
printf '%s\n' "${returning[@]}" | grep -v failed | spread returning
printf '%s\n' "${new[@]}" | grep -v failed | spread new
