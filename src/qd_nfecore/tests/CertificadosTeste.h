// Test certificates made once per test run with the openssl command: a CA,
// a leaf in a PFX that carries the chain and another leaf in a PFX with the
// legacy encryption (RC2/3DES) of Windows exports. Store 1 holds both files.
#pragma once

#include <NfeCoreCertificados.h>

#include <QDir>
#include <QFile>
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
// The folder "outros" (no store unless a test points one at it) holds three
// more leaves of the CA, with the password above: an alphanumeric CNPJ in the
// ICP-Brasil field of the alternative names, another company's CNPJ in the
// common name, and a person's certificate (a CPF, no CNPJ).
inline const QString SerialAlfanumerico = QStringLiteral("A1FA01");
inline const QString CNPJAlfanumerico = QStringLiteral("12ABC34501DE35");
inline const QString SerialOutraEmpresa = QStringLiteral("3E0A02");
inline const QString CNPJOutraEmpresa = QStringLiteral("11444777000161");
inline const QString SerialPessoa = QStringLiteral("CBF003");
// A person's certificate whose CPF is in ICP-Brasil's field of the person's
// data (birth date, then the CPF), its common name without it.
inline const QString SerialPessoaCampo = QStringLiteral("CBF004");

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

// The validity of every test leaf. The tests run at a pinned instant
// (13/12/2026), so a leaf dated from the day the tests happen to run would
// soon stop covering it; these dates cover it, and the real day, for good.
inline const QString InicioFolhas = QStringLiteral("20200101000000Z");
inline const QString FimFolhas = QStringLiteral("20491231235959Z");

// Issues the request Csr of the folder Pasta as Saida, with the CA of ca.pem
// and ca.key, that serial, the leaf validity above and the extensions of the
// section Extensoes of ext.cnf (basicConstraints only when empty). The
// openssl x509 command dates a certificate from today; openssl ca takes dates.
inline bool EmitirFolha(const QString& Pasta, const QString& Csr, const QString& Serial, const QString& Saida,
                        const QString& Extensoes, QString& Log) {
    QDir dir(Pasta);
    auto gravar = [&dir](const QString& Nome, const QByteArray& Texto) {
        QFile f(dir.filePath(Nome));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Texto) == Texto.size();
    };
    if (!dir.exists(QStringLiteral("ac.cnf")) &&
        !(gravar(QStringLiteral("ac.cnf"),
                 "[ca]\ndefault_ca=ac\n[ac]\ndatabase=index.txt\nnew_certs_dir=emitidos\nserial=serial\n"
                 "default_md=sha256\npolicy=livre\nunique_subject=no\ncopy_extensions=copy\n"
                 "[livre]\ncommonName=supplied\n[folha]\nbasicConstraints=CA:FALSE\n") &&
          gravar(QStringLiteral("index.txt"), QByteArray()) && dir.mkpath(QStringLiteral("emitidos"))))
        return false;
    if (!gravar(QStringLiteral("serial"), Serial.toLatin1() + '\n')) return false;
    QStringList argumentos{"ca",     "-batch",       "-notext",    "-config",   "ac.cnf",    "-cert",
                           "ca.pem", "-keyfile",     "ca.key",     "-startdate", InicioFolhas, "-enddate",
                           FimFolhas, "-in",         Csr,          "-out",      Saida};
    if (Extensoes.isEmpty())
        argumentos << "-extensions" << "folha";
    else
        argumentos << "-extfile" << "ext.cnf" << "-extensions" << Extensoes;
    return RodarOpenssl(Pasta, argumentos, Log);
}

struct TArquivos {
    QTemporaryDir Pasta;
    bool Ok = false;
    QString Saida;  // openssl's last output, for a failed set-up

    QString Arquivo(const QString& Nome) const { return Pasta.filePath(Nome); }
    QString Usuario() const { return Arquivo(QStringLiteral("usuario")); }
    QString Maquina() const { return Arquivo(QStringLiteral("maquina")); }
    QString Outros() const { return Arquivo(QStringLiteral("outros")); }

    bool Openssl(const QStringList& Argumentos) { return RodarOpenssl(Pasta.path(), Argumentos, Saida); }

    bool Gerar() {
        const QString pass = QStringLiteral("pass:") + Senha;
        QDir(Pasta.path()).mkpath(QStringLiteral("usuario"));
        QDir(Pasta.path()).mkpath(QStringLiteral("maquina"));
        QDir(Pasta.path()).mkpath(QStringLiteral("outros"));
        auto outra = [&](const QString& Nome, const QString& Titular, const QString& Extensao, const QString& Serial) {
            QStringList pedido{"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", Nome + ".key", "-out",
                               Nome + ".csr", "-subj", "/CN=" + Titular};
            if (!Extensao.isEmpty()) pedido << "-addext" << Extensao;
            return Openssl(pedido) && EmitirFolha(Pasta.path(), Nome + ".csr", Serial, Nome + ".pem", QString(), Saida) &&
                   Openssl({"pkcs12", "-export", "-inkey", Nome + ".key", "-in", Nome + ".pem", "-out",
                            "outros/" + Nome + ".pfx", "-passout", pass});
        };
        return Openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
                        "3650", "-subj", "/CN=AC TESTE QUINDORA", "-addext", "basicConstraints=critical,CA:TRUE",
                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
               Openssl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", "folha.key", "-out", "folha.csr",
                        "-subj", "/CN=COMERCIO QUINDORA LTDA:11222333000181"}) &&
               EmitirFolha(Pasta.path(), "folha.csr", SerialCadeia, "folha.pem", QString(), Saida) &&
               EmitirFolha(Pasta.path(), "folha.csr", SerialLegado, "legado.pem", QString(), Saida) &&
               Openssl({"x509", "-in", "folha.pem", "-outform", "DER", "-out", "folha.der"}) &&
               Openssl({"pkcs12", "-export", "-inkey", "folha.key", "-in", "folha.pem", "-certfile", "ca.pem", "-out",
                        "usuario/cadeia.pfx", "-passout", pass}) &&
               Openssl({"pkcs12", "-export", "-legacy", "-inkey", "folha.key", "-in", "legado.pem", "-out",
                        "usuario/legado.pfx", "-passout", pass}) &&
               outra("alfa", "LOJA ALFA LTDA", "subjectAltName=otherName:2.16.76.1.3.3;OCTETSTRING:" + CNPJAlfanumerico,
                     SerialAlfanumerico) &&
               outra("outra", "OUTRA EMPRESA SA:" + CNPJOutraEmpresa, QString(), SerialOutraEmpresa) &&
               outra("pessoa", "FULANO DE TAL:12345678909", QString(), SerialPessoa) &&
               outra("pessoa-campo", "SICRANO DE TAL",
                     "subjectAltName=otherName:2.16.76.1.3.1;UTF8STRING:0101198011144477735000000000000000000000000",
                     SerialPessoaCampo);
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
