#include "BancoRegistrosAuxiliares.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <fmCadGruposClientes.h>
#include <fmManGruposCliente.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmManGruposCliente_impl {

struct TAcessoGrupos : TfrmCadGruposClientes {
    using TfrmCadGruposClientes::edtCodigoExit;
};

// Groups 1 ATACADO and 2 VAREJO; customers 1 to 10 in no group, 11 in group 1.
class TManGruposClienteTest : public TBancoRegistrosAuxiliares {
protected:
    TManGruposClienteTest() {
        for (const auto& g : {std::pair{1, "ATACADO"}, std::pair{2, "VAREJO"}})
            Executar(
                QStringLiteral("insert into grupos_clientes (codigo, acodempresa, descricao) values (:c, '1', :d)"),
                {{QStringLiteral("c"), g.first}, {QStringLiteral("d"), QString::fromLatin1(g.second)}});
        for (int c = 1; c <= 11; ++c) NovoCliente(c, QStringLiteral("CLIENTE %1").arg(c, 2, 10, QLatin1Char('0')));
        Executar(QStringLiteral("update cliente set grupo_id = 1 where acodcliente = 11"));
        Executar(QStringLiteral("set generator gen_grupos_clientes_id to 2"));
    }
    QTreeWidgetItem* Grupo(TfrmManGruposCliente* f, const char* Texto) {
        for (int i = 0; i < f->Raiz()->childCount(); ++i)
            if (f->Raiz()->child(i)->text(0) == QString::fromLatin1(Texto)) return f->Raiz()->child(i);
        return nullptr;
    }
    QPoint Ponto(TfrmManGruposCliente* f, QTreeWidgetItem* No) { return f->TreeView1->visualItemRect(No).center(); }
    QStringList SemGrupo() {
        return Coluna(QStringLiteral("select acodcliente from cliente where grupo_id is null order by 1"));
    }
    QStringList NoGrupo(int Grupo) {
        return Coluna(QStringLiteral("select acodcliente from cliente where grupo_id = %1 order by 1").arg(Grupo));
    }
    // The ten customers without a group, selected in the grid and dropped on VAREJO.
    void SoltarDezEmVarejo(TfrmManGruposCliente* f) {
        ASSERT_EQ(f->Consulta().GetDataSet()->RecordCount(), 10);
        f->mnuSelecionarTodosClick();
        ASSERT_EQ(f->dbgResultados->SelectedRows().Count(), 10);
        f->TreeView1DragDrop(f->dbgResultados, Ponto(f, Grupo(f, "Varejo")));
    }
    QStringList Dez() { return {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}; }
};

}  // namespace tst_fmManGruposCliente_impl

using namespace tst_fmManGruposCliente_impl;

// Only a data grid's rows are accepted, and only over a group.
TEST_F(TManGruposClienteTest, TheTreeAcceptsGridRowsOnlyOverAGroup) {
    auto* f = Abrir<TfrmManGruposCliente>();
    ASSERT_EQ(f->Raiz()->childCount(), 2);
    EXPECT_EQ(f->Raiz()->text(0), QStringLiteral("Grupos"));
    const struct {
        const char* Caso;
        QObject* Origem;
        QTreeWidgetItem* No;
        bool Aceita;
    } casos[] = {
        {"grid on a group", f->dbgResultados, Grupo(f, "Atacado"), true},
        {"grid on the root", f->dbgResultados, f->Raiz(), false},
        {"tree on a group", f->TreeView1, Grupo(f, "Atacado"), false},
        {"nothing on a group", nullptr, Grupo(f, "Varejo"), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_NE(c.No, nullptr);
        bool aceita = !c.Aceita;
        f->TreeView1DragOver(c.Origem, Ponto(f, c.No), aceita);
        EXPECT_EQ(aceita, c.Aceita);
    }
    FotografarWidget(*f, QStringLiteral("fmManGruposCliente"));
}

TEST_F(TManGruposClienteTest, TenSelectedCustomersDroppedOnAGroupMoveTogether) {
    auto* f = Abrir<TfrmManGruposCliente>();
    SoltarDezEmVarejo(f);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(NoGrupo(2), Dez());
    EXPECT_EQ(NoGrupo(1), QStringList{"11"});
    EXPECT_TRUE(f->Consulta().GetDataSet()->IsEmpty());  // the root lists customers without a group
    f->TreeView1->setCurrentItem(Grupo(f, "Varejo"));
    EXPECT_EQ(f->Consulta().GetDataSet()->RecordCount(), 10);
}

// One customer the database refuses keeps all ten where they were.
TEST_F(TManGruposClienteTest, ARefusedCustomerMovesNoneOfTheTen) {
    Executar(QStringLiteral("create exception e_grupo_recusado 'cliente 7 recusado'"));
    Executar(
        QStringLiteral("create trigger cliente_recusa_7 for cliente before update as begin "
                       "if (new.acodcliente = 7 and new.grupo_id is not null) then exception e_grupo_recusado; "
                       "end"));
    auto* f = Abrir<TfrmManGruposCliente>();
    EXPECT_THROW(SoltarDezEmVarejo(f), Exception);
    EXPECT_EQ(SemGrupo(), Dez());
    EXPECT_TRUE(NoGrupo(2).isEmpty());
    EXPECT_EQ(f->Consulta().GetDataSet()->RecordCount(), 10);
    EXPECT_EQ(f->Consulta().GetDataSet()->ChangeCount(), 0);
}

// A group that customers still belong to stays; an empty one goes.
TEST_F(TManGruposClienteTest, AGroupWithCustomersCannotBeDeleted) {
    auto* f = Abrir<TfrmCadGruposClientes>();
    const struct {
        const char* Codigo;
        const char* Recusa;  // empty: deleted
    } casos[] = {
        {"1", "Não é possível excluir o registro, existe(m) 1 cliente(s) ligado(s) a este grupo."},
        {"2", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        f->edtCodigo->SetText(QString::fromLatin1(c.Codigo));
        (f->*&TAcessoGrupos::edtCodigoExit)();
        Caixas.Limpar();
        Caixas.Responder(IDYES);
        f->AtualizarAcoes();
        f->actDataSetDelete->Execute();
        EXPECT_EQ(Caixas.Ultima().Texto,
                  *c.Recusa ? QString::fromUtf8(c.Recusa) : QStringLiteral("Quer realmente excluir o registro?"));
    }
    EXPECT_EQ(Coluna(QStringLiteral("select codigo from grupos_clientes order by 1")), QStringList{"1"});
}

TEST_F(TManGruposClienteTest, ANewGroupNeedsADescription) {
    auto* f = Abrir<TfrmCadGruposClientes>();
    const struct {
        const char* Descricao;
        const char* Recusa;  // empty: saved
    } casos[] = {{"   ", "Informe a descrição do grupo"}, {"especial", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        Caixas.Limpar();
        f->actDataSetInsert->Execute();
        QTest::keyClicks(f->edtDescricao, QString::fromLatin1(c.Descricao));
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        EXPECT_EQ(Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto, QString::fromUtf8(c.Recusa));
        if (*c.Recusa) f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Coluna(QStringLiteral("select descricao from grupos_clientes order by codigo")),
              (QStringList{"ATACADO", "VAREJO", "ESPECIAL"}));
    FotografarWidget(*f, QStringLiteral("fmCadGruposClientes"));
}
