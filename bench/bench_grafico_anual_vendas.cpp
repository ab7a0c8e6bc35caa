// The annual sales chart over two years of sale notes (--notes, default
// 200 000 spread over 2025 and 2026, one in fifty cancelled; --rounds,
// default 3):
//   ours: TfrmGraficoVendas loading the year 2026 (its statement on the
//         shared connection, the grid rows with growth and running totals,
//         the four charts drawn);
//   bare: the same statement alone through the client library, each year's
//         months and total formatted as the grid shows them.
// Both print per year the twelve months and the total; the outputs are
// compared. The ratio is what the screen adds to its statement.
// Measured 18/12/2026 on the release build, 200 000 notes, 6 rounds,
// outputs equal, the machine building beside it: bare/ours median 0.85
// (0.53-1.12), ours 1.11 s (the form and its four charts made each round),
// bare 0.92 s.
#include <fmGraficoVendas.h>

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uGraficoAnualVendas.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_grafico_anual_vendas_impl {

void Povoar(const QString& Banco, int Notas) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                        "'12345678000195')"),
         QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"),
         BancoBench::Laco(
             Notas,
             QStringLiteral(
                 "insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, valor_contabil, tipo) "
                 "values (:i, :i, '1', 1, dateadd(mod(:i, 730) day to timestamp '2025-01-01 10:00'), "
                 "iif(mod(:i, 50) = 0, 'C', 'E'), 1 + mod(:i, 997) / 10.0, 'S');"))});
}

QByteArray Linha(int Ano, const QStringList& Meses, const QString& Total) {
    return (QString::number(Ano) + u' ' + Meses.join(u' ') + u' ' + Total + u'\n').toUtf8();
}

Comparacao::TRodada RodarNosso() {
    QElapsedTimer relogio;
    relogio.start();
    TFormPtr<TfrmGraficoVendas> f(TForm::Create<TfrmGraficoVendas>());
    f->edtAno->SetAsInteger(2026);
    f->CarregarDados();
    QByteArray texto;
    TClientDataSet& d = f->ClientDataSet1;
    for (d.First(); !d.Eof(); d.Next()) {
        QStringList meses;
        for (int m = 1; m <= 12; ++m)
            meses << d.FieldByName(TfrmGraficoVendas::Campo(QStringLiteral("m"), m, "valor")).DisplayText();
        texto += Linha(d.FieldByName(QStringLiteral("ano")).AsInteger(), meses,
                       d.FieldByName(QStringLiteral("Total")).DisplayText());
    }
    const double segundos = Comparacao::Segundos(relogio);
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.constData());
    return {segundos, Comparacao::Resumo(texto)};
}

Comparacao::TRodada RodarBare(const fb::ConnectParams& Conexao, const QString& Sql) {
    QElapsedTimer relogio;
    relogio.start();
    auto att = fb::Attachment::Open(Conexao);
    auto tra = att->Start();
    fb::Row linha;
    QByteArray texto;
    auto cur = att->Prepare(*tra, Sql)->Open(*tra);
    while (cur->Fetch(linha)) {
        QStringList meses;
        qint64 total = 0;
        for (int m = 1; m <= 12; ++m) {
            const qint64 c = BancoBench::Centavos(linha.value(m));
            total += c;
            meses << FormatFloat(QStringLiteral("##,###,##0.00"), double(c) / 100);
        }
        texto +=
            Linha(linha.value(0).toInt(), meses, FormatFloat(QStringLiteral("##,###,##0.00"), double(total) / 100));
    }
    const double segundos = Comparacao::Segundos(relogio);
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.constData());
    return {segundos, Comparacao::Resumo(texto)};
}

}  // namespace bench_grafico_anual_vendas_impl

int main(int argc, char** argv) {
    using namespace bench_grafico_anual_vendas_impl;
    namespace fbc = ClienteFirebird;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 3));
    const int notas = int(Comparacao::Argumento(app.arguments(), "--notes", 200000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("grafico.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QElapsedTimer povoar;
    povoar.start();
    Povoar(banco, notas);
    std::printf("%d notes over two years, filled in %.1f s\n", notas, Comparacao::Segundos(povoar));

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        const QString sql =
            uGraficoAnualVendas::SQLVendas()
                .replace(QStringLiteral(":empresa"), QStringLiteral("'1'"))
                .replace(QStringLiteral(":dt_ini"), QStringLiteral("timestamp '2024-01-01 00:00:00'"))
                .replace(QStringLiteral(":dt_fin"), QStringLiteral("timestamp '2026-12-31 23:59:59.999'"));
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar(
            "the annual sales chart of 2026: TfrmGraficoVendas loading against its statement alone",
            {"ours", [&] { return RodarNosso(); }},
            {"bare", [&] { return RodarBare(BancoBench::Conexao(banco), sql); }}, rodadas,
            "below 1: the grid rows and the charts over the statement's rows", nossos, bare);
        std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                    Comparacao::Faixa(bare).toLatin1().constData());
    }
    return ok ? 0 : 1;
}
