// What the writer tests share: a document with its writer, the serialised
// groups and alert lines they compare, the issuer and recipient of the
// writer's sample note, and the check of groups against the official layout
// schema (the tree's schema folder, the PL_010 package) with xmllint.
#pragma once

#include "NotaExemplo.h"

#include <KitNFe.Classes.h>
#include <KitNFe.XmlWriter.h>
#include <KitXmlWriter.h>
#include <QdTesting.h>

#include <QAnyStringView>
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The writer's alert lines, in order.
inline QStringList AlertasDe(TKitXmlWriter& Writer) {
    QStringList r;
    for (int i = 0; i < Writer.ListaDeAlertas().Count(); ++i) r << Writer.ListaDeAlertas()[i];
    return r;
}

// A layout-4.00 model and its writer; each test file fills what it renders.
struct TEscritaNFe {
    TEscritaNFe() { NFe.infNFe.versao = 4.00; }
    QStringList Alertas() { return AlertasDe(Writer); }

    TNFe NFe;
    TNFeXmlWriter Writer{NFe};
};

// The serialised element, or "-" when the writer returned none.
inline QString Xml(TKitXmlElement Elemento) {
    return Elemento.IsNull() ? QStringLiteral("-") : QString::fromUtf8(Elemento.Xml());
}

inline QString Xml(const TKitXmlElementos& Elementos) {
    QString r;
    for (const TKitXmlElement& e : Elementos) r += Xml(e);
    return r;
}

// The local names of the element's children, joined by "|".
inline QString Filhos(TKitXmlElement Elemento) {
    QStringList nomes;
    for (TKitXmlElement e = Elemento.FirstChild(); !e.IsNull(); e = e.NextSibling()) nomes << e.LocalName();
    return nomes.join(u'|');
}

// The alert line of the default pattern (texts of char pointers are UTF-8).
inline QString Alerta(QAnyStringView ID, QAnyStringView Tag, QAnyStringView Descricao, QAnyStringView Mensagem) {
    return QStringLiteral("TAG:%TAGNIVEL% ID:") + ID.toString() + u'/' + Tag.toString() + u'(' + Descricao.toString() +
           QStringLiteral(") - ") + Mensagem.toString() + u'.';
}

// The issuer in São Paulo and the recipient, a person in Rio de Janeiro, of
// the writer's sample note, complete enough that their groups add no alert.
// Documents are typed with their punctuation, as a user types them.
inline void PreencherEmitenteEDestinatario(TNFe& NFe) {
    TEmit& emitente = NFe.Emit;
    emitente.CNPJCPF = QStringLiteral("11.222.333/0001-81");
    emitente.xNome = QStringLiteral("COMERCIO QUINDORA LTDA");
    emitente.enderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    emitente.enderEmit.nro = QStringLiteral("100");
    emitente.enderEmit.xBairro = QStringLiteral("CENTRO");
    emitente.enderEmit.cMun = 3550308;
    emitente.enderEmit.xMun = QStringLiteral("SAO PAULO");
    emitente.enderEmit.UF = QStringLiteral("SP");
    emitente.enderEmit.CEP = 1001000;
    emitente.IE = QStringLiteral("110.042.490.114");  // valid in SP
    TDest& dest = NFe.dest;
    dest.CNPJCPF = QStringLiteral("123.456.789-09");
    dest.xNome = QStringLiteral("MARIA DA SILVA");
    dest.enderDest.xLgr = QStringLiteral("AV BRASIL");
    dest.enderDest.nro = QStringLiteral("5");
    dest.enderDest.xBairro = QStringLiteral("JARDIM");
    dest.enderDest.cMun = 3304557;
    dest.enderDest.xMun = QStringLiteral("RIO DE JANEIRO");
    dest.enderDest.UF = QStringLiteral("RJ");
    dest.enderDest.CEP = 20040002;
    dest.indIEDest = TindIEDest::c9;
}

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

// The same for one group serialised without namespace (Grupo): it is given
// the layout's namespace and written to Arquivo first.
inline QString ErrosDoGrupo(const QString& Esquema, QByteArray Grupo, const QString& Arquivo) {
    Grupo.insert(Grupo.indexOf('>'), " xmlns=\"http://www.portalfiscal.inf.br/nfe\"");
    QdTeste::GravarArquivo(Arquivo, Grupo);
    return ErrosDoXmllint(Esquema, Arquivo);
}

// A schema in Pasta that includes the official layout 4.00 and declares the
// layout's local elements Nomes as global ones, so that each group validates
// on its own; empty when the layout can't be read or lacks one of them.
inline QString EsquemaDosGrupos(const QdTeste::TPastaTemporaria& Pasta, const QStringList& Nomes) {
    const QString esquemas = QdTeste::PastaEsquemas() + QStringLiteral("/PL_010_V1.30/");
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
