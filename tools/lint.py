#!/usr/bin/env python3
"""Project lint, run by test.sh before the build.

Fails on:
  - two classes or structs with the same name defined in the global namespace
    (the tree uses a flat namespace, so such a pair is a silent ODR violation);
  - words that name the design documents the code was written from, in any
    tracked file or file name, and "Part"/"Parts" as a noun in comments;
  - direct QMessageBox, QFileDialog, QDateTime::currentDateTime,
    QDate::currentDate, QTime::currentTime or raw connect( in product code
    (the platform layer wraps them as services; today is the one clock,
    Date() and Now(), which tests pin);
  - a question or a form in a rules library or in lib/bv_api (MessageBox,
    MostrarAviso, MostrarInformacao, Confirmar, ShowModal): a box there would
    stop a batch, so its questions go back to the caller (TPergunta);
  - a rules library under src/ (every library but qd_telas_base, qd_principal
    and the <name>_telas screen libraries) that links Qt Widgets, Gui or
    PrintSupport itself; and a rules library there or under lib/platform or
    lib/bv_api that reaches, through any chain of links in the CMakeLists.txt
    files (read before any build), a library of widgets (lib/ui, the screens')
    or a Qt module that brings Qt Widgets (PrintSupport, Charts);
  - a screen (a unit of a <name>_telas library or of qd_telas_base) that
    writes: SQL that inserts, updates or deletes (adjacent literals read as
    one), ExecSQL, or ApplyUpdates of a dataset it owns (its own query or
    client dataset, or a client dataset on its own provider); the write
    belongs to a method of its rules class that the screen calls;
  - a file at the root of the tree that git neither tracks nor ignores (the
    program keeps its state in the user's folders, never in the working one);
  - a library under lib/ or src/ whose folder is not named as its target, or
    that links a library of the tree added after it in the root CMakeLists.txt
    (that order is the layers' order, bottom to top; tests may link anything);
  - a library of the tree that docs/ARCHITECTURE.md (the map) does not name,
    a library folder without its README.md, or a map line over 200 characters;
  - a library or program whose CMake link list and includes disagree on Qt
    modules: every Qt module its sources include is linked, and every Qt
    module it links is included somewhere in them (QtCore, which every
    target has through rtl, is left out);
  - in src/, a function returning a double under a name that says money
    (Valor, Total, Custo, Preco, Frete, Saldo…; a rate's name says so, and
    the few that read like money are listed in DOUBLE_NAMED_LIKE_MONEY with
    why), a member of a header kept in a double under such a name, a double
    named money or rate in one ("ValorOuTaxa"), and TruncarValor on an amount;
    and in all product code a double declared from money: a money column
    read AsFloat(), or a Currency's ToDouble() under a money name or alone
    (tools/tst_lint.py tests the money rules);
  - a user text of a screen library (<name>_telas, qd_telas_base,
    qd_principal) with a Portuguese word written without its accent
    ("Periodo", "Emissao", "Nao", …), or "não esta" for "não está" in any
    product text. SQL, identifiers, field names and the layouts of files a
    bank or the tax office reads are left out (see UNACCENTED_*).

"lint.py --ldd PROGRAM" is the check of a built program run by ctest: a
tool with no database and no screen (qd-boleto) loads neither the Firebird
client nor Qt Widgets; a link list that drifts back to bv_core fails it.
"lint.py --ldd-core PROGRAM" also refuses Qt Gui, for a tool on Qt Core
alone (qd-nfe-assinar).
"lint.py --ldd-regras PROGRAM" refuses Qt Widgets and PrintSupport only, for
the test program of a rules library without screens (tst_<library>_sem_tela):
the built proof of the link graph's rule.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SELF = os.path.relpath(os.path.abspath(__file__), ROOT)

CODE_EXT = ('.h', '.hpp', '.cpp', '.cc')
PRODUCT_DIRS = ('src/', 'lib/bv_api/', 'lib/ui/balv_comp70/', 'app/')

FORBIDDEN_WORDS = [
    (re.compile(r'\bspec(s|ification|ifications)?\b', re.IGNORECASE), 'names the specification'),
    (re.compile(r'\bParts?\s+\d+\.\d+'), 'cites a Part number'),
    (re.compile(r'\bpiece-?\d+', re.IGNORECASE), 'names a piece file'),
]
# Checked in comments only (code files) or whole lines (other files): the
# capitalised English noun alone, never "part of" nor a Portuguese word that starts with it.
FORBIDDEN_IN_COMMENTS = [
    (re.compile(r'\bParts?\b(?!\s+of\b)'), 'names the design documents ("Part")'),
]
FORBIDDEN_CALLS = [
    (re.compile(r'\bQMessageBox\b'), 'use the dialogs service, not QMessageBox'),
    (re.compile(r'\bQFileDialog\b'), 'use the file-dialogs service, not QFileDialog'),
    (re.compile(r'\bQDateTime::currentDateTime(UTC)?\b'), 'use Now() (the pinned clock), not QDateTime::currentDateTime'),
    (re.compile(r'\bQDate::currentDate\b'), 'use Date() (the pinned clock), not QDate::currentDate'),
    (re.compile(r'\bQTime::currentTime\b'), 'use Now() (the pinned clock), not QTime::currentTime'),
    (re.compile(r'(?<![\w:])(QObject::)?connect\s*\('), 'use Ligar(), not a raw connect('),
]

# Money is Currency and loses decimals only through Dinheiro (lib/platform/rtl):
# these are the binary round trips it replaced, refused in product code.
MONEY_ROUND = re.compile(r'\b(?:Round|qRound64|qRound|llround|lround)\s*\((?:[^;]*)\*\s*100(?:\.0*)?\s*\)'
                         r'|\bfloor\s*\((?:[^;]*)\*\s*100(?:\.0*)?\s*\+\s*0?\.5\s*\)')
AMOUNT_WORD = re.compile(r'ToDouble\(\)|\b\w*(?:[Vv]alor|[Vv]r[A-Z_]|[Pp]reco|[Tt]otal|[Cc]usto|[Dd]esconto|[Jj]uros|[Mm]ulta)\w*')
# FormatFloat's value is a whole amount taken as a double (a ratio of two is a rate).
AMOUNT_AS_DOUBLE = re.compile(r',\s*(?:\(.*\)|[\w:]+(?:(?:\.|->)\w+(?:\((?:[^()]|\([^()]*\))*\))?|\[[^\]]*\])*)\.ToDouble\(\)\s*\)$', re.S)
NUMBER_F2 = re.compile(r"QString::number\((.*),\s*' ',\s*2\)")  # the char literal is blanked
# A function that returns a double under a name that says money: money is
# Currency from the database to the screen, so such a getter or sum is the
# double road again. Names of rates, weights and quantities are not money.
DOUBLE_FUNCTION = re.compile(r'^[ \t]*(?:(?:static|virtual|inline|constexpr|friend)\s+)*double\s+(?:\w+::)*(\w+)\s*\(',
                             re.M)
MONEY_NAME = re.compile(r'Valor|Vr(?=[A-Z_]|$)|Vlr|Total|Custo|Preco|Frete|Saldo|Troco|Pago|Liquido')
RATE_NAME = re.compile(r'Perc|Aliq|Taxa|Fator|Indice|Peso|Qtd|Quant|Estoque|Tempo|Unidade|Margem')
# A name that says money or a rate in one: one double for both is the money
# half through binary (the boleto's interest was one), so the rate's word
# does not let it through.
MONEY_OR_RATE_NAME = re.compile(r'(?:Valor|Vlr)Ou(?:Taxa|Perc)|(?:Taxa|Perc\w*)Ou(?:Valor|Vlr)')
# A member kept in a double: the road one step before a getter. Headers only,
# where the members are; a declaration may name several ("double FA = 0, FB;").
DOUBLE_MEMBER = re.compile(r'^[ \t]+(?:(?:static|inline|constexpr|mutable)\s+)*double\s+'
                           r'([A-Z]\w*(?:\s*=[^;,{}()]*)?(?:\s*,\s*[A-Z]\w*(?:\s*=[^;,{}()]*)?)*)\s*;', re.M)


def says_money(name):
    return bool(MONEY_OR_RATE_NAME.search(name)
                or (MONEY_NAME.search(name) and not RATE_NAME.search(name)))

# Functions whose money-like name holds a rate or a number of any kind, by
# file (without its extension) and name, each with why it stays a double.
DOUBLE_NAMED_LIKE_MONEY = {
    ('src/qd_configuracoes/dmConfigEmpresa', 'GetCustoFixo'): 'the fixed costs as a percentage of the price',
    ('src/qd_configuracoes/dmConfigColunas', 'GetCustoFixo'): 'the fixed costs as a percentage of the price',
    ('src/qd_produtos_regras/dmBaseProdutos', 'GetFrete'): "the freight as a percentage of the product's cost",
    ('src/qd_producao/dmRecursos', 'CustoRecurso'): 'a cost per unit of time, a rate finer than money',
    ('src/qd_consultas/uMetasVendedores', 'ValorDoDia'): "the weight of a day in the month's goal",
    ('src/qd_configuracoes/uQD_Proc', 'TextoParaValor'): 'a number typed in any unit, not only money',
    ('src/qd_emissao/uMotorFiscalNota', 'ValorDe'): 'the number of any field: quantities and rates too',
    ('src/qd_notas_entrada/uItensNotaEntrada', 'ValorDe'): 'the number of any field: quantities and rates too',
    ('src/qd_notas_entrada_telas/fmCustomLanNotaFiscalEnt', 'ValorXML'): 'a number of the XML: quantities and rates too',
    ('src/qd_notas_entrada_telas/fmCustomLanNotaFiscalEntXML', 'ValorXML'): 'a number of the XML: quantities and rates too',
    ('src/qd_comissoes_telas/frPlanResultados', 'Valor'): 'a cell of the plan: percentages too',
    ('src/qd_produtos_telas/repAuditoria', 'Valor'): 'a column of the audit: quantities and rates too',
    ('src/qd_financeiro/uIndicadoresFinanceiros', 'Valor'): 'an indicator: liquidity, return, a ratio of two amounts',
    ('src/qd_estoque_telas/fmDlgMovEstoq', 'FTotal'): "the product's stock of the day, a quantity",
    ('src/qd_estoque_telas/repListagemInventarioQuantitativo', 'FTotalReservado'): 'a reserved quantity',
    ('src/qd_intercambio/uAlteracaoSaldoInicial', 'NovoSaldo'): 'the initial stock, a quantity',
    ('src/qd_producao/uConsultaCapacidadesProducao', 'Valor'): "a bar of the plant's capacity, hours or units",
    **{('src/qd_financeiro/uFichaKardex', n): 'a unit cost, the moving average to full precision: a total is cut '
       'from it once'
       for n in ('VrUnitEnt', 'VrUnitSai', 'VrCustoMedio')},
}
# Members that held money in a double when the member rule came, by file and
# name: each leaves the set as it is mended to Currency, and none may join.
DOUBLE_MONEY_MEMBERS_TO_MEND = frozenset({
    # The sales plan keeps every amount of a month in doubles (planned, sold,
    # left, the daily averages), read and written so by its two screens: the
    # average ticket becomes Currency with them, in one change.
    ('src/qd_consultas/uMetasVendedores', 'ValorMedio'),
})


def calls_holding(code, call, inner):
    """Lines where call(...) takes an argument that holds inner."""
    for m in re.finditer(r'(?<![\w.>])(?:::)?' + call + r'\s*\(', code):
        i, depth = m.end(), 1
        while i < len(code) and depth:
            depth += {'(': 1, ')': -1}.get(code[i], 0)
            i += 1
        if inner.search(code[m.end():i]):
            yield code.count('\n', 0, m.start()) + 1


def currency_of_double(code):
    """Lines where Currency(...) takes an argument holding ToDouble()."""
    return calls_holding(code, 'Currency', re.compile(r'ToDouble\(\)'))


# A money column read through a double for printing: FormatFloat over
# FieldByName("VALOR…", "VR_…", "NPRECO…", …).AsFloat() (the raw text, as the
# column's name is a literal).
MONEY_COLUMN_AS_FLOAT = re.compile(r'FieldByName\(\s*(?:QStringLiteral|QLatin1String)?\(?\s*'
                                   r'"N?(?:VR|VALOR|VL|SUBTOTAL|TOTAL|PRECO|CUSTO)\w*"'
                                   r'\s*\)?\s*\)\s*\.\s*AsFloat\(\)')


def money_column_errors(f, text, code):
    """FormatFloat calls of code (not of a comment) that format a money column read AsFloat()."""
    code_lines = code.splitlines()
    errors = []
    for no in calls_holding(text, 'FormatFloat', MONEY_COLUMN_AS_FLOAT):
        if 'FormatFloat' in code_lines[no - 1]:
            errors.append(f'{f}:{no}: a money column formatted through a double (FormatFloat of AsFloat()): '
                          'FormatCurr of AsCurrency()')
    return errors


# A double declared from money: a money column read AsFloat() (or
# AsCurrency().ToDouble()), a Currency's ToDouble() under a name that says
# money, or nothing but one Currency's ToDouble() whatever the name. A
# division by anything but a number (x * Perc / 100 is still money) makes it
# a rate or a value per unit (a margin, a share, a unit cost), and a rate's or
# a quantity's name says so: both pass.
DOUBLE_DECLARED = re.compile(r'(?<![\w:<>,(.])double\s+(\w+)\s*=\s*([^;{}]*);')
MONEY_COLUMN_READ = re.compile(r'FieldByName\(\s*(?:QStringLiteral|QLatin1String)?\(?\s*'
                               r'"N?(?:VR|VALOR|VL|SUBTOTAL|TOTAL|PRECO|CUSTO)\w*"\s*\)?\s*\)\s*\.\s*'
                               r'(?:AsFloat\(\)|AsCurrency\(\)\s*\.\s*ToDouble\(\))', re.I)
LOCAL_MONEY_NAME = re.compile(r'valor|vlr|total|custo|preco|frete|saldo|troco|pago|liquido|bruto|^vr(?:$|_)', re.I)
LOCAL_MONEY_NAME_CASED = re.compile(r'Vr(?=[A-Z_]|$)|^vr(?=[A-Z])')
LOCAL_RATE_NAME = re.compile(r'perc|aliq|taxa|fator|indice|peso|qtd|quant|estoque|tempo|unidade|margem|razao',
                             re.I)
ROUNDED = re.compile(r'(?:Simple)?RoundTo\s*\((.*),\s*-?\d+\s*\)', re.S)


def outside_parentheses(expr):
    """expr with what its parentheses hold dropped (the parentheses kept)."""
    out, depth = [], 0
    for c in expr:
        if c == ')':
            depth -= 1
        if depth == 0:
            out.append(c)
        if c == '(':
            depth += 1
    return ''.join(out)


def one_amount(init):
    """Whether init is one Currency's ToDouble(), maybe cut by RoundTo, and nothing else."""
    init = init.strip()
    m = ROUNDED.fullmatch(init)
    if m:
        init = m.group(1).strip()
    top = outside_parentheses(init).replace('->', '.')
    return top.endswith('.ToDouble()') and not re.search(r'[-+*/%?<>=&|!]', top)


def money_in_double_errors(f, text, code):
    errors = []
    for m in DOUBLE_DECLARED.finditer(code):
        name, init = m.group(1), m.group(2)
        raw = text[m.start(2):m.end(2)]
        if LOCAL_RATE_NAME.search(name) or re.search(r'/(?!\s*[\d.])', init):
            continue
        if MONEY_COLUMN_READ.search(raw):
            why = 'a money column read as a number'
        elif 'ToDouble()' in init and (LOCAL_MONEY_NAME.search(name) or LOCAL_MONEY_NAME_CASED.search(name)):
            why = 'the ToDouble() of an amount under a name that says money'
        elif one_amount(init):
            why = "an amount's ToDouble()"
        else:
            continue
        no = code.count('\n', 0, m.start()) + 1
        errors.append(f'{f}:{no}: {name} keeps {why} in a double: keep it a Currency (AsCurrency(); Dinheiro cuts '
                      'it, Razao makes a rate of two)')
    return errors


def money_errors(f, code):
    errors = []
    for no, line in enumerate(code.splitlines(), 1):
        if MONEY_ROUND.search(line):
            errors.append(f'{f}:{no}: an amount cut as Round(x * 100) in binary: use Dinheiro '
                          '(AjustarDinheiro, AplicarTaxa) or the CNAB field kinds')
        m = NUMBER_F2.search(line)
        if m and AMOUNT_WORD.search(m.group(1)):
            errors.append(f'{f}:{no}: an amount written by QString::number(x, \'f\', 2): format the Currency')
    for no in currency_of_double(code):
        errors.append(f'{f}:{no}: Currency(x.ToDouble() ...) is a binary round trip: use AplicarTaxa, '
                      'DividirPorTaxa or Proporcao')
    for no in calls_holding(code, 'Currency', re.compile(r'AsFloat\(\)')):
        errors.append(f'{f}:{no}: Currency(x.AsFloat()) reads a typed or stored amount through a double: '
                      'use AsCurrency()')
    for no in calls_holding(code, 'FormatFloat', AMOUNT_AS_DOUBLE):
        errors.append(f'{f}:{no}: an amount formatted through a double (FormatFloat of ToDouble()): '
                      'use FormatCurr')
    if not f.startswith('src/'):
        return errors  # the platform layer's own number helpers are not money
    stem = os.path.splitext(f)[0]
    for m in DOUBLE_FUNCTION.finditer(code):
        name = m.group(1)
        if says_money(name) and (stem, name) not in DOUBLE_NAMED_LIKE_MONEY:
            no = code.count('\n', 0, m.start()) + 1
            errors.append(f'{f}:{no}: {name} returns a double under a name that says money: return Currency '
                          '(a rate keeps a name that says so)')
    if f.endswith('.h') and '/tests' not in f:
        for m in DOUBLE_MEMBER.finditer(code):
            for part in m.group(1).split(','):
                name = part.split('=')[0].strip()
                if (says_money(name) and (stem, name) not in DOUBLE_NAMED_LIKE_MONEY
                        and (stem, name) not in DOUBLE_MONEY_MEMBERS_TO_MEND):
                    no = code.count('\n', 0, m.start()) + 1
                    errors.append(f'{f}:{no}: {name} keeps in a double what its name says is money: keep it in a '
                                  'Currency (a rate in a double of its own, named so)')
    for no in calls_holding(code, 'TruncarValor', AMOUNT_WORD):
        errors.append(f'{f}:{no}: an amount cut by TruncarValor in binary: use TruncarDinheiro or '
                      'TruncarDinheiroComFolga')
    for no in calls_holding(code, 'Currency', re.compile(r'\bTruncarValor\s*\(')):
        errors.append(f'{f}:{no}: Currency(TruncarValor(...)) cuts an amount in binary: use TruncarDinheiro or '
                      'TruncarDinheiroComFolga')
    return errors

# Libraries of screens: they may link widgets and show boxes.
SCREEN_LIBS = {'qd_telas_base', 'qd_principal'}
# What a rules library may not link itself, and what it may not reach at all.
RULES_FORBIDDEN_QT = {'Qt6::Widgets', 'Qt6::Gui', 'Qt6::PrintSupport'}
BOX = re.compile(r'\b(MessageBox|MostrarAviso|MostrarInformacao|Confirmar|ShowModal)\b')


def screen_library(target):
    return target.endswith('_telas') or target in SCREEN_LIBS


def rules_library(target):
    return not screen_library(target)


def rules_folders():
    """The src/ folders of the rules libraries (a folder bears its target's name)."""
    base = os.path.join(ROOT, 'src')
    return tuple(f'src/{d}/' for d in sorted(os.listdir(base))
                 if os.path.isfile(os.path.join(base, d, 'CMakeLists.txt')) and rules_library(d))


RULES_DIRS = rules_folders()


# The platform's libraries under lib/bv_api sit below every screen: they ask
# nothing either.
RULES_LIB_DIRS = ('lib/bv_api/',)


def business_file(f):
    return f.startswith(RULES_DIRS + RULES_LIB_DIRS) and '/tests/' not in f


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


PLAIN_RUN = re.compile(r'[^/R"\']*')


def split_code(text):
    """(code, comments) of a C++ text, each keeping the line breaks: code has
    comments, string and char literals (raw strings too) blanked; comments
    holds only the comments' text."""
    code, notes = [], []
    i, n = 0, len(text)

    def blank(part):
        return re.sub(r'[^\n]', ' ', part)

    def emit(code_part, note_part):
        code.append(code_part)
        notes.append(note_part)

    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            emit(blank(text[i:j]), text[i:j])
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            emit(blank(text[i:j]), text[i:j])
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                emit(c, ' ')
                i += 1
                continue
            end = ')' + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            emit(blank(text[i:j]), blank(text[i:j]))
            i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            j = min(j + 1, n)
            emit(c + ' ' * max(0, j - i - 2) + c, blank(text[i:j]))
            i = j
        else:
            m = PLAIN_RUN.match(text, i + 1)   # up to the next character that may open a comment or literal
            run = text[i:m.end()]
            emit(run, blank(run))
            i = m.end()
    return ''.join(code), ''.join(notes)


def strip_comments_and_strings(text):
    """Blanks comments, string and char literals (raw strings too), keeping line breaks."""
    return split_code(text)[0]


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


# ---- Qt modules: link lists against includes ----------------------------------

TARGET_DIRS = ('lib/', 'src/', 'app/', 'tools/')
QT_INCLUDE_ROOTS = ('/usr/include/x86_64-linux-gnu/qt6', '/usr/include/aarch64-linux-gnu/qt6', '/usr/include/qt6')
QT_INCLUDE_RE = re.compile(r'^\s*#\s*include\s*<(Qt\w*/)?(Q\w*)>', re.MULTILINE)
QT_LINK_RE = re.compile(r'\bQt6::(\w+)')
CMAKE_KEYWORD_RE = re.compile(r'\b(DEPS|TEST_DEPS|TEST_ENV|PCH)\b|\)')


def qt_include_root():
    for root in (os.environ.get('QD_QT_INCLUDE_DIR'),) + QT_INCLUDE_ROOTS:
        if root and os.path.isfile(os.path.join(root, 'QtCore', 'QString')):
            return root
    return None


class QtModules:
    """Maps an include such as <QImage> or <QtWidgets/QWidget> to its module
    name ("Gui", "Widgets") by looking the header up in the installed Qt."""

    def __init__(self, root):
        self.root = root
        self.modules = sorted(d for d in os.listdir(root) if d.startswith('Qt') and
                              os.path.isdir(os.path.join(root, d)))
        self.cache = {}

    def of(self, prefix, header):
        if prefix:
            return prefix[2:-1]
        if header not in self.cache:
            found = [m for m in self.modules if os.path.isfile(os.path.join(self.root, m, header))]
            self.cache[header] = found[0][2:] if found else None   # not Qt (QdTesting.h)
        return self.cache[header]


def linked_qt_modules(cmake_text):
    """(product, test) Qt modules a CMakeLists.txt links; a qd_add_library
    call's TEST_DEPS are the test executable's."""
    text = re.sub(r'#.*', '', cmake_text)
    product, test = set(), set()
    for m in re.finditer(r'\bqd_add_library\s*\(', text):
        end = text.find(')', m.end())
        body = text[m.end():end]
        section = 'DEPS'
        pos = 0
        for k in CMAKE_KEYWORD_RE.finditer(body + ')'):
            (test if section == 'TEST_DEPS' else product).update(QT_LINK_RE.findall(body[pos:k.start()]))
            section, pos = k.group(1), k.end()
        text = text[:m.start()] + ' ' * (end - m.start()) + text[end:]
    product.update(QT_LINK_RE.findall(text))   # target_link_libraries of plain targets
    return product, test


def qt_link_errors(files):
    folders = sorted({os.path.dirname(f) for f in files
                      if f.startswith(TARGET_DIRS) and os.path.basename(f) == 'CMakeLists.txt'})
    if not folders:
        return []
    root = qt_include_root()
    if not root:
        return ['Qt 6 headers not found (set QD_QT_INCLUDE_DIR): cannot check the Qt link lists']
    qt = QtModules(root)
    errors = []
    for folder in folders:
        cmake = os.path.join(folder, 'CMakeLists.txt')
        with open(os.path.join(ROOT, cmake), encoding='utf-8') as fh:
            linked, linked_test = linked_qt_modules(fh.read())
        used, used_test = {}, {}
        for f in files:
            d, name = os.path.split(f)
            if not name.endswith(CODE_EXT) or not (d == folder or d.startswith(folder + '/')):
                continue
            if d != folder and d != folder + '/tests' and any(
                    d.startswith(other + '/') for other in folders if other != folder and other.startswith(folder)):
                continue   # a library of its own below this folder
            test_file = d == folder + '/tests' or d.startswith(folder + '/tests/')
            with open(os.path.join(ROOT, f), encoding='utf-8', errors='replace') as fh:
                for prefix, header in QT_INCLUDE_RE.findall(fh.read()):
                    module = qt.of(prefix, header)
                    if module and module != 'Core':
                        (used_test if test_file else used).setdefault(module, f'{name} <{prefix}{header}>')
        linked.discard('Core')
        for module, where in sorted(used.items()):
            if module not in linked:
                errors.append(f'{cmake}: {where} needs Qt6::{module} in the link list')
        for module, where in sorted(used_test.items()):
            if module not in linked | linked_test:
                errors.append(f'{cmake}: {where} needs Qt6::{module} in DEPS or TEST_DEPS')
        for module in sorted(linked - used.keys()):
            errors.append(f'{cmake}: links Qt6::{module}, which none of its sources include')
        for module in sorted(linked_test - used_test.keys()):
            errors.append(f'{cmake}: tests link Qt6::{module}, which none of them include')
    return errors


# Shared libraries a program built on bv_base alone must not load.
LDD_FORBIDDEN = (re.compile(r'^libfbclient\.so'), re.compile(r'^libQt6Widgets\.so'))
LDD_FORBIDDEN_CORE = LDD_FORBIDDEN + (re.compile(r'^libQt6Gui\.so'),)
LDD_FORBIDDEN_RULES = (re.compile(r'^libQt6Widgets\.so'), re.compile(r'^libQt6PrintSupport\.so'))


def ldd_errors(program, forbidden=LDD_FORBIDDEN):
    try:
        out = subprocess.run(['ldd', program], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        return [f'{program}: ldd failed: {e}']
    loaded = [line.split()[0] for line in out.splitlines() if line.split()]
    return [f'{program}: loads {name}, a library of the database or the screens'
            for name in loaded if any(rx.match(name) for rx in forbidden)]


ADD_DIR = re.compile(r'^\s*add_subdirectory\(((?:lib|src)/[^)\s]+)\)', re.M)
LIB_CALL = re.compile(r'\b(qd_add_library|add_library|target_link_libraries)\(([^)]*)\)', re.S)
KEYWORDS = {'DEPS', 'TEST_DEPS', 'TEST_ENV', 'PCH', 'TEST_SHARDS', 'PUBLIC', 'PRIVATE', 'INTERFACE', 'STATIC',
            'SHARED', 'OBJECT'}


def library_deps(cmake_text):
    """(target, [libraries it links outside its tests]) of a library folder's CMakeLists.txt."""
    text = re.sub(r'#[^\n]*', '', cmake_text)
    target, deps = None, []
    for call, args in LIB_CALL.findall(text):
        words = args.split()
        if not words:
            continue
        if call in ('qd_add_library', 'add_library'):
            target = target or words[0]
            if call == 'add_library':
                continue
            section = None
            for w in words[1:]:
                if w in KEYWORDS:
                    section = w
                elif section == 'DEPS':
                    deps.append(w)
        elif words[0] == target:
            deps += [w for w in words[1:] if w not in KEYWORDS]
    return target, deps


def layer_errors():
    errors = []
    with open(os.path.join(ROOT, 'CMakeLists.txt'), encoding='utf-8') as fh:
        folders = ADD_DIR.findall(fh.read())
    order, texts = {}, {}
    for folder in folders:
        try:
            with open(os.path.join(ROOT, folder, 'CMakeLists.txt'), encoding='utf-8') as fh:
                texts[folder] = fh.read()
            target, deps = library_deps(texts[folder])
        except OSError:
            errors.append(f'{folder}: added by CMakeLists.txt but has no CMakeLists.txt')
            continue
        if target != os.path.basename(folder):
            errors.append(f'{folder}/CMakeLists.txt: the library {target} lives in a folder of another name')
        order[target] = (len(order), folder, deps)
    for target, (pos, folder, deps) in order.items():
        for dep in deps:
            if dep in order and order[dep][0] >= pos:
                errors.append(f'{folder}/CMakeLists.txt: {target} links {dep}, which sits above it '
                              f'({order[dep][1]} is added later in CMakeLists.txt)')
    errors += rules_link_errors(texts)
    errors += map_errors(order)
    return errors


MAP = 'docs/ARCHITECTURE.md'
MAP_LINE = 200


def map_errors(order):
    """The map names every library of the tree, each library folder has its
    README.md (the detail the map leaves out), and the map stays readable."""
    try:
        with open(os.path.join(ROOT, MAP), encoding='utf-8') as fh:
            text = fh.read()
    except OSError:
        return [f'{MAP}: missing; it is the map a newcomer reads first']
    errors = []
    for target, (_, folder, _) in order.items():
        if not os.path.isfile(os.path.join(ROOT, folder, 'README.md')):
            errors.append(f'{folder}: a library folder without README.md (what it holds, its main classes, '
                          'what it may link)')
        if f'`{target}`' not in text:
            errors.append(f'{MAP}: the library {target} ({folder}) appears in none of its tables')
    for no, line in enumerate(text.splitlines(), 1):
        if len(line) > MAP_LINE:
            errors.append(f'{MAP}:{no}: a line of {len(line)} characters; the detail goes to the '
                          "library's README.md")
    return errors


# What no rules library may reach through any link, however far down: the Qt
# modules that are (or bring) Qt Widgets, and every library of widgets.
WIDGET_QT = {'Qt6::Widgets', 'Qt6::PrintSupport', 'Qt6::Charts', 'Qt6::OpenGLWidgets'}
# Folders whose libraries are rules: the platform and the maker's core API
# (src/ adds every library but the screens').
RULES_LIB_FOLDERS = ('lib/platform/', 'lib/bv_api/')
WIDGET_LIB_FOLDERS = ('lib/ui/', 'lib/testing/qdtesting_telas')
GRAPH_CALL = re.compile(r'\b(qd_add_library|add_library|target_link_libraries)\s*\(([^)]*)\)', re.S)


def link_graph(cmake_texts):
    """{library: [what it links]} and {library: folder} of the CMakeLists.txt
    texts given by folder. PUBLIC and PRIVATE links both count: a static
    library hands either to the program that links it; a qd_add_library's
    TEST_DEPS are its test program's and do not."""
    graph, home, links = {}, {}, []
    for folder, text in cmake_texts.items():
        text = re.sub(r'#[^\n]*', '', text)
        for call, args in GRAPH_CALL.findall(text):
            words = args.split()
            if not words:
                continue
            if call == 'target_link_libraries':
                links.append((words[0], [w for w in words[1:] if w not in KEYWORDS]))
                continue
            graph.setdefault(words[0], [])
            home[words[0]] = folder
            if call == 'qd_add_library':
                section = None
                for w in words[1:]:
                    if w in KEYWORDS:
                        section = w
                    elif section == 'DEPS':
                        graph[words[0]].append(w)
    for target, deps in links:
        if target in graph:   # a test program's links are its own
            graph[target] += deps
    return graph, home


def rules_folder(folder):
    if folder.startswith(RULES_LIB_FOLDERS):
        return True
    return folder.startswith('src/') and rules_library(os.path.basename(folder))


def widget_folder(folder):
    return folder.startswith(WIDGET_LIB_FOLDERS) or (folder.startswith('src/') and
                                                     screen_library(os.path.basename(folder)))


def rules_link_errors(cmake_texts):
    """A rules library (src/ but the screens', lib/platform, lib/bv_api)
    reaches no library of widgets and no Qt module that brings Qt Widgets
    through any chain of links; one under src/ links no Qt module of the
    screen (Gui included) itself."""
    graph, home = link_graph(cmake_texts)
    errors = []
    for target in sorted(graph):
        folder = home[target]
        if not rules_folder(folder):
            continue
        cmake = f'{folder}/CMakeLists.txt'
        if folder.startswith('src/'):
            for dep in graph[target]:
                if dep in RULES_FORBIDDEN_QT:
                    errors.append(f'{cmake}: the rules library {target} links {dep}; '
                                  f'what draws belongs to {target}_telas')
        via, todo = {target: None}, [target]
        while todo:
            lib = todo.pop(0)
            for dep in graph.get(lib, ()):
                if dep in via:
                    continue
                via[dep] = lib
                if dep in WIDGET_QT or (dep in home and widget_folder(home[dep])):
                    if lib == target and dep in RULES_FORBIDDEN_QT and folder.startswith('src/'):
                        continue   # said above
                    chain = [dep]
                    while via[chain[-1]] is not None:
                        chain.append(via[chain[-1]])
                    errors.append(f'{cmake}: the rules library {target} reaches {dep}, which brings Qt Widgets '
                                  f'({" <- ".join(chain)}); printing and drawing belong to a screen library')
                elif dep in graph:
                    todo.append(dep)
    return errors


# A screen reads, shows and asks; every write goes through its rules library.
# Screen libraries here are the <name>_telas ones and qd_telas_base (qd_principal
# is the hub, whose start-up object keeps the attachment's own rows).
WRITING_SCREENS = re.compile(r'^src/(qd_\w+_telas|qd_telas_base)/')
SQL_WRITE = re.compile(r'\b(?:insert\s+into|delete\s+from|update\s+or\s+insert|merge\s+into|execute\s+procedure'
                       r'|update\s+[A-Za-z_]\w*\s+set)\b', re.IGNORECASE)
EXEC_SQL = re.compile(r'(?:\.|->)\s*ExecSQL\s*\(')
OWNED_DATASET = re.compile(r'\b(TDataSetProvider|TClientDataSet|TIBQuery|TIBDataSet)\s+(\w+)\s*(?:[;{=(]|$)', re.M)
SET_PROVIDER = re.compile(r'\b(\w+)\s*(?:\.|->)\s*SetProvider\s*\(\s*&?\s*(\w+)\s*\)')


def literal_runs(text, notes):
    """(line, text) of each run of adjacent string literals of code (comments
    left out), so that a statement split over "delete " "from x" reads whole."""
    kept = ''.join(' ' if n not in ' \n' else t for t, n in zip(text, notes))
    runs, last_end = [], None
    for m in STRING_LITERAL.finditer(kept):
        body = m.group(0)[1:-1]
        if last_end is not None and not kept[last_end:m.start()].strip():
            runs[-1] = (runs[-1][0], runs[-1][1] + body)
        else:
            runs.append((kept.count('\n', 0, m.start()) + 1, body))
        last_end = m.end()
    return runs


def screen_write_errors(unit, texts):
    """The writes of a screen unit: SQL that writes, ExecSQL, and ApplyUpdates
    of a dataset the unit owns (its own query, or a client dataset on its own
    provider). texts is {file: text} of the unit's header and source."""
    errors = []
    owned, providers, split = set(), set(), {}
    for f, text in texts.items():
        split[f] = split_code(text)
        for kind, name in OWNED_DATASET.findall(split[f][0]):
            (providers if kind == 'TDataSetProvider' else owned).add(name)
    for f, text in texts.items():
        code, notes = split[f]
        for no, lit in literal_runs(text, notes):
            m = SQL_WRITE.search(lit)
            if m:
                errors.append(f'{f}:{no}: a screen writes SQL ("{m.group(0)}"): the write belongs to its rules '
                              'library, which the screen calls')
        for m in EXEC_SQL.finditer(code):
            errors.append(f'{f}:{code.count(chr(10), 0, m.start()) + 1}: a screen runs ExecSQL: the write belongs '
                          'to its rules library, which the screen calls')
        for client, provider in SET_PROVIDER.findall(code):
            if provider in providers:
                owned.add(client)
    for f, (code, _) in split.items():
        for name in sorted(owned | providers):
            for m in re.finditer(r'\b' + name + r'\s*(?:\.|->)\s*ApplyUpdates\s*\(', code):
                errors.append(f'{f}:{code.count(chr(10), 0, m.start()) + 1}: a screen applies {name}, a dataset '
                              'of its own: the rules class applies it, in one transaction')
    return errors


def screen_unit_errors(files):
    units = {}
    for f in files:
        if WRITING_SCREENS.match(f) and '/tests' not in f and f.endswith(CODE_EXT):
            units.setdefault(os.path.splitext(f)[0], []).append(f)
    errors = []
    for unit, names in sorted(units.items()):
        texts = {}
        for f in names:
            with open(os.path.join(ROOT, f), encoding='utf-8', errors='replace') as fh:
                texts[f] = fh.read()
        errors += screen_write_errors(unit, texts)
    return errors


def root_file_errors():
    """Files at the top of the tree that git neither tracks nor ignores."""
    try:
        out = subprocess.run(['git', 'ls-files', '-o', '--exclude-standard', '--directory'], cwd=ROOT,
                             capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return []
    return [f'{f}: a file at the root of the tree that nobody tracks; the program writes its state in the '
            "user's folders (add it to git or to .gitignore if it belongs here)"
            for f in out.splitlines() if f and '/' not in f.rstrip('/')]


# Words a user text never shows without their accent. Only literals of the
# screen libraries are checked for them: the rules libraries also write files
# and fields (CNAB, SPED, printer layouts) whose texts are not ours to change.
UNACCENTED_WORDS = {
    'Periodo': 'Período', 'Emissao': 'Emissão', 'Nao': 'Não', 'nao': 'não', 'Descricao': 'Descrição',
    'Relatorio': 'Relatório', 'Devolucao': 'Devolução', 'Historico': 'Histórico', 'Observacao': 'Observação',
    'Situacao': 'Situação', 'Cartao': 'Cartão', 'Invalido': 'Inválido', 'Invalida': 'Inválida',
    'Orcamento': 'Orçamento', 'Comissao': 'Comissão', 'Atencao': 'Atenção', 'Usuario': 'Usuário',
    'Endereco': 'Endereço', 'Preco': 'Preço', 'Informacao': 'Informação', 'Operacao': 'Operação',
    'Conclusao': 'Conclusão',
}
UNACCENTED_RX = re.compile(r'(?<![\w.])(%s)(?!\w)' % '|'.join(UNACCENTED_WORDS))
UNACCENTED_ESTA = re.compile(r'\b[Nn][ãa]o esta\b')
UNACCENTED_SCREENS = re.compile(r'^src/(qd_\w+_telas|qd_telas_base|qd_principal)/')
# Libraries whose texts come from a bank's or a device's own tables.
UNACCENTED_OUTSIDE = ('src/qd_boleto/', 'src/qd_nfecore', 'src/qd_dfe/', 'src/qd_migracao', 'src/qd_ecf/')
# A literal that is SQL, or a line that names a field, a parameter or a widget.
UNACCENTED_SQL = re.compile(r'\b(select|insert|update|delete|where|from|join|case|when)\b|/\*', re.IGNORECASE)
UNACCENTED_SKIP_LINE = re.compile(r'FieldByName\(|FieldDefs\(\)|Parametros\.value\(|TDBEdit\(|'
                                  r'Columns\(\)\.Add\(QStringLiteral\("\w+"\)|\{chkSituacao')
STRING_LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def unaccented_errors(f, text):
    """The user texts of f that leave a Portuguese word without its accent."""
    if not f.startswith('src/') or '/tests' in f or f.startswith(UNACCENTED_OUTSIDE) or not f.endswith('.cpp'):
        return []
    screens = bool(UNACCENTED_SCREENS.match(f))
    errors = []
    for no, line in enumerate(text.splitlines(), 1):
        if UNACCENTED_SKIP_LINE.search(line):
            continue
        for m in STRING_LITERAL.finditer(line):
            lit = m.group(0)
            if UNACCENTED_SQL.search(lit):
                continue
            if UNACCENTED_ESTA.search(lit):
                errors.append(f'{f}:{no}: "não está" loses its accent in a user text: {lit[:80]}')
            w = UNACCENTED_RX.search(lit) if screens else None
            if w:
                errors.append(f'{f}:{no}: "{w.group(1)}" is written "{UNACCENTED_WORDS[w.group(1)]}" in a user text: '
                              f'{lit[:80]}')
    return errors


def report(errors):
    for e in errors:
        print('lint:', e)
    if errors:
        print(f'lint: {len(errors)} problem(s)')
        return 1
    print('lint: ok')
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == '--ldd':
        return report(ldd_errors(sys.argv[2]))
    if len(sys.argv) == 3 and sys.argv[1] == '--ldd-core':
        return report(ldd_errors(sys.argv[2], LDD_FORBIDDEN_CORE))
    if len(sys.argv) == 3 and sys.argv[1] == '--ldd-regras':
        return report(ldd_errors(sys.argv[2], LDD_FORBIDDEN_RULES))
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
        code, comments = split_code(text) if f.endswith(CODE_EXT) else (None, text)
        for no, line in enumerate(comments.splitlines(), 1):
            for rx, why in FORBIDDEN_IN_COMMENTS:
                if rx.search(line):
                    errors.append(f'{f}:{no}: {why}: {line.strip()[:100]}')
        if not f.endswith(CODE_EXT):
            continue
        if f.startswith(PRODUCT_DIRS) and '/tests/' not in f:
            for no, line in enumerate(code.splitlines(), 1):
                for rx, why in FORBIDDEN_CALLS:
                    if rx.search(line):
                        errors.append(f'{f}:{no}: {why}')
            errors += money_errors(f, code)
            errors += money_column_errors(f, text, code)
            errors += money_in_double_errors(f, text, code)
        errors += unaccented_errors(f, text)
        if business_file(f):
            for no, line in enumerate(code.splitlines(), 1):
                if BOX.search(line):
                    errors.append(f'{f}:{no}: a rules library never asks the user ({BOX.search(line).group(1)}): '
                                  'ask the caller through a TPergunta (uPergunta.h) or raise')
        for name in global_classes(f, text):
            defined.setdefault(name, []).append(f)
    errors += qt_link_errors(files)
    errors += screen_unit_errors(files)
    errors += layer_errors()
    errors += root_file_errors()
    for name, where in sorted(defined.items()):
        if len(where) > 1:
            errors.append(f'class {name} defined in the global namespace more than once: {", ".join(where)}')
    return report(errors)


if __name__ == '__main__':
    sys.exit(main())
