// The file appender under load: N lines (--lines, default 1 000 000) from 4
// threads through the default pattern and the program's own clock, rolling
// over at 10 MB, against the plain way a program without a logger does the
// same work: the same 4 threads each format their line from the system clock
// (the date text made again only when the second changes), encode it as
// UTF-8 and write it, under one lock, to a buffered file that rolls at 10 MB.
// Each side's time runs until the last line is in the file (the logger's
// Flush, the reference's close), not only until the threads are done. Each
// side's files are read back, checked to hold every line exactly once after
// a byte order mark, and compared by the lines' messages (the time stamps
// differ between the sides).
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
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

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

// The reference's file: one buffered stdio stream shared by the threads,
// rolled over to "bench.NNNN.log" once it holds more than 10 MB.
class TArquivoSimples {
public:
    explicit TArquivoSimples(const QString& Pasta) : FPasta(Pasta) { Abrir(); }
    ~TArquivoSimples() {
        if (FArquivo) std::fclose(FArquivo);
    }
    bool Escrever(const QByteArray& Linha) {
        std::lock_guard trava(FTrava);
        if (FTamanho > 10 * 1024 * 1024) {
            std::fclose(FArquivo);
            const QString atual = FPasta + QStringLiteral("/bench.log");
            QFile::rename(atual, FPasta + QStringLiteral("/bench.%1.log").arg(++FRolados, 4, 10, QLatin1Char('0')));
            Abrir();
        }
        if (!FArquivo) return false;
        FTamanho += qint64(Linha.size());
        return std::fwrite(Linha.constData(), 1, size_t(Linha.size()), FArquivo) == size_t(Linha.size());
    }
    bool Fechar() {
        const bool ok = FArquivo && std::fclose(FArquivo) == 0;
        FArquivo = nullptr;
        return ok;
    }

private:
    void Abrir() {
        FArquivo = std::fopen(QFile::encodeName(FPasta + QStringLiteral("/bench.log")).constData(), "wb");
        FTamanho = 0;
        if (FArquivo) {
            std::setvbuf(FArquivo, nullptr, _IOFBF, 64 * 1024);
            FTamanho = qint64(std::fwrite("\xEF\xBB\xBF", 1, 3, FArquivo));
        }
    }
    QString FPasta;
    std::FILE* FArquivo = nullptr;
    qint64 FTamanho = 0;
    int FRolados = 0;
    std::mutex FTrava;
};

// The default pattern's line, "dd/mm/yyyy hh:nn:ss,zzz [ INFO] [  pid] message"
// and CR LF, from the system clock.
class TLinhaSimples {
public:
    QByteArray Formatar(const QString& Mensagem) {
        timespec agora;
        clock_gettime(CLOCK_REALTIME, &agora);
        if (agora.tv_sec != FSegundo) {
            FSegundo = agora.tv_sec;
            tm local;
            localtime_r(&agora.tv_sec, &local);
            char texto[32];
            std::strftime(texto, sizeof texto, "%d/%m/%Y %H:%M:%S", &local);
            FData = texto;
        }
        char resto[48];
        std::snprintf(resto, sizeof resto, ",%03ld [ INFO] [%5d] ", long(agora.tv_nsec / 1000000), int(getpid()));
        return FData + resto + Mensagem.toUtf8() + "\r\n";
    }

private:
    time_t FSegundo = -1;
    QByteArray FData;
};

double GravarSimples(const QString& Pasta, int LinhasPorThread) {
    QElapsedTimer relogio;
    relogio.start();
    TArquivoSimples arquivo(Pasta);
    std::atomic<bool> ok{true};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&arquivo, &ok, t, LinhasPorThread] {
            TLinhaSimples linha;
            const QString prefixo = QString::fromLatin1(Marca) + QStringLiteral("thread %1, linha ").arg(t);
            for (int i = 0; i < LinhasPorThread; ++i)
                if (!arquivo.Escrever(linha.Formatar(prefixo + QString::number(i)))) ok = false;
        });
    for (auto& thread : threads) thread.join();
    const bool fechou = arquivo.Fechar();
    return ok && fechou ? relogio.nsecsElapsed() / 1e9 : -1;
}

// A side's files, checked and digested.
Comparacao::TRodada Conferida(const char* Lado, const QString& Pasta, double Segundos, int LinhasPorThread,
                              int* Arquivos = nullptr) {
    const QStringList nomes = ArquivosEmOrdem(Pasta);
    if (Arquivos) *Arquivos = int(nomes.size());
    QList<QByteArray> linhas;
    const bool completo = Segundos >= 0 && Conferir(Pasta, nomes, LinhasPorThread, linhas);
    if (!completo) std::printf("%s: LINES LOST OR REPEATED\n", Lado);
    return {Segundos, completo ? Resumo(linhas) : QByteArray()};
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
    int arquivos = 0;
    const Comparacao::TLado lLogger{"logger", [&] {
                                        QTemporaryDir pasta;
                                        const double s = GravarComLogger(pasta.path(), porThread);
                                        return Conferida("logger", pasta.path(), s, porThread, &arquivos);
                                    }};
    const Comparacao::TLado lSimples{"plain", [&] {
                                         QTemporaryDir pasta;
                                         const double s = GravarSimples(pasta.path(), porThread);
                                         return Conferida("plain", pasta.path(), s, porThread);
                                     }};
    std::printf("lines: %lld from %d threads on both sides\n", qint64(Threads) * porThread, Threads);
    const bool ok =
        Comparacao::Comparar("logger with the program's clock against plain formatting and a buffered file", lLogger,
                             lSimples, rodadas, "target >= 0.40: the logger at least 40 % of the plain way's speed");
    std::printf("log files in the last round: %d\n", arquivos);
    return ok ? 0 : 1;
}
