# Installs the Debian packages the build needs that are missing. Sourced by
# run.sh and test.sh.
HRP_PACKAGES=(cmake g++ ninja-build pkg-config qt6-base-dev libxlsxwriter-dev libzip-dev zlib1g-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool wmctrl fonts-liberation fonts-crosextra-carlito fonts-dejavu-core)
# The other compiler .ci/run builds with, and the spreadsheet application in
# which the tests open and compute the saved workbooks.
HRP_PACKAGES+=(clang libreoffice-calc-nogui)
# The writer of compound files the reader's tests build their workbooks with.
HRP_PACKAGES+=(libgsf-1-dev)
# The locales the tests run the programs under: German writes a decimal
# comma, Turkish has an "i" whose capital is no "I" (see hrp_generate_locales).
HRP_PACKAGES+=(locales)
HRP_LOCALES=(de_DE tr_TR)
# A FAT image mounted through FUSE, as a USB stick, for the tests of saving
# on a file system without Unix modes.
HRP_PACKAGES+=(dosfstools fusefat)

hrp_install_missing() {
  local missing=()
  local p
  for p in "${HRP_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing and sudo is not available: ${missing[*]}" >&2
      return 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates the UTF-8 locales of HRP_LOCALES that the machine lacks.
hrp_generate_locales() {
  local l
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  for l in "${HRP_LOCALES[@]}"; do
    # `locale -a` names them "de_DE.utf8"
    if ! locale -a 2>/dev/null | grep -qix "$l\.utf-\?8"; then
      echo "Generating the locale $l.UTF-8"
      $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
    fi
  done
}

# HRP_JOBS caps the parallel build jobs (several builds on one machine).
hrp_jobs() {
  if [ -n "${HRP_JOBS:-}" ]; then echo "$HRP_JOBS"; else nproc 2>/dev/null || echo 4; fi
}
