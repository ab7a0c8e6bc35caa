#include "fmDlgCriarConta.h"

#include "uControlesContas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <ztButton.h>
#include <ztCheckBox.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFormLayout>

TfrmDlgCriarConta::TfrmDlgCriarConta(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgCriarConta::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgCriarConta"));
    SetCaption(QString::fromUtf8("Criação de Conta"));
    auto* form = new QFormLayout(Corpo());
    form->setContentsMargins(12, 8, 12, 8);
    edtNome = new TztEdit(Corpo(), QStringLiteral("edtNome"));
    edtNome->SetMaxLength(30);
    ManterMaiusculas(edtNome);
    edtNumero = new TztEdit(Corpo(), QStringLiteral("edtNumero"));
    edtNumero->SetMaxLength(20);
    edtSaldoInicial = NovoValorMonetario(Corpo(), "edtSaldoInicial");
    edtLimite = NovoValorMonetario(Corpo(), "edtLimite");
    edtData = new TztEdit(Corpo(), QStringLiteral("edtData"));
    edtData->SetEditStyle(esDateTime);
    edtData->setFixedWidth(100);
    edtData->SetAsDateTime(Date());
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    cboTipo->addItems({QString::fromUtf8("Crédito"), QStringLiteral("Debito")});
    cboTipo->setCurrentIndex(1);
    chkPermiteSaldoNegativo = new TztCheckBox(Corpo(), QStringLiteral("chkPermiteSaldoNegativo"));
    chkPermiteSaldoNegativo->SetCaption(QStringLiteral("Permite Saldo Negativo"));
    chkChecarLimite = new TztCheckBox(Corpo(), QStringLiteral("chkChecarLimite"));
    chkChecarLimite->SetCaption(QStringLiteral("Checar Limite"));
    form->addRow(QStringLiteral("Nome:"), edtNome);
    form->addRow(QString::fromUtf8("Número:"), edtNumero);
    form->addRow(QStringLiteral("Saldo Inicial:"), edtSaldoInicial);
    form->addRow(QStringLiteral("Limite:"), edtLimite);
    form->addRow(QStringLiteral("Data:"), edtData);
    form->addRow(QStringLiteral("Tipo:"), cboTipo);
    form->addRow(QString(), chkPermiteSaldoNegativo);
    form->addRow(QString(), chkChecarLimite);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgCriarConta::btnOkClick);
}

void TfrmDlgCriarConta::btnOkClick() {
    if (!chkPermiteSaldoNegativo->isChecked() && edtSaldoInicial->AsFloat() < -0.0001) {
        MostrarAviso(QString::fromUtf8("Você optou por não permitir saldo negativo p/ esta conta. Corrija a informação."));
        edtSaldoInicial->setFocus();
        return;
    }
    bool dataValida = !edtData->IsEmpty();
    if (dataValida) {
        try {
            edtData->AsDateTime();
        } catch (const EConvertError&) {
            dataValida = false;
        }
    }
    if (!dataValida) {
        MostrarAviso(QString::fromUtf8("Data inválida."));
        edtData->setFocus();
        return;
    }
    if (Nome().isEmpty()) {
        MostrarAviso(QString::fromUtf8("Nome da Conta Inválido"));
        edtNome->setFocus();
        return;
    }
    SetModalResult(mrOk);
}

TDateTime TfrmDlgCriarConta::Data() const { return edtData->AsDateTime(); }
QString TfrmDlgCriarConta::Nome() const { return edtNome->text().trimmed().toUpper(); }
QString TfrmDlgCriarConta::Numero() const { return edtNumero->text().trimmed(); }
Currency TfrmDlgCriarConta::SaldoInicial() const { return edtSaldoInicial->AsCurrency(); }
Currency TfrmDlgCriarConta::Limite() const { return edtLimite->AsCurrency(); }
bool TfrmDlgCriarConta::PermiteSaldoNegativo() const { return chkPermiteSaldoNegativo->isChecked(); }
int TfrmDlgCriarConta::Tipo() const { return cboTipo->currentIndex(); }
bool TfrmDlgCriarConta::ChecarLimite() const { return chkChecarLimite->isChecked(); }

bool TfrmDlgCriarConta::Executar(TDateTime& Data, QString& Nome, QString& Numero, Currency& SaldoInicial,
                                 Currency& Limite, bool& PermiteSaldoNegativo, int& Tipo, bool& ChecarLimite) {
    TFormPtr<TfrmDlgCriarConta> f(TForm::Create<TfrmDlgCriarConta>());
    if (f->ShowModal() != mrOk) return false;
    Data = f->Data();
    Nome = f->Nome();
    Numero = f->Numero();
    SaldoInicial = f->SaldoInicial();
    Limite = f->Limite();
    PermiteSaldoNegativo = f->PermiteSaldoNegativo();
    Tipo = f->Tipo();
    ChecarLimite = f->ChecarLimite();
    return true;
}
