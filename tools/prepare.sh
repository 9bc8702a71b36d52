# What ./play, ./check and .ci/run share. Sourced from the top of the repository.

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not a Debian system. Please install its equivalents of these packages:" >&2
            printf '  %s\n' "$@" >&2
        fi
        return 0
    fi
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# prepare TARGET: installs what is missing, then builds the target and bakes the assets.
prepare() {
    local packages
    mapfile -t packages < <(grep -v '^#\|^$' packages.txt)
    install_packages "${packages[@]}"
    [ -f build/build.ninja ] || cmake --preset default
    cmake --build --preset default --target "$1"
}
