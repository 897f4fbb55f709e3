#!/usr/bin/env bash
# bad_input.sh GAME SERVER NIGHT: whatever keeps the game, its server or the night's bench from starting must give one
# clear line and a non-zero exit.
set -uo pipefail
game=$1
server=$2
night=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/file"
status=0

# refuses WORDS [ARGUMENT...]
refuses() {
    local words=$1 said code
    shift
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$scratch" "${with[@]}" "$game" "$@" 2>&1)
    code=$?
    if [[ $code -eq 0 || $code -gt 127 || $said != *"$words"* || $said == *$'\n'* ]]; then
        echo "zarvolun $*: expected one line with '$words', got exit $code and: $said"
        status=1
    fi
}

with=()
refuses "no display"
# The display system's library leaks a little when it finds nothing there.
with=(DISPLAY=:65000 XDG_RUNTIME_DIR="$scratch" ASAN_OPTIONS=detect_leaks=0)
refuses "DISPLAY=:65000"
with=()
refuses "content pack" --assets "$scratch"
echo '{"pixelsPer' >"$scratch/pack.json"
refuses "content pack" --assets "$scratch"
echo '{"pixelsPerPoint": 3}' >"$scratch/pack.json"
refuses "lacks data/game_data/armor.xml" --assets "$scratch"
# The default pack but for a sound that the bake listed, which plays only when the effects are switched on.
cp -rs "$(readlink -f "$(dirname "$game")/../../assets")" "$scratch/pack"
rm "$scratch/pack/fail.mp3"
refuses "lacks fail.mp3;" --assets "$scratch/pack"
mkdir "$scratch/server.sqlite"
refuses "server.sqlite" --save-dir "$scratch"
refuses "save directory" --save-dir "$scratch/file/saves"
refuses "--save-dir" --save-dir ""
refuses "--assets" --assets ""
refuses "--size" --size 540
refuses "--size" --size 0x960
refuses "--server" --server file:///etc
refuses "--server" --server http://
refuses "--server" --server https://:8080/
for address in http://localhost:abc http://localhost:99999/ http://localhost:0 http://localhost: "http://[::1"; do
    refuses "--server" --server "$address"
done
refuses "--fast" --fast
said=$("$server" --db "$scratch/file/server.sqlite" 2>&1)
if [[ $? -eq 0 || $said != *"$scratch/file/server.sqlite"* || $said == *$'\n'* ]]; then
    echo "zarvolun-server --db $scratch/file/server.sqlite: expected one line that names the file, got: $said"
    status=1
fi
# An unset variable must not give a database that vanishes when the server stops.
said=$(timeout 5 "$server" --db "" 2>&1)
code=$?
if [[ $code -eq 0 || $code -gt 127 || $said != *"--db"* || $said == *$'\n'* ]]; then
    echo "zarvolun-server --db '': expected one line that names --db, got: $said"
    status=1
fi

"$night" --help | grep -q "^Usage: zarvolun-night" || { echo "zarvolun-night --help: expected its usage"; status=1; }
said=$("$night" 0 2>&1) && { echo "zarvolun-night 0: expected a refusal, got: $said"; status=1; }
exit $status
