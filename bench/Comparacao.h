// The shared frame of every bench comparison: both sides run several rounds,
// the side that goes first changing every round (A B, B A, A B ...), so
// neither always gets the warmer caches or the quieter machine. Each round is
// printed with its own ratio; the figure is the median of those per-round
// ratios with their min-max, since a round's two sides ran side by side under
// the same load while two medians may come from different moments. Each side
// returns a digest of what it produced; when the digests differ no ratio is
// printed, so a faster wrong answer can't pass.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Comparacao {

struct TRodada {
    double Segundos = 0;
    QByteArray Resumo;  // digest of the canonical output
};

struct TLado {
    const char* Nome;
    std::function<TRodada()> Rodar;
};

// A timer's reading in seconds.
inline double Segundos(const QElapsedTimer& T) { return double(T.nsecsElapsed()) / 1e9; }

inline QByteArray Resumo(const QByteArray& Canonico) {
    return QCryptographicHash::hash(Canonico, QCryptographicHash::Sha256).toHex().left(16);
}

// A side whose round is Produzir timed, its output's digest kept.
inline TLado LadoCronometrado(const char* Nome, std::function<QByteArray()> Produzir) {
    return TLado{Nome, [Produzir = std::move(Produzir)] {
                     QElapsedTimer t;
                     t.start();
                     const QByteArray saida = Produzir();
                     return TRodada{Segundos(t), Resumo(saida)};
                 }};
}

// "--name N" from the command line, Padrao when absent or not a number.
inline qint64 Argumento(const QStringList& Args, const char* Nome, qint64 Padrao) {
    const qsizetype i = Args.indexOf(QString::fromLatin1(Nome));
    bool ok = false;
    const qint64 v = i >= 0 && i + 1 < Args.size() ? Args[i + 1].toLongLong(&ok) : 0;
    return ok && v > 0 ? v : Padrao;
}

inline double Mediana(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    const size_t n = V.size();
    return n == 0 ? 0 : n % 2 ? V[n / 2] : (V[n / 2 - 1] + V[n / 2]) / 2;
}

// A side's times as "median x s, spread a-b s", for figures printed beside the ratio.
inline QString Faixa(const std::vector<double>& V) {
    if (V.empty()) return QStringLiteral("no rounds");
    return QStringLiteral("median %1 s, spread %2-%3 s")
        .arg(Mediana(V), 0, 'f', 4)
        .arg(*std::min_element(V.begin(), V.end()), 0, 'f', 4)
        .arg(*std::max_element(V.begin(), V.end()), 0, 'f', 4);
}

// Runs A and B for Rodadas rounds, the first side alternating, and prints
// the figures. The ratio is B's time over A's in each round (above 1: A is
// faster). Alvo describes the target for the reader. False when any round's
// outputs differ. An odd count takes one round more: with an odd count one
// side goes first once more than the other, and where going first costs
// (the posting comparison of bench_datasets shows it) that moves the median.
inline bool Comparar(const char* Titulo, const TLado& A, const TLado& B, int Rodadas, const char* Alvo) {
    Rodadas += Rodadas % 2;
    std::printf("-- %s (%d rounds, first side alternating)\n", Titulo, Rodadas);
    std::vector<double> ta, tb, razoes;
    QByteArray referencia;
    bool iguais = true;
    for (int r = 1; r <= Rodadas; ++r) {
        TRodada a, b;
        if (r % 2) {
            a = A.Rodar();
            b = B.Rodar();
        } else {
            b = B.Rodar();
            a = A.Rodar();
        }
        ta.push_back(a.Segundos);
        tb.push_back(b.Segundos);
        if (a.Segundos > 0) razoes.push_back(b.Segundos / a.Segundos);
        if (referencia.isEmpty()) referencia = a.Resumo;
        const bool igual = !a.Resumo.isEmpty() && a.Resumo == b.Resumo && a.Resumo == referencia;
        iguais = iguais && igual;
        std::printf("round %d (%s first): %s %.4f s, %s %.4f s, ratio %.2f, output %s\n", r, r % 2 ? A.Nome : B.Nome,
                    A.Nome, a.Segundos, B.Nome, b.Segundos, a.Segundos > 0 ? b.Segundos / a.Segundos : 0.0,
                    igual ? "equal"
                          : qPrintable(QStringLiteral("DIFFERS (%1 vs %2)")
                                           .arg(QString::fromLatin1(a.Resumo), QString::fromLatin1(b.Resumo))));
    }
    std::printf("%s: median %.4f s, spread %.4f-%.4f s\n", A.Nome, Mediana(ta), *std::min_element(ta.begin(), ta.end()),
                *std::max_element(ta.begin(), ta.end()));
    std::printf("%s: median %.4f s, spread %.4f-%.4f s\n", B.Nome, Mediana(tb), *std::min_element(tb.begin(), tb.end()),
                *std::max_element(tb.begin(), tb.end()));
    if (iguais && !razoes.empty())
        std::printf("ratio %s/%s, median of the rounds: %.2f, spread %.2f-%.2f  (%s)\n\n", B.Nome, A.Nome,
                    Mediana(razoes), *std::min_element(razoes.begin(), razoes.end()),
                    *std::max_element(razoes.begin(), razoes.end()), Alvo);
    else
        std::printf("no ratio: the outputs differ\n\n");
    return iguais;
}

// The same, each side's times kept in TemposA and TemposB as well, for
// figures printed beside the ratio.
inline bool Comparar(const char* Titulo, const TLado& A, const TLado& B, int Rodadas, const char* Alvo,
                     std::vector<double>& TemposA, std::vector<double>& TemposB) {
    const auto guardando = [](const TLado& Lado, std::vector<double>& Tempos) {
        return TLado{Lado.Nome, [&Lado, &Tempos] {
                         TRodada r = Lado.Rodar();
                         Tempos.push_back(r.Segundos);
                         return r;
                     }};
    };
    return Comparar(Titulo, guardando(A, TemposA), guardando(B, TemposB), Rodadas, Alvo);
}

// A report written to PDF against the same rows drawn directly, each side
// given the file to write and returning the lines it compares; with
// QD_BENCH_DUMP set, the head of both sides is printed instead. The exit code.
inline int CompararPdf(const QString& Titulo, const std::function<QByteArray(const QString&)>& Relatorio,
                       const std::function<QByteArray(const QString&)>& Direto, int Rodadas, const char* Alvo) {
    QTemporaryDir pasta;
    const QString r = pasta.filePath(QStringLiteral("r.pdf")), d = pasta.filePath(QStringLiteral("d.pdf"));
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) {
        std::printf("%s---\n%s", Relatorio(r).left(400).constData(), Direto(d).left(400).constData());
        return 0;
    }
    const TLado relatorio = LadoCronometrado("report", [&] { return Relatorio(r); });
    const TLado direto = LadoCronometrado("direct", [&] { return Direto(d); });
    return Comparar(Titulo.toUtf8().constData(), relatorio, direto, Rodadas, Alvo) ? 0 : 1;
}

}  // namespace Comparacao
