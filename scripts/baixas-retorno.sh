#!/usr/bin/env bash
# What the bank return reader writes on every return file the hub's return
# tests read (the demo's db/demo/retorno-bb-cnab240.ret among them): each case
# of TRetornoCobrancaTest writes to OUT a file of its own with every column of
# every row each reading added or removed, so that two builds' folders
# compared show whether a change of the reader changed what it settles. The
# cases' own temporary folders and the server's clock in the reader's
# messages are written as <pasta> and <relógio>.
#   scripts/baixas-retorno.sh build/ci /tmp/depois
#   diff -r /tmp/antes /tmp/depois && echo identical
set -euo pipefail
BUILD=${1:?usage: baixas-retorno.sh BUILD OUT}
OUT=${2:?usage: baixas-retorno.sh BUILD OUT}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT"/*.txt
QD_RETORNO_BAIXAS="$OUT" GTEST_FILTER='TRetornoCobrancaTest.*' \
    ctest --test-dir "$BUILD" -R '^tst_qd_principal_[0-9]+$' --output-on-failure
sed -E -i -e 's#/tmp/qdtest-[A-Za-z0-9]+#<pasta>#g' \
    -e 's#processado em [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}#processado em <relógio>#g' "$OUT"/*.txt
ls -l "$OUT"
