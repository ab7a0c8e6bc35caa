// A supplier's NF-e of 300 items taken by the pre-entry until its item grid
// is filled: the text read into the three record sets, every item associated
// through its stored link (the link, then the product, looked up), and the
// grid's cells read — against parsing alone: the same text parsed by libxml2
// and the same item values written in the same text formats, no database.
// Both sides' outputs (per item: supplier code, quantity, unit price, value)
// are compared each round. The ratio (above 1: ours faster) shows what the
// association and the record sets cost over the parse.
#include <uPreLanNFeEnt.h>

#include <DataSetModel.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>

namespace bench_nfe_fornecedor_impl {

namespace fbc = ClienteFirebird;

const char* const CNPJ = "45678901000175";
// The key the note is signed under and its protocol authorises (status 100).
const char* const Chave = "35261211222333000181550010000000011000000010";

void Povoar(const QString& Banco, int Itens) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', 'LOJA UM LTDA', "
                        "'LOJA UM', '11222333000181')"),
         QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acgc, acodempresa, atipo, "
                        "atipocadastro) values (1, 'DISPAFER', '%1', '1', 'J', 'F')")
             .arg(QLatin1String(CNPJ)),
         QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                        "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, aunidade, "
                        "areferencia, acodbarras, alegendaaliquota, aposicaoaliquota, lbalanco, linativo, "
                        "nestoqatual, nestoqreserv) values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, '1', 'UN', "
                        "'REF' || :i, '789' || lpad(:i, 10, '0'), 'F', '00', 'F', 'F', 0, 0); "
                        "insert into produtos_fornecedor (acodproduto, acodproduto_fornecedor, cnpj_fornecedor) "
                        "values (lpad(:i, 6, '0'), 'FX-' || :i, '%2'); i = i + 1; end end")
             .arg(Itens)
             .arg(QLatin1String(CNPJ))});
}

QByteArray Nota(int Itens) {
    QByteArray dets;
    for (int i = 1; i <= Itens; ++i)
        dets += QStringLiteral(
                    "<det nItem=\"%1\"><prod><cProd>FX-%1</cProd><cEAN>SEM GTIN</cEAN><xProd>ITEM %1</xProd>"
                    "<NCM>82054000</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>%2</qCom><vUnCom>%3</vUnCom>"
                    "<vProd>%4</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>1.00</vBC>"
                    "<pICMS>18.00</pICMS><vICMS>0.18</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST>"
                    "<vBC>1.00</vBC><pPIS>1.65</pPIS><vPIS>0.02</vPIS></PISAliq></PIS></imposto></det>")
                    .arg(i)
                    .arg(1 + i % 7)
                    .arg(QStringLiteral("%1.%2").arg(2 + i % 11).arg(i % 100, 2, 10, QChar(u'0')))
                    .arg(QStringLiteral("%1.00").arg(10 + i))
                    .toUtf8();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe Id=\"NFe" + QByteArray(Chave) + "\" "
           "versao=\"4.00\"><ide><nNF>1</nNF><serie>1</serie><dhEmi>2026-12-14T10:00:00-03:00</dhEmi></ide>"
           "<emit><CNPJ>" +
           QByteArray(CNPJ) +
           "</CNPJ><xNome>DISPAFER</xNome></emit><dest><CNPJ>11222333000181</CNPJ></dest>" + dets +
           "<total><ICMSTot><vNF>1.00</vNF></ICMSTot></total></infNFe></NFe><protNFe><infProt><chNFe>" +
           QByteArray(Chave) + "</chNFe><cStat>100</cStat></infProt></protNFe></nfeProc>";
}

QString Formatar(const QString& Texto, int Casas) {
    return QString::number(MoedaToFloat(QString(Texto).replace(u'.', u',')), 'f', Casas).replace(u'.', u',');
}

Comparacao::TRodada Nossa(const QByteArray& Xml, int Itens) {
    QElapsedTimer relogio;
    relogio.start();
    TPreLanNFeEnt preLan;
    preLan.CarregarTextoXML(Xml);
    TDataSetModel grade(&preLan.cdsItens);
    QStringList linhas;
    const int colunas = grade.columnCount();
    for (int r = 0; r < grade.rowCount(); ++r)
        for (int c = 0; c < colunas; ++c) grade.data(grade.index(r, c), Qt::DisplayRole);
    const double s = Comparacao::Segundos(relogio);
    for (preLan.cdsItens.First(); !preLan.cdsItens.Eof(); preLan.cdsItens.Next()) {
        QStringList campos;
        for (const char* f : {"cProd", "qCom", "vUnCom", "vProd"})
            campos << preLan.cdsItens.FieldByName(QLatin1String(f)).AsString();
        if (preLan.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().isEmpty()) std::abort();
        linhas << campos.join(u'|');
    }
    if (linhas.size() != Itens) std::abort();
    return {s, Comparacao::Resumo(linhas.join(u'\n').toUtf8())};
}

QString Filho(xmlNode* Pai, const char* Nome) {
    for (xmlNode* n = Pai ? Pai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(Nome))) {
            xmlChar* v = xmlNodeGetContent(n);
            const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(v));
            xmlFree(v);
            return texto;
        }
    return {};
}

xmlNode* Elemento(xmlNode* Pai, const char* Nome) {
    for (xmlNode* n = Pai ? Pai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(Nome))) return n;
    return nullptr;
}

Comparacao::TRodada SoLeitura(const QByteArray& Xml) {
    QElapsedTimer relogio;
    relogio.start();
    xmlDoc* doc = xmlReadMemory(Xml.constData(), int(Xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    QStringList linhas;
    xmlNode* inf = Elemento(Elemento(xmlDocGetRootElement(doc), "NFe"), "infNFe");
    for (xmlNode* det = Elemento(inf, "det"); det; det = det->next) {
        if (det->type != XML_ELEMENT_NODE || !xmlStrEqual(det->name, reinterpret_cast<const xmlChar*>("det"))) continue;
        xmlNode* prod = Elemento(det, "prod");
        linhas << QStringList{Filho(prod, "cProd"), Formatar(Filho(prod, "qCom"), 4), Formatar(Filho(prod, "vUnCom"), 10),
                              Formatar(Filho(prod, "vProd"), 2)}
                      .join(u'|');
    }
    xmlFreeDoc(doc);
    const double s = Comparacao::Segundos(relogio);
    return {s, Comparacao::Resumo(linhas.join(u'\n').toUtf8())};
}

}  // namespace bench_nfe_fornecedor_impl

int main(int argc, char** argv) {
    using namespace bench_nfe_fornecedor_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int itens = int(Comparacao::Argumento(app.arguments(), "--items", 300));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("recebimento.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, itens);
    TEstacaoBench estacao(pasta.path(), banco);
    const TConfigBench config;
    const QByteArray xml = Nota(itens);
    const bool ok = Comparacao::Comparar("a supplier NF-e of 300 items read, associated and its grid filled",
                                         {"ours", [&] { return Nossa(xml, itens); }},
                                         {"parse", [&] { return SoLeitura(xml); }}, rodadas,
                                         "no target: the association's and record sets' cost over the parse");
    return ok ? 0 : 1;
}
