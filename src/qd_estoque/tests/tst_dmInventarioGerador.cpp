#include "BancoInventario.h"

#include <dmInventario.h>
#include <uGeracaoInventario.h>

#include <DateUtils.h>
#include <SysUtils.h>

namespace {

class TGeradorInventariosTest : public TBancoInventario {
protected:
    QString Itens(int Id) {
        return Linhas(QStringLiteral("select acodproduto, quant, qtde_a_faturar, qtde_reservado, qtde_bloqueado "
                                     "from inventarios_items where inventario_id = :id order by acodproduto"),
                      {{QStringLiteral("id"), Id}});
    }
};

// Every product of the company, whatever its stock; orders paid "A Faturar"
// (type V or P, not cancelled, of this company) add to the quantity.
TEST_F(TGeradorInventariosTest, DoEstoqueSomaDisponivelReservadoBloqueadoEAFaturar) {
    NovoProduto(QStringLiteral("A"), {{QStringLiteral("nestoqatual"), 5},
                                      {QStringLiteral("nestoqreserv"), 2},
                                      {QStringLiteral("nestoqbloq"), 1},
                                      {QStringLiteral("nprecovenda"), 10.5},
                                      {QStringLiteral("nprecocusto"), 6.25}});
    NovoProduto(QStringLiteral("B"), {{QStringLiteral("nestoqatual"), -4}});
    NovoProduto(QStringLiteral("C"), {{QStringLiteral("tipoproduto"), QStringLiteral("2")}});
    NovoProduto(QStringLiteral("A"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                      {QStringLiteral("nestoqatual"), 99}});
    NovaFormaPgto(1, QStringLiteral("AF"), QStringLiteral("F"));
    NovaFormaPgto(2, QStringLiteral("DI"), QStringLiteral("D"));
    NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("AF"), QStringLiteral("A"), 2);
    NovoPedido(QStringLiteral("P"), QString(), QStringLiteral("AF"), QStringLiteral("A"), 1);
    NovoPedido(QStringLiteral("V"), QStringLiteral("C"), QStringLiteral("AF"), QStringLiteral("A"), 50);  // cancelled
    NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("DI"), QStringLiteral("A"), 50);  // cash
    NovoPedido(QStringLiteral("O"), QStringLiteral("A"), QStringLiteral("AF"), QStringLiteral("A"), 50);  // quote
    NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("AF"), QStringLiteral("A"), 50,
               QStringLiteral("2"));  // another company's

    TGeradorInventarios gerador(*Sessao, QStringLiteral("1"));
    const int id = gerador.GerarDoEstoque(QStringLiteral("CONTAGEM"), EncodeDate(2026, 11, 30));
    Sessao->Commit();

    EXPECT_EQ(Itens(id), QStringLiteral("A:11:3:2:1;B:-4:0:0:0;C:0:0:0:0"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodempresa, descricao, data from inventarios where id = :id"),
                     {{QStringLiteral("id"), id}}),
              QStringLiteral("1:CONTAGEM:30/11/2026"));
    EXPECT_EQ(Linhas(QStringLiteral("select preco_venda, preco_custo, qtde_inicial, qtde_entrada, qtde_saida "
                                    "from inventarios_items where inventario_id = :id and acodproduto = 'A'"),
                     {{QStringLiteral("id"), id}}),
              QStringLiteral("10,5:6,25:0:0:0"));
    // The id comes from the generator, one more per inventory.
    TGeradorInventarios outro(*(Sessao = NovaSessaoIniciada()), QStringLiteral("1"));
    EXPECT_EQ(outro.GerarDoEstoque(QStringLiteral("OUTRA"), Now()), id + 1);
}

// Base 10 + 4 entered - 6 left = 8; a product absent from the base counts
// its movements only; movements out of the period or of another company
// don't count.
TEST_F(TGeradorInventariosTest, ProjetadoSomaEntradasESaidasDoPeriodo) {
    for (const char* p : {"A", "B", "D"}) NovoProduto(QString::fromLatin1(p));
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, data) values (5, '1', '2026-11-10 15:00')"));
    Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant) "
                            "values (5, '1', 'A', 10)"));
    Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant) "
                            "values (5, '1', 'D', 7)"));
    NovoMovimento(QStringLiteral("A"), 4, EncodeDate(2026, 11, 10) + 0.25);  // morning of the base's day
    NovoMovimento(QStringLiteral("A"), -6, EncodeDate(2026, 11, 20));
    NovoMovimento(QStringLiteral("A"), -100, EncodeDate(2026, 11, 9));   // before the base's day
    NovoMovimento(QStringLiteral("A"), -100, EncodeDate(2026, 11, 26));  // after the final day
    NovoMovimento(QStringLiteral("A"), -100, EncodeDate(2026, 11, 20), QStringLiteral("2"));
    NovoMovimento(QStringLiteral("B"), 3, EndOfTheDay(EncodeDate(2026, 11, 25)));
    NovoMovimento(QStringLiteral("B"), -1, EncodeDate(2026, 11, 12));

    TGeradorInventarios gerador(*Sessao, QStringLiteral("1"));
    const int id = gerador.GerarProjetado(QStringLiteral("PROJETADO"), 5, EncodeDate(2026, 11, 25) + 0.5);
    // A second projection in the same transaction starts from clean work rows.
    const int outro = gerador.GerarProjetado(QStringLiteral("PROJETADO"), 5, EncodeDate(2026, 11, 25));
    Sessao->Commit();

    EXPECT_EQ(Itens(id), QStringLiteral("A:8:0:0:;B:2:0:0:;D:7:0:0:"));
    EXPECT_EQ(Itens(outro), Itens(id));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tbl_tmp_inventarios_items")), QStringLiteral("0"));
}

TEST_F(TGeradorInventariosTest, ProjetadoSemBaseNaoGravaNada) {
    TGeradorInventarios gerador(*Sessao, QStringLiteral("1"));
    QString erro;
    try {
        gerador.GerarProjetado(QStringLiteral("PROJETADO"), 77, Now());
    } catch (const uAppCore::ERecNotFoundError& e) {
        erro = e.Message();
    }
    Sessao->Commit();
    EXPECT_EQ(erro, QStringLiteral("Inventário base (Id.: 77) não localizado. Verifique e tente novamente"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select gen_id(inventarios_idgen, 0) from rdb$database")), QStringLiteral("0"));
}

struct TCasoAutomatico {
    const char* Nome;
    TDateTime Hoje;
    int Ano;
    int Mes;
    const char* Descricao;
    const char* Data;
};

class TInventarioAutomaticoTest : public TGeradorInventariosTest,
                                  public ::testing::WithParamInterface<TCasoAutomatico> {};

// The previous month's inventory, dated at its last moment, once.
TEST_P(TInventarioAutomaticoTest, GeraOMesAnteriorUmaVez) {
    const TCasoAutomatico& c = GetParam();
    QdTeste::Relogio().Definir(c.Hoje);
    NovoProduto(QStringLiteral("A"), {{QStringLiteral("nestoqatual"), 3}});

    TGeradorInventarios gerador(*Sessao, QStringLiteral("1"));
    const int id = gerador.GerarInventarioAutomatico();
    Sessao->Commit();
    ASSERT_GT(id, 0);

    EXPECT_EQ(Linhas(QStringLiteral("select descricao, data, extract(millisecond from data) from inventarios "
                                    "where id = :id"),
                     {{QStringLiteral("id"), id}}),
              QString::fromUtf8(c.Descricao) + u':' + QString::fromLatin1(c.Data) + QStringLiteral(":999"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from agenda_inventario where ano = :a"),
                    {{QStringLiteral("a"), c.Ano}}),
              QStringLiteral("12"));
    EXPECT_EQ(Linhas(QStringLiteral("select ames, anomemes, bgerado, aobservacao, acodempresa from agenda_inventario "
                                    "where bgerado is not null")),
              QStringLiteral("%1:%2:T:%3:1")
                  .arg(c.Mes)
                  .arg(uInventario::NomeMes(c.Mes), QString::fromUtf8(c.Descricao)));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, quant from inventarios_items where inventario_id = :id"),
                     {{QStringLiteral("id"), id}}),
              QStringLiteral("A:3"));

    // A second start that month finds the month generated.
    Sessao = NovaSessaoIniciada();
    TGeradorInventarios segundo(*Sessao, QStringLiteral("1"));
    EXPECT_EQ(segundo.GerarInventarioAutomatico(), -1);
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Meses, TInventarioAutomaticoTest,
    ::testing::Values(TCasoAutomatico{"Marco2025", EncodeDate(2025, 3, 10) + 0.4, 2025, 2,
                                      "INVENT.(AUTO) DE FEV/2025 EM: 10/03/2025", "28/02/2025 23:59:59"},
                      TCasoAutomatico{"Janeiro2026", EncodeDate(2026, 1, 2) + 0.75, 2025, 12,
                                      "INVENT.(AUTO) DE DEZ/2025 EM: 02/01/2026", "31/12/2025 23:59:59"}),
    [](const auto& Info) { return std::string(Info.param.Nome); });

// The start-up's task: "000" with the id and a notification for user 0, then
// "002" and no second notification.
TEST_F(TGeradorInventariosTest, TarefaGeraENotificaUmaVezPorMes) {
    QdTeste::Relogio().Definir(EncodeDate(2025, 3, 1) + 0.1);
    NovoProduto(QStringLiteral("A"), {{QStringLiteral("nestoqatual"), 3}});

    std::unique_ptr<TGeracaoInventarioTask> tarefa = TGeracaoInventarioTask::Criar();
    EXPECT_EQ(Rodar(*tarefa), QString());
    EXPECT_EQ(tarefa->ResultJson().value(QStringLiteral("cod_res")).toString(), QStringLiteral("000"));
    EXPECT_EQ(Notificacoes(),
              QStringLiteral("0:NTF_INV_002:Inventário gerado com sucesso:Inventário gerado com sucesso. No.: 000001"));

    std::unique_ptr<TGeracaoInventarioTask> segunda = TGeracaoInventarioTask::Criar();
    EXPECT_EQ(Rodar(*segunda), QString());
    EXPECT_EQ(segunda->ResultJson().value(QStringLiteral("cod_res")).toString(), QStringLiteral("002"));
    EXPECT_EQ(segunda->ResultJson().value(QStringLiteral("msg")).toString(),
              QStringLiteral("Inventário gerado anteriormente"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from usuarios_notificacoes")), QStringLiteral("1"));
}

// A generation that fails leaves no inventory and no schedule mark, and the
// runner hears the database's error.
TEST_F(TGeradorInventariosTest, TarefaQueFalhaNaoDeixaNada) {
    QdTeste::Relogio().Definir(EncodeDate(2025, 3, 1) + 0.1);
    NovoProduto(QStringLiteral("A"));
    // Another station holds February's mark: nowait makes this start fail.
    Executar(QStringLiteral("insert into agenda_inventario (ano, ames, anomemes, acodempresa) values (2025, 2, 'FEV', "
                            "'1')"));
    IConnectionSessionPtr outra = NovaSessaoIniciada();
    IConsultaPtr trava = outra->NovaConsulta();
    trava->GetSQL().SetText(QStringLiteral("update agenda_inventario set aobservacao = 'OUTRA ESTACAO' where ano = 2025"));
    trava->Execute();

    std::unique_ptr<TGeracaoInventarioTask> tarefa = TGeracaoInventarioTask::Criar();
    const QString erro = Rodar(*tarefa);
    outra->Rollback();
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(tarefa->ResultJson().value(QStringLiteral("cod_res")).toString(), QStringLiteral("001"));
    EXPECT_EQ(tarefa->ResultJson().value(QStringLiteral("msg")).toString(), erro);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from agenda_inventario where bgerado = 'T'")),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from usuarios_notificacoes")), QStringLiteral("0"));
}

}  // namespace

namespace {

// The projection dialog's choices are refused, naming the first fault,
// before anything is written.
TEST(ValidarProjecao, RecusaDatasEDescricaoInvalidas) {
    const struct {
        const char* Inicio;
        const char* Fim;
        const char* Descricao;
        const char* Erro;  // null: accepted
    } casos[] = {
        {"", "31/12/2026 23:59:59", "PROJECAO DE DEZEMBRO", "Erro: A data inicial informada é inválida"},
        {"31/02/2026", "31/12/2026", "PROJECAO DE DEZEMBRO", "Erro: A data inicial informada é inválida"},
        {"30/11/2026 10:00:00", "", "PROJECAO DE DEZEMBRO", "Erro: A data final informada é inválida"},
        {"30/11/2026 10:00:00", "29/11/2026 23:59:59", "PROJECAO DE DEZEMBRO",
         "Erro: A data final é menor que a data do inventário base"},
        {"30/11/2026 10:00:00", "30/11/2026 00:00:00", "  PROJECAO  ", "Erro: Informe uma descrição com no mínimo 10 caracteres"},
        {"30/11/2026 10:00:00", "30/11/2026 00:00:00", "PROJECAO 1", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao + std::string(" ") + c.Inicio + " " + c.Fim);
        auto b = std::make_shared<TBundle>();
        b->SetInteger(QStringLiteral("inventario_base_id"), 4);
        b->SetString(QStringLiteral("dt_ini"), QLatin1String(c.Inicio));
        b->SetString(QStringLiteral("dt_fin"), QLatin1String(c.Fim));
        b->SetString(QStringLiteral("descricao"), QLatin1String(c.Descricao));
        if (c.Erro) {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { uInventario::ValidarProjecao(*b); },
                                                                   QString::fromUtf8(c.Erro)));
        } else {
            const uInventario::TParamProjecao p = uInventario::ValidarProjecao(*b);
            EXPECT_EQ(p.InventarioBaseId, 4);
            EXPECT_EQ(p.Descricao, QStringLiteral("PROJECAO 1"));
            EXPECT_EQ(p.DataFinal, EncodeDate(2026, 11, 30));
        }
    }
}

}  // namespace
