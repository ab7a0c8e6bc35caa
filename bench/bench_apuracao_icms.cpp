// The ICMS register of a month over --notes exit notes (default 10 000, two
// items each, one in fifty cancelled; --rounds, default 2):
//   ours: TqrApuracaoICMS ("REGISTRO DE APURAÇÃO DO ICMS": its statement
//         through the datasets on the shared connection, the report engine's
//         layout with the block groups, the regions' sums and the cancelled
//         notes' lines, the PDF export);
//   bare: the same statement text through the client library, each row's
//         texts formatted as the register prints them, nothing drawn.
// Both sides start from an open attachment; the lines each produced (every
// text of a detail line) are compared. The ratio is what the register costs
// over the query alone.
//
// Measured 18/12/2026 on the release build of a quiet machine (8 cores),
// 10 000 notes, 6 rounds, outputs equal in every round, 5 pages: ours median
// 0.133 s (0.133-0.183), bare median 0.116 s (0.115-0.123), ratio bare/ours
// median 0.87 (0.67-0.89; the first round pays the cold cache). The
// month's 20 000 items are summed by the server on both sides; the register
// adds its 200 cancelled lines and the PDF.
#include <repApuracaoICMS.h>

#include <Currency.h>
#include <Math.h>
#include <QRPrntr.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uApuracaoImpostos.h>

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

namespace bench_apuracao_icms_impl {

namespace fbc = ClienteFirebird;

// The notes of November 2026 spread over its days: in the state, out of it
// and abroad by turns, a taxed item at 18 % or 12 % and an exempt one each.
void Povoar(const QString& Banco, int Notas) {
    BancoBench::Executar(
        Banco,
        {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                        "'12345678000195')"),
         QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('5.102', 'VENDA')"),
         QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('6.102', 'VENDA FORA DO ESTADO')"),
         QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('7.102', 'VENDA AO EXTERIOR')"),
         BancoBench::Laco(
             Notas,
             QStringLiteral(
                 "insert into notas (id, acodempresa, tipo, modelo, especie, serie, documento, astatus, emitida, "
                 "dvenda, dentsaid, cfop, valor_contabil) values (:i, '1', 'S', '55', 'N', '1', :i, "
                 "iif(mod(:i, 50) = 0, 'C', 'E'), 'T', dateadd(mod(:i, 30) day to timestamp '2026-11-01 08:00') + "
                 "mod(:i, 600) / 1440.0, null, decode(mod(:i, 3), 0, '5102', 1, '6102', '7102'), 0); "
                 "insert into notas_items (nota_id, item_id, acodempresa, acodproduto, astatus, cfop, cst, vr_liq, "
                 "vr_base_icms, vr_icms) values (:i, 1, '1', '1', 'E', decode(mod(:i, 3), 0, '5102', 1, '6102', "
                 "'7102'), '000', 100 + mod(:i, 97), 100 + mod(:i, 97), (100 + mod(:i, 97)) * iif(mod(:i, 3) = 0, "
                 "0.18, 0.12)); "
                 "insert into notas_items (nota_id, item_id, acodempresa, acodproduto, astatus, cfop, cst, vr_liq, "
                 "vr_base_isentas_icms, vr_base_nao_trib_icms) values (:i, 2, '1', '2', 'E', decode(mod(:i, 3), 0, "
                 "'5102', 1, '6102', '7102'), '041', 20 + mod(:i, 13), 10 + mod(:i, 13), 10);"))});
}

TDateTime Inicio() { return EncodeDate(2026, 11, 1); }
TDateTime Fim() { return EncodeDate(2026, 11, 30); }

QString Valor(double V) { return FormatFloat(QStringLiteral("#,##0.00"), Currency(V).ToDouble()); }

Comparacao::TRodada RodarNosso(const QString& Pdf) {
    QElapsedTimer relogio;
    relogio.start();
    TqrApuracaoICMS relatorio;
    relatorio.DataInicial = QVariant::fromValue(Inicio());
    relatorio.DataFinal = QVariant::fromValue(Fim());
    const TQRPreparedReport preparado = relatorio.Prepare();
    preparado.ExportToPdf(Pdf);
    const double segundos = Comparacao::Segundos(relogio);
    std::printf("  ours: %d pages\n", int(preparado.Pages.size()));
    return {segundos, Comparacao::Resumo(LinhasImpressas(preparado))};
}

Comparacao::TRodada RodarBare(Firebird::IAttachment* Att, const QByteArray& Sql) {
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::ITransaction* tra = fbc::Iniciar(&status, Att, false);
    Firebird::IStatement* st =
        Att->prepare(&status, tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* saida = st->getOutputMetadata(&status);
    const std::vector<fbc::TColuna> c = fbc::Colunas(&status, saida);
    const auto col = [&](const char* Nome) { return c[fbc::Indice(saida, &status, Nome)]; };
    const fbc::TColuna cfop = col("CFOP"), cancelada = col("CANCELADA"), documento = col("DOCUMENTO");
    const fbc::TColuna valores[] = {col("VR_CONTABIL"), col("VR_BASE_IMPOSTO"), col("VR_IMPOSTO"), col("VR_ISENTAS"),
                                    col("VR_OUTRAS")};
    std::vector<unsigned char> linha(saida->getMessageLength(&status));
    Firebird::IResultSet* rs = st->openCursor(&status, tra, nullptr, nullptr, saida, 0);
    QByteArray canonico;
    while (rs->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK) {
        const unsigned char* l = linha.data();
        QStringList textos{fbc::Texto(l, cfop)};
        for (const fbc::TColuna& v : valores) textos << Valor(fbc::Numero(l, v));
        if (fbc::Texto(l, cancelada) == u"1")
            textos << QStringLiteral("NF %1 CANCELADA").arg(fbc::Texto(l, documento));
        canonico += textos.join(u' ').toUtf8() + '\n';
    }
    rs->close(&status);
    st->free(&status);
    tra->commit(&status);
    return {Comparacao::Segundos(relogio), Comparacao::Resumo(canonico)};
}

}  // namespace bench_apuracao_icms_impl

int main(int argc, char** argv) {
    using namespace bench_apuracao_icms_impl;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 2));
    const int notas = int(Comparacao::Argumento(app.arguments(), "--notes", 10000));

    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("apuracao.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QElapsedTimer povoar;
    povoar.start();
    Povoar(banco, notas);
    std::printf("%d exit notes of a month, filled in %.1f s\n", notas, Comparacao::Segundos(povoar));

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        const QByteArray sql = SqlApuracao(TImpostoApuracao::ICMS)
                                   .replace(QStringLiteral(":empresa"), QStringLiteral("'1'"))
                                   .replace(QStringLiteral(":dt_ini"), QStringLiteral("timestamp '2026-11-01 00:00:00'"))
                                   .replace(QStringLiteral(":dt_fin"), QStringLiteral("timestamp '2026-11-30 23:59:59.999'"))
                                   .toUtf8();
        fbc::TStatus status;
        Firebird::IAttachment* att = fbc::Anexar(&status, banco);
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar(
            "the ICMS register of a month to PDF: TqrApuracaoICMS against its statement alone",
            {"ours", [&] { return RodarNosso(pasta.filePath(QStringLiteral("nosso.pdf"))); }},
            {"bare", [&] { return RodarBare(att, sql); }}, rodadas,
            "below 1: the register's layout and PDF over the statement's rows", nossos, bare);
        std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                    Comparacao::Faixa(bare).toLatin1().constData());
        att->detach(&status);
    }
    return ok ? 0 : 1;
}
