// The OFX reader on a statement of N transactions (--itens, default 50 000),
// written in the XML form of OFX 2.x with a memo, a check number on every
// third line and a reference on every fifth. The reference side is Qt's
// streaming XML reader collecting the same fields (an XML parser, so it reads
// only the XML form; the reader under test reads SGML too). Each side reads
// the file's bytes already in memory; the items are compared field by field
// through a digest of their canonical text. Items a second are printed for
// the reader.
#include <OFXReader.h>

#include "Comparacao.h"

#include <SysUtils.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QXmlStreamReader>

#include <cstdio>

namespace bench_extrato_ofx_impl {

QByteArray Extrato(int Itens) {
    QByteArray t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"220\"?>\n<OFX>\n"
                   "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STMTRS><CURDEF>BRL</CURDEF>\n"
                   "<BANKACCTFROM><BANKID>001</BANKID><ACCTID>12345-6</ACCTID><ACCTTYPE>CHECKING</ACCTTYPE></BANKACCTFROM>\n"
                   "<BANKTRANLIST><DTSTART>20260101</DTSTART><DTEND>20261231</DTEND>\n";
    for (int i = 0; i < Itens; ++i) {
        const int centavos = (i * 7919) % 500000 - 250000;
        t += "<STMTTRN>\n<TRNTYPE>" + QByteArray(centavos < 0 ? "DEBIT" : "CREDIT") + "</TRNTYPE>\n<DTPOSTED>2026" +
             QByteArray::number(1 + i % 12).rightJustified(2, '0') + QByteArray::number(1 + i % 28).rightJustified(2, '0') +
             "120000[-3:BRT]</DTPOSTED>\n<TRNAMT>" + QByteArray::number(centavos / 100.0, 'f', 2) + "</TRNAMT>\n<FITID>" +
             QByteArray::number(100000000 + i) + "</FITID>\n";
        if (i % 3 == 0) t += "<CHECKNUM>" + QByteArray::number(i) + "</CHECKNUM>\n";
        if (i % 5 == 0) t += "<REFNUM>DOC" + QByteArray::number(i) + "</REFNUM>\n";
        t += "<MEMO>PAGAMENTO &amp; TRANSFERÊNCIA " + QByteArray::number(i) + "</MEMO>\n</STMTTRN>\n";
    }
    t += "</BANKTRANLIST>\n<LEDGERBAL><BALAMT>1000.00</BALAMT><DTASOF>20261231</DTASOF></LEDGERBAL>\n"
         "</STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
    return t;
}

struct TLinha {
    qint64 Unidades;
    QString Data, Id, Cheque, Documento, Memo, Tipo;
};

QByteArray Canonico(const QList<TLinha>& Linhas) {
    QByteArray c;
    for (const TLinha& l : Linhas)
        c += QStringList{QString::number(l.Unidades), l.Data, l.Id, l.Cheque, l.Documento, l.Memo, l.Tipo}
                 .join(u'|')
                 .toUtf8() +
             '\n';
    return c;
}

Comparacao::TRodada Leitor(const QByteArray& Arquivo, int& Itens) {
    QElapsedTimer t;
    t.start();
    const auto dados = TOFXReader::Read(Arquivo);
    const double s = Comparacao::Segundos(t);
    QList<TLinha> linhas;
    for (const TOFXItem& i : dados->Items)
        linhas << TLinha{i.Value.Units(), FormatDateTime(QStringLiteral("yyyymmdd"), i.MovDate), i.ID, i.CheckNumber,
                         i.Document, i.Description, i.MovType};
    Itens = dados->Count();
    return {s, Comparacao::Resumo(Canonico(linhas))};
}

Comparacao::TRodada Referencia(const QByteArray& Arquivo) {
    QElapsedTimer t;
    t.start();
    QXmlStreamReader xml(Arquivo);
    QList<TLinha> linhas;
    TLinha atual{};
    bool dentro = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.name() == u"STMTTRN") {
                linhas << atual;
                dentro = false;
            }
            continue;
        }
        const auto nome = xml.name();
        if (nome == u"STMTTRN") {
            atual = TLinha{};
            dentro = true;
            continue;
        }
        if (!dentro) continue;
        const QString v = xml.readElementText();
        if (nome == u"TRNAMT") atual.Unidades = qRound64(v.toDouble() * 10000);
        else if (nome == u"DTPOSTED") atual.Data = v.left(8);
        else if (nome == u"FITID") atual.Id = v;
        else if (nome == u"CHECKNUM") atual.Cheque = v;
        else if (nome == u"REFNUM") atual.Documento = v;
        else if (nome == u"MEMO") atual.Memo = v;
        else if (nome == u"TRNTYPE") atual.Tipo = v;
    }
    const double s = Comparacao::Segundos(t);
    return {s, Comparacao::Resumo(Canonico(linhas))};
}

}  // namespace bench_extrato_ofx_impl

using namespace bench_extrato_ofx_impl;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int itens = int(Comparacao::Argumento(args, "--itens", 50000));
    const int rodadas = int(Comparacao::Argumento(args, "--rodadas", 6));
    const QByteArray arquivo = Extrato(itens);
    std::printf("statement of %d transactions, %.1f MB\n", itens, arquivo.size() / 1e6);
    std::vector<double> tempos, referencia;
    int lidos = 0;
    const bool ok = Comparacao::Comparar(
        "OFX reader against Qt's XML stream reader", {"reader", [&] { return Leitor(arquivo, lidos); }},
        {"qxmlstream", [&] { return Referencia(arquivo); }}, rodadas, "below 1: the reader is slower than a bare XML parse",
        tempos, referencia);
    std::printf("reader: %d items, %.0f items a second (median)\n", lidos, lidos / Comparacao::Mediana(tempos));
    return ok ? 0 : 1;
}
