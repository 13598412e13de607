# Shared by ./play and ./check, which source it from the top of the checkout.

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local wanted missing sudo=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($0, 2, length - 2) " "); next }
        on && /^[a-z]/' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -f build/release/build.ninja ] ||
            echo "This is not Debian; please install your system's equivalents of:" $wanted >&2
        return 0
    fi

    missing=$(comm -23 <(sort <<<"$wanted") <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
            sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing${sudo[*]:+ with sudo}:" $missing >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: configures on first use, then builds the targets, or everything.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
