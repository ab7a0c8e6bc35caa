// The promotional price tables: the discount turned into a price by the
// company's rounding, the one-table-in-force rule, the save of a table with
// its items in one apply, and the prices a sale sees through
// sp_get_precos_produto.
#include "BancoProdutosCadastro.h"

#include <DateUtils.h>
#include <dmTabelaPrecos.h>
#include <uAppCore.h>
#include <ztDBUtils.h>

#include <gtest/gtest.h>

namespace tst_dmTabelaPrecos_impl {

class TTabelaPrecosTest : public TBancoProdutosCadastro {
protected:
    TTabelaPrecosTest() {
        // Company "1" and, with the same code, company "2": a table of one
        // never touches the other's product.
        NovoProduto(QStringLiteral("0001"), Precos(19.99, 18.50));
        NovoProduto(QStringLiteral("0002"), Precos(10.00, 9.00));
        NovoProduto(QStringLiteral("0003"), Precos(5.00, 4.50));
        Executar(
            QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, crt) values ('2', "
                           "'FILIAL', 'FILIAL', '11222333000262', '1')"));
        NovoProduto(QStringLiteral("0001"), [] {
            QVariantMap m = Precos(30.00, 28.00);
            m.insert(QStringLiteral("acodempresa"), QStringLiteral("2"));
            return m;
        }());
        Tabela = NovoObjeto();
    }
    ~TTabelaPrecosTest() override { Tabela.reset(); }

    std::unique_ptr<TTabelaPrecos> NovoObjeto() {
        auto t = std::make_unique<TTabelaPrecos>(nullptr, Sessao->Contexto());
        t->OnPergunta = [this](const QString& Texto, const QString&, int) {
            Caixas << Texto;
            return IDOK;
        };
        return t;
    }
    static QVariantMap Precos(double Varejo, double Atacado) {
        return {{QStringLiteral("nprecovendaliq"), Varejo},
                {QStringLiteral("nprecovenda"), Varejo},
                {QStringLiteral("nprecoatacado_av"), Atacado},
                {QStringLiteral("nprecoatacado_ap"), Atacado},
                {QStringLiteral("npreco_a"), Varejo},
                {QStringLiteral("npreco_b"), Varejo},
                {QStringLiteral("nestoqatual"), 3}};
    }
    QVariant Um(const QString& Sql, const fb::ParamValues& Valores = {}) {
        const QList<fb::Row> r = Consultar(Sql, Valores);
        return r.isEmpty() ? QVariant() : r.value(0).value(0);
    }
    // A table of company Empresa written behind the object's back.
    void TabelaGravada(int Id, const QString& Descricao, TDateTime Inicio, TDateTime Fim, const QStringList& Produtos,
                       const char* Empresa = "1") {
        Executar(QStringLiteral("insert into tabela_precos (id, acodempresa, descricao, dh_inicio, dh_fim) values "
                                "(:i, :e, :d, :a, :b)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("d"), Descricao},
                  {QStringLiteral("a"), ToQDateTime(Inicio)},
                  {QStringLiteral("b"), ToQDateTime(Fim)}});
        for (const QString& p : Produtos)
            Executar(QStringLiteral("insert into tabela_precos_it (id, tabela_id, acodproduto, nprecovendaliq) values "
                                    "(gen_id(gen_tabela_precos_it_id, 1), :t, :p, 1)"),
                     {{QStringLiteral("t"), Id}, {QStringLiteral("p"), p}});
    }
    // A new table typed in the object, its products added, nothing applied.
    void NovaTabela(const QString& Descricao, TDateTime Inicio, TDateTime Fim, const QStringList& Produtos) {
        ASSERT_FALSE(Tabela->FindByKey(-1));
        Tabela->Insert();
        Tabela->FieldByName(QStringLiteral("descricao")).SetAsString(Descricao);
        Tabela->FieldByName(QStringLiteral("dh_inicio")).SetAsDateTime(Inicio);
        Tabela->FieldByName(QStringLiteral("dh_fim")).SetAsDateTime(Fim);
        Tabela->GetDataSet().Post();
        for (const QString& p : Produtos) Tabela->AdicionarProduto(p);
    }
    // Applies and commits as the screen does; false when refused (rolled back).
    bool Salvar() {
        try {
            if (Tabela->ApplyUpdates() != 0) {
                Sessao->RollbackRetaining();
                return false;
            }
        } catch (...) {
            Sessao->RollbackRetaining();
            throw;
        }
        Sessao->CommitRetaining();
        return true;
    }
    QString Erro(const std::function<void()>& Acao) { return TBancoProdutos::Erro<uAppCore::EValidationError>(Acao); }
    void Percentual(const char* Campo, double Valor) {
        TClientDataSet& itens = Tabela->Itens();
        itens.Edit();
        itens.FieldByName(QLatin1String(Campo)).SetAsFloat(Valor);
        itens.Post();
    }

    std::unique_ptr<TTabelaPrecos> Tabela;
    QStringList Caixas;
};

TDateTime Em(int Dia, int Mes, int Hora = 0, int Minuto = 0, int Segundo = 0) {
    return EncodeDate(2026, Mes, Dia) + EncodeTime(Hora, Minuto, Segundo, 0).Value();
}

}  // namespace tst_dmTabelaPrecos_impl

using namespace tst_dmTabelaPrecos_impl;

// A table from 10/03 to 20/03 changes what a sale reads on those days only,
// the bounds included; the same code in the other company keeps its price.
TEST_F(TTabelaPrecosTest, APromotionAppliesOnItsDaysOnly) {
    NovaTabela(QStringLiteral("PROMOÇÃO DE MARÇO"), Em(10, 3), EndOfTheDay(Em(20, 3)), {QStringLiteral("0001")});
    Percentual("perc_desc_vendaliq", 10);
    ASSERT_TRUE(Salvar());
    struct {
        TDateTime Momento;
        const char* Empresa;
        double Esperado;
        const char* DaTabela;
    } const casos[] = {
        {Em(9, 3, 23, 59, 59), "1", 19.99, "F"},  {Em(10, 3), "1", 18.00, "T"}, {Em(15, 3, 12), "1", 18.00, "T"},
        {Em(20, 3, 23, 59, 59), "1", 18.00, "T"}, {Em(21, 3), "1", 19.99, "F"}, {Em(15, 3, 12), "2", 30.00, "F"},
    };
    for (const auto& c : casos) {
        const QList<fb::Row> r = Consultar(
            QStringLiteral("select nprecovendaliq, e_tabela, nprecovenda from sp_get_precos_produto('0001', :e, :m)"),
            {{QStringLiteral("e"), QLatin1String(c.Empresa)}, {QStringLiteral("m"), ToQDateTime(c.Momento)}});
        ASSERT_EQ(r.size(), 1);
        const QString quando = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), c.Momento);
        EXPECT_NEAR(r[0].value(0).toDouble(), c.Esperado, 0.00001) << quando.toStdString() << " " << c.Empresa;
        EXPECT_EQ(r[0].value(1).toString(), QLatin1String(c.DaTabela)) << quando.toStdString();
        // A promotional price never calculated gives way to the product's own.
        EXPECT_NEAR(r[0].value(2).toDouble(), c.Empresa[0] == '2' ? 30.00 : 19.99, 0.00001);
    }
}

// The discount becomes a price with the company's rounding: the standard
// one cuts the discount to cents, ABNT rounds it half to even.
TEST_F(TTabelaPrecosTest, DiscountGivesThePriceByTheCompanysRounding) {
    struct {
        const char* Metodo;
        const char* Produto;
        double Percentual;
        double Esperado;
    } const casos[] = {
        {"N", "0001", 10, 18.00},    // 1.999 cut to 1.99
        {"A", "0001", 10, 17.99},    // 1.999 rounded to 2.00
        {"N", "0002", 33.35, 6.67},  // 3.335 cut to 3.33
        {"A", "0002", 33.35, 6.66},  // 3.335 rounded to 3.34
        {"A", "0002", 26.75, 7.32},  // 2.675: the half goes to the even 2.68
        {"A", "0002", 26.65, 7.34},  // 2.665: the half goes to the even 2.66
    };
    for (const auto& c : casos) {
        Parametro(QStringLiteral("metodo_arred = :m"), {{QStringLiteral("m"), QLatin1String(c.Metodo)}});
        Tabela = NovoObjeto();
        NovaTabela(QStringLiteral("DESCONTOS"), Em(1, 1), Em(2, 1), {QLatin1String(c.Produto)});
        Percentual("perc_desc_vendaliq", c.Percentual);
        const TClientDataSet& itens = Tabela->Itens();
        EXPECT_EQ(itens.FieldByName(QStringLiteral("nprecovendaliq")).AsCurrency(), Currency(c.Esperado))
            << c.Metodo << " " << c.Produto << " " << c.Percentual;
        EXPECT_EQ(itens.FieldByName(QStringLiteral("desc_aplicado")).AsString(), QStringLiteral("T"));
        // Only the pair whose percentage changed moves.
        EXPECT_EQ(itens.FieldByName(QStringLiteral("nprecovenda")).AsCurrency(), Currency(0));
    }
}

// 100 % is taken but gives no price; past 100 and below 0 are refused and
// the price stays.
TEST_F(TTabelaPrecosTest, PercentagesOutsideTheRangeGiveNoPrice) {
    NovaTabela(QStringLiteral("LIMITES"), Em(1, 1), Em(2, 1), {QStringLiteral("0001")});
    Percentual("perc_desc_venda", 20);
    ASSERT_EQ(Tabela->Itens().FieldByName(QStringLiteral("nprecovenda")).AsCurrency(), Currency(16.00));
    Percentual("perc_desc_venda", 100);
    EXPECT_EQ(Tabela->Itens().FieldByName(QStringLiteral("nprecovenda")).AsCurrency(), Currency(16.00));
    TClientDataSet& itens = Tabela->Itens();
    itens.Edit();
    for (const double v : {100.01, -1.0})
        EXPECT_EQ(Erro([&] { itens.FieldByName(QStringLiteral("perc_desc_venda")).SetAsFloat(v); }),
                  QStringLiteral("Valor fora da faixa para o campo (% Desc. Varejo Prazo). Faixa de valores válidos: "
                                 "0..100"));
    EXPECT_EQ(Erro([&] { itens.FieldByName(QStringLiteral("npreco_a")).SetAsFloat(-0.01); }),
              QStringLiteral("Não são permitidos números negativos neste campo: (Venda A)"));
    itens.Cancel();
}

// Only tables in force now count: the saved table is refused for the first
// product (in code order) it shares with one whose period it meets, and the
// rest of the cases may be saved.
TEST_F(TTabelaPrecosTest, AProductIsInOneTableInForceAtATime) {
    const TDateTime hoje = StartOfTheDay(Now());
    const TDateTime amanha = hoje + 1;
    struct {
        const char* Caso;
        TDateTime OutraInicio, OutraFim;
        const char* OutraEmpresa;
        TDateTime Inicio, Fim;
        const char* Recusa;  // empty: saved
    } const casos[] = {
        {"overlapping one in force", hoje - 5, amanha + 5, "1", amanha, amanha + 10, "0002"},
        {"touching its end at one instant", hoje - 5, amanha, "1", amanha, amanha + 3, "0002"},
        {"inside one in force", hoje - 5, amanha + 5, "1", amanha, amanha + 1, "0002"},
        {"covering one in force", hoje - 1, amanha, "1", hoje - 3, amanha + 3, "0002"},
        {"after the one in force ends", hoje - 5, amanha, "1", amanha + 1, amanha + 3, ""},
        {"with a future one overlapping", amanha, amanha + 5, "1", hoje, amanha + 3, ""},
        {"with the other company's in force", hoje - 5, amanha + 5, "2", amanha, amanha + 3, ""},
    };
    int id = 100;
    for (const auto& c : casos) {
        Executar(QStringLiteral("delete from tabela_precos_it"));
        Executar(QStringLiteral("delete from tabela_precos"));
        TabelaGravada(++id, QStringLiteral("OUTRA"), c.OutraInicio, c.OutraFim,
                      {QStringLiteral("0003"), QStringLiteral("0002")}, c.OutraEmpresa);
        Tabela = NovoObjeto();
        NovaTabela(QStringLiteral("NOVA"), c.Inicio, c.Fim,
                   {QStringLiteral("0003"), QStringLiteral("0001"), QStringLiteral("0002")});
        const QString recusa = Erro([&] { Salvar(); });
        if (*c.Recusa) {
            EXPECT_EQ(recusa, QStringLiteral("O item %1-PRODUTO %1 já consta em uma tabela vigente.\r\nTabela: "
                                             "%2-OUTRA")
                                  .arg(QLatin1String(c.Recusa))
                                  .arg(id, 5, 10, QChar(u'0')))
                << c.Caso;
            // Nothing saved, everything typed still there, the refused item current.
            EXPECT_EQ(Um(QStringLiteral("select count(*) from tabela_precos")).toInt(), 1) << c.Caso;
            EXPECT_EQ(Tabela->Itens().RecordCount(), 3) << c.Caso;
            EXPECT_EQ(Tabela->Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QLatin1String(c.Recusa))
                << c.Caso;
            EXPECT_EQ(Tabela->FieldByName(QStringLiteral("descricao")).AsString(), QStringLiteral("NOVA"));
        } else {
            EXPECT_EQ(recusa, QStringLiteral("<nada>")) << c.Caso;
            EXPECT_EQ(Um(QStringLiteral("select count(*) from tabela_precos_it")).toInt(), 5) << c.Caso;
        }
    }
}

// The table and its items go in one apply, with keys of the generators;
// loaded again they show the product's data, and later changes and the
// deletion reach the database.
TEST_F(TTabelaPrecosTest, ATableIsSavedAndLoadedWithItsItems) {
    const TDateTime hoje = StartOfTheDay(Now());
    NovaTabela(QStringLiteral("QUEIMA DE ESTOQUE"), hoje, hoje + 2, {QStringLiteral("0002"), QStringLiteral("0001")});
    EXPECT_EQ(Tabela->FieldByName(QStringLiteral("status_vigencia")).AsString(), QStringLiteral("Vigente"));
    Percentual("perc_desc_atacado_av", 50);  // on 0001, the last added
    ASSERT_TRUE(Salvar());
    const int id = Um(QStringLiteral("select id from tabela_precos")).toInt();
    EXPECT_EQ(Tabela->FieldByName(QStringLiteral("id")).AsInteger(), id);
    EXPECT_EQ(Um(QStringLiteral("select list(tabela_id || ':' || acodproduto || ':' || cast(nprecoatacado_av as "
                                "numeric(15, 2)) || ':' || desc_aplicado, ';') from (select * from tabela_precos_it "
                                "order by acodproduto)"))
                  .toString(),
              QStringLiteral("%1:0001:9.25:T;%1:0002:0.00:F").arg(id));
    EXPECT_EQ(Um(QStringLiteral("select trim(acodempresa) from tabela_precos")).toString(), QStringLiteral("1"));

    auto outro = NovoObjeto();
    ASSERT_TRUE(outro->FindByKey(id));
    EXPECT_EQ(outro->FieldByName(QStringLiteral("status_vigencia")).AsString(), QStringLiteral("Vigente"));
    TClientDataSet& itens = outro->Itens();
    ASSERT_EQ(itens.RecordCount(), 2);
    ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QStringLiteral("0001")));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("adescricao")).AsString(), QStringLiteral("PRODUTO 0001"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("nprecoatacado_av_base")).AsCurrency(), Currency(18.50));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("nprecoatacado_av")).AsCurrency(), Currency(9.25));
    itens.Delete();
    ASSERT_TRUE(itens.Locate(QStringLiteral("acodproduto"), QStringLiteral("0002")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("perc_desc_preco_b")).SetAsFloat(10);
    itens.Post();
    outro->AdicionarProduto(QStringLiteral("0003"));  // a new item of a stored table
    outro->Edit();
    outro->FieldByName(QStringLiteral("dh_fim")).SetAsDateTime(hoje - 1 + 0.5);
    EXPECT_EQ(outro->FieldByName(QStringLiteral("status_vigencia")).AsString(), QStringLiteral("Fora da Vigência"));
    outro->FieldByName(QStringLiteral("dh_inicio")).SetAsDateTime(hoje - 1);
    Tabela = std::move(outro);
    ASSERT_TRUE(Salvar());
    EXPECT_EQ(Um(QStringLiteral("select list(tabela_id || ':' || acodproduto || ':' || cast(npreco_b as numeric(15, "
                                "2)), ';') from (select * from tabela_precos_it order by acodproduto)"))
                  .toString(),
              QStringLiteral("%1:0002:9.00;%1:0003:0.00").arg(id));
    EXPECT_EQ(Um(QStringLiteral("select count(*) from tabela_precos where current_timestamp between dh_inicio and "
                                "dh_fim"))
                  .toInt(),
              0);

    Tabela->Delete();
    ASSERT_TRUE(Salvar());
    EXPECT_EQ(Um(QStringLiteral("select count(*) from tabela_precos")).toInt(), 0);
    EXPECT_EQ(Um(QStringLiteral("select count(*) from tabela_precos_it")).toInt(), 0);
    EXPECT_TRUE(Caixas.isEmpty()) << Caixas.join(u'|').toStdString();
}

// A product added twice: refused with its data while duplicates are
// checked, merged in silence while they are not; an unknown product and a
// short description are refused, the typed code is padded.
TEST_F(TTabelaPrecosTest, ItemsAndDescriptionAreChecked) {
    Executar(
        QStringLiteral("update produtos set areferencia = 'REF-1', acodbarras = '789' where acodproduto = '0001'"));
    NovaTabela(QStringLiteral("ITENS"), Em(1, 1), Em(2, 1), {QStringLiteral("0001")});
    TClientDataSet& itens = Tabela->Itens();
    EXPECT_EQ(Erro([&] { Tabela->AdicionarProduto(QStringLiteral("0001")); }),
              QStringLiteral(
                  "Produto já consta na tabela de preços.\r\nProduto: 0001-PRODUTO 0001, REF-1, 789\r\nDetalhes: Já "
                  "consta na listagem."));
    if (EmEdicao(itens)) itens.Cancel();
    Tabela->SetVerificarDuplicidade(false);
    EXPECT_FALSE(Tabela->AdicionarProduto(QStringLiteral("0001")));
    EXPECT_EQ(itens.RecordCount(), 1);
    Tabela->SetVerificarDuplicidade(true);

    itens.Append();
    EXPECT_EQ(Erro([&] { itens.FieldByName(QStringLiteral("acodproduto")).SetText(QStringLiteral("9")); }),
              QStringLiteral("Produto não cadastrado"));
    itens.FieldByName(QStringLiteral("acodproduto")).SetText(QStringLiteral("2"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("0002"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("npreco_a_base")).AsCurrency(), Currency(10.00));
    itens.FieldByName(QStringLiteral("acodproduto")).SetText(QString());
    EXPECT_TRUE(itens.FieldByName(QStringLiteral("npreco_a_base")).IsNull());
    EXPECT_TRUE(itens.FieldByName(QStringLiteral("adescricao")).IsNull());
    itens.Cancel();

    Tabela->Edit();
    Tabela->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("AB"));
    EXPECT_EQ(Erro([&] { Tabela->GetDataSet().Post(); }),
              QStringLiteral("Informe uma descrição com no mínimo 3 caracteres e tente novamente"));
    EXPECT_EQ(Tabela->FieldByName(QStringLiteral("descricao")).AsString(), QStringLiteral("AB"));
    // A period that ends before it starts would never be in force.
    Tabela->FieldByName(QStringLiteral("descricao")).SetAsString(QStringLiteral("ABC"));
    Tabela->FieldByName(QStringLiteral("dh_fim")).SetAsDateTime(EncodeDate(2025, 12, 31));
    EXPECT_EQ(Erro([&] { Tabela->GetDataSet().Post(); }),
              QStringLiteral("O fim da vigência não pode ser anterior ao início. Verifique e tente novamente"));
}
