# Shared by scripts/run and scripts/test: installs the Debian packages the
# build needs (only those missing) and configures a build folder.

MOVARN_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    libicu-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-svg-dev libxcb1-dev libboost-context-dev
    libsecret-1-dev libglib2.0-dev
    libsqlite3-dev
    libavformat-dev libavcodec-dev libswscale-dev libavutil-dev ffmpeg
    fonts-dejavu-core
    locales
)

ensure_packages() {
    local missing=()
    local package
    for package in "${MOVARN_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure BUILD_DIR [cmake options...]: configures once; later runs reuse
# the folder, and configure it again only when the options changed.
configure() {
    local dir="$1"
    shift
    local options="$*"
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$dir/.movarn-options" 2>/dev/null)" != "$options" ]; then
        cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
        printf '%s' "$options" > "$dir/.movarn-options"
    fi
}
