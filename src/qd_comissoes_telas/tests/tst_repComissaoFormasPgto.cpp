// The commission by form of payment over a few notes whose payments are
// valued by hand with the demo-like bands (cash 3 % up to 5 % discount, 2 %
// up to 10 %; card 1,5 %; brokers 1 % on cash): the analytic and the
// synthetic layouts print the same totals per person, and those are the
// commission launches the commission subsystem keeps for the same payments;
// the chart's bars are the synthetic totals; form 80, cancelled notes and
// another company's never count, two equal payments of one note count
// twice. The customer layout's commission per group totals what the general
// commission report totals for the same notes.
#include "../../qd_relatorios_telas/tests/BancoRelatoriosVendas.h"

#include <Forms.h>
#include <dmRelatorios.h>
#include <fmDlgParamRelComissaoPorFormasPgto.h>
#include <repComissaoFormasPgto.h>
#include <repComissoes1.h>
#include <uAppCore.h>
#include <uCamposRelatorios.h>
#include <uComissoes.h>
#include <dmConnection.h>

#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repComissaoFormasPgto_impl {

class TComissaoFormasPgtoTest : public TBancoRelatoriosVendas {
protected:
    TComissaoFormasPgtoTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, acodempresa, atipo_vendedor) "
                                "values (9, 'CARLOS', 'CARLOS', '1', 'C')"));
        for (const char* f : {"insert into comissoes_faixas (tipo_participante, desc_ini, desc_fin, perc_comissao, "
                              "forma_pgto) values ('V', 0, 5, 3, '01')",
                              "insert into comissoes_faixas (tipo_participante, desc_ini, desc_fin, perc_comissao, "
                              "forma_pgto) values ('V', 5.01, 10, 2, '01')",
                              "insert into comissoes_faixas (tipo_participante, desc_ini, desc_fin, perc_comissao, "
                              "forma_pgto) values ('V', 0, 100, 1.5, '03')",
                              "insert into comissoes_faixas (tipo_participante, desc_ini, desc_fin, perc_comissao, "
                              "forma_pgto) values ('C', 0, 10, 1, '01')"})
            Executar(QString::fromLatin1(f));
        for (const auto& [c, d] : {std::pair{"01", "DINHEIRO"}, std::pair{"03", "CARTAO"}, std::pair{"80", "TROCO"}})
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (:c, :c, :d)"),
                     {{QStringLiteral("c"), QString::fromLatin1(c)}, {QStringLiteral("d"), QString::fromLatin1(d)}});
        // Note 1: 5 % discount (the band's end), cash and card and change; seller and broker.
        Nota({.Id = 1, .Valor = 190, .Data = "2026-03-02 10:00:00", .Vendedor = 1, .Corretor = 9, .Desconto = 10});
        // Note 2: 8 % discount, two equal cash payments.
        Nota({.Id = 2, .Valor = 92, .Data = "2026-03-03 10:00:00", .Vendedor = 2, .Desconto = 8});
        // Note 3: issued late, no discount.
        Nota({.Id = 3, .Valor = 80, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Status = "T"});
        Nota({.Id = 4, .Valor = 1000, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Status = "C"});
        Nota({.Id = 5, .Valor = 1000, .Data = "2026-03-04 10:00:00", .Vendedor = 1, .Empresa = "2"});
        Nota({.Id = 6, .Valor = 10, .Data = "2026-03-05 10:00:00", .Vendedor = 2});
        Nota({.Id = 7, .Valor = 1000, .Data = "2026-04-01 10:00:00", .Vendedor = 1});
        Executar(QStringLiteral("update notas set ntotal = valor_contabil + nvalordesc, base_iss = 0, modelo = '55'"));
        Pagamento(1, "01", 150);
        Pagamento(1, "03", 50);
        Pagamento(1, "80", 5);
        Pagamento(2, "01", 50);
        Pagamento(2, "01", 50);
        Pagamento(3, "01", 80);
        Pagamento(4, "01", 1000);
        Pagamento(5, "01", 1000);
        Pagamento(6, "80", 10);
        Pagamento(7, "01", 1000);
    }
    void Pagamento(int Nota, const char* Forma, double Valor) {
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (gen_id(notas_pgtos_idgen, "
                                "1), :n, :f, :v)"),
                 {{QStringLiteral("n"), Nota}, {QStringLiteral("f"), QString::fromLatin1(Forma)}, {QStringLiteral("v"), Valor}});
    }
    TPrevisto Rodar(int Tipo, const QStringList& Vendedores = {QStringLiteral("001 - ANA"), QStringLiteral("002 - BETO")},
                    const QStringList& Corretores = {QStringLiteral("009 - CARLOS")}) {
        return Previsto(Tipo ? QStringLiteral("comissao_fp_sintetico") : QStringLiteral("comissao_fp_analitico"), [&] {
            const QVariantList p{Vendedores, Corretores, Tipo};
            if (Tipo)
                TqrComissaoPorFormasPgtoSintetico::Executar(Periodo(2026, 3, 1, 3, 31), p);
            else
                TqrComissaoPorFormasPgto::Executar(Periodo(2026, 3, 1, 3, 31), p);
        });
    }
    // What the commission subsystem launched for a person in March.
    QString Lancado(int Vendedor) {
        return FormatCurr(QStringLiteral("###,###,##0.00"),
                          Currency(Consultar(QStringLiteral("select cast(coalesce(sum(l.valor), 0) as double precision) "
                                                            "from tbl_comissoes_lanc l join tbl_comissoes_fatura f on "
                                                            "(f.id = l.comissoes_fatura_id) where f.vendedor_id = :v and "
                                                            "l.dh_lanc between '2026-03-01' and '2026-03-31 23:59:59'"),
                                             {{QStringLiteral("v"), Vendedor}})
                                       .value(0)
                                       .value(0)
                                       .toDouble()));
    }
};

// Each payment's commission as the commission subsystem launched it, worked
// out by hand: Ana 150 × 3 % + 50 × 1,5 % + 80 × 3 %, Beto 2 × 50 × 2 %,
// Carlos as broker 150 × 1 % (no broker band for card).
TEST_F(TComissaoFormasPgtoTest, BothLayoutsTotalThePersonsLaunches) {
    for (int v : {1, 2, 9})
        Executar(QStringLiteral("insert into tbl_comissoes_fatura (id, numero, vendedor_id, status, acodempresa, valor, "
                                "dt_ini, dt_fin) values (:v, :n, :v, 'A', '1', 0, '2026-03-01', '2026-03-31')"),
                 {{QStringLiteral("v"), v}, {QStringLiteral("n"), QStringLiteral("%1-202603/A").arg(v, 3, 10, QLatin1Char('0'))}});
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    const struct {
        int Vendedor;
        int Nota;
        const char* Forma;
        double Base, Percentual, Valor;
    } lancamentos[] = {{1, 1, "01", 150, 3, 4.50}, {1, 1, "03", 50, 1.5, 0.75}, {1, 3, "01", 80, 3, 2.40},
                       {2, 2, "01", 50, 2, 1.00},  {2, 2, "01", 50, 2, 1.00},   {9, 1, "01", 150, 1, 1.50}};
    for (const auto& l : lancamentos)
        TFaturaComissoes::CreatePorId(sessao, l.Vendedor)
            ->LancarComissao(QString(), ocFaixaDesconto, EncodeDate(2026, 3, 5), l.Nota, QVariant(), Currency(l.Base),
                             l.Percentual, Currency(l.Valor), 1, QString::fromLatin1(l.Forma), QVariant());
    sessao->Commit();
    const QStringList analitico = Bandas(Rodar(0).Preparado, QStringLiteral("qrgPessoaRodape"));
    const QStringList sintetico = Bandas(Rodar(1).Preparado, QStringLiteral("qrgPessoaRodape"));
    // The broker's block ends with the broker's total, the sellers' with theirs.
    const struct {
        int Vendedor;
        const char* Pagamentos;
        const char* Total;
    } pessoas[] = {{9, "200,00", "TOTAL CORRETOR:"}, {1, "280,00", "TOTAL VENDEDOR:"}, {2, "100,00", "TOTAL VENDEDOR:"}};
    ASSERT_EQ(analitico.size(), 3);
    ASSERT_EQ(sintetico.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(pessoas[i].Vendedor);
        const QString esperado = QStringLiteral("%1|%2|%3")
                                     .arg(QLatin1String(pessoas[i].Total), QLatin1String(pessoas[i].Pagamentos),
                                          Lancado(pessoas[i].Vendedor));
        EXPECT_EQ(analitico[i], esperado);
        EXPECT_EQ(sintetico[i], esperado);
    }
    EXPECT_EQ(Lancado(1), QStringLiteral("7,65"));
}

TEST_F(TComissaoFormasPgtoTest, AnalyticListsEachPaymentWithItsBand) {
    const TPrevisto p = Rodar(0);
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"DINHEIRO|150,00|1,00%|1,50", "CARTAO|50,00|0,00%|0,00", "DINHEIRO|150,00|3,00%|4,50",
                           "CARTAO|50,00|1,50%|0,75", "DINHEIRO|80,00|3,00%|2,40", "DINHEIRO|50,00|2,00%|1,00",
                           "DINHEIRO|50,00|2,00%|1,00"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgPessoa")),
              (QStringList{"CORRETOR: 009 CARLOS", "VENDEDOR: 001 ANA", "VENDEDOR: 002 BETO"}));
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).endsWith(QLatin1String("TOTAL GERAL:|580,00|11,15")));
}

TEST_F(TComissaoFormasPgtoTest, ChartBarsAreThePersonsTotals) {
    const TPrevisto p = Rodar(1);
    const TChartDescription* g = GraficoDe(p.Preparado);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Categories(), (QStringList{"CARLOS", "ANA", "BETO"}));
    EXPECT_EQ(QdRelatorios::Valores(g->Series[0]), (QList<double>{200, 280, 100}));
    EXPECT_EQ(QdRelatorios::Valores(g->Series[1]), (QList<double>{1.5, 7.65, 2}));
}

// A note as the older screens and the imports leave it: no goods total in
// its header, its lines holding the gross (120 + 80; a cancelled line's 999
// is no part of it) and their discounts (15). Its gross, discount (7,5 %)
// and the band the discount picks (2 %, not 3 %) come from the lines, in
// both layouts; a note without lines either is worth its accounting value.
TEST_F(TComissaoFormasPgtoTest, GrossOfANoteWithoutHeaderTotalComesFromItsLines) {
    Nota({.Id = 9, .Valor = 185, .Data = "2026-03-06 10:00:00", .Vendedor = 2});
    Executar(QStringLiteral("update notas set modelo = '55', ntotal = null, ntotdescit = 0 where id = 9"));
    const struct {
        int Item;
        double Bruto, Desconto;
        const char* Status;
    } itens[] = {{1, 120, 15, "E"}, {2, 80, 0, "E"}, {3, 999, 0, "C"}};
    for (const auto& i : itens)
        Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodempresa, acodproduto, nqtde, "
                                "npreco, nsubtotal, nvalordesc, vr_liq, astatus) values (:i + 90, 9, :i, '1', '1', 1, "
                                ":b, :b, :d, :b - :d, :s)"),
                 {{QStringLiteral("i"), i.Item},
                  {QStringLiteral("b"), i.Bruto},
                  {QStringLiteral("d"), i.Desconto},
                  {QStringLiteral("s"), QString::fromLatin1(i.Status)}});
    Pagamento(9, "01", 185);
    const TPrevisto analitico = Rodar(0, {QStringLiteral("002 - BETO")}, {QStringLiteral("099 - NINGUEM")});
    const QStringList documentos = Bandas(analitico.Preparado, QStringLiteral("qrgDocumento"));
    ASSERT_EQ(documentos.size(), 2);
    EXPECT_TRUE(documentos[1].endsWith(QStringLiteral("|200,00|7,50%|15,00|185,00"))) << documentos[1].toStdString();
    EXPECT_EQ(Bandas(analitico.Preparado, QStringLiteral("qrbDetail")).value(2), QStringLiteral("DINHEIRO|185,00|2,00%|3,70"));
    // A note without lines, nor a total in its header, is worth what it accounts.
    Nota({.Id = 10, .Valor = 60, .Data = "2026-03-07 10:00:00", .Vendedor = 2});
    Executar(QStringLiteral("update notas set modelo = '55', ntotal = null where id = 10"));
    Pagamento(10, "03", 60);
    EXPECT_TRUE(Bandas(Rodar(0, {QStringLiteral("002 - BETO")}, {QStringLiteral("099 - NINGUEM")}).Preparado,
                       QStringLiteral("qrgDocumento"))
                    .value(2)
                    .endsWith(QStringLiteral("|60,00|0,00%|0,00|60,00")));
    // 2 × 50 × 2 %, 185 × 2 % and 60 × 1,5 % by card.
    EXPECT_EQ(Bandas(Rodar(1, {QStringLiteral("002 - BETO")}, {QStringLiteral("099 - NINGUEM")}).Preparado, QStringLiteral("qrgPessoaRodape")),
              (QStringList{"TOTAL VENDEDOR:|345,00|6,60"}));
}

// An emptied side restricts nothing on that side; both emptied is refused.
TEST_F(TComissaoFormasPgtoTest, PeopleListsRestrictEachSide) {
    const struct {
        const char* Caso;
        QStringList Vendedores, Corretores;
        QStringList Pessoas;
    } casos[] = {
        {"so a ana", {QStringLiteral("001 - ANA")}, {}, {"CORRETOR: 009 CARLOS", "VENDEDOR: 001 ANA"}},
        {"so o carlos", {}, {QStringLiteral("009 - CARLOS")},
         {"CORRETOR: 009 CARLOS", "VENDEDOR: 001 ANA", "VENDEDOR: 002 BETO"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Bandas(Rodar(0, c.Vendedores, c.Corretores).Preparado, QStringLiteral("qrgPessoa")), c.Pessoas);
    }
    auto dialogo = std::unique_ptr<TfrmDlgParamRelComissaoPorFormasPgto>(TForm::Create<TfrmDlgParamRelComissaoPorFormasPgto>());
    int execucoes = 0;
    dialogo->DefinirExecutor([&](IPeriodoPtr, const QVariant&) { ++execucoes; });
    ASSERT_EQ(dialogo->clbVendedores->count(), 2);
    for (QListWidget* l : {dialogo->clbVendedores, dialogo->clbCorretores}) MarcarPessoas(*l, 1);
    try {
        dialogo->Executar();
        ADD_FAILURE() << "no refusal";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Erro: é necessário marcar ao menos um vendedor ou um corretor."));
    }
    EXPECT_EQ(execucoes, 0);
}

// Customer 4's layout and the general report count the same notes: with
// each note's commission stored as its lines at the group's seller rate,
// both print the same sales and commission totals.
TEST_F(TComissaoFormasPgtoTest, CustomerLayoutTotalsTheGeneralReport) {
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao, ncomissao_vend) values (10, 'FERRAMENTAS', 5)"));
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao, ncomissao_vend) values (20, 'TINTAS', 2)"));
    Produto("1", "F1", QStringLiteral("MARTELO"), 10);
    Produto("1", "T1", QStringLiteral("TINTA"), 20);
    Produto("2", "F1", QStringLiteral("MARTELO"), 10);
    Item({.Id = 1, .Nota = 1, .Produto = "F1", .Qtde = 1, .Preco = 150, .Liquido = 150});
    Item({.Id = 2, .Nota = 1, .Produto = "T1", .Qtde = 1, .Preco = 40, .Liquido = 40});
    Item({.Id = 3, .Nota = 1, .Produto = "T1", .Qtde = 1, .Preco = 99, .Liquido = 99, .Status = "C"});
    Item({.Id = 4, .Nota = 2, .Produto = "T1", .Qtde = 1, .Preco = 92, .Liquido = 92});
    Item({.Id = 5, .Nota = 3, .Produto = "F1", .Qtde = 1, .Preco = 80, .Liquido = 80});
    Item({.Id = 6, .Nota = 4, .Produto = "F1", .Qtde = 1, .Preco = 1000, .Liquido = 1000});
    Item({.Id = 7, .Nota = 5, .Produto = "F1", .Qtde = 1, .Preco = 1000, .Liquido = 1000, .Empresa = "2"});
    Item({.Id = 8, .Nota = 6, .Produto = "F1", .Qtde = 1, .Preco = 10, .Liquido = 10});
    // A note without a seller pays nobody in either layout.
    Nota({.Id = 8, .Valor = 60, .Data = "2026-03-06 10:00:00"});
    Item({.Id = 9, .Nota = 8, .Produto = "F1", .Qtde = 1, .Preco = 60, .Liquido = 60});
    // 150 × 5 % + 40 × 2 %; 92 × 2 %; 80 × 5 %; 10 × 5 %.
    for (const auto& [nota, comissao] : {std::pair{1, 8.30}, std::pair{2, 1.84}, std::pair{3, 4.00}, std::pair{6, 0.50},
                                         std::pair{4, 50.0}, std::pair{5, 50.0}})
        Executar(QStringLiteral("update notas set nvalorcomissao = :c where id = :n"),
                 {{QStringLiteral("c"), comissao}, {QStringLiteral("n"), nota}});
    const auto totais = [](const QString& Linha) {
        QStringList v;
        for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("\\d[\\d.]*,\\d\\d")).globalMatch(Linha)) v << m.captured();
        return v;
    };
    const TPrevisto tremol = Previsto(QStringLiteral("comissoes_tremol"), [&] {
        TqrComissoesTremol::Executar(Periodo(2026, 3, 1, 3, 31), QVariant());
    });
    const TPrevisto geral = Previsto(QStringLiteral("comissoes_geral"), [&] {
        TqrComissoes1_Analitico::Visualizar({QStringLiteral("TqrComissoes1_Analitico"), QStringLiteral("COMISSÕES"), false,
                                             {{QStringLiteral("DataIni"), QDateTime(QDate(2026, 3, 1), QTime(0, 0))},
                                              {QStringLiteral("DataFin"), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59))},
                                              {QStringLiteral("Opcoes"), 1}}});
    });
    const QStringList esperado{QStringLiteral("372,00"), QStringLiteral("14,64")};
    EXPECT_EQ(totais(Bandas(tremol.Preparado, QStringLiteral("qrbSummary")).value(0)), esperado);
    EXPECT_EQ(totais(Bandas(geral.Preparado, QStringLiteral("qrbSummary")).value(0)), esperado);
    EXPECT_EQ(Bandas(tremol.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"FERRAMENTAS|5 %|230,00|11,50", "TINTAS|2 %|40,00|0,80", "FERRAMENTAS|5 %|10,00|0,50",
                           "TINTAS|2 %|92,00|1,84"}));
}

// A line whose product the registry lacks is a sale of no group, at no
// rate; a note whose seller the registry lacks keeps its sales and
// commission under a seller not named.
TEST_F(TComissaoFormasPgtoTest, CustomerLayoutCountsWhatTheRegistryLacks) {
    Executar(QStringLiteral("insert into classes (acodclasse, adescricao, ncomissao_vend) values (10, 'FERRAMENTAS', 5)"));
    Produto("1", "F1", QStringLiteral("MARTELO"), 10);
    Item({.Id = 1, .Nota = 1, .Produto = "F1", .Qtde = 1, .Preco = 150, .Liquido = 150});
    Item({.Id = 2, .Nota = 1, .Produto = "SUMIDO", .Qtde = 1, .Preco = 40, .Liquido = 40});
    Nota({.Id = 8, .Valor = 60, .Data = "2026-03-06 10:00:00", .Vendedor = 77});
    Item({.Id = 3, .Nota = 8, .Produto = "F1", .Qtde = 1, .Preco = 60, .Liquido = 60});
    const TPrevisto tremol = Previsto(QStringLiteral("comissoes_tremol_sem_cadastro"), [&] {
        TqrComissoesTremol::Executar(Periodo(2026, 3, 1, 3, 31), QVariant());
    });
    // 150 × 5 % + 60 × 5 %.
    EXPECT_TRUE(Bandas(tremol.Preparado, QStringLiteral("qrbSummary")).value(0).contains(QStringLiteral("250,00|10,50")))
        << Bandas(tremol.Preparado, QStringLiteral("qrbSummary")).join(u'\n').toStdString();
    EXPECT_EQ(Bandas(tremol.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"(N/D)||40,00|0,00", "FERRAMENTAS|5 %|150,00|7,50", "FERRAMENTAS|5 %|60,00|3,00"}));
    EXPECT_TRUE(Bandas(tremol.Preparado, QStringLiteral("qrgVendedor")).contains(QString::fromUtf8("NÃO INFORMADO")))
        << Bandas(tremol.Preparado, QStringLiteral("qrgVendedor")).join(u'\n').toStdString();
}

}  // namespace tst_repComissaoFormasPgto_impl
