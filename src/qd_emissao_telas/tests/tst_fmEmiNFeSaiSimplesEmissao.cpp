// The notes without stock movement: the NF-e simple emission and the
// future-delivery billings. A future-delivery line takes a non-taxed
// situation from its product's rule (the NF-e by the rate legend, the model
// 1 always "041"), the NF-e's CFOP follows the recipient's state, and the
// simple emission offers only the "09" note types and writes nothing off.
#include "EmissaoSaiTeste.h"

#include <fmEmiNFeSaiSimplesEmissao.h>
#include <fmEmiNFeSaiVenda.h>

namespace tst_fmEmiNFeSaiSimplesEmissao_impl {

class TfrmEntregaFuturaTeste : public TfrmEmiNFeSaiEntregaFutura {
public:
    using TfrmEmiNFeSaiEntregaFutura::TfrmEmiNFeSaiEntregaFutura;
};

class TfrmNF1EntregaFuturaTeste : public TfrmEmiNF1SaiEntregaFutura {
public:
    using TfrmEmiNF1SaiEntregaFutura::TfrmEmiNF1SaiEntregaFutura;
};

class TSimplesEmissaoTest : public TEmissaoSaiTeste {
protected:
    TSimplesEmissaoTest() {
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                "class_trib_ibs_cbs) values (90, '09', 'SIMPLES FATURAMENTO', '000', '000001') "
                                "matching (id)"));
        NovoCliente(30, QStringLiteral("CLIENTE RJ"),
                    {{QStringLiteral("atipo"), QStringLiteral("J")},
                     {QStringLiteral("acgc"), QStringLiteral("11222333000181")},
                     {QStringLiteral("auf"), QStringLiteral("RJ")},
                     {QStringLiteral("acgf"), QStringLiteral("12345678")},
                     {QStringLiteral("cod_pais"), QStringLiteral("1058")}});
    }
    // The CST the screen's engine gives a line of "0001" with this rule.
    template <class Tela>
    QString CSTDaLinha(Tela& T, const char* Situacao, const char* Legenda) {
        Executar(QStringLiteral("update produtos set asituacaotrib = :s, alegendaaliquota = :l where acodproduto = '0001'"),
                 {{QStringLiteral("s"), QLatin1String(Situacao)}, {QStringLiteral("l"), QLatin1String(Legenda)}});
        TDataSet& i = T.Itens();
        i.Append();
        i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
        const QString cst = i.FieldByName(QStringLiteral("cst")).AsString();
        i.Cancel();
        return cst;
    }
};

}  // namespace tst_fmEmiNFeSaiSimplesEmissao_impl

using namespace tst_fmEmiNFeSaiSimplesEmissao_impl;

TEST_F(TSimplesEmissaoTest, FutureDeliveryLinesTakeANonTaxedSituation) {
    std::unique_ptr<TfrmEntregaFuturaTeste> nfe(TForm::Create<TfrmEntregaFuturaTeste>());
    std::unique_ptr<TfrmNF1EntregaFuturaTeste> nf1(TForm::Create<TfrmNF1EntregaFuturaTeste>());
    for (TfrmCustomEmiNotaFiscal* t : std::initializer_list<TfrmCustomEmiNotaFiscal*>{nfe.get(), nf1.get()})
        t->Dados().FieldByName(QStringLiteral("ACODCLIENTE")).SetAsInteger(1);
    const struct {
        const char *Situacao, *Legenda, *NFe, *Modelo1;
    } casos[] = {
        {"040", "T", "090", "041"},  // taxed
        {"160", "F", "190", "041"},  // substitution, imported origin
        {"040", "I", "041", "041"},  // exempt
        {"000", "", "041", "041"},   // no legend is no taxed one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Situacao) + "/" + c.Legenda);
        EXPECT_EQ(CSTDaLinha(*nfe, c.Situacao, c.Legenda), QLatin1String(c.NFe));
        EXPECT_EQ(CSTDaLinha(*nf1, c.Situacao, c.Legenda), QLatin1String(c.Modelo1));
    }
}

TEST_F(TSimplesEmissaoTest, TheFutureDeliveryCFOPFollowsTheRecipientsState) {
    std::unique_ptr<TfrmEntregaFuturaTeste> t(TForm::Create<TfrmEntregaFuturaTeste>());
    TField& cfop = t->Dados().FieldByName(QStringLiteral("CFOP"));
    EXPECT_EQ(cfop.AsString(), QStringLiteral("5922"));
    TField& cliente = t->Dados().FieldByName(QStringLiteral("ACODCLIENTE"));
    cliente.SetAsInteger(30);
    EXPECT_EQ(cfop.AsString(), QStringLiteral("6922"));
    cliente.SetAsInteger(1);
    EXPECT_EQ(cfop.AsString(), QStringLiteral("5922"));
}

TEST_F(TSimplesEmissaoTest, TheSimpleEmissionOffersOnlyKind09) {
    // The sale type 1 exists too; a new note stands on the simple-emission one.
    std::unique_ptr<TfrmEntregaFuturaTeste> t(TForm::Create<TfrmEntregaFuturaTeste>());
    EXPECT_EQ(t->Dados().FieldByName(QStringLiteral("TIPO_NOTA_ID")).AsInteger(), 90);
    EXPECT_EQ(t->Dados().FieldByName(QStringLiteral("ATIPO")).AsString(), QStringLiteral("09"));
}
