// The movement dialogs on real orders: each loads the order it admits,
// refuses the others with their message, and moves it in one transaction.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmDlgMovApontarOP.h>
#include <fmDlgMovFinalizarOP.h>
#include <fmDlgMovIniciarOP.h>
#include <uAppCoreExcecoes.h>

#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgMovOP_impl {

class TDlgMovOPTest : public TTelasProducao {};

TEST_F(TDlgMovOPTest, StartLoadsMovesAndPrintsTheOrder) {
    const TResultadoLancamento r = LancadaEAtendida();
    TFormPtr<TfrmDlgMovIniciarOP> d(TForm::Create<TfrmDlgMovIniciarOP>());
    d->show();
    d->edtOP->SetText(r.CodOrdem);
    d->edtOPExit();
    EXPECT_EQ(d->edtStatusAtual->Text(), QStringLiteral("LANÇADA"));
    EXPECT_EQ(d->edtDtInicioProducao->Text(), QStringLiteral("NÃO INICIADA"));
    EXPECT_EQ(d->edtStatusReq->Text(), QStringLiteral("ATENDIDA"));
    EXPECT_EQ(d->edtQtdeProduzir->Text(), QStringLiteral("10"));
    d->edtCodSituacao->SetAsInteger(2);
    d->edtCodSituacaoExit();
    d->edtObs->SetText(QStringLiteral("TURNO DA MANHA"));
    EXPECT_EQ(d->edtStatusNovo->Text(), QStringLiteral("ABERTA"));
    FotografarWidget(*d, QStringLiteral("fmDlgMovIniciarOP"));
    Caixas.Responder(IDYES);
    d->btnOkClick();
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("AB+EP"));
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Produção Iniciada/Reiniciada com sucesso. Clique em OK para imprimir"));
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("Ordem de Produção Nº: 1"))) << Previstos[0].toStdString();
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("ABERTA")));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("PRODUTO 2001")));
    // 300 minutes print as hours.
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("5 HOR"))) << Previstos[0].toStdString();
}

// A finished order is refused on load with the start's message; a start
// answered "No" changes nothing.
TEST_F(TDlgMovOPTest, RefusalsKeepTheOrderAsItWas) {
    const TResultadoLancamento r = Lancar();
    TFormPtr<TfrmDlgMovPausarOP> d(TForm::Create<TfrmDlgMovPausarOP>());
    d->show();
    d->edtOP->SetText(r.CodOrdem);
    d->edtOPExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Ordem de Produção não pode ser pausada, pois está no status "
                                                    "LANÇADA e na fase PREPARAÇÃO"));
    EXPECT_EQ(d->edtCodProduto->Text(), QString());

    TFormPtr<TfrmDlgMovIniciarOP> s(TForm::Create<TfrmDlgMovIniciarOP>());
    s->edtOP->SetText(r.CodOrdem);
    s->edtOPExit();
    s->edtCodSituacao->SetAsInteger(2);
    // The requisition waits for the stock keeper.
    try {
        s->btnOkClick();
        ADD_FAILURE() << "started";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A requisição para esta OP ainda não atendida"));
    }
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("LA+PP"));
}

TEST_F(TDlgMovOPTest, CancelGivesTheMaterialBack) {
    const TResultadoLancamento r = Lancar();
    TFormPtr<TfrmDlgMovCancelarOP> d(TForm::Create<TfrmDlgMovCancelarOP>());
    d->show();
    d->edtOP->SetText(r.CodOrdem);
    d->edtOPExit();
    d->edtCodSituacao->SetAsInteger(4);
    d->edtCodSituacaoExit();
    FotografarWidget(*d, QStringLiteral("fmDlgMovCancelarOP"));
    Caixas.Responder(IDYES);
    d->btnOkClick();
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("CA+PP"));
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 6), 100);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2001"), 10), 0);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produção Cancelada com sucesso"));
}

// Pointing 8 of 10 and finishing with the rest of one material split
// between lost and returned.
TEST_F(TDlgMovOPTest, PointingAndFinishing) {
    const TResultadoLancamento r = LancadaEAtendida();
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, {});
    Gravar();
    {
        TFormPtr<TfrmDlgMovApontarOP> a(TForm::Create<TfrmDlgMovApontarOP>());
        a->show();
        a->edtOP->SetText(r.CodOrdem);
        a->edtOPExit();
        a->edtQtdProduzidaInformada->SetAsFloat(11);
        a->edtQtdProduzidaInformadaExit();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quantidade a apontar inválida"));
        a->edtQtdProduzidaInformada->SetAsFloat(8);
        a->edtQtdProduzidaInformadaExit();
        FotografarWidget(*a, QStringLiteral("fmDlgMovApontarOP"));
        Caixas.Responder(IDYES);
        a->btnOkClick();
    }
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("1000"), 1), 8);

    TFormPtr<TfrmDlgMovFinalizarOP> f(TForm::Create<TfrmDlgMovFinalizarOP>());
    f->show();
    f->edtOP->SetText(r.CodOrdem);
    f->edtOPExit();
    ASSERT_EQ(f->dbgMateriais->rowCount(), 2);
    EXPECT_EQ(f->edtQtdeNaoProduzida->Text(), QStringLiteral("2"));
    f->edtCodSituacao->SetAsInteger(5);
    f->edtCodSituacaoExit();
    f->edtDiasVencimento->SetAsInteger(30);
    f->edtDiasVencimentoExit();
    EXPECT_FALSE(f->edtDtVencimento->Text().isEmpty());
    // 4 A and 1 B left: A all lost, B half back.
    f->dbgMateriais->item(0, 7)->setText(QStringLiteral("4"));
    f->dbgMateriais->item(1, 7)->setText(QStringLiteral("0,5"));
    f->dbgMateriais->item(1, 8)->setText(QStringLiteral("0,4"));
    FotografarWidget(*f, QStringLiteral("fmDlgMovFinalizarOP"));
    try {
        f->btnOkClick();
        ADD_FAILURE() << "finished";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("É preciso definir corretamente o material 2002"));
    }
    f->dbgMateriais->item(1, 8)->setText(QStringLiteral("0,5"));
    Caixas.Responder(IDYES);
    f->btnOkClick();
    EXPECT_EQ(Situacao(r.CodOrdem), QStringLiteral("FE+FI"));
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 10), 0);
    EXPECT_DOUBLE_EQ(Setor(QStringLiteral("2002"), 6), 45.5);
    EXPECT_TRUE(Consultar(QStringLiteral("select data_vencto from produtos_lotes")).value(0).value(0).isValid());
}

}  // namespace tst_fmDlgMovOP_impl
