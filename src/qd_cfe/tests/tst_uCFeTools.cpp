#include <uCFeTools.h>

#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <LeitorZbar.h>
#include <MessageHook.h>
#include <QdServidorSmtp.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_uCFeTools_impl {

using QdTeste::SecoesMime;
using QdTeste::TServidorSmtp;

// The two stored sales of the demo database.
const QString Anonima = QStringLiteral("35261211222333000181599000040190001014839205");
const QString ComCPF = QStringLiteral("35261211222333000181599000040190001027712047");
const QString Assinatura = QStringLiteral("Wc2b6F1mDK8yQ8ZVmTbT5a0pWm7xH0f1q9Vb4zYv8Lr2sJ3nK5gT6hU7iO9pA1cE");

QString Rodar(const QString& Programa, const QStringList& Argumentos) {
    QProcess p;
    p.start(Programa, Argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << qPrintable(Programa);
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TextoDoPdf(const QString& Pdf) {
    return Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
}

// The demo database: its company, its two CF-e, a station file and a general
// e-mail account that logs on to the SMTP fake at Porta.
class TCFeToolsTest : public TBancoConfiguracoes {
protected:
    TCFeToolsTest() {
        ArquivoConfig = FPastaEstacao.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n");
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    ~TCFeToolsTest() override {
        Config = nullptr;
        FConfig.reset();
        LiberarLocalConfig();
        ArquivoConfig = QString();
    }
    // Asking through the message box, as a screen has it do.
    static TCFeTools Ferramentas(const QString& Chave) {
        TCFeTools ferramentas(Chave);
        ferramentas.OnPergunta = &MessageBox;
        return ferramentas;
    }
    void Conta(quint16 Porta, const char* Email = "fiscal@ferragens.com.br", const char* Usuario = "loja") {
        Executar(QStringLiteral("update tabparam set email_geral = :e, smtpserver_geral = '127.0.0.1', "
                                "smtpserverport_geral = :p, usuarioemail_geral = :u, senhaemail_geral = 's3nh@', "
                                "requer_autenticacao_geral = 'T', tipocriptografia_geral = 0, "
                                "nome_amigavel_email_geral = null where acodempresa = '1'"),
                 {{QStringLiteral("e"), QString::fromLatin1(Email)},
                  {QStringLiteral("p"), int(Porta)},
                  {QStringLiteral("u"), QString::fromLatin1(Usuario)}});
        Config->RecarregarParametros();
    }
    // What the e-mail's private folders left behind.
    static QStringList Sobras() {
        return QDir(PastaTemporaria()).entryList({QStringLiteral("cfe-email-*")}, QDir::AllEntries);
    }
    QdTeste::TPastaTemporaria FPastaEstacao;
    std::unique_ptr<TConfig> FConfig;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uCFeTools_impl

using namespace tst_uCFeTools_impl;

// A demo CF-e goes as "CFe_<key>.pdf" to the recipient; its first page,
// drawn as a picture, carries the QR code of the sale; nothing is left in
// the temporary folder.
TEST_F(TCFeToolsTest, EnviarPorEmailAttachesTheReceiptWhoseQRCodeReadsBack) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "zbarimg or pdftoppm is not installed";
    const struct {
        QString Chave;
        const char* Documento;
        QString QRCode;
    } casos[] = {
        {Anonima, "101", Anonima + QStringLiteral("|20261210091240|38.30||") + Assinatura},
        {ComCPF, "102", ComCPF + QStringLiteral("|20261210161240|319.90|12345678909|") + Assinatura},
    };
    QdTeste::TPastaTemporaria pasta;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        TServidorSmtp servidor;
        Conta(servidor.Porta());
        Caixas.Limpar();
        TCFeTools ferramentas = Ferramentas(c.Chave);
        QStringList status;
        ferramentas.OnStatus = [&status](const QString& Mensagem) { status << Mensagem; };
        EXPECT_TRUE(ferramentas.EnviarPorEmail(QStringLiteral("maria@exemplo.com.br")));
        // The window is closed once the e-mail has gone.
        ASSERT_FALSE(status.isEmpty());
        EXPECT_TRUE(status.last().isEmpty());
        EXPECT_TRUE(Caixas.Caixas().isEmpty());
        const QdTeste::TConversaSmtp conversa = servidor.Conversa();
        EXPECT_EQ(conversa.RcptTo, QList<QByteArray>{"<maria@exemplo.com.br>"});
        const QdTeste::TSecaoMime mensagem = QdTeste::LerSecaoMime(conversa.Dados);
        EXPECT_EQ(mensagem.Cabecalhos.value("subject"), QByteArray("Cupom fiscal No.: ") + c.Documento);
        const QList<QdTeste::TSecaoMime> secoes = SecoesMime(mensagem);
        ASSERT_EQ(secoes.size(), 2);
        const QString corpo = QString::fromUtf8(secoes[0].Decodificado());
        EXPECT_TRUE(corpo.contains(QStringLiteral("cupom fiscal número <span class=\"Destacado\"")));
        EXPECT_TRUE(corpo.contains(QStringLiteral(">%1</span>").arg(QLatin1String(c.Documento))));
        EXPECT_EQ(secoes[1].NomeArquivo(), QStringLiteral("CFe_%1.pdf").arg(c.Chave));
        const QString pdf = pasta.Arquivo(secoes[1].NomeArquivo());
        QdTeste::GravarArquivo(pdf, secoes[1].Decodificado());
        EXPECT_TRUE(TextoDoPdf(pdf).contains(QStringLiteral("FERRAGENS SAO JOAO")));

        const QString raiz = pasta.Arquivo(QStringLiteral("pagina-%1").arg(QLatin1String(c.Documento)));
        Rodar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, raiz});
        const QString png = raiz + QStringLiteral(".png");
        const QStringList lidos = LeitorZbar::Ler(zbarimg, png);
        EXPECT_TRUE(lidos.contains(QStringLiteral("QR-Code:") + c.QRCode)) << qPrintable(lidos.join(u'\n'));
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            QFile::copy(png, QDir(fotos).filePath(QStringLiteral("cfe_email_%1.png").arg(QLatin1String(c.Documento))));
        EXPECT_EQ(Sobras(), QStringList());
    }
}

// Each refusal is told in a box and nothing reaches the server; the empty
// XML, which once mailed nothing, is refused as well.
TEST_F(TCFeToolsTest, RefusalsAreToldAndSendNothing) {
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, chave_acesso) "
                            "values (99101, '1', 'S', '55', 500, '35261211222333000181550010000005001000005008')"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, chave_acesso) "
                            "values (99102, '1', 'S', '59', 501, '35261211222333000181599000040190005011000005')"));
    const struct {
        const char* Caso;
        const char* Email;
        QString Chave;
        const char* Destinatario;
        const char* Mensagem;
    } casos[] = {
        {"account without sender", "", Anonima, "maria@exemplo.com.br",
         "As configurações para envio geral de email são inválidas. Verifique e tente novamente"},
        {"key not stored", "fiscal@ferragens.com.br", QStringLiteral("35261211222333000181599000040190009990000000"),
         "maria@exemplo.com.br", "Erro: Documento (CF-e) não encontrado."},
        {"an NF-e", "fiscal@ferragens.com.br", QStringLiteral("35261211222333000181550010000005001000005008"),
         "maria@exemplo.com.br", "O documento informado não é um CF-e. Verifique e tente novamente"},
        {"no recipient", "fiscal@ferragens.com.br", Anonima, "  ",
         "O email do destinatário não está cadastrado, cadastre e tente enviar novamente usando a consulta de "
         "\"Notas Fiscais\""},
        {"invalid recipient", "fiscal@ferragens.com.br", Anonima, "maria@",
         "O email do destinatário está cadastrado (maria@), porém é inválido, verifique o cadastro e tente enviar "
         "novamente usando a consulta de \"Notas Fiscais\""},
        {"no stored XML", "fiscal@ferragens.com.br", QStringLiteral("35261211222333000181599000040190005011000005"),
         "maria@exemplo.com.br",
         "O XML autorizado do CF-e não está gravado: não há cupom para enviar por e-mail."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Conta(1, c.Email);  // nothing listens on port 1
        Caixas.Limpar();
        EXPECT_FALSE(Ferramentas(c.Chave).EnviarPorEmail(QString::fromUtf8(c.Destinatario)));
        EXPECT_EQ(Caixas.Caixas(), (QList<QdTeste::TCaixa>{{QString::fromUtf8(c.Mensagem),
                                                             QStringLiteral("Envio de Email"),
                                                             MB_OK | MB_ICONERROR}}));
        EXPECT_EQ(Sobras(), QStringList());
    }
    QString arquivo = QStringLiteral("antes");
    TCFeTools(QStringLiteral("35261211222333000181599000040190005011000005")).GerarPDF(arquivo);
    EXPECT_TRUE(arquivo.isEmpty()) << "an empty XML gives no file";
}

// A rendering that failed is started again from a fresh stream and device
// when the user answers Yes: the receipt is printed once, not after the
// remains of the failed attempt; No gives up.
TEST_F(TCFeToolsTest, ARetriedRenderingStartsAfresh) {
    QdTeste::TPastaTemporaria pasta;
    // A folder where the file should go: no one, not even root, writes it.
    const QString arquivo = pasta.Arquivo(QStringLiteral("cupom.pdf"));
    ASSERT_TRUE(QDir().mkpath(arquivo));
    const QString texto = QStringLiteral("<ce>LINHA UNICA DO CUPOM</ce>\n");
    QStringList perguntas;
    const auto anterior = SetMessageBoxHook([&](const QString& Texto, const QString& Titulo, int Flags) {
        perguntas << Titulo + u'|' + Texto.section(QStringLiteral("\r\n"), 0, 0);
        EXPECT_EQ(Flags, MB_YESNO | MB_ICONERROR);
        QDir().rmdir(arquivo);
        return IDYES;
    });
    const bool impresso = Ferramentas(Anonima).ImprimirEmPDF(texto, arquivo);
    SetMessageBoxHook(anterior);
    ASSERT_TRUE(impresso);
    EXPECT_EQ(perguntas,
              QStringList{QStringLiteral("Imprimir|Ocorreu um erro gerando o PDF do CF-e em FILE:Arquivo PDF")});
    EXPECT_EQ(TextoDoPdf(arquivo).count(QStringLiteral("LINHA UNICA DO CUPOM")), 1);

    const QString outro = pasta.Arquivo(QStringLiteral("outro.pdf"));
    ASSERT_TRUE(QDir().mkpath(outro));
    Caixas.Responder(IDNO);
    EXPECT_FALSE(Ferramentas(Anonima).ImprimirEmPDF(texto, outro));
    EXPECT_FALSE(Ferramentas(Anonima).ImprimirEmPDF(QStringLiteral("  "), arquivo));
}

// A batch has nobody to tell: a refusal reaches it as an error with the
// reason, and a failed rendering is given up without a question.
TEST_F(TCFeToolsTest, WithNobodyToAskARefusalRaisesAndAFailedRenderingGivesUp) {
    Conta(1);  // nothing listens on port 1
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [] { TCFeTools(Anonima).EnviarPorEmail(QStringLiteral("maria@")); },
        QString::fromUtf8("O email do destinatário está cadastrado (maria@), porém é inválido, verifique o cadastro "
                          "e tente enviar novamente usando a consulta de \"Notas Fiscais\"")));
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("cupom.pdf"));
    ASSERT_TRUE(QDir().mkpath(arquivo));
    EXPECT_FALSE(TCFeTools(Anonima).ImprimirEmPDF(QStringLiteral("<ce>CUPOM</ce>\n"), arquivo));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Sobras(), QStringList());
}
