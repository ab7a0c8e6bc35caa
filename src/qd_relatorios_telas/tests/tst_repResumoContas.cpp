// The payables summaries read as tables: open titles of the period at face
// value less rebate, one of them of a category the registry lacks, one of a
// situation and a document type outside the names, and the titles each
// summary must leave out (paid, another company's, due later).
#include "BancoRelatoriosVendas.h"

#include <repResumoContas.h>
#include <uEmpresaAtual.h>

#include <QScopeGuard>

#include <tuple>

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

// Receivables at their open value today (13/12/2026 in the tests): a title
// 30 days late takes the company's interest (3 % a month) and fine (2 %), a
// stored fine is kept, a rebate and a discount come off; a situation outside
// the names is "DESCONHECIDA", a category missing from the registry joins
// the titles without one. Rows come biggest first.
TEST_F(TResumoContasTest, ReceivablesAtTheirOpenValueAsATable) {
    Executar(QStringLiteral("update tabparam set njurosmora = 3, npercmulta = 2 where acodempresa = '1'"));
    AjustesRelatorio(false, false, false);
    ASSERT_EQ(Date(), TDateTime(EncodeDate(2026, 12, 13)));
    const struct {
        int Id;
        QVariant Categoria;
        const char* Situacao;
        const char* Tipo;
        double Nominal, Abatimento, Desconto, Multa;
        const char* Vencto;
        const char* Status = "A";
        const char* Empresa = "1";
    } titulos[] = {
        {1, 1, "O", "B", 1000, 0, 0, 0, "2026-11-13"},
        {2, 1, "O", "D", 500, 100, 0, 0, "2026-12-20"},
        {3, {}, "Z", "X", 300, 0, 50, 0, "2026-12-31"},
        {4, 99, "3", "B", 200, 0, 0, 5, "2026-12-20"},
        {5, 1, "O", "B", 9000, 0, 0, 0, "2026-12-20", "B"},
        {6, 1, "O", "B", 9000, 0, 0, 0, "2026-12-20", "A", "2"},
        {7, 1, "O", "B", 9000, 0, 0, 0, "2027-01-05"},
    };
    for (const auto& t : titulos)
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, data_vencto, data_vencto_real, status, "
                                "valor_nominal, vr_abatimento, desconto, multa, juros, valor_pago, situacao, tipo_doc, "
                                "categoria_id) values (:id, :e, :d, :d, :s, :n, :a, :de, :m, 0, 0, :si, :t, :c)"),
                 {{QStringLiteral("id"), t.Id},
                  {QStringLiteral("e"), QString::fromLatin1(t.Empresa)},
                  {QStringLiteral("d"), QDate::fromString(QString::fromLatin1(t.Vencto), Qt::ISODate)},
                  {QStringLiteral("s"), QString::fromLatin1(t.Status)},
                  {QStringLiteral("n"), t.Nominal},
                  {QStringLiteral("a"), t.Abatimento},
                  {QStringLiteral("de"), t.Desconto},
                  {QStringLiteral("m"), t.Multa},
                  {QStringLiteral("si"), QString::fromLatin1(t.Situacao)},
                  {QStringLiteral("t"), QString::fromLatin1(t.Tipo)},
                  {QStringLiteral("c"), t.Categoria}});
    using F = void (*)(IPeriodoPtr, const QVariant&);
    const struct {
        const char* Caso;
        F Imprimir;
        const char* Titulo;
        QStringList Linhas;
    } casos[] = {
        {"situation", &TqrResumoContasReceberPorSituacao::Imprimir,
         "RESUMO DE CONTAS A RECEBER NO PERIODO POR SITUACAO",
         {"O|Ok|2|1.450,00|1|76,1", "Z|DESCONHECIDA|1|250,00|2|13,1", "3|NEGOCIANDO|1|205,00|3|10,8"}},
        {"document type", &TqrResumoContasReceberPorTipoDoc::Imprimir,
         "RESUMO DE CONTAS A RECEBER NO PERIODO POR TIPO DE DOCUMENTO",
         {"B|Boleto|2|1.255,00|1|65,9", "D|Duplicata|1|400,00|2|21,0", "X|Outros|1|250,00|3|13,1"}},
        {"category", &TqrResumoContasReceberPorCategoria::Imprimir,
         "RESUMO DE CONTAS A RECEBER NO PERIODO POR CATEGORIA",
         {"1|ALUGUEL|2|1.450,00|1|76,1", "|SEM CATEGORIA|2|455,00|2|23,9"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p =
            Previsto(QStringLiteral("resumo_receber_%1").arg(QString::fromLatin1(c.Caso).replace(u' ', u'_')),
                     [&] { c.Imprimir(Periodo(2026, 11, 1, 12, 31), QVariant()); });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Titulo))) << p.Texto.toStdString();
        EXPECT_TRUE(p.Texto.contains(QStringLiteral("1.905,00"))) << p.Texto.toStdString();
    }
}

// A company without its own settings row still has its titles summed: the
// row only names the user's situations, and without it they print unnamed.
TEST_F(TResumoContasTest, ACompanyWithoutSettingsRowSumsItsTitles) {
    Executar(QStringLiteral("delete from tabparam where acodempresa = '2'"));
    for (const auto& [id, situacao, tipo, valor] :
         {std::tuple{21, "O", "B", 500.0}, std::tuple{22, "3", "D", 230.0}})
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, data_vencto, data_vencto_real, status, "
                                "valor_nominal, vr_abatimento, desconto, multa, juros, valor_pago, situacao, tipo_doc) "
                                "values (:id, '2', '2026-12-20', '2026-12-20', 'A', :n, 0, 0, 0, 0, 0, :si, :t)"),
                 {{QStringLiteral("id"), id},
                  {QStringLiteral("n"), valor},
                  {QStringLiteral("si"), QLatin1String(situacao)},
                  {QStringLiteral("t"), QLatin1String(tipo)}});
    TEmpresas empresa2;
    ASSERT_TRUE(empresa2.FindByKey(QStringLiteral("2")));
    // Both sides the program keeps of the current company, as a change of
    // company sets them.
    TEmpresas* anterior = EmpresaAtual;
    IEmpresaAtual* fonteAnterior = FonteEmpresaAtual;
    TEmpresaAtualCopia filial({QStringLiteral("2"), QStringLiteral("SP")});
    const auto restaurar = qScopeGuard([&] {
        EmpresaAtual = anterior;
        FonteEmpresaAtual = fonteAnterior;
    });
    EmpresaAtual = &empresa2;
    FonteEmpresaAtual = &filial;
    using F = void (*)(IPeriodoPtr, const QVariant&);
    const struct {
        const char* Caso;
        F Imprimir;
        QStringList Linhas;
    } casos[] = {
        {"receivables by situation", &TqrResumoContasReceberPorSituacao::Imprimir,
         {"O|Ok|1|500,00|1|68,5", "3||1|230,00|2|31,5"}},
        {"receivables by document type", &TqrResumoContasReceberPorTipoDoc::Imprimir,
         {"B|Boleto|1|500,00|1|68,5", "D|Duplicata|1|230,00|2|31,5"}},
        {"payables by situation", &TqrResumoContasPagarPorSituacao::Imprimir, {"O|Ok|1|1.000,00|1|100,0"}},
        {"payables by document type", &TqrResumoContasPagarPorTipoDoc::Imprimir, {"B|Boleto|1|1.000,00|1|100,0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("resumo_empresa_2"),
                                     [&] { c.Imprimir(Periodo(2026, 3, 1, 12, 31), QVariant()); });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_FALSE(p.Texto.contains(QStringLiteral("Nenhum registro"))) << p.Texto.toStdString();
    }
}

}  // namespace tst_repResumoContas_impl
