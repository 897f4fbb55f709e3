# Sourced by ./run and ./test, from the project's root: installs what is missing, builds and bakes.

# A package alone, or PACKAGE:PROGRAM where any installation of that program will do.
BUILD_NEEDS=(
    g++:g++ cmake:cmake ninja-build:ninja pkg-config:pkg-config ccache:ccache mold:mold nodejs:node npm:npm lame:lame
    ca-certificates fonts-nanum libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjsoncpp-dev
    libtinyxml2-dev libssl-dev libcurl4-openssl-dev libzip-dev libcpp-httplib-dev libsqlitecpp-dev libsqlite3-dev
    libfmt-dev libcli11-dev libbenchmark-dev
)

is_installed() {
    case $1 in
        *:*) command -v "${1#*:}" >/dev/null ;;
        *) [ "$(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null)" = installed ] ;;
    esac
}

install_missing() {
    local need missing=() as_root=()
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. If the build fails, see the list in scripts/setup.sh." >&2
        return
    fi
    for need in "$@"; do
        is_installed "$need" || missing+=("${need%%:*}")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The baker takes seconds to find that it has nothing to do. A folder counts as changed when a file leaves it.
pack_is_current() {
    [ -f build/baked ] && [ -d build/assets ] &&
        [ -z "$(find content build/assets -name node_modules -prune -o -newer build/baked -print -quit)" ]
}

bake() {
    if ! cmp -s content/package-lock.json content/node_modules/.installed-from; then
        echo "Installing the content baker's packages"
        (cd content && npm ci --no-audit && cp package-lock.json node_modules/.installed-from)
    fi
    if pack_is_current; then return; fi
    node content/baker/bake.js --out build/assets
    touch build/baked
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
