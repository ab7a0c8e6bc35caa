// The stock and sales demonstratives on a stock moved by the stock rules
// themselves (initial stocks, entries, sales and an adjustment over two
// sectors), so the statement's closing balance is checked against the stock
// table the rules keep; the reports' rows, group totals, shares and purchase
// suggestions against figures worked out by hand; the dialogs' parameter
// array and refusals.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <IBDatabase.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <DBGrids.h>
#include <PlanilhasLidas.h>
#include <QdTesting.h>
#include <fmDlgDemonstrativoCustosExportavel.h>
#include <fmDlgParamRelDemonstEstoquePorSetor.h>
#include <DBGrids.h>
#include <fmDlgParamRelDemonstrativo.h>
#include <frPeriodo.h>
#include <repDemonstEstoque.h>
#include <repDemonstEstoqueSetor.h>
#include <uAppCore.h>
#include <uDemonstrativosEstoque.h>
#include <uDemonstrativosSetor.h>
#include <uEstoque.h>
#include <Variants.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_repDemonstEstoque_impl {

using namespace uDemonstrativosEstoque;

TDateTime Dia(int D, int M, int H = 0, int Min = 0, int S = 0) {
    return EncodeDateTime(2026, Word(M), Word(D), Word(H), Word(Min), Word(S), 0);
}

class TDemonstrativoTest : public TBancoRelatoriosVendas {
protected:
    TDemonstrativoTest() {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (2, 'TINTAS')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipocadastro) values "
                                "(20, 'FABRICA BRASIL', 'FABRASIL', 'B')"));
        // Code, description, group, cost, sale price, brand, manufacturer.
        const struct {
            const char* Empresa;
            const char* Codigo;
            const char* Descricao;
            int Classe;
            double Custo, Venda;
            const char* Marca;
            QVariant Fabricante;
        } produtos[] = {
            {"1", "P1", "MARTELO", 1, 4, 10, "TRAMONTINA", 20},
            {"1", "P2", "SERROTE", 1, 20, 50, "STARRETT", {}},
            {"1", "P3", "TINTA AZUL", 2, 3, 7, "SUVINIL", 20},
            {"1", "P4", "PINCEL", 2, 1, 2, "TIGRE", {}},
            {"2", "P1", "MARTELO FILIAL", 1, 4, 10, "TRAMONTINA", 20},
        };
        for (const auto& p : produtos) {
            Produto(p.Empresa, p.Codigo, QLatin1String(p.Descricao), p.Classe);
            Executar(QStringLiteral("update produtos set nprecocusto = :c, nprecovenda = :v, marca = :m, fabricante_id = :f, "
                                    "areferencia = 'R-' || acodproduto, nlucro = 150 where acodempresa = :e and acodproduto = :p"),
                     {{QStringLiteral("c"), p.Custo},
                      {QStringLiteral("v"), p.Venda},
                      {QStringLiteral("m"), QLatin1String(p.Marca)},
                      {QStringLiteral("f"), p.Fabricante},
                      {QStringLiteral("e"), QLatin1String(p.Empresa)},
                      {QStringLiteral("p"), QLatin1String(p.Codigo)}});
            for (int setor : {1, 5})
                Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values (:e, :p, :s)"),
                         {{QStringLiteral("e"), QLatin1String(p.Empresa)},
                          {QStringLiteral("p"), QLatin1String(p.Codigo)},
                          {QStringLiteral("s"), setor}});
        }
        MoverEstoque();
    }

    // Mover's stock moves through the rules, committed before any report reads them.
    void MoverComRegras(const std::function<void(IEstoque&)>& Mover) {
        TIBDatabase banco;
        banco.SetDatabaseName(CaminhoBanco());
        banco.Params().Add(QStringLiteral("user_name=QUINDORA"));
        TIBTransaction t;
        t.SetDefaultDatabase(&banco);
        banco.SetDefaultTransaction(&t);
        banco.Open();
        t.StartTransaction();
        IEstoquePtr e = TEstoqueFactory::CriarEstrategia(&banco, &t, true, true, false);
        Mover(*e);
        t.Commit();
    }
    static void Mover(IEstoque& E, const char* Empresa, const char* Produto_, TDateTime Quando, double Quant, int Setor) {
        E.MovimentarEstoque(QLatin1String(Produto_), QLatin1String(Empresa), Quando, Quant, Setor, false, {}, {}, {}, {},
                            QStringLiteral("TESTE"), 1, false, 0);
    }
    static void Iniciar(IEstoque& E, const char* Empresa, const char* Produto_, TDateTime Quando, double Quant, int Setor) {
        E._InicializeEstoque(QLatin1String(Produto_), QLatin1String(Empresa), Quant, Quando, Setor, 1);
    }
    void MoverEstoque() {
        MoverComRegras([](IEstoque& e) {
            // P1: opening 10, entries 5, sales 7, adjustment -1: closing 7.
            Iniciar(e, "1", "P1", Dia(1, 2), 10, 1);
            Mover(e, "1", "P1", Dia(3, 3, 9), 5, 1);
            Mover(e, "1", "P1", Dia(10, 3, 15), -7, 1);
            e.AjustarEstoque(QStringLiteral("P1"), QStringLiteral("1"), Dia(20, 3, 11), -1, 1, QStringLiteral("AJUSTE"), 1);
            // P2 over two sectors; a sale at the last second of March, an
            // entry at the first of April.
            Iniciar(e, "1", "P2", Dia(1, 2), 2, 1);
            Iniciar(e, "1", "P2", Dia(1, 2), 3, 5);
            Mover(e, "1", "P2", Dia(31, 3, 23, 59, 59), -1, 5);
            Mover(e, "1", "P2", Dia(1, 4), 4, 1);
            // P3: a new count inside March takes the balance from 15 to 12.
            Iniciar(e, "1", "P3", Dia(1, 2), 20, 1);
            Mover(e, "1", "P3", Dia(5, 3, 10), -5, 1);
            Iniciar(e, "1", "P3", Dia(15, 3, 8), 12, 1);
            Mover(e, "1", "P3", Dia(25, 3, 10), -2, 1);
            // P4 idle in March; the branch's P1 moves.
            Iniciar(e, "1", "P4", Dia(10, 1), 6, 1);
            Iniciar(e, "2", "P1", Dia(1, 2), 50, 1);
            Mover(e, "2", "P1", Dia(10, 3), -30, 1);
        });
    }

    static TDateTime Mar1() { return Dia(1, 3); }
    static TDateTime Mar31() { return Dia(31, 3); }
    static IPeriodoPtr Marco() { return Periodo(2026, 3, 1, 3, 31); }

    // The procedure's rows as "code|A|B|C|T|T value".
    QStringList Demonstrativo(TDateTime Ini, TDateTime Fin, const char* Parados) {
        QStringList l;
        for (const auto& r : Consultar(QStringLiteral("select acodproduto, cast(a_quant as double precision), cast(b_quant as double precision), "
                                                      "cast(c_quant as double precision), cast(t_quant as double precision), "
                                                      "cast(t_valor as double precision) from estoque_demonstrativo('1', :i, :f, :p) order by 1"),
                                       {{QStringLiteral("i"), ToQDateTime(Ini)},
                                        {QStringLiteral("f"), ToQDateTime(EndOfTheDay(Fin))},
                                        {QStringLiteral("p"), QLatin1String(Parados)}})) {
            QStringList c;
            for (const auto& v : r) c << QString::number(v.toDouble());
            c[0] = r.value(0).toString();
            l << c.join(u'|');
        }
        return l;
    }
    // The summary's totals, after the count of rows and the end mark.
    static QString Totais(const TPrevisto& P) { return Bandas(P.Preparado, QStringLiteral("qrbSummary")).value(0).section(u'|', 2); }
    double EstoqueAtual(const char* Produto_) {
        return Consultar(QStringLiteral("select cast(nestoqatual as double precision) from produtos where acodempresa = "
                                        "'1' and acodproduto = :p"),
                         {{QStringLiteral("p"), QLatin1String(Produto_)}})
            .value(0)
            .value(0)
            .toDouble();
    }
};

// The journal read into opening, entries, exits and closing: sectors summed,
// a count inside the period as the difference it makes, the period's last
// second in, the next day out, the branch never; idle stock only when asked.
TEST_F(TDemonstrativoTest, TheProcedureFollowsTheStockJournal) {
    const struct {
        const char* Nome;
        TDateTime Ini, Fin;
        const char* Parados;
        QStringList Linhas;
    } casos[] = {
        {"marco", Mar1(), Mar31(), "F", {"P1|10|5|8|7|28", "P2|5|0|1|4|80", "P3|20|0|10|10|30"}},
        {"marco_parados", Mar1(), Mar31(), "T", {"P1|10|5|8|7|28", "P2|5|0|1|4|80", "P3|20|0|10|10|30", "P4|6|0|0|6|6"}},
        {"fevereiro", Dia(1, 2), Dia(28, 2), "F", {"P1|0|10|0|10|40", "P2|0|5|0|5|100", "P3|0|20|0|20|60"}},
        {"abril", Dia(1, 4), Dia(30, 4), "F", {"P2|4|4|0|8|160"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Demonstrativo(c.Ini, c.Fin, c.Parados), c.Linhas);
    }
    // Nothing moved after March for P1 and P3: the closing is the stock table's.
    EXPECT_DOUBLE_EQ(EstoqueAtual("P1"), 7);
    EXPECT_DOUBLE_EQ(EstoqueAtual("P3"), 10);
}

// Rows by group with "-" for nil cells, group and grand totals by hand.
TEST_F(TDemonstrativoTest, CostStatementPrintsGroupsTotalsAndDashes) {
    const TPrevisto p = Previsto(QStringLiteral("demonstrativo_custos"), [&] { TqrDemonstEstoq::Executar(Marco(), {}); });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"P1|R-P1|MARTELO|TRAMONTINA|UN|10|40,00|5|20,00|8|32,00|7|28,00",
                           "P2|R-P2|SERROTE|STARRETT|UN|5|100,00|-|-|1|20,00|4|80,00",
                           "P3|R-P3|TINTA AZUL|SUVINIL|UN|20|60,00|-|-|10|30,00|10|30,00"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgClasse")), (QStringList{"00001-FERRAMENTAS", "00002-TINTAS"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgClasseRodape")),
              (QStringList{"Total da Classe:|140,00|20,00|52,00|108,00", "Total da Classe:|60,00|0,00|30,00|30,00"}));
    EXPECT_EQ(Totais(p), QStringLiteral("Total:|200,00|20,00|82,00|138,00"));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - CUSTOS")));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Período de 01/03/2026 a 31/03/2026"))) << p.Texto.toStdString();
    EXPECT_FALSE(p.Texto.contains(QStringLiteral("; Classe:")));
}

// The filters restrict the rows and name themselves on the period line in
// their order: group, manufacturer, brand.
TEST_F(TDemonstrativoTest, FiltersRestrictTheRowsAndNameThemselves) {
    const struct {
        const char* Nome;
        TFiltrosDemonstrativo Filtros;
        QStringList Codigos;
        const char* Linha;
    } casos[] = {
        {"todos", {.Fabricante = 20, .Classe = 1, .Marca = QStringLiteral("TRAMONTINA")}, {"P1"},
         "Período de 01/03/2026 a 31/03/2026; Classe: 00001-FERRAMENTAS; Fabricante: 00020-FABRICA BRASIL; Marca: "
         "TRAMONTINA"},
        {"fabricante", {.Fabricante = 20}, {"P1", "P3"}, "Período de 01/03/2026 a 31/03/2026; Fabricante: 00020-FABRICA BRASIL"},
        {"classe_sem_nome", {.Classe = 9}, {}, "Período de 01/03/2026 a 31/03/2026; Classe: 00009-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TPrevisto p = Previsto(QStringLiteral("demonstrativo_filtro_") + QLatin1String(c.Nome),
                                     [&] { TqrDemonstEstoq::Executar(Marco(), c.Filtros.Parametros()); });
        QStringList codigos;
        for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) codigos << l.section(u'|', 0, 0);
        EXPECT_EQ(codigos, c.Codigos);
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Linha))) << p.Texto.toStdString();
    }
}

// Exits at sale price and each product's share of the whole company's exits,
// also when a filter narrows the rows; a period without exits prints "-".
TEST_F(TDemonstrativoTest, SalesStatementSharesAreOfTheWholeCompany) {
    const TPrevisto p = Previsto(QStringLiteral("demonstrativo_vendas"), [&] { TqrDemonstEstoqVendas::Executar(Marco(), {}); });
    // Exits: P1 8 x 10,00, P2 1 x 50,00, P3 10 x 7,00: 200,00 and 19 units.
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("P1|R-P1|MARTELO|UN|10|40,00|5|20,00|8|80,00|7|70,00|150%|40,00|42,11"));
    EXPECT_TRUE(linhas[2].endsWith(QStringLiteral("|10|70,00|10|70,00|150%|35,00|52,63"))) << linhas[2].toStdString();
    EXPECT_EQ(Totais(p), QStringLiteral("TOTAL:|200,00|20,00|200,00|340,00"));

    const TPrevisto tintas = Previsto(QStringLiteral("demonstrativo_vendas_tintas"), [&] {
        TqrDemonstEstoqVendas::Executar(Marco(), TFiltrosDemonstrativo{.Classe = 2}.Parametros());
    });
    EXPECT_EQ(Bandas(tintas.Preparado, QStringLiteral("qrbDetail")).value(0).section(u'|', -2),
              QStringLiteral("35,00|52,63"));

    const TPrevisto fev = Previsto(QStringLiteral("demonstrativo_vendas_fev"), [&] {
        TqrDemonstEstoqVendas::Executar(Periodo(2026, 2, 1, 2, 28), {});
    });
    for (const QString& l : Bandas(fev.Preparado, QStringLiteral("qrbDetail")))
        EXPECT_TRUE(l.endsWith(QStringLiteral("|-|-"))) << l.toStdString();
}

// Sold = sales less returns of the company's regular notes; the average over
// the period's calendar days and the suggestion over the stock at hand.
TEST_F(TDemonstrativoTest, SimplifiedStatementSuggestsWhatToBuy) {
    Nota({.Id = 1, .Valor = 100, .Data = "2026-03-02 09:00:00"});
    Item({.Id = 1, .Nota = 1, .Produto = "P1", .Qtde = 10, .Preco = 10, .Liquido = 100});
    Item({.Id = 2, .Nota = 1, .Produto = "P3", .Qtde = 2, .Preco = 7, .Liquido = 14});
    Nota({.Id = 2, .Valor = 20, .Data = "2026-03-31 23:59:00", .Tipo = 3});
    Item({.Id = 3, .Nota = 2, .Produto = "P1", .Qtde = 2, .Preco = 10, .Liquido = 20});
    Nota({.Id = 3, .Valor = 1000, .Data = "2026-03-05 09:00:00", .Status = "C"});
    Item({.Id = 4, .Nota = 3, .Produto = "P1", .Qtde = 100, .Preco = 10, .Liquido = 1000});
    Nota({.Id = 4, .Valor = 500, .Data = "2026-03-05 09:00:00", .Empresa = "2"});
    Item({.Id = 5, .Nota = 4, .Produto = "P1", .Qtde = 50, .Preco = 10, .Liquido = 500, .Empresa = "2"});
    const TPrevisto p = Previsto(QStringLiteral("demonstrativo_simplificado"), [&] {
        TqrDemonstVendasSimplificado::Executar(Marco(), TFiltrosDemonstrativo{.Margem = 31}.Parametros());
    });
    // P1: 8 sold over 31 days, margin 31 days, 7 in stock: 8 + 8 - 7 = 9.
    // P3: 2 sold, 10 in stock: 2 + 2 - 10 < 0.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"P1|R-P1|MARTELO|FABRASIL|TRAMONTINA|UN|8|7|0,26|9",
                           "P3|R-P3|TINTA AZUL|FABRASIL|SUVINIL|UN|2|10|0,06|-"}));
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Período de 01/03/2026 a 31/03/2026; Margem de segurança: 31")))
        << p.Texto.toStdString();
}

TEST(TDemonstrativoFiguras, AverageAndSuggestionOverThePeriodDays) {
    const struct {
        double Vendido, Estoque;
        int Margem;
        TDateTime Ini, Fin;
        int Dias;
        double Media, Sugestao;
    } casos[] = {
        {10, 4, 3, Dia(1, 3), Dia(10, 3, 23, 59), 10, 1, 9},
        {2, 10, 3, Dia(1, 3, 12), Dia(2, 3), 2, 1, 0},
        {5, 0, 1, Dia(7, 3), Dia(7, 3, 23, 59), 1, 5, 10},  // one day: the average is what was sold
        {2, 4, 2, Dia(1, 3), Dia(2, 3), 2, 1, 0},           // reaching the stock exactly buys nothing
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DiasPeriodo(c.Ini, c.Fin), c.Dias);
        EXPECT_DOUBLE_EQ(MediaDiaria(c.Vendido, c.Dias), c.Media);
        EXPECT_DOUBLE_EQ(SugestaoCompra(c.Vendido, c.Estoque, c.Margem, c.Dias), c.Sugestao);
    }
    EXPECT_EQ(TextoParticipacao(5, 0.000001), QStringLiteral("-"));
    EXPECT_EQ(TextoParticipacao(1, 3), QStringLiteral("33,33"));
}

// The array the dialog hands over: a filter counts only ticked and with a
// value; Ok runs the report and the dialog stays for the next run.
TEST_F(TDemonstrativoTest, DialogBuildsTheArrayAndStaysOpen) {
    QdTeste::TCaixasRoteirizadas caixas;
    TFormPtr<TfrmDlgParamRelDemonstrativoCustos> d(TForm::Create<TfrmDlgParamRelDemonstrativoCustos>());
    // The brands of company 1, the first chosen without ticking the box.
    QStringList marcas;
    for (int i = 0; i < d->cboMarca->count(); ++i) marcas << d->cboMarca->itemText(i);
    EXPECT_EQ(marcas, (QStringList{"STARRETT", "SUVINIL", "TIGRE", "TRAMONTINA"}));
    EXPECT_EQ(d->cboMarca->currentIndex(), 0);
    EXPECT_FALSE(d->chkMarca->isChecked());
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar1()));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar31()));
    d->chkFabricante->setChecked(true);  // ticked with code 0: no filter
    QList<TPrevisto> p = Previstos(QStringLiteral("dlg_demonstrativo_sem_filtro"), [&] { d->btnOkClick(); });
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrbDetail")).size(), 3);

    // An unknown manufacturer is warned about and dropped; a known one ticks.
    d->edtCodFabricante->SetText(QStringLiteral("77"));
    d->edtCodFabricanteExit();
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Fabricante não cadastrado!"));
    EXPECT_EQ(d->edtCodFabricante->AsInteger(), 0);
    EXPECT_FALSE(d->chkFabricante->isChecked());
    d->edtCodFabricante->SetText(QStringLiteral("20"));
    d->edtCodFabricanteExit();
    EXPECT_TRUE(d->chkFabricante->isChecked());
    EXPECT_EQ(d->edtNome->Text(), QStringLiteral("FABRICA BRASIL"));
    d->edtCodClasse->SetText(QStringLiteral("2"));
    d->edtCodClasseExit();
    EXPECT_EQ(d->edtNomeClasse->Text(), QStringLiteral("TINTAS"));
    d->cboMarca->setCurrentIndex(1);
    d->cboMarcaChange();
    EXPECT_TRUE(d->chkMarca->isChecked());
    FotografarWidget(*d, QStringLiteral("dlg_demonstrativo_custos"));
    // Twice: the dialog stays open between runs.
    p = Previstos(QStringLiteral("dlg_demonstrativo_filtros"), [&] {
        d->btnOkClick();
        d->btnOkClick();
    });
    ASSERT_EQ(p.size(), 2);
    for (const TPrevisto& r : p) {
        EXPECT_EQ(Bandas(r.Preparado, QStringLiteral("qrbDetail")).size(), 1);
        EXPECT_TRUE(r.Texto.contains(QStringLiteral("; Classe: 00002-TINTAS; Fabricante: 00020-FABRICA BRASIL; Marca: SUVINIL")))
            << r.Texto.toStdString();
    }
}

// Bad input is refused in Portuguese before anything runs, and kept.
TEST_F(TDemonstrativoTest, DialogsRefuseBadInputAndKeepIt) {
    TFormPtr<TfrmDlgParamRelDemonstVendasSimplificado> s(TForm::Create<TfrmDlgParamRelDemonstVendasSimplificado>());
    EXPECT_EQ(s->edtMargemSeguranca->Text(), QStringLiteral("3"));
    s->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar1()));
    s->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar31()));
    for (const char* margem : {"0", "-2"}) {
        s->edtMargemSeguranca->SetText(QLatin1String(margem));
        const QList<TPrevisto> nada = Previstos(QStringLiteral("dlg_simplificado_margem"), [&] {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
                [&] { s->btnOkClick(); },
                QString::fromUtf8("A quantidade de dias de margem de segurança deve ser maior que 0(zero).")));
        });
        EXPECT_TRUE(nada.isEmpty());
        EXPECT_EQ(s->edtMargemSeguranca->Text(), QLatin1String(margem));
    }
    s->edtMargemSeguranca->SetText(QStringLiteral("1"));
    FotografarWidget(*s, QStringLiteral("dlg_demonstrativo_simplificado"));
    const QList<TPrevisto> um = Previstos(QStringLiteral("dlg_simplificado_margem_1"), [&] { s->btnOkClick(); });
    ASSERT_EQ(um.size(), 1);
    EXPECT_TRUE(um[0].Texto.contains(QString::fromUtf8("Margem de segurança: 1")));

    TFormPtr<TfrmDlgParamRelDemonstrativoVendas> v(TForm::Create<TfrmDlgParamRelDemonstrativoVendas>());
    v->fmePeriodo1->SetDataInicial(QVariant());
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { v->btnOkClick(); },
                                                           QString::fromUtf8("Informe a data inicial e a data final do período.")));
    v->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar31()));
    v->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar1()));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { v->btnOkClick(); },
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente")));
    EXPECT_EQ(VarToDateTime(v->fmePeriodo1->GetDataInicial()), Mar31());
}

// ---------------------------------------------------------------------------------------------------------------
// The exportable cost statement: the printed statement's rows in a grid.

// An export's lines without the bands' line over the titles and the
// footer's under the rows.
QList<QStringList> SemFaixasNemRodape(QList<QStringList> L) {
    if (L.size() >= 2) {
        L.removeFirst();
        L.removeLast();
    }
    return L;
}

// The grid's cells as the exporter reads them, the bands and titles first, the footer last.
QList<QStringList> ExportadoInteiro(TfrmDlgDemonstrativoCustosExportavel& F) {
    QList<QStringList> l;
    for (const QString& linha : F.mxDCDBGridExport1.Texto(xtTAB).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        l << linha.split(u'\t');
    return l;
}

// The titles and the rows, as the exporter reads them.
QList<QStringList> GradeExportavel(TfrmDlgDemonstrativoCustosExportavel& F) {
    return SemFaixasNemRodape(ExportadoInteiro(F));
}

// The footer's cells that hold a text, left to right, as the grid shows them.
QStringList RodapeExportavel(TfrmDlgDemonstrativoCustosExportavel& F) {
    QStringList l;
    TColumns& c = F.dbgDados->Columns();
    for (int i = 0; i < c.Count(); ++i)
        if (c[i].Rodape().Tipo != trNenhum) l << F.dbgDados->TextoRodape(c[i]);
    return l;
}

QStringList ComTexto(const QStringList& Celulas) {
    QStringList l;
    for (const QString& c : Celulas)
        if (!c.isEmpty()) l << c;
    return l;
}

// "Exportar" on the grid: the format chosen by its name in the chooser, the file given.
void ExportarGrade(TfrmDlgDemonstrativoCustosExportavel& F, QdTeste::TModalRoteirizado& Modal, const char* Formato,
              const QString& Arquivo) {
    Modal.Esperar([Formato](TForm& Escolha) {
        auto* lista = Escolha.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
        lista->setCurrentItem(lista->findItems(QLatin1String(Formato), Qt::MatchExactly).value(0));
        return int(mrOk);
    });
    F.mxDCDBGridExport1.FileName = Arquivo;
    F.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}


// By description, not by group; each value and the four totals are the
// printed statement's; a description with the CSV separator and a quote
// comes back whole from the workbook and from the CSV.
TEST_F(TDemonstrativoTest, ExportableStatementIsThePrintedOneExportedIntact) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) GTEST_SKIP() << "unzip is not installed";
    const QString serra = QString::fromUtf8("ARCO DE SERRA 12\"; AÇO");
    Executar(QStringLiteral("update produtos set adescricao = :d, acodbarras = '7890000000026' where acodproduto = 'P2'"),
             {{QStringLiteral("d"), serra}});
    const TPrevisto impresso = Previsto(QStringLiteral("demonstrativo_custos_exportavel_impresso"),
                                       [&] { TqrDemonstEstoq::Executar(Marco(), {}); });

    QdTeste::TModalRoteirizado modal;
    QList<QStringList> grade;
    QStringList rodape;
    modal.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgDemonstrativoCustosExportavel&>(F);
        EXPECT_EQ(f.Caption(), QStringLiteral("Demonstrativo do Estoque - Custo"));
        const QList<QStringList> inteiro = ExportadoInteiro(f);
        grade = SemFaixasNemRodape(inteiro);
        rodape = RodapeExportavel(f);
        // The export's footer line is the one under the grid.
        EXPECT_EQ(ComTexto(inteiro.value(inteiro.size() - 1)), rodape);
        EXPECT_EQ(ComTexto(inteiro.value(0)), (QStringList{QString::fromUtf8("Estoque Anterior (A)"), "Entrada (B)",
                                                          QString::fromUtf8("Saída (C)"), "Estoque Atual (A+B-C)"}));
        FotografarWidget(f, QStringLiteral("dlg_demonstrativo_custos_exportavel"));
        return int(mrCancel);
    });
    TfrmDlgDemonstrativoCustosExportavel::Executar(Marco(), {});
    EXPECT_EQ(modal.Executados(), 1);

    ASSERT_EQ(grade.size(), 4);
    EXPECT_EQ(grade[0].mid(0, 9), (QStringList{"Codigo", "Referência", "Cód. Barras", "Descrição", "Marca", "UND",
                                               "Qtde Anterior (A)", "Preço de Custo", "Vr. Total"}));
    QStringList codigos;
    for (const QStringList& l : grade.mid(1)) codigos << l.value(0);
    EXPECT_EQ(codigos, (QStringList{"P2", "P1", "P3"}));
    // P2: 5 at 20,00 before, 1 out, 4 left; no manufacturer.
    EXPECT_EQ(grade[1], (QStringList{"P2", "R-P2", "7890000000026", serra, "STARRETT", "UN", "5", "20,00", "100,00", "0",
                                     "20,00", "0,00", "1", "20,00", "20,00", "4", "20,00", "80,00", "", "", "1",
                                     "FERRAMENTAS"}));
    // Each row's four values are the printed detail's, "-" there for a nil one.
    const QStringList detalhe = Bandas(impresso.Preparado, QStringLiteral("qrbDetail"));
    for (const QStringList& l : grade.mid(1)) {
        QString linha;
        for (const QString& d : detalhe)
            if (d.startsWith(l[0] + u'|')) linha = d;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(l[8 + 3 * i] == QLatin1String("0,00") ? QStringLiteral("-") : l[8 + 3 * i],
                      linha.section(u'|', 6 + 2 * i, 6 + 2 * i))
                << linha.toStdString();
    }
    EXPECT_EQ(rodape, (QStringList{"TOTAL", "Est. Ant R$", "200,00", "Entradas R$", "20,00", "Saidas (R$)", "82,00",
                                   "Geral R$", "138,00"}));
    EXPECT_EQ(Totais(impresso), QStringLiteral("Total:|200,00|20,00|82,00|138,00"));

    // "Exportar" twice on the same grid, the format chosen each time.
    TFormPtr<TfrmDlgDemonstrativoCustosExportavel> f(TForm::Create<TfrmDlgDemonstrativoCustosExportavel>());
    f->Carregar(Mar1(), Mar31(), {});
    QdTeste::TPastaTemporaria pasta;
    const QString xlsx = pasta.Arquivo(QStringLiteral("demonstrativo.xlsx"));
    const QString csv = pasta.Arquivo(QStringLiteral("demonstrativo.csv"));
    ExportarGrade(*f, modal, "Documento Excel", xlsx);
    ExportarGrade(*f, modal, "CSV (Comma delimited)", csv);
    EXPECT_EQ(modal.Executados(), 3);
    EXPECT_EQ(SemFaixasNemRodape(QdTeste::CelulasXlsx(xlsx)), grade);
    const QByteArray bytes = QdTeste::LerArquivo(csv);
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("\"ARCO DE SERRA 12\"\"; AÇO\"").toUtf8())) << bytes.toStdString();
    EXPECT_EQ(SemFaixasNemRodape(QdTeste::CelulasCsv(QString::fromUtf8(bytes))), grade);
}

// The dialog hands its filters to the grid and stays; a period with no row
// is refused, nothing is shown and what was typed stays.
TEST_F(TDemonstrativoTest, ExportableStatementFromItsDialog) {
    TFormPtr<TfrmDlgParamRelDemonstCustoExportavel> d(TForm::Create<TfrmDlgParamRelDemonstCustoExportavel>());
    EXPECT_EQ(d->Caption(), QString::fromUtf8("Demonstrativo do Estoque - Custos - Exportável"));
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar1()));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar31()));
    d->edtCodFabricante->SetText(QStringLiteral("20"));
    d->edtCodFabricanteExit();
    QdTeste::TModalRoteirizado modal;
    QStringList codigos;
    modal.Esperar([&](TForm& F) {
        for (const QStringList& l : GradeExportavel(dynamic_cast<TfrmDlgDemonstrativoCustosExportavel&>(F)).mid(1)) codigos << l.value(0);
        return int(mrCancel);
    });
    FotografarWidget(*d, QStringLiteral("dlg_demonstrativo_custos_exportavel_filtros"));
    d->btnOkClick();
    EXPECT_EQ(codigos, (QStringList{"P1", "P3"}));

    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2025, 1, 1)));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2025, 1, 31)));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { d->btnOkClick(); }, QString::fromUtf8("Não há registro para serem exibidos!")));
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(d->edtCodFabricante->AsInteger(), 20);
    EXPECT_TRUE(d->chkFabricante->isChecked());
    EXPECT_EQ(VarToDateTime(d->fmePeriodo1->GetDataInicial()), EncodeDate(2025, 1, 1));
}

// ---------------------------------------------------------------------------------------------------------------
// The reports by sector, on the same journal: P2 in the deposit (5), the
// rest in the store (1); reserved sectors and packing-slip twins never offered.

class TSetorTest : public TDemonstrativoTest {
protected:
    TSetorTest() {
        for (const auto& [id, nome] : {std::pair{1, "LOJA"}, std::pair{5, "DEPOSITO"}, std::pair{2, "RESERVADO"},
                                       std::pair{1001, "LOJA F"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values (:i, :n, '1', 'S', '01')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("n"), QLatin1String(nome)}});
    }
    // Each detail line's code and the four quantities.
    static QStringList Quantidades(const TPrevisto& P) {
        QStringList l;
        for (const QString& linha : Bandas(P.Preparado, QStringLiteral("qrbDetail")))
            l << linha.section(u'|', 0, 0) + u'|' + linha.section(u'|', 3, 6);
        return l;
    }
};

TEST_F(TSetorTest, StatementBySectorAndByGroupWithinIt) {
    using uDemonstrativosSetor::TFiltrosSetor;
    const TPrevisto p = Previsto(QStringLiteral("estoque_por_setor"), [&] { TqrDemonstEstoquePorSetor::Executar(Marco(), {}); });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgSetor")), (QStringList{"DEPOSITO", "LOJA"}));
    EXPECT_EQ(Quantidades(p), (QStringList{"P2|3|0|1|2", "P1|10|5|8|7", "P2|2|0|0|2", "P3|20|0|10|10", "P4|6|0|0|6"}));
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrgClasse")).isEmpty());

    const TPrevisto g = Previsto(QStringLiteral("estoque_por_setor_grupo"), [&] {
        TqrDemonstEstoquePorSetor::Executar(Marco(), TFiltrosSetor{.AgruparPorClasse = true}.Parametros());
    });
    EXPECT_EQ(Bandas(g.Preparado, QStringLiteral("qrgClasse")), (QStringList{"FERRAMENTAS", "FERRAMENTAS", "TINTAS"}));

    const TPrevisto f = Previsto(QStringLiteral("estoque_por_setor_filtro"), [&] {
        TqrDemonstEstoquePorSetor::Executar(Marco(), TFiltrosSetor{.Setor = 1, .Classe = 2}.Parametros());
    });
    EXPECT_EQ(Quantidades(f), (QStringList{"P3|20|0|10|10", "P4|6|0|0|6"}));
}

// Opening 15, closing 25 (average 20), outputs 120: turnover 6 and over
// March's 31 days a coverage of 5,2; no outputs: "-".
TEST_F(TSetorTest, TurnoverAndCoverageOverTheCalendarDays) {
    Produto("1", "P5", QStringLiteral("PREGO"), 1);
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('1', 'P5', 1)"));
    MoverComRegras([](IEstoque& e) {
        Iniciar(e, "1", "P5", Dia(1, 2), 15, 1);
        Mover(e, "1", "P5", Dia(2, 3), 130, 1);
        Mover(e, "1", "P5", Dia(30, 3), -120, 1);
    });
    const TPrevisto p = Previsto(QStringLiteral("giro_cobertura"), [&] { TqrGiroECoberturaEstoque::Executar(Marco(), {}); });
    QStringList giros;
    for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail")))
        giros << l.section(u'|', 0, 0) + u'|' + l.section(u'|', -3);
    EXPECT_TRUE(giros.contains(QStringLiteral("P5|20|6|5,2"))) << giros.join(u'\n').toStdString();
    EXPECT_TRUE(giros.contains(QStringLiteral("P4|6|-|-"))) << giros.join(u'\n').toStdString();
    const struct {
        double Saidas, Media;
        const char *Giro, *Cobertura;
    } casos[] = {{40, 20, "2", "15,5"}, {0, 20, "-", "-"}, {10, 0, "-", "-"}, {10, 0.00001, "-", "-"}};
    for (const auto& c : casos) {
        EXPECT_EQ(uDemonstrativosSetor::TextoGiro(c.Saidas, c.Media), QLatin1String(c.Giro));
        EXPECT_EQ(uDemonstrativosSetor::TextoCobertura(c.Saidas, c.Media, Mar1(), Mar31()), QLatin1String(c.Cobertura));
    }
}

// A sector whose stored stock matches its journal is not listed; a stored
// stock off by hand is, with the reserved and blocked counted.
TEST_F(TSetorTest, DifferencesListOnlyWhatTheJournalDoesNotExplain) {
    const TPrevisto nada = Previsto(QStringLiteral("diferencas_nenhuma"), [&] { TqrListagemDiferencasEstoque::Executar({}, {}); });
    EXPECT_TRUE(Bandas(nada.Preparado, QStringLiteral("qrbDetail")).isEmpty());
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 5, nestoqreserv = 4 where acodempresa = '1' and "
                            "acodproduto = 'P1' and setor_id = 1"));
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = 1, nestoqbloq = 1 where acodempresa = '1' and "
                            "acodproduto = 'P2' and setor_id = 5"));
    const TPrevisto p = Previsto(QStringLiteral("diferencas"), [&] { TqrListagemDiferencasEstoque::Executar({}, {}); });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), (QStringList{"P1|R-P1|MARTELO|UN|7|9"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgSetor")), (QStringList{"LOJA"}));
}

TEST_F(TSetorTest, DialogVariantsAndRefusals) {
    TFormPtr<TfrmDlgParamRelDemonstEstoquePorSetor> d(TfrmDlgParamRelDemonstEstoquePorSetor::CreateComTipo(
        nullptr, 0, QStringLiteral("Desmonstrativo do estoque por setor")));
    QStringList setores;
    for (int i = 0; i < d->dlcbSetores->count(); ++i) setores << d->dlcbSetores->itemText(i);
    EXPECT_EQ(setores, (QStringList{"LOJA", "DEPOSITO"}));
    EXPECT_EQ(d->dlcbSetores->currentData().toInt(), 1);
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(Mar1()));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(Mar31()));
    d->DefinirExecutor(&TqrDemonstEstoquePorSetor::Executar);
    const struct {
        const char* Nome;
        std::function<void()> Ajustar;
        const char* Erro;
    } recusas[] = {
        {"setor", [&] { d->chkSetor->setChecked(true); d->dlcbSetores->setCurrentIndex(-1); },
         "Informe um setor válido e tente novamente"},
        {"produto", [&] { d->chkProduto->setChecked(true); d->edtCodigoProduto->SetText(QStringLiteral("XYZ")); },
         "Informe um produto válido e tente novamente"},
        {"grupo", [&] { d->chkClasse->setChecked(true); d->edtCodClasse->SetText(QStringLiteral("9")); },
         "Informe um grupo de produtos válido e tente novamente"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.Nome);
        for (QCheckBox* c : {d->chkSetor, d->chkProduto, d->chkClasse}) c->setChecked(false);
        r.Ajustar();
        const QList<TPrevisto> p = Previstos(QStringLiteral("dlg_setor_recusa"), [&] {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { d->btnOkClick(); }, QString::fromUtf8(r.Erro)));
        });
        EXPECT_TRUE(p.isEmpty());
    }
    EXPECT_EQ(d->edtCodigoProduto->Text(), QStringLiteral("XYZ"));
    // The product filter takes the others' place.
    d->chkClasse->setChecked(false);
    d->chkProduto->setChecked(true);
    EXPECT_FALSE(d->chkClasse->isEnabled());
    EXPECT_FALSE(d->edtCodMarca->isEnabled());
    d->edtCodigoProduto->SetText(QStringLiteral("P3"));
    d->edtCodigoProdutoExit();
    EXPECT_EQ(d->edtDescricaoProd->Text(), QStringLiteral("TINTA AZUL"));
    d->chkAgrupar->setChecked(true);
    FotografarWidget(*d, QStringLiteral("dlg_estoque_por_setor"));
    const QList<TPrevisto> p = Previstos(QStringLiteral("dlg_setor_produto"), [&] { d->btnOkClick(); });
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(Quantidades(p[0]), (QStringList{"P3|20|0|10|10"}));
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrgClasse")), (QStringList{"TINTAS"}));

    // Without a period (the differences) or without the grouping (the adjustments).
    TFormPtr<TfrmDlgParamRelDemonstEstoquePorSetor> v1(TfrmDlgParamRelDemonstEstoquePorSetor::CreateComTipo(nullptr, 1, QString()));
    EXPECT_TRUE(v1->fmePeriodo1->isHidden());
    EXPECT_TRUE(v1->chkAgrupar->isHidden());
    TFormPtr<TfrmDlgParamRelDemonstEstoquePorSetor> v2(TfrmDlgParamRelDemonstEstoquePorSetor::CreateComTipo(nullptr, 2, QString()));
    EXPECT_FALSE(v2->fmePeriodo1->isHidden());
    EXPECT_TRUE(v2->chkAgrupar->isHidden());
}

// Only flagged adjustments of the period, to its last second; a product's
// identity once over its run; an entry leaves the exit cells empty.
TEST_F(TSetorTest, AdjustmentsOfThePeriodAtTheirCost) {
    MoverComRegras([](IEstoque& e) {
        e.AjustarEstoque(QStringLiteral("P1"), QStringLiteral("1"), Dia(31, 3, 23, 59), 3, 1, QStringLiteral("AJUSTE"), 1);
        e.AjustarEstoque(QStringLiteral("P1"), QStringLiteral("1"), Dia(1, 4), -2, 1, QStringLiteral("AJUSTE"), 1);
        e.AjustarEstoque(QStringLiteral("P3"), QStringLiteral("1"), Dia(12, 3, 9), -1, 1, QStringLiteral("AJUSTE"), 1);
        e.AjustarEstoque(QStringLiteral("P1"), QStringLiteral("2"), Dia(12, 3, 9), -1, 1, QStringLiteral("AJUSTE"), 1);
    });
    Executar(QStringLiteral("update movestoq set preco_custo = 4 where acodproduto = 'P1'"));
    Executar(QStringLiteral("update movestoq set preco_custo = 2.5 where acodproduto = 'P3'"));
    const TPrevisto p = Previsto(QStringLiteral("ajustes_estoque"), [&] { TqrListagemAjustesEstoque::Executar(Marco(), {}); });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"P1|R-P1|MARTELO|20/03/26|UN|4,0000|||1|4,00", "|||31/03/26||4,0000|3|12,00||",
                           "P3|R-P3|TINTA AZUL|12/03/26|UN|2,5000|||1|2,50"}));
    EXPECT_EQ(Totais(p), QStringLiteral("Totais|12,00|6,50"));
    const TPrevisto s3 = Previsto(QStringLiteral("ajustes_estoque_p3"), [&] {
        TqrListagemAjustesEstoque::Executar(Marco(), uDemonstrativosSetor::TFiltrosSetor{.Produto = QStringLiteral("P3")}.Parametros());
    });
    EXPECT_EQ(Bandas(s3.Preparado, QStringLiteral("qrbDetail")).size(), 1);
}

// What March's orders keep reserved, the largest value first; February's
// order and the branch's reservation stay out.
TEST_F(TSetorTest, ReservedStockOfThePeriodsOrders) {
    const auto pedido = [&](int Id, const char* Tipo, const char* Emissao, const char* Empresa) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao) values "
                                "(:i, :i, :t, 'A', :e, :d)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("t"), QLatin1String(Tipo)}, {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("d"), QDateTime::fromString(QLatin1String(Emissao), Qt::ISODate)}});
    };
    const auto reserva = [&](int Pedido, const char* Produto_, double Quant, const char* Empresa) {
        Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values (:e, :p, :q, :i)"),
                 {{QStringLiteral("e"), QLatin1String(Empresa)}, {QStringLiteral("p"), QLatin1String(Produto_)},
                  {QStringLiteral("q"), Quant}, {QStringLiteral("i"), Pedido}});
    };
    pedido(50, "V", "2026-03-31T23:59:00", "1");
    pedido(51, "V", "2026-02-28T10:00:00", "1");
    pedido(52, "V", "2026-03-10T10:00:00", "2");
    reserva(50, "P1", 2, "1");
    reserva(50, "P2", 1, "1");
    reserva(51, "P3", 5, "1");
    reserva(52, "P1", 9, "2");
    const TPrevisto p = Previsto(QStringLiteral("estoque_parado_reservas"), [&] { TqrEstoqueParadoReservas::Executar(Marco(), {}); });
    QStringList linhas;
    for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) linhas << l.section(u'|', 3);
    EXPECT_EQ(linhas, (QStringList{"P2|R-P2|SERROTE|1|UN|20,00|20,00", "P1|R-P1|MARTELO|2|UN|4,00|8,00"}));
    EXPECT_EQ(Totais(p), QStringLiteral("Total Geral:|28,00"));
}

}  // namespace tst_repDemonstEstoque_impl
