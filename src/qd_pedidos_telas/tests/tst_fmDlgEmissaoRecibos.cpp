#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <fmDlgEmissaoRecibos.h>
#include <repRecibo.h>

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uImpressoraRaw.h>

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgEmissaoRecibos_impl {

class TfrmDlgEmissaoRecibosTest : public TBancoRelatorios {
protected:
    TfrmDlgEmissaoRecibosTest() {
        Executar(QStringLiteral("update cademp set acgf = '0612345678', acep = '60000000' where acodemp = '1'"));
        AbrirEmpresa();
        Dialogo.reset(TForm::Create<TfrmDlgEmissaoRecibos>());
    }
    // The receipt as a cashier fills it in.
    void Preencher(double Valor) {
        Dialogo->edtDataRecibo->SetAsDateTime(EncodeDate(2024, 3, 7));
        Dialogo->edtDataReciboExit();
        Dialogo->edtValorRecibo->SetAsFloat(Valor);
        Dialogo->edtValorReciboExit();
        Dialogo->edtPagador1->SetText(QStringLiteral("MARIA DAS GRACAS PEREIRA"));
        Dialogo->edtCPF_CNPJ->SetText(QStringLiteral("123.456.789-09"));
        Dialogo->memReferenteA->setPlainText(QStringLiteral("PAGAMENTO DA FATURA 123 REFERENTE A MARCO"));
    }

    TFormPtr<TfrmDlgEmissaoRecibos> Dialogo;
};

}  // namespace tst_fmDlgEmissaoRecibos_impl

using namespace tst_fmDlgEmissaoRecibos_impl;

TEST_F(TfrmDlgEmissaoRecibosTest, AmountInWordsSaysUmRealForOne) {
    struct {
        double Valor;
        const char* Extenso;
    } const casos[] = {{1.0, "UM REAL"}, {2.0, "DOIS REAIS"}, {0.01, "UM CENTAVO"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Dialogo->edtValorRecibo->SetAsFloat(c.Valor);
        Dialogo->edtValorReciboExit();
        EXPECT_EQ(Dialogo->edtValorExtenso1->Text(), QLatin1String(c.Extenso));
        EXPECT_EQ(Dialogo->edtValorExtenso2->Text(), QString());
    }
    Dialogo->edtValorRecibo->SetAsFloat(987654321.99);
    Dialogo->edtValorReciboExit();
    EXPECT_EQ(Dialogo->edtValorExtenso1->Text().size(), 74);
    EXPECT_FALSE(Dialogo->edtValorExtenso2->Text().isEmpty());
}

TEST_F(TfrmDlgEmissaoRecibosTest, EmitirFormatsTheTaxNumberByItsLength) {
    struct {
        const char* Argumento;
        const char* Caixa;
    } const casos[] = {{"11222333000181", "11.222.333/0001-81"}, {"123.456.789-09", "123.456.789-09"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Argumento);
        QdTeste::TModalRoteirizado modal;
        QString caixa, referente;
        modal.Esperar([&](TForm& f) {
            auto& d = static_cast<TfrmDlgEmissaoRecibos&>(f);
            caixa = d.edtCPF_CNPJ->Text();
            referente = d.memReferenteA->toPlainText();
            return int(mrCancel);
        });
        TfrmDlgEmissaoRecibos::Emitir(QLatin1String(c.Argumento), QVariant(), QStringLiteral("JOAO"),
                                      EncodeDate(2024, 3, 7), 10, QString(), true);
        EXPECT_EQ(caixa, QLatin1String(c.Caixa));
        EXPECT_EQ(referente, QStringLiteral("PAGAMENTO"));
    }
}

TEST_F(TfrmDlgEmissaoRecibosTest, CustomerCodeGoesBeforeThePayerOnlyWhileMarked) {
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome) values (12, '1', 'JOAO')"));
    QdTeste::TCaixasRoteirizadas caixas;
    TCapturaImpressao impressao;
    Preencher(5);
    Dialogo->chkJatoTinta->setChecked(false);
    Dialogo->edtCodigoCliente->SetText(QStringLiteral("12"));
    Dialogo->edtCodigoClienteExit();
    ASSERT_EQ(Dialogo->edtPagador1->Text(), QStringLiteral("JOAO"));
    Dialogo->chkImprimirCodCliente->setChecked(true);
    Dialogo->btnOkClick();
    EXPECT_EQ(Dialogo->edtPagador1->Text(), QStringLiteral("00012 - JOAO"));
    Dialogo->chkImprimirCodCliente->setChecked(false);
    Dialogo->btnOkClick();
    EXPECT_EQ(Dialogo->edtPagador1->Text(), QStringLiteral("JOAO"));
    EXPECT_EQ(impressao.Jobs().size(), 2);
    Dialogo->edtCodigoCliente->SetText(QStringLiteral("99"));
    EXPECT_THROW(Dialogo->edtCodigoClienteExit(), EAbort);
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Cliente não cadastrado"));
}

// Without letterhead the receipt starts one row down, so its title stands on
// printer row 2; every row is 80 columns.
TEST_F(TfrmDlgEmissaoRecibosTest, TextReceiptBytesMatchTheGolden) {
    for (bool timbrado : {false, true}) {
        SCOPED_TRACE(timbrado);
        TCapturaImpressao impressao;
        Preencher(1);
        Dialogo->chkJatoTinta->setChecked(false);
        Dialogo->chkImprimirDoc->setChecked(timbrado);
        const QStringList linhas = Dialogo->LinhasReciboTexto();
        for (const QString& l : linhas) EXPECT_EQ(l.size(), 80) << l.toStdString();
        Dialogo->btnOkClick();
        ASSERT_EQ(impressao.Jobs().size(), 1);
        const QByteArray bytes = impressao.Jobs()[0].Data;
        EXPECT_TRUE(bytes.startsWith(QByteArray("\r\x1b@")));  // the new page, then the reset
        EXPECT_TRUE(QdTeste::ConfereGolden(
            timbrado ? QStringLiteral("recibo_timbrado.prn") : QStringLiteral("recibo_sem_timbre.prn"), bytes));
        if (!timbrado) {
            // ESC sequences, then the first row (1) after one line feed and the title after another.
            const QList<QByteArray> linhasImpressas = bytes.mid(bytes.indexOf('+')).split('\n');
            ASSERT_GE(linhasImpressas.size(), 2);
            EXPECT_TRUE(linhasImpressas[1].contains("R E C I B O"));
        }
    }
}

TEST_F(TfrmDlgEmissaoRecibosTest, GraphicReceiptPrintsTwoCopiesOnOneA4Page) {
    Preencher(1);
    FotografarWidget(*Dialogo, QStringLiteral("fmDlgEmissaoRecibos"));
    for (bool copia : {true, false}) {
        SCOPED_TRACE(copia);
        Dialogo->chkImprimirCopia->setChecked(copia);
        std::unique_ptr<TqrRecibo> recibo = Dialogo->MontarRecibo();
        const TQRPreparedReport r = recibo->Prepare();
        ASSERT_EQ(r.PageCount(), 1);
        const QStringList textos = TextosDaBanda(r, QStringLiteral("QRBand1"));
        EXPECT_EQ(textos.count(QStringLiteral("UM REAL")), copia ? 2 : 1);
        EXPECT_EQ(textos.count(QStringLiteral("MARIA DAS GRACAS PEREIRA")), copia ? 2 : 1);
        EXPECT_EQ(textos.count(QStringLiteral("RECIBO")), copia ? 2 : 1);
        EXPECT_TRUE(textos.contains(QStringLiteral("CNPJ: 11.222.333/0001-81     IE: 0612345678")));
        QdTeste::TPastaTemporaria pasta;
        const QString arquivo = pasta.Arquivo(QStringLiteral("recibo.pdf"));
        r.ExportToPdf(arquivo);
        const QdTeste::TPdfLido lido = QdTeste::LerPdfArquivo(arquivo);
        EXPECT_EQ(lido.Paginas, 1);
        ASSERT_EQ(lido.MediaBoxes.size(), 1);
        EXPECT_EQ(lido.MediaBoxes[0], (QList<int>{0, 0, 595, 842}));
    }
}

// The two payer lines edit as one field of 120 characters.
TEST_F(TfrmDlgEmissaoRecibosTest, PayerLinesEditAsOneField) {
    ASSERT_TRUE(QdTeste::Ativar(Dialogo.get()));
    Dialogo->edtPagador1->SetText(QStringLiteral("JOSE DA SILVA"));
    Dialogo->edtPagador2->SetText(QStringLiteral("XAVIER"));
    Dialogo->edtPagador1->setFocus();
    Dialogo->edtPagador1->setCursorPosition(4);
    QTest::keyClick(Dialogo->edtPagador1, Qt::Key_Delete);
    EXPECT_EQ(Dialogo->edtPagador1->Text(), QStringLiteral("JOSEDA SILVAX"));
    EXPECT_EQ(Dialogo->edtPagador2->Text(), QStringLiteral("AVIER"));
    Dialogo->edtPagador2->SetText(QString());
    Dialogo->edtPagador2->setFocus();
    QTest::keyClick(Dialogo->edtPagador2, Qt::Key_Backspace);
    EXPECT_EQ(Dialogo->edtPagador1->Text(), QStringLiteral("JOSEDA SILVA"));
    EXPECT_EQ(QApplication::focusWidget(), Dialogo->edtPagador1);
}
