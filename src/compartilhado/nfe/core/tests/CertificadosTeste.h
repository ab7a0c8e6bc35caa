// Test certificates made once per test run with the openssl command: a CA,
// a leaf in a PFX that carries the chain and another leaf in a PFX with the
// legacy encryption (RC2/3DES) of Windows exports. Store 1 holds both files.
#pragma once

#include <NfeCoreCertificados.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace CertificadosTeste {

inline const QString Senha = QStringLiteral("segredo-123");
inline const QString SerialCadeia = QStringLiteral("1A2B3C4D5E");
inline const QString SerialLegado = QStringLiteral("0F0E0D0C0B");  // leading zero byte kept by OpenSSL

// Runs the openssl command in Pasta; Saida takes what it printed.
inline bool RodarOpenssl(const QString& Pasta, const QStringList& Argumentos, QString& Saida) {
    QProcess p;
    p.setWorkingDirectory(Pasta);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), Argumentos);
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    Saida = QString::fromLocal8Bit(p.readAll());
    return ok;
}

struct TArquivos {
    QTemporaryDir Pasta;
    bool Ok = false;
    QString Saida;  // openssl's last output, for a failed set-up

    QString Arquivo(const QString& Nome) const { return Pasta.filePath(Nome); }
    QString Usuario() const { return Arquivo(QStringLiteral("usuario")); }
    QString Maquina() const { return Arquivo(QStringLiteral("maquina")); }

    bool Openssl(const QStringList& Argumentos) { return RodarOpenssl(Pasta.path(), Argumentos, Saida); }

    bool Gerar() {
        const QString pass = QStringLiteral("pass:") + Senha;
        QDir(Pasta.path()).mkpath(QStringLiteral("usuario"));
        QDir(Pasta.path()).mkpath(QStringLiteral("maquina"));
        return Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
                        "3650", "-subj", "/CN=AC TESTE QUINDORA", "-addext", "basicConstraints=critical,CA:TRUE",
                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
               Openssl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "folha.key", "-out", "folha.csr",
                        "-subj", "/CN=COMERCIO QUINDORA LTDA:11222333000181"}) &&
               Openssl({"x509", "-req", "-in", "folha.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-days", "365",
                        "-set_serial", "0x" + SerialCadeia, "-out", "folha.pem"}) &&
               Openssl({"x509", "-req", "-in", "folha.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-days", "365",
                        "-set_serial", "0x" + SerialLegado, "-out", "legado.pem"}) &&
               Openssl({"x509", "-in", "folha.pem", "-outform", "DER", "-out", "folha.der"}) &&
               Openssl({"pkcs12", "-export", "-inkey", "folha.key", "-in", "folha.pem", "-certfile", "ca.pem", "-out",
                        "usuario/cadeia.pfx", "-passout", pass}) &&
               Openssl({"pkcs12", "-export", "-legacy", "-inkey", "folha.key", "-in", "legado.pem", "-out",
                        "usuario/legado.pfx", "-passout", pass});
    }
};

// Made on first use and removed when the test program ends.
inline const TArquivos& Arquivos() {
    static const std::unique_ptr<TArquivos> arquivos = [] {
        auto a = std::make_unique<TArquivos>();
        a->Ok = a->Pasta.isValid() && a->Gerar();
        return a;
    }();
    return *arquivos;
}

// Points the stores at the test files and counts the password prompts;
// the session is forgotten and the defaults are back after each test.
class TFixtureCertificados : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Arquivos().Ok) << Arquivos().Saida.toStdString();
        EsquecerSenhaCertificado();
        DefinirPastasCertificados({Arquivos().Usuario(), Arquivos().Maquina()});
        DefinirPedidoSenhaCertificado([this](const QString&, QString& Resposta) {
            ++PedidosSenha;
            Resposta = SenhaDigitada;
            return true;
        });
    }
    void TearDown() override {
        EsquecerSenhaCertificado();
        DefinirPedidoSenhaCertificado({});
        DefinirPastasCertificados(PastasCertificadosPadrao());
    }

    int PedidosSenha = 0;
    QString SenhaDigitada = Senha;
};

}  // namespace CertificadosTeste
