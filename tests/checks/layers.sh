#!/usr/bin/env bash
# Fails on any include that reaches upwards: a layer may use only those before it, and the server none at all.
set -uo pipefail
layers=(engine game/core game/player game/items game/ui game/online game/combat game/prototype game/battle game/screens game/app desktop)
status=0

forbid() {
    local folder=$1 IFS='|'
    shift
    if [ -d "src/$folder" ] && grep -rnE "#include \"($*)/" "src/$folder"; then status=1; fi
}

for i in "${!layers[@]}"; do
    [ "${layers[i]}" = desktop ] || forbid "${layers[i]}" server "${layers[@]:i+1}"
done
forbid server "${layers[@]}"
forbid tables server "${layers[@]}"
exit $status
