// Emitting NF-e end to end on the road the emission screen takes (the note
// saved in the screen's transaction, EnvioNFe::Preparar keeping it signed
// with status "R" in that same transaction, the screen's commit, then
// EnvioNFe::EnviarEGravar sending it and storing the answer in a session of
// its own). N notes (--notes, default 200)
// of 30 lines each, each saved as a copy of a stored note of the round (off
// the clock) and emitted against the fake SEFAZ (tools/qd-sefaz-falso, HTTPS
// on 127.0.0.1 with the test PKI). One clock: from the call to
// the note's last commit, every commit inside (the screen's is also shown
// apart); the web service calls are timed apart through a timing client and
// the local share is the difference, its thread CPU beside it. Each round is
// new notes (new numbers: the fake answers 204 to a key twice) against a
// fresh fake; every note must come back authorised, stored with its
// protocol, and its stored XML must verify. The database's own counters
// (MON$DATABASE, MON$IO_STATS, read from another attachment) give the
// transactions and page writes a note costs beyond its save (the save's own,
// alone and committed, measured in the same round and taken off). After the
// rounds each step of the note's update is run alone on stored notes to show
// which pages (the row, the access key's index, each blob, the sequence's
// page) the writes go to, and the staged road's two transactions apart, on a
// stored note (as the sales return keeps one the return committed) and in the
// save's transaction. With the database's forced writes on, the local share
// is set against the wall time of one bare commit of a one-row change.
// Targets: at most 6 page writes and 8 ms of local CPU a note, its local
// share under 20 ms.
#include "ControladorTeste.h"
#include "EmissaoNFeTeste.h"

#include "Comparacao.h"
#include "EnvioCronometrado.h"

#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmNotas.h>
#include <uEnvioNFe.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace bench_emissao_impl {

constexpr int LinhasNota = 30;

using namespace EnvioCronometrado;


struct TMedidas {
    double Segundos = 0;  // the round's wall time of the emissions
    double TotalMs = 0;   // per note
    double EnvioMs = 0;   // per note, inside the web service clients
    double LocalMs = 0;   // per note, the rest
    double LocalCpuMs = 0;  // per note, the thread's CPU outside the clients
    double CommitMs = 0;    // per note, the screen's commit after the emission
    double Transacoes = 0;  // per note, transactions the database started
    double Escritas = 0;    // per note, pages the database wrote beyond the note's save
    double EscritasSalva = 0;  // the save's own, alone
    QString Falha;        // the first note that did not come out right
};

// The emission tests' database and settings: the company, customer and
// product of the fixture, the station's certificate and schemas, the
// controllers registered and no waits between queries.
class TBanco : public TEmissaoNFeTeste {
public:
    TBanco() {
        NovaCidade(3550308, QStringLiteral("SAO PAULO"), QStringLiteral("3550308"), 35);
        Parametro(QStringLiteral("layout_nfe = 5"));
        LiberarLocalConfig();
        TLocalConfig& local = GetLocalConfig();
        local.SetNumSerieCertificado(SefazFalsaTeste::Serial);
        local.SetPastaSchemasNFe(qEnvironmentVariable("QD_ESQUEMAS_NFE"));
        local.Arquivo().WriteBool(QStringLiteral("NFe"), QStringLiteral("CertificadoCurrentUser"), true);
        Parametro(QStringLiteral("uf = 'SP', gravar_xml_ws = 'F'"));
        RegistrarControladorNFe();
        DefinirParametrosConsultaNFe([] { return TParametrosConsultaNFe{1, 0}; });
        NovoMeio(QStringLiteral("00"), QStringLiteral("DINHEIRO"), QStringLiteral("01"));
    }
    ~TBanco() override { DefinirParametrosConsultaNFe({}); }
    void TestBody() override {}

    // Note Id numbered nNF with LinhasNota lines of 100.00, paid in cash.
    void NotaArmazenada(int Id, int nNF) {
        NovaNota({{QStringLiteral("id"), Id},
                  {QStringLiteral("documento"), nNF},
                  {QStringLiteral("acgc"), QStringLiteral("12345678909")},
                  {QStringLiteral("valor_contabil"), 100 * LinhasNota}});
        for (int i = 1; i <= LinhasNota; ++i)
            NovoItem(i, {{QStringLiteral("id"), Id * 100 + i}, {QStringLiteral("nota_id"), Id}});
        NovoPgto(Id, QStringLiteral("00"), 100.0 * LinhasNota, {{QStringLiteral("nota_id"), Id}});
    }

    // Authorised, stored with key and protocol, and the stored XML verifies.
    QString Conferir(int Id) {
        const QVariantMap id{{QStringLiteral("id"), Id}};
        auto coluna = [&](const char* Nome) {
            return NaSessao(QStringLiteral("select %1 from notas where id = :id").arg(QLatin1String(Nome)), id);
        };
        if (coluna("astatus") != u"E") return QStringLiteral("status ") + coluna("astatus");
        if (coluna("chave_acesso").size() != 44) return QStringLiteral("no access key");
        const QString protocolo = coluna("num_protocolo");
        if (protocolo.isEmpty() || protocolo == u"<none>" ||
            SefazFalsaTeste::Campo(coluna("coalesce(aut_xml_t, aut_xml)"), QStringLiteral("nProt")) != protocolo ||
            SefazFalsaTeste::Campo(coluna("coalesce(aut_xml_t, aut_xml)"), QStringLiteral("cStat")) != u"100")
            return QStringLiteral("no authorisation protocol");
        TArquivoXml assinado;
        assinado.Carregar(XmlNaSessao(Id));
        if (!assinado.Verificar()) return QStringLiteral("stored XML does not verify");
        return {};
    }

    // Every note of ids De to Ate has a batch number, none the same.
    QString LotesDistintos(int De, int Ate) {
        const QList<fb::Row> r = Consultar(QStringLiteral(
            "select count(*), count(distinct num_lote), min(num_lote) from notas where id between %1 and %2")
                                               .arg(De)
                                               .arg(Ate));
        if (r.at(0).at(0) != r.at(0).at(1) || r.at(0).at(2).toInt() <= 0)
            return QStringLiteral("batch numbers missing or repeated");
        return {};
    }

    struct TContadores {
        qint64 Transacoes = 0;
        qint64 Escritas = 0;
    };
    // Every attachment's work on the database, from an attachment of its own.
    TContadores Contadores() {
        const QList<fb::Row> r = Consultar(QStringLiteral(
            "select d.mon$next_transaction, i.mon$page_writes from mon$database d "
            "join mon$io_stats i on i.mon$stat_id = d.mon$stat_id"));
        return {r.at(0).at(0).toLongLong(), r.at(0).at(1).toLongLong()};
    }
    // Back versions the database has removed so far (purged or expunged),
    // from an attachment of its own.
    qint64 VersoesColetadas() {
        const QList<fb::Row> r = Consultar(QStringLiteral(
            "select r.mon$record_purges + r.mon$record_expunges from mon$database d "
            "join mon$record_stats r on r.mon$stat_id = d.mon$stat_id"));
        return r.at(0).at(0).toLongLong();
    }
    bool EscritaForcada() {
        return Consultar(QStringLiteral("select mon$forced_writes from mon$database")).at(0).at(0).toInt() == 1;
    }
    // The wall time of one commit of a one-row change: what the database's
    // forced writes cost the smallest transaction, median of Vezes.
    void CriarTabelaCommit() {
        Executar(QStringLiteral("recreate table bench_commit (id integer not null primary key, n integer)"));
        Executar(QStringLiteral("insert into bench_commit values (1, 0)"));
    }
    // Vezes bare commits of a one-row change, each time appended to Ms: taken before each round, so the
    // commit meets the same disk and load as the rounds it is set against.
    void UmCommitMs(int Vezes, std::vector<double>& Ms) {
        for (int i = 0; i < Vezes; ++i) {
            QElapsedTimer t;
            t.start();
            Executar(QStringLiteral("update bench_commit set n = n + 1 where id = 1"));
            Ms.push_back(t.nsecsElapsed() / 1e6);
        }
    }

    // Pages written by Passo, less what reading the counters costs itself.
    template <class F>
    double EscritasDe(F Passo) {
        const TContadores antes = Contadores();
        Passo();
        const TContadores depois = Contadores();
        return double(depois.Escritas - antes.Escritas) - FEscritasLeitura;
    }
    // What reading the counters writes (a transaction of its own), median of Vezes.
    void MedirLeitura(int Vezes) {
        std::vector<double> v;
        for (int i = 0; i < Vezes; ++i) {
            const TContadores a = Contadores();
            const TContadores d = Contadores();
            v.push_back(double(d.Escritas - a.Escritas));
        }
        FEscritasLeitura = Comparacao::Mediana(v) / 2;
    }

    // Where a note's page writes go: each piece of the emission's update of
    // the note run alone, in a transaction of its own on the fixture's
    // attachment, on stored notes given the values of emitted note Modelo,
    // each piece adding to the one before (Vezes notes each, mean). The
    // batch number's transaction is counted during the rounds.
    void Dissecar(int Modelo, int Vezes, int Acima) {
        const QList<fb::Row> dados = Consultar(QStringLiteral(
            "select coalesce(octet_length(nfe_xml_z), octet_length(nfe_xml)), coalesce(octet_length(aut_xml_t), "
            "octet_length(aut_xml)), "
            "(select mon$page_size from mon$database) "
            "from notas where id = %1").arg(Modelo));
        std::printf("-- where a note's page writes go (page size %lld; the note's XML %lld bytes as kept, its "
                    "authorisation %lld bytes); each line a transaction of its own, mean of %d notes\n",
                    dados.at(0).at(2).toLongLong(), dados.at(0).at(0).toLongLong(), dados.at(0).at(1).toLongLong(),
                    Vezes);
        std::printf("reading the counters: %.1f page writes\n", FEscritasLeitura);
        const QString de = QStringLiteral("(select %2 from notas where id = %1)").arg(Modelo);
        struct TPeca {
            const char* Nome;
            QString Colunas;
        };
        const QList<TPeca> pecas = {
            {"status, environment and protocol number (the row and its back version)",
             QStringLiteral("astatus = 'E', ambiente = 2, num_protocolo = ") + de.arg(QStringLiteral("num_protocolo"))},
            {"+ batch and receipt numbers", QStringLiteral("num_lote = ") + de.arg(QStringLiteral("num_lote")) +
                                                 QStringLiteral(", num_recibo = ") + de.arg(QStringLiteral("num_recibo"))},
            {"+ access key (index IX_NOTAS_CHAVE_ACESSO)",
             QStringLiteral("chave_acesso = ") + de.arg(QStringLiteral("chave_acesso"))},
            {"+ authorisation XML (on the row when it fits, aut_xml_t; else blob aut_xml)",
             QStringLiteral("aut_xml = ") + de.arg(QStringLiteral("aut_xml")) + QStringLiteral(", aut_xml_t = ") +
                 de.arg(QStringLiteral("aut_xml_t"))},
            {"+ the note's XML, compressed, its certificate kept apart (blob nfe_xml_z, nfe_xml_cert)",
             QStringLiteral("nfe_xml = null, nfe_xml_z = ") + de.arg(QStringLiteral("nfe_xml_z")) +
                 QStringLiteral(", nfe_xml_cert = ") + de.arg(QStringLiteral("nfe_xml_cert"))},
            {"+ xml_aux set null (the whole update)", QStringLiteral("xml_aux = null")},
        };
        // The last line adds a batch number taken from its sequence in the
        // same transaction, as the emission took it for every note before it
        // reserved them a block at a time (now one note in 100 pays it).
        const auto comando = [](const QString& Colunas, int Id, bool ComLote) {
            const QString atualizar = QStringLiteral("update notas set %1 where id = %2").arg(Colunas).arg(Id);
            if (!ComLote) return atualizar;
            return QStringLiteral("execute block as declare lote bigint; begin lote = gen_id(gen_lote_nfe, 1); %1; end")
                .arg(atualizar);
        };
        // Acima: above every round's ids (round r takes r * 100 000 + n).
        int proxima = Acima;
        const double umaLinha = [&] {
            double soma = 0;
            for (int i = 0; i < Vezes; ++i)
                soma += EscritasDe([&] { Executar(QStringLiteral("update bench_commit set n = n + 1 where id = 1")); });
            return soma / Vezes;
        }();
        std::printf("a one-row change and its commit: %.1f page writes\n", umaLinha);
        QString colunas;
        for (int k = 0; k <= pecas.size(); ++k) {
            const bool comLote = k == pecas.size();
            if (!comLote) colunas += (colunas.isEmpty() ? QString() : QStringLiteral(", ")) + pecas[k].Colunas;
            double soma = 0;
            for (int i = 0; i < Vezes; ++i) {
                const int id = ++proxima;
                NotaArmazenada(id, id);
                Sessao->Commit();
                Sessao->StartTransaction();
                soma += EscritasDe([&] { Executar(comando(colunas, id, comLote)); });
            }
            std::printf("%s: %.1f page writes\n",
                        comLote ? "+ a batch number from its sequence (what a block's first note writes)" : pecas[k].Nome,
                        soma / Vezes);
        }
        // The emission screens keep the key and the signed XML with the save
        // (in its transaction, beside the row's insert) and store SEFAZ's
        // answer in a transaction of its own: what that one writes.
        // The same on notes kept without the signed XML: were the answer's
        // update to write the kept blob again, these would write fewer pages.
        for (const bool comXml : {true, false}) {
            double resposta = 0;
            for (int i = 0; i < Vezes; ++i) {
                const int id = ++proxima;
                NotaArmazenada(id, id);
                Executar(QStringLiteral("update notas set chave_acesso = %1, nfe_xml = null, nfe_xml_z = %2, "
                                        "nfe_xml_cert = %3, astatus = 'R' where id = %4")
                             .arg(de.arg(QStringLiteral("chave_acesso")),
                                  comXml ? de.arg(QStringLiteral("nfe_xml_z")) : QStringLiteral("null"),
                                  comXml ? de.arg(QStringLiteral("nfe_xml_cert")) : QStringLiteral("null"))
                             .arg(id));
                Sessao->Commit();
                Sessao->StartTransaction();
                resposta += EscritasDe([&] {
                    Executar(QStringLiteral("update notas set astatus = 'E', ambiente = 2, num_protocolo = %1, num_lote = %2, "
                                            "num_recibo = %3, aut_xml = %4, aut_xml_t = %5, xml_aux = null where id = %6")
                                 .arg(de.arg(QStringLiteral("num_protocolo")), de.arg(QStringLiteral("num_lote")),
                                      de.arg(QStringLiteral("num_recibo")), de.arg(QStringLiteral("aut_xml")),
                                      de.arg(QStringLiteral("aut_xml_t")))
                                 .arg(id));
                });
            }
            if (comXml)
                std::printf("the answer stored apart, as the screens' staged emission stores it (status, numbers, "
                            "SEFAZ's protocol; the key and the signed XML went with the save): %.1f page writes\n",
                            resposta / Vezes);
            else
                std::printf("the same on notes kept without the signed XML (what the kept blob adds to the "
                            "answer's transaction): %.1f page writes\n",
                            resposta / Vezes);
        }
        std::printf("\n");
    }

    // The staged road's two transactions apart, on Vezes stored notes of
    // ids from De on (mean a note): keeping the note signed with the screen's
    // commit, then sending it and storing SEFAZ's answer in a session of its
    // own. The rounds' page writes a note are about their sum: the answer's
    // update also collects the back version the keeping left (the stored
    // row, its empty key in IX_NOTAS_CHAVE_ACESSO), which the screens' save,
    // inserting the note and keeping it in one transaction, does not leave.
    void DissecarEtapas(int De, int Vezes) {
        // Vezes notes for each measure, stored; the second lot only copied.
        for (int n = 0; n < 2 * Vezes; ++n) NotaArmazenada(De + n, De + n);
        Sessao->Commit();
        Sessao->StartTransaction();
        double guarda = 0, envio = 0, resposta = 0, coletas = 0;
        for (int n = 0; n < Vezes; ++n) {
            EnvioNFe::TNotaPreparada nota;
            guarda += EscritasDe([&] {
                nota = EnvioNFe::Preparar(Sessao->Contexto(), De + n);
                Sessao->Commit();
                Sessao->StartTransaction();
            });
            EnvioNFe::TResposta r;
            envio += EscritasDe([&] { r = EnvioNFe::Enviar(nota); });
            EnvioNFe::TDesfecho desfecho = EnvioNFe::TDesfecho::Aguardando;
            const qint64 coletadas = VersoesColetadas();
            resposta += EscritasDe([&] { desfecho = EnvioNFe::Gravar(nota, r); });
            coletas += double(VersoesColetadas() - coletadas);
            if (desfecho != EnvioNFe::TDesfecho::Autorizada)
                throw Exception(QStringLiteral("note %1 not authorised: %2").arg(De + n).arg(r.Falha));
        }
        // The same notes as the screens' save leaves them: each copied into a
        // new row (lines and payment too) in the session's transaction, kept
        // signed in that very transaction, then committed; against the copy
        // alone, committed, this gives what keeping adds to the save.
        const int copia = De + 2 * Vezes;
        double salva = 0, salvaGuardada = 0, respostaSalva = 0, coletasSalva = 0;
        for (int n = 0; n < Vezes; ++n) {
            const int origem = De + Vezes + n, so = copia + 2 * n, guardada = so + 1;
            salva += EscritasDe([&] {
                Copiar(origem, so);
                Sessao->Commit();
                Sessao->StartTransaction();
            });
            EnvioNFe::TNotaPreparada nota;
            salvaGuardada += EscritasDe([&] {
                Copiar(origem, guardada);
                nota = EnvioNFe::Preparar(Sessao->Contexto(), guardada);
                Sessao->Commit();
                Sessao->StartTransaction();
            });
            const EnvioNFe::TResposta r = EnvioNFe::Enviar(nota);
            EnvioNFe::TDesfecho desfecho = EnvioNFe::TDesfecho::Aguardando;
            const qint64 coletadas = VersoesColetadas();
            respostaSalva += EscritasDe([&] { desfecho = EnvioNFe::Gravar(nota, r); });
            coletasSalva += double(VersoesColetadas() - coletadas);
            if (desfecho != EnvioNFe::TDesfecho::Autorizada)
                throw Exception(QStringLiteral("note %1 not authorised: %2").arg(guardada).arg(r.Falha));
        }
        std::printf("-- the staged road's two transactions apart (mean of %d notes)\n", Vezes);
        std::printf("kept signed and committed (key, compressed signed XML, status \"R\"): %.1f page writes\n",
                    guarda / Vezes);
        std::printf("sent (the batch number taken, one note in 100 reserving a block): %.1f page writes\n", envio / Vezes);
        std::printf("the answer stored in a session of its own: %.1f page writes, %.1f back versions removed\n",
                    resposta / Vezes, coletas / Vezes);
        std::printf("kept in the transaction that saves the note, as the screens keep it: %.1f page writes beyond "
                    "the save's own %.1f; its answer stored apart: %.1f page writes, %.1f back versions removed\n\n",
                    (salvaGuardada - salva) / Vezes, salva / Vezes, respostaSalva / Vezes, coletasSalva / Vezes);
    }

    // Note De copied as note Para (number Para), its lines and payment too,
    // in the session's transaction, as a save writes them.
    void Copiar(int De, int Para) {
        const auto copiar = [&](const QString& Tabela, const QString& Onde, const QMap<QString, QString>& Trocas) {
            if (!FColunas.contains(Tabela)) {
                QStringList colunas;
                for (const fb::Row& r : Consultar(QStringLiteral(
                         "select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f on "
                         "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = upper('%1') and "
                         "f.rdb$computed_blr is null order by rf.rdb$field_position")
                                                    .arg(Tabela)))
                    colunas << r.at(0).toString().toLower();
                FColunas[Tabela] = colunas;
            }
            const QStringList& colunas = FColunas[Tabela];
            QStringList valores;
            for (const QString& c : colunas) valores << Trocas.value(c, c);
            IConsultaPtr q = NovaConsultaNoContexto(Sessao->Contexto());
            q->GetSQL().SetText(QStringLiteral("insert into %1 (%2) select %3 from %1 where %4")
                                    .arg(Tabela, colunas.join(u','), valores.join(u','), Onde));
            q->Execute();
        };
        const QString de = QString::number(De), para = QString::number(Para);
        copiar(QStringLiteral("notas"), QStringLiteral("id = ") + de,
               {{QStringLiteral("id"), para}, {QStringLiteral("documento"), para}});
        copiar(QStringLiteral("notas_items"), QStringLiteral("nota_id = ") + de,
               {{QStringLiteral("id"), QStringLiteral("id - %1 * 100 + %2 * 100").arg(de, para)},
                {QStringLiteral("nota_id"), para}});
        copiar(QStringLiteral("notas_pgtos"), QStringLiteral("nota_id = ") + de,
               {{QStringLiteral("id"), para}, {QStringLiteral("nota_id"), para}});
    }

    // Each note saved as the emission screen saves it (its rows copied
    // from a stored note of the round, off the clock), then emitted: kept
    // signed in the save's own transaction, committed with it, then sent and
    // its answer stored apart. The saves' own
    // page writes (SemEmissao saves alone, committed, in the same round) are
    // taken off the note's.
    TMedidas Rodada(int Rodada, int Notas, TTempoEnvio& Envio, int SemEmissao = 10) {
        const int base = Rodada * 100000;
        NotaArmazenada(base, base);
        Sessao->Commit();
        Sessao->StartTransaction();
        double salvas = 0;
        for (int k = 1; k <= SemEmissao; ++k)
            salvas += EscritasDe([&] {
                Copiar(base, base + Notas + k);
                Sessao->Commit();
                Sessao->StartTransaction();
            });
        const double salva = salvas / SemEmissao;
        TMedidas m;
        qint64 totalNs = 0, cpuNs = 0, commitNs = 0;
        Envio = {};
        const TContadores antes = Contadores();
        for (int n = 1; n <= Notas; ++n) {
            Copiar(base, base + n);
            QElapsedTimer t;
            t.start();
            const qint64 cpu = CpuDaThreadNs();
            qint64 commitNota = 0;
            // The screen's commit, timed apart from the note's own time.
            const auto commit = [&] {
                QElapsedTimer c;
                c.start();
                Sessao->Commit();
                Sessao->StartTransaction();
                commitNota += c.nsecsElapsed();
            };
            try {
                const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(Sessao->Contexto(), base + n);
                commit();
                EnvioNFe::EnviarEGravar(nota);
            } catch (const Exception& e) {
                if (m.Falha.isEmpty()) m.Falha = QStringLiteral("note %1: %2").arg(base + n).arg(e.Message());
                if (Sessao->GetTransaction().InTransaction()) Sessao->Rollback();
                Sessao->StartTransaction();
            }
            // From the call to the note stored for good, every commit on it
            // (the screen's and the answer's own), the screen's also shown
            // apart.
            totalNs += t.nsecsElapsed();
            cpuNs += CpuDaThreadNs() - cpu;
            commitNs += commitNota;
        }
        const TContadores depois = Contadores();
        // Reading the counters is a transaction of its own.
        m.Transacoes = double(depois.Transacoes - antes.Transacoes - 1) / Notas;
        m.Escritas = double(depois.Escritas - antes.Escritas - FEscritasLeitura) / Notas - salva;
        m.EscritasSalva = salva;
        m.CommitMs = commitNs / 1e6 / Notas;
        for (int n = 1; n <= Notas && m.Falha.isEmpty(); ++n) {
            const QString erro = Conferir(base + n);
            if (!erro.isEmpty()) m.Falha = QStringLiteral("note %1: %2").arg(base + n).arg(erro);
        }
        if (m.Falha.isEmpty()) m.Falha = LotesDistintos(base + 1, base + Notas);
        m.Segundos = totalNs / 1e9;
        m.TotalMs = totalNs / 1e6 / Notas;
        m.EnvioMs = Envio.ParedeNs / 1e6 / Notas;
        m.LocalMs = m.TotalMs - m.EnvioMs;
        m.LocalCpuMs = (cpuNs - Envio.CpuNs) / 1e6 / Notas;
        return m;
    }

private:
    double FEscritasLeitura = 0;
    QMap<QString, QStringList> FColunas;  // Copiar's column lists
};

// The figures over the rounds.
struct TEstrada {
    const char* Nome;
    std::vector<double> PorSegundo, Total, Envio, Local, LocalCpu, Commit, Transacoes, Escritas;
    void Somar(const TMedidas& M, int Notas) {
        PorSegundo.push_back(Notas / M.Segundos);
        Total.push_back(M.TotalMs);
        Envio.push_back(M.EnvioMs);
        Local.push_back(M.LocalMs);
        LocalCpu.push_back(M.LocalCpuMs);
        Commit.push_back(M.CommitMs);
        Transacoes.push_back(M.Transacoes);
        Escritas.push_back(M.Escritas);
    }
    void Imprimir() const {
        std::printf("-- %s\n", Nome);
        Resumir("rate", PorSegundo, "notes/s");
        Resumir("total a note", Total, "ms");
        Resumir("send a note", Envio, "ms");
        Resumir("local a note", Local, "ms");
        Resumir("local CPU a note", LocalCpu, "ms");
        Resumir("screen's commit a note (inside the total)", Commit, "ms");
        Resumir("transactions a note, its save's included", Transacoes, "");
        Resumir("page writes a note beyond its save", Escritas, "");
    }
};

int Executar(int Notas, int Rodadas) {
    TTempoEnvio envioTempo;
    TBanco banco;
    TEstrada etapas{"the screens' road: EnvioNFe::Preparar, the screen's commit, EnviarEGravar", {}, {}, {},
                    {}, {}, {}, {}, {}};
    std::printf("-- emission of %d stored notes of %d lines against the fake SEFAZ (%d rounds), the screens' road; a "
                "note's time from the call to its last commit\n",
                Notas, LinhasNota, Rodadas);
    const bool forcada = banco.EscritaForcada();
    banco.CriarTabelaCommit();
    std::vector<double> commitsNus;
    banco.MedirLeitura(10);
    int ultima = 0;
    for (int r = 1; r <= Rodadas; ++r) {
        banco.UmCommitMs(10, commitsNus);
        // A fresh fake each round, with a lifetime no round reaches: every
        // one starts from the same server state.
        TSefaz sefaz;
        if (!sefaz.Ligar(envioTempo)) return 1;
        const int id = 2 * r;
        ultima = id;
        const TMedidas m = banco.Rodada(id, Notas, envioTempo);
        const bool ok = m.Falha.isEmpty();
        etapas.Somar(m, Notas);
        std::printf("round %d: %.3f s, %.1f notes/s; a note: total %.2f ms, send %.2f ms, local %.2f ms (CPU "
                    "%.2f ms), screen's commit %.2f ms, %.1f transactions, %.1f page writes beyond the save's %.1f; %s\n",
                    r, m.Segundos, Notas / m.Segundos, m.TotalMs, m.EnvioMs, m.LocalMs, m.LocalCpuMs, m.CommitMs,
                    m.Transacoes, m.Escritas, m.EscritasSalva,
                    ok ? "every note authorised, stored and verified, its batch number its own"
                       : qPrintable(QStringLiteral("FAILED: ") + m.Falha));
        if (!ok) {
            std::printf("fake SEFAZ log:\n%s\n", qPrintable(sefaz.Log().right(4000)));
            return 1;
        }
        sefaz.Desligar();
    }
    const double umCommit = Comparacao::Mediana(commitsNus);
    std::printf("forced writes %s; one bare commit of a one-row change: %.2f ms (median of %zu, 10 before each "
                "round)\n",
                forcada ? "on" : "off", umCommit, commitsNus.size());
    etapas.Imprimir();
    banco.Dissecar(ultima * 100000 + 1, 5, (ultima + 1) * 100000);
    {
        // Above the breakdown's ids, which follow the last round's.
        TSefaz sefaz;
        if (!sefaz.Ligar(envioTempo)) return 1;
        try {
            banco.DissecarEtapas((ultima + 3) * 100000 + 1, 20);
        } catch (const Exception& e) {
            std::printf("FAILED: the staged road apart: %s\n", qPrintable(e.Message()));
            return 1;
        }
        sefaz.Desligar();
    }
    const TEstrada& alvo = etapas;
    std::printf("targets, on %s:\n", alvo.Nome);
    const double paginas = Comparacao::Mediana(alvo.Escritas);
    std::printf("target: at most 6 page writes a note: %s (median %.1f)\n", paginas <= 6 ? "met" : "NOT met",
                paginas);
    const double mediana = Comparacao::Mediana(alvo.Local);
    std::printf("target: local share under 20 ms a note: %s (median %.2f ms)\n", mediana < 20 ? "met" : "NOT met",
                mediana);
    const double cpu = Comparacao::Mediana(alvo.LocalCpu);
    std::printf("target: local CPU at most 8 ms a note of %d lines: %s (median %.2f ms)\n", LinhasNota,
                cpu <= 8 ? "met" : "NOT met", cpu);
    if (forcada) {
        // What the user waits for besides SEFAZ: the local share, its commits inside.
        const double parede = Comparacao::Mediana(alvo.Local);
        std::printf("target: local wall time with forced writes at most 3 x one commit: %s (%.2f ms = %.2f x %.2f ms)\n",
                    parede <= 3 * umCommit ? "met" : "NOT met", parede, parede / umCommit, umCommit);
    }
    return 0;
}

}  // namespace bench_emissao_impl

int main(int argc, char** argv) {
    return EnvioCronometrado::ExecutarComoOsTestes(argc, argv, [](const QStringList& Args) {
        return bench_emissao_impl::Executar(int(Comparacao::Argumento(Args, "--notes", 200)),
                                            int(Comparacao::Argumento(Args, "--rounds", 5)));
    });
}
