#include "../../qd_telas_base/tests/BancoRelatorios.h"
#include "BancoFornecedores.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <dmCFOPs.h>
#include <fmCadOperacoes.h>
#include <repListagemCFOPs.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadOperacoes_impl {

class TfrmCadOperacoesTest : public TBancoFornecedores {
protected:
    void NovoCFOP(TfrmCadOperacoes* f, const QString& Codigo, const QString& Descricao) {
        f->actDataSetInsert->Execute();
        if (!Codigo.isEmpty()) {
            f->edtCodigo->selectAll();
            QTest::keyClicks(f->edtCodigo, Codigo);
        }
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, Descricao);
        f->AtualizarAcoes();
        Caixas.Limpar();
        f->actDataSetPost->Execute();
    }
    QStringList CFOPs() {
        QStringList l;
        for (const auto& r : Consultar(QStringLiteral("select acodnatope from operacoes order by 1")))
            l << r[0].toString();
        return l;
    }
};

class TqrListagemCFOPsTest : public TBancoRelatorios {};

}  // namespace tst_fmCadOperacoes_impl

using namespace tst_fmCadOperacoes_impl;

// The user types the code of a new CFOP; it is stored with four digits.
TEST_F(TfrmCadOperacoesTest, ANewCodeIsStoredZeroPaddedToFourDigits) {
    auto* f = Abrir<TfrmCadOperacoes>();
    const struct {
        const char* Digitado;
        const char* Gravado;
    } casos[] = {{"", "0000"}, {"5102", "5102"}, {"949", "0949"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        NovoCFOP(f, QString::fromLatin1(c.Digitado), QStringLiteral("venda"));
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtCodigo->Text(), QString::fromLatin1(c.Gravado));
        EXPECT_TRUE(f->edtCodigo->isEnabled());
    }
    EXPECT_EQ(CFOPs(), (QStringList{"0000", "0949", "5102"}));
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("fmCadOperacoes"));
}

TEST_F(TfrmCadOperacoesTest, ADuplicateOrAnUndescribedCodeIsRefusedKeepingTheRecord) {
    auto* f = Abrir<TfrmCadOperacoes>();
    NovoCFOP(f, QStringLiteral("5102"), QStringLiteral("venda"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Mensagem;
    } casos[] = {{"5102", "outra", "Já existe outro registro com o mesmo código"},
                 {"6102", "", "Atenção! O código da operação não pode estar vazio."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        NovoCFOP(f, QString::fromLatin1(c.Codigo), QString::fromLatin1(c.Descricao));
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_TRUE(f->ExistemAlteracoes()) << "what was typed stays for the user to correct";
        f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(CFOPs(), QStringList{"5102"});
}

// An existing CFOP is loaded by its digits and its code cannot change while edited.
TEST_F(TfrmCadOperacoesTest, ACodeIsLoadedByItsDigitsAndClosedWhileEdited) {
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1.102', 'COMPRA')"));
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('5405', 'VENDA ST')"));
    auto* f = Abrir<TfrmCadOperacoes>();
    for (const char* codigo : {"1102", "5405"}) {
        SCOPED_TRACE(codigo);
        f->edtCodigo->setFocus();
        f->edtCodigo->selectAll();
        QTest::keyClicks(f->edtCodigo, QString::fromLatin1(codigo));
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_FALSE(f->edtDescricao->text().isEmpty());
    }
    f->edtDescricao->setFocus();
    QTest::keyClicks(f->edtDescricao, QStringLiteral(" x"));
    EXPECT_FALSE(f->edtCodigo->isEnabled());
}

TEST_F(TqrListagemCFOPsTest, PrintsEachCodeWithItsApplication) {
    Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope, aplicacao) values ('5102', "
                            "'VENDA DE MERCADORIA', 'Vendas de mercadorias adquiridas de terceiros')"));
    TqrListagemCFOPs relatorio;
    const TQRPreparedReport r = relatorio.Prepare();
    const QString texto = r.DumpText();
    for (const char* esperado : {"LISTAGEM DE CFOP's", "5102", "VENDA DE MERCADORIA",
                                 "Vendas de mercadorias adquiridas de terceiros", "Qtde de itens listados: 1"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " in " << texto.toStdString();
}
