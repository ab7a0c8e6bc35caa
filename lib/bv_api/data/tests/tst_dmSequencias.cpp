#include "ConexaoTeste.h"

#include <IB.h>
#include <dmSequencias.h>
#include <uAppCore.h>

#include <QdTesting.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace tst_dmSequencias_impl {

// Counters as committed data shows them, read from the fixture's own attachment.
struct TSequenciasFixture : ConexaoTeste {
    TSequenciasFixture() {
        SequenciasFontes.EmpresaAtual = [] { return QStringLiteral("1"); };
        SequenciasFontes.AmbienteNFe = [] { return 2; };
        SequenciasFontes.AmbienteNFCe = [] { return 1; };
        FSessao = FConexao->NovaSessao();
        FSessao->StartTransaction();
        FSeq = TSequencias::CreateComTransacao(FSessao->GetDatabase(), FSessao->GetTransaction());
    }
    ~TSequenciasFixture() override {
        FSeq.reset();
        FSessao.reset();
        SequenciasFontes = {};
    }
    QVariant Valor(const QString& Sql) {
        const auto linhas = Consultar(Sql);
        return linhas.isEmpty() ? QVariant() : linhas[0][0];
    }
    void GarantirEstacoes() {
        // The stations table belongs to the stations registry; a minimal one when it is not there yet.
        if (Valor(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'ESTACOES'")).toInt() ==
            0)
            Executar(QStringLiteral("create table estacoes (id integer not null primary key, ult_cupom_nf integer)"));
    }

    IConnectionSessionPtr FSessao;
    std::shared_ptr<TSequencias> FSeq;
};

}  // namespace tst_dmSequencias_impl

using DmSequencias = tst_dmSequencias_impl::TSequenciasFixture;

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

TEST_F(DmSequencias, ProximoNumeroReadsNullCounterAsZero) {
    Executar(QStringLiteral("insert into ultimos_numeros (acodempresa, ult_nota) values ('1', null)"));
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 0), 0);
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
                             QStringLiteral(""), QStringLiteral("1ult")};
    for (const QString& campo : ruins) {
        SCOPED_TRACE(campo.toStdString());
        EXPECT_THROW(FSeq->ProximoNumero(campo, 1), EInvalidArgument);
        EXPECT_THROW(FSeq->DefinirNumero(campo, 0), EInvalidArgument);
        EXPECT_THROW(FSeq->DevolverNumero(campo, 0, 7), EInvalidArgument);
    }
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 0), 7);
}

TEST_F(DmSequencias, UnknownCompanyIsAnErrorNotAGuess) {
    SequenciasFontes.EmpresaAtual = nullptr;
    EXPECT_THROW(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 1), EOperacaoInvalida);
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

TEST_F(DmSequencias, LotesArePerCompanyAndNullMeansTheFirst) {
    EXPECT_EQ(FSeq->ProximoLoteNFe(QVariant(), 1), 1);
    EXPECT_EQ(FSeq->ProximoLoteNFe(QStringLiteral(""), 1), 2);
    EXPECT_EQ(FSeq->ProximoLoteNFe(QStringLiteral("2"), 1), 1);
    EXPECT_EQ(FSeq->ProximoLoteNFCe(QStringLiteral("2"), 1), 1) << "each document kind has its own sequence";
    EXPECT_EQ(FSeq->DefinirLoteMDFe(QStringLiteral("2"), 0), 0) << "0 only reads (and creates) the sequence";
    EXPECT_EQ(FSeq->DefinirLoteMDFe(QStringLiteral("2"), 70), 70);
    EXPECT_EQ(FSeq->ProximoLoteMDFe(QStringLiteral("2"), 1), 71);
    EXPECT_EQ(FSeq->DefinirLoteNFCe(QVariant(), 5), 5);
    EXPECT_EQ(FSeq->ProximoValorSequencia(QStringLiteral("motivos_devolucoes"), QStringLiteral("1"), 1), 1);
    FSessao->Commit();
    const auto linhas = Consultar(QStringLiteral(
        "select trim(acodempresa) || ':' || nome || '=' || valor from tbl_sequencias order by acodempresa, nome"));
    QStringList vistos;
    for (const auto& l : linhas) vistos << l[0].toString();
    EXPECT_EQ(vistos, QStringList({QStringLiteral("1:motivos_devolucoes=1"), QStringLiteral("1:ult_num_lote_nfce=5"),
                                   QStringLiteral("1:ult_num_lote_nfe=2"), QStringLiteral("2:ult_num_lote_mdfe=71"),
                                   QStringLiteral("2:ult_num_lote_nfce=1"), QStringLiteral("2:ult_num_lote_nfe=1")}));
}

TEST_F(DmSequencias, SecondTransactionIsRefusedUntilTheFirstEnds) {
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 1), 1);
    FSessao->CommitRetaining();
    EXPECT_EQ(FSeq->ProximoNumero(QStringLiteral("ult_nota"), 1), 2);  // row locked by FSessao now

    auto outra = NovaConexao();
    auto sessao = outra->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
    try {
        seq->ProximoNumero(QStringLiteral("ult_nota"), 1);
        ADD_FAILURE() << "the locked counter was incremented";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.IsLockConflict()) << e.Message().toStdString();
    }
    sessao->Rollback();
    FSessao->Commit();
    sessao->StartTransaction();
    EXPECT_EQ(seq->ProximoNumero(QStringLiteral("ult_nota"), 1), 3) << "retried after the first committed";
    sessao->Commit();
}

TEST_F(DmSequencias, ConcurrentWorkstationsNeverShareANumber) {
    const fb::ConnectParams p = Parametros();
    const QString parametros[] = {QStringLiteral("read_committed\nrec_version\nnowait"),
                                  QStringLiteral("read_committed\nrec_version\nwait")};
    std::mutex trava;
    std::vector<int> confirmados;
    QStringList erros;
    // Firebird 3.0.11 can let a rolled-back increment survive when an older
    // read-write transaction stays open: reproduced on the bare client API
    // with four attachments, each holding an idle read-write transaction, one
    // to three times in 20 000 transactions. The idle default transactions
    // of these connections are ended so that the counter's own rules are what
    // this checks.
    FSessao->Commit();
    if (FConexao->GetSessao()) FConexao->GetSessao()->Commit();
    auto trabalho = [&](const QString& Params) {
        try {
            auto conexao = TConnection::CriarConexao(p.database, p.user, p.password);
            conexao->GetSessao()->Commit();
            for (int i = 0; i < 500; ++i) {
                for (int tentativa = 0;; ++tentativa) {
                    auto sessao = conexao->NovaSessao(Params);
                    sessao->StartTransaction();
                    try {
                        auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
                        const int n = seq->ProximoNumero(QStringLiteral("ult_pedido_venda"), 1);
                        if (i % 7 == 6) {
                            sessao->Rollback();
                        } else {
                            sessao->Commit();
                            std::lock_guard<std::mutex> l(trava);
                            confirmados.push_back(n);
                        }
                        break;
                    } catch (const EIBError& e) {
                        sessao->Rollback();
                        // Refused by the row lock (or by the other's first insert of the company row): try again.
                        if ((!e.IsLockConflict() && !e.IsUniqueViolation()) || tentativa > 100000) throw;
                    }
                }
            }
        } catch (const std::exception& e) {
            std::lock_guard<std::mutex> l(trava);
            erros << QString::fromUtf8(e.what());
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(trabalho, parametros[t % 2]);
    for (auto& t : threads) t.join();

    ASSERT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    // 500 per thread, every 7th rolled back: 71 per thread, so 4 * 429 committed.
    ASSERT_EQ(confirmados.size(), 1716u);
    std::sort(confirmados.begin(), confirmados.end());
    for (size_t i = 0; i < confirmados.size(); ++i)
        ASSERT_EQ(confirmados[i], int(i) + 1) << "a number twice or a gap at position " << i;
    EXPECT_EQ(Valor(QStringLiteral("select ult_pedido_venda from ultimos_numeros where acodempresa = '1'")),
              QVariant(1716));
}
