/*
 * Collects a destination folder and two choices, then runs TExportadorSysPDV with them. The folder
 * reaches the read-only edit only through the chooser behind btnPastaDestino. btnOkClick copies
 * the controls into a fresh exporter on each click, so nothing carries over between runs except
 * what the dialog still shows. The export runs synchronously under a status window, and the dialog
 * stays open afterwards.
 */
#include "fmDlgParamExportacaoSysPDV.h"

#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <fmDlgStatus.h>
#include <uExportadorSysPDV.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScopeGuard>
#include <QVBoxLayout>

TfrmDlgParamExportacaoSysPDV::TfrmDlgParamExportacaoSysPDV(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgParamExportacaoSysPDV"));
    SetCaption(QStringLiteral("Parâmetros de Exportacao para o SysPDV"));
    SetClientSize(480, 200);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(16, 12, 16, 4);
    lblPastaDestino = new QLabel(QStringLiteral("Pasta destino"), Corpo());
    lblPastaDestino->setObjectName(QStringLiteral("lblPastaDestino"));
    corpo->addWidget(lblPastaDestino);
    auto* linha = new QHBoxLayout;
    edtPastaDestino = new QLineEdit(Corpo());
    edtPastaDestino->setObjectName(QStringLiteral("edtPastaDestino"));
    // Read-only and without focus, so the text can only be a folder the chooser returned, or empty
    // before the first choice.
    edtPastaDestino->setReadOnly(true);
    edtPastaDestino->setFocusPolicy(Qt::NoFocus);
    // Gives the field the window's background colour from the current palette, which marks it as
    // not editable under any colour scheme.
    QPalette cinza = edtPastaDestino->palette();
    cinza.setColor(QPalette::Base, cinza.color(QPalette::Window));
    edtPastaDestino->setPalette(cinza);
    btnPastaDestino = new TztButton(Corpo(), QStringLiteral("btnPastaDestino"));
    btnPastaDestino->SetCaption(QStringLiteral("..."));
    btnPastaDestino->setFixedSize(25, 23);
    linha->addWidget(edtPastaDestino, 1);
    linha->addWidget(btnPastaDestino);
    corpo->addLayout(linha);
    // The buddy is the button because the edit refuses focus.
    lblPastaDestino->setBuddy(btnPastaDestino);
    chkExportarProdutos = new QCheckBox(QStringLiteral("Exportar Produtos"), Corpo());
    chkExportarProdutos->setObjectName(QStringLiteral("chkExportarProdutos"));
    chkExportarClasses = new QCheckBox(QStringLiteral("Exportar Classes"), Corpo());
    chkExportarClasses->setObjectName(QStringLiteral("chkExportarClasses"));
    corpo->addWidget(chkExportarProdutos);
    corpo->addWidget(chkExportarClasses);
    corpo->addStretch(1);

    // Keeps the dialog open after an export, so another folder or choice can follow; btnCancela is
    // captioned "Fechar" to match.
    btnOk->SetModalResult(mrNone);
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    Ligar(btnPastaDestino, &QPushButton::clicked, this, &TfrmDlgParamExportacaoSysPDV::btnPastaDestinoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgParamExportacaoSysPDV::btnOkClick);
}

void TfrmDlgParamExportacaoSysPDV::Exibir() {
    TFormPtr<TfrmDlgParamExportacaoSysPDV> form(TForm::Create<TfrmDlgParamExportacaoSysPDV>());
    form->ShowModal();
}

void TfrmDlgParamExportacaoSysPDV::btnPastaDestinoClick() {
    // Starts at the program's folder each time, not at the folder picked before. Cancelling
    // returns an empty path and keeps the earlier choice.
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"),
                                                              QCoreApplication::applicationDirPath());
    if (!pasta.isEmpty()) edtPastaDestino->setText(QDir::toNativeSeparators(pasta));
}

void TfrmDlgParamExportacaoSysPDV::btnOkClick() {
    TfrmDlgStatus* status =
        MostrarStatus(QStringLiteral("Aguarde enquanto a exportação é feita. Esse processo pode "
                                     "demorar vários minutos. Seja paciente, por favor."));
    // Closes the status window even if Exportar throws. Declared before the exporter, it runs
    // after the exporter has been destroyed.
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    TExportadorSysPDV exportador;
    // The parameters are plain fields and must be set before Exportar() is called.
    exportador.PastaDestino = edtPastaDestino->text();
    exportador.ExportarProdutos = chkExportarProdutos->isChecked();
    exportador.ExportarClasses = chkExportarClasses->isChecked();
    exportador.Exportar();
}
