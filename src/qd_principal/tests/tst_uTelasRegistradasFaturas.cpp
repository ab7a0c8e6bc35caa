#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmMainFormController.h>
#include <fmLanFaturasReceber.h>
#include <fmLanFaturasReceberServicos.h>
#include <frPeriodo.h>
#include <uTelasRegistradas.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFaturas_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasFaturasTest : public TBancoCredenciais {
protected:
    TTelasFaturasTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values "
                                "('LAN_FATURASRECE', 'LAN_FATURASRECE') matching (acodprograma)"));
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    ~TTelasFaturasTest() override {
        QdTeste::ApagarJanelas(QStringLiteral("frmLanFaturasReceber"));
    }
    static TfrmLanFaturasReceber* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<TfrmLanFaturasReceber*>(w);
        return nullptr;
    }
    void PorServicos(bool Sim) {
        Executar(QStringLiteral("update tabparam set tem_opcao_faturas_por_servicos = :v"),
                 {{QStringLiteral("v"), Sim ? QStringLiteral("T") : QStringLiteral("F")}});
        Config->RecarregarParametros();
    }
    TMainFormController Hub;
    QdTeste::TModalRoteirizado Modal;  // an unexpected dialog fails the test instead of waiting
};

}  // namespace tst_uTelasRegistradasFaturas_impl

using namespace tst_uTelasRegistradasFaturas_impl;

// The goods form opens from its action, loads the demo's open invoice and
// stores it with one more of the customer's notes.
TEST_F(TTelasFaturasTest, TheGoodsFormOpensADemoInvoiceAndStoresANewNote) {
    PorServicos(false);
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanFaturasCR"))->Execute());
    TfrmLanFaturasReceber* tela = Aberta("frmLanFaturasReceber");
    ASSERT_NE(tela, nullptr);
    tela->edtNumeroFatura->SetText(QStringLiteral("13700"));
    tela->edtNumeroFaturaExit();
    EXPECT_EQ(tela->Fatura().Notas.size(), 2u);
    EXPECT_EQ(tela->edtVrContabil->Text(), QStringLiteral("2.080,40"));
    EXPECT_EQ(tela->edtNomeParticipante->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    tela->PesquisarNotas();
    tela->LancarNotaSelecionada();
    FotografarWidget(*tela, QStringLiteral("demo_lancamento_faturas_receber"));
    Caixas.Responder(IDNO);
    tela->AtualizarAcoes();
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from faturas_items where fatura_id = 13700"))[0][0].toInt(), 3);
}

// With parts and services billed apart the same action opens the service form.
TEST_F(TTelasFaturasTest, TheCompanySettingChoosesTheServiceForm) {
    PorServicos(true);
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanFaturasCR"))->Execute());
    EXPECT_NE(Aberta("frmLanFaturasReceberServicos"), nullptr);
    EXPECT_EQ(Aberta("frmLanFaturasReceber"), nullptr);
}
