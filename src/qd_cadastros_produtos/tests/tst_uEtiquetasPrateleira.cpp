// Shelf labels: one row per product whatever is typed again, and five lines
// of 34 characters per label, as the dot-matrix printer gets them.
#include "BancoProdutosCadastro.h"

#include <uEtiquetasPrateleira.h>
#include <uImpressoraRaw.h>

#include <gtest/gtest.h>

namespace tst_uEtiquetasPrateleira_impl {

class TEtiquetasPrateleiraTest : public TBancoProdutosCadastro {
protected:
    TEtiquetasPrateleiraTest() {
        Executar(QStringLiteral("update cademp set afone = '1932321000' where acodemp = '1'"));
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                "alocalizacao) values (1, '1', '000123', 'MARTELO DE UNHA 27MM CABO DE MADEIRA PRO', "
                                "'MU-27', 'CORREDOR 3')"));
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia) values "
                                "(2, '2', '000999', 'DA OUTRA EMPRESA', 'OE-1')"));
    }
    static QString Listados(const TListaEtiquetasPrateleira& L) {
        QStringList r;
        for (const TEtiquetaPrateleira& e : L.Itens())
            r << QStringLiteral("%1/%2/%3/%4").arg(e.Codigo, e.Referencia, e.Descricao).arg(e.Qtde);
        return r.join(u';');
    }
};

}  // namespace tst_uEtiquetasPrateleira_impl

using namespace tst_uEtiquetasPrateleira_impl;

TEST_F(TEtiquetasPrateleiraTest, UmaLinhaPorProdutoComAUltimaQuantidade) {
    const struct {
        bool PorReferencia;
        QList<std::pair<const char*, int>> Lancados;
        const char* Lista;
    } casos[] = {
        {false, {{"000123", 3}, {"000123", 5}}, "000123/MU-27/MARTELO DE UNHA 27MM CABO DE MADEIRA PRO/5"},
        {false, {{"000123", 3}, {"000123", 0}}, ""},
        {false, {{"000123", 0}}, ""},
        {true, {{"MU-27", 2}, {"MU-27", 4}}, "000123/MU-27/MARTELO DE UNHA 27MM CABO DE MADEIRA PRO/4"},
        // Another company's product is not this one's: listed with its key alone.
        {false, {{"000999", 1}}, "000999///1"},
    };
    for (const auto& c : casos) {
        TListaEtiquetasPrateleira lista(c.PorReferencia);
        for (const auto& [chave, qtde] : c.Lancados) lista.Lancar(QLatin1String(chave), qtde);
        EXPECT_EQ(Listados(lista), QLatin1String(c.Lista));
    }
    TListaEtiquetasPrateleira codigos(false);
    EXPECT_TRUE(codigos.ProdutoExiste(QStringLiteral("000123")));
    EXPECT_FALSE(codigos.ProdutoExiste(QStringLiteral("000999")));
    EXPECT_FALSE(codigos.Lancar(QStringLiteral("000123"), 0));
}

TEST_F(TEtiquetasPrateleiraTest, CincoLinhasDe34ColunasPorEtiqueta) {
    TListaEtiquetasPrateleira lista(false);
    lista.Lancar(QStringLiteral("000123"), 2);
    const QByteArray etiqueta = "FERRAGENS TESTE LTDA\r\nLOCAL : CORREDOR 3\r\nCODIGO: 000123\r\n"
                                "MARTELO DE UNHA 27MM CABO DE MADEI\r\nFONE  : 1932321000\r\n\r\n";
    const struct {
        bool Referencia;
        QList<TEtiquetaPrateleira> Itens;
        QByteArray Corpo;
    } casos[] = {
        {false, lista.Itens(), etiqueta + etiqueta},
        {true, lista.Itens(), QByteArray(etiqueta).replace("CODIGO: 000123", "REF.  : MU-27").repeated(2)},
        {false, {}, QByteArray()},
    };
    for (const auto& c : casos) {
        TCapturaImpressao captura;
        ImprimirEtiquetasPrateleira(c.Itens, c.Referencia);
        ASSERT_EQ(captura.Jobs().size(), 1);
        // ESC @ (reset), ESC P DC2 (10 cpi, condensed off), ESC 2 (1/6-inch lines), and ESC 2 at the end.
        EXPECT_EQ(captura.Jobs()[0].Data, QByteArray("\x1b@\x1bP\x12\x1b\x32", 7) + c.Corpo + "\x1b\x32");
    }
}
