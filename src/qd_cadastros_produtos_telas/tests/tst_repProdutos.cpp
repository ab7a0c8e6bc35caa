// The five small product reports, prepared over fixture rows and read back
// from their PDF.
#include "BancoCadastrosProdutos.h"

#include <repAuxBalanco.h>
#include <repEntradasPeriodoProduto.h>
#include <repEstoquePorClasse.h>
#include <repListaPrecoEmb.h>
#include <repNFEntPorProduto.h>
#include <repSubClasses.h>
#include <repTabelaPrecos.h>

#include <Classes.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repProdutos_impl {

class TRelatoriosProdutosTest : public TBancoCadastrosProdutos {
protected:
    TRelatoriosProdutosTest() {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (2, 'TINTAS')"));
        Executar(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (11, 'MANUAIS')"));
        Executar(QStringLiteral("insert into subclasses (acodsubclasse, adescricao) values (21, 'ACRILICAS')"));
        NovoFornecedor(50, QStringLiteral("FABRICA DE MARTELOS SA"));
        const struct {
            const char* Codigo;
            const char* Descricao;
            int Classe, SubClasse;
            double Estoque, Custo, Venda, Liquido;
            const char* Inativo;
        } produtos[] = {{"0001", "MARTELO UNHA 27MM", 1, 11, 10, 12.5, 29.9, 27.5, "F"},
                        {"0002", "CHAVE FENDA 1/4", 1, 11, 4, 3.25, 9.99, 9.5, "F"},
                        {"0003", "TINTA ACRILICA 18L", 2, 21, 2, 150, 289.9, 279, "F"},
                        {"0004", "TINTA VELHA", 2, 21, 100, 10, 20, 19, "T"}};
        for (const auto& p : produtos)
            NovoProduto(QString::fromLatin1(p.Codigo), {{QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                                                        {QStringLiteral("aclasse"), p.Classe},
                                                        {QStringLiteral("asubclasse"), p.SubClasse},
                                                        {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                                        {QStringLiteral("nestoqatual"), p.Estoque},
                                                        {QStringLiteral("nprecocusto"), p.Custo},
                                                        {QStringLiteral("nprecovenda"), p.Venda},
                                                        {QStringLiteral("nprecovendaliq"), p.Liquido},
                                                        {QStringLiteral("areferencia"), QStringLiteral("REF-") + QLatin1String(p.Codigo)},
                                                        {QStringLiteral("fabricante_id"), 50},
                                                        {QStringLiteral("linativo"), QLatin1String(p.Inativo)}});
    }
    // Blanks collapsed, so column positions do not matter.
    static QString Compacto(const QString& Texto) {
        return QString(Texto).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};

}  // namespace tst_repProdutos_impl

using namespace tst_repProdutos_impl;

TEST_F(TRelatoriosProdutosTest, StockByGroupSumsActiveProductsPerGroupAndOverall) {
    const QStringList textos = Previstos([] { TqrEstoquePorClasse::Visualizar(); });
    ASSERT_EQ(textos.size(), 1);
    const QString t = Compacto(textos[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("ESTOQUE POR CLASSE"))) << t.toStdString();
    // Tools: 2 products, 14 in stock, 125,00 + 13,00 of cost; paints: the inactive one left out.
    EXPECT_TRUE(t.contains(QStringLiteral("MANUAIS UN 2 14 138,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("ACRILICAS UN 1 2 300,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL GERAL: 3 16 438,00"))) << t.toStdString();
}

// The subgroups are shared, each company's products its own: company 2's
// three products of "MANUAIS" (one of company 1's code) are not counted in
// company 1's listing.
TEST_F(TRelatoriosProdutosTest, SubgroupListingCountsTheCompanysOwnProducts) {
    for (const char* p : {"0001", "0007", "0008"})
        NovoProduto(QLatin1String(p), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                       {QStringLiteral("asubclasse"), 11}},
                    {});
    const QStringList textos = Previstos([] { TqrSubClasses::Visualizar(); });
    ASSERT_EQ(textos.size(), 1);
    const QString t = Compacto(textos[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("MANUAIS 2"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("ACRILICAS 2"))) << t.toStdString();
}

TEST_F(TRelatoriosProdutosTest, CountAidListsTheCallersProductsByGroupWithTheirCount) {
    TStringList condicoes;
    condicoes.Add(QStringLiteral("p.linativo = 'F'"));
    const QStringList textos = Previstos([&] { TqrAuxBalanco::Visualizar(&condicoes, QStringLiteral("p.acodproduto")); });
    ASSERT_EQ(textos.size(), 1);
    const QString t = Compacto(textos[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("ESTOQUE POR CLASSE - ANALÍTICO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("CLASSE: FERRAMENTAS")));
    EXPECT_TRUE(t.contains(QStringLiteral("SUBCLASSE: MANUAIS")));
    EXPECT_TRUE(t.contains(QStringLiteral("0002 CHAVE FENDA 1/4 REF-0002 4 UN"))) << t.toStdString();
    EXPECT_TRUE(t.indexOf(QStringLiteral("CHAVE FENDA")) < t.indexOf(QStringLiteral("MARTELO UNHA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Qtde Produtos: 2")));
    EXPECT_FALSE(t.contains(QStringLiteral("TINTA VELHA")));
}

TEST_F(TRelatoriosProdutosTest, PriceTableShowsThePriceKindAsked) {
    const struct {
        int Tipo;
        const char* Linha;
    } casos[] = {{0, "MARTELO UNHA 27MM REF-0001"}, {1, "MARTELO UNHA 27MM REF-0001"}};
    const char* const precos[] = {"29,90", "27,50"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        TStringList condicoes;
        condicoes.Add(QStringLiteral("p.acodproduto = '0001'"));
        const QStringList textos = Previstos([&] { TqrTabelaPrecos::Visualizar(c.Tipo, &condicoes, QString()); });
        ASSERT_EQ(textos.size(), 1);
        const QString t = Compacto(textos[0]);
        EXPECT_TRUE(t.contains(QStringLiteral("TABELA DE PREÇOS")));
        EXPECT_TRUE(t.contains(QLatin1String(c.Linha))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("FABRICA DE MARTELOS SA UN ") + QLatin1String(precos[c.Tipo])))
            << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("CHAVE FENDA")));
    }
}

// A period from the 1st to the 3rd takes a note entered late on the 3rd; a
// cancelled line counts in the product's gross total only.
TEST_F(TRelatoriosProdutosTest, EntriesReportTotalsGrossNetAndOverall) {
    NovoTipoNota(2, "02");
    NovoTipoNota(1, "01");
    NovaNota(1, "E", 2, QDateTime(QDate(2026, 3, 1), QTime(8, 0)), {{QStringLiteral("anomecliente"), QStringLiteral("FORNECEDOR A")}});
    NovaNota(2, "E", 2, QDateTime(QDate(2026, 3, 3), QTime(23, 59, 30)),
             {{QStringLiteral("anomecliente"), QStringLiteral("FORNECEDOR B")}});
    NovaNota(3, "E", 2, QDateTime(QDate(2026, 3, 2), QTime(10, 0)),
             {{QStringLiteral("anomecliente"), QStringLiteral("FORNECEDOR C")}, {QStringLiteral("astatus"), QStringLiteral("C")}});
    NovaNota(4, "E", 2, QDateTime(QDate(2026, 3, 4), QTime(0, 0, 1)));  // outside the period
    NovaNota(5, "S", 1, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));     // a sale
    for (const auto& [id, nota, qtde, preco] : {std::tuple{1, 1, 2.0, 100.0}, std::tuple{2, 2, 1.0, 50.0},
                                                std::tuple{3, 3, 3.0, 10.0}, std::tuple{4, 4, 9.0, 9.0},
                                                std::tuple{5, 5, 7.0, 7.0}})
        NovaLinhaNota(id, nota, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), qtde},
                       {QStringLiteral("npreco"), preco},
                       {QStringLiteral("nvalordesc"), 0},
                       {QStringLiteral("nvalorliquido"), qtde * preco}});
    TqrEntradasPeriodoProduto relatorio;
    relatorio.DataIni = EncodeDate(2026, 3, 1);
    relatorio.DataFin = EncodeDate(2026, 3, 3);
    const QString t = Compacto(TextoDoPdf(relatorio));
    EXPECT_TRUE(t.contains(QStringLiteral("RELAÇÃO DE ENTRADAS NO PERÍODO")));
    EXPECT_TRUE(t.contains(QStringLiteral("Período de 01/03/2026 a 03/03/2026")));
    EXPECT_TRUE(t.contains(QStringLiteral("FORNECEDOR B"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("0001 MARTELO UNHA 27MM")));
    EXPECT_TRUE(t.contains(QStringLiteral("QTDE TOTAL: 6,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL: 280,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("LÍQUIDO: 250,00"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL GERAL: 250,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("81,00")));
}

TEST_F(TRelatoriosProdutosTest, PriceListByPackagingPrintsTheCallersQueryByGroup) {
    TqrListaPrecoEmb relatorio;
    relatorio.SetTitulo(QStringLiteral("LISTA DE PREÇOS"));
    relatorio.qryDados.SQL().SetText(QStringLiteral(
        "select p.aclasse codclasse, c.adescricao classe, p.acodproduto, p.areferencia, p.adescricao, p.aunidade, "
        "cast(12 as double precision) aembalagem, cast(p.nprecovenda as numeric(18,4)) nprecovenda, "
        "cast(p.nprecovendaliq as numeric(18,4)) nprecovendaliq, f.arazaosocial fabricante from produtos p "
        "inner join classes c on (c.acodclasse = p.aclasse) left join fornecedor f on (f.acodfornecedor = "
        "p.fabricante_id) where p.linativo = 'F' order by 2, 5"));
    const QString t = Compacto(TextoDoPdf(relatorio));
    EXPECT_TRUE(t.contains(QStringLiteral("LISTA DE PREÇOS")));
    EXPECT_TRUE(t.contains(QStringLiteral("1 FERRAMENTAS")));
    EXPECT_TRUE(t.contains(QStringLiteral("0003 REF-0003 TINTA ACRILICA 18L UN 12 289,90 279,00"))) << t.toStdString();
}

// The summary takes regular purchase notes only (kind N, CFOP under 400) and their kept lines, of the whole
// days asked, narrowed by the
// product query's conditions with their bound values; a Null bound leaves the period open.
TEST_F(TRelatoriosProdutosTest, EntriesSummarySumsPurchasedQuantitiesAtTheCurrentCost) {
    NovoTipoNota(2, "02");
    const struct {
        int Id;
        const char* Especie;
        const char* Cfop;
        QDateTime Data;
    } notas[] = {
        {1, "N", "1102", QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
        {2, "N", "2102", QDateTime(QDate(2026, 3, 3), QTime(23, 59, 30))},
        {3, "N", "5102", QDateTime(QDate(2026, 3, 2), QTime(10, 0))},  // a sale
        {4, "C", "1102", QDateTime(QDate(2026, 3, 2), QTime(10, 0))},  // an entered receipt: in all the same
        {5, "N", "1102", QDateTime(QDate(2026, 3, 4), QTime(0, 0, 1))},  // after the period
    };
    for (const auto& n : notas)
        NovaNota(n.Id, "E", 2, n.Data,
                 {{QStringLiteral("dvenda"), n.Data},
                  {QStringLiteral("especie"), QLatin1String(n.Especie)},
                  {QStringLiteral("cfop"), QLatin1String(n.Cfop)}});
    // A cancelled note and a cancelled line of a kept note entered nothing.
    NovaNota(6, "E", 2, notas[0].Data,
             {{QStringLiteral("dvenda"), notas[0].Data},
              {QStringLiteral("especie"), QStringLiteral("N")},
              {QStringLiteral("cfop"), QStringLiteral("1102")},
              {QStringLiteral("astatus"), QStringLiteral("C")}});
    for (const auto& [id, nota, produto, qtde, status] :
         {std::tuple{1, 1, "0001", 2.0, "E"}, std::tuple{2, 2, "0001", 1.0, "E"}, std::tuple{3, 2, "0003", 1.0, "E"},
          std::tuple{4, 3, "0001", 7.0, "E"}, std::tuple{5, 4, "0001", 9.0, "E"}, std::tuple{6, 5, "0001", 4.0, "E"},
          std::tuple{7, 6, "0001", 100.0, "E"}, std::tuple{8, 1, "0001", 50.0, "C"}})
        NovaLinhaNota(id, nota, 1, QLatin1String(produto),
                      {{QStringLiteral("nqtde"), qtde}, {QStringLiteral("astatus"), QLatin1String(status)}});
    const auto texto = [this](const TCondicoesNotas& Criterios, const QVariant& Fim) {
        TqrNFEntPorProduto relatorio;
        relatorio.Criterios = Criterios;
        relatorio.DataIni = QVariant::fromValue(EncodeDate(2026, 3, 1));
        relatorio.DataFin = Fim;
        return Compacto(TextoDoPdf(relatorio));
    };
    TCondicoesNotas ferramentas;
    ferramentas.Condicao(QStringLiteral("p.aclasse = :classe"));
    ferramentas.Parametros[QStringLiteral("classe")] = 1;
    const QString t = texto(ferramentas, QVariant::fromValue(EncodeDate(2026, 3, 3)));
    EXPECT_TRUE(t.contains(QStringLiteral("RESUMO DAS ENTRADAS P/ PRODUTO")));
    EXPECT_TRUE(t.contains(QStringLiteral("Período de 01/03/26 a 03/03/26"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("0001 MARTELO UNHA 27MM UN 12,00 12,50 150,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("TINTA ACRILICA")));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL GERAL: 150,00"))) << t.toStdString();

    const QString aberto = texto(TCondicoesNotas(), QVariant());
    EXPECT_TRUE(aberto.contains(QStringLiteral("0001 MARTELO UNHA 27MM UN 16,00 12,50 200,00"))) << aberto.toStdString();
    EXPECT_TRUE(aberto.contains(QStringLiteral("0003 TINTA ACRILICA 18L UN 1,00 150,00 150,00")));
    EXPECT_TRUE(aberto.contains(QStringLiteral("TOTAL GERAL: 350,00"))) << aberto.toStdString();
}

// The summary is the current company's: the branch's purchase of the same
// product code, in the period, neither adds to our line nor brings its own.
TEST_F(TRelatoriosProdutosTest, EntriesSummaryIsTheCompanysOwn) {
    NovoTipoNota(2, "02");
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, nprecocusto) "
                            "values ('2', '0001', 'MARTELO DA FILIAL', 'UN', 99)"));
    const QDateTime dia(QDate(2026, 3, 2), QTime(9, 0));
    for (const auto& [id, empresa, qtde] : {std::tuple{1, "1", 2.0}, std::tuple{2, "2", 50.0}}) {
        NovaNota(id, "E", 2, dia,
                 {{QStringLiteral("dvenda"), dia}, {QStringLiteral("especie"), QStringLiteral("N")},
                  {QStringLiteral("cfop"), QStringLiteral("1102")}, {QStringLiteral("acodempresa"), QLatin1String(empresa)}});
        NovaLinhaNota(id, id, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), qtde},
                       {QStringLiteral("acodempresa"), QLatin1String(empresa)},
                       {QStringLiteral("astatus"), QStringLiteral("E")}});
    }
    TqrNFEntPorProduto relatorio;
    relatorio.DataIni = QVariant::fromValue(EncodeDate(2026, 3, 1));
    relatorio.DataFin = QVariant::fromValue(EncodeDate(2026, 3, 31));
    const QString t = Compacto(TextoDoPdf(relatorio));
    EXPECT_TRUE(t.contains(QStringLiteral("0001 MARTELO UNHA 27MM UN 2,00 12,50 25,00"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("FILIAL"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL GERAL: 25,00"))) << t.toStdString();
}
