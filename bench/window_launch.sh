#!/usr/bin/env bash
# window_launch.sh BIN_DIR [RUNS=10]: on a display of its own, launches the game RUNS times for a returning player and
# RUNS times for a new one, in turn, and prints each time to the start button in milliseconds, then their spread.
set -euo pipefail
bin=$(readlink -f "$1")
runs=${2:-10}
if [ -z "${WINDOW_LAUNCH_DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" env WINDOW_LAUNCH_DISPLAY=1 "$0" "$@"
fi
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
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
