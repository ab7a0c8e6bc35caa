// Price labels, labels a second (--labels, default 5 000; --rounds, default 6).
//
// Stream, for a thermal label printer, in PPLB and in ZPL:
//   labels: the label choice dialog's path, a label per product made by
//           TEtiquetasFactory (the barcode layout, the station's offsets,
//           masked price, location), filled and queued its quantity of times
//           in TImpressorEtiquetas, printed into a device kept in memory;
//   direct: the same commands formatted straight into a byte array, as a
//           hand-written label printer driver would.
// The bytes must be equal.
//
// Sheet, five across on Pimaco A4251 (A4, 21,2 x 38,2 mm), to PDF:
//   sheet:  TqrEtiquetasDePrecoRuvo as the dialog fills it (a position per
//           label, each product looked up once by its code), prepared and written
//           by the report engine;
//   direct: the products read by one statement through the client library
//           and the same texts, memo and interleaved 2 of 5 barcodes drawn
//           straight on a QPdfWriter at the same places.
// pdftotext's words of each page, sorted, must be equal page for page.
#include <QRPrntr.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <repEtiquetasDePrecoRuvo.h>
#include <uCodBarrasEtiqueta.h>
#include <uEmissorEtiqueta.h>
#include <uPrintingDevice.h>

#include "BancoBench.h"
#include "ClienteFirebird.h"
#include "Comparacao.h"
#include "EstacaoBench.h"
#include "PalavrasPdf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace bench_etiquetas_impl {

namespace fbc = ClienteFirebird;

// ---------------------------------------------------------------- stream

struct TProduto {
    // Members are filled by position from the braced list in Produtos(), so a change of order here
    // must be made there too. Barras, Referencia and Localizacao are all strings, and a swap among
    // them would still compile.
    QString Codigo, Descricao, Barras, Referencia, Localizacao;
    double Preco;
    int Quantidade;
};

// Products whose quantities (1 to 9) add up to Etiquetas labels; descriptions
// of one and two lines with accented letters, some without a location, a few
// with the quote PPLB escapes and the caret ZPL escapes.
std::vector<TProduto> Produtos(int Etiquetas) {
    static const char* const palavras[] = {"PARAFUSO SEXTAVADO AÇO", "ARRUELA LISA", "BROCA", "MARTELO UNHA CABO MADEIRA",
                                           "TORNEIRA JARDIM 1/2\" LATÃO", "FITA ISOLANTE 19MM", "LIXA ÁGUA 220",
                                           "SERRA COPO ^ 40MM"};
    // Quantities run 1, 2, ... 9 and start again, and the last one is cut to what is still
    // missing. For 12 labels they are 1, 2, 3, 4 and 2, so five products come out; for zero or
    // fewer labels the loop never runs and the list is empty.
    std::vector<TProduto> lista;
    for (int i = 0, total = 0; total < Etiquetas; ++i) {
        const int q = std::min(1 + i % 9, Etiquetas - total);
        total += q;
        const QString codigo = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        // The number after the word makes descriptions differ although the eight words repeat.
        // Product i = 2 gets code 000003, the 13-digit barcode 7890000030001 and the price 0.99 +
        // 2 * 7.31 = 15.61. Each third product, starting with the first, has a location of two
        // blanks, which exercises the test for a blank field rather than an empty one.
        lista.push_back({codigo, QString::fromUtf8(palavras[i % 8]) + QStringLiteral(" N%1").arg(i + 1),
                         QStringLiteral("789") + codigo + QStringLiteral("0001"), QStringLiteral("REF-") + codigo,
                         i % 3 ? QStringLiteral("G%1-P%2").arg(i % 12).arg(i % 7) : QStringLiteral("  "),
                         0.99 + (i % 500) * 7.31, q});
    }
    return lista;
}

// The station's offsets and switches as the dialog puts them in the labels' configuration.
IConfigurationPtr Configuracao() {
    // TDriverDireto repeats several of these values as literals: the company name, the offsets 12
    // and 4, and the masked form of the price. A change here without the same change in Etiqueta()
    // makes the two byte streams differ.
    auto c = std::make_shared<TConfiguration>();
    c->SetString(QStringLiteral("empresa.nome"), QStringLiteral("FERRAGENS SÃO JOÃO"));
    c->SetBoolean(QStringLiteral("etiqueta.codbarras.imprimir"), true);
    c->SetString(QStringLiteral("etiqueta.codbarras.tipo"), QStringLiteral("1"));
    c->SetBoolean(QStringLiteral("etiqueta.preco.imprimir"), true);
    c->SetBoolean(QStringLiteral("etiqueta.preco.mascarado"), true);
    c->SetInteger(QStringLiteral("etiqueta.tipo_codigo"), 1);
    c->SetInteger(QStringLiteral("etiqueta.deltaX"), 12);
    c->SetInteger(QStringLiteral("etiqueta.deltaY"), 4);
    c->SetBoolean(QStringLiteral("etiqueta.localizacao.imprimir"), true);
    return c;
}

// The printer's spool in memory.
class TDispositivoMemoria : public IPrintingDevice {
public:
    // Opening does not clear Bytes, so output from successive jobs on one device would be joined;
    // PeloPrograma() therefore uses a new device on each call. Only Write() collects data, and
    // anything sent through WriteStream() is dropped from the comparison.
    void Open() override {}
    void Write(const QByteArray& Text) override { Bytes += Text; }
    void WriteStream(TStream&) override {}
    void Close() override {}
    QByteArray Bytes;
};

// Configuration, queue and label objects are built anew on each call, so their cost is part of the
// measured round. The configuration is one shared object handed to each label.
QByteArray PeloPrograma(const std::vector<TProduto>& Lista, quint8 Protocolo) {
    const IConfigurationPtr config = Configuracao();
    TImpressorEtiquetas fila;
    fila.SetProtocolo(Protocolo);
    for (const TProduto& p : Lista) {
        TEtiquetaPtr e = TEtiquetasFactory::Criar(3, config);
        IBundle& d = e->GetDados();
        d.SetString(QStringLiteral("Codigo"), p.Codigo);
        d.SetString(QStringLiteral("DescProduto"), p.Descricao);
        d.SetString(QStringLiteral("CodBarras"), p.Barras);
        d.SetString(QStringLiteral("Referencia"), p.Referencia);
        d.SetString(QStringLiteral("Localizacao"), p.Localizacao);
        d.SetFloat(QStringLiteral("PrecoVenda"), p.Preco);
        // One label object is queued per product together with its quantity, whereas the direct
        // side formats each copy again.
        fila.Adicionar(e, p.Quantidade);
    }
    TDispositivoMemoria dispositivo;
    fila.Imprimir(dispositivo);
    return dispositivo.Bytes;
}

// A hand-written driver of the barcode layout: one label's fields in PPLB or ZPL.
class TDriverDireto {
public:
    // The driver appends to the caller's array through a reference and owns nothing, so that array
    // must outlive it.
    TDriverDireto(QByteArray& Saida, bool Zpl) : FSaida(Saida), FZpl(Zpl) {}

    // Only PPLB gets a preamble, once per job. In ZPL each row is a complete format between ^XA
    // and ^XZ.
    void Inicio() {
        if (!FZpl) FSaida += "I8,A\r\nZT\r\nJB\r\nS2\r\nD7\r\n";
    }
    // A row holds up to three labels side by side, so these two calls bracket the row and not the
    // single label. Etiqueta() must be called between them.
    void NovaLinha() { FSaida += FZpl ? "^XA\n" : "\nN\r\n"; }
    void FimLinha() { FSaida += FZpl ? "^PQ1,1,1,Y\n^XZ\n" : "P1\r\n"; }

    void Etiqueta(const TProduto& P, int Coluna) {
        // Columns are 254 dots apart and start at the configured offset: x is 12, 266 and 520 for
        // columns 0, 1 and 2. The order of the fields below matters as much as their places,
        // because the outputs are compared byte for byte.
        const int x = 12 + 254 * Coluna, y = 4;
        const QString descricao = P.Descricao;
        Texto(x, y + 25, 1, QStringLiteral("FERRAGENS SÃO JOÃO"));
        Texto(x, y + 40, 2, P.Referencia);
        // The description is cut at 19 characters, not at a word. "MARTELO UNHA CABO MADEIRA N4"
        // gives "MARTELO UNHA CABO M" and "ADEIRA N4". For a short description the second part is
        // empty, and its command is still written with empty data.
        Texto(x, y + 60, 1, descricao.mid(0, 19));
        Texto(x, y + 75, 1, descricao.mid(19, 19).trimmed());
        Barras(x, y + 92, P.Barras);
        Texto(x, y + 145, 2, P.Barras);
        // Unlike an empty second description line, a blank location writes no command at all.
        if (!P.Localizacao.trimmed().isEmpty()) Texto(x, y + 165, 2, P.Localizacao);
        // Rounding to whole cents first keeps a binary fraction from losing a cent: 15.61 * 100
        // may land just under 1561. The masked form puts six digits of reais after S and two of
        // cents after A, so 1561 becomes S000015A61.
        const qint64 centavos = qRound64(P.Preco * 100);
        Texto(x + 70, y + 185, 3,
              QStringLiteral("S%1A%2").arg(centavos / 100, 6, 10, QLatin1Char('0')).arg(centavos % 100, 2, 10,
                                                                                        QLatin1Char('0')));
    }

private:
    void Texto(int X, int Y, int Fonte, const QString& T) {
        if (FZpl) {
            // ZPL names its fonts with letters, so the PPLB font numbers 1, 2 and 3 become B, C
            // and D here.
            FSaida += "^FO" + QByteArray::number(X) + ',' + QByteArray::number(Y) + "^A" + char('A' + Fonte) + "N,1,1" +
                      DadosZpl(T) + "^FS\n";
        } else {
            FSaida += 'A' + QByteArray::number(X) + ',' + QByteArray::number(Y) + ",0," + QByteArray::number(Fonte) +
                      ",1,1,N," + Aspas(T) + "\r\n";
        }
    }
    // The bar height of 47 dots appears in both languages, and twice in the ZPL command: as the
    // default set by ^BY and as the height given to ^B3.
    void Barras(int X, int Y, const QString& Dados) {
        if (FZpl)
            FSaida += "^BY2,2.0,47^FO" + QByteArray::number(X) + ',' + QByteArray::number(Y) + "^B3N,47,N,N" +
                      DadosZpl(Dados) + "^FS\n";
        else
            FSaida += 'B' + QByteArray::number(X) + ',' + QByteArray::number(Y) + ",0,1,2,4,47,N," + Aspas(Dados) + "\r\n";
    }
    // Backslashes must be doubled before quotes are escaped; in the other order the backslash
    // added for a quote would itself be doubled. The text 1/2" becomes 1/2\" inside the quotes.
    // Latin-1 keeps each accented letter of the test data at one byte.
    static QByteArray Aspas(const QString& T) {
        QByteArray b = T.toLatin1();
        b.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + b + '"';
    }
    // ^FH makes the underscore introduce a hexadecimal byte in the field data, so a literal
    // underscore needs escaping too once ^FH is used. It is replaced first, otherwise the
    // underscores of _5E and _7E would be escaped again. "COPO ^ 40MM" becomes ^FH^FDCOPO _5E
    // 40MM, while text without these three characters takes the short ^FD form.
    static QByteArray DadosZpl(const QString& T) {
        QByteArray b = T.toLatin1();
        if (!b.contains('^') && !b.contains('~') && !b.contains('_')) return "^FD" + b;
        b.replace('_', "_5F").replace('^', "_5E").replace('~', "_7E");
        return "^FH^FD" + b;
    }

    QByteArray& FSaida;
    bool FZpl;
};

// Copies fill the columns continuously across products, so one row may hold labels of different
// products. Five labels give one full row and one row of two.
QByteArray Diretamente(const std::vector<TProduto>& Lista, bool Zpl) {
    QByteArray saida;
    TDriverDireto driver(saida, Zpl);
    driver.Inicio();
    int coluna = 0;
    for (const TProduto& p : Lista)
        for (int i = 0; i < p.Quantidade; ++i) {
            if (coluna == 0) driver.NovaLinha();
            driver.Etiqueta(p, coluna);
            if (++coluna == 3) {
                driver.FimLinha();
                coluna = 0;
            }
        }
    // An incomplete last row still needs its print command. When the count is a multiple of three,
    // the column is back at 0 and no empty row is printed.
    if (coluna > 0) driver.FimLinha();
    return saida;
}

// ---------------------------------------------------------------- sheet

// The A4251 sheet as the dialog's margins put it on A4, millimetres.
constexpr qreal Esquerda = 4.7, Topo = 10.7;
// The last column starts at 162.4 mm and is 35.5 mm wide; with the left margin of 4.7 mm it ends
// at 202.6 mm, inside the 210 mm of A4.
constexpr qreal AlturaLinha = 21.2, LarguraEtiqueta = 35.5;
constexpr qreal Colunas[5] = {0, 40.6, 81.2, 121.8, 162.4};

// The remark is null for products whose number is not a multiple of 3, so the sheet gets
// descriptions both with and without that suffix.
void Povoar(const QString& Banco, int Produtos) {
    BancoBench::Executar(
        Banco, {QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc) values ('1', "
                               "'FERRAGENS SAO JOAO LTDA', 'FERRAGENS SÃO JOÃO', '11222333000181')"),
                BancoBench::Produtos(Produtos, "'F'", ", aobservacao", ", iif(mod(:i, 3) = 0, 'CAIXA C/ ' || mod(:i, 40), null)")});
}

// The sheet's positions: product i % Produtos + 1, priced apart from the catalogue.
struct TPosicao {
    QString Codigo;
    Currency Preco;
};
// Three successive positions share a product and a price: positions 0 to 2 are 000001 at 12.50,
// positions 3 to 5 are 000002 at 19.75. Codes and prices wrap separately, after Produtos products
// and after 400 prices, so a code may come back with another price. Produtos must be at least 1
// because it is a divisor.
std::vector<TPosicao> Posicoes(int Etiquetas, int Produtos) {
    std::vector<TPosicao> lista;
    for (int i = 0; i < Etiquetas; ++i)
        lista.push_back({QStringLiteral("%1").arg(i / 3 % Produtos + 1, 6, 10, QLatin1Char('0')),
                         Currency(12.5 + (i / 3 % 400) * 7.25)});
    return lista;
}

void FolhaPeloPrograma(const std::vector<TPosicao>& Lista, const QString& Pdf) {
    TqrEtiquetasDePrecoRuvo folha;
    folha.Page.PaperSize = qrpA4;
    folha.Page.LeftMargin = Esquerda;
    folha.Page.TopMargin = Topo;
    folha.Page.RightMargin = folha.Page.BottomMargin = 0;
    folha.TipoCodigo = 0;
    folha.ComplementoDescricao = 0;
    QStringList linhas;
    // The band gets one item per row of five labels, rounded up: 12 labels need 3 items. The text
    // of the item is only a filler, and the labels themselves come from AdicionarEtiqueta() in
    // reading order.
    for (size_t i = 0; i < Lista.size(); i += 5) linhas << QStringLiteral("1");
    folha.QRStringsBand1->Items = linhas;
    for (const TPosicao& p : Lista) folha.AdicionarEtiqueta(p.Codigo, p.Preco);
    folha.Prepare().ExportToPdf(Pdf);
}

// Holds the trimmed texts of one product, so that drawing a label needs a hash look-up and no
// further query.
struct TDadosProduto {
    QString Descricao, Referencia, Observacao;
};

QFont Tahoma(qreal Pontos, bool Negrito = false) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(Pontos);
    f.setBold(Negrito);
    return QRDrawingFont(f);
}

// The attachment belongs to the caller and stays open between rounds. The transaction, both
// statements and the PDF belong to this call, so the time of reading the catalogue counts in each
// round.
void FolhaDireta(Firebird::IAttachment* Att, const std::vector<TPosicao>& Lista, const QString& Pdf) {
    // The catalogue and the company's name, once.
    fbc::TStatus status;
    Firebird::ITransaction* tra = fbc::Iniciar(&status, Att, false);
    QHash<QString, TDadosProduto> produtos;
    QString empresa;
    {
        Firebird::IStatement* st = Att->prepare(
            &status, tra, 0,
            "select acodproduto, adescricao, areferencia, aobservacao from produtos where acodempresa = '1'", 3,
            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* saida = st->getOutputMetadata(&status);
        // The column descriptions come from the same metadata that the cursor is opened with, so
        // they match the layout of the row buffer. They are indexed in the order of the select
        // list.
        const std::vector<fbc::TColuna> c = fbc::Colunas(&status, saida);
        std::vector<unsigned char> linha(saida->getMessageLength(&status));
        Firebird::IResultSet* rs = st->openCursor(&status, tra, nullptr, nullptr, saida, 0);
        // Each fetch overwrites the one row buffer, so a row's fields are turned into strings
        // before the next fetch. The remark is a blob: the row holds just its identifier, and its
        // content is read separately while the transaction is still open.
        while (rs->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK)
            produtos.insert(fbc::Texto(linha.data(), c[0]).trimmed(),
                            {fbc::Texto(linha.data(), c[1]).trimmed(), fbc::Texto(linha.data(), c[2]).trimmed(),
                             QString::fromLatin1(fbc::LerBlob(&status, Att, tra, linha.data(), c[3])).trimmed()});
        rs->close(&status);
        st->free(&status);
        saida->release();
        st = Att->prepare(&status, tra, 0, "select anomefantasia from cademp where acodemp = '1'", 3,
                          Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        saida = st->getOutputMetadata(&status);
        const std::vector<fbc::TColuna> e = fbc::Colunas(&status, saida);
        // The buffer is sized again because the second statement has its own message length.
        linha.assign(saida->getMessageLength(&status), 0);
        rs = st->openCursor(&status, tra, nullptr, nullptr, saida, 0);
        if (rs->fetchNext(&status, linha.data()) == Firebird::IStatus::RESULT_OK)
            empresa = fbc::Texto(linha.data(), e[0]).trimmed();
        rs->close(&status);
        st->free(&status);
        saida->release();
    }
    tra->commit(&status);

    // Positions are computed at 96 units to the inch, and F = 1200 / 96 = 12.5 scales them to
    // device dots: 10 units become 125 dots.
    constexpr qreal Dpi = 1200, F = Dpi / 96;
    QPdfWriter pdf(Pdf);
    pdf.setResolution(int(Dpi));
    // Page margins are zero so that the painter's origin is the corner of the paper; ret() adds
    // the sheet's own margins. Layout and resolution are set before the painter starts, since it
    // starts the first page.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    QPainter p(&pdf);
    const QFont empresaFonte = Tahoma(6), descricaoFonte = Tahoma(5), codigoFonte = Tahoma(6, true),
                precoFonte = Tahoma(6, true);
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const qreal alturaBarras = MmToPx(12.7);
    // Units are mixed on purpose of the callers below: the horizontal place is in millimetres,
    // while vertical place, width and height are already in units of 1/96 inch.
    const auto ret = [&](qreal XMm, qreal YPx, qreal WPx, qreal HPx) {
        return QRectF((MmToPx(Esquerda + XMm)) * F, (MmToPx(Topo) + YPx) * F, WPx * F, HPx * F);
    };
    const auto texto = [&](const QFont& Fonte, const QRectF& R, Qt::Alignment A, const QString& T) {
        p.setFont(Fonte);
        p.drawText(R, int(A | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip), T);
    };
    // (297 - 10.7) / 21.2 is 13.5, cut to 13 whole rows, which makes 65 labels a page.
    const int linhasPorPagina = int((297 - Topo) / AlturaLinha);
    p.setPen(Qt::black);
    for (size_t i = 0; i < Lista.size(); ++i) {
        const int linha = int(i / 5), coluna = int(i % 5);
        // The painter has already started the first page, so row 0 must not ask for one. Label 65
        // is row 13, column 0, and opens page two. The break is tested before the product look-up,
        // so an unknown code at the start of a page cannot suppress it.
        if (linha > 0 && coluna == 0 && linha % linhasPorPagina == 0) pdf.newPage();
        const auto achado = produtos.constFind(Lista[i].Codigo);
        // A code not in the catalogue leaves its cell blank; the following labels keep their
        // places because these derive from the index.
        if (achado == produtos.cend()) continue;
        const qreal y = MmToPx(AlturaLinha) * (linha % linhasPorPagina), x = Colunas[coluna];
        const TDadosProduto& d = *achado;
        texto(empresaFonte, ret(x, y + MmToPx(0.8), MmToPx(LarguraEtiqueta), QRTextHeight(empresaFonte)), Qt::AlignLeft,
              empresa);
        // Empty parts take their separator with them, so the text has the form reference -
        // description - remark with no dangling dashes.
        QString descricao = d.Referencia.isEmpty() ? d.Descricao : d.Referencia + QStringLiteral(" - ") + d.Descricao;
        if (!d.Observacao.isEmpty()) descricao += QStringLiteral(" - ") + d.Observacao;
        // texto() leaves its own font in the painter, so the memo font is set again for each
        // label. Here the text wraps and is confined to its box, whereas texto() draws a single
        // line that may run over.
        p.setFont(descricaoFonte);
        p.drawText(ret(x, y + MmToPx(2.9), MmToPx(LarguraEtiqueta), MmToPx(7.1)),
                   int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), descricao);
        // The image is made with a whole number of pixels in height and then stretched to the
        // exact 12.7 mm. Starting at 3.2 mm, the bars end at 15.9 mm, where the line with code and
        // price begins.
        const QImage barras = ImagemCodBarras(Lista[i].Codigo, bcCode25Interleaved, int(alturaBarras));
        p.drawImage(ret(x, y + MmToPx(3.2), barras.width(), alturaBarras), barras);
        texto(codigoFonte, ret(x, y + MmToPx(15.9), 69, QRTextHeight(codigoFonte)), Qt::AlignLeft, Lista[i].Codigo);
        // The box starts at 18.3 mm and is 17.2 mm wide, so the price is right-aligned to the
        // label's edge at 35.5 mm. The locale gives a decimal comma and a point for thousands:
        // 2905.25 prints as R$ 2.905,25.
        texto(precoFonte, ret(x + 18.3, y + MmToPx(15.9), MmToPx(17.2), QRTextHeight(precoFonte)), Qt::AlignRight,
              QStringLiteral("R$ ") + brasil.toString(Lista[i].Preco.ToDouble(), 'f', 2));
    }
}

}  // namespace bench_etiquetas_impl

int main(int argc, char** argv) {
    using namespace bench_etiquetas_impl;
    // Qt reads the platform name while the application object is built, so the default must be set
    // before it. A platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormatSettings = TFormatSettings::Brasil();
    const QStringList args = app.arguments();
    const int etiquetas = int(Comparacao::Argumento(args, "--labels", 5000));
    const int rodadas = int(Comparacao::Argumento(args, "--rounds", 6));
    bool ok = true;

    const std::vector<TProduto> lista = Produtos(etiquetas);
    std::printf("%d labels of %zu products\n\n", etiquetas, lista.size());
    for (const auto& [nome, protocolo] : {std::pair{"PPLB", TImpressorEtiquetas::PPLB}, std::pair{"ZPL", TImpressorEtiquetas::ZPL}}) {
        const bool zpl = protocolo == TImpressorEtiquetas::ZPL;
        std::vector<double> programa, direto;
        qsizetype bytes = 0;
        // The comparison stands to the left of && ok, so it still runs after an earlier one has
        // failed; the other order would skip it.
        ok = Comparacao::Comparar(
                 qPrintable(QStringLiteral("%1 labels streamed: the factory and the queue against the bytes written directly")
                                .arg(QLatin1String(nome))),
                 Comparacao::LadoCronometrado("labels",
                                              [&, protocolo = protocolo] {
                                                  const QByteArray b = PeloPrograma(lista, protocolo);
                                                  bytes = b.size();
                                                  return b;
                                              }),
                 Comparacao::LadoCronometrado("direct", [&] { return Diretamente(lista, zpl); }), rodadas,
                 "the label objects' cost over formatting the commands by hand", programa, direto) &&
             ok;
        const double mp = Comparacao::Mediana(programa), md = Comparacao::Mediana(direto);
        std::printf("%s: %lld bytes; labels %.0f a second, direct %.0f a second\n\n", nome, qint64(bytes),
                    mp > 0 ? etiquetas / mp : 0.0, md > 0 ? etiquetas / md : 0.0);
    }

    QTemporaryDir pasta;
    if (args.contains(QStringLiteral("--keep"))) {
        pasta.setAutoRemove(false);
        std::printf("PDFs kept in %s\n", qPrintable(pasta.path()));
    }
    const QString banco = pasta.filePath(QStringLiteral("etiquetas.fdb"));
    // Exit code 2 means that the database could not be set up, 1 that some comparison failed, and
    // 0 that all agreed.
    if (!fbc::CopiarModelo(QStringLiteral(QD_TEMPLATE_DB), banco)) return 2;
    // At least one product is needed even for one or two labels, as Posicoes() divides by this
    // number. With 5000 labels there are 1666 products, and the last two positions wrap to the
    // first.
    const int produtos = std::max(1, etiquetas / 3);
    Povoar(banco, produtos);
    const std::vector<TPosicao> posicoes = Posicoes(etiquetas, produtos);
    {
        // The inner block destroys the station and the company before the temporary folder,
        // declared outside it, is removed on return.
        TEstacaoBench estacao(pasta.path(), banco);
        const TConfigBench config;
        auto empresas = std::make_unique<TEmpresas>();
        empresas->FindByKey(QStringLiteral("1"));
        // The global only borrows the object owned by empresas, so it is reset below before the
        // owner goes out of scope.
        EmpresaAtual = empresas.get();
        fbc::TStatus status;
        Firebird::IAttachment* att = fbc::Anexar(&status, banco);
        const QString nossa = pasta.filePath(QStringLiteral("folha.pdf")), direta = pasta.filePath(QStringLiteral("direta.pdf"));
        std::vector<double> folha, direto;
        int paginas = 0;
        // The generator and the path are copied into the returned function because these
        // parameters end with the call, while paginas is shared by reference and holds the count
        // of the last PDF read. The clock stops before the words are extracted, so that cost is in
        // neither side's time.
        const auto lado = [&](const char* Nome, std::function<void()> Gerar, const QString& Pdf) {
            return Comparacao::TLado{Nome, [Gerar, Pdf, &paginas] {
                                         QElapsedTimer t;
                                         t.start();
                                         Gerar();
                                         const double s = Comparacao::Segundos(t);
                                         return Comparacao::TRodada{s, PalavrasPdf::PalavrasPorPagina(Pdf, &paginas)};
                                     }};
        };
        ok = Comparacao::Comparar("the five-across sheet to PDF: the report engine against the labels drawn directly",
                                  lado("sheet", [&] { FolhaPeloPrograma(posicoes, nossa); }, nossa),
                                  lado("direct", [&] { FolhaDireta(att, posicoes, direta); }, direta), rodadas,
                                  "the engine and its look-up per label over one statement and drawing by hand",
                                  folha, direto) &&
             ok;
        const double mf = Comparacao::Mediana(folha), md = Comparacao::Mediana(direto);
        std::printf("sheet: %d pages; sheet %.0f labels a second, direct %.0f a second\n", paginas,
                    mf > 0 ? etiquetas / mf : 0.0, md > 0 ? etiquetas / md : 0.0);
        att->detach(&status);
        EmpresaAtual = nullptr;
    }
    return ok ? 0 : 1;
}
