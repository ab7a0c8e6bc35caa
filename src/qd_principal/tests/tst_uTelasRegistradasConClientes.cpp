#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <DBGrids.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <dmConAvanClientesModel.h>
#include <dmMainFormController.h>
#include <fmConAvanClientes.h>
#include <repMalaDireta.h>
#include <uTelasRegistradas.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasConClientes_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasConClientesTest : public TBancoCredenciais {
protected:
    TTelasConClientesTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values "
                                "('CLIENTES', 'CLIENTES') matching (acodprograma)"));
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasConClientesTest() override {
        QRSetPreviewInterface(nullptr);
        TfrmConAvanClientes::Servicos() = FServicos;
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    QList<TQRPreparedReport> Previstos;
    TfrmConAvanClientes::TServicos FServicos = TfrmConAvanClientes::Servicos();
};

}  // namespace tst_uTelasRegistradasConClientes_impl

using namespace tst_uTelasRegistradasConClientes_impl;

// The query opens from its action, finds the demo customer by name and
// previews her collection letter: she has overdue receivables.
// (A name with an apostrophe is found as typed.)
TEST_F(TTelasConClientesTest, TheQueryOpensFindsADemoCustomerAndPreviewsHerLetter) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConClientes"))->Execute());
    QPointer<TfrmConAvanClientes> tela;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TfrmConAvanClientes*>(w)) tela = t;
    ASSERT_NE(tela, nullptr);
    const auto fechar = qScopeGuard([&] { delete tela.data(); });
    tela->btnPesquisarClick();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    FotografarWidget(*tela, QStringLiteral("demo_con_avan_clientes"));
    TDataSet& d = tela->Model().GetDados();
    // The apostrophe is part of the name searched, never of the statement.
    tela->edtProcura->setText(QStringLiteral("d'ávila"));
    tela->btnPesquisarClick();
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("codigo")).AsInteger(), 3);
    tela->edtProcura->setText(QStringLiteral("MARIA APARECIDA"));
    tela->btnPesquisarClick();
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("codigo")).AsInteger(), 2);
    EXPECT_EQ(tela->edtQtdRegistros->text(), QStringLiteral("1"));

    TfrmConAvanClientes::Servicos().EscolherEndereco = [](int& Tipo) { return Tipo = 1, true; };
    tela->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    tela->mnuMalaDiretaNivel[0]->trigger();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(Previstos.size(), 1);
    QStringList textos;
    for (const TQRPreparedPage& p : Previstos[0].Pages)
        for (const TQRBandInstance& b : p.Bands)
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
    EXPECT_TRUE(textos.join(u'|').contains(QStringLiteral("MARIA APARECIDA DOS SANTOS")));
}
