#include <gtest/gtest.h>

#include <QdServidorSmtp.h>
#include <QdTesting.h>

#include "KitMail.h"
#include "uAppCoreSistema.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>

namespace tst_uAppCoreSistema_impl {

using QdTeste::LerSecaoMime;
using QdTeste::SecoesMime;
using QdTeste::TConversaSmtp;
using QdTeste::TModoServidorSmtp;
using QdTeste::TSecaoMime;
using QdTeste::TServidorSmtp;

TSMTPData ContaLocal(quint16 Porta) {
    TSMTPData d;
    d.Host = QStringLiteral("127.0.0.1");
    d.Porta = Porta;
    d.EmailRemetente = QStringLiteral("vendas@loja.com.br");
    d.NomeRemetente = QStringLiteral("Loja São João");
    d.Usuario = QStringLiteral("loja");
    d.Senha = QStringLiteral("s3nh@");
    d.RequerAutenticacao = true;
    return d;
}

}  // namespace tst_uAppCoreSistema_impl

using namespace tst_uAppCoreSistema_impl;

TEST(EnviarEmail, SendsHtmlBodyAndAttachmentsToTheServer) {
    QdTeste::TPastaTemporaria pasta;
    const QByteArray pdf("%PDF-1.4\n\x00\x01\xff binary", 22);
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("nota.pdf")), pdf);
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("FOTO.JPG")), "jpeg?");
    const QStringList anexos{pasta.Arquivo(QStringLiteral("nota.pdf")), pasta.Arquivo(QStringLiteral("FOTO.JPG"))};

    TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
    EnviarEmail(ContaLocal(servidor.Porta()), QStringLiteral("a@cliente.com, Beto <b@cliente.com>"),
                QStringLiteral("Pedido nº 12"), false, &anexos, QStringLiteral("<p>Olá, ação!</p>"));
    const TConversaSmtp c = servidor.Conversa();

    EXPECT_EQ(c.Usuario, "loja");
    EXPECT_EQ(c.Senha, "s3nh@");
    EXPECT_EQ(c.MailFrom, "<vendas@loja.com.br>");
    EXPECT_EQ(c.RcptTo, (QList<QByteArray>{"<a@cliente.com>", "<b@cliente.com>"}));

    const TSecaoMime msg = LerSecaoMime(c.Dados);
    EXPECT_EQ(msg.Cabecalhos.value("from"),
              "=?UTF-8?B?" + QStringLiteral("Loja São João").toUtf8().toBase64() + "?= <vendas@loja.com.br>");
    EXPECT_EQ(msg.Cabecalhos.value("subject"),
              "=?UTF-8?B?" + QStringLiteral("Pedido nº 12").toUtf8().toBase64() + "?=");
    EXPECT_TRUE(msg.Cabecalhos.value("date").startsWith("Sun, 13 Dec 2026 10:30:00 "))
        << msg.Cabecalhos.value("date").data();
    EXPECT_FALSE(msg.Cabecalhos.contains("x-library"));
    EXPECT_FALSE(c.Dados.contains("s3nh@"));

    const QList<TSecaoMime> secoes = SecoesMime(msg);
    ASSERT_EQ(secoes.size(), 3);
    EXPECT_TRUE(secoes[0].Cabecalhos.value("content-type").startsWith("text/html; charset=\"utf-8\""));
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(secoes[0].Corpo)), QStringLiteral("<p>Olá, ação!</p>"));

    EXPECT_TRUE(secoes[1].Cabecalhos.value("content-type").startsWith("application/pdf"));
    EXPECT_EQ(secoes[1].Cabecalhos.value("content-id"), "<AnexoNro0>");
    EXPECT_TRUE(secoes[1].Cabecalhos.value("content-disposition").contains("filename=\"nota.pdf\""));
    EXPECT_EQ(QByteArray::fromBase64(secoes[1].Corpo), pdf);

    // The extension test is case-sensitive: capitals get the default type.
    EXPECT_TRUE(secoes[2].Cabecalhos.value("content-type").startsWith("application/octet-stream"));
    EXPECT_EQ(secoes[2].Cabecalhos.value("content-id"), "<AnexoNro1>");
    EXPECT_EQ(QByteArray::fromBase64(secoes[2].Corpo), "jpeg?");
}

TEST(EnviarEmail, ShowsConfirmationOnlyWhenAsked) {
    QStringList avisos;
    DefinirAvisoEmailEnviado([&](const QString& m, const QString& t) { avisos << t + u'|' + m; });
    const auto limpar = qScopeGuard([] { DefinirAvisoEmailEnviado({}); });
    {
        TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
        EnviarEmail(ContaLocal(servidor.Porta()), QStringLiteral("a@cliente.com"), QStringLiteral("x"), true, nullptr,
                    QStringLiteral("<p/>"));
    }
    {
        TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
        EnviarEmail(ContaLocal(servidor.Porta()), QStringLiteral("a@cliente.com"), QStringLiteral("x"), false, nullptr,
                    QStringLiteral("<p/>"));
    }
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Enviar email|Email enviado com sucesso")});
}

TEST(EnviarEmail, BlankRecipientsOrHostDoNothing) {
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    TSMTPData semHost = ContaLocal(servidor.serverPort());
    semHost.Host = QStringLiteral("  ");
    EXPECT_NO_THROW(EnviarEmail(ContaLocal(servidor.serverPort()), QStringLiteral("  "), QStringLiteral("x"), true,
                                nullptr, QStringLiteral("b")));
    EXPECT_NO_THROW(
        EnviarEmail(semHost, QStringLiteral("a@b.com"), QStringLiteral("x"), true, nullptr, QStringLiteral("b")));
    EXPECT_FALSE(servidor.waitForNewConnection(200));
}

TEST(EnviarEmail, RefusedLoginRaisesWithoutThePassword) {
    TServidorSmtp servidor(TModoServidorSmtp::RecusarLogin);
    try {
        EnviarEmail(ContaLocal(servidor.Porta()), QStringLiteral("a@cliente.com"), QStringLiteral("x"), false, nullptr,
                    QStringLiteral("b"));
        FAIL() << "nothing was raised";
    } catch (const ESMTPError& e) {
        EXPECT_EQ(e.Codigo, 67);  // CURLE_LOGIN_DENIED
        EXPECT_FALSE(e.Message().contains(QStringLiteral("s3nh@")));
    }
    EXPECT_TRUE(servidor.Conversa().MailFrom.isEmpty());
}

TEST(EnviarEmail, DroppedConnectionRaises) {
    TServidorSmtp servidor(TModoServidorSmtp::CairAposMailFrom);
    EXPECT_THROW(EnviarEmail(ContaLocal(servidor.Porta()), QStringLiteral("a@cliente.com"), QStringLiteral("x"), false,
                             nullptr, QStringLiteral("b")),
                 ESMTPError);
}

TEST(EnviarEmail, MissingAttachmentFailsBeforeConnecting) {
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    const QStringList anexos{QStringLiteral("/nao/existe/nota.pdf")};
    EXPECT_THROW(EnviarEmail(ContaLocal(servidor.serverPort()), QStringLiteral("a@b.com"), QStringLiteral("x"), false,
                             &anexos, QStringLiteral("b")),
                 EInOutError);
    EXPECT_FALSE(servidor.waitForNewConnection(200));
}

TEST(EnviarEmail, HeaderTextCannotAddHeaders) {
    TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
    EnviarEmail(ContaLocal(servidor.Porta()), QStringLiteral("a@cliente.com"),
                QStringLiteral("Oi\r\nBcc: intruso@x.com"), false, nullptr, QStringLiteral("b"));
    const TSecaoMime msg = LerSecaoMime(servidor.Conversa().Dados);
    EXPECT_FALSE(msg.Cabecalhos.contains("bcc"));
}

TEST(TamanhoArquivo, SizesMissingEmptyAndWildcard) {
    QdTeste::TPastaTemporaria pasta;
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("vazio.txt")), QByteArray());
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("b.dat")), QByteArray(1234, 'x'));
    QdTeste::GravarArquivo(pasta.Arquivo(QStringLiteral("a.dat")), QByteArray(7, 'x'));
    struct {
        QString Nome;
        qint64 Esperado;
    } const casos[] = {
        {pasta.Arquivo(QStringLiteral("nada.txt")), -1}, {pasta.Arquivo(QStringLiteral("vazio.txt")), 0},
        {pasta.Arquivo(QStringLiteral("b.dat")), 1234},  {pasta.Arquivo(QStringLiteral("*.dat")), 7},
        {pasta.Arquivo(QStringLiteral("*.xyz")), -1},    {QString(), -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome.toStdString());
        EXPECT_EQ(TamanhoArquivo(c.Nome), c.Esperado);
    }
}

TEST(GetFileVersion, FileWithoutVersionGivesZeros) {
    EXPECT_EQ(GetFileVersionString(QStringLiteral("/bin/sh")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(GetFileVersionFmt(QStringLiteral("/nao/existe"), QStringLiteral("v%d-%d")), QStringLiteral("v0-0"));
}

// The version of a vendor's shared object is the one of the real file its
// name links to.
TEST(GetFileVersion, SharedObjectGivesTheVersionOfItsRealFileName) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const struct {
        const char* Real;
        const char* Versao;
    } casos[] = {
        {"libbemafi32.so.6.1.1.6", "6.1.1.6"},
        {"libbemafi32.so.7.0.0.0", "7.0.0.0"},
        {"libbemafi32.so.6.1", "0.0.0.0"},          // not four parts
        {"libbemafi32.so.70000.0.0.0", "0.0.0.0"},  // a part beyond 16 bits
        {"libbemafi32.so", "0.0.0.0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Real);
        const QString real = pasta.filePath(QString::fromUtf8(c.Real));
        const QString elo = pasta.filePath(QStringLiteral("elo.so"));
        QFile::remove(elo);
        ASSERT_TRUE(QFile(real).open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::link(real, elo));
        EXPECT_EQ(GetFileVersionString(elo), QString::fromUtf8(c.Versao));
    }
}

TEST(GetFileVersionFlags, OnlyTheRunningProgramHasFlags) {
    struct {
        QString Nome;
        bool Tem;
    } const casos[] = {
        {QStringLiteral("/bin/sh"), false},
        {QStringLiteral("/nao/existe"), false},
        {QString(), false},
        {QCoreApplication::applicationFilePath(), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome.toStdString());
        bool especial = true, privada = true, depuracao = true, preliminar = true;
        EXPECT_EQ(GetFileVersionFlags(c.Nome, especial, privada, depuracao, preliminar), c.Tem);
        if (c.Tem) continue;
        EXPECT_FALSE(especial || privada || depuracao || preliminar);
    }
}

TEST(GetFileVersion, RunningProgramGivesTheBuildsVersion) {
    // The test main sets the application version to the project's, as the program does.
    const QString versao = QCoreApplication::applicationVersion();
    const QStringList numeros = versao.split(u'.');
    ASSERT_EQ(numeros.size(), 4);
    const QString programa = QCoreApplication::applicationFilePath();
    QdTeste::TPastaTemporaria pasta;
    const QString atalho = pasta.Arquivo(QStringLiteral("atalho"));
    ASSERT_TRUE(QFile::link(programa, atalho));
    for (const QString& nome : {programa, atalho, QDir::current().relativeFilePath(programa)}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(GetFileVersionString(nome), versao);
    }
    quint32 ms = 0;
    quint32 ls = 0;
    GetFileVersionMSLS(programa, ms, ls);
    EXPECT_EQ(ms, numeros[0].toUInt() << 16 | numeros[1].toUInt());
    EXPECT_EQ(ls, numeros[2].toUInt() << 16 | numeros[3].toUInt());
}

TEST(ExecutarEAguardar, ReturnsExitCodeWithoutAShell) {
    QdTeste::TPastaTemporaria pasta;
    const QString marca = pasta.Arquivo(QStringLiteral("marca"));
    EXPECT_EQ(ExecutarEAguardar(QStringLiteral("sh -c \"exit 7\""), 1), 7);
    // Shell syntax is only text for the program: nothing after ';' runs.
    EXPECT_EQ(ExecutarEAguardar(QStringLiteral("echo x; touch ") + marca, 1), 0);
    EXPECT_FALSE(QFile::exists(marca));
    EXPECT_EQ(ExecutarEAguardar(QStringLiteral("/nao/existe/programa"), 1), 2);
}

TEST(EnviarEmail, TlsAskedButNotOfferedNeverSendsThePassword) {
    TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
    TSMTPData conta = ContaLocal(servidor.Porta());
    conta.UsarTLS = true;
    EXPECT_THROW(
        EnviarEmail(conta, QStringLiteral("a@cliente.com"), QStringLiteral("x"), false, nullptr, QStringLiteral("b")),
        ESMTPError);
    const TConversaSmtp c = servidor.Conversa();
    EXPECT_TRUE(c.Senha.isEmpty());
    EXPECT_TRUE(c.MailFrom.isEmpty());
    EXPECT_EQ(c.Comandos.size(), 1) << c.Comandos.join(' ').data();  // EHLO only
}

// Only plain loopback names count as this machine. curl sends any
// "*.localhost" name to 127.0.0.1 (RFC 6761), so this stands for a server
// elsewhere; it offers no STARTTLS and the account has no login.
TEST(EnviarEmail, HostElsewhereWithoutStartTlsGetsNothingEvenWithoutLogin) {
    if (!ConectadoInternet()) GTEST_SKIP() << "a host elsewhere needs a default route";
    TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
    TSMTPData conta = ContaLocal(servidor.Porta());
    conta.Host = QStringLiteral("smtp.localhost");
    conta.RequerAutenticacao = false;
    try {
        EnviarEmail(conta, QStringLiteral("a@cliente.com"), QStringLiteral("x"), false, nullptr, QStringLiteral("b"));
        FAIL() << "nothing was raised";
    } catch (const ESMTPError& e) {
        EXPECT_EQ(e.Codigo, 64);  // CURLE_USE_SSL_FAILED
    }
    const TConversaSmtp c = servidor.Conversa();
    ASSERT_FALSE(c.Comandos.isEmpty());  // it did reach the server
    EXPECT_TRUE(c.MailFrom.isEmpty());
    EXPECT_TRUE(c.Dados.isEmpty());
}

// A server that keeps the line alive a byte at a time passes the low-speed
// check for ever; the total time-out ends the sending.
TEST(EnviarEmail, ServerThatNeverFinishesAnAnswerTimesOut) {
    TServidorSmtp servidor(TModoServidorSmtp::Gotejar);
    TSMTPData conta = ContaLocal(servidor.Porta());
    conta.TimeOut = 300;
    try {
        EnviarEmail(conta, QStringLiteral("a@cliente.com"), QStringLiteral("x"), false, nullptr, QStringLiteral("b"));
        FAIL() << "nothing was raised";
    } catch (const ESMTPError& e) {
        EXPECT_EQ(e.Codigo, 28);  // CURLE_OPERATION_TIMEDOUT
    }
}

TEST(KitMailSMTP, SendsRecipientsCopiesTextBodyAndInMemoryAttachment) {
    TKitMailSMTP mail;
    TServidorSmtp servidor(TModoServidorSmtp::Aceitar);
    mail.SMTP = ContaLocal(servidor.Porta());
    mail.AddAddress(QStringLiteral("a@cliente.com"));
    mail.AddCC(QStringLiteral("c@cliente.com"));
    mail.SetSubject(QStringLiteral("Boleto"));
    mail.SetBody(QStringLiteral("<b>ignorado</b>"), QStringLiteral("1 < 2"));   // not HTML: the text goes
    mail.AddAttachment("conteudo", QStringLiteral("../fora/boleto.pdf"));
    mail.Send();
    const TConversaSmtp c = servidor.Conversa();

    EXPECT_EQ(c.RcptTo, (QList<QByteArray>{"<a@cliente.com>", "<c@cliente.com>"}));
    const QList<TSecaoMime> secoes = SecoesMime(LerSecaoMime(c.Dados));
    ASSERT_EQ(secoes.size(), 2);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(secoes[0].Corpo)), QStringLiteral("<pre>1 &lt; 2</pre>"));
    EXPECT_TRUE(secoes[1].Cabecalhos.value("content-disposition").contains("filename=\"boleto.pdf\""));
    EXPECT_EQ(QByteArray::fromBase64(secoes[1].Corpo), "conteudo");
}
