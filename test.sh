#!/usr/bin/env bash
# Installs what is missing, builds the CI preset and runs every test, today
# and with the clock a year ahead.
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
python3 tools/lint.py

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quindora-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
# rcc stamps each resource with its file's time, which a clone sets to the
# moment it was made: the generated source then differs in every clone and its
# compile misses the cache. Nothing reads a resource's time.
export QT_RCC_SOURCE_DATE_OVERRIDE="${QT_RCC_SOURCE_DATE_OVERRIDE:-1767225600}"

JOBS="${QD_JOBS:-$(nproc)}"
bash scripts/pasta-clang.sh build/ci
cmake --preset ci
# This build's own cache figures (not the cache's lifetime ones): a fresh
# clone should rebuild almost wholly from hits.
export CCACHE_STATSLOG="$PWD/build/ci/ccache-desta-compilacao.log"
rm -f "$CCACHE_STATSLOG"
cmake --build --preset ci -j "$JOBS"
echo "test.sh: o cache do compilador nesta compilação:"
if [[ -f "$CCACHE_STATSLOG" ]]; then ccache --show-log-stats; else echo "  nada compilado"; fi
unset CCACHE_STATSLOG
ctest --preset ci -j "$JOBS" "$@"

# Again with the clock a year ahead: a test that reads the real day instead of
# the pinned clock or the day the demo was made fails here, not on the day the
# calendar catches up with it. The checks of sources and history (compile
# alone, lint) don't read the clock and run once. With the monotonic clock
# moved as well (libfaketime's default) the suite hangs, so it stays real.
# QD_SO_HOJE=1 skips this run.
# Debian 12's libfaketime (0.9.10) hands glibc a deadline in the past for a
# timed wait on a monotonic condition variable, so QThread::wait(ms) returns
# false at once under it; the two tests that time a worker's wait stay out of
# this run (they hold the thread's handing over, not a date). Other timed waits
# (a child process, a lookup on a thread) now and then give up early under it
# too, so a program that fails here runs once more: a test that reads the real
# day fails both times.
if [[ "${QD_SO_HOJE:-0}" != 1 ]]; then
  echo "test.sh: de novo, com o relógio um ano à frente"
  fora='Forms.GuardOnAWorkerThreadReportsOnTheUIThread:TClientDataSet.DataPacketCrossesThreads'
  filtro="${GTEST_FILTER:-*}"
  if [[ "$filtro" == *-* ]]; then filtro="$filtro:$fora"; else filtro="$filtro-$fora"; fi
  GTEST_FILTER="$filtro" FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f '+365d' \
    ctest --preset ci -j "$JOBS" -E '^(compila_sozinho|compila_sozinho_base|lint_dinheiro)$' \
      --repeat until-pass:2 "$@"
fi
