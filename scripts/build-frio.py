#!/usr/bin/env python3
"""Cost of a cold build of the CI preset: no compiler cache, a fresh folder.

  scripts/build-frio.py [--cores 0,1] [--jobs 2] [--pasta build/frio]
  scripts/build-frio.py --so-analisar <build folder>

Prints the CPU minutes (user + system) of the whole build and half of them, the
estimate for a two-core machine; the largest memory of one step; the cost of
each kind of step; the 30 dearest steps; and the longest chain of steps that
wait for one another (weighted by each step's time in .ninja_log), under which
no number of cores brings the build. CPU time is what to compare between two
runs: a loaded machine stretches wall time far more.
"""
import argparse
import collections
import os
import re
import resource
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAMS = ('quindora', 'qd-danfe', 'qd-galeria', 'qd-boleto', 'qd-dbtool', 'qd-sefaz-falso')


def kind(out):
    name = os.path.basename(out)
    if out.endswith('.gch'):
        return 'precompiled headers'
    if name == 'mocs_compilation.cpp.o':
        return 'mocs_compilation'
    if out.endswith('_autogen/timestamp'):
        return 'moc (autogen)'
    if out.endswith('.o'):
        return 'test objects' if '/tst_' in out else 'other objects'
    if out.endswith('.a'):
        return 'archives'
    if name.startswith(('tst_', 'fuzz_')) or name in PROGRAMS:
        return 'links'
    return 'other'


def read_log(folder):
    """One (seconds, first output) per command of the last run of each output."""
    steps = {}
    outputs = {}
    with open(os.path.join(folder, '.ninja_log')) as f:
        for line in f:
            if line.startswith('#'):
                continue
            start, end, _, out, cmd_hash = line.rstrip('\n').split('\t')
            if out.startswith('/'):
                out = os.path.relpath(out, os.path.abspath(folder))
            seconds = (int(end) - int(start)) / 1000.0
            outputs[out] = seconds
            steps.setdefault(cmd_hash, (seconds, out))
    return list(steps.values()), outputs


def longest_chain(folder, outputs):
    graph = subprocess.run(['ninja', '-C', folder, '-t', 'graph', 'all'],
                           capture_output=True, text=True, check=True).stdout
    label = {}
    inputs = collections.defaultdict(list)
    for line in graph.splitlines():
        m = re.match(r'"(0x[0-9a-f]+)" \[label="([^"]*)"(, shape=ellipse)?', line)
        if m:
            label[m.group(1)] = (m.group(2), bool(m.group(3)))
            continue
        m = re.match(r'"(0x[0-9a-f]+)" -> "(0x[0-9a-f]+)"', line)
        if m:
            inputs[m.group(2)].append(m.group(1))
    # Iterative longest path: the graph is deep enough to overflow recursion.
    best = {}
    for start in label:
        stack = [(start, False)]
        while stack:
            node, expanded = stack.pop()
            if node in best:
                continue
            if not expanded:
                stack.append((node, True))
                stack.extend((i, False) for i in inputs.get(node, []) if i not in best)
                continue
            name, is_edge = label.get(node, ('', False))
            own = 0.0 if is_edge else outputs.get(name, 0.0)
            before = max((best[i] for i in inputs.get(node, [])), key=lambda b: b[0], default=(0.0, None))
            best[node] = (before[0] + own, (name, own, before[1]) if own else before[1])
    top = [n for n, (name, is_edge) in label.items() if name == 'all' and not is_edge]
    total, link = best[top[0]] if top else (0.0, None)
    chain = []
    while link:
        chain.append(link[:2])
        link = link[2]
    return total, list(reversed(chain))


def analyse(folder):
    steps, outputs = read_log(folder)
    print('%d steps, %.1f minutes summed over steps' % (len(steps), sum(s for s, _ in steps) / 60))
    by_kind = collections.Counter()
    count = collections.Counter()
    for seconds, out in steps:
        by_kind[kind(out)] += seconds
        count[kind(out)] += 1
    for k, seconds in by_kind.most_common():
        print('  %-20s %4d steps %7.1f min' % (k, count[k], seconds / 60))
    print('The 30 dearest steps:')
    for seconds, out in sorted(steps, reverse=True)[:30]:
        print('  %7.1f s  %s' % (seconds, out))
    total, chain = longest_chain(folder, outputs)
    print('Longest chain: %.1f min' % (total / 60))
    for name, seconds in chain:
        print('  %7.1f s  %s' % (seconds, name))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--cores', default='0,1', help='cores the build is pinned to (taskset -c)')
    p.add_argument('--jobs', type=int, default=2)
    p.add_argument('--pasta', default=os.path.join(ROOT, 'build', 'frio'))
    p.add_argument('--so-analisar', metavar='PASTA', help='only the figures of a folder already built')
    a = p.parse_args()
    if a.so_analisar:
        analyse(a.so_analisar)
        return 0
    shutil.rmtree(a.pasta, ignore_errors=True)
    env = dict(os.environ, CCACHE_DISABLE='1')
    subprocess.run(['cmake', '--preset', 'ci', '-B', a.pasta], cwd=ROOT, env=env, check=True,
                   stdout=subprocess.DEVNULL)
    start = time.monotonic()
    build = subprocess.run(['taskset', '-c', a.cores, 'ninja', '-C', a.pasta, '-j', str(a.jobs)], cwd=ROOT, env=env)
    wall = time.monotonic() - start
    use = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (use.ru_utime + use.ru_stime) / 60
    print('Cold build: %.1f CPU minutes (user %.1f, system %.1f), %.1f minutes wall on cores %s with -j%d'
          % (cpu, use.ru_utime / 60, use.ru_stime / 60, wall / 60, a.cores, a.jobs))
    print('Two-core estimate: %.1f minutes; largest step %.0f MB' % (cpu / 2, use.ru_maxrss / 1024))
    analyse(a.pasta)
    return build.returncode


if __name__ == '__main__':
    sys.exit(main())
