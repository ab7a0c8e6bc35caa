#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmMainFormController.h>
#include <dmNotasServicosTomados.h>
#include <fmConAvanNotasServicos.h>
#include <fmConVendedores.h>
#include <fmLanNotasServicosTomados.h>
#include <uTelasRegistradas.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uTelasServicosTomados_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasServicosTomadosTest : public TBancoCredenciais {
protected:
    TTelasServicosTomadosTest() {
        for (const char* p : {"LAN_NFS_TOMADO", "LAN_NFS_PREST", "CON_NF_SERV_PRE", "CON_NF_SERV_TOM", "CONVENDEDORES", "FORNECEDORES", "VENDEDORES"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    template <class T>
    QPointer<T> Aberta() {
        QPointer<T> tela;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w)) tela = t;
        return tela;
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasServicosTomados_impl

using namespace tst_uTelasServicosTomados_impl;

// The entry opens from its action; the query's way in opens a demo invoice
// by its supplier and number.
TEST_F(TTelasServicosTomadosTest, TheEntryOpensOnTheDemoInvoices) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanNFServicosTomados"))->Execute());
    QPointer<TfrmLanNotasServicosTomados> tela = Aberta<TfrmLanNotasServicosTomados>();
    ASSERT_NE(tela, nullptr);
    delete tela.data();
    tela = TfrmLanNotasServicosTomados::Abrir(QStringLiteral("00000123"), 1501);
    ASSERT_NE(tela, nullptr);
    const auto fechar = qScopeGuard([&] { delete tela.data(); });
    TDataSet& d = tela->NotasTomados().GetDataSet();
    EXPECT_EQ(d.FieldByName(QStringLiteral("NOME_PARTICIPANTE")).AsString(), QString::fromUtf8("MARCOS VINÍCIUS PRADO"));
    EXPECT_EQ(tela->edtVrTotal->Text(), QStringLiteral("380,00"));
    FotografarWidget(*tela, QStringLiteral("demo_lan_servicos_tomados"));
}

// The seller query opens from its action and finds the broker whose name
// holds an apostrophe.
TEST_F(TTelasServicosTomadosTest, TheSellerQueryFindsTheDemoBrokers) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConVendedores"))->Execute());
    QPointer<TfrmConVendedores> tela = Aberta<TfrmConVendedores>();
    ASSERT_NE(tela, nullptr);
    // The screen keeps its column layout in the user's folder on closing.
    const auto fechar = qScopeGuard([&] {
        delete tela.data();
        QFile::remove(ArquivoLayoutColunas(QStringLiteral("ConVendedores.col")));
    });
    tela->edtProcura->SetText(QStringLiteral("JOAO D'AVILA"));
    tela->btnPesquisarClick();
    ASSERT_EQ(tela->cdsDados.RecordCount(), 1);
    EXPECT_EQ(tela->cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).AsInteger(), 1501);
    tela->edtProcura->SetText(QString());
    tela->btnPesquisarClick();
    FotografarWidget(*tela, QStringLiteral("demo_con_vendedores"));
}

// Both service-invoice queries open from their actions and list the demo
// invoices of every date once the period is unticked.
TEST_F(TTelasServicosTomadosTest, TheServiceQueriesListTheDemoInvoices) {
    const struct {
        const char* Acao;
        const char* Documentos;
    } casos[] = {
        {"actAbrirConNotasFiscaisServicosPrestados", "00000101 00000102 00000103"},
        {"actAbrirConNotasFiscaisServicosTomados", "00000077 00000123 00004521"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        ASSERT_TRUE(Hub.Acao(QLatin1String(c.Acao))->Execute());
        QPointer<TfrmConAvanNotasServicos> tela = Aberta<TfrmConAvanNotasServicos>();
        ASSERT_NE(tela, nullptr);
        const auto fechar = qScopeGuard([&] { delete tela.data(); });
        tela->chkPeriodo->setChecked(false);
        tela->btnPesquisarClick();
        QStringList documentos;
        TDataSet& d = tela->Model().GetDados();
        for (d.First(); !d.Eof(); d.Next()) documentos << d.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        documentos.sort();
        EXPECT_EQ(documentos.join(u' '), QLatin1String(c.Documentos));
        FotografarWidget(*tela, QLatin1String(c.Acao));
    }
}
