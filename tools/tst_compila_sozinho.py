#!/usr/bin/env python3
"""Which files tools/compila_sozinho.py checks, on small git histories made
here with their dates set: the choice must not depend on the day it runs."""
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compila_sozinho  # noqa: E402

DIA = 86400


class Historia:
    """A repository whose commits carry the dates given, in seconds."""

    def __init__(self, pasta):
        self.pasta = pasta
        self.git('init', '-q', '-b', 'main')
        self.git('config', 'user.email', 'teste@exemplo.com.br')
        self.git('config', 'user.name', 'Teste')

    def git(self, *args, quando=None):
        env = dict(os.environ)
        if quando is not None:
            env['GIT_AUTHOR_DATE'] = env['GIT_COMMITTER_DATE'] = f'{quando} +0000'
        return subprocess.run(['git', *args], cwd=self.pasta, env=env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def commit(self, quando, *arquivos):
        for a in arquivos:
            caminho = os.path.join(self.pasta, a)
            os.makedirs(os.path.dirname(caminho), exist_ok=True)
            with open(caminho, 'a', encoding='utf-8') as fh:
                fh.write(f'// {quando}\n')
            self.git('add', a)
        self.git('commit', '-q', '-m', f'em {quando}', quando=quando)
        return self.git('rev-parse', 'HEAD')


class Base(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.h = Historia(self.tmp.name)
        self.raiz = compila_sozinho.ROOT
        compila_sozinho.ROOT = self.tmp.name
        self.env = os.environ.pop('QD_BASE', None)

    def tearDown(self):
        compila_sozinho.ROOT = self.raiz
        if self.env is not None:
            os.environ['QD_BASE'] = self.env
        self.tmp.cleanup()

    def alterados(self):
        return sorted(compila_sozinho.changed_files(compila_sozinho.base_rev(None)))


class TheBase(Base):
    def test_a_landing_made_days_ago_is_checked_whole(self):
        t = 1_600_000_000
        self.h.commit(t, 'src/a/Antigo.cpp')
        self.h.commit(t + 9 * DIA, 'src/a/Um.cpp')
        self.h.commit(t + 9 * DIA + 3600, 'src/b/Dois.h')
        self.h.commit(t + 9 * DIA + 2 * 3600, 'README.md', 'lib/c/Tres.cpp')
        # The history is years behind the clock: the landing is what counts.
        self.assertEqual(self.alterados(), ['lib/c/Tres.cpp', 'src/a/Um.cpp', 'src/b/Dois.h'])

    def test_a_tag_behind_head_is_the_base(self):
        t = 1_600_000_000
        self.h.commit(t, 'src/a/Antigo.cpp')
        self.h.commit(t + 60, 'src/a/Marcado.cpp')
        self.h.git('tag', 'v1')
        self.h.commit(t + 120, 'src/a/Depois.cpp')
        self.assertEqual(self.alterados(), ['src/a/Depois.cpp'])

    def test_a_landing_of_documents_only_checks_a_sample_of_the_tree(self):
        t = 1_600_000_000
        fontes = [f'src/m{i % 7}/F{i}.cpp' for i in range(120)]
        self.h.commit(t, *fontes)
        self.h.commit(t + 5 * DIA, 'README.md')
        self.assertEqual(self.alterados(), [])
        amostra = compila_sozinho.sample_files()
        self.assertEqual(len(amostra), compila_sozinho.AMOSTRA)
        self.assertTrue(set(amostra) <= set(fontes))
        # Spread over the tree, not its first folder only.
        self.assertEqual(len({os.path.dirname(f) for f in amostra}), 7)


class NothingChecked(Base):
    def test_a_build_without_the_files_fails(self):
        t = 1_600_000_000
        self.h.commit(t, 'src/a/Um.cpp')
        build = os.path.join(self.tmp.name, 'build')
        os.makedirs(build)
        with open(os.path.join(build, 'compile_commands.json'), 'w', encoding='utf-8') as fh:
            json.dump([], fh)
        sys.argv = ['compila_sozinho.py', build]
        saida = io.StringIO()
        with redirect_stdout(saida):
            self.assertEqual(compila_sozinho.main(), 1)
        self.assertIn('no file to check', saida.getvalue())


if __name__ == '__main__':
    unittest.main()
