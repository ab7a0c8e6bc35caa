// The delivery slip and the goods-picking list as the report printer gets
// them: golden bytes (Windows-1252, CR LF, the printer's codes), pages of 21
// items (each with its delivery line) and of 47 products with their headers
// repeated.
#include "BancoEntregas.h"

#include <Cp1252.h>
#include <SysUtils.h>
#include <uImpressoraRaw.h>

#include <gtest/gtest.h>

namespace {

class TRomaneioEntregaTest : public TBancoEntregas {
protected:
    // Quantidade sales orders of customer 2 (1001 ...), each of Produtos
    // products of its own.
    void Pedidos(int Quantidade, int Produtos = 0) {
        for (int i = 1; i <= Quantidade; ++i) {
            NovoPedido(1000 + i, i % 2 ? 2 : 3,
                       {{QStringLiteral("valorpedido"), 1000 + i * 0.25},
                        {QStringLiteral("dataemissao"), QStringLiteral("2026-12-%1 09:00").arg(1 + i % 28)},
                        {QStringLiteral("formapgto"), i % 3 ? QStringLiteral("01") : QStringLiteral("03")}});
            for (int p = 0; p < Produtos; ++p) {
                const int codigo = (i - 1) * Produtos + p + 1;
                Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                        "alocalizacao, aunidade) values (:c, '1', :c, :d, :r, 'A-01', 'UN')"),
                         {{QStringLiteral("c"), codigo},
                          {QStringLiteral("d"), QStringLiteral("PRODUTO AÇÚCAR %1").arg(codigo, 3, 10, QLatin1Char('0'))},
                          {QStringLiteral("r"), QStringLiteral("REF-%1").arg(codigo)}});
                Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, acodempresa) "
                                        "values (:c, :p, :i, :c, 2.5, '1')"),
                         {{QStringLiteral("c"), codigo}, {QStringLiteral("p"), 1000 + i}, {QStringLiteral("i"), p + 1}});
            }
        }
    }
    std::unique_ptr<TOrdens_Entrega> Carregada(int Quantidade) {
        auto o = NovaOrdem(Sessao->Contexto());
        Preencher(*o, {}, QStringLiteral("ROTA DO CENTRO - SEXTA"));
        o->GetDataSet().FieldByName(QStringLiteral("observacoes"))
            .SetAsString(QStringLiteral("ENTREGAR PELO PORTÃO LATERAL. ") + QString(100, u'X'));
        for (int i = 1; i <= Quantidade; ++i) Item(*o, 1000 + i);
        o->Post();
        Sessao->CommitRetaining();
        return o;
    }
    static int Ocorrencias(const QByteArray& Bytes, const char* Texto) { return Bytes.count(QByteArray(Texto)); }
};

TEST_F(TRomaneioEntregaTest, RomaneioDe43ItensEmTresPaginasComCabecalhoRepetido) {
    Pedidos(43);
    auto o = Carregada(43);
    TCapturaImpressao captura;
    o->ImprimirRomaneioDireto();
    ASSERT_EQ(captura.Jobs().size(), 1);
    const QByteArray bytes = captura.Jobs()[0].Data;
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("romaneio_43_itens.txt"), bytes));
    EXPECT_TRUE(bytes.startsWith("\x1B\x32\r\n\x1B\x43\x42\r\n\x1B\x78"));
    EXPECT_EQ(Ocorrencias(bytes, "ROMANEIO DE CARGA"), 3);
    EXPECT_EQ(Ocorrencias(bytes, "\f\r\n"), 2);
    EXPECT_EQ(Ocorrencias(bytes, "Qtde Ped/Pag: 0021     Qtde Total Ped: 0043"), 2);
    EXPECT_EQ(Ocorrencias(bytes, "Qtde Ped/Pag: 0001     Qtde Total Ped: 0043"), 1);
    // Each order with where it goes under its row (MARIA's 22; nothing is
    // known of the other customer's address).
    EXPECT_EQ(Ocorrencias(bytes, "|  RUA A, CENTRO, CAMPINAS/SP, CEP 13015-001"), 22);
    EXPECT_EQ(Ocorrencias(bytes, " Fone: "), 22);
    // Accents go in Windows-1252, one byte each.
    EXPECT_TRUE(bytes.contains(Cp1252::Encode(QStringLiteral("D'ÁVILA AÇÚCAR LTDA"))));
    for (const QByteArray& linha : bytes.split('\n'))
        if (linha.startsWith('|') || linha.startsWith('+')) { EXPECT_EQ(linha.size(), 81) << linha.toStdString(); }
}

TEST_F(TRomaneioEntregaTest, RomaneioParaVisualizarSemCodigosNemSaltos) {
    Pedidos(43);
    auto o = Carregada(43);
    const QString arquivo = Pasta.Arquivo(QStringLiteral("romaneio.txt"));
    o->ImprimirRomaneio(arquivo, false);
    const QByteArray bytes = QdTeste::LerArquivo(arquivo);
    EXPECT_TRUE(bytes.startsWith("+---"));
    EXPECT_FALSE(bytes.contains('\f'));
    EXPECT_FALSE(bytes.contains('\x1B'));
    EXPECT_EQ(bytes, o->RomaneioBytes(false));
}

TEST_F(TRomaneioEntregaTest, SeparacaoDe48ProdutosEmDuasPaginas) {
    Pedidos(16, 3);  // 48 products, one line each
    auto o = Carregada(16);
    TCapturaImpressao captura;
    o->ImprimirSeparacaoMercadoria();
    ASSERT_EQ(captura.Jobs().size(), 1);
    const QByteArray bytes = captura.Jobs()[0].Data;
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("separacao_48_produtos.txt"), bytes));
    EXPECT_EQ(Ocorrencias(bytes, "RELACAO DE MERCADORIAS PARA SEPARACAO"), 2);
    EXPECT_EQ(Ocorrencias(bytes, "PAGINA:          00002"), 1);
    EXPECT_EQ(Ocorrencias(bytes, "\x0C"), 1);
    EXPECT_TRUE(bytes.endsWith("QTDE ITEMS:  48\r\n\x1B\x12"));
    EXPECT_TRUE(bytes.contains(Cp1252::Encode(QStringLiteral("PRODUTO AÇÚCAR 001"))));
}

// A note delivered lists its own lines, summed with the orders' ones.
TEST_F(TRomaneioEntregaTest, SeparacaoSomaOsProdutosDasNotas) {
    Pedidos(1, 1);  // order 1001 with 2.5 of product 1
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, astatus, documento, dvenda, acodcliente) "
                            "values (1001, '1', 'S', 'E', 77, '2026-12-14', 2)"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde) values (1, 1001, '1', 4)"));
    auto o = NovaOrdem(Sessao->Contexto());
    Preencher(*o, {1001});
    TClientDataSet& i = o->GetItens();
    i.Append();
    i.FieldByName(QStringLiteral("nota_id")).SetAsInteger(1001);
    i.FieldByName(QStringLiteral("num_doc")).SetAsString(QStringLiteral("77"));
    i.Post();
    const QByteArray bytes = o->SeparacaoMercadoriaBytes();
    EXPECT_TRUE(bytes.contains("|        6,5 |")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("QTDE ITEMS:  1\r\n"));
}

TEST_F(TRomaneioEntregaTest, SeparacaoSemItensSoFechaEConta) {
    auto o = NovaOrdem(Sessao->Contexto());
    Preencher(*o, {});
    const QByteArray bytes = o->SeparacaoMercadoriaBytes();
    EXPECT_EQ(bytes, QByteArray("\x1B\x40\x1Bx", 4) + QByteArray(1, '\0') +
                         QByteArray("\x1B\x32\x1B\x43\x42\x1B\x4F\x1B\x50\x0F") +
                         "+------------+--------------------------------+--------------------------------------------+"
                         "----------------------+----+------------+\r\nQTDE ITEMS:  0\r\n\x1B\x12");
}

}  // namespace
