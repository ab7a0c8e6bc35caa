// The delivery order object: its look-ups and refusals, the save of an
// order with its items, the deletion and its log, the weight warning, the
// search of the query screen, and two stations putting one sales order in
// two delivery orders at once.
#include "BancoEntregas.h"

#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace {

class TOrdensEntregaTest : public TBancoEntregas {
protected:
    TOrdensEntregaTest() {
        NovoPedido(101, 2);
        NovoPedido(102, 3, {{QStringLiteral("valorpedido"), 250.5}, {QStringLiteral("peso_bruto"), 40}});
        NovoPedido(103, 2, {{QStringLiteral("peso_bruto"), 50}});
        Ordem = NovaOrdem(Sessao->Contexto());
    }
    void Gravar(TOrdens_Entrega& O, IConnectionSession& S) {
        try {
            O.Post();
            S.CommitRetaining();
        } catch (...) {
            S.RollbackRetaining();
            throw;
        }
    }
    std::unique_ptr<TOrdens_Entrega> Ordem;
};

TEST_F(TOrdensEntregaTest, NovaOrdemGravaCodigoIgualAoIdComOsItens) {
    Executar(QStringLiteral("update cliente set afone = '1932334455' where acodcliente = 3"));
    Preencher(*Ordem, {101, 102});
    EXPECT_EQ(Ordem->GetItens().FieldByName(QStringLiteral("afone")).AsString(), QStringLiteral("1932334455"));
    TDataSet& d = Ordem->GetDataSet();
    EXPECT_EQ(d.FieldByName(QStringLiteral("status")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed(), QStringLiteral("1"));
    EXPECT_FALSE(d.FieldByName(QStringLiteral("data_lancamento")).IsNull());
    EXPECT_EQ(d.FieldByName(QStringLiteral("nome_motorista")).AsString(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(Ordem->GetItens().FieldByName(QStringLiteral("nome_cliente")).AsString(),
              QStringLiteral("D'ÁVILA AÇÚCAR LTDA"));
    EXPECT_EQ(Ordem->SumVr_PedTexto(), QStringLiteral("350,50"));
    Gravar(*Ordem, *Sessao);
    EXPECT_EQ(Linhas(QStringLiteral("select id, codigo, motorista_id, veiculo_id, status from ordens_entrega")),
              QStringLiteral("1:1:1:1:A"));
    EXPECT_EQ(Linhas(QStringLiteral("select ordem_id, nota_id, tipo_item from ordens_entrega_items order by nota_id")),
              QStringLiteral("1:101:P;1:102:P"));
    ASSERT_TRUE(Ordem->FindByKey(1));
    EXPECT_EQ(Ordem->GetItens().RecordCount(), 2);
    EXPECT_EQ(Ordem->QtdPedidos(), 2);
}

// Where the driver goes and whom he calls, typed and read back: the street
// with its number (none for 0), and the telephone or else the mobile.
TEST_F(TOrdensEntregaTest, ItemTrazEnderecoComNumeroEFoneOuCelular) {
    Executar(
        QStringLiteral("update cliente set nnumero = 455, afone = null, acelular = '19988887777' "
                       "where acodcliente = 2"));
    Executar(
        QStringLiteral("update cliente set aendereco = 'RODOVIA', nnumero = 0, afone = '1932567890', "
                       "acelular = '19911112222' where acodcliente = 3"));
    Preencher(*Ordem, {101, 102});
    const auto itens = [this] {
        QStringList l;
        TClientDataSet& i = Ordem->GetItens();
        for (i.First(); !i.Eof(); i.Next())
            l << i.FieldByName(QStringLiteral("aendereco")).AsString() + u'|' +
                     i.FieldByName(QStringLiteral("afone")).AsString();
        return l.join(u';');
    };
    const QString esperado = QStringLiteral("RUA A, 455|19988887777;RODOVIA|1932567890");
    EXPECT_EQ(itens(), esperado);
    Gravar(*Ordem, *Sessao);
    ASSERT_TRUE(Ordem->FindByKey(1));
    EXPECT_EQ(itens(), esperado);
}

TEST_F(TOrdensEntregaTest, PedidosRecusadosComSuasMensagens) {
    NovoPedido(201, 2, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovoPedido(202, 2, {{QStringLiteral("status"), QStringLiteral("C")}});
    NovoPedido(203, 2, {{QStringLiteral("tipo"), QStringLiteral("P")}});
    NovoPedido(204, 0);
    const QString naoCadastrado = QStringLiteral("Número de Pedido de Venda não cadastrado ou está Cancelado");
    const struct {
        int Pedido;
        QString Mensagem;
    } casos[] = {{201, naoCadastrado},
                 {202, naoCadastrado},
                 {203, naoCadastrado},
                 {999, naoCadastrado},
                 {204, QStringLiteral("Pedidos ao consumidor não podem entrar na Ordem de Entrega pois não possuem "
                                      "informação de endereço")}};
    Preencher(*Ordem, {101});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Pedido);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Item(*Ordem, c.Pedido); }), c.Mensagem);
        Ordem->GetItens().Cancel();
    }
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Item(*Ordem, 101); }),
              QStringLiteral("Atenção, esse pedido já foi lançado"));
    EXPECT_EQ(Ordem->GetItens().RecordCount(), 1);
}

TEST_F(TOrdensEntregaTest, CabecalhoIncompletoRecusado) {
    Ordem->Append();
    TDataSet& d = Ordem->GetDataSet();
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.Post(); }),
              QStringLiteral("A descrição da Ordem de Entrega é requerida"));
    d.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("X"));
    d.FieldByName(QStringLiteral("cod_motorista")).SetAsInteger(2);  // of the other company
    EXPECT_EQ(d.FieldByName(QStringLiteral("nome_motorista")).AsString(), QStringLiteral("NÃO CADASTRADO"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.Post(); }), QStringLiteral("O motorista é requerido"));
    d.FieldByName(QStringLiteral("cod_motorista")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("cod_veiculo")).SetAsInteger(1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("desc_veiculo")).AsString(), QStringLiteral("ABC1D23 DELIVERY BAÚ"));
    d.FieldByName(QStringLiteral("cod_veiculo")).Clear();
    EXPECT_TRUE(d.FieldByName(QStringLiteral("veiculo_id")).IsNull());
    EXPECT_TRUE(d.FieldByName(QStringLiteral("peso_suportado")).IsNull());
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.Post(); }), QStringLiteral("O veículo é requerido"));
    d.FieldByName(QStringLiteral("cod_rota")).SetAsInteger(2);
    EXPECT_EQ(d.FieldByName(QStringLiteral("desc_rota")).AsString(), QStringLiteral("RODOVIA"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("rota_id")).AsInteger(), 2);
}

TEST_F(TOrdensEntregaTest, AvisoSoAcimaDaCapacidade) {
    Preencher(*Ordem, {102, 103});  // 40 + 50 kg in a vehicle of 100 kg
    EXPECT_EQ(Ordem->PesoTotal(), 90);
    EXPECT_EQ(Ordem->Aviso(), QString());
    NovoPedido(104, 2, {{QStringLiteral("peso_bruto"), 10}});
    Item(*Ordem, 104);  // exactly 100
    EXPECT_EQ(Ordem->Aviso(), QString());
    Item(*Ordem, 101);  // 110
    EXPECT_EQ(Ordem->Aviso(), TOrdens_Entrega::AvisoPeso());
    Ordem->GetItens().Delete();
    EXPECT_EQ(Ordem->Aviso(), QString());
}

TEST_F(TOrdensEntregaTest, PedidoDeOutraOrdemGravadaRecusadoComONumeroDela) {
    Preencher(*Ordem, {101});
    Gravar(*Ordem, *Sessao);
    auto outra = NovaOrdem(Sessao->Contexto());
    Preencher(*outra, {});
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Item(*outra, 101); }),
              TOrdens_Entrega::MensagemEmOutraOrdem() + QStringLiteral(" (Nº 000001)"));
}

TEST_F(TOrdensEntregaTest, ExclusaoApagaItensERegistraNoLog) {
    Preencher(*Ordem, {101, 102});
    Gravar(*Ordem, *Sessao);
    ASSERT_TRUE(Ordem->FindByKey(1));
    Ordem->Delete();
    Ordem->ApplyUpdates();
    Sessao->CommitRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ordens_entrega_items")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ordens_entrega")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select first 1 observacoes || ':' || tipo from log_sys order by id desc")),
              QStringLiteral("Ordem de Entrega Excluída - Codigo: 000001:03"));
}

// Two stations, each with its own attachment, put sales order 101 in a
// delivery order of their own before either has saved.
class TDuasEstacoesTest : public TOrdensEntregaTest {
protected:
    TDuasEstacoesTest() {
        const fb::ConnectParams p = Parametros();
        Conexao2 = TConnection::CriarConexao(p.database, p.user, p.password);
        Sessao2 = Conexao2->NovaSessao();
        Sessao2->StartTransaction();
        Ordem2 = NovaOrdem(Sessao2->Contexto());
        Preencher(*Ordem, {101, 102}, QStringLiteral("ESTAÇÃO UM"));
        Preencher(*Ordem2, {103, 101}, QStringLiteral("ESTAÇÃO DOIS"));
    }
    ~TDuasEstacoesTest() override {
        Ordem2.reset();
        Sessao2.reset();
        Conexao2.reset();
    }
    std::unique_ptr<TConnection> Conexao2;
    IConnectionSessionPtr Sessao2;
    std::unique_ptr<TOrdens_Entrega> Ordem2;
};

TEST_F(TDuasEstacoesTest, SegundaRecebeANumeroDaPrimeiraENadaSePerde) {
    Gravar(*Ordem, *Sessao);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Gravar(*Ordem2, *Sessao2); }),
              TOrdens_Entrega::MensagemEmOutraOrdem() + QStringLiteral(" (Nº 000001)"));
    // The refused order keeps what was typed: both items, still pending.
    EXPECT_EQ(Ordem2->GetItens().RecordCount(), 2);
    EXPECT_TRUE(Ordem2->TemAlteracoesPendentes());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ordens_entrega")), QStringLiteral("1"));
    // Taking the order out, the second station saves the rest.
    TClientDataSet& itens = Ordem2->GetItens();
    ASSERT_TRUE(itens.Locate(QStringLiteral("num_ped"), 101, {}));
    itens.Delete();
    Gravar(*Ordem2, *Sessao2);
    EXPECT_EQ(Linhas(QStringLiteral("select o.adescricao, i.nota_id from ordens_entrega_items i join ordens_entrega o "
                                    "on o.id = i.ordem_id order by i.nota_id")),
              QStringLiteral("ESTAÇÃO UM:101;ESTAÇÃO UM:102;ESTAÇÃO DOIS:103"));
}

TEST_F(TDuasEstacoesTest, GravacaoSimultaneaBarradaPelaChaveUnica) {
    Ordem->Post();  // written, not committed yet
    const QString erro = Erro<uAppCore::EValidationError>([&] { Gravar(*Ordem2, *Sessao2); });
    EXPECT_TRUE(erro.startsWith(TOrdens_Entrega::MensagemEmOutraOrdem())) << erro.toStdString();
    Sessao->CommitRetaining();
    EXPECT_EQ(Ordem2->GetItens().RecordCount(), 2);
    EXPECT_EQ(Linhas(QStringLiteral("select ordem_id, nota_id from ordens_entrega_items order by nota_id")),
              QStringLiteral("1:101;1:102"));
}

// The query screen's search against the same question asked plainly.
TEST_F(TOrdensEntregaTest, PesquisaComFiltrosComoConsultaDireta) {
    Preencher(*Ordem, {101}, QStringLiteral("CENTRO MANHÃ"));
    Gravar(*Ordem, *Sessao);
    Preencher(*Ordem, {102}, QStringLiteral("RODOVIA TARDE"));
    Ordem->GetDataSet().FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("C"));
    Gravar(*Ordem, *Sessao);
    Executar(QStringLiteral("insert into ordens_entrega (id, codigo, adescricao, motorista_id, veiculo_id, status, "
                            "data_lancamento, acodempresa) values (50, 50, 'CENTRO OUTRA EMPRESA', 2, 1, 'A', "
                            "'2026-12-10 08:00', '2')"));
    Executar(QStringLiteral("update ordens_entrega set data_lancamento = '2026-12-14 15:20' where id = 1"));
    Executar(QStringLiteral("update ordens_entrega set data_lancamento = '2026-12-15 00:00' where id = 2"));
    const auto codigos = [&](const std::function<void(TOrdens_Entrega&)>& Criterios) {
        auto o = NovaOrdem(Sessao->Contexto());
        o->SetStatusPesquisa(true, true, true, true);
        Criterios(*o);
        o->Ordem = QStringLiteral("o.codigo");
        o->Pesquisar();
        QStringList r;
        for (TztIBQuery& q = o->GetPesquisa(); !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("codigo")).AsString();
        EXPECT_EQ(o->QtdeRegistros(), r.size());
        return r.join(u',');
    };
    const auto direto = [&](const QString& Onde) {
        QStringList r;
        for (const fb::Row& l : Consultar(QStringLiteral("select distinct o.codigo from ordens_entrega o left join "
                                                         "ordens_entrega_items i on i.ordem_id = o.id left join "
                                                         "pedidos p on p.id = i.nota_id where o.acodempresa = '1' "
                                                         "and ") +
                                          Onde + QStringLiteral(" order by o.codigo")))
            r << VarToStr(l[0]);
        return r.join(u',');
    };
    const struct {
        const char* Nome;
        std::function<void(TOrdens_Entrega&)> Criterios;
        QString Onde;
    } casos[] = {
        {"todas", [](TOrdens_Entrega&) {}, QStringLiteral("1 = 1")},
        {"nenhum status", [](TOrdens_Entrega& o) { o.SetStatusPesquisa(false, false, false, false); },
         QStringLiteral("1 = 0")},
        {"concluidas", [](TOrdens_Entrega& o) { o.SetStatusPesquisa(false, false, true, false); },
         QStringLiteral("o.status = 'C'")},
        {"descricao",
         [](TOrdens_Entrega& o) {
             o.CampoPesquisa = 1;
             o.TextoPesquisa = QStringLiteral("CENTRO");
         },
         QStringLiteral("o.adescricao like 'CENTRO%'")},
        {"pedido",
         [](TOrdens_Entrega& o) {
             o.CampoPesquisa = 4;
             o.TextoPesquisa = QStringLiteral("102");
         },
         QStringLiteral("p.numero = 102")},
        {"motorista", [](TOrdens_Entrega& o) { o.Motorista = 1; }, QStringLiteral("o.motorista_id = 1")},
        {"lancamento entre o mesmo dia",
         [](TOrdens_Entrega& o) {
             o.CampoData = 2;
             o.OperadorData = QStringLiteral("between");
             o.DataIni = o.DataFin = QDate(2026, 12, 14);
         },
         QStringLiteral("o.data_lancamento between '2026-12-14 00:00' and '2026-12-14 23:59:59.999'")},
        {"lancamento igual (o dia todo)",
         [](TOrdens_Entrega& o) {
             o.CampoData = 2;
             o.OperadorData = QStringLiteral("=");
             o.DataIni = QDate(2026, 12, 14);
         },
         QStringLiteral("o.data_lancamento between '2026-12-14 00:00' and '2026-12-14 23:59:59.999'")},
        {"injecao no texto",
         [](TOrdens_Entrega& o) {
             o.CampoPesquisa = 1;
             o.TextoPesquisa = QStringLiteral("X' or '1'='1");
         },
         QStringLiteral("1 = 0")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(codigos(c.Criterios), direto(c.Onde));
    }
    EXPECT_EQ(codigos([](TOrdens_Entrega&) {}), QStringLiteral("1,2"));

    // A day typed is the whole day for every operator: order 1 was launched
    // at 15:20 on 14/12, order 2 at midnight of 15/12.
    const struct {
        const char* Operador;
        int Dia;
        const char* Codigos;
    } dias[] = {{"=", 14, "1"},  {"=", 15, "2"},  {"<>", 14, "2"}, {">", 14, "2"}, {">=", 14, "1,2"},
                {">=", 15, "2"}, {"<", 15, "1"},  {"<", 14, ""},   {"<=", 14, "1"}, {"between", 14, "1"}};
    for (const auto& d : dias) {
        SCOPED_TRACE(testing::Message() << d.Operador << ' ' << d.Dia);
        EXPECT_EQ(codigos([&](TOrdens_Entrega& o) {
                      o.CampoData = 2;
                      o.OperadorData = QLatin1String(d.Operador);
                      o.DataIni = o.DataFin = QDate(2026, 12, d.Dia);
                  }),
                  QLatin1String(d.Codigos));
    }
}

}  // namespace
