/*
 * Turns the rows of a database grid into a file or clipboard text in one of ten formats, and lets
 * the user choose the format. Select stores the choice in ExportType and ViewOnly; Export settles
 * the target path, then goes through Gravar or straight to the clipboard. The text formats are
 * built whole in memory by Texto, while Excel is written cell by cell by GravarExcel. They share
 * Colunas for the exported columns and PercorrerLinhas for the walk over the records. The
 * row-number option adds one leading cell to each row, so titles, values and footer have to be
 * shifted alike.
 */
#include "mxDCDBGridExport.h"

#include "fmDlgOkCancelHelp.h"

#include <DBGrids.h>
#include <Forms.h>
#include <Cp1252.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <uCelulaPlanilha.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <xlsxwriter.h>

#include <memory>
#include <optional>

namespace mxDCDBGridExport_impl {

// Used for its length alone: LarguraCampo sizes binary columns by it, while Valor still puts out
// the field's own text.
const QString TextoBinario = QStringLiteral("** BINÁRIO **");
const QString TextoDesconhecido = QStringLiteral("** DESCONHECIDO **");
// Brazilian spreadsheets read ";" as the list separator: "," is the decimal one.
constexpr QChar SeparadorCSV = u';';

// The format chooser of the export.
class TfrmDlgFormatoExportacao : public TfrmDlgOkCancelHelp {
public:
    // Fills the list in the order of Formatos and preselects the row whose type equals Atual; if
    // none matches, the constructor picks no row itself. The widgets are children of Corpo(),
    // which frees them.
    TfrmDlgFormatoExportacao(const TmxMensagens& M, const QList<QPair<TmxExportType, QString>>& Formatos,
                             TmxExportType Atual, bool ApenasVer) {
        setObjectName(QStringLiteral("frmDlgFormatoExportacao"));
        SetCaption(M.Caption);
        SetClientSize(300, 320);
        btnOk->SetCaption(M.Exportar);
        btnCancela->SetCaption(M.Cancelar);
        btnAjuda->hide();
        auto* layout = new QVBoxLayout(Corpo());
        auto* rotulo = new QLabel(M.SelecionarFormato, Corpo());
        rotulo->setObjectName(QStringLiteral("lblFormatos"));
        lstFormatos = new QListWidget(Corpo());
        lstFormatos->setObjectName(QStringLiteral("lstFormatos"));
        rotulo->setBuddy(lstFormatos);
        for (const auto& [tipo, nome] : Formatos) {
            auto* item = new QListWidgetItem(nome, lstFormatos);
            // The type travels with the item, so Escolhido doesn't depend on the row order or on
            // the translated name.
            item->setData(Qt::UserRole, int(tipo));
            if (tipo == Atual) lstFormatos->setCurrentItem(item);
        }
        layout->addWidget(rotulo);
        layout->addWidget(lstFormatos);
        // Both radio buttons have the same parent, so Qt makes them exclusive: checking one clears
        // the other, and reading rbApenasVer alone is enough.
        rbExportarArquivo = new QRadioButton(M.ExportarArquivo, Corpo());
        rbExportarArquivo->setObjectName(QStringLiteral("rbExportarArquivo"));
        rbApenasVer = new QRadioButton(M.ApenasVer, Corpo());
        rbApenasVer->setObjectName(QStringLiteral("rbApenasVer"));
        (ApenasVer ? rbApenasVer : rbExportarArquivo)->setChecked(true);
        layout->addWidget(rbExportarArquivo);
        layout->addWidget(rbApenasVer);
    }
    // Falls back to xtExcel when the list has no current item, so the caller gets a valid type in
    // any case.
    TmxExportType Escolhido() const {
        auto* item = lstFormatos->currentItem();
        return item ? TmxExportType(item->data(Qt::UserRole).toInt()) : xtExcel;
    }
    QListWidget* lstFormatos;
    QRadioButton* rbExportarArquivo;
    QRadioButton* rbApenasVer;
};

QString Escapar(const QString& S) { return S.toHtmlEscaped(); }

// Decides which columns TextoDelimitado leaves without the formula quote. Dates, times and
// booleans count as text here, as does any type added later, because the default is false.
bool CampoNumerico(TFieldType Tipo) {
    switch (Tipo) {
        case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        case ftAutoInc: case ftLargeint:
            return true;
        default:
            return false;
    }
}

// One line per record in DIF and SYLK: a line break of a memo is a blank.
QString NumaLinha(QString S) {
    // Every control character becomes one blank, tabs and CR included, so the length stays the
    // same: "a", tab, "b", LF, "c" gives "a b c".
    for (QChar& c : S)
        if (c < u' ') c = u' ';
    return S;
}

// RTF is 7-bit: the rest goes as \uN with "?" for readers without Unicode.
QString EscaparRTF(const QString& S) {
    QString r;
    for (const QChar c : S) {
        switch (c.unicode()) {
            case u'\\': case u'{': case u'}':
                r += u'\\';
                r += c;
                break;
            case u'\n':
                r += QStringLiteral("\\line ");
                break;
            case u'\t':
                r += QStringLiteral("\\tab ");
                break;
            default:
                if (c < u' ')
                    r += u' ';
                else if (c.unicode() < 0x80)
                    r += c;
                else
                    r += QStringLiteral("\\u%1?").arg(qint16(c.unicode()));
        }
    }
    return r;
}

}  // namespace mxDCDBGridExport_impl

using namespace mxDCDBGridExport_impl;

TmxDCDBGridExport::TmxDCDBGridExport(QObject* Owner, const QString& Nome) : QObject(Owner) {
    setObjectName(Nome);
}

// The precondition of everything that reads the grid: Colunas and PercorrerLinhas dereference
// FDBGrid and its dataset without asking again, so public entry points such as Texto, Export and
// ColumnCount test this first.
bool TmxDCDBGridExport::Ready() const { return FDBGrid && FDBGrid->DataSet() && FDBGrid->DataSet()->Active(); }

// Pairs each visible column with its field, in grid order. The result holds plain pointers to
// fields and columns, so it is good only while the grid's columns and the dataset's fields stay as
// they are; each export builds it anew.
std::vector<TmxDCDBGridExport::TColunaExportada> TmxDCDBGridExport::Colunas() const {
    std::vector<TColunaExportada> r;
    TDataSet* ds = FDBGrid->DataSet();
    TColumns& cols = FDBGrid->Columns();
    // A grid without columns of its own shows every visible field.
    const int n = cols.Count() ? cols.Count() : ds->FieldCount();
    for (int i = 0; i < n; ++i) {
        TColumn* col = cols.Count() ? &cols[i] : nullptr;
        // FindField gives null for a column whose field the dataset lacks; the next line drops
        // that column instead of failing the export.
        TField* campo = col ? ds->FindField(col->FieldName()) : &ds->Fields()[i];
        if (!campo || (col ? !col->Visible() : !campo->Visible())) continue;
        // The title is taken from the column's caption if it has one, then from the field's
        // display name, then from the field name.
        QString titulo = campo->DisplayName().isEmpty() ? campo->FieldName() : campo->DisplayName();
        if (col && !col->Title().Caption().isEmpty()) titulo = col->Title().Caption();
        const Qt::Alignment a = col ? col->Alignment().value_or(campo->Alignment()) : campo->Alignment();
        // Alignment codes used by all formats: 1 left, 2 right, 3 centred. Anything that is
        // neither right nor horizontally centred counts as left.
        const int alinhamento = (a & Qt::AlignRight) ? 2 : (a & Qt::AlignHCenter) ? 3 : 1;
        r.push_back({campo, col, titulo, LarguraCampo(*campo), alinhamento});
    }
    return r;
}

// The band titles above the column titles. A name is written only where it starts: columns in
// bands A, A, B give "A", "", "B". An empty list means the grid has no bands, and callers then
// write no row at all.
QStringList TmxDCDBGridExport::LinhaFaixas(const std::vector<TColunaExportada>& Cols) const {
    if (!FDBGrid->TemFaixas()) return {};
    QStringList r;
    if (Options & xoRowNumbers) r << QString();
    QString anterior;
    for (const auto& c : Cols) {
        const QString faixa = c.Coluna ? c.Coluna->Faixa() : QString();
        r << (faixa == anterior ? QString() : faixa);
        anterior = faixa;
    }
    return r;
}

// The footer texts in the same cell order as a data row, with an empty cell under the row numbers.
// Fields shown without a grid column have no footer text; an empty list means no footer row.
QStringList TmxDCDBGridExport::LinhaRodape(const std::vector<TColunaExportada>& Cols) const {
    if (!FDBGrid->TemRodape()) return {};
    QStringList r;
    if (Options & xoRowNumbers) r << QString();
    for (const auto& c : Cols) r << (c.Coluna ? FDBGrid->TextoRodape(*c.Coluna).trimmed() : QString());
    return r;
}

int TmxDCDBGridExport::ColumnCount() const { return Ready() ? int(Colunas().size()) : 0; }

// Gives a width in characters, used by the fixed text and the RTF table. Date and time widths are
// measured by formatting one sample moment with two-digit day, month, hour, minute and second, so
// changed format strings are followed without a table of lengths.
int TmxDCDBGridExport::LarguraCampo(const TField& Campo) const {
    static const TDateTime Exemplo = EncodeDate(1999, 12, 12) + EncodeTime(12, 12, 12, 12).Value();
    switch (Campo.DataType()) {
        case ftBlob: case ftGraphic: case ftParadoxOle: case ftDBaseOle: case ftTypedBinary: case ftADT:
        case ftArray:
            return int(TextoBinario.size());
        case ftUnknown:
            return int(TextoDesconhecido.size());
        case ftDate:
            return int(FormatDateTime(DateFormat, Exemplo).size());
        case ftTime:
            return int(FormatDateTime(TimeFormat, Exemplo).size());
        case ftDateTime: case ftTimeStamp:
            return int(FormatDateTime(DateTimeFormat, Exemplo).size());
        case ftSmallint: case ftInteger: case ftWord: case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        case ftBytes: case ftAutoInc: case ftCursor: case ftReference: case ftDataSet: case ftLargeint:
            return 15;
        case ftBoolean:
            return int(std::max(Messages.Verdadeiro.size(), Messages.Falso.size()));
        case ftString: case ftFixedChar: case ftWideString: case ftVarBytes: case ftMemo: case ftFmtMemo:
            // Text takes the declared field size, which may be far from the real content;
            // TextoFixo cuts what is longer and TextoRTF limits the width to 40 characters.
            return Campo.Size();
        default:
            return 0;
    }
}

// The text of one cell, the same for all formats. Floating and decimal fields go to DisplayText
// even when null; the other types give an empty text for null. In a memo each CR becomes two
// blanks, so "a", CR, LF, "b" yields "a", two blanks, LF, "b".
QString TmxDCDBGridExport::Valor(TField& Campo, TColumn* Coluna) const {
    switch (Campo.DataType()) {
        case ftMemo: case ftFmtMemo:
            // One row per line in every format: the CR goes, the LF stays.
            return Campo.IsNull() ? QString() : Campo.AsString().replace(u'\r', QStringLiteral("  "));
        case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
            return Campo.DisplayText();
        default:
            if (Campo.IsNull()) return {};
            if (Coluna) return FDBGrid->DataSet()->FieldByName(Coluna->FieldName()).DisplayText();
            return Campo.DisplayText();
    }
}

// Counts by walking the whole dataset, so its cost grows with the records. The grid is detached
// from its data source during the walk, and the catch attaches it again before passing the
// exception on.
int TmxDCDBGridExport::RecordCount() const {
    if (!Ready()) return 0;
    TDataSet* ds = FDBGrid->DataSet();
    TDataSource* fonte = FDBGrid->DataSource();
    FDBGrid->SetDataSource(nullptr);
    int n = 0;
    try {
        for (ds->First(); !ds->Eof(); ds->Next()) ++n;
    } catch (...) {
        FDBGrid->SetDataSource(fonte);
        throw;
    }
    FDBGrid->SetDataSource(fonte);
    return n;
}

// Calls Linha once per record with its number from 1 and the cell texts: the row number first if
// that option is on, then one per entry of Cols. The record the user was on is bookmarked before
// the walk and restored after it, also when Linha or a field read throws.
void TmxDCDBGridExport::PercorrerLinhas(const std::function<void(int, const QStringList&)>& Linha,
                                        const std::vector<TColunaExportada>& Cols) {
    TDataSet* ds = FDBGrid->DataSet();
    const TBookmark marca = ds->GetBookmark();
    ds->DisableControls();
    auto Voltar = [&] {
        // The position goes back while the controls are still disabled, so the grid doesn't follow
        // the move. A bookmark that is no longer valid is skipped, but EnableControls runs either
        // way to balance DisableControls.
        if (ds->BookmarkValid(marca)) ds->GotoBookmark(marca);
        ds->EnableControls();
    };
    try {
        int numero = 0;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList valores;
            // numero still holds the count of rows already sent, so the first record prints 1, the
            // same number Linha receives below.
            if (Options & xoRowNumbers) valores << Format(RowNumberFormat, {numero + 1});
            for (const auto& c : Cols) valores << Valor(*c.Campo, c.Coluna);
            Linha(++numero, valores);
        }
    } catch (...) {
        Voltar();
        throw;
    }
    Voltar();
}

QString TmxDCDBGridExport::DataExportacao() const {
    return Messages.Criado + u' ' + FormatDateTime(DateTimeFormat, Now());
}

// A spreadsheet opening the file (or taking the clipboard) would run a text
// such as an OFX memo "=HYPERLINK(...)" as a formula: text columns go out
// behind a quote; numeric ones, whose "-" is a sign, as the grid shows them.
QString TmxDCDBGridExport::TextoDelimitado(QChar Separador, bool Aspas) {
    const auto cols = Colunas();
    // One flag per cell of a data row. The row-number cell needs its own flag in front, otherwise
    // each column would be judged by the type of its neighbour.
    std::vector<bool> numerica;
    if (Options & xoRowNumbers) numerica.push_back(true);
    for (const auto& c : cols) numerica.push_back(CampoNumerico(c.Campo->DataType()));
    QString r;
    auto Escrever = [&](const QStringList& Campos, bool Dados) {
        QStringList linha;
        for (qsizetype i = 0; i < Campos.size(); ++i) {
            // The formula quote is added before the delimiting, so it becomes part of the cell's
            // text and lies inside any quotes that CelulaDelimitada adds.
            const QString c = Dados && !numerica[size_t(i)] ? SemFormulaPlanilha(Campos[i]) : Campos[i];
            linha << (Aspas ? CelulaDelimitada(c, Separador) : c);
        }
        r += linha.join(Separador) + sLineBreak;
    };
    if (Options & xoShowHeader) {
        if (const QStringList faixas = LinhaFaixas(cols); !faixas.isEmpty()) Escrever(faixas, false);
        QStringList titulos;
        if (Options & xoRowNumbers) titulos << QString();
        for (const auto& c : cols) titulos << c.Titulo;
        Escrever(titulos, false);
    }
    PercorrerLinhas([&](int, const QStringList& Valores) { Escrever(Valores, true); }, cols);
    if (const QStringList rodape = LinhaRodape(cols); !rodape.isEmpty()) Escrever(rodape, false);
    return r;
}

// Lays the rows out in columns of fixed width with one blank between them. Widths are settled
// before the first row is written, so they come from field types and titles, not from the values.
QString TmxDCDBGridExport::TextoFixo() {
    auto cols = Colunas();
    std::vector<int> larguras;
    std::vector<int> alinhamentos;
    if (Options & xoRowNumbers) {
        // The number column is as wide as the highest row number in RowNumberFormat, which is why
        // the records are counted first: with a plain number format, 1250 records need 4
        // characters.
        larguras.push_back(int(Format(RowNumberFormat, {RecordCount()}).size()));
        alinhamentos.push_back(2);
    }
    for (const auto& c : cols) {
        // With the header shown, no column is narrower than its title, so titles are not cut.
        // Without it the minimum is 1, since LarguraCampo can return 0.
        larguras.push_back(std::max(int(c.Largura), (Options & xoShowHeader) ? int(c.Titulo.size()) : 1));
        alinhamentos.push_back((Options & xoUseAlignments) ? c.Alinhamento : 1);
    }
    auto Celula = [&](QString Texto, size_t i) {
        const int w = larguras[i];
        // The cut leaves room for TruncSymbol within the width; max keeps the length passed to
        // left from going negative in a column narrower than the symbol.
        if (Texto.size() > w) Texto = Texto.left(std::max(0, w - int(TruncSymbol.size()))) + TruncSymbol;
        if (alinhamentos[i] == 2) return Texto.rightJustified(w);
        if (alinhamentos[i] == 3) {
            // An odd remainder goes to the right: 5 characters in a width of 10 get 2 blanks
            // before and 3 after.
            const int esquerda = (w - int(Texto.size())) / 2;
            return QString(esquerda, u' ') + Texto.leftJustified(w - esquerda);
        }
        return Texto.leftJustified(w);
    };
    auto Linha = [&](const QStringList& Campos) {
        QStringList partes;
        for (qsizetype i = 0; i < Campos.size(); ++i) partes << Celula(Campos[i], size_t(i));
        return partes.join(u' ') + sLineBreak;
    };
    int total = 0;
    for (int w : larguras) total += w;
    // The rule spans the widths plus the blanks between them: widths 4, 10 and 20 give 34 + 2 = 36
    // dashes. The max covers a table without columns.
    const QString regua = QString(total + std::max(0, int(larguras.size()) - 1), u'-') + sLineBreak;

    QString r;
    if (Options & xoShowExportDate) r += DataExportacao() + sLineBreak;
    if (Options & xoShowHeader) {
        QStringList titulos;
        if (Options & xoRowNumbers) titulos << QString();
        for (const auto& c : cols) titulos << c.Titulo;
        r += Linha(titulos);
        if (Options & xoHeaderLine) r += regua;
    }
    PercorrerLinhas([&](int, const QStringList& Valores) { r += Linha(Valores); }, cols);
    if (Options & xoFooterLine) r += regua;
    if (const QStringList rodape = LinhaRodape(cols); !rodape.isEmpty()) r += Linha(rodape);
    return r;
}

QString TmxDCDBGridExport::TextoHTML() {
    const auto cols = Colunas();
    // Indexed directly by the alignment codes 1 to 3; entry 0 is there so that the codes need no
    // shift.
    static const char* const Alinhamentos[] = {"left", "left", "right", "center"};
    QString r = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>") +
                Escapar(Messages.Caption) + QStringLiteral("</title>\r\n</head>\r\n<body>\r\n");
    if (Options & xoShowExportDate) r += QStringLiteral("<p>") + Escapar(DataExportacao()) + QStringLiteral("</p>\r\n");
    r += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n");
    if (Options & xoShowHeader) {
        r += QStringLiteral("<tr>");
        if (Options & xoRowNumbers) r += QStringLiteral("<th></th>");
        for (const auto& c : cols) r += QStringLiteral("<th>") + Escapar(c.Titulo) + QStringLiteral("</th>");
        r += QStringLiteral("</tr>\r\n");
    }
    PercorrerLinhas(
        [&](int, const QStringList& Valores) {
            r += QStringLiteral("<tr>");
            // i runs over the cells and cols over the fields; the row number, if present, uses up
            // cell 0 first, which keeps both in step.
            qsizetype i = 0;
            if (Options & xoRowNumbers) r += QStringLiteral("<td align=\"right\">") + Valores[i++] + QStringLiteral("</td>");
            for (const auto& c : cols) {
                const char* alinhamento = Alinhamentos[(Options & xoUseAlignments) ? c.Alinhamento : 1];
                r += QStringLiteral("<td align=\"%1\">").arg(QLatin1String(alinhamento)) + Escapar(Valores[i++]) +
                     QStringLiteral("</td>");
            }
            r += QStringLiteral("</tr>\r\n");
        },
        cols);
    if (const QStringList rodape = LinhaRodape(cols); !rodape.isEmpty()) {
        r += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < rodape.size(); ++i) {
            // With row numbers, cell 0 gives column -1, which has no entry in cols; the next line
            // tests for that before it indexes and aligns the cell right.
            const int coluna = int(i) - ((Options & xoRowNumbers) ? 1 : 0);
            const int a = coluna < 0 ? 2 : (Options & xoUseAlignments) ? cols[size_t(coluna)].Alinhamento : 1;
            r += QStringLiteral("<th align=\"%1\">").arg(QLatin1String(Alinhamentos[a])) + Escapar(rodape[i]) +
                 QStringLiteral("</th>");
        }
        r += QStringLiteral("</tr>\r\n");
    }
    r += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
    return r;
}

// Collects titles, records and footer as plain rows for RTF, DIF and SYLK. DIF must state its row
// count ahead of the rows, so the table has to be complete in memory. ComTitulos tells that row 0
// holds titles.
TmxDCDBGridExport::TTabela TmxDCDBGridExport::Tabela() {
    TTabela t;
    t.Colunas = Colunas();
    if (Options & xoShowHeader) {
        QStringList titulos;
        if (Options & xoRowNumbers) titulos << QString();
        for (const auto& c : t.Colunas) titulos << c.Titulo;
        t.Linhas << titulos;
        t.ComTitulos = true;
    }
    PercorrerLinhas([&](int, const QStringList& Valores) { t.Linhas << Valores; }, t.Colunas);
    if (const QStringList rodape = LinhaRodape(t.Colunas); !rodape.isEmpty()) t.Linhas << rodape;
    return t;
}

// A table of RTF 1.x: one row per record, thin borders, the title row bold
// and repeated on every page; the widths follow the columns' characters.
QString TmxDCDBGridExport::TextoRTF() {
    const TTabela t = Tabela();
    const bool numeros = Options & xoRowNumbers;
    QList<int> larguras;  // twips
    if (numeros) larguras << 600;
    // Characters count from 4 to 40, so a column is 580 to 4540 twips wide; a width of 10 with a
    // shorter title gives 140 + 1100 = 1240.
    for (const auto& c : t.Colunas) larguras << 140 + 110 * std::clamp(std::max(c.Largura, int(c.Titulo.size())), 4, 40);
    int total = 0;
    for (int l : larguras) total += l;
    // Portrait A4 leaves 11906 - 1700 = 10206 twips between the margins. Two columns of 4540 make
    // 9080 and stay upright; a third makes 13620 and turns the page.
    const bool paisagem = total > 11906 - 2 * 850;
    const QString fim = QStringLiteral("\r\n");
    QString r = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}") + fim +
                (paisagem ? QStringLiteral("\\paperw16838\\paperh11906\\landscape")
                          : QStringLiteral("\\paperw11906\\paperh16838")) +
                QStringLiteral("\\margl850\\margr850\\margt850\\margb850\\f0\\fs18") + fim;
    if (Options & xoShowExportDate) r += QStringLiteral("\\pard ") + EscaparRTF(DataExportacao()) + QStringLiteral("\\par") + fim;
    // The row definition is the same for all rows, so it is built once and repeated before each.
    // \cellx takes the right edge from the table's left, not a width: columns of 600 and 1240 give
    // 600 and 1840.
    QString definicao = QStringLiteral("\\trowd\\trgaph70\\trleft0");
    int direita = 0;
    for (int l : larguras) {
        direita += l;
        definicao += QStringLiteral("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                                    "\\clbrdrr\\brdrs\\brdrw10\\cellx%1")
                         .arg(direita);
    }
    for (qsizetype l = 0; l < t.Linhas.size(); ++l) {
        // Only a title row gets \trhdr; without xoShowHeader row 0 is a record and must be
        // formatted as one.
        const bool titulo = t.ComTitulos && l == 0;
        r += definicao + (titulo ? QStringLiteral("\\trhdr") : QString()) + fim;
        const QStringList& valores = t.Linhas[l];
        for (qsizetype i = 0; i < valores.size(); ++i) {
            const int coluna = int(i) - (numeros ? 1 : 0);
            const int alinhamento = coluna < 0 ? 2 : (Options & xoUseAlignments) ? t.Colunas[size_t(coluna)].Alinhamento : 1;
            const QString paragrafo = titulo ? QStringLiteral("\\qc\\b ")
                                      : alinhamento == 2 ? QStringLiteral("\\qr ")
                                      : alinhamento == 3 ? QStringLiteral("\\qc ")
                                                         : QStringLiteral("\\ql ");
            r += QStringLiteral("\\pard\\intbl") + paragrafo + EscaparRTF(valores[i]) +
                 (titulo ? QStringLiteral("\\b0") : QString()) + QStringLiteral("\\cell") + fim;
        }
        r += QStringLiteral("\\row") + fim;
    }
    return r + QStringLiteral("\\pard\\par") + fim + u'}' + fim;
}

// Data Interchange Format: the header (TABLE, VECTORS = columns, TUPLES =
// rows, DATA), then each row from BOT, each cell a string value (1,0 and
// the text in quotes, quotes doubled), and EOD.
QString TmxDCDBGridExport::TextoDIF() {
    const TTabela t = Tabela();
    // The column count comes from the first row, which already includes the number cell. With no
    // rows at all it is computed from the columns, so the header still states it.
    const qsizetype colunas = t.Linhas.isEmpty() ? t.Colunas.size() + ((Options & xoRowNumbers) ? 1 : 0)
                                                 : t.Linhas.first().size();
    const QString fim = QStringLiteral("\r\n");
    auto cabecalho = [&](const char* Topico, qsizetype Valor, const QString& Texto) {
        return QLatin1String(Topico) + fim + QStringLiteral("0,%1").arg(Valor) + fim + u'"' + Texto + u'"' + fim;
    };
    // TUPLES counts every row written below, not just records: a title, 10 records and a footer
    // make 12.
    QString r = cabecalho("TABLE", 1, QStringLiteral("EXCEL")) + cabecalho("VECTORS", colunas, {}) +
                cabecalho("TUPLES", t.Linhas.size(), {}) + cabecalho("DATA", 0, {});
    for (const QStringList& linha : t.Linhas) {
        r += QStringLiteral("-1,0") + fim + QStringLiteral("BOT") + fim;
        for (const QString& v : linha)
            r += QStringLiteral("1,0") + fim + u'"' + NumaLinha(v).replace(u'"', QStringLiteral("\"\"")) + u'"' + fim;
    }
    return r + QStringLiteral("-1,0") + fim + QStringLiteral("EOD") + fim;
}

// SYLK: the ID record, one C record per cell that has text (Y the row, X the
// column, from 1; K the value in quotes, each ";" doubled), and E.
QString TmxDCDBGridExport::TextoSYLK() {
    const TTabela t = Tabela();
    const QString fim = QStringLiteral("\r\n");
    QString r = QStringLiteral("ID;PQUINDORA;N;E") + fim;
    for (qsizetype y = 0; y < t.Linhas.size(); ++y)
        for (qsizetype x = 0; x < t.Linhas[y].size(); ++x) {
            if (t.Linhas[y][x].isEmpty()) continue;
            // The text "a;b" in the second row and third column becomes C;Y2;X3;K"a;;b". Skipped
            // empty cells don't disturb the others, because each record carries its own position.
            r += QStringLiteral("C;Y%1;X%2;K\"").arg(y + 1).arg(x + 1) +
                 NumaLinha(t.Linhas[y][x]).replace(u';', QStringLiteral(";;")) + u'"' + fim;
        }
    return r + u'E' + fim;
}

// Returns an empty text when the grid isn't ready, but throws for xtExcel, which GravarExcel alone
// can write. Word shares the RTF text, and the clipboard shares the tab-separated one.
QString TmxDCDBGridExport::Texto(TmxExportType Tipo) {
    if (!Ready()) return {};
    switch (Tipo) {
        case xtHTML: return TextoHTML();
        case xtTXT: return TextoFixo();
        case xtCSV: return TextoDelimitado(SeparadorCSV, true);
        case xtTAB: case xtClipboard: return TextoDelimitado(u'\t', false);
        case xtWord: case xtRTF: return TextoRTF();
        case xtDIF: return TextoDIF();
        case xtSYLK: return TextoSYLK();
        case xtExcel: break;
    }
    throw EInvalidOperation(QStringLiteral("Export type %1 has no text form").arg(int(Tipo)));
}

// DIF is encoded in code page 1252, the rest in UTF-8, which the HTML header declares. The RTF
// text is plain ASCII after EscaparRTF, so UTF-8 leaves it unchanged.
QByteArray TmxDCDBGridExport::Conteudo(TmxExportType Tipo) {
    const QString texto = Texto(Tipo);
    return Tipo == xtDIF ? Cp1252::Encode(texto) : texto.toUtf8();
}

void TmxDCDBGridExport::GravarExcel(const QString& Arquivo) {
    const QByteArray nome = QFile::encodeName(Arquivo);
    lxw_workbook* livro = workbook_new(nome.constData());
    if (!livro) throw EInOutError(QStringLiteral("Não foi possível criar o arquivo %1.").arg(Arquivo));
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    worksheet_set_margins(folha, XlsMargin, XlsMargin, XlsMargin, XlsMargin);
    const QByteArray rodape = XlsFooter.toUtf8();
    worksheet_set_footer(folha, rodape.constData());
    const auto cols = Colunas();
    const int extra = (Options & xoRowNumbers) ? 1 : 0;
    // The last column index is the count less one: 3 columns and the row number give 3. The max
    // avoids wrapping below zero in unsigned arithmetic when there are no columns.
    worksheet_set_column(folha, 0, lxw_col_t(std::max<size_t>(cols.size() + extra, 1) - 1), XlsColumnWidth, nullptr);
    lxw_row_t linha = 0;
    auto Escrever = [&](const QStringList& Valores) {
        for (qsizetype i = 0; i < Valores.size(); ++i) {
            // An empty cell is left out, but the column index comes from i, so the cells after it
            // keep their place.
            if (Valores[i].isEmpty()) continue;
            const QByteArray v = Valores[i].toUtf8();
            // Each value is stored as a string, numbers included: the sheet shows the grid's
            // formatting, and a text like "=1+1" is not taken as a formula.
            worksheet_write_string(folha, linha, lxw_col_t(i), v.constData(), nullptr);
        }
        ++linha;
    };
    try {
        if (Options & xoShowHeader) {
            QStringList titulos;
            if (extra) titulos << QString();
            for (const auto& c : cols) titulos << c.Titulo;
            if (const QStringList faixas = LinhaFaixas(cols); !faixas.isEmpty()) Escrever(faixas);
            Escrever(titulos);
        }
        PercorrerLinhas([&](int, const QStringList& Valores) { Escrever(Valores); }, cols);
        if (const QStringList rodape = LinhaRodape(cols); !rodape.isEmpty()) Escrever(rodape);
    } catch (...) {
        // workbook_close is also what frees the workbook, so it has to run on this path too; its
        // result is dropped in favour of the first exception.
        workbook_close(livro);
        throw;
    }
    // The library writes the file only on closing, so a bad path or a full disk shows up here and
    // not at workbook_new.
    const lxw_error erro = workbook_close(livro);
    if (erro != LXW_NO_ERROR)
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1 (%2).")
                              .arg(Arquivo, QString::fromUtf8(lxw_strerror(erro))));
}

// Gives the description shown in the chooser and the file extensions, the first being the one
// ArquivoTemporario uses. The clipboard has no extensions, so that method must not be called for
// it.
TFormatoArquivo TmxDCDBGridExport::Formato(TmxExportType Tipo) const {
    switch (Tipo) {
        case xtHTML: return {Messages.DocumentoHTML.trimmed(), {QStringLiteral("html"), QStringLiteral("htm")}};
        case xtExcel: return {Messages.DocumentoExcel, {QStringLiteral("xlsx")}};
        case xtWord: return {Messages.DocumentoWord, {QStringLiteral("doc")}};
        case xtTXT: return {Messages.ArquivoTexto, {QStringLiteral("txt")}};
        case xtCSV: return {Messages.DocumentoCSV, {QStringLiteral("csv")}};
        case xtTAB: return {Messages.DocumentoTab, {QStringLiteral("txt")}};
        case xtRTF: return {Messages.DocumentoRTF.trimmed(), {QStringLiteral("rtf")}};
        case xtDIF: return {Messages.DocumentoDIF, {QStringLiteral("dif")}};
        case xtSYLK: return {Messages.DocumentoSYLK.trimmed(), {QStringLiteral("slk")}};
        case xtClipboard: break;
    }
    return {Messages.AreaTransferencia, {}};
}

// Changes ExportType and ViewOnly only after OK; a cancelled dialog leaves the previous choice.
// The form is owned by the unique_ptr, so its controls can still be read after ShowModal returns.
bool TmxDCDBGridExport::Select() {
    QList<QPair<TmxExportType, QString>> formatos;
    for (TmxExportType t : {xtHTML, xtExcel, xtWord, xtTXT, xtCSV, xtTAB, xtRTF, xtDIF, xtSYLK, xtClipboard})
        formatos << qMakePair(t, Formato(t).Descricao);
    auto* dlg = TForm::Create<TfrmDlgFormatoExportacao>(Messages, formatos, ExportType, ViewOnly);
    std::unique_ptr<TfrmDlgFormatoExportacao> dono(dlg);
    if (dlg->ShowModal() != mrOk) return false;
    ExportType = dlg->Escolhido();
    ViewOnly = dlg->rbApenasVer->isChecked();
    return true;
}

bool TmxDCDBGridExport::Execute() { return Select() && Export(); }

// Kept after the export: the desktop's program reads it after we return.
QString TmxDCDBGridExport::ArquivoTemporario(TmxExportType Tipo) {
    // Opening the file replaces the X's with a unique name and reserves it on disk; Gravar then
    // writes to that path. The extension stays at the end so that the desktop can pick a program
    // by it.
    QTemporaryFile f(QDir::temp().filePath(QStringLiteral("quindora-consulta-XXXXXX.") + Formato(Tipo).Extensoes.first()));
    f.setAutoRemove(false);
    if (!f.open()) throw EInOutError(QStringLiteral("Não foi possível criar um arquivo na pasta temporária %1.").arg(QDir::tempPath()));
    return f.fileName();
}

void TmxDCDBGridExport::Gravar(const QString& Arquivo) {
    if (ExportType == xtExcel) {
        GravarExcel(Arquivo);
        return;
    }
    // The content is complete before the file is touched, so an error while reading records leaves
    // an existing file as it was.
    const QByteArray dados = Conteudo(ExportType);
    // QSaveFile writes beside the target and replaces it only in commit, which is reached only if
    // all bytes were taken. A failed write therefore keeps the old file.
    QSaveFile f(Arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw EInOutError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(Arquivo));
}

// Returns false when the grid isn't ready or the user gives up the save dialog; failures while
// writing come out as exceptions. Both early returns lie before OnBeginExport, so a begin event is
// not left without its end.
bool TmxDCDBGridExport::Export() {
    if (!Ready()) return false;
    // The clipboard has nothing to open, so ViewOnly is ignored for it.
    const bool apenasVer = ViewOnly && ExportType != xtClipboard;
    QString arquivo = FileName;
    if (ExportType != xtClipboard && arquivo.isEmpty() && !apenasVer) {
        int indice = 0;
        arquivo = SalvarArquivoFormato(Messages.DocumentoSalvo, QString(), {Formato(ExportType)}, indice);
        if (arquivo.isEmpty()) return false;
    }
    // Viewing always uses a new temporary file, even if FileName is set.
    if (apenasVer) arquivo = ArquivoTemporario(ExportType);
    if (OnBeginExport) OnBeginExport();
    // Being optional, the guard exists only with xoShowProgress and can be ended in Terminar,
    // before OnEndExport and the messages below, instead of at the end of the method.
    std::optional<TCursorGuard> ampulheta;
    if (Options & xoShowProgress) ampulheta.emplace(crHourGlass);
    auto Terminar = [&] {
        ampulheta.reset();
        if (OnEndExport) OnEndExport();
    };
    try {
        if (ExportType == xtClipboard)
            QGuiApplication::clipboard()->setText(Texto(xtClipboard));
        else
            Gravar(arquivo);
    } catch (...) {
        // OnEndExport is called on failure too, before the caller gets the exception, so handlers
        // can't take it as a sign of success.
        Terminar();
        throw;
    }
    Terminar();
    if (ExportType == xtClipboard && (Options & xoClipboardMessage)) MostrarInformacao(Messages.CopiadoClipboard);
    if (apenasVer) {
        // The path is kept even if no program opens the file. That case only warns the user: the
        // file was written, so the result is still true.
        FArquivoVisualizado = arquivo;
        if (!TServicos::Shell().Abrir(arquivo))
            MostrarAviso(QStringLiteral("Não há programa para abrir o arquivo %1. Ele foi gravado e pode ser aberto "
                                        "por outro caminho.")
                             .arg(arquivo));
    }
    return true;
}
