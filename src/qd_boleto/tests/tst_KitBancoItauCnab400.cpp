// Itaú CNAB 400: remittance records and the return reader. The expected lines
// were written by hand from the bank's record layout; the golden remittance
// was reviewed against it field by field.
#include "ItauTeste.h"
#include "RetornoAdulteradoTeste.h"

#include <Classes.h>
#include <KitBancoItau.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

// Names of its own: the unity build joins the test files.
namespace itau400teste {

// The return the bank would send for a remittance: each "1" detail settled
// (06) on 20/12/26 through Bankline, with the identity, own number, wallet,
// document, due date, value, species and payer as sent.
QStringList Retorno(const QStringList& Remessa) {
    QStringList linhas;
    QString header(400, u' ');
    EscreverCnab(header, 1, QStringLiteral("02RETORNO01COBRANCA"));
    EscreverCnab(header, 27, Copy(Remessa[0], 27, 50));
    EscreverCnab(header, 77, QStringLiteral("341BANCO ITAU SA"));
    EscreverCnab(header, 95, QStringLiteral("201226"));
    EscreverCnab(header, 109, QStringLiteral("00042211226"));
    EscreverCnab(header, 395, SequenciaCnab(1));
    linhas.append(header);
    for (const QString& r : Remessa) {
        if (!r.startsWith(u'1'))
            continue;
        QString d(400, u' ');
        EscreverCnab(d, 1, Copy(r, 1, 29));
        EscreverCnab(d, 38, Copy(r, 38, 33));            // SeuNumero and own number
        EscreverCnab(d, 83, Copy(r, 84, 3));             // wallet
        EscreverCnab(d, 86, Copy(r, 63, 8) + u'6');      // own number and its digit
        EscreverCnab(d, 109, QStringLiteral("06201226")); // settled on 20/12/26
        EscreverCnab(d, 117, Copy(r, 111, 10));
        EscreverCnab(d, 147, Copy(r, 121, 19));          // due date and value
        EscreverCnab(d, 166, QStringLiteral("3410057"));
        EscreverCnab(d, 174, Copy(r, 148, 2));
        EscreverCnab(d, 176, QStringLiteral("0000000000250"));
        EscreverCnab(d, 254, Copy(r, 127, 13));
        EscreverCnab(d, 296, QStringLiteral("211226"));
        EscreverCnab(d, 325, Copy(r, 235, 30));
        EscreverCnab(d, 393, QStringLiteral("BL") + SequenciaCnab(linhas.size() + 1));
        linhas.append(d);
    }
    linhas.append(u'9' + QString(393, u' ') + SequenciaCnab(linhas.size() + 1));
    return linhas;
}

} // namespace itau400teste

class TKitBancoItauCnab400Test : public TKitBancoItauCnabTeste {
protected:
    TKitBancoItauCnab400Test() : TKitBancoItauCnabTeste(c400, "01310-100") {}

    // With an e-mail too: records 1, 2 and 5.
    TKitTitulo& TituloCompleto() {
        TKitTitulo& t = TKitBancoItauCnabTeste::TituloCompleto();
        t.Sacado.Email = QStringLiteral("maria@exemplo.com");
        return t;
    }

    // Three titles: the complete one, a protested one of wallet 112 and a
    // direct-collection one of wallet 102 with a message.
    void TresTitulos() {
        TituloCompleto();
        TKitTitulo& protesto = Titulo("112", "2");
        protesto.SeuNumero = QStringLiteral("SEU-2");
        protesto.Sacado.Pessoa = pJuridica;
        protesto.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        protesto.SetDataProtesto(protesto.Vencimento() + 5);
        TKitTitulo& direta = Titulo("102", "3");
        direta.SeuNumero = QStringLiteral("SEU-3");
        direta.Mensagem = QStringList{QStringLiteral("Não receber após 30 dias"), QStringLiteral("Obrigado")};
    }

    QStringList Detalhe(TKitTitulo& T) { return DetalheCnab400(Itau(), T); }

    QByteArray Remessa() { return RemessaCnab(Boleto, 7); }
};

TEST_F(TKitBancoItauCnab400Test, GoldenRemittanceOfThreeTitles) {
    TresTitulos();
    const QByteArray remessa = Remessa();
    const QStringList linhas = LinhasCnab(remessa);
    ASSERT_EQ(linhas.size(), 8);   // header, 1 2 5, 1, 61 62, trailer
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 400) << linha.left(2).toStdString();
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                             {27, "005700123456"},
                                             {47, "LOJA EXEMPLO LTDA"},
                                             {77, "341BANCO ITAU SA"},
                                             {95, "131226"},
                                             {395, "000001"}}));
    EXPECT_EQ(linhas[7], CnabLinhaTeste(400, {{1, "9"}, {395, "000008"}}));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("itau_remessa_400.rem"), remessa));
}

TEST_F(TKitBancoItauCnab400Test, DetailRecordsOfACompleteTitle) {
    const QStringList linhas = Detalhe(TituloCompleto());
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "10211222333000181005700123456"},
                                             {34, "0000SEU-1"},
                                             {63, "000000010000000000000109"},
                                             {108, "I01NF-1001   1501270000000015075341000000"},
                                             {148, "01N1312260000"},
                                             {161, "00000000000051001270000000000150"},
                                             {193, "00000000000000000000000000"},
                                             {219, "0100012345678909MARIA SILVA"},
                                             {275, "RUA A 10 AP 2"},
                                             {315, "CENTRO"},
                                             {327, "01310100SAO PAULO"},
                                             {350, "SP"},
                                             {386, "16012700"},
                                             {395, "000002"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "22000000000000000000200"}, {395, "000003"}}));
    EXPECT_EQ(linhas[2], CnabLinhaTeste(400, {{1, "5MARIA@EXEMPLO.COM"},
                                             {122, "0000000000000000"},
                                             {190, "00000000"},
                                             {354, "0501270000000000100"},
                                             {395, "000004"}}));
}

TEST_F(TKitBancoItauCnab400Test, DirectCollectionWalletsWriteRecords61And62) {
    TKitTitulo& t = Titulo(" 102 ", "3");
    t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Jose Avalista");
    t.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("12345678909");
    t.Mensagem = QStringList{QStringLiteral("Linha 1"), QStringLiteral("Linha 2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("sexta fica de fora")};
    const QStringList linhas = Detalhe(t);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "610057001234561020000000370R$  0000000015075SEU-1     "},
                                             {55, "15012701N131226"},
                                             {70, "01000012345678909MARIA SILVA"},
                                             {126, "RUA A 10 AP 2"},
                                             {166, "CENTRO"},
                                             {178, "01310100SAO PAULO"},
                                             {201, "SPJOSE AVALISTA"},
                                             {237, "PAGAR PREFERENCIALMENTE NAS AGENCIAS DO BANCO ITAU SA"},
                                             // the guarantor's CPF is a number: zeros on the left
                                             {347, "01000012345678909"},
                                             {395, "000002"}}));
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "62LINHA 1"},
                                             {72, "LINHA 2"},
                                             {141, "3"},
                                             {210, "4"},
                                             {279, "5"},
                                             {395, "000003"}}));
}

TEST_F(TKitBancoItauCnab400Test, OptionalRecordsOnlyWhenDue) {
    EXPECT_EQ(Detalhe(Titulo()).size(), 1);
    TKitTitulo& semMensagem = Titulo("102", "4");
    EXPECT_EQ(Detalhe(semMensagem).size(), 1);
    EXPECT_EQ(Detalhe(semMensagem)[0].left(2), u"61");

    TKitTitulo& avalista = Titulo();
    avalista.Sacado.SacadoAvalista.Pessoa = pJuridica;
    avalista.Sacado.SacadoAvalista.CNPJCPF = QStringLiteral("11.444.777/0001-61");
    const QStringList linhas = Detalhe(avalista);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(Copy(linhas[0], 2, 16), u"0411444777000161");   // the guarantor registers the title
    EXPECT_EQ(Copy(linhas[1], 1, 1), u"5");
    EXPECT_EQ(Copy(linhas[1], 122, 16), u"0211444777000161");
    EXPECT_EQ(Copy(linhas[1], 354, 38), QString(38, u' '));
}

TEST_F(TKitBancoItauCnab400Test, GuarantorFieldCarriesTheMessageForInstructions94And93) {
    struct {
        const char* Instrucao1;
        const char* Instrucao2;
        const char* Texto;        // positions 352-381
        const char* Final;        // positions 382-391
    } const casos[] = {
        {"94", "", "PRIMEIRA LINHA DA MENSAGEM SEG", "          "},
        {"", "93", "PRIMEIRA LINHA DA MENSAGEM SEG", "    160127"},
        {"05", "", "AVALISTA", "    160127"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        TKitTitulo& t = Titulo();
        t.Instrucao1 = QString::fromLatin1(c.Instrucao1);
        t.Instrucao2 = QString::fromLatin1(c.Instrucao2);
        t.ValorMoraJuros = Currency(0.1);
        t.DataMoraJuros = EncodeDate(2027, 1, 16);
        t.Sacado.SacadoAvalista.NomeAvalista = QStringLiteral("Avalista");
        t.Mensagem = QStringList{QStringLiteral("  Primeira linha da mensagem "), QStringLiteral(" segunda ")};
        const QString linha = Detalhe(t)[0];
        EXPECT_EQ(Copy(linha, 352, 30), KitBoletoUtil::PadRight(QString::fromLatin1(c.Texto), 30));
        EXPECT_EQ(Copy(linha, 382, 10), QString::fromLatin1(c.Final));
    }
}

TEST_F(TKitBancoItauCnab400Test, ProtestDaysOnlyAfterTheDueDate) {
    struct {
        int Dias;
        const char* Instrucao;
        const char* DiasCampo;
    } const casos[] = {{0, "00", "00"}, {5, "81", "05"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        TKitTitulo& t = Titulo();
        t.SetDataProtesto(t.Vencimento() + c.Dias);
        const QString linha = Detalhe(t)[0];
        EXPECT_EQ(Copy(linha, 157, 2), QString::fromLatin1(c.Instrucao));
        EXPECT_EQ(Copy(linha, 392, 2), QString::fromLatin1(c.DiasCampo));
    }
}

// A random key is a UUID and the bank tells keys and transaction ids apart
// by case: record 3 carries them as typed, the other records in capitals.
TEST_F(TKitBancoItauCnab400Test, PixKeyAddsRecord3AsTyped) {
    const struct {
        const char* Caso;
        const char* Chave;
        const char* TxId;      // a QR code of its own: the title keeps its TxId
        const char* Registro3;  // from position 1
        int PosicaoTxId;
    } casos[] = {
        {"e-mail", "Pix@Loja.com.br", "", "3Pix@Loja.com.br", 0},
        {"chave aleatória", "1f0e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b", "", "31f0e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b", 0},
        {"TxId do título", "pix@loja.com.br", "txId123", "3", 79},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Boleto.Cedente().PIX.Chave = QString::fromLatin1(c.Chave);
        TKitTitulo& t = Titulo();
        t.Sacado.Email = QStringLiteral("m@x.com");
        if (*c.TxId) {
            t.QrCode().EMV = QStringLiteral("000201");
            t.QrCode().TxId = QString::fromLatin1(c.TxId);
        }
        const QStringList linhas = Detalhe(t);
        ASSERT_EQ(linhas.size(), 3);
        EXPECT_EQ(linhas[1], *c.TxId ? CnabLinhaTeste(400, {{1, c.Registro3}, {c.PosicaoTxId, c.TxId}, {395, "000003"}})
                                     : CnabLinhaTeste(400, {{1, c.Registro3}, {395, "000003"}}));
        EXPECT_EQ(Copy(linhas[2], 2, 7), u"M@X.COM");
        EXPECT_EQ(Copy(linhas[2], 395, 6), u"000004");
    }
}

TEST_F(TKitBancoItauCnab400Test, ReturnOfTheRemittanceKeepsTheTitles) {
    TresTitulos();
    const QStringList remessa = LinhasCnab(Remessa());
    Ler(itau400teste::Retorno(remessa));

    EXPECT_EQ(Boleto.NumeroArquivo, 42);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2026, 12, 20));
    EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2026, 12, 21));
    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 2);   // the "61" title is not a "1" detail
    const struct {
        const char* NossoNumero;
        const char* Carteira;
        const char* SeuNumero;
    } esperados[] = {{"00000001", "109", "SEU-1"}, {"00000002", "112", "SEU-2"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = lidos[i];
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(t.Carteira(), QString::fromLatin1(esperados[i].Carteira));
        EXPECT_EQ(Trim(t.SeuNumero), QString::fromLatin1(esperados[i].SeuNumero));
        EXPECT_EQ(Trim(t.NumeroDocumento), u"NF-1001");
        EXPECT_EQ(t.Vencimento(), EncodeDate(2027, 1, 15));
        EXPECT_EQ(t.ValorDocumento(), Currency(150.75));
        EXPECT_EQ(t.ValorRecebido, Currency(150.75));
        EXPECT_EQ(t.ValorDespesaCobranca, Currency(2.5));
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 12, 20));
        EXPECT_EQ(t.DataBaixa, EncodeDate(2026, 12, 20));
        EXPECT_EQ(t.DataCredito, EncodeDate(2026, 12, 21));
        EXPECT_EQ(t.EspecieDoc, u"DM");
        EXPECT_EQ(t.CodigoLiquidacaoDescricao, u"ITAÚ BANKLINE");
        EXPECT_EQ(t.Liquidacao.Banco, 341);
        EXPECT_TRUE(t.MotivoRejeicaoComando.isEmpty());
    }
}

TEST_F(TKitBancoItauCnab400Test, ReturnReadsReasonsAndPixOfEachTitle) {
    Titulo();
    QStringList retorno = itau400teste::Retorno(LinhasCnab(Remessa()));
    QString& detalhe = retorno[1];
    EscreverCnab(detalhe, 109, QStringLiteral("03"));
    EscreverCnab(detalhe, 378, QStringLiteral("00050017"));
    QString pix = u'3' + QString(393, u' ') + QStringLiteral("000003");
    EscreverCnab(pix, 2, QStringLiteral("00020101021226"));
    retorno.insert(2, pix);
    QString cancelada = detalhe;
    EscreverCnab(cancelada, 109, QStringLiteral("57"));
    EscreverCnab(cancelada, 302, QStringLiteral("1156"));
    retorno.insert(3, cancelada);
    Ler(NumerarRetorno400(retorno));

    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 2);
    EXPECT_EQ(lidos[0].MotivoRejeicaoComando, (QStringList{QStringLiteral("05"), QStringLiteral("17")}));
    EXPECT_EQ(lidos[0].DescricaoMotivoRejeicaoComando,
              (QStringList{QStringLiteral("DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"),
                           QStringLiteral("17 - Outros Motivos")}));
    EXPECT_EQ(lidos[0].QrCode().EMV, u"00020101021226");
    EXPECT_EQ(lidos[1].OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoInstrucaoCancelada);
    EXPECT_EQ(lidos[1].MotivoRejeicaoComando, QStringList{QStringLiteral("1156")});
    EXPECT_EQ(lidos[1].DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("NÃO PROTESTAR")});
}

// A malformed or foreign file changes nothing: the titles in the list stay.
TEST_F(TKitBancoItauCnab400Test, RefusedReturnChangesNothing) {
    Titulo();
    const QStringList bom = itau400teste::Retorno(LinhasCnab(Remessa()));
    const TRetornoRecusado casos[] = {
        {0, 77, "237", "retorno.retnão é um arquivo de retorno do BANCO ITAU SA"},
        {1, 153, "00000001507X5",
         "Linha 2, coluna 164 do arquivo de retorno: o campo Valor do Título (posições 153 a 165) deveria ter só "
         "algarismos e tem \"00000001507X5\".\r\nVerifique se o arquivo é um retorno CNAB 400 do Itaú e se não foi "
         "alterado; nada foi lido dele."},
        {1, 86, "0000A001",
         "Linha 2 do arquivo de retorno: o campo Nosso Número (posições 86 a 93) deveria ser numérico e contém "
         "\"0000A001\".\r\nVerifique se o arquivo é um retorno do Itaú e se não foi alterado."},
        {2, 401, "9",
         "Linha 3 do arquivo de retorno tem 401 caracteres; o layout CNAB 400 exige 400.\r\nVerifique se o arquivo "
         "é um retorno CNAB 400 do Itaú e se não foi alterado."},
    };
    ConferirRecusas(bom, casos, [&](const QStringList& Linhas) { Itau().LerRetorno400(Linhas); });
}

// Reading the full own number (nine characters) must not leave the layout
// writing nine-digit own numbers into the barcodes made afterwards.
TEST_F(TKitBancoItauCnab400Test, FullOwnNumberReadKeepsLaterBarcodes) {
    Titulo();
    Boleto.LerNossoNumeroCompleto = true;
    Ler(itau400teste::Retorno(LinhasCnab(Remessa())));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NossoNumero(), u"000000016");   // own number and its digit

    EXPECT_EQ(Itau().TamanhoMaximoNossoNum, 8);
    TKitTitulo& novo = Titulo();
    novo.SetVencimento(EncodeDate(2025, 3, 15));
    novo.SetValorDocumento(Currency(150));
    EXPECT_EQ(novo.NossoNumero(), u"00000001");
    EXPECT_EQ(Boleto.Banco().MontarCodigoBarras(novo), u"34197102100000150001090000000160057123456000");
    EXPECT_EQ(Boleto.Banco().MontarCampoNossoNumero(novo), u"109/00000001-6");
}

TEST_F(TKitBancoItauCnab400Test, DamagedReturnsAreRefusedWhole) {
    TresTitulos();
    ConferirRetornosAdulterados(Boleto, {itau400teste::Retorno(LinhasCnab(Remessa())), 400, 2, 153, 13},
                                [&](const QStringList& Linhas) { Itau().LerRetorno400(Linhas); });
}
