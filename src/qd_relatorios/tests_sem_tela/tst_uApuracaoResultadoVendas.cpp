// The sales result statement: its figures against sums worked out by hand
// over a few notes, returns and expenses, and its lines with their markup
// as golden text in both tax regimes and for a period without sales.
#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uApuracaoResultadoVendas.h>

#include <gtest/gtest.h>

namespace tst_uApuracaoResultadoVendas_impl {

using namespace uApuracaoResultadoVendas;

class TApuracaoTest : public TBancoConfiguracoes {
protected:
    TApuracaoTest() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (3, '03', 'DEVOLUCAO')"));
        for (const auto& [empresa, codigo, tipo] : {std::tuple{"1", "P1", "1"}, std::tuple{"1", "S1", "2"},
                                                    std::tuple{"2", "P1", "1"}})
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, tipoproduto) values "
                                    "(:e, :c, :c, :t)"),
                     {{QStringLiteral("e"), QString::fromLatin1(empresa)},
                      {QStringLiteral("c"), QString::fromLatin1(codigo)},
                      {QStringLiteral("t"), QString::fromLatin1(tipo)}});
        Nota(1, "1", "E");
        Nota(2, "1", "C");
        Nota(3, "1", "M");
        Nota(4, "2", "E");
        Nota(6, "1", "E", "2026-04-01 08:00:00");  // after the period
        // 90,00 net + 10,00 discount + 5,00 IPI; PIS 1,00 and COFINS 4,00; 2 costing 20,00.
        Linha({1, 1, "P1", 90, 10, 5, 1, 4, 2, 20});
        Linha({2, 1, "S1", 50, 0, 0, 0, 0, 1, 10});
        Linha({3, 1, "P1", 30, 0, 0, 0, 0, 1, 5, "C"});
        Linha({4, 2, "P1", 20, 0, 0, 0, 0, 1, 5});
        Linha({5, 3, "P1", 7, 0, 0, 0, 0, 1, 5});
        Linha({6, 4, "P1", 1000, 0, 0, 0, 0, 1, 5});
        Linha({7, 6, "P1", 500, 0, 0, 0, 0, 1, 5});
        // A return note: 12,00 less IPI 1,00 and ICMS ST 1,00, by its entry date.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dentsaid, "
                                "valor_contabil, valor_ipi, vr_icms_subst) values (5, '1', 'E', 3, 'E', "
                                "'2026-03-20 10:00:00', 12, 1, 1)"));
        // A settled return without a note, of two lines: 8,00 once.
        Executar(QStringLiteral("insert into devolucoes (id, numero, acodempresa, dh_emissao, status, valor) values "
                                "(1, 1, '1', '2026-03-21 10:00:00', 'B', 8)"));
        Executar(QStringLiteral("insert into devolucoes (id, numero, acodempresa, dh_emissao, status, valor) values "
                                "(2, 2, '2', '2026-03-21 10:00:00', 'B', 80)"));
        for (int i : {1, 2, 3})
            Executar(QStringLiteral("insert into devolucoes_items (id, devolucao_id, acodproduto, nota_id) values "
                                    "(:i, :d, 'P1', :n)"),
                     {{QStringLiteral("i"), i}, {QStringLiteral("d"), i < 3 ? 1 : 2}, {QStringLiteral("n"), i < 3 ? 1 : 4}});
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, constar_dre) values (1, 'ALUGUEL', 'T')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, constar_dre) values (2, 'RETIRADAS', 'F')"));
        Despesa(1, "1", 30, 1);
        Despesa(2, "1", 100, 2);
        Despesa(3, "1", 5, {});
        Despesa(4, "2", 70, 1);
    }
    void Nota(int Id, const char* Empresa, const char* Status, const char* Data = "2026-03-10 10:00:00") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda) values "
                                "(:id, :e, 'S', 1, :s, :d)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(Data),
                                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    }
    struct TLinha {
        int Id, Nota;
        const char* Produto;
        double Liquido, Desconto, Ipi, Pis, Cofins, Qtde, Custo;
        const char* Status = "E";
    };
    void Linha(const TLinha& L) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, vr_liq, nvalordesc, nvaloripi, "
                                "vr_ipi, vr_icms_st, vr_pis, vr_cofins, nqtde, nprecocontabil, astatus) values (:id, :n, "
                                ":p, :l, :d, :ipi, 0, 0, :pis, :cofins, :q, :c, :s)"),
                 {{QStringLiteral("id"), L.Id},
                  {QStringLiteral("n"), L.Nota},
                  {QStringLiteral("p"), QString::fromLatin1(L.Produto)},
                  {QStringLiteral("l"), L.Liquido},
                  {QStringLiteral("d"), L.Desconto},
                  {QStringLiteral("ipi"), L.Ipi},
                  {QStringLiteral("pis"), L.Pis},
                  {QStringLiteral("cofins"), L.Cofins},
                  {QStringLiteral("q"), L.Qtde},
                  {QStringLiteral("c"), L.Custo},
                  {QStringLiteral("s"), QString::fromLatin1(L.Status)}});
    }
    void Despesa(int Id, const char* Empresa, double Valor, const QVariant& Categoria) {
        Executar(QStringLiteral("insert into despesas (id, numero, acodempresa, valor, dt_competencia, categoria_id) "
                                "values (:i, :i, :e, :v, '2026-03-15', :c)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("c"), Categoria}});
    }
};

// Gross billing counts every line of the valid, cancelled ("C") and late
// cancelled ("M") notes: 105 + 30 + 20 + 7 goods and 50 services; both
// cancelled notes and the cancelled line come back as cancellations, so the
// sales are the valid notes' alone; discounts, taxes and costs only from
// valid lines of valid notes.
TEST_F(TApuracaoTest, FiguresOfThePeriodMatchTheHandSums) {
    const TApuracao a = Apurar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    const struct {
        const char* Figura;
        ::Currency Valor;
        double Esperado;
    } casos[] = {{"mercadorias", a.Mercadorias, 162},  {"servicos", a.Servicos, 50},
                 {"descontos", a.Descontos, 10},       {"cancelamentos", a.Cancelamentos, 57},
                 {"devolucoes", a.Devolucoes, 18},     {"impostos", a.Impostos, 10},
                 {"cmv", a.CustoMercadorias, 40},      {"csp", a.CustoServicos, 10},
                 {"despesas", a.Despesas, 35}};
    for (const auto& c : casos) EXPECT_EQ(c.Valor, ::Currency(c.Esperado)) << c.Figura;
    EXPECT_EQ(a.Categorias, (QList<QPair<QString, ::Currency>>{{QStringLiteral("ALUGUEL"), ::Currency(30)},
                                                               {QString(), ::Currency(5)}}));
}

// A line whose product the company's registry lacks was sold all the same:
// goods, with its cost.
TEST_F(TApuracaoTest, ALineWithoutItsProductCountsAsGoods) {
    Nota(7, "1", "E");
    Linha({8, 7, "X9", 40, 0, 0, 0, 0, 2, 6});
    const TApuracao a = Apurar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    EXPECT_EQ(a.Mercadorias, ::Currency(162 + 40));
    EXPECT_EQ(a.CustoMercadorias, ::Currency(40 + 12));
    EXPECT_EQ(a.Servicos, ::Currency(50));
}

TApuracao Exemplo(bool Normal) {
    TApuracao a;
    a.Mercadorias = ::Currency(162);
    a.Servicos = ::Currency(50);
    a.Descontos = ::Currency(10);
    a.Cancelamentos = ::Currency(50);
    a.Devolucoes = ::Currency(18);
    a.Impostos = ::Currency(10);
    a.CustoMercadorias = ::Currency(40);
    a.CustoServicos = ::Currency(10);
    a.Despesas = ::Currency(35);
    a.Categorias = {{QStringLiteral("ALUGUEL"), ::Currency(30)}, {QString(), ::Currency(5)}};
    a.RegimeNormal = Normal;
    a.PercIrpj = 15;
    a.PercContrSocial = 9;
    return a;
}

// Net revenue 212 - 60 - 28 = 124; gross result 74; in the normal regime 39
// before taxes, a provision of 24 % (9,36) and 29,64 of net profit; in the
// Simples Nacional the expenses are listed but the statement ends at 74.
TEST(ApuracaoResultadoVendas, LinesWithTheirMarkupAsGoldenText) {
    const struct {
        const char* Golden;
        TApuracao A;
    } casos[] = {{"apuracao_resultado_normal.txt", Exemplo(true)},
                 {"apuracao_resultado_simples.txt", Exemplo(false)},
                 {"apuracao_resultado_vazio.txt", TApuracao{}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Golden);
        EXPECT_TRUE(QdTeste::ConfereGolden(QString::fromLatin1(c.Golden), Linhas(c.A).join(u'\n').toUtf8()));
    }
    EXPECT_EQ(Percentual(::Currency(1), ::Currency(0.00009)), QStringLiteral("(N/D)"));
    EXPECT_EQ(Percentual(::Currency(-1), ::Currency(3)), QStringLiteral("-33,33%"));
}

}  // namespace tst_uApuracaoResultadoVendas_impl
