#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmMainFormController.h>
#include <fmDlgConContrib.h>
#include <fmDlgConStatusNFe.h>
#include <fmDlgGerarChaveAcesso.h>
#include <fmDlgReimprimirNF1.h>
#include <uFerramentasConNotas.h>
#include <uTelasRegistradas.h>
#include <ztButton.h>

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasConsultasSefaz_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasConsultasSefazTest : public TBancoCredenciais {
protected:
    TTelasConsultasSefazTest() {
        for (const char* p : {"CON_NFE", "CON_CAD_CONTRIB", "REIMP_NF1"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    TMainFormController Hub;
    QdTeste::TModalRoteirizado Modal;  // an unexpected dialog fails the test instead of waiting
};

}  // namespace tst_uTelasRegistradasConsultasSefaz_impl

using namespace tst_uTelasRegistradasConsultasSefaz_impl;

// The reprint finds the demo's model-1 note by series, number and day.
TEST_F(TTelasConsultasSefazTest, TheReprintFindsTheDemoModel1Note) {
    QString cliente;
    Modal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgReimprimirNF1&>(f);
        d.edtSerie->setText(QStringLiteral("1"));
        d.edtNumero->setText(QStringLiteral("000210"));
        d.edtDataEmissao->setText(QStringLiteral("11/12/2026"));
        d.btnConsultarClick();
        cliente = d.edtCliente->text();
        FotografarWidget(d, QStringLiteral("demo_reimprimir_nf1"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actReimprimirNF1"))->Execute());
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_EQ(cliente, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
}

// The status query opens from its action; F2's generator rebuilds the demo
// NF-e's key with the code number of the stored note.
TEST_F(TTelasConsultasSefazTest, TheStatusQueryRebuildsTheDemoNFesKeyOnF2) {
    QString chave;
    Modal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgConStatusNFe&>(f);
        d.GerarChave();
        chave = d.edtChaveAcesso->text();
        FotografarWidget(d, QStringLiteral("demo_status_nfe"));
        return int(mrCancel);
    });
    Modal.Esperar([](TForm& f) {
        auto& g = dynamic_cast<TfrmDlgGerarChaveAcesso&>(f);
        g.edtDataEmissao->setText(QStringLiteral("14/12/2026"));
        g.edtSerie->setText(QStringLiteral("1"));
        g.edtNumero->setText(QStringLiteral("19301"));
        g.btnGerarClick();
        FotografarWidget(g, QStringLiteral("demo_gerar_chave_acesso"));
        return int(mrOk);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConStatusNFe"))->Execute());
    EXPECT_EQ(Modal.Executados(), 2);
    // The demo row stores "...0193013": its code number is taken, and the
    // check digit is the layout's (the stored one is wrong).
    EXPECT_EQ(chave, QStringLiteral("35261211222333000181550010000193011000193011"));
}

TEST_F(TTelasConsultasSefazTest, TheTaxpayerQueryOpensAsAWindow) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConCadContribuinte"))->Execute());
    TfrmDlgConContrib* tela = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmDlgConContrib") tela = dynamic_cast<TfrmDlgConContrib*>(w);
    ASSERT_NE(tela, nullptr);
    std::unique_ptr<TfrmDlgConContrib> dono(tela);
    EXPECT_TRUE(tela->isVisible());
}

// The console's status action shows the query without waiting, with the
// row's key; "Fechar" closes and frees it.
TEST_F(TTelasConsultasSefazTest, TheConsoleShowsTheStatusQueryWithTheRowsKey) {
    ASSERT_TRUE(bool(TFerramentasConNotas::ConsultarStatus));
    const QString chave = QStringLiteral("35261211222333000181650010000193021000193027");
    TFerramentasConNotas::ConsultarStatus(chave);
    QPointer<TfrmDlgConStatusNFe> tela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmDlgConStatusNFe" && w->isVisible()) tela = dynamic_cast<TfrmDlgConStatusNFe*>(w);
    ASSERT_FALSE(tela.isNull());
    EXPECT_EQ(tela->edtChaveAcesso->text(), chave);
    EXPECT_EQ(Modal.Executados(), 0);
    tela->findChild<TztButton*>(QStringLiteral("btnCancela"))->Click();
    EXPECT_TRUE(QdTeste::EsperarAte([&] { return tela.isNull(); }));
}
