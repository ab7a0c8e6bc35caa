#include "BancoNegocio.h"

#include <dmFeriados.h>

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

namespace tst_dmFeriados_impl {

class TFeriadosTest : public TBancoNegocio {
protected:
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
