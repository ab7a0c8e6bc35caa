// The product advanced query on two companies sharing product codes: the
// result lists what a plain query of the company finds, with its own prices
// and stock, and each action over the listed products changes exactly those
// products of that company, all of them or none.
#include "BancoProdutosCadastro.h"

#include <uConAvanProdutos.h>

#include <dmConsulta.h>
#include <uEventos.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

namespace tst_uConAvanProdutos_impl {

class TConAvanProdutosTest : public TBancoProdutosCadastro {
protected:
    TConAvanProdutosTest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, crt) values ('2', "
                                "'FERRAGENS DOIS LTDA', 'FERRAGENS DOIS', '11222333000262', '1')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (3, 'FIXAÇÃO')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (5, 'TRAMONTINA')"));
        // 0001 and 0002 are screws in both companies, at other prices; 0003 a hammer of company 1.
        const struct {
            const char *Codigo, *Empresa, *Descricao;
            double Venda, VendaLiq;
            const char* Marca;
        } produtos[] = {
            {"0001", "1", "PARAFUSO 4MM", 19.99, 18.50, "  "},
            {"0002", "1", "PARAFUSO 6MM", 10.00, 9.50, "VONDER"},
            {"0003", "1", "MARTELO", 45.00, 42.00, ""},
            {"0001", "2", "PARAFUSO 4MM", 21.00, 20.00, ""},
            {"0002", "2", "PARAFUSO 6MM", 12.00, 11.00, ""},
        };
        for (const auto& p : produtos)
            NovoProduto(QLatin1String(p.Codigo),
                        {{QStringLiteral("acodempresa"), QLatin1String(p.Empresa)},
                         {QStringLiteral("adescricao"), QString::fromUtf8(p.Descricao)},
                         {QStringLiteral("nprecovenda"), p.Venda},
                         {QStringLiteral("nprecovendaliq"), p.VendaLiq},
                         {QStringLiteral("aclasse"), 3},
                         {QStringLiteral("marca"), QLatin1String(p.Marca)},
                         {QStringLiteral("marca_id"), 5},
                         {QStringLiteral("cst_ipi"), QStringLiteral("52")},
                         {QStringLiteral("asituacaotrib"), QStringLiteral("060")},
                         {QStringLiteral("aobservacao"), QStringLiteral("linha um\r\nlinha dois")}},
                        {1, 1001});
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = setor_id + cast(acodempresa as integer) "
                                "where acodproduto <> '0003'"));
        Executar(QStringLiteral("delete from produtos_estoque where acodproduto = '0003' and setor_id = 1001"));
        // The product object logs its price changes.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
    }
    ~TConAvanProdutosTest() override {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
        Empresa("1");
    }

    void Empresa(const char* Codigo) {
        DefinirEmpresa(Codigo);
        FEmpresas->FindByKey(QLatin1String(Codigo));
    }

    // The result of the advanced query, read in the test's session.
    IConsultaPtr Resultado(const QString& Condicao, bool ComRomaneio = false) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(SQLConAvanProdutos(Condicao, ComRomaneio));
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Open();
        return q;
    }
    // One "code:column" per row, in code order; prices with two places.
    static QString Coluna(IConsulta& Q, const char* Campo, bool Preco = false) {
        QMap<QString, QString> linhas;
        for (Q.First(); !Q.Eof(); Q.Next()) {
            const TField& f = Q.FieldByName(QLatin1String(Campo));
            linhas.insert(Q.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed(),
                          f.IsNull() ? QStringLiteral("<nulo>")
                          : Preco    ? QString::number(f.AsFloat(), 'f', 2)
                                     : f.AsString().trimmed());
        }
        QStringList r;
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it) r << it.key() + u':' + it.value();
        return r.join(u';');
    }
    // The listed products of company 1: the screws.
    IConsultaPtr Parafusos() { return Resultado(QStringLiteral("p.adescricao like 'PARAFUSO%'")); }
    QString Committed(const QString& Sql) { return Linhas(Sql); }
};

}  // namespace tst_uConAvanProdutos_impl

using namespace tst_uConAvanProdutos_impl;

TEST_F(TConAvanProdutosTest, ListsWhatAPlainQueryOfTheCompanyFinds) {
    const struct {
        const char* Empresa;
        const char* Condicao;
        const char* Plano;
    } casos[] = {
        {"1", "", "select acodproduto, nprecovenda from produtos where acodempresa = '1'"},
        {"2", "", "select acodproduto, nprecovenda from produtos where acodempresa = '2'"},
        {"1", "p.adescricao like 'PARAFUSO%' or p.acodproduto = '0003'",
         "select acodproduto, nprecovenda from produtos where acodempresa = '1' and "
         "(adescricao like 'PARAFUSO%' or acodproduto = '0003')"},
        {"2", "p.acodproduto = '0002'",
         "select acodproduto, nprecovenda from produtos where acodempresa = '2' and "
         "acodproduto = '0002'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Condicao);
        Empresa(c.Empresa);
        IConsultaPtr q = Resultado(QLatin1String(c.Condicao));
        QStringList linhas;
        for (const fb::Row& l : Consultar(QLatin1String(c.Plano) + QStringLiteral(" order by 1")))
            linhas << l.value(0).toString().trimmed() + u':' + QString::number(l.value(1).toDouble(), 'f', 2);
        EXPECT_EQ(Coluna(*q, "nprecovenda", true), linhas.join(u';'));
    }
}

TEST_F(TConAvanProdutosTest, ColumnsTakeTheirSourcesAsTheScreenShowsThem) {
    IConsultaPtr q = Resultado(QString());
    // The product's own brand unless blank, then the registry's.
    EXPECT_EQ(Coluna(*q, "marca"), QStringLiteral("0001:TRAMONTINA;0002:VONDER;0003:TRAMONTINA"));
    EXPECT_EQ(Coluna(*q, "aplicacao"), QStringLiteral("0001:linha um  linha dois;0002:linha um  linha dois;"
                                                      "0003:linha um  linha dois"));
    EXPECT_EQ(Coluna(*q, "desc_cst_ipi"), QStringLiteral("0001:52-Saída isenta;0002:52-Saída isenta;0003:52-Saída isenta"));
    EXPECT_EQ(Coluna(*q, "desc_cst_icms").section(u';', 0, 0),
              QStringLiteral("0001:60-ICMS cobrado anteriormente por subst. trib."));
    EXPECT_EQ(Coluna(*q, "desc_classe").section(u';', 0, 0), QStringLiteral("0001:FIXAÇÃO"));
    EXPECT_EQ(Coluna(*q, "nprecovendaliq"), QStringLiteral("0001:18,5;0002:9,5;0003:42"));
    // Stock for sale: sector 1 (1 + company), or 1001 with packing slips; 0003 has no row in 1001.
    EXPECT_EQ(Coluna(*q, "nestoqatual_disp_vendas"), QStringLiteral("0001:2;0002:2;0003:0"));
    IConsultaPtr r = Resultado(QString(), true);
    EXPECT_EQ(Coluna(*r, "nestoqatual_disp_vendas"), QStringLiteral("0001:1002;0002:1002;0003:<nulo>"));
}

TEST(PrecoReajustadoConAvan, RaisesOrCutsAndRoundsHalfUp) {
    const struct {
        double Preco, Percentual;
        bool Arredondar;
        int Decimais;
        double Esperado;
    } casos[] = {
        {19.99, -10, true, 1, 18.0},   // 17,991
        {19.99, -10, false, 1, 17.99},  // unmarked: to cents
        {10.00, 30, true, 2, 13.00},
        {9.99, 10, true, 0, 11},
        {0.05, 10, true, 1, 0.1},       // 0,055: a half goes up
        {2.50, 7, true, 2, 2.68},       // 2,675
        {10.00, -100, true, 2, 0},
        {10.00, -150, true, 2, 0},      // never below zero
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Preco);
        SCOPED_TRACE(c.Percentual);
        EXPECT_EQ(PrecoReajustadoConAvan(Currency(c.Preco), c.Percentual, c.Arredondar, c.Decimais),
                  Currency(c.Esperado));
    }
}

TEST_F(TConAvanProdutosTest, ActionsChangeExactlyTheListedProductsOfTheCompany) {
    const QString todos = QStringLiteral(
        "select acodempresa, acodproduto, linativo, lbalanco, cast(nprecovenda as numeric(18,2)), "
        "cast(nprecovendaliq as numeric(18,2)) from produtos order by 1, 2");
    const QString antes = Committed(todos);
    {
        IConsultaPtr q = Parafusos();
        EXPECT_EQ(DefinirListadosInativos(*q->GetDataSet(), true), 2);
    }
    EXPECT_EQ(Committed(QStringLiteral("select acodempresa, acodproduto from produtos where linativo = 'T' order by 1, 2")),
              QStringLiteral("1:0001;1:0002"));
    {
        IConsultaPtr q = Parafusos();
        EXPECT_EQ(DefinirListadosInativos(*q->GetDataSet(), false), 2);
        EXPECT_EQ(MarcarListadosParaBalanco(*q->GetDataSet()), 2);
    }
    EXPECT_EQ(Committed(QStringLiteral("select acodempresa, acodproduto from produtos where lbalanco = 'T' or "
                                       "linativo = 'T' order by 1, 2")),
              QStringLiteral("1:0001;1:0002"));
    Executar(QStringLiteral("update produtos set lbalanco = 'F'"));
    {
        IConsultaPtr q = Parafusos();
        EXPECT_EQ(ReajustarPrecosListados(*q->GetDataSet(), -10, true, 1), 2);
    }
    // -10 % to one place: 17,991 -> 18; 16,65 -> 16,7; 9; 8,55 -> 8,6. Company 2's screws and the hammer stay.
    EXPECT_EQ(antes, QStringLiteral("1:0001:F:F:19,99:18,5;1:0002:F:F:10:9,5;1:0003:F:F:45:42;2:0001:F:F:21:20;"
                                    "2:0002:F:F:12:11"));
    EXPECT_EQ(Committed(todos), QStringLiteral("1:0001:F:F:18:16,7;1:0002:F:F:9:8,6;1:0003:F:F:45:42;2:0001:F:F:21:20;"
                                               "2:0002:F:F:12:11"));
}

TEST_F(TConAvanProdutosTest, ARefusedProductUndoesTheWholeBatch) {
    const QString todos = QStringLiteral(
        "select acodempresa, acodproduto, lbalanco, cast(nprecovenda as numeric(18,2)) from produtos order by 1, 2");
    const QString antes = Committed(todos);
    // The second screw has stock reserved: the first one is not left marked.
    Executar(QStringLiteral("update produtos set nestoqreserv = 1 where acodproduto = '0002' and acodempresa = '1'"));
    {
        IConsultaPtr q = Parafusos();
        EXPECT_THROW(MarcarListadosParaBalanco(*q->GetDataSet()), std::exception);
    }
    EXPECT_EQ(Committed(todos), antes);
    // The second screw left the registry after the search: no price moved.
    IConsultaPtr q = Parafusos();
    Executar(QStringLiteral("delete from produtos_estoque where acodproduto = '0002' and acodempresa = '1'"));
    Executar(QStringLiteral("delete from produtos where acodproduto = '0002' and acodempresa = '1'"));
    const QString semSegundo = Committed(todos);
    EXPECT_THROW(ReajustarPrecosListados(*q->GetDataSet(), 10, true, 2), std::exception);
    EXPECT_EQ(Committed(todos), semSegundo);
}
