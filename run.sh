#!/usr/bin/env bash
# Sets up and starts Quindora on an embedded database with demo data.
# Headless machines: QT_QPA_PLATFORM=offscreen ./run.sh  (or xvfb-run ./run.sh)
set -euo pipefail
cd "$(dirname "$0")"
ROOT="$PWD"

bash scripts/install-deps.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quindora-ccache}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target quindora qd-dbtool

BIN="$ROOT/build/dev/app/quindora"
DB="$ROOT/var/quindora.fdb"
mkdir -p "$ROOT/var"
if [[ ! -f "$DB" ]]; then
  "$ROOT/build/dev/tools/qd-dbtool/qd-dbtool" create "$DB" --schema "$ROOT/db/schema" --demo "$ROOT/db/demo"
fi
if [[ ! -f "$BIN/qd_config.ini" ]]; then
  # Empty server: the embedded engine opens the file directly.
  printf '[Data Location]\r\nservername=\r\nquindora=%s\r\n' "$DB" > "$BIN/qd_config.ini"
fi
exec "$BIN/quindora" "$@"
