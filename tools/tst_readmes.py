#!/usr/bin/env python3
"""tools/readmes.py on a small tree of its own: which menu screens it finds
(a table row of an action, an opener registered by class, an opener
registered under an action's name) and what it counts as a paragraph."""
import contextlib
import io
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readmes  # noqa: E402

HUB_TABLE = '''constexpr TDefAcao Tabela[] = {
    {"actAbrirCadX", "Cadastros", "Cadastro de &X", "Abre o cadastro de X", Acesso, "X", Visivel, "", MDI,
     "TfrmCadX"},
    {"actRelY", "Relatorios", "Relatório Y", "Relatório Y", Acesso, "Y", Visivel, "", DialogoRelatorio,
     "TfrmDlgParamRelPeriodo", "", -1, "TqrY"},
};
'''
HUB_OPENERS = '''void RegistrarTelasX(TMainFormController& Hub) {
    Hub.RegistrarAbertura(QStringLiteral("TfrmConW"), [](TAction&) { TfrmConW::Exibir(); });
    const struct { const char* Tela; void (*Abrir)(); } telas[] = {
        {"actAbrirSobre", [] { TfrmDlgSobre::Exibir(); }},
    };
}
'''
SCREENS = {'fmCadX.h': 'TfrmCadX', 'repY.h': 'TqrY', 'fmConW.h': 'TfrmConW', 'fmDlgSobre.h': 'TfrmDlgSobre'}


class Tree(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        subprocess.run(['git', 'init', '-q', self.root], check=True)
        self.write('src/qd_principal/CMakeLists.txt', '')
        self.write('src/qd_principal/README.md', '# qd_principal\n')
        self.write('src/qd_principal/dmMainFormControllerCadastros.cpp', HUB_TABLE)
        self.write('src/qd_principal/uTelasX.cpp', HUB_OPENERS)
        self.write('src/qd_telas_base/CMakeLists.txt', '')
        self.write('src/qd_telas_base/README.md', '# qd_telas_base\n\n`TfrmDlgParamRelPeriodo`\n')
        self.write('src/qd_telas_base/fmDlgParamRelPeriodo.h', 'class TfrmDlgParamRelPeriodo : public TForm {};\n')
        self.write('src/qd_x_telas/CMakeLists.txt', '')
        for header, cls in SCREENS.items():
            self.write('src/qd_x_telas/' + header, f'class TAlgo;\nclass {cls} : public TForm {{\n}};\n')
        self.old_root = readmes.ROOT
        readmes.ROOT = self.root

    def tearDown(self):
        readmes.ROOT = self.old_root
        self.dir.cleanup()

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)

    def check(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = readmes.check()
        return code, [line for line in out.getvalue().split('\n') if line and not line.startswith('readmes:')]

    def test_every_kind_of_menu_screen_is_found_in_its_library(self):
        screens, _ = readmes.menu_screens()
        self.assertEqual({c: s['lib'] for c, s in screens.items()},
                         {'TfrmCadX': 'src/qd_x_telas', 'TqrY': 'src/qd_x_telas', 'TfrmConW': 'src/qd_x_telas',
                          'TfrmDlgSobre': 'src/qd_x_telas', 'TfrmDlgParamRelPeriodo': 'src/qd_telas_base'})
        self.assertEqual(screens['TqrY']['acoes'], [('actRelY', 'Relatório Y')])
        self.assertEqual(screens['TfrmCadX']['acoes'], [('actAbrirCadX', 'Cadastro de X')])

    def test_a_screen_its_readme_does_not_name_fails(self):
        self.write('src/qd_x_telas/README.md', '# qd_x_telas\n\n`TfrmCadX`, `TqrY` and `TfrmConWeb`.\n')
        code, faults = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(faults, ['src/qd_x_telas/README.md: does not name the menu screen TfrmConW',
                                  'src/qd_x_telas/README.md: does not name the menu screen TfrmDlgSobre'])

    def test_only_a_paragraph_or_an_item_over_the_limit_fails(self):
        names = ' '.join(f'`{c}`' for c in SCREENS.values())
        item = '- ' + 'palavra ' * 70 + '\n'
        self.write('src/qd_x_telas/README.md',
                   f'# qd_x_telas\n\n{names}\n\n'
                   + item * 3                                   # a list of short items in one block
                   + '\n| ' + 'célula | ' * 300 + '\n'          # a long table row
                   + '\n```\n' + 'código ' * 300 + '\n```\n'    # a long code block
                   + '\n' + ('texto ' * 100 + '\n') * 2)        # one paragraph of 1 201 characters
        code, faults = self.check()
        self.assertEqual(code, 1)
        self.assertEqual(len(faults), 1, faults)
        self.assertTrue(faults[0].startswith('src/qd_x_telas/README.md:'), faults)
        self.assertIn('a paragraph of 1201 characters', faults[0])

    def test_a_tree_that_keeps_both_rules_passes(self):
        names = ', '.join(f'`{c}`' for c in SCREENS.values())
        self.write('src/qd_x_telas/README.md', f'# qd_x_telas\n\nThe screens {names}.\n')
        self.assertEqual(self.check(), (0, []))


if __name__ == '__main__':
    unittest.main()
