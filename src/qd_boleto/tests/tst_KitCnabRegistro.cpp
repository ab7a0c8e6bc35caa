// The CNAB record engine: each kind of field written as the layouts define
// it (N: digits, zeros on the left; A: blanks on the right), and every
// value or table that does not fit refused with the record and field named.
#include <KitBoletoException.h>
#include <KitBoletoUtil.h>
#include <KitCnabRegistro.h>

#include <SysUtils.h>

#include <gtest/gtest.h>

namespace {

using namespace KitCnabRegistro;

TEST(KitCnabRegistro, EachKindFillsItsField) {
    const struct {
        TCampoCnab Campo;
        const char* Escrito;
    } casos[] = {
        {Inteiro(1, 6, "Sequencial", 42), "000042"},
        {Digitos(1, 15, "Inscrição", QStringLiteral("11.222.333/0001-81")), "011222333000181"},
        {Digitos(1, 8, "CEP", QStringLiteral("01310-100")), "01310100"},
        {Digitos(1, 3, "Banco Correspondente", QString()), "000"},   // left blank: zeros
        {Zeros(1, 4, "Lote"), "0000"},
        {Texto(1, 8, "Nome", QStringLiteral("Ana")), "Ana     "},
        {Texto(1, 5, "Nome", QStringLiteral("Maria Silva")), "Maria"},   // a name keeps what fits
        {Codigo(1, 6, "Seu Número", QStringLiteral("NF-1")), "NF-1  "},
        {Brancos(1, 3), "   "},
        {Data(1, 8, "Vencimento", EncodeDate(2027, 1, 15)), "15012027"},
        {Data(1, 6, "Vencimento", EncodeDate(2027, 1, 15)), "150127"},
        {Data(1, 8, "Data do Desconto", TDateTime()), "00000000"},
        {Valor(1, 13, "Valor", Currency(1234.56)), "0000000123456"},
        {Valor(1, 13, "Valor", Currency::FromUnits(1234565)), "0000000012346"},   // ties to even
        {Fixo(1, 3, "Operação", QStringLiteral("R01")), "R01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Escrito);
        const int tamanho = c.Campo.Tamanho;
        EXPECT_EQ(MontarRegistro(QStringLiteral("Teste"), tamanho, {c.Campo}), QString::fromUtf8(c.Escrito));
    }
}

// A value that does not fit is refused, never cut: a cut number, code or
// amount would name another title or another sum.
TEST(KitCnabRegistro, WhatDoesNotFitIsRefusedNamingRecordAndField) {
    const struct {
        std::vector<TCampoCnab> Campos;
        int Tamanho;
        const char* Mensagem;
    } casos[] = {
        {{Inteiro(1, 3, "Prazo", 1234)}, 3,
         "Remessa, registro Segmento P: o campo \"Prazo\" (posição 1, 3 caracteres) não comporta o número 1234."},
        {{Inteiro(1, 3, "Prazo", -1)}, 3,
         "Remessa, registro Segmento P: o campo \"Prazo\" (posição 1, 3 caracteres) aceita só dígitos, e não \"-1\"."},
        {{Codigo(1, 4, "Seu Número", QStringLiteral("NF-12345"))}, 4,
         "Remessa, registro Segmento P: o campo \"Seu Número\" (posição 1, 4 caracteres) não comporta \"NF-12345\"."},
        {{Valor(1, 13, "Valor do Título", Currency(100000000000.0))}, 13,
         "Remessa, registro Segmento P: o campo \"Valor do Título\" (posição 1, 13 caracteres) não comporta o valor "
         "100.000.000.000,00."},
        {{Valor(1, 13, "Abatimento", Currency(-1))}, 13,
         "Remessa, registro Segmento P: o campo \"Abatimento\" (posição 1, 13 caracteres) não comporta o valor -1,00."},
        {{Fixo(1, 2, "Operação", QStringLiteral("R"))}, 2,
         "Remessa, registro Segmento P: o campo \"Operação\" (posição 1, 2 caracteres) não tem o tamanho de \"R\"."},
        // The table itself: a gap, an overlap, a short record.
        {{Brancos(1, 3), Brancos(5, 2)}, 6,
         "Remessa, registro Segmento P: o campo \"Uso Exclusivo FEBRABAN/CNAB\" começa na posição 5, e não na 4."},
        {{Brancos(1, 3), Brancos(3, 3)}, 5,
         "Remessa, registro Segmento P: o campo \"Uso Exclusivo FEBRABAN/CNAB\" começa na posição 3, e não na 4."},
        {{Brancos(1, 3)}, 240, "Remessa, registro Segmento P: os campos somam 3 caracteres, e não 240."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        try {
            MontarRegistro(QStringLiteral("Segmento P"), c.Tamanho, c.Campos);
            ADD_FAILURE() << "aceito";
        } catch (const EKitBoleto& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

// Every writer's amounts go through the one format: a sum of more digits
// than the field was cut to its first digits, a negative one kept its sign.
TEST(KitCnabRegistro, TheWritersAmountFormatRefusesWhatDoesNotFit) {
    EXPECT_EQ(KitBoletoUtil::CnabDinheiro(Currency(99999999999.99), 13), u"9999999999999");
    EXPECT_THROW(KitBoletoUtil::CnabDinheiro(Currency(100000000000.0), 13), EKitBoleto);
    EXPECT_THROW(KitBoletoUtil::CnabDinheiro(Currency(-0.01), 15), EKitBoleto);
}

// A number the writers put in a field of their own (a count of days, a
// code, a record's sequence) fills it with zeros; one longer than the field
// or negative was cut to its first characters ("0-5", "12" of 120 days) and
// is refused, naming the field.
TEST(KitCnabRegistro, ANumberThatDoesNotFitItsFieldIsRefused) {
    const struct {
        qint64 Valor;
        int Tamanho;
        const char* Esperado;  // empty: refused
    } casos[] = {
        {7, 3, "007"},
        {999, 3, "999"},
        {0, 2, "00"},
        {1000, 3, ""},
        {120, 2, ""},
        {-5, 3, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        if (*c.Esperado) {
            EXPECT_EQ(KitBoletoUtil::CnabNumero(c.Valor, c.Tamanho, "Dias para Protesto"), QLatin1String(c.Esperado));
            continue;
        }
        try {
            KitBoletoUtil::CnabNumero(c.Valor, c.Tamanho, "Dias para Protesto");
            ADD_FAILURE() << "aceito";
        } catch (const EKitBoleto& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("O número %1 não cabe no campo \"Dias para Protesto\" da remessa, de %2 "
                                                  "algarismos sem sinal.")
                                       .arg(c.Valor)
                                       .arg(c.Tamanho));
        }
    }
}

// The last record number a CNAB 240 batch holds, and the first it cannot.
TEST(KitCnabRegistro, ABatchRecordNumberPast99999IsRefused) {
    EXPECT_EQ(KitBoletoUtil::CnabRegistroLote(1), u"00001");
    EXPECT_EQ(KitBoletoUtil::CnabRegistroLote(99999), u"99999");
    try {
        KitBoletoUtil::CnabRegistroLote(100000);
        ADD_FAILURE() << "aceito";
    } catch (const EKitBoleto& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A remessa CNAB 240 passaria de 99.999 registros no lote; divida os títulos "
                                              "em mais de uma remessa."));
    }
}

TEST(KitCnabRegistro, AnEmptyOrWronglySizedLineIsNoRecord) {
    EXPECT_NO_THROW(ConferirLinhaRemessa(QString(240, u'0'), 3, 240, QStringLiteral("Banestes")));
    const struct {
        QString Linha;
        const char* Mensagem;
    } casos[] = {
        {QString(), "A remessa CNAB 240 do Banestes sairia com a linha 3 vazia; nenhum arquivo foi gravado."},
        {QString(240, u' '), "A remessa CNAB 240 do Banestes sairia com a linha 3 vazia; nenhum arquivo foi gravado."},
        {QString(239, u'0'),
         "A remessa CNAB 240 do Banestes sairia com a linha 3 com 239 caracteres em vez de 240; nenhum arquivo foi "
         "gravado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        try {
            ConferirLinhaRemessa(c.Linha, 3, 240, QStringLiteral("Banestes"));
            ADD_FAILURE() << "aceita";
        } catch (const EKitBoleto& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

}  // namespace
