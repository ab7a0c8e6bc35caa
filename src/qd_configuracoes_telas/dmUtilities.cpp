#include "dmUtilities.h"

#include <Forms.h>
#include <Servicos.h>
#include <ztDialogs.h>

TUtilities* Utilities = nullptr;

bool TOpenPictureDialog::Execute(const QString& Titulo, const QString& Pasta) {
    const QString escolhido = TServicos::Arquivos().AbrirArquivo(Titulo, Pasta, Filter);
    if (escolhido.isEmpty()) return false;
    FileName = escolhido;
    return true;
}

TUtilities::TUtilities(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("Utilities"));
    OpenPictureDialog1.DefaultExt = QStringLiteral("bmp");
    OpenPictureDialog1.Filter = QStringLiteral("Bitmaps (*.bmp)");
    ztAboutDialog = new TztAboutDialog(this);
    ztAboutDialog->setObjectName(QStringLiteral("ztAboutDialog"));
    ztAboutDialog->SetProductName(QStringLiteral("Quindora"));
    ztAboutDialog->SetCopyright(QStringLiteral("Quindora Sistemas"));
    ztAboutDialog->SetAuthor(QStringLiteral("Equipe Quindora"));
    ztAboutDialog->SetVersion(Application ? Application->Version() : QString());
}
