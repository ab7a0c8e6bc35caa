// The chart of accounts registry: the tree leaves the customers' own accounts
// out and follows the filter; a new account is saved with its parent and CICC
// code; the checks refuse what would break the tree; the CICC search.
#include "BancoContabilTelas.h"

#include <CustomEdit.h>
#include <fmCadContasContabeis.h>
#include <fmDlgPesquisarCICC.h>
#include <ztDBCtrls.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmCadContasContabeis_impl {

class TCadContasContabeisTest : public TBancoContabilTelas {
protected:
    static void Escolher(TztDbValueCombobox* Caixa, int Indice) {
        Caixa->setCurrentIndex(Indice);
        emit Caixa->activated(Indice);
    }
    static void Digitar(QLineEdit* Edit, const QString& Texto) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Texto);
    }
    void Carregar(TfrmCadContasContabeis* f, const QString& Codigo) {
        Caixas.Limpar();
        Digitar(f->edtCodigo, Codigo);
        f->edtDescricao->setFocus();
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    QString Conta(const char* Codigo) {
        const auto r = Consultar(QStringLiteral("select c.nome, c.tipo, c.classificacao, m.codigo, "
                                                "coalesce(c.codigo_cicc, '-') from contas_contabeis c left join "
                                                "contas_contabeis m on (m.row_id = c.conta_mae_id) where c.codigo = :c"),
                                 {{QStringLiteral("c"), QString::fromLatin1(Codigo)}});
        if (r.isEmpty()) return QStringLiteral("<nenhuma>");
        QStringList l;
        for (const QVariant& v : r[0]) l << v.toString().trimmed();
        return l.join(u'|');
    }
};

}  // namespace tst_fmCadContasContabeis_impl

using namespace tst_fmCadContasContabeis_impl;

TEST_F(TCadContasContabeisTest, TheTreeLeavesCustomerAccountsOutAndFollowsTheFilter) {
    Lancamento(4, 7, 100);
    auto* f = Abrir<TfrmCadContasContabeis>();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("1")) << "the first root";
    EXPECT_EQ(Nos(*f->vstContas),
              (QStringList{"1|Sintética|Débito", "  1.1|Sintética|Débito", "    1.1.1|Analítica|Débito",
                           "    1.1.2|Analítica|Débito", "2|Sintética|Crédito", "  2.1|Analítica|Crédito",
                           "3|Sintética|Débito", "  3.1|Analítica|Débito"}));
    EXPECT_EQ(f->vstContas->topLevelItem(1)->child(0)->foreground(3).color(), QColor(128, 128, 0))
        << "an account with postings";
    FotografarWidget(*f, QStringLiteral("fmCadContasContabeis"));
    Digitar(f->edtCodContaFiltro, QStringLiteral("1.1"));
    QTest::keyClick(f->edtCodContaFiltro, Qt::Key_Return);
    EXPECT_EQ(Nos(*f->vstContas),
              (QStringList{"1.1|Sintética|Débito", "  1.1.1|Analítica|Débito", "  1.1.2|Analítica|Débito"}));
}

TEST_F(TCadContasContabeisTest, ANewAccountIsSavedWithItsParentAndCICC) {
    auto* f = Abrir<TfrmCadContasContabeis>();
    f->actDataSetInsert->Execute();
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_TRUE(f->edtCodigo->Text().isEmpty());
    Digitar(f->edtCodigo, QStringLiteral("1.1.3"));
    Digitar(f->edtDescricao, QStringLiteral("POUPANÇA"));
    Escolher(f->dvcbClassificacao, 0);
    Escolher(f->dvcbTipo, 1);
    Digitar(f->edtCodContaMae, QStringLiteral("1.1"));
    Digitar(f->edtCICC, QStringLiteral("1.1.02"));
    f->edtDescricao->setFocus();
    EXPECT_EQ(f->edtNomeContaMae->Text(), QStringLiteral("DISPONIVEL"));
    EXPECT_EQ(f->edtDescrCICC->Text(), QStringLiteral("GRUPO 1.1.02"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Conta("1.1.3"), QStringLiteral("POUPANÇA|D|A|1.1|1.1.02"));
    EXPECT_TRUE(Nos(*f->vstContas).contains(QStringLiteral("    1.1.3|Analítica|Débito")));

    // The same code again is refused and the typed record stays.
    f->actDataSetInsert->Execute();
    Digitar(f->edtCodigo, QStringLiteral("1.1.3"));
    Digitar(f->edtDescricao, QStringLiteral("OUTRA"));
    Escolher(f->dvcbClassificacao, 0);
    Escolher(f->dvcbTipo, 1);
    f->AtualizarAcoes();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }), QStringLiteral("Conta já cadastrada"));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("OUTRA"));
}

// What would break the tree or the chart is refused with its reason.
TEST_F(TCadContasContabeisTest, SavingRefusesMissingFieldsAndBadParents) {
    auto* f = Abrir<TfrmCadContasContabeis>();
    f->actDataSetInsert->Execute();
    const auto gravar = [&] {
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); });
    };
    EXPECT_EQ(gravar(), QStringLiteral("Defina um código"));
    Digitar(f->edtCodigo, QStringLiteral("4"));
    EXPECT_EQ(gravar(), QStringLiteral("Defina uma descrição"));
    Digitar(f->edtDescricao, QStringLiteral("RECEITAS"));
    EXPECT_EQ(gravar(), QStringLiteral("Escolha uma classificação"));
    Escolher(f->dvcbClassificacao, 1);
    EXPECT_EQ(gravar(), QStringLiteral("Escolha um tipo"));
    Escolher(f->dvcbTipo, 0);
    f->edtCICC->SetText(QStringLiteral("9.9"));
    EXPECT_EQ(gravar(), QStringLiteral("Codigo CICC inexistente"));
    f->edtCICC->SetText(QString());
    f->edtCodContaMae->SetText(QStringLiteral("8"));
    EXPECT_EQ(gravar(), QStringLiteral("Conta-mãe não encontrada"));
    EXPECT_EQ(Conta("4"), QStringLiteral("<nenhuma>"));
    f->actDataSetCancel->Execute();

    Carregar(f, QStringLiteral("3.1"));
    Digitar(f->edtCodContaMae, QStringLiteral("3.1"));
    EXPECT_EQ(gravar(), QStringLiteral("Conta e Conta-mãe estão iguais"));
    EXPECT_TRUE(f->edtCodContaMae->Text().isEmpty());
    EXPECT_EQ(Conta("3.1"), QStringLiteral("ALUGUEL|D|A|3|-"));

    // An existing account may take a new parent, but not one of its own descendants.
    Carregar(f, QStringLiteral("1.1"));
    EXPECT_EQ(f->edtCodContaMae->Text(), QStringLiteral("1"));
    EXPECT_EQ(f->edtDescrCICC->Text(), QStringLiteral("GRUPO 1.1.01"));
    EXPECT_EQ(QdTeste::Recusa(Caixas,
                              [&] {
                                  Digitar(f->edtCodContaMae, QStringLiteral("1.1.1"));
                                  f->edtDescricao->setFocus();
                              }),
              QStringLiteral("O código da conta-mãe não pode ser conta-filho na hieraquia do código"));
    EXPECT_TRUE(f->edtCodContaMae->Text().isEmpty());
}

TEST_F(TCadContasContabeisTest, AnAccountWithPostingsKeepsItsNature) {
    Lancamento(4, 7, 100);
    auto* f = Abrir<TfrmCadContasContabeis>();
    Carregar(f, QStringLiteral("1.1.2"));
    EXPECT_FALSE(f->dvcbTipo->isEnabled());
    Carregar(f, QStringLiteral("3.1"));
    EXPECT_TRUE(f->dvcbTipo->isEnabled());
}

// The CICC search matches the beginning of the code.
TEST_F(TCadContasContabeisTest, CICCSearchMatchesThePrefix) {
    QdTeste::TModalRoteirizado modal;
    QStringList vistos;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgPesquisarCICC&>(Form);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisarCICC::CampoPorCICC);
        d.edtWhat->SetText(QStringLiteral("1.1"));
        d.btnPesquisar->Click();
        for (d.Query1.First(); !d.Query1.Eof(); d.Query1.Next())
            vistos << d.Query1.FieldByName(QStringLiteral("codigo")).AsString();
        d.Query1.First();
        FotografarWidget(d, QStringLiteral("fmDlgPesquisarCICC"));
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisarCICC::Pesquisar(dados));
    EXPECT_EQ(vistos, (QStringList{"1.1", "1.1.01", "1.1.01.01", "1.1.02"}));
    EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("1.1"));
    EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("GRUPO 1.1"));
}
