// The payables summaries read as tables: open titles of the period at face
// value less rebate, one of them of a category the registry lacks, one of a
// situation and a document type outside the names, and the titles each
// summary must leave out (paid, another company's, due later).
#include "BancoRelatoriosVendas.h"

#include <repResumoContas.h>

#include <gtest/gtest.h>

namespace tst_repResumoContas_impl {

class TResumoContasTest : public TBancoRelatoriosVendas {
protected:
    TResumoContasTest() {
        Executar(QStringLiteral("update tabparam set asituacao1 = 'NEGOCIANDO' where acodempresa = '1'"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (1, 'ALUGUEL')"));
        Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (2, 'ENERGIA')"));
        const struct {
            int Id;
            QVariant Categoria;
            const char* Situacao;
            const char* Tipo;
            double Nominal, Abatimento;
            const char* Status = "A";
            const char* Empresa = "1";
            const char* Vencto = "2026-03-31";
        } titulos[] = {
            {1, 1, "O", "B", 500, 0},
            {2, 1, "3", "D", 300, 100},
            {3, 2, "Z", "X", 150, 0},
            {4, {}, "O", "B", 80, 0},
            {5, 99, "E", "C", 20, 0, "A", "1", "2026-03-01"},
            {6, 1, "O", "B", 1000, 0, "P"},
            {7, 1, "O", "B", 1000, 0, "A", "2"},
            {8, 1, "O", "B", 1000, 0, "A", "1", "2026-04-01"},
        };
        for (const auto& t : titulos)
            Executar(QStringLiteral("insert into contaspagar (id, acodempresa, data_vencto, status, valor_nominal, "
                                    "vr_abatimento, situacao, tipo_doc, categoria_id) values (:id, :e, :d, :s, :n, :a, "
                                    ":si, :t, :c)"),
                     {{QStringLiteral("id"), t.Id},
                      {QStringLiteral("e"), QString::fromLatin1(t.Empresa)},
                      {QStringLiteral("d"), QDate::fromString(QString::fromLatin1(t.Vencto), Qt::ISODate)},
                      {QStringLiteral("s"), QString::fromLatin1(t.Status)},
                      {QStringLiteral("n"), t.Nominal},
                      {QStringLiteral("a"), t.Abatimento},
                      {QStringLiteral("si"), QString::fromLatin1(t.Situacao)},
                      {QStringLiteral("t"), QString::fromLatin1(t.Tipo)},
                      {QStringLiteral("c"), t.Categoria}});
    }
};

// Rows print code|description|quant|value|#|share of 950,00.
TEST_F(TResumoContasTest, EachGroupingAsATable) {
    using F = void (*)(IPeriodoPtr, const QVariant&);
    const struct {
        const char* Caso;
        F Imprimir;
        const char* Titulo;
        QStringList Linhas;
    } casos[] = {
        {"category", &TqrResumoContasPagarPorCategoria::Imprimir, "RESUMO DE CONTAS A PAGAR NO PERIODO POR CATEGORIA",
         {"1|ALUGUEL|2|700,00|1|73,7", "2|ENERGIA|1|150,00|2|15,8", "||2|100,00|3|10,5"}},
        {"situation", &TqrResumoContasPagarPorSituacao::Imprimir, "RESUMO DE CONTAS A PAGAR NO PERIODO POR SITUACAO",
         {"O|Ok|2|580,00|1|61,1", "3|NEGOCIANDO|1|200,00|2|21,1", "Z||1|150,00|3|15,8",
          "E|Em Carteira|1|20,00|4|2,1"}},
        {"document type", &TqrResumoContasPagarPorTipoDoc::Imprimir,
         "RESUMO DE CONTAS A PAGAR NO PERIODO POR TIPO DE DOCUMENTO",
         {"B|Boleto|2|580,00|1|61,1", "D|Duplicata|1|200,00|2|21,1", "X|Outros|1|150,00|3|15,8",
          "C|Cheque|1|20,00|4|2,1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p =
            Previsto(QStringLiteral("resumo_pagar_%1").arg(QString::fromLatin1(c.Caso).replace(u' ', u'_')),
                     [&] { c.Imprimir(Periodo(2026, 3, 1, 3, 31), QVariant()); });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Titulo))) << p.Texto.toStdString();
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("# A coluna Quant refere-se à quantidade de títulos.")))
            << p.Texto.toStdString();
    }
}

}  // namespace tst_repResumoContas_impl
