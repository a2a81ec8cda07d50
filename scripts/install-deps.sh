# Installs the Debian packages that building, testing and running need, but only those that are
# missing; sourced by start.sh and test.sh. Uses sudo when not run as root.
analemma_pakete=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev
  fonts-liberation fonts-dejavu-core
  clang libclang-rt-dev llvm
)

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
