// The promotional price-table screen: products found by the filter frame and
// added (twice, still one item each), discounts applied to all items or to
// those not yet calculated, the save of a new table, and a refused save that
// keeps everything typed.
#include "BancoCadastrosAuxiliares.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DataSetModel.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <dmTabelaPrecos.h>
#include <fmCadTabelaPrecos.h>
#include <fmDlgPesquisaTabelaPrecos.h>
#include <frFiltrosTabelaPrecos.h>
#include <uCriteriaImpl.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>

namespace tst_fmCadTabelaPrecos_impl {

class TfrmCadTabelaPrecosTest : public TBancoCadastrosAuxiliares {
protected:
    TfrmCadTabelaPrecosTest() {
        RegistrarClassesCriteria();
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('TAB_PRECO', 'TAB_PRECO')"));
        NovoUsuario(9, QStringLiteral("PROMOTOR"));
        Direitos("TTTTTT", 9);
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("nprecovendaliq"), 20.00},
                                             {QStringLiteral("nprecovenda"), 21.00},
                                             {QStringLiteral("nestoqatual"), 5},
                                             {QStringLiteral("linativo"), QStringLiteral("F")}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("nprecovendaliq"), 10.00},
                                             {QStringLiteral("nprecovenda"), 11.00},
                                             {QStringLiteral("linativo"), QStringLiteral("F")}});
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("nprecovendaliq"), 8.00},
                                             {QStringLiteral("nprecovenda"), 9.00},
                                             {QStringLiteral("nestoqatual"), 2},
                                             {QStringLiteral("linativo"), QStringLiteral("F")}});
    }
    ~TfrmCadTabelaPrecosTest() override { LiberarClassesCriteria(); }

    // A new table typed on the screen, in force from today for a week.
    TfrmCadTabelaPrecos* NovaTabela(const QString& Descricao) {
        auto* f = Abrir<TfrmCadTabelaPrecos>();
        f->actDataSetInsert->Execute();
        Digitar(f->edtDescricao, Descricao);
        Digitar(f->edtDhFimVigencia, FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), EndOfTheDay(Date() + 7)));
        return f;
    }
    static QString Itens(TfrmCadTabelaPrecos& F, const char* Campo) {
        TClientDataSet& itens = F.TabelaPrecos()->Itens();
        QStringList linhas;
        for (itens.First(); !itens.Eof(); itens.Next())
            linhas << itens.FieldByName(QStringLiteral("acodproduto")).AsString() + u'=' +
                          itens.FieldByName(QLatin1String(Campo)).DisplayText();
        linhas.sort();
        return linhas.join(u';');
    }
    static void Adicionar(TfrmCadTabelaPrecos& F, int Modo) {
        F.cboAdicionar->setCurrentIndex(Modo);
        F.actAdicionarItens->Execute();
    }
    static void Desconto(TfrmCadTabelaPrecos& F, double Percentual, int Em) {
        F.edtPercDesconto->SetAsFloat(Percentual);
        F.cboAplicarDescEm->setCurrentIndex(Em);
        F.AtualizarAcoes();
        F.actAplicarDesconto->Execute();
    }
};

}  // namespace tst_fmCadTabelaPrecos_impl

using namespace tst_fmCadTabelaPrecos_impl;

// The first search lists the products in stock; adding them all twice leaves
// one item each; a discount on all items, then one on those not yet
// calculated after more products came in; the table is saved with its items.
TEST_F(TfrmCadTabelaPrecosTest, ProductsAreAddedDiscountedAndSaved) {
    TfrmCadTabelaPrecos* f = NovaTabela(QStringLiteral("SEMANA DO CLIENTE"));
    EXPECT_EQ(f->PageControl1->currentWidget(), f->tbsFiltros);
    f->actPesquisarItens->Execute();
    ASSERT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->PageControl1->currentWidget(), f->tbsResultados);
    EXPECT_EQ(f->qryPesquisa.RecordCount(), 2);  // 0002 has no stock

    // A second click on a title of the results sorts them the other way.
    TColumns& resultados = f->dbgResultados->Columns();
    TColumn& estoque = resultados[resultados.IndexOf(QStringLiteral("NESTOQATUAL"))];
    for (const char* esperado : {"0003;0001", "0001;0003"}) {
        f->dbgResultados->OnTitleClick(estoque);
        QStringList codigos;
        for (f->qryPesquisa.First(); !f->qryPesquisa.Eof(); f->qryPesquisa.Next())
            codigos << f->qryPesquisa.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        EXPECT_EQ(codigos.join(u';'), QLatin1String(esperado));
    }

    f->cboAdicionar->setCurrentIndex(TfrmCadTabelaPrecos::adSelecionados);
    f->actAdicionarItens->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Selecione pelo menos um registro e tente novamente"));
    Adicionar(*f, TfrmCadTabelaPrecos::adTodos);
    Adicionar(*f, TfrmCadTabelaPrecos::adTodos);
    ASSERT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->PageControl1->currentWidget(), f->tbsItens);
    EXPECT_EQ(Itens(*f, "desc_aplicado"), QStringLiteral("0001=F;0003=F"));

    for (const double invalido : {0.0, 100.0}) {
        Desconto(*f, invalido, TfrmCadTabelaPrecos::dscTodos);
        EXPECT_EQ(Mensagem(), QStringLiteral("Informe um percentual de desconto válido e tente novamente"));
    }
    f->cboPrecoACalcular->setCurrentIndex(TTabelaPrecos::pcVarejoVista);
    Desconto(*f, 10, TfrmCadTabelaPrecos::dscTodos);
    ASSERT_EQ(Mensagem(), QString());
    EXPECT_EQ(Itens(*f, "nprecovendaliq"), QStringLiteral("0001=18,00;0003=7,20"));
    EXPECT_EQ(Itens(*f, "nprecovenda"), QStringLiteral("0001=0,00;0003=0,00"));

    // Every product now, 0002 comes in without a discount; only it takes the next one.
    f->PageControl1->setCurrentWidget(f->tbsFiltros);
    f->fmeFiltros->chkEstoque->setChecked(false);
    f->actPesquisarItens->Execute();
    Adicionar(*f, TfrmCadTabelaPrecos::adTodos);
    Desconto(*f, 50, TfrmCadTabelaPrecos::dscNaoCalculados);
    EXPECT_EQ(Itens(*f, "nprecovendaliq"), QStringLiteral("0001=18,00;0002=5,00;0003=7,20"));
    FotografarWidget(*f, QStringLiteral("fmCadTabelaPrecos_itens"));

    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_EQ(Mensagem(), QString());
    const QString id = Valor(QStringLiteral("select id from tabela_precos"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("%1").arg(id.toInt(), 6, 10, QChar(u'0')));
    EXPECT_EQ(Valor(QStringLiteral("select list(acodproduto || '=' || cast(nprecovendaliq as numeric(15, 2)), ';') "
                                   "from (select * from tabela_precos_it order by acodproduto)")),
              QStringLiteral("0001=18.00;0002=5.00;0003=7.20"));

    // Deleted, once confirmed, with its items.
    Caixas.Responder(IDYES);
    f->AtualizarAcoes();
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Caixas.Caixas().value(0).Texto, QStringLiteral("Quer realmente excluir o registro?"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Tabela de preços excluída com sucesso"));
    Caixas.Limpar();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tabela_precos_it")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tabela_precos")), QStringLiteral("0"));
    EXPECT_EQ(f->edtCodigo->Text(), QString());
}

// A table sharing a product with another one in force is refused with the
// product and that table named; the screen keeps the description, the
// period and every item, and nothing reaches the database.
// The items stand under the product's identification and under each price's
// band its base, discount and result; the results' six prices under one band.
TEST_F(TfrmCadTabelaPrecosTest, ColumnsStandUnderTheirBands) {
    TfrmCadTabelaPrecos* f = NovaTabela(QStringLiteral("BANDAS"));
    f->resize(4200, 700);
    const auto faixas = [&](QWidget* Aba, TDBGrid* Grade) {
        f->PageControl1->setCurrentWidget(Aba);
        QCoreApplication::processEvents();
        QStringList r;
        for (const TDBGrid::TTrechoFaixa& t : Grade->TrechosFaixas()) r << t.Titulo;
        return r.join(u'|');
    };
    EXPECT_EQ(faixas(f->tbsItens, f->dbgItens),
              QString::fromUtf8("|Identificação do Produto|Preço de venda varejo à vista|Preço de venda varejo à prazo|"
                                "Preço de venda atacado à vista|Preço de venda atacado à prazo|Preço de venda A|"
                                "Preço de venda B"));
    TColumns& itens = f->dbgItens->Columns();
    EXPECT_EQ(itens[itens.IndexOf(QStringLiteral("npreco_b"))].Title().Caption(), QStringLiteral("Calculado"));
    EXPECT_EQ(faixas(f->tbsResultados, f->dbgResultados), QString::fromUtf8("|||||Preço de Venda||"));
}

TEST_F(TfrmCadTabelaPrecosTest, ARefusedSaveKeepsWhatWasTyped) {
    Executar(QStringLiteral("insert into tabela_precos (id, acodempresa, descricao, dh_inicio, dh_fim) values (7, "
                            "'1', 'JÁ VIGENTE', :a, :b)"),
             {{QStringLiteral("a"), ToQDateTime(Date() - 1)}, {QStringLiteral("b"), ToQDateTime(Date() + 30)}});
    Executar(QStringLiteral("insert into tabela_precos_it (id, tabela_id, acodproduto) values (70, 7, '0003')"));
    TfrmCadTabelaPrecos* f = NovaTabela(QStringLiteral("CONCORRENTE"));
    f->actPesquisarItens->Execute();
    Adicionar(*f, TfrmCadTabelaPrecos::adTodos);
    Desconto(*f, 10, TfrmCadTabelaPrecos::dscTodos);
    ASSERT_EQ(Mensagem(), QString());
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("O item 0003-PRODUTO 0003 já consta em uma tabela vigente.\r\nTabela: "
                                         "00007-JÁ VIGENTE"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tabela_precos")), QStringLiteral("1"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("CONCORRENTE"));
    EXPECT_EQ(Itens(*f, "nprecovendaliq"), QStringLiteral("0001=18,00;0003=7,20"));
    EXPECT_TRUE(f->TabelaPrecos()->Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0001")));

    // Without the conflicting item the same table goes.
    ASSERT_TRUE(f->TabelaPrecos()->Itens().Locate(QStringLiteral("acodproduto"), QStringLiteral("0003")));
    f->TabelaPrecos()->Itens().Delete();
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_EQ(Mensagem(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select list(acodproduto) from tabela_precos_it where tabela_id <> 7")),
              QStringLiteral("0001"));
}

// The search finds the company's tables by code, description or the day the
// validity starts, never the other company's; the table picked loads.
TEST_F(TfrmCadTabelaPrecosTest, TheSearchFindsTheCompanysTables) {
    const struct {
        int Id;
        const char* Empresa;
        const char* Descricao;
        TDateTime Inicio;
    } tabelas[] = {{1, "1", "NATAL", EncodeDate(2026, 12, 1)},
                   {2, "2", "NATAL FILIAL", EncodeDate(2026, 12, 1)},
                   {3, "1", "PÁSCOA", EncodeDate(2026, 4, 1) + 0.75}};
    for (const auto& t : tabelas)
        Executar(QStringLiteral("insert into tabela_precos (id, acodempresa, descricao, dh_inicio, dh_fim) values "
                                "(:i, :e, :d, :a, :b)"),
                 {{QStringLiteral("i"), t.Id},
                  {QStringLiteral("e"), QLatin1String(t.Empresa)},
                  {QStringLiteral("d"), QString::fromUtf8(t.Descricao)},
                  {QStringLiteral("a"), ToQDateTime(t.Inicio)},
                  {QStringLiteral("b"), ToQDateTime(t.Inicio + 10)}});
    using D = TfrmDlgPesquisaTabelaPrecos;
    const struct {
        int Campo;
        const char* Texto;
        QList<int> Listados;
    } casos[] = {
        {D::CampoDescricao, "NAT", {1}},
        {D::CampoDescricao, "", {1, 3}},
        {D::CampoCodigo, "2", {}},
        {D::CampoCodigo, "3", {3}},
        {D::CampoInicioVigencia, "01/04/2026", {3}},
        {D::CampoFimVigencia, "11/12/2026", {1}},
    };
    for (const auto& c : casos) {
        QList<int> listados;
        PesquisaRoteirizada::Escolher(FModal, c.Campo, QString::fromUtf8(c.Texto), QStringLiteral("ID"), 1, &listados);
        IBundlePtr dados;
        TfrmDlgPesquisaTabelaPrecos::Pesquisar(dados);
        EXPECT_EQ(listados, c.Listados) << c.Campo << " " << c.Texto;
    }
    EXPECT_EQ(Mensagem(), QString());

    auto* f = Abrir<TfrmCadTabelaPrecos>();
    PesquisaRoteirizada::Escolher(FModal, D::CampoDescricao, QStringLiteral("PÁS"), QStringLiteral("ID"), 3);
    f->spdFind->click();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("3"));
    // Leaving the code box loads the table found.
    ASSERT_TRUE(QdTeste::Ativar(f));
    f->edtCodigo->setFocus();
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("PÁSCOA"));
    EXPECT_EQ(f->edtDhInicioVigencia->text(), QStringLiteral("01/04/2026 18:00:00"));
    EXPECT_EQ(f->edtStatusVigencia->text(), QStringLiteral("Fora da Vigência"));
}
