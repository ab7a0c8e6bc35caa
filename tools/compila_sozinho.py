#!/usr/bin/env python3
"""Compiles each changed source and header alone, outside the unity batches.

A unity batch gives a file the includes of the files before it, so a file that
forgot one builds there and breaks in another batch, or when the batch size
changes. This compiles every .cpp and .h of the tree that changed since the base
by itself (-fsyntax-only), with the flags of the batch that holds it (the shared
precompiled header stays: it is part of every real compile).

    compila_sozinho.py BUILD_DIR [--base REV | --todos] [--jobs N]

The base: --base, else $QD_BASE, else the upstream branch's merge base when it
differs from HEAD, else the newest tag behind HEAD, else the newest commit of
the first-parent history committed four hours or more before HEAD itself (longer
than a session, whose changes land together; the landing before was checked
then). Anchored on HEAD's date, not the clock, a clean clone days later checks
the same files. Where that range holds no source (a landing of documents only,
a shallow clone), a sample of the tree is checked instead, which rotates with
HEAD so that every file comes round. Nothing checked is a failure: a check
that silently checks nothing is how this one went blind before.
--todos checks every file.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DIRS = ('src/', 'lib/', 'app/', 'tools/')


def git(*args):
    return subprocess.run(['git', *args], cwd=ROOT, capture_output=True, text=True).stdout.strip()


def base_rev(given):
    if given:
        return given
    if os.environ.get('QD_BASE'):
        return os.environ['QD_BASE']
    head = git('rev-parse', 'HEAD')
    upstream = git('merge-base', 'HEAD', '@{upstream}')
    if upstream and upstream != head:
        return upstream
    tag = git('describe', '--tags', '--abbrev=0', 'HEAD')
    if tag and git('rev-parse', f'{tag}^{{commit}}') != head:
        return tag
    quando = int(git('log', '-1', '--format=%ct', 'HEAD') or 0)
    old = git('rev-list', '-1', '--first-parent', f'--before={quando - 4 * 3600}', 'HEAD')
    # A shallow clone may hold nothing that old: then the newest commit alone.
    return old or git('rev-parse', '--verify', '-q', 'HEAD~1') or head


AMOSTRA = 40


def sample_files():
    """AMOSTRA files spread over the tree, starting at a place HEAD's hash picks."""
    files = all_files()
    if not files:
        return []
    passo = max(1, len(files) // AMOSTRA)
    inicio = int(git('rev-parse', 'HEAD')[:8] or '0', 16) % passo
    return files[inicio::passo][:AMOSTRA]


def changed_files(base):
    out = git('diff', '--name-only', '--diff-filter=AMR', f'{base}..HEAD')
    return [f for f in out.splitlines() if f.startswith(DIRS) and f.endswith(('.cpp', '.h'))]


def all_files():
    out = git('ls-files', '--', *DIRS)
    return [f for f in out.splitlines() if f.endswith(('.cpp', '.h'))]


def batch_commands(build):
    """Each source of a unity batch -> the batch's command; each folder -> a
    library's command (not a test program's), for its headers."""
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as fh:
        entries = json.load(fh)
    per_file, per_dir = {}, {}
    for e in entries:
        path = e['file']
        words = shlex.split(e['command'])
        sources = [path]
        if re.search(r'/Unity/unity_\d+_cxx\.cxx$', path):
            with open(path, encoding='utf-8') as fh:
                sources = re.findall(r'#include "([^"]+\.cpp)"', fh.read())
        test = '/tst_' in path or '/CMakeFiles/tst_' in path
        for s in sources:
            rel = os.path.relpath(s, ROOT)
            per_file.setdefault(rel, (e['directory'], words))
            d = os.path.dirname(rel)
            if not test or d not in per_dir:
                per_dir[d] = (e['directory'], words)
    return per_file, per_dir


def alone(directory, words, rel):
    cmd, skip = [], False
    for w in words:
        if skip:
            skip = False
            continue
        if w in ('-o', '-c'):
            skip = True
            continue
        cmd.append(w)
    path = os.path.join(ROOT, rel)
    entrada = None
    if rel.endswith('.h'):
        # A header included by an empty unit, as its first user would; compiled
        # as the main file it would warn of its own #pragma once.
        cmd += ['-fsyntax-only', '-x', 'c++', '-']
        entrada = f'#include "{path}"\n'
    else:
        cmd += ['-fsyntax-only', path]
    r = subprocess.run(cmd, cwd=directory, input=entrada, capture_output=True, text=True)
    errors = [l for l in r.stderr.splitlines() if ' error: ' in l or 'fatal error' in l]
    return rel, r.returncode, errors


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('build')
    ap.add_argument('--base')
    ap.add_argument('--todos', action='store_true')
    ap.add_argument('--jobs', type=int, default=int(os.environ.get('QD_JOBS', os.cpu_count() or 2)))
    a = ap.parse_args()
    per_file, per_dir = batch_commands(a.build)

    def checkable(files):
        work = []
        for f in files:
            if f in per_file:
                work.append((*per_file[f], f))
            elif f.endswith('.h') and os.path.dirname(f) in per_dir:
                work.append((*per_dir[os.path.dirname(f)], f))
        return work

    if a.todos:
        work = checkable(all_files())
    else:
        base = base_rev(a.base)
        work = checkable(changed_files(base))
        print(f'compila_sozinho: files changed since {git("rev-parse", "--short", base)}: {len(work)}')
        if not work:
            work = checkable(sample_files())
            print(f'compila_sozinho: none, so a sample of the tree: {len(work)}')
    if not work:
        print('compila_sozinho: no file to check; the base or the build folder is wrong')
        return 1
    with ThreadPoolExecutor(max(1, a.jobs)) as pool:
        results = list(pool.map(lambda w: alone(*w), work))
    bad = [r for r in results if r[1] != 0]
    for rel, _, errors in bad:
        print(f'{rel}: does not compile alone')
        for e in errors[:5]:
            print('   ', e)
    print(f'compila_sozinho: {len(work)} file(s) checked, {len(bad)} failed')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
