// The report's printer object, the preview control and the preview window:
// pages are shown as soon as they are prepared, saved to and loaded from .QRP
// files (JSON of the prepared pages), exported and printed.
#pragma once

#include "QRPrntr.h"

#include <Forms.h>

#include <QObject>
#include <QScrollArea>
#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QPrinter;
class QStatusBar;
class QToolBar;
class QToolButton;
class TQuickRep;

enum TQRPrinterStatus { mpReady, mpBusy, mpFinished };

// The printer of one report run: its prepared pages, its title and printer,
// and the state the preview follows.
class TQRPrinter : public QObject {
    Q_OBJECT
public:
    explicit TQRPrinter(QObject* Parent = nullptr);
    ~TQRPrinter() override;

    QString Title() const { return FTitle; }
    void SetTitle(const QString& Valor) { FTitle = Valor; }
    // Empty: the system's default printer.
    QString PrinterName() const { return FPrinterName; }
    void SetPrinterName(const QString& Valor) { FPrinterName = Valor; }

    const TQRPreparedReport& Report() const { return FReport; }
    int PageCount() const { return FReport.PageCount(); }
    TQRPrinterStatus Status() const { return FStatus; }
    int Progress() const { return FProgress; }
    // Changes whenever pages already handed over may have changed (a new
    // run, the final report, a load): cached page images are stale then.
    int Geracao() const { return FGeracao; }

    // Prepares Report, taking over its title and printer; each page is handed
    // over (and the window repainted) as soon as it is complete.
    void Preparar(TQuickRep& Report);
    // The pages as they come: a preparation fed by hand, one page at a time,
    // then the final report (the page count resolved).
    void Iniciar(const TQRPage& Page);
    void AdicionarPagina(const TQRPreparedPage& Pagina, int Progresso);
    void Concluir(TQRPreparedReport Final);

    // The library's own format: raises Exception when the file can't be
    // written, or read back as a saved report.
    void Save(const QString& FileName) const;
    void Load(const QString& FileName);

    // The printer dialog through IPrintDialogs; the choice is kept for Print.
    void PrinterSetup();
    // The print dialog, then the chosen pages; nothing when it is cancelled.
    void Print();
    // Prints on Impressora as it stands (page range and resolution included).
    void ImprimirEm(QPrinter& Impressora) const;
    void PreviewClosed() { emit Fechado(); }

signals:
    // Pages arrived or were replaced, or the state changed.
    void Mudou();
    void Fechado();

private:
    QPrinter& Impressora();
    QString FTitle;
    QString FPrinterName;
    TQRPreparedReport FReport;
    TQRPrinterStatus FStatus = mpReady;
    int FProgress = 0;
    int FGeracao = 0;
    std::unique_ptr<QPrinter> FImpressora;
};

// The export filters of the preview's save dialog, the library's own format
// first: (description, extension) pairs.
struct TQRExportFilter {
    QString Descricao;
    QString Extensao;  // without the dot
};
const QList<TQRExportFilter>& QRExportFilters();
// Writes Report through filter Indice of QRExportFilters() (1 and on: the
// exports; 0 is the saved report, see TQRPrinter::Save); Titulo heads the
// formats that carry one.
void QRExportar(const TQRPreparedReport& Report, int Indice, const QString& FileName, const QString& Titulo = {});

// Shows one page of a printer at a zoom, as images cached per page and zoom.
class TQRPreviewWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit TQRPreviewWidget(QWidget* Parent = nullptr);

    TQRPrinter* QRPrinter() const { return FQRPrinter; }
    void SetQRPrinter(TQRPrinter* Valor);  // not owned

    // 1-based; set outside 1 .. PageCount it stays at the nearest page.
    int PageNumber() const { return FPageNumber; }
    void SetPageNumber(int Valor);
    // Per cent of the real size; kept within 10 .. 800.
    int Zoom() const { return FZoom; }
    void SetZoom(int Valor);
    // These two hold while the window is resized, until the next SetZoom.
    void ZoomToWidth();
    void ZoomToFit();

    // The page as drawn at the current zoom (null when there is none).
    QImage PaginaAtual() const;
    // The page's size in pixels at Zoom per cent on this screen.
    QSize TamanhoPagina(int Percentual) const;

signals:
    void PaginaMudou();
    void ZoomMudou();

protected:
    void wheelEvent(QWheelEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    enum TModoZoom { zmFixo, zmLargura, zmInteira };
    void AplicarZoom(int Valor);
    void AplicarModo();
    void Atualizar();
    TModoZoom FModo = zmFixo;
    TQRPrinter* FQRPrinter = nullptr;
    QWidget* FFolha = nullptr;
    int FPageNumber = 1;
    int FZoom = 100;
    mutable QImage FCache;
    mutable int FCachePagina = -1;
    mutable int FCacheZoom = 0;
    mutable int FCacheGeracao = -1;
};

// The preview window of every banded report.
class TfrmQRPreview : public TForm {
    Q_OBJECT
public:
    // QRPrinter is owned by the window from now on.
    explicit TfrmQRPreview(TQRPrinter* QRPrinter, QWidget* Owner = nullptr);

    TQRPrinter* QRPrinterObj() const { return FQRPrinter; }
    // Prepared once the window is on screen (the modal preview's case).
    void PrepararAoMostrar(TQuickRep& Report) { FPreparar = &Report; }
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void QRPreviewProgressUpdate();
    void AtualizarInfoPagina();
    void AtualizarInfoZoom();
    void ZoomClick(QToolButton* Botao);
    void NavegarClick(int Pagina);
    void ToolButtonClick(QToolButton* Botao);
    void Salvar();
    void Carregar();

    TQRPreviewWidget* QRPreview{};
    QToolBar* ToolBar1{};
    QToolButton* tbZoomToWidth{};
    QToolButton* tbZoom100{};
    QToolButton* tbZoomToFit{};
    QToolButton* tbZoomIn{};
    QToolButton* tbZoomOut{};
    QToolButton* tbFirstPage{};
    QToolButton* tbPreviousPage{};
    QToolButton* tbNextPage{};
    QToolButton* tbLastPage{};
    QToolButton* tbPrinterSetup{};
    QToolButton* tbPrint{};
    QToolButton* tbSaveToFile{};
    QToolButton* tbLoadFromFile{};
    QToolButton* tbClose{};
    QStatusBar* StatusBar1{};
    QList<QLabel*> Paineis;  // progress, page, state, zoom

private:
    QToolButton* NovoBotao(const char* Nome, int Tag, const QString& Dica, const QString& Texto = {});
    TQRPrinter* FQRPrinter;          // child of the window
    TQuickRep* FPreparar = nullptr;  // not owned; the modal caller holds it
};

// The preview interface the start-up registers with the report library: a
// window for the printer (which it takes over), shown non-modally (it frees
// itself on close) or modally (freed when it returns), preparing Preparar
// once it is on screen.
class TQRSimplePreviewInterface {
public:
    static TfrmQRPreview* Show(TQRPrinter* QRPrinter);
    static void ShowModal(TQRPrinter* QRPrinter, TQuickRep* Preparar = nullptr);
};

// The report in a preview window: the non-modal one returns at once (pages
// already prepared); the modal one prepares once the window shows.
TfrmQRPreview* QRPreview(TQuickRep& Report);
void QRPreviewModal(TQuickRep& Report);
// Prepares the report and prints it through the print dialog.
void QRPrint(TQuickRep& Report);
