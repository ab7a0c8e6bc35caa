// The production cost query screen: ten of the fixture's product 1000 on its
// line, the trees, fields, summary and pie against a hand sum; a quantity of
// 0 shows no unit cost; unknown product and line are told.
#include "TelasProducao.h"

#include <Chart.h>
#include <CustomEdit.h>
#include <fmConCustosProducao.h>
#include <uAppCoreExcecoes.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmConCustosProducao_impl {

class TConCustosProducaoTest : public TTelasProducao {
protected:
    TConCustosProducaoTest() {
        // 2 UN of 2001 at 1,50 and 0,5 KG of 2002 at 10,00 a unit of 1000;
        // 30 minutes of a fitter at 30,00 the hour.
        Executar(QStringLiteral("update produtos set nprecocompra_nf = iif(acodproduto = '2001', 1.5, 10), "
                                "nprecocusto = 1 where acodproduto in ('2001', '2002')"));
        Executar(QStringLiteral("update produtos set nestoqatual = 100 where acodproduto = '2002'"));
        Gravar();
        f.reset(TForm::Create<TfrmConCustosProducao>());
        f->show();
    }
    void Consultar(const QString& Produto, int Qtde) {
        f->edtCodProduto->SetText(Produto);
        f->edtCodProdutoExit();
        f->edtQtdeComp->SetAsInteger(Qtde);
        f->btnPesquisarClick();
    }
    TFormPtr<TfrmConCustosProducao> f;
};

TEST_F(TConCustosProducaoTest, TenUnitsAgainstAHandSum) {
    Consultar(QStringLiteral("1000"), 10);
    EXPECT_EQ(f->edtDescricaoLinha->Text(), QStringLiteral("LINHA MONTAGEM"));
    EXPECT_EQ(f->pgcPaginas->currentWidget(), f->tsComposicao);
    const QTreeWidgetItem* raiz = f->vstComposicao->topLevelItem(0);
    ASSERT_EQ(raiz->childCount(), 2);
    EXPECT_EQ(raiz->text(1), QStringLiteral("1000 (Árvore da Composição)"));
    const QTreeWidgetItem* a = raiz->child(0);
    EXPECT_EQ(a->text(3), QStringLiteral("20,00"));
    EXPECT_EQ(a->text(5), QStringLiteral("1,5000"));
    EXPECT_EQ(a->text(6), QStringLiteral("30,00"));
    // No stock of 2001 for 20: red; 100 KG of 2002 for 5: not.
    EXPECT_EQ(a->foreground(7).color(), QColor(Qt::red));
    EXPECT_NE(raiz->child(1)->foreground(7).color(), QColor(Qt::red));
    EXPECT_EQ(raiz->child(1)->text(6), QStringLiteral("50,00"));
    EXPECT_EQ(f->edtQtdeComposicao->Text(), QStringLiteral("2"));
    EXPECT_EQ(f->edtCustoComposicao->Text(), QStringLiteral("80,00"));
    const QTreeWidgetItem* etapa = f->vstProcessos->topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(etapa->text(1), QStringLiteral("MONTAR"));
    EXPECT_EQ(etapa->text(3), QStringLiteral("300,00"));
    EXPECT_EQ(etapa->text(6), QStringLiteral("150,00"));
    EXPECT_EQ(f->edtQtdeProcessos->Text(), QStringLiteral("2"));
    EXPECT_EQ(f->edtCustoProcessos->Text(), QStringLiteral("150,00"));
    const QStringList resumo = f->mmoResumo->toPlainText().split(u'\n');
    EXPECT_EQ(resumo.value(17), QStringLiteral("(A+B)     Custo de Produção: R$ 230,00"));
    EXPECT_EQ(resumo.value(20), QStringLiteral("             Custo Unitário: R$ 23,00"));
    // The pie is the summary's figures; kinds of no cost draw no slice.
    const TChartSeries& pizza = f->chtCustos->Description().Series.at(0);
    ASSERT_EQ(pizza.Points.size(), 2u);
    EXPECT_EQ(pizza.Points[0].Label, QStringLiteral("Mão de Obra"));
    EXPECT_EQ(pizza.Points[0].Value, 150);
    EXPECT_EQ(pizza.Points[1].Label, QStringLiteral("Materiais"));
    EXPECT_EQ(pizza.Points[1].Value, 80);
    f->btnExpadirArvoreComposicao->click();
    EXPECT_EQ(f->btnExpadirArvoreComposicao->text(), QStringLiteral("Retrair Árvore"));
    FotografarWidget(*f, QStringLiteral("fmConCustosProducao_composicao"));
    f->pgcPaginas->setCurrentWidget(f->tsResumo);
    FotografarWidget(*f, QStringLiteral("fmConCustosProducao_resumo"));
}

TEST_F(TConCustosProducaoTest, NothingToMakeAndUnknownCodes) {
    Consultar(QStringLiteral("1000"), 0);
    EXPECT_EQ(f->mmoResumo->toPlainText().split(u'\n').value(20), QStringLiteral("             Custo Unitário: -"));
    f->edtCodProduto->SetText(QStringLiteral("8888"));
    f->edtCodProdutoExit();
    EXPECT_EQ(f->edtDescricaoProd->Text(), QStringLiteral("Produto não cadastrado"));
    f->edtLinha->SetAsInteger(99);
    f->edtLinhaExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Linha de produção não encontrada"));
    // A component without its composition unit: refused by name, trees empty.
    Executar(QStringLiteral("delete from produtos_unidades_composicao where acodproduto = '2002'"));
    Gravar();
    f->edtCodProduto->SetText(QStringLiteral("1000"));
    f->edtLinha->SetAsInteger(1);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->btnPesquisarClick(); }),
              QStringLiteral("A unidade de transformação para produção 'KG', da matéria-prima 2002, não está "
                             "cadastrada"));
    EXPECT_EQ(f->vstComposicao->topLevelItemCount(), 0);
}

}  // namespace tst_fmConCustosProducao_impl
