// The profitability report's text: each variant as golden bytes over a few
// notes, the percentage's refusals, the page breaks and the printer codes.
#include "../../qd_configuracoes/tests/BancoConfiguracoes.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <uRelLucratividade.h>

#include <gtest/gtest.h>

namespace tst_uRelLucratividade_impl {

using namespace uRelLucratividade;

class TLucratividadeTest : public TBancoConfiguracoes {
protected:
    TLucratividadeTest() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (3, '03', 'DEVOLUCAO')"));
        Produto("1", "0001", "PARAFUSO SEXTAVADO 1/4");
        Produto("1", "0002", "MARTELO DE UNHA");
        Produto("1", "0003", "CHAVEIRO BRINDE");
        Produto("2", "0001", "PARAFUSO DA FILIAL");
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (10, 'MARIA', '1')"));
        Executar(QStringLiteral("insert into pedidos (id, numero, nomecliente, acodempresa, tipo) values "
                                "(1, 123, 'MARIA DA SILVA', '1', 'P')"));
        Nota(1, "1", 1, 10, "2026-03-02 10:00:00");
        Nota(2, "1", 1, 10, "2026-03-03 10:00:00");  // the same order, a second note
        Nota(3, "1", {}, {}, "2026-03-04 10:00:00");
        Nota(4, "2", {}, {}, "2026-03-04 10:00:00");
        Nota(5, "1", {}, {}, "2026-03-05 10:00:00", "C");
        Nota(6, "1", {}, {}, "2026-03-05 10:00:00", "E", 3);
        Item(1, 1, "0001", 10, 2.5, 1.2, 24);
        Item(2, 1, "0002", 1, 45, 30, 45);
        Item(3, 2, "0003", 1, 5, 2, 0);  // given away
        Item(4, 3, "0001", 4, 2.5, 1.2, 10);
        Item(5, 4, "0001", 100, 1, 1, 100, "2");
        Item(6, 5, "0001", 100, 1, 1, 100);
        Item(7, 6, "0001", 100, 1, 1, 100);
        Item(8, 1, "0002", 1, 45, 30, 45, "1", "C");
    }
    void Produto(const char* Empresa, const char* Codigo, const char* Descricao) {
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade) values "
                                "(:e, :c, :d, 'UN')"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("c"), QString::fromLatin1(Codigo)},
                  {QStringLiteral("d"), QString::fromLatin1(Descricao)}});
    }
    void Nota(int Id, const char* Empresa, const QVariant& Pedido, const QVariant& Cliente, const char* Data,
              const char* Status = "E", int Tipo = 1) {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda, pedido_id, "
                                "acodcliente) values (:id, :e, 'S', :t, :s, :d, :p, :c)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(Data),
                                                              QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("c"), Cliente}});
    }
    void Item(int Id, int Nota, const char* Produto, double Qtde, double Preco, double Custo, double Liquido,
              const char* Empresa = "1", const char* Status = "E") {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, npreco, "
                                "nprecocusto, vr_liq, astatus) values (:id, :n, :e, :p, :q, :pr, :c, :l, :s)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("pr"), Preco},
                  {QStringLiteral("c"), Custo},
                  {QStringLiteral("l"), Liquido},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    static TParametros Marco(TVariante Variante) {
        TParametros p;
        p.Variante = Variante;
        p.DataIni = EncodeDate(2026, 3, 1);
        p.DataFin = EncodeDate(2026, 3, 31);
        return p;
    }
    static TCabecalho Cabecalho() {
        return {QStringLiteral("LOJA EXEMPLO COMERCIO LTDA"), QStringLiteral("RUA DAS FLORES"),
                EncodeDateTime(2026, 4, 2, 8, 30, 0, 0), QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026")};
    }
};

TEST(uRelLucratividadePercentual, RefusesAZeroDivisorWithoutDividing) {
    const struct {
        double Lucro, Divisor;
        const char* Texto;
    } casos[] = {{10, 40, "25,00"},   {-5, 20, "-25,00"}, {3, 0, "(erro)"},
                 {1, 3, "33,33"},   {0, 10, "0,00"},   {1, 0.0001, "1000000,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Percentual(::Currency(c.Lucro), ::Currency(c.Divisor)), QString::fromLatin1(c.Texto));
    }
}

// Each variant's text over the same notes: an order spread over two notes is
// one group, notes without order one "(null)" group, the given-away item
// "(erro)", other companies, cancelled notes and lines, returns nowhere in
// any variant.
TEST_F(TLucratividadeTest, EachVariantWritesItsTextAsTheGoldenHoldsIt) {
    const struct {
        TVariante Variante;
        const char* Golden;
    } casos[] = {{TVariante::PorPedidoAnalitico, "lucratividade_pedido_analitico.txt"},
                 {TVariante::PorPedidoSintetico, "lucratividade_pedido_sintetico.txt"},
                 {TVariante::PorProdutoAnalitico, "lucratividade_produto_analitico.txt"},
                 {TVariante::PorProdutoSintetico, "lucratividade_produto_sintetico.txt"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Golden);
        const QByteArray texto = Gerar(Marco(c.Variante), Cabecalho());
        EXPECT_TRUE(QdTeste::ConfereGolden(QString::fromLatin1(c.Golden), texto));
        // Every line 133 characters wide, the title line with its period too.
        const QList<QByteArray> linhas = texto.split('\n');
        for (int i = 0; i + 1 < linhas.size() - 1; ++i) {
            const QByteArray l = linhas[i].chopped(1);
            EXPECT_EQ(l.size(), 133) << i << ": " << l.toStdString();
        }
    }
}

// One order typed: the by-order analytic report ignores the period (and
// prints none), the synthetic one applies both; a product typed narrows the
// by-product reports.
TEST_F(TLucratividadeTest, OrderAndProductNarrowTheRows) {
    TParametros p = Marco(TVariante::PorPedidoAnalitico);
    p.NumeroPedido = 123;
    p.DataIni = p.DataFin = EncodeDate(2026, 3, 3);
    QByteArray t = Gerar(p, Cabecalho());
    EXPECT_FALSE(t.contains("Periodo de:"));
    EXPECT_TRUE(t.contains("QTDE ITEMS:  3"));
    p.Variante = TVariante::PorPedidoSintetico;
    t = Gerar(p, Cabecalho());
    EXPECT_TRUE(t.contains("QTDE ITEMS:  1"));
    // Only the second note's line, given away: -2,00 over a sale of 5,00.
    EXPECT_TRUE(t.contains("| -40,00 |")) << t.toStdString();
    p = Marco(TVariante::PorProdutoSintetico);
    p.Produto = QStringLiteral("0002");
    t = Gerar(p, Cabecalho());
    EXPECT_TRUE(t.contains("QTDE ITEMS:  1"));
    EXPECT_TRUE(t.contains("0002 - MARTELO DE UNHA"));
    EXPECT_FALSE(t.contains("0001 - "));
    p.Produto = QStringLiteral("9999");
    EXPECT_TRUE(Gerar(p, Cabecalho()).isEmpty());
}

// Past 56 lines a page ends with its rule, a form feed and a line end when
// printing, and the next starts with the header numbered 2; the printer's
// set-up codes come first and its reset last.
TEST_F(TLucratividadeTest, PageBreaksAndPrinterCodes) {
    for (int i = 0; i < 60; ++i) Item(100 + i, 3, "0002", 1, 45, 30, 45);
    TParametros p = Marco(TVariante::PorProdutoAnalitico);
    p.Impressora = true;
    const QByteArray t = Gerar(p, Cabecalho());
    EXPECT_TRUE(t.startsWith(QByteArray("\x1b@\x1bx\0\x1b" "2\x1b" "CB\x1bO\x1bP\x0f+---", 18)));
    EXPECT_TRUE(t.endsWith("QTDE ITEMS:  64\r\n\f\x1b\x12")) << t.right(200).toStdString();
    EXPECT_EQ(t.count('\f'), 2);
    EXPECT_TRUE(t.contains("--------+\r\n\f\r\n+------"));
    EXPECT_TRUE(t.contains("PAGINA:          00002 |"));
    // The first page: 7 header lines and 50 items (the item that makes 57).
    const int quebra = t.indexOf('\f');
    EXPECT_EQ(t.left(quebra).count('\n'), 58);
}

}  // namespace tst_uRelLucratividade_impl
