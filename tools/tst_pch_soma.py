#!/usr/bin/env python3
"""The checksum cmake/pch-soma.sh writes beside a precompiled header: the same
in two folders that hold the same tree, another one when what makes the header
changes, and none where the compile fails or an input cannot be read (ccache
then hashes the header itself). Real clang on a small tree laid out as CMake
lays out ours: a wrapper in the build folder that includes the header by its
absolute path."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOMA = os.path.join(ROOT, 'cmake', 'pch-soma.sh')
CLANG = shutil.which('clang++')

CABECALHO = '#pragma once\n#include <vector>\ninline int Dobro(int x) { return 2 * x; }\n'


def arvore(pasta, cabecalho=CABECALHO):
    """pasta/pch/h.h and CMake's wrapper of it in pasta/build."""
    os.makedirs(os.path.join(pasta, 'pch'))
    os.makedirs(os.path.join(pasta, 'build'))
    with open(os.path.join(pasta, 'pch', 'h.h'), 'w', encoding='utf-8') as fh:
        fh.write(cabecalho)
    with open(os.path.join(pasta, 'build', 'wrap.hxx'), 'w', encoding='utf-8') as fh:
        fh.write(f'#pragma clang system_header\n#include "{pasta}/pch/h.h"\n')
    open(os.path.join(pasta, 'build', 'wrap.hxx.cxx'), 'w').close()


def compilar(pasta, *flags, compilador=None, saida='wrap.hxx.pch'):
    build = os.path.join(pasta, 'build')
    cmd = ['bash', SOMA, pasta, build, *(compilador or [CLANG]), '-std=c++20', *flags,
           '-Xclang', '-emit-pch', '-Xclang', '-include', '-Xclang', f'{build}/wrap.hxx',
           '-x', 'c++-header', '-MD', '-MT', saida, '-MF', f'{saida}.d', '-o', saida,
           '-c', f'{build}/wrap.hxx.cxx']
    r = subprocess.run(cmd, cwd=build, capture_output=True, text=True)
    soma = os.path.join(build, saida + '.sum')
    if not os.path.exists(soma):
        return r.returncode, None
    with open(soma, encoding='utf-8') as fh:
        return r.returncode, fh.read()


@unittest.skipUnless(CLANG, 'clang++ not found')
class Soma(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def pasta(self, nome, cabecalho=CABECALHO):
        p = os.path.join(self.tmp.name, nome)
        arvore(p, cabecalho)
        return p

    def test_same_tree_in_folders_of_other_names_gives_one_checksum(self):
        rc1, a = compilar(self.pasta('um'))
        rc2, b = compilar(self.pasta('outra-pasta-mais-longa'))
        self.assertEqual((rc1, rc2), (0, 0))
        self.assertRegex(a, r'^[0-9a-f]{64}\n$')
        self.assertEqual(a, b)

    def test_what_makes_the_header_changes_the_checksum(self):
        _, base = compilar(self.pasta('base'))
        casos = [
            ('header text', self.pasta('texto', CABECALHO.replace('2 * x', '3 * x')), []),
            ('a flag', self.pasta('flag'), ['-DQD_THREAD_CHECKS']),
        ]
        for nome, pasta, flags in casos:
            with self.subTest(nome):
                rc, soma = compilar(pasta, *flags)
                self.assertEqual(rc, 0)
                self.assertIsNotNone(soma)
                self.assertNotEqual(soma, base)

    def test_failed_compile_leaves_no_checksum_not_even_the_last_one(self):
        pasta = self.pasta('falha')
        rc, soma = compilar(pasta)
        self.assertEqual(rc, 0)
        self.assertIsNotNone(soma)
        with open(os.path.join(pasta, 'pch', 'h.h'), 'a', encoding='utf-8') as fh:
            fh.write('int quebrado(\n')
        rc, soma = compilar(pasta)
        self.assertNotEqual(rc, 0)
        self.assertIsNone(soma)

    def test_input_that_cannot_be_read_leaves_no_checksum(self):
        # A compiler that succeeds and names in its depfile a file that is not
        # there: the header is kept, without a checksum.
        pasta = self.pasta('sumiu')
        falso = os.path.join(pasta, 'falso.sh')
        with open(falso, 'w', encoding='utf-8') as fh:
            fh.write('#!/usr/bin/env bash\n"$@" || exit\n'
                     'for ((i = 1; i < $#; i++)); do [[ ${!i} == -MF ]] && j=$((i + 1)) && d=${!j}; done\n'
                     'echo " /nao/existe/h.h" >> "$d"\n')
        rc, soma = compilar(pasta, compilador=['bash', falso, CLANG])
        self.assertEqual(rc, 0)
        self.assertTrue(os.path.exists(os.path.join(pasta, 'build', 'wrap.hxx.pch')))
        self.assertIsNone(soma)


if __name__ == '__main__':
    sys.exit(unittest.main(verbosity=2))
