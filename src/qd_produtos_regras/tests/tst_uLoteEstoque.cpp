#include <uEstoque.h>
#include <uLoteEstoque.h>

#include <IB.h>
#include <IBDatabase.h>
#include <QdFixtureBanco.h>
#include <QdTesting.h>
#include <dmSequencias.h>

#include <SysUtils.h>

#include <QHash>
#include <QScopeGuard>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

namespace tst_uLoteEstoque_impl {

struct TLinhaCaso {
    const char* Produto;
    const char* Empresa;
    int Setor;
    bool Falha;
};

// The batch over lines whose postings only note their position (and fail
// when told to): what ran, in order, and the message that came out.
QString Aplicar(std::initializer_list<TLinhaCaso> Linhas, QString& Mensagem) {
    TLoteEstoque lote;
    QStringList feitas;
    int n = 0;
    for (const TLinhaCaso& l : Linhas)
        lote.Adicionar(QString::fromLatin1(l.Produto), QString::fromLatin1(l.Empresa), l.Setor, [&feitas, l, i = n++] {
            feitas << QString::number(i);
            if (l.Falha)
                throw Exception(
                    QStringLiteral("Falhou a linha %1 (produto %2)").arg(i).arg(QString::fromLatin1(l.Produto)));
        });
    Mensagem.clear();
    try {
        lote.Aplicar();
    } catch (const Exception& e) {
        Mensagem = e.Message();
    }
    EXPECT_TRUE(lote.Vazio());
    return feitas.join(u' ');
}

}  // namespace tst_uLoteEstoque_impl

using namespace tst_uLoteEstoque_impl;

TEST(TLoteEstoque, PostsByProductCompanyAndSectorKeepingTheDocumentsOrderWithinAKey) {
    const struct {
        const char* Caso;
        std::initializer_list<TLinhaCaso> Linhas;
        const char* Feitas;
    } casos[] = {
        {"two products in reverse", {{"B", "1", 1, false}, {"A", "1", 1, false}}, "1 0"},
        {"already in order", {{"A", "1", 1, false}, {"B", "1", 1, false}}, "0 1"},
        {"a product twice stays in its lines' order",
         {{"C", "1", 1, false}, {"A", "1", 1, false}, {"C", "1", 1, false}, {"A", "1", 1, false}},
         "1 3 0 2"},
        {"sectors of one product", {{"A", "1", 5, false}, {"A", "1", 1, false}, {"A", "1", 4, false}}, "1 2 0"},
        {"companies before sectors", {{"A", "2", 1, false}, {"A", "1", 9, false}}, "1 0"},
        {"a code read from a fixed-width column is the typed one",
         {{"000012  ", "1", 1, false}, {"000011", "1", 1, false}, {"000012", "1", 1, false}},
         "1 0 2"},
        {"codes compare as text, as every save compares them", {{"9", "1", 1, false}, {"10", "1", 1, false}}, "1 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QString mensagem;
        EXPECT_EQ(Aplicar(c.Linhas, mensagem), QLatin1String(c.Feitas));
        EXPECT_EQ(mensagem, QString());
    }
}

TEST(TLoteEstoque, RefusesWithTheEarliestLineOfTheDocumentThatFails) {
    const struct {
        const char* Caso;
        std::initializer_list<TLinhaCaso> Linhas;
        const char* Feitas;
        const char* Mensagem;
    } casos[] = {
        {"the one failing line", {{"B", "1", 1, false}, {"A", "1", 1, true}}, "1 0", "Falhou a linha 1 (produto A)"},
        // A runs first, fails, and only the earlier line B is still tried.
        {"a later line fails first in the batch",
         {{"C", "1", 1, true}, {"B", "1", 1, false}, {"A", "1", 1, true}},
         "2 1 0",
         "Falhou a linha 0 (produto C)"},
        {"lines after the failure are left",
         {{"A", "1", 1, true}, {"B", "1", 1, false}},
         "0",
         "Falhou a linha 0 (produto A)"},
        {"the second line of a product",
         {{"A", "1", 1, false}, {"A", "1", 1, true}, {"B", "1", 1, false}},
         "0 1",
         "Falhou a linha 1 (produto A)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QString mensagem;
        EXPECT_EQ(Aplicar(c.Linhas, mensagem), QLatin1String(c.Feitas));
        EXPECT_EQ(mensagem, QLatin1String(c.Mensagem));
    }
}

namespace tst_uLoteEstoque_impl {

const QString EmpresaDosPedidos = QStringLiteral("01");

// Products 11 and 12 in sector 1 with 100 each, every change of a stock row
// traced.
class TLoteEstoqueBancoTest : public QdFixtureBanco {
protected:
    TLoteEstoqueBancoTest() {
        for (int p : {11, 12}) {
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, tipoproduto, nestoqatual) "
                                    "values ('01', :p, '0', 100)"),
                     {{QStringLiteral("p"), p}});
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                    "values ('01', :p, 1, 100)"),
                     {{QStringLiteral("p"), p}});
        }
        RastrearEstoque();
    }

    void NovoPedido(int Id, std::initializer_list<std::pair<int, double>> Linhas) {
        Executar(QStringLiteral("insert into pedidos (id, numero, acodempresa, estacao_id, status, lfaturado) "
                                "values (:i, :i, '01', 3, 'A', 'F')"),
                 {{QStringLiteral("i"), Id}});
        int item = 0;
        for (const auto& [produto, qtde] : Linhas)
            Executar(QStringLiteral("insert into itemspedido (id, item_id, pedido_id, produto_id, qtde, status) "
                                    "values (:id, :item, :pedido, :p, :q, 'E')"),
                     {{QStringLiteral("id"), Id * 10 + ++item},
                      {QStringLiteral("item"), item},
                      {QStringLiteral("pedido"), Id},
                      {QStringLiteral("p"), produto},
                      {QStringLiteral("q"), qtde}});
    }
    double Coluna(int Produto, const char* Coluna) {
        return Consultar(
                   QStringLiteral("select cast(%1 as double precision) from produtos_estoque where acodproduto = :p "
                                  "and setor_id = 1")
                       .arg(QLatin1String(Coluna)),
                   {{QStringLiteral("p"), Produto}})[0][0]
            .toDouble();
    }
    // Runs Acao on a station of its own (its attachment, a transaction of
    // Parametros) and commits; the message that refused it, or empty.
    QString Estacao(const QString& Parametros, const std::function<void(IEstoque&)>& Acao) {
        try {
            TIBDatabase db;
            db.SetDatabaseName(CaminhoBanco());
            db.Params().Add(QStringLiteral("user_name=QUINDORA"));
            TIBTransaction tra;
            tra.SetDefaultDatabase(&db);
            db.SetDefaultTransaction(&tra);
            tra.Params().SetText(Parametros);
            db.Open();
            tra.StartTransaction();
            IEstoquePtr estoque = TEstoqueFactory::CriarEstrategia(&db, &tra, true, true, false);
            try {
                Acao(*estoque);
                tra.Commit();
            } catch (...) {
                tra.Rollback();
                throw;
            }
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
};

// Polls what the trace shows until Pronto holds (15 s at most): the stations
// run on their own.
bool Aguardar(const std::function<bool()>& Pronto) {
    for (int i = 0; i < 3000 && !Pronto(); ++i) QThread::msleep(5);
    return Pronto();
}

}  // namespace tst_uLoteEstoque_impl

// Each save that posts an order's lines writes the stock rows product by
// product, whatever the order of its lines.
TEST_F(TLoteEstoqueBancoTest, EverySaveOfAnOrdersLinesWritesTheStockRowsInProductOrder) {
    NovoPedido(61, {{12, 2}, {11, 3}});
    const struct {
        const char* Caso;
        std::function<void(IEstoque&)> Salvar;
    } casos[] = {
        {"reserving the order", [](IEstoque& E) { E.ReservarPeloPedido(61, true, false); }},
        {"cancelling its reservations",
         [](IEstoque& E) {
             E.ReservarPeloPedido(61, true, false);
             E.CancelarReservasDoPedido(EmpresaDosPedidos, 61);
         }},
        {"writing the order off", [](IEstoque& E) { E.BaixarEstoqueDoPedido(61, true, 9); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from rastro_estoque"));
        const QString parametros = QStringLiteral("read_committed\nrec_version\nnowait");
        ASSERT_EQ(Estacao(parametros, c.Salvar), QString());
        const QString escritas = EscritasDeEstoque().join(u' ');
        EXPECT_TRUE(escritas == QLatin1String("11 12") || escritas == QLatin1String("11 12 11 12"))
            << escritas.toStdString();
        Executar(QStringLiteral("delete from estoq_reserv"));
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 100, nestoqreserv = 0"));
    }
}

// Two stations reserve two orders of the same two products, their lines in
// opposite order (61: 11 then 12; 62: 12 then 11). Station 1 is held right
// after writing product 11 (a trigger waits there on a row the test holds)
// until station 2 has either written 12 or is waiting for 11; then both go
// on. Taken in the lines' order they would hold one row each and wait for
// the other's until one gave up; in product order the second only waits.
TEST_F(TLoteEstoqueBancoTest, TwoSavesWithTheirLinesInOppositeOrderBothGoThrough) {
    NovoPedido(61, {{11, 2}, {12, 3}});
    NovoPedido(62, {{12, 5}, {11, 7}});
    Executar(QStringLiteral("create table porteira (id integer primary key, n integer)"));
    Executar(QStringLiteral("insert into porteira values (1, 0)"));
    Executar(
        QStringLiteral("create trigger porteira_11 for produtos_estoque after update position 10 as begin "
                       "if (trim(new.acodproduto) = '11') then update porteira set n = n + 1 where id = 1; end"));
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    EsperaRegistroOcupado = 3000;
    const QString parametros = ParametrosSessaoDisputada();

    std::optional<QdTeste::TEstacaoOcupando> porteira;
    porteira.emplace(Parametros(), QStringLiteral("update porteira set n = n where id = 1"));
    QString erro1, erro2;
    std::thread estacao1, estacao2;
    // However the test ends, the stations go on and are waited for.
    const auto fim = qScopeGuard([&] {
        porteira.reset();
        for (std::thread* t : {&estacao1, &estacao2})
            if (t->joinable()) t->join();
    });
    estacao1 =
        std::thread([&] { erro1 = Estacao(parametros, [](IEstoque& E) { E.ReservarPeloPedido(61, true, false); }); });
    const auto linhas = [&](const QString& Onde) {
        return Consultar(QStringLiteral("select tr, produto, fase from rastro_estoque where %1 order by id").arg(Onde));
    };
    QList<fb::Row> primeira;
    ASSERT_TRUE(Aguardar([&] { return !(primeira = linhas(QStringLiteral("fase = 'a'"))).isEmpty(); }));
    ASSERT_EQ(primeira[0][1].toString(), QStringLiteral("11"));
    const qint64 tr1 = primeira[0][0].toLongLong();

    estacao2 =
        std::thread([&] { erro2 = Estacao(parametros, [](IEstoque& E) { E.ReservarPeloPedido(62, true, false); }); });
    const QString daOutra = QStringLiteral("tr <> %1").arg(tr1);
    const bool pronta = Aguardar([&] {
        const QList<fb::Row> r = linhas(daOutra);
        if (r.isEmpty()) return false;
        if (r[0][1].toString() == u"11") return true;  // waiting for station 1's row
        for (const fb::Row& l : r)
            if (l[1].toString() == u"12" && l[2].toString() == u"a") return true;  // holds 12
        return false;
    });
    porteira.reset();
    estacao1.join();
    estacao2.join();
    EXPECT_TRUE(pronta);
    EXPECT_EQ(erro1, QString());
    EXPECT_EQ(erro2, QString());
    EXPECT_DOUBLE_EQ(Coluna(11, "nestoqreserv"), 9);
    EXPECT_DOUBLE_EQ(Coluna(11, "nestoqatual"), 91);
    EXPECT_DOUBLE_EQ(Coluna(12, "nestoqreserv"), 8);
    EXPECT_DOUBLE_EQ(Coluna(12, "nestoqatual"), 92);
}

// One product in two sectors, posted by two stations in crossed order: a
// save of both sectors (1 then 2, as the batch orders them) and a transfer
// from sector 2 to sector 1. Station 1 is held right after writing sector 1
// until station 2 either holds sector 2 or waits for the product's row. Had
// the sector rows been taken before the product's, each would hold a row the
// other waits for until one gave up; taking the product's row first, the
// second only waits. Every transaction's first stock write is the product's.
TEST_F(TLoteEstoqueBancoTest, TwoSavesOfOneProductInCrossedSectorsBothGoThrough) {
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                            "values ('01', 11, 2, 100)"));
    for (int setor : {1, 2})
        Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                                "setor_id, estoqueatual) values ('2026-12-01', '01', 11, 100, 'I', :s, 0)"),
                 {{QStringLiteral("s"), setor}});
    Executar(QStringLiteral("update produtos set nestoqatual = 200 where acodproduto = 11"));
    Executar(QStringLiteral("create table porteira (id integer primary key, n integer)"));
    Executar(QStringLiteral("insert into porteira values (1, 0)"));
    Executar(QStringLiteral("create trigger porteira_setor_1 for produtos_estoque after update position 10 as begin "
                            "if (new.setor_id = 1) then update porteira set n = n + 1 where id = 1; end"));
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    EsperaRegistroOcupado = 3000;
    const QString parametros = ParametrosSessaoDisputada();
    const TDateTime dia = EncodeDate(2026, 12, 13);

    Executar(QStringLiteral("delete from rastro_estoque"));
    std::optional<QdTeste::TEstacaoOcupando> porteira;
    porteira.emplace(Parametros(), QStringLiteral("update porteira set n = n where id = 1"));
    QString erro1, erro2;
    std::thread estacao1, estacao2;
    const auto fim = qScopeGuard([&] {
        porteira.reset();
        for (std::thread* t : {&estacao1, &estacao2})
            if (t->joinable()) t->join();
    });
    estacao1 = std::thread([&] {
        erro1 = Estacao(parametros, [dia](IEstoque& E) {
            TLoteEstoque lote;
            for (int setor : {2, 1})
                lote.Adicionar(QStringLiteral("11"), EmpresaDosPedidos, setor, [&E, dia, setor] {
                    E.MovimentarEstoque(QStringLiteral("11"), EmpresaDosPedidos, dia, -1, setor, true, {}, {}, {}, {},
                                        QStringLiteral("VENDA"), 9, false, 0);
                });
            lote.Aplicar();
        });
    });
    const auto linhas = [&](const QString& Onde) {
        return Consultar(QStringLiteral("select tr, setor, fase from rastro_estoque where %1 order by id").arg(Onde));
    };
    QList<fb::Row> setor1;
    ASSERT_TRUE(Aguardar([&] { return !(setor1 = linhas(QStringLiteral("fase = 'a' and setor = 1"))).isEmpty(); }));
    const qint64 tr1 = setor1[0][0].toLongLong();

    estacao2 = std::thread([&] {
        erro2 = Estacao(parametros, [](IEstoque& E) {
            E.TransferirEntreSetores(QStringLiteral("11"), EmpresaDosPedidos, 2, 1, 5, 9, QStringLiteral("TRANSF"),
                                     false);
        });
    });
    const QString daOutra = QStringLiteral("tr <> %1").arg(tr1);
    const bool pronta = Aguardar([&] {
        for (const fb::Row& l : linhas(daOutra)) {
            if (l[1].isNull()) return true;  // at the product's row
            if (l[1].toInt() == 2 && l[2].toString() == u"a") return true;  // holds sector 2
        }
        return false;
    });
    porteira.reset();
    estacao1.join();
    estacao2.join();
    EXPECT_TRUE(pronta);
    EXPECT_EQ(erro1, QString());
    EXPECT_EQ(erro2, QString());
    const auto setor = [&](int S) {
        return Consultar(QStringLiteral("select cast(nestoqatual as double precision) from produtos_estoque "
                                        "where acodproduto = 11 and setor_id = :s"),
                         {{QStringLiteral("s"), S}})[0][0]
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(setor(1), 104);
    EXPECT_DOUBLE_EQ(setor(2), 94);
    // In each transaction the product's row came before any sector's.
    QHash<qint64, bool> primeiraFoiOProduto;
    for (const fb::Row& l : linhas(QStringLiteral("fase = 'a'")))
        if (!primeiraFoiOProduto.contains(l[0].toLongLong())) primeiraFoiOProduto.insert(l[0].toLongLong(), l[1].isNull());
    EXPECT_EQ(primeiraFoiOProduto.size(), 2);
    for (auto i = primeiraFoiOProduto.cbegin(); i != primeiraFoiOProduto.cend(); ++i)
        EXPECT_TRUE(i.value()) << "transaction " << i.key();
}

// Taken in product order, a save short of several products still names the
// first of its lines that is short, as it did taking them in its lines' order.
TEST_F(TLoteEstoqueBancoTest, AShortSaveNamesItsFirstShortLine) {
    NovoPedido(61, {{12, 500}, {11, 500}});
    NovoPedido(62, {{12, 5}, {11, 500}});
    const struct {
        int Pedido;
        const char* Produto;
    } casos[] = {{61, "12"}, {62, "11"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Pedido);
        const QString erro = Estacao(QStringLiteral("read_committed\nrec_version\nnowait"),
                                     [&](IEstoque& E) { E.ReservarPeloPedido(c.Pedido, true, false); });
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Ocorreu um erro tentando reservar o estoque do produto %1 pedido id %2")
                                        .arg(QLatin1String(c.Produto))
                                        .arg(c.Pedido)))
            << erro.toStdString();
        EXPECT_DOUBLE_EQ(Coluna(11, "nestoqatual"), 100);
        EXPECT_DOUBLE_EQ(Coluna(12, "nestoqatual"), 100);
    }
}
