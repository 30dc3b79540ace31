# Shared by ./run, ./test and .ci/run, which source it from the project's root.

say() { printf '==> %s\n' "$*" >&2; }

install_packages() {
    local missing=() package sudo=
    for package in $(grep -v '^#' packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing missing Debian packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER
build() {
    say "Building ($1); the first time takes a few minutes"
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null
    CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 cmake --build --preset "$1" >&2
}
