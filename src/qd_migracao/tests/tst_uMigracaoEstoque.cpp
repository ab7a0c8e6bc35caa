// The stock, counters and generators of a migration: the stock rows and
// initial movements of the migrated products, each company's last-used
// numbers, and every generator set above the keys the target now holds.
#include <uDatabaseMigration.h>

#include "FixtureMigracao.h"
#include <SysUtils.h>
#include <dmConfigEmpresa.h>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace tst_uMigracaoEstoque_impl {

using namespace Migracao;

// Quantities as doubles, so rows read "1.5" rather than a decimal's digits.
const char* const Estoque = "select trim(acodempresa), acodproduto, setor_id, cast(nestoqatual as double precision), "
                            "cast(nestoqreserv as double precision), cast(nestoqinicial as double precision) "
                            "from produtos_estoque order by 1, 2, 3";
const char* const Movimentos = "select trim(acodempresa), acodproduto, setor_id, atipomov, cast(nqtdemov as double "
                               "precision), aobservacao, acodusuario from movestoq order by icontador";

// User 7 logged on in company 1, whose settings keep one stock.
class EstoqueTest : public TFixtureMigracao {
public:
    EstoqueTest() {
        NovoUsuario(7, QStringLiteral("ANA"));
        Logar(7);
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
    }
    ~EstoqueTest() override {
        Config = nullptr;
        FConfig.reset();
    }
    void EstoqueOrigem(const char* Empresa, const char* Produto, int Setor, const QVariant& Atual,
                       const QVariant& Reservado) {
        NaOrigem(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                                "nestoqreserv) values (:e, :p, :s, :a, :r)"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("s"), Setor},
                  {QStringLiteral("a"), Atual},
                  {QStringLiteral("r"), Reservado}});
    }
    void ProdutoDestino(const char* Empresa, const char* Produto) {
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao) values (:e, :p, :p)"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)}, {QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }
    void EstoqueDestino(const char* Empresa, const char* Produto, int Setor, double Atual) {
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                                "nestoqreserv) values (:e, :p, :s, :a, 1)"),
                 {{QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("s"), Setor},
                  {QStringLiteral("a"), Atual}});
    }
    void MovimentoDestino(const char* Produto, double Quantidade) {
        Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto, setor_id, atipomov, nqtdemov) "
                                "values ('1', :p, 1, 'E', :q)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Produto)}, {QStringLiteral("q"), Quantidade}});
    }
    qint64 Gerador(const QString& Nome) {
        return Consultar(QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(Nome))[0][0].toLongLong();
    }
    using TFixtureMigracao::Consultar;
    using TFixtureMigracao::Executar;
    using TFixtureMigracao::NaOrigem;

    std::unique_ptr<TConfig> FConfig;
};

// One step as the run calls it: what the source and target hold before, the
// target rows after (query and text), its summary count and control name.
struct TCasoPasso {
    const char* Caso;
    std::function<void(EstoqueTest&)> Preparar;
    std::function<void(TDatabaseMigrator&)> Rodar;
    std::vector<std::pair<const char*, const char*>> Esperados;
    TContagem Contagem;
    int Contados;
    const char* Controle;
    std::vector<const char*> Mensagens;
};

const TCasoPasso CasosPassos[] = {
    {"ImportarEstoqueProdutos",
     [](EstoqueTest& T) {
         T.EstoqueOrigem("1", "900200", 1, 5, 2);
         T.EstoqueOrigem("1", "900200", 2, 1.5, 0);
         T.EstoqueOrigem("1", "900201", 1, -3, 1);
         T.EstoqueOrigem("1", "900202", 1, 0.0004, 0);
         T.EstoqueOrigem("2", "900200", 1, 12, 0);
         for (const auto& p : {std::pair{"1", "900200"}, {"1", "900201"}, {"1", "900202"}, {"2", "900200"}})
             T.ProdutoDestino(p.first, p.second);
         T.EstoqueDestino("1", "900200", 1, 99);
         T.MovimentoDestino("900200", 99);
         T.MovimentoDestino("900200", 3);
     },
     [](TDatabaseMigrator& M) { M.ImportarEstoqueProdutos(); },
     {{Estoque,
       // Reserved folded in, a negative total and a crumb zeroed, each
       // company on its own rows.
       "1|900200|1|7|0|7\n1|900200|2|1.5|0|1.5\n1|900201|1|0|0|0\n1|900202|1|0|0|0\n2|900200|1|12|0|12"},
      {Movimentos,
       "1|900200|1|I|7|Estoque Inicial|7\n1|900200|2|I|1.5|Estoque Inicial|7\n1|900201|1|I|0|Estoque Inicial|7\n"
       "1|900202|1|I|0|Estoque Inicial|7\n2|900200|1|I|12|Estoque Inicial|7"},
      {"select min(icontador), max(icontador) from movestoq", "1|5"},
      {"select trim(acodempresa), acodproduto, cast(nestoqatual as double precision) from produtos order by 1, 2",
       "1|900200|8.5\n1|900201|0\n1|900202|0\n2|900200|12"}},
     ctNenhuma,
     0,
     "PRODUTOS_ESTOQUE",
     {"Atualizando o estoque dos produtos..."}},
    {"InicializarEstoqueProdutos",
     [](EstoqueTest& T) {
         T.EstoqueOrigem("1", "900200", 1, 5, 0);
         T.EstoqueOrigem("1", "900200", 2, 3, 0);
         T.EstoqueOrigem("2", "900201", 1, 4, 0);
         T.EstoqueDestino("1", "900200", 1, 9);
         T.EstoqueDestino("1", "900200", 2, 4);
         T.EstoqueDestino("1", "900299", 1, 6);
         T.MovimentoDestino("900299", 6);
     },
     [](TDatabaseMigrator& M) { M.InicializarEstoqueProdutos(); },
     // Sector 1 of what the source has goes to zero (made where missing);
     // other sectors and products only the target has keep their stock.
     {{"select trim(acodempresa), acodproduto, setor_id, cast(nestoqatual as double precision) from "
       "produtos_estoque order by 1, 2, 3",
       "1|900200|1|0\n1|900200|2|4\n1|900299|1|6\n2|900201|1|0"},
      {Movimentos,
       "1|900299|1|E|6|<null>|<null>\n1|900200|1|I|0|Estoque Inicial|7\n2|900201|1|I|0|Estoque Inicial|7"}},
     ctNenhuma,
     0,
     "PRODUTOS_ESTOQUE",
     {"Atualizando o estoque dos produtos...", "Atualizando o estoque...: 1/2", "Atualizando o estoque...: 2/2"}},
    {"ImportarUltimosNumeros",
     [](EstoqueTest& T) {
         T.NaOrigem(QStringLiteral("insert into ultimos_numeros (acodempresa, ult_cliente, ult_nota, ult_nfe, "
                                   "ult_num_lote, ult_pedido_venda, ult_veiculo) values ('1', 1843, 5120, 5120, 55, 3, 8)"));
         T.NaOrigem(QStringLiteral("insert into ultimos_numeros (acodempresa, ult_cliente, ult_nota, ult_nfe, "
                                   "ult_num_lote, ult_pedido_venda) values ('2', 310, 880, null, 0, 5)"));
         T.Executar(QStringLiteral("insert into ultimos_numeros (acodempresa, ult_cliente, ult_num_lote, ult_mdfe) "
                                   "values ('1', 1, 9, 14)"));
         const struct {
             int Id;
             const char* Empresa;
             const char* Tipo;
             int Numero;
         } pedidos[] = {{1, "1", "V", 120}, {2, "1", "V", 119}, {3, "1", "C", 33}, {4, "2", "V", 900}, {5, "1", "R", 4}};
         for (const auto& p : pedidos)
             T.Executar(QStringLiteral("insert into pedidos (id, acodempresa, tipo, numero) values (:i, :e, :t, :n)"),
                        {{QStringLiteral("i"), p.Id},
                         {QStringLiteral("e"), QString::fromLatin1(p.Empresa)},
                         {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                         {QStringLiteral("n"), p.Numero}});
     },
     [](TDatabaseMigrator& M) { M.ImportarUltimosNumeros(); },
     // Each company from its own row and its own orders; the counters the
     // older numbering did not keep start again from zero.
     {{"select trim(acodempresa), ult_cliente, ult_nota, ult_nfe, ult_pedido_venda, ult_pedido_compra, ult_service_os, "
       "ult_pedido_os, ult_num_lote, ult_veiculo, ult_mdfe from ultimos_numeros order by 1",
       "1|1843|5120|5120|120|33|4|0|0|0|14\n2|310|880|<null>|900|0|0|0|0|0|0"}},
     ctContadores,
     2,
     "ULTIMOS_NUMEROS",
     {"Importando os contadores", "Importando os contadores...: 1/2", "Importando os contadores...: 2/2"}},
    {"ImportarUltimosNumerosNFe",
     [](EstoqueTest& T) {
         for (const char* v : {"(1, 1, 1, 5120)", "(2, 2, 1, 37)", "(3, 1, 2, 880)"})
             T.NaOrigem(QStringLiteral("insert into ultimos_numeros_nfe (id, ambiente, num_serie, num_nota) values ") +
                        QLatin1String(v));
         T.Executar(QStringLiteral("insert into ultimos_numeros_nfe (ambiente, num_serie, num_nota) values (1, 1, 10)"));
         T.Executar(QStringLiteral("insert into ultimos_numeros_nfe (ambiente, num_serie, num_nota) values (2, 9, 4)"));
     },
     [](TDatabaseMigrator& M) { M.ImportarUltimosNumerosNFe(); },
     {{"select ambiente, num_serie, num_nota from ultimos_numeros_nfe order by 1, 2", "1|1|5120\n1|2|880\n2|1|37\n2|9|4"}},
     ctContadoresNFe,
     3,
     "ULTIMOS_NUMEROS_NFE",
     {"Importando os contadores", "Importando os contadores das NF's...: 1/3",
      "Importando os contadores das NF's...: 2/3", "Importando os contadores das NF's...: 3/3"}},
};

class PassosEstoqueTest : public EstoqueTest, public testing::WithParamInterface<TCasoPasso> {};

TEST_P(PassosEstoqueTest, CopiaParaODestinoEContaERegistra) {
    const TCasoPasso& c = GetParam();
    c.Preparar(*this);
    Mensagens.clear();
    c.Rodar(*FMigrador);
    for (const auto& [consulta, esperado] : c.Esperados)
        EXPECT_EQ(Linhas(Consultar(QString::fromUtf8(consulta))), QString::fromUtf8(esperado)) << consulta;
    if (c.Contagem != ctNenhuma) {
        EXPECT_EQ(FMigrador->Contagens[c.Contagem], c.Contados);
    }
    EXPECT_EQ(Controle(), QStringList{QString::fromLatin1(c.Controle)});
    QStringList mensagens;
    for (const char* m : c.Mensagens) mensagens << QString::fromUtf8(m);
    EXPECT_EQ(Mensagens, mensagens);

    // Recorded: a second run leaves the target alone.
    const QString antes = Linhas(Consultar(QString::fromUtf8(c.Esperados.front().first)));
    Executar(QStringLiteral("delete from produtos_estoque"));
    Executar(QStringLiteral("delete from ultimos_numeros_nfe"));
    Executar(QStringLiteral("delete from ultimos_numeros"));
    Mensagens.clear();
    c.Rodar(*FMigrador);
    EXPECT_TRUE(Mensagens.isEmpty());
    EXPECT_NE(Linhas(Consultar(QString::fromUtf8(c.Esperados.front().first))), antes);
}

INSTANTIATE_TEST_SUITE_P(Passos, PassosEstoqueTest, testing::ValuesIn(CasosPassos),
                         [](const testing::TestParamInfo<TCasoPasso>& I) { return std::string(I.param.Caso); });

// Both stock steps settle the stock under one name: the other is skipped.
TEST_F(EstoqueTest, UmaSoDasDuasFormasDeEstoqueRoda) {
    EstoqueOrigem("1", "900200", 1, 5, 0);
    FMigrador->InicializarEstoqueProdutos();
    const QString depois = Linhas(Consultar(QString::fromLatin1(Movimentos)));
    Mensagens.clear();
    FMigrador->ImportarEstoqueProdutos();
    EXPECT_TRUE(Mensagens.isEmpty());
    EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Movimentos))), depois);
}

// A stock import that stops (a refused row, a cancel) gives back the
// movements it deleted, and their numbering goes on above them: a new
// movement takes no key in use.
TEST_F(EstoqueTest, ImportacaoInterrompidaDevolveOsMovimentosENumeracao) {
    EstoqueOrigem("1", "900200", 1, 5, 0);
    EstoqueOrigem("1", "900201", 1, 2, 0);
    EstoqueOrigem("1", "FALHA", 1, 1, 0);
    for (int i = 1; i <= 4; ++i) MovimentoDestino("900299", i);
    // A movement numbered above the generators, as an earlier import by hand
    // leaves them: the numbering must pass it too.
    Executar(QStringLiteral("insert into movestoq (id, icontador, acodempresa, acodproduto, nqtdemov) values "
                            "(40, 45, '1', '900299', 5)"));
    // The refusal comes first: a trigger made after the step has read the
    // table would not be seen by its attachment.
    const QString movimentos = QStringLiteral("select id, icontador, acodproduto, nqtdemov from movestoq order by id");
    const QString antes = Linhas(Consultar(movimentos));
    const struct {
        const char* Caso;
        std::function<void()> Preparar;
        const char* Mensagem;  // empty: the silent abort
    } casos[] = {
        {"recusado",
         [this] {
             Executar(QStringLiteral("create trigger produtos_estoque_recusa for produtos_estoque before insert or "
                                     "update as begin if (new.acodproduto = 'FALHA') then new.acodempresa = null; end"));
         },
         "Migração de PRODUTOS_ESTOQUE interrompida no registro 3 (acodempresa=1, acodproduto=FALHA, setor_id=1)"},
        {"cancelado", [this] { CancelarEm = 1; }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        c.Preparar();
        try {
            FMigrador->ImportarEstoqueProdutos();
            ADD_FAILURE() << "no error";
        } catch (const EAbort&) {
            EXPECT_EQ(*c.Mensagem, '\0');
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.Mensagem))) << e.Message().toStdString();
        }
        CancelarEm = -1;
        FMigrador->CancelamentoSolicitado = false;
        EXPECT_EQ(Linhas(Consultar(movimentos)), antes);
        EXPECT_GE(Gerador(QStringLiteral("gen_movestoq_id")), 40);
        EXPECT_GE(Gerador(QStringLiteral("gen_movestoq_contador")), 45);
        EXPECT_TRUE(Controle().isEmpty());
    }
    MovimentoDestino("900299", 6);
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select count(distinct id), count(distinct icontador), max(id), "
                                              "max(icontador) from movestoq"))),
              QStringLiteral("6|6|41|46"));
}

// The tables the migration writes into.
const char* const TabelasMigradas[] = {
    "cademp",        "contabilista",      "aliquotas",       "ecf",           "estacoes",
    "formas_pgto",   "usuarios",          "tabperm",         "classes",       "subclasses",
    "categoria",     "fornecedor",        "vendedores",      "prazos",        "perfis_pgto",
    "perfis_pgto_items", "regioes",       "cliente",         "mecanicos",     "veiculos_tipos",
    "veiculos",      "situacoes",         "contas",          "unidades_medida", "produtos",
    "produtos_unidades", "produtos_fornecedor", "orcamentos_modelos", "orcamentos_modelos_items",
    "produtos_estoque", "movestoq",       "ecf_rz",          "operacoes",     "tipos_nota",
    "tipos_nota_cfops", "notas",          "notas_items",     "notas_pgtos",   "notas_cheques",
    "pedidos",       "itemspedido",       "pedidos_cheques", "pedidos_pgtos", "pedidos_unificados",
    "pedidos_hist",  "contasreceber",     "contaspagar",     "ultimos_numeros", "ultimos_numeros_nfe",
};

// After the copy every generator stands at the highest key of its table, so
// new rows follow the copied ones; text keys count as the numbers they hold.
TEST_F(EstoqueTest, GeradoresFicamNaMaiorChaveEONovoRegistroNaoColide) {
    Executar(QStringLiteral("insert into cliente (acodcliente) values (500)"));
    Executar(QStringLiteral("insert into cliente (acodcliente) values (3)"));
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, id) values ('1', '99', 5)"));
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, id) values ('1', '100', 80)"));
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, id) values ('2', 'ABC', 7)"));
    Executar(QStringLiteral("insert into pedidos (id, acodempresa, tipo, numero) values (700, '1', 'V', 1)"));
    Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id) values (900, 700, 1)"));
    Executar(QStringLiteral("insert into notas (id, acodempresa) values (300, '1')"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id) values (400, 300)"));
    Executar(QStringLiteral("insert into movestoq (id, icontador, acodempresa, acodproduto) values (50, 60, '1', '99')"));
    Executar(QStringLiteral("insert into contasreceber (id, acodempresa) values (40, '1')"));
    Mensagens.clear();
    FMigrador->AjustarGeradores();
    const std::pair<const char*, qint64> esperados[] = {
        {"clientes_idgen", 500},  {"produtos_cod_idgen", 100}, {"produtos_idgen", 80},
        {"gen_pedidos_id", 700},  {"itemspedidoidgen", 900},   {"notas_idgen", 300},
        {"notas_items_idgen", 400}, {"gen_movestoq_id", 50},   {"gen_movestoq_contador", 60},
        {"cr_idgen", 40},         {"vendedores_idgen", 0},
    };
    for (const auto& [gerador, valor] : esperados) EXPECT_EQ(Gerador(QLatin1String(gerador)), valor) << gerador;
    EXPECT_EQ(Mensagens.size(), int(TDatabaseMigrator::GeradoresAjustados().size()));
    EXPECT_EQ(Mensagens.first(), QStringLiteral("Atualizando o generator (BAIRRO_GEN)"));
    EXPECT_TRUE(Mensagens.contains(QStringLiteral("Atualizando o generator (CLIENTES_IDGEN)")));

    // Every key a trigger of ours numbers in a table the migration writes
    // is in the list, whether or not the table holds rows now.
    QStringList guardados;
    const QRegularExpression atribuicao(QStringLiteral("new\\.(\\w+)\\s*=\\s*gen_id\\s*\\(\\s*(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (const fb::Row& r : Consultar(QStringLiteral("select trim(rdb$relation_name), rdb$trigger_source from "
                                                     "rdb$triggers where coalesce(rdb$system_flag, 0) = 0"))) {
        const QString tabela = r[0].toString().toLower();
        if (!std::any_of(std::begin(TabelasMigradas), std::end(TabelasMigradas),
                         [&](const char* t) { return tabela == QLatin1String(t); }))
            continue;
        for (auto m = atribuicao.globalMatch(r[1].toString()); m.hasNext();) {
            const auto a = m.next();
            guardados << QStringLiteral("%1.%2 %3").arg(tabela, a.captured(1).toLower(), a.captured(2).toLower());
        }
    }
    ASSERT_FALSE(guardados.isEmpty());
    QStringList lista;
    for (const auto& g : TDatabaseMigrator::GeradoresAjustados())
        lista << QStringLiteral("%1.%2 %3").arg(QLatin1String(g.Tabela), QLatin1String(g.Campo), QLatin1String(g.Gerador));
    for (const QString& g : guardados) EXPECT_TRUE(lista.contains(g)) << g.toStdString();

    // New rows take the next numbers without a collision.
    Executar(QStringLiteral("insert into cliente (acodcliente) values (gen_id(clientes_idgen, 1))"));
    Executar(QStringLiteral("insert into pedidos (acodempresa, tipo, numero) values ('1', 'V', 2)"));
    Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id) values (700, 2)"));
    Executar(QStringLiteral("insert into notas (id, acodempresa) values (gen_id(notas_idgen, 1), '1')"));
    Executar(QStringLiteral("insert into notas_items (nota_id) values (300)"));
    Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto) values ('1', '99')"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select max(acodcliente) from cliente union all select max(id) from "
                                              "pedidos union all select max(id) from itemspedido union all select "
                                              "max(id) from notas union all select max(icontador) from movestoq"))),
              QStringLiteral("501\n701\n901\n301\n61"));

    // A second run finds the generators where the first left them.
    FMigrador->AjustarGeradores();
    EXPECT_EQ(Gerador(QStringLiteral("clientes_idgen")), 501);
    EXPECT_EQ(Gerador(QStringLiteral("produtos_cod_idgen")), 100);
}


// A company that keeps fiscal and physical stock apart: each sector's
// physical twin gets the same stock and its own initial movement.
TEST_F(EstoqueTest, EstoqueFiscalEFisicoLevaOGemeo) {
    Executar(QStringLiteral("update tabparam set permite_emissao_romaneio = 'T'"));
    FConfig->RecarregarParametros();
    EstoqueOrigem("1", "900200", 1, 5, 2);
    ProdutoDestino("1", "900200");
    FMigrador->ImportarEstoqueProdutos();
    EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Estoque))), QStringLiteral("1|900200|1|7|0|7\n1|900200|1001|7|0|7"));
    EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Movimentos))),
              QStringLiteral("1|900200|1|I|7|Estoque Inicial|7\n1|900200|1001|I|7|Estoque Inicial Ref.: Setor 1|7"));
    EXPECT_EQ(Linhas(Consultar(QStringLiteral("select cast(nestoqatual as double precision) from produtos"))),
              QStringLiteral("7"));
}

// Two companies under different settings: the one logged into keeps one
// stock, the other keeps fiscal and physical apart; each company's stock
// follows its own.
TEST_F(EstoqueTest, CadaEmpresaTemOEstoqueDosSeusParametros) {
    Executar(QStringLiteral("update tabparam set permite_emissao_romaneio = 'F' where acodempresa = '1'"));
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, permite_emissao_romaneio) values ('2', 'T') "
                            "matching (acodempresa)"));
    FConfig->RecarregarParametros();
    EstoqueOrigem("1", "900200", 1, 5, 2);
    EstoqueOrigem("2", "900200", 1, 12, 0);
    ProdutoDestino("1", "900200");
    ProdutoDestino("2", "900200");
    FMigrador->ImportarEstoqueProdutos();
    EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Estoque))),
              QStringLiteral("1|900200|1|7|0|7\n2|900200|1|12|0|12\n2|900200|1001|12|0|12"));
    EXPECT_EQ(Linhas(Consultar(QString::fromLatin1(Movimentos))),
              QStringLiteral("1|900200|1|I|7|Estoque Inicial|7\n2|900200|1|I|12|Estoque Inicial|7\n"
                             "2|900200|1001|I|12|Estoque Inicial Ref.: Setor 1|7"));
}

// Twenty rows: the rate every ten; a cancel stops the generators after the
// one in hand.
TEST_F(EstoqueTest, EstoqueFalaACadaDezEGeradoresParamNoCancelamento) {
    for (int i = 0; i < 20; ++i) EstoqueOrigem("1", QByteArray::number(900220 + i).constData(), 1, i, 0);
    FMigrador->ImportarEstoqueProdutos();
    ASSERT_EQ(Mensagens.size(), 3) << Mensagens.join(u'\n').toStdString();
    const QRegularExpression taxa(
        QStringLiteral("^Atualizando o estoque\\.\\.\\.: (10|20)/20 \\([0-9.]+,[0-9]{2} Registros/s\\)$"));
    EXPECT_TRUE(taxa.match(Mensagens[1]).hasMatch()) << Mensagens[1].toStdString();
    EXPECT_TRUE(Mensagens[2].startsWith(QStringLiteral("Atualizando o estoque...: 20/20 (")));

    Mensagens.clear();
    CancelarEm = 2;
    EXPECT_THROW(FMigrador->AjustarGeradores(), EAbort);
    EXPECT_EQ(Mensagens, (QStringList{QStringLiteral("Atualizando o generator (BAIRRO_GEN)"),
                                      QStringLiteral("Atualizando o generator (NOTAS_EVENTOS_IDGEN)")}));
}

}  // namespace tst_uMigracaoEstoque_impl
