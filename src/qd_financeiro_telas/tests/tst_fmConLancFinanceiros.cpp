// The financial launches' query screen: its filters show what they need, the
// dates step by whole days, and a row's deletion needs its right.
#include "BancoContabilTelas.h"

#include <CustomEdit.h>
#include <fmConLancFinanceiros.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmConLancFinanceiros_impl {

class TConLancFinanceirosTest : public TBancoContabilTelas {
protected:
    ~TConLancFinanceirosTest() override { TfrmConLancFinanceiros::ExcluirTransacao = nullptr; }
};

}  // namespace tst_fmConLancFinanceiros_impl

using namespace tst_fmConLancFinanceiros_impl;

TEST_F(TConLancFinanceirosTest, FiltersShowTheirControlsAndTheSecondFieldOnlyForARange) {
    auto* f = Abrir<TfrmConLancFinanceiros>();
    EXPECT_FALSE(f->ContaOrigem.edtCodigo->isVisible());
    f->chkContaOrigem->setChecked(true);
    EXPECT_TRUE(f->ContaOrigem.edtCodigo->isVisible());
    f->ContaOrigem.edtCodigo->SetText(QStringLiteral("3.1"));
    EXPECT_EQ(f->ContaOrigem.lblNome->text(), QStringLiteral("ALUGUEL"));
    f->chkValor->setChecked(true);
    EXPECT_TRUE(f->edtValorFim->isVisible()) << "a range on opening";
    f->cboOperValor->setCurrentIndex(olfMaior);
    EXPECT_TRUE(f->edtValorIni->isVisible());
    EXPECT_FALSE(f->edtValorFim->isVisible());
    EXPECT_FALSE(f->lblEValor->isVisible());
    f->chkValor->setChecked(false);
    EXPECT_FALSE(f->edtValorIni->isVisible());
}

// Up and Down a day, Page Up and Page Down ten, whichever part the cursor is on.
TEST_F(TConLancFinanceirosTest, DatesStepByWholeDays) {
    auto* f = Abrir<TfrmConLancFinanceiros>();
    f->chkDtOcorrencia->setChecked(true);
    TEditDataDias* d = f->edtOcorrenciaIni;
    d->setDate(QDate(2026, 1, 31));
    d->setFocus();
    d->setCurrentSection(QDateTimeEdit::YearSection);
    const struct {
        Qt::Key Tecla;
        QDate Data;
    } passos[] = {{Qt::Key_Up, QDate(2026, 2, 1)},
                  {Qt::Key_PageUp, QDate(2026, 2, 11)},
                  {Qt::Key_Down, QDate(2026, 2, 10)},
                  {Qt::Key_PageDown, QDate(2026, 1, 31)}};
    for (const auto& p : passos) {
        QTest::keyClick(d, p.Tecla);
        EXPECT_EQ(d->date(), p.Data);
    }
}

TEST_F(TConLancFinanceirosTest, DeletingARowNeedsTheRight) {
    Executar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, empresa_id) "
                            "values (1, 'ALUGUEL', current_timestamp, 1)"));
    Executar(QStringLiteral("insert into contas_contabeis_lanc (codempresa, data, valor, conta_deb_id, conta_cred_id, "
                            "transacao_id) values (1, current_date, 100, 9, 3, 1)"));
    auto* f = Abrir<TfrmConLancFinanceiros>();
    f->PageControl1->setCurrentWidget(f->tbsAvancada);
    f->btnPesquisarClick();
    ASSERT_FALSE(f->cdsDados.IsEmpty());
    int excluida = 0;
    TfrmConLancFinanceiros::ExcluirTransacao = [&](int Codigo) { excluida = Codigo; };
    Conceder(8, QStringLiteral("EXC_LAN_FINAN"), "TTTTFT");  // no query flag
    Logar(8);
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->mnuExcluirLancamentoClick(); }), QStringLiteral("Acesso negado"));
    EXPECT_EQ(excluida, 0);
}
