// Signing NF-e: N notes of 50 items (--notes, default 1 000), each loaded,
// signed in place (enveloped XML-DSig of infNFe, RSA-SHA1, certificate from a
// PFX in store 1) and its text taken, against a plain libxml2 + OpenSSL loop
// doing the same work with the same key: parse the text, canonicalise infNFe,
// digest it, add the Signature, canonicalise SignedInfo, sign it and write the
// text. Each side has its key loaded before the rounds and nothing else
// warmed. Both sides' signed notes must be equal in canonical form. Verifying
// the signed notes is timed after, on its own.
// Target: the core within 1.1x of the plain loop; under 2 ms a note on one core.
#include <NfeCoreCertificados.h>
#include <NfeCoreXml.h>

#include "Comparacao.h"
#include "ReferenciaLibxml2.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <vector>

namespace bench_assinatura_impl {

const QString Senha = QStringLiteral("bench-123");
const QString Serial = QStringLiteral("5A6B7C");

bool Openssl(const QString& Pasta, const QStringList& Args) {
    QProcess p;
    p.setWorkingDirectory(Pasta);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), Args);
    const bool ok = p.waitForFinished(120000) && p.exitCode() == 0;
    if (!ok) std::printf("openssl %s: %s\n", qPrintable(Args.join(u' ')), p.readAll().constData());
    return ok;
}

QString Nota(int Numero) {
    QString itens;
    for (int i = 1; i <= 50; ++i)
        itens += QStringLiteral(
                     "<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO DE "
                     "TESTE %1 COM DESCRICAO LONGA</xProd><NCM>84713012</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
                     "<qCom>%1.0000</qCom><vUnCom>10.5000000000</vUnCom><vProd>%3</vProd></prod><imposto>"
                     "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%3</vBC><pICMS>18.00"
                     "</pICMS><vICMS>1.89</vICMS></ICMS00></ICMS></imposto></det>")
                     .arg(i)
                     .arg(1000 + i)
                     .arg(QString::number(i * 10.5, 'f', 2));
    const QString chave = QStringLiteral("3526121122233300018155001%1").arg(Numero, 9, 10, QLatin1Char('0')) +
                          QStringLiteral("1000000010");
    return QStringLiteral(
               "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"4.00\">"
               "<ide><cUF>35</cUF><nNF>%2</nNF></ide>%3<total><ICMSTot><vNF>1000.00</vNF></ICMSTot></total>"
               "</infNFe></NFe>")
        .arg(chave.left(44))
        .arg(Numero)
        .arg(itens);
}

// The plain loop's canonical form of one subtree: the nodes under Raiz,
// attributes and namespace nodes counted with their element.
int NaArvore(void* Raiz, xmlNodePtr No, xmlNodePtr Pai) {
    xmlNodePtr n = No && (No->type == XML_ATTRIBUTE_NODE || No->type == XML_NAMESPACE_DECL) ? Pai : No;
    while (n && n != Raiz) n = n->parent;
    return n ? 1 : 0;
}

QByteArray C14n(xmlNodePtr Raiz) {
    xmlOutputBufferPtr saida = xmlAllocOutputBuffer(nullptr);
    QByteArray texto;
    if (xmlC14NExecute(Raiz->doc, NaArvore, Raiz, XML_C14N_1_0, nullptr, 0, saida) >= 0)
        texto = QByteArray(reinterpret_cast<const char*>(xmlOutputBufferGetContent(saida)),
                           qsizetype(xmlOutputBufferGetSize(saida)));
    xmlOutputBufferClose(saida);
    return texto;
}

xmlNodePtr PrimeiroElemento(xmlNodePtr No) {
    while (No && No->type != XML_ELEMENT_NODE) No = No->next;
    return No;
}

// A note signed the plain way; empty when any step fails.
QString AssinarSimples(const QString& Texto, EVP_PKEY* Chave, const QByteArray& CertificadoBase64) {
    const QByteArray utf8 = Texto.toUtf8();
    xmlDocPtr doc = xmlReadMemory(utf8.constData(), int(utf8.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) return {};
    QString resultado;
    xmlNodePtr raiz = xmlDocGetRootElement(doc);
    xmlNodePtr inf = PrimeiroElemento(raiz ? raiz->children : nullptr);
    xmlChar* id = inf ? xmlGetProp(inf, reinterpret_cast<const xmlChar*>("Id")) : nullptr;
    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanhoResumo = 0;
    const QByteArray canonico = id ? C14n(inf) : QByteArray();
    if (!canonico.isEmpty() &&
        EVP_Digest(canonico.constData(), size_t(canonico.size()), resumo, &tamanhoResumo, EVP_sha1(), nullptr) == 1) {
        const QByteArray assinatura =
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
            "<Reference URI=\"#" +
            QByteArray(reinterpret_cast<const char*>(id)) +
            "\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>" +
            QByteArray(reinterpret_cast<const char*>(resumo), int(tamanhoResumo)).toBase64() +
            "</DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data>"
            "<X509Certificate>" +
            CertificadoBase64 + "</X509Certificate></X509Data></KeyInfo></Signature>";
        xmlNodePtr no = nullptr;
        if (xmlParseInNodeContext(raiz, assinatura.constData(), int(assinatura.size()), 0, &no) == XML_ERR_OK && no) {
            xmlAddChild(raiz, no);
            xmlNodePtr signedInfo = PrimeiroElemento(no->children);
            const QByteArray si = C14n(signedInfo);
            EVP_MD_CTX* ctx = EVP_MD_CTX_new();
            size_t tamanho = 0;
            QByteArray valor;
            if (EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, Chave) == 1 &&
                EVP_DigestSign(ctx, nullptr, &tamanho, reinterpret_cast<const unsigned char*>(si.constData()),
                               size_t(si.size())) == 1) {
                valor.resize(qsizetype(tamanho));
                if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(valor.data()), &tamanho,
                                   reinterpret_cast<const unsigned char*>(si.constData()), size_t(si.size())) != 1)
                    valor.clear();
            }
            EVP_MD_CTX_free(ctx);
            if (!valor.isEmpty()) {
                xmlNodeSetContent(PrimeiroElemento(signedInfo->next),
                                  reinterpret_cast<const xmlChar*>(valor.toBase64().constData()));
                xmlChar* texto = nullptr;
                int tamanhoTexto = 0;
                xmlDocDumpMemoryEnc(doc, &texto, &tamanhoTexto, "UTF-8");
                resultado = QString::fromUtf8(reinterpret_cast<const char*>(texto), tamanhoTexto);
                xmlFree(texto);
            }
        }
    }
    xmlFree(id);
    xmlFreeDoc(doc);
    return resultado;
}

// The digest of a round: every signed note in canonical form.
QByteArray ResumoDasNotas(const std::vector<QString>& Notas) {
    QByteArray todas;
    for (const QString& n : Notas) {
        const QByteArray c = ReferenciaLibxml2::Canonico(n.toUtf8());
        if (c.isEmpty()) return {};
        todas += c;
    }
    return Comparacao::Resumo(todas);
}

}  // namespace bench_assinatura_impl

int main(int argc, char** argv) {
    using namespace bench_assinatura_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int notas = static_cast<int>(Comparacao::Argumento(args, "--notes", 1000));
    const int rodadas = static_cast<int>(Comparacao::Argumento(args, "--rounds", 5));

    QTemporaryDir pasta;
    QDir(pasta.path()).mkpath(QStringLiteral("usuario"));
    QDir(pasta.path()).mkpath(QStringLiteral("maquina"));
    if (!Openssl(pasta.path(),
                 {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "chave.pem", "-out", "cert.pem", "-days",
                  "365", "-subj", "/CN=BENCH QUINDORA:11222333000181", "-set_serial", "0x" + Serial}) ||
        !Openssl(pasta.path(), {"pkcs12", "-export", "-inkey", "chave.pem", "-in", "cert.pem", "-out",
                                "usuario/bench.pfx", "-passout", "pass:" + Senha}))
        return 1;
    DefinirPastasCertificados({pasta.filePath(QStringLiteral("usuario")), pasta.filePath(QStringLiteral("maquina"))});
    DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
        Resposta = Senha;
        return true;
    });

    std::vector<QString> textos;
    for (int n = 1; n <= notas; ++n) textos.push_back(Nota(n));
    // Each side's key, loaded before the rounds: the core's from its store
    // (the PFX opened once per process), the plain loop's from the PEM files.
    ObterCertificado(Serial, 1);
    EVP_PKEY* chave = nullptr;
    if (FILE* f = std::fopen(qPrintable(pasta.filePath(QStringLiteral("chave.pem"))), "r")) {
        chave = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
        std::fclose(f);
    }
    QByteArray certificado;
    if (QFile pem(pasta.filePath(QStringLiteral("cert.pem"))); pem.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : pem.readAll().split('\n'))
            if (!linha.startsWith("-----")) certificado += linha.trimmed();
    if (!chave || certificado.isEmpty()) return 1;

    std::vector<QString> assinadas;
    const Comparacao::TLado nucleo{"core", [&] {
                                       assinadas.clear();
                                       QElapsedTimer relogio;
                                       relogio.start();
                                       for (const QString& t : textos) {
                                           TArquivoXml xml;
                                           xml.Carregar(t);
                                           xml.Assinar(QStringLiteral("infNFe"), Serial, 1);
                                           assinadas.push_back(xml.ObterXml());
                                       }
                                       const double s = relogio.nsecsElapsed() / 1e9;
                                       return Comparacao::TRodada{s, ResumoDasNotas(assinadas)};
                                   }};
    const Comparacao::TLado simples{"libxml2+openssl", [&] {
                                        std::vector<QString> saida;
                                        saida.reserve(textos.size());
                                        QElapsedTimer relogio;
                                        relogio.start();
                                        for (const QString& t : textos)
                                            saida.push_back(AssinarSimples(t, chave, certificado));
                                        const double s = relogio.nsecsElapsed() / 1e9;
                                        return Comparacao::TRodada{s, ResumoDasNotas(saida)};
                                    }};
    const bool ok = Comparacao::Comparar("NF-e signing", nucleo, simples, rodadas,
                                         "target >= 0.91: the core within 1.1x of the plain loop");

    QElapsedTimer relogio;
    relogio.start();
    int verificadas = 0;
    for (const QString& s : assinadas) {
        TArquivoXml xml;
        xml.Carregar(s);
        verificadas += xml.Verificar() ? 1 : 0;
    }
    const double verificar = relogio.nsecsElapsed() / 1e9;
    std::printf("verifying: %d of %d notes verified in %.4f s, %.0f notes/s\n", verificadas, notas, verificar,
                notas / verificar);
    relogio.restart();
    for (const QString& t : textos) {
        TArquivoXml xml;
        xml.Carregar(t);
        xml.Assinar(QStringLiteral("infNFe"), Serial, 1);
    }
    const double porNota = relogio.nsecsElapsed() / 1e6 / notas;
    std::printf("signing: %.3f ms a note, %.0f notes/s (target: under 2 ms a note on one core)\n", porNota,
                1000 / porNota);
    EVP_PKEY_free(chave);
    return ok && verificadas == notas ? 0 : 1;
}
