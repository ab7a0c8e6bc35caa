// A day's sales, as the shop's administrator makes them: he logs on, opens
// the NF-e sale screen from the menu, types a demo order settled at the cash,
// checks its lines and clicks Gravar; the fake SEFAZ authorises the note and
// the DANFE comes out as a PDF that carries the note's key. The order paid on
// a boleto then goes on from the receivables console: its slip to a PDF whose
// barcode a reader decodes, and the bank's remittance file; the bank's return
// file of the title paid, read from the menu, settles it.
#include "FluxoSefaz.h"
#include "RetornosCnab.h"

#include <LeitorZbar.h>
#include <Servicos.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztHyperText.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <fmConRecebimentos.h>
#include <fmDlgGerarRemessaCobranca.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgParamEmitirBoleto.h>
#include <fmEmiNFeSaiVenda.h>
#include <uVarConst.h>

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>

namespace tst_FluxoNotaFiscal_impl {

class TFluxoNotaFiscal : public TFluxoSefaz {
protected:
    explicit TFluxoNotaFiscal(const char* Historia = "nfe") : TFluxoSefaz(Historia) {}
};

class TFluxoBoleto : public TFluxoNotaFiscal {
protected:
    TFluxoBoleto() : TFluxoNotaFiscal("boleto") {
        // The agent's remittance folder is named relative to where the
        // program runs: the station's folder.
        FPastaAnterior = QDir::currentPath();
        QDir::setCurrent(Pasta.Caminho());
    }
    ~TFluxoBoleto() override { QDir::setCurrent(FPastaAnterior); }

    // The first page of the PDF as a picture zbar reads.
    QString Pagina(const QString& Pdf) {
        const QString base = Pasta.Arquivo(QStringLiteral("pagina"));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-singlefile"), Pdf, base});
        p.waitForFinished(60000);
        return base + QStringLiteral(".png");
    }

private:
    QString FPastaAnterior;
};

}  // namespace tst_FluxoNotaFiscal_impl

using namespace tst_FluxoNotaFiscal_impl;

TEST_F(TFluxoNotaFiscal, TheDemoOrderBecomesAnAuthorisedNFeWhoseDANFECarriesItsKey) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    Passo(QStringLiteral("janela_principal"));
    const int id = Faturar(QStringLiteral("16100"), 2);
    ASSERT_GT(id, 0);
    const QList<fb::Row> notas = Consultar(QStringLiteral("select chave_acesso from notas where id = :id"),
                                           {{QStringLiteral("id"), id}});
    const QString chave = notas[0][0].toString().trimmed();
    ASSERT_EQ(chave.size(), 44);
    const auto& estacao = Estacao;

    // The DANFE prints the key in groups of four; read back, it is the note's.
    ASSERT_TRUE(QFile::exists(estacao.Pdf()));
    PassoPdf(QStringLiteral("danfe"), estacao.Pdf());
    const QString danfe = estacao.TextoPdf();
    const QRegularExpression grupos(QStringLiteral("(\\d{4}(?: \\d{4}){10})"));
    QStringList lidas;
    for (auto it = grupos.globalMatch(danfe); it.hasNext();) lidas << it.next().captured(1).remove(u' ');
    EXPECT_TRUE(lidas.contains(chave)) << danfe.toStdString();
    EXPECT_TRUE(danfe.contains(QStringLiteral("VALOR TOTAL: R$ 296,90"))) << danfe.toStdString();
}

// DAV 16105, settled on a Banco do Brasil boleto, invoiced; its title found on
// the receivables console by its document, the slip saved as a PDF whose
// barcode holds the value and the agent's agreement and own number, then the
// title marked and sent in the agent's remittance file, and the bank's return
// of its payment read from the menu.
TEST_F(TFluxoBoleto, TheInvoicedOrdersBoletoIsSentToTheBankAndSettledByItsReturn) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "zbar-tools or poppler-utils is not installed";
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const int nota = Faturar(QStringLiteral("16105"), 2);
    ASSERT_GT(nota, 0);

    auto* console = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
    ASSERT_TRUE(console);
    Passo(QStringLiteral("console"));
    // Any date, by its document.
    console->chkDataIni->click();
    console->chkDataFin->click();
    ASSERT_FALSE(console->chkDataIni->isChecked());
    if (!console->chkDocumento->isChecked()) console->chkDocumento->click();
    Escolher(console->cboTipoDocumento, console->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
    Digitar(console->edtDocAPesq, QStringLiteral("DAV16105"));
    QTest::mouseClick(console->btnPesquisar, Qt::LeftButton);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("pesquisa"));
    ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
    EXPECT_EQ(console->ztQuery1.FieldByName(QStringLiteral("VENDA_ID")).AsInteger(), nota);
    Passo(QStringLiteral("titulo_encontrado"));

    // "Emitir boleto" of the row's menu, to a PDF in a folder of the user's.
    const QString pdf = EmitirBoleto(console, Pasta.Arquivo(QStringLiteral("boletos")));
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList lidos = LeitorZbar::Ler(zbarimg, Pagina(pdf));
    ASSERT_EQ(lidos.size(), 1) << lidos.join(u' ').toStdString();
    ASSERT_TRUE(lidos[0].startsWith(QStringLiteral("I2/5:")));
    const QString barras = lidos[0].mid(5);
    ASSERT_EQ(barras.size(), 44);
    EXPECT_EQ(barras.left(4), QStringLiteral("0019"));                     // Banco do Brasil, real
    EXPECT_EQ(barras.mid(9, 10), QStringLiteral("0000029340"));             // R$ 293,40
    // The free field of a 7-digit agreement: zeros, agreement, own number, wallet.
    EXPECT_EQ(barras.mid(19), QStringLiteral("000000" "1234567" "0000001802" "17"));
    // The digitable line printed on the slip is the barcode's.
    const QString texto = QdTeste::TextoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("293,40"))) << texto.toStdString();
    // Interest and fine told once, at the company's rates (1 % a month on R$ 293,40, 2 %).
    EXPECT_TRUE(texto.contains(QStringLiteral("Cobrar juros de R$ 0,10 por dia de atraso"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("juros"), Qt::CaseInsensitive), 1) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("multa de"), Qt::CaseInsensitive), 1) << texto.toStdString();

    // The title marked on the grid (Ctrl+click) and sent to the bank. The
    // demo's agent names a bare "remessas": the clerk picks the folder, and
    // the file is written there, not where the program was started.
    const QString escolhida = Pasta.Arquivo(QStringLiteral("escolhida"));
    const QString arquivo = GerarRemessa(console, escolhida);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QFileInfo(escolhida).absoluteFilePath());
    EXPECT_FALSE(QDir(Pasta.Arquivo(QStringLiteral("remessas"))).exists());
    const QStringList registros =
        QString::fromLatin1(QdTeste::LerArquivo(arquivo)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The agent's layout, FEBRABAN's CNAB 240: the title is segment P (own
    // number at 38, due date at 78, value at 86).
    QStringList titulos;
    for (const QString& r : registros)
        if (r.size() == 240 && r.mid(7, 1) == u'3' && r.mid(13, 1) == u'P')
            titulos << QStringLiteral("%1|%2|%3").arg(r.mid(37, 20).trimmed(), r.mid(77, 8), r.mid(85, 15));
    EXPECT_EQ(titulos, QStringList{QStringLiteral("12345670000001802|12012027|000000000029340")})
        << registros.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contasreceber where documento = 'DAV16105' and "
                                    "arq_remessa is not null")),
              QStringLiteral("1"));

    // The bank pays the title: its return file, read from the menu into the
    // company's bank account, settles it.
    const QString retorno = Pasta.Arquivo(QStringLiteral("retorno.ret"));
    {
        QFile f(retorno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString cnpj = EmpresaAtual->GetCGC().remove(QRegularExpression(QStringLiteral("\\D")));
        f.write(RetornosCnab::RetornoBB240(cnpj, QStringLiteral("1234567"), {{"1802", 29340, 29340, 0, 0}}));
    }
    const QString log = LerRetorno(retorno, QStringLiteral("BANCO DO BRASIL C/C 12345-6"));
    EXPECT_EQ(log.count(QString::fromUtf8("Título baixado com sucesso")), 1) << log.toStdString();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Arquivo lido com sucesso"))) << log.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select status, valor_pago, conta_id from contasreceber where documento = "
                                    "'DAV16105'")),
              QStringLiteral("B:293,4:5"));
}
