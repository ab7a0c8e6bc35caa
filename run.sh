#!/usr/bin/env bash
# Sets up and starts Quindora on an embedded database with demo data.
# Headless machines: QT_QPA_PLATFORM=offscreen ./run.sh  (or xvfb-run ./run.sh)
set -euo pipefail
cd "$(dirname "$0")"
ROOT="$PWD"

# Each stage says what it does: the first run spends long stretches in one
# step (the packages, the precompiled headers) with nothing else to show.
etapa() { printf 'run.sh: %s\n' "$*"; }

etapa "conferindo os pacotes do Debian (os que faltarem são instalados; na primeira vez, alguns minutos)"
bash scripts/install-deps.sh

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/quindora-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
etapa "configurando a compilação em build/dev"
bash scripts/pasta-clang.sh build/dev
cmake --preset dev >/dev/null
jobs="$(nproc)"
if [[ ! -x build/dev/app/quindora/quindora ]]; then
  etapa "compilando o programa e o qd-dbtool com $jobs tarefas: a primeira compilação leva uns 8 minutos" \
        "numa máquina de 2 núcleos (veja o README); as seguintes, só o que mudou"
else
  etapa "compilando o que mudou no programa e no qd-dbtool com $jobs tarefas"
fi
# The step count and the elapsed time on every line: a long step still shows
# the clock moving when the next one starts.
NINJA_STATUS="[%f/%t, %es] " cmake --build --preset dev -j "$jobs" --target quindora qd-dbtool

BIN="$ROOT/build/dev/app/quindora"
DBTOOL="$ROOT/build/dev/tools/qd-dbtool/qd-dbtool"
DB="$ROOT/var/quindora.fdb"
mkdir -p "$ROOT/var"
# var/quindora.fdb is this script's demo database: once db/schema has moved
# on, it is made again and the old file kept beside it. A database of your own
# (another path in qd_config.ini) is never touched; the program says what to do.
if [[ -f "$DB" ]]; then
  status=0
  "$DBTOOL" check "$DB" --schema "$ROOT/db/schema" >/dev/null 2>&1 || status=$?
  if ((status == 3)); then
    old="$ROOT/var/quindora-$(date +%Y%m%d-%H%M%S).fdb"
    mv "$DB" "$old"
    echo "run.sh: o banco de demonstração era de outra estrutura; foi guardado em $old e será criado de novo"
  elif ((status != 0)); then
    # Most likely the program has it open; it will say so itself.
    echo "run.sh: não foi possível conferir a estrutura de $DB; ele fica como está"
  fi
fi
if [[ ! -f "$DB" ]]; then
  etapa "criando o banco de demonstração $DB"
  "$DBTOOL" create "$DB" --schema "$ROOT/db/schema" --demo "$ROOT/db/demo"
fi
mkdir -p "$ROOT/var/backup"
if [[ ! -f "$BIN/qd_config.ini" ]]; then
  # Empty server: the embedded engine opens the file directly. Readable by its
  # owner only, as the program creates it: it may hold the database login.
  # The backup on leaving is on by default and needs a folder, or the settings
  # dialog refuses to save until someone picks one.
  (umask 077 && printf '[Data Location]\r\nservername=\r\nquindora=%s\r\nquindora_bck=%s\r\n' \
     "$DB" "$ROOT/var/backup" > "$BIN/qd_config.ini")
fi
etapa "iniciando o programa (operador 0, senha admin)"
exec "$BIN/quindora" "$@"
