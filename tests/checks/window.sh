#!/usr/bin/env bash
# window.sh BIN_DIR: on the present display, opens the game in a real window, clicks Start and closes it.
set -euo pipefail
bin=$1
saves=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$saves"' EXIT

fail() {
    echo "window check: $1" >&2
    exit 1
}
digest() { md5sum <"$saves/user_data.json"; }

# A returning player: the start screen leaves the save alone, and the hub behind the button writes it.
# Made a day before the real clock that the window plays on: the hub writes what came since the save was made, and a
# save from a later time than the clock has nothing to come since.
"$bin/zarvolun-drive" --player fresh --save-dir "$saves" --clock "$(($(date +%s) - 86400))" - </dev/null
"$bin/zarvolun" --save-dir "$saves" --size 540x960 &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zarvolun$') || fail "no window appeared"
sleep 5

before=$(digest)
sleep 2
[ "$(digest)" = "$before" ] || fail "the save changed before the click"
xdotool mousemove --window "$window" 270 680 sleep 0.2 click 1
for _ in $(seq 60); do
    [ "$(digest)" = "$before" ] || break
    sleep 0.5
done
[ "$(digest)" != "$before" ] || fail "the click on Start did nothing"

# SDL turns this signal into the same event as the window's close button.
kill -TERM $game
wait $game || fail "the game ended with status $?"

# A size asked for that is taller than the display is reduced to fit it, and the game says so.
"$bin/zarvolun" --save-dir "$saves" --size 540x2000 2>"$saves/said" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zarvolun$') || fail "no tall window appeared"
sleep 2
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
display=$(xdotool getdisplaygeometry | cut -d' ' -f2)
[ "$height" -le "$display" ] || fail "a window of 540x2000 is $height high on a display $display high"
grep -q -- "--size 540x2000 does not fit the display" "$saves/said" || fail "the tall window said: $(cat "$saves/said")"
kill -TERM $game
wait $game || fail "the tall game ended with status $?"
echo "window check: opened, clicked and closed"
