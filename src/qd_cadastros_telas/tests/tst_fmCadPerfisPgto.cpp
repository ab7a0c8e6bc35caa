#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmPerfisPgto.h>
#include <fmCadPerfisPgto.h>
#include <fmDlgPesquisaPerfisPgto.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace tst_fmCadPerfisPgto_impl {

class TfrmCadPerfisPgtoTest : public TBancoCadastros {
protected:
    TfrmCadPerfisPgtoTest() {
        const char* const linhas[] = {
            "insert into formas_pgto (id, codigo, descricao) values (101, '01', 'DINHEIRO')",
            "insert into formas_pgto (id, codigo, descricao) values (105, '05', 'BOLETO BANCARIO')",
            "insert into prazos (acodprazo, adescricao, sprazo1) values (1, 'A VISTA', 0)",
            "insert into prazos (acodprazo, adescricao, sprazo1, sprazo2) values (3, '30/60 DIAS', 30, 60)",
        };
        for (const char* l : linhas) Executar(QString::fromLatin1(l));
    }

    // What the user does for a new profile: include, type the name, add
    // one row per condition (form and term by their descriptions), save.
    void NovoPerfil(TfrmCadPerfisPgto* f, const QString& Nome, const QList<QPair<QString, QString>>& Itens) {
        f->actDataSetInsert->Execute();
        QTest::keyClicks(f->edtDescricao, Nome);
        TClientDataSet& itens = f->PerfisPgto()->Items();
        for (const auto& [forma, prazo] : Itens) {
            itens.Append();
            itens.FieldByName(QStringLiteral("FORMA_PGTO_ID")).SetText(forma);
            itens.FieldByName(QStringLiteral("PRAZO_ID")).SetText(prazo);
            itens.Post();
        }
        f->edtCodigo->setFocus();  // the description is written when it loses the focus
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }

    // "id|codigo|descricao" of every profile, then "perfil:forma:prazo" of every item.
    QString Gravado() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select id, codigo, descricao from perfis_pgto order by id")))
            linhas << QStringLiteral("%1|%2|%3").arg(l[0].toString(), l[1].toString(), l[2].toString());
        for (const auto& l : Consultar(
                 QStringLiteral("select id, perfil_id, forma_pgto_id, prazo_id from perfis_pgto_items order by id")))
            linhas << QStringLiteral("%1:%2:%3:%4")
                          .arg(l[0].toString(), l[1].toString(), l[2].toString(), l[3].toString());
        return linhas.join(u' ');
    }
};

}  // namespace tst_fmCadPerfisPgto_impl

using namespace tst_fmCadPerfisPgto_impl;

// The profile's code is its id, and its items take the next ids of their own
// generator and the profile's new id.
TEST_F(TfrmCadPerfisPgtoTest, ANewProfileIsSavedWithItsItemsInOneApply) {
    Executar(QStringLiteral("set generator perfis_pgto_idgen to 6"));
    Executar(QStringLiteral("set generator perfis_pgto_items_idgen to 40"));
    auto* f = Abrir<TfrmCadPerfisPgto>();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("0"));
    NovoPerfil(f, QStringLiteral("ATACADO"),
               {{QStringLiteral("BOLETO BANCARIO"), QStringLiteral("30/60 DIAS")},
                {QStringLiteral("DINHEIRO"), QStringLiteral("A VISTA")}});
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro gravado com sucesso"));
    EXPECT_EQ(Gravado(), QStringLiteral("7|7|ATACADO 41:7:105:3 42:7:101:1"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("00007"));
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_FALSE(f->PerfisPgto()->TemAlteracoesPendentes());
    f->AtualizarAcoes();
    EXPECT_TRUE(f->actDataSetInsert->Enabled());
    EXPECT_FALSE(f->actDataSetPost->Enabled());
    FotografarWidget(*f, QStringLiteral("fmCadPerfisPgto"));
}

TEST_F(TfrmCadPerfisPgtoTest, AProfileWithoutNameOrItemsIsRefusedAndKept) {
    auto* f = Abrir<TfrmCadPerfisPgto>();
    const struct {
        const char* Nome;
        bool ComItem;
        const char* Aviso;
        std::function<QWidget*(TfrmCadPerfisPgto&)> Foco;
    } casos[] = {
        {"VAREJO", false, "Não é possivel salvar no momento, não há items lancados\"",
         [](TfrmCadPerfisPgto& F) -> QWidget* { return F.dbgFormas_PGTO; }},
        {"   ", true, "O descrição do perfil de pagamento não foi informado!",
         [](TfrmCadPerfisPgto& F) -> QWidget* { return F.edtDescricao; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Aviso);
        Caixas.Limpar();
        QList<QPair<QString, QString>> itens;
        if (c.ComItem) itens << qMakePair(QStringLiteral("DINHEIRO"), QStringLiteral("A VISTA"));
        NovoPerfil(f, QString::fromLatin1(c.Nome), itens);
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Aviso));
        EXPECT_EQ(QApplication::focusWidget(), c.Foco(*f));
        EXPECT_TRUE(f->PerfisPgto()->TemAlteracoesPendentes());
        f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Gravado(), QString());
}

// Changing only an item's term changes the profile; deleting the profile
// takes its items and leaves an audit line.
TEST_F(TfrmCadPerfisPgtoTest, AnItemChangeSavesAndADeleteTakesTheItems) {
    Executar(QStringLiteral("insert into perfis_pgto (id, codigo, descricao) values (12, 12, 'PRAZO LONGO')"));
    Executar(QStringLiteral(
        "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id, prazo_id) values (5, 12, 105, 1)"));
    Executar(QStringLiteral(
        "insert into perfis_pgto_items (id, perfil_id, forma_pgto_id, prazo_id) values (6, 12, 101, 1)"));
    auto* f = Abrir<TfrmCadPerfisPgto>();
    f->edtCodigo->setFocus();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("12"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_EQ(f->edtDescricao->text(), QStringLiteral("PRAZO LONGO"));
    TClientDataSet& itens = f->PerfisPgto()->Items();
    ASSERT_EQ(itens.RecordCount(), 2);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("FORMA_PGTO_ID")).DisplayText(), QStringLiteral("BOLETO BANCARIO"));
    itens.First();
    itens.Edit();
    itens.FieldByName(QStringLiteral("PRAZO_ID")).SetText(QStringLiteral("30/60 DIAS"));
    itens.Post();
    EXPECT_EQ(f->PerfisPgto()->GetDataSet().State(), dsEdit);
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Gravado(), QStringLiteral("12|12|PRAZO LONGO 5:12:105:3 6:12:101:1"));

    Caixas.Limpar();
    Caixas.Responder(IDYES);
    f->AtualizarAcoes();
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Caixas.Caixas().first().Texto, QStringLiteral("Quer realmente excluir o registro?"));
    EXPECT_EQ(Gravado(), QString());
    const auto log = Consultar(QStringLiteral("select tipo, observacoes from log_sys"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][1].toString(), QStringLiteral("Perfil de PGTO Excluído - Codigo: 00012  Descrição: PRAZO LONGO"));
}

TEST_F(TfrmCadPerfisPgtoTest, ACodeThatNamesNoProfileIsRefused) {
    auto* f = Abrir<TfrmCadPerfisPgto>();
    f->edtCodigo->setFocus();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("99"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
    EXPECT_EQ(QApplication::focusWidget(), f->edtCodigo);
}

TEST_F(TfrmCadPerfisPgtoTest, TheSearchReturnsTheCodeAsANumber) {
    Executar(QStringLiteral("insert into perfis_pgto (id, codigo, descricao) values (3, 3, 'VAREJO')"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgPesquisa&>(Form);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        emit d.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        EXPECT_EQ(d.edtWhat->maxLength(), 10);
        d.edtWhat->SetText(QStringLiteral("3"));
        d.btnPesquisar->Click();
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaPerfisPgto::Pesquisar(dados));
    EXPECT_EQ(dados->GetInteger(QStringLiteral("codigo")), 3);
    EXPECT_EQ(dados->GetString(QStringLiteral("nome")), QStringLiteral("VAREJO"));
    EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("VAREJO"));
}
