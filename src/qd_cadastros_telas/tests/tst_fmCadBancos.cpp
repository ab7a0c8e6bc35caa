#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmBancos.h>
#include <fmCadBancos.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadBancos_impl {

class TfrmCadBancosTest : public TBancoCadastros {
protected:
    // What the user does for a new bank: include, type the code and the
    // name, save.
    void NovoBanco(TfrmCadBancos* f, const QString& Codigo, const QString& Nome) {
        f->actDataSetInsert->Execute();
        QTest::keyClicks(f->edtCodigo, Codigo);
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, Nome);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    QStringList Bancos() {
        QStringList bancos;
        for (const auto& l : Consultar(QStringLiteral("select acodbanco, adescricao from bancos order by 1")))
            bancos << l[0].toString() + u'|' + l[1].toString();
        return bancos;
    }
};

}  // namespace tst_fmCadBancos_impl

using namespace tst_fmCadBancos_impl;

TEST_F(TfrmCadBancosTest, ANewBanksCodeIsStoredWithThreeDigits) {
    auto* f = Abrir<TfrmCadBancos>();
    const struct {
        const char* Digitado;
        const char* Gravado;
    } casos[] = {{"1", "001"}, {"341", "341"}, {"033", "033"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        NovoBanco(f, QString::fromLatin1(c.Digitado), QStringLiteral("banco"));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtCodigo->Text(), QString::fromLatin1(c.Gravado));
    }
    EXPECT_EQ(Bancos(), (QStringList{"001|BANCO", "033|BANCO", "341|BANCO"}));
    FotografarWidget(*f, QStringLiteral("fmCadBancos"));
}

// A refused bank keeps what was typed, for the user to correct.
TEST_F(TfrmCadBancosTest, ARefusedNewBankKeepsWhatWasTyped) {
    auto* f = Abrir<TfrmCadBancos>();
    NovoBanco(f, QStringLiteral("1"), QStringLiteral("BRASIL"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const struct {
        const char* Codigo;
        const char* Mensagem;
    } casos[] = {
        {"001", "Já existe outro registro com o mesmo código"},
        {"", "Informe o código do banco"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Caixas.Limpar();
        NovoBanco(f, QString::fromLatin1(c.Codigo), QStringLiteral("OUTRO"));
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_TRUE(f->Bancos()->TemAlteracoesPendentes());
        EXPECT_EQ(f->Bancos()->GetDescricao(), QStringLiteral("OUTRO"));
        f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Bancos(), QStringList{"001|BRASIL"});
}

// Loading a bank by its code needs the query right; a new one only the
// insert right.
TEST_F(TfrmCadBancosTest, WithoutTheQueryRightTheCodeCannotBeLeftWhileBrowsing) {
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('237', 'BRADESCO')"));
    Direitos("TTTTFT", 8);
    auto* f = Abrir<TfrmCadBancos>();
    f->edtCodigo->setFocus();
    f->edtCodigo->selectAll();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("237"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_EQ(QApplication::focusWidget(), f->edtCodigo);
    EXPECT_FALSE(f->Bancos()->GetDataSet().Active() && !f->Bancos()->GetDataSet().IsEmpty());

    Caixas.Limpar();
    NovoBanco(f, QStringLiteral("104"), QStringLiteral("CAIXA"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Bancos(), (QStringList{"104|CAIXA", "237|BRADESCO"}));
}

TEST_F(TfrmCadBancosTest, TheCodeLoadsTheBankAndItsCheckDigitIsTypedInUpperCase) {
    Executar(
        QStringLiteral("insert into bancos (acodbanco, adescricao, adigitobanco) values ('237', 'BRADESCO', '2')"));
    auto* f = Abrir<TfrmCadBancos>();
    f->edtCodigo->setFocus();
    f->edtCodigo->selectAll();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("237"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtDigitoBanco->text(), QStringLiteral("2"));
    f->edtDigitoBanco->setFocus();
    f->edtDigitoBanco->selectAll();
    QTest::keyClicks(f->edtDigitoBanco, QStringLiteral("x"));
    EXPECT_FALSE(f->edtCodigo->isEnabled()) << "the code is closed while the bank is edited";
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Consultar(QStringLiteral("select adigitobanco from bancos"))[0][0].toString(), QStringLiteral("X"));
    EXPECT_TRUE(f->edtCodigo->isEnabled());
}
