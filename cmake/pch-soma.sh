#!/usr/bin/env bash
# Compiler launcher of the shared precompiled header. A precompiled header holds
# the absolute paths of the folder it was made in, so its bytes differ in every
# clone, and ccache, which hashes it into every compile that uses it, missed all
# of those in a new folder. Beside it this writes <pch>.sum, which ccache hashes
# instead (pch_external_checksum): a checksum of what made the header, the
# command and each input file's name and contents, with the source and build
# folders taken out. The same inputs give the same header in any folder.
#   pch-soma.sh SOURCE_DIR BUILD_DIR [launcher] compiler args...
# Any other compile of the target runs as it came. Where the checksum cannot be
# made, no .sum is left, and ccache hashes the header itself: fewer hits, never
# a wrong one.
set -uo pipefail
fontes=$1
binarios=$2
shift 2

saida='' dep=''
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  case "${args[i]}" in
    -o) saida=${args[i + 1]} ;;
    -MF) dep=${args[i + 1]} ;;
  esac
done
case "$saida" in
  *.pch | *.gch) ;;
  *) exec "$@" ;;
esac

# A .sum left from the header's last build must not stand for this one.
rm -f "$saida.sum"
"$@" || exit
[[ -n "$dep" && -f "$dep" ]] || exit 0

sem_pastas() {
  local linha
  while IFS= read -r linha; do
    linha=${linha//"$binarios"/@BUILD@}
    printf '%s\n' "${linha//"$fontes"/@SOURCE@}"
  done
}

# The depfile: "header.pch: input input \" lines; names with spaces would be
# escaped there, and none of ours or the system's has one.
entradas=()
read -r -d '' -a entradas < <(sed -e 's/\\$//' "$dep")
entradas=("${entradas[@]:1}")
((${#entradas[@]})) || exit 0

# Files made in the build folder (CMake's wrapper of the header) name the
# source folder in their text: hashed with it taken out.
do_build=() de_fora=()
for f in "${entradas[@]}"; do
  case "$f" in
    "$binarios"/* | [!/.]* | .[!.]*) do_build+=("$f") ;;
    *) de_fora+=("$f") ;;
  esac
done

# With pipefail an unreadable input fails the whole checksum.
soma=$({
  printf '%s\n' "${args[@]}" | sem_pastas
  for f in "${do_build[@]}"; do
    h=$(sem_pastas < "$f" | sha256sum) || exit
    printf '%s  %s\n' "${h%% *}" "$f" | sem_pastas
  done
  ((${#de_fora[@]} == 0)) || sha256sum -- "${de_fora[@]}" | sem_pastas
} | sha256sum) || exit 0
printf '%s\n' "${soma%% *}" > "$saida.sum.tmp" && mv -f "$saida.sum.tmp" "$saida.sum"
exit 0
