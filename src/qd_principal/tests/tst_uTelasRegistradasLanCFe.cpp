// The consumer-receipt registration of the hub on the demo database: the
// screen opens from its action, reads the demo receipt, is completed with the
// receipts' note type, the payment form and the seller, and records it; the
// order settlement is the fixture tests' (qd_notas_entrada).
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmLanCFe.h>
#include <uLancamentoCFe.h>

#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasLanCFe_impl {

class TTelaLanCFeDemoTest : public TEstacaoDemo {
protected:
    TTelaLanCFeDemoTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelaLanCFeDemoTest() override { FDm.reset(); }

    static TfrmLanCFe* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLanCFe")) return dynamic_cast<TfrmLanCFe*>(w);
        return nullptr;
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasLanCFe_impl

using namespace tst_uTelasRegistradasLanCFe_impl;

TEST_F(TTelaLanCFeDemoTest, RecordsTheDemoReceipt) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanCFe"))->Execute());
    std::unique_ptr<TfrmLanCFe> tela(Aberta());
    ASSERT_NE(tela, nullptr);
    tela->CarregarXML(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/cfe/cfe_000123_dav.xml"));
    TLancamentoCFe& l = tela->Lancamento();
    ASSERT_EQ(l.cdsItens.RecordCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmLanCFe_itens"));

    l.cdsPgtos.Edit();
    l.cdsPgtos.FieldByName(QStringLiteral("CODIGO_QD")).SetAsString(QStringLiteral("01"));
    l.cdsPgtos.Post();
    l.cdsDados.Edit();
    l.cdsDados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(18900);
    l.cdsDados.FieldByName(QStringLiteral("COD_VENDEDOR")).SetAsInteger(1);
    EXPECT_EQ(l.cdsDados.FieldByName(QStringLiteral("NOME_VENDEDOR")).AsString(),
              QStringLiteral("CARLOS ALBERTO DE SOUZA"));
    l.cdsDados.FieldByName(QStringLiteral("VR_COMISSAO_VEND")).SetAsCurrency(Currency(2.19));
    tela->MostrarPagina(QStringLiteral("tbsPagtos"));
    FotografarWidget(*tela, QStringLiteral("fmLanCFe_pagamentos"));
    tela->MostrarPagina(TLancamentoCFe::PaginaDadosComplementares);
    FotografarWidget(*tela, QStringLiteral("fmLanCFe_complementares"));

    // The information rows (broker, carrier) are seen and passed over.
    Caixas.Responder(IDNO);
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação concluída com sucesso"));
    EXPECT_EQ(Consultar(QStringLiteral("select especie || modelo || '|' || tipo_nota_id from notas where "
                                       "chave_acesso = '35261211222333000181599000040190001235712046'"))
                  .value(0)
                  .value(0),
              QVariant(QStringLiteral("C59|18900")));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from movestoq where aobservacao = 'VDA 000123'")).value(0).value(0),
              QVariant(qint64(4)));  // two products, each in its fiscal sector and its physical twin

    // The same file again: already recorded.
    tela->CarregarXML(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/cfe/cfe_000123_dav.xml"));
    tela->MostrarPagina(TLancamentoCFe::PaginaInconsistencias);
    FotografarWidget(*tela, QStringLiteral("fmLanCFe_inconsistencias"));
}
