#!/usr/bin/env bash
# The demo made as of four days across a year, as a shop would make it on
# any of them, and for each every whole month it holds filed: the SPED check
# finds nothing, every document is in the file and E110 settles what the ICMS
# register and the documents do, for both companies. The days put a January
# and a February among the months held, the turn of a year and the tests'
# own day.
#   demo-meses-fiscais.sh FAKETIME QD_DBTOOL SCHEMA_DIR DEMO_DIR TEST_PROGRAM
set -euo pipefail
faketime="$1" dbtool="$2" schema="$3" demo="$4" teste="$5"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
falhou=0
for dia in "2026-03-10 10:00:00" "2026-08-20 10:00:00" "2026-12-29 10:00:00" "2027-02-12 10:00:00"; do
  banco="$pasta/demo-${dia%% *}.fdb"
  FAKETIME_DONT_FAKE_MONOTONIC=1 "$faketime" "$dia" "$dbtool" create "$banco" --schema "$schema" --demo "$demo" \
    --cached-writes >/dev/null
  if saida="$(QD_TEMPLATE_DB="$banco" GTEST_FILTER='TMesesFixosTest.EveryWholeMonthOfTheDemoIsFiled' "$teste" 2>&1)"; then
    printf '%s\n' "$saida" | grep -Eq '^\[  PASSED  \] 1 test' || { printf '%s\n' "$saida"; falhou=1; }
    printf 'demo de %s: ok\n' "$dia"
  else
    printf 'demo de %s:\n%s\n' "$dia" "$saida"
    falhou=1
  fi
done
exit "$falhou"
