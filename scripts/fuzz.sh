#!/usr/bin/env bash
# Fuzzes the readers of outside input with libFuzzer (clang, ASan + UBSan).
#   scripts/fuzz.sh [seconds per target, default 600] [target ...]
# Targets are the names under fuzz/corpus/ (all by default). Each target runs
# on a working copy of its seed corpus in build/fuzz/trabalho/<target>; a crash,
# leak or hang leaves its input in build/fuzz/achados/<target>/. Once mended, copy
# that input into fuzz/corpus/<target>/ so every ctest run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
SEGUNDOS="${1:-600}"
shift || true
ALVOS=("$@")
if ((${#ALVOS[@]} == 0)); then
  mapfile -t ALVOS < <(ls fuzz/corpus)
fi

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quindora-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${QD_JOBS:-$(nproc)}" --target "${ALVOS[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/fuzz/lsan.supp}"
status=0
for alvo in "${ALVOS[@]}"; do
  trabalho="$ROOT/build/fuzz/trabalho/$alvo"
  achados="$ROOT/build/fuzz/achados/$alvo"
  mkdir -p "$trabalho" "$achados"
  echo "== $alvo: $SEGUNDOS s"
  if ! "$ROOT/build/fuzz/fuzz/fuzz_$alvo" "$trabalho" "$ROOT/fuzz/corpus/$alvo" \
      -max_total_time="$SEGUNDOS" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$achados/" -print_final_stats=1 2>"$ROOT/build/fuzz/$alvo.log"; then
    echo "   falhou: veja build/fuzz/$alvo.log e $achados"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb|cov: " "$ROOT/build/fuzz/$alvo.log" | tail -3 | sed 's/^/   /'
done
exit $status
