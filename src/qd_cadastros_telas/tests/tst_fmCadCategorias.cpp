#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <StdCtrls.h>
#include <dmCategorias.h>
#include <fmCadCategorias.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadCategorias_impl {

class TfrmCadCategoriasTest : public TBancoCadastros {
protected:
    TfrmCadCategoriasTest() {
        Executar(
            QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao) "
                           "values (4, '1.1.01.001', 'CAIXA', 'D', 'A')"));
        Executar(
            QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao) "
                           "values (9, '2.1.01', 'FORNECEDORES', 'C', 'S')"));
        Executar(
            QStringLiteral("insert into categoria (acodcategoria, acodempresa, adescricao, conta_id) "
                           "values (7, '1', 'ALUGUEL', 9)"));
        Executar(QStringLiteral("set generator categoriaidgen to 7"));
    }
    // Leaves the code edit with Codigo typed in it: the category loads.
    void Carregar(TfrmCadCategorias* f, const QString& Codigo) {
        f->edtCodigo->setFocus();
        f->edtCodigo->selectAll();
        QTest::keyClicks(f->edtCodigo, Codigo);
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    }
    QVariant ContaId(int Codigo) {
        return Consultar(QStringLiteral("select conta_id from categoria where acodcategoria = :c"),
                         {{QStringLiteral("c"), Codigo}})[0][0];
    }
};

}  // namespace tst_fmCadCategorias_impl

using namespace tst_fmCadCategorias_impl;

TEST_F(TfrmCadCategoriasTest, ABlankNameIsRefusedAndTheNewCategoryStaysOnScreen) {
    auto* f = Abrir<TfrmCadCategorias>();
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    QTest::keyClicks(f->edtDescricao, QStringLiteral("   "));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Descrição inválida"));
    EXPECT_EQ(f->Categorias()->GetDataSet().State(), dsInsert);

    Caixas.Limpar();
    f->edtDescricao->selectAll();
    QTest::keyClicks(f->edtDescricao, QStringLiteral("fretes"));
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("8"));
    QString descricao;
    EXPECT_TRUE(TCategorias::ObterDescricao(8, descricao));
    EXPECT_EQ(descricao, QStringLiteral("FRETES"));
}

// With personalisation 4 the typed ledger code is checked and its row id
// stored; an empty code leaves the account as it was.
TEST_F(TfrmCadCategoriasTest, WithPersonalisationFourTheLedgerCodeIsChecked) {
    Ajustar(QStringLiteral("cod_cliente"), 4);
    auto* f = Abrir<TfrmCadCategorias>();
    EXPECT_TRUE(f->edtCodConta->isVisible());
    EXPECT_TRUE(f->chkConstarNaDRE->isVisible());
    Carregar(f, QStringLiteral("7"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCodConta->Text(), QStringLiteral("2.1.01"));
    EXPECT_EQ(f->edtDescConta->Text(), QStringLiteral("FORNECEDORES"));
    FotografarWidget(*f, QStringLiteral("fmCadCategorias_personalizacao4"));
    const struct {
        const char* Conta;
        const char* Mensagem;  // empty: saved
        int ContaId;
    } casos[] = {
        {"9.9.99", "Conta contábil inválida", 9},
        {"1.1.01.001", "", 4},
        {"", "", 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Conta);
        Caixas.Limpar();
        f->edtCodConta->setFocus();
        f->edtCodConta->selectAll();
        QTest::keyClick(f->edtCodConta, Qt::Key_Delete);
        QTest::keyClicks(f->edtCodConta, QString::fromLatin1(c.Conta));
        f->AtualizarAcoes();
        ASSERT_TRUE(f->actDataSetPost->Enabled()) << "typing a ledger code is a change";
        f->actDataSetPost->Execute();
        if (*c.Mensagem) {
            ASSERT_EQ(Caixas.Caixas().size(), 1);
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
            f->actDataSetCancel->Execute();
            Carregar(f, QStringLiteral("7"));
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        }
        EXPECT_EQ(ContaId(7).toInt(), c.ContaId);
    }
}

TEST_F(TfrmCadCategoriasTest, WithoutPersonalisationFourTheLedgerAccountIsHiddenAndKept) {
    auto* f = Abrir<TfrmCadCategorias>();
    for (QWidget* w : std::initializer_list<QWidget*>{f->lblCodConta, f->edtCodConta, f->edtDescConta, f->spdFindConta,
                                                      f->chkConstarNaDRE})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    Carregar(f, QStringLiteral("7"));
    f->edtDescricao->setFocus();
    f->edtDescricao->selectAll();
    QTest::keyClicks(f->edtDescricao, QStringLiteral("ALUGUEL DA LOJA"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(ContaId(7).toInt(), 9);
    FotografarWidget(*f, QStringLiteral("fmCadCategorias"));
}
