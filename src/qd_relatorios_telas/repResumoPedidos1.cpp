#include "repResumoPedidos1.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <uUtilidadesImpressao.h>

namespace repResumoPedidos1_impl {

const char* const MascaraColuna = "###,##0.00";
const QString MascaraResumo = QStringLiteral("###,###,##0.00");

// The columns of the three totals: open, paid, cancelled.
constexpr qreal LeftValores[] = {322, 386, 450};
constexpr qreal LarguraValor = 62;

}  // namespace repResumoPedidos1_impl

using namespace repResumoPedidos1_impl;

TqrResumoPedidos1::TqrResumoPedidos1() : TqrListagemVendas(false) {
    SetTitulo(QString::fromUtf8("RELATÓRIO DE PEDIDOS - LISTAGEM"));
    qrlPeriodo->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = uResumoPedidos1::TextoPeriodo(DataIni, DataFin, Parametros);
    };
    qrlPeriodo->Font = FonteRelatorio(10, true);
    const auto valorSe = [this](const char* Status) {
        return [this, Status] {
            return Texto("STATUS").trimmed() == QLatin1String(Status)
                       ? FormatCurr(QLatin1String(MascaraColuna),
                                    qryDados.FieldByName(QStringLiteral("VALORPEDIDO")).AsCurrency())
                       : QStringLiteral("----");
        };
    };
    // Texts cut to their column, so none runs into the next.
    const auto cortado = [this](const char* Campo, int Tamanho) {
        return [this, Campo, Tamanho] { return Texto(Campo).trimmed().left(Tamanho); };
    };
    CriarColunas({{"N° PEDIDO", "NUMERO", 0, 62, "0000000000"},
                  {"CLIENTE", nullptr, 64, 132, nullptr, false, cortado("NOMECLIENTE", 24)},
                  {"EMISSÃO", "DATAEMISSAO", 198, 60, "dd/mm/yyyy"},
                  {"VENDEDOR", nullptr, 260, 60, nullptr, false, cortado("ANOME", 10)},
                  {"VR. ABERTO", "VALORPEDIDO", LeftValores[0], LarguraValor, MascaraColuna, true},
                  {"VR. PAGO", nullptr, LeftValores[1], LarguraValor, nullptr, true, valorSe("B")},
                  {"VR. CANC", nullptr, LeftValores[2], LarguraValor, nullptr, true, valorSe("C")},
                  {"SITUAÇÃO", nullptr, 522, 58, nullptr, false,
                   [this] { return uResumoPedidos1::TextoStatus(Texto("STATUS")); }},
                  {"VST", nullptr, 584, 20, nullptr, false, [] { return QString(); }},
                  {"OBSERVAÇÃO", nullptr, 608, Page.WidthPx() - 608, nullptr, false, cortado("OBSERVACAO", 20)}});
    // The empty box under "VST" is for a tick made by hand.
    qrbDetail->AddShape(qrsRectangle, 588, 4, 10, 10);
    SetExibirQtdeItens(false);
    CriarResumo();
}

void TqrResumoPedidos1::CriarResumo() {
    const auto valor = [](const ::Currency& V) { return FormatCurr(MascaraResumo, V); };
    qrbSummary->Height = 190;
    const auto rotulo = [this](const QString& Texto, qreal Left, qreal Top, qreal Largura = 180) {
        TQRLabel* l = qrbSummary->AddLabel(Texto, Left, Top, Largura);
        l->Font = FonteRelatorio(9, true);
        return l;
    };
    const auto figura = [this](qreal Left, qreal Top, qreal Largura, std::function<QString()> Texto) {
        TQRLabel* l = qrbSummary->AddLabel(QString(), Left, Top, Largura);
        l->Font = FonteRelatorio(9, true);
        l->Alignment = Qt::AlignRight;
        l->OnPrint = [Texto = std::move(Texto)](TQRCustomLabel&, QString& V) { V = Texto(); };
        return l;
    };
    rotulo(QStringLiteral("TOTAIS:"), 200, 2, 100);
    figura(LeftValores[0] - 20, 2, LarguraValor + 20, [this, valor] { return valor(FTotais.Aberto); });
    figura(LeftValores[1] - 20, 2, LarguraValor + 20, [this, valor] { return valor(FTotais.Pago); });
    figura(LeftValores[2] - 20, 2, LarguraValor + 20, [this, valor] { return valor(FTotais.Cancelado); });
    rotulo(QStringLiteral("RESUMO GERAL:"), 100, 24);
    const struct {
        const char* Rotulo;
        std::function<::Currency()> Valor;
        const char* Sinal;
        bool Traco;  // a rule above the line
    } linhas[] = {
        {"TOTAL EM ABERTO:", [this] { return FTotais.Aberto; }, "( + )", false},
        {"TOTAL PAGO:", [this] { return FTotais.Pago; }, "( + )", false},
        {"TOTAL CANCELADO:", [this] { return FTotais.Cancelado; }, "( + )", false},
        {"SUB TOTAL GERAL:", [this] { return FTotais.Aberto + FTotais.Pago + FTotais.Cancelado; }, "( = )", true},
        {"TOTAL CANCELADO:", [this] { return FTotais.Cancelado; }, "( - )", false},
        {"SUB TOTAL GERAL:", [this] { return FTotais.Aberto + FTotais.Pago; }, "( = )", true},
    };
    qreal top = 40;
    for (const auto& l : linhas) {
        if (l.Traco) {
            qrbSummary->AddShape(qrsHorLine, 240, top + 1, 200, 1);
            top += 4;
        }
        rotulo(QString::fromUtf8(l.Rotulo), 100, top, 140);
        figura(240, top, 160, [v = l.Valor, valor] { return valor(v()); });
        rotulo(QLatin1String(l.Sinal), 404, top, 40);
        top += 18;
    }
    qrlFim->Top = top + 6;
}

uRelVendas::TConsulta TqrResumoPedidos1::Consulta() const {
    return uResumoPedidos1::Consulta(DataIni, DataFin, Parametros);
}

void TqrResumoPedidos1::qrGenericoBeforePrint(bool& PrintReport) {
    FTotais = {};
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

// The sums run over every order; the synthetic kind prints none of them.
void TqrResumoPedidos1::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    FTotais.Somar(Texto("STATUS"), qryDados.FieldByName(QStringLiteral("VALORPEDIDO")).AsCurrency(),
                  qryDados.FieldByName(QStringLiteral("NVALORACRES")).AsCurrency());
    PrintBand = PrintBand && !Sintetico();
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
}

void TqrResumoPedidos1::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrResumoPedidos1 rel;
    PeriodoInformado(Periodo, rel.DataIni, rel.DataFin);
    rel.Parametros = uResumoPedidos1::LerParametros(Parametros);
    ExibirRelatorio(rel);
}
