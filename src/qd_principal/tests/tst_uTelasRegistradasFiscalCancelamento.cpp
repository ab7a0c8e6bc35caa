// The cancellation of posted notes and the voiding of numbers from the hub on
// the demo database: the demo sale is found and cancelled, and the voiding
// dialog lists the demo's voided blocks.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCanNotasFiscais.h>
#include <fmDlgCancNFe.h>
#include <fmDlgInutilizacao.h>
#include <uFerramentasConNotas.h>
#include <ztButton.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFiscalCancelamento_impl {

class TTelasFiscalCancelamentoDemoTest : public TEstacaoDemo {
protected:
    TTelasFiscalCancelamentoDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasFiscalCancelamentoDemoTest() override { FDm.reset(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasFiscalCancelamentoDemoTest, TheDemoSaleIsCancelledFromItsAction) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCanNotasFiscais"))->Execute());
    TfrmCanNotasFiscais* aberta = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmCanNotasFiscais")) aberta = dynamic_cast<TfrmCanNotasFiscais*>(w);
    ASSERT_NE(aberta, nullptr);
    std::unique_ptr<TfrmCanNotasFiscais> tela(aberta);
    tela->edtSerie->setText(QStringLiteral("1"));
    tela->edtDocumento->setText(QStringLiteral("2071"));
    tela->btnAbrirClick();
    ASSERT_EQ(tela->Itens().RecordCount(), 1);
    FotografarWidget(*tela, QStringLiteral("fmCanNotasFiscais_demo"));
    Caixas.Responder(IDYES);
    tela->btnConfirmarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Nota cancelada com sucesso!"));
    EXPECT_EQ(Consultar(QStringLiteral("select n.astatus || (select min(status) from contasreceber where venda_id = "
                                       "n.id) from notas n where n.id = 20701"))
                  .value(0)
                  .value(0),
              QVariant(QStringLiteral("CC")));
}

TEST_F(TTelasFiscalCancelamentoDemoTest, TheVoidingDialogListsTheDemoBlocks) {
    QdTeste::TModalRoteirizado modal;
    QString listagem;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgInutilizacao&>(Form);
        d.edtSerie->SetAsInteger(0);
        d.btnConsultarClick();
        listagem = d.mmListagem->toPlainText();
        FotografarWidget(d, QStringLiteral("fmDlgInutilizacao_demo"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actSolicitarInutilizacaoNFeNFCe"))->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    // The title, its rule and one line per voided block the demo holds.
    const int blocos = Consultar(QStringLiteral("select count(*) from nfe_inutilizadas")).value(0).value(0).toInt();
    EXPECT_GE(blocos, 2);
    EXPECT_EQ(listagem.split(u'\n').size(), 2 + blocos) << listagem.toStdString();
    EXPECT_TRUE(listagem.contains(QStringLiteral("000001390  000001392  001"))) << listagem.toStdString();
}

// The console's "Cancelar Documento" reaches the cancel dialog through the
// hook the register function sets, with key and protocol filled.
TEST_F(TTelasFiscalCancelamentoDemoTest, TheConsolesCancelActionOpensTheCancelDialog) {
    ASSERT_TRUE(TFerramentasConNotas::CancelarNFe);
    QdTeste::TModalRoteirizado modal;
    QString chave, protocolo;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgCancNFe&>(Form);
        chave = d.edtChaveAcesso->text();
        protocolo = d.edtProtocolo->text();
        return int(mrCancel);
    });
    TFerramentasConNotas::CancelarNFe(QStringLiteral("35261211222333000181550010000014001123456780"),
                                      QStringLiteral("135260000001400"));
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(chave, QStringLiteral("35261211222333000181550010000014001123456780"));
    EXPECT_EQ(protocolo, QStringLiteral("135260000001400"));
}

}  // namespace tst_uTelasRegistradasFiscalCancelamento_impl
