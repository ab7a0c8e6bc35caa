// Unit dmUtilities: the process-wide module of components many screens share:
// the picture-open dialog for photos and the maker's about data.
#pragma once

#include <QObject>
#include <QString>

class TztAboutDialog;

// The picture-open dialog's settings; it opens through the file-dialogs service.
struct TOpenPictureDialog {
    QString DefaultExt;
    QString Filter;
    QString FileName;
    // True with FileName set when the user chose a file.
    bool Execute(const QString& Titulo = QStringLiteral("Abrir imagem"), const QString& Pasta = QString());
};

class TUtilities : public QObject {
    Q_OBJECT
public:
    explicit TUtilities(QObject* Owner = nullptr);

    TOpenPictureDialog OpenPictureDialog1;
    TztAboutDialog* ztAboutDialog{};  // owned
};

// Created once at start-up, before the main window; null before.
extern TUtilities* Utilities;
