// The NCM table of 15 000 codes loaded by the program (TImportadorNCM: every
// line read and checked against its seven-field layout, then
// TImportNCMStrategy: "update or insert" of every code in one transaction,
// values bound as parameters) against the file split by hand and its rows
// written with one prepared statement through the client library. Each round
// starts from an empty table; both sides' rows are compared. Figures: rows
// per second of each side and the ratio. Target: the import within 2x of the
// bare writes (ratio >= 0.5).
//
// Release, 6 rounds, machine loaded by other helpers' builds and tests:
// ratio 0.52 (0.25-0.78), 17 765 rows/s against 35 726 (medians) - met,
// narrowly; each line is split, checked field by field and loaded into its
// record before the first write.
#include <SysUtils.h>
#include <uImportadorNCM.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_tabela_ncm_impl {

namespace fbc = ClienteFirebird;
using BancoBench::Executar;

void Limpar(const QString& Banco) { Executar(Banco, {QStringLiteral("delete from tabela_ncm")}); }

// Codes of eight digits, a unit, an IPI rate, a validity start on most and an
// end on some, observations on a few: the shape of the official table.
void Escrever(const QString& Arquivo, int Codigos) {
    QByteArray texto;
    for (int i = 1; i <= Codigos; ++i)
        texto += QStringLiteral("%1;-- Mercadoria de codigo %1, outras;%2;%3.%4;%5;%6;%7\r\n")
                     .arg(10000000 + i * 5000)
                     .arg(i % 3 ? QStringLiteral("KG") : QStringLiteral("UN"))
                     .arg(i % 21)
                     .arg(i % 10 * 5)
                     .arg(i % 9 ? QStringLiteral("01/04/2022") : QString())
                     .arg(i % 13 ? QString() : QStringLiteral("31/12/2027"))
                     .arg(i % 17 ? QString() : QStringLiteral("Ex 01 - observada"))
                     .toLatin1();
    QFile f(Arquivo);
    f.open(QIODevice::WriteOnly);
    f.write(texto);
}

// What both sides must leave, read after each round (not timed).
QByteArray Resultado(const QString& Banco) {
    return BancoBench::Linhas(
        Banco, {QStringLiteral("select codigo, descricao, aunidade, cast(perc_ipi as varchar(30)), "
                               "cast(dt_vigencia_ini as varchar(12)), cast(dt_vigencia_fin as varchar(12)), "
                               "observacoes, tabela_oficial, iif(dt_ult_atlz is null, 'N', 'S') from tabela_ncm "
                               "order by codigo")});
}

Comparacao::TRodada RodarNosso(const QString& Banco, const QString& Arquivo) {
    Limpar(Banco);
    QElapsedTimer relogio;
    relogio.start();
    TImportadorNCM importador(std::make_shared<TImportNCMStrategy>());
    if (!importador.Execute(Arquivo, false)) std::printf("the file has errors\n");
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

// "dd/mm/yyyy" as the engine reads a date without doubt.
QByteArray DataISO(const QByteArray& Texto) {
    if (Texto.size() != 10) return {};
    return Texto.mid(6, 4) + '-' + Texto.mid(3, 2) + '-' + Texto.left(2);
}

Comparacao::TRodada RodarBare(const QString& Banco, const QString& Arquivo) {
    Limpar(Banco);
    const double segundos = fbc::GravarLinhas(
        Banco, Arquivo, nullptr,
        "update or insert into tabela_ncm (codigo, descricao, aunidade, perc_ipi, dt_vigencia_ini, dt_vigencia_fin, "
        "dt_ult_atlz, observacoes, tabela_oficial) values (cast(? as varchar(10)), cast(? as varchar(500)), "
        "cast(? as varchar(6)), cast(cast(? as varchar(30)) as double precision), "
        "cast(nullif(cast(? as varchar(10)), '') as date), cast(nullif(cast(? as varchar(10)), '') as date), "
        "current_timestamp, cast(? as varchar(200)), 'T') matching (codigo)",
        [](const QByteArray& Linha, const fbc::TDefinir& Definir) {
            const QList<QByteArray> c = Linha.trimmed().split(';');
            if (c.size() != 7) return false;
            for (int p = 0; p < 7; ++p) Definir(p, p == 4 || p == 5 ? DataISO(c[p]) : c[p]);
            return true;
        });
    return {segundos, Comparacao::Resumo(Resultado(Banco))};
}

}  // namespace bench_tabela_ncm_impl

int main(int argc, char** argv) {
    using namespace bench_tabela_ncm_impl;
    QCoreApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 7));
    const int codigos = int(Comparacao::Argumento(app.arguments(), "--codes", 15000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("qd.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    const QString arquivo = pasta.filePath(QStringLiteral("ncm.csv"));
    Escrever(arquivo, codigos);

    TEstacaoBench estacao(pasta.path(), banco);
    std::vector<double> nossos, bare;
    const bool ok = Comparacao::Comparar(
        "the NCM table of 15 000 codes: TImportadorNCM against bare writes",
        {"ours", [&] { return RodarNosso(banco, arquivo); }}, {"bare", [&] { return RodarBare(banco, arquivo); }},
        rodadas, "target >= 0.5: the import within 2x of the bare writes", nossos, bare);
    std::printf("NCM table import: %d rows; ours %.0f rows/s, bare %.0f rows/s (medians)\n", codigos,
                codigos / Comparacao::Mediana(nossos), codigos / Comparacao::Mediana(bare));
    return ok ? 0 : 1;
}
