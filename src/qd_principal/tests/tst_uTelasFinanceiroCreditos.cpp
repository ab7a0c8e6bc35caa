// The money core's tools from the hub on the demo database: the payment
// reversal shows a demo order's customer and payments, the authentication
// check tells a printed code from a typed one.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgEstornarPGTO_NFe.h>
#include <fmDlgValidaAutenticacao.h>
#include <uCriptor.h>
#include <ztButton.h>

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_uTelasFinanceiroCreditos_impl {

class TTelasFinanceiroCreditosTest : public TEstacaoDemo {
protected:
    TTelasFinanceiroCreditosTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasFinanceiroCreditosTest() override { FDm.reset(); }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

TEST_F(TTelasFinanceiroCreditosTest, TheReversalShowsTheDemoOrder) {
    QString cliente;
    int linhas = 0;
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgEstornarPgtoNFe&>(F);
        f.edtNumero->SetAsInteger(16100);
        f.edtNumeroExit();
        cliente = f.edtCliente->Text();
        linhas = f.lstPagamentos->count();
        FotografarWidget(f, QStringLiteral("estornar_pgto_hub"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirEstornarPgtoNFe"))->Execute());
    EXPECT_EQ(Modais.Executados(), 1);
    EXPECT_EQ(cliente, QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_GE(linhas, 2) << "the heading lines at least";
}

TEST_F(TTelasFinanceiroCreditosTest, TheCheckTellsAPrintedCode) {
    ASSERT_TRUE(Criptor);
    const QString codigo = Criptor->Cifrar(QStringLiteral("BV7-QD-4711-BV7"));
    QStringList status;
    Modais.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgValidaAutenticacao&>(F);
        for (const QString& chave : {codigo, codigo.left(10)}) {
            f.edtChave->SetText(chave);
            f.btnVerificar->click();
            status << f.lblStatus->text() + u'|' + f.lblDocumento->text();
        }
        FotografarWidget(f, QStringLiteral("valida_autenticacao_hub"));
        return int(mrOk);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirValidadorAutenticacao"))->Execute());
    EXPECT_EQ(status, (QStringList{QString::fromUtf8("Chave Válida!|Documento: QD-4711"),
                                   QString::fromUtf8("Chave Inválida!|Documento:")}));
}

}  // namespace tst_uTelasFinanceiroCreditos_impl
