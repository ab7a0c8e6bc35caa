// The import note's items file of 1 000 lines (--lines) loaded into a note in
// memory, two sides alternating each round:
//
// - importer: the whole file checked field by field (57 fields a line), the
//   records kept, then each appended as an item with its DI and addition;
// - append: the same lines converted into records and appended by the same
//   load with no check, the reference of what the append alone costs; the
//   difference is the check.
//
// Both sides must end with the same items, declarations and additions (count
// and the sums of quantities and II). Prints lines per second of each side.
#include <DBClient.h>
#include <SysUtils.h>
#include <uDadosNota.h>
#include <uImportadorNFImp.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench_itens_importacao_impl {

struct TNota {
    TNota() {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao);
        Dados.Append();
    }
    // Items, DIs, additions, sum of quantities, sum of II.
    QString Resumo() {
        int dis = 0, adicoes = 0;
        double qtde = 0;
        Currency ii;
        for (Itens.First(); !Itens.Eof(); Itens.Next()) {
            dis += ItensDI.RecordCount();
            for (ItensDI.First(); !ItensDI.Eof(); ItensDI.Next()) adicoes += Adicao.RecordCount();
            qtde += Itens.FieldByName(QStringLiteral("nqtde")).AsFloat();
            ii += Itens.FieldByName(QStringLiteral("vr_ii")).AsCurrency();
        }
        return QStringLiteral("%1|%2|%3|%4|%5")
            .arg(Itens.RecordCount())
            .arg(dis)
            .arg(adicoes)
            .arg(qtde, 0, 'f', 4)
            .arg(CurrToStr(ii));
    }
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
};

QString Linha(int N) {
    QStringList c(57, QStringLiteral("0"));
    c[0] = QStringLiteral("%1").arg(N, 6, 10, QLatin1Char('0'));
    c[1] = QStringLiteral("ITEM %1").arg(N);
    c[2] = QStringLiteral("%1,5").arg(N % 7 + 1);
    c[3] = QStringLiteral("12,34");
    c[7] = QStringLiteral("3102");
    c[23] = QStringLiteral("UN");
    c[33] = QStringLiteral("73181500");
    c[37] = QStringLiteral("%1,25").arg(N % 11);
    for (int i : {34, 39, 40, 41, 50, 51, 55, 56}) c[i] = QString();
    c[42] = QStringLiteral("24%1").arg(N, 8, 10, QLatin1Char('0'));
    c[43] = QStringLiteral("20261103");
    c[44] = QStringLiteral("SANTOS");
    c[45] = QStringLiteral("SP");
    c[46] = QStringLiteral("20261105");
    c[47] = QStringLiteral("1");
    c[49] = QStringLiteral("1");
    c[52] = QStringLiteral("EXP");
    c[53] = QStringLiteral("1");
    c[54] = QStringLiteral("FAB");
    return c.join(u';');
}

// The reference: every line converted into its record and appended by the
// same load, without the importer's checks.
void Anexar(TNota& N, const QStringList& Linhas) {
    auto carga = std::make_shared<TCargaItensNFImp>(N.Itens, N.ItensDI, N.Adicao);
    TImportadorNFImp registros(carga);
    for (int i = 1; i < Linhas.size(); ++i) {
        auto r = std::make_shared<TRegistroNFImp>();
        r->Carregar(Linhas[i]);
        registros.GetRegistros().Add(r);
    }
    carga->Import(registros);
}

double Mediana(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

}  // namespace bench_itens_importacao_impl

int main(int argc, char** argv) {
    using namespace bench_itens_importacao_impl;
    QCoreApplication app(argc, argv);
    int linhas = 1000, rodadas = 9;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--lines") linhas = QByteArray(argv[i + 1]).toInt();
        if (QByteArray(argv[i]) == "--rounds") rodadas = QByteArray(argv[i + 1]).toInt();
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("itens.csv"));
    QStringList texto{QStringLiteral("cabecalho")};
    for (int n = 1; n <= linhas; ++n) texto << Linha(n);
    {
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(texto.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
    }
    std::vector<double> importador, anexo;
    for (int r = 0; r < rodadas; ++r) {
        TNota a, b;
        QElapsedTimer t;
        const bool primeiroImportador = r % 2 == 0;
        const auto ladoImportador = [&] {
            t.start();
            TImportadorNFImp imp(std::make_shared<TCargaItensNFImp>(a.Itens, a.ItensDI, a.Adicao));
            if (!imp.Execute(arquivo, false)) {
                std::fprintf(stderr, "the file failed its check\n");
                std::exit(1);
            }
            importador.push_back(t.nsecsElapsed() / 1e9);
        };
        const auto ladoAnexo = [&] {
            t.start();
            QFile f(arquivo);
            f.open(QIODevice::ReadOnly);
            Anexar(b, QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
            anexo.push_back(t.nsecsElapsed() / 1e9);
        };
        if (primeiroImportador) {
            ladoImportador();
            ladoAnexo();
        } else {
            ladoAnexo();
            ladoImportador();
        }
        if (a.Resumo() != b.Resumo()) {
            std::fprintf(stderr, "outputs differ: %s / %s\n", qPrintable(a.Resumo()), qPrintable(b.Resumo()));
            return 1;
        }
    }
    const auto informar = [&](const char* Lado, const std::vector<double>& S) {
        const auto [mn, mx] = std::minmax_element(S.begin(), S.end());
        std::printf("%-9s median %.1f ms (%.0f lines/s), spread %.1f..%.1f ms\n", Lado, Mediana(S) * 1e3,
                    linhas / Mediana(S), *mn * 1e3, *mx * 1e3);
    };
    std::printf("items file of %d lines, %d rounds\n", linhas, rodadas);
    informar("importer", importador);
    informar("append", anexo);
    return 0;
}
