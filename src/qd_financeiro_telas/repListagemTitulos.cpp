/*
 * Prints listings of receivable and payable titles for a period, each as a landscape report driven
 * by one query. An Executar method has the period checked, the report built, the dates handed over
 * and the result shown; the SQL is fetched through Consulta() when printing starts. The
 * constructors work in a set order: CriarColunas first, since the footers take their sums from the
 * column list, then each group's footer before the group that receives it. The side passed to the
 * base class decides titles, field names and whether calculated fields are added.
 */
#include "repListagemTitulos.h"

#include <DB.h>
#include <DateUtils.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uCamposRelatorios.h>
#include <uQD_Proc.h>
#include <uUtilidadesImpressao.h>

#include <map>

namespace repListagemTitulos_impl {

const QString MascaraTitulos = QStringLiteral("##,###,##0.00");
constexpr qreal FonteTitulos = 9;

// The order matters: the dates are known only after DefinirPeriodo, and the query built while
// showing needs them. The report is a local object and is destroyed when this function ends.
template <class TRel, class... TArgs>
void ExecutarListagemTitulos(IPeriodoPtr Periodo, TArgs&&... Args) {
    // The pointer is tested first, so a missing period gives the same message as a missing date
    // instead of a call through null.
    if (!Periodo || Periodo->GetDataInicial().isNull() || Periodo->GetDataFinal().isNull())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe as datas inicial e final do período e tente novamente"));
    TRel rel(std::forward<TArgs>(Args)...);
    rel.DefinirPeriodo(std::move(Periodo));
    rel.Mostrar();
}

// A title without a category ("..." in the receivables launches) is listed
// under "SEM CATEGORIA".
QString NomeCategoriaListagem(const QString& Descricao) {
    // Blanks are cut before the comparison, so a padded "..." counts as no category too. The
    // column and the group headers both come through here and show the same name.
    const QString d = Descricao.trimmed();
    return d.isEmpty() || d == QLatin1String("...") ? QStringLiteral("SEM CATEGORIA") : d;
}

}  // namespace repListagemTitulos_impl

using namespace repListagemTitulos_impl;

// ---- What the three families share ------------------------------------------

TqrBaseListagemTitulos::TqrBaseListagemTitulos(TLadoTitulos Lado, const QString& Titulo) : FLado(Lado) {
    // Landscape is set before Page.WidthPx() is read, because bands and columns are sized from
    // that width.
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(Titulo);
    DataSet = &qryDados;
    const qreal largura = Page.WidthPx();
    TQRBand* info = QRBand1->ChildBand();
    info->Height = 34;
    qrlPeriodo = info->AddLabel(QString(), 0, 1, largura);
    qrlPeriodo->Font = FonteRelatorio(10);
    qrmFiltros = info->AddLabel(QString(), 0, 17, largura);
    qrmFiltros->Font = FonteRelatorio(10);
    // Read at print time, because a derived constructor fills FFiltros after this one has
    // finished.
    qrmFiltros->OnPrint = [this](TQRCustomLabel&, QString& V) { V = FFiltros; };
    // Without filters the band shrinks to 18, so the empty second line takes no space.
    info->BeforePrint = [this](TQRBand& B, bool&) { B.Height = FFiltros.isEmpty() ? 18 : 34; };
}

void TqrBaseListagemTitulos::DefinirPeriodo(IPeriodoPtr Periodo) {
    FDataIni = VarToDateTime(Periodo->GetDataInicial());
    FDataFin = VarToDateTime(Periodo->GetDataFinal());
    qrlPeriodo->Caption = TextoPeriodo(QVariant::fromValue(FDataIni), QVariant::fromValue(FDataFin));
}

// The query is rebuilt on each run, and closed first because its text and parameters change.
// Parameters are bound by name, so the keys of Parametros must be those used in the SQL. The
// inherited handler runs last, on a query that is ready.
void TqrBaseListagemTitulos::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    const TConsultaTitulos c = Consulta();
    qryDados.SQL().SetText(c.SQL);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) qryDados.ParamByName(it.key()).SetValue(*it);
    // Receivables have values worked out row by row in OnCalcFields; the fields and the handler
    // are put in place while the query is still closed.
    if (FLado == TLadoTitulos::Receber) {
        TListagemTitulos::CriarCamposReceber(qryDados);
        qryDados.OnCalcFields = [](TDataSet& D) { TListagemTitulos::PreencherValoresReceber(D); };
    }
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

// A null date gives empty text instead of being formatted as the zero date.
QString TqrBaseListagemTitulos::TextoData(const char* Campo, const QString& Formato) {
    const TField& f = qryDados.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? QString() : FormatDateTime(Formato, f.AsDateTime());
}

// Left edges and widths are fractions of the page width, less 4 for a gap: on a page 1000 wide a
// column at 0.2 with width 0.085 starts at 200 and is 81 wide. This must run before Rodape, which
// reads FColunas, and before a constructor touches qrbDetail, which is created here.
void TqrBaseListagemTitulos::CriarColunas(const std::vector<TColuna>& Colunas) {
    FColunas = Colunas;
    const qreal largura = Page.WidthPx();
    TQRBand* cabecalho = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    cabecalho->AddShape(qrsHorLine, 0, 18, largura, 1);
    qrbDetail = AddBand(rbDetail, 14, QStringLiteral("qrbDetail"));
    for (const TColuna& c : FColunas) {
        const qreal esquerda = c.Esquerda * largura, l = c.Largura * largura - 4;
        TQRLabel* t = cabecalho->AddLabel(QString::fromUtf8(c.Titulo), esquerda, 2, l);
        t->Font = FonteRelatorio(FonteTitulos, true);
        TQRDBText* v = qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), esquerda, 1, l);
        v->Font = FonteRelatorio(FonteTitulos);
        FCelulas.push_back(v);
        switch (c.Tipo) {
            case TTipoColuna::Texto:
                break;
            case TTipoColuna::Data:
                v->Mask = QStringLiteral("dd/mm/yyyy");
                break;
            case TTipoColuna::DataCurta:
                v->Mask = QStringLiteral("dd/mm/yy");
                break;
            case TTipoColuna::Valor:
                t->Alignment = v->Alignment = Qt::AlignRight;
                v->Mask = MascaraTitulos;
                break;
            case TTipoColuna::Documento:
                // Adds DESDOBRAMENTO after a hyphen: 1234 with 2 prints as 1234-2, and with a
                // blank one as plain 1234. The query must return that field although no column
                // names it.
                v->OnPrint = [this](TQRCustomLabel&, QString& V) {
                    const QString parcela = qryDados.FieldByName(QStringLiteral("DESDOBRAMENTO")).AsString().trimmed();
                    V = V.trimmed() + (parcela.isEmpty() ? QString() : QStringLiteral("-") + parcela);
                };
                break;
            case TTipoColuna::Pessoa:
                // The bound text is replaced by code and name: 42 prints as 00042 and then the
                // name. The mask pads but does not cut, so a longer code prints in full. A null
                // code leaves the cell empty even if there is a name.
                v->OnPrint = [this](TQRCustomLabel&, QString& V) {
                    const TField& codigo = qryDados.FieldByName(QStringLiteral("COD_CRED_DEV"));
                    V = codigo.IsNull() ? QString()
                                        : FormatFloat(QStringLiteral("00000"), codigo.AsInteger()) + QLatin1Char(' ') +
                                              qryDados.FieldByName(QStringLiteral("NOME_CRED_DEV")).AsString();
                };
                break;
            case TTipoColuna::Categoria:
                v->OnPrint = [](TQRCustomLabel&, QString& V) { V = NomeCategoriaListagem(V); };
                break;
            case TTipoColuna::TipoDoc:
                // The code is trimmed before the lookup, so padding in the field does not affect
                // it.
                v->OnPrint = [](TQRCustomLabel&, QString& V) { V = NomeTipoDocumento(V.trimmed()); };
                break;
            case TTipoColuna::Status:
                v->OnPrint = [](TQRCustomLabel&, QString& V) { V = NomeSituacaoTitulo(V.trimmed()); };
                break;
        }
    }
}

// Each column of type Valor gets a sum at its own left edge and width, so a new amount column is
// totalled without further code.
TQRBand* TqrBaseListagemTitulos::Rodape(TQRBandType Tipo, const QString& Nome, const std::function<QString()>& Rotulo) {
    const qreal largura = Page.WidthPx();
    TQRBand* b = AddBand(Tipo, 20, Nome);
    b->AddShape(qrsHorLine, 0, 1, largura, 1);
    // Ends up as the left edge of the first amount column, so that the label can stop 8 before it:
    // with that column at 0.56 of a page 1000 wide, the label gets 552.
    qreal primeiro = largura;
    for (const TColuna& c : FColunas)
        if (c.Tipo == TTipoColuna::Valor) {
            primeiro = std::min(primeiro, c.Esquerda * largura);
            SomaColuna(*b, qryDados, c.Campo, c.Esquerda * largura, 4, c.Largura * largura - 4, MascaraTitulos,
                       Tipo == rbGroupFooter)
                ->Font = FonteRelatorio(FonteTitulos, true);
        }
    TQRLabel* l = b->AddLabel(QString(), 0, 4, primeiro - 8);
    l->Font = FonteRelatorio(FonteTitulos, true);
    l->Alignment = Qt::AlignRight;
    // The function is copied and called at each print, so the label can change from one footer to
    // the next, as the day's does.
    l->OnPrint = [Rotulo](TQRCustomLabel&, QString& V) { V = Rotulo(); };
    return b;
}

// Two print handlers keep Campo as a bare pointer, so it has to be a string literal or live as
// long as the report. The group breaks on the field's raw value; rows not ordered by it would
// split one day or category into several groups.
void TqrBaseListagemTitulos::Grupo(const QString& Nome, const char* Campo, TQRBand* Rodape) {
    TQRBand* cabecalho = AddBand(rbGroupHeader, 18, Nome + QStringLiteral("Header"));
    TQRLabel* l = cabecalho->AddLabel(QString(), 0, 3, Page.WidthPx());
    l->Font = FonteRelatorio(10, true);
    // The field's type decides the text: dates go through TextoData, anything else is treated as a
    // category name.
    l->OnPrint = [this, Campo](TQRCustomLabel&, QString& V) {
        const TField& f = qryDados.FieldByName(QLatin1String(Campo));
        if (f.DataType() == ftDate || f.DataType() == ftDateTime)
            V = TextoData(Campo, QStringLiteral("dd/mm/yyyy"));
        else
            V = NomeCategoriaListagem(f.AsString());
    };
    AddGroup(
        Nome, [this, Campo] { return qryDados.FieldByName(QLatin1String(Campo)).Value(); }, Rodape)
        ->Header = cabecalho;
}

// A file name means export with nothing displayed; the Executar methods pass none and so display
// the report.
void TqrBaseListagemTitulos::Mostrar(const QString& Pdf) {
    if (!Pdf.isEmpty()) {
        ExportToPdf(Pdf);
        return;
    }
    ExibirRelatorio(*this);
}

// ---- Open titles due in the period --------------------------------------------

TqrCustomListagemTitulos::TqrCustomListagemTitulos(TLadoTitulos Lado, const QString& Titulo, const QVariant& Parametros)
    : TqrBaseListagemTitulos(Lado, Titulo), FFiltrosTitulos(TFiltrosTitulos::DeParametros(Parametros)) {
    using enum TTipoColuna;
    const bool receber = Lado == TLadoTitulos::Receber;
    // Each column starts where the one before ends, except for 0.005 left free before Tipo Doc,
    // and the last ends at 1; to widen one, another must give way. Receivables use
    // DATA_VENCTO_TRUNC, the same field their day group breaks on.
    CriarColunas({{"Data Vencto", receber ? "DATA_VENCTO_TRUNC" : "DATA_VENCTO", 0, 0.075, Data},
                  {"Categoria", "DESC_CATEG", 0.075, 0.125, Categoria},
                  {"Nº Documento", "DOCUMENTO", 0.2, 0.085, Documento},
                  {"NF/CF", "NUM_NOTA", 0.285, 0.05, Texto},
                  {receber ? "Devedor" : "Credor", "COD_CRED_DEV", 0.335, 0.175, Pessoa},
                  {"Lançam.", "DATA_EMISSAO", 0.51, 0.05, DataCurta},
                  {"Vr Nomin.", "VALOR_NOMINAL", 0.56, 0.07, Valor},
                  {"Vr Juros", "VR_JUROS", 0.63, 0.06, Valor},
                  {"Vr Multa", "VR_MULTA", 0.69, 0.06, Valor},
                  {"Desc/Abat", "DESC_ABAT", 0.75, 0.065, Valor},
                  {receber ? "Vr A Receb" : "Vr A Pagar", "VR_EMABERTO", 0.815, 0.075, Valor},
                  {"Tipo Doc", "TIPO_DOC", 0.895, 0.105, TipoDoc}});
    TQRBand* dia = Rodape(rbGroupFooter, QStringLiteral("qrbTotalDia"), [] { return QStringLiteral("TOTAL DO DIA:"); });
    Grupo(QStringLiteral("qrgDia"), receber ? "DATA_VENCTO_TRUNC" : "DATA_VENCTO", dia);
    // Added after the day group, and only when the filter asks for it. The listing by category
    // adds its two groups in the reverse order.
    if (FFiltrosTitulos.AgruparPorCategoria) {
        TQRBand* categoria = Rodape(rbGroupFooter, QStringLiteral("qrbTotalCategoria"),
                                    [] { return QStringLiteral("TOTAL DA CATEGORIA:"); });
        Grupo(QStringLiteral("qrgCategoria"), "DESC_CATEG", categoria);
    }
    Rodape(rbSummary, QStringLiteral("qrbSummary"), [] { return QStringLiteral("TOTAL GERAL:"); });
    // The heading reads this when it prints; an empty description hides its line.
    FFiltros = TListagemTitulos::DescricaoFiltros(Lado, FFiltrosTitulos);
}

TConsultaTitulos TqrCustomListagemTitulos::Consulta() const {
    return TListagemTitulos::Analitico(FLado, DataIni(), DataFin(), FFiltrosTitulos);
}

TqrContasAReceberAnalitico::TqrContasAReceberAnalitico(const QVariant& Parametros)
    : TqrCustomListagemTitulos(TLadoTitulos::Receber, QString::fromUtf8("CONTAS A RECEBER (ANALÍTICO)"), Parametros) {}

// Parametros goes on to the constructor, where DeParametros turns it into the filters.
void TqrContasAReceberAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarListagemTitulos<TqrContasAReceberAnalitico>(std::move(Periodo), Parametros);
}

TqrContasAPagarAnalitico::TqrContasAPagarAnalitico(const QVariant& Parametros)
    : TqrCustomListagemTitulos(TLadoTitulos::Pagar, QString::fromUtf8("CONTAS A PAGAR (ANALÍTICO)"), Parametros) {}

void TqrContasAPagarAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarListagemTitulos<TqrContasAPagarAnalitico>(std::move(Periodo), Parametros);
}

// ---- Open titles due in the period by category --------------------------------

TqrCustomListagemTitulosPorCategoria::TqrCustomListagemTitulosPorCategoria(TLadoTitulos Lado, const QString& Titulo,
                                                                           const QVariant& Parametros)
    : TqrBaseListagemTitulos(Lado, Titulo), FCategoria(Parametros.toList().value(0)) {
    using enum TTipoColuna;
    const bool receber = Lado == TLadoTitulos::Receber;
    // The two sides' queries name interest, fine and open amount differently, hence the choices of
    // field. There is no category column, since the category heads its group.
    CriarColunas({{"Data Vencto", receber ? "DATA_VENCTO_TRUNC" : "DATA_VENCTO", 0, 0.075, Data},
                  {"Nº Documento", "DOCUMENTO", 0.075, 0.09, Documento},
                  {"Nº Nota", "NUM_NOTA", 0.165, 0.06, Texto},
                  {"Sér", "SERIE", 0.225, 0.03, Texto},
                  {"Mod", "MODELO", 0.255, 0.03, Texto},
                  {receber ? "Devedor" : "Credor", "COD_CRED_DEV", 0.285, 0.215, Pessoa},
                  {receber ? "Lançamento" : "Lançam.", "DATA_EMISSAO", 0.5, 0.065, DataCurta},
                  {receber ? "Vr Nominal" : "Vr Nomin.", "VALOR_NOMINAL", 0.565, 0.07, Valor},
                  {"Vr Juros", receber ? "VR_JUROS" : "JUROS", 0.635, 0.06, Valor},
                  {"Vr Multa", receber ? "VR_MULTA" : "MULTA", 0.695, 0.06, Valor},
                  {"Desc/Abat", "DESCONTO", 0.755, 0.065, Valor},
                  {receber ? "Vr Em Aberto" : "Vr A Pagar", receber ? "VR_EMABERTO" : "VR_A_PAGAR", 0.82, 0.08, Valor},
                  {"Tipo Doc", "TIPO_DOC", 0.9, 0.1, TipoDoc}});
    // One name serves both the group and the day in the footer's label, so they follow the same
    // field.
    const char* vencimento = receber ? "DATA_VENCTO_TRUNC" : "DATA_VENCTO";
    TQRBand* categoria = Rodape(rbGroupFooter, QStringLiteral("qrbTotalCategoria"),
                                [] { return QStringLiteral("TOTAL DA CATEGORIA:"); });
    Grupo(QStringLiteral("qrgCategoria"), "DESC_CATEG", categoria);
    // The footer prints before the next day's row is read: the day is kept
    // from the group's header.
    auto diaAtual = std::make_shared<QString>();
    // The text is shared by two handlers that outlive this constructor, hence the shared_ptr: the
    // detail band writes it and the footer reads it.
    TQRBand* dia = Rodape(rbGroupFooter, QStringLiteral("qrbTotalDia"),
                          [diaAtual] { return QStringLiteral("TOTAL DO DIA ") + *diaAtual + QLatin1Char(':'); });
    Grupo(QStringLiteral("qrgDia"), vencimento, dia);
    // Set on each detail line, so at the footer it holds the day of the last line printed.
    qrbDetail->BeforePrint = [this, diaAtual, vencimento](TQRBand&, bool&) {
        *diaAtual = TextoData(vencimento, QStringLiteral("dd/mm/yy"));
    };
    Rodape(rbSummary, QStringLiteral("qrbSummary"), [] { return QStringLiteral("TOTAL GERAL:"); });
}

TConsultaTitulos TqrCustomListagemTitulosPorCategoria::Consulta() const {
    // FCategoria is the first item of the list given as Parametros; an empty list passes an
    // invalid QVariant here and raises no error in the constructor.
    return TListagemTitulos::PorCategoria(FLado, DataIni(), DataFin(), FCategoria);
}

TqrContasAReceberPorCategoriaAnalitico::TqrContasAReceberPorCategoriaAnalitico(const QVariant& Parametros)
    : TqrCustomListagemTitulosPorCategoria(
          TLadoTitulos::Receber, QString::fromUtf8("CONTAS A RECEBER POR CATEGORIA (ANALÍTICO)"), Parametros) {}

void TqrContasAReceberPorCategoriaAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarListagemTitulos<TqrContasAReceberPorCategoriaAnalitico>(std::move(Periodo), Parametros);
}

TqrContasAPagarPorCategoriaAnalitico::TqrContasAPagarPorCategoriaAnalitico(const QVariant& Parametros)
    : TqrCustomListagemTitulosPorCategoria(TLadoTitulos::Pagar,
                                           QString::fromUtf8("CONTAS A PAGAR POR CATEGORIA (ANALÍTICO)"), Parametros) {}

void TqrContasAPagarPorCategoriaAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    ExecutarListagemTitulos<TqrContasAPagarPorCategoriaAnalitico>(std::move(Periodo), Parametros);
}

// ---- Titles launched in the period --------------------------------------------

TqrCustomListagemTitulosLanc::TqrCustomListagemTitulosLanc(TLadoTitulos Lado, const QString& Titulo)
    : TqrBaseListagemTitulos(Lado, Titulo) {
    using enum TTipoColuna;
    const bool receber = Lado == TLadoTitulos::Receber;
    // The two amounts are not side by side here, as Tipo Doc stands between them. The footers
    // still fit: each sum follows its own column, and the label ends before the first amount, at
    // 0.66.
    CriarColunas({{"Data Lancto", "DATA_EMISSAO", 0, 0.075, Data},
                  {"Categoria", "DESC_CATEG", 0.075, 0.13, Categoria},
                  {"Nº Documento", "DOCUMENTO", 0.205, 0.09, Documento},
                  {"Nº Nota", "NUM_NOTA", 0.295, 0.055, Texto},
                  {"Sér", "SERIE", 0.35, 0.03, Texto},
                  {"Mod", "MODELO", 0.38, 0.03, Texto},
                  {receber ? "Devedor" : "Credor", "COD_CRED_DEV", 0.41, 0.195, Pessoa},
                  {"Vencto.", "DATA_VENCTO", 0.605, 0.055, DataCurta},
                  {"Vr Nomin.", "VALOR_NOMINAL", 0.66, 0.075, Valor},
                  {"Tipo Doc", "TIPO_DOC", 0.745, 0.095, TipoDoc},
                  {"Vr Em Aberto", receber ? "VR_EMABERTO" : "VR_EM_ABERTO", 0.84, 0.08, Valor},
                  {"Status", "STATUS", 0.925, 0.075, Status}});
    auto diaAtual = std::make_shared<QString>();
    TQRBand* dia = Rodape(rbGroupFooter, QStringLiteral("qrbTotalDia"),
                          [diaAtual] { return QStringLiteral("TOTAL DO DIA ") + *diaAtual + QLatin1Char(':'); });
    Grupo(QStringLiteral("qrgDia"), "DATA_EMISSAO", dia);
    TQRBand* categoria = Rodape(rbGroupFooter, QStringLiteral("qrbTotalCategoria"),
                                [] { return QStringLiteral("TOTAL DA CATEGORIA:"); });
    Grupo(QStringLiteral("qrgCategoria"), "DESC_CATEG", categoria);
    TQRBand* sumario = Rodape(rbSummary, QStringLiteral("qrbSummary"), [] { return QStringLiteral("TOTAL GERAL:"); });
    // Rodape makes the band 20 high; the item count needs a second row starting at 20, so the band
    // grows to 38.
    sumario->Height = 38;
    TQRLabel* qtde = sumario->AddLabel(QStringLiteral("Qtde de itens listados:"), 0, 20, 200);
    qtde->Font = FonteRelatorio(FonteTitulos, true);
    TQRExpr* contagem = sumario->AddExpr(TQRAggregate::Count(), 204, 20, 80);
    contagem->Font = FonteRelatorio(FonteTitulos, true);
    // One handler does both jobs, noting the day for the footer and colouring the line; assigning
    // another to this band would replace it and lose both.
    qrbDetail->BeforePrint = [this, diaAtual](TQRBand&, bool&) {
        *diaAtual = TextoData("DATA_EMISSAO", QStringLiteral("dd/mm/yyyy"));
        const QString status = qryDados.FieldByName(QStringLiteral("STATUS")).AsString().trimmed();
        // Status C gives red, B green, and anything else, blank included, black.
        const QColor cor = status == QLatin1String("C")   ? QColor(Qt::red)
                           : status == QLatin1String("B") ? QColor(0, 128, 0)
                                                          : QColor(Qt::black);
        // The cells are reused from row to row, so black has to be set too, or a row would keep
        // the colour of the one before.
        for (TQRCustomLabel* c : Celulas()) c->Color = cor;
    };
}

TConsultaTitulos TqrCustomListagemTitulosLanc::Consulta() const {
    // The period is the sole condition passed; this family takes neither filters nor a category.
    return TListagemTitulos::Lancamentos(FLado, DataIni(), DataFin());
}

TqrContasAReceberLancEfetuados::TqrContasAReceberLancEfetuados()
    : TqrCustomListagemTitulosLanc(TLadoTitulos::Receber,
                                   QString::fromUtf8("CONTAS A RECEBER - LANÇAMENTOS EFETUADOS NO PERÍODO")) {}

// The second parameter is ignored; it gives this method the same signature as the other listings'
// Executar.
void TqrContasAReceberLancEfetuados::Executar(IPeriodoPtr Periodo, const QVariant&) {
    ExecutarListagemTitulos<TqrContasAReceberLancEfetuados>(std::move(Periodo));
}

TqrContasAPagarLancEfetuados::TqrContasAPagarLancEfetuados()
    : TqrCustomListagemTitulosLanc(TLadoTitulos::Pagar,
                                   QString::fromUtf8("CONTAS A PAGAR - LANÇAMENTOS EFETUADOS NO PERÍODO")) {}

void TqrContasAPagarLancEfetuados::Executar(IPeriodoPtr Periodo, const QVariant&) {
    ExecutarListagemTitulos<TqrContasAPagarLancEfetuados>(std::move(Periodo));
}
