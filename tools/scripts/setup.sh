# What ./run and ./test share. Source it from the project's root.

# Installs those packages of packages.txt that are missing.
install_packages() {
    local wanted missing
    wanted=$(grep -Ev '^(#|$)' packages.txt)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        [ -d build ] || echo "This system has no apt. Kestrova needs its equivalents of:" $wanted >&2
        return
    fi
    missing=$(grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p') <<<"$wanted") || return 0

    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET]
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
