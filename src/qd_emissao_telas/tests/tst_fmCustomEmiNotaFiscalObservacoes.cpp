// The fiscal texts the emission form keeps by itself: the IPI line of the
// observations, the ICMS credit line, the products' standard observations
// and the flag that shows the approximate tax burden.
#include "EmissaoFormTeste.h"

#include <uMotorFiscalNota.h>

#include <QCheckBox>

namespace tst_fmCustomEmiNotaFiscalObservacoes_impl {

struct TAcesso : TfrmTesteEmiNota {
    using TfrmCustomEmiNotaFiscal::AtualizarDestaqueTributos;
    using TfrmCustomEmiNotaFiscal::AtualizarObservacaoIPI;
    using TfrmCustomEmiNotaFiscal::chkDestacarICMS;
    using TfrmCustomEmiNotaFiscal::DestacarICMSCreditoAdquirente;
};

class TObservacoesTest : public TEmissaoFormTeste {
protected:
    TField& Campo(const char* Nome) { return Form().Dados().FieldByName(QLatin1String(Nome)); }
    // The note's IPI total as the totals leave it (its own change would
    // recompute the totals from the lines).
    void DefinirIPI(double Valor) {
        Form().Motor().DesativarEventosCabecalho(true);
        Campo("VALOR_IPI").SetAsCurrency(Currency(Valor));
        Form().Motor().DesativarEventosCabecalho(false);
    }
};

const QString Credito = QString::fromUtf8("; ICMS DESTACADO APENAS PARA EFEITO DE CRÉDITO DO ADQUIRENTE");

// The IPI line follows the note's IPI total: written at the end, replaced
// with all that follows it, taken away when the total is zero; the note is
// posted only when the line was written, and stays editable.
TEST_F(TObservacoesTest, TheIPILineFollowsTheIPITotal) {
    const struct {
        const char* Caso;
        double IPI;
        const char* Antes;
        const char* Depois;
        bool Postada;
    } casos[] = {
        {"sem IPI nem linha", 0, "ENTREGA A COMBINAR", "ENTREGA A COMBINAR", false},
        {"IPI zerado", 0, "PEDIDO 12\r\nVR. IPI: R$ 5,00\r\nTEXTO DEPOIS", "PEDIDO 12\r\n", true},
        {"primeira linha", 1234.5, "", "VR. IPI: R$ 1.234,50", true},
        {"depois do texto", 1234.5, "PEDIDO 12", "PEDIDO 12\r\nVR. IPI: R$ 1.234,50", true},
        {"linha e texto digitado depois", 10, "PEDIDO 12\r\nVR. IPI: R$ 1,00 E MAIS\r\nOUTRO",
         "PEDIDO 12\r\nVR. IPI: R$ 10,00", true},
    };
    int postagens = 0;
    Form().Dados().AfterPost = [&](TDataSet&) { ++postagens; };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Campo("AOBSERVACAO").SetAsString(QString::fromUtf8(c.Antes));
        DefinirIPI(c.IPI);
        postagens = 0;
        (Form().*&TAcesso::AtualizarObservacaoIPI)();
        EXPECT_EQ(Campo("AOBSERVACAO").AsString(), QString::fromUtf8(c.Depois));
        EXPECT_EQ(postagens, c.Postada ? 1 : 0);
        EXPECT_EQ(Form().Dados().State() == dsEdit || Form().Dados().State() == dsInsert, true);
    }
    Form().Dados().AfterPost = nullptr;
}

// Every total writes it: a line with IPI gives the note its IPI line.
TEST_F(TObservacoesTest, ALineWithIPIWritesTheLine) {
    Cabecalho();
    Item(2, Currency(50));
    Form().Itens().Edit();
    Form().Itens().FieldByName(QStringLiteral("npercipi")).SetAsFloat(10);
    Form().Itens().Post();
    EXPECT_EQ(Campo("VALOR_IPI").AsCurrency(), Currency(10));
    EXPECT_EQ(Campo("AOBSERVACAO").AsString(), QStringLiteral("VR. IPI: R$ 10,00"));
}

// A company treated as an industry shows the IPI in its own field only; a
// line written earlier stays.
TEST_F(TObservacoesTest, AnIndustryNeverGetsTheLine) {
    TParametrosFiscais p = Form().Motor().Parametros();
    p.EquiparadaIndustria = true;
    Form().Motor().SetParametros(p);
    Campo("AOBSERVACAO").SetAsString(QStringLiteral("VR. IPI: R$ 3,00"));
    DefinirIPI(0);
    (Form().*&TAcesso::AtualizarObservacaoIPI)();
    EXPECT_EQ(Campo("AOBSERVACAO").AsString(), QStringLiteral("VR. IPI: R$ 3,00"));
}

// The credit line goes first in the tax authority's observations, once, with
// the sums of the last save; a CST 60 line counts as taxed at the state's
// sales rate.
TEST_F(TObservacoesTest, TheICMSCreditLineIsFirstAndKeptOnce) {
    Executar(QStringLiteral("update regioes set nicmsvenda = 18 where auf = 'SP'"));
    Cabecalho();
    Item(2, Currency(50));
    Item(1, Currency(100));
    Form().Itens().Edit();
    Form().Itens().FieldByName(QStringLiteral("cst")).SetAsString(QStringLiteral("060"));
    Form().Itens().Post();
    const QString linha = QStringLiteral("VR BASE ICMS: R$ 200,00  VR ICMS: R$ 36,00") + Credito;
    const struct {
        const char* Antes;
        QString Depois;
    } casos[] = {
        {"", linha + QStringLiteral("\r\n")},
        {"OBSERVACAO DA EMPRESA", linha + QStringLiteral("\r\nOBSERVACAO DA EMPRESA\r\n")},
        {"VR BASE ICMS: R$ 1,00  VR ICMS: R$ 0,18; ANTIGA\nOUTRA", linha + QStringLiteral("\r\nOUTRA\r\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Antes);
        Campo("OBS_FISCO").SetAsString(QLatin1String(c.Antes));
        (Form().*&TAcesso::DestacarICMSCreditoAdquirente)();
        EXPECT_EQ(Campo("OBS_FISCO").AsString(), c.Depois);
        (Form().*&TAcesso::DestacarICMSCreditoAdquirente)();
        EXPECT_EQ(Campo("OBS_FISCO").AsString(), c.Depois);
    }
    Form().Itens().First();
    EXPECT_EQ(Form().Itens().FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("000"));
    Form().Itens().Last();
    EXPECT_EQ(Form().Itens().FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("060"));
    EXPECT_FALSE((Form().*&TAcesso::chkDestacarICMS)->isVisible());
}

// A product's standard observation joins the tax authority's observations
// once, however many lines carry it; a product without one adds nothing.
TEST_F(TObservacoesTest, AProductsStandardObservationIsAddedOnce) {
    Parametro(QStringLiteral("alinhacomv2 = 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA', obs_obrigatorias_nota = null"));
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("PORCA")},
                                         {QStringLiteral("class_fiscal"), QStringLiteral("73181600")},
                                         {QStringLiteral("aunidade"), QStringLiteral("UN")}});
    Executar(QStringLiteral("update produtos set nobs_nota = '2' where acodproduto = '0001'"));
    Cabecalho();
    Campo("OBS_FISCO").Clear();
    Item(1, Currency(10));
    Item(2, Currency(10));
    TDataSet& i = Form().Itens();
    i.Append();
    i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0002"));
    i.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1);
    i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("5102"));
    i.Post();
    EXPECT_EQ(Campo("OBS_FISCO").AsString(), QStringLiteral("ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA"));
    // After a text of the user's, on a line of its own.
    Campo("OBS_FISCO").SetAsString(QStringLiteral("CONFERIR NA ENTREGA"));
    Item(1, Currency(10));
    EXPECT_EQ(Campo("OBS_FISCO").AsString(),
              QStringLiteral("CONFERIR NA ENTREGA\r\nICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA"));
}

// Both companies code a product 0003 (company 2's written first), the
// standard observation on one of them: a line of 0003 in company 1 takes its
// own product's observation, never the other company's.
TEST_F(TObservacoesTest, TheStandardObservationIsTheCompanysOwnProducts) {
    Parametro(QStringLiteral("alinhacomv2 = 'ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA', obs_obrigatorias_nota = null"));
    const struct {
        const char* Empresa;  // whose 0003 carries the observation
        const char* Esperada;
    } casos[] = {{"2", ""}, {"1", "ICMS RECOLHIDO POR SUBSTITUICAO TRIBUTARIA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        for (const char* t : {"produtos", "produtos_estoque"})
            Executar(QStringLiteral("delete from %1 where acodproduto = '0003'").arg(QLatin1String(t)));
        for (const char* e : {"2", "1"})
            NovoProduto(QStringLiteral("0003"), {{QStringLiteral("acodempresa"), QLatin1String(e)},
                                                 {QStringLiteral("adescricao"), QStringLiteral("ARRUELA")},
                                                 {QStringLiteral("class_fiscal"), QStringLiteral("73181600")},
                                                 {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        Executar(QStringLiteral("update produtos set nobs_nota = '2' where acodproduto = '0003' and acodempresa = :e"),
                 {{QStringLiteral("e"), QLatin1String(c.Empresa)}});
        Cabecalho();
        Campo("OBS_FISCO").Clear();
        TDataSet& i = Form().Itens();
        i.Append();
        i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0003"));
        i.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1);
        i.FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("5102"));
        i.Post();
        EXPECT_EQ(Campo("OBS_FISCO").AsString(), QLatin1String(c.Esperada));
        i.Delete();
    }
}

// The tax burden is shown on sales to buyers without IE, and follows the
// header's CFOP and participant.
TEST_F(TObservacoesTest, TheTaxBurdenFlagFollowsIEAndCFOP) {
    const struct {
        const char* IE;
        const char* CFOP;
        const char* Flag;
    } casos[] = {
        {"", "", "F"},         {"ISENTO", "5102", "T"}, {" ", "5102", "T"},         {"110042490114", "5102", "F"},
        {"isento", "5102", "F"}, {"", "1102", "F"},      {"110042490114", "", "F"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.IE), QLatin1String(c.CFOP)).toStdString());
        (Form().*&TAcesso::AtualizarDestaqueTributos)(QLatin1String(c.IE), QLatin1String(c.CFOP));
        EXPECT_EQ(Campo("DESTACAR_TRIB_IBPT").AsString(), QLatin1String(c.Flag));
    }
    // The customer without IE, then the CFOP typed.
    Campo("CFOP").SetAsString(QStringLiteral("1102"));
    Campo("ACODCLIENTE").SetAsInteger(1);
    EXPECT_EQ(Campo("DESTACAR_TRIB_IBPT").AsString(), QStringLiteral("F"));
    Campo("CFOP").SetAsString(QStringLiteral("5102"));
    EXPECT_EQ(Campo("DESTACAR_TRIB_IBPT").AsString(), QStringLiteral("T"));
}

}  // namespace tst_fmCustomEmiNotaFiscalObservacoes_impl
