// The demo's counters stand where a shop's would: for every series its own
// documents use, the counter is at the greatest number used or past it, so the
// next document never repeats one of the demo's numbers; and the next NF-e of
// a series is not one the fake SEFAZ answers by script (denied, rejected, late).
#include "EstacaoDemo.h"

#include <QdTesting.h>
#include <Variants.h>

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace tst_NumeracaoDemo_impl {

// The counters the schema holds and the documents each numbers: a table of
// environment and series per electronic model, or a column of the company's row.
struct TContadorSerie {
    const char* Tabela;
    const char* Coluna;
    const char* Modelo;
    const char* ColunaAmbiente;  // the company's environment for the model in TABPARAM
};
const TContadorSerie kPorSerie[] = {
    {"ULTIMOS_NUMEROS_NFE", "NUM_NOTA", "55", "AMBIENTE"},
    {"ULTIMOS_NUMEROS_NFCE", "NUM_NOTA", "65", "NFCE_AMBIENTE"},
    {"ULTIMOS_NUMEROS_MDFE", "NUM_DOC", "58", "AMBIENTE"},
};
struct TContadorEmpresa {
    const char* Coluna;
    const char* Modelo;
};
const TContadorEmpresa kPorEmpresa[] = {{"ULT_NOTA", "01"}, {"ULT_CUPOM", "37"}, {"ULT_ROMANEIO", "00"}};

// The numbers the fake SEFAZ answers other than "authorised".
bool Roteirizado(int Numero) { return (Numero >= 2 && Numero <= 18) || Numero == 5391 || Numero == 5392; }

bool SerieNumerica(const QString& Serie, int& Numero) {
    bool ok = false;
    Numero = Serie.trimmed().toInt(&ok);
    return ok && !Serie.trimmed().isEmpty();
}

class TNumeracaoDemoTest : public TEstacaoDemo {
protected:
    // The company's environment for the model's column, or the first company's
    // for a company without settings; 0 when neither has one.
    int AmbienteDaEmpresa(const QString& Empresa, const char* Coluna) {
        for (const QString& e : {Empresa, QStringLiteral("1")}) {
            const QString a =
                Linhas(QStringLiteral("select %1 from tabparam where acodempresa = :e").arg(QLatin1String(Coluna)),
                       {{QStringLiteral("e"), e}});
            if (!a.isEmpty()) return a.toInt();
        }
        return 0;
    }
    // Whether the company issued the note: its flag, or an exit left unflagged.
    static bool Propria(const QVariant& Emitida, const QVariant& Tipo) {
        const QString e = VarToStr(Emitida).trimmed();
        return e == u"T" || (e.isEmpty() && VarToStr(Tipo).trimmed() == u"S");
    }
};

}  // namespace tst_NumeracaoDemo_impl

using namespace tst_NumeracaoDemo_impl;

// A counter table the schema adds is numbered here, or this test says it is not.
TEST_F(TNumeracaoDemoTest, EveryCounterTableOfTheSchemaIsChecked) {
    QSet<QString> conhecidas{QStringLiteral("ULTIMOS_NUMEROS")};
    for (const TContadorSerie& c : kPorSerie) conhecidas << QLatin1String(c.Tabela);
    for (const fb::Row& r : Consultar(QStringLiteral("select trim(rdb$relation_name) from rdb$relations where "
                                                     "rdb$system_flag = 0 and rdb$relation_name starting with "
                                                     "'ULTIMOS_NUMEROS'")))
        EXPECT_TRUE(conhecidas.contains(VarToStr(r[0]))) << VarToStr(r[0]).toStdString();
}

TEST_F(TNumeracaoDemoTest, EachSeriesCounterIsAtOrPastTheDemosGreatestNumberInIt) {
    int series = 0;
    for (const TContadorSerie& c : kPorSerie) {
        SCOPED_TRACE(c.Tabela);
        // (environment, series) -> greatest number the demo spent there.
        QMap<std::pair<int, int>, int> usados;
        const auto usar = [&](int Ambiente, int Serie, int Numero) {
            auto& n = usados[{Ambiente, Serie}];
            n = std::max(n, Numero);
        };
        for (const fb::Row& r :
             Consultar(QStringLiteral("select acodempresa, ambiente, serie, documento, emitida, tipo from notas "
                                      "where modelo = :modelo"),
                       {{QStringLiteral("modelo"), QLatin1String(c.Modelo)}})) {
            int serie = 0;
            if (!Propria(r[4], r[5]) || !SerieNumerica(VarToStr(r[2]), serie)) continue;
            const int ambiente =
                r[1].isNull() ? AmbienteDaEmpresa(VarToStr(r[0]).trimmed(), c.ColunaAmbiente) : r[1].toInt();
            usar(ambiente, serie, r[3].toInt());
        }
        for (const fb::Row& r : Consultar(QStringLiteral("select acodempresa, serie, doc_fin from nfe_inutilizadas "
                                                         "where modelo = :modelo"),
                                          {{QStringLiteral("modelo"), QLatin1String(c.Modelo)}})) {
            int serie = 0;
            if (!SerieNumerica(VarToStr(r[1]), serie)) continue;
            usar(AmbienteDaEmpresa(VarToStr(r[0]).trimmed(), c.ColunaAmbiente), serie,
                 VarToStr(r[2]).trimmed().toInt());
        }
        for (auto u = usados.cbegin(); u != usados.cend(); ++u) {
            ++series;
            const QString contador =
                Linhas(QStringLiteral("select coalesce(%1, 0) from %2 where ambiente = :a and num_serie = :s")
                           .arg(QLatin1String(c.Coluna), QLatin1String(c.Tabela)),
                       {{QStringLiteral("a"), u.key().first}, {QStringLiteral("s"), u.key().second}});
            const std::string onde = "ambiente " + std::to_string(u.key().first) + ", série " +
                                     std::to_string(u.key().second) + ", maior número " + std::to_string(u.value());
            if (contador.isEmpty()) {
                ADD_FAILURE() << onde << ": sem contador";
                continue;
            }
            EXPECT_GE(contador.toInt(), u.value()) << onde;
            EXPECT_FALSE(Roteirizado(contador.toInt() + 1)) << onde << ": próximo " << contador.toInt() + 1;
        }
    }
    // The demo's notes are there to be numbered past: NF-e and NFC-e series.
    EXPECT_GE(series, 2);
}

TEST_F(TNumeracaoDemoTest, EachCompanysCounterIsAtOrPastItsGreatestNumberOfTheModel) {
    for (const TContadorEmpresa& c : kPorEmpresa)
        for (const fb::Row& r : Consultar(QStringLiteral("select acodempresa, documento, emitida, tipo from notas "
                                                         "where modelo = :modelo"),
                                          {{QStringLiteral("modelo"), QLatin1String(c.Modelo)}})) {
            if (!Propria(r[2], r[3])) continue;
            const QString empresa = VarToStr(r[0]).trimmed();
            const QString contador = Linhas(QStringLiteral("select coalesce(%1, 0) from ultimos_numeros where "
                                                           "acodempresa = :e")
                                                .arg(QLatin1String(c.Coluna)),
                                            {{QStringLiteral("e"), empresa}});
            EXPECT_GE(contador.toInt(), r[1].toInt())
                << c.Coluna << ", empresa " << empresa.toStdString() << ", modelo " << c.Modelo;
        }
}
