// What the writer tests share: the alert lines of a writer, and the check of
// groups against the official layout schema (tests/esquemas, found through
// QD_TEST_DATA) with xmllint.
#pragma once

#include <KitXmlWriter.h>
#include <QdTesting.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The declaration of a local element of the official layout (the first one
// named Nome), without its occurrence bounds, so it can stand as a global
// element: most groups have no named type to validate against.
inline QString ElementoDoLeiaute(const QString& Leiaute, const QString& Nome) {
    const qsizetype inicio = Leiaute.indexOf(QStringLiteral("<xs:element name=\"") + Nome + u'"');
    if (inicio < 0) return QString();
    static const QRegularExpression marca(QStringLiteral("<xs:element\\b[^>]*?(/?)>|</xs:element>"));
    int nivel = 0;
    for (auto it = marca.globalMatch(Leiaute, inicio); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured().startsWith(QStringLiteral("</")))
            --nivel;
        else if (m.captured(1).isEmpty())
            ++nivel;
        if (nivel > 0) continue;
        const QString r = Leiaute.mid(inicio, m.capturedEnd() - inicio);
        const qsizetype fimDaAbertura = r.indexOf(u'>');
        static const QRegularExpression limites(QStringLiteral(" (minOccurs|maxOccurs)=\"[^\"]*\""));
        return r.left(fimDaAbertura).remove(limites) + r.mid(fimDaAbertura);
    }
    return QString();
}

// xmllint's complaints about the file Arquivo against the schema Esquema;
// empty when it validates.
inline QString ErrosDoXmllint(const QString& Esquema, const QString& Arquivo) {
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), Esquema, Arquivo});
    if (!xmllint.waitForFinished(30000)) return QStringLiteral("xmllint did not finish");
    if (xmllint.exitStatus() != QProcess::NormalExit || xmllint.exitCode() != 0)
        return QString::fromLocal8Bit(xmllint.readAllStandardError()) + QStringLiteral(" (exit ") +
               QString::number(xmllint.exitCode()) + u')';
    return QString();
}

// The writer's alert lines, in order.
inline QStringList AlertasDe(TKitXmlWriter& Writer) {
    QStringList r;
    for (int i = 0; i < Writer.ListaDeAlertas().Count(); ++i) r << Writer.ListaDeAlertas()[i];
    return r;
}

// A schema in Pasta that includes the official layout 4.00 and declares the
// layout's local elements Nomes as global ones, so that each group validates
// on its own; empty when the layout can't be read or lacks one of them.
inline QString EsquemaDosGrupos(const QdTeste::TPastaTemporaria& Pasta, const QStringList& Nomes) {
    const QString esquemas = qEnvironmentVariable("QD_TEST_DATA") + QStringLiteral("/esquemas/");
    QFile arquivoLeiaute(esquemas + QStringLiteral("leiauteNFe_v4.00.xsd"));
    if (!arquivoLeiaute.open(QIODevice::ReadOnly)) return QString();
    const QString leiaute = QString::fromUtf8(arquivoLeiaute.readAll());
    QString declaracoes;
    for (const QString& nome : Nomes) {
        const QString d = ElementoDoLeiaute(leiaute, nome);
        if (d.isEmpty()) return QString();
        declaracoes += d;
    }
    const QString xsd = Pasta.Arquivo(QStringLiteral("grupos.xsd"));
    QdTeste::GravarArquivo(
        xsd, QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                            "xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                            "xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
                            "targetNamespace=\"http://www.portalfiscal.inf.br/nfe\" elementFormDefault=\"qualified\" "
                            "attributeFormDefault=\"unqualified\">"
                            "<xs:include schemaLocation=\"%1leiauteNFe_v4.00.xsd\"/>%2</xs:schema>")
                 .arg(esquemas, declaracoes)
                 .toUtf8());
    return xsd;
}
