// The fiscal stock statement over a year of notes (--lines, default 100 000
// note lines over 2 000 products; --rounds, default 6) written to PDF:
//   ours: TqrDemonstFiscalEstoque (its statement through the datasets on the
//         shared connection, the report engine's layout, the PDF export);
//   bare: the same statement text through the client library, its rows
//         formatted the same way and drawn straight on a QPdfWriter at the
//         same places (title and column titles on each page, one line a row).
// Both sides start from an open attachment and end with the PDF written; the
// rows each printed (every text of a line, empty ones left out) are compared.
// Target: the report within 2x of the bare side (ratio >= 0.5).
#include <repDemonstFiscalEstoque.h>

#include <Math.h>
#include <QRPrntr.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <repGenHeader.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "LinhasImpressas.h"
#include "PdfPaisagem.h"
#include "EstacaoBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace bench_demonstrativo_fiscal_impl {

namespace fbc = ClienteFirebird;

using BancoBench::Executar;

// Produtos products initialised with 100 units; a year of notes of five lines
// each: three in ten purchases (some lines in boxes of 12), the rest sales,
// some regular out of time, some cancelled, a few lines of CFOP 5929.
void Povoar(const QString& Banco, int Linhas, int Produtos) {
    // Notes are whole, so the count is rounded down to a multiple of five lines: 100 000 gives 20
    // 000 notes, 12 gives 2 (ten lines), and anything under 5 still gives one note of five.
    const int notas = std::max(1, Linhas / 5);
    // Item ids are i * 5 + j, so note 1 owns 5 to 9 and note 2 owns 10 to 14, with no clash. The
    // product follows from that id: with 2 000 products, id 1999 falls on '002000' and id 2000 on
    // '000001'. Cancelling is tested first, so note 1850, a multiple of both 50 and 37, is 'C' and
    // not 'T'. The day is mod(i, 365), which keeps the dates inside 2026: note 364 falls on 31
    // December, note 365 on 1 January again.
    QStringList comandos{
        QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                       "'12345678000195')"),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= 9) do begin "
                       "insert into tipos_nota (id, atipo, adescricao) values (:i, lpad(:i, 2, '0'), 'TIPO ' || :i); "
                       "i = i + 1; end end"),
        QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, tipoproduto, "
                       "aunidade, alegendaaliquota, aposicaoaliquota, lbalanco, linativo, nestoqatual, nestoqreserv) "
                       "values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO DE TESTE ' || :i, 'REF-' || :i, '1', 'UN', 'F', "
                       "'00', 'F', 'F', 100 + mod(:i, 41), mod(:i, 3)); "
                       "insert into movestoq (acodempresa, acodproduto, nqtdemov, atipomov, setor_id, data_hora) "
                       "values ('1', lpad(:i, 6, '0'), 100, 'I', 1, '2026-01-01'); i = i + 1; end end")
            .arg(Produtos),
        QStringLiteral(
            "execute block as declare i integer = 1; declare j integer; declare e integer; begin "
            "while (i <= %1) do begin "
            "e = iif(mod(i, 10) < 3, 1, 0); "
            "insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda, dentsaid, documento) values "
            "(:i, '1', iif(:e = 1, 'E', 'S'), iif(:e = 1, 2, 1), iif(mod(:i, 50) = 0, 'C', iif(mod(:i, 37) = 0, "
            "'T', 'E')), dateadd(mod(:i, 365) day to timestamp '2026-01-01 10:00'), dateadd(mod(:i, 365) day to "
            "timestamp '2026-01-01 10:00'), :i); "
            "j = 0; while (j < 5) do begin "
            "insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, nunid_trans, cfop, astatus) "
            "values (:i * 5 + :j, :i, '1', lpad(mod(:i * 5 + :j, %2) + 1, 6, '0'), 1 + mod(:i + :j, 7), "
            "iif(:e = 1 and mod(:j, 4) = 0, 12, 1), iif(mod(:i * 5 + :j, 97) = 0, '5929', '5102'), 'E'); "
            "j = j + 1; end "
            "i = i + 1; end end")
            .arg(notas)
            .arg(Produtos),
    };
    Executar(Banco, comandos);
}

// Shows at most three decimals and drops trailing zeros. The separators come from the global
// FormatSettings, which main sets before any round. Zero gives "0", so a quantity is never an
// empty text.
QString Quant(double Valor) { return FormatFloat(QStringLiteral("#,##0.###"), Valor); }

// Builds a report only to read the SQL that Preparar leaves in qryDados, so the bare side follows
// any change to the report's statement. Call it once the bench station exists, as main does.
QString TextoDoStatement() {
    TqrDemonstFiscalEstoque r;
    r.Preparar();
    return r.qryDados.SQL().Text();
}

// The clock covers building the report, laying it out and exporting it. It is read before
// LinhasImpressas, so collecting the printed texts for the comparison is not charged to the
// report.
Comparacao::TRodada RodarNosso(const QString& Pdf) {
    QElapsedTimer relogio;
    relogio.start();
    TqrDemonstFiscalEstoque relatorio;
    relatorio.Preparar();
    const TQRPreparedReport preparado = relatorio.Prepare();
    preparado.ExportToPdf(Pdf);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(LinhasImpressas(preparado))};
}

// Att is borrowed: main opens it once for all rounds and detaches it. Sql must hold no parameters,
// since the cursor is opened without input, and its columns are read by position, so a new column
// order in the report's statement has to be followed here.
Comparacao::TRodada RodarBare(Firebird::IAttachment* Att, const QByteArray& Sql, const QString& Pdf) {
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::ITransaction* tra = fbc::Iniciar(&status, Att, false);
    // A length of 0 tells the client that the text ends at its null byte; 3 is the SQL dialect.
    Firebird::IStatement* st = Att->prepare(&status, tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* saida = st->getOutputMetadata(&status);
    const std::vector<fbc::TColuna> c = fbc::Colunas(&status, saida);
    // One buffer the size of a row, overwritten by each fetch; what has to outlive the row is
    // copied into a QString first.
    std::vector<unsigned char> linha(saida->getMessageLength(&status));
    Firebird::IResultSet* rs = st->openCursor(&status, tra, nullptr, nullptr, saida, 0);

    // Landscape A4 with the report's margins; the same columns and fonts.
    constexpr qreal Cabecalho = 60, Colunas = 19, Detalhe = 17, Rodape = 20;
    const QFont fonte = FonteRelatorio(10), negrito = FonteRelatorio(10, true), titulo = FonteRelatorio(14, true);
    TPdfPaisagem folha(Pdf, fonte);
    QPdfWriter& pdf = folha.Pdf;
    QPainter& p = folha.P;
    const qreal alturaUtil = TPdfPaisagem::AlturaUtil;
    const auto texto = [&](qreal X, qreal Y, qreal Largura, const QString& T, Qt::Alignment A = Qt::AlignLeft) {
        folha.Texto(X, Y, Largura, T, A);
    };
    // Each column starts 2 units after the previous one ends (78 + 110 + 2 = 190). The order must
    // match textos below, because one index runs through both arrays.
    const struct {
        const char* Titulo;
        qreal Left, Width;
        Qt::Alignment A;
    } colunas[] = {{"Código", 0, 76, Qt::AlignLeft},          {"Referência", 78, 110, Qt::AlignLeft},
                   {"Descrição", 190, 330, Qt::AlignLeft},    {"UN", 522, 28, Qt::AlignLeft},
                   {"Saldo Ini.", 552, 80, Qt::AlignRight},   {"Entradas", 634, 80, Qt::AlignRight},
                   {"Saídas", 716, 80, Qt::AlignRight},       {"Saldo Fin.", 798, 80, Qt::AlignRight},
                   {"Saldo Atu.", 880, 80, Qt::AlignRight},   {"Diferença", 962, 80, Qt::AlignRight}};
    // Goes back to the normal font at the end, because the rows are drawn with whatever font is
    // current.
    const auto cabecalho = [&] {
        p.setFont(titulo);
        texto(0, 30, 1000, QStringLiteral("DEMONSTRATIVO FISCAL DO ESTOQUE"), Qt::AlignHCenter);
        p.setFont(negrito);
        for (const auto& col : colunas) texto(col.Left, Cabecalho + 2, col.Width, QString::fromUtf8(col.Titulo), col.A);
        p.setFont(fonte);
    };
    QByteArray canonico;
    qreal y = Cabecalho + Colunas;
    // Drawn before the first fetch, so a statement without rows still gives a page with its
    // titles.
    cabecalho();
    while (rs->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK) {
        const unsigned char* l = linha.data();
        const double atu = fbc::Numero(l, c[4]), fin = fbc::Numero(l, c[8]);
        // The print order is not the select order: the current stock, c[4], goes ninth, after the
        // final balance, and the difference is worked out here. The texts are trimmed because CHAR
        // columns come padded with blanks.
        const QString textos[] = {fbc::Texto(l, c[0]).trimmed(), fbc::Texto(l, c[1]).trimmed(),
                                  fbc::Texto(l, c[2]).trimmed(), fbc::Texto(l, c[3]).trimmed(),
                                  Quant(fbc::Numero(l, c[5])),        Quant(fbc::Numero(l, c[6])),
                                  Quant(fbc::Numero(l, c[7])),        Quant(fin),
                                  Quant(atu),                    Quant(atu - fin)};
        // Tested before drawing, so a page is added only when a row is waiting for it. The first
        // row of a page is at 79 (60 + 19), the next at 96.
        if (y + Detalhe > alturaUtil - Rodape) {
            pdf.newPage();
            y = Cabecalho + Colunas;
            cabecalho();
        }
        // The tolerance keeps binary rounding from painting a row red: 0.1 + 0.2 against 0.3 stays
        // black.
        p.setPen(std::abs(fin - atu) > 0.0001 ? Qt::red : Qt::black);
        QStringList linhaCanonica;
        for (int i = 0; i < 10; ++i) {
            texto(colunas[i].Left, y + 1, colunas[i].Width, textos[i], colunas[i].A);
            if (!textos[i].isEmpty()) linhaCanonica << textos[i];
        }
        canonico += linhaCanonica.join(u' ').toUtf8() + '\n';
        y += Detalhe;
    }
    // Ending the painter finishes the PDF, so it has to come before the clock is read.
    p.end();
    rs->close(&status);
    st->free(&status);
    tra->commit(&status);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(canonico)};
}

}  // namespace bench_demonstrativo_fiscal_impl

int main(int argc, char** argv) {
    using namespace bench_demonstrativo_fiscal_impl;
    // Qt reads the platform when the application object is built, so this must come first; the
    // bench then runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 6));
    const int linhas = int(Comparacao::Argumento(app.arguments(), "--lines", 100000));
    const int produtos = int(Comparacao::Argumento(app.arguments(), "--products", 2000));

    // Declared outside the block below, so the folder outlives the station and the attachment that
    // use the database in it.
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("demonstrativo.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    Povoar(banco, linhas, produtos);
    std::printf("%d note lines, %d products\n", linhas, produtos);

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        // Company '1', the one Povoar writes, replaces the parameter. The replacement is
        // case-sensitive, so the report's SQL must spell the name in lower case.
        const QByteArray sql = TextoDoStatement().replace(QStringLiteral(":acodempresa"), QStringLiteral("'1'")).toUtf8();
        fbc::TStatus status;
        Firebird::IAttachment* att = fbc::Anexar(&status, banco);
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar(
            "the fiscal stock statement to PDF: TqrDemonstFiscalEstoque against the bare statement and drawing",
            {"ours", [&] { return RodarNosso(pasta.filePath(QStringLiteral("nosso.pdf"))); }},
            {"bare", [&] { return RodarBare(att, sql, pasta.filePath(QStringLiteral("bare.pdf"))); }}, rodadas,
            "target >= 0.5: the report within 2x of the bare side", nossos, bare);
        std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                    Comparacao::Faixa(bare).toLatin1().constData());
        att->detach(&status);
    }
    return ok ? 0 : 1;
}
