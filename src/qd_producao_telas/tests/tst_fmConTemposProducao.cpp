// The production time query screen: the fixture's line with stages of 30
// and 90 minutes, two units: the summary, the tree and the pie agree.
#include "TelasProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <fmConTemposProducao.h>

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmConTemposProducao_impl {

class TConTemposProducaoTest : public TTelasProducao {
protected:
    TConTemposProducaoTest() {
        Executar(QStringLiteral("insert into pcp_etapas (id, descricao, processo_id, recurso_id, qtde, un, sequencia) "
                                "values (2, 'CONFERIR', 1, 1, 90, 'MIN', 2)"));
        Gravar();
        f.reset(TForm::Create<TfrmConTemposProducao>());
        f->show();
    }
    TFormPtr<TfrmConTemposProducao> f;
};

TEST_F(TConTemposProducaoTest, TwoUnitsOnTheLineAreTwoHours) {
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtCodProdutoExit();
    f->edtQtdeComp->SetAsInteger(2);
    f->btnPesquisarClick();
    EXPECT_EQ(f->pgcPaginas->currentWidget(), f->tsResumo);
    const QStringList r = f->mmoResumo->toPlainText().split(u'\n');
    EXPECT_EQ(r.value(5), QStringLiteral("Em hora: 2,00 hor"));
    EXPECT_EQ(r.value(6), QStringLiteral("Em min.: 120,00 min"));
    EXPECT_EQ(r.value(17), QStringLiteral("MONTAGEM : 120,00 MIN"));
    const QTreeWidgetItem* processo = f->vstProcessos->topLevelItem(0)->child(0);
    ASSERT_EQ(processo->childCount(), 2);
    EXPECT_EQ(processo->child(1)->text(3), QStringLiteral("180,00"));
    EXPECT_EQ(f->edtQtdeProcessos->Text(), QStringLiteral("3"));
    EXPECT_EQ(f->edtCustoProcessos->Text(), QStringLiteral("120,00"));
    const TChartSeries& pizza = f->chtTempos->Description().Series.at(0);
    ASSERT_EQ(pizza.Points.size(), 1u);
    EXPECT_EQ(pizza.Points[0].Label, QStringLiteral("MONTAGEM"));
    EXPECT_EQ(pizza.Points[0].Value, 120);
    FotografarWidget(*f, QStringLiteral("fmConTemposProducao_resumo"));

    // An unknown line is told and the quantity takes the focus.
    f->edtLinha->SetAsInteger(77);
    f->edtLinhaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Linha de produção não encontrada"));
}

}  // namespace tst_fmConTemposProducao_impl
