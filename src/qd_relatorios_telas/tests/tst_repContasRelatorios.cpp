// The account reports through the report service over a small tree: a root
// group, a sub-group and three accounts, one of them without movements.
#include "BancoRelatoriosVendas.h"

#include <dmRelatorios.h>
#include <repContasRelatorios.h>

#include <gtest/gtest.h>

namespace tst_repContasRelatorios_impl {

class TContasRelatoriosTest : public TBancoRelatoriosVendas {
protected:
    TContasRelatoriosTest() {
        R.RegistrarRelatorio(QStringLiteral("TqrMovContasAnalitico"), &TqrMovContasAnalitico::Visualizar);
        R.RegistrarRelatorio(QStringLiteral("TqrBalancete"), &TqrBalancete::Visualizar);
        R.RegistrarRelatorio(QStringLiteral("TqrMovContasAnaliticoCategoria"),
                             &TqrMovContasAnaliticoCategoria::Visualizar);
        R.RegistrarRelatorio(QStringLiteral("TqrSituacaoContas"), &TqrSituacaoContas::Visualizar);
        R.RegistrarRelatorio(QStringLiteral("TqrFluxoCxCategoria"), &TqrFluxoCxCategoria::Visualizar);
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (1, 'VENDAS', '1')"));
        Conta(1, "DISPONIVEL", "G", QVariant(), 0, 0);
        Conta(2, "CAIXAS", "G", 1, 0, 0);
        Conta(3, "CAIXA DA LOJA", "C", 2, 100, 130);
        Conta(4, "BANCO", "C", 1, 1000, 1000);
        Conta(5, "COFRE", "C", 2, 50, 50);  // no movement at all
        Mov(3, "2026-02-20 10:00:00", "ANTES DO PERIODO", 10, 1);
        Mov(3, "2026-03-02 10:00:00", "VENDA", 40, 1);
        Mov(3, "2026-03-02 15:00:00", "SANGRIA", -25, QVariant());
        Mov(3, "2026-03-05 09:00:00", "VENDA", 5, 1);
    }
    void Conta(int Id, const char* Nome, const char* Tipo, const QVariant& Grupo, double Inicial, double Saldo) {
        Executar(QStringLiteral("insert into contas (id, nome, numero, tipo, grupo_id, saldoinicial, saldo, acodempresa) "
                                "values (:id, :n, :id, :t, :g, :i, :s, '1')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), QString::fromLatin1(Nome)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("g"), Grupo},
                  {QStringLiteral("i"), Inicial},
                  {QStringLiteral("s"), Saldo}});
    }
    void Mov(int Conta, const char* Quando, const char* Descricao, double Valor, const QVariant& Categoria) {
        Executar(QStringLiteral("insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, "
                                "operacao, acodcategoria) values ('1', :c, :d, :ds, :v, 'R', :cat)"),
                 {{QStringLiteral("c"), Conta},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(Quando), QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                  {QStringLiteral("ds"), QString::fromLatin1(Descricao)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("cat"), Categoria}});
    }
    TRelatorios R;
};

// The running balance starts from the balance before the first day and ends,
// in the footer, at it plus entries minus exits; groups and accounts without
// movements stay out.
TEST_F(TContasRelatoriosTest, MovContasRunsTheBalanceFromThePreviousOne) {
    const TPrevisto p = Previsto(QStringLiteral("mov_contas"), [&] {
        R.VisualizarMovContas(1, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgConta")),
              QStringList{QStringLiteral("DISPONIVEL / CAIXAS / CAIXA DA LOJA|SALDO ANTERIOR:|110,00")});
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"02/03/2026|VENDA|40,00|-|150,00", "02/03/2026|SANGRIA|-|25,00|125,00",
                           "05/03/2026|VENDA|5,00|-|130,00"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotaisConta")), QStringList{QStringLiteral("TOTAIS:|45,00|25,00|130,00")});
}

// The second category's footer carries the first's sums too; a movement
// without category prints under "(SEM CATEGORIA)".
TEST_F(TContasRelatoriosTest, MovContasPorCategoriaRunsItsSumsOverTheReport) {
    const TPrevisto p = Previsto(QStringLiteral("mov_contas_categoria"), [&] {
        R.VisualizarMovContasPorCategoria(1, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    });
    // A movement without category sorts first (nulls first).
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgCategoria")), (QStringList{"(SEM CATEGORIA)", "VENDAS"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotaisCategoria")),
              (QStringList{"TOTAIS:|0,00|25,00|=  -25,00", "TOTAIS:|45,00|25,00|=  20,00"}));
}

TEST_F(TContasRelatoriosTest, BalanceteAndSituacaoOfTheTree) {
    const TPrevisto b = Previsto(QStringLiteral("balancete"), [&] {
        R.VisualizarBalancete(2, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    });
    QStringList linhas = Bandas(b.Preparado, QStringLiteral("qrbDetail"));
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"3|DISPONIVEL / CAIXAS / CAIXA DA LOJA|110,00|45,00|25,00|130,00",
                                   "5|DISPONIVEL / CAIXAS / COFRE|50,00|0,00|0,00|50,00"}));
    const TPrevisto s = Previsto(QStringLiteral("situacao_contas"), [&] { R.VisualizarSituacaoContas(1); });
    EXPECT_EQ(Bandas(s.Preparado, QStringLiteral("qrbDetail")).size(), 5);
    EXPECT_TRUE(s.Texto.contains(QStringLiteral("SITUACAO DE CONTAS")));
}

TEST_F(TContasRelatoriosTest, FluxoDeCaixaPorCategoriaByDay) {
    const TPrevisto p = Previsto(QStringLiteral("fluxo_categoria"), [&] {
        R.VisualizarFluxoCaixaPorCategoria(3, QStringLiteral("CAIXA DA LOJA"), EncodeDate(2026, 3, 1),
                                           EncodeDate(2026, 3, 31));
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"(SEM CATEGORIA)|0,00|25,00", "VENDAS|40,00|0,00", "VENDAS|5,00|0,00"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotaisDia")),
              (QStringList{"TOTAIS:|SALDO DO DIA:|40,00|25,00|15,00", "TOTAIS:|SALDO DO DIA:|5,00|0,00|5,00"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSummary")), QStringList{QStringLiteral("TOTAL GERAL:|45,00|25,00")});
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("FLUXO DE CAIXA POR CATEGORIA - CONTA CAIXA DA LOJA")));
}

// Asked for the other company's account (an id kept from another list), the
// report shows none of its movements.
TEST_F(TContasRelatoriosTest, FluxoDeCaixaPorCategoriaKeepsToTheCompany) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, tipo, saldoinicial, saldo, acodempresa) "
                            "values (6, 'CAIXA FILIAL', '6', 'C', 0, 70, '2')"));
    Executar(QStringLiteral("insert into historicocontas (acodempresa, conta_id, datahora, descricao, valor, operacao, "
                            "acodcategoria) values ('2', 6, '2026-03-02 11:00:00', 'VENDA FILIAL', 70, 'R', 1)"));
    const TPrevisto p = Previsto(QStringLiteral("fluxo_categoria_filial"), [&] {
        R.VisualizarFluxoCaixaPorCategoria(6, QStringLiteral("CAIXA FILIAL"), EncodeDate(2026, 3, 1),
                                           EncodeDate(2026, 3, 31));
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), QStringList{});
    EXPECT_FALSE(p.Texto.contains(QStringLiteral("70,00")));
}

}  // namespace tst_repContasRelatorios_impl
