/*
 * Runs the credit approval dialog through scripted modal sessions, checking the suggested limit,
 * the tree of account groups and what comes back to the caller. The fixture seeds accounts of two
 * companies; each script then steps the dialog forward with btnAvancarClick, from incomes to limit
 * to group. Values read inside a script are kept in locals and compared after Executar returns.
 * The limit and group arguments are results only when Executar returns true.
 */
#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgAprovCred.h>
#include <ztButton.h>

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgAprovCred_impl {

// Rows 5 and 6 are there to be left out of the tree: 5 has type 'C' instead of 'G', and 6 belongs
// to company '2'. Groups 3 and 4 hang from group 1, which gives the tree a second level, and the
// ids run against the alphabet so that sorting by name shows.
class TfrmDlgAprovCredTest : public TBancoCadastros {
protected:
    TfrmDlgAprovCredTest() {
        const char* const linhas[] = {
            "insert into contas (id, nome, tipo, acodempresa, grupo_id) values (1, 'CLIENTES VAREJO', 'G', '1', null)",
            "insert into contas (id, nome, tipo, acodempresa, grupo_id) values (2, 'BANCOS', 'G', '1', null)",
            "insert into contas (id, nome, tipo, acodempresa, grupo_id) values (3, 'ZONA NORTE', 'G', '1', 1)",
            "insert into contas (id, nome, tipo, acodempresa, grupo_id) values (4, 'ATACADO', 'G', '1', 1)",
            "insert into contas (id, nome, tipo, acodempresa, grupo_id) values (5, 'CAIXA DA LOJA', 'C', '1', 2)",
            "insert into contas (id, nome, tipo, acodempresa, grupo_id) values (6, 'OUTRA EMPRESA', 'G', '2', null)",
        };
        for (const char* l : linhas) Executar(QString::fromLatin1(l));
    }

    // The tree as "caption(id)" lines, indented by level.
    static QStringList Arvore(QTreeWidget* Arvore) {
        QStringList linhas;
        // A std::function because the lambda calls itself. It goes depth first, parent before
        // children, with two spaces per level: "Atacado(4)" at level 3 gets six. A node without an
        // id prints its caption alone.
        std::function<void(QTreeWidgetItem*, int)> visitar = [&](QTreeWidgetItem* Item, int Nivel) {
            const QVariant id = Item->data(0, Qt::UserRole);
            linhas << QString(Nivel * 2, u' ') + Item->text(0) +
                          (id.isValid() ? u'(' + id.toString() + u')' : QString());
            for (int i = 0; i < Item->childCount(); ++i) visitar(Item->child(i), Nivel + 1);
        };
        for (int i = 0; i < Arvore->topLevelItemCount(); ++i) visitar(Arvore->topLevelItem(i), 0);
        return linhas;
    }

    // Holds the script for the next modal form; it has to be set before Executar, which blocks
    // until the dialog closes.
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgAprovCred_impl

using namespace tst_fmDlgAprovCred_impl;

// 70 % of the incomes is suggested, the user may change it, and the group
// chosen comes back with it.
TEST_F(TfrmDlgAprovCredTest, SuggestsSeventyPercentOfTheIncomesAndReturnsTheGroup) {
    double sugerido = 0;
    QStringList arvore;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgAprovCred&>(Form);
        f.edtRendaPrincipal->SetAsFloat(1000);
        f.edtOutrasRendas->SetAsFloat(500);
        f.btnAvancarClick();
        // 70 % of 1000 + 500 is 1050, read before the user's own 1200.5 replaces it.
        sugerido = f.edtLimite->AsFloat();
        f.edtLimite->SetAsFloat(1200.5);
        f.btnAvancarClick();
        arvore = Arvore(f.tvGrupos);
        FotografarWidget(f, QStringLiteral("fmDlgAprovCred"));
        // Follows the expected tree: root, "Minhas Contas", its second child "Clientes Varejo",
        // and that one's first child "Atacado", id 4.
        f.tvGrupos->setCurrentItem(f.tvGrupos->topLevelItem(0)->child(0)->child(1)->child(0));
        f.btnAvancarClick();
        // Hands back the result the dialog set for itself, so Executar succeeds only if the last
        // step really concluded.
        return int(f.ModalResult());
    });
    Currency limite;
    QVariant grupo;
    ASSERT_TRUE(TfrmDlgAprovCred::Executar(limite, grupo));
    EXPECT_EQ(sugerido, 1050.0);
    EXPECT_EQ(limite, Currency(1200.5));
    EXPECT_EQ(grupo.toInt(), 4);
    EXPECT_EQ(arvore, (QStringList{"Gerenciador de Contas", "  Minhas Contas", "    Bancos(2)",
                                   "    Clientes Varejo(1)", "      Atacado(4)", "      Zona Norte(3)"}));
}

// Only a group may be concluded on: the root and "Minhas Contas" carry no id.
TEST_F(TfrmDlgAprovCredTest, ConcludingOnANodeWithoutGroupIsRefused) {
    QStringList erros;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgAprovCred&>(Form);
        // Two steps reach the group page; no income or limit is needed for this check.
        f.btnAvancarClick();
        f.btnAvancarClick();
        for (QTreeWidgetItem* no : {f.tvGrupos->topLevelItem(0), f.tvGrupos->topLevelItem(0)->child(0)}) {
            f.tvGrupos->setCurrentItem(no);
            try {
                // Called directly so that the exception reaches this catch, letting both nodes be
                // tried in one session.
                f.Concluir();
            } catch (const Exception& e) {
                erros << e.Message();
            }
        }
        // A refused conclusion must leave the dialog open, and mrNone is the result of a form that
        // isn't closing.
        EXPECT_EQ(f.ModalResult(), mrNone);
        return int(mrCancel);
    });
    // A starting value other than zero, so that a cancelled dialog writing to it would be noticed.
    Currency limite(7);
    QVariant grupo;
    EXPECT_FALSE(TfrmDlgAprovCred::Executar(limite, grupo));
    EXPECT_EQ(erros, (QStringList{"Grupo de contas inválido", "Grupo de contas inválido"}));
    EXPECT_EQ(limite, Currency(7));
}
