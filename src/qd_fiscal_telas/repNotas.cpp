/*
 * Builds the listings of the fiscal notes of a period, one base class laying out three variants
 * chosen by TLayoutNotasPeriodo. A static Visualizar creates the report, copies the request into
 * Filtro through LerPedido and hands the report to ExibirRelatorio. At the start of a run
 * qrGenericoBeforePrint zeroes the sums and prepares qryDados from Filtro. The detail band's
 * BeforePrint then adds the row to the participant, CFOP and grand totals; the footers read those
 * sums as they print, and the two group footers clear theirs afterwards. The labels hold closures
 * over the report object, so it has to outlive the printing.
 */
#include "repNotas.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmRelatorios.h>
#include <uRelatoriosProdutos.h>
#include <uUtilidadesImpressao.h>

namespace repNotas_impl {

// Where the five amounts stand: the wide layouts after the dates and the
// CFOP, the synthetic one after the supplier's name.
struct TPosicoesValores {
    // Index i means the same amount here and in titulosValores, campos and colunas below: value,
    // ICMS base, ICMS, IPI, freight. A change of order has to be made in all of them, or headings,
    // rows and totals stop agreeing.
    qreal Left[5];
    qreal Width[5];
};
// The last amount ends at 732 + 90 = 822, clear of the observation column that starts at 836.
constexpr TPosicoesValores PosicoesLargas{{336, 440, 544, 638, 732}, {100, 100, 90, 90, 90}};
// The supplier's name runs from 50 to 250, so the first amount can start at 254.
constexpr TPosicoesValores PosicoesSintetico{{254, 348, 442, 526, 610}, {90, 90, 80, 80, 90}};

// A null date prints as a blank to fill in instead of being converted.
QString TextoData(const QVariant& Data) {
    return VarIsNull(Data) ? QStringLiteral("__/__/__") : FormatDateTime(QStringLiteral("dd/mm/yy"), VarToDateTime(Data));
}

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width, bool Negrito = true) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(10, Negrito);
    return l;
}

// The text is computed when the label prints, because at construction there is no current row and
// the sums are still empty. The closure is kept in OnPrint, so whatever it refers to must live as
// long as the band.
TQRLabel* Calculado(TQRBand& Banda, qreal Left, qreal Top, qreal Width, std::function<QString()> Texto,
                    bool Negrito = true) {
    TQRLabel* l = Rotulo(Banda, QString(), Left, Top, Width, Negrito);
    l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
    return l;
}

}  // namespace repNotas_impl

using namespace repNotas_impl;

TqrCustomNotasPeriodo::TqrCustomNotasPeriodo(TLayoutNotasPeriodo Layout) : FLayout(Layout) {
    const bool sintetico = Layout == TLayoutNotasPeriodo::EntradasSintetico;
    const bool saida = Layout == TLayoutNotasPeriodo::Saidas;
    // The wide layouts reach 836 + 210 = 1046 across and need the landscape page; the synthetic
    // one ends at 610 + 90 = 700.
    if (!sintetico) {
        Page.Orientation = poLandscape;
        AjustarLargura();
    }
    PrintIfEmpty = true;
    qrbColumnHeader = AddBand(rbColumnHeader, 38, QStringLiteral("qrbColumnHeader"));
    qrlPeriodo = Rotulo(*qrbColumnHeader, QString(), 0, 1, 400);
    qrlPeriodo->Font = FonteRelatorio(11, true);
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    // The two footer bands are created before the groups because AddGroup takes its footer as an
    // argument.
    qrbRodapeParticipante = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeParticipante"));
    qrbRodapeCFOP = AddBand(rbGroupFooter, 22, QStringLiteral("qrbRodapeCFOP"));
    qrbSummary = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));

    // Reads the row that is current at the moment of the call. The closures below hold a copy of
    // it, which carries nothing but the report pointer.
    auto campo = [this](const char* Nome) { return qryDados.FieldByName(QLatin1String(Nome)).AsString(); };
    qrgCFOP = AddGroup(QStringLiteral("qrgCFOP"), [campo] { return QVariant(campo("CFOP")); }, qrbRodapeCFOP);
    qrgCFOP->ReprintOnNewPage = true;
    qrgCFOP->Header->Height = 20;
    Rotulo(*qrgCFOP->Header, QStringLiteral("CFOP:"), 0, 2, 50);
    Calculado(*qrgCFOP->Header, 50, 2, 60, [campo] { return campo("CFOP"); });
    Calculado(*qrgCFOP->Header, 114, 2, 600, [campo] { return campo("ADESCNATOPE"); });
    const char* codigo = saida ? "ACODCLIENTE" : "ACODFORNECEDOR";
    // The key is the code and not the name, so two participants with the same name keep separate
    // subtotals.
    qrgParticipante = AddGroup(QStringLiteral("qrgParticipante"),
                               [this, codigo] { return qryDados.FieldByName(QLatin1String(codigo)).Value(); },
                               qrbRodapeParticipante);
    // Code 37 prints as 00037. Code 0 gives 00000, the text the exit layout tests for to leave the
    // code blank.
    std::function<QString()> codigoParticipante = [this, codigo] {
        return FormatFloat(QStringLiteral("00000"), qryDados.FieldByName(QLatin1String(codigo)).AsInteger());
    };
    if (saida) {
        qrgParticipante->Header->Height = 18;
        Rotulo(*qrgParticipante->Header, QStringLiteral("CLIENTE:"), 20, 1, 80);
        // A sale to no registered customer: neither code nor name.
        Calculado(*qrgParticipante->Header, 100, 1, 60, [codigoParticipante] {
            const QString c = codigoParticipante();
            return c == QLatin1String("00000") ? QString() : c;
        });
        Calculado(*qrgParticipante->Header, 164, 1, 500, [campo] {
            const QString nome = campo("ANOME").trimmed();
            return nome.isEmpty() ? QStringLiteral("(CONSUMIDOR)") : nome;
        });
    } else if (!sintetico) {
        qrgParticipante->Header->Height = 18;
        Rotulo(*qrgParticipante->Header, QStringLiteral("FORNECEDOR:"), 20, 1, 100);
        Calculado(*qrgParticipante->Header, 120, 1, 60, codigoParticipante);
        Calculado(*qrgParticipante->Header, 184, 1, 400, [campo] { return campo("ARAZAOSOCIAL"); });
        Calculado(*qrgParticipante->Header, 588, 1, 300, [campo] { return campo("AFANTASIA"); });
    } else {
        // One line of sums per supplier: its footer names it.
        qrgParticipante->Header->Enabled = false;
        // This heading sits at 20 inside the CFOP header, below the CFOP's own line, so the
        // header's height grows from 20 to 38 to hold it.
        Rotulo(*qrgCFOP->Header, QStringLiteral("FORNECEDOR"), 0, 20, 120);
        qrgCFOP->Header->Height = 38;
        // The footer prints once the next supplier's row is current: it names the one the sums are of.
        Calculado(*qrbRodapeParticipante, 0, 2, 50, [this] { return FUltimoCodigo; }, false);
        Calculado(*qrbRodapeParticipante, 50, 2, 200, [this] { return FUltimoNome.left(22); }, false);
    }

    const TPosicoesValores& pos = sintetico ? PosicoesSintetico : PosicoesLargas;
    const char* titulosValores[] = {"VALOR", "BASE ICMS", "VR ICMS", "VR IPI", saida ? "VR FRETE" : "VALOR FRETE"};
    for (int i = 0; i < 5; ++i)
        Rotulo(*qrbColumnHeader, QString::fromUtf8(titulosValores[i]), pos.Left[i], 20, pos.Width[i])->Alignment =
            Qt::AlignRight;
    if (sintetico) {
        Rotulo(*qrbColumnHeader, QString::fromUtf8("Nº NOTA/SERIE"), 0, 20, 120);
        Rotulo(*qrbColumnHeader, QStringLiteral("CFOP"), 130, 20, 60);
    } else {
        // Entries without a field get a heading here; their cells are added below at the same left
        // and width, since their texts are composed or cleaned up first.
        const TColunaRelatorio colunas[] = {
            {"Nº NOTA/SERIE", nullptr, 0, 110},
            {saida ? "EMISSAO" : "EMISSÃO", "DVENDA", 114, 80, "dd/mm/yyyy"},
            {saida ? "DATA SAÍDA" : "ENTRADA", "DENTSAID", 198, 80, "dd/mm/yyyy"},
            {"CFOP", "CFOP", 282, 50},
            {"OBSERVACAO", nullptr, 836, 210},
        };
        AdicionarColunas(qryDados, *qrbColumnHeader, 20, *qrbDetail, 10, colunas);
        // The observation is a text blob: its text, on the line's one row.
        Calculado(*qrbDetail, 836, 1, 210, [campo] { return campo("AOBSERVACAO").simplified(); }, false);
        Calculado(*qrbDetail, 0, 1, 110,
                  [campo] { return campo("DOCUMENTO") + QLatin1Char('/') + campo("SERIE"); }, false);
        const char* campos[] = {"VALOR_CONTABIL", "BASE_ICMS", "VALOR_ICMS", "VALOR_IPI", "VALOR_FRETE"};
        // The closure copies the pointer to the field name: the array is gone when the label
        // prints, the string literal is not.
        for (int i = 0; i < 5; ++i)
            Calculado(*qrbDetail, pos.Left[i], 1, pos.Width[i],
                      [this, c = campos[i]] { return TextoValor(qryDados.FieldByName(QLatin1String(c)).AsCurrency()); },
                      false)
                ->Alignment = Qt::AlignRight;
    }
    // Every row counts in the sums, also where the synthetic layout prints none.
    qrbDetail->BeforePrint = [this, sintetico, codigoParticipante, campo](TQRBand&, bool& Imprimir) {
        Acumular();
        if (!sintetico) return;
        // Remembered for the supplier's footer; the row itself is then suppressed, which leaves
        // one printed line per supplier.
        FUltimoCodigo = codigoParticipante();
        FUltimoNome = campo("ARAZAOSOCIAL");
        Imprimir = false;
    };
    // The synthetic layout's label is passed but not drawn on this band, as LinhaSomas leaves it
    // out.
    LinhaSomas(*qrbRodapeParticipante, sintetico ? QStringLiteral("SUBTOTAL:")
                                                 : (saida ? QStringLiteral("SUBTOTAL CLIENTE:")
                                                          : QStringLiteral("SUBTOTAL FORNECEDOR:")),
               2, FParticipante);
    LinhaSomas(*qrbRodapeCFOP, QStringLiteral("SUBTOTAL:"), 3, FCFOP);
    LinhaSomas(*qrbSummary, QStringLiteral("TOTAL:"), 4, FTotal);
}

// Somas is captured by reference, so it has to be a member of the report, and the cells show its
// value at the moment the band prints. The parameter's trailing underscore keeps the helper
// function Rotulo reachable in the body. The label ends just before the first amount: in the wide
// layout it starts at 336 - 200 = 136 and ends at 136 + 196 = 332.
void TqrCustomNotasPeriodo::LinhaSomas(TQRBand& Banda, const QString& Rotulo_, qreal Top, TSomas& Somas) {
    const bool sintetico = FLayout == TLayoutNotasPeriodo::EntradasSintetico;
    const TPosicoesValores& pos = sintetico ? PosicoesSintetico : PosicoesLargas;
    // The synthetic supplier line starts with the supplier; its label goes before the sums.
    if (!(sintetico && &Banda == qrbRodapeParticipante))
        Rotulo(Banda, Rotulo_, pos.Left[0] - 200, Top, 196)->Alignment = Qt::AlignRight;
    // Pointers to members let one loop serve the five sums, in the order of the column positions.
    Currency TSomas::* colunas[] = {&TSomas::Valor, &TSomas::Base, &TSomas::Icms, &TSomas::Ipi, &TSomas::Frete};
    for (int i = 0; i < 5; ++i)
        Calculado(Banda, pos.Left[i], Top, pos.Width[i], [&Somas, c = colunas[i]] { return TextoValor(Somas.*c); },
                  !(sintetico && &Banda == qrbRodapeParticipante))
            ->Alignment = Qt::AlignRight;
    // A footer's sums start again with the next group.
    if (&Somas != &FTotal) Banda.AfterPrint = [&Somas](TQRBand&, bool) { Somas = TSomas(); };
}

// Runs once per detail row. A row of value 100 adds 100 at all three levels; the levels differ in
// when they are cleared, the first two after their footers and the grand total at the start of a
// run.
void TqrCustomNotasPeriodo::Acumular() {
    auto valor = [this](const char* Campo) { return qryDados.FieldByName(QLatin1String(Campo)).AsCurrency(); };
    // The values are matched to the members of TSomas by position, so this order must follow the
    // declaration.
    const TSomas linha{valor("VALOR_CONTABIL"), valor("BASE_ICMS"), valor("VALOR_ICMS"), valor("VALOR_IPI"),
                       valor("VALOR_FRETE")};
    for (TSomas* s : {&FParticipante, &FCFOP, &FTotal}) {
        s->Valor = s->Valor + linha.Valor;
        s->Base = s->Base + linha.Base;
        s->Icms = s->Icms + linha.Icms;
        s->Ipi = s->Ipi + linha.Ipi;
        s->Frete = s->Frete + linha.Frete;
    }
}

void TqrCustomNotasPeriodo::qrGenericoBeforePrint(bool& PrintReport) {
    // Without this a second run of the same object would start from the grand total of the first.
    FParticipante = FCFOP = FTotal = TSomas();
    PrepararNotasPeriodo(qryDados, FLayout, Filtro);
    // The two-argument form of arg replaces both marks in one pass, so the text of the first date
    // is not searched for marks.
    qrlPeriodo->Caption =
        QString::fromUtf8("Período de %1 a %2").arg(TextoData(Filtro.DataIni), TextoData(Filtro.DataFin));
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

// The names of the participant and date-choice keys come from the caller because entries and exits
// use different ones. A key absent from the request reads as an empty text, 0 or false. The
// request's title replaces the one set in the constructor.
void TqrCustomNotasPeriodo::LerPedido(const TPedidoRelatorio& Pedido, const QString& Participante,
                                      const QString& PorData) {
    const QVariantMap& p = Pedido.Parametros;
    SetTitulo(Pedido.Titulo);
    Filtro.CFOPs = p.value(QStringLiteral("CFOPs")).toString();
    Filtro.DataIni = p.value(QStringLiteral("DataIni"));
    Filtro.DataFin = p.value(QStringLiteral("DataFin"));
    Filtro.TiposDoc = p.value(QStringLiteral("TiposDoc")).toInt();
    Filtro.Participante = p.value(Participante).toInt();
    Filtro.PorDataEntSai = p.value(PorData).toBool();
}

TqrNotas::TqrNotas() : TqrCustomNotasPeriodo(TLayoutNotasPeriodo::Entradas) {
    SetTitulo(QString::fromUtf8("RELAÇÃO DE NOTAS ENTRADA - Por Data de Emissão"));
}

// The report lives on this stack frame, so the request has to be read before ExibirRelatorio and
// nothing may refer to the report after the return.
void TqrNotas::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrNotas r;
    r.LerPedido(Pedido, QStringLiteral("Fornecedor"), QStringLiteral("PorDataEntrada"));
    ExibirRelatorio(r, true);
}

TqrNotas_Sintetico::TqrNotas_Sintetico() : TqrCustomNotasPeriodo(TLayoutNotasPeriodo::EntradasSintetico) {
    SetTitulo(QString::fromUtf8("RELAÇÃO DE NOTAS ENTRADA - Por Data de Emissão"));
}

void TqrNotas_Sintetico::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrNotas_Sintetico r;
    r.LerPedido(Pedido, QStringLiteral("Fornecedor"), QStringLiteral("PorDataEntrada"));
    ExibirRelatorio(r, true);
}

TqrNotasSaida::TqrNotasSaida() : TqrCustomNotasPeriodo(TLayoutNotasPeriodo::Saidas) {
    SetTitulo(QString::fromUtf8("RELAÇÃO DE NOTAS SAIDA - Por Data de Emissão"));
}

void TqrNotasSaida::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrNotasSaida r;
    r.LerPedido(Pedido, QStringLiteral("Cliente"), QStringLiteral("PorDataSaida"));
    ExibirRelatorio(r, true);
}
