// The delivery screens of the hub on the demo database: the entry screen
// opens from its action, loads the demo delivery order of the centre route,
// takes one more sales order of the route and saves; the by-route screen
// opens from its own action.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmOrdens_Entrega.h>
#include <fmCad2Flds.h>
#include <fmLanOrdens_Entrega.h>
#include <fmLanOrdens_EntregaRota.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QPushButton>
#include <QTest>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEntregas_impl {

class TTelasEntregasTest : public THubDemo {};

}  // namespace tst_uTelasRegistradasEntregas_impl

using namespace tst_uTelasRegistradasEntregas_impl;

TEST_F(TTelasEntregasTest, AbreAOrdemDoCentroAcrescentaUmPedidoEGrava) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanOrdemEntrega"))->Execute());
    std::unique_ptr<TfrmLanOrdens_Entrega> tela(Aberta<TfrmLanOrdens_Entrega>("frmLanOrdens_Entrega"));
    ASSERT_NE(tela, nullptr);
    ASSERT_TRUE(tela->Ordem()->FindByKey(1));
    TClientDataSet& itens = tela->Ordem()->GetItens();
    ASSERT_EQ(itens.RecordCount(), 1);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("num_ped")).AsInteger(), 22505);
    itens.Append();
    itens.FieldByName(QStringLiteral("num_ped")).SetAsInteger(22501);
    itens.Post();
    tela->AtualizarAcoes();
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    TOrdens_Entrega relida;
    ASSERT_TRUE(relida.FindByKey(1));
    EXPECT_EQ(relida.GetItens().RecordCount(), 2);
    tela->PiscarAviso();
    FotografarWidget(*tela, QStringLiteral("fmLanOrdens_Entrega_demo"));
}

TEST_F(TTelasEntregasTest, PorRotasAbrePelaSuaAcao) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanOrdemEntregaPorRotas"))->Execute());
    std::unique_ptr<TfrmLanOrdens_EntregaRota> tela(Aberta<TfrmLanOrdens_EntregaRota>("frmLanOrdens_EntregaRota"));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->btnProcurar->isVisible());
}

// Each registry opens from its action, loads a demo row by its code and
// saves it with a changed description, with no message shown.
TEST_F(TTelasEntregasTest, CadastrosAbremPelasAcoesCarregamEGravam) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Codigo;
        const char* Descricao;
        const char* Releitura;
    } casos[] = {
        {"actAbrirCadMotoristas", "frmCadMotoristas", "2", "ANTÔNIO CARLOS PEREIRA", "select nome from motoristas where id = 2"},
        {"actAbrirCadVeiculos", "frmCadVeiculos", "2", "FIAT FIORINO FURGÃO", "select descr_veiculo from veiculos where id = 2"},
        {"actAbrirCadVeiculosTipos", "frmCadVeiculos_Tipos", "2", "CAMINHÃO LEVE",
         "select adescricao from veiculos_tipos where id = 2"},
        {"actAbrirCadEntregadores", "frmCadEntregadores", "1", "MARCOS ANTONIO PEREIRA",
         "select anome from entregadores where acodentregador = 1"},
        {"actAbrirCadRotas", "frmCadRotas", "3", "VALINHOS CENTRO", "select descricao from cadrotas where rota_id = 3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        std::unique_ptr<TfrmCad2Flds> tela(Aberta<TfrmCad2Flds>(c.Tela));
        ASSERT_NE(tela, nullptr);
        ASSERT_TRUE(QdTeste::Ativar(tela.get()));
        const auto digitar = [](QLineEdit* E, const QString& Texto) {
            E->setFocus();
            E->selectAll();
            QTest::keyClick(E, Qt::Key_Delete);
            QTest::keyClicks(E, Texto);
            QTest::keyClick(E, Qt::Key_Tab);
        };
        digitar(tela->edtCodigo, QLatin1String(c.Codigo));
        EXPECT_EQ(tela->edtDescricao->Text(), QString::fromUtf8(c.Descricao));
        const QString nova = QString::fromUtf8(c.Descricao) + QStringLiteral(" II");
        digitar(tela->edtDescricao, nova);
        tela->AtualizarAcoes();
        ASSERT_TRUE(tela->actDataSetPost->Execute());
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        Caixas.Limpar();
        EXPECT_EQ(Linhas(QLatin1String(c.Releitura)), nova);
        FotografarWidget(*tela, QStringLiteral("%1_demo").arg(QLatin1String(c.Tela).mid(3)));
    }
}

