/*
 * Exercises the stock strategies on a real database: postings, reservations, blocked goods,
 * initial balances, stock counts and orders. The fixture commits its preparation on its own, while
 * the strategy works in Transacao; Ler and Linhas read in that same transaction, so they see what
 * it wrote before any commit. Since both sides touch the same rows, a test ends Transacao before
 * the fixture changes stock that the strategy has written. Quantities live in the sector rows, the
 * product totals and the movement journal, and the tests check that these agree. A second fixture
 * adds paired fiscal and physical sectors.
 */
#include <uEstoque.h>

#include <IB.h>
#include <IBDatabase.h>
#include <IBSQL.h>
#include <QdFixtureBanco.h>
#include <QdTesting.h>

#include <DateUtils.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace tst_uEstoque_impl {

const QString Empresa = QStringLiteral("01");
const QString Produto = QStringLiteral("7");
const QString Servico = QStringLiteral("8");

// One company with a product (sectors 1 and 5) and the strategy on a
// transaction the test ends itself.
class TEstoqueTest : public QdFixtureBanco {
protected:
    TEstoqueTest() {
        // Product 7 gets rows in sectors 1 and 5 and in no other, which is why the tests use
        // sector 9 for a missing row.
        NovoProduto(7, {1, 5});
        Database.SetDatabaseName(CaminhoBanco());
        Database.Params().Add(QStringLiteral("user_name=QUINDORA"));
        Transacao.SetDefaultDatabase(&Database);
        Database.SetDefaultTransaction(&Transacao);
        // Sees what the fixture commits meanwhile; never waits on it.
        Transacao.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
        Database.Open();
        Transacao.StartTransaction();
        // The switches say: stock control on, product totals kept, no fiscal and physical pairs.
        Estoque = TEstoqueFactory::CriarEstrategia(&Database, &Transacao, true, true, false);
    }

    void NovoProduto(int Codigo, std::initializer_list<int> Setores) {
        // Type 0 counts as goods; the order tests give product 8 another type to keep it out of
        // the postings.
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, tipoproduto) values ('01', :p, '0')"),
                 {{QStringLiteral("p"), Codigo}});
        // Quantities are left out here; Ler gives 0 for a column that has no value yet.
        for (int s : Setores)
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('01', :p, :s)"),
                     {{QStringLiteral("p"), Codigo}, {QStringLiteral("s"), s}});
    }
    // Stock as committed: the sector's and the product's column.
    void Definir(int Setor, double Atual, double Reserv = 0, double Bloq = 0) {
        // Call it while Transacao holds no uncommitted change to product 7, or this update runs
        // into its row locks. The product total gets the same figures as the sector, which fits
        // only while the other sectors are empty.
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = :a, nestoqreserv = :r, nestoqbloq = :b "
                                "where acodproduto = 7 and setor_id = :s"),
                 {{QStringLiteral("a"), Atual}, {QStringLiteral("r"), Reserv}, {QStringLiteral("b"), Bloq}, {QStringLiteral("s"), Setor}});
        Executar(QStringLiteral("update produtos set nestoqatual = :a, nestoqreserv = :r, nestoqbloq = :b where acodproduto = 7"),
                 {{QStringLiteral("a"), Atual}, {QStringLiteral("r"), Reserv}, {QStringLiteral("b"), Bloq}});
    }
    // What the strategy wrote, read in its own transaction.
    double Ler(const QString& Sql) {
        TIBSQL q;
        q.SetDatabase(&Database);
        q.SetTransaction(&Transacao);
        q.SQL().SetText(Sql);
        q.ExecQuery();
        // No row and NULL both read as 0, so an expected 0 also passes when the row is gone. A
        // statement that returns nothing, such as an update, gives 0 as well.
        return q.Eof() || q.Fields()[0].IsNull() ? 0 : q.Fields()[0].AsFloat();
    }
    // The rows of Sql in the test's transaction, each column's value.
    QList<QVariantList> Linhas(const QString& Sql) {
        TIBSQL q;
        q.SetDatabase(&Database);
        q.SetTransaction(&Transacao);
        q.SQL().SetText(Sql);
        q.ExecQuery();
        QList<QVariantList> out;
        for (; !q.Eof(); q.Next()) {
            QVariantList linha;
            for (int i = 0; i < q.FieldCount(); ++i) linha << q.Fields()[i].Value();
            out << linha;
        }
        return out;
    }
    double Setor(int S, const QString& Coluna = QStringLiteral("nestoqatual")) {
        return Ler(QStringLiteral("select %1 from produtos_estoque where acodproduto = 7 and setor_id = %2").arg(Coluna).arg(S));
    }
    double Total(const QString& Coluna = QStringLiteral("nestoqatual")) {
        return Ler(QStringLiteral("select %1 from produtos where acodproduto = 7").arg(Coluna));
    }
    double Reservas(int Pedido) {
        return Ler(QStringLiteral("select count(*) from estoq_reserv where pedido_id = %1").arg(Pedido));
    }
    void NovoPedido(int Id) {
        // The station 3 set here is what a reservation of the order is later expected to carry.
        Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa, estacao_id, status) values (:i, :i, '01', 3, 'A')"),
                 {{QStringLiteral("i"), Id}});
    }

    TIBDatabase Database;
    TIBTransaction Transacao;
    // Declared after the connection and the transaction it was given, so it is destroyed before
    // them.
    IEstoquePtr Estoque;
};

template <class E>
QString MensagemDe(const std::function<void()>& F) {
    // Only E and types derived from it are caught; another exception leaves the function and fails
    // the test. The marker for no exception differs from an empty message.
    try {
        F();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<nada>");
}

}  // namespace tst_uEstoque_impl

using namespace tst_uEstoque_impl;

TEST(TEstoqueFactory, ChoosesTheStrategyByItsSwitches) {
    enum TTipo { Nenhuma, Padrao, ExcetoProdutos };
    // With Habilitado off there is no strategy whatever the other switches say, nor is there one
    // for fiscal and physical stock without product totals. Null connections will do here, as the
    // objects are only asked for their class.
    const struct {
        bool Habilitado, AtualizarProdutos, FiscalEFisico;
        TTipo Esperado;
    } casos[] = {
        {true, true, false, Padrao},        {true, false, false, ExcetoProdutos}, {false, true, false, Nenhuma},
        {false, false, false, Nenhuma},     {true, false, true, Nenhuma},         {false, true, true, Nenhuma},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Habilitado << c.AtualizarProdutos << c.FiscalEFisico);
        IEstoquePtr e = TEstoqueFactory::CriarEstrategia(nullptr, nullptr, c.Habilitado, c.AtualizarProdutos, c.FiscalEFisico);
        // ExcetoProdutos is tried first, so an object that passes both casts is not taken for
        // Padrao.
        TTipo obtido = !e ? Nenhuma
                       : dynamic_cast<TEstrategiaEstoqueExcetoProdutos*>(e.get()) ? ExcetoProdutos
                       : dynamic_cast<TEstrategiaEstoquePadrao*>(e.get())         ? Padrao
                                                                                  : Nenhuma;
        EXPECT_EQ(obtido, c.Esperado);
    }
}

TEST(TEstrategiaEstoque, MapsEachKindToItsColumnAndUnknownKindsToAvailable) {
    const struct {
        // The kind is a byte, and 4 and 255 stand for the values with no column of their own: they
        // fall back to nestoqatual instead of failing.
        quint8 Tipo;
        const char* Coluna;
    } casos[] = {{0, "nestoqatual"}, {1, "nestoqreserv"}, {2, "nestoqbloq"}, {3, "nestoqinicial"}, {4, "nestoqatual"}, {255, "nestoqatual"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        EXPECT_EQ(TEstrategiaEstoque::_NomeColunaEstoque(c.Tipo), QLatin1String(c.Coluna));
    }
}

TEST_F(TEstoqueTest, WritesOffAvailableStockCheckingOnlyTheSector) {
    // Quant is signed, negative for goods going out. With Verificar on, a posting that would leave
    // less than zero is refused: 3 - 4 fails, 10 - 4 leaves 6.
    const struct {
        double Inicial, Quant;
        bool Verificar;
        bool Falha;
        double Final;
    } casos[] = {
        {10, -4, true, false, 6},
        {3, -4, true, true, 3},         // would go below zero: nothing changes
        {3, -4, false, false, -1},      // unchecked: may go negative
        {0, -0.00005, true, false, -0.0001},    // within the tolerance: no check (stored to four places)
        {0, 2.5, true, false, 2.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Inicial << " " << c.Quant << " " << c.Verificar);
        // Ends the previous case and frees its rows before Definir commits the new start. The
        // first time round it ends the transaction opened by the constructor.
        Transacao.Rollback();
        Definir(1, c.Inicial);
        Transacao.StartTransaction();
        const QString erro = MensagemDe<Exception>([&] { Estoque->BaixarDisponivel(Produto, Empresa, c.Quant, 1, c.Verificar); });
        if (c.Falha) {
            EXPECT_EQ(erro, QStringLiteral("Não foi possível atualizar o estoque do produto 7. Produto não encontrado no "
                                           "setor 1 ou quantidade insuficiente"));
        }
        else
            EXPECT_EQ(erro, QStringLiteral("<nada>"));
        // After a refusal both figures are the starting ones, so the sector and the total moved
        // together or not at all. A plain write-off also leaves the journal empty;
        // MovimentarEstoque is the operation that records its movement.
        EXPECT_NEAR(Setor(1), c.Final, 1e-9);
        EXPECT_NEAR(Total(), c.Final, 1e-9);
        EXPECT_EQ(Ler(QStringLiteral("select count(*) from movestoq")), 0);
    }
}

TEST_F(TEstoqueTest, APostingToASectorWithoutItsRowFails) {
    // The check is off and 5 is an entry, so only the missing row can make this fail: a posting
    // updates sector rows and does not create them.
    EXPECT_EQ(MensagemDe<Exception>([&] { Estoque->BaixarDisponivel(Produto, Empresa, 5, 9, false); }),
              QStringLiteral("Não foi possível atualizar o estoque do produto 7. Produto não encontrado no setor 9 ou "
                             "quantidade insuficiente"));
}

TEST_F(TEstoqueTest, MovementsWriteTheJournalByTheirSign) {
    const TDateTime dia = EncodeDate(2026, 3, 14) + 0.5;
    // One product and one sector throughout, with 12 - 5 - 1 = 6 at the end. Empty braces leave
    // out a client, note, supplier or return that does not apply, and the journal is read back in
    // the order of its counter.
    Estoque->MovimentarEstoque(Produto, Empresa, dia, 12, 5, false, 44, QStringLiteral("123"), {}, {}, QStringLiteral("NF"), 2, false, 0);
    Estoque->MovimentarEstoque(Produto, Empresa, dia, -5, 5, true, {}, {}, 9, 6, QStringLiteral("VENDA"), 2, false, 0);
    Estoque->AjustarEstoque(Produto, Empresa, dia, -1, 5, QStringLiteral("QUEBRA"), 3);
    const QList<QVariantList> diario = Linhas(QStringLiteral("select atipomov, cast(nqtdemov as double precision), setor_id, acodcliente, anumnota, "
                                           "acodfornecedor, devolucao_id, cast(estoqueatual as double precision), ajuste, aobservacao, acodusuario, icontador "
                                           "from movestoq order by icontador"));
    ASSERT_EQ(diario.size(), 3);
    // The type follows the sign, E for entries and S for exits, and the quantity keeps its sign.
    // AjustarEstoque differs in marking the row with T.
    const struct {
        const char* Tipo;
        double Quant;
        QVariant Cliente, Nota, Fornecedor, Devolucao;
        const char *Ajuste, *Obs;
        int Usuario;
    } esperado[] = {
        {"E", 12, 44, QStringLiteral("123"), {}, {}, "F", "NF", 2},
        {"S", -5, {}, {}, 9, 6, "F", "VENDA", 2},
        {"S", -1, {}, {}, {}, {}, "T", "QUEBRA", 3},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QVariantList& r = diario[i];
        const auto& e = esperado[i];
        EXPECT_EQ(r[0].toString(), QLatin1String(e.Tipo));
        EXPECT_DOUBLE_EQ(r[1].toDouble(), e.Quant);
        EXPECT_EQ(r[2].toInt(), 5);
        EXPECT_EQ(r[3].isValid() && !r[3].isNull(), e.Cliente.isValid());
        EXPECT_EQ(r[4].toString(), e.Nota.toString());
        EXPECT_EQ(r[5].toInt(), e.Fornecedor.toInt());
        EXPECT_EQ(r[6].toInt(), e.Devolucao.toInt());
        EXPECT_EQ(r[7].toDouble(), 0);   // never the stock after the movement
        EXPECT_EQ(r[8].toString(), QLatin1String(e.Ajuste));
        EXPECT_EQ(r[9].toString(), QLatin1String(e.Obs));
        EXPECT_EQ(r[10].toInt(), e.Usuario);
    }
    EXPECT_DOUBLE_EQ(Setor(5), 6);
    EXPECT_DOUBLE_EQ(Total(), 6);
}

TEST_F(TEstoqueTest, InitialisingSetsTheSectorAndThenTheTotalsFromAllSectors) {
    Definir(1, 4, 2, 1);
    // The starting 4 and 2 are replaced, not added to: the sector ends with 10 available and
    // nothing reserved.
    Estoque->InicializarEstoqueSeNecessario(Produto, Empresa, 1, EncodeDate(2026, 1, 2) + 0.75, 10, 1);
    EXPECT_TRUE(Estoque->EstoqueInicializado(Produto, Empresa, 1));
    EXPECT_FALSE(Estoque->EstoqueInicializado(Produto, Empresa, 5));
    EXPECT_DOUBLE_EQ(Setor(1), 10);
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqreserv")), 0);
    EXPECT_DOUBLE_EQ(Total(), 10);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqinicial")), 10);
    // the second sector: totals are the sectors' sums
    Estoque->_InicializeEstoque(Produto, Empresa, 3, EncodeDate(2026, 1, 2), 5, 1);
    // 10 + 3, the sum over the sectors, not 3 alone.
    EXPECT_DOUBLE_EQ(Total(), 13);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqinicial")), 13);
    // already initialised: nothing written
    Estoque->InicializarEstoqueSeNecessario(Produto, Empresa, 1, EncodeDate(2026, 2, 1), 99, 1);
    EXPECT_DOUBLE_EQ(Setor(1), 10);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from movestoq where atipomov = 'I'")), 2);
    // The first call passed 18:00, yet both rows carry midnight: the time of day is dropped.
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from movestoq where dimplantacao = '2026-01-02 00:00'")), 2);
    EXPECT_EQ(MensagemDe<Exception>([&] { Estoque->_InicializeEstoque(Produto, Empresa, -1, EncodeDate(2026, 1, 2), 1, 1); }),
              QStringLiteral("Não pode inicializar o estoque com quantidade negativa"));
}

// A sector the product never had a row in (a product registered after its
// company's sectors): its first stock makes the row, and a sale can then
// take from it.
TEST_F(TEstoqueTest, InitialisingASectorWithoutARowMakesTheRow) {
    // Sector 9 has no row, which makes BaixarDisponivel fail; _InicializeEstoque creates it, with
    // 6 available and 6 initial.
    Estoque->_InicializeEstoque(Produto, Empresa, 6, EncodeDate(2026, 1, 2), 9, 1);
    EXPECT_DOUBLE_EQ(Setor(9), 6);
    EXPECT_DOUBLE_EQ(Setor(9, QStringLiteral("nestoqinicial")), 6);
    EXPECT_DOUBLE_EQ(Total(), 6);
    EXPECT_TRUE(Estoque->EstoqueInicializado(Produto, Empresa, 9));
    // Sold with the stock check on: 6 - 4 = 2.
    Estoque->MovimentarEstoque(Produto, Empresa, EncodeDate(2026, 1, 3), -4, 9, true, {}, {}, {}, {},
                               QStringLiteral("VENDA"), 1, false, 0);
    EXPECT_DOUBLE_EQ(Setor(9), 2);
}

TEST_F(TEstoqueTest, ReadsStockOfOneSectorAListOfSectorsOrAll) {
    // Sector 1 holds 10 available and 1 blocked, sector 5 holds 50 and 5. The write is committed,
    // and Transacao, being read committed, sees it without a restart.
    Executar(QStringLiteral("update produtos_estoque set nestoqatual = setor_id * 10, nestoqbloq = setor_id where acodproduto = 7"));
    // A null sector adds up all of them, 10 + 50 = 60, while an empty list adds up none and gives
    // 0. A sector without a row counts as nothing, alone or in a list.
    const struct {
        QVariant Setor;
        quint8 Tipo;
        double Esperado;
    } casos[] = {
        {1, teDisponivel, 10}, {5, teBloqueado, 5}, {9, teDisponivel, 0},
        {QVariant(), teDisponivel, 60}, {QVariantList{1, 5}, teBloqueado, 6}, {QVariantList{5, 9}, teDisponivel, 50},
        {QVariantList{}, teDisponivel, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Setor.toString().toStdString() + " " + std::to_string(c.Tipo));
        EXPECT_DOUBLE_EQ(Estoque->GetEstoqueSetor(Produto, Empresa, c.Setor, c.Tipo), c.Esperado);
    }
}

TEST_F(TEstoqueTest, BlockedGoodsComeInGoOutAndBecomeAvailable) {
    const TDateTime dia = EncodeDate(2026, 4, 1);
    EXPECT_EQ(MensagemDe<EArgumentoInvalido>([&] { Estoque->EntrarEstoqueBloqueado(Produto, Empresa, 1, dia, -1, {}, {}, {}, 1); }),
              QStringLiteral("Quantidade inválida"));
    // Blocked stock: 8 in, 1 out, 5 made available, 2 left. The quantities are given as positive
    // numbers, also for the exit.
    Estoque->EntrarEstoqueBloqueado(Produto, Empresa, 1, dia, 8, QStringLiteral("55"), 12, QStringLiteral("COMPRA"), 1);
    Estoque->SairEstoqueBloqueado(Produto, Empresa, 1, dia, 1, QStringLiteral("55"), 12, QStringLiteral("DEVOL"), 1);
    Estoque->DisponibilizarEstoque(Produto, Empresa, 5, 1);
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqbloq")), 2);
    EXPECT_DOUBLE_EQ(Setor(1), 5);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqbloq")), 2);
    EXPECT_DOUBLE_EQ(Total(), 5);
    // The journal holds 8 and -1 under this note: the exit is written with a minus sign.
    EXPECT_EQ(Ler(QStringLiteral("select sum(nqtdemov) from movestoq where anumnota = '55' and acodfornecedor = 12")), 7);
    // 3 is more than the 2 still blocked, and the refusal leaves the blocked stock as it was.
    EXPECT_TRUE(MensagemDe<Exception>([&] { Estoque->DisponibilizarEstoque(Produto, Empresa, 3, 1); })
                    .startsWith(QStringLiteral("Não foi possível disponibilizar a quantidade solicitada do produto 7 no setor 1 ")));
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqbloq")), 2);
}

TEST_F(TEstoqueTest, ReservingAddsToTheOrdersRowAndNeverWritesAZeroRow) {
    Definir(1, 10);
    NovoPedido(50);
    // Stock moves from available to reserved: 3 + 2 for order 50 and 1 for the requisition leave
    // 10 - 6 = 4. The order's two reservations share one row of 5.
    Estoque->_Reservar(Produto, Empresa, 3, 1, 50, true);
    Estoque->_Reservar(Produto, Empresa, 2, 1, 50, true);
    Estoque->_Reservar(Produto, Empresa, 0, 1, 51, true);   // zero: no row
    Estoque->_Reservar(Produto, Empresa, 1, 1, -4, true);   // a requisition: no row
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from estoq_reserv")), 1);
    // The station comes from the order, not from the call.
    EXPECT_EQ(Ler(QStringLiteral("select quant from estoq_reserv where pedido_id = 50 and sestacao = 3")), 5);
    EXPECT_DOUBLE_EQ(Setor(1), 4);
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqreserv")), 6);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqreserv")), 6);
    // 5 asked, 4 available. The reason is wrapped in a message naming the product and the order,
    // and the text of both is compared.
    EXPECT_EQ(MensagemDe<EEstoqueError>([&] { Estoque->_Reservar(Produto, Empresa, 5, 1, 50, true); }),
              QStringLiteral("Ocorreu um erro tentando reservar o estoque do produto 7 pedido id 50\r\n"
                             "Não foi possível reservar a quantidade solicitada do produto 7 no setor 1 pedido id 50 "
                             "porque não há quantidade suficiente no estoque ou o registro não foi encontrado"));
    EXPECT_TRUE(MensagemDe<EEstoqueError>([&] { Estoque->_Reservar(Produto, Empresa, 1, 1, 0, true); })
                    .contains(QStringLiteral("Pedido_ID não pode ser zero")));
}

TEST_F(TEstoqueTest, CancellingReservationsReturnsThemAndDeletesTheRows) {
    NovoProduto(8, {1});
    // Gives both products 4 reserved in sector 1; order 60 holds 3 of product 7 and all 4 of
    // product 8.
    Executar(QStringLiteral("update produtos_estoque set nestoqreserv = 4 where setor_id = 1"));
    Executar(QStringLiteral("update produtos set nestoqreserv = 4"));
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('01', 7, 3, 60)"));
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('01', 8, 4, 60)"));
    Estoque->CancelarReservasDoPedido(Empresa, 60);
    EXPECT_EQ(Reservas(60), 0);
    // What goes back is the quantity of the reservation row: 3 become available and 1 stays
    // reserved.
    EXPECT_DOUBLE_EQ(Setor(1), 3);
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqreserv")), 1);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select nestoqatual from produtos where acodproduto = 8")), 4);
}

// A quantity that can't go back stops the cancellation: every reservation
// row is still there, whichever error the database gave.
TEST_F(TEstoqueTest, CancellingStopsAtTheFirstFailureAndKeepsTheReservations) {
    // Product 7 could go back in each case; product 8 is the one prepared to fail. The case that
    // deletes its row has to come last, because the reset between cases is an update and would not
    // bring the row back.
    const struct {
        const char* Caso;
        const char* Preparo;
        const char* Mensagem;
    } casos[] = {
        {"reserved stock below zero", "update produtos_estoque set nestoqreserv = 1 where acodproduto = 8",
         "Houve uma tentativa de retirar do ESTOQUE RESERVADO do produto 8 uma quantidade superior à quantidade disponível"},
        {"another database error", "update produtos_estoque set nestoqatual = 922337203685477 where acodproduto = 8",
         "Integer overflow"},   // the largest the column holds, less than the 3 coming back
        {"no sector row", "delete from produtos_estoque where acodproduto = 8",
         "CancelarReservasDoPedido: Não foi possível atualizar a tabela PRODUTOS_ESTOQUE"},
    };
    NovoProduto(8, {1});
    Executar(QStringLiteral("update produtos_estoque set nestoqreserv = 4 where setor_id = 1"));
    Executar(QStringLiteral("update produtos set nestoqreserv = 4"));
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('01', 7, 1, 60)"));
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('01', 8, 3, 60)"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Transacao.Rollback();
        // The fixture's changes are committed and outlive the rollback, so each case sets both
        // products back first.
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 0, nestoqreserv = 4 where setor_id = 1"));
        Executar(QString::fromUtf8(c.Preparo));
        Transacao.StartTransaction();
        const QString erro = MensagemDe<EEstoqueError>([&] { Estoque->CancelarReservasDoPedido(Empresa, 60); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu um erro tentando cancelar as reservas do pedido.\r\n"))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QString::fromUtf8(c.Mensagem))) << erro.toStdString();
        // Counted in the same transaction, with no rollback in between: the cancellation itself
        // must not have deleted the row of either product.
        EXPECT_EQ(Reservas(60), 2);
    }
}

TEST_F(TEstoqueTest, TransfersOnlyBetweenInitialisedSectors) {
    Estoque->_InicializeEstoque(Produto, Empresa, 10, EncodeDate(2026, 1, 1), 1, 1);
    // The arguments run from origin to destination: sector 5 was never initialised and stops the
    // transfer. The single journal row found next is that of sector 1's initial stock.
    EXPECT_EQ(MensagemDe<uAppCore::EValidationError>([&] { Estoque->TransferirEntreSetores(Produto, Empresa, 5, 1, 2, 1, {}, false); }),
              QStringLiteral("Estoque 5 não inicializado"));
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from movestoq")), 1);
    // An initial stock of 0 is enough to make sector 5 usable.
    Estoque->_InicializeEstoque(Produto, Empresa, 0, EncodeDate(2026, 1, 1), 5, 1);
    Estoque->TransferirEntreSetores(Produto, Empresa, 1, 5, 4, 1, QStringLiteral("TRANSF"), false);
    EXPECT_DOUBLE_EQ(Setor(1), 6);
    EXPECT_DOUBLE_EQ(Setor(5), 4);
    // 10 - 4 and 0 + 4: a transfer leaves the total as it was.
    EXPECT_DOUBLE_EQ(Total(), 10);
}

TEST_F(TEstoqueTest, CancellingACountClearsTheCountedQuantities) {
    EXPECT_EQ(MensagemDe<uAppCore::EValidationError>([&] { Estoque->CancelarBalanco(Empresa); }),
              QStringLiteral("Operação não pode ser realizada: Não há produtos em balanço"));
    // A counted quantity needs an existing sector row, just as a posting does.
    EXPECT_TRUE(MensagemDe<Exception>([&] { Estoque->SetQuantContada(Produto, Empresa, 9, EncodeDate(2026, 5, 1), 3); })
                    .endsWith(QStringLiteral("no setor 9")));
    Estoque->SetQuantContada(Produto, Empresa, 5, EncodeDate(2026, 5, 1), 3);
    EXPECT_DOUBLE_EQ(Setor(5, QStringLiteral("quant_cont")), 3);
    // Ler serves to run the update inside Transacao, where the strategy sees it uncommitted and no
    // lock of another transaction is in the way.
    Ler(QStringLiteral("update produtos set lbalanco = 'T'"));
    Estoque->CancelarBalanco(Empresa);
    EXPECT_DOUBLE_EQ(Setor(5, QStringLiteral("quant_cont")), 0);
    // The date of the count is cleared along with the quantity.
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from produtos_estoque where data_cont is not null")), 0);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from produtos where lbalanco = 'T'")), 0);
}

// Four stations post the same product at once, each on its own connection,
// retrying a transaction that lost an update conflict as a caller does.
TEST_F(TEstoqueTest, ConcurrentPostingsKeepTheJournalAndTheTotalsInStep) {
    // Each station brings its own transaction, so the fixture's is ended first.
    Transacao.Rollback();
    constexpr int Postagens = 25;
    const fb::ConnectParams p = Parametros();
    // One slot per thread, written by that thread alone and read after the joins, so no lock is
    // needed.
    QString erros[4];
    const auto posta = [&](int Estacao) {
        try {
            TIBDatabase db;
            db.SetDatabaseName(p.database);
            db.Params().Add(QStringLiteral("user_name=") + p.user);
            TIBTransaction tra;
            tra.SetDefaultDatabase(&db);
            db.SetDefaultTransaction(&tra);
            db.Open();
            IEstoquePtr estoque = TEstoqueFactory::CriarEstrategia(&db, &tra, true, true, false);
            for (int i = 1; i <= Postagens; ++i) {
                const double quant = (i % 3 == 0) ? -0.25 * Estacao : 1.5 * Estacao;
                // Repeats one posting until it is committed. The rollback removes whatever the
                // failed attempt wrote to stock and journal, so a retry does not count twice;
                // errors other than a lock conflict leave the loop and end up in erros.
                for (;;) {
                    tra.StartTransaction();
                    try {
                        estoque->MovimentarEstoque(Produto, Empresa, Now(), quant, 1, false, {}, {}, {}, {},
                                                   QStringLiteral("ESTACAO %1").arg(Estacao), Estacao, false, 0);
                        tra.Commit();
                        break;
                    } catch (const EIBError& e) {
                        tra.Rollback();
                        if (!e.IsLockConflict()) throw;
                    }
                }
            }
        } catch (const std::exception& e) {
            erros[Estacao - 1] = QString::fromUtf8(e.what());
        }
    };
    std::vector<std::thread> estacoes;
    for (int e = 1; e <= 4; ++e) estacoes.emplace_back(posta, e);
    for (std::thread& t : estacoes) t.join();
    for (const QString& erro : erros) EXPECT_EQ(erro, QString());
    // per station: 17 entries of 1.5 x station, 8 exits of 0.25 x station = 23.5 x station; stations 1..4
    const double esperado = 23.5 * 10;
    // Reads what the stations committed, all four figures in one statement; product total, sector
    // stock and journal sum must each be 235.
    const QList<fb::Row> r = Consultar(QStringLiteral(
        "select (select cast(nestoqatual as double precision) from produtos where acodproduto = 7), "
        "(select cast(nestoqatual as double precision) from produtos_estoque where acodproduto = 7 and setor_id = 1), "
        "(select cast(sum(nqtdemov) as double precision) from movestoq where acodproduto = 7), (select count(*) from movestoq) from rdb$database"));
    EXPECT_DOUBLE_EQ(r[0][0].toDouble(), esperado);
    EXPECT_DOUBLE_EQ(r[0][1].toDouble(), esperado);
    EXPECT_DOUBLE_EQ(r[0][2].toDouble(), esperado);
    // 4 × 25 = 100 journal rows: no posting lost and none written twice.
    EXPECT_EQ(r[0][3].toInt(), 4 * Postagens);
}

TEST_F(TEstoqueTest, StockOfTheDayCountsTheJournalSinceTheLastInitialStock) {
    // Writes journal rows directly and leaves the stock columns alone, so the expected figures can
    // only come from the journal.
    const auto mov = [&](const char* Quando, const char* Tipo, double Quant, int Setor) {
        Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, setor_id) "
                                "values (cast(:d as timestamp), '01', 7, :q, :t, :s)"),
                 {{QStringLiteral("d"), QString::fromLatin1(Quando)}, {QStringLiteral("q"), Quant},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)}, {QStringLiteral("s"), Setor}});
    };
    mov("2026-03-01 08:00", "I", 50, 1);        // replaced by the next initial stock
    mov("2026-03-01 09:00", "E", 7, 1);
    mov("2026-03-02 08:00", "I", 10, 1);
    mov("2026-03-02 10:00", "E", 5, 1);
    mov("2026-03-02 23:59:59.000", "S", -2, 1);  // the end of the day still counts
    mov("2026-03-03 00:00", "E", 4, 1);
    mov("2026-03-03 12:00", "S", -1.5, 1);
    mov("2026-03-02 10:00", "E", 100, 5);       // another sector
    const struct {
        Word Dia;
        double Esperado;
    } casos[] = {{2, 10 + 5 - 2}, {3, 10 + 5 - 2 + 4 - 1.5}, {9, 15.5}};
    // The call passes noon, yet the whole day counts: day 2 includes the exit at 23:59:59, giving
    // 13. Day 3 adds 4 and takes 1.5, giving 15.5, and day 9 repeats that as nothing follows. The
    // 50 and the 7 from before the second initial stock are left out.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dia);
        EXPECT_DOUBLE_EQ(Estoque->GetEstoqueDoDiaNoSetor(Produto, Empresa, EncodeDate(2026, 3, c.Dia) + 0.5, 1), c.Esperado);
    }
    EXPECT_DOUBLE_EQ(Estoque->GetEstoqueDoDiaNoSetor(Produto, Empresa, EncodeDate(2026, 3, 2), 7), 0);  // no journal
}

TEST_F(TEstoqueTest, ClosingACountAppliesTheCountedQuantities) {
    EXPECT_EQ(MensagemDe<EOperacaoInvalida>([&] { Estoque->EncerrarBalanco(Empresa, 1); }),
              QStringLiteral("Operação não pode ser realizada: Não há produtos em balanço"));
    Estoque->_InicializeEstoque(Produto, Empresa, 10, EncodeDate(2026, 1, 1), 1, 1);   // sector 5 never was
    // A negative order id is a requisition, which moves 2 from available to reserved without an
    // estoq_reserv row; the row of order 70 is inserted by hand below.
    Estoque->_Reservar(Produto, Empresa, 2, 1, -1, false);
    // Releases the product's rows; the fixture's update of produtos would otherwise meet this
    // transaction's lock.
    Transacao.Commit();
    Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) values ('01', 7, 2, 70)"));
    Executar(QStringLiteral("update produtos set lbalanco = 'T'"));
    Transacao.StartTransaction();
    // 7 counted against 8 available and 2 reserved. The comparison is with the available stock
    // alone, so the adjustment is -1 and not -3.
    Estoque->SetQuantContada(Produto, Empresa, 1, EncodeDate(2026, 5, 1), 7);
    Estoque->SetQuantContada(Produto, Empresa, 5, EncodeDate(2026, 5, 1), 4);
    Estoque->EncerrarBalanco(Empresa, 9);
    // sector 1 had 8 available: an adjustment of -1; sector 5 starts with its count
    const QList<QVariantList> diario = Linhas(QStringLiteral(
        "select setor_id, atipomov, cast(nqtdemov as double precision), ajuste, aobservacao, acodusuario "
        "from movestoq where acodusuario = 9 order by setor_id"));
    ASSERT_EQ(diario.size(), 2);
    EXPECT_EQ(diario[0], (QVariantList{1, QStringLiteral("S"), -1.0, QStringLiteral("T"), QStringLiteral("AJUSTE DE ESTOQUE (BALANÇO)"), 9}));
    // With no initial stock to adjust, sector 5 gets an initial row of 4 instead of an adjustment.
    EXPECT_EQ(diario[1].mid(0, 3), (QVariantList{5, QStringLiteral("I"), 4.0}));
    EXPECT_DOUBLE_EQ(Setor(1), 7);
    EXPECT_DOUBLE_EQ(Setor(5), 4);
    // Closing also empties the reserved stock, so the 2 reserved are gone from the sector, the
    // total and order 70.
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqreserv")), 0);
    EXPECT_DOUBLE_EQ(Total(), 11);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqreserv")), 0);
    EXPECT_EQ(Ler(QStringLiteral("select quant from estoq_reserv where pedido_id = 70")), 0);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from produtos where lbalanco = 'T'")), 0);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from produtos_estoque where quant_cont <> 0")), 0);
}

namespace tst_uEstoque_impl {

// Fiscal sectors 1, 3, 5, 1000 and their physical twins, 10 available in each.
class TEstoqueFiscalTest : public TEstoqueTest {
protected:
    TEstoqueFiscalTest() {
        // The base constructor has already started Transacao and made a strategy without pairs.
        // The transaction is ended before the rows are replaced, and the strategy is made again
        // with the third switch on.
        Transacao.Rollback();
        Executar(QStringLiteral("delete from produtos_estoque"));
        for (int s : {1, 3, 5, 1000, 1001, 1003, 1005, 2000})
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                    "values ('01', 7, :s, 10)"),
                     {{QStringLiteral("s"), s}});
        // Four pairs of 10 count once each: 40, not 80.
        Executar(QStringLiteral("update produtos set nestoqatual = 40"));
        Transacao.StartTransaction();
        Estoque = TEstoqueFactory::CriarEstrategia(&Database, &Transacao, true, true, true);
    }
    // "sector:column value" of every sector that moved from 10 available,
    // and the product's total.
    QString Mudancas(const QString& Coluna) {
        QStringList out;
        // Available stock starts at 10 and the other columns at 0. The total is appended even when
        // nothing moved, so a result with the total alone means that no sector differs from its
        // start.
        const double base = Coluna == QLatin1String("nestoqatual") ? 10 : 0;
        for (const QVariantList& r : Linhas(QStringLiteral("select setor_id, cast(%1 as double precision) from produtos_estoque "
                                                            "order by setor_id").arg(Coluna)))
            if (r[1].toDouble() != base) out << QStringLiteral("%1:%2").arg(r[0].toInt()).arg(r[1].toDouble());
        out << QStringLiteral("total:%1").arg(Total(Coluna));
        return out.join(u' ');
    }
};

}  // namespace tst_uEstoque_impl

TEST_F(TEstoqueFiscalTest, AvailablePostingsOnAFiscalSectorReachItsTwin) {
    // A twin is the sector number plus 1000. A posting on the fiscal sector lowers both rows but
    // the total once, 40 - 2 = 38; a posting on 1001 stays there. 1000 is itself a fiscal sector,
    // with its twin at 2000.
    const struct {
        int Setor;
        const char* Esperado;
    } casos[] = {{1, "1:8 1001:8 total:38"}, {1001, "1001:8 total:38"}, {1000, "1000:8 2000:8 total:38"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Setor);
        Transacao.Rollback();
        Transacao.StartTransaction();
        Estoque->BaixarDisponivel(Produto, Empresa, -2, c.Setor, true);
        EXPECT_EQ(Mudancas(QStringLiteral("nestoqatual")), QLatin1String(c.Esperado));
    }
    // The default is the physical sector 1001, the twin of 1.
    EXPECT_EQ(Estoque->GetSetorPadrao(), 1001);
}

TEST_F(TEstoqueFiscalTest, BlockedEntriesOfSectorsTwoAndThreeHaveNoTwin) {
    // Sector 3 keeps the entry to itself with one journal row; sector 5 passes it on to 1005 and
    // writes two. The total takes the 4 once in both cases.
    const struct {
        int Setor;
        const char* Bloqueado;
        int Linhas;
    } casos[] = {{3, "3:4 total:4", 1}, {5, "5:4 1005:4 total:4", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Setor);
        Transacao.Rollback();
        Transacao.StartTransaction();
        Estoque->EntrarEstoqueBloqueado(Produto, Empresa, c.Setor, EncodeDate(2026, 6, 1), 4, {}, {}, QStringLiteral("NF"), 1);
        EXPECT_EQ(Mudancas(QStringLiteral("nestoqbloq")), QLatin1String(c.Bloqueado));
        EXPECT_EQ(Ler(QStringLiteral("select count(*) from movestoq where atipomov = 'E' and nqtdemov = 4")), c.Linhas);
    }
}

TEST_F(TEstoqueFiscalTest, ReservesInThePhysicalSectorWithoutWrapping) {
    NovoPedido(80);
    // Asked on fiscal sector 1, the reservation is made on 1001 alone, which then has 7 available:
    // the 8 asked next are too many.
    Estoque->_Reservar(Produto, Empresa, 3, 1, 80, true);
    EXPECT_EQ(Mudancas(QStringLiteral("nestoqreserv")), QStringLiteral("1001:3 total:3"));
    // The reason arrives alone here, without the introductory line that the strategy without pairs
    // puts before it.
    EXPECT_EQ(MensagemDe<Exception>([&] { Estoque->_Reservar(Produto, Empresa, 8, 1, 80, true); }),
              QStringLiteral("Não foi possível reservar a quantidade solicitada do produto 7 no setor 1001 pedido id 80 "
                             "porque não há quantidade suficiente no estoque ou o registro não foi encontrado"));
    // a sale of the reserved goods from fiscal sector 1
    Estoque->BaixarReservado(Produto, Empresa, -3, 1, 80);
    EXPECT_EQ(Mudancas(QStringLiteral("nestoqreserv")), QStringLiteral("total:0"));
    // 1001 gave up its 3 when they were reserved; the sale takes the reserved goods there and
    // lowers fiscal sector 1 from 10 to 7.
    EXPECT_EQ(Mudancas(QStringLiteral("nestoqatual")), QStringLiteral("1:7 1001:7 total:37"));
    EXPECT_EQ(Ler(QStringLiteral("select quant from estoq_reserv where pedido_id = 80")), 0);
}

TEST_F(TEstoqueFiscalTest, InitialisingAFiscalSectorReachesItsTwinAndTheTotalsFollowThePhysicalSectors) {
    // In the first row sector 5 is set to 6 while its twin gains 6 on top of its 10, and the total
    // adds up the physical rows: 10 + 10 + 10 + 16 + 10 = 56. Zero for sector 1 leaves those five
    // at 10, hence 50.
    const struct {
        int Setor;
        double Quant;
        const char *Atual, *Inicial;
        int LinhasGemeo;
    } casos[] = {
        {5, 6, "5:6 1005:16 total:56", "5:6 1005:6 total:6", 1},   // totals: sectors 1000 and above
        {3, 6, "3:6 total:6", "3:6 1003:6 total:6", 0},   // twin's initial column only; first of the product: totals = 6
        {1, 0, "1:0 total:50", "total:0", 0},              // nothing to write for the twin
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Setor);
        Transacao.Rollback();
        Transacao.StartTransaction();
        Estoque->_InicializeEstoque(Produto, Empresa, c.Quant, EncodeDate(2026, 1, 1), c.Setor, 1);
        EXPECT_EQ(Mudancas(QStringLiteral("nestoqatual")), QLatin1String(c.Atual));
        EXPECT_EQ(Mudancas(QStringLiteral("nestoqinicial")), QLatin1String(c.Inicial));
        // Counts the twin's journal alone: a row appears there when its available stock was
        // written, not when just its initial column was.
        EXPECT_EQ(Ler(QStringLiteral("select count(*) from movestoq where setor_id = %1").arg(c.Setor + 1000)), c.LinhasGemeo);
    }
    // a fiscal sector initialised with 0 leaves its twin to be initialised on its own
    Estoque->InicializarEstoqueSeNecessario(Produto, Empresa, 1, EncodeDate(2026, 1, 1), 0, 1);
    // The last case is still uncommitted: sector 1 has its initial stock and 1001 has no journal
    // row. The call above therefore has only the twin left to do.
    EXPECT_TRUE(Estoque->EstoqueInicializado(Produto, Empresa, 1001));
}

TEST_F(TEstoqueTest, TheMovementsOnlyStrategyLeavesTheProductTotalsOfPostingsAlone) {
    // The switch for product totals is off. It holds back the available total, while the entry of
    // blocked goods still reaches the product's nestoqbloq.
    Estoque = TEstoqueFactory::CriarEstrategia(&Database, &Transacao, true, false, false);
    Estoque->BaixarDisponivel(Produto, Empresa, 5, 1, false);
    Estoque->EntrarEstoqueBloqueado(Produto, Empresa, 1, EncodeDate(2026, 6, 1), 2, {}, {}, {}, 1);
    EXPECT_DOUBLE_EQ(Setor(1), 5);
    EXPECT_DOUBLE_EQ(Total(), 0);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqbloq")), 2);
}

TEST_F(TEstoqueFiscalTest, PriceMarkingReleasesTheTwinWithoutCheckingIt) {
    Estoque->EntrarEstoqueBloqueado(Produto, Empresa, 5, EncodeDate(2026, 6, 1), 4, {}, {}, {}, 1);
    Estoque->DisponibilizarEstoque(Produto, Empresa, 3, 5);
    // The entry put 4 in both sectors; releasing 3 leaves 1 blocked and 10 + 3 available in each,
    // and the total moves by 3 once.
    EXPECT_EQ(Mudancas(QStringLiteral("nestoqbloq")), QStringLiteral("5:1 1005:1 total:1"));
    EXPECT_EQ(Mudancas(QStringLiteral("nestoqatual")), QStringLiteral("5:13 1005:13 total:43"));
}

TEST_F(TEstoqueTest, ChangingTheInitialBalanceShiftsTheStockAndTheLaterCounts) {
    const TDateTime inicio = EncodeDate(2026, 3, 10);
    Estoque->_InicializeEstoque(Produto, Empresa, 10, inicio, 1, 1);
    // One inventory lies the day before the initial stock and one the day after, so just the
    // second depends on the balance being changed: 4 + (15 - 10) = 9.
    Executar(QStringLiteral("insert into inventarios (id, data, acodempresa) values (1, '2026-03-09', '01')"));
    Executar(QStringLiteral("insert into inventarios (id, data, acodempresa) values (2, '2026-03-11', '01')"));
    for (int inventario : {1, 2})
        Executar(QStringLiteral("insert into inventarios_items (id, inventario_id, acodproduto, quant) values (:i, :i, '7', 4)"),
                 {{QStringLiteral("i"), inventario}});
    Estoque->AlterarSaldoInicial(Produto, Empresa, 15, true, 1);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select nqtdemov from movestoq where atipomov = 'I' and setor_id = 1")), 15);
    EXPECT_DOUBLE_EQ(Setor(1), 15);
    EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqinicial")), 15);
    EXPECT_DOUBLE_EQ(Total(), 15);
    EXPECT_DOUBLE_EQ(Total(QStringLiteral("nestoqinicial")), 15);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select quant from inventarios_items where inventario_id = 1")), 4);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select quant from inventarios_items where inventario_id = 2")), 9);
    Estoque->AlterarSaldoInicial(Produto, Empresa, 15.00005, true, 1);  // the same balance: nothing moves
    EXPECT_DOUBLE_EQ(Setor(1), 15);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select quant from inventarios_items where inventario_id = 2")), 9);

    // Three refusals follow: a negative balance, a sector without initial stock and an unknown
    // product, told apart by exception type and message.
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
        [&] { Estoque->AlterarSaldoInicial(Produto, Empresa, -1, true, 1); },
        QStringLiteral("Não é possível alterar o saldo inicial do produto \"7\". Saldo inicial inválido: -1,00")));
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Estoque->AlterarSaldoInicial(Produto, Empresa, 3, true, 5); },
                                                  QStringLiteral("O estoque do produto \"7\" ainda não foi inicializado")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [&] { Estoque->AlterarSaldoInicial(QStringLiteral("99"), Empresa, 3, true, 1); },
        QStringLiteral("Produto não localizado")));
}

TEST_F(TEstoqueTest, SettingTheCurrentStockRecomputesTheInitialBalanceFromTheJournal) {
    Estoque->_InicializeEstoque(Produto, Empresa, 10, EncodeDate(2026, 3, 10), 1, 1);
    Estoque->MovimentarEstoque(Produto, Empresa, Now(), 3, 1, false, {}, {}, {}, {}, QStringLiteral("E"), 1, false, 0);
    Estoque->MovimentarEstoque(Produto, Empresa, Now(), -2, 1, false, {}, {}, {}, {}, QStringLiteral("S"), 1, false, 0);
    // Frees the sector row, which the strategy has just written, for the fixture's update.
    Transacao.Commit();
    Executar(QStringLiteral("update produtos_estoque set nestoqbloq = 0.0005 where acodproduto = 7 and setor_id = 1"));
    Transacao.StartTransaction();
    // The journal has 3 and -2 besides the initial stock, so a current stock of 20 means an
    // initial one of 20 - 1 = 19; the initial row is the one rewritten.
    Estoque->AlterarEstoqueAtual(Produto, Empresa, 20, 1);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select nqtdemov from movestoq where atipomov = 'I' and setor_id = 1")), 19);
    EXPECT_DOUBLE_EQ(Setor(1), 20);
    EXPECT_DOUBLE_EQ(Total(), 20);

    Transacao.Commit();
    // 0.0005 blocked was let through as nothing; 0.01 counts as blocked stock and stops the
    // change.
    Executar(QStringLiteral("update produtos_estoque set nestoqbloq = 0.01 where acodproduto = 7 and setor_id = 1"));
    Transacao.StartTransaction();
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Estoque->AlterarEstoqueAtual(Produto, Empresa, 5, 1); },
        QStringLiteral("Erro: Não é possível realizar operação quando há estoque bloqueado para o produto. Verifique e "
                       "tente novamente")));
}

TEST_F(TEstoqueTest, WritingOffAnOrderPostsEachGoodsProductOnceInTheOrdersCompany) {
    NovoProduto(8, {1});
    // Product 8 no longer counts as goods, so its line on the order must leave no posting.
    Executar(QStringLiteral("update produtos set tipoproduto = '2' where acodproduto = 8"));
    // The same code in another company must not double the lines.
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, tipoproduto) values ('02', 7, '1')"));
    NovoPedido(42);
    int id = 0;
    // Two lines of product 7, 2 + 3, are to become a single posting of -5.
    for (const auto& [produto, qtde] : {std::pair{7, 2}, {7, 3}, {8, 1}})
        Executar(QStringLiteral("insert into itemspedido (id, item_id, pedido_id, produto_id, qtde, status) values (:i, :i, 42, :p, :q, 'E')"),
                 {{QStringLiteral("i"), ++id}, {QStringLiteral("p"), produto}, {QStringLiteral("q"), qtde}});
    Definir(1, 10);
    Estoque->BaixarEstoqueDoPedido(42, true, 9);
    EXPECT_DOUBLE_EQ(Setor(1), 5);
    EXPECT_DOUBLE_EQ(Total(), 5);
    const auto journal = Linhas(QStringLiteral("select atipomov, aobservacao, acodusuario from movestoq"));
    ASSERT_EQ(journal.size(), 1);
    EXPECT_EQ(journal[0][0].toString(), QStringLiteral("S"));
    // The order's number is padded to six digits.
    EXPECT_EQ(journal[0][1].toString(), QStringLiteral("FINAL. OF. PED. Nº 000042"));
    EXPECT_EQ(journal[0][2].toInt(), 9);
    EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select nqtdemov from movestoq")), -5);
}

TEST_F(TEstoqueTest, ReservingAnOrderTakesOnlyItsOpenGoodsLines) {
    NovoProduto(8, {1});
    Executar(QStringLiteral("update produtos set tipoproduto = '3' where acodproduto = 8"));
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, tipoproduto) values ('02', 7, '1')"));
    Definir(1, 10);
    // The 2 expected for an open order come from the first line alone: the second has status C and
    // the third is a product of type 3. With the limit on and 1 in stock, 1 is reserved instead of
    // the call failing.
    const struct {
        const char* Caso;
        const char* Status;
        const char* Faturado;
        bool Limitar;
        double Reservado;
    } casos[] = {
        {"open order", "A", "F", false, 2},
        {"open order, limited to 1 available", "A", "F", true, 1},
        {"invoiced order", "A", "T", false, 0},
        {"cancelled order", "C", "F", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Undoes the last case's reservation, so its rows no longer lock product 7 when Definir
        // writes.
        Transacao.Rollback();
        // Items go before the orders they point to.
        Executar(QStringLiteral("delete from itemspedido"));
        Executar(QStringLiteral("delete from pedidos"));
        Definir(1, c.Limitar ? 1 : 10);
        Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa, estacao_id, status, lfaturado) "
                                "values (60, 60, '01', 3, :s, :f)"),
                 {{QStringLiteral("s"), QString::fromLatin1(c.Status)}, {QStringLiteral("f"), QString::fromLatin1(c.Faturado)}});
        const struct {
            int Produto;
            double Qtde;
            const char* Status;
        } linhas[] = {{7, 2, "E"}, {7, 5, "C"}, {8, 1, "E"}};
        int id = 0;
        for (const auto& l : linhas)
            Executar(QStringLiteral("insert into itemspedido (id, item_id, pedido_id, produto_id, qtde, status) values (:i, :i, 60, :p, :q, :s)"),
                     {{QStringLiteral("i"), ++id}, {QStringLiteral("p"), l.Produto}, {QStringLiteral("q"), l.Qtde},
                      {QStringLiteral("s"), QString::fromLatin1(l.Status)}});
        Transacao.StartTransaction();
        Estoque->ReservarPeloPedido(60, true, c.Limitar);
        EXPECT_DOUBLE_EQ(Setor(1, QStringLiteral("nestoqreserv")), c.Reservado);
        // The sum over no rows is NULL, turned into 0 for the cases that reserve nothing.
        EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select coalesce(sum(quant), 0) from estoq_reserv where pedido_id = 60")),
                         c.Reservado);
        EXPECT_DOUBLE_EQ(Ler(QStringLiteral("select nestoqreserv from produtos_estoque where acodproduto = 8")), 0);
    }
    EXPECT_TRUE(QdTeste::Lanca<EAssertionFailed>([&] { Estoque->ReservarPeloPedido(0, true, false); },
                                                 QStringLiteral("pPedidoId não pode ser zero")));
}
