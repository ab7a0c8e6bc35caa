#!/usr/bin/env python3
"""The money rules, the link graph's rule and the screens' writes of
tools/lint.py on small sources: each shape it must refuse, and the neighbours
it must let through."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lint  # noqa: E402


def refusals(code, f='src/qd_x/uX.cpp'):
    return lint.money_errors(f, lint.split_code(code)[0])


class MoneyGetters(unittest.TestCase):
    def test_a_double_under_a_money_name_is_refused(self):
        for decl in ('double TotalNotas();',
                     'static double SomarValorContabil(TDataSet& DataSet);',
                     'double TConhecimentosTransporte::TotalTitulos() {',
                     '    virtual double GetPrecoSelecionado();',
                     'double SaldoExibido(const QString& Texto) {',
                     'double CustoMedio(int Produto);'):
            with self.subTest(decl=decl):
                erros = refusals(decl + '\n')
                self.assertEqual(len(erros), 1, erros)
                self.assertIn('returns a double under a name that says money', erros[0])
                self.assertIn(':1:', erros[0])

    def test_rates_money_and_other_numbers_pass(self):
        for decl in ('Currency TotalNotas();',
                     'double GetPercFrete();',
                     'double AliquotaICMS();',
                     'double GetEstoqueTotal();',
                     'double PesoTotal();'):
            with self.subTest(decl=decl):
                self.assertEqual(refusals(decl + '\n'), [])

    def test_money_or_a_rate_in_one_double_is_refused(self):
        # The rate's word does not let the money half through.
        for decl in ('double ValorOuTaxaLido(qint64 Digitos);',
                     'double TaxaOuValor() const;',
                     'static double ValorOuPercentualDesconto(int Tipo);'):
            with self.subTest(decl=decl):
                erros = refusals(decl + '\n', 'src/qd_boleto/KitCnabRegistro.h')
                self.assertEqual(len(erros), 1, erros)
                self.assertIn('returns a double under a name that says money', erros[0])

    def test_the_boleto_has_no_exception_left(self):
        decl = 'double ValorMoraJurosDia(const TKitTitulo& Titulo) {\n'
        self.assertEqual(len(refusals(decl, 'src/qd_boleto/bancos/KitBancoSicrediCnab400.cpp')), 1)

    def test_a_rate_named_like_money_passes_only_where_it_is_listed(self):
        decl = 'double GetCustoFixo() const;\n'
        self.assertEqual(refusals(decl, 'src/qd_configuracoes/dmConfigEmpresa.h'), [])
        self.assertEqual(len(refusals(decl, 'src/qd_outro/dmOutro.h')), 1)

    def test_comments_strings_and_the_platform_layer_are_left_alone(self):
        self.assertEqual(refusals('// double TotalNotas();\nQString s = "double Total(";\n'), [])
        self.assertEqual(refusals('double TotalNotas();\n', 'lib/platform/rtl/Math.h'), [])

    def test_the_line_of_each_refusal(self):
        erros = refusals('int a;\n\ndouble TotalTitulos();\n')
        self.assertEqual(len(erros), 1)
        self.assertIn('uX.cpp:3:', erros[0])


class MoneyMembers(unittest.TestCase):
    def test_a_member_keeping_money_in_a_double_is_refused(self):
        for decl, nomes in (('    double ValorMoraJuros = 0;   // money or rate', ['ValorMoraJuros']),
                            ('    double FTotal;', ['FTotal']),
                            ('    double VrFrete = 0, PesoBruto = 0, VrSeguro = 0,\n           VrOutras = 0;',
                             ['VrFrete', 'VrSeguro', 'VrOutras']),
                            ('    static double ValorOuTaxa;', ['ValorOuTaxa'])):
            with self.subTest(decl=decl):
                erros = refusals('struct T {\n' + decl + '\n};\n', 'src/qd_boleto/KitBoletoTitulo.h')
                self.assertEqual([e.split(': ')[1].split(' ')[0] for e in erros], nomes, erros)
                self.assertTrue(all(':2:' in e and 'keeps in a double' in e for e in erros), erros)

    def test_rates_money_and_what_is_not_a_member_pass(self):
        casos = (('    double TaxaMoraJuros = 0;', 'src/qd_boleto/KitBoletoTitulo.h'),
                 ('    double PercentualMulta = 0;', 'src/qd_boleto/KitBoletoTitulo.h'),
                 ('    Currency ValorMoraJuros;', 'src/qd_boleto/KitBoletoTitulo.h'),
                 ('    double QtdeTotal = 0;', 'src/qd_x/uX.h'),
                 ('    double Valor = 0;', 'src/qd_x/uX.cpp'),   # a local of a body
                 ('    double Valor;', 'src/qd_x/tests/Fixture.h'),
                 ('    double Total(int Linha) const;', 'src/qd_x/uY.h'))
        for decl, f in casos:
            with self.subTest(decl=decl, f=f):
                self.assertEqual([e for e in refusals(decl + '\n', f) if 'keeps in a double' in e], [])

    def test_a_listed_member_passes_in_its_own_file_only(self):
        decl = '    double FTotal = 0;\n'
        self.assertEqual(refusals(decl, 'src/qd_estoque_telas/fmDlgMovEstoq.h'), [])
        self.assertEqual(len(refusals(decl, 'src/qd_estoque_telas/fmOutro.h')), 1)


def column_refusals(text, f='src/qd_x/repX.cpp'):
    return lint.money_column_errors(f, text, lint.split_code(text)[0])


class MoneyColumnsPrintedThroughADouble(unittest.TestCase):
    def test_a_money_column_formatted_from_as_float_is_refused(self):
        for code in ('V = FormatFloat(QStringLiteral("###,##0.00"), q.FieldByName(QStringLiteral("VALORPEDIDO")).AsFloat());',
                     'return FormatFloat(m,\n    q.FieldByName(QStringLiteral("NVALORLIQUIDO")).AsFloat() +\n'
                     '    q.FieldByName(QStringLiteral("NVALORIPI")).AsFloat());',
                     'V = FormatFloat(m, q.FieldByName("VR_TOTAL").AsFloat());'):
            with self.subTest(code=code):
                erros = column_refusals('int a;\n' + code + '\n')
                self.assertEqual(len(erros), 1, erros)
                self.assertIn(':2:', erros[0])

    def test_quantities_currency_and_comments_pass(self):
        for code in ('V = FormatFloat(m, q.FieldByName(QStringLiteral("NQTDE")).AsFloat());',
                     'V = FormatCurr(m, q.FieldByName(QStringLiteral("VALORPEDIDO")).AsCurrency());',
                     '// V = FormatFloat(m, q.FieldByName(QStringLiteral("VALOR")).AsFloat());',
                     'x = q.FieldByName(QStringLiteral("VALOR")).AsFloat() / total * 100;'):
            with self.subTest(code=code):
                self.assertEqual(column_refusals(code + '\n'), [])


def double_refusals(text, f='src/qd_x/uX.cpp'):
    return lint.money_in_double_errors(f, text, lint.split_code(text)[0])


class MoneyReadIntoADouble(unittest.TestCase):
    def test_money_columns_and_amounts_kept_in_a_double_are_refused(self):
        for code, nome in (
                ('const double valor = d->Consulta.FieldByName(QStringLiteral("valor")).AsFloat();', 'valor'),
                ('double pis = q.FieldByName("VR_BASE_PIS").AsFloat();', 'pis'),
                ('double x = q->FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency().ToDouble();', 'x'),
                ('const double Custo = CustoMoeda.ToDouble();', 'Custo'),
                ('const double bruto = Dinheiro("npreco").ToDouble() * Numero("nqtde");', 'bruto'),
                ('const double documento = Titulo.ValorDocumento().ToDouble();', 'documento'),
                ('const double diferenca = (Atual - Gravado).ToDouble();', 'diferenca'),
                ('const double avista = RoundTo(calc->CalcularPrecoVenda(c).ToDouble(), -2);', 'avista'),
                # A share of a percentage is still money: dividing by a number makes no rate.
                ('double valor = Perc * Preco.ToDouble() / 100;', 'valor'),
                ('double total =\n    a.ToDouble() + b.ToDouble();', 'total')):
            with self.subTest(code=code):
                erros = double_refusals('int a;\n' + code + '\n')
                self.assertEqual(len(erros), 1, erros)
                self.assertIn(f'uX.cpp:2: {nome} keeps', erros[0])

    def test_rates_quantities_values_per_unit_and_currency_pass(self):
        for code in ('const double perc = Razao(a, b) * 100;',
                     'const double p = classes.ToDouble() / v.ToDouble() * 100;',
                     'const double u = a.ToDouble() / l.Unidades;',
                     'const double quant = q.FieldByName(QStringLiteral("NQTDE")).AsFloat();',
                     'const double aliquota = q.FieldByName("VALOR_ALIQ").AsFloat();',
                     'const double percDesc = Desconto.ToDouble() * 100;',
                     'const Currency valor = q.FieldByName(QStringLiteral("valor")).AsCurrency();',
                     '// double v = x.ToDouble();',
                     'Format(m, {Valor.ToDouble()});'):
            with self.subTest(code=code):
                self.assertEqual(double_refusals(code + '\n'), [])


class CentsCutInBinary(unittest.TestCase):
    def test_round_and_floor_of_a_hundredfold_are_refused(self):
        for code in ('c = qRound64(Valor * 100);',
                     'return qint64(std::floor(Titulo.PercentualMulta * 100 + 0.5));',
                     'n = floor(v * 100.0 + .5);'):
            with self.subTest(code=code):
                erros = refusals(code + '\n')
                self.assertEqual(len(erros), 1, erros)
                self.assertIn('Round(x * 100) in binary', erros[0])

    def test_other_floors_pass(self):
        for code in ('d = std::floor(Dias / 7.0);', 'p = floor(Peso * 1000);'):
            with self.subTest(code=code):
                self.assertEqual(refusals(code + '\n'), [])


class TruncarValorOnMoney(unittest.TestCase):
    def test_an_amount_cut_in_binary_is_refused(self):
        for code in ('x = TruncarValor(-2, Total.ToDouble());',
                     'x = TruncarValor(-2, ValorFrete);',
                     'return Currency(TruncarValor(-2, y));'):
            with self.subTest(code=code):
                erros = refusals(code + '\n')
                self.assertTrue(erros and all('TruncarValor' in e for e in erros), erros)

    def test_weights_and_rates_may_still_be_cut(self):
        for code in ('DefinirNumero(Coluna, TruncarValor(-Casas, Value));',
                     'p = TruncarValor(-3, PesoBruto);'):
            with self.subTest(code=code):
                self.assertEqual(refusals(code + '\n'), [])


class RulesReachingWidgets(unittest.TestCase):
    """The link graph read from CMakeLists.txt texts, before any build."""
    LIMPO = {
        'lib/platform/rtl': 'qd_add_library(rtl DEPS Qt6::Core)',
        'lib/bv_api/bv_core': 'qd_add_library(bv_core DEPS rtl Qt6::Gui\n  TEST_DEPS Qt6::Widgets qdtesting_telas)',
        'lib/ui/balv_impressao': '# prints\nqd_add_library(balv_impressao DEPS bv_core Qt6::PrintSupport)',
        'lib/ui/vclforms': 'qd_add_library(vclforms DEPS rtl Qt6::Widgets)',
        'src/qd_x': 'qd_add_library(qd_x DEPS bv_core rtl TEST_DEPS vclforms)',
        'src/qd_x_telas': 'qd_add_library(qd_x_telas DEPS qd_x balv_impressao vclforms)',
    }

    def erros(self, **trocas):
        textos = dict(self.LIMPO)
        textos.update({k.replace('__', '/'): v for k, v in trocas.items()})
        return lint.rules_link_errors(textos)

    def test_screens_tests_and_the_printing_library_may_reach_widgets(self):
        self.assertEqual(self.erros(), [])

    def test_a_module_bringing_widgets_low_down_fails_every_rules_library_above_it(self):
        erros = self.erros(lib__bv_api__bv_core='qd_add_library(bv_core DEPS rtl Qt6::Gui Qt6::PrintSupport)')
        self.assertEqual(len(erros), 2, erros)
        self.assertTrue(erros[0].startswith('lib/bv_api/bv_core/CMakeLists.txt: the rules library bv_core reaches '
                                            'Qt6::PrintSupport'), erros)
        self.assertIn('(Qt6::PrintSupport <- bv_core <- qd_x)', erros[1])

    def test_a_private_link_and_a_library_of_widgets_count_too(self):
        for folder, texto, alcancado in (
                ('lib__platform__rtl', 'qd_add_library(rtl DEPS Qt6::Core)\n'
                                       'target_link_libraries(rtl PRIVATE Qt6::Charts)', 'Qt6::Charts'),
                ('src__qd_x', 'qd_add_library(qd_x DEPS bv_core balv_impressao)', 'balv_impressao'),
                ('src__qd_x', 'qd_add_library(qd_x DEPS bv_core qd_x_telas)', 'qd_x_telas')):
            with self.subTest(texto=texto):
                erros = self.erros(**{folder: texto})
                self.assertTrue(erros and all(f'reaches {alcancado}' in e for e in erros), erros)

    def test_a_rules_library_under_src_links_no_screen_module_itself(self):
        erros = self.erros(src__qd_x='qd_add_library(qd_x DEPS bv_core Qt6::Gui)')
        self.assertEqual(len(erros), 1, erros)
        self.assertIn('the rules library qd_x links Qt6::Gui', erros[0])


class ScreensThatWrite(unittest.TestCase):
    def erros(self, cpp, h=''):
        return lint.screen_write_errors('src/qd_x_telas/fmX', {'src/qd_x_telas/fmX.h': h,
                                                               'src/qd_x_telas/fmX.cpp': cpp})

    def test_sql_that_writes_and_exec_sql_are_refused(self):
        for cpp, esperados in (
                ('q.SQL().SetText(QStringLiteral("delete from produtos_fotos where id = :id"));\nq.ExecSQL();\n',
                 ('writes SQL ("delete from")', ':2: a screen runs ExecSQL')),
                ('auto t = QStringLiteral(\n  "update "\n  "titulos set pago = 1");\n', (':2: a screen writes SQL',)),
                ('FQuery->ExecSQL();\n', ('runs ExecSQL',)),
                ('s = "INSERT INTO log (x) values (:x)";\n', ('("INSERT INTO")',))):
            with self.subTest(cpp=cpp):
                erros = self.erros(cpp)
                self.assertEqual(len(erros), len(esperados), erros)
                for e, esperado in zip(erros, esperados):
                    self.assertIn(esperado, e)

    def test_applying_a_dataset_the_screen_owns_is_refused(self):
        h = 'class TfrmX {\n    TIBQuery qryDados;\n    TDataSetProvider dspDados{qryDados};\n    TClientDataSet cds;\n};\n'
        erros = self.erros('cds.SetProvider(&dspDados);\nif (cds.ApplyUpdates(0) != 0) Abort();\n', h)
        self.assertEqual(len(erros), 1, erros)
        self.assertIn('fmX.cpp:2: a screen applies cds', erros[0])

    def test_reads_comments_texts_and_the_rules_objects_pass(self):
        cpp = ('// delete from x, then ExecSQL\n'
               'q.SQL().SetText(QStringLiteral("select * from produtos where id = :id"));\n'
               'MessageBox(QStringLiteral("Deseja atualizar o cadastro?"), QStringLiteral("Atualizar"), MB_YESNO);\n'
               'if (FBizObj->ApplyUpdates() != 0) Abort();\nFTiposNota->Gravar(cdsDados);\n')
        self.assertEqual(self.erros(cpp), [])


if __name__ == '__main__':
    unittest.main()
