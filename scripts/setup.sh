# Sourced by ./play and ./check from the repository's root: installs what is missing, and builds.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    local installed missing
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -v -e '^#' -e '^$' scripts/packages.txt | grep -vxF "$installed")
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

install_illustrations() {
    local stamp=node_modules/.installed-lock.json
    cmp --silent package-lock.json "$stamp" && return 0
    npm ci --ignore-scripts
    cp package-lock.json "$stamp"
}

set_up() {
    install_packages
    install_illustrations
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}
