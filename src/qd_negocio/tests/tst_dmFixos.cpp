#include "BancoNegocio.h"

#include <dmFixos.h>

#include <SysUtils.h>
#include <uAppCore.h>

#include <QDate>

#include <gtest/gtest.h>

namespace tst_dmFixos_impl {

// Receivables and payables differ only in their tables: every behaviour runs
// on both.
struct TTipoFixo {
    const char* Fixos;
    const char* Titulos;
    const char* Pessoa;    // column in both tables
    const char* Cadastro;  // insert of a person with code :c
    int (*Gerar)(int, int, TDateTime);
};

const TTipoFixo Tipos[] = {
    {"RECBTOS_FIXOS", "CONTASRECEBER", "CLIENTE_ID", "insert into cliente (acodcliente) values (:c)",
     GerarRecebimentosFixos},
    {"PGTOS_FIXOS", "CONTASPAGAR", "FORNECEDOR_ID", "insert into fornecedor (acodfornecedor) values (:c)",
     GerarPagamentosFixos},
};

class TFixosTest : public TBancoNegocio {
protected:
    void NovaPessoa(const TTipoFixo& T, int Codigo) {
        Executar(QString::fromLatin1(T.Cadastro), {{QStringLiteral("c"), Codigo}});
    }
    void NovoFixo(const TTipoFixo& T, int Id, int Pessoa, double Valor, int Dia, const char* Ativo = "T",
                  const char* Empresa = "1") {
        Executar(QStringLiteral("insert into %1 (id, acodempresa, descricao, %2, valor, dia_vencto, lativo, "
                                "categoria_id) values (:i, :e, :d, :p, :v, :dia, :a, 7)")
                     .arg(QString::fromLatin1(T.Fixos), QString::fromLatin1(T.Pessoa)),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), QStringLiteral("ALUGUEL %1").arg(Id)},
                  {QStringLiteral("p"), Pessoa},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("dia"), Dia},
                  {QStringLiteral("a"), QString::fromLatin1(Ativo)}});
    }
    // fixo_id, due date (ISO text), value, person, status, company, category, note: by fixo_id then due date.
    QList<fb::Row> Titulos(const TTipoFixo& T) {
        return Consultar(QStringLiteral("select fixo_id, cast(data_vencto as varchar(10)), cast(valor_nominal as "
                                        "double precision), %1, status, acodempresa, "
                                        "categoria_id, observacao from %2 order by fixo_id, data_vencto")
                             .arg(QString::fromLatin1(T.Pessoa), QString::fromLatin1(T.Titulos)));
    }
};

}  // namespace tst_dmFixos_impl

using namespace tst_dmFixos_impl;

// February 2027 (28 days), from the 5th at 14:30: inactive rows, other
// companies' rows and days before the 5th make nothing; the 5th itself
// counts whatever the time; day 31 falls on the 28th.
TEST_F(TFixosTest, GeneratesTheMonthsTitlesOfActiveRowsFromTheStartDate) {
    struct Caso {
        int Id, Pessoa;
        double Valor;
        int Dia;
        const char* Ativo;
        const char* Empresa;
        int DiaEsperado;  // 0: no title
    };
    const Caso Casos[] = {
        {1, 10, 100.50, 10, "T", "1", 10}, {2, 11, 250.00, 31, "T", "1", 28}, {3, 10, 80.00, 15, "F", "1", 0},
        {4, 10, 60.00, 3, "T", "1", 0},    {5, 11, 45.25, 5, "T", "1", 5},    {6, 10, 99.00, 12, "T", "2", 0},
    };
    for (const TTipoFixo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        NovaPessoa(T, 11);
        for (const Caso& c : Casos) NovoFixo(T, c.Id, c.Pessoa, c.Valor, c.Dia, c.Ativo, c.Empresa);
        const int gerados = T.Gerar(2, 2027, EncodeDateTime(2027, 2, 5, 14, 30, 0, 0));

        QList<fb::Row> Esperadas;
        for (const Caso& c : Casos)
            if (c.DiaEsperado) Esperadas.append({c.Id, QDate(2027, 2, c.DiaEsperado), c.Valor, c.Pessoa});
        const auto Linhas = Titulos(T);
        ASSERT_EQ(Linhas.size(), Esperadas.size());
        EXPECT_EQ(gerados, Esperadas.size());
        for (qsizetype i = 0; i < Linhas.size(); ++i) {
            SCOPED_TRACE(Esperadas[i][0].toInt());
            const auto& L = Linhas[i];
            EXPECT_EQ(L[0].toInt(), Esperadas[i][0].toInt());
            EXPECT_EQ(L[1].toString(), Esperadas[i][1].toDate().toString(Qt::ISODate));
            EXPECT_DOUBLE_EQ(L[2].toDouble(), Esperadas[i][2].toDouble());
            EXPECT_EQ(L[3].toInt(), Esperadas[i][3].toInt());
            EXPECT_EQ(L[4].toString(), QStringLiteral("A"));
            EXPECT_EQ(L[5].toString().trimmed(), QStringLiteral("1"));
            EXPECT_EQ(L[6].toInt(), 7);
            EXPECT_EQ(L[7].toString(), QStringLiteral("ALUGUEL %1").arg(Esperadas[i][0].toInt()));
        }
    }
}

// Running a month again adds nothing; the previous month's title of the same
// row does not stop the next month's.
TEST_F(TFixosTest, ASecondRunOfTheSameMonthAddsNothing) {
    for (const TTipoFixo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        NovoFixo(T, 1, 10, 100, 10);
        NovoFixo(T, 2, 10, 200, 31);
        EXPECT_EQ(T.Gerar(1, 2027, EncodeDate(2027, 1, 1)), 2);
        EXPECT_EQ(T.Gerar(2, 2027, EncodeDate(2027, 2, 1)), 2);
        EXPECT_EQ(T.Gerar(2, 2027, EncodeDate(2027, 2, 1)), 0);
        const auto Linhas = Titulos(T);
        ASSERT_EQ(Linhas.size(), 4);
        const QDate Vencimentos[] = {QDate(2027, 1, 10), QDate(2027, 2, 10), QDate(2027, 1, 31), QDate(2027, 2, 28)};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Linhas[i][1].toString(), Vencimentos[i].toString(Qt::ISODate)) << i;
    }
}

// A row pointing at a person that does not exist stops the generation with a
// message and takes back the titles already made in the same run.
TEST_F(TFixosTest, AMissingPersonMidwayLeavesNoTitle) {
    for (const TTipoFixo& T : Tipos) {
        SCOPED_TRACE(T.Fixos);
        NovaPessoa(T, 10);
        NovoFixo(T, 1, 10, 100, 10);
        NovoFixo(T, 2, 99, 200, 20);
        EXPECT_THROW(T.Gerar(3, 2027, EncodeDate(2027, 3, 1)), uAppCore::EValidationError);
        EXPECT_TRUE(Titulos(T).isEmpty());
    }
}

TEST_F(TFixosTest, AnInvalidMonthIsRefused) {
    for (int Mes : {0, 13}) {
        SCOPED_TRACE(Mes);
        EXPECT_THROW(GerarRecebimentosFixos(Mes, 2027, EncodeDate(2027, 1, 1)), uAppCore::EValidationError);
    }
}
