// The older commission reports through the report service: the view's rows
// per seller and broker, and the typist mode over the note payments.
#include "BancoRelatoriosVendas.h"

#include <dmConfigEmpresa.h>
#include <dmRelatorios.h>
#include <repComissoes1.h>
#include <repVendasPeriodo.h>

#include <utility>

#include <gtest/gtest.h>

namespace tst_repComissoes1_impl {

class TComissoesTest : public TBancoRelatoriosVendas {
protected:
    TComissoesTest() {
        R.RegistrarRelatorio(QStringLiteral("TqrComissoes1_Analitico"), &TqrComissoes1_Analitico::Visualizar);
        R.RegistrarRelatorio(QStringLiteral("TqrComissoes1_Sintetico"), &TqrComissoes1_Sintetico::Visualizar);
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(9, QStringLiteral("PAULO CORRETOR"));
        Executar(QStringLiteral("insert into usuarios (acodusuario, anomeusuario, acodempresa) values (21, 'DIGITA', '1')"));
        Nota({.Id = 1, .Valor = 1000, .Data = "2026-03-02 10:00:00", .Vendedor = 1, .Corretor = 9});
        Nota({.Id = 2, .Valor = 200, .Data = "2026-03-03 10:00:00", .Vendedor = 1, .Tipo = 3});
        Nota({.Id = 3, .Valor = 500, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Status = "C"});
        Nota({.Id = 4, .Valor = 700, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Empresa = "2"});
        Executar(QStringLiteral("update notas set nvalorcomissao = valor_contabil * 0.02, nvalorcomissao_corretor = "
                                "valor_contabil * 0.01, acodusuario = 21"));
        Pagamento(1, 1, "01", 600);
        Pagamento(2, 1, "80", 400);  // never counts
        Pagamento(3, 2, "01", 200);
        Pagamento(4, 1, "03", 0.00001);
    }
    void Pagamento(int Id, int Nota, const char* Forma, double Valor) {
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:i, :n, :f, :v)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("f"), QString::fromLatin1(Forma)},
                  {QStringLiteral("v"), Valor}});
    }
    TPrevisto Rodar(int Tipo, int Opcoes, double Perc = 0) {
        return Previsto(QStringLiteral("comissoes_%1_%2").arg(Tipo).arg(Opcoes), [&] {
            R.VisualizarComissoes(Tipo, Opcoes, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), Perc);
        });
    }
    TRelatorios R;
};

// A return counts against its seller; only the sales' statuses count.
TEST_F(TComissoesTest, AnalyticListsSellersAndBrokersWithTheirTotals) {
    const TPrevisto p = Rodar(0, 3);
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgPessoa")),
              (QStringList{"ANA  (VENDEDOR)", "PAULO CORRETOR  (CORRETOR)"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{QStringLiteral("02/03/2026|1|1.000,00|20,00|02/03/2026|VENDA"),
                           QString::fromUtf8("03/03/2026|2|-200,00|-4,00|03/03/2026|DEVOLUÇÃO DE VENDA"),
                           QStringLiteral("02/03/2026|1|1.000,00|10,00|02/03/2026|VENDA")}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalPessoa")),
              (QStringList{"TOTAL VENDEDOR:|800,00|16,00", "TOTAL CORRETOR:|1.000,00|10,00"}));
    // Brokers only, synthetic: one line each.
    EXPECT_EQ(Bandas(Rodar(1, 2).Preparado, QStringLiteral("qrbDetail")),
              QStringList{QStringLiteral("PAULO CORRETOR  (CORRETOR)|1.000,00|10,00")});
}

// Typist mode: each payment of the notes the user entered at 1,5 %; form 80
// and payments of 0,00001 never count; the analytic layout subtracts the
// return, the synthetic one leaves it out.
TEST_F(TComissoesTest, TypistModeTakesThePaymentsAtTheGivenRate) {
    const TPrevisto a = Rodar(0, 8, 0.015);
    EXPECT_EQ(Bandas(a.Preparado, QStringLiteral("qrbTotalPessoa")), QStringList{"TOTAL DIGITADOR:|400,00|6,00"});
    const TPrevisto s = Rodar(1, 8, 0.015);
    EXPECT_EQ(Bandas(s.Preparado, QStringLiteral("qrbDetail")), QStringList{"DIGITA  (DIGITADOR)|600,00|9,00"});
}

// Customer profile 1: a cash sale of 1000,00 earns 20,00, a term one 15,00;
// a cancelled term sale and a return are deducted; each seller from zero.
TEST_F(TComissoesTest, ProfileOnePaysPerSaleAndDeductsCancelledAndReturns) {
    R.RegistrarRelatorio(QStringLiteral("TqrComissoes2"), &TqrComissoes2::Visualizar);
    Executar(QStringLiteral("delete from notas_pgtos"));
    Executar(QStringLiteral("delete from notas"));
    Nota({.Id = 11, .Valor = 1000, .Data = "2026-03-02 10:00:00", .Vendedor = 1});
    Nota({.Id = 12, .Valor = 1000, .Data = "2026-03-03 10:00:00", .Vendedor = 1});
    Nota({.Id = 13, .Valor = 1000, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Status = "C"});
    Nota({.Id = 14, .Valor = 200, .Data = "2026-03-05 10:00:00", .Vendedor = 1, .Tipo = 3});
    Nota({.Id = 15, .Valor = 500, .Data = "2026-03-05 10:00:00", .Vendedor = 9});
    // Cancelled late: deducted as the one cancelled in time. Awaiting
    // authorisation, denied and cancelled at SEFAZ: never sold, never paid.
    Nota({.Id = 16, .Valor = 1000, .Data = "2026-03-06 10:00:00", .Vendedor = 1, .Status = "M"});
    for (const auto& [id, status] : {std::pair{17, "A"}, std::pair{18, "D"}, std::pair{19, "X"}})
        Nota({.Id = id, .Valor = 3000, .Data = "2026-03-07 10:00:00", .Vendedor = 1, .Status = status});
    for (int nota : {12, 13})
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, venda_id, status, "
                                "valor_nominal, data_emissao, data_vencto) values (:n, '1', :n, 'A', :n, 'A', 1000, "
                                "'2026-03-03', '2026-04-02')"),
                 {{QStringLiteral("n"), nota}});
    Config->SetCodCliente(1);
    const TPrevisto p = Rodar(0, 3);
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalVendedor")),
              (QStringList{QString::fromUtf8("TOTAL COMISSÃO:|74,00|(-) DEVOLUÇÕES/CANCELAMENTOS:|39,00|COMISSÃO LÍQUIDA:|35,00"),
                           QString::fromUtf8("TOTAL COMISSÃO:|10,00|(-) DEVOLUÇÕES/CANCELAMENTOS:|0,00|COMISSÃO LÍQUIDA:|10,00")}));
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("COMISSÃO DOS VENDEDORES NO PERÍODO")));
    // The period's summary is not emptied by the per-seller totals.
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).startsWith(
        QStringLiteral("QTDE TOTAL VENDAS:|6|TOTAL GERAL:|4.700,00|CANCELAMENTOS(-):|2.000,00")));
}

}  // namespace tst_repComissoes1_impl
