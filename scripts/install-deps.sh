#!/usr/bin/env bash
# Installs the Debian 12 packages Quindora builds, runs and tests with.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ ccache mold pkg-config python3 git
  # GUI, printing, charts
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl-dev
  # database: client API, embedded engine, tools used by tests
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  # XML, signatures, network
  libxml2-dev libxml2-utils libxmlsec1-dev libxmlsec1-openssl xmlsec1 libcurl4-openssl-dev libssl-dev
  # images, codes, files, printing
  libfreeimage-dev libjpeg-dev zlib1g-dev libqrencode-dev libxlsxwriter-dev libgcab-dev libcups2-dev
  # fonts pinned by the report tests
  fonts-liberation2 fonts-dejavu-core
  # tests and benches
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
