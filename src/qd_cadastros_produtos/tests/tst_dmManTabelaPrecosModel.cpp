// The price-table maintenance model on a few products of company "1" (a
// simple-national company, so no federal taxes enter the mark-up) with no
// fixed costs or losses: the price and margin links, the bulk operations with
// their rounding, and the save in one transaction with its audit.
#include "BancoProdutosCadastro.h"

#include <dmManTabelaPrecosModel.h>

#include <Variants.h>
#include <uAppCore.h>
#include <uEventos.h>

#include <gtest/gtest.h>

#include <memory>

namespace tst_dmManTabelaPrecosModel_impl {

using TModelo = TManTabelaPrecosModel;

// An amount written with a point, exact to the fourth place.
Currency Reais(const char* Texto) { return Currency(QString::fromLatin1(Texto).toDouble()); }

class TManTabelaPrecosModelTest : public TBancoProdutosCadastro {
protected:
    TManTabelaPrecosModelTest() {
        Parametro(QStringLiteral("ncustofixo = 0, nperdas = 0, npis = 0, ncofins = 0, nirpj = 0, ncontrsocial = 0, "
                                 "auditar_alt_precos_produto = 'T'"));
        TSysEventLogger::IdEstacao = [] { return 3; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 7; };
    }
    ~TManTabelaPrecosModelTest() override {
        Modelo.reset();
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }

    // A product of company 1 with its cost (the base), retail term price and
    // its margin; Outros adds columns.
    void Produto(const char* Codigo, double Custo, double Preco, QVariantMap Outros = {}) {
        Outros.insert(QStringLiteral("nprecocusto"), Custo);
        Outros.insert(QStringLiteral("nprecovenda"), Preco);
        NovoProduto(QLatin1String(Codigo), Outros);
    }
    // The model maintaining the price of Indice, loaded with every product.
    TModelo& Carregar(int Indice = 1, const QString& Condicao = {}) {
        Modelo = std::make_unique<TModelo>();
        Modelo->SetPrecoACalcular(Indice);
        Modelo->Pesquisar(Condicao);
        return *Modelo;
    }
    TField& Campo(const char* Nome) { return Modelo->GetDados().FieldByName(QLatin1String(Nome)); }
    void Ir(const char* Codigo) {
        ASSERT_TRUE(Modelo->GetDados().Locate(QStringLiteral("acodproduto"), QLatin1String(Codigo)));
    }
    // Sets a field of the current row and posts it, as a grid cell does.
    void Digitar(const char* Nome, double Valor) {
        TClientDataSet& d = Modelo->GetDados();
        d.Edit();
        Campo(Nome).SetAsFloat(Valor);
        d.Post();
    }
    Currency Preco() { return Campo("preco_venda").AsCurrency(); }
    QString Valor(const QString& Sql) {
        const QList<fb::Row> linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<none>") : linhas[0].value(0).toString();
    }

    std::unique_ptr<TModelo> Modelo;
};

// The calculator's mark-up: cost / (1 - margin %), up at the fourth place; a
// term price is also grossed up by the product's discount, a cash price is not.
TEST_F(TManTabelaPrecosModelTest, MarginTypedRecalculatesThePriceOfTheCashOrTermPrice) {
    const struct {
        int Indice;
        double Custo, Desconto, Margem;
        const char* Preco;
    } casos[] = {
        {0, 10, 10, 30, "14.2858"},  // 10 / 0.7 = 14.285714…: cash, discount ignored
        {1, 10, 10, 30, "15.8732"},  // 14.2858 / 0.9 = 15.87311…
        {2, 10, 0, 30, "14.2858"},
        {1, 0, 10, 30, "0"},         // no cost and no suggested price: no price
    };
    Produto("0001", 0, 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Indice);
        Executar(QStringLiteral("update produtos set nprecocusto = :c, noutros = :d where acodproduto = '0001'"),
                 {{QStringLiteral("c"), c.Custo}, {QStringLiteral("d"), c.Desconto}});
        Carregar(c.Indice);
        Digitar("perc_lucro", c.Margem);
        EXPECT_EQ(Preco(), Reais(c.Preco));
        EXPECT_DOUBLE_EQ(Campo("perc_lucro").AsFloat(), c.Margem);  // the margin typed stays
    }
}

TEST_F(TManTabelaPrecosModelTest, PriceTypedRecalculatesTheMarginWithoutTheDiscountOfACashPrice) {
    Produto("0001", 10, 0, {{QStringLiteral("noutros"), 10}, {QStringLiteral("nicmsvenda"), 5}});
    const struct {
        int Indice;
        double Margem;
    } casos[] = {
        {0, 45.0},                      // (20 - 10 - 20 × 5 %) / 20
        {1, (18 - 10 - 0.9) / 18 * 100},  // the term price less its 10 % discount: 18
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Indice);
        Carregar(c.Indice);
        Digitar("preco_venda", 20);
        EXPECT_NEAR(Campo("perc_lucro").AsFloat(), c.Margem, 1e-9);
        EXPECT_EQ(Preco(), Currency(20));  // the price typed stays
    }
}

TEST_F(TManTabelaPrecosModelTest, GrossMarginAndMarkupColumnsOfCostTenAndPriceThirteen) {
    Produto("0001", 10, 13);
    Produto("0002", 10, 0);
    Carregar();
    Ir("0001");
    EXPECT_NEAR(Campo("MBI").AsFloat(), 30, 1e-9);
    EXPECT_NEAR(Campo("MB").AsFloat(), 300.0 / 13, 1e-9);
    Ir("0002");
    EXPECT_TRUE(Campo("MB").IsNull());
}

// Half to even on the digit kept (ABNT NBR 5891), on the exact decimal
// product, never on the binary double.
TEST_F(TManTabelaPrecosModelTest, ReajustarRoundsHalfToEvenAndNeverGoesBelowZero) {
    const struct {
        double Preco, Percentual;
        int Decimais;
        bool Arredondar;
        const char* Novo;
    } casos[] = {
        {10, 30, 2, true, "13"},          // cost-like 10 raised by 30 %
        {9.99, 10, 1, true, "11"},        // 10.989
        {10, -10, 1, false, "9"},         // not rounded: two places
        {2.35, 10, 2, true, "2.58"},      // 2.585: a tie, 8 is even (half-up would give 2.59)
        {2.45, 10, 2, true, "2.7"},       // 2.695: a tie, 9 is odd
        {10, -150, 2, true, "0"},         // more than all of it off: nothing, not -5
        {10, -100, 2, true, "0"},
    };
    Produto("0001", 1, 0);
    Carregar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Preco);
        SCOPED_TRACE(c.Percentual);
        Digitar("preco_venda", c.Preco);
        Modelo->Reajustar(c.Decimais, c.Arredondar, c.Percentual);
        EXPECT_EQ(Preco(), Reais(c.Novo));
    }
}

TEST_F(TManTabelaPrecosModelTest, ArredondarPrecosRoundsHalfToEvenToTheDecimalsChosen) {
    const struct {
        double Preco;
        int Decimais;
        const char* Novo;
    } casos[] = {
        {12.87, 1, "12.9"},   // a price ending in ,90
        {12.87, 0, "13"},     // a whole price
        {2.5, 0, "2"},        // ties to the even digit
        {3.5, 0, "4"},
        {2.675, 2, "2.68"},   // 7 is odd: up
        {2.665, 2, "2.66"},   // 6 is even: stays
        {2.6651, 2, "2.67"},  // past the half: up whatever the digit
    };
    Produto("0001", 1, 0);
    Carregar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Preco);
        Digitar("preco_venda", c.Preco);
        Modelo->ArredondarPrecos(c.Decimais);
        EXPECT_EQ(Preco(), Reais(c.Novo));
    }
}

TEST_F(TManTabelaPrecosModelTest, ArredondarPrecosRefusesDecimalsOutsideZeroToTwoBeforeAnyChange) {
    Produto("0001", 1, 2.675);
    Carregar();
    for (const int d : {-1, 3}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Erro<EArgumentoInvalido>([&] { Modelo->ArredondarPrecos(d); }),
                  QStringLiteral("Quantidade de decimais inválida. Valores aceitos: 0..2"));
    }
    EXPECT_EQ(Modelo->AlteracoesPendentes(), 0);
}

TEST_F(TManTabelaPrecosModelTest, CopiarPrecosTakesTheOriginPriceWithTheIncreaseOrReduction) {
    Produto("0001", 90, 0, {{QStringLiteral("npreco_a"), 50}});
    const struct {
        int Origem, Tipo;
        double Percentual;
        const char* Novo;
    } casos[] = {
        {2, 0, 10, "100"},  // 90 / 0.9
        {2, 1, 10, "81"},
        {2, 2, 0, "90"},
        {7, 2, 0, "50"},    // price A
        {4, 2, 0, "0"},     // no price at that origin
        {2, 1, 150, "0"},   // a reduction past 100 %: nothing, never negative
    };
    Carregar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Origem * 10 + c.Tipo);
        Modelo->CopiarPrecos(c.Origem, c.Tipo, c.Percentual);
        EXPECT_EQ(Preco(), Reais(c.Novo));
    }
    // A margin of 100 % on the price has no price: refused, the rows unchanged.
    Modelo->CopiarPrecos(2, 2, 0);
    for (const double p : {100.0, 120.0}) {
        EXPECT_THROW(Modelo->CopiarPrecos(2, 0, p), EArgumentoInvalido);
        EXPECT_EQ(Preco(), Reais("90"));
    }
}

TEST_F(TManTabelaPrecosModelTest, PesquisarListsThePriceChosenOfTheCompanyAtWorkOnly) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, crt) values ('2', 'OUTRA', '1')"));
    Produto("0001", 5, 10, {{QStringLiteral("npreco_b"), 11}, {QStringLiteral("nlucro_b"), 7}});
    Produto("0002", 5, 10, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    Produto("0003", 5, 10, {{QStringLiteral("adescricao"), QStringLiteral("ARRUELA")}});
    TModelo& m = Carregar(3);
    EXPECT_EQ(m.GetDados().RecordCount(), 2);
    Ir("0001");
    EXPECT_EQ(Preco(), Currency(11));
    EXPECT_DOUBLE_EQ(Campo("perc_lucro").AsFloat(), 7);
    EXPECT_EQ(Campo("preco_venda_old").AsCurrency(), Currency(11));
    m.Pesquisar(QStringLiteral("p.adescricao like 'ARR%'"));
    EXPECT_EQ(m.GetDados().RecordCount(), 1);
    EXPECT_EQ(m.GetCodigoProduto(), QStringLiteral("0003"));
}

TEST_F(TManTabelaPrecosModelTest, BulkChangesKeepThePositionAndUndoGoesBackRowByRow) {
    Produto("0001", 5, 10);
    Produto("0002", 5, 12, {{QStringLiteral("nestoqatual"), 3}});
    Produto("0003", 5, 14);
    Carregar();
    Ir("0002");
    Modelo->ZerarPrecoProdSemEstoque();
    EXPECT_EQ(Modelo->GetCodigoProduto(), QStringLiteral("0002"));
    EXPECT_EQ(Modelo->AlteracoesPendentes(), 2);
    Ir("0001");
    EXPECT_TRUE(Modelo->PrecoZerado());
    EXPECT_TRUE(Modelo->PrecoReduzido());
    Modelo->DesfazerAtual();
    EXPECT_EQ(Preco(), Currency(10));
    EXPECT_EQ(Modelo->AlteracoesPendentes(), 1);
    Ir("0002");
    Digitar("noutros", 4);
    Modelo->CopiarParaTodos(QStringLiteral("noutros"));
    EXPECT_EQ(Modelo->AlteracoesPendentes(), 3);
    Modelo->DesfazerTudo();
    EXPECT_EQ(Modelo->AlteracoesPendentes(), 0);
    Ir("0003");
    EXPECT_EQ(Preco(), Currency(14));
}

TEST_F(TManTabelaPrecosModelTest, OrdenarPorCampoTogglesAscendingAndDescending) {
    Produto("0001", 1, 1, {{QStringLiteral("adescricao"), QStringLiteral("BROCA")}});
    Produto("0002", 1, 1, {{QStringLiteral("adescricao"), QStringLiteral("ARRUELA")}});
    Produto("0003", 1, 1, {{QStringLiteral("adescricao"), QStringLiteral("cola")}});
    Carregar();
    const auto ordem = [this] {
        QStringList r;
        TClientDataSet& d = Modelo->GetDados();
        for (d.First(); !d.Eof(); d.Next()) r << Modelo->GetCodigoProduto();
        return r.join(u',');
    };
    EXPECT_EQ(Modelo->OrdenarPorCampo(QStringLiteral("ADESCRICAO")), QStringLiteral("idx_ADESCRICAO"));
    EXPECT_EQ(ordem(), QStringLiteral("0002,0001,0003"));
    EXPECT_EQ(Modelo->OrdenarPorCampo(QStringLiteral("ADESCRICAO")), QStringLiteral("idx_ADESCRICAO$Desc"));
    EXPECT_EQ(ordem(), QStringLiteral("0003,0001,0002"));
    EXPECT_EQ(Modelo->OrdenarPorCampo(QStringLiteral("ADESCRICAO")), QStringLiteral("idx_ADESCRICAO"));
}

// The wholesale cash price maintained: its own column and margin are written,
// the retail price is not. The second row's discount does not move a cash
// price that already is its cost-based one, so that row leaves no audit.
TEST_F(TManTabelaPrecosModelTest, SalvarWritesTheChangedColumnsWithAnAuditOfEachPriceChange) {
    const QVariantMap atacado{{QStringLiteral("nprecoatacado_av"), 10}, {QStringLiteral("nlucro2"), 40}};
    Produto("0001", 6, 10, atacado);
    Produto("0002", 6, 10, atacado);
    Carregar(4);
    Ir("0001");
    Digitar("preco_venda", 12);
    const double margem = Campo("perc_lucro").AsFloat();
    Ir("0002");
    Digitar("noutros", 5);
    ASSERT_EQ(Preco(), Currency(10));
    ASSERT_EQ(Modelo->AlteracoesPendentes(), 2);

    EXPECT_TRUE(Modelo->Salvar());

    EXPECT_EQ(Modelo->AlteracoesPendentes(), 0);
    const auto numero = [this](const char* Coluna, const char* Codigo) {
        return Valor(QStringLiteral("select %1 from produtos where acodproduto = '%2'")
                         .arg(QLatin1String(Coluna), QLatin1String(Codigo)))
            .toDouble();
    };
    EXPECT_EQ(numero("nprecoatacado_av", "0001"), 12);
    EXPECT_EQ(numero("nprecovenda", "0001"), 10);
    EXPECT_NEAR(numero("nlucro2", "0001"), margem, 1e-9);
    EXPECT_EQ(numero("noutros", "0002"), 5);
    EXPECT_EQ(numero("nprecoatacado_av", "0002"), 10);
    const QList<fb::Row> historico = Consultar(QStringLiteral(
        "select h.produto_id, h.campo, h.vr_anterior, h.tipo, h.aobservacao, h.acodusuario, h.sestacao, p.acodproduto "
        "from produtos_historico h join produtos p on (p.id = h.produto_id)"));
    ASSERT_EQ(historico.size(), 1);
    EXPECT_EQ(historico[0].value(7).toString(), QStringLiteral("0001"));
    EXPECT_EQ(historico[0].value(1).toString(), QStringLiteral("NPRECOVENDA"));
    EXPECT_DOUBLE_EQ(historico[0].value(2).toDouble(), 10);
    EXPECT_EQ(historico[0].value(3).toInt(), 0);
    EXPECT_EQ(historico[0].value(4).toString(),
              QStringLiteral("Campo alterado na opção: Manutenção de tabela de preços."));
    EXPECT_EQ(historico[0].value(5).toInt(), 7);
    EXPECT_EQ(Valor(QStringLiteral("select list(observacoes, '|') from log_sys where tipo = '04'")),
              QStringLiteral("Preço de venda alterado p/ mais: Produto: 0001-PRODUTO 0001    De: R$ 10,00 -  "
                             "Para: R$ 12,00"));
}

TEST_F(TManTabelaPrecosModelTest, SalvarWritesNoHistoryWhenTheCompanyDoesNotAudit) {
    Parametro(QStringLiteral("auditar_alt_precos_produto = 'F'"));
    Produto("0001", 6, 10);
    Carregar();
    Digitar("preco_venda", 9);
    EXPECT_TRUE(Modelo->Salvar());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_historico")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where observacoes like '%p/ menos%'")),
              QStringLiteral("1"));
}

// Another user changed the second product's price meanwhile: that row is
// refused, the first one's write goes back with it, and every edit stays.
TEST_F(TManTabelaPrecosModelTest, RefusedRowRollsBackTheSaveKeepsTheEditsAndNamesProductAndField) {
    Produto("0001", 6, 10);
    Produto("0002", 6, 10, {{QStringLiteral("adescricao"), QStringLiteral("BROCA 8MM")}});
    Carregar();
    QStringList mensagens;
    Modelo->OnErroAplicacao = [&](TModelo&, const QString& M) { mensagens << M; };
    Ir("0001");
    Digitar("preco_venda", 11);
    Ir("0002");
    Digitar("preco_venda", 12);
    Executar(QStringLiteral("update produtos set nprecovenda = 15 where acodproduto = '0002'"));

    EXPECT_FALSE(Modelo->Salvar());

    ASSERT_EQ(mensagens.size(), 1);
    // The new price also moved the margin: both are named.
    EXPECT_EQ(mensagens[0], QStringLiteral("Produto: 0002-BROCA 8MM\r\nCampos alterados: Margem Líq., Pr. Venda "
                                           "(novo)\r\nRecord not found or changed by another user"));
    EXPECT_EQ(Modelo->AlteracoesPendentes(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select nprecovenda from produtos where acodproduto = '0001'")).toDouble(), 10);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_historico")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '04'")), QStringLiteral("0"));
    Ir("0001");
    EXPECT_EQ(Preco(), Currency(11));
}

}  // namespace tst_dmManTabelaPrecosModel_impl
