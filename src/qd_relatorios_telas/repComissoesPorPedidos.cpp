#include "repComissoesPorPedidos.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

namespace repComissoesPorPedidos_impl {

const QString Mascara = QStringLiteral(",0.00");

// The columns of the four figures.
constexpr qreal ColA = 690, ColB = 772, ColC = 854, ColD = 936, Largura = 78;

}  // namespace repComissoesPorPedidos_impl

using namespace repComissoesPorPedidos_impl;

TqrComissoesPorPedidosAnalitico::TqrComissoesPorPedidosAnalitico() : TqrListagemVendas(true) {
    SetTitulo(QString::fromUtf8("COMISSÃO POR PEDIDO NO PERÍODO - ANALÍTICO"));
    SetExibirQtdeItens(false);
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = (Periodo ? Periodo->AsString() : QString()) + uComissoesPorPedidos::TextoFiltros(FiltrosPedidos);
    };
    // Three heading lines: the seller, the situation and the figures' halves, the columns.
    for (const auto& [texto, left, top, largura] :
         {std::tuple{"Vendedor", 0., 2., 200.}, std::tuple{"Situação", 10., 18., 200.},
          std::tuple{"Emissões", ColA, 18., 2 * Largura + 4}, std::tuple{"Devoluções", ColC, 18., 2 * Largura + 4}}) {
        TQRLabel* l = qrbColumnHeader->AddLabel(QString::fromUtf8(texto), left, top, largura);
        l->Font = FonteRelatorio(9, true);
        if (left >= ColA) l->Alignment = Qt::AlignHCenter;
    }
    const auto moeda = [this](const char* Campo, bool Devolucoes) {
        return [this, Campo, Devolucoes] {
            return Devolucao() == Devolucoes
                       ? FormatCurr(Mascara, qryDados.FieldByName(QLatin1String(Campo)).AsCurrency())
                       : QString();
        };
    };
    const auto data = [this](const char* Campo) {
        return [this, Campo] {
            const TField& f = qryDados.FieldByName(QLatin1String(Campo));
            return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), f.AsDateTime());
        };
    };
    CriarColunas({{"No. Pedido", "NUMERO", 30, 84},
                  {"Dt. Fat.", nullptr, 116, 96, nullptr, false, data("DT_FATURAMENTO")},
                  {"Dt. Pedido", nullptr, 214, 96, nullptr, false, data("DT_PEDIDO")},
                  {"Cliente", nullptr, 312, 240, nullptr, false,
                   [this] { return Texto("COD_CLIENTE").trimmed() + u' ' + Texto("NOME_CLIENTE").trimmed(); }},
                  {"Status", "DESC_STATUS", 564, 64},
                  {"Fat.", "DESC_FATURADO", 630, 40},
                  {"Valor (A)", nullptr, ColA, Largura, nullptr, true, moeda("VR_DOC", false)},
                  {"Comis.(B)", nullptr, ColB, Largura, nullptr, true, moeda("VR_COMIS_EMIT", false)},
                  {"Valor (C)", nullptr, ColC, Largura, nullptr, true, moeda("VR_DEV", true)},
                  {"Comis.(D)", nullptr, ColD, Largura, nullptr, true, moeda("VR_COMIS_DEV", true)}},
                 34);
    TQRExpr* tipo = qrbDetail->AddExpr(TQRExpression([this] { return QVariant(Texto("DESC_TIPO").trimmed()); }), 0, 1, 28);
    tipo->Font = FonteRelatorio(9);
    // The details of a return under its line.
    TQRBand* detalhes = qrbDetail->ChildBand();
    detalhes->Height = 16;
    TQRExpr* dev = detalhes->AddExpr(TQRExpression([this] {
        const TField& dh = qryDados.FieldByName(QStringLiteral("DH_DEV"));
        return QVariant(QStringLiteral("-->>   No. Dev.: ") +
                        Format(QStringLiteral("%.9d"), {qryDados.FieldByName(QStringLiteral("NUM_DEV")).AsInteger()}) +
                        QStringLiteral("   Data/Hora Dev.: ") +
                        (dh.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), dh.AsDateTime())));
    }), 116, 1, 500);
    dev->Font = FonteRelatorio(9);
    dev->Color = Qt::red;
    qrbDetail->BeforePrint = [this, antes = qrbDetail->BeforePrint, tipo, detalhes](TQRBand& B, bool& Imprimir) {
        if (antes) antes(B, Imprimir);
        const QColor cor = Devolucao() ? QColor(Qt::red) : QColor(Qt::black);
        tipo->Color = cor;
        for (TQRCustomLabel* t : TextosDetalhe()) t->Color = cor;
        detalhes->Enabled = Devolucao() && FiltrosPedidos.Detalhes;
    };
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impresso) {
        if (!Impresso) return;
        for (TTotais* t : {&FVendedor, &FGeral}) {
            if (Devolucao()) {
                t->C += qryDados.FieldByName(QStringLiteral("VR_DEV")).AsCurrency();
                t->D += qryDados.FieldByName(QStringLiteral("VR_COMIS_DEV")).AsCurrency();
            } else {
                t->A += qryDados.FieldByName(QStringLiteral("VR_DOC")).AsCurrency();
                t->B += qryDados.FieldByName(QStringLiteral("VR_COMIS_EMIT")).AsCurrency();
            }
        }
    };

    TQRBand* rodape = AddBand(rbGroupFooter, 60, QStringLiteral("qrgVendedorRodape"));
    Totalizadores(*rodape, QStringLiteral("Totalizadores do Vendedor"), FVendedor);
    rodape->AfterPrint = [this](TQRBand&, bool) { FVendedor = {}; };
    TQRGroup* vendedor = AddGroup(QStringLiteral("qrgVendedor"),
                                  [this] { return qryDados.FieldByName(QStringLiteral("VENDEDOR_ID")).Value(); }, rodape);
    vendedor->Header->Height = 18;
    vendedor->ReprintOnNewPage = true;
    TQRExpr* nome = vendedor->Header->AddExpr(TQRExpression([this] {
        return QVariant(Format(QStringLiteral("%.5d "), {qryDados.FieldByName(QStringLiteral("VENDEDOR_ID")).AsInteger()}) +
                        Format(QString::fromUtf8("%s (%%Comissão: %.2f)"),
                               {Texto("NOME_VENDEDOR").trimmed(), qryDados.FieldByName(QStringLiteral("NCOMISSAO")).AsFloat()}));
    }), 0, 2, 600);
    nome->Font = FonteRelatorio(10, true);
    TQRGroup* situacao = AddGroup(QStringLiteral("qrgSituacao"), [this] {
        return QVariant(Texto("VENDEDOR_ID") + u'|' + Texto("SITUACAO"));
    }, nullptr);
    situacao->Header->Height = 16;
    TQRExpr* s = situacao->Header->AddExpr(TQRExpression([this] {
        return QVariant(Devolucao() ? QString::fromUtf8("Devoluções") : QString::fromUtf8("Emissões"));
    }), 10, 1, 200);
    s->Font = FonteRelatorio(9, true);

    qrbSummary->Height = 64;
    qrlFim->Top = 46;
    Totalizadores(*qrbSummary, QStringLiteral("Totalizadores Gerais"), FGeral);
}

bool TqrComissoesPorPedidosAnalitico::Devolucao() { return Texto("SITUACAO").trimmed() == QLatin1String("D"); }

void TqrComissoesPorPedidosAnalitico::Totalizadores(TQRBand& Banda, const QString& Titulo, const TTotais& T) {
    const auto rotulo = [&Banda](const QString& Texto, qreal Left, qreal Top) {
        TQRLabel* l = Banda.AddLabel(Texto, Left, Top, 220);
        l->Font = FonteRelatorio(9, true);
        return l;
    };
    const auto valor = [&Banda](qreal Left, qreal Top, std::function<::Currency()> V) {
        TQRExpr* e = Banda.AddExpr(TQRExpression([V = std::move(V)] { return QVariant(FormatCurr(Mascara, V())); }),
                                   Left, Top, Largura);
        e->Font = FonteRelatorio(9, true);
        e->Alignment = Qt::AlignRight;
        return e;
    };
    rotulo(Titulo, 312, 2);
    rotulo(QStringLiteral("Total Bruto"), 470, 2);
    valor(ColA, 2, [&T] { return T.A; });
    valor(ColB, 2, [&T] { return T.B; });
    valor(ColC, 2, [&T] { return T.C; });
    valor(ColD, 2, [&T] { return T.D; });
    rotulo(QString::fromUtf8("Total Líquido (A - C)"), 470, 16);
    valor(ColA, 16, [&T] { return T.A - T.C; });
    TQRLabel* r = rotulo(QString::fromUtf8("Total Comissão Líquido (B - D)"), 470, 30);
    TQRExpr* v = valor(ColB, 30, [&T] { return T.B - T.D; });
    // Red only below zero by more than a tenth of a cent: exactly nothing stays black.
    const auto cor = [r, v, &T](TQRBand&, bool&) {
        const QColor c = (T.B - T.D).ToDouble() < -0.001 ? QColor(Qt::red) : QColor(Qt::black);
        r->Color = v->Color = c;
    };
    Banda.BeforePrint = [antes = Banda.BeforePrint, cor](TQRBand& B, bool& Imprimir) {
        if (antes) antes(B, Imprimir);
        cor(B, Imprimir);
    };
}

uRelVendas::TConsulta TqrComissoesPorPedidosAnalitico::Consulta() const { return uComissoesPorPedidos::Pedidos(DataIni, DataFin, FiltrosPedidos); }

void TqrComissoesPorPedidosAnalitico::qrGenericoBeforePrint(bool& PrintReport) {
    FVendedor = FGeral = {};
    // The returns are read in the report's own transaction, where they were filled.
    if (!IBTransactionRO.Active()) IBTransactionRO.StartTransaction();
    uComissoesPorPedidos::PreencherDevolucoes(IBTransactionRO, DataIni, DataFin);
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

void TqrComissoesPorPedidosAnalitico::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrComissoesPorPedidosAnalitico rel;
    rel.Periodo = Periodo;
    rel.FiltrosPedidos = uComissoesPorPedidos::LerFiltros(Parametros);
    rel.DataIni = VarToDateTime(Periodo->GetDataInicial());
    rel.DataFin = VarToDateTime(Periodo->GetDataFinal());
    ExibirRelatorio(rel);
}
