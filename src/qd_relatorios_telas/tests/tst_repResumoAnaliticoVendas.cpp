// The analytic sales summary and the cancelled-sales listing on a handful of
// notes: each figure against the hand sum of the notes that belong to it,
// the cancelled notes listed apart with their reason, and the period a
// dialog left without dates refused in Portuguese.
#include "BancoRelatoriosVendas.h"

#include <repListagemVendasCanceladas.h>
#include <repResumoAnaliticoVendas.h>
#include <uAppCore.h>
#include <uResumoAnaliticoVendas.h>

#include <gtest/gtest.h>

namespace tst_repResumoAnaliticoVendas_impl {

using namespace uResumoAnaliticoVendas;

class TResumoAnaliticoTest : public TBancoRelatoriosVendas {
protected:
    TResumoAnaliticoTest() {
        DefinirEmpresa("1", QStringLiteral("CE"));
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Cliente(10, QStringLiteral("MARIA"));
        Cliente(20, QStringLiteral("ACME LTDA"));
        Executar(QStringLiteral("update cliente set atipo = iif(acodcliente = 10, 'F', 'J')"));
        for (const auto& [id, codigo, flags] : {std::tuple{1, "01", 4}, std::tuple{2, "05", 0}, std::tuple{3, "80", 2}})
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags) values (:i, :c, :c, :f)"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("c"), QString::fromLatin1(codigo)},
                      {QStringLiteral("f"), flags}});
        // 1 paid in cash and on credit (with change given back), 2 to
        // another state, 3 abroad without customer; 4 and 7 cancelled, 5 the
        // branch's, 6 of the next month, 8 a purchase.
        Nota({.Id = 1, .Valor = 100, .Data = "2026-03-02 09:00:00", .Vendedor = 1, .Cliente = 10});
        Nota({.Id = 2, .Valor = 200, .Data = "2026-03-03 09:00:00", .Vendedor = 2, .Status = "T", .Cliente = 20,
              .UF = "SP"});
        Nota({.Id = 3, .Valor = 50, .Data = "2026-03-31 23:59:00", .Vendedor = 1, .UF = "EX"});
        Nota({.Id = 4, .Valor = 70, .Data = "2026-03-02 15:00:00", .Vendedor = 1, .Status = "C", .Cliente = 20});
        Nota({.Id = 5, .Valor = 30, .Vendedor = 1, .Empresa = "2"});
        Nota({.Id = 6, .Valor = 40, .Data = "2026-04-01 00:00:00", .Vendedor = 1});
        Nota({.Id = 7, .Valor = 25, .Data = "2026-03-12 11:00:00", .Vendedor = 2, .Status = "M", .Cliente = 10});
        Nota({.Id = 8, .Valor = 999, .Tipo = 2});
        Executar(QStringLiteral("update notas set modelo = iif(id = 7, '65', '55'), serie = '1', valor_ipi = iif(id = 4, 5, "
                                "null), vr_icms_subst = iif(id = 4, 3, 0), justificativa_canc = decode(id, 4, "
                                "'CLIENTE DESISTIU DA COMPRA', 7, 'ERRO NA DIGITACAO DO VALOR')"));
        int id = 0;
        for (const auto& [nota, forma, valor] :
             {std::tuple{1, "01", 65.0}, std::tuple{1, "05", 40.0}, std::tuple{1, "80", -5.0}, std::tuple{2, "05", 200.0},
              std::tuple{3, "01", 50.0}, std::tuple{4, "01", 70.0}, std::tuple{5, "01", 30.0}})
            Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:i, :n, :f, :v)"),
                     {{QStringLiteral("i"), ++id}, {QStringLiteral("n"), nota},
                      {QStringLiteral("f"), QString::fromLatin1(forma)}, {QStringLiteral("v"), valor}});
    }
};

// March's regular sales: 1 (100, CE, a person), 2 (200, SP, a company) and
// 3 (50, abroad, no customer); note 1 counts once among cash sales (65) and
// once among credit sales (40), its change left out.
TEST_F(TResumoAnaliticoTest, FiguresAreTheHandSumsOfTheirNotes) {
    const struct {
        const char* Caso;
        QVariant Vendedor;
        TResumoAnalitico Esperado;
    } casos[] = {
        {"todos", {}, {3, 350, 2, 2, 115, 240, 1, 1, 1, 100, 200, 50, 2, 1, 150, 200}},
        {"vendedor 1", 1, {2, 150, 2, 1, 115, 40, 1, 0, 1, 100, 0, 50, 2, 0, 150, 0}},
        {"vendedor sem vendas", 9, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TResumoAnalitico r = Apurar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), c.Vendedor, QStringLiteral("CE"));
        const TResumoAnalitico& e = c.Esperado;
        EXPECT_EQ(QList<qint64>({r.Quant, r.QtdAVista, r.QtdAPrazo, r.QtdDentro, r.QtdFora, r.QtdExterior,
                                 r.QtdPessoaFisica, r.QtdPessoaJuridica}),
                  QList<qint64>({e.Quant, e.QtdAVista, e.QtdAPrazo, e.QtdDentro, e.QtdFora, e.QtdExterior,
                                 e.QtdPessoaFisica, e.QtdPessoaJuridica}));
        EXPECT_EQ(QList<::Currency>({r.Valor, r.VrAVista, r.VrAPrazo, r.VrDentro, r.VrFora, r.VrExterior,
                                     r.VrPessoaFisica, r.VrPessoaJuridica}),
                  QList<::Currency>({e.Valor, e.VrAVista, e.VrAPrazo, e.VrDentro, e.VrFora, e.VrExterior,
                                     e.VrPessoaFisica, e.VrPessoaJuridica}));
    }
}

// The printed summary: the header in bold, labels in 70 columns, counts in
// 10 and values as money in 21; the seller under the period.
TEST_F(TResumoAnaliticoTest, PrintsTheFiguresInTheirColumns) {
    const auto linha = [](const char* Rotulo, const char* Qtde, const char* Valor) {
        return QString::fromUtf8(Rotulo).leftJustified(70) + u' ' + QString::fromLatin1(Qtde).rightJustified(10) + u' ' +
               QString::fromUtf8(Valor).rightJustified(21);
    };
    const TPrevisto p = Previsto(QStringLiteral("resumo_analitico_vendas"), [&] {
        TqrResumoAnaliticoVendas::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList{1});
    });
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrsStringsBand"));
    EXPECT_EQ(linhas.mid(1, 4),
              QStringList({linha("Descrição", "Qtde", "Valor"), QString(70, u'-') + u' ' + QString(10, u'-') + u' ' +
                                                                    QString(21, u'-'),
                           linha("Vendas efetuadas no período", "2", "R$ 150,00"), QString()}))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(linha("Vendas a vista", "2", "R$ 115,00")));
    EXPECT_TRUE(linhas.contains(linha("Vendas p/ fora do estado", "0", "R$ 0,00")));
    EXPECT_TRUE(linhas.contains(linha("Vendas p/ pessoa física", "2", "R$ 150,00")));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Filtros: Vendedor: 001-ANA"))) << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("RESUMO ANALÍTICO DE VENDAS NO PERÍODO")));
}

// The cancelled notes "C" and "M" of the company's sales, by day, each with
// its reason and its value less IPI and ICMS ST; the regular ones, the
// branch's and the purchases never.
TEST_F(TResumoAnaliticoTest, CancelledSalesAreListedApartWithTheirReason) {
    const TPrevisto p = Previsto(QStringLiteral("vendas_canceladas"), [&] {
        TqrListagemVendasCanceladas::Executar(Periodo(2026, 3, 1, 3, 31), QVariant());
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              QStringList({QStringLiteral("4|NFE|1|55|ACME LTDA|ANA|62,00|CLIENTE DESISTIU DA COMPRA"),
                           QStringLiteral("7|NFCE|1|65|MARIA|BETO|25,00|ERRO NA DIGITACAO DO VALOR")}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgDataRodape")),
              QStringList({QStringLiteral("Total:|62,00"), QStringLiteral("Total:|25,00")}));
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).contains(QStringLiteral("Total Geral:|87,00")))
        << Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).toStdString();
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("VENDAS CANCELADAS NO PERÍODO")));
}

// A period without dates reaches neither report: the user reads why.
TEST_F(TResumoAnaliticoTest, APeriodWithoutDatesIsRefusedInPortuguese) {
    const IPeriodoPtr vazio = std::make_shared<TPeriodo>(QVariant(), QVariant());
    for (const auto& executar : {&TqrResumoAnaliticoVendas::Executar, &TqrListagemVendasCanceladas::Executar}) {
        const QList<TPrevisto> p = Previstos(QStringLiteral("sem_periodo"), [&] {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { executar(vazio, QVariant()); },
                                                                   QString::fromUtf8("Informe o período do relatório.")));
        });
        EXPECT_TRUE(p.isEmpty());
    }
}

}  // namespace tst_repResumoAnaliticoVendas_impl
