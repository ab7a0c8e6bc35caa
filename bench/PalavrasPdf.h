// A PDF's text as the benches compare it: pdftotext's words, sorted within
// each page (the reading order of text placed in boxes is pdftotext's choice,
// the words are what the reader sees), the pages in order.
#pragma once

#include "Comparacao.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace PalavrasPdf {

// The digest of the words page by page; empty when pdftotext fails. Paginas
// gets the page count.
inline QByteArray PalavrasPorPagina(const QString& Pdf, int* Paginas) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {Pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(-1) || pdftotext.exitCode() != 0) return {};
    QStringList paginas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    *Paginas = int(paginas.size());
    QStringList canonico;
    for (const QString& pagina : paginas) {
        QStringList palavras = pagina.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        palavras.sort();
        canonico << palavras.join(u' ');
    }
    return Comparacao::Resumo(canonico.join(u'\f').toUtf8());
}

}  // namespace PalavrasPdf
