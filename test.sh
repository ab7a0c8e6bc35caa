#!/usr/bin/env bash
# Installs what is missing, builds the CI preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
python3 tools/lint.py

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quindora-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"

JOBS="${QD_JOBS:-$(nproc)}"
bash scripts/pasta-clang.sh build/ci
cmake --preset ci
cmake --build --preset ci -j "$JOBS"
ctest --preset ci -j "$JOBS" "$@"
