#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run need.
# Idempotent; runs as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git lld
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qt6-qpa-plugins qt6-pdf-dev qt6-translations-l10n
  libpq-dev postgresql-15 postgresql-client-15 postgresql-15-orafce
  sqitch libdbd-pg-perl
  libpugixml-dev libcurl4-openssl-dev libssl-dev openssl
  libzip-dev zlib1g-dev libxlsxwriter-dev libqpdf-dev qpdf
  libcpp-httplib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcups2-dev cups-client cups cups-bsd printer-driver-cups-pdf
  fonts-dejavu-core poppler-utils xdg-utils desktop-file-utils lintian
  libzint-dev qt6-serialport-dev libdeflate-dev
  libxml2-dev libxml2-utils libxmlsec1-dev libxmlsec1-openssl xmlsec1
  zbar-tools clang libclang-rt-14-dev
  libreoffice-writer-nogui
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
# The downloaded packages are installed now: their archives would only take room the build needs.
$SUDO apt-get clean
