#!/bin/bash
# Plays the named scenarios (all of them when none is named, but the monkey's) at each of the three screen sizes that
# the game is looked at in, and keeps their pictures in OUT/SIZE/. A scenario that stops early is listed with its last
# words; at the end it says how many passed at every size, and fails if one did not.
# Usage: scripts/shots_at_sizes.sh OUT [SCENARIO...]   (JOBS=n plays that many at once; 4 by default)
set -u
out=$1
shift
sizes=(540x960 1080x2400 768x1024)
if [ $# -eq 0 ]; then
    set -- $(ls tests/scenarios/*.play | xargs -n 1 basename | sed 's/\.play$//' | grep -v '^monkey')
fi

play() {
    local size=$1 scenario=$2
    local log="$out/$size/$scenario.log"
    if ! ZARVOLUN_SHOTS="$out/$size" build/check/bin/zarvolun-drive --assets build/assets --size "$size" \
        "tests/scenarios/$scenario.play" >"$log" 2>&1; then
        echo "$size $scenario: $(tail -n 1 "$log")"
    fi
}
export -f play
export out

for size in "${sizes[@]}"; do mkdir -p "$out/$size"; done
stopped=$(for size in "${sizes[@]}"; do printf "$size %s\n" "$@"; done |
    xargs -P "${JOBS:-4}" -L 1 bash -c 'play "$0" "$1"')
if [ -n "$stopped" ]; then
    echo "$stopped"
    echo "$(echo "$stopped" | wc -l) of $(($# * ${#sizes[@]})) plays stopped early"
    exit 1
fi
echo "all $# scenarios passed at ${sizes[*]}"
