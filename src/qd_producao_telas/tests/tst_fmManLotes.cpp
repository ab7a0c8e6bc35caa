// The lot screen: a lot of a production order keeps its product and code,
// gets its serials once from what the order made, and cannot be deleted.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmManLotes.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmManLotes_impl {

class TManLotesTest : public TTelasProducao {
protected:
    TManLotesTest() {
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (1, 'CTRL_LOT_SRL', 'T', 'T', 'T', 'T', 'T', "
                                "'T')"));
        Logar(1);
    }
};

TEST_F(TManLotesTest, ALotOfAnOrderGetsItsSerialsOnce) {
    const TResultadoLancamento r = LancadaEAtendida(5);
    TMovimentosOrdemProducao::Iniciar(Sessao->Contexto(), r.CodOrdem, 2, {});
    TMovimentosOrdemProducao::Apontar(Sessao->Contexto(), r.CodOrdem, 5, {});
    Gravar();
    Executar(QStringLiteral("update produtos_lotes set data_fabric = '2024-03-10' where id = :i"),
             {{QStringLiteral("i"), r.LoteId}});
    TFormPtr<TfrmManLotes> f(TForm::Create<TfrmManLotes>());
    f->show();
    f->edtCodigo->SetAsInteger(r.LoteId);
    f->edtCodigoExit();
    EXPECT_FALSE(f->edtCodProduto->isEnabled());
    EXPECT_TRUE(f->btnGerarSeries->isEnabled());
    f->btnGerarSeriesClick();
    ASSERT_EQ(f->dbgSeries->rowCount(), 5);
    EXPECT_EQ(f->dbgSeries->item(0, 0)->text(), QStringLiteral("2024030000001000001"));
    f->edtDataVencto->setText(QStringLiteral("10/03/2025"));
    FotografarWidget(*f, QStringLiteral("fmManLotes"));
    f->Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_lotes_seriais")), 5);
    EXPECT_THROW(f->btnGerarSeriesClick(), uAppCore::EValidationError);
    f->Excluir();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Atenção, esse produto faz parte do lote de produção 1 e portanto não poderá ser excluído!"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_lotes")), 1);
}

// A lot typed by hand: an expiry before the manufacture is refused and the
// typed values stay.
TEST_F(TManLotesTest, ALotByHandChecksItsDates) {
    TFormPtr<TfrmManLotes> f(TForm::Create<TfrmManLotes>());
    f->show();
    f->Incluir();
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    f->edtLote->SetText(QStringLiteral("A-77"));
    f->edtDataFabric->setText(QStringLiteral("10/03/2026"));
    f->edtDataVencto->setText(QStringLiteral("01/03/2026"));
    EXPECT_THROW(f->Gravar(), uAppCore::EValidationError);
    EXPECT_EQ(f->edtLote->Text(), QStringLiteral("A-77"));
    f->edtDataVencto->setText(QStringLiteral("10/03/2027"));
    f->Gravar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_lotes where lote = 'A-77'")), 1);
    Caixas.Responder(IDYES);
    f->Excluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_lotes where lote = 'A-77'")), 0);
}

}  // namespace tst_fmManLotes_impl
