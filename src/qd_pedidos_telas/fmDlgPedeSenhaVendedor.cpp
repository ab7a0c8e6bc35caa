#include "fmDlgPedeSenhaVendedor.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmVendedores.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>
#include <ztButton.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TfrmDlgPedeSenhaVendedor::TfrmDlgPedeSenhaVendedor(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), Vendedores(std::make_unique<TVendedores>()) {
    CriarComponentes();
}

TfrmDlgPedeSenhaVendedor::~TfrmDlgPedeSenhaVendedor() = default;

void TfrmDlgPedeSenhaVendedor::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgPedeSenhaVendedor"));
    SetCaption(QStringLiteral("Senha do Vendedor/Recepcionista"));
    SetClientSize(420, 230);
    SetKeyPreview(true);
    btnAjuda->hide();
    auto* grade = new QGridLayout(Corpo());
    grade->setContentsMargins(12, 8, 12, 4);
    lblCodVendedor = new QLabel(QStringLiteral("Vendedor/Recepcionista"), Corpo());
    lblCodVendedor->setObjectName(QStringLiteral("lblCodVendedor"));
    edtCodVendedor = new TztEdit(Corpo(), QStringLiteral("edtCodVendedor"));
    edtCodVendedor->SetOptions(foNumeric);
    edtCodVendedor->setToolTip(QStringLiteral("Pressione F3 para Pesquisar..."));
    edtCodVendedor->setFixedWidth(80);
    spdFindVendedor = new QToolButton(Corpo());
    spdFindVendedor->setObjectName(QStringLiteral("spdFindVendedor"));
    spdFindVendedor->setText(QStringLiteral("..."));
    spdFindVendedor->setFocusPolicy(Qt::NoFocus);
    edtNomeVendedor = new TztEdit(Corpo(), QStringLiteral("edtNomeVendedor"));
    edtNomeVendedor->setReadOnly(true);
    edtNomeVendedor->setFocusPolicy(Qt::NoFocus);
    edtNomeVendedor->SetText(QString());
    lblSenha = new QLabel(QStringLiteral("Senha"), Corpo());
    lblSenha->setObjectName(QStringLiteral("lblSenha"));
    edtSenha = new QLineEdit(Corpo());
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    edtSenha->setFixedWidth(160);
    grade->addWidget(lblCodVendedor, 0, 0, 1, 3);
    grade->addWidget(edtCodVendedor, 1, 0);
    grade->addWidget(spdFindVendedor, 1, 1);
    grade->addWidget(edtNomeVendedor, 1, 2);
    grade->addWidget(lblSenha, 2, 0, 1, 3);
    grade->addWidget(edtSenha, 3, 0, 1, 3, Qt::AlignLeft);
    grade->setColumnStretch(2, 1);
    grade->setRowStretch(4, 1);
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgPedeSenhaVendedor::btnOkClick);
    Ligar(spdFindVendedor, &QToolButton::clicked, this, &TfrmDlgPedeSenhaVendedor::spdFindVendedorClick);
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this, &TfrmDlgPedeSenhaVendedor::edtCodVendedorExit);
    SetActiveControl(edtCodVendedor);
}

void TfrmDlgPedeSenhaVendedor::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && edtCodVendedor->hasFocus()) {
        Key = 0;
        spdFindVendedorClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgPedeSenhaVendedor::spdFindVendedorClick() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores |
                                                                         TfrmDlgPesquisaVendedor::fvCorretores))
        return;
    edtCodVendedor->SetText(QString::number(codigo));
    edtNomeVendedor->SetText(nome);
    Vendedores->FindByKey(codigo);
}

void TfrmDlgPedeSenhaVendedor::edtCodVendedorExit() {
    if (!Vendedores->FindByKey(StrToIntDef(edtCodVendedor->Text().trimmed(), 0))) {
        edtNomeVendedor->SetText(QString());
        throw uAppCore::ERecNotFoundError(QStringLiteral("Registro não localizado"));
    }
    edtNomeVendedor->SetText(Vendedores->GetNome());
}

// The registry stores the MD5 of the upper-cased password, so the typed text
// is upper-cased before it is hashed: a seller typing in lower case is the
// same seller. MD5 stays because other programs read the column; the typed
// text is never logged.
void TfrmDlgPedeSenhaVendedor::btnOkClick() {
    if (!Vendedores->GetDataSet().Active() || Vendedores->IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Informe seu codigo de vendedor e tente novamente"));
    const QString digitada = TCryptService::MD5(edtSenha->text().toUpper());
    const QString guardada = Vendedores->GetSenha().trimmed();
    if (guardada.isEmpty() || digitada.compare(guardada, Qt::CaseInsensitive) != 0) {
        MessageBox(QStringLiteral("Senha não confere. Por favor, verifique se está digitando corretamente e tente "
                                  "novamente"),
                   QStringLiteral("Senha do Vendedor"), MB_ICONWARNING | MB_OK);
        return;
    }
    SetModalResult(mrOk);
}

bool TfrmDlgPedeSenhaVendedor::PedirSenha(int& CodVendedor, QString& NomeVendedor) {
    CodVendedor = 0;
    NomeVendedor.clear();
    TFormPtr<TfrmDlgPedeSenhaVendedor> dialogo(TForm::Create<TfrmDlgPedeSenhaVendedor>());
    if (dialogo->ShowModal() != mrOk) return false;
    CodVendedor = StrToIntDef(dialogo->edtCodVendedor->Text().trimmed(), 0);
    NomeVendedor = dialogo->edtNomeVendedor->Text();
    return true;
}
