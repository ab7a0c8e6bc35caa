#include "QRPreview.h"

#include "QRExport.h"
#include "QuickRpt.h"

#include <DB.h>
#include <Guard.h>
#include <Servicos.h>
#include <System.h>
#include <TeEngine.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace QRPreview_impl {

constexpr int ZoomMinimo = 10;
constexpr int ZoomMaximo = 800;
constexpr int MargemFolha = 10;  // grey border around the page, pixels
constexpr const char* FormatoQrp = "Quindora QRP";
constexpr int VersaoQrp = 1;

Exception ErroGravacao(const QString& Arquivo) {
    return Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\". Verifique se a pasta existe e se "
                                    "você tem permissão para gravar nela.")
                         .arg(Arquivo));
}

Exception ErroLeitura(const QString& Arquivo) {
    return Exception(
        QStringLiteral("O arquivo \"%1\" não pôde ser lido como um relatório salvo. Escolha um arquivo .QRP gravado "
                       "pela pré-visualização.")
            .arg(Arquivo));
}

QJsonArray Numeros(std::initializer_list<qreal> Valores) {
    QJsonArray a;
    for (qreal v : Valores) a.append(v);
    return a;
}

QString Cor(const QColor& C) { return C.isValid() ? C.name(QColor::HexArgb) : QString(); }

QJsonObject ParaJson(const TChartAxis& A) {
    return {{QStringLiteral("title"), A.Title},
            {QStringLiteral("format"), A.ValueFormat},
            {QStringLiteral("angle"), A.LabelsAngle}};
}

TChartAxis EixoDe(const QJsonObject& O) {
    TChartAxis a;
    a.Title = O[QStringLiteral("title")].toString();
    a.ValueFormat = O[QStringLiteral("format")].toString(a.ValueFormat);
    a.LabelsAngle = O[QStringLiteral("angle")].toInt();
    return a;
}

QJsonObject ParaJson(const TChartDescription& G) {
    QJsonArray series;
    for (const TChartSeries& s : G.Series) {
        QJsonArray pontos;
        for (const TChartPoint& p : s.Points) pontos.append(QJsonArray{p.Label, p.Value, Cor(p.Color)});
        series.append(QJsonObject{{QStringLiteral("kind"), int(s.Kind)},
                                  {QStringLiteral("title"), s.Title},
                                  {QStringLiteral("color"), Cor(s.Color)},
                                  {QStringLiteral("format"), s.ValueFormat},
                                  {QStringLiteral("marks"), s.PointsVisible},
                                  {QStringLiteral("points"), pontos}});
    }
    return {{QStringLiteral("title"), G.Title},
            {QStringLiteral("back"), Cor(G.BackColor)},
            {QStringLiteral("legend"), G.LegendVisible},
            {QStringLiteral("legendAlign"), int(G.LegendAlignment)},
            {QStringLiteral("left"), ParaJson(G.LeftAxis)},
            {QStringLiteral("bottom"), ParaJson(G.BottomAxis)},
            {QStringLiteral("series"), series}};
}

// An unknown series kind is read as bars: the file came from this program or
// was changed by hand, and a chart is never worth refusing the whole report.
std::shared_ptr<const TChartDescription> GraficoDe(const QJsonObject& O) {
    auto g = std::make_shared<TChartDescription>();
    g->Title = O[QStringLiteral("title")].toString();
    const QColor fundo(O[QStringLiteral("back")].toString());
    if (fundo.isValid()) g->BackColor = fundo;
    g->LegendVisible = O[QStringLiteral("legend")].toBool(true);
    g->LegendAlignment = Qt::Alignment(O[QStringLiteral("legendAlign")].toInt(Qt::AlignTop));
    g->LeftAxis = EixoDe(O[QStringLiteral("left")].toObject());
    g->BottomAxis = EixoDe(O[QStringLiteral("bottom")].toObject());
    for (const QJsonValue& v : O[QStringLiteral("series")].toArray()) {
        const QJsonObject so = v.toObject();
        const int tipo = so[QStringLiteral("kind")].toInt();
        TChartSeries& s = g->AddSeries(tipo == skLine ? skLine : tipo == skPie ? skPie : skBar,
                                       so[QStringLiteral("title")].toString(),
                                       QColor(so[QStringLiteral("color")].toString()));
        s.ValueFormat = so[QStringLiteral("format")].toString(s.ValueFormat);
        s.PointsVisible = so[QStringLiteral("marks")].toBool();
        for (const QJsonValue& pv : so[QStringLiteral("points")].toArray()) {
            const QJsonArray p = pv.toArray();
            s.Add(p[1].toDouble(), p[0].toString(), QColor(p[2].toString()));
        }
    }
    return g;
}

QJsonObject ParaJson(const TQRPrimitive& I) {
    QJsonObject o{{QStringLiteral("kind"), int(I.Kind)},
                  {QStringLiteral("rect"), Numeros({I.Rect.x(), I.Rect.y(), I.Rect.width(), I.Rect.height()})},
                  {QStringLiteral("color"), Cor(I.Color)},
                  {QStringLiteral("pen"), QJsonArray{Cor(I.Pen.color()), I.Pen.widthF(), int(I.Pen.style())}},
                  {QStringLiteral("brush"), QJsonArray{Cor(I.Brush.color()), int(I.Brush.style())}},
                  {QStringLiteral("transparent"), I.Transparent}};
    if (I.Kind == TQRPrimitiveKind::Text) {
        o.insert(QStringLiteral("text"), I.Text);
        o.insert(QStringLiteral("font"), I.Font.toString());
        o.insert(QStringLiteral("align"), int(I.Alignment));
        if (I.Vertical) o.insert(QStringLiteral("vertical"), true);
    } else if (I.Kind == TQRPrimitiveKind::Chart && I.Chart) {
        o.insert(QStringLiteral("chart"), ParaJson(*I.Chart));
    }
    return o;
}

QRectF Retangulo(const QJsonArray& A) {
    return QRectF(A[0].toDouble(), A[1].toDouble(), A[2].toDouble(), A[3].toDouble());
}

TQRPrimitive PrimitivaDe(const QJsonObject& O) {
    TQRPrimitive i;
    i.Kind = TQRPrimitiveKind(O[QStringLiteral("kind")].toInt());
    i.Rect = Retangulo(O[QStringLiteral("rect")].toArray());
    i.Color = QColor(O[QStringLiteral("color")].toString());
    const QJsonArray caneta = O[QStringLiteral("pen")].toArray();
    i.Pen = QPen(QColor(caneta[0].toString()), caneta[1].toDouble(), Qt::PenStyle(caneta[2].toInt()));
    const QJsonArray pincel = O[QStringLiteral("brush")].toArray();
    i.Brush = QBrush(QColor(pincel[0].toString()), Qt::BrushStyle(pincel[1].toInt()));
    i.Transparent = O[QStringLiteral("transparent")].toBool();
    if (i.Kind == TQRPrimitiveKind::Text) {
        i.Text = O[QStringLiteral("text")].toString();
        i.Font.fromString(O[QStringLiteral("font")].toString());
        i.Alignment = Qt::Alignment(O[QStringLiteral("align")].toInt());
        i.Vertical = O[QStringLiteral("vertical")].toBool();
    } else if (i.Kind == TQRPrimitiveKind::Chart && O[QStringLiteral("chart")].isObject()) {
        i.Chart = GraficoDe(O[QStringLiteral("chart")].toObject());
    }
    return i;
}

QJsonObject ParaJson(const TQRBandInstance& B) {
    QJsonArray itens;
    for (const TQRPrimitive& i : B.Items) itens.append(ParaJson(i));
    return {{QStringLiteral("name"), B.Name},          {QStringLiteral("instance"), B.Instance},
            {QStringLiteral("type"), int(B.BandType)}, {QStringLiteral("top"), B.Top},
            {QStringLiteral("height"), B.Height},      {QStringLiteral("color"), Cor(B.Color)},
            {QStringLiteral("items"), itens}};
}

TQRBandInstance BandaDe(const QJsonObject& O) {
    TQRBandInstance b;
    b.Name = O[QStringLiteral("name")].toString();
    b.Instance = O[QStringLiteral("instance")].toInt();
    b.BandType = TQRBandType(O[QStringLiteral("type")].toInt());
    b.Top = O[QStringLiteral("top")].toDouble();
    b.Height = O[QStringLiteral("height")].toDouble();
    const QString cor = O[QStringLiteral("color")].toString();
    if (!cor.isEmpty()) b.Color = QColor(cor);
    for (const QJsonValue& i : O[QStringLiteral("items")].toArray()) b.Items.push_back(PrimitivaDe(i.toObject()));
    return b;
}

QByteArray ParaQrp(const TQRPreparedReport& R, const QString& Titulo) {
    QJsonArray paginas;
    for (const TQRPreparedPage& p : R.Pages) {
        QJsonArray bandas;
        for (const TQRBandInstance& b : p.Bands) bandas.append(ParaJson(b));
        paginas.append(QJsonObject{{QStringLiteral("bands"), bandas}});
    }
    const QJsonObject pagina{{QStringLiteral("paper"), int(R.Page.PaperSize)},
                             {QStringLiteral("orientation"), int(R.Page.Orientation)},
                             {QStringLiteral("margins"),
                              Numeros({R.Page.LeftMargin, R.Page.TopMargin, R.Page.RightMargin, R.Page.BottomMargin})}};
    const QJsonObject raiz{{QStringLiteral("format"), QLatin1String(FormatoQrp)},
                           {QStringLiteral("version"), VersaoQrp},
                           {QStringLiteral("title"), Titulo},
                           {QStringLiteral("page"), pagina},
                           {QStringLiteral("pages"), paginas}};
    return QJsonDocument(raiz).toJson(QJsonDocument::Compact);
}

void GravarArquivo(const QString& Arquivo, const QByteArray& Dados) {
    QSaveFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(Dados) != Dados.size() || !f.commit()) throw ErroGravacao(Arquivo);
}

QPageLayout LayoutDe(const TQRPage& Page) {
    return QPageLayout(QPageSize(Page.PaperSize == qrpLetter ? QPageSize::Letter : QPageSize::A4),
                       Page.Orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The grey sheet that holds the page image.
class TFolha : public QWidget {
public:
    explicit TFolha(TQRPreviewWidget* Preview) : QWidget(Preview), FPreview(Preview) {
        setObjectName(QStringLiteral("Folha"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        Guard([&] {
            QPainter p(this);
            p.fillRect(rect(), QColor(128, 128, 128));
            const QImage pagina = FPreview->PaginaAtual();
            if (pagina.isNull()) return;
            const int x = std::max(MargemFolha, (width() - pagina.width()) / 2);
            p.drawImage(x, MargemFolha, pagina);
            p.setPen(Qt::black);
            p.drawRect(QRect(x - 1, MargemFolha - 1, pagina.width() + 1, pagina.height() + 1));
        });
    }

private:
    TQRPreviewWidget* FPreview;  // the parent
};

}  // namespace QRPreview_impl

// ---- TQRPrinter -------------------------------------------------------------------------------------------------

TQRPrinter::TQRPrinter(QObject* Parent) : QObject(Parent) {}

TQRPrinter::~TQRPrinter() = default;

void TQRPrinter::Preparar(TQuickRep& Report) {
    FTitle = Report.ReportTitle;
    FPrinterName = Report.PrinterSettings.PrinterName;
    Iniciar(Report.Page);
    auto anterior = std::move(Report.OnPageReady);
    const auto restaurar = qScopeGuard([&] { Report.OnPageReady = std::move(anterior); });
    Report.OnPageReady = [this, &Report](const TQRPreparedReport& Parcial, int Indice) {
        const TDataSet* dados = Report.DataSet;
        const int total = dados && dados->Active() ? dados->RecordCount() : 0;
        AdicionarPagina(Parcial.Pages.at(Indice), total > 0 ? std::min(99, Report.RecordNumber() * 100 / total) : 0);
    };
    Concluir(Report.Prepare());
}

void TQRPrinter::Iniciar(const TQRPage& Page) {
    FReport = TQRPreparedReport();
    FReport.Page = Page;
    FStatus = mpBusy;
    FProgress = 0;
    ++FGeracao;
    emit Mudou();
}

void TQRPrinter::AdicionarPagina(const TQRPreparedPage& Pagina, int Progresso) {
    FReport.Pages.push_back(Pagina);
    FProgress = Progresso;
    emit Mudou();
    // The preparation holds the UI thread: let the window paint what it has.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQRPrinter::Concluir(TQRPreparedReport Final) {
    FReport = std::move(Final);
    FStatus = mpFinished;
    FProgress = 100;
    ++FGeracao;
    emit Mudou();
}

void TQRPrinter::Save(const QString& FileName) const {
    QRPreview_impl::GravarArquivo(FileName, QRPreview_impl::ParaQrp(FReport, FTitle));
}

void TQRPrinter::Load(const QString& FileName) {
    using namespace QRPreview_impl;
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly)) throw ErroLeitura(FileName);
    const QJsonObject raiz = QJsonDocument::fromJson(f.readAll()).object();
    if (raiz[QStringLiteral("format")].toString() != QLatin1String(FormatoQrp) ||
        raiz[QStringLiteral("version")].toInt() != VersaoQrp)
        throw ErroLeitura(FileName);
    TQRPreparedReport r;
    const QJsonObject pagina = raiz[QStringLiteral("page")].toObject();
    r.Page.PaperSize = TQRPaperSize(pagina[QStringLiteral("paper")].toInt());
    r.Page.Orientation = TQROrientation(pagina[QStringLiteral("orientation")].toInt());
    const QRectF margens = Retangulo(pagina[QStringLiteral("margins")].toArray());
    r.Page.LeftMargin = margens.x();
    r.Page.TopMargin = margens.y();
    r.Page.RightMargin = margens.width();
    r.Page.BottomMargin = margens.height();
    for (const QJsonValue& p : raiz[QStringLiteral("pages")].toArray()) {
        TQRPreparedPage preparada;
        for (const QJsonValue& b : p.toObject()[QStringLiteral("bands")].toArray())
            preparada.Bands.push_back(BandaDe(b.toObject()));
        r.Pages.push_back(std::move(preparada));
    }
    FTitle = raiz[QStringLiteral("title")].toString();
    Concluir(std::move(r));
}

QPrinter& TQRPrinter::Impressora() {
    if (!FImpressora) {
        FImpressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FImpressora->setFullPage(true);  // Render places the margins itself
        if (!FPrinterName.isEmpty()) FImpressora->setPrinterName(FPrinterName);
    }
    FImpressora->setPageLayout(QRPreview_impl::LayoutDe(FReport.Page));
    FImpressora->setDocName(FTitle);
    return *FImpressora;
}

void TQRPrinter::PrinterSetup() { TServicos::Impressao().EscolherImpressora(Impressora()); }

void TQRPrinter::Print() {
    QPrinter& impressora = Impressora();
    if (!TServicos::Impressao().EscolherImpressora(impressora)) return;
    ImprimirEm(impressora);
}

void TQRPrinter::ImprimirEm(QPrinter& Impressora) const {
    if (PageCount() == 0) return;
    int de = Impressora.fromPage(), ate = Impressora.toPage();
    if (de <= 0) de = 1;
    if (ate <= 0 || ate > PageCount()) ate = PageCount();
    QPainter pintor;
    if (!pintor.begin(&Impressora))
        throw Exception(QStringLiteral("Não foi possível imprimir em \"%1\". Verifique se a impressora está ligada e "
                                       "disponível.")
                            .arg(Impressora.printerName()));
    for (int p = de; p <= ate; ++p) {
        if (p > de) Impressora.newPage();
        FReport.Render(pintor, p - 1, Impressora.resolution());
    }
    pintor.end();
}

// ---- Export filters --------------------------------------------------------------------------------------------

const QList<TQRExportFilter>& QRExportFilters() {
    static const QList<TQRExportFilter> filtros{{QStringLiteral("Relatório Quindora"), QStringLiteral("QRP")},
                                                {QStringLiteral("Arquivo PDF"), QStringLiteral("pdf")},
                                                {QStringLiteral("Arquivo CSV"), QStringLiteral("csv")},
                                                {QStringLiteral("Arquivo texto"), QStringLiteral("txt")},
                                                {QStringLiteral("Página HTML"), QStringLiteral("html")}};
    return filtros;
}

void QRExportar(const TQRPreparedReport& Report, int Indice, const QString& FileName, const QString& Titulo) {
    using namespace QRPreview_impl;
    switch (Indice) {
        case 1:
            Report.ExportToPdf(FileName);
            return;
        case 2:
            GravarArquivo(FileName, QRCsvExportado(Report).toUtf8());
            return;
        case 3:
            GravarArquivo(FileName, QRTextoExportado(Report).toUtf8());
            return;
        case 4:
            GravarArquivo(FileName, QRHtmlExportado(Report, Titulo).toUtf8());
            return;
    }
    throw EInvalidArgument(QStringLiteral("QRExportar: no export filter %1").arg(Indice));
}

// ---- TQRPreviewWidget ------------------------------------------------------------------------------------------

TQRPreviewWidget::TQRPreviewWidget(QWidget* Parent) : QScrollArea(Parent) {
    FFolha = new QRPreview_impl::TFolha(this);
    setWidget(FFolha);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    Atualizar();
}

void TQRPreviewWidget::SetQRPrinter(TQRPrinter* Valor) {
    if (FQRPrinter) disconnect(FQRPrinter, nullptr, this, nullptr);
    FQRPrinter = Valor;
    if (FQRPrinter)
        Ligar(FQRPrinter, &TQRPrinter::Mudou, this, [this] {
            SetPageNumber(FPageNumber);  // the first page arrived, or pages were replaced
            AplicarModo();               // a loaded report may have another paper
            Atualizar();
        });
    FPageNumber = 1;
    Atualizar();
}

void TQRPreviewWidget::SetPageNumber(int Valor) {
    const int total = FQRPrinter ? FQRPrinter->PageCount() : 0;
    const int pagina = std::clamp(Valor, 1, std::max(1, total));
    if (pagina == FPageNumber) return;
    FPageNumber = pagina;
    Atualizar();
    emit PaginaMudou();
}

void TQRPreviewWidget::SetZoom(int Valor) {
    FModo = zmFixo;
    AplicarZoom(Valor);
}

void TQRPreviewWidget::AplicarZoom(int Valor) {
    const int zoom = std::clamp(Valor, QRPreview_impl::ZoomMinimo, QRPreview_impl::ZoomMaximo);
    if (zoom == FZoom) return;
    FZoom = zoom;
    Atualizar();
    emit ZoomMudou();
}

QSize TQRPreviewWidget::TamanhoPagina(int Percentual) const {
    const QSizeF mm = FQRPrinter ? FQRPrinter->Report().Page.SizeMm() : TQRPage().SizeMm();
    const qreal dpi = logicalDpiX() * Percentual / 100.0;
    return QSize(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi));
}

void TQRPreviewWidget::ZoomToWidth() {
    FModo = zmLargura;
    AplicarModo();
}

void TQRPreviewWidget::ZoomToFit() {
    FModo = zmInteira;
    AplicarModo();
}

void TQRPreviewWidget::AplicarModo() {
    const QSize pagina = TamanhoPagina(100);
    const int largura = std::max(1, pagina.width());
    int util = viewport()->width() - 2 * QRPreview_impl::MargemFolha;
    if (FModo == zmInteira) {
        const int altura =
            (viewport()->height() - 2 * QRPreview_impl::MargemFolha) * 100 / std::max(1, pagina.height());
        AplicarZoom(std::min(util * 100 / largura, altura));
        return;
    }
    if (FModo != zmLargura) return;
    // A page taller than the window brings the vertical scroll bar, which
    // takes its width from the viewport: leave it room now.
    const int alta = TamanhoPagina(util * 100 / largura).height() + 2 * QRPreview_impl::MargemFolha;
    if (!verticalScrollBar()->isVisible() && alta > viewport()->height())
        util -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    AplicarZoom(util * 100 / largura);
}

void TQRPreviewWidget::resizeEvent(QResizeEvent* Evento) {
    QScrollArea::resizeEvent(Evento);
    Guard([&] {
        AplicarModo();
        Atualizar();
    });
}

QImage TQRPreviewWidget::PaginaAtual() const {
    if (!FQRPrinter || FPageNumber > FQRPrinter->PageCount()) return {};
    if (FCachePagina != FPageNumber || FCacheZoom != FZoom || FCacheGeracao != FQRPrinter->Geracao()) {
        const qreal dpi = logicalDpiX() * FZoom / 100.0;
        FCache = QImage(TamanhoPagina(FZoom), QImage::Format_RGB32);
        const int pontosPorMetro = qRound(dpi / 0.0254);
        FCache.setDotsPerMeterX(pontosPorMetro);
        FCache.setDotsPerMeterY(pontosPorMetro);
        FCache.fill(Qt::white);
        QPainter pintor(&FCache);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setRenderHint(QPainter::TextAntialiasing);
        FQRPrinter->Report().Render(pintor, FPageNumber - 1, dpi);
        FCachePagina = FPageNumber;
        FCacheZoom = FZoom;
        FCacheGeracao = FQRPrinter->Geracao();
    }
    return FCache;
}

void TQRPreviewWidget::Atualizar() {
    const QSize pagina = TamanhoPagina(FZoom);
    FFolha->resize(std::max(pagina.width() + 2 * QRPreview_impl::MargemFolha, viewport()->width()),
                   pagina.height() + 2 * QRPreview_impl::MargemFolha);
    FFolha->update();
}

void TQRPreviewWidget::wheelEvent(QWheelEvent* Evento) {
    Guard([&] {
        const int delta = Evento->angleDelta().y();
        if (Evento->modifiers() == Qt::ControlModifier)
            SetZoom(FZoom + delta / 4);  // whole division: one notch of 120 is 30
        else
            verticalScrollBar()->setValue(verticalScrollBar()->value() - delta);
    });
    Evento->accept();
}

// ---- TfrmQRPreview ---------------------------------------------------------------------------------------------

TfrmQRPreview::TfrmQRPreview(TQRPrinter* QRPrinter, QWidget* Owner) : TForm(Owner), FQRPrinter(QRPrinter) {
    FQRPrinter->setParent(this);
    setObjectName(QStringLiteral("frmQRPreview"));
    SetCaption(QStringLiteral("Pré-visualização"));
    SetKeyPreview(true);
    SetPosition(poDefault);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(ToolBar1);

    tbZoomToWidth =
        NovoBotao("tbZoomToWidth", 0, QStringLiteral("Ajusta a página a largura da tela"), QStringLiteral("Largura"));
    tbZoom100 = NovoBotao("tbZoom100", 0, QStringLiteral("Ajusta a página ao tamanho real"), QStringLiteral("100%"));
    tbZoomToFit =
        NovoBotao("tbZoomToFit", 0, QStringLiteral("Mostra a página inteira na tela"), QStringLiteral("Inteira"));
    tbZoomIn = NovoBotao("tbZoomIn", 1, QStringLiteral("Aumenta o zoom"), QStringLiteral("+"));
    tbZoomOut = NovoBotao("tbZoomOut", 2, QStringLiteral("Diminue o zoom"), QStringLiteral("−"));
    ToolBar1->addSeparator();
    tbFirstPage = NovoBotao("tbFirstPage", 3, QStringLiteral("Volta para a página inicial"));
    tbPreviousPage = NovoBotao("tbPreviousPage", 4, QStringLiteral("Volta uma página"));
    tbNextPage = NovoBotao("tbNextPage", 5, QStringLiteral("Avança um página"));
    tbLastPage = NovoBotao("tbLastPage", 6, QStringLiteral("Avança para última página"));
    ToolBar1->addSeparator();
    tbPrinterSetup = NovoBotao("tbPrinterSetup", 7, QStringLiteral("Ajusta os parâmetros da impressora"),
                               QStringLiteral("Impressora"));
    tbPrint = NovoBotao("tbPrint", 8, QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    ToolBar1->addSeparator();
    tbSaveToFile = NovoBotao("tbSaveToFile", 9, QStringLiteral("Salvar o relatório em arquivo quick report"),
                             QStringLiteral("Salvar"));
    tbLoadFromFile =
        NovoBotao("tbLoadFromFile", 10, QStringLiteral("Abre um arquivo quick report salvo "), QStringLiteral("Abrir"));
    ToolBar1->addSeparator();
    tbClose = NovoBotao("tbClose", 11, QStringLiteral("Fecha tela de visualização"), QStringLiteral("Fechar"));

    const std::pair<QToolButton*, QStyle::StandardPixmap> icones[] = {
        {tbFirstPage, QStyle::SP_MediaSkipBackward}, {tbPreviousPage, QStyle::SP_MediaSeekBackward},
        {tbNextPage, QStyle::SP_MediaSeekForward},   {tbLastPage, QStyle::SP_MediaSkipForward},
        {tbSaveToFile, QStyle::SP_DialogSaveButton}, {tbLoadFromFile, QStyle::SP_DialogOpenButton},
        {tbClose, QStyle::SP_DialogCloseButton}};
    for (const auto& [botao, icone] : icones) botao->setIcon(style()->standardIcon(icone));
    for (QToolButton* b : {tbFirstPage, tbPreviousPage, tbNextPage, tbLastPage})
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QToolButton* b : {tbZoomToWidth, tbZoom100, tbZoomToFit}) b->setCheckable(true);
    tbZoomToWidth->setChecked(true);
    for (QToolButton* b : {tbPrint, tbSaveToFile, tbLoadFromFile}) b->setEnabled(false);

    QRPreview = new TQRPreviewWidget(this);
    QRPreview->setObjectName(QStringLiteral("QRPreview"));
    QRPreview->SetQRPrinter(FQRPrinter);
    layout->addWidget(QRPreview, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // The zoom panel after the three of the progress, the page and the
    // state: at the width or the whole page the zoom is no round number.
    for (int i = 0; i < 4; ++i) {
        auto* painel = new QLabel(StatusBar1);
        painel->setObjectName(QStringLiteral("Panel%1").arg(i));
        painel->setMinimumWidth(50);
        StatusBar1->addWidget(painel, i == 2 ? 1 : 0);
        Paineis << painel;
    }
    layout->addWidget(StatusBar1);

    if (!FQRPrinter->Title().isEmpty()) SetCaption(FQRPrinter->Title());
    Paineis[2]->setText(QStringLiteral("Gerando o relatório"));
    Ligar(FQRPrinter, &TQRPrinter::Mudou, this, &TfrmQRPreview::QRPreviewProgressUpdate);
    Ligar(QRPreview, &TQRPreviewWidget::PaginaMudou, this, &TfrmQRPreview::AtualizarInfoPagina);
    Ligar(QRPreview, &TQRPreviewWidget::ZoomMudou, this, &TfrmQRPreview::AtualizarInfoZoom);
    AtualizarInfoZoom();
    SetActiveControl(QRPreview);
}

QToolButton* TfrmQRPreview::NovoBotao(const char* Nome, int Tag, const QString& Dica, const QString& Texto) {
    auto* botao = new QToolButton(ToolBar1);
    botao->setObjectName(QString::fromLatin1(Nome));
    botao->setProperty("Tag", Tag);
    botao->setToolTip(Dica);
    botao->setText(Texto.isEmpty() ? Dica : Texto);
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    botao->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(botao);
    if (Tag <= 2)
        Ligar(botao, &QToolButton::clicked, this, [this, botao] { ZoomClick(botao); });
    else if (Tag <= 6)
        Ligar(botao, &QToolButton::clicked, this, [this, Tag] {
            const int pagina = QRPreview->PageNumber();
            NavegarClick(Tag == 3 ? 1 : Tag == 4 ? pagina - 1 : Tag == 5 ? pagina + 1 : FQRPrinter->PageCount());
        });
    else if (Tag <= 10)
        Ligar(botao, &QToolButton::clicked, this, [this, botao] { ToolButtonClick(botao); });
    else
        Ligar(botao, &QToolButton::clicked, this, [this] { Close(); });
    return botao;
}

void TfrmQRPreview::FormShow() {
    TForm::FormShow();
    QRPreview->ZoomToWidth();
    QRPreviewProgressUpdate();
    if (FPreparar)
        QMetaObject::invokeMethod(
            this,
            [this] {
                Guard([this] {
                    TQuickRep* relatorio = std::exchange(FPreparar, nullptr);
                    if (relatorio) FQRPrinter->Preparar(*relatorio);
                });
            },
            Qt::QueuedConnection);
}

void TfrmQRPreview::FormClose(TCloseAction& Action) {
    FQRPrinter->PreviewClosed();
    if (!Modal()) Action = caFree;
}

void TfrmQRPreview::QRPreviewProgressUpdate() {
    AtualizarInfoPagina();
    // The generation's progress while it runs; once finished, a "100%" left beside the zoom read as a
    // second zoom.
    Paineis[0]->setText(QString::number(FQRPrinter->Progress()) + u'%');
    if (FQRPrinter->Status() == mpFinished) {
        Paineis[0]->clear();
        Paineis[2]->setText(QStringLiteral("Concluído"));
    }
}

void TfrmQRPreview::AtualizarInfoPagina() {
    Paineis[1]->setText(QStringLiteral("%1/%2").arg(QRPreview->PageNumber()).arg(FQRPrinter->PageCount()));
    for (QToolButton* b : {tbPrint, tbSaveToFile, tbLoadFromFile}) b->setEnabled(true);
}

void TfrmQRPreview::AtualizarInfoZoom() {
    Paineis[3]->setText(QStringLiteral("Zoom: %1%").arg(QRPreview->Zoom()));
}

void TfrmQRPreview::ZoomClick(QToolButton* Botao) {
    Application->ProcessMessages();
    if (Botao == tbZoomIn || Botao == tbZoomOut) {
        QRPreview->verticalScrollBar()->setValue(0);
        QRPreview->SetZoom(QRPreview->Zoom() + (Botao == tbZoomIn ? 20 : -20));
        return;
    }
    if (Botao == tbZoomToWidth)
        QRPreview->ZoomToWidth();
    else if (Botao == tbZoom100)
        QRPreview->SetZoom(100);
    else
        QRPreview->ZoomToFit();
    for (QToolButton* b : {tbZoomToWidth, tbZoom100, tbZoomToFit}) b->setChecked(b == Botao);
}

void TfrmQRPreview::NavegarClick(int Pagina) {
    QRPreview->SetPageNumber(Pagina);
    AtualizarInfoPagina();
}

void TfrmQRPreview::ToolButtonClick(QToolButton* Botao) {
    switch (Botao->property("Tag").toInt()) {
        case 7:
            FQRPrinter->PrinterSetup();
            break;
        case 8:
            FQRPrinter->Print();
            break;
        case 9:
            Salvar();
            break;
        case 10:
            Carregar();
            break;
    }
}

void TfrmQRPreview::Salvar() {
    // The chooser offers the exports first, PDF leading (what a user saves a report as), and
    // the library's own format last; the filter indexes stay those of QRExportFilters().
    const QList<TQRExportFilter>& filtros = QRExportFilters();
    QList<TFormatoArquivo> formatos;
    for (int i = 1; i <= int(filtros.size()); ++i) {
        const TQRExportFilter& f = filtros[i % int(filtros.size())];
        formatos << TFormatoArquivo{f.Descricao, {f.Extensao}};
    }
    int escolhido = 0;
    const QString arquivo =
        SalvarArquivoFormato(QStringLiteral("Salvar para Arquivo"), FQRPrinter->Title(), formatos, escolhido);
    if (arquivo.isEmpty()) return;
    const int indice = (escolhido + 1) % int(filtros.size());
    try {
        if (indice == 0)
            FQRPrinter->Save(arquivo);
        else
            QRExportar(FQRPrinter->Report(), indice, arquivo, FQRPrinter->Title());
    } catch (const std::exception& E) {
        const auto* excecao = dynamic_cast<const Exception*>(&E);
        throw Exception(QStringLiteral("Ocorreu um erro inesperado tentando executar operação. Erro: %1")
                            .arg(excecao ? excecao->Message() : QString::fromLocal8Bit(E.what())));
    }
}

void TfrmQRPreview::Carregar() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(QStringLiteral("Abrir"), QString(),
                                                               QStringLiteral("Relatório Quindora (*.QRP)"));
    if (arquivo.isEmpty()) return;
    FQRPrinter->Load(arquivo);
    QRPreview->SetPageNumber(1);
    if (FQRPrinter->Title().isEmpty()) FQRPrinter->SetTitle(arquivo);
    const int paginas = FQRPrinter->PageCount();
    SetCaption(FQRPrinter->Title() + QStringLiteral(" - ") + QString::number(paginas) +
               (paginas == 1 ? QStringLiteral(" página") : QStringLiteral(" páginas")));
    QRPreview->ZoomToWidth();
    AtualizarInfoPagina();
}

void TfrmQRPreview::FormKeyDown(Word& Key, TShiftState Shift) {
    const bool soCtrl = Shift == ssCtrl;
    const int pagina = QRPreview->PageNumber();
    auto rolar = [](QScrollBar* Barra, int Passo) { Barra->setValue(Barra->value() + Passo); };
    switch (Key) {
        case VK_ESCAPE:
            Close();
            break;
        case VK_PRIOR:
            NavegarClick(soCtrl ? 1 : pagina - 1);
            break;
        case VK_HOME:
            NavegarClick(1);
            break;
        case VK_NEXT:
            NavegarClick(soCtrl ? FQRPrinter->PageCount() : pagina + 1);
            break;
        case VK_END:
            NavegarClick(FQRPrinter->PageCount());
            break;
        case VK_LEFT:
            rolar(QRPreview->horizontalScrollBar(), -50);
            break;
        case VK_RIGHT:
            rolar(QRPreview->horizontalScrollBar(), 50);
            break;
        case VK_UP:
            rolar(QRPreview->verticalScrollBar(), -50);
            break;
        case VK_DOWN:
            rolar(QRPreview->verticalScrollBar(), 50);
            break;
        default:
            TForm::FormKeyDown(Key, Shift);
            return;
    }
    Key = 0;
}

// ---- Entry points ----------------------------------------------------------------------------------------------

TfrmQRPreview* TQRSimplePreviewInterface::Show(TQRPrinter* QRPrinter) {
    auto* janela = TForm::Create<TfrmQRPreview>(QRPrinter);
    janela->Show();
    return janela;
}

void TQRSimplePreviewInterface::ShowModal(TQRPrinter* QRPrinter, TQuickRep* Preparar) {
    TFormPtr<TfrmQRPreview> janela(TForm::Create<TfrmQRPreview>(QRPrinter));
    if (Preparar) janela->PrepararAoMostrar(*Preparar);
    janela->ShowModal();
}

TfrmQRPreview* QRPreview(TQuickRep& Report) {
    auto* impressora = new TQRPrinter;
    impressora->SetTitle(Report.ReportTitle);
    TfrmQRPreview* janela = TQRSimplePreviewInterface::Show(impressora);
    QPointer<TfrmQRPreview> viva(janela);
    impressora->Preparar(Report);
    // The window lives on with the prepared pages while the caller may free
    // the report: its data is done with once every page is laid out.
    if (Report.AfterPreview) Report.AfterPreview();
    return viva;
}

void QRPreviewModal(TQuickRep& Report) {
    auto* impressora = new TQRPrinter;
    impressora->SetTitle(Report.ReportTitle);
    TQRSimplePreviewInterface::ShowModal(impressora, &Report);
    if (Report.AfterPreview) Report.AfterPreview();
}

void QRPrint(TQuickRep& Report) {
    TQRPrinter impressora;
    impressora.Preparar(Report);
    impressora.Print();
    if (Report.AfterPrint) Report.AfterPrint();
}
