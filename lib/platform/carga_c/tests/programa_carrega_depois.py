#!/usr/bin/env python3
"""The program links none of the C libraries carga_c loads on first use, and
exports none of the stubs' names, which a library loaded later could bind its
own calls to.

  programa_carrega_depois.py PROGRAM STUB_OBJECT...
"""
import subprocess
import sys

ADIADAS = ('libcurl.so', 'libcups.so', 'libgcab-1.0.so', 'libgio-2.0.so', 'libgobject-2.0.so', 'libxmlsec1.so',
           'libxmlsec1-openssl.so', 'libssl.so', 'libxslt.so', 'libxlsxwriter.so', 'libqrencode.so')


def simbolos(args):
    out = subprocess.run(['nm', '--defined-only', '--extern-only', *args], capture_output=True, text=True,
                         check=True).stdout
    return {linha.split()[-1] for linha in out.splitlines() if len(linha.split()) == 3}


def main(programa, objetos):
    erros = []
    dinamica = subprocess.run(['readelf', '-d', programa], capture_output=True, text=True, check=True).stdout
    for linha in dinamica.splitlines():
        if '(NEEDED)' in linha and any(f'[{bib}' in linha for bib in ADIADAS):
            erros.append(f'{programa}: links {linha.split("[")[1].rstrip("]")}, which carga_c loads on first use')
    exportados = subprocess.run(['nm', '-D', '--defined-only', programa], capture_output=True, text=True,
                                check=True).stdout
    exportados = {linha.split()[-1].split('@')[0] for linha in exportados.splitlines() if linha.split()}
    stubs = simbolos(objetos) & exportados
    for nome in sorted(stubs):
        erros.append(f'{programa}: exports the stub {nome}')
    for e in erros:
        print(e)
    return 1 if erros else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
