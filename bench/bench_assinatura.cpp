// Signing NF-e: N notes of 50 items (--notes, default 1 000), each loaded,
// signed in place (enveloped XML-DSig of infNFe, RSA-SHA1, certificate from a
// PFX in store 1) and its text taken, against OpenSSL signing, with the same
// key, the same canonical SignedInfo of each note: the RSA operation every
// signature needs, without the XML around it. Both sides' signature values
// must be equal. Verifying the signed notes is timed after, on its own.
// Target: signing costs under 2 ms a note on one core.
#include <NfeCoreCertificados.h>
#include <NfeCoreXml.h>

#include "Comparacao.h"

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
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN>SEM GTIN</cEAN><xProd>PRODUTO DE "
                                "TESTE %1 COM DESCRICAO LONGA</xProd><NCM>84713012</NCM><CFOP>5102</CFOP><uCom>UN</uCom>"
                                "<qCom>%1.0000</qCom><vUnCom>10.5000000000</vUnCom><vProd>%3</vProd></prod><imposto>"
                                "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>%3</vBC><pICMS>18.00"
                                "</pICMS><vICMS>1.89</vICMS></ICMS00></ICMS></imposto></det>")
                     .arg(i)
                     .arg(1000 + i)
                     .arg(QString::number(i * 10.5, 'f', 2));
    const QString chave = QStringLiteral("3526121122233300018155001%1").arg(Numero, 9, 10, QLatin1Char('0')) +
                          QStringLiteral("1000000010");
    return QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"4.00\">"
                          "<ide><cUF>35</cUF><nNF>%2</nNF></ide>%3<total><ICMSTot><vNF>1000.00</vNF></ICMSTot></total>"
                          "</infNFe></NFe>")
        .arg(chave.left(44))
        .arg(Numero)
        .arg(itens);
}

QByteArray ValorAssinatura(const QString& Xml) {
    const qsizetype i = Xml.indexOf(QStringLiteral("<SignatureValue>"));
    const qsizetype f = Xml.indexOf(QStringLiteral("</SignatureValue>"));
    return i < 0 || f < 0 ? QByteArray() : Xml.mid(i + 16, f - i - 16).toLatin1();
}

// SignedInfo as C14N 1.0 writes it: the xmldsig namespace declared on it and
// empty elements as start and end tags.
QByteArray SignedInfoCanonico(const QString& Xml) {
    const qsizetype i = Xml.indexOf(QStringLiteral("<SignedInfo"));
    const qsizetype f = Xml.indexOf(QStringLiteral("</SignedInfo>"));
    QString s = Xml.mid(i, f - i + 13);
    s.replace(0, 11, QStringLiteral("<SignedInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\""));
    static const QRegularExpression vazio(QStringLiteral("<(\\w+)([^<>]*)/>"));
    s.replace(vazio, QStringLiteral("<\\1\\2></\\1>"));
    return s.toUtf8();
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
    if (!Openssl(pasta.path(), {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "chave.pem", "-out",
                                "cert.pem", "-days", "365", "-subj", "/CN=BENCH QUINDORA:11222333000181",
                                "-set_serial", "0x" + Serial}) ||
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
    // The key for the reference side, and the canonical SignedInfo of each
    // note, taken from one signing before the rounds (untimed).
    EVP_PKEY* chave = nullptr;
    if (FILE* f = std::fopen(qPrintable(pasta.filePath(QStringLiteral("chave.pem"))), "r")) {
        chave = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
        std::fclose(f);
    }
    if (!chave) return 1;
    std::vector<QByteArray> signedInfos;
    std::vector<QString> assinadas;
    for (const QString& t : textos) {
        TArquivoXml xml;
        xml.Carregar(t);
        xml.Assinar(QStringLiteral("infNFe"), Serial, 1);
        assinadas.push_back(xml.ObterXml());
        signedInfos.push_back(SignedInfoCanonico(assinadas.back()));
    }

    const Comparacao::TLado nucleo{"core", [&] {
        QByteArray valores;
        QElapsedTimer relogio;
        relogio.start();
        for (const QString& t : textos) {
            TArquivoXml xml;
            xml.Carregar(t);
            xml.Assinar(QStringLiteral("infNFe"), Serial, 1);
            valores += ValorAssinatura(xml.ObterXml()) + '\n';
        }
        return Comparacao::TRodada{relogio.nsecsElapsed() / 1e9, Comparacao::Resumo(valores)};
    }};
    const Comparacao::TLado openssl{"openssl", [&] {
        QByteArray valores;
        QElapsedTimer relogio;
        relogio.start();
        for (const QByteArray& si : signedInfos) {
            EVP_MD_CTX* ctx = EVP_MD_CTX_new();
            size_t tamanho = 0;
            QByteArray assinatura;
            if (EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, chave) == 1 &&
                EVP_DigestSign(ctx, nullptr, &tamanho, reinterpret_cast<const unsigned char*>(si.constData()),
                               si.size()) == 1) {
                assinatura.resize(qsizetype(tamanho));
                EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(assinatura.data()), &tamanho,
                               reinterpret_cast<const unsigned char*>(si.constData()), si.size());
            }
            EVP_MD_CTX_free(ctx);
            valores += assinatura.toBase64() + '\n';
        }
        return Comparacao::TRodada{relogio.nsecsElapsed() / 1e9, Comparacao::Resumo(valores)};
    }};
    const bool ok = Comparacao::Comparar("NF-e signing", nucleo, openssl, rodadas,
                                         "no ratio target; the core's time per note is the target, below");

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
