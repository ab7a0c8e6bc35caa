// Unit mxDCDBGridExport: exports what a data grid shows (its visible columns,
// in display order, with their titles) to a file, or to the clipboard. The
// user picks the format in a small dialog and the file name through
// TServicos::Arquivos().
//
// Formats written: HTML, Excel (XLSX), plain text in fixed columns, CSV
// (";"-separated, as the Brazilian spreadsheets read it, quoted when needed),
// tab-separated text and the clipboard (tab-separated). The word-processor,
// RTF, DIF and SYLK formats of the old export pack are not offered.
#pragma once

#include <DBGrids.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>


enum TmxExportType { xtHTML, xtExcel, xtTXT, xtCSV, xtTAB, xtClipboard };

enum TmxExportOption {
    xoClipboardMessage = 0x01,  // a box confirms the copy to the clipboard
    xoFooterLine = 0x02,        // text: a rule under the rows
    xoHeaderLine = 0x04,        // text: a rule under the titles
    xoShowExportDate = 0x08,    // text and HTML: "Criado: <date and time>" first
    xoShowHeader = 0x10,        // the column titles
    xoShowProgress = 0x20,      // the hourglass while it runs
    xoUseAlignments = 0x40,     // text and HTML follow the columns' alignments
    xoRowNumbers = 0x80,        // a first column numbering the rows
};
using TmxExportOptions = int;

// What the user reads, in Portuguese.
struct TmxMensagens {
    QString Caption = QStringLiteral("Exportar o Resultado da Pesquisa");
    QString CopiadoClipboard = QStringLiteral("Os dados foram copiados para área de transferência");
    QString Cancelar = QStringLiteral("&Cancelar");
    QString Exportar = QStringLiteral("&Exportar");
    QString ExportarArquivo = QStringLiteral("Expor&tar para Arquivo");
    QString SelecionarFormato = QStringLiteral("E&xportar formatos:");
    QString Processando = QStringLiteral("Processando...");
    QString Criado = QStringLiteral("Criado:");
    QString Verdadeiro = QStringLiteral("Positivo");
    QString Falso = QStringLiteral("Negativo");
    QString DocumentoSalvo = QStringLiteral("Documento Salvo");
    QString DocumentoHTML = QStringLiteral("Documento HTML ");
    QString DocumentoExcel = QStringLiteral("Documento Excel");
    QString ArquivoTexto = QStringLiteral("Arquivo de texto");
    QString DocumentoCSV = QStringLiteral("CSV (Comma delimited)");
    QString DocumentoTab = QStringLiteral("Texto (Tab delimitador)");
    QString AreaTransferencia = QStringLiteral("Área de transferência");
};

class TmxDCDBGridExport : public QObject {
    Q_OBJECT
public:
    explicit TmxDCDBGridExport(QObject* Owner = nullptr, const QString& Nome = {});

    // Forgotten when the grid is destroyed.
    TDBGrid* DBGrid() const { return FDBGrid; }
    void SetDBGrid(TDBGrid* Value) { FDBGrid = Value; }

    QString FileName;  // empty: asked when exporting to a file
    TmxExportType ExportType = xtExcel;
    TmxExportOptions Options = xoShowHeader | xoUseAlignments;
    QString DateFormat = QStringLiteral("dd/MM/yyyy");
    QString TimeFormat = QStringLiteral("hh:mm");
    QString DateTimeFormat = QStringLiteral("hh:mm dd/MM/yyyy");
    QString TruncSymbol = QStringLiteral("...");
    QString RowNumberFormat = QStringLiteral("%d");
    // Excel: every cell as text, the margins (inches), the column width
    // (characters) and the page footer ("&P": the page number).
    bool XlsCellsAsText = true;
    double XlsMargin = 0.3;
    double XlsColumnWidth = 20;
    QString XlsFooter = QStringLiteral("&P");
    TmxMensagens Messages;

    std::function<void()> OnBeginExport, OnEndExport;

    // The format chooser (modal, through TServicos::Modal()); false when cancelled.
    bool Select();
    // Select, then Export.
    bool Execute();
    // Writes ExportType; false when the user gave up the file name or the
    // grid has nothing to export. Errors raise.
    bool Export();
    // The text of a text format (HTML, TXT, CSV, TAB, clipboard): what the
    // file or clipboard gets.
    QString Texto(TmxExportType Tipo);

    // What the pack read from the grid, public for the query screens.
    bool Ready() const;
    int ColumnCount() const;  // the fields the grid shows
    // Width in characters by the field's type (fixed-column text).
    int LarguraCampo(const TField& Campo) const;
    // Text of Campo in the current row as exported.
    QString Valor(TField& Campo, TColumn* Coluna) const;
    // Every record from the first, counted with the grid detached.
    int RecordCount() const;

private:
    struct TColunaExportada {
        TField* Campo;
        TColumn* Coluna;
        QString Titulo;
        int Largura;
        int Alinhamento;  // 1 left, 2 right, 3 centre
    };
    std::vector<TColunaExportada> Colunas() const;
    // Runs Linha for every row from the first, on the bookmark and with the
    // controls held, coming back to where the dataset was.
    void PercorrerLinhas(const std::function<void(int Numero, const QStringList& Valores)>& Linha,
                         const std::vector<TColunaExportada>& Cols);
    QString TextoDelimitado(QChar Separador, bool Aspas);
    QString TextoFixo();
    QString TextoHTML();
    void GravarExcel(const QString& Arquivo);
    QString Filtro(TmxExportType Tipo) const;
    QString Extensao(TmxExportType Tipo) const;
    QString DataExportacao() const;

    QPointer<TDBGrid> FDBGrid;
};
