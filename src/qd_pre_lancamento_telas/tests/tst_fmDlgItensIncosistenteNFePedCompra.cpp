// The list of an order's items that a note received otherwise: what it is
// given, what it shows and how the answer comes back.
#include <fmDlgItensIncosistenteNFePedCompra.h>

#include <DBGrids.h>
#include <Forms.h>
#include <System.h>
#include <ztButton.h>

#include <QdFotos.h>
#include <QdTelas.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_fmDlgItensIncosistenteNFePedCompra_impl {

using T = TfrmDlgItensIncosistenteNFePedCompra;

QJsonObject Produto(const char* Codigo, const char* Descricao, double QuantPed, double VrPed, double QuantNF,
                    double VrNF) {
    return {{"acodproduto", Codigo},
            {"areferencia", QStringLiteral("REF-") + QLatin1String(Codigo)},
            {"adescricao", QString::fromUtf8(Descricao)},
            {"aunidade", "UN"},
            {"quant_ped", QuantPed},
            {"vr_unit_ped", VrPed},
            {"quant_nf", QuantNF},
            {"vr_unit_nf", VrNF}};
}

QJsonObject TresProdutos() {
    return {{"produtos", QJsonArray{Produto("0020", "BROCA 8MM", 10, 12.5, 8, 12.5),
                                    Produto("0010", "ARRUELA LISA", 100, 0.35, 100, 0.4),
                                    Produto("0030", "CHAVE DE FENDA ÁGIL", 5, 1234.5, 0, 0)}}};
}

// The column's texts from the first row to the last, as the grid shows them.
QStringList Coluna(T& D, const char* Campo) {
    QStringList textos;
    for (D.cdsDados.First(); !D.cdsDados.Eof(); D.cdsDados.Next())
        textos << D.cdsDados.FieldByName(QLatin1String(Campo)).DisplayText();
    return textos;
}

class TItensIncosistentesTest : public ::testing::Test {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

TEST_F(TItensIncosistentesTest, TheRowsAreShownAsGivenWithTheirCount) {
    const QJsonObject dados = TresProdutos();
    Modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<T&>(Form);
        EXPECT_EQ(d.dbgResultados->TextoRodape(d.dbgResultados->Columns()[0]), QStringLiteral("Qtd Reg: 3"));
        // The count under the product code; the product's, the order's and the note's columns under their bands.
        EXPECT_EQ(d.dbgResultados->Columns()[0].FieldName(), QStringLiteral("ACODPRODUTO"));
        QStringList faixas;
        for (const TDBGrid::TTrechoFaixa& t : d.dbgResultados->TrechosFaixas()) faixas << t.Titulo;
        EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("Informações do Produto|Ped. Compra|NF-e"));
        EXPECT_EQ(Coluna(d, "ACODPRODUTO"), QStringList({"0020", "0010", "0030"}));
        EXPECT_EQ(Coluna(d, "ADESCRICAO")[2], QString::fromUtf8("CHAVE DE FENDA ÁGIL"));
        EXPECT_EQ(Coluna(d, "QUANT_NF"), QStringList({"8", "100", "0"}));
        EXPECT_EQ(Coluna(d, "VR_UNIT_PED"), QStringList({"12,50", "0,35", "1.234,50"}));
        EXPECT_EQ(Coluna(d, "VR_UNIT_NF"), QStringList({"12,50", "0,40", "0,00"}));
        EXPECT_EQ(d.dbgResultados->Columns()[2].Title().Caption(), QString::fromUtf8("Descrição"));
        EXPECT_TRUE(d.dbgResultados->Columns()[4].ReadOnly());
        EXPECT_FALSE(d.dbgResultados->Columns()[6].ReadOnly());
        d.cdsDados.First();
        FotografarWidget(d, QStringLiteral("fmDlgItensIncosistenteNFePedCompra"));
        return int(mrOk);
    });
    EXPECT_TRUE(T::Exibir(&dados));
}

TEST_F(TItensIncosistentesTest, OnlyTheYesButtonGoesOn) {
    const QJsonObject dados = TresProdutos();
    const struct {
        const char* Caso;
        std::function<void(T&)> Acao;
        bool Continua;
    } casos[] = {
        {"Sim", [](T& d) { d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click(); }, true},
        {"Não", [](T& d) { d.findChild<TztButton*>(QStringLiteral("btnCancela"))->Click(); }, false},
        {"fechar a janela", [](T& d) { d.close(); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Modal.Esperar([&](TForm& Form) {
            auto& d = dynamic_cast<T&>(Form);
            c.Acao(d);
            return int(d.ModalResult());
        });
        EXPECT_EQ(T::Exibir(&dados), c.Continua);
    }
}

TEST_F(TItensIncosistentesTest, TitleClicksSortAscendingThenDescending) {
    const QJsonObject dados = TresProdutos();
    Modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<T&>(Form);
        TColumn& descricao = d.dbgResultados->Columns()[2];
        T::OrdenarPorColuna(descricao, *d.dbgResultados, d.cdsDados);
        EXPECT_EQ(Coluna(d, "ACODPRODUTO"), QStringList({"0010", "0020", "0030"}));
        EXPECT_EQ(d.dbgResultados->SortMarker(descricao), smUp);
        T::OrdenarPorColuna(descricao, *d.dbgResultados, d.cdsDados);
        EXPECT_EQ(Coluna(d, "ACODPRODUTO"), QStringList({"0030", "0020", "0010"}));
        EXPECT_EQ(d.dbgResultados->SortMarker(descricao), smDown);
        // Rows given later go in under the user's order.
        d.Carregar(QJsonObject{{"produtos", QJsonArray{Produto("0040", "BUCHA 6", 1, 1, 2, 1)}}});
        EXPECT_EQ(d.cdsDados.IndexName(), QStringLiteral("idx_ADESCRICAO$Desc"));
        EXPECT_EQ(Coluna(d, "ACODPRODUTO"), QStringList({"0030", "0040", "0020", "0010"}));
        return int(mrCancel);
    });
    T::Exibir(&dados);
}

TEST_F(TItensIncosistentesTest, NothingToShowIsReportedAndAMissingListRaises) {
    const QJsonObject vazio{{"produtos", QJsonArray{}}};
    EXPECT_FALSE(T::Exibir(&vazio));
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(
        Caixas.Ultima(),
        (QdTeste::TCaixa{QString::fromUtf8("Não foi encontrado nenhum item para exibir na listagem de "
                                           "incosistências"),
                         QString::fromUtf8("Lançaamento de NF-e por pedido de compras"), MB_OK | MB_ICONINFORMATION}));
    EXPECT_EQ(Modal.Executados(), 0);
    try {
        T::Exibir(nullptr);
        FAIL() << "sem dados";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Ocorreu um erro ao tentar exibir os itens inconsistentes. Entre em "
                                                 "contato com a Balvenforge"));
    }
}

}  // namespace tst_fmDlgItensIncosistenteNFePedCompra_impl
