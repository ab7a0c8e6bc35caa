// The stock demonstrative of a year (--products, default 100 000, each with
// an initial stock and one movement a month over the twelve months; --rounds,
// default 2) written to PDF:
//   ours: TqrDemonstEstoq ("DEMONSTRATIVO DO ESTOQUE - CUSTOS": its statement
//         over the procedure estoque_demonstrativo through the datasets on
//         the shared connection, the report engine's layout with its group
//         bands and totals, the PDF export);
//   bare: the same statement text through the client library, the
//         procedure's rows formatted the same way and drawn straight on a
//         QPdfWriter (title and column titles on each page, a group's title
//         and total, one line a row, the grand total).
// Both sides start from an open attachment and end with the PDF written; the
// rows each printed (every text of a line) are compared. The procedure's
// replay of the journal is in both sides' time: the ratio is what the report
// adds to the rows it is given.
#include <repDemonstEstoque.h>

#include <Math.h>
#include <QRPrntr.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uDemonstrativosEstoque.h>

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

namespace bench_demonstrativo_estoque_impl {

namespace fbc = ClienteFirebird;

using BancoBench::Executar;

// Produtos products over ten groups, each with an initial stock of 100 the
// day before the year and a movement on the 15th of every month: purchases
// in the odd months, sales in the even ones, at a cost from 1 to 50.
void Povoar(const QString& Banco, int Produtos) {
    // The journal stores sales as negative quantities. Product 1 goes to class 2 at cost 2, starts
    // with 100, buys 5 + 1 = 6 in each of six months and sells 3 + 1 = 4 in the other six, so it
    // ends the year at 100 + 36 - 24 = 112. The initial stock is dated 2025-12-31 so that it falls
    // into the opening balance and not into the year's entries.
    Executar(Banco,
             {QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM LTDA', "
                             "'12345678000195')"),
              BancoBench::Laco(10, QStringLiteral("insert into classes (acodclasse, adescricao) values (:i, 'GRUPO ' "
                                                  "|| :i);")),
              BancoBench::Laco(
                  Produtos,
                  QStringLiteral(
                      "insert into produtos (id, acodempresa, acodproduto, adescricao, areferencia, marca, tipoproduto, "
                      "aunidade, aclasse, nprecocusto, linativo) values (:i, '1', lpad(:i, 6, '0'), 'PRODUTO DE "
                      "TESTE ' || :i, 'REF-' || :i, 'MARCA ' || mod(:i, 7), '1', 'UN', mod(:i, 10) + 1, 1 + mod(:i, "
                      "50), 'F'); "
                      "insert into movestoq (acodempresa, acodproduto, nqtdemov, atipomov, setor_id, dimplantacao) "
                      "values ('1', lpad(:i, 6, '0'), 100, 'I', 1, '2025-12-31 10:00'); "
                      "insert into movestoq (acodempresa, acodproduto, nqtdemov, atipomov, setor_id, dimplantacao) "
                      "select '1', lpad(:i, 6, '0'), iif(mod(m.n, 2) = 1, 5 + mod(:i, 7), -(3 + mod(:i, 5))), "
                      "iif(mod(m.n, 2) = 1, 'E', 'S'), 1, dateadd(m.n - 1 month to timestamp '2026-01-15 11:00') "
                      "from (select 1 n from rdb$database union all select 2 from rdb$database union all select 3 "
                      "from rdb$database union all select 4 from rdb$database union all select 5 from rdb$database "
                      "union all select 6 from rdb$database union all select 7 from rdb$database union all select 8 "
                      "from rdb$database union all select 9 from rdb$database union all select 10 from rdb$database "
                      "union all select 11 from rdb$database union all select 12 from rdb$database) m;"))});
}

// A # digit is printed only when it is significant and a 0 digit is always printed: with the
// Brazilian separators set in main, 1234.5 is "1.234,5" as a quantity and "1.234,50" as a value.
const char* const MascaraQtde = "#,###,##0.###";
const char* const MascaraValor = "###,##0.00";

// The text passes through the report unit's own TextoCelula, because the comparison is made on
// text and a cell written differently would count as a different row.
QString Celula(double V, const char* Mascara) {
    return uDemonstrativosEstoque::TextoCelula(FormatFloat(QLatin1String(Mascara), V));
}

// The period is also spelled out as literals in main's SQL replacements and in the dates Povoar
// inserts; a change of year has to be made in all of them.
TDateTime Inicio() { return EncodeDate(2026, 1, 1); }
TDateTime Fim() { return EncodeDate(2026, 12, 31); }

// The clock covers building the report, preparing it and exporting it. It is read before the
// printed lines are extracted and digested, so that work stays out of the measured time.
Comparacao::TRodada RodarNosso(const QString& Pdf) {
    QElapsedTimer relogio;
    relogio.start();
    TqrDemonstEstoq relatorio;
    relatorio.SetTitulo(QStringLiteral("DEMONSTRATIVO DO ESTOQUE - CUSTOS"));
    relatorio.DataIni = Inicio();
    relatorio.DataFin = Fim();
    const TQRPreparedReport preparado = relatorio.Prepare();
    preparado.ExportToPdf(Pdf);
    const double segundos = Comparacao::Segundos(relogio);
    std::printf("  ours: %d pages\n", int(preparado.Pages.size()));
    return {segundos, Comparacao::Resumo(LinhasImpressas(preparado))};
}

// Expects an open attachment and a statement with no parameters left in it. Preparing, fetching,
// drawing, finishing the PDF and committing are all timed; only the digest of the collected text
// comes after the clock is read.
Comparacao::TRodada RodarBare(Firebird::IAttachment* Att, const QByteArray& Sql, const QString& Pdf) {
    fbc::TStatus status;
    QElapsedTimer relogio;
    relogio.start();
    Firebird::ITransaction* tra = fbc::Iniciar(&status, Att, false);
    // The length 0 tells Firebird that the statement is null-terminated, which constData()
    // guarantees; 3 is the SQL dialect. The prefetch flag brings the column metadata along with
    // the prepare.
    Firebird::IStatement* st =
        Att->prepare(&status, tra, 0, Sql.constData(), 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    Firebird::IMessageMetadata* saida = st->getOutputMetadata(&status);
    const std::vector<fbc::TColuna> c = fbc::Colunas(&status, saida);
    // Columns are found by name once, before the loop, so the order of the select list does not
    // matter and no row pays for a lookup.
    const auto col = [&](const char* Nome) { return c[fbc::Indice(saida, &status, Nome)]; };
    const fbc::TColuna codigo = col("ACODPRODUTO"), referencia = col("AREFERENCIA"), descricao = col("ADESCRICAO"),
                       marca = col("MARCA"), unidade = col("AUNIDADE"), classe = col("ACLASSE"),
                       descClasse = col("DESC_CLASSE");
    // Quantity and value alternate: even indexes are quantities, odd ones values, and index / 2 is
    // the balance, entry, exit or final pair. The row loop chooses masks and sums by this layout.
    const fbc::TColuna numeros[] = {col("A_QUANT"), col("A_VALOR"), col("B_QUANT"), col("B_VALOR"),
                                    col("C_QUANT"), col("C_VALOR"), col("T_QUANT"), col("T_VALOR")};
    // One buffer serves all rows and each fetch overwrites it, so a row's texts and numbers are
    // taken out before the next fetch.
    std::vector<unsigned char> linha(saida->getMessageLength(&status));
    // There is no input message, since the values are already literals in the SQL. Passing the
    // output metadata keeps the row layout equal to the offsets read above.
    Firebird::IResultSet* rs = st->openCursor(&status, tra, nullptr, nullptr, saida, 0);

    // Landscape A4 with the report's margins; the same columns and fonts.
    constexpr qreal Cabecalho = 60, Colunas = 37, Detalhe = 17, Rodape = 20;
    const QFont fonte = FonteRelatorio(9), negrito = FonteRelatorio(9, true), titulo = FonteRelatorio(14, true);
    TPdfPaisagem folha(Pdf, fonte);
    QPdfWriter& pdf = folha.Pdf;
    QPainter& p = folha.P;
    const qreal alturaUtil = TPdfPaisagem::AlturaUtil;
    const auto texto = [&](qreal X, qreal Y, qreal Largura, const QString& T, Qt::Alignment A = Qt::AlignLeft) {
        folha.Texto(X, Y, Largura, T, A);
    };
    // The order must match that of textos in the row loop, which uses one index for both. The
    // quantity and value pairs repeat every 140 units, a step the band titles and totals also rely
    // on.
    const struct {
        const char* Titulo;
        qreal Left, Width;
        Qt::Alignment A;
    } colunas[] = {{"Código", 0, 60, Qt::AlignLeft},   {"Referência", 62, 80, Qt::AlignLeft},
                   {"Descrição", 144, 200, Qt::AlignLeft}, {"Marca", 346, 90, Qt::AlignLeft},
                   {"UN", 438, 30, Qt::AlignLeft},      {"Quant", 470, 64, Qt::AlignRight},
                   {"Valor", 536, 72, Qt::AlignRight},  {"Quant", 610, 64, Qt::AlignRight},
                   {"Valor", 676, 72, Qt::AlignRight},  {"Quant", 750, 64, Qt::AlignRight},
                   {"Valor", 816, 72, Qt::AlignRight},  {"Quant", 890, 64, Qt::AlignRight},
                   {"Valor", 956, 72, Qt::AlignRight}};
    qreal y = 0;
    // Draws the page's titles and leaves y at 60 + 37 = 97, the first free position, with the
    // regular font set again.
    const auto cabecalho = [&] {
        p.setFont(titulo);
        texto(0, 30, 1000, QStringLiteral("DEMONSTRATIVO DO ESTOQUE - CUSTOS"), Qt::AlignHCenter);
        p.setFont(negrito);
        for (const auto& [t, left] : {std::pair{"Saldo Anterior (A)", 470}, std::pair{"Entrada (B)", 610},
                                      std::pair{"Saída (C)", 750}, std::pair{"Saldo Final (A+B-C)", 890}})
            texto(left, Cabecalho + 2, 140, QString::fromUtf8(t), Qt::AlignHCenter);
        for (const auto& col : colunas) texto(col.Left, Cabecalho + 20, col.Width, QString::fromUtf8(col.Titulo), col.A);
        p.setFont(fonte);
        y = Cabecalho + Colunas;
    };
    // To be called before drawing a band, with its height: if the band would run into the footer
    // area, a new page is started and y moves below its titles. A band is therefore never split.
    const auto espaco = [&](qreal Altura) {
        if (y + Altura > alturaUtil - Rodape) {
            pdf.newPage();
            cabecalho();
        }
    };
    // Only the four value columns are totalled. Space is reserved before the bold font is chosen,
    // because a page break inside espaco puts the regular font back.
    const auto totais = [&](const QString& Rotulo, const double (&Somas)[4]) {
        espaco(20);
        p.setFont(negrito);
        texto(300, y + 2, 180, Rotulo);
        // The right edge meets that of the value column above: for i = 0, 516 + 92 = 608, the same
        // as 536 + 72.
        for (int i = 0; i < 4; ++i) texto(516 + 140 * i, y + 2, 92, FormatFloat(QStringLiteral("##,###,##0.00"), Somas[i]), Qt::AlignRight);
        p.setFont(fonte);
        y += 20;
    };
    QByteArray canonico;
    cabecalho();
    double grupo[4] = {}, geral[4] = {};
    QString grupoAtual;
    // A separate flag is needed because grupoAtual starts empty: a first row with an empty class
    // would compare equal to it and get no title.
    bool primeiro = true;
    while (rs->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK) {
        const unsigned char* l = linha.data();
        const QString cls = fbc::Texto(l, classe);
        // A group is closed when the class text changes, so this counts on the statement returning
        // the rows of a class together; a class that came back later would get a second title and
        // total.
        if (primeiro || cls != grupoAtual) {
            // The total of the finished group is printed and its sums cleared before the new
            // title, so the current row's values go into the new group. The first row has no group
            // to close.
            if (!primeiro) {
                totais(QStringLiteral("Total da Classe:"), grupo);
                std::fill(std::begin(grupo), std::end(grupo), 0.0);
            }
            espaco(18);
            p.setFont(negrito);
            // The class code is padded to five digits: class 3 starts its title with "00003-".
            texto(0, y + 2, 500,
                  FormatFloat(QStringLiteral("00000"), fbc::Numero(l, classe)) + u'-' + fbc::Texto(l, descClasse).trimmed());
            p.setFont(fonte);
            y += 18;
            grupoAtual = cls;
            primeiro = false;
        }
        // The five texts fill positions 0 to 4; the loop below fills 5 to 12 with the numbers.
        QString textos[13] = {fbc::Texto(l, codigo), fbc::Texto(l, referencia), fbc::Texto(l, descricao),
                              fbc::Texto(l, marca), fbc::Texto(l, unidade)};
        // For i = 3, B_VALOR, the index is odd: the value mask is used, the text goes to textos[8]
        // and the amount is added to index 1 of both sums. Quantities are printed but not summed.
        for (int i = 0; i < 8; ++i) {
            const double v = fbc::Numero(l, numeros[i]);
            textos[5 + i] = Celula(v, i % 2 ? MascaraValor : MascaraQtde);
            if (i % 2) {
                grupo[i / 2] += v;
                geral[i / 2] += v;
            }
        }
        espaco(Detalhe);
        QStringList linhaCanonica;
        for (int i = 0; i < 13; ++i) {
            texto(colunas[i].Left, y + 1, colunas[i].Width, textos[i], colunas[i].A);
            // Empty texts are left out, so a blank cell adds no extra space to the line. Group
            // titles and totals do not enter canonico either; it holds detail rows only.
            if (!textos[i].isEmpty()) linhaCanonica << textos[i];
        }
        canonico += linhaCanonica.join(u' ').toUtf8() + '\n';
        y += Detalhe;
    }
    // No change of class follows the last row, so its group is closed here. With no rows at all
    // there is no group total, and the grand total is printed with zeros.
    if (!primeiro) totais(QStringLiteral("Total da Classe:"), grupo);
    totais(QStringLiteral("Total:"), geral);
    // Ending the painter completes the PDF, so it has to happen before the clock is read.
    p.end();
    rs->close(&status);
    st->free(&status);
    tra->commit(&status);
    const double segundos = Comparacao::Segundos(relogio);
    return {segundos, Comparacao::Resumo(canonico)};
}

}  // namespace bench_demonstrativo_estoque_impl

// Returns 0 when the comparison succeeds, 1 when it does not and 2 when the template database
// cannot be copied.
int main(int argc, char** argv) {
    using namespace bench_demonstrativo_estoque_impl;
    // Qt picks its platform plugin while QApplication is constructed, so this must come first;
    // offscreen lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // FormatFloat takes its separators from this global, so it is set before either side formats a
    // number.
    FormatSettings = TFormatSettings::Brasil();
    const int rodadas = int(Comparacao::Argumento(app.arguments(), "--rounds", 2));
    const int produtos = int(Comparacao::Argumento(app.arguments(), "--products", 100000));

    // The database and both PDFs live in this directory, which is removed with everything in it
    // when main returns.
    QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("demonstrativo.fdb"));
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    QElapsedTimer povoar;
    povoar.start();
    Povoar(banco, produtos);
    // Each product has 13 journal rows, the initial stock and twelve movements: 1,300,000 for the
    // default 100,000 products.
    std::printf("%d products x 12 months (%d journal rows), filled in %.1f s\n", produtos, produtos * 13,
                Comparacao::Segundos(povoar));

    QDir::setCurrent(pasta.path());
    bool ok = false;
    {
        TEstacaoBench estacao(pasta.path(), banco);
        const uRelVendas::TConsulta consulta = uDemonstrativosEstoque::DemonstrativoCustos(Inicio(), Fim(), {});
        // The bare side sends no parameters, so they are replaced by literals in a copy of the
        // report's statement. The end carries 23:59:59.999 so that movements during the last day
        // are included.
        const QByteArray sql = QString(consulta.SQL)
                                   .replace(QStringLiteral(":acodempresa"), QStringLiteral("'1'"))
                                   .replace(QStringLiteral(":dt_ini"), QStringLiteral("'2026-01-01 00:00:00'"))
                                   .replace(QStringLiteral(":dt_fin"), QStringLiteral("'2026-12-31 23:59:59.999'"))
                                   .toUtf8();
        fbc::TStatus status;
        // Attached once, outside the timed functions, and shared by all the bare rounds.
        Firebird::IAttachment* att = fbc::Anexar(&status, banco);
        std::vector<double> nossos, bare;
        ok = Comparacao::Comparar(
            "the stock demonstrative of a year to PDF: TqrDemonstEstoq against the procedure's rows drawn bare",
            {"ours", [&] { return RodarNosso(pasta.filePath(QStringLiteral("nosso.pdf"))); }},
            {"bare", [&] { return RodarBare(att, sql, pasta.filePath(QStringLiteral("bare.pdf"))); }}, rodadas,
            "above 1: the bare side is slower; the report's share over the procedure's rows", nossos, bare);
        std::printf("ours %s; bare %s\n", Comparacao::Faixa(nossos).toLatin1().constData(),
                    Comparacao::Faixa(bare).toLatin1().constData());
        att->detach(&status);
    }
    return ok ? 0 : 1;
}
