/*
 * Builds the summaries of fiscal documents by CFOP, by CFOP and UF, by UF, by document type, by
 * PIS/COFINS rate and CST, and by CST/CFOP. Constructors lay out labels whose OnPrint closures
 * read the current row or the running sums while printing. Statements and parameter values come
 * from uResumosDocFiscais, and Vincular binds them. The first three reports share
 * TqrCustomResumoDocFiscal, which asks the subclass for Consulta and Zerar before a run; the type
 * summary hands its statements to its own base, and the last two load the query themselves. Where
 * a report keeps sums, detail-band events fill them and group footers clear the group's share.
 */
#include "repResumosDocFiscais.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

#include <QDateTime>

#include <tuple>

namespace repResumosDocFiscais_impl {

const char* const MascaraValor = "##,###,##0.00";

// Amounts and sums share this mask, so a column and its total read alike.
QString Dinheiro(::Currency V) { return FormatCurr(QLatin1String(MascaraValor), V); }

// "-" where the amount would read zero.
QString DinheiroOuTraco(::Currency V) {
    // The test is made on the formatted text, so an amount that rounds to zero at two decimals
    // also becomes a dash. Both decimal separators are covered because the formatted text may
    // carry either.
    const QString t = Dinheiro(V);
    return t == QLatin1String("0,00") || t == QLatin1String("0.00") ? QStringLiteral("-") : t;
}

// A null period limit becomes the default TDateTime instead of going through the conversion.
TDateTime Data(const QVariant& V) { return V.isNull() ? TDateTime() : VarToDateTime(V); }

// Copies a statement's values into the query by name. A name the query lacks is skipped, so one
// set of values can serve statements that use just part of it. Date-times keep their type; other
// values are bound as text. The SQL text has to be set first, since the parameters are looked up
// in the query.
void Vincular(TParams& Params, const uResumosDocFiscais::TConsulta& C) {
    for (auto it = C.Parametros.cbegin(); it != C.Parametros.cend(); ++it) {
        TParam* p = Params.FindParam(it.key());
        if (!p) continue;
        if (it.value().typeId() == QMetaType::QDateTime)
            p->SetAsDateTime(FromQDateTime(it.value().toDateTime()));
        else
            p->SetAsString(it.value().toString());
    }
}

// Index into the per-type sums: 0 for "E", the entries, and 1 for whatever else the field holds,
// so an unexpected or blank type counts with the exits.
int IndiceTipo(const QString& Tipo) { return Tipo.trimmed() == QLatin1String("E") ? 0 : 1; }

}  // namespace repResumosDocFiscais_impl

using namespace repResumosDocFiscais_impl;
using uResumosDocFiscais::PrimeiraComoEsta;

// ---- TqrCustomResumoDocFiscal ---------------------------------------------

TqrCustomResumoDocFiscal::TqrCustomResumoDocFiscal() {
    // The period line hangs on a child band of the title band, so it prints with the title and
    // leaves the column header to the subclasses.
    TQRBand* periodo = QRBand1->ChildBand();
    periodo->Height = 18;
    TQRLabel* linha = periodo->AddLabel(QString::fromUtf8("Período de %s a %s"), 0, 1, Page.WidthPx());
    linha->Font = FonteRelatorio(11, true);
    linha->Alignment = Qt::AlignHCenter;
    // V arrives holding the caption, which serves as the format: its two %s take the start and end
    // dates. The dates are read while printing, so they may be set after construction.
    linha->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = Format(V, {TextoDataCurta(DataIni), TextoDataCurta(DataFin)});
    };
    qrbColumnHeader = AddBand(rbColumnHeader, 34, QStringLiteral("qrbColumnHeader"));
    qrbColumnHeader->Color = QColor(0xC0, 0xC0, 0xC0);
    qrbDetail = AddBand(rbDetail, 15, QStringLiteral("qrbDetail"));
    qrbSummary = AddBand(rbSummary, 80, QStringLiteral("qrbSummary"));
}

void TqrCustomResumoDocFiscal::Exibir() { ExibirRelatorio(*this); }

// The common start of a run. Consulta and Zerar are the subclass's, so the statement is built from
// the dates as they stand now. The query is closed before its text is replaced, the parameters are
// bound after that, and the sums are cleared before the base method goes on.
void TqrCustomResumoDocFiscal::qrGenericoBeforePrint(bool& PrintReport) {
    const uResumosDocFiscais::TConsulta c = Consulta();
    qryDados.Close();
    qryDados.SQL().SetText(c.Sql);
    Vincular(qryDados.Params(), c);
    Zerar();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

// Adds a label whose text is computed at print time. The closure is stored in the label, so it
// must capture the report or its members and no local variable by reference.
TQRLabel* TqrCustomResumoDocFiscal::Celula(TQRBand& Banda, qreal Left, qreal Top, qreal Width,
                                           std::function<QString()> Texto, bool Direita, bool Negrito) {
    TQRLabel* l = Banda.AddLabel(QString(), Left, Top, Width);
    l->Font = FonteRelatorio(10, Negrito);
    if (Direita) l->Alignment = Qt::AlignRight;
    l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
    return l;
}

TQRLabel* TqrCustomResumoDocFiscal::Titulo(TQRBand& Banda, const char* Texto, qreal Left, qreal Top, qreal Width,
                                           bool Direita) {
    TQRLabel* l = Banda.AddLabel(QString::fromUtf8(Texto), Left, Top, Width);
    l->Font = FonteRelatorio(10, true);
    if (Direita) l->Alignment = Qt::AlignRight;
    return l;
}

::Currency TqrCustomResumoDocFiscal::Valor(const char* Campo) const {
    return qryDados.FieldByName(QLatin1String(Campo)).AsCurrency();
}

// Trims the field, so padded codes compare equal to literals such as "E" or "IPI" and to the last
// text printed.
QString TqrCustomResumoDocFiscal::Texto(const char* Campo) const {
    return qryDados.FieldByName(QLatin1String(Campo)).AsString().trimmed();
}

// ---- TqrResumoDocFiscPorCFOP ----------------------------------------------

namespace repResumosDocFiscais_impl {

// Where the amounts of the CFOP summary sit: accounting value, tax kind,
// then base, tax, exempt, other, ST.
constexpr qreal ColContabil = 352, ColTpImp = 456, ColValores[] = {500, 604, 708, 812, 916};
// Neighbouring amount columns stand 104 apart, which leaves a gap of 4 between them.
constexpr qreal LargValor = 100;

}  // namespace repResumosDocFiscais_impl

TqrResumoDocFiscPorCFOP::TqrResumoDocFiscPorCFOP() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    // The base constructor sized the period line for the page as it was then; after the turn to
    // landscape it has to be widened, or the text would be centred on the narrower width.
    QRBand1->Child()->Controls().front()->Width = Page.WidthPx();
    SetTitulo(QString::fromUtf8("RESUMO DOS DOCUMENTOS FISCAIS EMITIDOS NO PERÍODO POR CFOP"));
    TQRBand& h = *qrbColumnHeader;
    Titulo(h, "Operação", 0, 1, 200, false);
    Titulo(h, "CFOP", 0, 17, 44, false);
    Titulo(h, "Descrição", 48, 17, 300, false);
    Titulo(h, "Vr. Contabil", ColContabil, 17, LargValor);
    const char* const titulos[] = {"Base Cálculo", "Vr Imposto", "Isentas", "Outras", "Vr ICMS ST"};
    for (int i = 0; i < 5; ++i) Titulo(h, titulos[i], ColValores[i], 17, LargValor);

    // The footer is made first because AddGroup needs it; its cells are added further down, once
    // the detail's are in place.
    TQRBand* rodape = AddBand(rbGroupFooter, 52, QStringLiteral("qrbRodapeOperacao"));
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgOperacao"), [this] { return QVariant(Texto("DESC_OPERACAO")); },
                               rodape);
    grupo->Header->Height = 18;
    // This closure changes state: it stores the text it returns, so evaluating it again with
    // nothing printed between would give a blank. FUltimaDescricao is shared with the CFOP
    // description in the detail, so the comparison is with whichever of the two was printed last.
    Celula(*grupo->Header, 0, 2, 600, [this] {
        const QString d = Texto("DESC_OPERACAO");
        if (d == FUltimaDescricao) return QString();
        FUltimaDescricao = d;
        return PrimeiraComoEsta(d);
    }, false, true);

    TQRBand& d = *qrbDetail;
    // A CFOP equal to the last one printed is left blank. With an ICMS row and an IPI row for
    // 5102, the first shows 5102 and the second shows nothing.
    Celula(d, 0, 1, 44, [this] {
        const QString c = Texto("CFOP");
        if (c == FUltimoCFOP) return QString();
        FUltimoCFOP = c;
        return c;
    }, false);
    Celula(d, 48, 1, 300, [this] {
        const QString c = Texto("DESC_CFOP");
        if (c == FUltimaDescricao) return QString();
        FUltimaDescricao = c;
        return PrimeiraComoEsta(c);
    }, false);
    Celula(d, ColContabil, 1, LargValor, [this] {
        const QString t = Dinheiro(Valor("VR_CONTABIL"));
        return t == QLatin1String("0,00") ? QString() : t;
    });
    Celula(d, ColTpImp, 1, 40, [this] { return Texto("TP_IMP"); }, false);
    // The order matches ColValores and the list in Acumular; the index used there is the index the
    // footer and summary cells read.
    const char* const campos[] = {"VR_BASE", "VR_IMPOSTO", "VR_BASE_ISENTAS", "VR_BASE_OUTRAS", "VR_ICMS_ST"};
    for (int i = 0; i < 5; ++i)
        Celula(d, ColValores[i], 1, LargValor, [this, c = campos[i]] { return Dinheiro(Valor(c)); });
    // The row is added before its band prints, so the sums are complete when the operation's
    // footer follows.
    qrbDetail->BeforePrint = [this](TQRBand&, bool&) { Acumular(); };

    Titulo(*rodape, "Total", 48, 2, 100, false);
    Celula(*rodape, ColContabil, 2, LargValor, [this] { return Dinheiro(FOpContabil); }, true, true);
    Titulo(*rodape, "ICMS", ColTpImp, 2, 40, false);
    Titulo(*rodape, "IPI ", ColTpImp, 18, 40, false);
    for (int i = 0; i < 5; ++i) {
        Celula(*rodape, ColValores[i], 2, LargValor, [this, i] { return Dinheiro(FOpIcms[i]); }, true, true);
        // The IPI line stops at four amounts: the fifth column is the ICMS ST, which IPI rows do
        // not add up.
        if (i < 4) Celula(*rodape, ColValores[i], 18, LargValor, [this, i] { return Dinheiro(FOpIpi[i]); }, true, true);
    }
    // Clears the operation's sums once they are on paper. The totals by type are left alone, as
    // the summary still needs them.
    rodape->AfterPrint = [this](TQRBand&, bool) {
        FOpContabil = ::Currency();
        FOpIcms = {};
        FOpIpi = {};
    };

    TQRBand& s = *qrbSummary;
    s.Height = 110;
    Titulo(s, "Total Geral", 0, 4, 200, false);
    const char* const rotulos[] = {"Entradas", "Saídas"};
    for (int t = 0; t < 2; ++t) {
        // Each type takes two lines, ICMS and, 16 lower, IPI. Entries stand at 24 and 40, exits at
        // 64 and 80, which is why the band was raised to 110.
        const qreal topo = 24 + t * 40;
        Titulo(s, rotulos[t], 48, topo, 100, false);
        Celula(s, ColContabil, topo, LargValor, [this, t] { return Dinheiro(FContabil[t]); }, true, true);
        Titulo(s, "ICMS", ColTpImp, topo, 40, false);
        Titulo(s, "IPI ", ColTpImp, topo + 16, 40, false);
        for (int i = 0; i < 5; ++i) {
            Celula(s, ColValores[i], topo, LargValor, [this, t, i] { return Dinheiro(FIcms[t][i]); }, true, true);
            if (i < 4)
                Celula(s, ColValores[i], topo + 16, LargValor, [this, t, i] { return Dinheiro(FIpi[t][i]); }, true,
                       true);
        }
    }
}

void TqrResumoDocFiscPorCFOP::Executar(IPeriodoPtr Periodo, const QVariant&) {
    ExecutarResumoDocFiscal<TqrResumoDocFiscPorCFOP>(Periodo);
}

uResumosDocFiscais::TConsulta TqrResumoDocFiscPorCFOP::Consulta() const {
    return uResumosDocFiscais::PorCFOP(Data(DataIni), Data(DataFin));
}

// The remembered texts are cleared along with the sums. Otherwise a second run could begin with
// the texts of the previous run's last line and leave its own first line blank.
void TqrResumoDocFiscPorCFOP::Zerar() {
    FUltimoCFOP.clear();
    FUltimaDescricao.clear();
    FOpContabil = ::Currency();
    FOpIcms = {};
    FOpIpi = {};
    FContabil = {};
    FIcms = {};
    FIpi = {};
}

// Adds the current row to its operation and to its type. The accounting value is summed whatever
// the tax; the other amounts go to the ICMS or the IPI arrays by TP_IMP. An "E" row of IPI with a
// base of 100 adds 100 to FOpIpi[0] and to FIpi[0][0] and leaves the ICMS sums unchanged.
void TqrResumoDocFiscPorCFOP::Acumular() {
    const int t = IndiceTipo(Texto("TIPO"));
    const ::Currency contabil = Valor("VR_CONTABIL");
    FOpContabil = FOpContabil + contabil;
    FContabil[t] = FContabil[t] + contabil;
    const char* const campos[] = {"VR_BASE", "VR_IMPOSTO", "VR_BASE_ISENTAS", "VR_BASE_OUTRAS", "VR_ICMS_ST"};
    const bool ipi = Texto("TP_IMP") == QLatin1String("IPI");
    // IPI rows stop at index 3 and so leave out VR_ICMS_ST; rows of another kind run through index
    // 4.
    for (int i = 0; i < (ipi ? 4 : 5); ++i) {
        const ::Currency v = Valor(campos[i]);
        ::Currency& op = ipi ? FOpIpi[i] : FOpIcms[i];
        ::Currency& tot = ipi ? FIpi[t][i] : FIcms[t][i];
        op = op + v;
        tot = tot + v;
    }
}

// ---- TqrResumoDocFiscPorCFOPUF --------------------------------------------

namespace repResumosDocFiscais_impl {

// UF, then accounting value, base, rate, tax, exempt, other.
constexpr qreal ColUF = 0, ColCFOPUF[] = {40, 140, 250, 326, 430, 534};
// The rate at 250 is the exception: it is given 70, as the next column starts at 326 and a full
// 100 would overlap it.
constexpr qreal LargCFOPUF = 100;

}  // namespace repResumosDocFiscais_impl

TqrResumoDocFiscPorCFOPUF::TqrResumoDocFiscPorCFOPUF() {
    SetTitulo(QString::fromUtf8("RESUMO DOS DOCUMENTOS FISCAIS EMITIDOS NO PERÍODO POR CFOP E UF"));
    TQRBand& h = *qrbColumnHeader;
    Titulo(h, "CFOP", 0, 1, 44, false);
    Titulo(h, "Descrição", 48, 1, 300, false);
    Titulo(h, "UF", ColUF, 17, 30, false);
    const char* const titulos[] = {"Vr. Contabil", "Base Cálculo", "Aliquota %", "Imposto", "Isentas", "Outras"};
    for (int i = 0; i < 6; ++i) Titulo(h, titulos[i], ColCFOPUF[i], 17, i == 2 ? 70 : LargCFOPUF);

    TQRBand* rodape = AddBand(rbGroupFooter, 22, QStringLiteral("qrbRodapeCFOP"));
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgCFOP"), [this] { return QVariant(Texto("CFOP")); }, rodape);
    grupo->Header->Height = 18;
    Celula(*grupo->Header, 0, 2, 44, [this] { return Texto("CFOP"); }, false, true);
    Celula(*grupo->Header, 48, 2, 500, [this] { return PrimeiraComoEsta(Texto("DESCRICAO_CFOP")); }, false, true);

    TQRBand& d = *qrbDetail;
    Celula(d, ColUF, 1, 30, [this] { return Texto("AUF"); }, false);
    const char* const campos[] = {"VR_CONTABIL", "VR_BASE_ICMS_NORMAL", "NPERCICMS", "VR_ICMS_NORMAL",
                                  "VR_BASE_ISENTAS", "VR_BASE_OUTRAS"};
    // Index 2 is the rate, a percentage and not an amount: it is read as a float and formatted
    // directly.
    for (int i = 0; i < 6; ++i)
        Celula(d, ColCFOPUF[i], 1, i == 2 ? 70 : LargCFOPUF, [this, i, c = campos[i]] {
            if (i == 2)
                return FormatFloat(QLatin1String(MascaraValor), qryDados.FieldByName(QLatin1String(c)).AsFloat());
            return Dinheiro(Valor(c));
        });
    // Sums after printing and skips a row whose band was not printed, so the totals match the
    // lines on paper. The field names are captured by value because the local array ends with the
    // constructor.
    qrbDetail->AfterPrint = [this, campos](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        const int t = IndiceTipo(Texto("TIPO"));
        // The rate is not summed: the sums skip its column.
        const int colunas[] = {0, 1, 3, 4, 5};
        // The sums are packed while the fields are not: i = 2 reads campos[3], the tax, and stores
        // it in slot 2. The cells made by linha use the same mapping to find their column.
        for (int i = 0; i < 5; ++i) {
            const ::Currency v = Valor(campos[colunas[i]]);
            FCFOP[i] = FCFOP[i] + v;
            FGeral[i] = FGeral[i] + v;
            FPorTipo[t][i] = FPorTipo[t][i] + v;
        }
    };
    // Adds a line of five totals to a band. Somas is kept by reference, so it must be a member of
    // the report. Clearing such a member assigns in place, and the cells go on reading the same
    // array.
    const auto linha = [this](TQRBand& Banda, qreal Top, const char* Rotulo, const TSomas& Somas) {
        Titulo(Banda, Rotulo, 0, Top, 150, false);
        const int colunas[] = {0, 1, 3, 4, 5};
        for (int i = 0; i < 5; ++i)
            Celula(Banda, ColCFOPUF[colunas[i]], Top, LargCFOPUF, [&Somas, i] { return Dinheiro(Somas[i]); }, true,
                   true);
    };
    linha(*rodape, 3, "Total CFOP", FCFOP);
    // Only the CFOP's sums restart; FGeral and FPorTipo run on to the summary.
    rodape->AfterPrint = [this](TQRBand&, bool) { FCFOP = {}; };
    TQRBand& s = *qrbSummary;
    s.Height = 80;
    linha(s, 4, "Total Geral", FGeral);
    Titulo(s, "Total Operação", 0, 26, 200, false);
    linha(s, 44, "Entradas", FPorTipo[0]);
    linha(s, 60, "Saídas", FPorTipo[1]);
}

void TqrResumoDocFiscPorCFOPUF::Executar(IPeriodoPtr Periodo, const QVariant&) {
    ExecutarResumoDocFiscal<TqrResumoDocFiscPorCFOPUF>(Periodo);
}

uResumosDocFiscais::TConsulta TqrResumoDocFiscPorCFOPUF::Consulta() const {
    return uResumosDocFiscais::PorCFOPUF(Data(DataIni), Data(DataFin));
}

// Runs at the start of each run, so a repeated run does not add to the totals of the one before.
void TqrResumoDocFiscPorCFOPUF::Zerar() {
    FCFOP = {};
    FGeral = {};
    FPorTipo = {};
}

// ---- TqrResumoDocFiscPorUF ------------------------------------------------

namespace repResumosDocFiscais_impl {

constexpr qreal ColValoresUF[] = {262, 356, 450, 539, 628};
// Columns start at least 89 apart, so 85 leaves a gap of at least 4.
constexpr qreal LargValorUF = 85;

}  // namespace repResumosDocFiscais_impl

TqrResumoDocFiscPorUF::TqrResumoDocFiscPorUF() {
    SetTitulo(QString::fromUtf8("RESUMO DOS DOCUMENTOS FISCAIS EMITIDOS NO PERÍODO POR UF"));
    qrbColumnHeader->Height = 18;
    TQRBand& h = *qrbColumnHeader;
    Titulo(h, "UF", 0, 1, 30, false);
    Titulo(h, "Nome", 34, 1, 150, false);
    Titulo(h, "Tipo", 188, 1, 70, false);
    const char* const titulos[] = {"Vr. Contabil", "Base ICMS", "Vr. ICMS", "Base Outras", "Base Isentas"};
    // The first heading gets 90 instead of 85 and ends at 262 + 90 = 352, still before the next
    // column at 356.
    for (int i = 0; i < 5; ++i) Titulo(h, titulos[i], ColValoresUF[i], 1, LargValorUF + (i ? 0 : 5));

    TQRBand& d = *qrbDetail;
    // The state is named on its first line. For SP with a row of entries and a row of exits, the
    // first prints SP and the second a blank. Like the name's cell below, this one remembers what
    // it returned, so it should be evaluated once per line.
    Celula(d, 0, 1, 30, [this] {
        const QString uf = Texto("AUF");
        if (uf == FUltimaUF) return QString();
        FUltimaUF = uf;
        return uf;
    }, false);
    Celula(d, 34, 1, 150, [this] {
        const QString nome = Texto("ANOMEUF");
        if (nome == FUltimoNome) return QString();
        FUltimoNome = nome;
        return nome;
    }, false);
    Celula(d, 188, 1, 70, [this] { return uResumosDocFiscais::TextoTipo(Texto("TIPO")); }, false);
    const char* const campos[] = {"VR_CONTABIL", "VR_BASE_ICMS_NORMAL", "VR_ICMS_NORMAL", "VR_BASE_OUTRAS",
                                  "VR_BASE_ISENTAS"};
    // A zero shows as a dash in the lines, while the totals in the summary print it as an amount.
    for (int i = 0; i < 5; ++i)
        Celula(d, ColValoresUF[i], 1, LargValorUF, [this, c = campos[i]] { return DinheiroOuTraco(Valor(c)); });
    // Rows whose band did not print are left out of the sums. The order of campos sets the column
    // as well as the slot in FPorTipo.
    qrbDetail->AfterPrint = [this, campos](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        auto& somas = FPorTipo[IndiceTipo(Texto("TIPO"))];
        for (int i = 0; i < 5; ++i) somas[i] = somas[i] + Valor(campos[i]);
    };

    TQRBand& s = *qrbSummary;
    s.Height = 60;
    Titulo(s, "TOTAL GERAL", 0, 4, 150, false);
    const char* const rotulos[] = {"Entradas", "Saídas"};
    // Entries print at 22 and exits at 38, in the order IndiceTipo gives the two halves of
    // FPorTipo.
    for (int t = 0; t < 2; ++t) {
        Titulo(s, rotulos[t], 188, 22 + t * 16, 70, false);
        for (int i = 0; i < 5; ++i)
            Celula(s, ColValoresUF[i], 22 + t * 16, LargValorUF, [this, t, i] { return Dinheiro(FPorTipo[t][i]); },
                   true, true);
    }
}

void TqrResumoDocFiscPorUF::Executar(IPeriodoPtr Periodo, const QVariant&) {
    ExecutarResumoDocFiscal<TqrResumoDocFiscPorUF>(Periodo);
}

uResumosDocFiscais::TConsulta TqrResumoDocFiscPorUF::Consulta() const {
    return uResumosDocFiscais::PorUF(Data(DataIni), Data(DataFin));
}

void TqrResumoDocFiscPorUF::Zerar() {
    FUltimaUF = QStringLiteral("\x01");  // the first line shows its state, even a blank one
    FUltimoNome = QStringLiteral("\x01");
    FPorTipo = {};
}

// ---- TqrResumoDocFiscaisPorTipo -------------------------------------------

TqrResumoDocFiscaisPorTipo::TqrResumoDocFiscaisPorTipo() {
    SetTitulo(QStringLiteral("RESUMO DE DOCUMENTOS FISCAIS NO PERIODO POR TIPO"));
    SetNotaGrafico(QString::fromUtf8("# A coluna Quant refere-se à quantidade de documentos fiscais."));
    // V comes in with the field's own text, the type as stored, and leaves as its description.
    qdbtDescricao->OnPrint = [](TQRCustomLabel&, QString& V) { V = uResumosDocFiscais::DescricaoTipoNota(V); };
}

// Just the statement's text is used here, so the dates passed are empty ones; the real period is
// bound in AtribuirParametros. ObterSQLDados works the same way.
QString TqrResumoDocFiscaisPorTipo::ObterSQLTotal() const {
    return uResumosDocFiscais::TotalPorTipo(TDateTime(), TDateTime()).Sql;
}

QString TqrResumoDocFiscaisPorTipo::ObterSQLDados() const {
    return uResumosDocFiscais::LinhasPorTipo(TDateTime(), TDateTime()).Sql;
}

// The base bound the period as given; the statements' own binding takes
// whole days and the company.
void TqrResumoDocFiscaisPorTipo::AtribuirParametros(TParams& Params) {
    // The values are those of the total's statement. A parameter with a name that statement does
    // not have gets no value from here.
    Vincular(Params, uResumosDocFiscais::TotalPorTipo(Data(DataIni()), Data(DataFin())));
}

// Without a period both dates become null, and Data later turns them into the default TDateTime.
// The parameters are not used.
void TqrResumoDocFiscaisPorTipo::Executar(IPeriodoPtr Periodo, const QVariant&) {
    SetDataIni(Periodo ? Periodo->GetDataInicial() : QVariant());
    SetDataFin(Periodo ? Periodo->GetDataFinal() : QVariant());
    ExibirRelatorio(*this);
}

void TqrResumoDocFiscaisPorTipo::Imprimir(IPeriodoPtr Periodo, const QVariant& Filtros) {
    TqrResumoDocFiscaisPorTipo rel;
    rel.Executar(Periodo, Filtros);
}

// ---- TqrResumoPisCofinsPorCST ---------------------------------------------

TqrResumoPisCofinsPorCST::TqrResumoPisCofinsPorCST() {
    SetTitulo(QString::fromUtf8("RESUMO DE DOCUMENTOS FISCAIS POR ALÍQUOTA E CST (PIS/COFINS)"));
    qrbColumnHeader->Height = 36;
    // Each entry gives a heading and its detail cell. A null mask marks a text column,
    // left-aligned and trimmed; with a mask the field is read as a number, formatted and
    // right-aligned.
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
        const char* Mascara;
    } colunas[] = {{"CST", "CST", 0, 40, nullptr},
                   {"Base Cálculo", "VR_BASE_PIS", 50, 110, MascaraValor},
                   {"Alíquota", "ALIQ_PIS", 164, 80, "##0.00 %"},
                   {"Valor", "VR_PIS", 248, 100, MascaraValor},
                   {"Base de Cálculo", "VR_BASE_COFINS", 370, 120, MascaraValor},
                   {"Alíquota", "ALIQ_COFINS", 494, 80, "##0.00 %"},
                   {"Valor", "VR_COFINS", 578, 100, MascaraValor}};
    // Each upper heading is centred over its three columns: PIS from 50 to 348, where its value
    // column ends (248 + 100), and COFINS from 370 to 678 (578 + 100).
    for (const auto& [rotulo, left, width] : {std::tuple{"PIS", 50.0, 298.0}, std::tuple{"COFINS", 370.0, 308.0}}) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QLatin1String(rotulo), left, 1, width);
        l->Font = FonteRelatorio(10, true);
        l->Alignment = Qt::AlignHCenter;
    }
    for (const auto& c : colunas) {
        const bool direita = c.Mascara != nullptr;
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 18, c.Width);
        t->Font = FonteRelatorio(10, true);
        if (direita) t->Alignment = Qt::AlignRight;
        TQRLabel* v = qrbDetail->AddLabel(QString(), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(10);
        if (direita) v->Alignment = Qt::AlignRight;
        // The entry is captured by value, since the table is local to the constructor.
        v->OnPrint = [this, c](TQRCustomLabel&, QString& V) {
            const TField& f = qryDados.FieldByName(QLatin1String(c.Campo));
            V = !c.Mascara ? f.AsString().trimmed() : FormatFloat(QLatin1String(c.Mascara), f.AsFloat());
        };
    }
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        // The two rates are left out, as a sum of percentages means nothing. The order here is
        // that of posicoes below.
        const char* const campos[] = {"VR_BASE_PIS", "VR_PIS", "VR_BASE_COFINS", "VR_COFINS"};
        for (int i = 0; i < 4; ++i)
            FTotais[i] = FTotais[i] + qryDados.FieldByName(QLatin1String(campos[i])).AsCurrency();
    };
    qrbSummary->Height = 40;
    // The base's item count and end line move down to 22 to free the top of the band for the
    // totals.
    qrlQtdeItens->Top = qrlFim->Top = 22;
    TQRLabel* rotulo = qrbSummary->AddLabel(QStringLiteral("Totais"), 0, 2, 45);
    rotulo->Font = FonteRelatorio(10, true);
    // Left and width repeat those of the base and value columns in the table above; a column moved
    // there has to be moved here too.
    const qreal posicoes[][2] = {{50, 110}, {248, 100}, {370, 120}, {578, 100}};
    for (int i = 0; i < 4; ++i) {
        TQRLabel* t = qrbSummary->AddLabel(QString(), posicoes[i][0], 2, posicoes[i][1]);
        t->Font = FonteRelatorio(10, true);
        t->Alignment = Qt::AlignRight;
        t->OnPrint = [this, i](TQRCustomLabel&, QString& V) { V = Dinheiro(FTotais[i]); };
    }
}

void TqrResumoPisCofinsPorCST::qrGenericoBeforePrint(bool& PrintReport) {
    // Here the query is loaded directly instead of through Consulta, because this report descends
    // from TqrCustomListagemPeriodo and keeps its dates in DataInicial and DataFinal.
    const uResumosDocFiscais::TConsulta c = uResumosDocFiscais::PisCofinsPorCST(Data(DataInicial), Data(DataFinal));
    qryDados.Close();
    qryDados.SQL().SetText(c.Sql);
    Vincular(qryDados.Params(), c);
    FTotais = {};
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

void TqrResumoPisCofinsPorCST::Executar(IPeriodoPtr Periodo, const QVariant&) {
    TqrResumoPisCofinsPorCST rel;
    rel.DataInicial = Periodo ? Periodo->GetDataInicial() : QVariant();
    rel.DataFinal = Periodo ? Periodo->GetDataFinal() : QVariant();
    ExibirRelatorio(rel);
}

// ---- TqrDocFiscPorCSTCFOP -------------------------------------------------

namespace repResumosDocFiscais_impl {

// The order fixes the column of each amount and its slot in FDia and FGeral, and has to match
// titulos in the constructor.
const char* const CamposCSTCFOP[] = {"VR_CONTABIL",          "VR_BASE_ICMS",         "VR_ICMS",
                                     "VR_BASE_ICMS_ST",      "VR_BASE_ISENTAS_ICMS", "VR_BASE_NAO_TRIB_ICMS",
                                     "VR_BASE_OUTRAS_ICMS",  "VR_IPI"};
// Eight columns in steps of 96 start at 254 and run to 926; at 94 wide the last ends at 1020,
// which needs the landscape page.
constexpr qreal LargData = 80, ColValoresCSTCFOP = 254, PassoCSTCFOP = 96;

}  // namespace repResumosDocFiscais_impl

TqrDocFiscPorCSTCFOP::TqrDocFiscPorCSTCFOP() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    // Both labels were sized by the base for the page before it was turned, so they are stretched
    // to the new width.
    qrlPeriodo->Width = qrlFim->Width = Page.WidthPx();
    qrbColumnHeader->Height = 20;
    const auto titulo = [this](const char* Texto, qreal Left, qreal Width, bool Direita) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QString::fromUtf8(Texto), Left, 2, Width);
        l->Font = FonteRelatorio(9, true);
        if (Direita) l->Alignment = Qt::AlignRight;
        return l;
    };
    const auto celula = [](TQRBand& Banda, qreal Left, qreal Width, std::function<QString()> Texto, bool Negrito) {
        TQRLabel* l = Banda.AddLabel(QString(), Left, 1, Width);
        l->Font = FonteRelatorio(9, Negrito);
        l->Alignment = Qt::AlignRight;
        l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
        return l;
    };
    // This heading has to stay the first label added to the column header: qrGenericoBeforePrint
    // finds it through front() to hide it.
    titulo("Data", 0, LargData, false);
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    } chaves[] = {{"Sit", "COD_SIT", 84, 30}, {"CST", "CST", 118, 36}, {"CFOP", "CFOP", 158, 44}};
    // Heading and cell of each key go into FMoveis, because the two have to shift together when
    // the day is not shown.
    for (const auto& c : chaves) {
        FMoveis.push_back(titulo(c.Titulo, c.Left, c.Width, false));
        TQRLabel* v = qrbDetail->AddLabel(QString(), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(9);
        v->OnPrint = [this, c](TQRCustomLabel&, QString& V) {
            V = qryDados.FieldByName(QLatin1String(c.Campo)).AsString().trimmed();
        };
        FMoveis.push_back(v);
    }
    titulo("%ICMS", 200, 50, true);
    celula(*qrbDetail, 200, 50,
           [this] { return FormatFloat(QLatin1String("###,###,##0.00"), qryDados.FieldByName(QStringLiteral("ALIQ_ICMS")).AsFloat()); },
           false);
    const char* const titulos[] = {"Vr. Contabil", "Base ICMS Norm.", "Vr. ICMS",    "Base ICMS ST.",
                                   "Base Isentas", "Base Não Trib.",  "Base Outras", "Vr. IPI"};
    TQRBand* rodape = AddBand(rbGroupFooter, 18, QStringLiteral("qrbRodapeData"));
    FGrupoData = AddGroup(QStringLiteral("qrgData"), [this] {
        // Without the day there is one group: the query has no day.
        return Filtros.PorData ? QVariant(qryDados.FieldByName(QStringLiteral("DATA")).AsString()) : QVariant();
    }, rodape);
    FGrupoData->Header->Height = 16;
    TQRLabel* data = FGrupoData->Header->AddLabel(QString(), 0, 1, LargData);
    data->Font = FonteRelatorio(9, true);
    // Reads the DATA field, which the query has only when listing by day. The header is disabled
    // otherwise, so this does not run then.
    data->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = FormatDateTime(QStringLiteral("dd/mm/yyyy"), qryDados.FieldByName(QStringLiteral("DATA")).AsDateTime());
    };
    TQRLabel* rotDia = rodape->AddLabel(QStringLiteral("Total"), 0, 1, 100);
    rotDia->Font = FonteRelatorio(9, true);
    qrbSummary->Height = 220;
    qrlQtdeItens->Top = qrlFim->Top = 22;
    TQRLabel* rotGeral = qrbSummary->AddLabel(QStringLiteral("Total Geral"), 0, 2, 150);
    rotGeral->Font = FonteRelatorio(9, true);
    for (int i = 0; i < 8; ++i) {
        const qreal left = ColValoresCSTCFOP + i * PassoCSTCFOP;
        titulo(titulos[i], left, PassoCSTCFOP - 2, true);
        celula(*qrbDetail, left, PassoCSTCFOP - 2,
               [this, i] { return FormatFloat(QLatin1String("###,###,##0.00"), qryDados.FieldByName(QLatin1String(CamposCSTCFOP[i])).AsFloat()); },
               false);
        celula(*rodape, left, PassoCSTCFOP - 2, [this, i] { return Dinheiro(FDia[i]); }, true);
        TQRLabel* g = celula(*qrbSummary, left, PassoCSTCFOP - 2, [this, i] { return Dinheiro(FGeral[i]); }, true);
        // celula puts its label at 1; the grand total moves to 2 to stand level with its caption.
        g->Top = 2;
    }
    const QStringList legenda = uResumosDocFiscais::LegendaSituacoes();
    for (int i = 0; i < legenda.size(); ++i) {
        TQRLabel* l = qrbSummary->AddLabel(legenda[i], 0, 44 + i * 16, Page.WidthPx());
        // The first line of the legend is in bold, as its heading.
        l->Font = FonteRelatorio(9, i == 0);
    }
    // The original positions are kept so that each run can work out the shift from them.
    for (TQRPrintable* c : FMoveis) FLefts.push_back(c->Left);
    // Adds printed rows to the day and to the grand total. Without the day FDia still grows, but
    // its footer is disabled and does not show it.
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        for (int i = 0; i < 8; ++i) {
            const ::Currency v = qryDados.FieldByName(QLatin1String(CamposCSTCFOP[i])).AsCurrency();
            FDia[i] = FDia[i] + v;
            FGeral[i] = FGeral[i] + v;
        }
    };
    rodape->AfterPrint = [this](TQRBand&, bool) { FDia = {}; };
}

void TqrDocFiscPorCSTCFOP::qrGenericoBeforePrint(bool& PrintReport) {
    SetTitulo(Filtros.Direcao == QLatin1String("E") ? QStringLiteral("DOCUMENTOS FISCAIS DE ENTRADA POR CST/CFOP")
                                                    : QString::fromUtf8("DOCUMENTOS FISCAIS DE SAÍDA POR CST/CFOP"));
    // Without the day the keys take its place at the left edge.
    FGrupoData->Header->Enabled = Filtros.PorData;
    if (FGrupoData->FooterBand) FGrupoData->FooterBand->Enabled = Filtros.PorData;
    qrbColumnHeader->Controls().front()->Enabled = Filtros.PorData;
    // The shift starts from the stored position and not from the current one, so repeated runs do
    // not push the columns further left. Without the day, 84, 118 and 158 become 0, 34 and 74; the
    // rate and the amounts stay where they are.
    for (size_t i = 0; i < FMoveis.size(); ++i) FMoveis[i]->Left = FLefts[i] - (Filtros.PorData ? 0 : 84);
    const uResumosDocFiscais::TConsulta c = uResumosDocFiscais::DocFiscPorCSTCFOP(Data(DataInicial), Data(DataFinal), Filtros);
    qryDados.Close();
    qryDados.SQL().SetText(c.Sql);
    Vincular(qryDados.Params(), c);
    // FDia has to be cleared here as well as after the footer, since a run without the day prints
    // no footer to clear it.
    FDia = {};
    FGeral = {};
    TqrCustomListagemPeriodo::qrGenericoBeforePrint(PrintReport);
}

// Parametros is a list read by position: by day, model, CFOP, direction. Entries missing from a
// short list read as false, empty or null, and a direction other than "E" counts as "S", so an
// empty list gives the exits without a split by day.
void TqrDocFiscPorCSTCFOP::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrDocFiscPorCSTCFOP rel;
    rel.DataInicial = Periodo ? Periodo->GetDataInicial() : QVariant();
    rel.DataFinal = Periodo ? Periodo->GetDataFinal() : QVariant();
    const QVariantList p = Parametros.toList();
    rel.Filtros.PorData = p.value(0).toBool();
    rel.Filtros.Modelo = p.value(1).toString();
    rel.Filtros.CFOP = p.value(2);
    rel.Filtros.Direcao = p.value(3).toString() == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("S");
    ExibirRelatorio(rel);
}
