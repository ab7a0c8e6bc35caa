#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadFixos.h>
#include <uTelasRegistradas.h>
#include <ztDBEdits.h>

#include <QApplication>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasFixos_impl {

struct TAcessoFixos : TfrmCadFixos {
    using TfrmCadFixos::edtCodigoExit;
};

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right on the fixed entries.
class TTelasFixosTest : public TBancoCredenciais {
protected:
    TTelasFixosTest() {
        for (const char* p : {"RECBTOSFIXOS", "PAGAMENTOSFIXOS"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    // The screen the action opened, as the user sees it.
    static TfrmCadFixos* Aberta(const QString& Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == Nome) return dynamic_cast<TfrmCadFixos*>(w);
        return nullptr;
    }
    TMainFormController Hub;
};

}  // namespace tst_uTelasRegistradasFixos_impl

using namespace tst_uTelasRegistradasFixos_impl;

// Each registry opens from its action, loads the demo's first entry by its
// code and saves a change of it.
TEST_F(TTelasFixosTest, TheFixedEntryRegistriesOpenLoadAndSave) {
    const struct {
        const char* Acao;
        const char* Tela;
        const char* Tabela;
        const char* Descricao;
        const char* Participante;
    } casos[] = {
        {"actAbrirCadRecebimentosFixos", "frmCadRecbtosFixos", "recbtos_fixos", "ALUGUEL DA SALA 2",
         "MARIA APARECIDA DOS SANTOS"},
        {"actAbrirCadPagamentosFixos", "frmCadPgtosFixos", "pgtos_fixos", "FRETE MENSAL",
         "TRANSPORTADORA RÁPIDO CAMPINAS LTDA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        ASSERT_TRUE(Hub.Acao(QString::fromLatin1(c.Acao))->Execute());
        std::unique_ptr<TfrmCadFixos> tela(Aberta(QString::fromLatin1(c.Tela)));
        ASSERT_NE(tela, nullptr);
        tela->edtCodigo->SetText(QStringLiteral("1"));
        (tela.get()->*&TAcessoFixos::edtCodigoExit)();
        EXPECT_EQ(tela->dbeDescricao->Text(), QString::fromUtf8(c.Descricao));
        EXPECT_EQ(tela->edtNomeForn->Text(), QString::fromUtf8(c.Participante));
        FotografarWidget(*tela, QStringLiteral("demo_") + QString::fromLatin1(c.Tabela));
        TDataSet& ds = *tela->DSDados.DataSet();
        ds.Edit();
        ds.FieldByName(QStringLiteral("DIA_VENCTO")).SetAsInteger(12);
        tela->actDataSetPost->Execute();
        EXPECT_EQ(Consultar(QStringLiteral("select dia_vencto from %1 where id = 1").arg(QString::fromLatin1(c.Tabela)))
                      .value(0)
                      .value(0)
                      .toInt(),
                  12);
    }
}
