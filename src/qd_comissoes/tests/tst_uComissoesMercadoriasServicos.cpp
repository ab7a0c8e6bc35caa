#include "../../qd_negocio/tests/BancoNegocio.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uComissoesMercadoriasServicos.h>

#include <gtest/gtest.h>

namespace tst_uComissoesMercadoriasServicos_impl {

// Seller 10 (10 %) and broker 20 (2 %) on sales orders, mechanic 30 (8 %) on
// a service order; goods at 5 %, a service at 0 % and a consumable (type
// 4), all in company '1', plus the same order in company '2'.
class TComissoesMercadoriasServicosTest : public TBancoNegocio {
protected:
    TComissoesMercadoriasServicosTest() {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, ncomissao) values "
                                "(10, 'ANA', 'ANA', 10)"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, ncomissao) values "
                                "(20, 'BRUNO', 'BRUNO', 2)"));
        Executar(QStringLiteral("insert into mecanicos (acodmecanico, anome, aapelido, acodempresa, ncomissao) values "
                                "(30, 'ZE', 'ZE', '1', 8)"));
        for (const auto& [codigo, tipo, perc] : {std::tuple{"P1", "1", 5.0}, std::tuple{"S1", "3", 0.0},
                                                 std::tuple{"C1", "4", 0.0}})
            for (const char* empresa : {"1", "2"})
                Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, tipoproduto, "
                                        "ncomisvend) values (:c, :e, :c, :t, :p)"),
                         {{QStringLiteral("c"), QString::fromLatin1(codigo)},
                          {QStringLiteral("e"), QString::fromLatin1(empresa)},
                          {QStringLiteral("t"), QString::fromLatin1(tipo)},
                          {QStringLiteral("p"), perc}});
        Pedido(1, "V", "B", "1");
        Item(1, 1, "P1", 1, 100, 0, 0, "E");  // 100,00 of goods
        Item(2, 1, "S1", 2, 30, 6, 0, "E");   // 54,00 of services
        Item(3, 1, "P1", 1, 500, 0, 0, "C");  // cancelled line
        Item(4, 1, "C1", 1, 40, 0, 0, "E");   // neither goods nor a service
        Pedido(2, "V", "C", "1");             // cancelled order
        Item(5, 2, "P1", 1, 1000, 0, 0, "E");
        Pedido(3, "V", "B", "2");             // the other company
        Item(6, 3, "P1", 1, 1000, 0, 0, "E");
        Pedido(4, "R", "A", "1");  // service order
        Item(7, 4, "S1", 2, 30, 0, 10, "E");  // 54,00 with 10 % off
        Item(8, 4, "P1", 1, 200, 0, 0, "C");  // counted: service orders keep cancelled lines
    }
    void Pedido(int Id, const char* Tipo, const char* Status, const char* Empresa) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao, vendedor_id, "
                                "corretor_id, mecanico_id, lfaturado) values (:i, :i, :t, :s, :e, '2026-12-05 10:00:00', "
                                "10, 20, 30, 'F')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)}});
    }
    void Item(int Id, int Pedido, const char* Produto, double Qtde, double Preco, double VrDesconto, double Desconto,
              const char* Status) {
        Executar(QStringLiteral("insert into itemspedido (id, item_id, pedido_id, produto_id, qtde, valorunit, vr_desconto, "
                                "desconto, status, mecanico_id) values (:i, :i, :p, :pr, :q, :v, :vd, :d, :s, 30)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("pr"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("v"), Preco},
                  {QStringLiteral("vd"), VrDesconto},
                  {QStringLiteral("d"), Desconto},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    // code|goods|services|goods commission|services commission|total, one row a participant.
    QStringList Linhas(TOrigemComissoesMercadoriasServicos Origem, const TParamComissoesMercadoriasServicos& P) {
        const TConsultaComissoesMercadoriasServicos c = MontarComissoesMercadoriasServicos(Origem, P, QStringLiteral("1"));
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(c.Sql);
        for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it)
            q->ParamByName(it.key()).SetValue(it.value());
        q->Open();
        QStringList l;
        for (; !q->Eof(); q->Next()) {
            QStringList campos{q->Fields()[0].AsString()};
            for (int i = 2; i < 7; ++i) campos << FormatFloat(QStringLiteral("0.00"), q->Fields()[i].AsFloat());
            l << campos.join(u'|');
        }
        return l;
    }
    static TParamComissoesMercadoriasServicos Param(int Participante, bool PercPart, bool PercProd, int Status = 4) {
        TParamComissoesMercadoriasServicos p;
        p.Status = Status;
        p.Participante = Participante;
        p.PercParticipante = PercPart;
        p.PercProduto = PercProd;
        p.DataIni = EncodeDate(2026, 12, 1);
        p.DataFin = EncodeDate(2026, 12, 31);
        return p;
    }
};

// Commissions as a table: each line's value × (participant's % + product's
// %), goods and services at their own rates; cancelled lines and orders and
// the other company's orders count nothing.
TEST_F(TComissoesMercadoriasServicosTest, CommissionsPerParticipantAndRate) {
    struct {
        const char* Caso;
        TOrigemComissoesMercadoriasServicos Origem;
        TParamComissoesMercadoriasServicos P;
        QStringList Esperado;
    } const casos[] = {
        // 100 × 15 % = 15; 54 × 10 % = 5,40; the consumable only in the total.
        {"vendedor e produto", cspPedidos, Param(0, true, true), {"10|100,00|54,00|15,00|5,40|194,00"}},
        // Only the product's %: only lines whose product pays one count.
        {"so produto", cspPedidos, Param(0, false, true), {"10|100,00|0,00|5,00|0,00|100,00"}},
        {"corretor", cspPedidos, Param(1, true, false), {"20|100,00|54,00|2,00|1,08|194,00"}},
        {"baixados", cspPedidos, Param(0, true, false, 2), {"10|100,00|54,00|10,00|5,40|194,00"}},
        {"abertos", cspPedidos, Param(0, true, false, 0), {}},
        // 2 × 30 less 10 % = 54 at the mechanic's 8 %; the cancelled goods line counts.
        {"mecanico", cspOrdensServico, Param(2, true, false), {"30|200,00|54,00|16,00|4,32|254,00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Linhas(c.Origem, c.P), c.Esperado);
    }
}

TEST_F(TComissoesMercadoriasServicosTest, FilterLineAndRefusals) {
    TParamComissoesMercadoriasServicos p = Param(0, true, true);
    p.Codigo = 10;
    p.Ordem = 1;
    EXPECT_EQ(MontarComissoesMercadoriasServicos(cspPedidos, p, QStringLiteral("1")).Filtros,
              QString::fromUtf8("Filtros Aplicados: Vendedor: 010-ANA / Status: Todos / Tipo de Participante: "
                                "Vendedor / % usado para o cálculo: Vendedor + Peças/Serviços / Ordem: Vr. "
                                "Comissão Serviços"));
    // Without a code the line begins with the status.
    EXPECT_TRUE(MontarComissoesMercadoriasServicos(cspOrdensServico, Param(1, false, true, 1), QStringLiteral("1"))
                    .Filtros.startsWith(QStringLiteral("Filtros Aplicados: Status: Ag. Pagamento / ")));
    try {
        MontarComissoesMercadoriasServicos(cspPedidos, Param(0, false, false), QStringLiteral("1"));
        ADD_FAILURE();
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("A origem do percentual para o cálculo da comissão não foi "
                                                 "informado. Verifique e tente novamente"));
    }
    EXPECT_THROW(MontarComissoesMercadoriasServicos(cspPedidos, Param(0, true, false, 5), QStringLiteral("1")),
                 uAppCore::EValidationError);
}

}  // namespace tst_uComissoesMercadoriasServicos_impl
