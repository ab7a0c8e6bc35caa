/*
 * Exercises TOcorrencias end to end against a test database: occurrences are typed into its
 * datasets, saved, settled, and then checked by reading the tables back with SQL. Nova and Linha
 * fill the header and its lines, Gravar applies and commits them, and Estoque and Movimentos
 * render stock and postings as short strings to compare. A save takes units out of the available
 * stock and holds them on the product; Baixar later drops the held quantity or gives it back. Most
 * expectations rest on the fixture's starting point of 10 units per product and on the generator
 * value, which fixes the occurrence numbers.
 */
#include "BancoInventario.h"

#include <QScopeGuard>

#include <dmOcorrencias.h>

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>

namespace tst_dmOcorrencias_impl {

// Products 0001 and 0002 with 10 units each in sector 1 (the available stock
// occurrences take from); user 7 is logged on.
class TOcorrenciasTest : public TBancoInventario {
protected:
    // Prepares the same 10 units in three places: the sector row, the product total and an opening
    // movement of type 'I'. Movimentos leaves out type 'I', so the tests see just what the
    // occurrences posted.
    TOcorrenciasTest() {
        NovoUsuario(7, QStringLiteral("BRUNO"));
        Logar(7);
        for (const char* p : {"0001", "0002"}) {
            const QString codigo = QString::fromLatin1(p);
            NovoProduto(codigo, {}, {1});
            Executar(QStringLiteral("update produtos_estoque set nestoqatual = 10 where acodproduto = :p"),
                     {{QStringLiteral("p"), codigo}});
            Executar(QStringLiteral("update produtos set nestoqatual = 10, nestoq_rma = 0 where acodproduto = :p"),
                     {{QStringLiteral("p"), codigo}});
            Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, "
                                    "atipomov, setor_id) values ('2026-01-02', '1', :p, 10, 'I', 1)"),
                     {{QStringLiteral("p"), codigo}});
        }
        // The next number drawn is 15, so the first occurrence of each test is 15 and the second
        // 16. The tests rely on these numbers both as keys and inside the movement texts.
        Executar(QStringLiteral("set generator estoque_retiradas_idgen to 14"));
        Oco = std::make_unique<TOcorrencias>(nullptr, Sessao->Contexto(), 1);
        Oco->FindByKey(QVariant());
    }

    // Leaves the occurrence unsaved so that a test can still change the header; Gravar or
    // ApplyUpdates must follow. An empty list gives a header without lines.
    void Nova(std::initializer_list<std::pair<const char*, double>> Linhas) {
        Oco->Append();
        for (const auto& [codigo, quant] : Linhas) Linha(codigo, quant);
    }
    void Linha(const char* Codigo, double Quant) {
        TClientDataSet& itens = Oco->GetItens();
        itens.Append();
        // The code goes in before the quantity because typing it fills in one unit, which the next
        // assignment then replaces.
        itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QString::fromLatin1(Codigo));
        itens.FieldByName(QStringLiteral("QT_RETIRADA")).SetAsFloat(Quant);
        itens.Post();
    }
    // Commits only when no row was refused. After a refusal or an exception the transaction stays
    // open, and what was typed remains pending in the dataset.
    int Gravar() {
        const int falhas = Oco->ApplyUpdates();
        if (falhas == 0) Sessao->CommitRetaining();
        return falhas;
    }
    // "available:held" of a product.
    QString Estoque(const char* Produto) {
        return Linhas(QStringLiteral("select e.nestoqatual - e.nestoqreserv, p.nestoq_rma from produtos_estoque e "
                                     "join produtos p on (p.acodproduto = e.acodproduto) where e.setor_id = 1 and "
                                     "e.acodproduto = :p"),
                      {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }
    // Ordered by id, the order of posting, so a test can check the latest movement with endsWith.
    QString Movimentos() {
        return Linhas(QStringLiteral("select acodproduto, setor_id, nqtdemov, aobservacao from movestoq "
                                     "where atipomov <> 'I' order by id"));
    }

    std::unique_ptr<TOcorrencias> Oco;
};

TEST_F(TOcorrenciasTest, NovaOcorrenciaRetemAsUnidades) {
    Nova({{"0001", 2}});
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Oco->GetId(), 15);
    // From 10 units, 2 leave the available stock and are held on the product, giving 8:2. The
    // matching movement is -2, and its text carries the number padded to six digits.
    EXPECT_EQ(Estoque("0001"), QStringLiteral("8:2"));
    EXPECT_EQ(Movimentos(), QStringLiteral("0001:1:-2:OCORRENCIA NO 000015"));
    EXPECT_EQ(Linhas(QStringLiteral("select status, acodusuario, acodempresa from estoque_retiradas")),
              QStringLiteral("0:7:1"));
    EXPECT_EQ(Linhas(QStringLiteral("select retirada_id, acodproduto, qt_retirada from estoque_retiradas_items")),
              QStringLiteral("15:0001:2"));
}

// Deleting a line, changing its product or its quantity moves the stock and
// the held quantity back by what the line held.
TEST_F(TOcorrenciasTest, AlteracoesDasLinhasDevolvemOQueRetinham) {
    // The cases below share this one occurrence and build on each other, so their order matters.
    // It starts with 2 units of 0001 held, 8:2.
    Nova({{"0001", 2}});
    ASSERT_EQ(Gravar(), 0);
    struct {
        const char* Caso;
        std::function<void(TClientDataSet&)> Alterar;
        const char* Estoque1;
        const char* Estoque2;
        // Quantity 2 to 5 posts -3 and leaves 0001 at 5:5. Changing to 3 units of 0002 gives the 5
        // back to 0001 (10:0) and takes 3 from the other (7:3). Deleting the line posts +3 on
        // 0002.
        const char* UltimoMovimento;
    } const casos[] = {
        {"quantidade", [](TClientDataSet& i) { i.Edit(); i.FieldByName(QStringLiteral("QT_RETIRADA")).SetAsFloat(5); i.Post(); },
         "5:5", "10:0", "0001:1:-3:ALT OCORRENCIA NO 000015"},
        {"produto", [](TClientDataSet& i) { i.Edit(); i.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("0002")); i.FieldByName(QStringLiteral("QT_RETIRADA")).SetAsFloat(3); i.Post(); },
         "10:0", "7:3", "0002:1:-3:ALT OCORRENCIA NO 000015"},
        {"exclusao", [](TClientDataSet& i) { i.Delete(); }, "10:0", "10:0", "0002:1:3:EXCL OCORRENCIA NO 000015"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Loads the occurrence again before each case, so the change is made on the line as the
        // previous case saved it.
        ASSERT_TRUE(Oco->FindByKey(15));
        c.Alterar(Oco->GetItens());
        ASSERT_EQ(Gravar(), 0);
        EXPECT_EQ(Estoque("0001"), QString::fromLatin1(c.Estoque1));
        EXPECT_EQ(Estoque("0002"), QString::fromLatin1(c.Estoque2));
        EXPECT_TRUE(Movimentos().endsWith(QString::fromLatin1(c.UltimoMovimento))) << Movimentos().toStdString();
    }
}

TEST_F(TOcorrenciasTest, PrevisaoDeRetornoNoPassadoERecusada) {
    Nova({{"0001", 1}});
    Oco->GetDataSet().FieldByName(QStringLiteral("PREV_RETORNO")).SetAsDateTime(IncDay(Date(), -1));
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still check
    // the type. Without the rethrow the macro would report that nothing was thrown.
    EXPECT_THROW(
        try { Oco->ApplyUpdates(); } catch (const uAppCore::EValidationError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("A data de previsão de retorno não pode ser no passado."));
            throw;
        },
        uAppCore::EValidationError);
    // The refused occurrence is still in the dataset, so correcting the date is enough to save it.
    // Yesterday is refused and today is accepted, which pins the limit.
    Oco->GetDataSet().Edit();
    Oco->GetDataSet().FieldByName(QStringLiteral("PREV_RETORNO")).SetAsDateTime(Date());
    EXPECT_EQ(Gravar(), 0);
}

// The line may keep what it already holds: 10 available, 2 held by the line,
// so it may grow to 12 but not to 13; a new line may not take 11.
TEST_F(TOcorrenciasTest, EstoqueDisponivelMaisORetidoPelaLinha) {
    Nova({{"0001", 2}});
    ASSERT_EQ(Gravar(), 0);
    ASSERT_EQ(Estoque("0001"), QStringLiteral("8:2"));
    // A failed ASSERT_TRUE here returns from the lambda alone, not from the test, and needs the
    // lambda to return void.
    const auto alterar = [this](double Quant) {
        ASSERT_TRUE(Oco->FindByKey(15));
        TClientDataSet& itens = Oco->GetItens();
        itens.Edit();
        itens.FieldByName(QStringLiteral("QT_RETIRADA")).SetAsFloat(Quant);
        itens.Post();
    };
    // With 8 available and 2 held by this line the ceiling is 10, so 11 is one too many. The
    // message quotes the 8 available, without the line's own 2.
    alterar(11);
    try {
        Oco->ApplyUpdates();
        FAIL() << "11 > 8 + 2 accepted";
    } catch (const uAppCore::EValidationError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("ATENÇÃO: A quantidade pedida para o item: PRODUTO 0001 está maior "
                                              "que o estoque atual: 8"));
    }
    // Drops the pending 11, so that the next change starts again from the saved quantity of 2.
    Oco->CancelarAtualizacoes();
    alterar(10);
    ASSERT_EQ(Gravar(), 0);
    EXPECT_EQ(Estoque("0001"), QStringLiteral("0:10"));

    // A line that holds nothing yet has no allowance beyond the available stock: 11 against 10 is
    // refused.
    Oco->FindByKey(QVariant());
    Nova({{"0002", 11}});
    EXPECT_THROW(Oco->ApplyUpdates(), uAppCore::EValidationError);
}

TEST_F(TOcorrenciasTest, BaixaPorStatus) {
    struct {
        TOcorrencias::TStatusBaixa Status;
        const char* Estoque;
    } const casos[] = {{TOcorrencias::sbEnviadoFaturado, "7:0"},
                       {TOcorrencias::sbSolucionado, "7:0"},
                       {TOcorrencias::sbCancelado, "10:0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Status));
        // Puts stock and held quantity back to 10:0 and leaves a single occurrence in the table
        // per case. The movements and the generator are not reset, so the three cases are numbered
        // 15, 16 and 17.
        Executar(QStringLiteral("delete from estoque_retiradas_items"));
        Executar(QStringLiteral("delete from estoque_retiradas"));
        Executar(QStringLiteral("update produtos set nestoq_rma = 0"));
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 10"));
        Oco->FindByKey(QVariant());
        Nova({{"0001", 3}});
        ASSERT_EQ(Gravar(), 0);
        ASSERT_EQ(Estoque("0001"), QStringLiteral("7:3"));
        // Either way the 3 held units go to zero. Sent or solved, they are gone and 7 stay
        // available; cancelled, they return and make 10 again.
        TOcorrencias::Baixar(Oco->GetId(), c.Status, Sessao->Contexto());
        Sessao->CommitRetaining();
        EXPECT_EQ(Estoque("0001"), QString::fromLatin1(c.Estoque));
        EXPECT_EQ(Valor(QStringLiteral("select status from estoque_retiradas")), QString::number(int(c.Status)));
    }
    // The cancellation is the last case, so its +3 is the latest movement and names occurrence 17.
    // The number is not padded in this text.
    EXPECT_TRUE(Movimentos().endsWith(QStringLiteral("0001:1:3:OCORRENCIA No.: 17"))) << Movimentos().toStdString();
}

// Cancelled, an occurrence's lines go back product by product, as every
// save writes the stock rows, whatever their order.
TEST_F(TOcorrenciasTest, CancelamentoDevolveNaOrdemDosProdutos) {
    RastrearEstoque();
    Nova({{"0002", 1}, {"0001", 2}});
    ASSERT_EQ(Gravar(), 0);
    // Empties the trace after the save, so that it holds just the writes made by the cancellation.
    Executar(QStringLiteral("delete from rastro_estoque"));
    TOcorrencias::Baixar(Oco->GetId(), TOcorrencias::sbCancelado, Sessao->Contexto());
    Sessao->CommitRetaining();
    EXPECT_EQ(EscritasDeEstoque().join(u' '), QStringLiteral("0001 0002"));
    EXPECT_EQ(Estoque("0001"), QStringLiteral("10:0"));
    EXPECT_EQ(Estoque("0002"), QStringLiteral("10:0"));
}

// State 1 may still be settled, and its held quantity is not taken twice;
// states 2 and 3 are final; an unknown number is not found.
TEST_F(TOcorrenciasTest, BaixaRecusaFinalizadasENaoBaixaDuasVezes) {
    // Occurrence 15 holds 3 units and 16 holds 2, hence 5:5. The second one shows that settling 15
    // leaves another occurrence's held units alone.
    Nova({{"0001", 3}});
    ASSERT_EQ(Gravar(), 0);
    Nova({{"0001", 2}});
    ASSERT_EQ(Gravar(), 0);
    ASSERT_EQ(Estoque("0001"), QStringLiteral("5:5"));
    TOcorrencias::Baixar(15, TOcorrencias::sbEnviadoFaturado, Sessao->Contexto());
    Sessao->CommitRetaining();
    ASSERT_EQ(Estoque("0001"), QStringLiteral("5:2"));
    // Going from state 1 to 2 must leave 5:2 as it is, because the 3 units of occurrence 15 were
    // already released by the first settlement.
    TOcorrencias::Baixar(15, TOcorrencias::sbSolucionado, Sessao->Contexto());
    Sessao->CommitRetaining();
    EXPECT_EQ(Estoque("0001"), QStringLiteral("5:2"));
    for (auto s : {TOcorrencias::sbEnviadoFaturado, TOcorrencias::sbCancelado}) {
        try {
            TOcorrencias::Baixar(15, s, Sessao->Contexto());
            // By default FAIL returns from the test instead of throwing, so the catch below cannot
            // swallow it.
            FAIL() << "state 2 settled again";
        } catch (const uAppCore::EValidationError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Ocorrência já finalizada"));
        }
    }
    EXPECT_THROW(TOcorrencias::Baixar(99, TOcorrencias::sbSolucionado, Sessao->Contexto()),
                 uAppCore::ERecNotFoundError);
    EXPECT_EQ(Estoque("0001"), QStringLiteral("5:2"));
}

}  // namespace tst_dmOcorrencias_impl

using namespace tst_dmOcorrencias_impl;

namespace tst_dmOcorrencias_impl {

// A settled occurrence no longer moves its lines: changing or deleting it is
// refused, and nothing of the held quantity changes.
TEST_F(TOcorrenciasTest, OcorrenciaBaixadaNaoMudaNemEExcluida) {
    Nova({{"0001", 3}});
    ASSERT_EQ(Gravar(), 0);
    TOcorrencias::Baixar(15, TOcorrencias::sbEnviadoFaturado, Sessao->Contexto());
    Sessao->CommitRetaining();
    ASSERT_TRUE(Oco->FindByKey(15));
    // The dataset accepts the typed change; the refusal comes when it is applied. Delete, further
    // down, is refused by the call itself.
    Oco->GetItens().Edit();
    Oco->GetItens().FieldByName(QStringLiteral("QT_RETIRADA")).SetAsFloat(1);
    Oco->GetItens().Post();
    EXPECT_THROW(Oco->ApplyUpdates(), uAppCore::EValidationError);
    Oco->CancelarAtualizacoes();
    ASSERT_TRUE(Oco->FindByKey(15));
    EXPECT_THROW(Oco->Delete(), uAppCore::EValidationError);
    EXPECT_EQ(Estoque("0001"), QStringLiteral("7:0"));
}

// Typing a product code fills its description and one unit; a manufacturer
// code its name; a customer code the customer's name.
TEST_F(TOcorrenciasTest, CodigosTrazemSeusNomes) {
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (3, 'FABRICA SA')"));
    // With four digits the typed "2" is completed to "0002", the code under which the product is
    // registered.
    Oco->SetDigitosProduto(4);
    Nova({});
    TClientDataSet& itens = Oco->GetItens();
    // The line is never posted: the names and the quantity have to appear as soon as each code is
    // assigned.
    itens.Append();
    itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("2"));
    itens.FieldByName(QStringLiteral("FABRICANTE_ID")).SetAsInteger(3);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("0002"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("PRODUTO 0002"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("QT_RETIRADA")).AsFloat(), 1);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ARAZAOSOCIAL")).AsString(), QStringLiteral("FABRICA SA"));
    // Clearing the code must also clear the name it brought, or the line would show a manufacturer
    // it no longer has.
    itens.FieldByName(QStringLiteral("FABRICANTE_ID")).Clear();
    EXPECT_TRUE(itens.FieldByName(QStringLiteral("ARAZAOSOCIAL")).IsNull());
}

}  // namespace tst_dmOcorrencias_impl

using namespace tst_dmOcorrencias_impl;

// Product 0002 is also company 2's, under another name: each company's line
// takes its own company's description.
TEST_F(TOcorrenciasTest, CadaEmpresaVeSeuProduto) {
    NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("BROCA DA LOJA 2")}},
                {});
    // Puts company 1 back even when an assertion or an exception ends the test early.
    const auto restaurar = qScopeGuard([this] { DefinirEmpresa("1"); });
    for (const char* empresa : {"2", "1"}) {
        SCOPED_TRACE(empresa);
        DefinirEmpresa(empresa);
        // Created after the company is set, instead of using Oco, which the fixture built before
        // the change.
        TOcorrencias oco(nullptr, Sessao->Contexto(), 1);
        oco.FindByKey(QVariant());
        oco.Append();
        TClientDataSet& itens = oco.GetItens();
        itens.Append();
        itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("0002"));
        // Converted to std::string so that the comparison is by content; the other side is a plain
        // character pointer.
        EXPECT_EQ(itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString().toStdString(),
                  *empresa == '1' ? "PRODUTO 0002" : "BROCA DA LOJA 2");
        // The line is cancelled before its header, and nothing of either company's occurrence is
        // saved.
        itens.Cancel();
        oco.Cancel();
    }
}
