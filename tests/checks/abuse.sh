#!/usr/bin/env bash
# abuse.sh: the long runs' summary counts what the runs' logs say, whatever a request is named, with a stand-in for the
# driver that plays nothing and prints what a run prints.
set -uo pipefail
script=$(realpath scripts/abuse.sh)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/driver" <<'DRIVER'
#!/usr/bin/env bash
cat >/dev/null
printf '%s\n' "7 inputs on Hub" "zarvolun: POST save completed" "zarvolun: gift_get_list completed" \
    "zarvolun: onPostPvpResultUpdate completed" "zarvolun: response code: 500" "zarvolun: response failed"
DRIVER
chmod +x "$scratch/driver"
said=$(cd "$scratch" && "$script" "$scratch/driver" 1 1 1)
status=0

# expects LINE: a line of the summary, as it stands
expects() {
    if ! grep -qxF -- "$1" <<<"$said"; then
        echo "abuse.sh: no line '$1' in:"
        echo "$said"
        status=1
    fi
}

expects "fresh, seed 1: passed 1 inputs"
expects "     21 Hub"
expects "      3 POST save"
expects "      3 gift_get_list"
expects "      3 onPostPvpResultUpdate"
expects "failed replies: 3"
exit $status
