#!/bin/bash
# Plays the named scenarios at each of the three screen sizes that the game is looked at in, and keeps their pictures
# in OUT/SIZE/. A scenario that stops early is listed with its last words: its taps may fit one size only.
# Usage: scripts/shots_at_sizes.sh OUT SCENARIO...
set -u
out=$1
shift
for size in 540x960 1080x2400 768x1024; do
    mkdir -p "$out/$size"
    for scenario in "$@"; do
        log="$out/$size/$scenario.log"
        if ! ZARVOLUN_SHOTS="$out/$size" build/check/bin/zarvolun-drive --assets build/assets --size "$size" \
            "tests/scenarios/$scenario.play" >"$log" 2>&1; then
            echo "$size $scenario: $(tail -n 1 "$log")"
        fi
    done
done
