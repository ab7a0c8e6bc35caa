// The product queries on the demo database: the hub action opens the
// advanced query, which lists what a plain query of the company finds; the
// outdated-price alert opens the older query on the stale products.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmConAvanProdutos.h>
#include <fmConProdutos.h>
#include <frCustomFiltrosProduto.h>
#include <uCriteriaImpl.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QScopeGuard>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tst_uTelasRegistradasConProdutos_impl {

class TConProdutosDemoTest : public TEstacaoDemo {
protected:
    TConProdutosDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TConProdutosDemoTest() override {
        for (TfrmConProdutos* f : Abertas()) delete f;
        for (TfrmConAvanProdutos* f : Abertas<TfrmConAvanProdutos>()) delete f;
        FDm.reset();
    }
    template <class T = TfrmConProdutos>
    static QList<T*> Abertas() {
        QList<T*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<T*>(w)) r << f;
        return r;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasConProdutos_impl

using namespace tst_uTelasRegistradasConProdutos_impl;

TEST_F(TConProdutosDemoTest, ActionOpensTheAdvancedQueryThatListsTheCompanysProducts) {
    // The filter frame builds its condition through the criteria classes the start-up registers.
    const bool registrar = !CriteriaFactory;
    if (registrar) RegistrarClassesCriteria();
    const auto liberar = qScopeGuard([registrar] {
        if (registrar) LiberarClassesCriteria();
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConProdutos"))->Execute());
    EXPECT_TRUE(Abertas().isEmpty());
    ASSERT_EQ(Abertas<TfrmConAvanProdutos>().size(), 1);
    TfrmConAvanProdutos& f = *Abertas<TfrmConAvanProdutos>().first();
    EXPECT_EQ(f.Caption(), QStringLiteral("Consulta Avançada de Produtos"));
    f.btnPesquisarClick();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.tbsResultados);
    // Every active product of the company, the thousands of the demo catalogue included.
    EXPECT_EQ(f.cdsDados.RecordCount(),
              Linhas(QStringLiteral("select count(*) from produtos where acodempresa = '1' and "
                                    "linativo = 'F'"))
                  .toInt());
    EXPECT_GT(f.cdsDados.RecordCount(), 1900);
    f.fmeFiltrosProduto->chkClasse->setChecked(true);
    f.fmeFiltrosProduto->edtClasse->SetText(QStringLiteral("1"));
    f.btnPesquisarClick();
    EXPECT_EQ(f.cdsDados.RecordCount(),
              Linhas(QStringLiteral("select count(*) from produtos where acodempresa = '1' and aclasse = 1 and "
                                    "linativo = 'F'"))
                  .toInt());
    ASSERT_TRUE(f.cdsDados.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("100001"), {}));
    EXPECT_EQ(f.cdsDados.FieldByName(QStringLiteral("NPRECOVENDA")).DisplayText(), QStringLiteral("7,49"));
    f.resize(1280, 700);
    FotografarWidget(f, QStringLiteral("demo_fmConAvanProdutos"));
}

TEST_F(TConProdutosDemoTest, OutdatedPriceAlertOpensTheScreenOnTheStaleProductsWithStock) {
    MainFormController->AbrirConsultaPrecosDesatualizados();
    ASSERT_EQ(Abertas().size(), 1);
    TfrmConProdutos& f = *Abertas().first();
    // The demo's personalisation holds prices to a tolerance of days: the
    // screen lists the prices updated before today less those 180 days.
    const QDate limite = ToQDateTime(TDateTime(Date().Value() - 180)).date();
    EXPECT_TRUE(f.chkData->isChecked());
    EXPECT_EQ(f.dtpDataIni->date(), limite);
    EXPECT_TRUE(f.chkEstoque->isChecked());
    // The demo keeps prices older than its 180 days on products in stock.
    ASSERT_GT(f.cdsDados.RecordCount(), 0);
    for (f.cdsDados.First(); !f.cdsDados.Eof(); f.cdsDados.Next()) {
        EXPECT_GT(f.cdsDados.FieldByName(QStringLiteral("NESTOQATUAL")).AsFloat(), 0);
        EXPECT_LT(ToQDateTime(f.cdsDados.FieldByName(QStringLiteral("DULT_ATLZ_PRECO")).AsDateTime()).date(), limite);
    }
    f.resize(1280, 720);
    FotografarWidget(f, QStringLiteral("demo_fmConProdutos_precos"));
}
