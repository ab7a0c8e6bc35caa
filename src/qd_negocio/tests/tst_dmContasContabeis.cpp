#include "BancoNegocio.h"

#include <dmContasContabeis.h>
#include <uAppCore.h>

#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>

#include <DBClient.h>
#include <IB.h>

#include <QDate>

#include <gtest/gtest.h>

#include <atomic>
#include <exception>
#include <thread>

namespace tst_dmContasContabeis_impl {

TDateTime Dia(int Ano, int Mes, int DiaDoMes) { return EncodeDate(Word(Ano), Word(Mes), Word(DiaDoMes)); }

// A small chart, the same row ids in every test: the CICC cache lives as
// long as the process and must never hold an id another test lacks.
class TContasContabeisTest : public TBancoNegocio {
protected:
    TContasContabeisTest() {
        struct {
            int Id;
            const char* Codigo;
            const char* Nome;
            const char* Tipo;
            const char* Classe;
            int Mae;  // 0: root
            const char* CICC;
        } const contas[] = {
            {1, "1", "ATIVO", "D", "S", 0, "1"},
            {2, "1.1", "CIRCULANTE", "D", "S", 1, "1.1"},
            {3, "1.1.01", "DISPONÍVEL", "D", "S", 2, "1.1.01"},
            {4, "1.1.01.001", "CAIXA", "D", "A", 3, nullptr},
            {5, "1.1.01.002", "BANCO", "D", "A", 3, nullptr},
            {6, "1.1.02", "CLIENTES", "D", "S", 2, "1.1.02"},
            {7, "2", "PASSIVO", "C", "S", 0, "2"},
            {8, "2.1", "CIRCULANTE", "C", "S", 7, "2.1"},
            {9, "2.1.01", "FORNECEDORES", "C", "S", 8, "2.1.01"},
        };
        for (const auto& c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id, codigo_cicc) values (:i, :c, :n, :t, :s, :m, :x)"),
                     {{QStringLiteral("i"), c.Id},
                      {QStringLiteral("c"), QString::fromUtf8(c.Codigo)},
                      {QStringLiteral("n"), QString::fromUtf8(c.Nome)},
                      {QStringLiteral("t"), QString::fromLatin1(c.Tipo)},
                      {QStringLiteral("s"), QString::fromLatin1(c.Classe)},
                      {QStringLiteral("m"), c.Mae ? QVariant(c.Mae) : QVariant()},
                      {QStringLiteral("x"), c.CICC ? QVariant(QString::fromLatin1(c.CICC)) : QVariant()}});
        Executar(QStringLiteral("alter sequence GEN_CONTAS_CTB_ID restart with 100"));
        Executar(QStringLiteral("insert into tabela_cicc (codigo, descricao) values ('1.1.01', 'Disponível')"));
    }

    // Debit Debito and credit Credito (row ids, 0: none) on Data for company Empresa.
    void Lancar(TDateTime Data, double Valor, int Debito, int Credito, int Empresa = 1) {
        Executar(QStringLiteral("insert into contas_contabeis_lanc (codempresa, data, valor, conta_deb_id, "
                                "conta_cred_id) values (:e, :d, :v, :db, :cr)"),
                 {{QStringLiteral("e"), Empresa},
                  {QStringLiteral("d"), QDate(1899, 12, 30).addDays(qint64(Data.Value()))},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("db"), Debito ? QVariant(Debito) : QVariant()},
                  {QStringLiteral("cr"), Credito ? QVariant(Credito) : QVariant()}});
    }
    qint64 Contar(const QString& Codigo) {
        return Consultar(QStringLiteral("select count(*) from contas_contabeis where codigo = :c"),
                         {{QStringLiteral("c"), Codigo}})
            .at(0)
            .at(0)
            .toLongLong();
    }
};

// Codes are trimmed and bound: a quote in a typed code finds nothing instead of breaking the statement.
TEST_F(TContasContabeisTest, LookUpsByCodeAnswerEmptyForUnknownCodes) {
    struct {
        const char* Codigo;
        int RowID;
        const char* Nome;
        const char* Mae;
        const char* NomeMae;
        bool Analitica;
    } const casos[] = {
        {"1.1.01.001", 4, "CAIXA", "1.1.01", "DISPONÍVEL", true},
        {" 1.1.01 ", 3, "DISPONÍVEL", "1.1", "CIRCULANTE", false},
        {"1", 1, "ATIVO", "", "", false},
        {"9.9", -1, "", "", "", false},
        {"1.1' or '1'='1", -1, "", "", "", false},
        {"1.1.01.001.0000000000.0000000000.0000000000.0000000000.0000000000.0000000000.0000000000.00", -1, "", "", "",
         false},  // longer than the column
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        const QString Codigo = QString::fromUtf8(c.Codigo);
        EXPECT_EQ(TContasContabeis::ObterRowID(Codigo), c.RowID);
        EXPECT_EQ(TContasContabeis::ObterNome(Codigo), QString::fromUtf8(c.Nome));
        EXPECT_EQ(TContasContabeis::ObterCodigoMae(Codigo), QString::fromUtf8(c.Mae));
        EXPECT_EQ(TContasContabeis::ObterNomeMae(Codigo), QString::fromUtf8(c.NomeMae));
        EXPECT_EQ(TContasContabeis::EhAnalitica(Codigo), c.Analitica);
    }
    EXPECT_EQ(TContasContabeis::ObterCodigo(5), QStringLiteral("1.1.01.002"));
    EXPECT_EQ(TContasContabeis::ObterCodigo(555), QString());
    EXPECT_EQ(TContasContabeis::ObterDescricaoCICC(QStringLiteral(" 1.1.01")), QString::fromUtf8("Disponível"));
    EXPECT_EQ(TContasContabeis::ObterDescricaoCICC(QStringLiteral("7")), QString());
}

TEST_F(TContasContabeisTest, FullNameClimbsToTheRoot) {
    EXPECT_EQ(TContasContabeis::ObterNomeCompleto(QStringLiteral("1.1.01.002")),
              QString::fromUtf8("ATIVO / CIRCULANTE / DISPONÍVEL / BANCO"));
    EXPECT_EQ(TContasContabeis::ObterNomeCompletoPorID(7), QStringLiteral("PASSIVO"));
    EXPECT_EQ(TContasContabeis::ObterNomeCompleto(QStringLiteral("9.9")), QString());
    EXPECT_EQ(TContasContabeis::ObterNomeCompletoPorID(555), QString());
}

TEST_F(TContasContabeisTest, BalancesOfUnknownCodesAreZeroAndMovementIsTheDifferenceOfBalances) {
    Lancar(Dia(2024, 2, 28), 100, 4, 9);
    Lancar(Dia(2024, 2, 29), 10, 4, 9);  // a leap day: still before March
    Lancar(Dia(2024, 3, 1), 5, 4, 9);
    Lancar(Dia(2024, 3, 31), 20, 9, 4);
    Lancar(Dia(2024, 4, 1), 1000, 4, 9);
    Lancar(Dia(2024, 3, 15), 7000, 4, 9, 2);  // another company
    EXPECT_EQ(TContasContabeis::ObterSaldo(QStringLiteral("9.9"), Dia(2024, 3, 31)), 0);
    EXPECT_EQ(TContasContabeis::ObterSaldo(QStringLiteral("1.1.01.001"), Dia(2024, 2, 29)), 110);
    EXPECT_EQ(TContasContabeis::ObterSaldo(QStringLiteral("1.1.01.001"), Dia(2024, 3, 31)), 95);
    EXPECT_EQ(TContasContabeis::ObterSaldo(QStringLiteral("1"), Dia(2024, 3, 31)), 95);       // the subtree
    EXPECT_EQ(TContasContabeis::ObterSaldo(QStringLiteral("2.1.01"), Dia(2024, 3, 31)), 95);  // credit nature
    EXPECT_EQ(TContasContabeis::ObterMovimentoPeriodo(QStringLiteral("1.1.01.001"), Dia(2024, 3, 1), Dia(2024, 3, 31)),
              -15);
    EXPECT_EQ(TContasContabeis::ObterSaldoPorID(555, Dia(2024, 3, 31)), 0);
}

TEST_F(TContasContabeisTest, DescendantsAndAvailableFunds) {
    struct {
        const char* Ancestral;
        const char* Codigo;
        bool Descendente;
    } const casos[] = {
        {"1.1", "1.1", false},           {"1", "1.1.01.002", true}, {"1.1.01.002", "1", false},
        {"1.1.02", "1.1.01.001", false}, {"1", "9.9", false},       {"9.9", "1.1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Ancestral) + " / " + c.Codigo);
        EXPECT_EQ(TContasContabeis::EhContaDescendente(QString::fromLatin1(c.Ancestral), QString::fromLatin1(c.Codigo)),
                  c.Descendente);
    }
    EXPECT_TRUE(TContasContabeis::EhContaDisponivel(QStringLiteral(" 1.1.01.002")));
    EXPECT_TRUE(TContasContabeis::EhContaDisponivel(QStringLiteral("1.1.01")));
    EXPECT_FALSE(TContasContabeis::EhContaDisponivel(QStringLiteral("1.1.02")));
}

TEST_F(TContasContabeisTest, ChildrenOfACICCCodeAsAnInList) {
    EXPECT_EQ(TContasContabeis::ObterCodigosFilhosCICC(QStringLiteral("1.1.01")),
              QStringLiteral("'1.1.01.001','1.1.01.002'"));
    EXPECT_EQ(TContasContabeis::ObterCodigosFilhosCICC(QStringLiteral("2.1.01")), QString());
    EXPECT_EQ(TContasContabeis::ObterCodigosFilhosCICC(QStringLiteral("1.1.01' or '1'='1")), QString());
}

TEST_F(TContasContabeisTest, CICCCacheKeepsTheFirstAnswerAndUnmappedCodesRaise) {
    EXPECT_EQ(TContasContabeis::ObterIDPorCICC(QStringLiteral("1.1.02")), 6);
    Executar(QStringLiteral("update contas_contabeis set codigo_cicc = null where row_id = 6"));
    Executar(QStringLiteral("update contas_contabeis set codigo_cicc = '1.1.02' where row_id = 5"));
    EXPECT_EQ(TContasContabeis::ObterIDPorCICC(QStringLiteral("1.1.02")), 6);
    EXPECT_EQ(TContasContabeis::ObterCodigoPorCICC(QStringLiteral("1.1.02")), QStringLiteral("1.1.02"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>(
        [] { TContasContabeis::ObterIDPorCICC(QStringLiteral("9.9.99")); },
        QString::fromUtf8("Conta correspondente ao CICC 9.9.99 não foi localizada. Por favor atualize o plano de "
                          "contas e tente novamente")));
}

TEST_F(TContasContabeisTest, FindByKeyTakesACodeWhileCheckExistTakesARowId) {
    TContasContabeis Contas;
    ASSERT_TRUE(Contas.FindByKey(QStringLiteral("1.1.01")));
    EXPECT_EQ(Contas.GetRowID(), 3);
    EXPECT_EQ(Contas.GetNome(), QString::fromUtf8("DISPONÍVEL"));
    EXPECT_EQ(Contas.GetCodigoCICC(), QStringLiteral("1.1.01"));
    EXPECT_FALSE(Contas.FindByKey(QStringLiteral("1.1.01' or '1'='1")));
    EXPECT_TRUE(Contas.CheckExist(3));
    EXPECT_TRUE(Contas.CheckExist(QStringLiteral("3")));
    EXPECT_FALSE(Contas.CheckExist(QStringLiteral("1.1.01")));
    EXPECT_FALSE(Contas.CheckExist(QStringLiteral("3' or '1'='1")));
    ASSERT_TRUE(Contas.FindByRowID(9));
    EXPECT_EQ(Contas.GetCodigo(), QStringLiteral("2.1.01"));
    EXPECT_TRUE(Contas.FindAll(QStringLiteral("nome"), 3));
    EXPECT_EQ(Contas.RecordCount(), 9);
}

TEST_F(TContasContabeisTest, PersonAccountsAreCreatedOnceUnderTheirParents) {
    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    TIBDatabase& Db = Sessao->GetDatabase();
    TIBTransaction& Tr = Sessao->GetTransaction();
    const int Cliente = TContasContabeis::CriarContaCliente(Db, Tr, 123);
    const int Fornecedor = TContasContabeis::CriarContaFornecedor(Db, Tr, 45);
    EXPECT_EQ(TContasContabeis::CriarContaPessoa(Db, Tr, 123, QStringLiteral("1.1.02")), Cliente);
    EXPECT_EQ(TContasContabeis::CriarContaFornecedor(Db, Tr, 45), Fornecedor);
    Sessao->Commit();

    struct {
        int RowID;
        const char* Codigo;
        const char* Nome;
        const char* Tipo;
        int Mae;
    } const casos[] = {{Cliente, "1.1.02.0000123", "C-0000123", "D", 6},
                       {Fornecedor, "2.1.01.0000045", "F-0000045", "C", 9}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        const auto Linhas = Consultar(
            QStringLiteral("select codigo, nome, tipo, classificacao, conta_mae_id, sistema, invisivel, dt_abertura "
                           "from contas_contabeis where row_id = :r"),
            {{QStringLiteral("r"), c.RowID}});
        ASSERT_EQ(Linhas.size(), 1);
        const auto& L = Linhas.at(0);
        EXPECT_EQ(L.at(0).toString(), QString::fromLatin1(c.Codigo));
        EXPECT_EQ(L.at(1).toString(), QString::fromLatin1(c.Nome));
        EXPECT_EQ(L.at(2).toString(), QString::fromLatin1(c.Tipo));
        EXPECT_EQ(L.at(3).toString(), QStringLiteral("A"));
        EXPECT_EQ(L.at(4).toInt(), c.Mae);
        EXPECT_EQ(L.at(5).toString(), QStringLiteral("T"));
        EXPECT_EQ(L.at(6).toString(), QStringLiteral("T"));
        EXPECT_FALSE(L.at(7).isNull());
        EXPECT_EQ(Contar(QString::fromLatin1(c.Codigo)), 1);
    }
}

// Two stations: the first has inserted the account and not committed yet.
// The second must neither insert a second account nor wait on a nowait
// transaction: it is told to try again, and then gets the first one's row.
TEST_F(TContasContabeisTest, TwoStationsCreatingTheSameAccountEndWithOneRow) {
    const QString Codigo = QStringLiteral("1.1.02.0000123");
    TContasContabeis::ObterIDPorCICC(TContasContabeis::CICCClientes);
    IConnectionSessionPtr A = NovaSessaoIniciada();
    const int IdA = TContasContabeis::CriarContaCliente(A->GetDatabase(), A->GetTransaction(), 123);

    const fb::ConnectParams p = Parametros();
    std::unique_ptr<TConnection> EstacaoB = TConnection::CriarConexao(p.database, p.user, p.password);
    IConnectionSessionPtr B = EstacaoB->NovaSessao();
    B->StartTransaction();
    EXPECT_TRUE(QdTeste::Lanca<EOperationError>(
        [&] { TContasContabeis::CriarContaCliente(B->GetDatabase(), B->GetTransaction(), 123); },
        QString::fromUtf8("A conta contábil 1.1.02.0000123 está sendo criada em outra estação. Aguarde um instante "
                          "e tente novamente.")));
    A->Commit();
    EXPECT_EQ(TContasContabeis::CriarContaCliente(B->GetDatabase(), B->GetTransaction(), 123), IdA);
    B->Commit();
    EXPECT_EQ(Contar(Codigo), 1);
}

// Two stations in waiting transactions, each on its own thread: the second
// looks first (and sees nothing: the first has not committed), then inserts
// and waits on the first's row. Once the first commits, the second gets the
// first's account instead of a second one.
TEST_F(TContasContabeisTest, AStationWaitingOnTheOtherGetsItsAccountOnceCommitted) {
    TContasContabeis::ObterIDPorCICC(TContasContabeis::CICCClientes);  // the worker needs no shared connection
    IConnectionSessionPtr A = NovaSessaoIniciada();
    const int IdA = TContasContabeis::CriarContaCliente(A->GetDatabase(), A->GetTransaction(), 123);

    const fb::ConnectParams p = Parametros();
    std::atomic<int> IdB{0};
    std::atomic<bool> Fim{false};
    std::exception_ptr ErroB;
    std::thread EstacaoB([&] {
        try {
            std::unique_ptr<TConnection> Conexao = TConnection::CriarConexao(p.database, p.user, p.password);
            IConnectionSessionPtr B = Conexao->NovaSessao(QStringLiteral("read_committed\nrec_version\nwait"));
            B->StartTransaction();
            IdB = TContasContabeis::CriarContaCliente(B->GetDatabase(), B->GetTransaction(), 123);
            B->Commit();
        } catch (...) {
            ErroB = std::current_exception();
        }
        Fim = true;
    });
    // The first commits only once the second's insert is waiting on it.
    while (!Fim && Consultar(QStringLiteral("select count(*) from mon$statements where mon$state = 1 and "
                                            "mon$sql_text starting with 'insert into CONTAS_CONTABEIS'"))
                           .at(0)
                           .at(0)
                           .toInt() == 0)
        std::this_thread::yield();
    A->Commit();
    EstacaoB.join();
    ASSERT_FALSE(ErroB);
    EXPECT_EQ(IdB.load(), IdA);
    EXPECT_EQ(Contar(QStringLiteral("1.1.02.0000123")), 1);
}

// A clash on the row id (the generator set back) is no other station's account.
TEST_F(TContasContabeisTest, ARowIdAlreadyTakenIsReportedAsItIs) {
    Executar(QStringLiteral("alter sequence GEN_CONTAS_CTB_ID restart with 0"));
    IConnectionSessionPtr Sessao = NovaSessaoIniciada();
    EXPECT_THROW(TContasContabeis::CriarContaCliente(Sessao->GetDatabase(), Sessao->GetTransaction(), 1), EIBError);
}

// Rows the registry screen adds without a row id take the generator's next value.
TEST_F(TContasContabeisTest, NewRowsSavedThroughTheProviderTakeTheGeneratorsValue) {
    struct TContasTela : TContasContabeis {
        using TContasContabeis::dspDados;
        using TContasContabeis::trsConsulta;
    } Contas;
    Contas.FindAll(QString(), -1);
    TClientDataSet Tela;
    Tela.SetProvider(&Contas.dspDados);
    Tela.Open();
    Tela.Append();
    Tela.FieldByName(QStringLiteral("codigo")).SetAsString(QStringLiteral("1.1.01.003"));
    Tela.FieldByName(QStringLiteral("nome")).SetAsString(QString::fromUtf8("D'ÁVILA AÇÚCAR"));
    Tela.FieldByName(QStringLiteral("conta_mae_id")).SetAsInteger(3);
    Tela.Post();
    ASSERT_EQ(Tela.ApplyUpdates(0), 0);
    Contas.trsConsulta.Commit();
    EXPECT_EQ(Tela.FieldByName(QStringLiteral("row_id")).AsInteger(), 101);  // what the row was written with
    const auto Linhas =
        Consultar(QStringLiteral("select row_id, nome from contas_contabeis where codigo = '1.1.01.003'"));
    ASSERT_EQ(Linhas.size(), 1);
    EXPECT_EQ(Linhas.at(0).at(0).toInt(), 101);
    EXPECT_EQ(Linhas.at(0).at(1).toString(), QString::fromUtf8("D'ÁVILA AÇÚCAR"));
}

TEST_F(TContasContabeisTest, DeletingAnAccountWithChildrenOrPostingsIsRefused) {
    Lancar(Dia(2024, 3, 1), 5, 4, 9);
    struct {
        const char* Codigo;
        const char* Erro;  // null: deleted
    } const casos[] = {
        {"1.1.01", "Não será possível exluir. Há contas filhas desta conta"},
        {"1.1.01.001", "Não é possível exluir. Há lançamentos feitos para esta conta"},
        {"1.1.01.002", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        TContasContabeis Contas;
        ASSERT_TRUE(Contas.FindByKey(QString::fromLatin1(c.Codigo)));
        if (c.Erro) {
            EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Contas.Delete(); }, QString::fromUtf8(c.Erro)));
        }
        else
            EXPECT_NO_THROW(Contas.Delete());
    }
}

// Customers without a ledger account get theirs; those with one keep it.
TEST_F(TContasContabeisTest, CriarContasClientesGivesEachCustomerItsAccount) {
    const bool TemTabela =
        !Consultar(QStringLiteral("select 1 from rdb$relations where rdb$relation_name = 'CLIENTE'")).isEmpty();
    if (!TemTabela)
        Executar(QStringLiteral(
            "create table cliente (acodcliente integer not null primary key, conta_cliente_id integer)"));
    else if (Consultar(QStringLiteral("select 1 from rdb$relation_fields where rdb$relation_name = 'CLIENTE' and "
                                      "rdb$field_name = 'CONTA_CLIENTE_ID'"))
                 .isEmpty())
        Executar(QStringLiteral("alter table cliente add conta_cliente_id integer"));
    for (int c : {7, 8})
        Executar(QStringLiteral("insert into cliente (acodcliente) values (:c)"), {{QStringLiteral("c"), c}});
    Executar(QStringLiteral("update cliente set conta_cliente_id = 4 where acodcliente = 8"));

    TContasContabeis::CriarContasClientes();

    const auto Linhas =
        Consultar(QStringLiteral("select c.acodcliente, cc.codigo from cliente c left join "
                                 "contas_contabeis cc on (cc.row_id = c.conta_cliente_id) order by 1"));
    ASSERT_EQ(Linhas.size(), 2);
    EXPECT_EQ(Linhas.at(0).at(1).toString(), QStringLiteral("1.1.02.0000007"));
    EXPECT_EQ(Linhas.at(1).at(1).toString(), QStringLiteral("1.1.01.001"));
}

}  // namespace tst_dmContasContabeis_impl
