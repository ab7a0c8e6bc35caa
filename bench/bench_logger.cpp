// The file appender under load: 1 000 000 lines from 4 threads through the
// default pattern, rolling over at 10 MB, against a plain buffered QFile
// writing the same lines from one thread. The logger's time runs until the
// last line is written (Flush), not only until the threads are done. Then
// every line is looked for, exactly once, across the rolled files.
//
// Every event reads the clock, so the run is made twice: with the process
// clock as it is, and with a clock that reads the time without converting it
// to local time on every call, which shows what the logger itself costs.
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uLoggerImpl.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace bench_logger_impl {

constexpr int Threads = 4;
constexpr int LinhasPorThread = 250000;

// Local time as the UTC clock plus the offset found at start: enough for a
// bench that never crosses a change of daylight saving time.
class TRelogioSemFuso : public IClock {
public:
    TRelogioSemFuso() : FOffsetMs(qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000) {}
    TDateTime Now() override {
        return TDateTime(25569.0 + double(QDateTime::currentMSecsSinceEpoch() + FOffsetMs) / 86400000.0);
    }

private:
    qint64 FOffsetMs;
};

struct TResultado {
    qint64 Linhas = 0;
    qint64 Bytes = 0;
    double Segundos = 0;
};

TResultado GravarComLogger(const QString& Pasta) {
    auto config = std::make_shared<TConfiguration>();
    config->SetString(QStringLiteral("level"), QStringLiteral("ALL"));
    config->SetString(QStringLiteral("appender.FileAppender.FileName"), Pasta + QStringLiteral("/bench.log"));
    config->SetString(QStringLiteral("appender.FileAppender.MaxFileSize"), QStringLiteral("10"));
    auto logger = std::make_shared<TLogger>(*config);
    logger->SetRaiseAppenderErrors(true);  // a bench that loses lines silently measures nothing

    QElapsedTimer relogio;
    relogio.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&logger, t] {
            const QString prefixo = QStringLiteral("Gravando item do pedido; thread %1, linha ").arg(t);
            for (int i = 0; i < LinhasPorThread; ++i) logger->Info(prefixo + QString::number(i));
        });
    for (auto& thread : threads) thread.join();
    logger->Flush();  // the lines still queued count too: the time runs until every line is written
    return {qint64(Threads) * LinhasPorThread, 0, relogio.nsecsElapsed() / 1e9};
}

// The log files in the order they were written: rolled ones by name (time
// stamp, then counter), the current one last.
QStringList ArquivosEmOrdem(const QString& Pasta) {
    QStringList rolados = QDir(Pasta).entryList({QStringLiteral("bench.*.log")}, QDir::Files);
    std::sort(rolados.begin(), rolados.end(), [](const QString& a, const QString& b) {
        const auto chave = [](const QString& s) {
            const int sublinha = s.lastIndexOf(u'_');
            const QString stamp = sublinha > 0 ? s.left(sublinha) : s.chopped(4);
            const int contador = sublinha > 0 ? s.mid(sublinha + 1).chopped(4).toInt() : 0;
            return std::make_pair(stamp, contador);
        };
        return chave(a) < chave(b);
    });
    rolados << QStringLiteral("bench.log");
    return rolados;
}

// Every line of every file, checked: each (thread, line) once.
bool Conferir(const QString& Pasta, const QStringList& Arquivos, QList<QByteArray>& Linhas, qint64& Bytes) {
    std::vector<std::vector<char>> vistas(Threads, std::vector<char>(LinhasPorThread, 0));
    bool ok = true;
    for (const QString& nome : Arquivos) {
        QFile f(Pasta + u'/' + nome);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QByteArray conteudo = f.readAll();
        Bytes += conteudo.size();
        if (!conteudo.startsWith("\xEF\xBB\xBF")) {
            std::printf("%s: no byte order mark\n", qPrintable(nome));
            ok = false;
        }
        for (QByteArray& linha : conteudo.mid(3).split('\n')) {
            if (linha.isEmpty()) continue;
            Linhas.append(linha + '\n');
            const int t = linha.indexOf("thread ");
            const int l = linha.indexOf(", linha ");
            const int thread = t < 0 ? -1 : linha.mid(t + 7, 1).toInt();
            const int numero = l < 0 ? -1 : linha.mid(l + 8).trimmed().toInt();
            if (thread < 0 || thread >= Threads || numero < 0 || numero >= LinhasPorThread ||
                vistas[thread][numero]++) {
                std::printf("bad or repeated line: %s\n", linha.constData());
                ok = false;
            }
        }
    }
    for (const auto& porThread : vistas)
        for (char v : porThread)
            if (v != 1) return false;
    return ok;
}

TResultado GravarComQFile(const QString& Arquivo, const QList<QByteArray>& Linhas) {
    QElapsedTimer relogio;
    relogio.start();
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    qint64 bytes = 0;
    for (const QByteArray& linha : Linhas) bytes += f.write(linha);
    f.close();
    return {Linhas.size(), bytes, relogio.nsecsElapsed() / 1e9};
}

// The same lines written by the same 4 threads through one buffered QFile
// behind a mutex: what sharing a buffered file costs, with no formatting and
// nothing written before the buffer fills.
TResultado GravarComQFileCompartilhado(const QString& Arquivo, const QList<QByteArray>& Linhas) {
    QElapsedTimer relogio;
    relogio.start();
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    std::mutex trava;
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (qsizetype i = t; i < Linhas.size(); i += Threads) {
                std::lock_guard guarda(trava);
                f.write(Linhas[i]);
            }
        });
    for (auto& thread : threads) thread.join();
    f.close();
    return {Linhas.size(), 0, relogio.nsecsElapsed() / 1e9};
}

// One run: log, check, write the same lines with QFile, print. False when
// lines were lost or repeated.
bool Rodar(const char* Titulo) {
    QTemporaryDir pasta;
    const QString logs = pasta.path() + QStringLiteral("/logs");
    QDir().mkpath(logs);

    const TResultado logger = GravarComLogger(logs);
    const QStringList arquivos = ArquivosEmOrdem(logs);
    QList<QByteArray> linhas;
    qint64 bytes = 0;
    const bool completo = Conferir(logs, arquivos, linhas, bytes);
    const TResultado referencia = GravarComQFile(pasta.path() + QStringLiteral("/referencia.log"), linhas);
    const TResultado compartilhado =
        GravarComQFileCompartilhado(pasta.path() + QStringLiteral("/compartilhado.log"), linhas);

    const double porSegundo = logger.Linhas / logger.Segundos;
    const double referenciaPorSegundo = referencia.Linhas / referencia.Segundos;
    std::printf("%s\n", Titulo);
    std::printf("logger: %lld lines from %d threads in %.3f s: %.0f lines/s (%.1f MB/s), %lld files\n", logger.Linhas,
                Threads, logger.Segundos, porSegundo, bytes / logger.Segundos / 1048576.0, qint64(arquivos.size()));
    std::printf("QFile:  %lld lines from 1 thread in %.3f s: %.0f lines/s (%.1f MB/s)\n", referencia.Linhas,
                referencia.Segundos, referenciaPorSegundo, referencia.Bytes / referencia.Segundos / 1048576.0);
    std::printf("QFile:  the same lines from %d threads behind one mutex in %.3f s: %.0f lines/s\n", Threads,
                compartilhado.Segundos, compartilhado.Linhas / compartilhado.Segundos);
    std::printf("ratio:  %.1f %% of the 1-thread QFile (target 30 %%), %.1f %% of the shared one\n",
                100.0 * porSegundo / referenciaPorSegundo,
                100.0 * porSegundo / (compartilhado.Linhas / compartilhado.Segundos));
    std::printf("lines:  %s (%lld read back)\n", completo ? "every line exactly once" : "LINES LOST OR REPEATED",
                qint64(linhas.size()));
    return completo && linhas.size() == logger.Linhas;
}

}  // namespace bench_logger_impl

int main(int argc, char** argv) {
    using namespace bench_logger_impl;
    QCoreApplication app(argc, argv);
    // "--logger-only": the logger's part alone, for a profiler.
    if (app.arguments().contains(QStringLiteral("--logger-only"))) {
        for (int vez = 0; vez < 3; ++vez) {
            QTemporaryDir pasta;
            const TResultado r = GravarComLogger(pasta.path());
            std::printf("logger: %.0f lines/s\n", r.Linhas / r.Segundos);
        }
        return 0;
    }
    bool ok = Rodar("-- process clock (Now() as the program runs it)");
    TRelogioSemFuso relogio;
    SetClock(&relogio);
    ok = Rodar("-- clock without a local-time conversion per call") && ok;
    SetClock(nullptr);
    return ok ? 0 : 1;
}
