#include "fmDlgCadCliCheque.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QGridLayout>
#include <QLabel>

TfrmDlgCadCliCheque::TfrmDlgCadCliCheque(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgCadCliCheque::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgCadCliCheque"));
    SetCaption(QStringLiteral("Cadastro de Clientes de Cheque"));
    SetKeyPreview(true);
    SetClientSize(420, 190);
    auto* grade = new QGridLayout(Corpo());
    lblNome = new QLabel(QStringLiteral("Nome:"), Corpo());
    edtNome = new TztEdit(Corpo(), QStringLiteral("edtNome"));
    edtNome->SetMaxLength(45);
    // The name is kept in upper case as it is typed.
    Ligar(edtNome, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = edtNome->cursorPosition();
        edtNome->setText(Texto.toUpper());
        edtNome->setCursorPosition(cursor);
    });
    lblFone = new QLabel(QStringLiteral("Fone:"), Corpo());
    edtFone = new TztEdit(Corpo(), QStringLiteral("edtFone"));
    edtFone->SetMaxLength(20);
    lblNome->setBuddy(edtNome);
    lblFone->setBuddy(edtFone);
    grade->addWidget(lblNome, 0, 0);
    grade->addWidget(edtNome, 0, 1);
    grade->addWidget(lblFone, 1, 0);
    grade->addWidget(edtFone, 1, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(2, 1);
    edtNome->SetText(QString());
    edtFone->SetText(QString());
    setTabOrder(edtNome, edtFone);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
}

void TfrmDlgCadCliCheque::btnOkClick() {
    if (edtNome->IsEmpty()) {
        MostrarAviso(QStringLiteral("Digite o nome, por favor"));
        edtNome->setFocus();
        return;
    }
    SetModalResult(mrOk);
}

QString TfrmDlgCadCliCheque::GetNome() const { return edtNome->Text().trimmed(); }

QString TfrmDlgCadCliCheque::GetFone() const { return edtFone->Text().trimmed(); }

bool TfrmDlgCadCliCheque::Cadastrar(QString& Nome, QString& Fone) {
    if (auto log = GetLogger()) log->Debug(QStringLiteral("Cadastro de Cliente de Cheque: Abrindo..."));
    TFormPtr<TfrmDlgCadCliCheque> dialogo(TForm::Create<TfrmDlgCadCliCheque>());
    if (dialogo->ShowModal() != mrOk) {
        if (auto log = GetLogger()) log->Debug(QStringLiteral("Cadastro de Cliente de Cheque: Cancel"));
        return false;
    }
    if (auto log = GetLogger()) log->Debug(QStringLiteral("Cadastro de Cliente de Cheque: Ok"));
    Nome = dialogo->GetNome();
    Fone = dialogo->GetFone();
    return true;
}
