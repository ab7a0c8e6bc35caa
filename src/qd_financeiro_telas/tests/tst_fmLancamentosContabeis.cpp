// The two manual launches of the ledger: the initial launch and the
// "Movimentação de Recursos" dialog. Each shows the names of the accounts
// typed, posts one entry from origin to destination, and refuses bad input
// with its reason, writing nothing.
#include "BancoContabilTelas.h"

#include <CustomEdit.h>
#include <fmConfigOperacoesContabeis.h>
#include <fmDlgLanContabeis.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmLancamentosContabeis_impl {

class TLancamentosContabeisTest : public TBancoContabilTelas {
protected:
    static void Digitar(TztEdit* Edit, const QString& Texto) {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Texto);
    }
    void Preencher(TCampoContaContabil& Origem, TCampoContaContabil& Destino, TztEdit* Historico, TztEdit* Data,
                   TNumEdit* Valor, const char* CodOrigem, const char* CodDestino, const char* TextoData,
                   double ValorLancado) {
        Digitar(Origem.edtCodigo, QString::fromLatin1(CodOrigem));
        Digitar(Destino.edtCodigo, QString::fromLatin1(CodDestino));
        Digitar(Historico, QStringLiteral("saldo inicial"));
        Data->SetText(QString::fromLatin1(TextoData));
        Valor->SetAsFloat(ValorLancado);
    }
};

}  // namespace tst_fmLancamentosContabeis_impl

using namespace tst_fmLancamentosContabeis_impl;

TEST_F(TLancamentosContabeisTest, InitialLaunchPostsOneEntryFromOriginToDestination) {
    auto* f = Abrir<TfrmConfigOperacoesContabeis>();
    Preencher(f->Origem, f->Destino, f->edtHistorico, f->edtData, f->edtValor, "2.1", "1.1.2", "01/12/2026", 1000);
    EXPECT_EQ(f->Origem.lblNome->text(), QStringLiteral("CAPITAL"));
    EXPECT_EQ(f->Destino.lblNome->text(), QStringLiteral("BANCO"));
    EXPECT_EQ(f->edtHistorico->Text(), QStringLiteral("SALDO INICIAL")) << "typed in upper case";
    FotografarWidget(*f, QStringLiteral("fmConfigOperacoesContabeis"));
    QTest::mouseClick(f->btnLancar, Qt::LeftButton);
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso"));
    EXPECT_EQ(Lancamentos(), QStringList{QStringLiteral("4>7 1000.00 -|SALDO INICIAL")});
}

// The old screen wrote whatever it was given; now each fault is refused by
// name and the ledger stays as it was.
TEST_F(TLancamentosContabeisTest, InitialLaunchRefusesBadInputWritingNothing) {
    auto* f = Abrir<TfrmConfigOperacoesContabeis>();
    const struct {
        const char* Origem;
        const char* Destino;
        const char* Data;
        double Valor;
        const char* Mensagem;
    } casos[] = {
        {"", "1.1.2", "01/12/2026", 10, "Defina a origem do recurso"},
        {"2.1", "", "01/12/2026", 10, "Defina o destino do recurso"},
        {"1.1.2", "1.1.2", "01/12/2026", 10, "A origem e o destino dos recursos estão iguais"},
        {"7.7", "1.1.2", "01/12/2026", 10, "Conta de origem não cadastrada: 7.7"},
        {"2.1", "1.1.2", "01/12/2026", 0, "Informe um valor maior que zero"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Preencher(f->Origem, f->Destino, f->edtHistorico, f->edtData, f->edtValor, c.Origem, c.Destino, c.Data,
                  c.Valor);
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { QTest::mouseClick(f->btnLancar, Qt::LeftButton); }),
                  QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(f->Origem.edtCodigo->Text(), QString::fromLatin1(c.Origem)) << "what was typed stays";
    }
    // A date that is no date stops the launch before anything is written.
    Preencher(f->Origem, f->Destino, f->edtHistorico, f->edtData, f->edtValor, "2.1", "1.1.2", "31/02/2026", 10);
    EXPECT_NE(QdTeste::Recusa(Caixas, [&] { QTest::mouseClick(f->btnLancar, Qt::LeftButton); }),
              QStringLiteral("<0 caixas>"));
    EXPECT_TRUE(Lancamentos().isEmpty());
    FotografarWidget(*f, QStringLiteral("fmConfigOperacoesContabeis_recusa"));
}

TEST_F(TLancamentosContabeisTest, MovimentacaoDeRecursosPostsAManualEntryAndStaysOpen) {
    auto* f = Abrir<TfrmDlgLanContabeis>();
    Preencher(f->Credito, f->Debito, f->edtDescricao, f->edtData, f->edtValor, "1.1.1", "3.1", "02/12/2026", 250.4);
    EXPECT_EQ(f->Debito.lblNome->text(), QStringLiteral("ALUGUEL"));
    FotografarWidget(*f, QStringLiteral("fmDlgLanContabeis"));
    QTest::mouseClick(f->btnLancar, Qt::LeftButton);
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Lançamento efetuado com sucesso"));
    EXPECT_EQ(Lancamentos(), QStringList{QStringLiteral("9>3 250.40 M|SALDO INICIAL")});
    EXPECT_EQ(f->edtValor->AsFloat(), 0.0) << "ready for the next one";
    EXPECT_TRUE(f->isVisible());

    Preencher(f->Credito, f->Debito, f->edtDescricao, f->edtData, f->edtValor, "1.1.1", "1.1.1", "02/12/2026", 5);
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { QTest::mouseClick(f->btnLancar, Qt::LeftButton); }),
              QStringLiteral("A origem e o destino dos recursos estão iguais"));
    EXPECT_EQ(Lancamentos().size(), 1);
}
