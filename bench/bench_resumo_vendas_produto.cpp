// The sales summary by product of a year over 100 000 sale notes (--notes;
// two lines each over 2 000 products; --rounds, default 2):
//   ours: TqrResumoVendasPorProduto prepared (its total and rows statements
//         on the shared connection, the summary page with the position, the
//         share and the Pareto chart of the first ten rows) and written to
//         PDF;
//   bare: the same two statements alone through the client library, each
//         row formatted as the page prints it (position, value and share).
// The rows each side printed are compared; the ratio is what the report adds
// to its statements. Measured 18/12/2026 on the release build, 100 000
// notes, 6 rounds, outputs equal, 36 pages, the machine building beside it:
// bare/ours median 0.94 (0.78-1.04), ours 2.49 s, bare 2.18 s. Without the
// indexes' statistics (the template's, taken empty) one round ran for more
// than ten minutes on both sides: the engine walked every product of the
// company for each note.
#include <repResumoVendas.h>

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <uResumoVendas.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "LinhasImpressas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_resumo_vendas_produto_impl {

const int Produtos = 2000;

void Povoar(const QString& Banco, int Notas) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                        "'12345678000195')"),
         QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"),
         BancoBench::Laco(Produtos,
                          QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, "
                                         "aunidade, tipoproduto) values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO ' || :i, "
                                         "'REF-' || :i, 'UN', '0');")),
         BancoBench::Laco(
             Notas,
             QStringLiteral(
                 "insert into notas (id, documento, acodempresa, tipo_nota_id, dvenda, astatus, valor_contabil, tipo) "
                 "values (:i, :i, '1', 1, dateadd(mod(:i, 365) day to timestamp '2026-01-01 10:00'), "
                 "iif(mod(:i, 50) = 0, 'C', 'E'), 0, 'S'); "
                 "insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, npreco, vr_liq, astatus, "
                 "vr_frete, vr_seguro, vr_despesas, nvaloripi, vr_icms_st) values (2 * :i, :i, '1', "
                 "lpad(1 + mod(:i * 7, 2000), 6, '0'), 1, 10, 1 + mod(:i, 97), 'E', 0, 0, 0, 0, 0); "
                 "insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, npreco, vr_liq, astatus, "
                 "vr_frete, vr_seguro, vr_despesas, nvaloripi, vr_icms_st) values (2 * :i + 1, :i, '1', "
                 "lpad(1 + mod(:i * 13, 2000), 6, '0'), 2, 10, 0.5 * (1 + mod(:i, 31)), 'E', 0, 0, 0, 0, 0);")),
         // The indexes' selectivity as a database in use has it after a
         // restore: left as the empty template had it, the engine walks every
         // product of the company for each note before its lines.
         QStringLiteral("execute block as declare n varchar(63); begin for select trim(rdb$index_name) from "
                        "rdb$indices where rdb$relation_name in ('NOTAS', 'NOTAS_ITEMS', 'TIPOS_NOTA', 'PRODUTOS') "
                        "into :n do execute statement 'set statistics index ' || :n; end")});
}

TDateTime Inicio() { return EncodeDate(2026, 1, 1); }
TDateTime Fim() { return EndOfTheDay(EncodeDate(2026, 12, 31)); }

Comparacao::TRodada RodarNosso(const QString& Pdf) {
    QElapsedTimer relogio;
    relogio.start();
    TqrResumoVendasPorProduto relatorio;
    relatorio.SetDataIni(QVariant::fromValue(Inicio()));
    relatorio.SetDataFin(QVariant::fromValue(Fim()));
    const TQRPreparedReport preparado = relatorio.Prepare();
    preparado.ExportToPdf(Pdf);
    const double segundos = Comparacao::Segundos(relogio);
    std::printf("  ours: %d pages\n", int(preparado.Pages.size()));
    const QByteArray linhas = LinhasImpressas(preparado);
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", linhas.left(300).constData());
    return {segundos, Comparacao::Resumo(linhas)};
}

// The statements with the period and the company written in, as the bare
// side runs them.
QString Literal(QString Sql) {
    return Sql.replace(QStringLiteral(":empresa"), QStringLiteral("'1'"))
        .replace(QStringLiteral(":dt_ini"), QStringLiteral("timestamp '2026-01-01 00:00:00'"))
        .replace(QStringLiteral(":dt_fin"), QStringLiteral("timestamp '2026-12-31 23:59:59.999'"));
}

Comparacao::TRodada RodarBare(const fb::ConnectParams& Conexao, const QString& Total, const QString& Linhas) {
    QElapsedTimer relogio;
    relogio.start();
    auto att = fb::Attachment::Open(Conexao);
    auto tra = att->Start();
    fb::Row linha;
    double total = 0;
    {
        auto cur = att->Prepare(*tra, Total)->Open(*tra);
        if (cur->Fetch(linha)) total = double(BancoBench::Centavos(linha.value(0))) / 100;
    }
    QByteArray texto;
    auto cur = att->Prepare(*tra, Linhas)->Open(*tra);
    int n = 0;
    while (cur->Fetch(linha)) {
        // codigo, referencia, descricao, quant, valor: printed as code,
        // description, count, value, position, share, reference.
        const double valor = double(BancoBench::Centavos(linha.value(4))) / 100;
        QStringList t{linha.value(0).toString().trimmed(), linha.value(2).toString().trimmed(),
                      linha.value(3).toString(), FormatFloat(QStringLiteral("##,###,##0.00"), valor),
                      QString::number(++n),
                      FormatFloat(QStringLiteral(",0.0"), valor / total * 100), linha.value(1).toString().trimmed()};
        t.removeAll(QString());
        texto += t.join(u' ').toUtf8() + '\n';
    }
    const double segundos = Comparacao::Segundos(relogio);
    if (qEnvironmentVariableIsSet("QD_BENCH_DUMP")) std::printf("%s\n", texto.left(300).constData());
    return {segundos, Comparacao::Resumo(texto)};
}

}  // namespace bench_resumo_vendas_produto_impl

int main(int argc, char** argv) {
    using namespace bench_resumo_vendas_produto_impl;
    namespace fbc = ClienteFirebird;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 2));
    const int notas = int(Comparacao::Argumento(app.arguments(), "--notes", 100000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("resumo.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QElapsedTimer povoar;
    povoar.start();
    Povoar(banco, notas);
    std::printf("%d notes of two lines over %d products, filled in %.1f s\n", notas, Produtos,
                Comparacao::Segundos(povoar));

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        const uResumoVendas::TFiltros filtros;
        const QString total = Literal(uResumoVendas::SQLTotal(uResumoVendas::TDimensao::Produto, filtros));
        const QString linhas = Literal(uResumoVendas::SQLDados(uResumoVendas::TDimensao::Produto, filtros));
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar(
            "the sales summary by product of a year to PDF: TqrResumoVendasPorProduto against its statements alone",
            {"ours", [&] { return RodarNosso(pasta.filePath(QStringLiteral("nosso.pdf"))); }},
            {"bare", [&] { return RodarBare(BancoBench::Conexao(banco), total, linhas); }}, rodadas,
            "below 1: the summary page and PDF over the statements' rows", nossos, bare);
        std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                    Comparacao::Faixa(bare).toLatin1().constData());
    }
    return ok ? 0 : 1;
}
