# Sourced by run.sh, test.sh and .ci/run: makes sure the Debian packages the
# build needs are present. As root it installs them; otherwise it prints the
# exact apt-get line and stops, so nothing is changed behind the user's back.
# The desktop window needs SDL2, Dear ImGui, stb (PNG screenshots) and the DejaVu
# font; CI draws it on a virtual X display (xvfb, xauth). The programs allocate through
# mimalloc.
GRIDIRON_PACKAGES="g++ cmake ninja-build libgtest-dev libbenchmark-dev libtsl-ordered-map-dev nlohmann-json3-dev libmimalloc-dev libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core xvfb xauth"

gridiron_need_packages() {
  local missing=""
  local p
  for p in $GRIDIRON_PACKAGES "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" = "0" ]; then
    echo "Installing missing packages:$missing"
    DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >/dev/null ||
      { echo "apt-get failed to install:$missing" >&2; exit 1; }
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
  fi
}

gridiron_build() {
  local preset="$1"
  cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"
}

# Runs the test preset's suites with as many processes as the machine holds: one per core,
# fewer when the free memory would not hold that many of the preset's test processes (a
# test program under the thread sanitizer takes several times its release memory).
# GRIDIRON_TEST_JOBS, when set, is the number to use.
gridiron_ctest() {
  local preset="$1"
  shift
  local jobs="${GRIDIRON_TEST_JOBS:-}"
  if [ -z "$jobs" ]; then
    local per_job_mb
    case "$preset" in
      asan) per_job_mb=700 ;;
      tsan) per_job_mb=1200 ;;
      *) per_job_mb=300 ;;
    esac
    local cores free_mb
    cores=$(nproc 2>/dev/null || echo 4)
    free_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null)
    jobs=$cores
    if [ -n "$free_mb" ] && [ $((free_mb / per_job_mb)) -lt "$jobs" ]; then
      jobs=$((free_mb / per_job_mb))
    fi
    [ "$jobs" -ge 1 ] || jobs=1
  fi
  ctest --preset "$preset" -j "$jobs" "$@"
}

# CI builds through ccache when it is there: a warm cache skips the compiles an earlier
# run of the same sources made. Paths are taken relative to the checkout, so another
# clone of the same commit finds the same objects.
gridiron_use_ccache() {
  command -v ccache >/dev/null 2>&1 || return 0
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
}
