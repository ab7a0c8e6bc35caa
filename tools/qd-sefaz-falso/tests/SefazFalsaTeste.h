// What the tests of the fake SEFAZ and of the NF-e clients above it share:
// a test PKI (CA, server certificate, the issuer's A1 in a PFX), notes of the
// test issuer, and a fixture that runs the tool on a free port.
#pragma once

#include <CertificadosTeste.h>
#include <NfeCoreCertificados.h>
#include <NfeCoreException.h>
#include <NfeCoreWebService.h>
#include <NfeCoreXml.h>
#include <QdTesting.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace SefazFalsaTeste {

inline const QString Senha = QStringLiteral("senha-do-teste");
inline const QString Serial = QStringLiteral("5EFA2F");

// A test CA, the server's certificate for 127.0.0.1 and the issuer's A1
// certificate of that CA in a PFX of store 1 (it signs and opens TLS). Made once.
struct TPki {
    QTemporaryDir Pasta;
    bool Ok = false;
    QString Saida;

    QString Arquivo(const QString& Nome) const { return Pasta.filePath(Nome); }
    bool Rodar(const QStringList& Argumentos) {
        return CertificadosTeste::RodarOpenssl(Pasta.path(), Argumentos, Saida);
    }
    bool Gerar() {
        QDir(Pasta.path()).mkpath(QStringLiteral("usuario"));
        QDir(Pasta.path()).mkpath(QStringLiteral("maquina"));
        QdTeste::GravarArquivo(Arquivo(QStringLiteral("ext.cnf")),
                               "[srv]\nbasicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1\n"
                               "extendedKeyUsage=serverAuth\n[cli]\nbasicConstraints=CA:FALSE\n"
                               "extendedKeyUsage=clientAuth\n");
        auto folha = [this](const QString& Nome, const QString& Titular, const QString& Numero, const QString& Ext) {
            return Rodar({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", Nome + ".key", "-out",
                          Nome + ".csr", "-subj", "/CN=" + Titular}) &&
                   CertificadosTeste::EmitirFolha(Pasta.path(), Nome + ".csr", Numero, Nome + ".pem", Ext, Saida);
        };
        return Rodar({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
                      "2", "-subj", "/CN=AC SEFAZ TESTE", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                      "keyUsage=critical,keyCertSign,cRLSign"}) &&
               folha("servidor", "127.0.0.1", "71", "srv") &&
               folha("cliente", "COMERCIO QUINDORA LTDA:11222333000181", Serial, "cli") &&
               Rodar({"pkcs12", "-export", "-inkey", "cliente.key", "-in", "cliente.pem", "-certfile", "ca.pem", "-out",
                      "usuario/cliente.pfx", "-passout", "pass:" + Senha});
    }
};

inline const TPki& Pki() {
    static const std::unique_ptr<TPki> pki = [] {
        auto p = std::make_unique<TPki>();
        p->Ok = p->Pasta.isValid() && p->Gerar();
        return p;
    }();
    return *pki;
}

// The 44-digit access key of a note of the test issuer, check digit included.
inline QString Chave(int nNF) {
    // cUF, AAMM, CNPJ, model, series, nNF, tpEmis, cNF.
    const QString base = QStringLiteral("3526121122233300018155001") +
                         QStringLiteral("%1").arg(nNF, 9, 10, QLatin1Char('0')) + QStringLiteral("112345678");
    int soma = 0;
    for (int i = base.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += base[i].digitValue() * peso;
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

// One small sale, unsigned; schema-valid once signed.
inline QString Nota(int nNF, const QString& Produto = QStringLiteral("CAMISETA")) {
    const QString chave = Chave(nNF);
    return QStringLiteral(
               "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
               "Id=\"NFe%1\"><ide><cUF>35</cUF><cNF>12345678</cNF>"
               "<natOp>VENDA</natOp><mod>55</mod><serie>1</serie><nNF>%2</nNF>"
               "<dhEmi>2026-12-13T10:30:00-03:00</dhEmi><tpNF>1</tpNF><idDest>1</idDest><cMunFG>3550308</cMunFG>"
               "<tpImp>1</tpImp><tpEmis>1</tpEmis><cDV>%3</cDV><tpAmb>2</tpAmb><finNFe>1</finNFe>"
               "<indFinal>1</indFinal><indPres>1</indPres><procEmi>0</procEmi><verProc>Quindora 1.0</verProc></ide>"
               "<emit><CNPJ>11222333000181</CNPJ><xNome>COMERCIO QUINDORA LTDA</xNome><enderEmit>"
               "<xLgr>RUA DAS FLORES</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>"
               "<xMun>SAO PAULO</xMun><UF>SP</UF><CEP>01001000</CEP></enderEmit><IE>110042490114</IE><CRT>3</CRT>"
               "</emit><det nItem=\"1\"><prod><cProd>1</cProd><cEAN>SEM GTIN</cEAN><xProd>%4</xProd>"
               "<NCM>61091000</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>1.0000</qCom><vUnCom>10.00</vUnCom>"
               "<vProd>10.00</vProd><cEANTrib>SEM GTIN</cEANTrib><uTrib>UN</uTrib><qTrib>1.0000</qTrib>"
               "<vUnTrib>10.00</vUnTrib><indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST>"
               "<modBC>3</modBC><vBC>10.00</vBC><pICMS>18.00</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS><PIS>"
               "<PISNT><CST>07</CST></PISNT></PIS><COFINS><COFINSNT><CST>07</CST></COFINSNT></COFINS></imposto>"
               "</det><total><ICMSTot><vBC>10.00</vBC><vICMS>1.80</vICMS><vICMSDeson>0.00</vICMSDeson>"
               "<vFCP>0.00</vFCP><vBCST>0.00</vBCST><vST>0.00</vST><vFCPST>0.00</vFCPST><vFCPSTRet>0.00</vFCPSTRet>"
               "<vProd>10.00</vProd><vFrete>0.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vII>0.00</vII>"
               "<vIPI>0.00</vIPI><vIPIDevol>0.00</vIPIDevol><vPIS>0.00</vPIS><vCOFINS>0.00</vCOFINS>"
               "<vOutro>0.00</vOutro><vNF>10.00</vNF></ICMSTot></total><transp><modFrete>9</modFrete></transp>"
               "<pag><detPag><tPag>01</tPag><vPag>10.00</vPag></detPag></pag></infNFe></NFe>")
        .arg(chave)
        .arg(nNF)
        .arg(chave.right(1), Produto);
}

// A synchronous batch of that note.
inline QString Lote(int nNF, const QString& Produto = QStringLiteral("CAMISETA")) {
    return QStringLiteral(
               "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
               "<indSinc>1</indSinc>") +
           Nota(nNF, Produto)
               .replace(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"), QStringLiteral("<NFe>")) +
           QStringLiteral("</enviNFe>");
}

inline QString Assinar(const QString& Xml, const QString& Elemento = QStringLiteral("infNFe")) {
    TArquivoXml xml;
    xml.Carregar(Xml);
    xml.Assinar(Elemento, Serial, 1);
    return xml.ObterXml();
}

// The text of the first element of that name.
inline QString Campo(const QString& Xml, const QString& Nome) {
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(Nome));
    return re.match(Xml).captured(1);
}

// The answer against its official schema, as SEFAZ's own answers are.
inline testing::AssertionResult SegueEsquema(const QString& Resposta) {
    TArquivoXml xml;
    QString erro;
    try {
        xml.Carregar(Resposta);
        xml.DefinirPastaSchemas(QdTeste::PastaEsquemas());
        if (xml.Validar(erro)) return testing::AssertionSuccess();
    } catch (const ENfeCoreException& e) {
        erro = e.Message();
    }
    return testing::AssertionFailure() << erro.toStdString() << "\n" << Resposta.toStdString();
}

// The tool on a free port with the certificate stores pointed at the test
// PFX; each test gets a fresh process, so nothing it authorised is left over.
class TFixtureSefazFalsa : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Pki().Ok) << Pki().Saida.toStdString();
        EsquecerSenhaCertificado();
        DefinirPastasCertificados({Pki().Arquivo(QStringLiteral("usuario")), Pki().Arquivo(QStringLiteral("maquina"))});
        DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
            Resposta = Senha;
            return true;
        });
        Configuracao.ArquivoCA = Pki().Arquivo(QStringLiteral("ca.pem"));
        Configuracao.ArquivoEnderecos = Pasta.Arquivo(QStringLiteral("enderecos.ini"));
    }
    void TearDown() override {
        Parar();
        EsquecerSenhaCertificado();
        DefinirPedidoSenhaCertificado({});
        DefinirPastasCertificados(PastasCertificadosPadrao());
    }

    void Iniciar(const QStringList& Opcoes = {}) {
        Processo.setProgram(qEnvironmentVariable("QD_SEFAZ_FALSO"));
        Processo.setArguments(QStringList{"--certificado", Pki().Arquivo("servidor.pem"), "--chave",
                                          Pki().Arquivo("servidor.key"), "--ca", Pki().Arquivo("ca.pem"), "--esquemas",
                                          QdTeste::PastaEsquemas(), "--log", Pasta.Arquivo("sefaz.log"),
                                          "--tempo", "300"} +
                              Opcoes);
        Processo.start();
        ASSERT_TRUE(Processo.waitForStarted()) << Processo.errorString().toStdString();
        QByteArray saida;
        while (!saida.contains('\n') && Processo.waitForReadyRead(30000)) saida += Processo.readAllStandardOutput();
        ASSERT_TRUE(saida.startsWith("porta=")) << saida.toStdString() << Processo.readAllStandardError().toStdString();
        Porta = saida.mid(6).trimmed().toInt();
        QString t;
        for (const char* secao : {"NFe_SP_H"}) {
            t += QStringLiteral("[%1]\n").arg(QLatin1String(secao));
            for (const char* s : {"NfeStatusServico_4.00", "NfeAutorizacao_4.00", "NfeRetAutorizacao_4.00",
                                  "NfeConsultaProtocolo_4.00", "NfeInutilizacao_4.00", "RecepcaoEvento_1.00"})
                t += QStringLiteral("%1=https://127.0.0.1:%2/%1\n").arg(QLatin1String(s)).arg(Porta);
        }
        QdTeste::GravarArquivo(Configuracao.ArquivoEnderecos, t.toUtf8());
    }
    // The "quit" request, then the process must end by itself.
    void Parar() {
        if (Processo.state() == QProcess::NotRunning) return;
        try {
            EnviarHttps(QStringLiteral("https://127.0.0.1:%1/quit").arg(Porta), "text/plain", "quit",
                        CertificadoClienteDosRepositorios(Serial, 1), Configuracao);
        } catch (const ENfeCoreException& e) {
            ADD_FAILURE() << e.Message().toStdString();
        }
        EXPECT_TRUE(Processo.waitForFinished(30000));
        if (Processo.state() != QProcess::NotRunning) Processo.kill(), Processo.waitForFinished();
        EXPECT_EQ(Processo.exitCode(), 0) << Processo.readAllStandardError().toStdString();
    }

    QString Registro() const { return QString::fromUtf8(QdTeste::LerArquivo(Pasta.Arquivo("sefaz.log"))); }

    QdTeste::TPastaTemporaria Pasta;
    QProcess Processo;
    int Porta = 0;
    TConfiguracaoWebService Configuracao;
};

}  // namespace SefazFalsaTeste
