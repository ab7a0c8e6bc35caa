// The console's documents on the report printer: the invoice, the
// duplicate (and the other title), the collection circular and the receipt,
// as the console fills them.
#include "BancoDocumentosReceber.h"
#include "../../qd_configuracoes_telas/tests/AcoesUsuario.h"

#include <CustomEdit.h>
#include <QuickRpt.h>
#include <fmDlgEmissaoRecibos.h>
#include <repDuplicataElaborada2.h>
#include <repFaturaElaborada.h>
#include <repFaturaVantreck.h>
#include <uDocumentosReceber.h>
#include <uTypes.h>

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tst_repDocumentosReceber_impl {

// Note 5002 (number 4800, 900,00) of an order paid "BOLETO 30/60", with two
// instalments; title 107 of 1.000,00 ten days late (today is 13/12/2026).
class TDocumentosRelatorioTest : public TBancoDocumentosReceber {
protected:
    TDocumentosRelatorioTest() {
        GetLocalConfig().ImpressoraRelatorios().SetNomeImpPadrao(QStringLiteral("HP LASER"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '07', 'BOLETO 30/60')"));
        Executar(QStringLiteral("insert into pedidos (id, numero, formapgto, acodempresa) values (70, 70, '07', '1')"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, valor_contabil, pedido_id) "
                                "values (5002, '1', 4800, 900, 70)"));
        Titulo(105, 9, "004800", "1", 450, "2027-01-10", 5002, "");
        Titulo(106, 9, "004800", "2", 450, "2027-02-10", 5002, "");
        Titulo(107, 7, "000107", "A", 1000, "2026-12-03", QVariant(), "");
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            Saidas << dynamic_cast<TqrFormularioTitulo*>(&Relatorio);
            Preparados << Relatorio.Prepare();
            if (!Pdf.isEmpty()) Relatorio.ExportToPdf(Pdf);
        });
    }
    ~TDocumentosRelatorioTest() override { QRSetPreviewInterface(nullptr); }

    // The value of a control of output I, as the preview saw it (read there).
    QString Valor(int I, const char* Nome) const { return Lidos.value(I).value(QLatin1String(Nome)); }
    // Reads the named controls of every output while the preview shows it.
    void Ler(std::initializer_list<const char*> Nomes) {
        QRSetPreviewInterface([this, nomes = QList<const char*>(Nomes)](TQuickRep& Relatorio, bool) {
            auto& r = dynamic_cast<TqrFormularioTitulo&>(Relatorio);
            QMap<QString, QString> lidos;
            for (const char* n : nomes) lidos.insert(QLatin1String(n), r.Valor(QLatin1String(n)));
            Lidos << lidos;
            Preparados << Relatorio.Prepare();
            if (!Pdf.isEmpty()) Relatorio.ExportToPdf(Pdf);
        });
    }

    AcoesUsuario::TImpressorasFixas Relatorios{{QStringLiteral("HP LASER")}};
    QList<TqrFormularioTitulo*> Saidas;
    QList<QMap<QString, QString>> Lidos;
    QList<TQRPreparedReport> Preparados;
    QString Pdf;
};

}  // namespace tst_repDocumentosReceber_impl

using namespace tst_repDocumentosReceber_impl;

// Two marked titles of different notes: one invoice, of the second note,
// with every instalment of that note and its value in words.
TEST_F(TDocumentosRelatorioTest, OneInvoiceOfTheLastTitlesNote) {
    QdTeste::TPastaTemporaria pasta;
    Pdf = pasta.Arquivo(QStringLiteral("fatura.pdf"));
    Ler({"qrlNumeroFatura", "qrlValorFatura", "qrmDuplicNumero", "qrmDuplicValor", "qrmDuplicVencimento",
         "qrlNomeSacado", "qrlEnderecoSacado", "qrlCGCSacado", "qrlCGFSacado", "qrlMensagem", "qrlAssEmpresa", "qrlDia",
         "qrlMes", "qrlAno", "qrmValorExtenso", "qrlCgcCnpj", "qrlCepCabecalho"});
    EmitirFatura({101, 105});
    ASSERT_EQ(Lidos.size(), 1);
    EXPECT_EQ(Valor(0, "qrlNumeroFatura"), QStringLiteral("4800"));
    EXPECT_EQ(Valor(0, "qrlValorFatura"), QStringLiteral("900,00"));
    EXPECT_EQ(Valor(0, "qrmDuplicNumero"), QStringLiteral("004800\n004800"));
    EXPECT_EQ(Valor(0, "qrmDuplicValor"), QStringLiteral("450,00\n450,00"));
    EXPECT_EQ(Valor(0, "qrmDuplicVencimento"), QStringLiteral("10/01/2027\n10/02/2027"));
    EXPECT_EQ(Valor(0, "qrlNomeSacado"), QString::fromUtf8("JOSÉ DA CONCEIÇÃO"));
    EXPECT_EQ(Valor(0, "qrlEnderecoSacado"), QString::fromUtf8("RUA SÃO JOÃO 45"));
    EXPECT_EQ(Valor(0, "qrlCGCSacado"), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(Valor(0, "qrlCGFSacado"), QStringLiteral("2001009"));
    EXPECT_EQ(Valor(0, "qrlMensagem"),
              QString::fromUtf8("Reconheço(emos) a exatidão desta duplicata de VENDA MERCANTIL, com pagamento "
                                "parcelado na importância acima que pagarei(emos) à LOJA EXEMPLO, ou a sua ordem na "
                                "praça e vencimentos acima indicado."));
    EXPECT_EQ(Valor(0, "qrlAssEmpresa"), QStringLiteral("LOJA EXEMPLO"));
    EXPECT_EQ(Valor(0, "qrlDia") + Valor(0, "qrlMes") + Valor(0, "qrlAno"), QStringLiteral("1122026"));
    EXPECT_EQ(Valor(0, "qrmValorExtenso"), QStringLiteral("NOVECENTOS REAIS"));
    EXPECT_EQ(Valor(0, "qrlCgcCnpj"), QStringLiteral("INSC. EST.: 061234567 CNPJ: 11222333000181"));
    EXPECT_EQ(Valor(0, "qrlCepCabecalho"), QStringLiteral("60000000 - FORTALEZA - CE"));
    const QString texto = QdTeste::TextoDoPdf(Pdf);
    for (const char* esperado : {"FATURA", "D U P L I C A T A S", "4800", "450,00", "10/02/2027", "NOVECENTOS REAIS",
                                 "ASSINATURA DO SACADO", "LOJA EXEMPLO COMÉRCIO LTDA"})
        EXPECT_EQ(texto.count(QString::fromUtf8(esperado)) >= 2, true) << esperado;  // both halves
}

// Duplicates: one form per marked title, the title's own value and due date;
// the company setting's remark on duplicates only; "Emitir Outro" heads the
// form with the order's payment form, or "OUTRO" without an order; a company
// without a trade name signs with its legal name.
TEST_F(TDocumentosRelatorioTest, DuplicatesAndOtherTitles) {
    Ajustar(QStringLiteral("obs_default_duplicata"), QStringLiteral("NÃO ACEITAMOS DEVOLUÇÕES"));
    Ler({"qrmDuplicNumero", "qrmDuplicValor", "qrmDuplicVencimento", "qrlObservacao", "qrlTituloFatura",
         "qrlTituloDuplicatas", "qrlEnderecoSacado", "qrlMensagem", "qrmValorExtenso", "qrlNumeroFatura"});
    EmitirDuplicatas({105, 101}, false);
    ASSERT_EQ(Lidos.size(), 2);
    EXPECT_EQ(Valor(0, "qrmDuplicNumero") + Valor(0, "qrmDuplicValor") + Valor(0, "qrmDuplicVencimento"),
              QStringLiteral("004800450,0010/01/2027"));
    EXPECT_EQ(Valor(1, "qrmDuplicValor"), QStringLiteral("1.000,00"));
    EXPECT_EQ(Valor(1, "qrmValorExtenso"), QStringLiteral("HUM MIL REAIS"));
    EXPECT_EQ(Valor(1, "qrlNumeroFatura"), QStringLiteral("4711"));
    EXPECT_EQ(Valor(0, "qrlObservacao"), QString::fromUtf8("Obs.: NÃO ACEITAMOS DEVOLUÇÕES"));
    EXPECT_EQ(Valor(0, "qrlTituloFatura"), QStringLiteral("DUPLICATA"));
    EXPECT_EQ(Valor(1, "qrlEnderecoSacado"), QStringLiteral("AV. BEIRA MAR 500 - MEIRELES"));

    Lidos.clear();
    Executar(QStringLiteral("update cademp set anomefantasia = null"));
    FEmpresas->FindByKey(QStringLiteral("1"));
    EmitirDuplicatas({105, 103}, true);
    ASSERT_EQ(Lidos.size(), 2);
    EXPECT_EQ(Valor(0, "qrlTituloFatura"), QStringLiteral("BOLETO 30/60"));
    EXPECT_EQ(Valor(0, "qrlTituloDuplicatas"), QStringLiteral("BOLETO 30/60"));
    EXPECT_EQ(Valor(1, "qrlTituloFatura"), QStringLiteral("OUTRO"));
    EXPECT_TRUE(Valor(1, "qrlObservacao").isEmpty());
    EXPECT_TRUE(Valor(1, "qrlMensagem").startsWith(QString::fromUtf8("Reconheço(emos) a exatidão deste título de")));
    EXPECT_TRUE(Valor(1, "qrlMensagem").contains(QString::fromUtf8("pagarei(emos) à LOJA EXEMPLO COMÉRCIO LTDA, ou")));
}

// The circular of a title ten days late at 3 % a month and a fine of 2 %,
// and of one not yet due: no fine, no interest.
TEST_F(TDocumentosRelatorioTest, CollectionCircularWithDaysLate) {
    QdTeste::TPastaTemporaria pasta;
    Pdf = pasta.Arquivo(QStringLiteral("circular.pdf"));
    const std::initializer_list<const char*> campos{"qrlDiasAtrazo", "qrlPercJuros", "qrlPercMulta", "qrlJuros",
                                                    "qrlMulta",      "qrlSubTotal",  "qrlValorParcela",
                                                    "qrmDuplicNumero", "qrlNomeCliente", "qrmMensagem"};
    Ler(campos);
    EmitirCircularCobranca({107});
    ASSERT_EQ(Lidos.size(), 1);
    EXPECT_EQ(Valor(0, "qrlDiasAtrazo"), QStringLiteral("Dias Atrazo: 10"));
    EXPECT_EQ(Valor(0, "qrlPercJuros"), QStringLiteral("0,10(%) Juros"));
    EXPECT_EQ(Valor(0, "qrlPercMulta"), QStringLiteral("2,00(%) Multa"));
    EXPECT_EQ(Valor(0, "qrlJuros"), QStringLiteral("10,00"));
    EXPECT_EQ(Valor(0, "qrlMulta"), QStringLiteral("20,00"));
    EXPECT_EQ(Valor(0, "qrlSubTotal"), QStringLiteral("1.030,00"));
    EXPECT_EQ(Valor(0, "qrmDuplicNumero"), QStringLiteral("000107/A"));
    EXPECT_EQ(Valor(0, "qrlNomeCliente"), QStringLiteral("7-MARIA APARECIDA DOS SANTOS LTDA"));
    EXPECT_EQ(Valor(0, "qrmMensagem"),
              QString::fromUtf8("ATENÇÃO - Informações - Fone: (85) 3333-4444,  Somente válido como recibo mediante "
                                "carimbo e assinatura do cobrador."));
    const QString texto = QdTeste::TextoDoPdf(Pdf);
    for (const char* esperado : {"C I R C U L A R", "1.030,00", "Dias Atrazo: 10", "ASSINATURA COBRADOR"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado;

    Lidos.clear();
    EmitirCircularCobranca({101});
    EXPECT_EQ(Valor(0, "qrlDiasAtrazo"), QStringLiteral("Dias Atrazo: 0"));
    EXPECT_EQ(Valor(0, "qrlJuros") + QLatin1Char('|') + Valor(0, "qrlMulta") + QLatin1Char('|') + Valor(0, "qrlSubTotal"),
              QStringLiteral("0,00|0,00|1.000,00"));
}

// The receipt of the row under the cursor: the paid value of a settled
// title, the nominal of an open one; with personalisation 21 the title's
// additional remarks are the text.
TEST_F(TDocumentosRelatorioTest, ReceiptOfTheCurrentRow) {
    Executar(QStringLiteral("update contasreceber set status = 'B', valor_pago = 1030 where id = 101"));
    QdTeste::TModalRoteirizado modal;
    struct TRecibo {
        double Valor;
        QString Referente, Pagador, Documento;
    };
    QList<TRecibo> recibos;
    const auto ler = [&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgEmissaoRecibos&>(Form);
        recibos << TRecibo{d.edtValorRecibo->AsFloat(), d.memReferenteA->toPlainText(), d.edtPagador1->Text(),
                           d.edtCPF_CNPJ->Text()};
        return mrCancel;
    };
    modal.Esperar(ler).Esperar(ler).Esperar(ler);
    EmitirRecibo({103}, 101);
    EmitirRecibo({101}, 102);
    Ajustar(QStringLiteral("cod_cliente"), 21);
    EmitirRecibo({101}, 103);
    ASSERT_EQ(recibos.size(), 3);
    EXPECT_DOUBLE_EQ(recibos[0].Valor, 1030);
    EXPECT_EQ(recibos[0].Referente, QStringLiteral("Pagamento do Documento de No. 000101"));
    EXPECT_TRUE(recibos[0].Pagador.contains(QStringLiteral("MARIA APARECIDA")));
    EXPECT_EQ(recibos[0].Documento.remove(QRegularExpression(QStringLiteral("\\D"))), QStringLiteral("11222333000181"));
    EXPECT_DOUBLE_EQ(recibos[1].Valor, 123456.78);
    EXPECT_EQ(recibos[2].Referente, QStringLiteral("REFERENTE AO CONTRATO 103"));
}

// Refusals, each before anything is created: nothing marked, the report
// printer missing.
TEST_F(TDocumentosRelatorioTest, Refusals) {
    EmitirFatura({});
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da Fatura!"));
    EXPECT_TRUE(QdTeste::Lanca<ENoDataError>(
        [] { EmitirDuplicatas({}, false); },
        QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da duplicata")));
    GetLocalConfig().ImpressoraRelatorios().SetNomeImpPadrao(QStringLiteral("OUTRA"));
    EXPECT_TRUE(QdTeste::Lanca<EQDPrintError>(
        [] { EmitirDuplicatas({101}, true); },
        QStringLiteral("Atenção! A impressora p/ impressão de relatórios não está definida ou é inválida")));
    EXPECT_TRUE(QdTeste::Lanca<EQDPrintError>(
        [] { EmitirCircularCobranca({101}); },
        QStringLiteral("Atenção! A impressora p/ impressão dos relatórios não está definida ou é inválida")));
    EXPECT_TRUE(Preparados.isEmpty());
}
