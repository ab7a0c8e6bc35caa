#include "ConexaoTeste.h"

#include <IB.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>

#include <QdTesting.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tst_dmSequencias_impl {

// Company "1" in SP; NF-e environment 2 (MDF-e follows it), NFC-e 1.
class TEmpresaAtualTeste {
public:
    TEmpresaAtualTeste() { FonteEmpresaAtual = &FCopia; }
    ~TEmpresaAtualTeste() { FonteEmpresaAtual = nullptr; }
    TEmpresaAtualCopia FCopia{{QStringLiteral("1"), QStringLiteral("SP"), 2, 1}};
};

// Counters as committed data shows them, read from the fixture's own attachment.
struct TSequenciasFixture : ConexaoTeste {
    TSequenciasFixture() {
        FSessao = FConexao->NovaSessao();
        FSessao->StartTransaction();
        FSeq = TSequencias::CreateComTransacao(FSessao->GetDatabase(), FSessao->GetTransaction());
    }
    ~TSequenciasFixture() override {
        FSeq.reset();
        FSessao.reset();
    }
    QVariant Valor(const QString& Sql) {
        const auto linhas = Consultar(Sql);
        return linhas.isEmpty() ? QVariant() : linhas[0][0];
    }
    // Vezes NF-e numbers of series 1 in environment 1, each committed alone.
    QList<int> NotasConfirmadas(int Vezes) {
        QList<int> tomados;
        for (int i = 0; i < Vezes; ++i) {
            FSessao->StartTransaction();
            tomados << FSeq->ProximoNumeroNFe(1, 1, 1);
            FSessao->Commit();
        }
        return tomados;
    }
    void GarantirEstacoes() {
        // The stations table belongs to the stations registry; a minimal one when it is not there yet.
        if (Valor(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'ESTACOES'")).toInt() ==
            0)
            Executar(QStringLiteral("create table estacoes (id integer not null primary key, ult_cupom_nf integer)"));
    }

    TEmpresaAtualTeste FEmpresa;
    IConnectionSessionPtr FSessao;
    std::shared_ptr<TSequencias> FSeq;
};

// The default run takes a few seconds; QD_LONG=n runs ten times n as many.
int Vezes(int Padrao) {
    const int n = qEnvironmentVariableIntValue("QD_LONG");
    return n > 0 ? Padrao * 10 * n : Padrao;
}

// One workstation taking Vezes order numbers on its own connection, whose
// shared transaction stays open all along as in the program; every seventh
// transaction is rolled back. No retry here: conflicts are the service's.
// The numbers committed.
// The counters the workstations take from: a company's, and an NF-e
// series, whose numbers are reserved rather than held until the commit.
using TTomar = std::function<int(TSequencias&)>;
int PedidoVenda(TSequencias& S) { return S.ProximoNumero(QStringLiteral("ult_pedido_venda"), 1); }
int NFeSerie1(TSequencias& S) { return S.ProximoNumeroNFe(1, 1, 1); }

QList<int> Estacao(const fb::ConnectParams& P, int Vezes, const TTomar& Tomar = PedidoVenda) {
    auto conexao = TConnection::CriarConexao(P.database, P.user, P.password);
    QList<int> confirmados;
    for (int i = 0; i < Vezes; ++i) {
        auto sessao = conexao->NovaSessao();
        sessao->StartTransaction();
        auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
        const int numero = Tomar(*seq);
        if (i % 7 == 6) {
            sessao->Rollback();
        } else {
            sessao->Commit();
            confirmados << numero;
        }
    }
    return confirmados;
}

// Four workstations at once, each a thread with its own connection: the
// numbers they committed; what any of them raised goes to Erros.
QList<int> QuatroEstacoes(const fb::ConnectParams& P, int Vezes, const TTomar& Tomar, QStringList& Erros) {
    std::mutex trava;
    QList<int> confirmados;
    std::vector<std::thread> estacoes;
    for (int e = 0; e < 4; ++e)
        estacoes.emplace_back([&] {
            try {
                const QList<int> meus = Estacao(P, Vezes, Tomar);
                std::lock_guard l(trava);
                confirmados << meus;
            } catch (const std::exception& e) {
                std::lock_guard l(trava);
                Erros << QString::fromUtf8(e.what());
            }
        });
    for (auto& t : estacoes) t.join();
    return confirmados;
}

// Committed numbers must be exactly 1..N, each once.
::testing::AssertionResult UmAteN(QList<int> Numeros) {
    std::sort(Numeros.begin(), Numeros.end());
    QStringList erros;
    for (int i = 0, esperado = 1; i < Numeros.size() && erros.size() < 20; ++i, ++esperado) {
        if (Numeros[i] == esperado) continue;
        erros << (Numeros[i] < esperado ? QStringLiteral("%1 twice").arg(Numeros[i])
                                        : QStringLiteral("%1 to %2 missing").arg(esperado).arg(Numeros[i] - 1));
        esperado = Numeros[i];
    }
    if (erros.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Numeros.size()
                                         << " numbers committed: " << erros.join(QStringLiteral(", ")).toStdString();
}

}  // namespace tst_dmSequencias_impl

using namespace tst_dmSequencias_impl;

using DmSequencias = TSequenciasFixture;

TEST_F(DmSequencias, ProximoNumeroCreatesTheCompanyRowAndCountsUp) {
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_cliente"), 1), 1);
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ULT_CLIENTE"), 1), 2) << "counter names in either case";
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_cliente"), 0), 2) << "0 reads without changing";
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_cliente"), QVariant(99), 3), 5);
    EXPECT_TRUE(Valor(QStringLiteral("select count(*) from ultimos_numeros")).toInt() == 0)
        << "nothing is visible before the caller commits";
    FSessao->Commit();
    const auto linha = Consultar(
        QStringLiteral("select acodempresa, ult_cliente, ult_nota, ult_service_orcamento from ultimos_numeros"));
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(linha[0][1].toInt(), 5);
    EXPECT_EQ(linha[0][2], QVariant(0)) << "the other counters are created 0";
    EXPECT_EQ(linha[0][3], QVariant(0));
}

// A Null counter once stayed Null for good: every call handed out 0.
TEST_F(DmSequencias, NullCounterReadsAsZeroAndCountsFromIt) {
    Executar(QStringLiteral("insert into ultimos_numeros (acodempresa, ult_nota) values ('1', null)"));
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 0), 0);
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 1), 1);
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 1), 2);
}

TEST_F(DmSequencias, RollbackGivesTheNumberBack) {
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_pedido_venda"), 1), 1);
    FSessao->Rollback();
    FSessao->StartTransaction();
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_pedido_venda"), 1), 1);
}

TEST_F(DmSequencias, CounterNameMustBeAPlainIdentifier) {
    Executar(QStringLiteral("insert into ultimos_numeros (acodempresa, ult_nota) values ('1', 7)"));
    const QString ruins[] = {QStringLiteral("ult_nota = 0, ult_cliente"), QStringLiteral("ult_nota--"),
                             QStringLiteral(""), QStringLiteral("1ult"), QStringLiteral("ult_nota\n")};
    for (const QString& campo : ruins) {
        SCOPED_TRACE(campo.toStdString());
        EXPECT_THROW(FSeq->ProximoNumero(campo, 1), EInvalidArgument);
        EXPECT_THROW(FSeq->DefinirNumero(campo, 0), EInvalidArgument);
        EXPECT_THROW(FSeq->DevolverNumero(campo, 0, 7), EInvalidArgument);
    }
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 0), 7);
}

TEST_F(DmSequencias, UnknownCompanyIsAnErrorNotAGuess) {
    FonteEmpresaAtual = nullptr;
    EXPECT_THROW(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 1), EOperacaoInvalida);
    EXPECT_THROW(FSeq->ProximoNumeroNFeAmbienteAtual(1, 1), EOperacaoInvalida);
}

TEST_F(DmSequencias, DevolverNumeroOnlyWhenNobodyTookALaterOne) {
    struct {
        int guardado, esperado;
    } casos[] = {{42, 41}, {43, 43}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        FSeq->ProximoNumero(QStringLiteral("ult_nota"), 0);
        FSeq->DefinirNumero(QStringLiteral("ult_nota"), c.guardado);
        FSeq->DevolverNumero(QStringLiteral("ult_nota"), 41, 42);
        EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 0), c.esperado);
    }
}

// Each counter's statement is kept once made: taken again for another
// column or another company, it must count that column of that company's
// row, as a statement made afresh would.
TEST_F(DmSequencias, KeptStatementFollowsTheCounterAndTheCompany) {
    struct {
        const char* empresa;
        const char* campo;
        int incremento, esperado;
    } passos[] = {
        {"1", "ult_cliente", 1, 1}, {"1", "ult_nota", 1, 1},    {"2", "ult_cliente", 1, 1},
        {"1", "ult_cliente", 2, 3}, {"2", "ult_nota", 5, 5},    {"2", "ult_cliente", 1, 2},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(std::string(p.empresa) + " " + p.campo);
        FEmpresa.FCopia.Definir({QLatin1String(p.empresa), QStringLiteral("SP"), 2, 1});
        EXPECT_EQ(FSeq->ProximoNumero(QLatin1String(p.campo), p.incremento), p.esperado);
    }
    FSessao->Commit();
    const auto linhas = Consultar(QStringLiteral(
        "select trim(acodempresa), ult_cliente, ult_nota from ultimos_numeros order by acodempresa"));
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], (QList<QVariant>{QStringLiteral("1"), 3, 1}));
    EXPECT_EQ(linhas[1], (QList<QVariant>{QStringLiteral("2"), 2, 5}));
}

// The code of the company last counted is kept as it was sent; a code
// outside ASCII ("€" is a byte of its own in cp1252, not Latin-1's) is sent
// as any other text. Each company counts its own row whichever came before.
TEST_F(DmSequencias, CompanyCodesOutsideAsciiCountTheirOwnRow) {
    struct {
        const char* empresa;
        int esperado;
    } passos[] = {{"1", 1}, {"é", 1}, {"é", 2}, {"€", 1}, {"1", 2}, {"€", 2}, {"é", 3}};
    for (const auto& p : passos) {
        SCOPED_TRACE(p.empresa);
        FEmpresa.FCopia.Definir({QString::fromUtf8(p.empresa), QStringLiteral("SP"), 2, 1});
        EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_cliente"), 1), p.esperado);
    }
    FSessao->Commit();
    const auto linhas = Consultar(QStringLiteral(
        "select trim(acodempresa), ult_cliente, octet_length(trim(acodempresa)) from ultimos_numeros "
        "order by ult_cliente, acodempresa"));
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], (QList<QVariant>{QStringLiteral("1"), 2, 1}));
    EXPECT_EQ(linhas[1], (QList<QVariant>{QString::fromUtf8("€"), 2, 1})) << "one cp1252 byte";
    EXPECT_EQ(linhas[2], (QList<QVariant>{QString::fromUtf8("é"), 3, 1}));
}

TEST_F(DmSequencias, DocumentCountersPerEnvironmentAndSeries) {
    EXPECT_EQ(FSeq->ProximoNumeroNFe(1, 1, 3), 3) << "a series never used starts at 0";
    EXPECT_EQ(FSeq->ProximoNumeroNFe(1, 1, 1), 4);
    EXPECT_EQ(FSeq->ProximoNumeroNFe(1, 2, 1), 1) << "another environment";
    EXPECT_EQ(FSeq->ProximoNumeroNFe(2, 1, 1), 1) << "another series";
    EXPECT_EQ(FSeq->ProximoNumeroNFe(1, 1, 0), 4);
    EXPECT_EQ(FSeq->ProximoNumeroNFCe(1, 1, 1), 1) << "NFC-e counts apart from NF-e";
    EXPECT_EQ(FSeq->ProximoNumeroMDFe(1, 1, 1), 1);
    FSeq->DefinirNumeroNFe(1, 1, 100);
    FSeq->DefinirNumeroNFCe(7, 1, 20);  // a new series: inserted with the number
    FSeq->DefinirNumeroMDFe(1, 1, 30);
    EXPECT_EQ(FSeq->ProximoNumeroNFe(1, 1, 1), 101);
    EXPECT_EQ(FSeq->ProximoNumeroNFCe(7, 1, 1), 21);
    EXPECT_EQ(FSeq->ProximoNumeroMDFe(1, 1, 1), 31);
    FSessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select num_nota from ultimos_numeros_nfe where ambiente = 1 and num_serie = 1")),
              QVariant(101));
    EXPECT_EQ(Valor(QStringLiteral("select num_nota from ultimos_numeros_nfce where ambiente = 1 and num_serie = 7")),
              QVariant(21));
    EXPECT_EQ(Valor(QStringLiteral("select num_doc from ultimos_numeros_mdfe where ambiente = 1 and num_serie = 1")),
              QVariant(31));
}

TEST_F(DmSequencias, PorModeloPicksTheCounterOfTheModel) {
    // Current environments: NF-e 2 (MDF-e follows it), NFC-e 1.
    struct {
        const char* modelo;
        const char* consulta;
    } casos[] = {
        {"00", "select ult_romaneio from ultimos_numeros where acodempresa = '1'"},
        {"01", "select ult_nota from ultimos_numeros where acodempresa = '1'"},
        {"37", "select ult_cupom from ultimos_numeros where acodempresa = '1'"},
        {"55", "select num_nota from ultimos_numeros_nfe where ambiente = 2 and num_serie = 3"},
        {"65", "select num_nota from ultimos_numeros_nfce where ambiente = 1 and num_serie = 3"},
        {"58", "select num_doc from ultimos_numeros_mdfe where ambiente = 2 and num_serie = 3"},
    };
    int definido = 10;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        const QString modelo = QLatin1String(c.modelo);
        FSeq->ProximoNumeroPorModelo(modelo, 3, 0);
        FSeq->DefinirNumeroPorModelo(modelo, 3, definido);
        EXPECT_EQ(FSeq->ProximoNumeroPorModelo(modelo, 3, 2), definido + 2);
        FSessao->CommitRetaining();
        EXPECT_EQ(Valor(QLatin1String(c.consulta)), QVariant(definido + 2));
        definido += 10;
    }
}

TEST_F(DmSequencias, PorModeloAmbienteUsesTheGivenEnvironment) {
    struct {
        const char* modelo;
        const char* consulta;
    } casos[] = {
        {"55", "select num_nota from ultimos_numeros_nfe where ambiente = 9 and num_serie = 4"},
        {"65", "select num_nota from ultimos_numeros_nfce where ambiente = 9 and num_serie = 4"},
        {"58", "select num_doc from ultimos_numeros_mdfe where ambiente = 9 and num_serie = 4"},
        {"01", "select ult_nota from ultimos_numeros where acodempresa = '1'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modelo);
        const QString modelo = QLatin1String(c.modelo);
        FSeq->ProximoNumeroPorModeloAmbiente(modelo, 4, 9, 0);
        FSeq->DefinirNumeroPorModeloAmbiente(modelo, 4, 9, 50);
        EXPECT_EQ(FSeq->ProximoNumeroPorModeloAmbiente(modelo, 4, 9, 1), 51);
        FSessao->CommitRetaining();
        EXPECT_EQ(Valor(QLatin1String(c.consulta)), QVariant(51));
    }
}

TEST_F(DmSequencias, UnknownModelRaisesWithItsCode) {
    try {
        FSeq->ProximoNumeroPorModelo(QStringLiteral("59"), 1, 1);
        ADD_FAILURE() << "no exception";
    } catch (const EOperacaoInvalida& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequencia p/ o Modelo de NF 59 não implementado"));
    }
    try {
        FSeq->DefinirNumeroPorModeloAmbiente(QStringLiteral("2"), 1, 1, 5);
        ADD_FAILURE() << "no exception";
    } catch (const EOperacaoInvalida& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequencia p/ o Modelo de Documento 02 não implementado"));
    }
}

TEST_F(DmSequencias, CupomEstacaoCountsPerStation) {
    GarantirEstacoes();
    Executar(QStringLiteral("insert into estacoes (id, ult_cupom_nf) values (5, 10)"));
    Executar(QStringLiteral("insert into estacoes (id, ult_cupom_nf) values (6, null)"));
    EXPECT_EQ(FSeq->ProximoCupomEstacao(5, 1), 11);
    EXPECT_EQ(FSeq->ProximoCupomEstacao(5, 0), 11);
    EXPECT_EQ(FSeq->ProximoCupomEstacao(6, 0), 0);
    try {
        FSeq->ProximoCupomEstacao(99, 1);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Falha ao gerar número da nota"));
    }
}

// A company's batch numbers run its row's value above the kind's shared
// sequence: an older database's rows, which held the last numbers, go on from
// them, and taking a number writes no row.
TEST_F(DmSequencias, LotesRunAboveTheCompanyRowAndEachKindHasItsOwnSequence) {
    Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('2', 'ult_num_lote_nfe', 500)"));
    EXPECT_EQ(FSeq->ProximoLoteNFe(QVariant(), 1), 1);
    EXPECT_EQ(FSeq->ProximoLoteNFe(QStringLiteral(""), 1), 2) << "null and empty are company 1";
    EXPECT_EQ(FSeq->ProximoLoteNFe(QStringLiteral("2"), 1), 503);
    EXPECT_EQ(FSeq->ProximoLoteNFe(QStringLiteral("1"), 1), 4) << "a company's numbers grow, not one by one "
                                                                 "while another sends too";
    EXPECT_EQ(FSeq->ProximoLoteNFe(QStringLiteral("2"), 0), 504) << "0 reads what the next one follows";
    EXPECT_EQ(FSeq->ProximoLoteNFCe(QStringLiteral("2"), 1), 1) << "each document kind has its own sequence";
    EXPECT_EQ(FSeq->DefinirLoteMDFe(QStringLiteral("2"), 0), 0) << "0 only reads";
    EXPECT_EQ(FSeq->DefinirLoteMDFe(QStringLiteral("2"), 70), 70);
    EXPECT_EQ(FSeq->ProximoLoteMDFe(QStringLiteral("2"), 0), 70) << "what was set reads back";
    EXPECT_EQ(FSeq->ProximoLoteMDFe(QStringLiteral("2"), 1), 71);
    EXPECT_EQ(FSeq->ProximoLoteMDFe(QStringLiteral("1"), 1), 2) << "setting one company moves no other";
    EXPECT_EQ(FSeq->DefinirLoteNFCe(QVariant(), 5), 5);
    EXPECT_EQ(FSeq->ProximoLoteNFCe(QVariant(), 1), 6);
    EXPECT_EQ(FSeq->ProximoValorSequencia(QStringLiteral("motivos_devolucoes"), QStringLiteral("1"), 1), 1);
    FSessao->Commit();
    const auto linhas = Consultar(QStringLiteral(
        "select trim(acodempresa) || ':' || nome || '=' || valor from tbl_sequencias order by acodempresa, nome"));
    QStringList vistos;
    for (const auto& l : linhas) vistos << l[0].toString();
    EXPECT_EQ(vistos, QStringList({QStringLiteral("1:motivos_devolucoes=1"), QStringLiteral("1:ult_num_lote_nfce=4"),
                                   QStringLiteral("2:ult_num_lote_mdfe=70"), QStringLiteral("2:ult_num_lote_nfe=500")}));
}

// Two stations sending at once: the second waits for nothing (nowait), its
// transaction may be read-only and keep an undo log, and neither the numbers
// nor a rolled-back one come back.
TEST_F(DmSequencias, LotesOfStationsSendingAtOnceDifferAndNoneComesBack) {
    const int primeiro = FSeq->ProximoLoteNFe(QVariant(), 1);
    auto outra = NovaConexao();
    auto sessao = outra->NovaSessao(QStringLiteral("read\nread_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
    EXPECT_EQ(seq->ProximoLoteNFe(QVariant(), 1), primeiro + 1);
    FSessao->Rollback();
    FSessao->StartTransaction();
    EXPECT_EQ(FSeq->ProximoLoteNFe(QVariant(), 1), primeiro + 2);
    sessao->Rollback();
    EXPECT_EQ(seq->ProximoLoteNFe(QVariant(), 0), primeiro + 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tbl_sequencias")), QVariant(0));
}

// The engine keeps a rolled-back change only through the undo log; a counter
// changed in a transaction that has one is refused before anything is written.
TEST_F(DmSequencias, CountersChangeOnlyInATransactionWithoutUndoLog) {
    auto sessao = FConexao->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
    EXPECT_EQ(seq->ProximoNumero(QStringLiteral("ult_nota"), 0), 0) << "reading is allowed";
    sessao->Commit();
    sessao->StartTransaction();
    const std::function<void()> operacoes[] = {
        [&] { seq->ProximoNumero(QStringLiteral("ult_nota"), 1); },
        [&] { seq->DefinirNumero(QStringLiteral("ult_nota"), 5); },
        [&] { seq->DevolverNumero(QStringLiteral("ult_nota"), 0, 1); },
        [&] { seq->ProximoNumeroNFe(1, 1, 1); },
        [&] { seq->DefinirNumeroPorModelo(QStringLiteral("65"), 1, 3); },
        [&] { TSequencias::Create()->ProximoNumero(QStringLiteral("ult_nota"), 1); },
    };
    for (size_t i = 0; i < std::size(operacoes); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(operacoes[i](), EOperacaoInvalida);
    }
    // What the running transaction was started with counts, not a text
    // changed since.
    sessao->GetTransaction().Params().Add(QStringLiteral("no_auto_undo"));
    EXPECT_THROW(seq->ProximoNumero(QStringLiteral("ult_nota"), 1), EOperacaoInvalida);
    sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select ult_nota from ultimos_numeros where acodempresa = '1'")), QVariant(0));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ultimos_numeros_nfe")), QVariant(0));
}

// An NF-e or NFC-e save holds its number without holding the series'
// counter: another station's note gets the next number at once, the
// counter is committed as it moves, a rollback gives its number back to the
// next note of the series, and a committed number leaves nothing reserved.
// A named counter reserved as the notes' series are (the requisitions').
int Requisicao(TSequencias& S) {
    return S.ReservarValorSequencia(QStringLiteral("REQUISICOES"), QString(),
                                    QStringLiteral("select 1 from requisicoes where id = :numero"));
}

TEST_F(DmSequencias, ASeriesNumberIsNotHeldByTheCounterUntilTheCommit) {
    const struct {
        const char* Nome;
        const char* Contador;
        TTomar Tomar;
    } casos[] = {
        {"55", "select num_nota from ultimos_numeros_nfe where ambiente = 1 and num_serie = 1",
         [](TSequencias& S) { return S.ProximoNumeroPorModeloAmbiente(QStringLiteral("55"), 1, 1, 1); }},
        {"65", "select num_nota from ultimos_numeros_nfce where ambiente = 1 and num_serie = 1",
         [](TSequencias& S) { return S.ProximoNumeroPorModeloAmbiente(QStringLiteral("65"), 1, 1, 1); }},
        {"named counter, its row made by the first number",
         "select valor from tbl_sequencias where nome = 'REQUISICOES'", Requisicao},
    };
    auto outra = NovaConexao();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TTomar& tomar = c.Tomar;
        EXPECT_EQ(tomar(*FSeq), 1);
        auto segunda = outra->NovaSessao();
        segunda->StartTransaction();
        TSequencias seq(segunda->GetDatabase(), segunda->GetTransaction());
        seq.SetEsperaMaxima(0);
        EXPECT_EQ(tomar(seq), 2) << "waited for the first save";
        EXPECT_EQ(Valor(QLatin1String(c.Contador)), QVariant(2));
        segunda->Rollback();
        auto terceira = outra->NovaSessao();
        terceira->StartTransaction();
        TSequencias seqTerceira(terceira->GetDatabase(), terceira->GetTransaction());
        EXPECT_EQ(tomar(seqTerceira), 2) << "the number rolled back is the next one";
        terceira->Commit();
        FSessao->Commit();
        FSessao->StartTransaction();
        EXPECT_EQ(tomar(*FSeq), 3);
        FSessao->Commit();
        FSessao->StartTransaction();
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from numeros_reservados")), QVariant(0));
    }
}

// Which reserved numbers the next note takes: one given back, or one left
// by a station that died (older than the age, held by no save); not one
// reserved a moment ago (its station is about to take it), one a running
// save holds, nor one a note of the series already carries (forgotten).
TEST_F(DmSequencias, AReservedNumberIsTakenAgainOnlyWhenNoSaveHoldsIt) {
    const int idade = IdadeNumeroAbandonado;
    const auto restaurar = qScopeGuard([idade] { IdadeNumeroAbandonado = idade; });
    IdadeNumeroAbandonado = 60;
    FSeq->DefinirNumeroNFe(1, 1, 10);
    FSessao->Commit();
    const auto reservar = [&](int Numero, const char* Devolvido, int SegundosAtras) {
        Executar(QStringLiteral("insert into numeros_reservados (tabela, ambiente, num_serie, numero, devolvido, "
                                "reservado_em) values ('ULTIMOS_NUMEROS_NFE', 1, 1, :n, :d, dateadd(second, "
                                "-cast(:s as integer), localtimestamp))"),
                 {{"n", Numero}, {"d", QString::fromLatin1(Devolvido)}, {"s", SegundosAtras}});
    };
    reservar(4, "T", 0);     // given back by a rollback
    reservar(5, "F", 120);   // its station died two minutes ago
    reservar(6, "F", 0);     // reserved just now by another station
    reservar(7, "F", 120);   // old, but a running save holds it
    reservar(8, "T", 0);     // given back, but a note carries it
    reservar(9, "T", 0);     // given back in another series
    Executar(QStringLiteral("update numeros_reservados set num_serie = 2 where numero = 9"));
    Executar(QStringLiteral("insert into notas (id, documento, serie, modelo, acodempresa) values (1, '000000008', "
                            "'1', '55', '2')"));
    QdTeste::TEstacaoOcupando salvando(Parametros(),
                                       QStringLiteral("delete from numeros_reservados where numero = 7"));
    const QList<int> tomados = NotasConfirmadas(3);
    EXPECT_EQ(tomados, (QList<int>{4, 5, 11}));
    QStringList restantes;
    for (const fb::Row& l : Consultar(QStringLiteral("select num_serie || ':' || numero from numeros_reservados "
                                                     "order by num_serie, numero")))
        restantes << l.value(0).toString();
    EXPECT_EQ(restantes, (QStringList{QStringLiteral("1:6"), QStringLiteral("1:7"), QStringLiteral("2:9")}));
    FSessao->StartTransaction();
}

// A named counter's numbers follow the notes' rules under its own name: one
// given back, or left by a station that died, is the next; one a document
// already carries is forgotten; the notes' reserved numbers are not its.
TEST_F(DmSequencias, ANamedCounterTakesBackItsNumbersButNotOneADocumentCarries) {
    const int idade = IdadeNumeroAbandonado;
    const auto restaurar = qScopeGuard([idade] { IdadeNumeroAbandonado = idade; });
    IdadeNumeroAbandonado = 60;
    FSessao->Commit();
    Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('', 'REQUISICOES', 10)"));
    const auto reservar = [&](const char* Tabela, int Numero, const char* Devolvido, int SegundosAtras) {
        Executar(QStringLiteral("insert into numeros_reservados (tabela, ambiente, num_serie, numero, devolvido, "
                                "reservado_em) values (:t, 0, 0, :n, :d, dateadd(second, -cast(:s as integer), "
                                "localtimestamp))"),
                 {{"t", QString::fromLatin1(Tabela)}, {"n", Numero}, {"d", QString::fromLatin1(Devolvido)},
                  {"s", SegundosAtras}});
    };
    reservar("REQUISICOES", 2, "T", 0);            // given back by a rollback
    reservar("REQUISICOES", 3, "T", 0);            // given back, but a requisition carries it
    reservar("REQUISICOES", 4, "F", 120);          // its station died two minutes ago
    reservar("ULTIMOS_NUMEROS_NFE", 5, "T", 0);    // a note's
    Executar(QStringLiteral("insert into requisicoes (id, acodempresa) values (3, '1')"));
    QList<int> tomados;
    for (int i = 0; i < 3; ++i) {
        FSessao->StartTransaction();
        tomados << Requisicao(*FSeq);
        FSessao->Commit();
    }
    EXPECT_EQ(tomados, (QList<int>{2, 4, 11}));
    EXPECT_EQ(Valor(QStringLiteral("select list(tabela || ':' || numero) from numeros_reservados")),
              QVariant(QStringLiteral("ULTIMOS_NUMEROS_NFE:5")));
    FSessao->StartTransaction();
}

// A station that waited for the counter's row reserves the next numbers in
// a block, and its next notes take them without the counter; another
// station leaves them while they are young and takes them once older than
// the age, as it takes those of a station that ended: no gap.
TEST_F(DmSequencias, AStationThatWaitedForTheCounterKeepsTheNextNumbersAhead) {
    const int idade = IdadeNumeroAbandonado;
    const auto restaurar = qScopeGuard([idade] { IdadeNumeroAbandonado = idade; });
    IdadeNumeroAbandonado = 2;
    const struct {
        const char* Nome;
        const char* Criar;
        const char* Contador;
        const char* Segurar;
        TTomar Tomar;
    } casos[] = {
        {"an NF-e series", "update or insert into ultimos_numeros_nfe (ambiente, num_serie, num_nota) values (1, 1, 0)",
         "select num_nota from ultimos_numeros_nfe where ambiente = 1 and num_serie = 1",
         "update ultimos_numeros_nfe set num_nota = num_nota where ambiente = 1 and num_serie = 1",
         [](TSequencias& S) { return S.ProximoNumeroNFe(1, 1, 1); }},
        {"the requisitions' named counter",
         "insert into tbl_sequencias (acodempresa, nome, valor) values ('', 'REQUISICOES', 0)",
         "select valor from tbl_sequencias where nome = 'REQUISICOES'",
         "update tbl_sequencias set valor = valor where nome = 'REQUISICOES'", Requisicao},
    };
    FSessao->Commit();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QLatin1String(c.Criar));
        const auto contador = [&] { return Valor(QLatin1String(c.Contador)); };
        const auto confirmado = [&] {
            FSessao->StartTransaction();
            const int n = c.Tomar(*FSeq);
            FSessao->Commit();
            return n;
        };
        const auto depoisDeEsperar = [&] {
            QdTeste::TEstacaoOcupando outra(Parametros(), QLatin1String(c.Segurar));
            outra.LiberarEm(100);
            return confirmado();
        };
        EXPECT_EQ(depoisDeEsperar(), 1);  // alone
        EXPECT_EQ(depoisDeEsperar(), 2);  // with 3 kept
        EXPECT_EQ(contador(), QVariant(3));
        EXPECT_EQ(confirmado(), 3);
        EXPECT_EQ(contador(), QVariant(3)) << "a kept number moved the counter";
        EXPECT_EQ(confirmado(), 4);  // with 5, 6 and 7 kept
        EXPECT_EQ(contador(), QVariant(7));

        auto outra = NovaConexao();
        auto segunda = outra->NovaSessao();
        segunda->StartTransaction();
        TSequencias seq(segunda->GetDatabase(), segunda->GetTransaction());
        EXPECT_EQ(c.Tomar(seq), 8) << "another station's young numbers were taken";
        segunda->Commit();

        QThread::msleep(2100);
        QList<int> depois;
        for (int i = 0; i < 3; ++i) depois << confirmado();
        EXPECT_EQ(depois, (QList<int>{5, 6, 7}));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from numeros_reservados")), QVariant(0));
    }
    FSessao->StartTransaction();
}

// Setting a series' counter: the numbers above it are handed out again by
// the counter, so none of them stays reserved; those below stay to be taken.
TEST_F(DmSequencias, SettingTheCounterForgetsTheReservedNumbersAboveIt) {
    FSeq->DefinirNumeroNFe(1, 1, 10);
    FSessao->Commit();
    for (int n : {3, 9})
        Executar(QStringLiteral("insert into numeros_reservados (tabela, ambiente, num_serie, numero, devolvido, "
                                "reservado_em) values ('ULTIMOS_NUMEROS_NFE', 1, 1, :n, 'T', localtimestamp)"),
                 {{"n", n}});
    FSessao->StartTransaction();
    FSeq->DefinirNumeroNFe(1, 1, 5);
    FSessao->Commit();
    const QList<int> tomados = NotasConfirmadas(3);
    EXPECT_EQ(tomados, (QList<int>{3, 6, 7}));
    FSessao->StartTransaction();
}

// A block voided at SEFAZ: its numbers given back are never handed out
// again; those of other blocks, series and models stay to be taken.
TEST_F(DmSequencias, AVoidedBlockForgetsItsNumbersGivenBack) {
    const auto reservar = [&](const char* Tabela, int Ambiente, int Serie, int Numero) {
        Executar(QStringLiteral("insert into numeros_reservados (tabela, ambiente, num_serie, numero, devolvido, "
                                "reservado_em) values (:t, :a, :s, :n, 'T', localtimestamp)"),
                 {{"t", QString::fromLatin1(Tabela)}, {"a", Ambiente}, {"s", Serie}, {"n", Numero}});
    };
    reservar("ULTIMOS_NUMEROS_NFE", 2, 1, 4);  // environment 2 is the company's NF-e one
    reservar("ULTIMOS_NUMEROS_NFE", 2, 1, 6);
    reservar("ULTIMOS_NUMEROS_NFE", 2, 1, 9);
    reservar("ULTIMOS_NUMEROS_NFE", 2, 3, 5);
    reservar("ULTIMOS_NUMEROS_NFE", 1, 1, 5);
    reservar("ULTIMOS_NUMEROS_NFCE", 1, 1, 5);
    FSeq->EsquecerNumerosInutilizados(QStringLiteral("55"), 1, 5, 8);
    FSessao->Commit();
    QStringList restantes;
    for (const fb::Row& l : Consultar(QStringLiteral("select tabela || ':' || ambiente || ':' || num_serie || ':' || "
                                                     "numero from numeros_reservados order by 1")))
        restantes << l.value(0).toString();
    EXPECT_EQ(restantes, (QStringList{QStringLiteral("ULTIMOS_NUMEROS_NFCE:1:1:5"), QStringLiteral("ULTIMOS_NUMEROS_NFE:1:1:5"),
                                      QStringLiteral("ULTIMOS_NUMEROS_NFE:2:1:4"), QStringLiteral("ULTIMOS_NUMEROS_NFE:2:1:9"),
                                      QStringLiteral("ULTIMOS_NUMEROS_NFE:2:3:5")}));
    FSessao->StartTransaction();
}

TEST_F(DmSequencias, DefinirNumeroCreatesAMissingCompanyRow) {
    FSeq->DefinirNumero(QStringLiteral("ult_romaneio"), 40);
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_romaneio"), 1), 41);
}

// Past the wait the user reads who holds the counter, in Portuguese.
TEST_F(DmSequencias, LockedCounterIsWaitedForThenRefused) {
    const QString recusa = QString::fromUtf8("Outra estação está usando a numeração deste documento. Tente novamente.");
    const struct {
        const char* Nome;
        std::function<int(TSequencias&)> Tomar;
    } casos[] = {
        {"a company counter", [](TSequencias& S) { return S.ProximoNumero(QStringLiteral("ult_nota"), 1); }},
        {"a named sequence",
         [](TSequencias& S) { return S.ProximoValorSequencia(QStringLiteral("REQUISICOES"), QString(), 1); }},
    };
    auto outra = NovaConexao();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Tomar(*FSeq), 1);
        FSessao->CommitRetaining();
        EXPECT_EQ(c.Tomar(*FSeq), 2);  // row locked by FSessao now

        auto sessao = outra->NovaSessao();
        sessao->StartTransaction();
        auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
        seq->SetEsperaMaxima(0);
        EXPECT_TRUE(QdTeste::Lanca<ERegistroOcupado>([&] { c.Tomar(*seq); }, recusa))
            << "the locked counter was incremented, or the engine's text reached the user";
        FSessao->CommitRetaining();
        EXPECT_EQ(c.Tomar(*seq), 3) << "the same transaction goes on";
        sessao->Commit();
    }
}

// A row every station changes, held by another station: a nowait session
// polls for it and a session for contended rows waits in the engine; either
// gets it in the same transaction once the holder commits, and past the wait
// (for the waiting session, its lock time-out, which is a conflict too) the
// user reads the refusal, never the engine's text.
TEST_F(DmSequencias, HeldRowIsWaitedForByPollingOrInTheEngineThenRefused) {
    Executar(QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (1, 'CAIXA', 0)"));
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    const QString recusa = QStringLiteral("Outra estação está alterando o saldo. Tente novamente.");
    const struct {
        const char* Nome;
        bool Disputada;
        int Espera;
        int LiberaEm;  // -1: held until the station gives up
    } casos[] = {
        {"nowait, released", false, 5000, 300},
        {"nowait, held", false, 300, -1},
        {"waiting, released", true, 5000, 300},
        {"waiting, held past its lock time-out", true, 300, -1},
    };
    int grupo = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EsperaRegistroOcupado = c.Espera;
        auto sessao = FConexao->NovaSessao(c.Disputada ? ParametrosSessaoDisputada() : QString());
        sessao->StartTransaction();
        EXPECT_EQ(sessao->GetTransaction().StartedParams().Waits(), c.Disputada);
        QdTeste::TEstacaoOcupando outra(Parametros(),
                                        QStringLiteral("update teste_pessoa set grupo = grupo + 10 where id = 1"));
        if (c.LiberaEm >= 0) outra.LiberarEm(c.LiberaEm);
        auto q = sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("update teste_pessoa set grupo = grupo + 1 where id = 1"));
        QString mostrado;
        try {
            AlterarRegistroDisputado(sessao->GetTransaction(), recusa, [&] { q->Execute(); });
            sessao->Commit();
        } catch (const ERegistroOcupado& e) {
            mostrado = e.Message();
            sessao->Rollback();
        }
        outra.Esperar();
        if (c.LiberaEm >= 0) {
            grupo += 11;
            EXPECT_EQ(mostrado, QString());
        } else {
            EXPECT_EQ(mostrado, recusa);
        }
        EXPECT_EQ(Valor(QStringLiteral("select grupo from teste_pessoa where id = 1")).toInt(), grupo);
    }
}

// A session for contended rows waits no longer than a station waits for
// such a row, in whole seconds and never zero (zero would not wait at all).
TEST(DmSequenciasSessaoDisputada, LockTimeoutFollowsTheWaitInWholeSeconds) {
    const int espera = EsperaRegistroOcupado;
    const auto restaurar = qScopeGuard([espera] { EsperaRegistroOcupado = espera; });
    for (const auto& [ms, segundos] : {std::pair{300, 1}, std::pair{1000, 1}, std::pair{1001, 2}, std::pair{5000, 5}}) {
        EsperaRegistroOcupado = ms;
        const QString p = ParametrosSessaoDisputada();
        EXPECT_TRUE(p.contains(QStringLiteral("lock_timeout=%1").arg(segundos))) << ms << " " << p.toStdString();
        const fb::TransactionParams t = fb::TransactionParams::Parse(p);
        EXPECT_TRUE(t.Waits() && t.ReadCommitted() && !t.AutoUndo()) << p.toStdString();
    }
}

// NF-e gaps must be voided at SEFAZ: the check lists them as ranges.
TEST_F(DmSequencias, ConferirSerieListsTheNumbersNoDocumentCarries) {
    Executar(QStringLiteral("create table teste_notas (numero integer, serie integer, ambiente integer)"));
    struct {
        const char* nome;
        int contador;
        std::vector<int> notas;  // of series 1, environment 2
        int maiorUsado;
        QList<TFaixaNumeros> faltantes;
    } const casos[] = {
        {"nothing issued", 0, {}, 0, {}},
        {"handed out, never issued", 3, {}, 0, {{1, 3}}},
        {"gaps inside and after", 10, {1, 2, 4, 7, 8}, 8, {{3, 3}, {5, 6}, {9, 10}}},
        {"counter behind the documents", 5, {2, 3, 8}, 8, {{1, 1}, {4, 7}}},
        {"complete", 3, {3, 1, 2}, 3, {}},
    };
    const QString usados =
        QStringLiteral("select numero from teste_notas where serie = :serie and ambiente = :ambiente");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Executar(QStringLiteral("delete from teste_notas"));
        Executar(QStringLiteral("insert into teste_notas values (5, 2, 2)"));  // another series
        Executar(QStringLiteral("insert into teste_notas values (6, 1, 1)"));  // another environment
        for (int n : c.notas) Executar(QStringLiteral("insert into teste_notas values (:n, 1, 2)"), {{"n", n}});
        FSeq->DefinirNumeroNFe(1, 2, c.contador);
        const TConferenciaSerie r = FSeq->ConferirSerie(QStringLiteral("55"), 1, 2, usados);
        EXPECT_EQ(r.Contador, c.contador);
        EXPECT_EQ(r.MaiorUsado, c.maiorUsado);
        EXPECT_EQ(r.Faltantes, c.faltantes);
    }
}

// Four workstations, one counter, every seventh transaction rolled back: the
// pattern that lost numbers when a rollback went through the undo log (a
// dozen gaps in these 2 000 transactions). Forced writes are off, as they
// must be for the engine to show it within seconds.
class DmSequenciasEstacoes : public ConexaoTeste {
protected:
    DmSequenciasEstacoes() : ConexaoTeste(true) {}
    TEmpresaAtualTeste FEmpresa;
};

// The same for an NF-e series: numbers rolled back are taken again by the
// next notes, so the numbers committed and the few still given back (no
// note came after them) are 1 to the counter, each once.
TEST_F(DmSequenciasEstacoes, FourWorkstationsOfAnNFeSeriesWithRollbacksLeaveNoGap) {
    const fb::ConnectParams p = Parametros();
    const int vezes = Vezes(300);
    QStringList erros;
    const QList<int> confirmados = QuatroEstacoes(p, vezes, NFeSerie1, erros);
    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(confirmados.size(), 4 * (vezes - vezes / 7));
    QList<int> todos = confirmados;
    const auto devolvidos = Consultar(QStringLiteral("select numero, devolvido from numeros_reservados"));
    for (const fb::Row& l : devolvidos) {
        EXPECT_EQ(l.value(1).toString(), QStringLiteral("T")) << l.value(0).toInt();
        todos << l.value(0).toInt();
    }
    EXPECT_LE(devolvidos.size(), 4);
    EXPECT_TRUE(UmAteN(todos));
    EXPECT_EQ(Consultar(QStringLiteral("select num_nota from ultimos_numeros_nfe where ambiente = 1 and "
                                       "num_serie = 1"))[0][0].toInt(),
              todos.size());
}

TEST_F(DmSequenciasEstacoes, FourWorkstationsWithRollbacksLeaveNoGap) {
    const fb::ConnectParams p = Parametros();
    const int vezes = Vezes(500);
    QStringList erros;
    const QList<int> confirmados = QuatroEstacoes(p, vezes, PedidoVenda, erros);
    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(confirmados.size(), 4 * (vezes - vezes / 7));
    EXPECT_TRUE(UmAteN(confirmados));
    EXPECT_EQ(Consultar(QStringLiteral("select ult_pedido_venda from ultimos_numeros"))[0][0].toInt(),
              confirmados.size());
}

// A company network: a Firebird server of the test's own, each workstation a
// process of its own (this executable again, running the disabled test below).
TEST(DmSequenciasServidor, FourWorkstationProcessesWithRollbacksLeaveNoGap) {
    QdTeste::TServidorFirebird servidor;
    const fb::ConnectParams banco = servidor.NovoBanco(QStringLiteral("numeros.fdb"));
    QdTeste::TPastaTemporaria saidas;
    const int vezes = Vezes(250);
    std::vector<std::unique_ptr<QProcess>> estacoes;
    for (int e = 0; e < 4; ++e) {
        auto processo = std::make_unique<QProcess>();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QD_ESTACAO_BANCO"), banco.database);
        ambiente.insert(QStringLiteral("QD_ESTACAO_USUARIO"), banco.user);
        ambiente.insert(QStringLiteral("QD_ESTACAO_SENHA"), banco.password);
        ambiente.insert(QStringLiteral("QD_ESTACAO_VEZES"), QString::number(vezes));
        ambiente.insert(QStringLiteral("QD_ESTACAO_SAIDA"), saidas.Arquivo(QString::number(e)));
        processo->setProcessEnvironment(ambiente);
        processo->setProcessChannelMode(QProcess::MergedChannels);
        processo->start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=DmSequenciasServidor.DISABLED_Estacao"),
                         QStringLiteral("--gtest_also_run_disabled_tests")});
        estacoes.push_back(std::move(processo));
    }
    const auto encerrar = qScopeGuard([&] {
        for (auto& processo : estacoes) {
            processo->kill();
            processo->waitForFinished(5000);
        }
    });
    QList<int> confirmados;
    for (size_t e = 0; e < estacoes.size(); ++e) {
        QProcess& processo = *estacoes[e];
        const bool terminou = processo.waitForFinished(300000);
        if (!terminou) processo.kill();
        ASSERT_TRUE(terminou && processo.exitCode() == 0) << processo.readAll().toStdString();
        for (const QByteArray& linha : QdTeste::LerArquivo(saidas.Arquivo(QString::number(e))).split('\n'))
            if (!linha.isEmpty()) confirmados << linha.toInt();
    }
    ASSERT_EQ(confirmados.size(), 4 * (vezes - vezes / 7));
    EXPECT_TRUE(UmAteN(confirmados));
    auto att = fb::Attachment::Open(banco);
    auto tra = att->Start();
    fb::Row linha;
    att->Prepare(*tra, QStringLiteral("select ult_pedido_venda from ultimos_numeros"))->Open(*tra)->Fetch(linha);
    EXPECT_EQ(linha.value(0).toInt(), confirmados.size());
    tra->Commit();
}

// A workstation that dies holding an NF-e number (its process ends with the
// save still running, nothing rolled back by the program): the server
// rolls its save back, and once the number is older than the age the next
// note of the series takes it, so the series keeps no gap.
TEST(DmSequenciasServidor, ANumberLeftByAStationThatDiedIsTakenByTheNextNote) {
    QdTeste::TServidorFirebird servidor;
    const fb::ConnectParams banco = servidor.NovoBanco(QStringLiteral("numeros.fdb"));
    QdTeste::TPastaTemporaria saidas;
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QD_ESTACAO_BANCO"), banco.database);
    ambiente.insert(QStringLiteral("QD_ESTACAO_USUARIO"), banco.user);
    ambiente.insert(QStringLiteral("QD_ESTACAO_SENHA"), banco.password);
    ambiente.insert(QStringLiteral("QD_ESTACAO_SAIDA"), saidas.Arquivo(QStringLiteral("morta")));
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=DmSequenciasServidor.DISABLED_EstacaoQueMorre"),
                    QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(processo.waitForFinished(120000)) << processo.readAll().toStdString();
    const int morto = QdTeste::LerArquivo(saidas.Arquivo(QStringLiteral("morta"))).trimmed().toInt();
    ASSERT_EQ(morto, 1) << processo.readAll().toStdString();

    TEmpresaAtualTeste empresa;
    RegistrarServicosDados();
    const auto liberar = qScopeGuard([] { LiberarServicosDados(); });
    const int idade = IdadeNumeroAbandonado;
    const auto restaurar = qScopeGuard([idade] { IdadeNumeroAbandonado = idade; });
    IdadeNumeroAbandonado = 1;
    QThread::msleep(1500);
    auto conexao = TConnection::CriarConexao(banco.database, banco.user, banco.password);
    QList<int> tomados;
    for (int i = 0; i < 2; ++i) {
        auto sessao = conexao->NovaSessao();
        sessao->StartTransaction();
        tomados << NFeSerie1(*TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction()));
        sessao->Commit();
    }
    EXPECT_EQ(tomados, (QList<int>{1, 2}));
}

// The station of the test above: takes the series' first number and ends
// its process at once, its save still running.
TEST(DmSequenciasServidor, DISABLED_EstacaoQueMorre) {
    const QString saida = qEnvironmentVariable("QD_ESTACAO_SAIDA");
    ASSERT_FALSE(saida.isEmpty()) << "started by ANumberLeftByAStationThatDiedIsTakenByTheNextNote only";
    TEmpresaAtualTeste empresa;
    RegistrarServicosDados();
    auto conexao = TConnection::CriarConexao(qEnvironmentVariable("QD_ESTACAO_BANCO"),
                                             qEnvironmentVariable("QD_ESTACAO_USUARIO"),
                                             qEnvironmentVariable("QD_ESTACAO_SENHA"));
    auto sessao = conexao->NovaSessao();
    sessao->StartTransaction();
    const int numero = NFeSerie1(*TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction()));
    QdTeste::GravarArquivo(saida, QByteArray::number(numero) + '\n');
    std::_Exit(0);
}

// One workstation of the test above; runs only when it starts this process.
TEST(DmSequenciasServidor, DISABLED_Estacao) {
    const QString saida = qEnvironmentVariable("QD_ESTACAO_SAIDA");
    ASSERT_FALSE(saida.isEmpty()) << "started by FourWorkstationProcessesWithRollbacksLeaveNoGap only";
    TEmpresaAtualTeste empresa;
    RegistrarServicosDados();
    const auto liberar = qScopeGuard([] { LiberarServicosDados(); });
    fb::ConnectParams p;
    p.database = qEnvironmentVariable("QD_ESTACAO_BANCO");
    p.user = qEnvironmentVariable("QD_ESTACAO_USUARIO");
    p.password = qEnvironmentVariable("QD_ESTACAO_SENHA");
    QByteArray linhas;
    for (int n : Estacao(p, qEnvironmentVariableIntValue("QD_ESTACAO_VEZES"))) linhas += QByteArray::number(n) + '\n';
    QdTeste::GravarArquivo(saida, linhas);
}
