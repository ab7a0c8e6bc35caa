// The screens that show a stored note open its viewer on the demo database:
// the freight bill an inbound 1B purchase, the receivables query an NF-e sold
// to Maria Aparecida, the price marking an NFC-e; a model-80 row opens none.
// On the purchase, exchanging an item's product and saving moves the stock
// from the old product to the new one.
#include "EstacaoDemo.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmConRecebimentos.h>
#include <fmDlgMarcacaoPrecoNF.h>
#include <fmLanConhecimentosTransporte.h>
#include <fmVisCupom.h>
#include <fmVisNotasEnt.h>
#include <fmVisNotasSai.h>

#include <DBClient.h>
#include <ztDBEdits.h>
#include <uAppCore.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasVisNotas_impl {

class TTelasVisNotasTest : public TEstacaoDemo {
protected:
    TTelasVisNotasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasVisNotasTest() override {
        TfrmVisNotasEnt::ObterCodigoProduto = nullptr;
        QList<QPointer<QWidget>> abertos;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmCustomVisNotas*>(w)) abertos << w;
        for (const QPointer<QWidget>& w : abertos) delete w.data();
        FDm.reset();
    }
    template <class T>
    static T* Aberto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(w)) return f;
        return nullptr;
    }
    QString Valor(const QString& Sql) {
        const QList<fb::Row> linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0][0].toString().trimmed();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TTelasVisNotasTest, EachCallerOpensTheViewerOfItsNote) {
    ASSERT_TRUE(TfrmLanConhecimentosTransporte::Servicos().AbrirNota);
    TfrmLanConhecimentosTransporte::Servicos().AbrirNota(19303);
    TfrmVisNotasEnt* ent = Aberto<TfrmVisNotasEnt>();
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(ent->edtNomeParticipante->text(), QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"));
    EXPECT_EQ(ent->Itens().RecordCount(), 2);
    EXPECT_EQ(ent->Titulos().RecordCount(), 1);
    FotografarWidget(*ent, QStringLiteral("demo_visualizacao_nota_entrada"));
    ent->PageControl1->setCurrentWidget(ent->tsItens);
    FotografarWidget(*ent, QStringLiteral("demo_visualizacao_nota_entrada_itens"));

    ASSERT_TRUE(TfrmConRecebimentos::Servicos().AbrirNota);
    TfrmConRecebimentos::Servicos().AbrirNota(19301);
    TfrmVisNotasSai* sai = Aberto<TfrmVisNotasSai>();
    ASSERT_NE(sai, nullptr);
    EXPECT_EQ(sai->edtNumNota->text(), QStringLiteral("000019301"));
    EXPECT_EQ(sai->cdsEventos.RecordCount(), 1);
    FotografarWidget(*sai, QStringLiteral("demo_visualizacao_nota_saida"));
    sai->PageControl1->setCurrentWidget(sai->tbsCCe);
    FotografarWidget(*sai, QStringLiteral("demo_visualizacao_nota_saida_eventos"));

    ASSERT_TRUE(TfrmDlgMarcacaoPrecoNF::AbrirNota());
    TfrmDlgMarcacaoPrecoNF::AbrirNota()(19302);
    TfrmVisCupom* cupom = Aberto<TfrmVisCupom>();
    ASSERT_NE(cupom, nullptr);
    EXPECT_EQ(cupom->edtCCF->text(), QStringLiteral("019302"));
    EXPECT_EQ(cupom->edtNumECFCx->text(), QStringLiteral("001"));
    FotografarWidget(*cupom, QStringLiteral("demo_visualizacao_cupom"));

    ASSERT_TRUE(TfrmCadProdutos::Servicos().AbrirNota);
    EXPECT_THROW(TfrmCadProdutos::Servicos().AbrirNota(19304), uAppCore::EValidationError);
}

TEST_F(TTelasVisNotasTest, TheDemoPurchaseTakesAnItemExchange) {
    const QString antes =
        Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where "
                             "acodproduto = '100003' and setor_id = 1"));
    TfrmLanConhecimentosTransporte::Servicos().AbrirNota(19303);
    TfrmVisNotasEnt* f = Aberto<TfrmVisNotasEnt>();
    ASSERT_NE(f, nullptr);
    f->actTrocarItem->Update();
    ASSERT_TRUE(f->actTrocarItem->Enabled());
    TfrmVisNotasEnt::ObterCodigoProduto = [](QString& Codigo) {
        Codigo = QStringLiteral("100005");
        return true;
    };
    ASSERT_TRUE(f->Itens().Locate(QStringLiteral("item_id"), 1));
    f->actTrocarItemExecute();
    ASSERT_NO_THROW(f->GravarLancamento()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select acodproduto || '/' || acodproduto_anterior from notas_items where nota_id = "
                                   "19303 and item_id = 1")),
              QStringLiteral("100005/100003"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                   "'100003' and setor_id = 1")),
              QString::number(antes.toInt() - 10));
}

}  // namespace tst_uTelasVisNotas_impl
