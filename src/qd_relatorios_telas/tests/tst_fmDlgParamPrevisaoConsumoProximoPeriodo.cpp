// The consumption forecast: what each product of the company sold in the
// first quarter (sales less returns, regular notes only), its daily average
// and the quantity to buy, against figures worked out by hand; the filters
// with both comparators; the look-ups' refusals; the grid exported and
// read back.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <PlanilhasLidas.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgParamPrevisaoConsumoProximoPeriodo.h>
#include <DBGrids.h>
#include <uPrevisaoConsumo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tst_fmDlgParamPrevisaoConsumoProximoPeriodo_impl {

using namespace uPrevisaoConsumo;

class TPrevisaoTest : public TBancoRelatoriosVendas {
protected:
    TPrevisaoTest() {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (2, 'TINTAS')"));
        Executar(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (7, 'ROLOS')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipocadastro) values "
                                "(20, 'FABRICA BRASIL', 'FABRASIL', 'B')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipocadastro) values "
                                "(30, 'DISTRIBUIDORA SUL', 'DISTSUL', 'B')"));
        const struct {
            const char* Empresa;
            const char* Codigo;
            const char* Descricao;
            int Classe;
            QVariant SubClasse, Fabricante, Fornecedor, Marca;
            double Estoque;
        } produtos[] = {
            {"1", "P1", "TRENA 5M", 1, {}, 20, 30, QStringLiteral("FORTEX"), 45},
            {"1", "P2", "ROLO DE LA", 2, 7, {}, 30, QStringLiteral("PINTAMAX"), 40},
            {"1", "P3", "PINCEL", 2, {}, {}, {}, {}, 5},
            {"2", "P1", "TRENA FILIAL", 1, {}, 20, 30, QStringLiteral("FORTEX"), 0},
        };
        for (const auto& p : produtos) {
            Produto(p.Empresa, p.Codigo, QLatin1String(p.Descricao), p.Classe);
            Executar(QStringLiteral("update produtos set asubclasse = :s, fabricante_id = :f, icodforn = :o, marca = :m, "
                                    "nestoqatual = :q, nprecovenda = 20, nprecocompra = 10, nprecocompra_nf = 11 "
                                    "where acodempresa = :e and acodproduto = :p"),
                     {{QStringLiteral("s"), p.SubClasse},
                      {QStringLiteral("f"), p.Fabricante},
                      {QStringLiteral("o"), p.Fornecedor},
                      {QStringLiteral("m"), p.Marca},
                      {QStringLiteral("q"), p.Estoque},
                      {QStringLiteral("e"), QLatin1String(p.Empresa)},
                      {QStringLiteral("p"), QLatin1String(p.Codigo)}});
        }
        Executar(QStringLiteral("update produtos set aobservacao = :o where acodproduto = 'P1'"),
                 {{QStringLiteral("o"), QStringLiteral("LINHA 1\r\nLINHA 2\r\nLINHA 3")}});
        // P1: 30 a month over January to March, one sale of 35 less a
        // return of 5 among them, the last at the quarter's last second.
        // P2 12, P3 9. Never counted: a cancelled note, a cancelled line,
        // April, and the branch.
        int id = 0;
        const auto venda = [&](const char* Data, const char* Produto, double Qtde, int Tipo = 1, const char* Status = "E",
                               const char* Empresa = "1", const char* StatusItem = "E") {
            ++id;
            Nota({.Id = id, .Valor = Qtde * 20, .Data = Data, .Status = Status, .Empresa = Empresa, .Tipo = Tipo});
            Item({.Id = id, .Nota = id, .Produto = Produto, .Qtde = Qtde, .Preco = 20, .Liquido = Qtde * 20,
                  .Status = StatusItem, .Empresa = Empresa});
        };
        venda("2026-01-01 00:00:00", "P1", 30);
        venda("2026-02-10 10:00:00", "P1", 35);
        venda("2026-02-11 10:00:00", "P1", 5, 3);
        venda("2026-03-31 23:59:59", "P1", 30);
        venda("2026-01-15 10:00:00", "P2", 12);
        venda("2026-03-02 10:00:00", "P3", 9);
        venda("2026-03-03 10:00:00", "P1", 100, 1, "C");
        venda("2026-03-04 10:00:00", "P1", 100, 1, "E", "1", "C");
        venda("2026-04-01 00:00:00", "P1", 100);
        venda("2026-03-05 10:00:00", "P1", 50, 1, "E", "2");
    }

    TfrmDlgParamPrevisaoConsumoProximoPeriodo* Tela() {
        auto* f = TForm::Create<TfrmDlgParamPrevisaoConsumoProximoPeriodo>();
        FTelas.emplace_back(f);
        f->edtDataIni->setDate(QDate(2026, 1, 1));
        f->edtDataFin->setDate(QDate(2026, 3, 31));
        return f;
    }
    // Each row as "code|sold|stock|average|suggestion|observation".
    static QStringList Linhas(TfrmDlgParamPrevisaoConsumoProximoPeriodo& F) {
        QStringList l;
        TClientDataSet& d = F.cdsDados;
        for (d.First(); !d.Eof(); d.Next()) {
            QStringList c;
            for (const char* campo : {"ACODPRODUTO", "SUM", "NESTOQATUAL", "nQtdeMedia", "nQtdeSugerida", "AOBS"})
                c << d.FieldByName(QLatin1String(campo)).AsString();
            l << c.join(u'|');
        }
        return l;
    }
    static QStringList Codigos(TfrmDlgParamPrevisaoConsumoProximoPeriodo& F) {
        QStringList l;
        for (const QString& linha : Linhas(F)) l << linha.section(u'|', 0, 0);
        return l;
    }

    static TColumn& Coluna(TfrmDlgParamPrevisaoConsumoProximoPeriodo& F, const char* Campo) {
        TColumns& c = F.dbgResultados->Columns();
        return c[c.IndexOf(QLatin1String(Campo))];
    }

    std::vector<TFormPtr<TfrmDlgParamPrevisaoConsumoProximoPeriodo>> FTelas;
};

}  // namespace tst_fmDlgParamPrevisaoConsumoProximoPeriodo_impl

using namespace tst_fmDlgParamPrevisaoConsumoProximoPeriodo_impl;

// Over the quarter's 90 days with 15 days of margin: P1 sold 90, 1 a day,
// 90 + 15 - 45 = 60 to buy; P2 12, 0,13 a day, its 40 in stock cover it; P3
// 9, 0,1 a day, 9 + 1,5 - 5 = 5,5. By description; the first line break of
// the observation a blank, then the first line feed.
TEST_F(TPrevisaoTest, QuarterSuggestsWhatToBuyForTheNextOne) {
    auto* f = Tela();
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Quindora %1 - Sistema de Automação Comercial")
                                .arg(QCoreApplication::applicationVersion()))
        << "the version the build gives the program";
    EXPECT_EQ(f->GetMargemSeguranca(), 3);
    EXPECT_EQ(f->btnAjuda->Caption(), QStringLiteral("Consultar >>"));
    f->SetMargemSeguranca(15);
    EXPECT_EQ(f->GetDias(), 90);
    FotografarWidget(*f, QStringLiteral("previsao_consumo_filtros"));
    f->btnAjuda->click();
    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tbsResultados);
    EXPECT_EQ(f->btnAjuda->Caption(), QStringLiteral("<< Voltar"));
    EXPECT_EQ(Linhas(*f), (QStringList{"P3|9|5|0,1|5,5|", "P2|12|40|0,13|0|",
                                       "P1|90|45|1|60|LINHA 1  LINHA 2\r\nLINHA 3"}));
    EXPECT_EQ(f->dbgResultados->TextoRodape(f->dbgResultados->Columns()[0]), QStringLiteral("Qtde Reg.:"));
    EXPECT_EQ(f->dbgResultados->TextoRodape(f->dbgResultados->Columns()[1]), QStringLiteral("3"));
    FotografarWidget(*f, QStringLiteral("previsao_consumo_resultados"));
    f->btnAjuda->click();
    EXPECT_EQ(f->pgcPrincipal->currentWidget(), f->tbsFiltros);
    EXPECT_EQ(f->btnAjuda->Caption(), QStringLiteral("Pesquisar >>"));
}

TEST(TPrevisaoFiguras, AverageSuggestionAndObservation) {
    const struct {
        double Vendido;
        int Dias, Margem;
        double Estoque, Media, Sugestao;
    } casos[] = {
        {30, 10, 3, 5, 3, 34},    // 30 + 9 - 5
        {30, 10, 3, 40, 3, 0},    // the stock covers it
        {10, 3, 3, 0, 3.33, 19.99},  // the average rounded before the margin
        {5, 0, 3, 0, 0, 5},       // a final date before the initial: no average
    };
    for (const auto& c : casos) {
        const double media = QtdeMedia(c.Vendido, c.Dias);
        EXPECT_DOUBLE_EQ(media, c.Media);
        EXPECT_DOUBLE_EQ(QtdeSugerida(c.Vendido, media, c.Margem, c.Estoque), c.Sugestao);
    }
    EXPECT_EQ(ObservacaoNumaLinha(QStringLiteral("A\r\nB")), QStringLiteral("A  B"));
    EXPECT_EQ(ObservacaoNumaLinha(QStringLiteral("A\r\nB\r\nC")), QStringLiteral("A  B\r\nC"));
    EXPECT_EQ(ObservacaoNumaLinha(QStringLiteral("A\nB")), QStringLiteral("A B"));
}

// Each filter narrows the rows; "Diferente" keeps the products with nothing
// in the column; unticked dates count every day, the average still over the
// date fields.
TEST_F(TPrevisaoTest, FiltersNarrowTheProducts) {
    const struct {
        const char* Nome;
        std::function<void(TfrmDlgParamPrevisaoConsumoProximoPeriodo&)> Ajustar;
        QStringList Codigos;
    } casos[] = {
        {"classe", [](auto& f) { f.chkClasse->setChecked(true), f.edtCodClasse->SetText(QStringLiteral("2")); }, {"P3", "P2"}},
        {"classe_diferente",
         [](auto& f) {
             f.chkClasse->setChecked(true), f.edtCodClasse->SetText(QStringLiteral("2"));
             f.cboClasse->setCurrentIndex(1);
         },
         {"P1"}},
        {"subclasse_diferente",
         [](auto& f) {
             f.chkSubClasse->setChecked(true), f.edtCodSubClasse->SetText(QStringLiteral("7"));
             f.cboSubClasse->setCurrentIndex(1);
         },
         {"P3", "P1"}},
        {"fabricante", [](auto& f) { f.chkFabricante->setChecked(true), f.edtCodFabricante->SetText(QStringLiteral("20")); }, {"P1"}},
        {"fornecedor_diferente",
         [](auto& f) {
             f.chkFornecedor->setChecked(true), f.edtCodFornecedor->SetText(QStringLiteral("30"));
             f.cboFornecedor->setCurrentIndex(1);
         },
         {"P3"}},
        {"fabricante_marcado_sem_codigo", [](auto& f) { f.chkFabricante->setChecked(true); }, {"P3", "P2", "P1"}},
        {"marca",
         [](auto& f) {
             f.chkMarca->setChecked(true);
             f.cboMarca->setCurrentIndex(f.cboMarca->findText(QStringLiteral("PINTAMAX")));
         },
         {"P2"}},
        {"marca_diferente",
         [](auto& f) {
             f.chkMarca->setChecked(true);
             f.cboMarca->setCurrentIndex(f.cboMarca->findText(QStringLiteral("PINTAMAX")));
             f.cboMarcaComparador->setCurrentIndex(1);
         },
         {"P3", "P1"}},
        {"descricao_inicio", [](auto& f) { f.edtDescricaoProduto->SetText(QStringLiteral("R")); }, {"P2"}},
        {"descricao_padrao", [](auto& f) { f.edtDescricaoProduto->SetText(QStringLiteral("%IN%")); }, {"P3"}},
        {"descricao_desmarcada",
         [](auto& f) {
             f.edtDescricaoProduto->SetText(QStringLiteral("R"));
             f.ckbDescricaoProduto->setChecked(false);
         },
         {"P3", "P2", "P1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto* f = Tela();
        c.Ajustar(*f);
        f->Pesquisar();
        EXPECT_EQ(Codigos(*f), c.Codigos);
    }
    auto* f = Tela();
    f->chkDataIni->setChecked(false);
    f->chkDataFin->setChecked(false);
    f->Pesquisar();
    EXPECT_EQ(Linhas(*f).value(2), QStringLiteral("P1|190|45|2,11|151,33|LINHA 1  LINHA 2\r\nLINHA 3"));
}

// A code not registered is warned about and its filter cleared; a known one
// names itself and ticks its box; the month buttons and the sorting.
TEST_F(TPrevisaoTest, LookUpsMonthsAndSorting) {
    QdTeste::TCaixasRoteirizadas caixas;
    auto* f = Tela();
    const struct {
        const char* Nome;
        QCheckBox* Marca;
        TztEdit *Codigo, *Descricao;
        void (TfrmDlgParamPrevisaoConsumoProximoPeriodo::*Sair)();
        const char *Conhecido, *Nome_, *Aviso;
    } casos[] = {
        {"fabricante", f->chkFabricante, f->edtCodFabricante, f->edtNomeFabricante,
         &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodFabricanteExit, "20", "FABRICA BRASIL", "Fabricante não Cadastrado!"},
        {"fornecedor", f->chkFornecedor, f->edtCodFornecedor, f->edtNomeFornecedor,
         &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodFornecedorExit, "30", "DISTRIBUIDORA SUL", "Fornecedor não Cadastrado!"},
        {"classe", f->chkClasse, f->edtCodClasse, f->edtNomeClasse, &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodClasseExit,
         "2", "TINTAS", "Classe não cadastrada!"},
        {"subclasse", f->chkSubClasse, f->edtCodSubClasse, f->edtNomeSubClasse,
         &TfrmDlgParamPrevisaoConsumoProximoPeriodo::edtCodSubClasseExit, "7", "ROLOS", "Subclasse não cadastrada!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Codigo->SetText(QLatin1String(c.Conhecido));
        (f->*c.Sair)();
        EXPECT_TRUE(c.Marca->isChecked());
        EXPECT_EQ(c.Descricao->Text(), QLatin1String(c.Nome_));
        c.Codigo->SetText(QStringLiteral("77"));
        (f->*c.Sair)();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8(c.Aviso));
        EXPECT_EQ(c.Codigo->AsInteger(), 0);
        EXPECT_EQ(c.Descricao->Text(), QString());
        EXPECT_FALSE(c.Marca->isChecked());
    }
    f->edtDescricaoProduto->SetText(QStringLiteral("  "));
    EXPECT_FALSE(f->ckbDescricaoProduto->isChecked());
    f->edtDescricaoProduto->SetText(QStringLiteral("TR"));
    EXPECT_TRUE(f->ckbDescricaoProduto->isChecked());

    f->edtDataIni->setDate(QDate(2026, 3, 15));
    f->btnMesAnterior->click();
    EXPECT_EQ(f->edtDataIni->date(), QDate(2026, 2, 1));
    EXPECT_EQ(f->edtDataFin->date(), QDate(2026, 2, 28));
    f->btnProxMes->click();
    f->btnProxMes->click();
    EXPECT_EQ(f->edtDataIni->date(), QDate(2026, 4, 1));
    EXPECT_EQ(f->edtDataFin->date(), QDate(2026, 4, 30));

    // Nothing found: nothing to export, and no product for the audit.
    f->ckbDescricaoProduto->setChecked(false);
    f->Pesquisar();
    EXPECT_EQ(f->cdsDados.RecordCount(), 1);  // April's sale of P1
    f->edtDataIni->setDate(QDate(2025, 1, 1));
    f->edtDataFin->setDate(QDate(2025, 1, 31));
    f->Pesquisar();
    f->btnOk->click();
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Aviso: Não há registro para exportar."));
    f->mnuEstatisticasClick();
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Escolha um produto para ver as estatísticas"));

    f->edtDataIni->setDate(QDate(2026, 1, 1));
    f->edtDataFin->setDate(QDate(2026, 3, 31));
    f->Pesquisar();
    f->dbgResultadosTitleClick(Coluna(*f, "SUM"));
    EXPECT_EQ(Codigos(*f), (QStringList{"P3", "P2", "P1"}));
    f->dbgResultadosTitleClick(Coluna(*f, "ACODPRODUTO"));
    EXPECT_EQ(Codigos(*f), (QStringList{"P1", "P2", "P3"}));
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [&] { f->dbgResultadosTitleClick(Coluna(*f, "nQtdeSugerida")); },
        QString::fromUtf8("Não é possivel organizar por esse campo!")));
}

// "Exportar" over the grid as shown: the workbook's cells are the grid's.
TEST_F(TPrevisaoTest, ExportedGridReadsBack) {
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) GTEST_SKIP() << "unzip is not installed";
    auto* f = Tela();
    f->SetMargemSeguranca(15);
    f->Pesquisar();
    QdTeste::TPastaTemporaria pasta;
    const QString xlsx = pasta.Arquivo(QStringLiteral("previsao.xlsx"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Escolha) {
        auto* lista = Escolha.findChild<QListWidget*>(QStringLiteral("lstFormatos"));
        EXPECT_EQ(lista->currentItem()->text(), QStringLiteral("Documento Excel"));
        return int(mrOk);
    });
    f->mxDCDBGridExport1.FileName = xlsx;
    f->btnOk->click();
    const QList<QStringList> celulas = QdTeste::CelulasXlsx(xlsx);
    ASSERT_EQ(celulas.size(), 5);
    // Under the rows, the grid's footer: the count of the three products.
    EXPECT_EQ(celulas[4], (QStringList{QStringLiteral("Qtde Reg.:"), QStringLiteral("3")}));
    EXPECT_EQ(celulas[0].mid(0, 4), (QStringList{"Codigo", QString::fromUtf8("Referência"), "Cod. Barras", QString::fromUtf8("Descrição")}));
    EXPECT_EQ(celulas[3].value(0), QStringLiteral("P1"));
    EXPECT_EQ(celulas[3].value(3), QStringLiteral("TRENA 5M"));
    EXPECT_EQ(celulas[3].value(12), QStringLiteral("60"));
}
