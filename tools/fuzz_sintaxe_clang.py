#!/usr/bin/env python3
"""Checks with clang, syntax only, every source the fuzz targets are built from.

The fuzz targets are built with clang (preset "fuzz"), every other build with
gcc, and the two accept different C++: a change gcc takes can leave the fuzzers
unbuildable. This runs `clang++ -fsyntax-only` over the translation units the
fuzz executables link (their own and those of every library they reach, as
ninja lists them), with the compile flags of the gcc build that made them, and
fails on any clang error. It needs a built tree: the unity files, the moc
output and the other generated sources come from that build.

    tools/fuzz_sintaxe_clang.py build/ci [-j N]
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import time
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent

# gcc's flags clang has no use for: the precompiled header is gcc's own, and
# the dependency and output files belong to the real build.
SEM_VALOR = {"-c", "-fpch-preprocess", "-Winvalid-pch", "-MD", "-MMD"}
COM_VALOR = {"-o", "-MF", "-MT", "-MQ"}


def alvos_fuzz():
    texto = (RAIZ / "fuzz" / "CMakeLists.txt").read_text(encoding="utf-8")
    return ["fuzz/fuzz_" + nome for nome in re.findall(r"^qd_add_fuzz\((\w+)", texto, re.M)]


def fontes(build, alvos):
    saida = subprocess.run(["ninja", "-C", str(build), "-t", "inputs", *alvos], check=True, text=True,
                           capture_output=True).stdout
    return {str((build / linha).resolve()) for linha in saida.split()}


def comando_clang(entrada):
    partes = shlex.split(entrada["command"]) if "command" in entrada else list(entrada["arguments"])
    r = ["clang++", "-fsyntax-only", "-ferror-limit=5"]
    i = 1
    while i < len(partes):
        p = partes[i]
        if p in COM_VALOR:
            i += 2
            continue
        if p == entrada["file"] or p in SEM_VALOR or p.startswith("-fconcepts-diagnostics"):
            i += 1
            continue
        if p == "-include":
            # Through cc1: the driver would take the gcc .gch beside the header for a clang one.
            r += ["-Xclang", "-include", "-Xclang", partes[i + 1]]
            i += 2
            continue
        r.append(p)
        i += 1
    return r + ["-Wno-everything", entrada["file"]]


def chave_pch(comando):
    """The shared header and what clang checks a precompiled header against.

    The macros must be the ones the header was made with, or clang refuses it;
    the include folders may differ from target to target."""
    if "-include" not in comando:
        return None
    i = comando.index("-include")
    macros = tuple(sorted(p for p in comando if p.startswith(("-D", "-U", "-std="))))
    return comando[i + 2], macros


def comando_pch(comando, destino):
    # Built once per set of macros with the first unit's flags: parsing the
    # shared header for each of the ~150 units is most of the pass.
    i = comando.index("-include") - 1
    r = [p for p in comando[:i] + comando[i + 4:-1] if p != "-fsyntax-only"]
    return r + ["-x", "c++-header", comando[i + 3], "-o", destino]


def com_pch(comando, pch):
    i = comando.index("-include") - 1
    return comando[:i] + ["-include-pch", pch] + comando[i + 4:]


def main():
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("build", type=Path)
    argumentos.add_argument("-j", type=int, default=os.cpu_count())
    a = argumentos.parse_args()
    build = a.build.resolve()
    comandos = json.loads((build / "compile_commands.json").read_text(encoding="utf-8"))
    alvo = fontes(build, alvos_fuzz())
    unidades = [c for c in comandos if str(Path(c["directory"], c["file"]).resolve()) in alvo]
    if not unidades:
        print("fuzz_sintaxe_clang: no translation unit of the fuzz targets in", build, file=sys.stderr)
        return 2

    inicio = time.monotonic()
    pasta = tempfile.TemporaryDirectory(prefix="fuzz_sintaxe_clang_")
    grupos = {}
    for entrada in unidades:
        chave = chave_pch(comando_clang(entrada))
        if chave and chave not in grupos:
            grupos[chave] = entrada

    def fazer_pch(item):
        n, (chave, entrada) = item
        destino = os.path.join(pasta.name, f"{n}.pch")
        p = subprocess.run(comando_pch(comando_clang(entrada), destino), cwd=entrada["directory"],
                           text=True, capture_output=True)
        # A header clang cannot precompile is still checked inside each unit.
        return chave, destino if p.returncode == 0 else None

    with ThreadPoolExecutor(max_workers=max(1, a.j)) as tarefas:
        pchs = dict(tarefas.map(fazer_pch, enumerate(grupos.items())))

    def verificar(entrada):
        comando = comando_clang(entrada)
        pch = pchs.get(chave_pch(comando))
        if pch:
            comando = com_pch(comando, pch)
        p = subprocess.run(comando, cwd=entrada["directory"], text=True, capture_output=True)
        return entrada["file"], p.returncode, p.stderr

    falhas = 0
    with ThreadPoolExecutor(max_workers=max(1, a.j)) as tarefas:
        for arquivo, codigo, erros in tarefas.map(verificar, unidades):
            if codigo != 0:
                falhas += 1
                print(f"clang rejects {os.path.relpath(arquivo, RAIZ)}:\n{erros}", file=sys.stderr)
    print(f"fuzz_sintaxe_clang: {len(unidades)} translation units, {len(grupos)} shared headers, {falhas} rejected, "
          f"{time.monotonic() - inicio:.0f} s")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
