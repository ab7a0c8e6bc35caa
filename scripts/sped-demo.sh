#!/usr/bin/env bash
# The EFD ICMS/IPI files of the demo's months, both companies, under each
# profile and kind of operation, with the pre-flight findings of each run,
# and every file the SPED generator's own tests write, by the build in BUILD
# to the folder OUT; two builds' folders compared show whether a change of
# the generator changed a byte of its files.
#   scripts/sped-demo.sh build/ci /tmp/depois
#   diff -r /tmp/antes /tmp/depois && echo identical
set -euo pipefail
BUILD=${1:?usage: sped-demo.sh BUILD OUT}
OUT=${2:?usage: sped-demo.sh BUILD OUT}
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
rm -f "$OUT"/*.txt "$OUT"/*.pendencias
QD_SPED_SAIDA="$OUT" GTEST_FILTER='TTelasSPEDTest.CadaPerfilEOperacaoDaDemonstracaoGeraArquivoValido' \
    ctest --test-dir "$BUILD" -R '^tst_qd_principal_[0-9]+$' --output-on-failure
QD_SPED_SAIDA="$OUT" ctest --test-dir "$BUILD" -R '^tst_qd_fiscal_sem_tela' --output-on-failure
ls "$OUT" | wc -l
