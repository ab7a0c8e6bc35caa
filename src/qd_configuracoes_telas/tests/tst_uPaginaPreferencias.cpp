#include "PaginasDialogo.h"

#include <uAppCore.h>
#include <uPaginaPreferencias.h>

#include <QGroupBox>

class TPaginaPreferenciasTest : public TPaginasDialogoTest {
protected:
    TPaginaPreferencias& Pagina() { return *FDialogo->tbsPreferencias; }
};

TEST_F(TPaginaPreferenciasTest, CompanySettingsGoFromTheRowToTheControlsAndBack) {
    const TCasoColuna casos[] = {
        {"ltab_enter", "chkUseEnter", "T", "T", "F", "F"},
        {"alinhacom1", "edtLinhaCom1", "OFERTA DA SEMANA", "OFERTA DA SEMANA", "VOLTE SEMPRE", "VOLTE SEMPRE"},
        {"alinhacom4", "edtLinhaCom4", "", "", "LINHA 4", "LINHA 4"},
        {"alinhacom8", "edtLinhaCom8", "FIM", "FIM", "", ""},
        {"titulo_preco_prod_usuario_1", "edtTituloPrecoProdUsuario1", "Preço Loja", "Preço Loja", "Preço Feira",
         "Preço Feira"},
        {"titulo_preco_prod_usuario_2", "edtTituloPrecoProdUsuario2", "", "", "Atacado", "Atacado"},
    };
    VerificarIdaEVolta(casos);
}

// The cashier group is hidden for good, yet its values are written back.
TEST_F(TPaginaPreferenciasTest, HiddenCashierLinesAreStillSaved) {
    GetLocalConfig().SetLinhasAvancar(16);
    Abrir();
    FDialogo->show();
    EXPECT_TRUE(Pagina().grpCaixa->isHidden());
    EXPECT_EQ(Pagina().edtQtdLinhasAvancar->text(), QStringLiteral("16"));
    Pagina().edtQtdLinhasAvancar->setText(QStringLiteral("20"));
    Pagina().edtLinhaCom[1]->setText(QStringLiteral("PROMOCAO"));

    // The station key waits for the company row: a refused save leaves it.
    FDialogo->findChild<QComboBox*>(QStringLiteral("cboModeloOrcamentoEmail"))->setCurrentIndex(4);
    EXPECT_THROW(FDialogo->GravarConfiguracoes(), uAppCore::EValidationError);
    EXPECT_EQ(GetLocalConfig().GetLinhasAvancar(), 16);

    FDialogo->findChild<QComboBox*>(QStringLiteral("cboModeloOrcamentoEmail"))->setCurrentIndex(0);
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(GetLocalConfig().GetLinhasAvancar(), 20);
    EXPECT_EQ(LerColuna(QStringLiteral("alinhacom2")), QStringLiteral("PROMOCAO"));
}

TEST_F(TPaginaPreferenciasTest, PromotionalLinesAreTypedInUpperCase) {
    Abrir();
    Pagina().grpCaixa->setVisible(true);  // only to type into it
    FDialogo->pgcConfiguracoes->setCurrentWidget(FDialogo->tbsPreferencias);
    FDialogo->show();
    ASSERT_TRUE(QdTeste::Ativar(FDialogo.get()));
    TztEdit* linha = Pagina().edtLinhaCom[0];
    linha->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(linha->hasFocus());
    QTest::keyClicks(linha, QStringLiteral("leve 3 pague 2"));
    EXPECT_EQ(linha->text(), QStringLiteral("LEVE 3 PAGUE 2"));
    Pagina().grpCaixa->setVisible(false);
    Fotografar(FDialogo->tbsPreferencias, QStringLiteral("configuracoes_preferencias"));
}
