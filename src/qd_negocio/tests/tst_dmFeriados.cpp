#include "BancoNegocio.h"

#include <dmFeriados.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_dmFeriados_impl {

class TFeriadosTest : public TBancoNegocio {
protected:
    ~TFeriadosTest() override { TFeriados::LiberarCache(); }
    void NovoFeriado(int Id, const char* Empresa, TDateTime Data) {
        Executar(QStringLiteral("insert into feriados (id, acodempresa, adescricao, data) values (:i, :e, 'F', :d)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), QDate(1899, 12, 30).addDays(qint64(double(Data)))}});
    }
};

// Only the current company's dates, in date order; a second load starts over.
TEST_F(TFeriadosTest, InicializarCacheLoadsTheCurrentCompanysDatesOnly) {
    const TDateTime Natal = EncodeDate(2026, 12, 25), Ano = EncodeDate(2027, 1, 1),
                    Tiradentes = EncodeDate(2026, 4, 21);
    NovoFeriado(1, "1", Natal);
    NovoFeriado(2, "1", Tiradentes);
    NovoFeriado(3, "2", Ano);
    struct {
        const char* Empresa;
        QList<TDateTime> Datas;
    } const casos[] = {{"1", {Tiradentes, Natal}}, {"2", {Ano}}, {"3", {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa);
        TFeriados::InicializarCache();
        EXPECT_TRUE(TFeriados::CacheCarregado());
        EXPECT_EQ(TFeriados::DatasEmCache(), c.Datas);
    }
}

}  // namespace tst_dmFeriados_impl

using namespace tst_dmFeriados_impl;

// Each case is run twice: on the table and on the cache, which must agree.
// March 2026: Saturday 7th and Sunday 8th; Thursday 19th and Friday 20th
// holidays; Monday 30th a holiday.
TEST_F(TFeriadosTest, ProximoDiaUtilSkipsWeekendsAndHolidaysUntilABusinessDay) {
    NovoFeriado(1, "1", EncodeDate(2026, 3, 19));
    NovoFeriado(2, "1", EncodeDate(2026, 3, 20));
    NovoFeriado(3, "1", EncodeDate(2026, 3, 30));
    NovoFeriado(4, "2", EncodeDate(2026, 3, 10));  // another company's
    struct Caso {
        TDateTime Data;
        TDateTime Esperado;
        const char* Nota;
    } const casos[] = {
        {EncodeDate(2026, 3, 6), EncodeDate(2026, 3, 9), "Friday"},
        {EncodeDate(2026, 3, 7), EncodeDate(2026, 3, 9), "Saturday"},
        {EncodeDate(2026, 3, 8), EncodeDate(2026, 3, 9), "Sunday"},
        {EncodeDate(2026, 3, 28), EncodeDate(2026, 3, 31), "Saturday before a Monday holiday"},
        {EncodeDate(2026, 3, 18), EncodeDate(2026, 3, 23), "Thursday and Friday holidays"},
        {EncodeDate(2026, 3, 9), EncodeDate(2026, 3, 10), "another company's holiday"},
        {EncodeDateTime(2026, 3, 18, 14, 30, 0, 0), EncodeDate(2026, 3, 23), "a time of day"},
        {EncodeDateTime(2026, 3, 10, 23, 59, 0, 0), EncodeDate(2026, 3, 11), "a business day"},
    };
    for (bool Cache : {false, true}) {
        if (Cache) TFeriados::InicializarCache();
        for (const Caso& c : casos) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1, cache %2").arg(QString::fromLatin1(c.Nota)).arg(Cache)));
            EXPECT_EQ(TFeriados::ProximoDiaUtil(c.Data), c.Esperado);
        }
    }
}

// The effective due date is the next business day after the day before.
TEST_F(TFeriadosTest, ABusinessDueDateStaysItsOwnEffectiveDate) {
    NovoFeriado(1, "1", EncodeDate(2026, 3, 19));
    EXPECT_EQ(TFeriados::ProximoDiaUtil(EncodeDate(2026, 3, 17) - 1), EncodeDate(2026, 3, 17));
    EXPECT_EQ(TFeriados::ProximoDiaUtil(EncodeDate(2026, 3, 19) - 1), EncodeDate(2026, 3, 20));
}

// A cache loaded for one company never answers for another.
TEST_F(TFeriadosTest, EFeriadoAnswersForTheCurrentCompany) {
    NovoFeriado(1, "1", EncodeDate(2026, 12, 25));
    NovoFeriado(2, "2", EncodeDate(2026, 11, 20));
    TFeriados::InicializarCache();
    DefinirEmpresa("2");
    EXPECT_TRUE(TFeriados::EFeriado(EncodeDateTime(2026, 11, 20, 9, 0, 0, 0)));
    EXPECT_FALSE(TFeriados::EFeriado(EncodeDate(2026, 12, 25)));
}

// Look-ups by date bind it and see the current company only.
TEST_F(TFeriadosTest, FindByKeyAndCheckExistSeeTheCurrentCompanysDate) {
    NovoFeriado(1, "1", EncodeDate(2026, 12, 25));
    NovoFeriado(2, "2", EncodeDate(2026, 11, 20));
    TFeriados Feriados;
    struct {
        QVariant Chave;
        bool Achou;
    } const casos[] = {{QStringLiteral("25/12/2026"), true},
                       {QVariant::fromValue(EncodeDate(2026, 12, 25)), true},
                       {QStringLiteral("20/11/2026"), false},
                       {QStringLiteral("24/12/2026"), false},
                       {QStringLiteral("25/12/2026' or '1'='1"), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.Chave.toString()));
        bool Achou = false;
        try {
            Achou = Feriados.FindByKey(c.Chave);
        } catch (const EConvertError&) {
        }
        EXPECT_EQ(Achou, c.Achou);
        try {
            Achou = Feriados.CheckExist(c.Chave);
        } catch (const EConvertError&) {
        }
        EXPECT_EQ(Achou, c.Achou);
    }
}

// peso_dia is a share of a working day: 0 to 1 inclusive. A refused value
// leaves the previous one.
TEST_F(TFeriadosTest, PesoDiaAcceptsZeroToOne) {
    TFeriados Feriados;
    Feriados.FindByKey(QVariant());
    Feriados.Insert();
    TField& Peso = Feriados.FieldByName(QStringLiteral("peso_dia"));
    EXPECT_EQ(Peso.AsFloat(), 0.0);
    struct {
        QVariant Valor;
        const char* Erro;  // nullptr: accepted
    } const casos[] = {
        {0.0, nullptr},
        {0.5, nullptr},
        {1.0, nullptr},
        {-0.01, "Valor fora da faixa para o campo (Peso/Dia). Faixa de valores válidos: Entre 0 e 1"},
        {1.01, "Valor fora da faixa para o campo (Peso/Dia). Faixa de valores válidos: Entre 0 e 1"},
        {QVariant(), "Campo requerido (Peso/Dia). Faixa de valores válidos: Entre 0 e 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(qPrintable(c.Valor.toString()));
        Peso.SetAsFloat(0.25);
        try {
            Peso.SetValue(c.Valor);
            EXPECT_EQ(c.Erro, nullptr);
            EXPECT_EQ(Peso.AsFloat(), c.Valor.toDouble());
        } catch (const uAppCore::EValidationError& E) {
            ASSERT_NE(c.Erro, nullptr);
            EXPECT_EQ(E.Message(), QString::fromUtf8(c.Erro));
            EXPECT_EQ(Peso.AsFloat(), 0.25);
        }
    }
}
