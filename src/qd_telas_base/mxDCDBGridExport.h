// Unit mxDCDBGridExport: exports what a data grid shows (its visible columns,
// in display order, with their titles) to a file, or to the clipboard. The
// user picks the format in a small dialog and the file name through
// TServicos::Arquivos().
//
// Formats written: HTML, Excel (XLSX), Word, plain text in fixed columns, CSV
// (";"-separated, as the Brazilian spreadsheets read it, quoted when needed),
// tab-separated text, RTF (a table), DIF, SYLK and the clipboard
// (tab-separated). Word gets the RTF table in a .doc file, which Word and
// LibreOffice open as a document. Every cell goes as the grid shows it
// (R$ 1.234,50, 13/12/2026), as text, as the Excel export does. DIF is
// written in Windows-1252, the code page Excel and LibreOffice read it in;
// SYLK in UTF-8, which LibreOffice reads; the others in UTF-8 too (RTF
// escapes every accent, so it is plain ASCII).
#pragma once

#include <DBGrids.h>
#include <Servicos.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>


enum TmxExportType { xtHTML, xtExcel, xtWord, xtTXT, xtCSV, xtTAB, xtRTF, xtDIF, xtSYLK, xtClipboard };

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
    QString DocumentoWord = QStringLiteral("Documento Word");
    QString ArquivoTexto = QStringLiteral("Arquivo de texto");
    QString DocumentoCSV = QStringLiteral("CSV (Comma delimited)");
    QString DocumentoTab = QStringLiteral("Texto (Tab delimitador)");
    QString DocumentoRTF = QStringLiteral("Rich Formato de Texto ");
    QString DocumentoDIF = QStringLiteral("Data Interchange Format");
    QString DocumentoSYLK = QStringLiteral("Arquivos SYLK ");
    QString ApenasVer = QStringLiteral("&Apenas Ver");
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
    // "Apenas Ver": the export goes to a file of the temporary folder that
    // the desktop opens with its program, and no name is asked.
    bool ViewOnly = false;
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
    // The text of a text format (every one but Excel): what the file or the
    // clipboard gets, before the format's encoding.
    QString Texto(TmxExportType Tipo);
    // The bytes of the file of Tipo (not Excel, not the clipboard).
    QByteArray Conteudo(TmxExportType Tipo);
    // The file name ViewOnly writes to (ends with the format's extension).
    QString ArquivoVisualizado() const { return FArquivoVisualizado; }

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
    // The grid's band captions over the columns (each on the first column
    // of its run) and its footer line; empty when the grid has none.
    QStringList LinhaFaixas(const std::vector<TColunaExportada>& Cols) const;
    QStringList LinhaRodape(const std::vector<TColunaExportada>& Cols) const;
    // Runs Linha for every row from the first, on the bookmark and with the
    // controls held, coming back to where the dataset was.
    void PercorrerLinhas(const std::function<void(int Numero, const QStringList& Valores)>& Linha,
                         const std::vector<TColunaExportada>& Cols);
    QString TextoDelimitado(QChar Separador, bool Aspas);
    QString TextoFixo();
    QString TextoHTML();
    // Titles (when shown) and rows, as the table formats write them.
    struct TTabela {
        std::vector<TColunaExportada> Colunas;
        QList<QStringList> Linhas;  // the titles first when xoShowHeader
        bool ComTitulos = false;
    };
    TTabela Tabela();
    QString TextoRTF();
    QString TextoDIF();
    QString TextoSYLK();
    void GravarExcel(const QString& Arquivo);
    TFormatoArquivo Formato(TmxExportType Tipo) const;
    QString ArquivoTemporario(TmxExportType Tipo);
    void Gravar(const QString& Arquivo);
    QString DataExportacao() const;

    QPointer<TDBGrid> FDBGrid;
    QString FArquivoVisualizado;
};
