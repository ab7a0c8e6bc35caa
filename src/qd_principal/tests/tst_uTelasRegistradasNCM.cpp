// The NCM registry of the hub on the demo database: it opens from its
// action, loads a demo code with its tax defaults and saves a change.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmNCM.h>
#include <dmUsuarios.h>
#include <fmCadNCM.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasNCM_impl {

struct TAcessoCadNCM : TfrmCadNCM {
    using TfrmCadNCM::edtCodigoExit;
};

class TTelasNCMTest : public TEstacaoDemo {
protected:
    TTelasNCMTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasNCMTest() override { FDm.reset(); }

    static TfrmCadNCM* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"frmCadNCM") return dynamic_cast<TfrmCadNCM*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasNCM_impl

using namespace tst_uTelasRegistradasNCM_impl;

TEST_F(TTelasNCMTest, NcmRegistryOpensLoadsAndSavesADemoCode) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadNCM"))->Execute());
    std::unique_ptr<TfrmCadNCM> tela(Aberta());
    ASSERT_NE(tela, nullptr);
    tela->edtCodigo->SetText(QStringLiteral("82054000"));
    (tela.get()->*&TAcessoCadNCM::edtCodigoExit)();
    EXPECT_EQ(tela->edtDescricao->Text(), QStringLiteral("Chaves de fenda"));
    EXPECT_EQ(tela->dlcbCSTPis->currentText(), QString::fromUtf8("49 - Outras Operações de Saída"));
    EXPECT_EQ(tela->dlcbCSTPisEntrada->currentText(), QString::fromUtf8("98 - Outras Operações de Entrada"));
    EXPECT_EQ(tela->dlcbCSTIbsCbs->currentText(), QString::fromUtf8("000 - Tributação integral"));
    EXPECT_EQ(tela->lblDescrClassTrib->text(), QString::fromUtf8("Situações tributadas integralmente pelo IBS e CBS."));
    for (const auto& [pagina, nome] : {std::pair{tela->tabSaida, "saida"}, std::pair{tela->tabEntrada, "entrada"},
                                       std::pair{tela->tabReforma, "reforma"}}) {
        tela->pgcPaginas->setCurrentWidget(pagina);
        FotografarWidget(*tela, QStringLiteral("demo_fmCadNCM_") + QLatin1String(nome));
    }
    TDataSet& ds = tela->NCM()->GetDataSet();
    ds.Edit();
    ds.FieldByName(QStringLiteral("PERC_IPI")).SetAsFloat(6.5);
    ds.FieldByName(QStringLiteral("PERC_FCP_RJ")).SetAsFloat(2);
    tela->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QVariantList linha =
        Consultar(QStringLiteral("select perc_ipi, perc_fcp_rj from tabela_ncm where codigo = '82054000'")).value(0);
    EXPECT_EQ(linha.value(0).toDouble(), 6.5);
    EXPECT_EQ(linha.value(1).toDouble(), 2.0);
}
