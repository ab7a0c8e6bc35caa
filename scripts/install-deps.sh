#!/usr/bin/env bash
# Installs the Debian 12 packages Quindora builds, runs and tests with.
# Idempotent: packages already present are not fetched again.
set -euo pipefail

PACKAGES=(
  # build
  # clang compiles every preset; g++ brings the C++ standard library it uses
  cmake ninja-build clang g++ ccache mold pkg-config python3 git
  # GUI, printing, charts
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  # WebP (and TIFF) pictures through QImage: the product image editor reads them
  qt6-image-formats-plugins
  # Qt's own dialogs in Portuguese (qtbase_pt_BR)
  qt6-translations-l10n
  # database: client API, embedded engine, tools used by tests
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  # XML, signatures, network
  libxml2-dev libxml2-utils libxmlsec1-dev libxmlsec1-openssl xmlsec1 libcurl4-openssl-dev libssl-dev
  # images, codes, files, printing
  libfreeimage-dev libjpeg-dev zlib1g-dev libdeflate-dev libqrencode-dev libxlsxwriter-dev libgcab-dev libcups2-dev
  # fonts pinned by the report tests
  fonts-liberation2 fonts-dejavu-core
  # tests and benches; faketime runs the suite a second time with the clock a year ahead
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openssl unzip faketime
  # reads the DANFE's barcode, the NFC-e's QR code and the label sheets' barcodes back from the drawn pages
  zbar-tools
  # draws PDF pages as pictures and reads their text (receipts as PDF, report benches)
  poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
updated=0

if ((${#missing[@]} > 0)); then
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -q
  updated=1
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The tests start a Firebird server of their own on a loopback port. They need
# only its binary: installing the package system-wide would also set up a
# service and hand /tmp/firebird to the firebird group, which locks every other
# user out of the embedded engine. So the package is unpacked into a private
# folder, where the test fixture looks for it.
FBSERVER_DIR="${QD_FBSERVER_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quindora/firebird3.0-server}"
if [[ ! -x /usr/sbin/firebird && ! -x "$FBSERVER_DIR/usr/sbin/firebird" ]]; then
  echo "install-deps: unpacking firebird3.0-server into $FBSERVER_DIR"
  if ((updated == 0)); then $SUDO apt-get update -q; fi
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get download -q firebird3.0-server)
  mkdir -p "$FBSERVER_DIR"
  dpkg-deb -x "$work"/firebird3.0-server_*.deb "$FBSERVER_DIR"
fi
