#include "fmDlgImportadorNFImp.h"

#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <StdCtrls.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmDlgImportadorNFImp::TfrmDlgImportadorNFImp(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgImportadorNFImp"));
    SetCaption(QString::fromUtf8("Importador de NF de Importação"));
    SetClientSize(520, 160);
    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(16, 12, 16, 4);
    auto* rotulo = new QLabel(QStringLiteral("Informe o arquivo de origem dos dados"), Corpo());
    vertical->addWidget(rotulo);
    auto* linha = new QHBoxLayout;
    edtNomeArquivoNFimp = new QLineEdit(Corpo());
    edtNomeArquivoNFimp->setObjectName(QStringLiteral("edtNomeArquivoNFimp"));
    edtNomeArquivoNFimp->setReadOnly(true);
    rotulo->setBuddy(edtNomeArquivoNFimp);
    spdFindArquivoSC = new TSpeedButton(Corpo(), QStringLiteral("spdFindArquivoSC"));
    spdFindArquivoSC->SetCaption(QStringLiteral("..."));
    Ligar(spdFindArquivoSC, &QToolButton::clicked, this, &TfrmDlgImportadorNFImp::spdFindArquivoSCClick);
    linha->addWidget(edtNomeArquivoNFimp, 1);
    linha->addWidget(spdFindArquivoSC);
    vertical->addLayout(linha);
    vertical->addStretch(1);
}

void TfrmDlgImportadorNFImp::spdFindArquivoSCClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(
        QString::fromUtf8("Importador de NF de Importação"), QDir::rootPath(), QStringLiteral("Arquivos IBPTax (*.csv)"));
    if (!arquivo.isEmpty()) edtNomeArquivoNFimp->setText(arquivo);
}

bool TfrmDlgImportadorNFImp::Executar(QString& Arquivo) {
    TFormPtr<TfrmDlgImportadorNFImp> dlg(TForm::Create<TfrmDlgImportadorNFImp>());
    if (dlg->ShowModal() != mrOk) return false;
    Arquivo = dlg->edtNomeArquivoNFimp->text();
    return true;
}
