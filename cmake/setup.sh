# Shared set-up of ./run and ./test: installs the Debian packages the project needs when they
# are missing, then configures the build folder. Sourced, not run.
TIRACHINAS_PACKAGES=(cmake g++ make pkg-config libbox2d-dev libsdl2-dev libsdl2-image-dev
  libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev libgtest-dev libgmock-dev googletest
  libbenchmark-dev libstb-dev fonts-dejavu-core xvfb xauth python3)
# Only for the fuzz targets (./test --fuzz).
TIRACHINAS_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# tirachinas_install_packages [more packages...]
tirachinas_install_packages() {
  local missing=()
  for p in "${TIRACHINAS_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" || return 1
}

# tirachinas_configure BUILD_DIR [extra cmake args...]
# A folder configured before keeps its settings, except the project's own options
# (-DTIRACHINAS_...=ON/OFF) given here: each one the folder holds otherwise is set again.
tirachinas_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$TIRACHINAS_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" || return 1
    return 0
  fi
  local arg changed=()
  for arg in "$@"; do
    case "$arg" in
      -DTIRACHINAS_*=*)
        arg=${arg#-D}
        grep -qxF "${arg%%=*}:BOOL=${arg#*=}" "$dir/CMakeCache.txt" || changed+=("-D$arg") ;;
    esac
  done
  [ ${#changed[@]} -eq 0 ] || cmake "$dir" "${changed[@]}" >/dev/null || return 1
}

tirachinas_jobs() { nproc 2>/dev/null || echo 2; }

# The browser build (./run --web, ./test --web): each command it runs, with the Debian package
# that brings it, and the files it packs into the page.
TIRACHINAS_WEB_TOOLS=(emcc:emscripten node:nodejs npm:npm chromium:chromium
  dpkg-source:dpkg-dev cmake:cmake make:make gzip:gzip oggenc:vorbis-tools oggdec:vorbis-tools
  optipng:optipng pngquant:pngquant)
TIRACHINAS_WEB_PACKAGES=(fonts-dejavu-core nlohmann-json3-dev libstb-dev python3-fonttools)

tirachinas_install_web_packages() {
  local missing=() pair p
  for pair in "${TIRACHINAS_WEB_TOOLS[@]}"; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || missing+=("${pair#*:}")
  done
  for p in "${TIRACHINAS_WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" || return 1
}
