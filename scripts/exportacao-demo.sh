#!/usr/bin/env bash
# The AC Fiscal export of the demo's fixed months under each choice the notes
# and coupons steps branch on, written by the build in BUILD to the folder
# OUT; two builds' folders compared with `cmp` show whether a change of the
# export's code changed a byte of its files.
#   scripts/exportacao-demo.sh build/ci /tmp/depois
#   diff -r /tmp/antes /tmp/depois && echo identical
set -euo pipefail
BUILD=${1:?usage: exportacao-demo.sh BUILD OUT}
OUT=${2:?usage: exportacao-demo.sh BUILD OUT}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
QD_EXPORTACAO_SAIDA="$OUT" GTEST_FILTER='TExportacaoDemoTest.*' \
    ctest --test-dir "$BUILD" -R '^tst_qd_intercambio_telas' --output-on-failure
ls -l "$OUT"
