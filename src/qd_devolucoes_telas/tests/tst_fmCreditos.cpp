// The store-credit vouchers, screens and reports on the screens' fixture:
// vouchers read back from their PDF and their e-mail, reports' totals
// against plain queries, the refund from its dialog.
#include "BancoCreditosTelas.h"

#include <MessageHook.h>
#include <QdServidorSmtp.h>
#include <QuickRpt.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <dmConfig.h>
#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <repCreditos.h>
#include <ztButton.h>
#include <uComprovantesDevolucao.h>
#include <ztFunc.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QCheckBox>
#include <CustomEdit.h>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_fmCreditos_impl {

QString TextoDoPdf(const QString& Pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A header as RFC 2047 encodes it ("=?UTF-8?B?...?="), decoded.
QString Cabecalho(QByteArray Valor) {
    if (Valor.startsWith("=?UTF-8?B?") && Valor.endsWith("?="))
        return QString::fromUtf8(QByteArray::fromBase64(Valor.mid(10, Valor.size() - 12)));
    return QString::fromUtf8(Valor);
}

bool TemPdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

}  // namespace tst_fmCreditos_impl

using namespace tst_fmCreditos_impl;
using namespace uComprovantesDevolucao;

class ComprovantesCreditoTeste : public TBancoCreditosTelas {};

// The voucher step of a saved return: the text stored with the return and
// its credit, the PDF in the user's own folder under the return's number
// (never beside the program), readable, and the e-mail through the general
// account carrying that very file.
TEST_F(ComprovantesCreditoTeste, EmitStoresTheTextWritesThePdfAndMailsIt) {
    if (!TemPdfToText()) GTEST_SKIP() << "no pdftotext";
    QdTeste::TServidorSmtp servidor;
    Executar(QStringLiteral("update tabparam set email_geral = 'financeiro@ferragens.com.br', smtpserver_geral = "
                            "'127.0.0.1', smtpserverport_geral = :p, usuarioemail_geral = 'loja', senhaemail_geral = "
                            "'s3nh@', requer_autenticacao_geral = 'T', tipocriptografia_geral = 0 where acodempresa = "
                            "'1'"),
             {{QStringLiteral("p"), int(servidor.Porta())}});
    Config->RecarregarParametros();

    TDestinoComprovante destino;
    destino.Pdf = true;
    destino.EnviarEmail = true;
    destino.Email = QStringLiteral("maria@exemplo.com.br");
    const TComprovanteEmitido r = EmitirComprovanteCreditoDevolucao(70, destino);

    EXPECT_TRUE(r.Texto.contains(QStringLiteral("Número   : 000000042")));
    const QList<fb::Row> guardados = Consultar(QStringLiteral(
        "select d.comprovante, cl.comprovante from devolucoes d inner join creditos_lanc cl on (cl.devolucao_id = "
        "d.id) where d.id = 70"));
    ASSERT_EQ(guardados.size(), 1);
    EXPECT_EQ(guardados[0][0].toString(), r.Texto);
    EXPECT_EQ(guardados[0][1].toString(), r.Texto);

    EXPECT_EQ(QFileInfo(r.ArquivoPdf).fileName(), QStringLiteral("devolucao_000000123.pdf"));
    EXPECT_TRUE(r.ArquivoPdf.startsWith(FDados.Caminho()));
    EXPECT_FALSE(r.ArquivoPdf.startsWith(PastaAplicacao()));
    EXPECT_EQ(QFileInfo(QFileInfo(r.ArquivoPdf).absolutePath()).fileName(), QStringLiteral("extratos"));
    const QString texto = TextoDoPdf(r.ArquivoPdf);
    for (const char* trecho : {"COMPROVANTE DE DEVOLUCAO/CREDITO", "Nome: 000010 - MARIA DA SILVA",
                               "CPF/CNPJ: 529.982.247-25", "Saldo    : 300,00", "144,00", "c0ffee"})
        EXPECT_TRUE(texto.contains(QLatin1String(trecho))) << trecho << "\n" << qPrintable(texto);

    ASSERT_TRUE(r.EmailEnviado);
    const QdTeste::TConversaSmtp conversa = servidor.Conversa();
    EXPECT_EQ(conversa.RcptTo, QList<QByteArray>{"<maria@exemplo.com.br>"});
    EXPECT_EQ(conversa.MailFrom, QByteArray("<financeiro@ferragens.com.br>"));
    const QdTeste::TSecaoMime mensagem = QdTeste::LerSecaoMime(conversa.Dados);
    EXPECT_EQ(Cabecalho(mensagem.Cabecalhos.value("subject")), QStringLiteral("Comprovante de Crédito No.: 000000123"));
    const QList<QdTeste::TSecaoMime> secoes = QdTeste::SecoesMime(mensagem);
    ASSERT_EQ(secoes.size(), 2);
    EXPECT_TRUE(QString::fromUtf8(secoes[0].Decodificado()).contains(QStringLiteral(">000000123</strong>")));
    EXPECT_EQ(secoes[1].NomeArquivo(), QStringLiteral("devolucao_000000123.pdf"));
    QFile enviado(r.ArquivoPdf);
    ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
    EXPECT_EQ(secoes[1].Decodificado(), enviado.readAll());
}

// Only the receipt printer chosen: no PDF is written; an e-mail without an
// address writes the PDF and sends nothing; a blank text writes no file.
TEST_F(ComprovantesCreditoTeste, DestinationsDecideWhatIsWritten) {
    const TComprovanteEmitido semPdf = EmitirComprovanteCreditoDevolucao(70, TDestinoComprovante());
    EXPECT_TRUE(semPdf.ArquivoPdf.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ArquivoComprovante(QStringLiteral("devolucao"), 123)));

    TDestinoComprovante semEndereco;
    semEndereco.EnviarEmail = true;
    const TComprovanteEmitido r = EmitirComprovanteCreditoDevolucao(70, semEndereco);
    EXPECT_TRUE(QFileInfo::exists(r.ArquivoPdf));
    EXPECT_FALSE(r.EmailEnviado);

    const QString vazio = ArquivoComprovante(QStringLiteral("ressarcimento"), 7);
    EXPECT_FALSE(TImpressorComprovantePdf(ConfiguracaoComprovanteCredito(), vazio).Imprimir(QStringLiteral(" \r\n")));
    EXPECT_FALSE(QFileInfo::exists(vazio));
}

// A CPF carried by two customer rows (registered twice): the balance listing
// shows the holder once and totals its balance once; the movement report
// lists each movement once.
TEST_F(ComprovantesCreditoTeste, AHolderOfTwoCustomerRowsIsListedOnce) {
    if (!TemPdfToText()) GTEST_SKIP() << "no pdftotext";
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acpf) values (12, '1', "
                            "'MARIA DA SILVA (DUPLICADA)', 'F', '52998224725')"));
    QdTeste::TPastaTemporaria pasta;
    const auto texto = [&pasta](TQuickRep& R) {
        const QString pdf = pasta.Arquivo(QStringLiteral("r.pdf"));
        R.ExportToPdf(pdf);
        return TextoDoPdf(pdf);
    };
    TqrListagemCreditos listagem;
    listagem.Definir(QString());
    const QString l = texto(listagem);
    EXPECT_EQ(l.count(QStringLiteral("529.982.247-25")), 1) << qPrintable(l);
    EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("Total:\\s+300,00\\s+300,00")))) << qPrintable(l);

    TqrCreditos movimentos;
    movimentos.Definir(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), QString(), {});
    const QString m = texto(movimentos);
    for (const char* id : {"0000041", "0000042"}) EXPECT_EQ(m.count(QLatin1String(id)), 1) << id << qPrintable(m);
    EXPECT_TRUE(m.contains(QStringLiteral("000010 MARIA DA SILVA"))) << qPrintable(m);
}

// The destination dialog: an e-mail ticked with an address that is none is
// refused and the dialog stays; a valid one is handed back with the choices.
TEST_F(ComprovantesCreditoTeste, DestinationDialogRefusesAnInvalidAddress) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([this](TForm& D) {
        auto& f = dynamic_cast<TfrmDlgEscolheDestinoComprovanteCreditoDev&>(D);
        EXPECT_TRUE(f.chkImprimirPDF->isChecked());
        f.chkEnviarEmail->setChecked(true);
        f.edtEmail->setText(QStringLiteral("maria@"));
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe um E-Mail válido e tente novamente"));
        f.edtEmail->setText(QStringLiteral("maria@exemplo.com.br"));
        FotografarWidget(f, QStringLiteral("destino_comprovante_devolucao"));
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return f.ModalResult();
    });
    bool termica = false, pdf = false, email = false;
    QString endereco;
    ASSERT_TRUE(TfrmDlgEscolheDestinoComprovanteCreditoDev::Executar(termica, pdf, endereco, email));
    EXPECT_TRUE(pdf);
    EXPECT_TRUE(email);
    EXPECT_EQ(endereco, QStringLiteral("maria@exemplo.com.br"));
}

// The voucher step of the return screen follows its "Configurações" page:
// the stored voucher (the one printed, written as PDF and e-mailed) shows the
// balance or not and the CPF whole or masked, as ticked.
TEST_F(ComprovantesCreditoTeste, TheVoucherFollowsTheScreensBalanceAndMaskChoices) {
    const struct {
        bool Saldo, Mascarar;
        bool ComSaldo;
        const char* Documento;
    } casos[] = {{true, false, true, "CPF/CNPJ: 529.982.247-25"}, {false, true, false, "CPF/CNPJ: 529.***.***-25"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([](TForm& D) {
            auto& f = dynamic_cast<TfrmDlgEscolheDestinoComprovanteCreditoDev&>(D);
            if (f.chkImprimirPDF->isChecked()) f.chkImprimirPDF->click();
            if (f.chkImpressoraTermica->isChecked()) f.chkImpressoraTermica->click();
            if (f.chkEnviarEmail->isChecked()) f.chkEnviarEmail->click();
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return f.ModalResult();
        });
        TfrmDlgEscolheDestinoComprovanteCreditoDev::ImprimirComprovante(70, c.Saldo, c.Mascarar);
        const QList<fb::Row> r = Consultar(QStringLiteral("select comprovante from devolucoes where id = 70"));
        ASSERT_EQ(r.size(), 1);
        const QString texto = r[0][0].toString();
        EXPECT_EQ(texto.contains(QStringLiteral("Saldo    :")), c.ComSaldo) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QLatin1String(c.Documento))) << texto.toStdString();
    }
}
