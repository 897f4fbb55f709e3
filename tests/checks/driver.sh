#!/usr/bin/env bash
# driver.sh DRIVER PACK: the promises that the scenarios rely on. A run can be repeated, and what is wrong fails it.
set -uo pipefail
driver=$1
pack=$(readlink -f "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

fail() {
    echo "driver check: $1"
    status=1
}

# play NAME SEED: a battle, a day's absence and random taps, into the save directory NAME.
play() {
    "$driver" --assets "$pack" --save-dir "$scratch/$1" --seed "$2" --player fresh - >/dev/null <<'SCRIPT'
tap "main_start_btn.png"
wait 0.5
tap "Start"
wait 40
monkey 50
restart 90000
until "Start" 5
tap "Start"
wait 3
monkey 150
SCRIPT
}

# refuses WORDS SCRIPT [PACK]
refuses() {
    local said
    said=$(echo -e "$2" | "$driver" --assets "${3:-$pack}" - 2>&1) && fail "'$2' passed"
    [[ $said == *"$1"* ]] || fail "'$2' should say '$1', but says: $said"
}

# Side by side, so that their threads are timed differently.
play first 7 &
runs=($!)
play again 7 &
runs+=($!)
play other 8 || fail "a run failed"
for run in "${runs[@]}"; do wait "$run" || fail "a run failed"; done
diff "$scratch"/{first,again}/user_data.json || fail "the same seed gave two saves"
cmp -s "$scratch"/{first,other}/user_data.json && fail "two seeds gave the same save"

refuses 'line 2: expect "Dragons"' 'wait 0.1\nexpect "Dragons"'
refuses 'line 1: until "Dragons"' 'until "Dragons" 0.2'
refuses 'potion_ea_00 is 5' 'until "Start" 5\nexpect-save potion_ea_00 >= 6'
refuses 'no such step' 'dance'
refuses 'no "Start" by "Start"' 'until "Start" 5\ntap "Start" under "Start"'
refuses 'they overlap' 'until "Start" 5\nexpect-apart "Start" "main_tower.png"'
refuses 'is not inside' 'until "Start" 5\nexpect-inside "main_tower.png" "Start"'
refuses 'no "Dragons|Elves" in reach' 'until "Start" 5\nexpect-inside "Start" "Dragons|Elves"'
refuses 'no scene is registered as "castle"' 'open-scene "castle"'
# The hub's level lies beneath the shop's panel, which is drawn after it.
refuses 'line 4: expect "Lv.60"' '# options: --player mid\ntap "main_button_gacha.png"\nwait 1.2\nexpect "Lv.60"'
echo '[1, 2]' > "$scratch/list.json"
refuses 'holds no JSON object' "hold-reply \"$scratch/list.json\""
refuses 'cannot read' 'hold-reply "nowhere.json"'

# The log's trace of normal operation is asked for; warnings always reach standard error.
said() { echo 'until "Start" 5' | "$driver" --assets "$pack" "$@" - 2>&1; }
[[ -z $(said) ]] || fail "a plain run should write nothing, but says: $(said)"
[[ -n $(said --verbose) && -n $(ZARVOLUN_VERBOSE=1 said) ]] || fail "--verbose and ZARVOLUN_VERBOSE=1 write no log"
mkdir "$scratch/lots"
echo '{"first": true, "gold": "lots"}' >"$scratch/lots/user_data.json"
said=$(echo -e 'until "Start" 5\ntap "Start"\nwait 2' | "$driver" --assets "$pack" --save-dir "$scratch/lots" - 2>&1)
[[ $said == *"gold was \"lots\"; it is held at 0"* ]] || fail "a balance of \"lots\" gave no warning, but: $said"

# The list of screens counts what was shown, and names what was not.
said=$(echo -e 'wait 1\ntap "main_top_option.png"\nwait 1' | "$driver" --assets "$pack" --player fresh --screens - 2>&1)
[[ $said =~ [1-9][0-9]*\ frames\ in\ Hub && $said =~ [1-9][0-9]*\ frames\ in\ PopupOption ]] ||
    fail "--screens counts no frames in the hub and the options, but says: $said"
never=$(grep '^never met: ' <<<"$said")
[[ $never == *" TowerBattle,"* && $never == *" PopupGuild,"* && $never != *" Hub,"* && $never != *PopupOption* ]] ||
    fail "--screens names the wrong screens as never met: $never"

# A sound that the bake listed, which plays only when the effects are switched on, is missed at start.
cp -rs "$pack" "$scratch/pack"
rm "$scratch/pack/fail.mp3"
refuses "$scratch/pack lacks fail.mp3;" 'wait 0.1' "$scratch/pack"

# damaged FILE WORDS [BYTES]: a pack whose FILE is cut short, to 300 bytes or BYTES, is refused at start, in words that
# name it.
damaged() {
    rm -rf "$scratch/damaged"
    cp -rs "$pack" "$scratch/damaged"
    rm "$scratch/damaged/$1"
    head -c "${3:-300}" "$pack/$1" >"$scratch/damaged/$1"
    refuses "$1 $2" 'wait 0.1' "$scratch/damaged"
}
damaged data/game_data/armor.xml "does not parse"
damaged data/game_text/main.xml "does not parse"
damaged images/effects/particle_lobby.plist "does not parse"
damaged ui/plist/zv_ui_main.png "is not a whole picture"
damaged ui/main/main_lobby_01.jpg "is not a whole picture"
# A font cut short still opens, and draws no letter: the start button stood blank.
damaged fonts/NanumBarunGothicBold.ttf "is cut short" 1024
damaged fonts/font.fnt "is cut short"
damaged character/costume_01/skeleton.json "is cut short" 20000
damaged character/costume_01/skeleton.atlas "is cut short"
damaged images/effects/pung/pung.ExportJson "is cut short"
damaged sounds/bg3.mp3 "is cut short" 20000
# A picture that begins and ends as it should, but whose header claims some 14 GB of pixels.
rm "$scratch/damaged/ui/plist/zv_ui_main.png"
printf '\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82' \
    >"$scratch/damaged/ui/plist/zv_ui_main.png"
refuses "ui/plist/zv_ui_main.png declares 60000 by 60000 pixels" 'wait 0.1' "$scratch/damaged"
# scarred FILE KIND SCRIPT: a pack whose FILE is overwritten near its beginning, at its size and with its last bytes as
# baked, which the start reads no further, is refused where the game reads it, in words that call it damaged.
scarred() {
    rm -rf "$scratch/scarred"
    cp -rs "$pack" "$scratch/scarred"
    rm "$scratch/scarred/$1"
    cp "$pack/$1" "$scratch/scarred/$1"
    printf '\0\0\0\0\0\0\0\0' | dd of="$scratch/scarred/$1" bs=1 seek=10 conv=notrunc status=none
    refuses "damaged $2 $1" "$3" "$scratch/scarred"
}
scarred ui/plist/zv_ui_main.plist atlas 'until "Start" 5'
scarred character/costume_01/skeleton.json skeleton '# options: --player fresh\nwait 0.1'
mkdir "$scratch/bare"
cp "$pack/pack.json" "$scratch/bare"
refuses "lacks data/game_data/armor.xml and 205 other files" 'wait 0.1' "$scratch/bare"
exit $status
