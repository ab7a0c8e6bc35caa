#!/usr/bin/env bash
# A demo database made on the day this runs, as run.sh makes it, and the checks
# that its current month is whole (the tests' own demo is made as of a fixed
# day, so only this shows the demo on the day a user makes it).
#   demo-do-dia.sh QD_DBTOOL SCHEMA_DIR DEMO_DIR TEST_PROGRAM
set -euo pipefail
dbtool="$1" schema="$2" demo="$3" teste="$4"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
"$dbtool" create "$pasta/demo.fdb" --schema "$schema" --demo "$demo" --cached-writes >/dev/null
saida="$(QD_TEMPLATE_DB="$pasta/demo.fdb" GTEST_FILTER='TMesCorrenteTest.*' "$teste" 2>&1)" || {
  printf '%s\n' "$saida"
  exit 1
}
printf '%s\n' "$saida" | grep -E '^\[  (PASSED|FAILED|SKIPPED) '
# A filter that matches nothing passes with no test run.
printf '%s\n' "$saida" | grep -Eq '^\[  PASSED  \] [1-9][0-9]* test'
