/*
 * Prints expense and budget rows by category across twelve months and a total, with a percentage
 * band under the second row of a block. Preencher only prepares the statement; the figures meet
 * while the report prints, when qrbDetailBeforePrint stores the expense row and divides it by the
 * budget row that follows, and qrlAVPrint shows the result. This relies on the statement sorting
 * expenses ahead of budgets within a category. In the shared arrays, index 13 is the year's total
 * and index 0 is unused.
 */
#include "repDespesasAnualXMetaPorCategoriasAnalitico.h"

#include "repCustomDespesasMensais.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>

#include <cmath>
#include <functional>

namespace repDespesasAnualXMetaPorCategoriasAnalitico_impl {

// Column i starts at 150 + (i - 1) * 64, which puts January at 150, December at 854 and the total
// at 918.
constexpr qreal InicioMesesAV = 150;
constexpr qreal LarguraMesAV = 64;
const char* const MesesAV[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Gives the field name of a month, M_03 for March; the two-digit suffix must match the aliases
// written by ColunasMeses.
QString CampoMes(int Mes) { return QStringLiteral("M_%1").arg(Mes, 2, 10, QLatin1Char('0')); }

// Writes the twelve month columns and vr_total from one expression per month. The total repeats
// the full expressions joined by plus signs, because a select item cannot refer to the aliases of
// its own list.
QString ColunasMeses(const std::function<QString(int)>& Termo) {
    QStringList meses, total;
    for (int m = 1; m <= 12; ++m) {
        const QString t = Termo(m);
        meses << t + QStringLiteral(" m_%1").arg(m, 2, 10, QLatin1Char('0'));
        total << t;
    }
    return meses.join(QStringLiteral(", ")) + QStringLiteral(", ") + total.join(QStringLiteral(" + ")) +
           QStringLiteral(" vr_total ");
}

}  // namespace repDespesasAnualXMetaPorCategoriasAnalitico_impl

using namespace repDespesasAnualXMetaPorCategoriasAnalitico_impl;

TqrDespesasAnualXMetaPorCategoriasAnalitico::TqrDespesasAnualXMetaPorCategoriasAnalitico() {
    // The orientation is set first because CriarComponentes takes widths from the page as it then
    // stands.
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QString::fromUtf8("DESPESAS POR CATEGORIAS X TOTAL METAS (ANUAL) - ANALÍTICO"));
    CriarComponentes();
}

void TqrDespesasAnualXMetaPorCategoriasAnalitico::CriarComponentes() {
    const qreal largura = Page.WidthPx();
    TQRBand* filtros = QRBand1->ChildBand();
    filtros->Height = 17;
    qrlFiltros = filtros->AddLabel(QString(), 0, 1, largura);
    qrlFiltros->Font = FonteRelatorio(10);

    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    const auto titulo = [&](const QString& Texto, qreal Left, qreal Width, bool Direita) {
        TQRLabel* l = titulos->AddLabel(Texto, Left, 2, Width);
        l->Font = FonteRelatorio(9, true);
        if (Direita) l->Alignment = Qt::AlignRight;
    };
    titulo(QStringLiteral("Categoria"), 0, 80, false);
    titulo(QStringLiteral("Tipo"), 84, 60, false);

    // A block starts when the CATEGORIA text changes, so the statement has to sort by that column
    // first.
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgTipo"),
                               [this] { return qryDados.FieldByName(QStringLiteral("CATEGORIA")).Value(); }, nullptr);
    grupo->ReprintOnNewPage = true;
    grupo->Header->Height = 16;
    grupo->Header->Color = QColor(0xE0, 0xE0, 0xE0);
    grupo->Header->AddDBText(qryDados, QStringLiteral("CATEGORIA"), 0, 1, largura)->Font = FonteRelatorio(9, true);
    grupo->Header->AfterPrint = [this](TQRBand& B, bool Impressa) { qrgTipoAfterPrint(B, Impressa); };

    qrbDetail = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    qrbDetail->BeforePrint = [this](TQRBand& B, bool& Imprimir) { qrbDetailBeforePrint(B, Imprimir); };
    qrbDetail->AddDBText(qryDados, QStringLiteral("DESCRICAO"), 84, 1, 60)->Font = FonteRelatorio(9);
    // As a child of the detail band, the percentage band follows a detail row;
    // qrbDetailBeforePrint decides row by row whether it is enabled.
    qrbAV = qrbDetail->ChildBand();
    qrbAV->Height = 15;
    TQRLabel* av = qrbAV->AddLabel(QStringLiteral("AV %"), 84, 1, 60);
    av->Font = FonteRelatorio(9, true);
    // Each pass places the heading, the value and the percentage label of one column at the same
    // left edge and width, which keeps them aligned. Pass 13 is the total, 80 wide instead of 64,
    // and 2 units are taken off as a gap to the next column.
    for (int i = 1; i <= 13; ++i) {
        const qreal left = InicioMesesAV + (i - 1) * LarguraMesAV;
        const qreal w = (i == 13 ? 80 : LarguraMesAV) - 2;
        titulo(i == 13 ? QStringLiteral("Total") : QLatin1String(MesesAV[i - 1]), left, w, true);
        TQRDBText* v = qrbDetail->AddDBText(qryDados, i == 13 ? QStringLiteral("VR_TOTAL") : CampoMes(i), left, 1, w);
        v->Font = FonteRelatorio(9);
        v->Alignment = Qt::AlignRight;
        v->Mask = QStringLiteral("###,##0.00");
        TQRLabel* p = qrbAV->AddLabel(QString(), left, 1, w);
        p->Font = FonteRelatorio(9, true);
        p->Alignment = Qt::AlignRight;
        // The index is captured by value, so each label still knows its column after the loop has
        // ended.
        p->OnPrint = [this, i](TQRCustomLabel& R, QString& V) { qrlAVPrint(R, V, i); };
    }
}

void TqrDespesasAnualXMetaPorCategoriasAnalitico::Executar(IPeriodoPtr, const QVariant& Parametros) {
    // The parameter readers and Mostrar are static members of TqrCustomDespesasMensais, borrowed
    // here although this report does not derive from it.
    const int ano = TqrCustomDespesasMensais::AnoInformado(Parametros);
    TqrDespesasAnualXMetaPorCategoriasAnalitico relatorio;
    relatorio.Preencher(ano, TqrCustomDespesasMensais::Parametro(Parametros, 1),
                        TqrCustomDespesasMensais::Parametro(Parametros, 2).toBool());
    TqrCustomDespesasMensais::Mostrar(relatorio);
}

void TqrDespesasAnualXMetaPorCategoriasAnalitico::Preencher(int Ano, const QVariant& Categoria, bool ExibirAVMensal) {
    FExibirAVMensal = ExibirAVMensal;
    const bool filtrar = !VarIsNull(Categoria);
    QString filtros = QStringLiteral("Filtros: Ano: %1").arg(Ano);
    if (!filtrar) {
        filtros += QStringLiteral(", Categoria: Todas");
    } else {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(
            QStringLiteral("select acodcategoria codigo, adescricao descricao from categoria where acodcategoria = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Categoria.toInt());
        q->Open();
        // A code that finds no category adds nothing, and the filters line ends at the year.
        if (!q->Eof())
            filtros += Format(QStringLiteral(", Categoria: %.3d - %s"), {q->FieldByName(QStringLiteral("codigo")).AsInteger(),
                                                                         q->FieldByName(QStringLiteral("descricao")).AsString()});
    }
    qrlFiltros->Caption = filtros;
    qryDados.Close();
    // Category 7 becomes "007 - " and its name, so sorting the text follows the code up to 999.
    // The ordem column is 0 for expenses and 1 for budgets: it puts the expense row first and
    // tells qrbDetailBeforePrint which row it has. The union takes its column names from the first
    // half, so both halves must list their columns in the same order.
    qryDados.SQL().SetText(
        QStringLiteral("/* TqrDespesasAnualXMetaPorCategoriasAnalitico */\r\n"
                       "select lpad(d.categoria_id, 3, '0') ||' - ' ||c.adescricao categoria, 0 ordem, 'Despesas' descricao, ") +
        ColunasMeses([](int m) {
            // For March the test is month = 3; expenses of other months count as 0, so a month
            // without expenses sums to 0 and not to null.
            return QStringLiteral("sum(case when extract(month from d.dh_mov) = %1 then d.valor else 0 end)").arg(m);
        }) +
        QStringLiteral("\r\nfrom despesas d\r\ninner join categoria c on (d.categoria_id = c.acodcategoria) \r\n"
                       "where extract(year from d.dh_mov) = :ano\r\n") +
        (filtrar ? QStringLiteral("  and d.categoria_id = :categoria_id\r\n") : QString()) +
        QStringLiteral("group by 1, 2, 3\r\nunion\r\n"
                       "select lpad(mc.categoria_id, 3, '0') ||' - ' ||c.adescricao categoria, 1, 'Meta', ") +
        ColunasMeses([](int m) { return QStringLiteral("sum(mc.mes_%1)").arg(m, 2, 10, QLatin1Char('0')); }) +
        QStringLiteral("\r\nfrom metas_categoria mc\r\ninner join categoria c on (mc.categoria_id = c.acodcategoria)\r\n"
                       "where mc.ano = :ano\r\n") +
        (filtrar ? QStringLiteral("  and mc.categoria_id = :categoria_id\r\n") : QString()) +
        QStringLiteral("group by 1, 2, 3\r\norder by 1, 2"));
    qryDados.ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    // This parameter is in the text only when a category was chosen, hence the same test; its one
    // name serves both halves.
    if (filtrar) qryDados.ParamByName(QStringLiteral("categoria_id")).SetAsInteger(Categoria.toInt());
}

void TqrDespesasAnualXMetaPorCategoriasAnalitico::qrbDetailBeforePrint(TQRBand&, bool&) {
    ++FLinhas;
    // Only the second row since the last reset gets the percentage band, so a category with just
    // an expense row or just a budget row prints none.
    qrbAV->Enabled = FLinhas == 2;
    FPercentuais.fill(0);
    const auto valor = [this](int i) {
        return qryDados.FieldByName(i == 13 ? QStringLiteral("VR_TOTAL") : CampoMes(i)).AsFloat();
    };
    const bool despesa = qryDados.FieldByName(QStringLiteral("ORDEM")).AsInteger() == 0;
    // The expense row only stores its figures for the budget row to use; its own percentages stay
    // at the 0 set above.
    if (despesa) {
        if (FExibirAVMensal)
            for (int i = 1; i <= 12; ++i) FDespesas[i] = valor(i);
        FDespesas[13] = valor(13);
        return;
    }
    if (!FExibirAVMensal) return;
    for (int i = 1; i <= 13; ++i) {
        const double meta = valor(i);
        // Both figures must exceed 0.001, which also rules out a division by zero. An expense of
        // 450 against a budget of 500 gives 90; an expense with no budget stays at 0 and prints as
        // a dash.
        if (meta > 0.001 && FDespesas[i] > 0.001) FPercentuais[i] = FDespesas[i] / meta * 100;
    }
}

// Clears the counter and both arrays after the group header, so the next rows start from 1 and do
// not meet the expenses of an earlier category.
void TqrDespesasAnualXMetaPorCategoriasAnalitico::qrgTipoAfterPrint(TQRBand&, bool) {
    FLinhas = 0;
    FPercentuais.fill(0);
    FDespesas.fill(0);
}

void TqrDespesasAnualXMetaPorCategoriasAnalitico::qrlAVPrint(TQRCustomLabel& Sender, QString& Value, int Indice) {
    // The same label prints for one category after another, so the colour is reset first;
    // otherwise a red figure would pass its colour on to the next.
    Sender.Color = Qt::black;
    if (!FExibirAVMensal) {
        Value.clear();
        return;
    }
    const double p = FPercentuais[size_t(Indice)];
    if (std::fabs(p) < 0.0001) {
        Value = QStringLiteral("-");
        return;
    }
    Value = FormatFloat(QStringLiteral(",##0.0"), p);
    // A percentage of 120 turns red and 90 turns blue, while a figure between 100 and 100.001
    // stays black, so a rounding residue does not count as overspending.
    if (p > 100.001) Sender.Color = Qt::red;
    else if (p >= 0.01 && p <= 100) Sender.Color = Qt::blue;
}
