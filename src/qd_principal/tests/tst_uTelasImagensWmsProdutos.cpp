// The product image editor opened from its hub action on the demo database:
// the administrator welcomed by name, a demo product loaded by its code, and
// no photo to add while the company keeps no photos on the WMS.
#include "HubDemo.h"

#include <ActnList.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgProductImageEditor.h>
#include <fmManProdutos.h>
#include <uEnvioProdutosWmsTela.h>

#include <QLabel>

#include <gtest/gtest.h>

TEST_F(THubDemo, TheImageEditorOpensFromItsActionAndLoadsADemoProduct) {
    // A product already known to the image server (whose address the demo leaves blank).
    const QString codigo =
        Linhas(QStringLiteral("select first 1 acodproduto from produtos where acodempresa = '1' order by acodproduto"));
    Executar(QStringLiteral("update produtos set product_id = 'demo-1' where acodempresa = '1' and acodproduto = :c"),
             {{QStringLiteral("c"), codigo}});
    const QString nome = UsuarioLogado->GetNome().trimmed();
    TAction* acao = MainFormController->Acao(QStringLiteral("actAbrirProductImageEditor"));
    ASSERT_TRUE(acao);
    acao->SetVisible(true);
    acao->SetEnabled(true);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        auto& e = dynamic_cast<TfrmDlgProductImageEditor&>(F);
        EXPECT_EQ(e.lblBoasVindas->text(), QStringLiteral("Olá! %1 que bom te ver por aqui.").arg(nome));
        EXPECT_FALSE(e.actAddImages->Enabled());
        e.edtCodProduto->SetText(codigo);
        e.CarregarProduto();
        EXPECT_FALSE(e.edtDescricao->Text().isEmpty());
        EXPECT_EQ(e.edtProductId->Text(), QStringLiteral("demo-1"));
        EXPECT_EQ(e.TextoStatus(), QStringLiteral("Dados do produto carregados com sucesso. Fotos disponíveis: 0"));
        EXPECT_TRUE(e.actClearImagesRemote->Enabled() == false);
        FotografarWidget(F, QStringLiteral("demo_frmDlgProductImageEditor"));
        return int(mrCancel);
    });
    EXPECT_TRUE(acao->Execute());
    EXPECT_EQ(modal.Executados(), 1);
}

// The program, not a test, points the bulk editing's "Enviar para servidor WMS" at the sending.
TEST_F(THubDemo, TheBulkEditingSendsToTheWmsThroughTheProgramsSending) {
    using TEnvio = void (*)(TClientDataSet&, QWidget*);
    const TEnvio* envio = TfrmManProdutos::OnEnviarParaServidorWms.target<TEnvio>();
    ASSERT_TRUE(envio);
    EXPECT_EQ(*envio, &EnviarProdutosParaServidorWms);
}
