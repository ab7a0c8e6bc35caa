#!/usr/bin/env bash
# Points the program that run.sh starts (build/dev) at the fake SEFAZ, to try
# "Consulta do Status do WebService" and the other SEFAZ services by hand in
# the homologation environment, with nothing of the real SEFAZ involved.
#
#   scripts/sefaz-falso.sh PASTA [SEGUNDOS]
#
# In PASTA it makes a test CA, the fake server's certificate for 127.0.0.1 and
# an A1 client certificate (serial 5EFA2F, password "senha-do-teste") in store
# 1 under PASTA/dados; then it starts tools/qd-sefaz-falso on a free port for
# SEGUNDOS (default 3600) and, while it runs, the program's folder holds
# nfe_webservices.ini (the SEFAZ-SP homologation addresses, all of them the fake
# server) and its qd_config.ini trusts the test CA and uses store 1. When the
# server ends (or on Ctrl+C) both are put back as they were.
#
# Start the program with the same store folder:
#   XDG_DATA_HOME=PASTA/dados xvfb-run -n 57 -s "-screen 0 1366x768x24" sh -c 'openbox & ./run.sh'
# then, as a supervisor, write 5EFA2F as the certificate's serial on the
# settings page "Faturamento" (the demo company is already on homologation in
# SP) and answer "senha-do-teste" when the program asks for the password.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"
PASTA="${1:?uso: scripts/sefaz-falso.sh PASTA [SEGUNDOS]}"
SEGUNDOS="${2:-3600}"
PROGRAMA="$ROOT/build/dev/app/quindora"
SERVIDOR="$ROOT/build/dev/tools/qd-sefaz-falso/qd-sefaz-falso"
SENHA="senha-do-teste"
SERIAL="5EFA2F"

[[ -f "$PROGRAMA/qd_config.ini" ]] || { echo "sefaz-falso.sh: rode ./run.sh uma vez antes" >&2; exit 1; }
if [[ ! -x "$SERVIDOR" ]]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j 3 --target qd-sefaz-falso
fi
[[ ! -e "$PROGRAMA/nfe_webservices.ini" ]] ||
  { echo "sefaz-falso.sh: $PROGRAMA/nfe_webservices.ini já existe; apague-o ou guarde-o antes" >&2; exit 1; }

mkdir -p "$PASTA"
PASTA="$(cd "$PASTA" && pwd)"
PKI="$PASTA/pki"
LOJA="$PASTA/dados/Balvenforge/Quindora/certificados"
mkdir -p "$PKI" "$LOJA"
(
  cd "$PKI"
  printf '[srv]\nbasicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n'`
        `'[cli]\nbasicConstraints=CA:FALSE\nextendedKeyUsage=clientAuth\n' > ext.cnf
  openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj "/CN=AC SEFAZ TESTE" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  folha() {  # nome, titular, serial, extensões
    openssl req -new -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "/CN=$2" 2>/dev/null
    openssl x509 -req -in "$1.csr" -CA ca.pem -CAkey ca.key -days 2 -set_serial "0x$3" -extfile ext.cnf \
      -extensions "$4" -out "$1.pem" 2>/dev/null
  }
  folha servidor 127.0.0.1 71 srv
  folha cliente "FERRAGENS SAO JOAO:11222333000181" "$SERIAL" cli
  openssl pkcs12 -export -inkey cliente.key -in cliente.pem -certfile ca.pem -out "$LOJA/cliente.pfx" \
    -passout "pass:$SENHA"
)

coproc SEFAZ { exec "$SERVIDOR" --certificado "$PKI/servidor.pem" --chave "$PKI/servidor.key" --ca "$PKI/ca.pem" \
  --esquemas "$ROOT/esquemas" --log "$PASTA/sefaz.log" --tempo "$SEGUNDOS"; }
read -r linha <&"${SEFAZ[0]}"
PORTA="${linha#porta=}"
[[ "$linha" == porta=* ]] || { echo "sefaz-falso.sh: o servidor não subiu: $linha" >&2; exit 1; }

cp -p "$PROGRAMA/qd_config.ini" "$PASTA/qd_config.ini.original"
devolver() {
  rm -f "$PROGRAMA/nfe_webservices.ini"
  cp -p "$PASTA/qd_config.ini.original" "$PROGRAMA/qd_config.ini"
  [[ -z "${SEFAZ_PID:-}" ]] || kill "$SEFAZ_PID" 2>/dev/null || true
}
trap devolver EXIT
{
  echo "[NFe_SP_H]"
  for s in NfeStatusServico_4.00 NfeAutorizacao_4.00 NfeRetAutorizacao_4.00 NfeConsultaProtocolo_4.00 \
           NfeInutilizacao_4.00 RecepcaoEvento_1.00; do
    echo "$s=https://127.0.0.1:$PORTA/$s"
  done
} > "$PROGRAMA/nfe_webservices.ini"
# The station file keeps its CRLF lines; [NFe] may already be there.
nfe="ArquivoCA=$PKI/ca.pem"$'\r\n'"CertificadoCurrentUser=1"$'\r'
if grep -q '^\[NFe\]' "$PASTA/qd_config.ini.original"; then
  grep -v -i '^\(ArquivoCA\|CertificadoCurrentUser\)=' "$PASTA/qd_config.ini.original" |
    awk -v extra="$nfe" '{ print } /^\[NFe\]/ { print extra }' > "$PROGRAMA/qd_config.ini"
else
  printf '[NFe]\r\n%s\n' "$nfe" >> "$PROGRAMA/qd_config.ini"
fi

echo "SEFAZ falsa em https://127.0.0.1:$PORTA/ por $SEGUNDOS s (registro em $PASTA/sefaz.log)."
echo "Certificado: série $SERIAL, senha $SENHA, na loja 1 de XDG_DATA_HOME=$PASTA/dados"
wait "$SEFAZ_PID" || true
