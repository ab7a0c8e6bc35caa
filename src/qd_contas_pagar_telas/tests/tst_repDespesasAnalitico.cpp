// The analytic expense lists grouped by cost centre and by category.
#include "RelatoriosDespesas.h"

#include <repDespesasAnalitico.h>

#include <uAppCoreExcecoes.h>

namespace {

class TRelDespesasAnaliticoTest : public TRelatoriosDespesas {
protected:
    static IPeriodoPtr Marco() {
        return std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))),
                                          QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    }
    // The dialog's nine parameters: codes Null, orders by description and number.
    static QVariantList Parametros(int TipoData = 0, int Campo = 1, const QString& Texto = {}) {
        return {QVariant(), QVariant(), QVariant(), 2, 0, TipoData, false, Campo, Texto};
    }
    // The numbers of the expenses listed by the category report.
    QStringList Listadas(const QVariantList& P) {
        const TPrevisto r = Previsto(QStringLiteral("repDespesasPorCategoriasAnalitico"), [&] {
            TqrDespesasPorCategoriasAnalitico::Executar(Marco(), P);
        });
        QStringList l;
        for (const QString& d : Bandas(r.Preparado, QStringLiteral("qrbDetail"))) {
            const QStringList c = d.split(u'|');
            l << c.value(2);
        }
        return l;
    }
};

// Groups break on the code: each cost centre gets its header and total, the
// expenses without one a header "*** Não informado ***"; the last minute of
// the period counts.
TEST_F(TRelDespesasAnaliticoTest, CentroDeCustoAgrupaETotaliza) {
    Despesa(1, 100, "2026-03-02 08:00:00", 4, 10, QStringLiteral("ALUGUEL"), 7);
    Despesa(2, 40, "2026-03-31 23:59:00", 4, 10);
    Despesa(3, 25, "2026-03-15 08:00:00", 5, 11);
    Despesa(4, 5, "2026-03-15 08:00:00", 5, QVariant());
    Despesa(5, 999, "2026-04-01 00:00:00", 5, 11);
    const TPrevisto p = Previsto(QStringLiteral("repDespesasPorCentrosCustosAnalitico"), [&] {
        TqrDespesasPorCentrosCustosAnalitico::Executar(Marco(), Parametros());
    });
    // Firebird puts the empty cost centre first in an ascending order.
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgGrupo")),
              QStringList({"|*** Não informado ***", "00003|ADMINISTRACAO GERAL", "00004|LOJA CENTRO"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbRodapeGrupo")),
              QStringList({"Total do Centro de Custo:|5,00", "Total do Centro de Custo:|140,00",
                           "Total do Centro de Custo:|25,00"}));
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[1], QStringLiteral("02/03/2026 08:00:00|03/2026|0000000001|ALUGUEL|000007|OFICINA GUANABARA "
                                        "LTDA||100,00"));
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral("31/03/2026 23:59:00|")));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Total Geral:")));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("170,00")));
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(
        "Filtros: Tipo de data: Data do Movimento, Categoria: Todas, Centro de Custo: Todos, Fornecedor: Todos")))
        << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(
        QString::fromUtf8("Centro de custo ordenado por: Descrição, Despesas ordenadas por: Número")));
}

// The searched text begins the field unless it holds a "%" of its own (so
// "%12" ends it); line breaks of a description match blanks; an apostrophe
// is just a character; the competence date compares whole dates.
TEST_F(TRelDespesasAnaliticoTest, ProcuraPorCampoETipoDeData) {
    Despesa(12, 1, "2026-03-02 08:00:00", 4, 10, QStringLiteral("CONTA\r\nDE LUZ"));
    Despesa(120, 1, "2026-03-02 08:00:00", 4, 10, QStringLiteral("D'AGUA"));
    Despesa(312, 1, "2026-03-02 08:00:00", 4, 10, QStringLiteral("TELEFONE"));
    Despesa(7, 1, "2026-02-27 08:00:00", 4, 10, QStringLiteral("COMPETE EM MARCO"), QVariant(), "2026-03-01");
    const struct {
        int TipoData;
        int Campo;
        const char* Texto;
        QStringList Esperadas;
    } casos[] = {
        {0, 0, "12", {"0000000012", "0000000120"}},
        {0, 0, "%12", {"0000000012", "0000000312"}},
        {0, 0, "%2%", {"0000000012", "0000000120", "0000000312"}},
        {0, 1, "CONTA DE", {"0000000012"}},
        {0, 1, "D'A", {"0000000120"}},
        {1, 1, "", {"0000000007", "0000000012", "0000000120", "0000000312"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Listadas(Parametros(c.TipoData, c.Campo, QString::fromUtf8(c.Texto))), c.Esperadas);
    }
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { TqrDespesasPorCategoriasAnalitico::Executar(Marco(), Parametros(0, 3, QStringLiteral("X"))); },
        QString::fromUtf8("O campo para procura da despesa não foi informado corretamente. Verifique e tente novamente")));
}

}  // namespace
