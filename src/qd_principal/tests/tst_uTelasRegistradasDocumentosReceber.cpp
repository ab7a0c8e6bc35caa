// The receivables console's printed documents on the demo database: the
// demo store's form rows ("888", "889", "901") place the fields of its
// titles, and the second duplicate form asks for its parameters.
#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <Cp1252.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <fmDlgParamDuplicatas.h>
#include <uDocumentosReceber.h>
#include <uImpressoraRaw.h>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasDocumentosReceber_impl {

// Demo title 18001: 1.000,00 of customer 2, due 20/11/2026.
class TDocumentosDemoTest : public TBancoCredenciais {
protected:
    TDocumentosDemoTest() {
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("EPSON LX-300"));
    }
    ~TDocumentosDemoTest() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }
    QString Impresso() const { return Impressao.Jobs().isEmpty() ? QString() : Cp1252::Decode(Impressao.Jobs()[0].Data); }

    TCapturaImpressao Impressao{{QStringLiteral("EPSON LX-300")}, QStringLiteral("EPSON LX-300")};
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
    std::unique_ptr<TEmpresas> FEmpresas;
};

}  // namespace tst_uTelasRegistradasDocumentosReceber_impl

using namespace tst_uTelasRegistradasDocumentosReceber_impl;

// Each raw document of a demo title prints at the demo form's positions.
TEST_F(TDocumentosDemoTest, DemoFormsPlaceTheTitlesFields) {
    const struct {
        const char* Documento;
        std::function<void()> Imprimir;
        QStringList Esperado;
    } casos[] = {
        {"promissory note", [] { ImprimirPromissorias({18001}, true); },
         {QStringLiteral("18001"), QStringLiteral("20/11/2026"), QStringLiteral("1.000,00"),
          QStringLiteral("VINTE DIAS DO MES DE NOVEMBRO")}},
        {"carnê", [] { ImprimirCarnesPreImpressos({18001}); },
         {QStringLiteral("18001/1"), QStringLiteral("20/11/2026"), QStringLiteral("      1.000,00")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        TCapturaImpressao impressao({QStringLiteral("EPSON LX-300")}, QStringLiteral("EPSON LX-300"));
        Caixas.Responder(IDOK);
        c.Imprimir();
        ASSERT_EQ(impressao.Jobs().size(), 1);
        const QString t = Cp1252::Decode(impressao.Jobs()[0].Data);
        for (const QString& e : c.Esperado) EXPECT_TRUE(t.contains(e)) << e.toStdString();
    }
}

// "Emitir Duplicatas(2)" of one demo title opens the parameters dialog; its
// discount and conditions reach the form.
TEST_F(TDocumentosDemoTest, SecondDuplicateAsksAndPrintsTheDiscount) {
    Modal.Esperar([](TForm& Form) {
        auto& dlg = dynamic_cast<TfrmDlgParamDuplicatas&>(Form);
        dlg.edtDesconto->SetAsFloat(30);
        dlg.edtCond_Especial->SetText(QStringLiteral("PAGAMENTO NA LOJA"));
        FotografarWidget(Form, QStringLiteral("fmDlgParamDuplicatas_demo"));
        return mrOk;
    });
    Caixas.Responder(IDOK);
    ImprimirDuplicatasSegundaVia({18001});
    EXPECT_EQ(Modal.Executados(), 1);
    for (const char* e : {"30,00", "PAGAMENTO NA LOJA", "18001/1", "20/11/2026", "1.000,00"})
        EXPECT_TRUE(Impresso().contains(QLatin1String(e))) << e;
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As duplicatas foram impressas com sucesso"));
}
