#include "TelasSugestao.h"

#include <DBClient.h>
#include <DBGrids.h>
#include <SysUtils.h>
#include <QdFotos.h>
#include <dmFerramentaCalcEstoqueMinModel.h>
#include <dmFerramentaCalcSugestaoCompraModel.h>
#include <fmDlgFerramentaCalcEstoqueMin.h>
#include <fmDlgFerramentaCalcSugestaoCompra.h>
#include <frPeriodo.h>
#include <fmDlgParamRelSugestaoCompra.h>
#include <repSugestaoDeCompra.h>
#include <QuickRpt.h>
#include <CustomEdit.h>
#include <ztDBCtrls.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgFerramentaCalcSugestaoCompra_impl {

class TelaSugestao : public TTelasSugestao {
protected:
    TelaSugestao() {
        Produto(QStringLiteral("0101"), 5, 4);
        Saida(QStringLiteral("0101"), 90);
        Produto(QStringLiteral("0102"), 0, 100);
        Saida(QStringLiteral("0102"), 30);
    }
    void Periodo(TfmePeriodo& P) {
        P.SetDataInicial(QVariant::fromValue(EncodeDate(2026, 11, 1)));
        P.SetDataFinal(QVariant::fromValue(EncodeDate(2026, 11, 30)));
    }
    // "codigo:previsao:sugerida" of the rows the list shows.
    static QString Linhas(TClientDataSet& D) {
        QStringList l;
        for (D.First(); !D.Eof(); D.Next())
            l << D.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + u':' +
                     D.FieldByName(QStringLiteral("PREVISAO_CONSUMO")).DisplayText() + u':' +
                     D.FieldByName(QStringLiteral("nQtdeSugerida")).DisplayText();
        return l.join(u';');
    }
};

// The wizard's road: the days field waits for "Recalcular", the mode check
// box too, nothing marked stops at "Sugestões", the summary's type is typed
// in either case, and "Concluir" writes the requests and returns to "Filtros".
TEST_F(TelaSugestao, DoFiltroAsSolicitacoes) {
    TFormPtr<TfrmDlgFerramentaCalcSugestaoCompra> tela(TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>());
    tela->resize(1200, 720);
    Periodo(*tela->fmePeriodo1);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcSugestaoCompra_filtros"));
    tela->edtComprarParaDias->SetAsInteger(10);
    tela->btnPesquisarClick();
    ASSERT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResultados);
    TClientDataSet& dados = tela->Model().GetDados();
    EXPECT_EQ(Linhas(dados), QStringLiteral("0101:9:10;0102:3:0"));

    tela->chkCalcConsumoSobreMediaMensal->click();
    EXPECT_EQ(Linhas(dados), QStringLiteral("0101:9:10;0102:3:0")) << "the check box waits for a recalculation";
    tela->chkCalcConsumoSobreMediaMensal->click();
    tela->btnRecalcularSugestaoClick();
    EXPECT_EQ(Linhas(dados), QStringLiteral("0101:30:31;0102:10:0"));
    tela->chkApenasProdutosComSugestao->click();
    EXPECT_EQ(Linhas(dados), QStringLiteral("0101:30:31"));
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcSugestaoCompra_sugestoes"));

    tela->ActionList1.UpdateActions();
    EXPECT_FALSE(tela->actMarcarSelecionadosResultados->isEnabled()) << "no row selected";
    tela->actAvancarExecute();
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResultados);

    tela->actMarcarTodosResultados->Execute();
    tela->show();
    tela->activateWindow();
    tela->dbgResultados->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    tela->dbgResultados->setFocus();
    ASSERT_TRUE(tela->dbgResultados->hasFocus());
    Word enter = VK_RETURN;
    tela->FormKeyDown(enter, 0);
    ASSERT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResumoSolicitacoes);
    TClientDataSet& resumo = tela->Model().GetResumo();
    ASSERT_EQ(resumo.RecordCount(), 1) << "the hidden 0102 was never marked: mark all marks what the list shows";
    {
        // Under the summary its count and the estimate's total, the rows' own.
        TColumns& colunas = tela->dbgResumo->Columns();
        EXPECT_EQ(tela->dbgResumo->TextoRodape(colunas[colunas.IndexOf(QStringLiteral("ACODPRODUTO"))]),
                  QStringLiteral("Qtde: 1"));
        resumo.First();
        const double estimado = resumo.FieldByName(QStringLiteral("QTDE")).AsFloat() *
                                resumo.FieldByName(QStringLiteral("NPRECOCOMPRA")).AsFloat();
        EXPECT_EQ(tela->dbgResumo->TextoRodape(colunas[colunas.IndexOf(QStringLiteral("VR_ESTIMADO_CPR"))]).trimmed(),
                  Format(QStringLiteral("%.2n"), {estimado}));
    }
    resumo.Edit();
    resumo.FieldByName(QStringLiteral("TIPO")).SetText(QStringLiteral("e"));
    resumo.Post();
    EXPECT_EQ(resumo.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("E"));
    EXPECT_EQ(resumo.FieldByName(QStringLiteral("TIPO")).DisplayText(), QStringLiteral("Emergencial"));
    // Ctrl+Z in the summary puts the row back as it was filled.
    tela->dbgResumo->setFocus();
    Word z = 'Z';
    tela->FormKeyDown(z, ssCtrl);
    EXPECT_EQ(resumo.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("R"));
    resumo.Edit();
    resumo.FieldByName(QStringLiteral("TIPO")).SetText(QStringLiteral("e"));
    resumo.Post();
    tela->edtFiltroResumo->setText(QStringLiteral("item 01"));
    EXPECT_EQ(resumo.RecordCount(), 1) << "Todos: a description that begins with the text";
    tela->cboCampoFiltroResumo->setCurrentIndex(2);
    tela->edtFiltroResumo->setText(QStringLiteral("item 01"));
    EXPECT_EQ(resumo.RecordCount(), 0) << "Descrição: the whole description only";
    tela->edtFiltroResumo->clear();
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcSugestaoCompra_solicitacoes"));

    Caixas.Responder(IDYES);
    tela->ActionList1.UpdateActions();
    ASSERT_TRUE(tela->actConcluir->Execute());
    EXPECT_EQ(Solicitacoes(), QStringLiteral("0101:31:P"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Solicitações de compras geradas com sucesso!"));
    EXPECT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsFiltros);
}

// "Interromper" on the run's box, confirmed: the run stops and rolls back,
// the error is shown and no request stays written.
TEST_F(TelaSugestao, InterromperAGeracaoNaoDeixaSolicitacao) {
    for (const char* c : {"0103", "0104", "0105", "0106", "0107"}) {
        Produto(QString::fromLatin1(c), 5, 4);
        Saida(QString::fromLatin1(c), 90);
    }
    TFormPtr<TfrmDlgFerramentaCalcSugestaoCompra> tela(TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>());
    Periodo(*tela->fmePeriodo1);
    tela->edtComprarParaDias->SetAsInteger(10);
    tela->btnPesquisarClick();
    tela->actMarcarTodosResultados->Execute();
    tela->actAvancarExecute();
    ASSERT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResumoSolicitacoes);
    const int linhas = tela->Model().GetResumo().RecordCount();
    ASSERT_GE(linhas, 6);
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("btnCancelar")); b && w->isVisible()) b->click();
    });
    Caixas.Responder(IDYES).Responder(IDYES);  // "geras as solicitações…?", then "cancelar o processo?"
    tela->ActionList1.UpdateActions();
    tela->actConcluir->Execute();
    QStringList textos;
    for (const auto& c : Caixas.Caixas()) textos << c.Texto;
    EXPECT_TRUE(textos.contains(QStringLiteral("Tem certeza que deseja cancelar o processo?")))
        << textos.join(u'|').toStdString();
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QString::fromUtf8("Processo cancelado pelo usuário")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Solicitacoes(), QString());
    EXPECT_EQ(tela->Model().GetResumo().RecordCount(), linhas);
    EXPECT_EQ(tela->pgcSugestaoCompras->currentWidget(), tela->tbsResumoSolicitacoes);
}

// A damaged layout file is deleted and the designed columns open.
TEST_F(TelaSugestao, ArquivoDeColunasDanificadoEApagado) {
    const QString arquivo = ArquivoLayoutColunas(QStringLiteral("DlgFerramentaCalcSugestaoCompra.col"));
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QdTeste::GravarArquivo(arquivo, "lixo");
    TFormPtr<TfrmDlgFerramentaCalcSugestaoCompra> tela(TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>());
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(tela->dbgResultados->Columns().Count(), 33);
}

TEST_F(TelaSugestao, EstoqueMinimoAceitaESalva) {
    TFormPtr<TfrmDlgFerramentaCalcEstoqueMin> tela(TForm::Create<TfrmDlgFerramentaCalcEstoqueMin>());
    tela->resize(1200, 720);
    Periodo(*tela->fmePeriodo1);
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcEstoqueMin_filtros"));
    tela->btnPesquisarClick();
    ASSERT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    TClientDataSet& d = tela->Model().GetDados();
    ASSERT_TRUE(d.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0101")));
    EXPECT_EQ(d.FieldByName(QStringLiteral("nQtdeSugerida")).AsFloat(), 24) << "3,00 a day for 8 days";
    tela->ActionList1.UpdateActions();
    EXPECT_FALSE(tela->actSalvar->isEnabled());
    tela->actAceitar->Execute();
    tela->ActionList1.UpdateActions();
    EXPECT_TRUE(tela->actSalvar->isEnabled());
    FotografarWidget(*tela, QStringLiteral("fmDlgFerramentaCalcEstoqueMin_resultados"));
    tela->actSalvar->Execute();
    EXPECT_EQ(Consultar(QStringLiteral("select cast(nestoquemin as integer) from produtos where acodproduto = '0101'"))
                  .at(0)
                  .at(0)
                  .toInt(),
              24);
}

// Three similar products: 5 in stock; none with 2 on their way; -1 with
// nothing coming. Under them 3 products holding 4 units; the first in the
// window's colour, the second blue, the third red.
void SemelhantesDeTeste(TClientDataSet& D) {
    ASSERT_TRUE(D.Active());
    for (const auto& [filho, estoque, chegando] : {std::tuple{"0201", 5.0, 0.0}, {"0202", 0.0, 2.0}, {"0203", -1.0, 0.0}}) {
        D.Append();
        D.FieldByName(QStringLiteral("filho")).SetAsString(QLatin1String(filho));
        D.FieldByName(QStringLiteral("nestoqatual")).SetAsFloat(estoque);
        D.FieldByName(QStringLiteral("qtde_ag_chegada")).SetAsFloat(chegando);
        D.Post();
    }
}

QString FaixasDe(const TDBGrid& Grade) {
    QStringList r;
    for (const TDBGrid::TTrechoFaixa& t : Grade.TrechosFaixas())
        if (!t.Titulo.isEmpty()) r << t.Titulo;
    return r.join(u'|');
}

// The stock of the similar products summed under them, their rows red
// without stock and blue when goods are on their way; the tools' grids
// under their groups.
TEST_F(TelaSugestao, SemelhantesSomamEDestacamSemEstoque) {
    TFormPtr<TfrmDlgFerramentaCalcSugestaoCompra> tela(TForm::Create<TfrmDlgFerramentaCalcSugestaoCompra>());
    TFormPtr<TfrmDlgFerramentaCalcEstoqueMin> minimo(TForm::Create<TfrmDlgFerramentaCalcEstoqueMin>());
    const QString produto = QString::fromUtf8("Informações do produto|Estoque|Preços|Fabricante|Fornecedor|Marca|Grupo|"
                                              "Sub-Grupo|Data de Movimentação");
    EXPECT_EQ(FaixasDe(*tela->dbgResultados), produto);
    EXPECT_EQ(FaixasDe(*minimo->dbgResultados), produto);
    EXPECT_EQ(FaixasDe(*tela->dbgResumo),
              QString::fromUtf8("Informações do produto|Marca|Grupo|Sub-Grupo|Solicitação de Compra"));
    struct {
        const char* Nome;
        TDBGrid* Grade;
        TClientDataSet* Dados;
        bool Cores;
    } const casos[] = {
        {"suggestions", tela->dbgSemelhantesResultados, &tela->Model().cdsSemelhantesResultados, true},
        {"summary", tela->dbgSemelhantesResumo, &tela->Model().cdsSemelhantesResumo, true},
        {"minimum stock", minimo->dbgSemelhantesResultados, &minimo->Model().cdsSemelhantesResultados, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        SemelhantesDeTeste(*c.Dados);
        TColumns& colunas = c.Grade->Columns();
        TColumn& estoque = colunas[colunas.IndexOf(QStringLiteral("NESTOQATUAL"))];
        EXPECT_DOUBLE_EQ(c.Grade->ValorRodape(estoque).value<Currency>().ToDouble(), 4.0);
        EXPECT_EQ(c.Grade->TextoRodape(estoque).trimmed(), QStringLiteral("4"));
        QStringList cores;
        for (int linha = 0; linha < 3; ++linha) {
            const QVariant v = c.Grade->model()
                                   ->index(linha, colunas.IndexOf(QStringLiteral("NESTOQATUAL")))
                                   .data(Qt::ForegroundRole);
            const QColor cor = v.userType() == QMetaType::QBrush ? v.value<QBrush>().color() : v.value<QColor>();
            cores << (cor == QColor(Qt::red) ? QStringLiteral("red") : cor == QColor(Qt::blue) ? QStringLiteral("blue")
                                                                                                : QStringLiteral("-"));
        }
        EXPECT_EQ(cores.join(u','), c.Cores ? QStringLiteral("-,blue,red") : QStringLiteral("-,-,-"));
    }
    TDBGrid& resumo = *tela->dbgSemelhantesResumo;
    TColumns& colunas = resumo.Columns();
    EXPECT_EQ(resumo.TextoRodape(colunas[colunas.IndexOf(QStringLiteral("FILHO"))]), QStringLiteral("Qtde: 3"));
    EXPECT_EQ(resumo.TextoRodape(colunas[colunas.IndexOf(QStringLiteral("ADESCRICAO"))]), QStringLiteral("Estoque Total"));
}

class RelatorioSugestao : public TTelasSugestao {};

// Listed: below the minimum, or below the reorder point only; not listed:
// at the minimum and reorder point, inactive, or another brand when one is asked.
TEST_F(RelatorioSugestao, ListaAbaixoDoMinimoOuDoPontoComSugerido) {
    const struct {
        const char* Codigo;
        double Estoque, Minimo, Ressup, Maximo;
        const char* Marca;
        const char* Inativo;
    } produtos[] = {{"0101", 3, 5, 2, 10, "ACME", "F"},  {"0102", 6, 4, 8, 5, "ACME", "F"},
                    {"0103", 5, 5, 5, 10, "ACME", "F"},  {"0104", 1, 5, 2, 10, "ACME", "T"},
                    {"0105", 1, 5, 2, 10, "O'NEIL", "F"}};
    for (const auto& p : produtos)
        Produto(QString::fromLatin1(p.Codigo), p.Minimo, p.Estoque,
                {{QStringLiteral("npontoressup"), p.Ressup},
                 {QStringLiteral("nestoquemax"), p.Maximo},
                 {QStringLiteral("marca"), QString::fromLatin1(p.Marca)},
                 {QStringLiteral("linativo"), QString::fromLatin1(p.Inativo)}});
    NovoPedidoCompra(50, QStringLiteral("P"), QStringLiteral("P"));
    NovoItemPedido(50, 1, QStringLiteral("0101"), 4, 1);
    // The branch's own product below its minimum, and its open order of 0101: neither is this company's.
    Produto(QStringLiteral("0106"), 5, 1, {{QStringLiteral("marca"), QStringLiteral("ACME")},
                                           {QStringLiteral("acodempresa"), QStringLiteral("2")}});
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, acodempresa, "
                            "formapgto, tipo_frete, dataemissao) values (51, 51, 'C', 'P', 'P', 7, '2', '01', '1', "
                            "'2026-12-01')"));
    Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, quant_atend, valorunit, "
                            "nunid_trans, aunidade, status, acodempresa, desconto, npercipi) values (51, 1, '0101', 50, "
                            "0, 10, 1, 'UN', 'E', '2', 0, 0)"));

    TqrSugestaoDeCompra relatorio;
    relatorio.Abrir({QVariant(), QVariant(), QVariant(), QStringLiteral("ACME")});
    const QString texto = relatorio.Prepare().DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Marca : ACME"))) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QStringLiteral("ITEM 0101")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ITEM 0102")));
    for (const char* fora : {"ITEM 0103", "ITEM 0104", "ITEM 0105", "ITEM 0106"}) EXPECT_FALSE(texto.contains(QLatin1String(fora))) << fora;
    const int linha = texto.indexOf(QStringLiteral("ITEM 0101"));
    const QString resto = texto.mid(linha, texto.indexOf(QStringLiteral("ITEM 0102")) - linha);
    EXPECT_TRUE(resto.contains(QStringLiteral("\"7\""))) << qPrintable(resto);  // Sugerido
    EXPECT_TRUE(resto.contains(QStringLiteral("\"3\""))) << "pending on the order";
    EXPECT_TRUE(texto.contains(QStringLiteral("\"-1\""))) << "a maximum below the stock";
    EXPECT_TRUE(texto.contains(QStringLiteral("******* FIM *******")));

    // The brand is bound as a value: a quote in it changes nothing.
    relatorio.Abrir({QVariant(), QVariant(), QVariant(), QStringLiteral("O'NEIL")});
    EXPECT_TRUE(relatorio.Prepare().DumpText().contains(QStringLiteral("ITEM 0105")));
    relatorio.Abrir({});
    EXPECT_EQ(relatorio.TextoFiltros(), QStringLiteral("Marca: (Todos)"));
}

}  // namespace tst_fmDlgFerramentaCalcSugestaoCompra_impl

namespace tst_fmDlgFerramentaCalcSugestaoCompra_impl {

// Each comparison of the filter dialog gives the expression the model reads
// back; "Entre" alone shows the second value.
TEST_F(TelaSugestao, FiltroAdicionalPorComparacao) {
    TFormPtr<TfrmDlgAdicionarFiltroSugestaoCompra> dlg(TForm::Create<TfrmDlgAdicionarFiltroSugestaoCompra>());
    EXPECT_EQ(dlg->Expressao(), QStringLiteral("(previsao_consumo = 1)"));
    const char* const esperadas[] = {"(media = 2.5)",  "(media <> 2.5)", "(media < 2.5)",
                                     "(media <= 2.5)", "(media > 2.5)",  "(media >= 2.5)",
                                     "(media between 2.5 and 10)"};
    dlg->cboCampo->setCurrentIndex(1);
    dlg->edtValor1->SetAsFloat(2.5);
    dlg->edtValor2->SetAsFloat(10);
    dlg->show();
    for (int i = 0; i < 7; ++i) {
        dlg->cboComparacao->setCurrentIndex(i);
        EXPECT_EQ(dlg->Expressao(), QString::fromLatin1(esperadas[i]));
        EXPECT_EQ(dlg->edtValor2->isVisible(), i == 6) << esperadas[i];
    }
    // The model takes each of them.
    TFerramentaCalcSugestaoCompraModel model;
    for (const char* e : esperadas) model.AdicionarFiltro(QString::fromLatin1(e));
    EXPECT_EQ(model.Filtros().size(), 7);
}

// A value copied from the current summary row reaches every row the summary shows.
TEST_F(TelaSugestao, CopiarParaTodosNoResumo) {
    TFerramentaCalcSugestaoCompraModel model;
    model.SetPeriodo(TTelasSugestao::Periodo());
    model.SetDiasPeriodo(30);
    ASSERT_TRUE(model.Pesquisar());
    model.MarcarTodos(true);
    model.GerarResumo(true);
    TClientDataSet& r = model.GetResumo();
    ASSERT_EQ(r.RecordCount(), 2);
    r.Last();
    r.Edit();
    r.FieldByName(QStringLiteral("DETALHES")).SetAsString(QStringLiteral("COR CINZA"));
    r.Post();
    QStringList progresso;
    model.SetOnProgresso([&](const QString& t) { progresso << t; });
    model.CopiarParaTodos(QStringLiteral("DETALHES"), r);
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("Processando... 1/2"), QStringLiteral("Processando... 2/2")}));
    EXPECT_EQ(r.RecNo(), 2) << "the current row comes back";
    for (r.First(); !r.Eof(); r.Next())
        EXPECT_EQ(r.FieldByName(QStringLiteral("DETALHES")).AsString(), QStringLiteral("COR CINZA"));
}

}  // namespace tst_fmDlgFerramentaCalcSugestaoCompra_impl

namespace tst_fmDlgFerramentaCalcSugestaoCompra_impl {

// The codes the report's dialog accepts: an unknown group shows "(TODOS)",
// a supplier that is not a manufacturer is dropped, brands come trimmed.
TEST_F(RelatorioSugestao, DialogoDeParametrosFiltraSoOQueExiste) {
    NovoFornecedor(30, QStringLiteral("FABRICA TRINTA"), {{QStringLiteral("atipocadastro"), QStringLiteral("B")}});
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (4, 'HIDRAULICA')"));
    Produto(QStringLiteral("0101"), 1, 0, {{QStringLiteral("marca"), QStringLiteral("  ACME ")}});
    TFormPtr<TfrmDlgParamRelSugestaoCompra> dlg(TForm::Create<TfrmDlgParamRelSugestaoCompra>());
    EXPECT_EQ(dlg->cboMarca->itemText(0), QStringLiteral("Todos"));
    EXPECT_GE(dlg->cboMarca->findText(QStringLiteral("ACME")), 1);
    struct {
        int Classe, Fabricante;
        const char* NomeClasse;
        const char* NomeFabricante;
        int FabricanteFinal;
    } casos[] = {{4, 30, "HIDRAULICA", "FABRICA TRINTA", 30}, {9, 7, "(TODOS)", "(TODOS)", 0}, {0, 0, "(TODOS)", "(TODOS)", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        dlg->edtClasse->SetAsInteger(c.Classe);
        dlg->edtClasseExit();
        dlg->edtFabricante->SetAsInteger(c.Fabricante);
        dlg->edtFabricanteExit();
        EXPECT_EQ(dlg->edtNomeClasse->Text(), QString::fromLatin1(c.NomeClasse));
        EXPECT_EQ(dlg->edtNomeFabricante->Text(), QString::fromLatin1(c.NomeFabricante));
        EXPECT_EQ(dlg->Filtros().at(TqrSugestaoDeCompra::fFabricante),
                  c.FabricanteFinal ? QVariant(c.FabricanteFinal) : QVariant());
    }
    FotografarWidget(*dlg, QStringLiteral("fmDlgParamRelSugestaoCompra"));
}

}  // namespace tst_fmDlgFerramentaCalcSugestaoCompra_impl
