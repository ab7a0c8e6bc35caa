#!/usr/bin/env python3
"""Keeps the libraries' READMEs true to the menu, run by ctest ("readmes").

Fails on:
  - a menu screen whose class its library's README.md does not name. The
    menu screens are the classes the hub's action rows open (their screen
    and report columns, in src/qd_principal/dmMainFormController*.cpp), the
    classes the uTelas*.cpp files register, and the screens an opener
    registered there under an action's name opens; a screen's library is
    the folder of the header that declares it, and a library without a
    README names none;
  - a README paragraph over 1 000 characters. A paragraph is a block between
    blank lines, each item of a list counting alone; tables, headings and
    code blocks are left out.

"readmes.py --lista" lists every menu screen: library, class, actions and
the uTelas file that registers it. "readmes.py --tabela LIB" prints the table of LIB's menu screens (action,
class, rules class, test) to paste into its README and check by hand: the
rules classes are the classes of a rules library the screen's unit names,
the tests the test files that name the class or include its header.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HUB = 'src/qd_principal'
MAX_PARAGRAPH = 1000

STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')
CLASS_DECL = re.compile(r'^\s*(?:(?:class|struct)\s+([TI][A-Za-z0-9_]+)\b(?!\s*;)|using\s+(T[A-Za-z0-9_]+)\s*=)', re.M)
SCREEN_LIBS = re.compile(r'^(src/qd_[a-z_]+_telas|src/qd_telas_base|src/qd_principal|lib/ui/[a-z0-9_]+)$')
TABLE_FIELDS = 13  # TDefAcao: Nome … Tela (10th), Atalho, Imagem, Relatorio (13th)


def tracked(pattern):
    out = subprocess.run(['git', 'ls-files', '-co', '--exclude-standard', pattern], cwd=ROOT,
                         capture_output=True, text=True, check=True)
    return [f for f in out.stdout.split('\n') if f]


def read(rel):
    with open(os.path.join(ROOT, rel), encoding='utf-8', errors='replace') as f:
        return f.read()


def library_of(rel):
    """The library folder a file belongs to: the nearest folder with a CMakeLists.txt."""
    d = os.path.dirname(rel)
    while d:
        if os.path.exists(os.path.join(ROOT, d, 'CMakeLists.txt')):
            return d
        d = os.path.dirname(d)
    return ''


def class_index():
    """Class name -> (library, header) for every class a header of lib/ or src/ defines."""
    index = {}
    for h in tracked('*.h'):
        if not (h.startswith('src/') or h.startswith('lib/')) or '/tests' in h:
            continue
        for m in CLASS_DECL.finditer(read(h)):
            index.setdefault(m.group(1) or m.group(2), (library_of(h), h))
    return index


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def split_top(body):
    """The fields of one brace initialiser, split at the commas outside strings and braces."""
    fields, depth, cur, i = [], 0, '', 0
    while i < len(body):
        c = body[i]
        if c == '"':
            m = STRING.match(body, i)
            cur += m.group(0)
            i = m.end()
            continue
        if c in '{([':
            depth += 1
        elif c in '})]':
            depth -= 1
        if c == ',' and depth == 0:
            fields.append(cur.strip())
            cur = ''
        else:
            cur += c
        i += 1
    if cur.strip():
        fields.append(cur.strip())
    return fields


def literal(field):
    """The text of a field made of adjacent string literals, or None."""
    parts = STRING.findall(field)
    if not parts or STRING.sub('', field).strip():
        return None
    return ''.join(parts)


def action_rows():
    """(action, caption, [classes]) for each row of the hub's action tables."""
    rows = []
    for f in sorted(tracked(HUB + '/dmMainFormController*.cpp')):
        text = strip_comments(read(f))
        for m in re.finditer(r'\{\s*"act', text):
            depth, i = 0, m.start()
            while True:
                if text[i] == '"':
                    i = STRING.match(text, i).end()
                    continue
                if text[i] == '{':
                    depth += 1
                elif text[i] == '}':
                    depth -= 1
                    if depth == 0:
                        break
                i += 1
            fields = split_top(text[m.start() + 1:i])
            if len(fields) < 10 or literal(fields[0]) is None:
                continue  # not a TDefAcao row (a handler's or a news row)
            nome, caption = literal(fields[0]), literal(fields[2]) or ''
            classes = [literal(fields[9])]
            if len(fields) >= TABLE_FIELDS:
                classes.append(literal(fields[12]))
            rows.append((nome, caption.replace('&', ''), [c for c in classes if c]))
    return rows


def registered_classes(index):
    """Class -> uTelas file, for every class a uTelas*.cpp names in a string (the key it registers an opener,
    a report dialog or a report under), and for an opener registered under an action's name, the screen
    classes its line opens."""
    out = {}
    for f in sorted(tracked(HUB + '/uTelas*.cpp')):
        text = strip_comments(read(f))
        for line in text.split('\n'):
            names = STRING.findall(line)
            for s in names:
                if s in index:
                    out.setdefault(s, f)
            if any(s.startswith('act') for s in names):
                for ident in re.findall(r'\b(T[A-Za-z0-9_]+)::', line):
                    if ident in index and SCREEN_LIBS.match(index[ident][0]):
                        out.setdefault(ident, f)
    return out


def menu_screens():
    """Class -> {'lib', 'header', 'acoes': [(action, caption)], 'registro'} for every menu screen."""
    index = class_index()
    screens = {}

    def add(cls):
        lib, header = index[cls]
        return screens.setdefault(cls, {'lib': lib, 'header': header, 'acoes': [], 'registro': ''})

    for nome, caption, classes in action_rows():
        for cls in classes:
            if cls in index:
                add(cls)['acoes'].append((nome, caption))
    for cls, f in registered_classes(index).items():
        if SCREEN_LIBS.match(index[cls][0]) or cls in screens:
            add(cls)['registro'] = f
    return screens, index


def words(text):
    return set(re.findall(r'[A-Za-z_][A-Za-z0-9_]*', text))


def paragraphs(text):
    """(first line, text) of each paragraph of a Markdown text, as the check counts them."""
    out, cur, start, fence = [], [], 0, False

    def flush():
        if cur:
            out.append((start, '\n'.join(cur)))
        cur.clear()

    for n, line in enumerate(text.split('\n'), 1):
        s = line.strip()
        if s.startswith('```'):
            flush()
            fence = not fence
            continue
        if fence or not s or s.startswith('|') or s.startswith('#'):
            flush()
            continue
        if re.match(r'([-*+]|\d+[.)])\s', s):
            flush()
        if not cur:
            start = n
        cur.append(line)
    flush()
    return out


def check():
    faults = []
    screens, _ = menu_screens()
    readme_words = {}
    for cls, s in sorted(screens.items()):
        lib = s['lib']
        if lib not in readme_words:
            readme = os.path.join(lib, 'README.md')
            readme_words[lib] = words(read(readme)) if os.path.exists(os.path.join(ROOT, readme)) else set()
        if cls not in readme_words[lib]:
            faults.append(f'{lib}/README.md: does not name the menu screen {cls}')
    for r in sorted(tracked('*README.md')):
        for line, p in paragraphs(read(r)):
            if len(p) > MAX_PARAGRAPH:
                faults.append(f'{r}:{line}: a paragraph of {len(p)} characters (at most {MAX_PARAGRAPH})')
    for f in faults:
        print(f)
    print(f'readmes: {len(screens)} menu screens in {len(readme_words)} libraries; {len(faults)} faults')
    return 1 if faults else 0


def unit_text(header):
    base = header[:-2]
    text = read(header)
    if os.path.exists(os.path.join(ROOT, base + '.cpp')):
        text += read(base + '.cpp')
    return strip_comments(text)


def base_of(cls, header):
    decl = r'\b(?:class|struct)\s+' + re.escape(cls) + r'\b[^;{]*?:\s*(?:public\s+)?(T[A-Za-z0-9_]+)'
    m = re.search(decl, read(header))
    return m.group(1) if m else None


def rules_classes(cls, s, index):
    """The classes of rules libraries the screen's unit names, its own pair's first; for a screen whose unit
    names none, those its base classes' units of the same library name."""
    own = s['lib'].replace('_telas', '')
    current, header = cls, s['header']
    for _ in range(5):
        found = rules_in_unit(current, header, own, index)
        base = base_of(current, header)
        if found or not base or base not in index or index[base][0] != s['lib']:
            return found
        current, header = base, index[base][1]
    return []


# Units every screen reads that say nothing of its rules: the settings and the XML tree. They stand last.
PLUMBING = ('src/qd_configuracoes/dmConfig.h', 'src/qd_configuracoes/dmConfigEmpresa.h', 'src/qd_dfe/KitXmlBase.h')


def rules_in_unit(cls, header, own, index):
    """The rules classes a unit names, its own pair's first, then the most named."""
    names = re.findall(r'\b([TI][A-Z][A-Za-z0-9_]*)\b', unit_text(header))
    found = []
    for ident in dict.fromkeys(names):
        if ident == cls or ident not in index:
            continue
        lib, decl = index[ident]
        if lib.startswith('src/') and not lib.endswith('_telas') and lib not in ('src/qd_telas_base', HUB):
            rank = 0 if lib == own else 3 if decl in PLUMBING else 1
        elif lib == 'lib/bv_api/bv_data' and os.path.basename(decl).startswith('dm') \
                and os.path.basename(decl) not in ('dmConnection.h', 'dmConsulta.h'):
            rank = 2  # the data layer's own business objects (numbering)
        else:
            continue
        found.append((rank, -names.count(ident), ident))
    found.sort(key=lambda t: t[:2])
    return [i for _, _, i in found[:2]]


def tests_naming(cls, s):
    """The test files that name the class, then those that include its unit's header."""
    include = re.compile(r'#include\s*[<"]' + re.escape(os.path.basename(s['header'])) + r'[>"]')
    naming, including = [], []
    for lib in (s['lib'], HUB):
        for t in tracked(lib + '/tests*/*.cpp'):
            text = read(t)
            shown = t[len(lib) + 1:] if lib == s['lib'] else t[len('src/'):]
            if re.search(r'\b' + re.escape(cls) + r'\b', text):
                naming.append(shown)
            elif include.search(text):
                including.append(shown)
    return (naming + including)[:2]


def table(lib):
    screens, index = menu_screens()
    rows = ['| Action | Class | Rules class | Test |', '|---|---|---|---|']
    for cls, s in sorted(screens.items(), key=lambda kv: (kv[1]['acoes'][0][0] if kv[1]['acoes'] else '~', kv[0])):
        if s['lib'] != lib.rstrip('/'):
            continue
        acoes = ', '.join(f'`{a}`' for a, _ in s['acoes'][:2]) or '(report of a dialog)'
        regras = ', '.join(f'`{r}`' for r in rules_classes(cls, s, index)) or '—'
        testes = ', '.join(f'`{t}`' for t in tests_naming(cls, s)) or '—'
        rows.append(f'| {acoes} | `{cls}` | {regras} | {testes} |')
    print('\n'.join(rows))
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == '--tabela':
        return table(argv[2])
    if len(argv) == 2 and argv[1] == '--lista':
        screens, _ = menu_screens()
        for cls, s in sorted(screens.items(), key=lambda kv: (kv[1]['lib'], kv[0])):
            print(s['lib'], cls, ' '.join(a for a, _ in s['acoes']), s['registro'])
        return 0
    if len(argv) == 1:
        return check()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
