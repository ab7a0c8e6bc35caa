#include "fmDlgSelecionarPasta.h"

#include <Guard.h>
#include <ztButton.h>
#include <Servicos.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

TfrmDlgSelecionarPasta::TfrmDlgSelecionarPasta(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    setObjectName(QStringLiteral("frmDlgSelecionarPasta"));
    SetCaption(QStringLiteral("Selecionar Pasta"));
    SetClientSize(360, 380);
    btnAjuda->hide();
    cboDrives = new QComboBox(Corpo());
    cboDrives->setObjectName(QStringLiteral("cboDrives"));
    for (const QFileInfo& d : QDir::drives()) cboDrives->addItem(QDir::toNativeSeparators(d.absolutePath()));
    lblPasta = new QLabel(Corpo());
    lblPasta->setObjectName(QStringLiteral("lblPasta"));
    lblPasta->setWordWrap(true);
    lstPastas = new QListWidget(Corpo());
    lstPastas->setObjectName(QStringLiteral("lstPastas"));
    chkExportarFortes = new QCheckBox(QStringLiteral("Exportar Para Fortes"), Corpo());
    chkExportarFortes->setObjectName(QStringLiteral("chkExportarFortes"));
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 10, 10, 4);
    v->addWidget(cboDrives);
    v->addWidget(lblPasta);
    v->addWidget(lstPastas, 1);
    v->addWidget(chkExportarFortes);
    Ligar(lstPastas, &QListWidget::itemDoubleClicked, this, &TfrmDlgSelecionarPasta::lstPastasDblClick);
    Ligar(cboDrives, &QComboBox::activated, this, &TfrmDlgSelecionarPasta::cboDrivesChange);
    SetPasta(QDir::homePath());
}

bool TfrmDlgSelecionarPasta::Selecionar(QString& Pasta, bool& ExportarParaFortes) {
    TFormPtr<TfrmDlgSelecionarPasta> f(TForm::Create<TfrmDlgSelecionarPasta>());
    if (!Pasta.isEmpty() && QDir(Pasta).exists()) f->SetPasta(Pasta);
    f->chkExportarFortes->setChecked(ExportarParaFortes);
    if (f->ShowModal() != mrOk) return false;
    Pasta = f->Pasta();
    ExportarParaFortes = f->chkExportarFortes->isChecked();
    return true;
}

void TfrmDlgSelecionarPasta::SetPasta(const QString& Valor) {
    QDir pasta(Valor);
    FPasta = QDir::cleanPath(pasta.absolutePath());
    lblPasta->setText(QDir::toNativeSeparators(FPasta));
    lstPastas->clear();
    if (!pasta.isRoot()) {
        auto* acima = new QListWidgetItem(QStringLiteral(".."), lstPastas);
        acima->setData(Qt::UserRole, QStringLiteral(".."));
    }
    for (const QString& nome : pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(nome.toUpper(), lstPastas);
        item->setData(Qt::UserRole, nome);
    }
    for (int i = 0; i < cboDrives->count(); ++i)
        if (FPasta.startsWith(QDir::fromNativeSeparators(cboDrives->itemText(i)))) cboDrives->setCurrentIndex(i);
}

void TfrmDlgSelecionarPasta::lstPastasDblClick(QListWidgetItem* Item) {
    if (Item) SetPasta(QDir(FPasta).filePath(Item->data(Qt::UserRole).toString()));
}

void TfrmDlgSelecionarPasta::cboDrivesChange(int Indice) {
    SetPasta(QDir::fromNativeSeparators(cboDrives->itemText(Indice)));
}
