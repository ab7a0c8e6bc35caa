// The export by period on a month of 1 000 issued documents (--notes): NF-e
// with their protocol, one in ten cancelled by event, NFC-e and CF-e, each
// note's XML about 6 KB. The export's own path (ExportarXMLPorPeriodo: one
// forward pass in a transaction of its own, the month and model folders,
// one file per document) against a reference reading the same statement
// through the wrapper's cursor and writing the same texts with QFile. Both
// sides write into a folder of their own, emptied before each round outside
// the timing; the files (path and bytes) of both are compared.
// Figure: files per second of the export, and its time over the reference's.
#include <uExportadorXMLsDocFiscal.h>

#include <SysUtils.h>
#include <fbapi.h>

#include "BancadaBanco.h"
#include "BancoBench.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace bench_exportar_xml_impl {

const QString Ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// A note's XML of about 6 KB: the header and 20 lines.
QString Nfe(int Numero) {
    QString itens;
    for (int i = 1; i <= 20; ++i)
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%1</cProd><xProd>PRODUTO DE TESTE NUMERO %1</xProd>"
                                "<NCM>73181500</NCM><CFOP>5102</CFOP><qCom>1.0000</qCom><vProd>10.00</vProd></prod>"
                                "<imposto><ICMS><ICMS00><CST>00</CST><vICMS>1.80</vICMS></ICMS00></ICMS></imposto>"
                                "</det>")
                     .arg(i);
    return QStringLiteral("<NFe xmlns=\"%1\"><infNFe versao=\"4.00\" Id=\"NFe%2\"><ide><nNF>%3</nNF></ide>%4"
                          "</infNFe></NFe>")
        .arg(Ns)
        .arg(Numero, 44, 10, QLatin1Char('0'))
        .arg(Numero)
        .arg(itens);
}

void Povoar(const QString& Banco, int Notas) {
    auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
    auto tra = att->Start();
    auto st = att->Prepare(*tra, QStringLiteral(
        "insert into notas (id, acodempresa, tipo, modelo, serie, documento, dvenda, astatus, emitida, chave_acesso, "
        "nfe_xml, aut_xml, ped_canc_xml, canc_xml) values (:id, '1', 'S', :modelo, '1', :id, :dvenda, :astatus, 'T', "
        ":chave, :nfe, :aut, :ped, :canc)"));
    for (int i = 1; i <= Notas; ++i) {
        const bool cancelada = i % 10 == 0;
        const QString modelo = i % 7 == 0 ? QStringLiteral("59") : i % 5 == 0 ? QStringLiteral("65") : QStringLiteral("55");
        const QString chave = QStringLiteral("%1").arg(i, 44, 10, QLatin1Char('0'));
        fb::ParamValues p;
        p.Set(QStringLiteral("id"), i);
        p.Set(QStringLiteral("modelo"), modelo);
        p.Set(QStringLiteral("dvenda"), QVariant::fromValue(EncodeDate(2026, 12, 1 + i % 31) + (i % 600) / 1440.0));
        p.Set(QStringLiteral("astatus"), cancelada ? QStringLiteral("C") : QStringLiteral("E"));
        p.Set(QStringLiteral("chave"), chave);
        p.Set(QStringLiteral("nfe"), Nfe(i));
        p.Set(QStringLiteral("aut"), QStringLiteral("<protNFe versao=\"4.00\"><infProt><chNFe>%1</chNFe><nProt>1352600000%2"
                                                    "</nProt></infProt></protNFe>")
                                         .arg(chave)
                                         .arg(i, 5, 10, QLatin1Char('0')));
        p.Set(QStringLiteral("ped"), cancelada ? QVariant(QStringLiteral("<evento versao=\"1.00\" xmlns=\"%1\"><infEvento>"
                                                                         "<chNFe>%2</chNFe></infEvento></evento>")
                                                              .arg(Ns, chave))
                                               : QVariant());
        p.Set(QStringLiteral("canc"),
              cancelada ? QVariant(QStringLiteral("<retEnvEvento versao=\"1.00\" xmlns=\"%1\"><cStat>128</cStat>"
                                                  "<retEvento versao=\"1.00\"><infEvento><chNFe>%2</chNFe></infEvento>"
                                                  "</retEvento></retEnvEvento>")
                                       .arg(Ns, chave))
                        : QVariant());
        st->Execute(*tra, p);
    }
    tra->Commit();
}

// Path and bytes of every file under Pasta, sorted: what both sides must agree on.
QByteArray Arquivos(const QString& Pasta) {
    QStringList nomes;
    QDirIterator it(Pasta, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) nomes << QDir(Pasta).relativeFilePath(it.next());
    nomes.sort();
    QByteArray tudo;
    for (const QString& n : nomes) {
        QFile f(QDir(Pasta).filePath(n));
        f.open(QIODevice::ReadOnly);
        tudo += n.toUtf8() + '\n' + f.readAll() + '\n';
    }
    return tudo;
}

void Esvaziar(const QString& Pasta) {
    QDir(Pasta).removeRecursively();
    QDir().mkpath(Pasta);
}

QString Entre(const QString& Texto, const QString& Nome) {
    const qsizetype i = Texto.indexOf(u'<' + Nome + u' ');
    const QString fim = QStringLiteral("</") + Nome + u'>';
    const qsizetype f = Texto.lastIndexOf(fim);
    return Texto.mid(i, f + fim.size() - i);
}

QString Mes(TDateTime Data) {
    Word a, m, d;
    DecodeDate(Data, a, m, d);
    return QStringLiteral("%1.%2").arg(a).arg(m, 2, 10, QLatin1Char('0'));
}

// The reference: the statement through the wrapper's cursor, the texts put
// together by hand, QFile.
int Referencia(const QString& Banco, const QString& Pasta) {
    auto att = fb::Attachment::Open(BancoBench::Conexao(Banco));
    auto tra = att->Start(fb::TransactionParams::Parse(QStringLiteral("concurrency,nowait")));
    auto st = att->Prepare(*tra, QStringLiteral(
        "select n.id, n.chave_acesso, n.modelo, n.dvenda, n.astatus, n.nfe_xml, n.aut_xml, n.ped_canc_xml, "
        "n.canc_xml from notas n where n.modelo in ('55', '65', '59') and n.dvenda between :dt_ini and :dt_fin and "
        "n.emitida = 'T' and n.astatus in ('E', 'T', 'C', 'M') and n.acodempresa = '1' order by n.dvenda"));
    fb::ParamValues p;
    p.Set(QStringLiteral("dt_ini"), QVariant::fromValue(EncodeDate(2026, 12, 1)));
    p.Set(QStringLiteral("dt_fin"), QVariant::fromValue(EncodeDate(2026, 12, 31) + 0.99999999));
    auto cur = st->Open(*tra, p);
    fb::Row r;
    int n = 0;
    const QString cabeca = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    while (cur->Fetch(r)) {
        const QString chave = r[1].toString(), modelo = r[2].toString(), status = r[4].toString();
        const bool cancelada = status == u"C" || status == u"M";
        QString texto;
        if (modelo == u"59")
            texto = cancelada ? r[8].toString() : r[5].toString();
        else if (cancelada)
            texto = cabeca + QStringLiteral("<procEventoNFe versao=\"1.00\" xmlns=\"%1\">").arg(Ns) +
                    Entre(r[7].toString(), QStringLiteral("evento")) + Entre(r[8].toString(), QStringLiteral("retEvento")) +
                    QStringLiteral("</procEventoNFe>");
        else
            texto = cabeca + QStringLiteral("<nfeProc versao=\"4.00\" xmlns=\"%1\">").arg(Ns) + r[5].toString() +
                    r[6].toString() + QStringLiteral("</nfeProc>");
        const QString prefixo = modelo == u"55" ? QStringLiteral("NFe") : modelo == u"65" ? QStringLiteral("NFCe")
                                                                                         : QStringLiteral("CFe");
        const QString pasta = Pasta + u'/' + Mes(r[3].value<TDateTime>()) + u'/' + prefixo;
        QDir().mkpath(pasta);
        QFile f(pasta + u'/' + prefixo + chave + QStringLiteral(".xml"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texto.toUtf8());
        ++n;
    }
    tra->Commit();
    return n;
}

}  // namespace bench_exportar_xml_impl

int main(int argc, char** argv) {
    using namespace bench_exportar_xml_impl;
    TBancadaBanco bancada(argc, argv);
    const int notas = bancada.Argumento("--notes", 1000);
    const int rodadas = bancada.Argumento("--rounds", 6);
    if (!bancada.Preparar("exportar.fdb", [&](const QString& Banco) { Povoar(Banco, notas); })) return 2;
    const QString banco = bancada.Banco();
    const QString destinoA = bancada.Caminho("exportador");
    const QString destinoB = bancada.Caminho("referencia");

    std::vector<double> tempos;
    TFiltroExportacaoXML filtro;
    filtro.DataInicial = EncodeDate(2026, 12, 1);
    filtro.DataFinal = EncodeDate(2026, 12, 31);
    std::printf("documents: %d\n\n", notas);
    const bool ok = Comparacao::Comparar(
        "a month exported: the export by period against the cursor and QFile",
        {"export",
         [&] {
             Esvaziar(destinoA);
             TExportadorXMLsDocFiscal exportador;
             exportador.SetPasta(destinoA);
             exportador.SetSepararPorMesModelo(true);
             exportador.SetFormatoPastaMes(QStringLiteral("yyyy.mm"));
             QElapsedTimer t;
             t.start();
             const int n = ExportarXMLPorPeriodo(filtro, exportador);
             const double s = Comparacao::Segundos(t);
             tempos.push_back(s);
             if (n != notas) std::printf("export wrote %d files\n", n);
             return Comparacao::TRodada{s, Comparacao::Resumo(Arquivos(destinoA))};
         }},
        {"reference",
         [&] {
             Esvaziar(destinoB);
             QElapsedTimer t;
             t.start();
             Referencia(banco, destinoB);
             const double s = Comparacao::Segundos(t);
             return Comparacao::TRodada{s, Comparacao::Resumo(Arquivos(destinoB))};
         }},
        rodadas, "the export's time within 2x of the reference's (ratio >= 0.5)");
    std::vector<double> taxas;
    for (double s : tempos) taxas.push_back(notas / s);
    std::printf("export: files per second, median %.0f, spread %.0f-%.0f\n", Comparacao::Mediana(taxas),
                *std::min_element(taxas.begin(), taxas.end()), *std::max_element(taxas.begin(), taxas.end()));
    return ok ? 0 : 1;
}
