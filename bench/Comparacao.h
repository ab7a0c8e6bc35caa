// The shared frame of every bench comparison: both sides run several rounds
// alternating (A B A B ...), so neither always gets the warmer machine; each
// round is printed, then each side's median and spread (min-max) and the
// ratio of the medians. Each side returns a digest of what it produced; when
// the digests differ no ratio is printed, so a faster wrong answer can't pass.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QStringList>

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

inline QByteArray Resumo(const QByteArray& Canonico) {
    return QCryptographicHash::hash(Canonico, QCryptographicHash::Sha256).toHex().left(16);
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

// Runs A and B alternating for Rodadas rounds and prints the figures. The
// ratio is B's median time over A's (above 1: A is faster). Alvo describes the
// target for the reader. False when any round's outputs differ.
inline bool Comparar(const char* Titulo, const TLado& A, const TLado& B, int Rodadas, const char* Alvo) {
    std::printf("-- %s (%d rounds, alternating)\n", Titulo, Rodadas);
    std::vector<double> ta, tb;
    QByteArray referencia;
    bool iguais = true;
    for (int r = 1; r <= Rodadas; ++r) {
        const TRodada a = A.Rodar();
        const TRodada b = B.Rodar();
        ta.push_back(a.Segundos);
        tb.push_back(b.Segundos);
        if (referencia.isEmpty()) referencia = a.Resumo;
        const bool igual = !a.Resumo.isEmpty() && a.Resumo == b.Resumo && a.Resumo == referencia;
        iguais = iguais && igual;
        std::printf("round %d: %s %.4f s, %s %.4f s, output %s\n", r, A.Nome, a.Segundos, B.Nome, b.Segundos,
                    igual ? "equal"
                          : qPrintable(QStringLiteral("DIFFERS (%1 vs %2)")
                                           .arg(QString::fromLatin1(a.Resumo), QString::fromLatin1(b.Resumo))));
    }
    const double ma = Mediana(ta), mb = Mediana(tb);
    std::printf("%s: median %.4f s, spread %.4f-%.4f s\n", A.Nome, ma, *std::min_element(ta.begin(), ta.end()),
                *std::max_element(ta.begin(), ta.end()));
    std::printf("%s: median %.4f s, spread %.4f-%.4f s\n", B.Nome, mb, *std::min_element(tb.begin(), tb.end()),
                *std::max_element(tb.begin(), tb.end()));
    if (iguais && ma > 0)
        std::printf("ratio %s/%s of the medians: %.2f  (%s)\n\n", B.Nome, A.Nome, mb / ma, Alvo);
    else
        std::printf("no ratio: the outputs differ\n\n");
    return iguais;
}

}  // namespace Comparacao
