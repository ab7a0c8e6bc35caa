#!/usr/bin/env bash
# A build folder configured by another compiler loses its preset's settings when
# CMake switches it (the cache is deleted and re-run without them: no build type,
# no unity batches, no warnings as errors): its cache is dropped first, so the
# preset configures it afresh. The objects stay; the compiler cache serves them.
#   scripts/pasta-clang.sh build/ci
set -euo pipefail
cache="$1/CMakeCache.txt"
if [[ -f "$cache" ]] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$cache"; then
  rm -rf "$cache" "$1/CMakeFiles"
fi
