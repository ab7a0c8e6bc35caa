#include "BancoDlgConfiguracoes.h"

#include <fmDlgConfiguracoes.h>
#include <uPaginaCompras.h>

#include <CustomEdit.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace tst_uPaginaCompras_impl {

class PaginaCompras : public TBancoDlgConfiguracoes {};

}  // namespace tst_uPaginaCompras_impl

using namespace tst_uPaginaCompras_impl;

TEST_F(PaginaCompras, ShowsTheStoredValuesAndStoresWhatIsTyped) {
    NovoUsuario(3, QStringLiteral("ANA"));
    Logar(3);  // the purchase option's change is audited
    Ajustar(
        QStringLiteral("perm_lan_nf_sem_ped_comp = 'T', cond_gerais_ped_compra = 'FOB', "
                       "tipo_alerta_falta_estoque = 1, aprovar_solicit_compra_auto = 'T', "
                       "enviar_solic_cmp_auto_cotacao = 'F', tipo_inc_forn_auto_cotacao = 6, "
                       "dias_validade_cotacao = 12, tem_cotacao_on_line = 'T', "
                       "endereco_cotacao_web = 'https://cotacao.exemplo.com.br', usuario_cotacao_web = 'loja', "
                       "senha_cotacao_web = 'segredo'"));
    auto form = Criar();
    TPaginaCompras& p = *form->tbsCompras;
    EXPECT_TRUE(p.chkPermiteLancarNFEntSemPedCompra->Checked());
    EXPECT_EQ(p.memCondGeraisPedCompra->toPlainText(), QStringLiteral("FOB"));
    EXPECT_EQ(p.cboTipoAlertaFaltaEstoque->currentIndex(), 1);
    EXPECT_TRUE(p.chkAprovarSolicitacaoCompraAuto->Checked());
    EXPECT_FALSE(p.chkEnviarSolicitCompraAutoCotacao->Checked());
    EXPECT_EQ(p.cboIncluirFornAutoCotacao->currentIndex(), 6);
    EXPECT_EQ(p.edtDiasValidadeCotacao->AsInteger(), 12);
    EXPECT_EQ(p.edtEnderecoCotacaoWEB->Text(), QStringLiteral("https://cotacao.exemplo.com.br"));
    EXPECT_EQ(p.edtUsuarioCotacaoWEB->Text(), QStringLiteral("loja"));
    EXPECT_EQ(p.edtSenhaCotacaoWEB->Text(), QStringLiteral("segredo"));

    p.chkPermiteLancarNFEntSemPedCompra->SetChecked(false);
    p.memCondGeraisPedCompra->setPlainText(QStringLiteral("CIF\nENTREGA NA LOJA"));
    p.cboTipoAlertaFaltaEstoque->setCurrentIndex(2);
    p.chkAprovarSolicitacaoCompraAuto->SetChecked(false);
    p.chkEnviarSolicitCompraAutoCotacao->SetChecked(true);
    p.cboIncluirFornAutoCotacao->setCurrentIndex(0);
    p.edtDiasValidadeCotacao->SetAsInteger(15);
    p.edtEnderecoCotacaoWEB->SetText(QStringLiteral("https://novo.exemplo.com.br"));
    p.edtUsuarioCotacaoWEB->SetText(QStringLiteral("compras"));
    p.edtSenhaCotacaoWEB->SetText(QStringLiteral("outra"));
    Ok(*form);
    EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{});
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Coluna(QStringLiteral("perm_lan_nf_sem_ped_comp")), "F");
    EXPECT_EQ(Coluna(QStringLiteral("cond_gerais_ped_compra")), "CIF\nENTREGA NA LOJA");
    EXPECT_EQ(Coluna(QStringLiteral("tipo_alerta_falta_estoque")).toInt(), 2);
    EXPECT_EQ(Coluna(QStringLiteral("aprovar_solicit_compra_auto")), "F");
    EXPECT_EQ(Coluna(QStringLiteral("enviar_solic_cmp_auto_cotacao")), "T");
    EXPECT_EQ(Coluna(QStringLiteral("tipo_inc_forn_auto_cotacao")).toInt(), 0);
    EXPECT_EQ(Coluna(QStringLiteral("dias_validade_cotacao")).toInt(), 15);
    EXPECT_EQ(Coluna(QStringLiteral("endereco_cotacao_web")), "https://novo.exemplo.com.br");
    EXPECT_EQ(Coluna(QStringLiteral("usuario_cotacao_web")), "compras");
    EXPECT_EQ(Coluna(QStringLiteral("senha_cotacao_web")), "outra");
}

// Untouched settings that were never stored stay unstored, and a stored
// number no item has survives.
TEST_F(PaginaCompras, AnUntouchedPageWritesNothing) {
    Ajustar(
        QStringLiteral("tipo_inc_forn_auto_cotacao = 11, tipo_alerta_falta_estoque = null, "
                       "perm_lan_nf_sem_ped_comp = null"));
    auto form = Criar();
    EXPECT_EQ(form->tbsCompras->cboIncluirFornAutoCotacao->currentIndex(), -1);
    Ok(*form);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(Coluna(QStringLiteral("tipo_inc_forn_auto_cotacao")).toInt(), 11);
    EXPECT_TRUE(Coluna(QStringLiteral("tipo_alerta_falta_estoque")).isNull());
    EXPECT_TRUE(Coluna(QStringLiteral("perm_lan_nf_sem_ped_comp")).isNull());
}

TEST_F(PaginaCompras, QuotationValidityMustBeFromOneToFifteenDays) {
    const QString erro = QStringLiteral(
        "A quantidade de dias de validade da cotação deve está entre 1 e 15 dias. Verifique e tente novamente");
    struct {
        int Dias;
        bool Aceito;
        int Mostrado;  // in the edit afterwards
    } const casos[] = {{12, true, 12}, {1, true, 1}, {15, true, 15}, {0, false, 1}, {-4, false, 1}, {20, false, 15}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        Caixas.Limpar();
        auto form = Criar();
        form->tbsCompras->edtDiasValidadeCotacao->SetAsInteger(c.Dias);
        Ok(*form);
        EXPECT_EQ(form->ModalResult(), c.Aceito ? mrOk : mrNone);
        EXPECT_EQ(form->tbsCompras->edtDiasValidadeCotacao->AsInteger(), c.Mostrado);
        EXPECT_EQ(Coluna(QStringLiteral("dias_validade_cotacao")).toInt(), c.Aceito ? c.Dias : 5);
        if (!c.Aceito) {
            ASSERT_EQ(Caixas.Caixas().size(), 1);
            EXPECT_EQ(Caixas.Ultima().Texto, erro);
            EXPECT_EQ(form->pgcConfiguracoes->currentWidget(), form->tbsCompras);
        }
        Ajustar(QStringLiteral("dias_validade_cotacao = 5"));
    }
}

TEST_F(PaginaCompras, LeavingTheValidityEditChecksItsRange) {
    auto form = Criar();
    form->pgcConfiguracoes->setCurrentWidget(form->tbsCompras);
    ASSERT_TRUE(QdTeste::Ativar(form.get()));
    TztEdit* dias = form->tbsCompras->edtDiasValidadeCotacao;
    dias->setFocus();
    dias->SetText(QStringLiteral("16"));
    form->tbsCompras->edtEnderecoCotacaoWEB->setFocus();
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Valor inválido. Deve ser informado um valor entre 1 e 15."));
    EXPECT_EQ(QApplication::focusWidget(), dias);
    EXPECT_EQ(dias->AsInteger(), 16);
}

TEST_F(PaginaCompras, TheWebQuotationPasswordIsMaskedAndShownOnlyWhileTheEyeIsPressed) {
    struct {
        const char* Caso;
        bool TemCotacao;
    } const casos[] = {{"with on-line quotation", true}, {"without", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Ajustar(QStringLiteral("tem_cotacao_on_line = '") + (c.TemCotacao ? u'T' : u'F') + u'\'');
        auto form = Criar();
        form->pgcConfiguracoes->setCurrentWidget(form->tbsCompras);
        form->show();
        TPaginaCompras& p = *form->tbsCompras;
        EXPECT_EQ(p.edtEnderecoCotacaoWEB->isVisible(), c.TemCotacao);
        EXPECT_EQ(p.edtUsuarioCotacaoWEB->isVisible(), c.TemCotacao);
        EXPECT_EQ(p.edtSenhaCotacaoWEB->isVisible(), c.TemCotacao);
        EXPECT_EQ(p.edtSenhaCotacaoWEB->echoMode(), QLineEdit::Password);
        if (!c.TemCotacao) continue;
        QTest::mousePress(p.spdVerSenhaCotacaoWEB, Qt::LeftButton);
        EXPECT_EQ(p.edtSenhaCotacaoWEB->echoMode(), QLineEdit::Normal);
        QTest::mouseRelease(p.spdVerSenhaCotacaoWEB, Qt::LeftButton);
        EXPECT_EQ(p.edtSenhaCotacaoWEB->echoMode(), QLineEdit::Password);
    }
}
