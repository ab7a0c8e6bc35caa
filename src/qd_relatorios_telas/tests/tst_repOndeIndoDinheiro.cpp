// "CONTAS PAGAS NO PERÍODO P/ CATEGORIA" launched through the report
// service: the settled bills of the company in the period, by category.
#include "BancoRelatoriosVendas.h"

#include <dmRelatorios.h>
#include <repOndeIndoDinheiro.h>

#include <gtest/gtest.h>

namespace tst_repOndeIndoDinheiro_impl {

class TOndeIndoDinheiroTest : public TBancoRelatoriosVendas {
protected:
    TOndeIndoDinheiroTest() {
        R.RegistrarRelatorio(QStringLiteral("TqrOndeIndoDinheiro"), &TqrOndeIndoDinheiro::Visualizar);
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (7, 'ENERGIA S.A.')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (8, 'D''ÁVILA ALUGUEIS')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (3, 'ENERGIA', '1')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (2, 'ALUGUEL', '1')"));
        Conta(1, 7, 3, "B", "2026-03-10", 300, "1");
        Conta(2, 8, 2, "B", "2026-03-05", 2000, "1");
        Conta(3, 8, 2, "B", "2026-04-05", 2000, "1");
        Conta(4, 7, 3, "A", QVariant(), 310, "1");
        Conta(5, 7, 3, "B", "2026-02-27", 290, "1");
        Conta(6, 7, 3, "B", "2026-03-10", 999, "2");
        Conta(7, 99, 3, "B", "2026-03-10", 999, "1");  // its supplier is gone
        Conta(8, 7, QVariant(), "B", "2026-03-12", 45.5, "1");
    }
    void Conta(int Id, int Fornecedor, const QVariant& Categoria, const char* Status, const QVariant& Pgto, double Valor,
               const char* Empresa) {
        Executar(QStringLiteral("insert into contaspagar (id, acodempresa, documento, fornecedor_id, categoria_id, status, "
                                "data_pgto, valor_nominal, valor_pago, situacao) values (:id, :e, :d, :f, :c, :s, :p, :v, "
                                ":v, 'N')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("d"), QStringLiteral("DOC-%1").arg(Id)},
                  {QStringLiteral("f"), Fornecedor},
                  {QStringLiteral("c"), Categoria},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("p"), Pgto.isNull() ? QVariant() : QVariant(QDate::fromString(Pgto.toString(), Qt::ISODate))},
                  {QStringLiteral("v"), Valor}});
    }
    TRelatorios R;
};

TEST_F(TOndeIndoDinheiroTest, SettledBillsOfThePeriodByCategory) {
    const struct {
        QVariant DataFin;
        QVariant Fornecedor;
        const char* Documentos;
        const char* Total;
    } casos[] = {
        {QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))), QVariant(), "DOC-8 DOC-2 DOC-1", "2.345,50"},
        {QVariant(), QVariant(), "DOC-8 DOC-2 DOC-3 DOC-1", "4.345,50"},
        {QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))), 7, "DOC-8 DOC-1", "345,50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documentos);
        const TPrevisto p = Previsto(QStringLiteral("contas_pagas_categoria"), [&] {
            R.VisualizarContasPagasPorCategoria(c.Fornecedor, c.DataFin, EncodeDate(2026, 3, 1));
        });
        QStringList docs;
        for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) docs << l.split(u'|').value(2);
        EXPECT_EQ(docs.join(u' '), QString::fromLatin1(c.Documentos));
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSummary")), QStringList{QStringLiteral("TOTAL:|") + QLatin1String(c.Total)});
    }
    const TPrevisto p = Previsto(QStringLiteral("contas_pagas_categoria"), [&] {
        R.VisualizarContasPagasPorCategoria(QVariant(), QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))),
                                            EncodeDate(2026, 3, 1));
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalCategoria")),
              (QStringList{"TOTAL CATEGORIA:|45,50|45,50", "TOTAL CATEGORIA:|2.000,00|2.000,00",
                           "TOTAL CATEGORIA:|300,00|300,00"}));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Período: 01/03/2026 a 31/03/2026")));
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("CONTAS PAGAS NO PERÍODO P/ CATEGORIA")));
}

}  // namespace tst_repOndeIndoDinheiro_impl
