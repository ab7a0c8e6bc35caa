#include "BancoReceber.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmDlgNFCPCR.h>
#include <fmDlgNFCPCR_Completo.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgNFCPCR_impl {

class TfrmDlgNFCPCRTest : public TBancoReceber {
protected:
    // Adds Parcelas instalments of Valor every Dias days from the issue date.
    static void Adicionar(TfrmDlgNFCPCR& D, int Dias, Currency Valor, int Parcelas) {
        D.edtDias->SetAsInteger(Dias);
        D.edtDiasExit();
        D.edtValor->SetAsFloat(Valor.ToDouble());
        D.edtNumParcelas->setValue(Parcelas);
        D.btnAdicionarClick();
    }
    // The rows as "days|due date|value".
    static QStringList Linhas(const TfrmDlgNFCPCR& D) {
        QStringList linhas;
        for (int i = 0; i < D.lvwParcelas->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* l = D.lvwParcelas->topLevelItem(i);
            linhas << l->text(0) + u'|' + l->text(1) + u'|' + l->text(2);
        }
        return linhas;
    }
    static QList<Currency> Valores(const TfrmDlgNFCPCR& D) {
        QList<Currency> valores;
        for (const TContaItemGen& i : D.Parcelas()) valores << i.Valor;
        return valores;
    }
};

}  // namespace tst_fmDlgNFCPCR_impl

using namespace tst_fmDlgNFCPCR_impl;

// Each instalment after the first falls "Dias" later; its row shows the
// multiple of the interval, and its record carries the note's kind D, the
// bank and category chosen and the issue date; the fields start over.
TEST_F(TfrmDlgNFCPCRTest, AddingLaysTheInstalmentsOutAtTheInterval) {
    const struct {
        int Dias, Parcelas;
        QStringList Linhas;
    } casos[] = {
        {30, 3, {"30|12/01/2027|100,00", "60|11/02/2027|100,00", "90|13/03/2027|100,00"}},
        {0, 2, {"0|13/12/2026|100,00", "0|13/12/2026|100,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
        d->SetDataEmissao(EncodeDate(2026, 12, 13));
        d->SetBanco(QStringLiteral("237"));
        d->SetCategoria(3);
        Adicionar(*d, c.Dias, Currency(100), c.Parcelas);
        EXPECT_EQ(Linhas(*d), c.Linhas);
        EXPECT_EQ(d->Parcelamento(), Currency(100) * c.Parcelas);
        ASSERT_EQ(d->Parcelas().size(), c.Parcelas);
        const TContaItemGen& ultima = d->Parcelas().last();
        EXPECT_EQ(ultima.TipoDoc, QStringLiteral("D"));
        EXPECT_EQ(VarToStr(ultima.CodBanco), QStringLiteral("237"));
        EXPECT_EQ(VarToInt(ultima.CodCategoria), 3);
        EXPECT_EQ(ultima.DataEmissao, EncodeDate(2026, 12, 13));
        EXPECT_EQ(ultima.DataVencimento, IncDay(EncodeDate(2026, 12, 13), c.Dias * c.Parcelas));
        EXPECT_EQ(d->edtDias->AsInteger(), 0);
        EXPECT_EQ(d->edtValor->AsFloat(), 0.0);
        EXPECT_EQ(d->edtDataVencto->AsDateTime(), Date());
    }
}

TEST_F(TfrmDlgNFCPCRTest, NegativeDaysAddNothing) {
    TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
    Adicionar(*d, -5, Currency(100), 2);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é permitido gerar um titulo com data retroativa"));
    EXPECT_TRUE(d->Parcelas().isEmpty());
    EXPECT_EQ(d->Parcelamento(), Currency());
}

// "Gerar" splits the note's total with the cents cut off each share and the
// rest on the last row; an unchecked part is left out of the total.
TEST_F(TfrmDlgNFCPCRTest, GenerateSplitsTheTotalWithTheRestOnTheLastRow) {
    const struct {
        const char* Nome;
        Currency Total;
        int Linhas;
        QCheckBox* TfrmDlgNFCPCR::*Desmarcar;
        QList<Currency> Valores;
    } casos[] = {
        {"um centavo", Currency(0.01), 3, nullptr, {Currency(), Currency(), Currency(0.01)}},
        {"cem", Currency(100), 3, nullptr, {Currency(33.33), Currency(33.33), Currency(33.34)}},
        {"uma linha", Currency(250.55), 1, nullptr, {Currency(250.55)}},
        {"sem frete", Currency(100), 2, &TfrmDlgNFCPCR::chkFrete, {Currency(45), Currency(45)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
        // 100,00 of which 10,00 freight and 5,00 IPI.
        d->SetValores(c.Total, Currency(5), c.Total == Currency(100) ? Currency(10) : Currency(), Currency(), Currency(),
                      Currency());
        if (c.Desmarcar) (d.get()->*c.Desmarcar)->setChecked(false);
        Adicionar(*d, 30, Currency(1), c.Linhas);
        d->btnGerarClick();
        EXPECT_EQ(Valores(*d), c.Valores);
        Currency soma;
        for (Currency v : c.Valores) soma += v;
        EXPECT_EQ(d->Parcelamento(), soma);
        EXPECT_EQ(d->edtParcelamento->AsFloat(), soma.ToDouble());
        EXPECT_EQ(d->lvwParcelas->topLevelItem(c.Linhas - 1)->text(2),
                  FormatFloat(QStringLiteral("###,##0.00"), c.Valores.last().ToDouble()));
    }
}

// Removing a row takes its value off the sum; OK takes any sum but zero,
// asks before going on without a bank and writes the bank into every record.
TEST_F(TfrmDlgNFCPCRTest, OkWantsInstalmentsAndAsksForTheBank) {
    TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
    d->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("As parcelas ainda não foram geradas!"));
    EXPECT_EQ(d->ModalResult(), mrNone);

    d->SetValores(Currency(100), Currency(), Currency(), Currency(), Currency(), Currency());
    Adicionar(*d, 30, Currency(), 3);
    d->btnGerarClick();
    d->lvwParcelas->setCurrentItem(d->lvwParcelas->topLevelItem(2));
    d->btnRemoverClick();
    EXPECT_EQ(d->Parcelamento(), Currency(66.66));
    EXPECT_EQ(Valores(*d), (QList<Currency>{Currency(33.33), Currency(33.33)}));

    Caixas.Responder(IDNO);
    d->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Atenção! O banco não foi informado, deseja continuar mesmo assim?"));
    EXPECT_EQ(d->ModalResult(), mrNone);

    d->SetBanco(QStringLiteral("237"));
    d->btnOkClick();
    EXPECT_EQ(d->ModalResult(), mrOk);
    for (const TContaItemGen& i : d->Parcelas()) EXPECT_EQ(VarToStr(i.CodBanco), QStringLiteral("237"));
}

// The note's own instalments come back as rows: days from today, the due
// date in two-digit years, and the record as it was.
TEST_F(TfrmDlgNFCPCRTest, ExistingInstalmentsShowTheirDaysFromToday) {
    TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
    TContaItemGen item;
    item.TipoDoc = QStringLiteral("D");
    item.DataEmissao = EncodeDate(2026, 12, 1);
    item.DataVencimento = EncodeDate(2027, 1, 2);
    item.Valor = Currency(1234.56);
    d->AdicionarParcela(item);
    EXPECT_EQ(Linhas(*d), QStringList{"20|02/01/2027|1.234,56"});
    EXPECT_EQ(d->Parcelas().first().DataEmissao, EncodeDate(2026, 12, 1));
    EXPECT_EQ(d->Parcelamento(), Currency(1234.56));
}

// The kind can't change under instalments already laid out; a boleto needs
// a collection agent to add instalments and takes the agent's bank data on OK.
TEST_F(TfrmDlgNFCPCRTest, TheCompleteFormTiesTheKindToItsData) {
    TFormPtr<TfrmDlgNFCPCR_Completo> d(TForm::Create<TfrmDlgNFCPCR_Completo>());
    EXPECT_EQ(d->TipoDocumento(), QStringLiteral("C"));
    d->SetTipoDocumento(QStringLiteral("B"));
    EXPECT_FALSE(d->cboAgente->isHidden());
    EXPECT_TRUE(d->edtNumCheque->isHidden());
    EXPECT_THROW(Adicionar(*d, 30, Currency(50), 2), EOperacaoInvalida);
    EXPECT_TRUE(d->Parcelas().isEmpty());

    d->SetAgente(1);
    Adicionar(*d, 30, Currency(50), 2);
    EXPECT_EQ(d->Parcelas().first().TipoDoc, QStringLiteral("B"));
    EXPECT_EQ(VarToInt(d->Parcelas().first().CodAgente), 1);
    // As the operator picks it: the refusal reaches the error box.
    d->SetTipoDocumento(QStringLiteral("D"));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é possivel mudar o tipo de documento se houver parcelas "
                                                       "lançadas. Limpe e tente novamente"));
    EXPECT_EQ(d->TipoDocumento(), QStringLiteral("B"));

    d->edtNumCheque->SetText(QStringLiteral("000123"));
    d->btnOkClick();
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_EQ(d->Agencia(), QStringLiteral("12345"));
    EXPECT_EQ(d->Conta(), QStringLiteral("987650"));
    EXPECT_EQ(VarToStr(d->Banco()), QStringLiteral("237"));
    EXPECT_EQ(d->NumCheque(), QString());
    EXPECT_EQ(d->Situacao(), QStringLiteral("O"));
    FotografarWidget(*d, QStringLiteral("parcelas_nota_completo"));
}

// A cheque needs an issuer that is a customer; an unknown code says so.
TEST_F(TfrmDlgNFCPCRTest, AChequeNeedsARegisteredIssuer) {
    TFormPtr<TfrmDlgNFCPCR_Completo> d(TForm::Create<TfrmDlgNFCPCR_Completo>());
    d->SetBanco(QStringLiteral("237"));
    Adicionar(*d, 30, Currency(80), 1);
    d->SetEmitente(99);
    EXPECT_EQ(d->edtNomeEmitente->Text(), QString::fromUtf8("EMITENTE NÃO ENCONTRADO"));
    d->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("O emitente do cheque não foi informado corretamente. Verifique e tente novamente"));
    EXPECT_EQ(d->ModalResult(), mrNone);
    d->SetEmitente(7);
    EXPECT_EQ(d->edtNomeEmitente->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS LTDA"));
    d->btnOkClick();
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_EQ(VarToInt(d->Emitente()), 7);
}

TEST_F(TfrmDlgNFCPCRTest, Foto) {
    TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
    d->SetDocumento(QStringLiteral("N001234"));
    d->SetValores(Currency(1234.56), Currency(34.56), Currency(100), Currency(), Currency(), Currency());
    d->MostrarPrioridade(true);
    d->SetBanco(QStringLiteral("237"));
    Adicionar(*d, 30, Currency(), 3);
    d->btnGerarClick();
    FotografarWidget(*d, QStringLiteral("parcelas_nota"));
}

// Personalisation 4: the ledger list holds the analytic accounts under the
// receivables' root "4" (the payables' is "3") but those named "F-…" or
// "C-…", and OK wants one of them.
TEST_F(TfrmDlgNFCPCRTest, PersonalisationFourWantsALedgerAccount) {
    Ajustar(QStringLiteral("cod_cliente"), 4);
    const struct {
        int Id;
        const char* Codigo;
        const char* Nome;
        const char* Classe;
        QVariant Mae;
        const char* Cicc;
    } contas[] = {
        {1, "4", "RECEITAS", "S", QVariant(), "4"},       {2, "4.1", "VENDAS", "A", 1, ""},
        {3, "4.2", "F-FRETES", "A", 1, ""},               {4, "4.3", "SERVICOS", "S", 1, ""},
        {5, "4.3.1", "MANUTENCAO", "A", 4, ""},           {6, "3", "DESPESAS", "S", QVariant(), "3"},
        {7, "3.1", "ALUGUEL", "A", 6, ""},
    };
    for (const auto& c : contas)
        Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, conta_mae_id, "
                                "codigo_cicc) values (:i, :c, :n, 'C', :k, :m, nullif(:cicc, ''))"),
                 {{QStringLiteral("i"), c.Id},
                  {QStringLiteral("c"), QString::fromLatin1(c.Codigo)},
                  {QStringLiteral("n"), QString::fromLatin1(c.Nome)},
                  {QStringLiteral("k"), QString::fromLatin1(c.Classe)},
                  {QStringLiteral("m"), c.Mae},
                  {QStringLiteral("cicc"), QString::fromLatin1(c.Cicc)}});
    TFormPtr<TfrmDlgNFCPCR> d(TForm::Create<TfrmDlgNFCPCR>());
    EXPECT_FALSE(d->cboContaContabil->isHidden());
    QStringList nomes;
    for (int i = 0; i < d->cboContaContabil->count(); ++i) nomes << d->cboContaContabil->itemText(i);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"MANUTENCAO - 4.3.1", "VENDAS - 4.1"}));
    d->SetTipo(QStringLiteral("CP"));
    EXPECT_EQ(d->cboContaContabil->count(), 1);

    d->SetBanco(QStringLiteral("237"));
    Adicionar(*d, 30, Currency(10), 1);
    d->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Necessário informar a conta financeira."));
    EXPECT_EQ(d->ModalResult(), mrNone);
    d->cboContaContabil->setCurrentIndex(0);
    d->btnOkClick();
    EXPECT_EQ(d->ModalResult(), mrOk);
    EXPECT_EQ(VarToInt(d->ContaContabil()), 7);
}
