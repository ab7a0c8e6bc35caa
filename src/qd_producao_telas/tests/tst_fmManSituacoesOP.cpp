// The situation registry, the situation search and the manual history entry.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmDlgLancHistOrdemProducao.h>
#include <fmDlgPesquisaSituacoesOP.h>
#include <fmManSituacoesOP.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QComboBox>
#include <QPushButton>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmManSituacoesOP_impl {

class TManSituacoesOPTest : public TTelasProducao {
protected:
    TManSituacoesOPTest() {
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (1, 'SIT_ORD_PRODUC', 'T', 'T', 'T', 'T', "
                                "'T', 'T')"));
        Logar(1);
    }
};

TEST_F(TManSituacoesOPTest, ANewSituationChoosesItsPairAndASavedOneOnlyItsName) {
    TFormPtr<TfrmManSituacoesOP> f(TForm::Create<TfrmManSituacoesOP>());
    f->show();
    f->Incluir();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    f->edtDescricao->SetText(QStringLiteral("aguardando peças"));
    f->cbbStatus->setCurrentIndex(f->cbbStatus->findData(QStringLiteral("AB")));
    ASSERT_EQ(f->cbbFases->count(), 2);
    f->cbbFases->setCurrentIndex(f->cbbFases->findData(QStringLiteral("PA")));
    FotografarWidget(*f, QStringLiteral("fmManSituacoesOP"));
    f->Gravar();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("6"));
    EXPECT_FALSE(f->cbbStatus->isEnabled());
    const auto linha = Consultar(QStringLiteral("select descricao, status_op, fase_op from pcp_ordem_situacoes where id = 6"));
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0].value(0).toString(), QStringLiteral("AGUARDANDO PEÇAS"));
    EXPECT_EQ(linha[0].value(2).toString(), QStringLiteral("PA"));

    // A blank name is refused and what was typed stays.
    f->edtDescricao->SetText(QStringLiteral("   "));
    EXPECT_THROW(f->Gravar(), uAppCore::EValidationError);
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("6"));

    // In use by an order, a situation cannot go.
    Lancar(10);
    f->edtCodigo->SetAsInteger(1);
    f->edtCodigoExit();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("LANCADA"));
    Caixas.Responder(IDYES);
    EXPECT_THROW(f->Excluir(), uAppCore::EValidationError);
}

TEST_F(TManSituacoesOPTest, TheSearchIsLimitedToThePairAsked) {
    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPesquisaSituacoesOP&>(F);
        d.btnPesquisar->click();
        EXPECT_EQ(d.Query1.RecordCount(), 1);
        FotografarWidget(d, QStringLiteral("fmDlgPesquisaSituacoesOP"));
        return int(mrOk);
    });
    int codigo = 0;
    ASSERT_TRUE(TfrmDlgPesquisaSituacoesOP::Pesquisar(codigo, QStringLiteral("AB"), QStringLiteral("PA")));
    EXPECT_EQ(codigo, 3);
}

TEST_F(TManSituacoesOPTest, AHistoryLineByHand) {
    const TResultadoLancamento r = Lancar(10);
    TFormPtr<TfrmDlgLancHistOrdemProducao> d(TForm::Create<TfrmDlgLancHistOrdemProducao>());
    d->show();
    d->edtOP->SetText(r.CodOrdem);
    d->edtOPExit();
    EXPECT_EQ(d->edtDescProduto->Text(), QStringLiteral("PRODUTO 1000"));
    EXPECT_THROW(d->btnOkClick(), uAppCore::EValidationError);
    d->edtObs->SetText(QStringLiteral("material conferido"));
    d->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Histórico da OP 1 registrado com sucesso!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_ordem_historico where observacao = 'MATERIAL CONFERIDO'")),
              1);
}

}  // namespace tst_fmManSituacoesOP_impl
