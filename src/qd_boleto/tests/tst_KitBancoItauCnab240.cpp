// Itaú CNAB 240: header pieces, segments P, Q and R, and the return reader.
// The expected segments were written by hand from the bank's record layout;
// the golden remittance was reviewed against it field by field.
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
namespace itau240teste {

QStringList Registros(const QString& Texto) {
    return Texto.split(QStringLiteral("\r\n"));
}

// The return the bank would send: each P segment becomes a T segment with
// the identity, wallet, own number, document, due date, value and SeuNumero
// as sent, and a U segment paid in full on 20/12/2026, credited on 21/12.
QStringList Retorno(const QStringList& Remessa) {
    QString header = Remessa[0];
    EscreverCnab(header, 143, QStringLiteral("2"));   // a return file
    QStringList linhas{header, Remessa[1]};
    int sequencia = 0;
    for (const QString& r : Remessa) {
        if (Copy(r, 14, 1) != u"P")
            continue;
        QString t(240, u' ');
        EscreverCnab(t, 1, QStringLiteral("34100013") + KitBoletoUtil::PadLeft(IntToStr(++sequencia), 5) + QStringLiteral("T 06"));
        EscreverCnab(t, 18, Copy(r, 18, 32));   // branch, account, wallet, own number and digit
        EscreverCnab(t, 58, QStringLiteral("0") + Copy(r, 63, 10));
        EscreverCnab(t, 74, Copy(r, 78, 23));   // due date and value
        EscreverCnab(t, 106, Copy(r, 196, 25));
        EscreverCnab(t, 199, QStringLiteral("000000000000250"));
        linhas.append(t);
        QString u(240, u' ');
        EscreverCnab(u, 1, QStringLiteral("34100013") + KitBoletoUtil::PadLeft(IntToStr(++sequencia), 5) + QStringLiteral("U 06"));
        EscreverCnab(u, 18, QString(120, u'0'));
        EscreverCnab(u, 78, Copy(r, 86, 15));
        EscreverCnab(u, 138, QStringLiteral("2012202621122026"));
        linhas.append(u);
    }
    linhas.append(Remessa[Remessa.size() - 2]);
    linhas.append(Remessa.last());
    return PreencherRetorno240(linhas);
}

} // namespace itau240teste

class TKitBancoItauCnab240Test : public TKitBancoItauCnabTeste {
protected:
    TKitBancoItauCnab240Test() : TKitBancoItauCnabTeste(c240, "01310100") {}

    void TresTitulos() {
        TituloCompleto();
        TKitTitulo& segundo = Titulo("112", "2");
        segundo.SeuNumero = QStringLiteral("SEU-2");
        segundo.SetValorDocumento(Currency(1234.56));
        segundo.Sacado.Pessoa = pJuridica;
        segundo.Sacado.CNPJCPF = QStringLiteral("11.444.777/0001-61");
        TKitTitulo& baixa = Titulo("109", "3");
        baixa.SeuNumero = QStringLiteral("SEU-3");
        baixa.OcorrenciaOriginal.Tipo = TKitTipoOcorrencia::RemessaBaixar;
        baixa.PercentualMulta = 2;   // a write-off never carries segment R
    }

    QString Remessa() { return QString::fromLatin1(RemessaCnab(Boleto, 7)); }
};

TEST_F(TKitBancoItauCnab240Test, GoldenRemittanceOfThreeTitles) {
    TresTitulos();
    const QString remessa = Remessa();
    ASSERT_TRUE(remessa.endsWith(QStringLiteral("\r\n")));
    QStringList linhas = itau240teste::Registros(remessa);
    linhas.removeLast();
    ASSERT_EQ(linhas.size(), 11);   // 2 headers, P Q R, P Q, P Q, 2 trailers
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 240) << linha.left(14).toStdString();
    const QString arquivo = linhas[0];
    EXPECT_EQ(Copy(arquivo, 33, 20), QString(20, u' '));
    EXPECT_EQ(Copy(arquivo, 53, 20), u"00057 000000012345 6");
    EXPECT_EQ(Copy(arquivo, 164, 8), u"04000000");
    EXPECT_EQ(Copy(arquivo, 172, 69), QString(54, u' ') + QStringLiteral("000") + QString(12, u' '));
    const QString lote = linhas[1];
    EXPECT_EQ(Copy(lote, 14, 3), u"030");
    EXPECT_EQ(Copy(lote, 34, 20), QString(20, u' '));
    EXPECT_EQ(Copy(lote, 54, 20), u"00057 000000012345 6");
    EXPECT_EQ(Copy(linhas[9], 18, 29), u"00000900000300000000000153606");
    EXPECT_EQ(Copy(linhas[10], 18, 12), u"000001000011");
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("itau_remessa_240.rem"), remessa.toLatin1()));
}

TEST_F(TKitBancoItauCnab240Test, SegmentsOfACompleteTitle) {
    const QStringList segmentos = itau240teste::Registros(Itau().GerarRegistroTransacao240(TituloCompleto()));
    ASSERT_EQ(segmentos.size(), 3);
    EXPECT_EQ(segmentos[0], CnabLinhaTeste(240, {{1, "3410001300001P 0100057 000000012345 6109000000016"},
                                                 {58, "00000NF-1001"},
                                                 {78, "15012027000000000015075000000"},
                                                 {107, "01N131220260"},
                                                 {119, "16012027000000000000005"},
                                                 {142, "010012027000000000000150"},
                                                 {166, "000000000000000000000000000000SEU-1"},
                                                 {221, "0000000000000000000 "}}));
    EXPECT_EQ(segmentos[1], CnabLinhaTeste(240, {{1, "3410001300002Q 011000012345678909Maria Silva"},
                                                 {74, "Rua A 10 Ap 2"},
                                                 {114, "Centro"},
                                                 {129, "01310100Sao Paulo"},
                                                 {152, "SP0000000000000000"},
                                                 {210, "000"}}));
    EXPECT_EQ(segmentos[2], CnabLinhaTeste(240, {{1, "3410001300003R 01005012027000000000000100"},
                                                 {42, "000000000000000000000000"},
                                                 {66, "200000000000000000000200"},
                                                 {200, "0000000000000000 000000000000"},
                                                 {231, "0"}}));
    EXPECT_EQ(Itau().Remessa().QtdRegistrosLote, 3);
    EXPECT_EQ(Itau().Remessa().QtdTitulosLote, 1);
}

TEST_F(TKitBancoItauCnab240Test, BatchSequenceRunsOverTheTitles) {
    struct {
        TKitTipoOcorrencia Tipo;
        double Multa;
        const char* Sequencias;
    } const casos[] = {
        {TKitTipoOcorrencia::RemessaRegistrar, 0, "00001P 00002Q "},
        {TKitTipoOcorrencia::RemessaRegistrar, 0, "00003P 00004Q "},
        {TKitTipoOcorrencia::RemessaBaixar, 2, "00005P 00006Q "},
        {TKitTipoOcorrencia::RemessaRegistrar, 2, "00007P 00008Q 00009R "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sequencias);
        TKitTitulo& t = Titulo();
        t.OcorrenciaOriginal.Tipo = c.Tipo;
        t.PercentualMulta = c.Multa;
        QString sequencias;
        for (const QString& s : itau240teste::Registros(Itau().GerarRegistroTransacao240(t)))
            sequencias += Copy(s, 9, 6) + u' ';
        EXPECT_EQ(sequencias, QString::fromLatin1(c.Sequencias));
    }
}

TEST_F(TKitBancoItauCnab240Test, ProtestAndWriteOffDays) {
    struct {
        int DiasProtesto;
        int DiasBaixa;
        const char* Campo;   // positions 221-226
    } const casos[] = {
        {0, 10, "000110"},
        {5, 0, "105000"},   // protest after five calendar days
        {0, 0, "000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        TKitTitulo& t = Titulo();
        t.SetDataProtesto(t.Vencimento() + c.DiasProtesto);
        if (c.DiasBaixa > 0)
            t.DataBaixa = t.Vencimento() + c.DiasBaixa;
        EXPECT_EQ(Copy(Itau().GerarRegistroTransacao240(t), 221, 6), QString::fromLatin1(c.Campo));
    }
}

TEST_F(TKitBancoItauCnab240Test, ReturnOfTheRemittanceKeepsTheTitles) {
    TresTitulos();
    QStringList remessa = itau240teste::Registros(Remessa());
    remessa.removeLast();
    Ler(itau240teste::Retorno(remessa));

    EXPECT_EQ(Boleto.NumeroArquivo, 7);
    TListadeBoletos& lidos = Boleto.ListadeBoletos();
    ASSERT_EQ(lidos.Count(), 3);
    const struct {
        const char* NossoNumero;
        const char* Carteira;
        Currency Valor;
    } esperados[] = {{"00000001", "109", Currency(150.75)},
                     {"00000002", "112", Currency(1234.56)},
                     {"00000003", "109", Currency(150.75)}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TKitTitulo& t = lidos[i];
        EXPECT_EQ(t.NossoNumero(), QString::fromLatin1(esperados[i].NossoNumero));
        EXPECT_EQ(t.Carteira(), QString::fromLatin1(esperados[i].Carteira));
        EXPECT_EQ(t.ValorDocumento(), esperados[i].Valor);
        EXPECT_EQ(t.ValorRecebido, esperados[i].Valor);
        EXPECT_EQ(t.Vencimento(), EncodeDate(2027, 1, 15));
        EXPECT_EQ(t.DataOcorrencia, EncodeDate(2026, 12, 20));
        EXPECT_EQ(t.DataCredito, EncodeDate(2026, 12, 21));
        EXPECT_EQ(Trim(t.NumeroDocumento), u"NF-1001");
        EXPECT_EQ(t.OcorrenciaOriginal.Tipo, TKitTipoOcorrencia::RetornoLiquidado);
    }
    EXPECT_EQ(Trim(lidos[1].SeuNumero), u"SEU-2");
}

TEST_F(TKitBancoItauCnab240Test, RefusedReturnChangesNothing) {
    Titulo();
    QStringList remessa = itau240teste::Registros(Remessa());
    remessa.removeLast();
    const QStringList bom = itau240teste::Retorno(remessa);
    const TRetornoRecusado casos[] = {
        {2, 82, "0000000000150X5",
         "Linha 3, coluna 95 do arquivo de retorno: o campo Valor Nominal do Título (posições 82 a 96) deveria ter só "
         "algarismos e tem \"0000000000150X5\".\r\nVerifique se o arquivo é um retorno CNAB 240 do BANCO ITAU SA e "
         "se não foi alterado; nada foi lido dele."},
        {3, 146, "2112202X",
         "Linha 4 do arquivo de retorno: o campo Data do Crédito (posições 146 a 153) deveria ser numérico e contém "
         "\"2112202X\".\r\nVerifique se o arquivo é um retorno do Itaú e se não foi alterado."},
        {2, 58, "X",
         "Linha 3 do arquivo de retorno: o campo Característica da Cobrança (posição 58) deveria ser numérico e "
         "contém \"X\".\r\nVerifique se o arquivo é um retorno do Itaú e se não foi alterado."},
        {4, 241, "0",
         "Linha 5 do arquivo de retorno tem 241 caracteres; o layout CNAB 240 exige 240.\r\nVerifique se o arquivo "
         "é um retorno CNAB 240 do Itaú e se não foi alterado."},
    };
    ConferirRecusas(bom, casos, [&](const QStringList& Linhas) { Itau().LerRetorno240(Linhas); });
}

TEST_F(TKitBancoItauCnab240Test, FullOwnNumberReadKeepsLaterBarcodes) {
    Titulo();
    QStringList remessa = itau240teste::Registros(Remessa());
    remessa.removeLast();
    Boleto.LerNossoNumeroCompleto = true;
    Ler(itau240teste::Retorno(remessa));
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NossoNumero(), u"000000016");

    EXPECT_EQ(Itau().TamanhoMaximoNossoNum, 8);
    TKitTitulo& novo = Titulo();
    novo.SetVencimento(EncodeDate(2025, 3, 15));
    novo.SetValorDocumento(Currency(150));
    EXPECT_EQ(Boleto.Banco().MontarCodigoBarras(novo), u"34197102100000150001090000000160057123456000");
}

TEST_F(TKitBancoItauCnab240Test, DamagedReturnsAreRefusedWhole) {
    TresTitulos();
    QStringList remessa = itau240teste::Registros(Remessa());
    remessa.removeLast();
    ConferirRetornosAdulterados(Boleto, {itau240teste::Retorno(remessa), 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { Itau().LerRetorno240(Linhas); });
}
