// The purchase-request query of the hub on the demo database: the start-up
// fills the sales figures from the demo sales, the screen opens from its
// action, lists the demo requests with their averages and approves one.
#include "EstacaoDemo.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmConAvanSolicitacoesComprasModel.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmConAvanSolicitacoesCompras.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasSolicitacoesCompras_impl {

class TTelasSolicitacoesComprasTest : public TEstacaoDemo {
protected:
    void Iniciar() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasSolicitacoesComprasTest() override { FDm.reset(); }

    // "m_01 m_02 m_03 m_04 media" of the demo company's product.
    QString Figuras(const char* Produto) {
        const auto l = Consultar(QStringLiteral("select m_01, m_02, m_03, m_04, media from tbl_media_vendas_prod "
                                                "where acodempresa = '1' and acodproduto = :p"),
                                 {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
        if (l.isEmpty()) return QStringLiteral("<none>");
        QStringList v;
        for (int i = 0; i < 5; ++i) v << QString::number(l[0][i].toDouble());
        return v.join(u' ');
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasRegistradasSolicitacoesCompras_impl

using namespace tst_uTelasRegistradasSolicitacoesCompras_impl;

// The clock stands on 13/12/2026: August to November, the July sale, the
// cancelled note and company 2's line counted nowhere.
TEST_F(TTelasSolicitacoesComprasTest, TheFirstStartOfTheMonthFillsTheFiguresAndTheSecondOnlyReadsTheStamp) {
    Iniciar();
    EXPECT_EQ(Figuras("900002"), QStringLiteral("2 3 5 6 4"));
    EXPECT_EQ(Figuras("900001"), QStringLiteral("100 0 0 60 40"));
    FDm.reset();
    Executar(QStringLiteral("update tbl_media_vendas_prod set media = 99 where acodproduto = '900002'"));
    Iniciar();
    EXPECT_EQ(Figuras("900002"), QStringLiteral("2 3 5 6 99"));
}

TEST_F(TTelasSolicitacoesComprasTest, TheQueryOpensFromItsActionAndApprovesADemoRequest) {
    Iniciar();
    ASSERT_TRUE(MainFormController->TemAbridor(QStringLiteral("actAbrirConSolicitacoesCompras")));
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConSolicitacoesCompras"))->Execute());
    std::unique_ptr<TfrmConAvanSolicitacoesCompras> tela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmConAvanSolicitacoesCompras"))
            tela.reset(dynamic_cast<TfrmConAvanSolicitacoesCompras*>(w));
    ASSERT_NE(tela, nullptr);
    for (QCheckBox* c : {tela->chkDhCriacao, tela->chkDhNecessidade, tela->chkDhLimite, tela->chkStatus,
                         tela->chkStatusAprov})
        c->setChecked(false);
    tela->btnPesquisarClick();
    TClientDataSet& dados = tela->Model().GetDados();
    QStringList codigos;
    for (dados.First(); !dados.Eof(); dados.Next()) codigos << dados.FieldByName(QStringLiteral("codigo")).AsString();
    EXPECT_EQ(codigos.mid(0, 4).join(u','), QStringLiteral("1490,1491,1492,1493"));
    ASSERT_TRUE(dados.Locate(QStringLiteral("codigo"), 1493));
    EXPECT_EQ(dados.FieldByName(QStringLiteral("media")).AsFloat(), 4.0);  // the paint's four months
    ASSERT_TRUE(dados.Locate(QStringLiteral("codigo"), 1490));
    // The averages come from a timer after the row change: slow on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tela->cdsMedias.IsEmpty(); }, 15000));
    tela->resize(1200, 680);
    FotografarWidget(*tela, QStringLiteral("fmConAvanSolicitacoesCompras_demo"));

    tela->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    EXPECT_TRUE(tela->ExecutarFluxo(TfrmConAvanSolicitacoesCompras::afAprovar, false));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação finalizada com 1 item(ns) processado(s)"));
    EXPECT_EQ(Consultar(QStringLiteral("select status_aprov from solicitacoes_compras where codigo = 1490"))[0][0]
                  .toString()
                  .trimmed(),
              QStringLiteral("A"));
}
