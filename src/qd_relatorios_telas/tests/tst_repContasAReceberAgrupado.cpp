// The receipts console's listings by customer and by seller, launched through
// the report service with a selection whose value is a parameter.
#include "BancoRelatoriosVendas.h"
#include "../../qd_contas_receber_telas/tests/RelatoriosReceber.h"

#include <dmRelatorios.h>
#include <repContasAReceberAgrupado.h>

#include <gtest/gtest.h>

namespace tst_repContasAReceberAgrupado_impl {

class TTitulosAgrupadosTest : public TBancoRelatoriosVendas {
protected:
    TTitulosAgrupadosTest() {
        R.RegistrarRelatorio(QStringLiteral("TqrContasAReceberPorCliente"), &TqrContasAReceberPorCliente::Visualizar);
        R.RegistrarRelatorio(QStringLiteral("TqrContasAReceberPorVendedor"), &TqrContasAReceberPorVendedor::Visualizar);
        Vendedor(3, QStringLiteral("ANA"));
        Cliente(10, QString::fromUtf8("D'ÁVILA MATERIAIS"));
        Cliente(11, QStringLiteral("BRUNO"));
        Executar(QStringLiteral("update cliente set vendedor_id = 3 where acodcliente = 10"));
        // An open title, a settled one with its interest, a cancelled one; the
        // other company's title and a title of the other customer.
        Titulo(1, "1", 10, "A", 100, "2027-01-10", QVariant(), 0, 0);
        Titulo(2, "1", 10, "B", 200, "2026-11-10", "2026-11-15", 3.5, 2);
        Titulo(3, "1", 10, "C", 50, "2026-11-10", QVariant(), 0, 0);
        Titulo(4, "2", 10, "A", 999, "2027-01-10", QVariant(), 0, 0);
        Titulo(5, "1", 11, "A", 70, "2027-02-10", QVariant(), 0, 0);
    }
    void Titulo(int Id, const char* Empresa, int Cliente, const char* Status, double Nominal, const char* Vencto,
                const QVariant& Pgto, double Juros, double Multa) {
        const QDate v = QDate::fromString(QString::fromLatin1(Vencto), Qt::ISODate);
        const bool baixado = QLatin1String(Status) == QLatin1String("B");
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, situacao, valor_nominal, valor_original, data_emissao, data_vencto, "
                                "data_vencto_real, data_pgto, juros, multa, desconto, valor_pago) values (:id, :e, :doc, "
                                "'A', 'D', :c, :s, 'N', :v, :v, '2026-10-01', :dv, :dv, :dp, :j, :m, 0, :vp)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("doc"), QStringLiteral("T%1").arg(Id)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("v"), Nominal},
                  {QStringLiteral("dv"), v},
                  {QStringLiteral("dp"), Pgto.isNull() ? QVariant() : QVariant(QDate::fromString(Pgto.toString(), Qt::ISODate))},
                  {QStringLiteral("j"), Juros},
                  {QStringLiteral("m"), Multa},
                  {QStringLiteral("vp"), baixado ? Nominal + Juros + Multa : 0.0}});
    }
    TRelatorios R;
};

TEST_F(TTitulosAgrupadosTest, BySellerGroupsTheSellersCustomersWithSubtotals) {
    const TPrevisto p = Previsto(QStringLiteral("titulos_por_vendedor"), [&] {
        R.VisualizarTitulosPorVendedor(QVariant(), QVariant(), {QString(), {}, QStringLiteral("v.anome, cr.id")});
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgGrupo")),
              (QStringList{"Vendedor: ", "Vendedor: 00003-ANA"}));  // no seller first, as nulls sort
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSubTotal")),
              (QStringList{"Sub Total:|0,00|70,00|0,00|0,00|0,00|70,00", "Sub Total:|205,50|350,00|3,50|2,00|0,00|355,50"}));
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[2], QString::fromUtf8("T2/A|00010-D'ÁVILA MATERIAIS|15/11/2026|Baixado||205,50|-|200,00|3,50|2,00|-||-|5"));
}

TEST_F(TTitulosAgrupadosTest, ByCustomerTakesTheConsolesSelectionAsAParameter) {
    const TPrevisto p = Previsto(QStringLiteral("titulos_por_cliente"), [&] {
        R.VisualizarTitulosPorCliente(
            QVariant(), QVariant(),
            {QStringLiteral("c.anome = :nome and cr.status = 'A'"), {{QStringLiteral("nome"), QString::fromUtf8("D'ÁVILA MATERIAIS")}},
             QStringLiteral("NOME")});
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgGrupo")), QStringList{QString::fromUtf8("00010-D'ÁVILA MATERIAIS")});
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("T1/A|01/10/2026|10/01/2027|Aberto"))) << linhas[0].toStdString();
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Período de ___/___/____ a ___/___/____")));
}

// Every title of the company by customer, read back from the PDF: the
// totals are those of a plain query over the same titles (received, nominal,
// and nominal with interest and fine less discount).
TEST_F(TTitulosAgrupadosTest, ByCustomerTotalsAreThoseOfAPlainQuery) {
    const TPrevisto p = Previsto(QStringLiteral("titulos_por_cliente_totais"), [&] {
        R.VisualizarTitulosPorCliente(QVariant(), QVariant(), {QString(), {}, QStringLiteral("NOME")});
    });
    const QString pago = SomaDosTitulos("valor_pago"), nominal = SomaDosTitulos("valor_nominal"),
                  ajustado = SomaDosTitulos("valor_nominal + juros + multa - desconto");
    EXPECT_EQ(QStringList({pago, nominal, ajustado}), QStringList({"205,50", "420,00", "425,50"}));
    const QStringList sumario = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
    ASSERT_EQ(sumario.size(), 1);
    EXPECT_TRUE(sumario[0].startsWith(QStringLiteral("Totais:|") + pago + u'|')) << sumario[0].toStdString();
    EXPECT_TRUE(sumario[0].endsWith(u'|' + nominal + u'|' + ajustado)) << sumario[0].toStdString();
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgGrupo")),
              (QStringList{"00011-BRUNO", QString::fromUtf8("00010-D'ÁVILA MATERIAIS")}));
    for (const QString& t : {pago, nominal, ajustado, QStringLiteral("Totais:"), QStringLiteral("Sub Total:")})
        EXPECT_TRUE(p.Texto.contains(t)) << qPrintable(t) << "\n" << p.Texto.toStdString();
}

}  // namespace tst_repContasAReceberAgrupado_impl
