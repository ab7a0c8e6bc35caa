#include "PlanilhasLidas.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace QdTeste {

QList<QStringList> CelulasXlsx(const QString& Arquivo) {
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    auto Parte = [&](const QString& Nome) {
        QProcess p;
        p.start(unzip, {QStringLiteral("-p"), Arquivo, Nome});
        p.waitForFinished();
        return p.readAllStandardOutput();
    };
    QStringList compartilhadas;
    QXmlStreamReader ss(Parte(QStringLiteral("xl/sharedStrings.xml")));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"si")
            compartilhadas << ss.readElementText(QXmlStreamReader::IncludeChildElements);
    QList<QStringList> linhas;
    QXmlStreamReader folha(Parte(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString tipo;
    int coluna = 0;
    while (!folha.atEnd()) {
        if (folha.readNext() != QXmlStreamReader::StartElement) continue;
        if (folha.name() == u"row") {
            linhas << QStringList();
        } else if (folha.name() == u"c") {
            tipo = folha.attributes().value(QStringLiteral("t")).toString();
            coluna = 0;
            for (QChar ch : folha.attributes().value(QStringLiteral("r")).toString())
                if (ch.isLetter()) coluna = coluna * 26 + (ch.unicode() - u'A' + 1);
            while (linhas.last().size() < coluna) linhas.last() << QString();
        } else if (folha.name() == u"v" || folha.name() == u"t") {
            const QString v = folha.readElementText();
            linhas.last()[coluna - 1] = tipo == u"s" ? compartilhadas.value(v.toInt()) : v;
        }
    }
    return linhas;
}

QList<QStringList> CelulasCsv(const QString& Texto, QChar Separador) {
    QList<QStringList> linhas;
    QStringList linha;
    QString campo;
    bool aspas = false, algo = false;
    const auto fecharLinha = [&] {
        linha << campo;
        linhas << linha;
        linha.clear();
        campo.clear();
        algo = false;
    };
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto[i];
        if (aspas) {
            if (c != u'"') campo += c;
            else if (i + 1 < Texto.size() && Texto[i + 1] == u'"') campo += c, ++i;
            else aspas = false;
            continue;
        }
        algo = true;
        if (c == u'"') aspas = true;
        else if (c == Separador) linha << campo, campo.clear();
        else if (c == u'\n') fecharLinha();
        else if (c == u'\r' && i + 1 < Texto.size() && Texto[i + 1] == u'\n') continue;
        else campo += c;
    }
    if (algo || !linha.isEmpty()) fecharLinha();
    return linhas;
}

}  // namespace QdTeste
