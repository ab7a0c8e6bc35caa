// The printed order, history and requisition, read back from their PDF.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmDlgParamRelOrdemProducao.h>
#include <repOrdemProducao.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repOrdemProducao_impl {

class TRepOrdemProducaoTest : public TTelasProducao {};

// Started, paused and printed from the history dialog: one line per move.
TEST_F(TRepOrdemProducaoTest, TheHistoryDialogPrintsEveryMove) {
    const TResultadoLancamento r = Lancar();
    TRequisicoesProducao::Atender(Sessao->Contexto(), r.RequisicaoId, {});
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, QStringLiteral("COMECO"));
    TMovimentosOrdemProducao::Pausar(Sessao->Contexto(), r.CodOrdem, 3, QStringLiteral("FALTA ENERGIA"));
    Gravar();
    TFormPtr<TfrmDlgParamRelHistoricoOrdemProducao> d(TForm::Create<TfrmDlgParamRelHistoricoOrdemProducao>());
    d->show();
    // An unknown number prints nothing.
    d->edtOP->SetText(QStringLiteral("99"));
    d->btnOkClick();
    EXPECT_TRUE(Previstos.isEmpty());
    d->edtOP->SetText(r.CodOrdem);
    d->edtOPExit();
    EXPECT_EQ(d->edtDescProduto->Text(), QStringLiteral("PRODUTO 1000"));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelHistoricoOrdemProducao"));
    d->btnOkClick();
    ASSERT_EQ(Previstos.size(), 1);
    const QString t = Previstos[0];
    EXPECT_TRUE(t.contains(QStringLiteral("HISTÓRICO DA ORDEM DE PRODUÇÃO No 1"))) << t.toStdString();
    for (const char* linha : {"LANCAMENTO DA ORDEM DE PRODUCAO", "COMECO", "FALTA ENERGIA", "Pausado", "1 ANA PRODUCAO"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(linha))) << linha;
    EXPECT_LT(t.indexOf(QStringLiteral("COMECO")), t.indexOf(QStringLiteral("FALTA ENERGIA")));
}

// Before service the served column is a box to write in by hand.
TEST_F(TRepOrdemProducaoTest, ARequisitionWaitingPrintsBoxes) {
    const TResultadoLancamento r = Lancar();
    TqrRequisicaoProducao::Imprimir(r.RequisicaoId);
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_EQ(Previstos[0].count(QRegularExpression(QStringLiteral("\\[\\s+\\]"))), 2) << Previstos[0].toStdString();
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("Aguardando Atendimento")));
}

}  // namespace tst_repOrdemProducao_impl
