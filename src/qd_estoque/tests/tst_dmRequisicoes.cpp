/*
 * Exercises TRequisicoes against a test database, from typing a requisition to its number, stock,
 * movements, history and audit line. Kind "0" takes units from sector 4 and kind "1" moves them
 * from sector 6 to 10, both attended at once (status B); kind "2" reserves units in sector 1 and
 * waits (status A). Tests build a requisition with Nova, save it with Gravar and compare table
 * contents rendered as strings. After a refusal they roll back the session, cancel the pending
 * rows and look up a null key before typing the next one. The later tests use a second station or
 * session to check waiting on held rows and the reuse of numbers.
 */
#include "BancoInventario.h"

#include <dmRequisicoes.h>
#include <dmSequencias.h>

#include <SysUtils.h>
#include <Variants.h>

#include <QScopeGuard>

#include <functional>

namespace {

// Products 0001 and 0002 with stock rows in the sectors requisitions post to
// (1 available, 4 consumption, 6 and 10 production); user 5 requests, user
// 7 is logged on.
class TRequisicoesTest : public TBancoInventario {
protected:
    // Gives both products the same starting stock, 20, 10, 8 and 0 in sectors 1, 4, 6 and 10. The
    // product total of 38 is their sum, so the two tables agree before any posting.
    TRequisicoesTest() {
        NovoUsuario(5, QStringLiteral("ANA"));
        NovoUsuario(7, QStringLiteral("BRUNO"));
        Logar(7);
        for (const char* p : {"0001", "0002"}) {
            NovoProduto(QString::fromLatin1(p), {}, {1, 4, 6, 10});
            // Only the first pair names its type; the element type of the list is deduced from it
            // and the other braces follow.
            for (const auto& [setor, quant] : {std::pair{1, 20.0}, {4, 10.0}, {6, 8.0}, {10, 0.0}})
                Executar(QStringLiteral("update produtos_estoque set nestoqatual = :q where acodproduto = :p and "
                                        "setor_id = :s"),
                         {{QStringLiteral("q"), quant}, {QStringLiteral("p"), QString::fromLatin1(p)},
                          {QStringLiteral("s"), setor}});
            Executar(QStringLiteral("update produtos set nestoqatual = 38 where acodproduto = :p"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
            // Every sector's stock was initialised, so no posting starts one.
            Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, "
                                    "atipomov, setor_id) select '2026-01-02', '1', acodproduto, nestoqatual, 'I', "
                                    "setor_id from produtos_estoque where acodproduto = :p"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        }
        Req = std::make_unique<TRequisicoes>(nullptr, Sessao->Contexto());
        Req->FindByKey(QVariant());
    }

    // A new requisition of Tipo requested by user 5 with the lines (code, quantity).
    void Nova(const char* Tipo, std::initializer_list<std::pair<const char*, double>> Linhas) {
        // The requisition is left unsaved, so a test can still spoil a field before applying it.
        // Id and name of the requester are given separately and appear together in the history as
        // "5-ANA".
        Req->Append();
        Req->GetDataSet().FieldByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(Tipo));
        Req->SetRequisitanteId(5);
        Req->SetNomeRequisitante(QStringLiteral("ANA"));
        for (const auto& [codigo, quant] : Linhas) Linha(codigo, quant);
    }
    void Linha(const char* Codigo, double Quant) {
        TClientDataSet& itens = Req->GetItens();
        // Lines are numbered in the order typed, whatever their product codes: 0002 then 0001
        // become items 1 and 2.
        itens.Append();
        itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QString::fromLatin1(Codigo));
        itens.FieldByName(QStringLiteral("QTDE")).SetAsFloat(Quant);
        itens.Post();
    }
    // The workshop's change the tests make: line 0001 to 6 units, line 0002 deleted.
    void MudarOficina() {
        // Needs a current requisition with lines for both products. A failed ASSERT_TRUE ends this
        // helper but not the test that called it.
        TClientDataSet& itens = Req->GetItens();
        ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0001")));
        itens.Edit();
        itens.FieldByName(QStringLiteral("QTDE")).SetAsFloat(6);
        itens.Post();
        ASSERT_TRUE(itens.Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0002")));
        itens.Delete();
    }
    // Applies and commits, as the screens do; the refused rows.
    int Gravar() {
        // After a refusal nothing is rolled back here; the test that expects one has to do it.
        const int falhas = Req->ApplyUpdates();
        if (falhas == 0) Sessao->CommitRetaining();
        return falhas;
    }
    // One "sector:stock:reserved" group per sector, joined by semicolons; untouched, a product
    // reads "1:20:0;4:10:0;6:8:0;10:0:0".
    QString Estoque(const char* Produto) {
        return Linhas(QStringLiteral("select setor_id, nestoqatual, nestoqreserv from produtos_estoque where "
                                     "acodproduto = :p order by setor_id"),
                      {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }
    // Leaves out the opening 'I' movements of the fixture. The rest come in posting order, type S
    // for units going out and E for units coming in.
    QString Movimentos() {
        return Linhas(QStringLiteral("select acodproduto, setor_id, nqtdemov, atipomov, aobservacao from movestoq "
                                     "where atipomov <> 'I' order by id"));
    }
    QString Historico() {
        return Linhas(QStringLiteral("select status, usuario_id, cast(observacoes as varchar(300)) from "
                                     "requisicoes_hist order by id"));
    }

    std::unique_ptr<TRequisicoes> Req;
};

TEST_F(TRequisicoesTest, ConsumoBaixaOSetor4ComHistorico) {
    // The fractional quantity checks that decimals survive: sector 4 goes from 10 to 8,5 for
    // product 0002, shown with a decimal comma.
    Nova("0", {{"0001", 3}, {"0002", 1.5}});
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Req->GetId(), 1);
    EXPECT_EQ(Req->GetStatus(), QStringLiteral("B"));
    // Attended as it is saved: user 5 is the requester, the logged on user 7 the attendant, and
    // both timestamps are the same.
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, status, requisitante_id, atendente_id, acodempresa, "
                                    "iif(dh_lanc = dh_atend, 'igual', 'diferente') from requisicoes")),
              QStringLiteral("0:B:5:7:1:igual"));
    EXPECT_EQ(Linhas(QStringLiteral("select requisicao_id, item_id, acodproduto, qtde from requisicoes_items "
                                    "order by item_id")),
              QStringLiteral("1:1:0001:3;1:2:0002:1,5"));
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:20:0;4:7:0;6:8:0;10:0:0"));
    EXPECT_EQ(Estoque("0002"), QStringLiteral("1:20:0;4:8,5:0;6:8:0;10:0:0"));
    EXPECT_EQ(Movimentos(), QStringLiteral("0001:4:-3:S:SAÍDA DE ESTOQUE USO E/OU CONSUMO (No.: 00001);"
                                           "0002:4:-1,5:S:SAÍDA DE ESTOQUE USO E/OU CONSUMO (No.: 00001)"));
    // The header's entry comes first and carries the final status B, while the entries of the
    // lines carry A. Changing the order of these writes would break this comparison.
    EXPECT_EQ(Historico(),
              QStringLiteral("B:7:LANÇAMENTO DE REQUISIÇÃO EFETUADO. TIPO: Requisição de estoque p/ uso e consumo\r\n"
                             "REQUISITANTE: 5-ANA;"
                             "A:7:INCL. ITEM 001: 0001-PRODUTO 0001 3;"
                             "A:7:INCL. ITEM 002: 0002-PRODUTO 0002 1,5"));
    // Numbered last: every row it wrote before under its provisional key now carries the number.
    EXPECT_EQ(Linhas(QStringLiteral("select distinct requisicao_id from requisicoes_hist")), QStringLiteral("1"));
}

// Lines typed in any order: the stock rows are written product by product,
// as every save writes them, so two saves never hold each other's rows.
TEST_F(TRequisicoesTest, NovaGravaOEstoqueNaOrdemDosProdutos) {
    RastrearEstoque();
    const struct {
        const char* Tipo;
        // Kind "1" writes every product twice, once for the sector it leaves and once for the one
        // it enters, still finishing 0001 before 0002.
        const char* Escritas;
    } casos[] = {{"0", "0001 0002"}, {"1", "0001 0001 0002 0002"}, {"2", "0001 0002"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        // The trace is emptied per case, since the earlier cases' writes would otherwise be
        // counted again.
        Executar(QStringLiteral("delete from rastro_estoque"));
        Nova(c.Tipo, {{"0002", 1}, {"0001", 2}});
        ASSERT_EQ(Gravar(), 0);
        EXPECT_EQ(EscritasDeEstoque().join(u' '), QLatin1String(c.Escritas));
        // Sorting concerns the stock writes alone: the saved lines keep their typed order, 0002 as
        // item 1. The filter by id is needed because the requisitions of earlier cases stay in the
        // table.
        EXPECT_EQ(
            Linhas(QStringLiteral("select item_id, acodproduto, qtde from requisicoes_items where requisicao_id = "
                                  ":id order by item_id"),
                   {{QStringLiteral("id"), Req->GetId()}}),
            QStringLiteral("1:0002:1;2:0001:2"));
    }
}

TEST_F(TRequisicoesTest, ProducaoPassaDoSetor6Para10) {
    // Two units leave sector 6 (8 to 6) and enter sector 10 (0 to 2), so one line posts two
    // movements, the exit before the entry.
    Nova("1", {{"0001", 2}});
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:20:0;4:10:0;6:6:0;10:2:0"));
    EXPECT_EQ(Movimentos(), QStringLiteral("0001:6:-2:S:SAÍ. ESTOQUE PRODUÇÃO (No.: 00001);"
                                           "0001:10:2:E:ENT. ESTOQUE PRODUÇÃO (No.: 00001)"));
    EXPECT_EQ(Valor(QStringLiteral("select status from requisicoes")), QStringLiteral("B"));
}

// A requisition attended at once cannot change; deleting it gives every
// line's stock back and leaves the audit line with the six-digit number.
TEST_F(TRequisicoesTest, BaixadaNaoMudaEExcluirDevolveOEstoque) {
    // The next number is 42, which makes the two paddings visible: five digits in the stock
    // movements, six in the audit line.
    Executar(QStringLiteral("set generator requisicoes_idgen to 41"));
    Nova("0", {{"0001", 3}, {"0002", 2}});
    ASSERT_EQ(Gravar(), 0);
    ASSERT_EQ(Req->GetId(), 42);

    ASSERT_TRUE(Req->FindByKey(42));
    ASSERT_EQ(Req->GetItens().RecordCount(), 2);
    Req->Edit();
    Req->GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("OUTRA"));
    // The edit itself is allowed; applying it throws before anything is saved.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { Req->ApplyUpdates(); }),
              QStringLiteral("Erro: Não é possível alterar uma requisição já baixada"));
    // Both steps are needed: one undoes the database transaction, the other drops the edit still
    // pending in the dataset. The requisition is then loaded afresh to be deleted.
    Sessao->RollbackRetaining();
    Req->CancelarAtualizacoes();

    ASSERT_TRUE(Req->FindByKey(42));
    // Takes effect in the save that follows, which is where the stock of both lines returns to 10
    // in sector 4.
    Req->Delete();
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from requisicoes")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from requisicoes_items")), QStringLiteral("0"));
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:20:0;4:10:0;6:8:0;10:0:0"));
    EXPECT_EQ(Estoque("0002"), QStringLiteral("1:20:0;4:10:0;6:8:0;10:0:0"));
    // One positive movement per line, hence 2; the text sets them apart from the fixture's opening
    // movements.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq where nqtdemov > 0 and aobservacao = "
                                   "'PROD. EXC. REQUISIÇÃO: ENT. ESTOQUE PRODUÇÃO (No.: 00042)'")),
              QStringLiteral("2"));
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, observacoes from log_sys")),
              QStringLiteral("03:REQUISIÇÃO EXCLUÍDA. NUM = 000042"));
}

// What is refused leaves nothing behind: no requisition, no stock moved.
TEST_F(TRequisicoesTest, RecusasNaoGravamNada) {
    const struct {
        const char* Nome;
        // Builds the requisition when its case runs, not when the table is declared, because it
        // changes the shared Req.
        std::function<void()> Montar;
        // A bare message comes from an exception. A "title|text" pair comes through OnPergunta,
        // when a row is refused while applying.
        const char* Erro;
    } casos[] = {
        {"no lines", [this] { Nova("0", {}); }, "Erro: Nenhum item foi informado"},
        {"quantity 0", [this] { Nova("0", {{"0001", 1}, {"0002", 0}}); },
         "Erro: Valor do campo Qtde inválido: (0)."},
        {"no requester",
         [this] {
             Nova("0", {{"0001", 1}});
             Req->SetRequisitanteId(QVariant());
         },
         "Informe o requisitante e tente novamente"},
        {"unknown kind",
         [this] {
             Nova("0", {{"0001", 1}});
             Req->GetDataSet().FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("7"));
         },
         "Erro: Valor do campo tipo inválido"},
        // A posting refused while applying is shown by the reconciliation.
        {"more than sector 4 holds", [this] { Nova("0", {{"0001", 1}, {"0002", 10.5}}); },
         "Erro aplicando alterações|Não há estoque disponível do produto para o lançamento da requisição"},
        {"more than sector 6 holds", [this] { Nova("1", {{"0002", 9}}); },
         "Erro aplicando alterações|Não há estoque disponível do produto para o lançamento da requisição"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Montar();
        QString erro;
        // Answers for the user and keeps what would have been shown, title and text in one string.
        Req->OnPergunta = [&erro](const QString& Texto, const QString& Titulo, int) {
            erro = Titulo + u'|' + Texto;
            return IDOK;
        };
        try {
            // Reached as a comparison only when the refusal comes back as a count; the cases that
            // throw go straight to the catch.
            EXPECT_NE(Gravar(), 0);
        } catch (const Exception& e) {
            erro = e.Message();
        }
        // The handler refers to erro, which ends with this pass of the loop, so it must be removed
        // before then.
        Req->OnPergunta = nullptr;
        // Leaves no trace for the next case: the transaction is undone, the pending rows are
        // dropped and no requisition is current.
        Sessao->RollbackRetaining();
        Req->CancelarAtualizacoes();
        Req->FindByKey(QVariant());
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from requisicoes")), QStringLiteral("0"));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq where atipomov <> 'I'")), QStringLiteral("0"));
        EXPECT_EQ(Estoque("0002"), QStringLiteral("1:20:0;4:10:0;6:8:0;10:0:0"));
    }
}

// Another station holds product 0001's row: the posting waits for it in the
// same transaction, by polling in a nowait session or in the engine in a
// session for contended rows; when the wait runs out the user reads why in
// Portuguese (a waiting session's lock time-out included) and nothing of the
// requisition stays, not even its number.
TEST_F(TRequisicoesTest, EstoqueOcupadoPorOutraEstacaoEsperaOuRecusa) {
    // The wait is a global shared with other tests, so its value is kept and restored however this
    // one ends.
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    const char* const recusa =
        "Erro aplicando alterações|Outra estação está alterando o estoque do produto 0001. Tente novamente.";
    // The cases run on the same stock and add up: each saved one takes 3 from sector 4, so it
    // reads 7, 7, 4 and 4. A wait of 5000 outlasts the release at 300, while a wait of 300 meets a
    // row that is never released in time.
    const struct {
        const char* Nome;
        bool Disputada;  // the session waits in the engine
        int Espera;
        int LiberaEm;  // -1: rolled back once the requisition has given up
        const char* Erro;
        const char* Estoque;  // of 0001 after the case
    } casos[] = {
        {"nowait, released within the wait", false, 5000, 300, "", "1:20:0;4:7:0;6:8:0;10:0:0"},
        {"nowait, held past the wait", false, 300, -1, recusa, "1:20:0;4:7:0;6:8:0;10:0:0"},
        {"waiting, released within the wait", true, 5000, 300, "", "1:20:0;4:4:0;6:8:0;10:0:0"},
        {"waiting, held past its lock time-out", true, 300, -1, recusa, "1:20:0;4:4:0;6:8:0;10:0:0"},
    };
    int feitas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EsperaRegistroOcupado = c.Espera;
        // The current transaction must end before one with other parameters can start. The wait is
        // set beforehand, so the parameters of the disputed session are asked for with the case's
        // value in place.
        Sessao->Commit();
        if (c.Disputada)
            Sessao->StartTransactionComParametros(ParametrosSessaoDisputada());
        else
            Sessao->StartTransaction();
        // Read before the other station touches the row, because the total carries over from case
        // to case.
        const QString total = Valor(QStringLiteral("select nestoqatual from produtos where acodproduto = '0001'"));
        QString erro;
        Req->OnPergunta = [&erro](const QString& Texto, const QString& Titulo, int) {
            erro = Titulo + u'|' + Texto;
            return IDOK;
        };
        {
            // Adds 5 to the product's total and keeps the row locked. The braces bound its life:
            // it has to outlast the whole save, including the rollback of a refused one.
            QdTeste::TEstacaoOcupando outra(
                Parametros(), QStringLiteral("update produtos set nestoqatual = nestoqatual + 5 where acodproduto = '0001'"));
            if (c.LiberaEm >= 0) outra.LiberarEm(c.LiberaEm);
            Nova("0", {{"0002", 1}, {"0001", 3}});
            if (Gravar() != 0) Sessao->RollbackRetaining();
            else ++feitas;
        }
        Req->OnPergunta = nullptr;
        Req->CancelarAtualizacoes();
        Req->FindByKey(QVariant());
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        EXPECT_EQ(Estoque("0001"), QString::fromUtf8(c.Estoque));
        // A released row was committed with its +5, and the requisition then took 3: 38 becomes
        // 40, and 42 after the third case. When it is held to the end both changes are undone and
        // the total stays. A lost update would show here as 35 or 43.
        const double esperado = total.toDouble() + (c.LiberaEm >= 0 ? 5 - 3 : 0);
        EXPECT_EQ(Valor(QStringLiteral("select nestoqatual from produtos where acodproduto = '0001'")),
                  QString::number(esperado));
    }
    // Leaves the disputed transaction of the last case and reads the results in an ordinary one.
    Sessao->Commit();
    Sessao->StartTransaction();
    // Only the requisitions that waited are there, each with its two lines.
    EXPECT_EQ(feitas, 2);
    EXPECT_EQ(Linhas(QStringLiteral("select r.id, count(*) from requisicoes r join requisicoes_items i on "
                                    "i.requisicao_id = r.id group by r.id")),
              QStringLiteral("1:2;2:2"));
    // Two saved requisitions with two lines each make four movements; sector 4 of product 0002
    // likewise drops by one unit per saved requisition, 10 to 8.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq where atipomov <> 'I'")), QStringLiteral("4"));
    EXPECT_EQ(Estoque("0002"), QStringLiteral("1:20:0;4:8:0;6:8:0;10:0:0"));
    // The refused ones gave their numbers back.
    Nova("0", {{"0002", 1}});
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Req->GetId(), 3);
}

// Two stations' requisitions at once: the second takes the next number while
// the first's save is still open (the number is reserved, not held by the
// counter until the commit), and the first's rollback gives its number and
// its stock back, so the next requisition takes that number: no gap, and
// every stock equal to what the committed requisitions took.
TEST_F(TRequisicoesTest, NumeroNaoEsperaOutraGravacaoEORecusadoVoltaSemLacuna) {
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    // Both sessions run on this one thread, so the first could not finish while the second waited
    // for it. A short wait turns such a block into a failed check.
    EsperaRegistroOcupado = 300;
    Nova("0", {{"0001", 2}});
    // Applied without Gravar on purpose: the transaction must stay open, with number 1 taken and
    // the row of 0001 written.
    ASSERT_EQ(Req->ApplyUpdates(), 0);
    EXPECT_EQ(Req->GetId(), 1);

    IConnectionSessionPtr outra = NovaSessaoIniciada();
    TRequisicoes segunda(nullptr, outra->Contexto());
    QString erro;
    segunda.OnPergunta = [&erro](const QString& Texto, const QString&, int) {
        erro = Texto;
        return IDOK;
    };
    segunda.FindByKey(QVariant());
    // No kind is set here, and the movement expected at the end is that of consumption, so a new
    // requisition starts as kind "0".
    segunda.Append();
    segunda.SetRequisitanteId(5);
    segunda.SetNomeRequisitante(QStringLiteral("ANA"));
    segunda.GetItens().Append();
    // Another product than the first requisition's, so the two saves do not compete for a stock
    // row and the number is what is being tested.
    segunda.GetItens().FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("0002"));
    segunda.GetItens().FieldByName(QStringLiteral("QTDE")).SetAsFloat(1);
    segunda.GetItens().Post();
    EXPECT_EQ(segunda.ApplyUpdates(), 0) << erro.toStdString();
    EXPECT_EQ(segunda.GetId(), 2);
    outra->Commit();

    // Undoes the first requisition after the second was committed, which frees number 1 while 2 is
    // already in use.
    Sessao->RollbackRetaining();
    Req->CancelarAtualizacoes();
    Req->FindByKey(QVariant());
    Nova("0", {{"0002", 3}});
    ASSERT_EQ(Gravar(), 0);
    // The returned 1 is used before 3. The table of reserved numbers ends empty, as both numbers
    // now belong to committed requisitions.
    EXPECT_EQ(Req->GetId(), 1);
    EXPECT_EQ(Linhas(QStringLiteral("select r.id, i.acodproduto, i.qtde from requisicoes r join requisicoes_items "
                                    "i on i.requisicao_id = r.id order by r.id")),
              QStringLiteral("1:0002:3;2:0002:1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from numeros_reservados")), QStringLiteral("0"));
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:20:0;4:10:0;6:8:0;10:0:0"));
    // Sector 4 loses the 1 unit of requisition 2 and the 3 of the new requisition 1, 10 to 6. The
    // movements list number 2 first because they follow the order of posting.
    EXPECT_EQ(Estoque("0002"), QStringLiteral("1:20:0;4:6:0;6:8:0;10:0:0"));
    EXPECT_EQ(Movimentos(), QStringLiteral("0002:4:-1:S:SAÍDA DE ESTOQUE USO E/OU CONSUMO (No.: 00002);"
                                           "0002:4:-3:S:SAÍDA DE ESTOQUE USO E/OU CONSUMO (No.: 00001)"));
}

// A line refused after the number was taken (more than the sector holds):
// nothing stays, and the number waits for the next requisition.
TEST_F(TRequisicoesTest, RecusadaDepoisDoNumeroDevolveONumero) {
    // Captures nothing, so unlike the handlers that fill a local string it may stay set until the
    // test ends.
    Req->OnPergunta = [](const QString&, const QString&, int) { return IDOK; };
    Nova("0", {{"0001", 1}, {"0002", 10.5}});
    EXPECT_NE(Req->ApplyUpdates(), 0);
    Sessao->RollbackRetaining();
    Req->CancelarAtualizacoes();
    Req->FindByKey(QVariant());
    // The reservation outlives the rollback: number 1 of REQUISICOES is still listed, now marked
    // as returned. Its row goes away once the next requisition takes the number.
    EXPECT_EQ(Valor(QStringLiteral("select list(tabela || ':' || numero || ':' || devolvido) from "
                                   "numeros_reservados")),
              QStringLiteral("REQUISICOES:1:T"));
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:20:0;4:10:0;6:8:0;10:0:0"));
    Nova("0", {{"0001", 1}});
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Req->GetId(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from numeros_reservados")), QStringLiteral("0"));
}

// The workshop's requisition waits for approval with its quantities reserved
// in sector 1; its lines change and the reservations follow; an observation
// alone writes no history.
// Numbered as its last step, a requisition just saved shows its number and
// can be changed at once, as the screen does without reading it again.
TEST_F(TRequisicoesTest, RecemGravadaMostraONumeroEAceitaAlteracao) {
    Nova("2", {{"0001", 4}, {"0002", 1}});
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Req->GetId(), 1);
    // Writing the final number into the dataset must leave no pending change, or the next save
    // would send those rows again.
    EXPECT_EQ(Req->GetDataSet().ChangeCount(), 0);
    // Works on the rows still in memory, with no FindByKey in between. The update and the delete
    // can reach the database rows only if the lines already carry the final number.
    MudarOficina();
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Linhas(QStringLiteral("select requisicao_id, item_id, acodproduto, qtde from requisicoes_items order "
                                    "by item_id")),
              QStringLiteral("1:1:0001:6"));
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:14:6;4:10:0;6:8:0;10:0:0"));
}

TEST_F(TRequisicoesTest, OficinaReservaEAcompanhaAsLinhas) {
    Nova("2", {{"0001", 4}, {"0002", 1}});
    ASSERT_EQ(Gravar(), 0);
    const int id = Req->GetId();
    EXPECT_EQ(Req->GetStatus(), QStringLiteral("A"));
    EXPECT_EQ(Valor(QStringLiteral("select iif(dh_atend is null, 'sem', 'com') from requisicoes")),
              QStringLiteral("sem"));
    // The 4 units move from stock to reserved within sector 1, 20:0 to 16:4, and the other sectors
    // stay as they were. The reservation is kept on the stock row, with no row in estoq_reserv.
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:16:4;4:10:0;6:8:0;10:0:0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from estoq_reserv")), QStringLiteral("0"));

    ASSERT_TRUE(Req->FindByKey(id));
    MudarOficina();
    // Product 0002 is deleted and typed again in the same save. Its old unit is released and 2 are
    // reserved, giving 18:2, and the new line takes the freed item number 2.
    Linha("0002", 2);
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Estoque("0001"), QStringLiteral("1:14:6;4:10:0;6:8:0;10:0:0"));
    EXPECT_EQ(Estoque("0002"), QStringLiteral("1:18:2;4:10:0;6:8:0;10:0:0"));
    EXPECT_EQ(Linhas(QStringLiteral("select item_id, acodproduto, qtde from requisicoes_items order by item_id")),
              QStringLiteral("1:0001:6;2:0002:2"));
    // The first save wrote three entries, one for the header and one per line, so ids above 3
    // belong to this change: first the altered line, then the deleted one, then the new one.
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(observacoes as varchar(300)) from requisicoes_hist "
                                    "where id > 3 order by id")),
              QStringLiteral("A:ALTERAÇÃO DO ITEM 001 0001-PRODUTO 0001: QTDE ALTERADA DE 4 PARA 6;"
                             "A:EXCLUSÃO DO ITEM 002: 0002-PRODUTO 0002;"
                             "A:INCL. ITEM 002: 0002-PRODUTO 0002 2"));

    // Kept whole for comparison, so that an entry added, removed or rewritten by the next save
    // would show.
    const QString historico = Historico();
    ASSERT_TRUE(Req->FindByKey(id));
    Req->Edit();
    Req->GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("URGENTE"));
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select cast(observacoes as varchar(20)) from requisicoes")),
              QStringLiteral("URGENTE"));
    EXPECT_EQ(Historico(), historico);
}

// A row the provider itself writes, held by another station: the user reads
// a message of the program's, not the engine's.
TEST_F(TRequisicoesTest, CabecalhoOcupadoPorOutraEstacaoNaoMostraOTextoDoBanco) {
    // Kind "2" stays in status A, so its header may still be changed; an attended requisition
    // would be refused before reaching the held row.
    Nova("2", {{"0001", 1}});
    ASSERT_EQ(Gravar(), 0);
    // Holds the requisition's own row, not a stock row, and lives until the test ends, so the save
    // below cannot get past it.
    QdTeste::TEstacaoOcupando outra(Parametros(),
                                    QStringLiteral("update requisicoes set observacoes = 'OUTRA' where id = :id"),
                                    {{QStringLiteral("id"), Req->GetId()}});
    QString erro;
    Req->OnPergunta = [&erro](const QString& Texto, const QString& Titulo, int) {
        erro = Titulo + u'|' + Texto;
        return IDOK;
    };
    // Reading is not stopped by the other station's uncommitted change; the conflict appears when
    // the header is saved.
    ASSERT_TRUE(Req->FindByKey(Req->GetId()));
    Req->Edit();
    Req->GetDataSet().FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("URGENTE"));
    EXPECT_NE(Gravar(), 0);
    Req->OnPergunta = nullptr;
    EXPECT_EQ(erro, QStringLiteral("Erro aplicando alterações|Outra estação está alterando este registro. Tente novamente."));
    Sessao->RollbackRetaining();
}

TEST_F(TRequisicoesTest, HistoricoAMaoEDescricoes) {
    Nova("2", {{"0001", 1}});
    ASSERT_EQ(Gravar(), 0);
    TRequisicoes::RegistrarHistorico(Req->GetId(), QStringLiteral("LIGAR PARA O CLIENTE"), Sessao->Contexto());
    Sessao->CommitRetaining();
    // Newest entry first, so Valor reads the one just added: it has the requisition's waiting
    // status A and the logged on user 7.
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || usuario_id || ':' || cast(observacoes as varchar(300)) "
                                   "from requisicoes_hist order by id desc")),
              QStringLiteral("A:7:LIGAR PARA O CLIENTE"));
    // An entry for a number that does not exist is refused, so no history is written without its
    // requisition.
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>(
                  [&] { TRequisicoes::RegistrarHistorico(999, QStringLiteral("X"), Sessao->Contexto()); }),
              QStringLiteral("Requisição não encontrada"));
    EXPECT_EQ(TRequisicoes::DescricaoTipo(1), QStringLiteral("Requisição de estoque p/ produção"));
    // Kinds go from 0 to 2 in these tests; 3 lies just past them and must throw instead of
    // returning an empty description.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([] { TRequisicoes::DescricaoTipo(3); }),
              QStringLiteral("Tipo de requisição não implementado."));
    EXPECT_TRUE(Req->CheckExist(Req->GetId()));
    EXPECT_FALSE(Req->CheckExist(999));
}

}  // namespace
