#include "TelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <EncdDecd.h>
#include <dmConfig.h>
#include <fmDlgSelecionarSolicitacoesCompras.h>
#include <uAppCore.h>
#include <ztDBCtrls.h>

#include <QdFotos.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_fmDlgSelecionarSolicitacoesCompras_impl {

using TSelecao = TfrmDlgSelecionarSolicitacoesCompras;

// Requests 1 to 6 (ids = codes): 1 and 2 approved of product 0010 (1 in
// process), 3 pending of 0010, 4 approved of 0020, 5 approved of 0030 (no
// stock row), 6 approved of 0020 already on purchase order 50.
class TfrmDlgSelecionarSolicitacoesComprasTest : public TTelasCompras {
protected:
    TfrmDlgSelecionarSolicitacoesComprasTest() {
        NovoProduto(QStringLiteral("0030"), {}, {});
        Executar(QStringLiteral("update produtos set icodforn = 8, adescricao = 'PORCA D''AGUA' where acodproduto = '0020'"));
        NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0010"), 4,
                        {{QStringLiteral("descricao_produto"), QStringLiteral("PARAFUSO")}});
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0010"), 6,
                        {{QStringLiteral("descricao_produto"), QStringLiteral("PARAFUSO")}});
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0010"), 1,
                        {{QStringLiteral("descricao_produto"), QStringLiteral("PARAFUSO")},
                         {QStringLiteral("dh_criacao"), QStringLiteral("2026-06-01 10:00")}});
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0020"), 2,
                        {{QStringLiteral("descricao_produto"), QStringLiteral("PORCA D'AGUA")},
                         {QStringLiteral("dh_criacao"), QStringLiteral("2026-01-01 10:00")}});
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0030"), 3);
        NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0020"), 5);
        NovoPedidoCompra(50, QStringLiteral("A"));
        NovoItemPedido(50, 1, QStringLiteral("0010"), 10);
        NovoItemPedido(50, 2, QStringLiteral("0020"), 5);
        Vincular(50, 6, QStringLiteral("0020"));
        Executar(QStringLiteral("insert into itemspedido_solicitacoes (id, solicitacao_compra_id, pedido_id, "
                                "acodproduto) values (2, 2, 50, '0010')"));
    }
    ~TfrmDlgSelecionarSolicitacoesComprasTest() override { Dlg.reset(); }

    TSelecao* Abrir(const QJsonObject& Parametros) {
        Dlg.reset();  // the last one stores its station choice first
        Dlg.reset(TForm::Create<TSelecao>());
        Dlg->LerParametros(Parametros);
        Dlg->Carregar();
        Dlg->AplicarFiltro();
        return Dlg.get();
    }
    // The counter under the product's code, as the grid paints it.
    QString Rodape() {
        TDBGrid& g = *Dlg->dbgSolicitacoes;
        return g.TextoRodape(g.Columns()[g.Columns().IndexOf(QStringLiteral("ACODPRODUTO"))]);
    }
    // The shown rows as "code:marked".
    QString Linhas() {
        QStringList r;
        TClientDataSet& d = Dlg->cdsSolicitacoes;
        for (d.First(); !d.Eof(); d.Next())
            r << d.FieldByName(QStringLiteral("CODIGO_SC")).AsString() + u':' +
                     d.FieldByName(QStringLiteral("SELECIONADO")).AsString();
        return r.join(u',');
    }
    void Marcar(int Codigo, bool Marca = true) {
        TClientDataSet& d = Dlg->cdsSolicitacoes;
        ASSERT_TRUE(d.Locate(QStringLiteral("CODIGO_SC"), Codigo, {}));
        d.Edit();
        d.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(Marca ? QStringLiteral("T") : QStringLiteral("F"));
        d.Post();
    }
    static QStringList Codigos(const QJsonObject& Resposta) {
        QStringList r;
        for (const QJsonValue& v : Resposta.value(QStringLiteral("produtos")).toArray())
            r << QString::number(v.toObject().value(QStringLiteral("codigo_sc")).toInt());
        return r;
    }

    std::unique_ptr<TSelecao> Dlg;
};

}  // namespace tst_fmDlgSelecionarSolicitacoesCompras_impl

using namespace tst_fmDlgSelecionarSolicitacoesCompras_impl;

// Each caller sees the requests its target may still take: a new order none
// linked to an order, an order line its product's not on that line, a
// quotation none of a product it already has; never a product without stock
// in the sector, never a pending one unless the order line shows them.
TEST_F(TfrmDlgSelecionarSolicitacoesComprasTest, EachModeListsWhatItsTargetMayStillTake) {
    Executar(QStringLiteral("insert into cotacao (row_id, codigo, status, acodempresa, data_termino) values (7, 7, "
                            "'A', '1', '2026-12-31')"));
    Executar(QStringLiteral("insert into cotacao_itens (row_id, cotacao_id, num_item, acodproduto, qtde) values (1, "
                            "7, 1, '0020', 1)"));
    struct {
        const char* Nome;
        QJsonObject Parametros;
        const char* Linhas;
    } const casos[] = {
        {"new order", {{"pedido_id", -1}, {"selecionar_todos", true}}, "1:T,4:T"},
        {"new order, none marked", {{"pedido_id", -1}, {"selecionar_todos", false}}, "1:F,4:F"},
        {"quotation", {{"cotacao_id", 7}, {"selecionar_todos", false}}, "1:F,2:F"},
        {"order line",
         {{"pedido_id", 50}, {"pedido_item_id", 1}, {"pedido_cod_produto", "0010"}, {"selecionar_todos", true}},
         "1:T"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Abrir(c.Parametros);
        EXPECT_EQ(Linhas(), QString::fromLatin1(c.Linhas));
    }
    // The order line shows its pending requests when asked, on silver, and refuses to mark them.
    ASSERT_TRUE(Dlg->chkOcultarNaoAprovadas->isVisibleTo(Dlg.get()));
    Dlg->chkOcultarNaoAprovadas->setChecked(false);
    EXPECT_EQ(Linhas(), QStringLiteral("1:T,3:F"));
    EXPECT_EQ(Rodape(), QStringLiteral("Qt: 1/2"));
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : Dlg->dbgSolicitacoes->TrechosFaixas()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'),
              QString::fromUtf8("|Informações do Produto|||||Informações da Solicitação de Compra"));
    TClientDataSet& d = Dlg->cdsSolicitacoes;
    ASSERT_TRUE(d.Locate(QStringLiteral("CODIGO_SC"), 3, {}));
    TCellStyle estilo;
    Dlg->dbgSolicitacoes->OnGetCellStyle(0, Dlg->dbgSolicitacoes->Columns()[2], estilo);
    EXPECT_EQ(estilo.Background, QColor(192, 192, 192));
    EXPECT_EQ(Erro([&] { d.Edit(); }),
              QString::fromUtf8("Não é possível adicionar uma solicitação de compra que não foi aprovada ao pedido de compra"));
    EXPECT_EQ(Linhas(), QStringLiteral("1:T,3:F"));
}

// The typed text is only text: a quote filters like any other character.
TEST_F(TfrmDlgSelecionarSolicitacoesComprasTest, FilterHidesMarkedRowsFromOkAndTakesAQuoteLiterally) {
    Abrir({{"selecionar_todos", true}});
    ASSERT_EQ(Linhas(), QStringLiteral("1:T,4:T"));
    Dlg->edtFiltro->SetText(QStringLiteral("d'a"));
    EXPECT_EQ(Linhas(), QStringLiteral("4:T"));
    EXPECT_EQ(Rodape(), QStringLiteral("Qt: 1/1"));
    Dlg->SelecionarCampoFiltro(TSelecao::FiltroCodigo);
    EXPECT_EQ(Dlg->edtFiltro->Text(), QString()) << "a new field clears the text";
    Dlg->edtFiltro->SetText(QStringLiteral("001"));
    EXPECT_EQ(Linhas(), QStringLiteral("1:T"));
    Dlg->btnOkClick();
    ASSERT_EQ(Dlg->ModalResult(), mrOk);
    QJsonObject resposta;
    Dlg->PreencherResultado(resposta);
    EXPECT_EQ(Codigos(resposta), QStringList{"1"}) << "request 4 is marked but hidden";

    Dlg->MarcarTodos(false);
    Dlg->SetModalResult(mrNone);
    EXPECT_EQ(Erro([&] { Dlg->btnOkClick(); }),
              QString::fromUtf8("Nenhuma solicitação de compra foi selecionada. Verifique e tente novamente"));
    EXPECT_EQ(Dlg->ModalResult(), mrNone);
}

TEST_F(TfrmDlgSelecionarSolicitacoesComprasTest, InProcessChoiceHidesThemAndSurvivesTheNextOpening) {
    Abrir({});
    ASSERT_TRUE(Dlg->chkEmProcesso->isChecked());
    Dlg->chkEmProcesso->setChecked(false);
    EXPECT_EQ(Linhas(), QStringLiteral("4:F"));
    Abrir({});
    EXPECT_FALSE(Dlg->chkEmProcesso->isChecked());
    EXPECT_EQ(Linhas(), QStringLiteral("4:F"));
    FotografarWidget(*Dlg, QStringLiteral("selecionar_solicitacoes_compras"));
}

// What the quotation screen reads back: product data, serialised supplier
// values, the last purchase in ISO form, and the candidate suppliers once each.
TEST_F(TfrmDlgSelecionarSolicitacoesComprasTest, AnswerCarriesProductDataAndEachCandidateSupplierOnce) {
    Parametro(QStringLiteral("tipo_inc_forn_auto_cotacao = 3"));
    Executar(QStringLiteral("update fornecedor set acgc = '11222333000181', aemail = 'x@y.com' where acodfornecedor in (8, 9)"));
    Executar(QStringLiteral("update fornecedor set cod_pais = '0249' where acodfornecedor = 9"));
    Executar(QStringLiteral("update produtos set dultimacompra = '2024-03-05 14:30:00' where acodproduto = '0020'"));
    Executar(QStringLiteral("insert into produtos_fornecedores (id, acodempresa, acodproduto, acodfornecedor) values "
                            "(1, '1', '0020', 8)"));
    Executar(QStringLiteral("insert into produtos_fornecedores (id, acodempresa, acodproduto, acodfornecedor) values "
                            "(2, '1', '0020', 9)"));
    Abrir({{"selecionar_todos", true}});
    QJsonObject resposta;
    Dlg->PreencherResultado(resposta);
    const QJsonArray produtos = resposta.value(QStringLiteral("produtos")).toArray();
    ASSERT_EQ(produtos.size(), 2);
    const QJsonObject porca = produtos[1].toObject();
    EXPECT_EQ(porca.value(QStringLiteral("codigo")).toString(), QStringLiteral("0020"));
    EXPECT_EQ(porca.value(QStringLiteral("qtde")).toDouble(), 2.0);
    EXPECT_EQ(porca.value(QStringLiteral("aunidade")).toString(), QStringLiteral("UN"));
    EXPECT_EQ(TVarSerialization::Deserialize(DecodeBase64(porca.value(QStringLiteral("icodforn")).toString().toLatin1())),
              QVariant(8));
    const QString nome = porca.value(QStringLiteral("nome_ult_forn")).toString();
    EXPECT_EQ(TVarSerialization::Deserialize(DecodeBase64(nome.toLatin1())), QVariant(QStringLiteral("MARTINS & CIA")));
    EXPECT_TRUE(porca.value(QStringLiteral("data_ult_compra")).toString().startsWith(QStringLiteral("2024-03-05T14:30:00.000")));
    QStringList fornecedores;
    for (const QJsonValue& f : porca.value(QStringLiteral("fornecedores")).toArray())
        fornecedores << QString::number(f.toObject().value(QStringLiteral("acodfornecedor")).toInt()) + u'=' +
                            f.toObject().value(QStringLiteral("cpf_cnpj")).toString();
    EXPECT_EQ(fornecedores, (QStringList{"8=11222333000181", "9="})) << "8 is both the product's and in its list";
    const QJsonObject parafuso = produtos[0].toObject();
    EXPECT_EQ(parafuso.value(QStringLiteral("fornecedores")).toArray().size(), 0);
    EXPECT_EQ(TVarSerialization::Deserialize(DecodeBase64(parafuso.value(QStringLiteral("cod_ult_forn")).toString().toLatin1())),
              QVariant()) << "a null travels as the serialised null";
    EXPECT_EQ(parafuso.value(QStringLiteral("data_ult_compra")).toString(), QString());
}

TEST_F(TfrmDlgSelecionarSolicitacoesComprasTest, SelecionarEmptiesTheParametersAndCancelLeavesThemEmpty) {
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    QJsonObject parametros{{"pedido_id", -1}, {"pedido_numero", -1}, {"selecionar_todos", false}};
    EXPECT_FALSE(TSelecao::Selecionar(parametros));
    EXPECT_TRUE(parametros.isEmpty());

    Modal.Esperar([](TForm& F) {
        auto& d = static_cast<TSelecao&>(F);
        d.MarcarTodos(true);
        d.btnOkClick();
        return int(F.ModalResult());
    });
    EXPECT_TRUE(TSelecao::Selecionar(parametros));
    EXPECT_EQ(parametros.keys(), QStringList{"produtos"});
    EXPECT_EQ(Codigos(parametros), (QStringList{"1", "4"}));
}
