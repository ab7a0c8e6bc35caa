// The sales summaries read as tables: rows, shares, the Pareto chart, the
// filters line and the empty period, through the preview of the real report.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgParamRelResumoVendas.h>
#include <fmDlgParamRelResumoVendasPorProduto.h>
#include <frPeriodo.h>
#include <repResumoVendas.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QComboBox>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

namespace tst_repResumoVendas_impl {

class TResumoVendasTest : public TBancoRelatoriosVendas {
protected:
    TPrevisto PorVendedor(const QString& Nome, const QVariant& Vendedor = {}, const QVariant& Corretor = {}) {
        return Previsto(Nome, [&] {
            TqrResumoVendasPorVendedor::Imprimir(Periodo(2026, 3, 1, 3, 31), QVariantList{Vendedor, Corretor});
        });
    }
    static QList<double> Valores(const TChartSeries& Serie) { return QdRelatorios::Valores(Serie); }
    static QStringList Rotulos(const TChartSeries& Serie) {
        QStringList r;
        for (const TChartPoint& p : Serie.Points) r << p.Label;
        return r;
    }
};

// Twelve sellers: bars "1" to "10", one "Outros" with the last two summed
// once, the running total over the ten first only, each row's share of the
// total. Another company's sale and a cancelled one count nowhere.
TEST_F(TResumoVendasTest, TwelveGroupsGiveTenBarsAndOutrosSummedOnce) {
    for (int v = 1; v <= 12; ++v) {
        Vendedor(v, QStringLiteral("VENDEDOR %1").arg(v, 2, 10, QLatin1Char('0')));
        Nota({.Id = v, .Valor = 100.0 * (13 - v), .Vendedor = v});
    }
    Nota({.Id = 50, .Valor = 5000, .Vendedor = 12, .Empresa = "2"});
    Nota({.Id = 51, .Valor = 5000, .Vendedor = 12, .Status = "C"});
    Nota({.Id = 52, .Valor = 5000, .Data = "2026-04-01 00:00:00", .Vendedor = 12});

    const TPrevisto p = PorVendedor(QStringLiteral("resumo_vendas_vendedor"));
    const TChartDescription* g = GraficoDe(p.Preparado);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Rotulos(g->Series[0]), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Outros"}));
    EXPECT_EQ(Valores(g->Series[0]),
              (QList<double>{1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 300}));
    EXPECT_EQ(Valores(g->Series[1]),
              (QList<double>{1200, 2300, 3300, 4200, 5000, 5700, 6300, 6800, 7200, 7500}));
    // Each bar marked with its share of all the bars (Outros included), drawn as text.
    const QStringList marcas = g->Series[0].PercentMarks();
    ASSERT_EQ(marcas.size(), 11);
    EXPECT_EQ(marcas.first(), QStringLiteral("15,4%"));
    EXPECT_EQ(marcas.last(), QStringLiteral("3,8%"));
    for (const char* m : {"15,4%", "14,1%", "3,8%"})
        EXPECT_TRUE(p.Texto.contains(QLatin1String(m))) << m << "\n" << p.Texto.toStdString();

    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
    ASSERT_EQ(linhas.size(), 12);
    // código, nome, quant, valor, #, % Partic (of 7.800,00), valor médio
    EXPECT_EQ(linhas.first(), QStringLiteral("1|VENDEDOR 01|1|1.200,00|1|15,4|1.200,00"));
    EXPECT_EQ(linhas.last(), QStringLiteral("12|VENDEDOR 12|1|100,00|12|1,3|100,00"));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("7.800,00"))) << p.Texto.toStdString();
    EXPECT_FALSE(p.Texto.contains(QStringLiteral("Filtros:")));
    EXPECT_FALSE(p.Texto.contains(QStringLiteral("Dados parciais")));
    EXPECT_FALSE(p.Texto.contains(QStringLiteral("Nenhum registro")));
}

TEST_F(TResumoVendasTest, SharesAsATable) {
    const struct {
        const char* Caso;
        std::initializer_list<double> Valores;
        const char* Partic;  // of every row, joined by " "
    } casos[] = {
        {"one group takes the whole", {250}, "100,0"},
        {"two thirds and a third", {200, 100}, "66,7 33,3"},
        {"a zero total is no division", {100, -100}, "#ERRO #ERRO"},
    };
    Vendedor(1, QStringLiteral("ANA"));
    Vendedor(2, QStringLiteral("BETO"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from notas"));
        int v = 0;
        for (double valor : c.Valores) {
            ++v;
            Nota({.Id = v, .Valor = valor, .Vendedor = v});
        }
        const TPrevisto p = PorVendedor(QStringLiteral("resumo_partic"));
        QStringList partic;
        for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) partic << l.split(u'|').value(5);
        EXPECT_EQ(partic.join(u' '), QString::fromLatin1(c.Partic));
    }
}

// A period without sales prints its header, zero totals and "Nenhum
// registro" where the chart would be.
TEST_F(TResumoVendasTest, EmptyPeriodPrintsNenhumRegistroInsteadOfTheChart) {
    Vendedor(1, QStringLiteral("ANA"));
    Nota({.Id = 1, .Valor = 100, .Data = "2026-02-28 23:59:59", .Vendedor = 1});
    const TPrevisto p = PorVendedor(QStringLiteral("resumo_vazio"));
    EXPECT_EQ(GraficoDe(p.Preparado), nullptr);
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Nenhum registro"))) << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("RESUMO DE VENDAS NO PERIODO POR VENDEDOR")));
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbDetail")).isEmpty());
}

// Seller 003 typed with its zeros, and a broker: the rows are theirs, the
// line names both joined by a comma, seller first, with the partial-data note.
TEST_F(TResumoVendasTest, SellerAndBrokerFilterTheRowsAndNameThemOnce) {
    Vendedor(3, QString::fromUtf8("JOÃO D'ÁVILA"));
    Vendedor(4, QStringLiteral("MARIA"));
    Vendedor(5, QStringLiteral("CORRETOR PAULO"));
    Nota({.Id = 1, .Valor = 300, .Vendedor = 3, .Corretor = 5});
    Nota({.Id = 2, .Valor = 700, .Vendedor = 3});
    Nota({.Id = 3, .Valor = 900, .Vendedor = 4, .Corretor = 5});
    const TPrevisto p = PorVendedor(QStringLiteral("resumo_filtros"), QStringLiteral("003"), QStringLiteral("5"));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              QStringList{QString::fromUtf8("3|JOÃO D'ÁVILA|1|300,00|1|100,0|300,00")});
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Filtros: Vendedor: 003-JOÃO D'ÁVILA,Corretor: 5-CORRETOR PAULO")))
        << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Obs.: Dados parciais, filtrados por escolha do usuario")));
}

// Lines summed by product group: a product code both companies use counts
// once, lines not regular and the other company's lines not at all, and a
// product without group forms its own row with empty code and description.
TEST_F(TResumoVendasTest, ProductGroupSumsNetLinesOfTheCompanyOnce) {
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (7, 'FERRAGENS')"));
    Produto("1", "900001", QStringLiteral("PARAFUSO"), 7);
    Produto("2", "900001", QStringLiteral("PARAFUSO FILIAL"), 7);
    Produto("1", "000002", QStringLiteral("AVULSO"));
    Nota({.Id = 1, .Valor = 130});
    Item({.Id = 1, .Nota = 1, .Produto = "900001", .Qtde = 10, .Preco = 10, .Liquido = 95.5});
    Item({.Id = 2, .Nota = 1, .Produto = "000002", .Qtde = 1, .Preco = 34.5, .Liquido = 34.5});
    Item({.Id = 3, .Nota = 1, .Produto = "900001", .Qtde = 1, .Preco = 50, .Liquido = 50, .Status = "C"});
    Nota({.Id = 2, .Valor = 80, .Empresa = "2"});
    Item({.Id = 4, .Nota = 2, .Produto = "900001", .Qtde = 8, .Preco = 10, .Liquido = 80, .Empresa = "2"});
    const TPrevisto p = Previsto(QStringLiteral("resumo_classe"), [&] {
        TqrResumoVendasPorClasse::Imprimir(Periodo(2026, 3, 1, 3, 31), QVariantList{QVariant(), QVariant()});
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"7|FERRAGENS|1|95,50|1|73,5", "||1|34,50|2|26,5"}));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("130,00"))) << p.Texto.toStdString();
}

// The dialog refuses a seller the registry lacks and a reversed period, and
// runs nothing; what was typed stays.
TEST_F(TResumoVendasTest, DialogRefusesUnknownSellerAndReversedPeriod) {
    Vendedor(3, QStringLiteral("ANA"));
    TFormPtr<TfrmDlgParamRelResumoVendas> f(TForm::Create<TfrmDlgParamRelResumoVendas>());
    int execucoes = 0;
    QVariant recebidos;
    f->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) {
        ++execucoes;
        recebidos = P;
    });
    auto* periodo = f->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    ASSERT_NE(periodo, nullptr);
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->chkVendedor->setChecked(true);
    f->edtCodVendedor->SetText(QStringLiteral("9"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->Executar(); }, QString::fromUtf8("Informe um vendedor válido e tente novamente")));
    EXPECT_EQ(f->edtCodVendedor->Text(), QStringLiteral("9"));
    f->edtCodVendedor->SetText(QStringLiteral("003"));
    f->chkCorretor->setChecked(true);
    f->edtCodCorretor->SetText(QStringLiteral("x"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->Executar(); }, QString::fromUtf8("Informe um corretor válido e tente novamente")));
    f->chkCorretor->setChecked(false);
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 2, 27))));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->Executar(); },
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente")));
    EXPECT_EQ(execucoes, 0);
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->Executar();
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(recebidos, QVariant(QVariantList{QStringLiteral("003"), QVariant()}));
    EXPECT_EQ(f->edtNomeVendedor->Text(), QStringLiteral("ANA"));
    FotografarWidget(*f, QStringLiteral("dlg_resumo_vendas"));
}

// Model, state, form of payment and brand read as tables over one set of
// sales: a note of a model outside the list, a state the registry lacks (a row of its own), the
// change given back, a product with a free brand text and one without a
// brand; another company's sale and a cancelled one count nowhere. Rows print
// code|description|quant|value|#|share.
TEST_F(TResumoVendasTest, ModelStatePaymentAndBrandAsATable) {
    for (const char* uf : {"CE", "SP"})
        Executar(QStringLiteral("update or insert into regioes (auf, anomeuf) values (:u, :n) matching (auf)"),
                 {{QStringLiteral("u"), QString::fromLatin1(uf)},
                  {QStringLiteral("n"), QStringLiteral("ESTADO ") + QString::fromLatin1(uf)}});
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (3, '03', 'CARTAO')"));
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (80, '80', 'TROCO')"));
    Executar(QStringLiteral("insert into marcas (id, descricao) values (1, 'TRAMONTINA')"));
    Produto("1", "000001", QStringLiteral("FACA"));
    Produto("1", "000002", QStringLiteral("PANELA"));
    Produto("1", "000003", QStringLiteral("AVULSO"));
    Executar(QStringLiteral("update produtos set marca_id = 1, marca = 'OUTRA' where acodproduto = '000001'"));
    Executar(QStringLiteral("update produtos set marca = 'GENERICA' where acodproduto = '000002'"));
    Nota({.Id = 1, .Valor = 300, .UF = "CE"});
    Nota({.Id = 2, .Valor = 200, .UF = "SP"});
    Nota({.Id = 3, .Valor = 100, .UF = "XX"});
    Nota({.Id = 4, .Valor = 5000, .Empresa = "2"});
    Nota({.Id = 5, .Valor = 5000, .Status = "C"});
    for (const auto& [id, modelo] : {std::pair{1, "55"}, {2, "65"}, {3, "1B"}, {4, "55"}, {5, "55"}})
        Executar(QStringLiteral("update notas set modelo = :m where id = :id"),
                 {{QStringLiteral("m"), QString::fromLatin1(modelo)}, {QStringLiteral("id"), id}});
    int pgto = 0;
    for (const auto& [nota, forma, valor] : {std::tuple{1, "01", 200.0}, {1, "03", 150.0}, {1, "80", -50.0},
                                             {2, "01", 200.0}, {4, "01", 5000.0}, {5, "01", 5000.0}})
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:id, :n, :f, :v)"),
                 {{QStringLiteral("id"), ++pgto},
                  {QStringLiteral("n"), nota},
                  {QStringLiteral("f"), QString::fromLatin1(forma)},
                  {QStringLiteral("v"), valor}});
    Item({.Id = 1, .Nota = 1, .Produto = "000001", .Qtde = 1, .Preco = 100, .Liquido = 100});
    Item({.Id = 2, .Nota = 1, .Produto = "000002", .Qtde = 1, .Preco = 200, .Liquido = 200});
    Item({.Id = 3, .Nota = 2, .Produto = "000001", .Qtde = 1, .Preco = 150, .Liquido = 150});
    Item({.Id = 4, .Nota = 2, .Produto = "000003", .Qtde = 1, .Preco = 50, .Liquido = 50});
    Item({.Id = 5, .Nota = 3, .Produto = "000002", .Qtde = 1, .Preco = 100, .Liquido = 100});
    Item({.Id = 6, .Nota = 5, .Produto = "000002", .Qtde = 1, .Preco = 5000, .Liquido = 5000});

    using F = void (*)(IPeriodoPtr, const QVariant&);
    const struct {
        const char* Caso;
        F Imprimir;
        const char* Titulo;
        QStringList Linhas;
    } casos[] = {
        {"model", &TqrResumoVendasPorModeloDocFiscal::Imprimir,
         "RESUMO DE VENDAS NO PERIODO POR MODELO DE DOCUMENTO FISCAL",
         {QString::fromUtf8("NFE|NF Eletrônica|1|300,00|1|50,0"),
          QString::fromUtf8("NFCE|Nota Fiscal ao Consumidor Eletrônica|1|200,00|2|33,3"), "||1|100,00|3|16,7"}},
        {"state", &TqrResumoVendasPorUF::Imprimir, "RESUMO DE VENDAS NO PERIODO POR UF",
         {"CE|ESTADO CE|1|300,00|1|50,0", "SP|ESTADO SP|1|200,00|2|33,3",
          QString::fromUtf8("XX|NÃO INFORMADA|1|100,00|3|16,7")}},
        {"payment", &TqrResumoVendasPorFormaPgto::Imprimir, "RESUMO DE VENDAS NO PERIODO POR FORMA DE PAGAMENTO",
         {"01|DINHEIRO|2|400,00|1|72,7", "03|CARTAO|1|150,00|2|27,3"}},
        {"brand", &TqrResumoVendasPorMarca::Imprimir, "RESUMO DE VENDAS POR MARCA",
         {"|GENERICA|2|300,00|1|50,0", "|TRAMONTINA|2|250,00|2|41,7", "||1|50,00|3|8,3"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("resumo_vendas_%1").arg(QLatin1String(c.Caso)), [&] {
            c.Imprimir(Periodo(2026, 3, 1, 3, 31), QVariantList{QVariant(), QVariant()});
        });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Titulo))) << p.Texto.toStdString();
    }
}

// By product, each filter as a case: the rows the filter keeps, their shares
// of the filtered total and the filter line naming it. Rows print
// code|description|quant|value|#|share|reference.
TEST_F(TResumoVendasTest, ProductFiltersAsATable) {
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (7, 'FERRAGENS')"));
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (8, 'SERVICOS')"));
    const struct {
        const char* Codigo;
        const char* Descricao;
        int Classe;
        const char* Tipo;
    } produtos[] = {{"000001", "FACA", 7, "0"}, {"000002", "AFIACAO", 8, "2"}, {"000003", "MONTAGEM", 7, "3"}};
    for (const auto& p : produtos) {
        Produto("1", p.Codigo, QString::fromLatin1(p.Descricao), p.Classe);
        Executar(QStringLiteral("update produtos set tipoproduto = :t, areferencia = 'REF-' || :c where acodproduto = :c"),
                 {{QStringLiteral("t"), QString::fromLatin1(p.Tipo)}, {QStringLiteral("c"), QString::fromLatin1(p.Codigo)}});
    }
    Nota({.Id = 1, .Valor = 400});
    Nota({.Id = 2, .Valor = 200});
    Item({.Id = 1, .Nota = 1, .Produto = "000001", .Qtde = 1, .Preco = 100, .Liquido = 100});
    Item({.Id = 2, .Nota = 1, .Produto = "000002", .Qtde = 1, .Preco = 250, .Liquido = 250});
    Item({.Id = 3, .Nota = 1, .Produto = "000003", .Qtde = 1, .Preco = 50, .Liquido = 50});
    Item({.Id = 4, .Nota = 2, .Produto = "000001", .Qtde = 2, .Preco = 100, .Liquido = 200});
    const QVariant n;
    const struct {
        const char* Caso;
        QVariantList Filtros;
        QStringList Linhas;
        const char* Linha;  // the filters line, empty for none
    } casos[] = {
        {"no filter", {n, n, n, n, n, n, 0},
         {"000001|FACA|2|300,00|1|50,0|REF-000001", "000002|AFIACAO|1|250,00|2|41,7|REF-000002",
          "000003|MONTAGEM|1|50,00|3|8,3|REF-000003"},
         ""},
        {"group", {n, n, QStringLiteral("7"), n, n, n, 0},
         {"000001|FACA|2|300,00|1|85,7|REF-000001", "000003|MONTAGEM|1|50,00|2|14,3|REF-000003"},
         "Filtros: Grupo: 7-FERRAGENS"},
        {"services", {n, n, n, n, n, n, 2},
         {"000002|AFIACAO|1|250,00|1|83,3|REF-000002", "000003|MONTAGEM|1|50,00|2|16,7|REF-000003"},
         "Filtros: Tipo: Serviços"},
        {"goods", {n, n, n, n, n, n, 1}, {"000001|FACA|2|300,00|1|100,0|REF-000001"},
         "Filtros: Tipo: Mercadorias"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("resumo_vendas_produto"), [&] {
            TqrResumoVendasPorProduto::Imprimir(Periodo(2026, 3, 1, 3, 31), c.Filtros);
        });
        EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")), c.Linhas);
        if (*c.Linha)
            EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(c.Linha))) << p.Texto.toStdString();
        else
            EXPECT_FALSE(p.Texto.contains(QStringLiteral("Filtros:"))) << p.Texto.toStdString();
        EXPECT_TRUE(p.Texto.contains(QStringLiteral("RESUMO DE VENDAS POR PRODUTO")));
    }
}

// The product dialog refuses a group the registry lacks and hands the seven
// filters, Null for each box left unchecked.
TEST_F(TResumoVendasTest, ProductDialogChecksItsCodes) {
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (7, 'FERRAGENS')"));
    TFormPtr<TfrmDlgParamRelResumoVendasPorProduto> f(TForm::Create<TfrmDlgParamRelResumoVendasPorProduto>());
    QVariant recebidos;
    int execucoes = 0;
    f->DefinirExecutor([&](IPeriodoPtr, const QVariant& P) {
        ++execucoes;
        recebidos = P;
    });
    auto* periodo = f->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    ASSERT_NE(periodo, nullptr);
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->Grupo.Marcado->setChecked(true);
    f->Grupo.Codigo->SetText(QStringLiteral("9"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->Executar(); }, QString::fromUtf8("Informe um grupo de produtos válido e tente novamente")));
    EXPECT_EQ(execucoes, 0);
    f->Grupo.Codigo->SetText(QStringLiteral("7"));
    f->Marca.Codigo->SetText(QStringLiteral("5"));
    f->cbxTipo->setCurrentIndex(2);
    f->Executar();
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(recebidos, QVariant(QVariantList{QVariant(), QVariant(), QStringLiteral("7"), QVariant(), QVariant(),
                                               QVariant(), 2}));
    EXPECT_EQ(f->Grupo.Descricao->Text(), QStringLiteral("FERRAGENS"));
    FotografarWidget(*f, QStringLiteral("dlg_resumo_vendas_produto"));
}

}  // namespace tst_repResumoVendas_impl
