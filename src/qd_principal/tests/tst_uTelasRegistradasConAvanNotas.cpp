// The advanced note queries from their hub actions on the demo database:
// each opens, and a search over the demo years lists notes of its direction.
#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <DateUtils.h>
#include <QdFotos.h>
#include <dmEmpresas.h>
#include <dmMainFormController.h>
#include <fmConAvanNotas.h>
#include <frPeriodo.h>
#include <uCriteriaImpl.h>
#include <uTelasRegistradas.h>

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasConAvanNotas_impl {

class TTelasConAvanNotasTest : public TBancoCredenciais {
protected:
    TTelasConAvanNotasTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('CONNOTAS', "
                                "'CONNOTAS') matching (acodprograma)"));
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
    }
    ~TTelasConAvanNotasTest() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }
    template <class T>
    static T* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<T*>(w)) return t;
        return nullptr;
    }
    // Every status, the whole demo span; the directions found.
    static QSet<QString> Pesquisar(TfrmConAvanNotas& T) {
        for (int i = 0; i < T.ckbStatus->count(); ++i) T.ckbStatus->item(i)->setCheckState(Qt::Unchecked);
        T.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2000, 1, 1)));
        T.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2030, 12, 31)));
        T.btnPesquisarClick();
        QSet<QString> tipos;
        TDataSet& d = T.Model().cdsDados;
        for (d.First(); !d.Eof(); d.Next()) tipos << d.FieldByName(QStringLiteral("TIPO")).AsString();
        return tipos;
    }

    TMainFormController Hub;
    std::unique_ptr<TEmpresas> FEmpresas;
};

}  // namespace tst_uTelasRegistradasConAvanNotas_impl

using namespace tst_uTelasRegistradasConAvanNotas_impl;

TEST_F(TTelasConAvanNotasTest, EachQueryOpensFromItsActionAndListsItsDirection) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConNotasFiscaisSai"))->Execute());
    QPointer<TfrmConAvanNotasSai> sai = Aberta<TfrmConAvanNotasSai>();
    ASSERT_NE(sai, nullptr);
    const auto fecharSai = qScopeGuard([&] { delete sai.data(); });
    EXPECT_EQ(Pesquisar(*sai), QSet<QString>{QStringLiteral("S")});
    FotografarWidget(*sai, QStringLiteral("demo_con_avan_notas_saida"));

    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConNotasFiscaisEnt"))->Execute());
    QPointer<TfrmConAvanNotasEnt> ent = Aberta<TfrmConAvanNotasEnt>();
    ASSERT_NE(ent, nullptr);
    const auto fecharEnt = qScopeGuard([&] { delete ent.data(); });
    EXPECT_EQ(Pesquisar(*ent), QSet<QString>{QStringLiteral("E")});
    FotografarWidget(*ent, QStringLiteral("demo_con_avan_notas_entrada"));
}
