#include "fmDlgEscolheDestinoComprovanteCreditoDev.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <uComprovantesDevolucao.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

void LigarDestinosComprovante(QWidget* Dono, QCheckBox* Termica, QCheckBox* Pdf, const QString& Prefixo) {
    Termica->setChecked(GetLocalConfig().LerBool(Prefixo + QStringLiteral(".ImpressoraTermica"), false));
    Pdf->setChecked(!Termica->isChecked() && GetLocalConfig().LerBool(Prefixo + QStringLiteral(".PDF"), true));
    Ligar(Termica, &QCheckBox::toggled, Dono, [Pdf](bool M) {
        if (M) Pdf->setChecked(false);
    });
    Ligar(Pdf, &QCheckBox::toggled, Dono, [Termica](bool M) {
        if (M) Termica->setChecked(false);
    });
}

void GravarDestinosComprovante(const QCheckBox* Termica, const QCheckBox* Pdf, const QString& Prefixo) {
    GetLocalConfig().GravarBool(Prefixo + QStringLiteral(".ImpressoraTermica"), Termica->isChecked());
    GetLocalConfig().GravarBool(Prefixo + QStringLiteral(".PDF"), Pdf->isChecked());
}

TfrmDlgEscolheDestinoComprovanteCreditoDev::TfrmDlgEscolheDestinoComprovanteCreditoDev(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgEscolheDestinoComprovanteCreditoDev"));
    SetCaption(QStringLiteral("Impressão do comprovante da devolução/crédito"));
    SetClientSize(440, 220);
    auto* form = new QFormLayout(Corpo());
    form->addRow(new QLabel(QStringLiteral("O que deseja fazer com o comprovante da devolução/crédito?"), Corpo()));
    chkImpressoraTermica = new QCheckBox(QStringLiteral("Imprimir em Impressora Térmica"), Corpo());
    chkImpressoraTermica->setObjectName(QStringLiteral("chkImpressoraTermica"));
    chkImprimirPDF = new QCheckBox(QStringLiteral("Imprimir em Arquivo PDF"), Corpo());
    chkImprimirPDF->setObjectName(QStringLiteral("chkImprimirPDF"));
    chkEnviarEmail = new QCheckBox(QStringLiteral("Enviar por E-Mail"), Corpo());
    chkEnviarEmail->setObjectName(QStringLiteral("chkEnviarEmail"));
    edtEmail = new TztEdit(Corpo(), QStringLiteral("edtEmail"));
    edtEmail->SetMaxLength(100);
    form->addRow(chkImpressoraTermica);
    form->addRow(chkImprimirPDF);
    form->addRow(chkEnviarEmail);
    form->addRow(QStringLiteral("E-mail"), edtEmail);
    LigarDestinosComprovante(this, chkImpressoraTermica, chkImprimirPDF, QStringLiteral("ComprovanteDevolucaoVenda"));
    // A valid address ticks the e-mail; nothing typed unticks it.
    Ligar(edtEmail, &QLineEdit::textEdited, this, [this](const QString& T) {
        if (TValidador::ValidarEmail(T.trimmed())) chkEnviarEmail->setChecked(true);
    });
    btnOk->SetModalResult(mrNone);
    btnOk->SetDefault(true);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgEscolheDestinoComprovanteCreditoDev::Confirmar);
}

TfrmDlgEscolheDestinoComprovanteCreditoDev::~TfrmDlgEscolheDestinoComprovanteCreditoDev() {
    GravarDestinosComprovante(chkImpressoraTermica, chkImprimirPDF, QStringLiteral("ComprovanteDevolucaoVenda"));
}

void TfrmDlgEscolheDestinoComprovanteCreditoDev::Confirmar() {
    if (chkEnviarEmail->isChecked() && !TValidador::ValidarEmail(edtEmail->Text().trimmed())) {
        edtEmail->setFocus();
        throw uAppCore::EValidationError(QStringLiteral("Informe um E-Mail válido e tente novamente"));
    }
    SetModalResult(mrOk);
}

bool TfrmDlgEscolheDestinoComprovanteCreditoDev::Executar(bool& Termica, bool& PDF, QString& Email,
                                                         bool& EnviarEmail) {
    TFormPtr<TfrmDlgEscolheDestinoComprovanteCreditoDev> f(TForm::Create<TfrmDlgEscolheDestinoComprovanteCreditoDev>());
    // The station's last choice of printer (set by the constructor) wins
    // over the caller's.
    (void)Termica;
    (void)PDF;
    f->chkEnviarEmail->setChecked(EnviarEmail);
    f->edtEmail->SetText(Email);
    if (f->ShowModal() != mrOk) return false;
    Termica = f->chkImpressoraTermica->isChecked();
    PDF = f->chkImprimirPDF->isChecked();
    EnviarEmail = f->chkEnviarEmail->isChecked();
    Email = f->edtEmail->Text().trimmed();
    return true;
}

void TfrmDlgEscolheDestinoComprovanteCreditoDev::ImprimirComprovante(int DevolucaoId, bool ImprimirSaldo,
                                                                     bool MascararCpfCnpj) {
    TDestinoComprovante d;
    d.Email = uComprovantesDevolucao::EmailClienteDevolucao(DevolucaoId);
    if (!Executar(d.Termica, d.Pdf, d.Email, d.EnviarEmail)) return;
    const TComprovanteEmitido r =
        uComprovantesDevolucao::EmitirComprovanteCreditoDevolucao(DevolucaoId, d, ImprimirSaldo, MascararCpfCnpj,
                                                                  &MessageBox);
    // The PDF lives in the user's own folder, out of sight: the operator is
    // told where it went (and whether the e-mail went) before it is opened.
    const QString resumo = uComprovantesDevolucao::ResumoComprovante(d, r);
    if (!resumo.isEmpty())
        MessageBox(resumo, QStringLiteral("Comprovante da devolução/crédito"),
                   MB_OK | (resumo.contains(QStringLiteral("não foi")) ? MB_ICONWARNING : MB_ICONINFORMATION));
    if (d.Pdf && !r.ArquivoPdf.isEmpty()) TServicos::Shell().Abrir(r.ArquivoPdf);
}
