# What ./play, ./check and .ci/run share. Sourced from the top of the repository.

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if ! is_configured; then
            echo "This is not a Debian system. Please install its equivalents of these packages:" >&2
            printf '  %s\n' "$@" >&2
        fi
        return 0
    fi
    local installed package missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    install_as_root "${missing[@]}" && return 0
    echo "The packages could not be installed. Please run this as root (after 'su -'), then try again:" >&2
    echo "  apt-get update; apt-get install --no-install-recommends ${missing[*]}" >&2
    return 1
}

install_as_root() {
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null && sudo true || return 1
        as_root=(sudo)
    fi
    # One source that cannot be reached fails the update, though the others may hold all that is needed.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

# Whether the build folder was set up to the end, and for this folder: it may have been moved or copied since.
is_configured() {
    [ -f build/build.ninja ] && [ -f build/CMakeCache.txt ] &&
        [ "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' build/CMakeCache.txt)" -ef . ]
}

# prepare TARGET: installs what is missing, then builds the target and bakes the assets.
prepare() {
    local packages
    mapfile -t packages < <(grep -v '^#\|^$' packages.txt)
    install_packages "${packages[@]}"
    if ! is_configured; then
        echo "Building the game. This takes a few minutes, but only the first time."
        rm -rf build/build.ninja build/CMakeCache.txt build/CMakeFiles # what an earlier attempt may have left
        cmake --preset default --log-level=WARNING
    fi
    cmake --build --preset default --target "$1"
}
