// The commission by orders over a few orders whose commissions are worked
// out by hand at their sellers' percentages: an order invoiced by two notes
// earns on both, every returned line whose reason reverses commission takes
// its part back (two lines of one return, and a return of the period on an
// order invoiced before it), a reason that keeps the commission and a seller
// without percentage never show; the net commission per seller is what the
// commission subsystem launched for the same sales and returns. The chosen
// order types restrict sales and returns alike, the return details print
// only when asked, and the dialog refuses to run without a type.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <dmConnection.h>
#include <fmDlgParamRelComissoesPorPedidosAnalitico.h>
#include <repComissoesPorPedidos.h>
#include <uAppCore.h>
#include <uComissoes.h>

#include <QListWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repComissoesPorPedidos_impl {

class TComissoesPedidosTest : public TBancoRelatoriosVendas {
protected:
    TComissoesPedidosTest() {
        for (const auto& [codigo, nome, perc] : {std::tuple{1, "ANA", 2.5}, std::tuple{2, "BETO", 0.0}, std::tuple{3, "CIDA", 1.0}})
            Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa, ncomissao) "
                                    "values (:c, :n, :n, '1', :p)"),
                     {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QString::fromLatin1(nome)}, {QStringLiteral("p"), perc}});
        // order, type, seller; its notes (id, value, date)
        Pedido(101, "V", 1);
        Pedido(102, "P", 1);
        Pedido(103, "V", 2);
        Pedido(104, "S", 3);
        Pedido(105, "V", 1);
        Pedido(106, "R", 1);
        Pedido(107, "V", 1, "2");
        NotaPedido(11, 101, 100, "2026-03-02 10:00:00");
        NotaPedido(12, 101, 60, "2026-03-03 10:00:00");
        NotaPedido(13, 102, 200, "2026-03-05 10:00:00");
        NotaPedido(14, 103, 500, "2026-03-05 11:00:00");
        NotaPedido(15, 104, 300, "2026-03-06 10:00:00");
        NotaPedido(16, 105, 80, "2026-02-20 10:00:00");
        NotaPedido(17, 106, 40, "2026-03-07 10:00:00");
        NotaPedido(18, 107, 900, "2026-03-07 10:00:00", "2");
        Executar(QStringLiteral("insert into motivos_devolucoes (id, codigo, descricao, acodempresa, estorna_comissao) "
                                "values (1, '01', 'DEFEITO', '1', 'T')"));
        Executar(QStringLiteral("insert into motivos_devolucoes (id, codigo, descricao, acodempresa, estorna_comissao) "
                                "values (2, '02', 'TROCA', '1', 'F')"));
        Devolucao(501, 1, "2026-03-10 09:00:00", {{13, 40}, {13, 20}});
        Devolucao(502, 2, "2026-03-12 09:00:00", {{15, 100}});
        Devolucao(503, 1, "2026-03-14 09:00:00", {{16, 80}});
    }
    void Pedido(int Id, const char* Tipo, int Vendedor, const char* Empresa = "1") {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, dataemissao, vendedor_id, "
                                "cliente_id, nomecliente, lfaturado) values (:i, :i, :t, 'B', :e, '2026-02-01 08:00:00', "
                                ":v, 7, 'MARIA', 'T')"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("v"), Vendedor}, {QStringLiteral("e"), QString::fromLatin1(Empresa)}});
    }
    void NotaPedido(int Id, int Pedido, double Valor, const char* Data, const char* Empresa = "1") {
        Nota({.Id = Id, .Valor = Valor, .Data = Data, .Empresa = Empresa});
        Executar(QStringLiteral("update notas set pedido_id = :p where id = :n"),
                 {{QStringLiteral("p"), Pedido}, {QStringLiteral("n"), Id}});
    }
    void Devolucao(int Numero, int Motivo, const char* Data, std::initializer_list<std::pair<int, double>> Itens) {
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, motivo_id, status) "
                                "values (:n, '1', :n, :d, :m, 'B')"),
                 {{QStringLiteral("n"), Numero}, {QStringLiteral("m"), Motivo},
                  {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(Data), QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
        for (const auto& [nota, valor] : Itens)
            Executar(QStringLiteral("insert into devolucoes_items (devolucao_id, acodproduto, nota_id, nsubtotal) "
                                    "values (:d, 'P1', :n, :v)"),
                     {{QStringLiteral("d"), Numero}, {QStringLiteral("n"), nota}, {QStringLiteral("v"), valor}});
    }
    TPrevisto Rodar(const QString& Tipos, bool Detalhes = false, const QVariant& Vendedor = {}) {
        return Previsto(QStringLiteral("comissoes_pedidos"), [&] {
            TqrComissoesPorPedidosAnalitico::Executar(
                Periodo(2026, 3, 1, 3, 31),
                QVariantList{Tipos, Vendedor, Vendedor.isNull() ? QVariant() : QVariant(QStringLiteral("ANA")), Detalhes});
        });
    }
    static QString Liquida(const QString& Rodape) {
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromUtf8("Total Comissão Líquido \\(B - D\\)\\|([-\\d.,]+)")).match(Rodape);
        return m.captured(1);
    }
};

const QString Todos = QStringLiteral("'V','P','S','R'");

// Ana: 100 + 60 + 200 + 40 at 2,5 % less the returned 40, 20 and 80; Cida 300 at 1 %.
TEST_F(TComissoesPedidosTest, NetCommissionPerSellerIsWhatWasLaunched) {
    for (int v : {1, 3})
        Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, valor, "
                                "dt_ini, dt_fin) values (:v, :n, :v, 'A', '1', 0, '2026-03-01', '2026-03-31')"),
                 {{QStringLiteral("v"), v}, {QStringLiteral("n"), QStringLiteral("%1-202603/A").arg(v, 3, 10, QLatin1Char('0'))}});
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    const TDateTime dh = EncodeDate(2026, 3, 15);
    const struct {
        int Vendedor, Nota, Pedido;
        double Base, Percentual, Valor;
    } vendas[] = {{1, 11, 101, 100, 2.5, 2.50}, {1, 12, 101, 60, 2.5, 1.50}, {1, 13, 102, 200, 2.5, 5.00},
                  {1, 17, 106, 40, 2.5, 1.00},  {3, 15, 104, 300, 1, 3.00}};
    for (const auto& v : vendas)
        TFaturaComissoes::CreatePorId(sessao, v.Vendedor)
            ->LancarComissao(QString(), ocVendedor, dh, v.Nota, v.Pedido, Currency(v.Base), v.Percentual, Currency(v.Valor), 1,
                             QString(), QVariant());
    for (const auto& [nota, pedido, base, valor] :
         {std::tuple{13, 102, 40.0, 1.00}, std::tuple{13, 102, 20.0, 0.50}, std::tuple{16, 105, 80.0, 2.00}})
        TFaturaComissoes::CreatePorId(sessao, 1)->LancarDevolucao(QStringLiteral("DEV"), nota, dh, Currency(base),
                                                                   Currency(2.5), Currency(valor), pedido, 1, QString());
    sessao->Commit();
    const TPrevisto p = Rodar(Todos);
    const QStringList rodapes = Bandas(p.Preparado, QStringLiteral("qrgVendedorRodape"));
    ASSERT_EQ(rodapes.size(), 2);
    const struct {
        int Vendedor;
        const char* Bruto;
    } casos[] = {{1, "Total Bruto|400,00|10,00|140,00|3,50"}, {3, "Total Bruto|300,00|3,00|0,00|0,00"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(casos[i].Vendedor);
        EXPECT_TRUE(rodapes[i].contains(QLatin1String(casos[i].Bruto))) << rodapes[i].toStdString();
        const double lancado =
            Consultar(QStringLiteral("select cast(sum(l.valor) as double precision) from tbl_comissoes_lanc l join "
                                     "tbl_comissoes_fatura f on (f.id = l.comissoes_fatura_id) where f.vendedor_id = :v"),
                      {{QStringLiteral("v"), casos[i].Vendedor}})
                .value(0)
                .value(0)
                .toDouble();
        EXPECT_EQ(Liquida(rodapes[i]), FormatCurr(QStringLiteral(",0.00"), Currency(lancado)));
    }
    EXPECT_EQ(Liquida(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0)), QStringLiteral("9,50"));
    // The sellers' headers: Beto, without a percentage, is never listed.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgVendedor")),
              (QStringList{QString::fromUtf8("00001 ANA (%Comissão: 2,50)"), QString::fromUtf8("00003 CIDA (%Comissão: 1,00)")}));
}

// Sales first, then returns, seller by seller: each line's order number.
TEST_F(TComissoesPedidosTest, TypesRestrictSalesAndReturnsAlike) {
    const struct {
        QString Tipos;
        QStringList Pedidos;
    } casos[] = {
        {QStringLiteral("'R'"), {"00000000106"}},
        {QStringLiteral("'V'"), {"00000000101", "00000000101", "00000000105"}},
        {QStringLiteral("'P','S'"), {"00000000102", "00000000102", "00000000102", "00000000104"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipos.toStdString());
        QStringList pedidos;
        for (const QString& l : Bandas(Rodar(c.Tipos).Preparado, QStringLiteral("qrbDetail"))) pedidos << l.section(u'|', 0, 0);
        EXPECT_EQ(pedidos, c.Pedidos);
    }
}

TEST_F(TComissoesPedidosTest, ReturnDetailsPrintOnlyWhenAsked) {
    for (const bool detalhes : {true, false}) {
        SCOPED_TRACE(detalhes);
        const TPrevisto p = Rodar(Todos, detalhes);
        QStringList numeros;
        for (const TQRPreparedPage& pg : p.Preparado.Pages)
            for (const TQRBandInstance& b : pg.Bands)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text && i.Text.startsWith(QLatin1String("-->>")))
                        numeros << i.Text.section(QStringLiteral("No. Dev.: "), 1).left(9);
        // By invoicing date: the order invoiced in February first.
        EXPECT_EQ(numeros, detalhes ? (QStringList{"000000503", "000000501", "000000501"}) : QStringList());
    }
}

TEST_F(TComissoesPedidosTest, DialogRefusesToRunWithoutAType) {
    std::unique_ptr<TfrmDlgParamRelComissoesPorPedidosAnalitico> d(TForm::Create<TfrmDlgParamRelComissoesPorPedidosAnalitico>());
    QVariantList recebidos;
    d->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) { recebidos = P.toList(); });
    d->edtCodVendedor->SetText(QStringLiteral("1"));
    d->edtCodVendedorExit();
    d->Executar();
    EXPECT_EQ(recebidos, (QVariantList{Todos, 1, QStringLiteral("ANA"), false}));
    d->MarcarItens(1);
    recebidos.clear();
    try {
        d->Executar();
        ADD_FAILURE() << "no refusal";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Selecione os tipos de Pedidos/OS e tente novamente"));
    }
    EXPECT_TRUE(recebidos.isEmpty());
}

}  // namespace tst_repComissoesPorPedidos_impl
