// The freight-bill screens of the hub on the demo database: the entry form
// opens from its action, loads the demo bill by its key, and saves a change;
// the query screen lists it with its notes.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <DBClient.h>
#include <dmConhecimentosTransporte.h>
#include <fmDlgPesquisa.h>
#include <fmConConhecimentoTransp.h>
#include <fmLanConhecimentosTransporte.h>
#include <uReferenciasNota.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasConhecimentos_impl {

class TTelasConhecimentosDemoTest : public THubDemo {};

}  // namespace tst_uTelasRegistradasConhecimentos_impl

using namespace tst_uTelasRegistradasConhecimentos_impl;

TEST_F(TTelasConhecimentosDemoTest, EntryFormLoadsAndSavesTheDemoBill) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanConhecimentosTransporte"))->Execute());
    std::unique_ptr<TfrmLanConhecimentosTransporte> tela(
        Aberta<TfrmLanConhecimentosTransporte>("frmLanConhecimentosTransporte"));
    ASSERT_NE(tela, nullptr);
    tela->CarregarModelo(QStringLiteral("08"));
    tela->edtCodTransp1->SetText(QStringLiteral("2"));
    tela->edtCodTransp1Exit();
    tela->edtDocumento->SetText(QStringLiteral("4512"));
    tela->edtDocumentoExit();
    TConhecimentosTransporte& ct = *tela->Conhecimento();
    ASSERT_EQ(ct.GetDocumento(), QStringLiteral("004512"));
    EXPECT_EQ(ct.GetItens().RecordCount(), 2);
    EXPECT_EQ(ct.GetDataSet().FieldByName(QStringLiteral("DESC_CFOP")).AsString().trimmed(),
              QStringLiteral("AQUISIÇÃO DE SERVIÇO DE TRANSPORTE POR ESTABELECIMENTO COMERCIAL"));
    tela->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(tela->findChild<TDBEdit*>(QStringLiteral("VR_MERCADORIA"))->Text(), QStringLiteral("2.450,00"));
    FotografarWidget(*tela, QStringLiteral("fmLanConhecimentosTransporte_demo"));

    ct.GetDataSet().Edit();
    ct.GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("CONFERIDO"));
    // Payer "0" and no payables: both questions answered Yes.
    Caixas.Responder(IDYES).Responder(IDYES);
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Consultar(QStringLiteral("select observacoes from conhecimento_transp where id = 1")).value(0).value(0),
              QVariant(QStringLiteral("CONFERIDO")));
}

TEST_F(TTelasConhecimentosDemoTest, QueryListsTheDemoBill) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConConhecimentosTransp"))->Execute());
    std::unique_ptr<TfrmConConhecimentoTransp> tela(Aberta<TfrmConConhecimentoTransp>("frmConConhecimentoTransp"));
    ASSERT_NE(tela, nullptr);
    tela->btnPesquisarClick();
    EXPECT_EQ(tela->Conhecimento()->GetDataSet().RecordCount(), 1);
    EXPECT_EQ(tela->Conhecimento()->GetItens().RecordCount(), 2);
    FotografarWidget(*tela, QStringLiteral("fmConConhecimentoTransp_demo"));
}

// F3 on a CT-e reference of the note forms: the program's freight-bill
// search finds the demo bill and its key goes into the reference.
TEST_F(TTelasConhecimentosDemoTest, ACTeReferenceTakesTheKeyOfTheBillFound) {
    // The demo bill is a paper one (model 08); give it the key of an electronic one.
    const QString chave = QStringLiteral("35261111222333000181570010000045121000045126");
    Executar(QStringLiteral("update conhecimento_transp set chave_acesso = :c where id = 1"),
             {{QStringLiteral("c"), chave}});
    TClientDataSet visao;
    visao.FieldDefs().Add(QStringLiteral("CHAVE_ACESSO"), ftString, 44);
    visao.CreateDataSet();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        f.cboCampo->setCurrentIndex(0);
        emit f.cboCampo->activated(0);
        f.edtWhat->SetText(QStringLiteral("004512"));
        f.btnPesquisar->Click();
        EXPECT_EQ(f.Query1.RecordCount(), 1);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    ReferenciasNota::PreencherDoConhecimento(visao);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(visao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), chave);
}
