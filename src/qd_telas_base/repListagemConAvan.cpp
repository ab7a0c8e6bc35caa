/*
 * Builds a whole listing from a grid, all of it in the constructor. Paper and orientation are set
 * before any band because positions come from the page width, and the dataset is opened before the
 * columns because their fields and footers are read from it. One running x places title, value,
 * footer and group caption of a column. The bands are not rebuilt later, so changes to the grid's
 * columns after construction do not reach the listing.
 */
#include "repListagemConAvan.h"

#include "repGenHeader.h"

#include <DB.h>
#include <DBGrids.h>
#include <Forms.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>

namespace repListagemConAvan_impl {

// Takes points directly, unlike FonteRelatorio, which converts from pixels.
QFont Courier(qreal Pontos, bool Negrito = false) {
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(Pontos);
    f.setBold(Negrito);
    return f;
}

// A column's width on the grid: its own, or what the grid gives a column
// that takes the field's display width.
int LarguraDaColuna(TDBGrid& Grade, int Indice) {
    const TColumn& c = Grade.Columns()[Indice];
    if (c.Width() > 0) return c.Width();
    // columnWidth is asked by position among the visible columns, while Indice counts hidden ones
    // too: with column 1 hidden, Indice 2 becomes position 1.
    int visivel = 0;
    for (int i = 0; i < Indice; ++i) visivel += Grade.Columns()[i].Visible() ? 1 : 0;
    const int largura = Grade.columnWidth(visivel);
    // A grid that reports no width for the column gets 64 pixels, so the column never collapses to
    // nothing.
    return largura > 0 ? largura : 64;
}

// Amounts get two decimals and thousands separators. Date-time fields print the date without the
// time; other types, integers included, get an empty mask.
QString MascaraDoCampo(const TField& Campo) {
    switch (Campo.DataType()) {
        case ftFloat:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
            return QStringLiteral("#,##0.00");
        case ftDateTime:
        case ftTimeStamp:
        case ftDate:
            return QStringLiteral("dd/mm/yyyy");
        default:
            return {};
    }
}

}  // namespace repListagemConAvan_impl

using namespace repListagemConAvan_impl;

TqrListagemConAvan::TqrListagemConAvan(TDBGrid& Grade, const QString& Titulo) {
    // The header copies ReportTitle into a label while it is built, so the title must be set
    // before MontarCabecalho runs.
    ReportTitle = Titulo;
    Page.PaperSize = qrpA4;
    Page.Orientation = poLandscape;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 10;
    DataSet = Grade.DataSet();
    if (DataSet && !DataSet->Active()) DataSet->Open();
    MontarCabecalho();
    MontarColunas(Grade);
    MontarRodape();
}

void TqrListagemConAvan::MontarCabecalho() {
    const qreal largura = Page.WidthPx();
    qrbCabecalho = AddBand(rbPageHeader, 80, QStringLiteral("qrbCabecalho"));
    TQRShape* moldura = qrbCabecalho->AddShape(qrsRectangle, 0, 0, largura, 80);
    moldura->Brush = Qt::NoBrush;

    TDataSet* empresa = nullptr;
    bool temLogo = false;
    // Refreshed before the logo is looked at, so the layout follows the current record. Without a
    // company the header keeps the frame, the title and the date.
    if (EmpresaAtual) {
        EmpresaAtual->Refresh();
        empresa = &EmpresaAtual->GetDataSet();
        const TField* logo = empresa->FindField(QStringLiteral("GLOGOTIPO"));
        temLogo = logo && !logo->IsNull() && !logo->AsBytes().isEmpty();
    }
    // The logo takes 4 to 81, so the texts beside it start at 80 + 4 = 84. Without one they start
    // near the frame, at 4 + 4 = 8.
    const qreal l = temLogo ? 80 : 4;
    FEsquerda = l + 4;
    if (temLogo) qrbCabecalho->AddDBImage(*empresa, QStringLiteral("GLOGOTIPO"), 4, 3, 77, 70)->Stretch = true;

    TQRLabel* titulo = qrbCabecalho->AddLabel(ReportTitle, 0, 57, largura);
    titulo->Height = 17;
    titulo->Font = Courier(10, true);
    titulo->Alignment = Qt::AlignHCenter;
    titulo->WordWrap = true;

    if (empresa) {
        const auto texto = [&](const char* Campo, qreal Left, qreal Top, qreal Altura, const QFont& Fonte) {
            TQRDBText* t = qrbCabecalho->AddDBText(*empresa, QString::fromLatin1(Campo), Left, Top, 0);
            t->Height = Altura;
            t->Font = Fonte;
            t->WordWrap = true;
            return t;
        };
        // The field supplies the trade name, and the handler may replace it or add to it according
        // to the report settings.
        texto("ANOMEFANTASIA", FEsquerda, 2, 17, Courier(10, true))->OnPrint = [](TQRCustomLabel&, QString& Valor) {
            TextoNomeEmpresaCabecalho(Valor);
        };
        texto("AENDERECO", FEsquerda, 20, 15, Courier(8, true));
        TQRLabel* fone = qrbCabecalho->AddLabel(QStringLiteral("Fone: "), FEsquerda, 36);
        fone->Height = 15;
        fone->Font = Courier(8, true);
        // That is 35 to the right of FEsquerda, which leaves the room for the label before it.
        texto("AFONE", l + 39, 36, 15, Courier(8, true));
        if (Config && Config->GetImprimirEmailNosRelatorios()) texto("AEMAIL", FEsquerda, 52, 15, Courier(7, true));
    }

    TQRSysData* agora = qrbCabecalho->AddSysData(qrsDateTime, largura - 150, 1, 150);
    agora->Height = 150;
    agora->Font = Courier(8, true);
    agora->Alignment = Qt::AlignRight;
    // Starts 73 before the date and is 70 wide, so a gap of 3 separates the two.
    TQRLabel* rotulo = qrbCabecalho->AddLabel(QStringLiteral("Data/Hora: "), largura - 150 - 73, 1, 70);
    rotulo->Height = 19;
    rotulo->Font = Courier(8, true);
}

void TqrListagemConAvan::MontarColunas(TDBGrid& Grade) {
    // The grid's column groups print over the titles (on every page, as the
    // titles do) and its footers in a line under the last row, each over the
    // columns it sits on in the listing.
    bool faixas = false;
    for (int i = 0; i < Grade.Columns().Count(); ++i)
        faixas |= Grade.Columns()[i].Visible() && !Grade.Columns()[i].Faixa().isEmpty();
    // One visible column with a group is enough to push all titles down by 18, which makes the
    // band 36 high instead of 18.
    const qreal topoTitulos = faixas ? 18 : 0;
    qrbTitulos = AddBand(rbColumnHeader, 18 + topoTitulos, QStringLiteral("qrbTitulos"));
    qrbDetalhe = AddBand(rbDetail, 17, QStringLiteral("qrbDetalhe"));
    struct TTrecho {
        QString Faixa;
        qreal Esquerda, Direita;
    };
    std::vector<TTrecho> trechos;
    // A column whose field the rows lack keeps its slot, empty as on the
    // grid, so the later values stay under their titles.
    qreal x = 0;
    TColumns& colunas = Grade.Columns();
    for (int i = 0; i < colunas.Count(); ++i) {
        TColumn& c = colunas[i];
        if (!c.Visible()) continue;
        // Each slot is the grid width plus 10, and 5 more separate it from the next: grid widths
        // 100 and 60 give slots 0 to 110 and 115 to 185.
        const qreal largura = LarguraDaColuna(Grade, i) + 10;
        const qreal xColuna = x;
        if (faixas) {
            // Neighbours of the same group stretch one span, across the gap between them. A column
            // without a group gets a span with an empty name, which keeps equal groups on either
            // side apart: A, A, none, A gives A, empty, A. Hidden columns were skipped above and
            // do not split a group.
            if (!trechos.empty() && !c.Faixa().isEmpty() && trechos.back().Faixa == c.Faixa())
                trechos.back().Direita = xColuna + largura;
            else
                trechos.push_back({c.Faixa(), xColuna, xColuna + largura});
        }
        TQRLabel* titulo = qrbTitulos->AddLabel(c.Title().Caption(), xColuna, topoTitulos + 2, largura);
        titulo->Height = 15;
        titulo->Font = Courier(8, true);
        qrbTitulos->AddShape(qrsHorLine, xColuna, topoTitulos + 17, largura, 1);
        // Advanced before the field is looked up, so the skip below cannot shift the columns that
        // follow.
        x += largura + 5;
        TField* campo = DataSet ? DataSet->FindField(c.FieldName()) : nullptr;
        if (!campo) continue;
        TQRDBText* valor = qrbDetalhe->AddDBText(*DataSet, c.FieldName(), xColuna, 2, largura);
        valor->Height = 15;
        valor->Font = Courier(8);
        // The column's own alignment wins over the field's; masking drops the vertical flags and
        // keeps the horizontal one.
        valor->Alignment = c.Alignment().value_or(campo->Alignment()) & Qt::AlignHorizontal_Mask;
        valor->Mask = MascaraDoCampo(*campo);
        if (c.Rodape().Tipo != trNenhum && Grade.TemRodape()) {
            // The first column with a footer creates the band and its rule; later ones share it.
            if (!qrbTotais) {
                qrbTotais = AddBand(rbSummary, 20, QStringLiteral("qrbTotais"));
                qrbTotais->AddShape(qrsHorLine, 0, 1, Page.WidthPx(), 1);
            }
            // Read when the listing is made: the grid's rows are the listing's.
            TQRLabel* rodape = qrbTotais->AddLabel(Grade.TextoRodape(c).trimmed(), xColuna, 4, largura);
            rodape->Height = 15;
            rodape->Font = Courier(8, true);
            rodape->Alignment = Grade.AlinhamentoRodape(c) & Qt::AlignHorizontal_Mask;
        }
    }
    // Captions wait for the end of the column loop because the right edge of a group is known only
    // after its last column. Spans with an empty name were there only to separate groups and print
    // nothing.
    for (const TTrecho& t : trechos) {
        if (t.Faixa.isEmpty()) continue;
        TQRLabel* faixa = qrbTitulos->AddLabel(t.Faixa, t.Esquerda, 1, t.Direita - t.Esquerda);
        faixa->Height = 15;
        faixa->Font = Courier(8, true);
        faixa->Alignment = Qt::AlignHCenter;
        qrbTitulos->AddShape(qrsHorLine, t.Esquerda, 16, t.Direita - t.Esquerda, 1);
    }
}

void TqrListagemConAvan::MontarRodape() {
    const qreal largura = Page.WidthPx();
    qrbRodape = AddBand(rbPageFooter, 35, QStringLiteral("qrbRodape"));
    qrbRodape->AddShape(qrsHorLine, 0, 0, largura, 1);
    const QString versao = Application ? Application->Version() : QString();
    TQRLabel* programa = qrbRodape->AddLabel(QString(), 0, 2);
    programa->Font = Courier(7);
    // The version is captured by value because the handler runs at print time, when this method's
    // locals are gone.
    programa->OnPrint = [versao](TQRCustomLabel&, QString& Valor) { Valor = QStringLiteral("Quindora ") + versao; };
    TQRLabel* aviso = qrbRodape->AddLabel(QString(), 0, 16);
    aviso->Height = 14;
    aviso->Font = Courier(7);
    aviso->OnPrint = [](TQRCustomLabel&, QString& Valor) { Valor = AvisoDireitosRelatorio(); };
    // Spans the full width and aligns right, so the number stays at the page edge however many
    // digits it has, on the same line as the version.
    TQRSysData* pagina = qrbRodape->AddSysData(qrsPageNumber, 0, 2, largura, QStringLiteral("Página: "));
    pagina->Font = Courier(8);
    pagina->Alignment = Qt::AlignRight;
}
