#include "QRExport.h"

#include "QRPrntr.h"

#include <TeEngine.h>
#include <uCelulaPlanilha.h>

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace QRExport_impl {

const QString FimLinha = QStringLiteral("\r\n");

// A text of a page where the page's printable area starts, 1/96 inch.
struct TTextoPosto {
    QRectF Rect;
    QString Texto;
    QFont Fonte;
    Qt::Alignment Alinhamento;
};

std::vector<TTextoPosto> Textos(const TQRPreparedPage& Pagina) {
    std::vector<TTextoPosto> r;
    for (const TQRBandInstance& b : Pagina.Bands)
        for (const TQRPrimitive& i : b.Items)
            if (i.Kind == TQRPrimitiveKind::Text && !i.Text.trimmed().isEmpty())
                r.push_back({i.Rect.translated(0, b.Top), i.Text, i.Font, i.Alignment});
    return r;
}

// The width of a column: an average character of the font most texts use.
qreal LarguraColuna(const TQRPreparedReport& Report) {
    QHash<QString, int> usos;
    QFont maisUsada;
    int maximo = 0;
    for (const TQRPreparedPage& p : Report.Pages)
        for (const TTextoPosto& t : Textos(p))
            if (int& n = usos[t.Fonte.toString()]; ++n > maximo) {
                maximo = n;
                maisUsada = t.Fonte;
            }
    const QString amostra = QStringLiteral("0123456789");
    const qreal largura = QRMeasureText(maisUsada, amostra).width() / amostra.size();
    return largura > 0 ? largura : 7.2;
}

// Texts whose tops are closer than half the smallest text height share a line.
qreal Tolerancia(const TQRPreparedReport& Report) {
    qreal menor = 0;
    for (const TQRPreparedPage& p : Report.Pages)
        for (const TTextoPosto& t : Textos(p))
            if (t.Rect.height() > 0 && (menor == 0 || t.Rect.height() < menor)) menor = t.Rect.height();
    return menor > 0 ? menor / 2 : 4;
}

// The tops of a page's lines of text, in order.
std::vector<qreal> Topos(const std::vector<TTextoPosto>& Lista, qreal Tolerancia) {
    std::vector<qreal> todos;
    for (const TTextoPosto& t : Lista) todos.push_back(t.Rect.top());
    std::sort(todos.begin(), todos.end());
    std::vector<qreal> r;
    for (qreal y : todos)
        if (r.empty() || y - r.back() >= Tolerancia) r.push_back(y);
    return r;
}

// The smallest step between two lines anywhere in the report: one line of text.
qreal AlturaLinha(const TQRPreparedReport& Report, qreal Tolerancia) {
    qreal menor = 0;
    for (const TQRPreparedPage& p : Report.Pages) {
        const std::vector<qreal> topos = Topos(Textos(p), Tolerancia);
        for (size_t i = 1; i < topos.size(); ++i)
            if (const qreal passo = topos[i] - topos[i - 1]; menor == 0 || passo < menor) menor = passo;
    }
    return menor > 0 ? menor : 16;
}

QString TextoDaPagina(const TQRPreparedPage& Pagina, qreal Coluna, qreal Linha, qreal Tolerancia) {
    std::vector<TTextoPosto> lista = Textos(Pagina);
    const std::vector<qreal> topos = Topos(lista, Tolerancia);
    // The line of each top: blank lines stand where the page leaves room for them.
    std::vector<int> linhas;
    for (size_t i = 0; i < topos.size(); ++i)
        linhas.push_back(i == 0 ? int(std::lround(topos[0] / Linha))
                                : linhas.back() + std::max(1, int(std::lround((topos[i] - topos[i - 1]) / Linha))));
    struct TPosto {
        int Coluna;
        QString Texto;
    };
    std::map<int, std::vector<TPosto>> porLinha;
    for (const TTextoPosto& t : lista) {
        const size_t indice = size_t(std::upper_bound(topos.begin(), topos.end(), t.Rect.top() + 1e-6) - topos.begin()) - 1;
        const int tamanho = int(t.Texto.size());
        qreal inicio = t.Rect.left() / Coluna;
        if (t.Alinhamento & Qt::AlignRight)
            inicio = t.Rect.right() / Coluna - tamanho;
        else if (t.Alinhamento & Qt::AlignHCenter)
            inicio = t.Rect.center().x() / Coluna - tamanho / 2.0;
        porLinha[linhas[indice]].push_back({std::max(0, int(std::lround(inicio))), t.Texto});
    }
    QStringList saida;
    for (auto& [numero, postos] : porLinha) {
        while (saida.size() < numero) saida << QString();
        std::stable_sort(postos.begin(), postos.end(), [](const TPosto& A, const TPosto& B) { return A.Coluna < B.Coluna; });
        QString linha;
        for (const TPosto& p : postos) {
            const int coluna = linha.isEmpty() ? p.Coluna : std::max(p.Coluna, int(linha.size()) + 1);
            linha = linha.leftJustified(coluna) + p.Texto;
        }
        while (linha.endsWith(u' ')) linha.chop(1);
        saida << linha;
    }
    return saida.join(FimLinha) + FimLinha;
}

QString Px(qreal Valor) { return QString::number(Valor, 'f', 2) + QStringLiteral("px"); }

QString Cor(const QColor& C) { return C.name(QColor::HexRgb); }

QString Caixa(const QRectF& R) {
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4")
        .arg(Px(R.left()), Px(R.top()), Px(R.width()), Px(R.height()));
}

QString EstiloFonte(const QFont& F) {
    QString s = QStringLiteral("font-family:'%1';").arg(F.family().toHtmlEscaped().replace(u'\'', u' '));
    s += F.pointSizeF() > 0 ? QStringLiteral("font-size:%1pt;").arg(F.pointSizeF())
                            : QStringLiteral("font-size:%1px;").arg(F.pixelSize());
    if (F.bold()) s += QStringLiteral("font-weight:bold;");
    if (F.italic()) s += QStringLiteral("font-style:italic;");
    if (F.underline()) s += QStringLiteral("text-decoration:underline;");
    return s;
}

QString Borda(const QPen& P) {
    if (P.style() == Qt::NoPen) return QStringLiteral("border:none;");
    return QStringLiteral("border:%1 solid %2;").arg(Px(std::max<qreal>(P.widthF(), 1)), Cor(P.color()));
}

QString Fundo(const QBrush& B) {
    return B.style() == Qt::NoBrush ? QString() : QStringLiteral("background:%1;").arg(Cor(B.color()));
}

QString ImagemEmbutida(const QImage& Imagem) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Imagem.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// A page of HTML has no vector form of its own for a chart: a picture at twice
// the page's resolution stays readable when the browser zooms.
QImage ImagemDoGrafico(const TQRPrimitive& Grafico) {
    constexpr qreal Escala = 2;
    QImage imagem((Grafico.Rect.size() * Escala).toSize(), QImage::Format_ARGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.scale(Escala, Escala);
    DrawChart(pintor, QRectF(QPointF(0, 0), Grafico.Rect.size()), *Grafico.Chart);
    return imagem;
}

QString HtmlDaPagina(const TQRPreparedReport& Report, const TQRPreparedPage& Pagina) {
    const QSizeF mm = Report.Page.SizeMm();
    const QPointF origem(MmToPx(Report.Page.LeftMargin), MmToPx(Report.Page.TopMargin));
    QString s = QStringLiteral("<div class=\"pagina\" style=\"width:%1;height:%2\">")
                    .arg(Px(MmToPx(mm.width())), Px(MmToPx(mm.height()))) +
                FimLinha;
    for (const TQRBandInstance& b : Pagina.Bands) {
        if (b.Color.isValid())
            s += QStringLiteral("<div style=\"%1;background:%2\"></div>")
                     .arg(Caixa(QRectF(origem.x(), origem.y() + b.Top, Report.Page.WidthPx(), b.Height)), Cor(b.Color)) +
                 FimLinha;
        for (const TQRPrimitive& i : b.Items) {
            const QRectF r = i.Rect.translated(origem.x(), origem.y() + b.Top);
            switch (i.Kind) {
                case TQRPrimitiveKind::Text: {
                    const char* alinhamento = (i.Alignment & Qt::AlignRight)     ? "right"
                                              : (i.Alignment & Qt::AlignHCenter) ? "center"
                                                                                 : "left";
                    // A vertical text is its line's box turned about its centre onto the page's box.
                    const QRectF linha = i.Vertical
                                             ? QRectF(QPointF(0, 0), r.size().transposed())
                                                   .translated(r.center() - QPointF(r.height() / 2, r.width() / 2))
                                             : r;
                    s += QStringLiteral("<span style=\"%1;%2color:%3;text-align:%4;%5%6\">%7</span>")
                             .arg(Caixa(linha), EstiloFonte(i.Font), Cor(i.Color), QLatin1String(alinhamento),
                                  i.Transparent ? QString() : Fundo(i.Brush),
                                  i.Vertical ? QStringLiteral("transform:rotate(-90deg);") : QString(),
                                  i.Text.toHtmlEscaped());
                    break;
                }
                case TQRPrimitiveKind::Rect:
                case TQRPrimitiveKind::Ellipse:
                    s += QStringLiteral("<div style=\"%1;%2%3%4\"></div>")
                             .arg(Caixa(r), Borda(i.Pen), Fundo(i.Brush),
                                  i.Kind == TQRPrimitiveKind::Ellipse ? QStringLiteral("border-radius:50%;")
                                                                      : QString());
                    break;
                case TQRPrimitiveKind::Line: {
                    // Lines of reports run across or down: a box of no height or width with one border.
                    const bool vertical = r.width() < r.height();
                    s += QStringLiteral("<div style=\"%1;border:none;%2\"></div>")
                             .arg(Caixa(r.normalized()),
                                  Borda(i.Pen).replace(QStringLiteral("border:"), vertical ? QStringLiteral("border-left:")
                                                                                           : QStringLiteral("border-top:")));
                    break;
                }
                case TQRPrimitiveKind::Image:
                    if (!i.Image.isNull())
                        s += QStringLiteral("<img style=\"%1\" alt=\"\" src=\"%2\"/>")
                                 .arg(Caixa(r), ImagemEmbutida(i.Image)) +
                             FimLinha;
                    continue;
                case TQRPrimitiveKind::Chart:
                    if (i.Chart && !i.Rect.isEmpty())
                        s += QStringLiteral("<img style=\"%1\" alt=\"\" src=\"%2\"/>")
                                 .arg(Caixa(r), ImagemEmbutida(ImagemDoGrafico(i))) +
                             FimLinha;
                    continue;
            }
            s += FimLinha;
        }
    }
    return s + QStringLiteral("</div>") + FimLinha;
}

}  // namespace QRExport_impl

QString QRCsvExportado(const TQRPreparedReport& Report) {
    // A printed amount ("-1.234,50", "12,5%") stays a number in the
    // spreadsheet; any other text that would start a formula goes behind a
    // quote, as the grids' export writes it.
    static const QRegularExpression numero(QStringLiteral("^[-+]?\\d{1,3}(\\.?\\d{3})*(,\\d+)?%?$"));
    auto campo = [](const QString& s) {
        return CelulaDelimitada(numero.match(s).hasMatch() ? s : SemFormulaPlanilha(s));
    };
    QString s;
    for (const TQRPreparedPage& p : Report.Pages)
        for (const TQRBandInstance& b : p.Bands) {
            QStringList campos{campo(b.Name)};
            for (const TQRPrimitive& i : b.Items)
                if (i.Kind == TQRPrimitiveKind::Text) campos << campo(i.Text);
            s += campos.join(u';') + QRExport_impl::FimLinha;
        }
    return s;
}

QString QRTextoExportado(const TQRPreparedReport& Report) {
    using namespace QRExport_impl;
    const qreal coluna = LarguraColuna(Report);
    const qreal tolerancia = Tolerancia(Report);
    const qreal linha = AlturaLinha(Report, tolerancia);
    QStringList paginas;
    for (const TQRPreparedPage& p : Report.Pages) paginas << TextoDaPagina(p, coluna, linha, tolerancia);
    return paginas.join(u'\f');
}

QString QRHtmlExportado(const TQRPreparedReport& Report, const QString& Titulo) {
    using namespace QRExport_impl;
    QString s = QStringLiteral("<!DOCTYPE html>") + FimLinha + QStringLiteral("<html lang=\"pt-BR\">") + FimLinha +
                QStringLiteral("<head>") + FimLinha + QStringLiteral("<meta charset=\"utf-8\"/>") + FimLinha +
                QStringLiteral("<title>") + Titulo.toHtmlEscaped() + QStringLiteral("</title>") + FimLinha +
                QStringLiteral("<style>") + FimLinha +
                QStringLiteral("body{background:#808080;margin:0;padding:10px}") + FimLinha +
                QStringLiteral(".pagina{position:relative;background:#ffffff;margin:0 auto 10px auto;"
                               "overflow:hidden;page-break-after:always}") +
                FimLinha +
                QStringLiteral(".pagina span,.pagina div,.pagina img{position:absolute;box-sizing:border-box}") +
                FimLinha + QStringLiteral(".pagina span{white-space:pre;line-height:1.15}") + FimLinha +
                QStringLiteral("</style>") + FimLinha + QStringLiteral("</head>") + FimLinha +
                QStringLiteral("<body>") + FimLinha;
    for (const TQRPreparedPage& p : Report.Pages) s += HtmlDaPagina(Report, p);
    return s + QStringLiteral("</body>") + FimLinha + QStringLiteral("</html>") + FimLinha;
}
