// The financial launches' query: which entries each search finds, of the
// company in use only, every value bound.
#include "BancoContabil.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uConsultaLancFinanceiros.h>
#include <ztIBQuery.h>

#include <functional>

#include <gtest/gtest.h>

namespace tst_uConsultaLancFinanceiros_impl {

// Today: the rent at midnight, a deposit with its bank fee (two entries) at
// 10:30, the branch's sale; yesterday a fee.
class TConsultaLancFinanceirosTest : public TBancoContabil {
protected:
    TConsultaLancFinanceirosTest() {
        const QString hoje = QDate::currentDate().toString(Qt::ISODate);
        const QString ontem = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
        const struct {
            int Id;
            const char* Descricao;
            QString Ocorrencia;
            int Empresa;
        } transacoes[] = {{1, "ALUGUEL DE MAIO", hoje + QStringLiteral(" 00:00:00"), 1},
                          {2, "DEPOSITO E TARIFA", hoje + QStringLiteral(" 10:30:00"), 1},
                          {3, "VENDA DA FILIAL", hoje + QStringLiteral(" 11:00:00"), 2},
                          {4, "TARIFA DE ONTEM", ontem + QStringLiteral(" 09:00:00"), 1}};
        for (const auto& t : transacoes)
            Executar(QStringLiteral("insert into contas_contabeis_trans (row_id, descricao, dt_ocorrencia, "
                                    "empresa_id) values (:i, :d, :o, :e)"),
                     {{QStringLiteral("i"), t.Id},
                      {QStringLiteral("d"), QString::fromLatin1(t.Descricao)},
                      {QStringLiteral("o"), t.Ocorrencia},
                      {QStringLiteral("e"), t.Empresa}});
        const struct {
            int Id, Transacao, Debito, Credito;
            const char* Valor;
        } lancamentos[] = {{1, 1, 4, 2, "1000.00"}, {2, 2, 3, 2, "500.00"}, {3, 2, 4, 3, "12.50"},
                           {4, 3, 2, 4, "300.00"},  {5, 4, 4, 3, "7.90"}};
        for (const auto& l : lancamentos)
            Executar(QStringLiteral("insert into contas_contabeis_lanc (row_id, codempresa, data, valor, "
                                    "conta_deb_id, conta_cred_id, transacao_id) values (:i, 1, current_date, "
                                    ":v, :d, :c, :t)"),
                     {{QStringLiteral("i"), l.Id},
                      {QStringLiteral("v"), QString::fromLatin1(l.Valor)},
                      {QStringLiteral("d"), l.Debito},
                      {QStringLiteral("c"), l.Credito},
                      {QStringLiteral("t"), l.Transacao}});
    }
    // "code:origin>destination value" per row, in the query's order.
    static QString Linhas(const TConsultaLancFinanceiros& Consulta) {
        TztIBQuery q;
        q.SetDatabase(&Connection->GetDatabase());
        q.SetTransaction(&Connection->GetTransaction());
        Consulta.Aplicar(q);
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << QStringLiteral("%1:%2>%3 %4")
                     .arg(q.FieldByName(QStringLiteral("CODIGO")).AsString(),
                          q.FieldByName(QStringLiteral("CONTAORIGEM")).AsString(),
                          q.FieldByName(QStringLiteral("CONTADESTINO")).AsString(),
                          QString::number(q.FieldByName(QStringLiteral("VALOR")).AsFloat(), 'f', 2));
        Consulta.Aplicar(q, true);
        q.Open();
        EXPECT_EQ(q.FieldByName(QStringLiteral("QTD")).AsInteger(), l.size()) << "the count takes the same conditions";
        return l.join(u';');
    }
    static TDateTime Hoje() { return FromQDate(QDate::currentDate()); }
};

}  // namespace tst_uConsultaLancFinanceiros_impl

using namespace tst_uConsultaLancFinanceiros_impl;

// Account 2 is the cash (1.1.01.01), 3 the bank (1.1.01.02), 4 the rent (3.1):
// the debited account is the origin.
TEST_F(TConsultaLancFinanceirosTest, SimpleSearchesAsATable) {
    const struct {
        int Campo;
        const char* Texto;
        bool Semelhantes;
        const char* Esperado;
    } casos[] = {
        {clfCodigo, "2", true, "2:1.1.01.02>1.1.01.01 500.00;2:3.1>1.1.01.02 12.50"},
        {clfCodigo, "3", true, ""},  // the branch's
        {clfCodigo, "dois", true, ""},
        {clfContaOrigem, "1.1.01", true, "2:1.1.01.02>1.1.01.01 500.00"},
        {clfContaOrigem, "1.1.01", false, ""},
        {clfContaDestino, "1.1.01.02", false, "2:3.1>1.1.01.02 12.50;4:3.1>1.1.01.02 7.90"},
        {clfValor, "1.000,00", true, "1:3.1>1.1.01.01 1000.00"},
        {clfValor, "12,5", false, "2:3.1>1.1.01.02 12.50"},
        {clfValor, "doze", true, ""},
        {clfObservacao, "tarifa", true, "4:3.1>1.1.01.02 7.90"},
        {clfObservacao, "%TARIFA", true, "2:1.1.01.02>1.1.01.01 500.00;2:3.1>1.1.01.02 12.50"},
        {clfObservacao, "TARIFA", false, ""},
        {clfObservacao, "D'OESTE", true, ""},
    };
    TConsultaLancFinanceiros consulta(1);
    EXPECT_EQ(Linhas(consulta), QString()) << "opens empty";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        consulta.PesquisaSimples(c.Campo, QString::fromUtf8(c.Texto), c.Semelhantes, false);
        EXPECT_EQ(Linhas(consulta), QString::fromLatin1(c.Esperado));
    }
    EXPECT_TRUE(TConsultaLancFinanceiros::FaltaTexto(clfCodigo, QStringLiteral("  ")));
    EXPECT_FALSE(TConsultaLancFinanceiros::FaltaTexto(clfObservacao, QString()));
}

TEST_F(TConsultaLancFinanceirosTest, WithinTheResultTheSearchesCombine) {
    TConsultaLancFinanceiros consulta(1);
    consulta.PesquisaSimples(clfContaOrigem, QStringLiteral("3"), true, false);
    EXPECT_EQ(Linhas(consulta),
              QStringLiteral("1:3.1>1.1.01.01 1000.00;2:3.1>1.1.01.02 12.50;4:3.1>1.1.01.02 7.90"));
    consulta.PesquisaSimples(clfContaDestino, QStringLiteral("1.1.01.02"), true, true);
    EXPECT_EQ(Linhas(consulta), QStringLiteral("2:3.1>1.1.01.02 12.50;4:3.1>1.1.01.02 7.90"));
    consulta.PesquisaSimples(clfContaDestino, QStringLiteral("1.1.01.01"), true, false);
    EXPECT_EQ(Linhas(consulta), QStringLiteral("1:3.1>1.1.01.01 1000.00;2:1.1.01.02>1.1.01.01 500.00"));
}

TEST_F(TConsultaLancFinanceirosTest, EachCompanySeesItsOwnTransactions) {
    TConsultaLancFinanceiros filial(2);
    filial.PesquisaAvancada({});
    EXPECT_EQ(Linhas(filial), QStringLiteral("3:1.1.01.01>3.1 300.00"));
    filial.PesquisaSimples(clfCodigo, QStringLiteral("1"), true, false);
    EXPECT_EQ(Linhas(filial), QString());
}

// "=" compares with the start as typed (midnight), "Entre" takes whole days.
TEST_F(TConsultaLancFinanceirosTest, AdvancedFiltersAsATable) {
    using TAjuste = std::function<void(TFiltroAvancadoLancFinanceiros&)>;
    const TDateTime hoje = Hoje();
    const struct {
        const char* Caso;
        TAjuste Ajuste;
        const char* Esperado;
    } casos[] = {
        {"nothing", [](TFiltroAvancadoLancFinanceiros&) {},
         "1:3.1>1.1.01.01 1000.00;2:1.1.01.02>1.1.01.01 500.00;2:3.1>1.1.01.02 12.50;4:3.1>1.1.01.02 7.90"},
        {"occurred = today",
         [&](TFiltroAvancadoLancFinanceiros& F) { F.Ocorrencia = {true, olfIgual, hoje, hoje}; },
         "1:3.1>1.1.01.01 1000.00"},
        {"occurred between today and today",
         [&](TFiltroAvancadoLancFinanceiros& F) { F.Ocorrencia = {true, olfEntre, hoje, hoje}; },
         "1:3.1>1.1.01.01 1000.00;2:1.1.01.02>1.1.01.01 500.00;2:3.1>1.1.01.02 12.50"},
        {"occurred before today",
         [&](TFiltroAvancadoLancFinanceiros& F) { F.Ocorrencia = {true, olfMenor, hoje, hoje}; },
         "4:3.1>1.1.01.02 7.90"},
        // Recorded now by the database, whatever the occurrence.
        {"recorded today",
         [&](TFiltroAvancadoLancFinanceiros& F) { F.Transacao = {true, olfEntre, hoje, hoje}; },
         "1:3.1>1.1.01.01 1000.00;2:1.1.01.02>1.1.01.01 500.00;2:3.1>1.1.01.02 12.50;4:3.1>1.1.01.02 7.90"},
        {"value between 10 and 500",
         [](TFiltroAvancadoLancFinanceiros& F) {
             F.Valor = true;
             F.ValorInicial = Currency(10);
             F.ValorFinal = Currency(500);
         },
         "2:1.1.01.02>1.1.01.01 500.00;2:3.1>1.1.01.02 12.50"},
        {"value > 500",
         [](TFiltroAvancadoLancFinanceiros& F) {
             F.Valor = true;
             F.OperadorValor = olfMaior;
             F.ValorInicial = Currency(500);
         },
         "1:3.1>1.1.01.01 1000.00"},
        {"origin 3 and destination cash",
         [](TFiltroAvancadoLancFinanceiros& F) {
             F.ContaOrigem = true;
             F.CodContaOrigem = QStringLiteral("3");
             F.ContaDestino = true;
             F.CodContaDestino = QStringLiteral("1.1.01.01");
         },
         "1:3.1>1.1.01.01 1000.00"},
        {"description and search text",
         [](TFiltroAvancadoLancFinanceiros& F) {
             F.Observacao = true;
             F.TextoObservacao = QStringLiteral("tarifa");
             F.Campo = clfContaOrigem;
             F.Texto = QStringLiteral("3.1");
         },
         "4:3.1>1.1.01.02 7.90"},
        {"code as the search text",
         [](TFiltroAvancadoLancFinanceiros& F) { F.Texto = QStringLiteral("1"); }, "1:3.1>1.1.01.01 1000.00"},
    };
    TConsultaLancFinanceiros consulta(1);
    consulta.PesquisaSimples(clfCodigo, QStringLiteral("2"), true, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TFiltroAvancadoLancFinanceiros f;
        c.Ajuste(f);
        consulta.PesquisaAvancada(f);
        EXPECT_EQ(Linhas(consulta), QString::fromLatin1(c.Esperado));
    }
}
