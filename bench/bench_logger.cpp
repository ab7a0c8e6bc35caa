// The file appender under load: N lines (--lines, default 1 000 000) from 4
// threads through the default pattern and the program's own clock, rolling
// over at 10 MB, against one thread writing the same lines to a buffered
// QFile. The logger's time runs until the last line is written (Flush), not
// only until the threads are done. Both sides run alternating, the reference
// writing the lines of the logger's latest round; each side's output is read
// back and compared by the lines' messages (the time stamps differ between
// rounds), and the logger's files are checked to hold every line exactly once.
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uLoggerImpl.h>

#include "Comparacao.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace bench_logger_impl {

constexpr int Threads = 4;
const QByteArray Marca = "Gravando item do pedido; ";

double GravarComLogger(const QString& Pasta, int LinhasPorThread, double* FimDasThreads = nullptr) {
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
        threads.emplace_back([&logger, t, LinhasPorThread] {
            const QString prefixo = QString::fromLatin1(Marca) + QStringLiteral("thread %1, linha ").arg(t);
            for (int i = 0; i < LinhasPorThread; ++i) logger->Info(prefixo + QString::number(i));
        });
    for (auto& thread : threads) thread.join();
    if (FimDasThreads) *FimDasThreads = relogio.nsecsElapsed() / 1e9;
    logger->Flush();  // the lines still queued count too: the time runs until every line is written
    return relogio.nsecsElapsed() / 1e9;
}

// The lines' messages, sorted: what both sides must have written, whatever
// the time stamps and the order the threads got.
QByteArray Resumo(const QList<QByteArray>& Linhas) {
    QList<QByteArray> mensagens;
    mensagens.reserve(Linhas.size());
    for (const QByteArray& linha : Linhas) {
        const qsizetype m = linha.indexOf(Marca);
        mensagens << (m < 0 ? linha : linha.mid(m));
    }
    std::sort(mensagens.begin(), mensagens.end());
    return Comparacao::Resumo(mensagens.join());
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
bool Conferir(const QString& Pasta, const QStringList& Arquivos, int LinhasPorThread, QList<QByteArray>& Linhas) {
    std::vector<std::vector<char>> vistas(Threads, std::vector<char>(LinhasPorThread, 0));
    bool ok = true;
    for (const QString& nome : Arquivos) {
        QFile f(Pasta + u'/' + nome);
        if (!f.open(QIODevice::ReadOnly)) return false;
        QByteArray conteudo = f.readAll();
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

double GravarComQFile(const QString& Arquivo, const QList<QByteArray>& Linhas) {
    QElapsedTimer relogio;
    relogio.start();
    QFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    for (const QByteArray& linha : Linhas) f.write(linha);
    f.close();
    return relogio.nsecsElapsed() / 1e9;
}

}  // namespace bench_logger_impl

int main(int argc, char** argv) {
    using namespace bench_logger_impl;
    QCoreApplication app(argc, argv);
    const int porThread = int(Comparacao::Argumento(app.arguments(), "--lines", 1000000) / Threads);
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 5));
    // "--logger-only": the logger's part alone, for a profiler.
    if (app.arguments().contains(QStringLiteral("--logger-only"))) {
        for (int vez = 0; vez < rodadas; ++vez) {
            QTemporaryDir pasta;
            double threadsProntas = 0;
            const double s = GravarComLogger(pasta.path(), porThread, &threadsProntas);
            std::printf("logger: %.0f lines/s; threads done at %.4f s, on disk at %.4f s\n",
                        qint64(Threads) * porThread / s, threadsProntas, s);
        }
        return 0;
    }
    QList<QByteArray> linhas;  // the logger's latest lines, the reference's input
    int arquivos = 0;
    const Comparacao::TLado lLogger{"logger", [&] {
                                        QTemporaryDir pasta;
                                        const double s = GravarComLogger(pasta.path(), porThread);
                                        const QStringList nomes = ArquivosEmOrdem(pasta.path());
                                        arquivos = int(nomes.size());
                                        linhas.clear();
                                        const bool completo = Conferir(pasta.path(), nomes, porThread, linhas);
                                        if (!completo) std::printf("logger: LINES LOST OR REPEATED\n");
                                        return Comparacao::TRodada{s, completo ? Resumo(linhas) : QByteArray()};
                                    }};
    const Comparacao::TLado lQFile{"QFile", [&] {
                                       QTemporaryDir pasta;
                                       const QString arquivo = pasta.filePath(QStringLiteral("referencia.log"));
                                       const double s = GravarComQFile(arquivo, linhas);
                                       QFile f(arquivo);
                                       if (s < 0 || !f.open(QIODevice::ReadOnly)) return Comparacao::TRodada{s, {}};
                                       QList<QByteArray> lidas = f.readAll().split('\n');
                                       if (!lidas.isEmpty() && lidas.last().isEmpty()) lidas.removeLast();
                                       for (QByteArray& l : lidas) l += '\n';
                                       return Comparacao::TRodada{s, Resumo(lidas)};
                                   }};
    std::printf("lines: %lld from %d threads (logger), 1 thread (QFile)\n", qint64(Threads) * porThread, Threads);
    const bool ok = Comparacao::Comparar("logger with the program's clock against a buffered QFile", lLogger, lQFile,
                                         rodadas, "target >= 0.40: the logger at least 40 % of the QFile's speed");
    std::printf("log files in the last round: %d\n", arquivos);
    return ok ? 0 : 1;
}
