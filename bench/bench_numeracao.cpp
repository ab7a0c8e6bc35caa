// Order numbers under contention: W workers (--workers, default "1,2,4,8"),
// each on its own connection, take N numbers between them (--numbers, default
// 50 000, so that a round lasts long enough to rise above the noise), one
// transaction per number as the screens do. The numbering service
// (TSequencias, in a session transaction) against the plainest correct form
// through the client library itself: one "update ... returning", prepared
// once per connection, executed per number in a waiting transaction and taken
// again on an update conflict in that transaction, as the service does. Run with the database's forced writes off and
// then on (--forced-writes off,on): off shows the work of our own layers, on
// what a shop's disk adds to both. Both sides must hand out exactly 1..N, each
// once; their sorted numbers are compared. Attaching and detaching are
// outside the clock (see Rodar).
// Each round also takes the process's CPU (the embedded engine works in the
// workers' threads), which a machine loaded by others inflates far less than
// wall time: its ratio is printed with its quartiles, and whether they are
// narrower than its distance from 1. 12 rounds by default (--rounds).
// Target: the service within 1.3x of the reference for every worker count,
// forced writes off.
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmSequencias.h>
#include <fbScript.h>
#include <fbapi.h>
#include <uEmpresaAtual.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <barrier>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <mutex>
#include <thread>
#include <vector>

namespace bench_numeracao_impl {

using BancoBench::Conexao;

void Zerar(const fb::ConnectParams& Cp) {
    auto att = fb::Attachment::Open(Cp);
    auto tra = att->Start();
    att->ExecuteImmediate(*tra, QStringLiteral("update ultimos_numeros set ult_pedido_venda = 0"));
    tra->Commit();
}

// The numbering service's retry (RepetirEmConflito) on the client library,
// for the waiting read-committed transaction both sides use: a conflict is
// tried again at once, every time (it came after a wait for the holder's
// commit); after a step that gives nothing, a pause growing from 1 to 50 ms;
// always in the same transaction.
int RepetirComoOServico(const std::function<std::optional<int>()>& Passo) {
    unsigned long pausa = 1;
    for (;;) {
        try {
            if (const std::optional<int> valor = Passo()) return *valor;
        } catch (const Firebird::FbException&) {
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pausa));
        pausa = std::min<unsigned long>(pausa * 2, 50);
    }
}

// The numbers each worker took, sorted, as text: what both sides must agree on.
QByteArray Canonico(std::vector<int> Numeros) {
    std::sort(Numeros.begin(), Numeros.end());
    QByteArray texto;
    for (int n : Numeros) texto += QByteArray::number(n) + '\n';
    return texto;
}

// The clock runs from the moment every worker has attached until every one
// has taken its numbers: the attach is no part of taking a number, and the
// engine holds all but one of several attachments opening a closed database
// for a fixed second (both sides, some rounds), which swamped the figures.
// Splits Total numbers over Workers threads running Trabalho(quantos, saida,
// marcar), each calling marcar() once attached and once its numbers are taken.
// The process's CPU seconds so far (user and system, every thread): the
// embedded engine runs in the workers' threads, so this is both layers'
// work, which a machine loaded by others inflates far less than wall time.
double CpuDoProcesso() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// Cpu, when given, gets the round's process CPU seconds between the marks.
template <class F>
Comparacao::TRodada Rodar(int Workers, int Total, F Trabalho, std::vector<double>* Cpu = nullptr) {
    std::vector<std::vector<int>> porWorker(Workers);
    std::vector<std::thread> threads;
    std::mutex trava;
    QStringList erros;
    std::barrier<> marcas(Workers + 1);
    for (int w = 0; w < Workers; ++w)
        threads.emplace_back([&, w] {
            int alcancadas = 0;  // marks this worker reached
            const auto marcar = [&] {
                ++alcancadas;
                marcas.arrive_and_wait();
            };
            try {
                Trabalho(Total / Workers + (w < Total % Workers ? 1 : 0), porWorker[w], marcar);
            } catch (const std::exception& e) {
                std::lock_guard l(trava);
                erros << QString::fromUtf8(e.what());
            }
            // One that failed leaves the marks it did not reach (drop counts for the one at hand).
            if (alcancadas < 2) marcas.arrive_and_drop();
        });
    marcas.arrive_and_wait();
    QElapsedTimer relogio;
    relogio.start();
    const double cpu = CpuDoProcesso();
    marcas.arrive_and_wait();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (Cpu) Cpu->push_back(CpuDoProcesso() - cpu);
    for (auto& t : threads) t.join();
    if (!erros.isEmpty()) {
        std::printf("error: %s\n", qPrintable(erros.first()));
        return {segundos, {}};
    }
    std::vector<int> todos;
    for (const auto& v : porWorker) todos.insert(todos.end(), v.begin(), v.end());
    const QByteArray canonico = Canonico(todos);
    QByteArray esperado;
    for (int n = 1; n <= Total; ++n) esperado += QByteArray::number(n) + '\n';
    if (canonico != esperado) {
        // Which numbers went wrong tells a lost increment from a repeated one.
        std::vector<int> vezes(size_t(Total) + 2, 0);
        for (int n : todos) ++vezes[size_t(std::clamp(n, 0, Total + 1))];
        QStringList faltam, repetidos, fora;
        for (int n : todos)
            if (n < 1 || n > Total) fora << QString::number(n);
        for (int n = 1; n <= Total; ++n) {
            if (vezes[size_t(n)] == 0) faltam << QString::number(n);
            if (vezes[size_t(n)] > 1) repetidos << QString::number(n);
        }
        std::printf("numbers are not exactly 1..%d: %zu taken, missing [%s], repeated [%s], beyond [%s]\n", Total,
                    todos.size(), qPrintable(faltam.mid(0, 10).join(u',')), qPrintable(repetidos.mid(0, 10).join(u',')),
                    qPrintable(fora.mid(0, 10).join(u',')));
    }
    return {segundos, Comparacao::Resumo(canonico)};
}

// The same rounds by the process's CPU: each side's median and spread,
// the ratio reference/service per round, and its quartiles beside the
// distance of its median from 1, so a difference smaller than the rounds'
// own scatter is told as such.
void Cpu(const std::vector<double>& Servico, const std::vector<double>& Referencia) {
    std::vector<double> razoes;
    for (size_t i = 0; i < Servico.size() && i < Referencia.size(); ++i)
        if (Servico[i] > 0) razoes.push_back(Referencia[i] / Servico[i]);
    if (razoes.empty()) return;
    const auto quartil = [](std::vector<double> V, double Q) {
        std::sort(V.begin(), V.end());
        return V[std::min(V.size() - 1, size_t(Q * double(V.size() - 1) + 0.5))];
    };
    const double mediana = Comparacao::Mediana(razoes), q1 = quartil(razoes, 0.25), q3 = quartil(razoes, 0.75);
    std::printf("process CPU: TSequencias median %.4f s, spread %.4f-%.4f s; update-returning median %.4f s, "
                "spread %.4f-%.4f s\n",
                Comparacao::Mediana(Servico), *std::min_element(Servico.begin(), Servico.end()),
                *std::max_element(Servico.begin(), Servico.end()), Comparacao::Mediana(Referencia),
                *std::min_element(Referencia.begin(), Referencia.end()),
                *std::max_element(Referencia.begin(), Referencia.end()));
    std::printf("process CPU ratio update-returning/TSequencias: median %.2f, quartiles %.2f-%.2f, spread %.2f-%.2f; "
                "%s\n\n",
                mediana, q1, q3, *std::min_element(razoes.begin(), razoes.end()),
                *std::max_element(razoes.begin(), razoes.end()),
                q3 - q1 < std::abs(1 - mediana) ? "the quartiles narrower than the difference from 1"
                                                : "the quartiles as wide as the difference from 1: no difference shown");
}

}  // namespace bench_numeracao_impl

int main(int argc, char** argv) {
    using namespace bench_numeracao_impl;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int total = static_cast<int>(Comparacao::Argumento(args, "--numbers", 50000));
    const int rodadas = static_cast<int>(Comparacao::Argumento(args, "--rounds", 12));
    QList<int> workers = {1, 2, 4, 8};
    if (const qsizetype i = args.indexOf(QStringLiteral("--workers")); i >= 0 && i + 1 < args.size()) {
        workers.clear();
        for (const QString& w : args[i + 1].split(u',')) workers << std::max(1, w.toInt());
    }

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("numeros.fdb"));
    const fb::ConnectParams cp = Conexao(banco);
    {
        auto att = fb::Attachment::Create(cp);
        fb::RunScriptFile(*att, QStringLiteral(QD_SOURCE_DIR "/db/schema/020_numeracao.sql"));
        auto tra = att->Start();
        att->ExecuteImmediate(*tra, QStringLiteral("insert into ultimos_numeros (acodempresa) values ('1')"));
        tra->Commit();
    }
    TEmpresaAtualCopia empresa({QStringLiteral("1"), QStringLiteral("SP"), 2, 1});
    FonteEmpresaAtual = &empresa;
    RegistrarServicosDados();

    QStringList escritas = {QStringLiteral("off"), QStringLiteral("on")};
    if (const qsizetype i = args.indexOf(QStringLiteral("--forced-writes")); i >= 0 && i + 1 < args.size())
        escritas = args[i + 1].split(u',');
    bool ok = true;
    for (const QString& escrita : escritas) {
        try {
            ClienteFirebird::TStatus status;
            Firebird::IAttachment* att =
                ClienteFirebird::Anexar(&status, cp.database, escrita == QLatin1String("on") ? 1 : 0);
            att->detach(&status);
        } catch (const Firebird::FbException& e) {
            std::printf("forced writes %s: %s\n", qPrintable(escrita), ClienteFirebird::Mensagem(e).c_str());
            return 1;
        }
        for (int w : workers) {
            std::vector<double> cpuServico, cpuReferencia;
            const Comparacao::TLado servico{
                "TSequencias", [&] {
                    Zerar(cp);
                    return Rodar(w, total, [&](int Quantos, std::vector<int>& Saida, const auto& Marcar) {
                        auto conexao = TConnection::CriarConexao(cp.database, cp.user, cp.password);
                        Marcar();
                        for (int i = 0; i < Quantos; ++i) {
                            auto sessao = conexao->NovaSessao();
                            sessao->StartTransaction();
                            auto seq = TSequencias::CreateComTransacao(sessao->GetDatabase(), sessao->GetTransaction());
                            Saida.push_back(seq->ProximoNumero(QStringLiteral("ult_pedido_venda"), 1));
                            sessao->Commit();
                        }
                        Marcar();
                    }, &cpuServico);
                }};
            const Comparacao::TLado referencia{
                "update-returning", [&] {
                    Zerar(cp);
                    return Rodar(w, total, [&](int Quantos, std::vector<int>& Saida, const auto& Marcar) {
                        namespace fbc = ClienteFirebird;
                        fbc::TStatus status;
                        Firebird::IAttachment* att = fbc::Anexar(&status, cp.database);
                        Marcar();
                        Firebird::ITransaction* tra = fbc::Iniciar(&status, att, true, true);
                        Firebird::IStatement* stmt = att->prepare(
                            &status, tra, 0,
                            "update ultimos_numeros set ult_pedido_venda = coalesce(ult_pedido_venda, 0) + 1 "
                            "where acodempresa = '1' returning ult_pedido_venda",
                            3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
                        tra->commit(&status);
                        Firebird::IMessageMetadata* saida = stmt->getOutputMetadata(&status);
                        const fbc::TColuna numero = fbc::Colunas(&status, saida).at(0);
                        std::vector<unsigned char> mensagem(saida->getMessageLength(&status));
                        for (int i = 0; i < Quantos; ++i) {
                            tra = fbc::Iniciar(&status, att, true, true);
                            // The service's retry, in the same transaction: Firebird 3
                            // answers a waiting read-committed update whose row changed
                            // meanwhile with an update conflict, the failed statement
                            // undone alone; under contention it now and then misses the
                            // row (the update returns null), taken again after a pause
                            // rather than handing out a number never counted.
                            Saida.push_back(RepetirComoOServico([&]() -> std::optional<int> {
                                stmt->execute(&status, tra, nullptr, nullptr, saida, mensagem.data());
                                if (fbc::Nulo(mensagem.data(), numero)) return std::nullopt;
                                return fbc::Ler<ISC_LONG>(mensagem.data(), numero);
                            }));
                            tra->commit(&status);
                        }
                        Marcar();
                        saida->release();
                        stmt->free(&status);
                        att->detach(&status);
                    }, &cpuReferencia);
                }};
            const QByteArray titulo =
                QStringLiteral("%1 numbers, %2 worker(s), forced writes %3").arg(total).arg(w).arg(escrita).toUtf8();
            ok = Comparacao::Comparar(titulo.constData(), servico, referencia, rodadas,
                                      "target: at least 0.77, the service within 1.3x of the reference") &&
                 ok;
            Cpu(cpuServico, cpuReferencia);
        }
    }
    LiberarServicosDados();
    FonteEmpresaAtual = nullptr;
    return ok ? 0 : 1;
}
