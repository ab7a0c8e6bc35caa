#!/usr/bin/env python3
"""Project lint, run by test.sh before the build.

Fails on:
  - two classes or structs with the same name defined in the global namespace
    (the tree uses a flat namespace, so such a pair is a silent ODR violation);
  - words that name the design documents the code was written from, in any
    tracked file or file name;
  - direct QMessageBox, QFileDialog, QDateTime::currentDateTime or raw
    connect( in product code (the platform layer wraps them as services).
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SELF = os.path.relpath(os.path.abspath(__file__), ROOT)

CODE_EXT = ('.h', '.hpp', '.cpp', '.cc')
PRODUCT_DIRS = ('src/', 'lib/bv_api/', 'balv-comp70/', 'app/')

FORBIDDEN_WORDS = [
    (re.compile(r'\bspec(s|ification|ifications)?\b', re.IGNORECASE), 'names the specification'),
    (re.compile(r'\bParts?\s+\d+\.\d+'), 'cites a Part number'),
    (re.compile(r'\bpiece-?\d+', re.IGNORECASE), 'names a piece file'),
]
FORBIDDEN_CALLS = [
    (re.compile(r'\bQMessageBox\b'), 'use the dialogs service, not QMessageBox'),
    (re.compile(r'\bQFileDialog\b'), 'use the file-dialogs service, not QFileDialog'),
    (re.compile(r'\bQDateTime::currentDateTime(UTC)?\b'), 'use Now() (the pinned clock), not QDateTime::currentDateTime'),
    (re.compile(r'(?<![\w:])(QObject::)?connect\s*\('), 'use Ligar(), not a raw connect('),
]


def tracked_files():
    try:
        out = subprocess.run(['git', 'ls-files', '-co', '--exclude-standard'], cwd=ROOT,
                             capture_output=True, text=True, check=True).stdout
        return [f for f in out.splitlines() if f and os.path.isfile(os.path.join(ROOT, f))]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for d, dirs, names in os.walk(ROOT):
            dirs[:] = [x for x in dirs if not x.startswith('.') and x not in ('build', 'var')]
            files += [os.path.relpath(os.path.join(d, n), ROOT) for n in names]
        return files


def strip_comments_and_strings(text):
    """Blanks comments, string and char literals (raw strings too), keeping line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ')' + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            j = min(j + 1, n)
            out.append(c + ' ' * max(0, j - i - 2) + c)
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


CLASS_RE = re.compile(r'\b(class|struct|namespace|enum)\b\s*(?:class\s+|struct\s+)?((?:\[\[[^\]]*\]\]\s*)?[A-Za-z_][\w:]*)?')


def global_classes(path, text):
    """Names of classes/structs defined at global scope (not in a namespace, class or function)."""
    code = strip_comments_and_strings(text)
    code = re.sub(r'^\s*#.*(\\\n.*)*$', '', code, flags=re.MULTILINE)   # preprocessor lines
    found = []
    stack = []          # kinds of open braces
    pending = None      # (kind, name) waiting for its '{'
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if c.isalpha() or c == '_':
            m = re.match(r'\w+', code[i:])
            word = m.group(0)
            if word in ('class', 'struct', 'namespace', 'union'):
                m2 = CLASS_RE.match(code, i)
                name = m2.group(2) if m2 else None
                if name:
                    name = re.sub(r'^\[\[[^\]]*\]\]\s*', '', name)
                if word in ('class', 'struct') and name and (name == 'final' or '::' in name):
                    name = None     # out-of-line definition of a nested class
                pending = ('namespace' if word == 'namespace' else 'class', name)
            elif word == 'enum':
                pending = ('enum', None)
            elif word == 'QD_DECLARE_EXCEPTION' and not stack:
                m3 = re.match(r'\s*\(\s*(\w+)', code[i + len(word):])
                if m3:
                    found.append(m3.group(1))
            i += len(word)
            continue
        if c == ';':
            pending = None       # forward declaration or variable
        elif c == '(' and pending and pending[0] == 'class':
            pending = None       # a function returning or taking a struct
        elif c == '{':
            if pending:
                kind, name = pending
                if kind == 'class' and name and not any(k in ('class', 'block') for k in stack) \
                        and 'namespace' not in stack:
                    found.append(name)
                stack.append(kind if kind != 'enum' else 'block')
                pending = None
            else:
                stack.append('block')
        elif c == '}':
            if stack:
                stack.pop()
        i += 1
    return found


def main():
    errors = []
    files = tracked_files()
    defined = {}
    for f in files:
        if f == SELF or f.startswith('build/') or f.startswith('var/'):
            continue
        for rx, why in FORBIDDEN_WORDS:
            if rx.search(f):
                errors.append(f'{f}: file name {why}')
        path = os.path.join(ROOT, f)
        try:
            with open(path, encoding='utf-8') as fh:
                text = fh.read()
        except (UnicodeDecodeError, OSError):
            continue
        for no, line in enumerate(text.splitlines(), 1):
            for rx, why in FORBIDDEN_WORDS:
                if rx.search(line):
                    errors.append(f'{f}:{no}: {why}: {line.strip()[:100]}')
        if not f.endswith(CODE_EXT):
            continue
        if f.startswith(PRODUCT_DIRS) and '/tests/' not in f:
            code = strip_comments_and_strings(text)
            for no, line in enumerate(code.splitlines(), 1):
                for rx, why in FORBIDDEN_CALLS:
                    if rx.search(line):
                        errors.append(f'{f}:{no}: {why}')
        for name in global_classes(f, text):
            defined.setdefault(name, []).append(f)
    for name, where in sorted(defined.items()):
        if len(where) > 1:
            errors.append(f'class {name} defined in the global namespace more than once: {", ".join(where)}')
    for e in errors:
        print('lint:', e)
    if errors:
        print(f'lint: {len(errors)} problem(s)')
        return 1
    print('lint: ok')
    return 0


if __name__ == '__main__':
    sys.exit(main())
