#!/usr/bin/env bash
# bad_input.sh GAME: whatever keeps the game from starting must give one clear line and a non-zero exit.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/file"
status=0

# refuses WORDS [ARGUMENT...]
refuses() {
    local words=$1 said code
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$scratch" "$game" "$@" 2>&1)
    code=$?
    if [[ $code -eq 0 || $code -gt 127 || $said != *"$words"* || $said == *$'\n'* ]]; then
        echo "zarvolun $*: expected one line with '$words', got exit $code and: $said"
        status=1
    fi
}

refuses "no display"
refuses "content pack" --assets "$scratch"
echo '{"pixelsPer' >"$scratch/pack.json"
refuses "content pack" --assets "$scratch"
echo '{"pixelsPerPoint": 3}' >"$scratch/pack.json"
refuses "lacks data/game_data/armor.xml" --assets "$scratch"
mkdir "$scratch/server.sqlite"
refuses "server.sqlite" --save-dir "$scratch"
refuses "save directory" --save-dir "$scratch/file/saves"
refuses "--save-dir" --save-dir ""
refuses "--assets" --assets ""
refuses "--size" --size 540
refuses "--size" --size 0x960
refuses "--server" --server file:///etc
refuses "--fast" --fast
exit $status
