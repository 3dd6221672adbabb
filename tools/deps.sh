# Sourced by run.sh, test.sh and .ci/run: makes sure the Debian packages the
# build needs are present. As root it installs them; otherwise it prints the
# exact apt-get line and stops, so nothing is changed behind the user's back.
# The desktop window needs SDL2, Dear ImGui, stb (PNG screenshots) and the DejaVu
# font; CI draws it on a virtual X display (xvfb, xauth).
GRIDIRON_PACKAGES="g++ cmake ninja-build libgtest-dev libbenchmark-dev libtsl-ordered-map-dev nlohmann-json3-dev libsdl2-dev libimgui-dev libstb-dev fonts-dejavu-core xvfb xauth"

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
