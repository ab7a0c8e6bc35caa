// A picture of a settings page for a person to review, when QD_FOTOS names a
// folder: the dialog with the page in front, and the page's whole content.
#pragma once

#include <fmDlgConfiguracoes.h>
#include <uPaginaConfiguracoes.h>

#include <QCoreApplication>
#include <QDir>
#include <QTabWidget>

inline void FotografarPagina(TfrmDlgConfiguracoes& Dialogo, TPaginaConfiguracoes& Pagina, const QString& Nome) {
    const QByteArray pasta = qgetenv("QD_FOTOS");
    if (pasta.isEmpty()) return;
    // Shown first: showing applies the page set, which would hide the page again.
    Dialogo.show();
    Dialogo.pgcConfiguracoes->setTabVisible(Dialogo.pgcConfiguracoes->indexOf(&Pagina), true);
    Dialogo.pgcConfiguracoes->setCurrentWidget(&Pagina);
    QCoreApplication::processEvents();
    const QDir destino(QString::fromLocal8Bit(pasta));
    Dialogo.grab().save(destino.filePath(Nome + QStringLiteral(".png")));
    QWidget* conteudo = Pagina.Conteudo();
    conteudo->resize(conteudo->width(), conteudo->sizeHint().height());
    conteudo->grab().save(destino.filePath(Nome + QStringLiteral("_conteudo.png")));
}
