# Installs the Debian packages that building, testing and running need, but only those that are
# missing; sourced by start.sh, test.sh and paket.sh. Uses sudo when not run as root. The second
# line builds and checks the Debian package (./paket.sh), the third lets the test under Wayland
# run (a compositor without a screen, with XWayland, and keys sent through X), the fourth runs a
# program at another date of the system's clock and where long double computes in 64 bits.
analemma_pakete=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev libxcb1-dev
  libical-dev tzdata libhowardhinnant-date-dev libinih-dev libgsl-dev
  poppler-utils python3-icalendar python3-skyfield khal
  fonts-liberation fonts-dejavu-core
  dpkg-dev lintian desktop-file-utils librsvg2-bin man-db
  weston xwayland xdotool
  faketime valgrind
  clang libclang-rt-dev llvm
)

# New build folders are Ninja's: it compiles a library's files while the libraries it needs are
# still being linked, so the first build of the planner takes half as long as with make. A folder
# made before keeps its generator, and a CMAKE_GENERATOR of one's own wins.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

analemma_installiere_fehlende() {
  local fehlend=() p
  for p in "${analemma_pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  local sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}
