// The purchase summaries read as tables: one set of notes with the traps each
// grouping must leave out (another company's note and product, a cancelled
// note and line, a sale, a note after the period, a supplier and a state the
// registries lack), and every grouping's rows as its report prints them.
#include "BancoRelatoriosVendas.h"

#include <repResumoCompras.h>
#include <repResumoComprasPorSubClasse.h>

#include <gtest/gtest.h>

namespace tst_repResumoCompras_impl {

class TResumoComprasTest : public TBancoRelatoriosVendas {
protected:
    TResumoComprasTest() {
        for (const char* uf : {"SP", "RS", "CE", "EX"})
            Executar(QStringLiteral("update or insert into regioes (auf, anomeuf) values (:u, :n) matching (auf)"),
                     {{QStringLiteral("u"), QString::fromLatin1(uf)},
                      {QStringLiteral("n"), QStringLiteral("ESTADO ") + QString::fromLatin1(uf)}});
        Fornecedor(10, "ACO BRASIL");
        Fornecedor(11, "MADEIRAS DO SUL");
        Fornecedor(12, "FAB PARAFUSOS");
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (7, 'FERRAGENS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (8, 'MADEIRA')"));
        Executar(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (7, 'PARAFUSOS')"));
        Executar(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (8, 'TABUAS')"));
        ProdutoCompra("1", "900001", 7, 12);
        ProdutoCompra("2", "900001", 7, 12);
        ProdutoCompra("1", "900002", 8, {});
        ProdutoCompra("1", "900003", {}, {});
        struct {
            int Id;
            int Fornecedor;
            const char* UF;
            double Valor;
            const char* Status = "E";
            const char* Empresa = "1";
            int Tipo = 2;
            const char* Data = "2026-03-10 10:00:00";
        } const notas[] = {
            {1, 10, "SP", 500},
            {2, 11, "RS", 250},
            {3, 10, "SP", 80},
            {4, 99, "EX", 40},
            {9, 11, "CE", 30, "T", "1", 2, "2026-03-31 23:59:00"},
            {5, 10, "SP", 1000, "E", "2"},
            {6, 10, "SP", 1000, "C"},
            {7, 10, "SP", 1000, "E", "1", 1},
            {8, 10, "SP", 1000, "E", "1", 2, "2026-04-01 00:00:00"},
        };
        for (const auto& n : notas)
            Executar(QStringLiteral("insert into notas (id, documento, acodempresa, tipo_nota_id, dentsaid, astatus, "
                                    "valor_contabil, acodfornecedor, auf, tipo) values (:id, :id, :e, :t, :d, :s, :v, "
                                    ":f, :uf, 'E')"),
                     {{QStringLiteral("id"), n.Id},
                      {QStringLiteral("e"), QString::fromLatin1(n.Empresa)},
                      {QStringLiteral("t"), n.Tipo},
                      {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(n.Data),
                                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("s"), QString::fromLatin1(n.Status)},
                      {QStringLiteral("v"), n.Valor},
                      {QStringLiteral("f"), n.Fornecedor},
                      {QStringLiteral("uf"), QString::fromLatin1(n.UF)}});
        // Lines: net, freight, IPI (Null when not written), status; insurance,
        // expenses, ICMS ST and the other IPI column are never written, as the
        // older screens and the imports leave them.
        LinhaCompra(1, 1, "900001", 300, 0, 20);
        LinhaCompra(2, 1, "900003", 100, 0, {});
        LinhaCompra(3, 1, "900001", 999, 0, 0, "C");
        LinhaCompra(4, 2, "900002", 200, 50, 0);
        LinhaCompra(5, 3, "900001", 80, 0, 0);
        LinhaCompra(6, 4, "900002", 40, 0, 0);
        LinhaCompra(7, 5, "900001", 1000, 0, 0, "E", "2");
        LinhaCompra(8, 6, "900001", 1000, 0, 0);
        LinhaCompra(9, 7, "900001", 1000, 0, 0);
    }
    void Fornecedor(int Codigo, const char* Nome) {
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (:c, :n)"),
                 {{QStringLiteral("c"), Codigo}, {QStringLiteral("n"), QString::fromLatin1(Nome)}});
    }
    void ProdutoCompra(const char* Empresa, const char* Codigo, const QVariant& Classe, const QVariant& Fabricante) {
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, aclasse, "
                                "asubclasse, fabricante_id) values (:e, :c, :c, 'UN', :cl, :cl, :f)"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("c"), QString::fromLatin1(Codigo)},
                  {QStringLiteral("cl"), Classe},
                  {QStringLiteral("f"), Fabricante}});
    }
    void LinhaCompra(int Id, int Nota, const char* Produto, double Liquido, double Frete, const QVariant& Ipi,
                     const char* Status = "E", const char* Empresa = "1") {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, npreco, vr_liq, "
                                "astatus, vr_frete, vr_ipi) "
                                "values (:id, :n, :e, :p, 1, :l, :l, :s, :fr, :ipi)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("l"), Liquido},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("fr"), Frete},
                  {QStringLiteral("ipi"), Ipi}});
    }
};

// Rows print code|description|quant|value|#|share. Notes count 900,00 in all
// (the supplier missing from its registry in a row without code, so the
// rows add up to the total); lines 790,00 (the line without IPI by its net
// value).
TEST_F(TResumoComprasTest, EachGroupingAsATable) {
    using F = void (*)(IPeriodoPtr, const QVariant&);
    const struct {
        const char* Caso;
        F Imprimir;
        const char* Titulo;
        const char* Colunas;  // the code and description captions
        QStringList Linhas;
    } casos[] = {
        {"supplier", &TqrResumoComprasPorFornecedor::Imprimir, "RESUMO DE COMPRAS NO PERIODO POR FORNECEDOR",
         "Código Nome",
         {"10|ACO BRASIL|2|580,00|1|64,4", "11|MADEIRAS DO SUL|2|280,00|2|31,1", "||1|40,00|3|4,4"}},
        {"product group", &TqrResumoComprasPorClasse::Imprimir, "RESUMO DE COMPRAS NO PERIODO POR GRUPO DE PRODUTO",
         "Código Descrição",
         {"7|FERRAGENS|2|400,00|1|50,6", "8|MADEIRA|2|290,00|2|36,7", "||1|100,00|3|12,7"}},
        {"product subgroup", &TqrResumoComprasPorSubClasse::Imprimir,
         "RESUMO DE COMPRAS NO PERIODO POR SUBGRUPO DE PRODUTO", "Código Descrição",
         {"7|PARAFUSOS|2|400,00|1|50,6", "8|TABUAS|2|290,00|2|36,7", "||1|100,00|3|12,7"}},
        {"state", &TqrResumoComprasPorUF::Imprimir, "RESUMO DE COMPRAS NO PERIODO POR UF", "UF Nome",
         {"SP|ESTADO SP|2|580,00|1|64,4", "RS|ESTADO RS|1|250,00|2|27,8", "EX|ESTADO EX|1|40,00|3|4,4",
          "CE|ESTADO CE|1|30,00|4|3,3"}},
        {"region", &TqrResumoComprasPorRegiao::Imprimir, "RESUMO DE COMPRAS NO PERIODO POR REGIÃO", "Sigla Região",
         {"SE|SUDESTE|2|580,00|1|64,4", "S|SUL|1|250,00|2|27,8", "||1|40,00|3|4,4", "NE|NORDESTE|1|30,00|4|3,3"}},
        {"manufacturer", &TqrResumoComprasPorFabricante::Imprimir, "RESUMO DE COMPRAS NO PERIODO POR FABRICANTE",
         "Código Nome",
         {"12|FAB PARAFUSOS|2|400,00|1|50,6", "||3|390,00|2|49,4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("resumo_compras_%1").arg(QString::fromLatin1(c.Caso).replace(u' ', u'_')),
                                     [&] { c.Imprimir(Periodo(2026, 3, 1, 3, 31), QVariant()); });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        const QStringList cabecalho = Bandas(p.Preparado, QStringLiteral("qrbColumnHeader"));
        ASSERT_EQ(cabecalho.size(), 1);
        EXPECT_EQ(cabecalho[0].split(u'|').mid(1, 2).join(u' '), QString::fromUtf8(c.Colunas));
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Titulo))) << p.Texto.toStdString();
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("# A coluna Quant refere-se à quant. de itens comprados")))
            << p.Texto.toStdString();
        // The bars are the rows, the line their running sum.
        const TChartDescription* g = GraficoDe(p.Preparado);
        ASSERT_NE(g, nullptr);
        QList<double> barras, linha;
        double acumulado = 0;
        for (const QString& l : c.Linhas) {
            const double v = l.split(u'|').value(3).remove(u'.').replace(u',', u'.').toDouble();
            barras << v;
            linha << (acumulado += v);
        }
        EXPECT_EQ(QdRelatorios::Valores(g->Series[0]), barras);
        EXPECT_EQ(QdRelatorios::Valores(g->Series[1]), linha);
    }
}

// A period without purchases: no rows, and the share of nothing is no division.
TEST_F(TResumoComprasTest, AnEmptyPeriodPrintsNoRows) {
    const TPrevisto p = Previsto(QStringLiteral("resumo_compras_vazio"), [&] {
        TqrResumoComprasPorFornecedor::Imprimir(Periodo(2025, 3, 1, 3, 31), QVariant());
    });
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbDetail")).isEmpty());
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Nenhum registro"))) << p.Texto.toStdString();
}

}  // namespace tst_repResumoCompras_impl
