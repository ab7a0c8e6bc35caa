#include "repListagemPedidos.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmVendedores.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

namespace repListagemPedidos_impl {

const char* const MascaraPedidos = ",0.00";

// Zero amounts print as "-".
QString SemZero(const QString& Texto) {
    return Texto == QLatin1String("0") || Texto == QLatin1String("0,00") ? QStringLiteral("-") : Texto;
}

}  // namespace repListagemPedidos_impl

using namespace repListagemPedidos_impl;

TqrCustomListagemPedidos::TqrCustomListagemPedidos(bool Faturados, bool Sintetico)
    : TqrListagemVendas(true), FFaturados(Faturados), FSintetico(Sintetico) {
    qrlPeriodo->Caption = QStringLiteral("Período de %s a %s");
    qrbInfoComplementar->Height = 34;
    TQRLabel* filtros = qrbInfoComplementar->AddLabel(QString(), 0, 17, Page.WidthPx());
    filtros->Font = FonteRelatorio(9);
    filtros->OnPrint = [this](TQRCustomLabel&, QString& V) { V = TextoFiltros(); };
    const std::initializer_list<TSomaListagem> somas = {{"VR_MERC", 434, 80},     {"VR_FRETE", 516, 50},
                                                        {"VALORPEDIDO", 558, 84}, {"VR_PED_SEM_IPI", 644, 74},
                                                        {"NVALORACRES", 710, 60}, {"NVALORDESC", 772, 60}};
    const auto semZero = [this](const char* Campo) {
        return [this, Campo] {
            return SemZero(FormatFloat(QLatin1String(MascaraPedidos),
                                       qryDados.FieldByName(QLatin1String(Campo)).AsFloat()));
        };
    };
    if (Sintetico) {
        CriarColunas({{"Data", "DATA", 0, 80, "dd/mm/yyyy"},
                      {"Tipo", nullptr, 84, 70, nullptr, false,
                       [this] { return uRelPedidos::TextoTipoPedido(Texto("TIPO").trimmed()); }},
                      {"Qtde", "QUANT", 158, 50, "0", true},
                      {"Vr. Bruto", "VR_MERC", 444, 70, MascaraPedidos, true},
                      {"Frete", nullptr, 516, 50, nullptr, true, semZero("VR_FRETE")},
                      {"c/ IPI", "VALORPEDIDO", 568, 74, MascaraPedidos, true},
                      {"Vr. Pedido", "VR_PED_SEM_IPI", 644, 74, MascaraPedidos, true},
                      {"Acres", nullptr, 720, 50, nullptr, true, semZero("NVALORACRES")},
                      {"Vr. Desc", nullptr, 772, 60, nullptr, true, semZero("NVALORDESC")}});
        CriarTotais(QStringLiteral("Total Geral:"), somas, 220);
        return;
    }
    CriarColunas({{"Número", nullptr, 0, 64, nullptr, false,
                   [this] {
                       return Format(QStringLiteral("%.10d"), {qryDados.FieldByName(QStringLiteral("NUMERO")).AsInteger()});
                   }},
                  {"Cliente", nullptr, 66, 180, nullptr, false,
                   [this] {
                       const TField& c = qryDados.FieldByName(QStringLiteral("CLIENTE_ID"));
                       return (c.IsNull() ? QStringLiteral("     ") : Format(QStringLiteral("%.5d"), {c.AsInteger()})) +
                              u' ' + Texto("NOMECLIENTE").trimmed();
                   }},
                  {"CF/NF", "DOCUMENTO", 248, 70},
                  {"Vendedor", nullptr, 320, 62, nullptr, false,
                   [this] { return Texto("NOME_VENDEDOR").trimmed().left(11); }},
                  {"Status", nullptr, 384, 58, nullptr, false,
                   [this] {
                       if (Texto("TIPO").trimmed() == QLatin1String("O")) return QStringLiteral("-");
                       const QString s = Texto("STATUS").trimmed();
                       for (int i = 0; i < TStatusPedido::Count(); ++i)
                           if (TStatusPedido::Codigo(i) == s) return TStatusPedido::Descricao(i).left(9);
                       return s;
                   }},
                  {"Vr. Bruto", "VR_MERC", 444, 70, MascaraPedidos, true},
                  {"Frete", nullptr, 516, 50, nullptr, true, semZero("VR_FRETE")},
                  {"c/ IPI", "VALORPEDIDO", 568, 74, MascaraPedidos, true},
                  {"Vr. Pedido", "VR_PED_SEM_IPI", 644, 74, MascaraPedidos, true},
                  {"Acres", nullptr, 720, 50, nullptr, true, semZero("NVALORACRES")},
                  {"Vr. Desc", nullptr, 772, 60, nullptr, true, semZero("NVALORDESC")},
                  {"%", nullptr, 834, 34, nullptr, true,
                   [this] {
                       return SemZero(FormatFloat(QStringLiteral(",0.##"),
                                                  qryDados.FieldByName(QStringLiteral("PERCENTUALDESCONTO")).AsFloat()));
                   }},
                  {"Forma Pgto", "DESC_FORMA_PGTO", 870, 90}});
    CriarGrupo(QStringLiteral("qrgData"), "DATA", {{"", "DATA", 0, 100, "dd/mm/yyyy"}}, QStringLiteral("Total no dia:"),
               somas, 220);
    CriarGrupo(QStringLiteral("qrgTipoPedido"), "TIPO",
               {{"", nullptr, 20, 100, nullptr, false,
                 [this] { return uRelPedidos::TextoTipoPedido(Texto("TIPO").trimmed()); }}},
               QStringLiteral("Subtotal:"), somas, 220);
    CriarTotais(QStringLiteral("Total Geral:"), somas, 220);
}

// Cancelled orders print in red; they stay in every sum.
void TqrCustomListagemPedidos::qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) {
    TqrListagemVendas::qrbDetailBeforePrint(Sender, PrintBand);
    if (FSintetico) return;
    const bool cancelado = Texto("STATUS").trimmed() == QLatin1String("C");
    for (TQRCustomLabel* t : TextosDetalhe()) t->Color = cancelado ? QColor(Qt::red) : QColor(Qt::black);
}

uRelVendas::TConsulta TqrCustomListagemPedidos::Consulta() const {
    return uRelPedidos::ListagemPedidos(FFaturados, DataIni, DataFin, FiltrosPedidos, FSintetico);
}

QString TqrCustomListagemPedidos::TextoFiltros() const {
    QStringList itens;
    QString nome;
    const auto& f = FiltrosPedidos;
    if (!f.Cliente.isNull() && TClientes::ObterNome(f.Cliente.toInt(), nome))
        itens << Format(QStringLiteral("Cliente: %.5d-%s"), {f.Cliente.toInt(), nome.trimmed()});
    if (!f.Vendedor.isNull() && TVendedores::ObterNome(f.Vendedor, nome))
        itens << Format(QStringLiteral("Vendedor: %.5d-%s"), {f.Vendedor.toInt(), nome.trimmed()});
    if (!f.Tipo.isNull()) {
        const QString t = f.Tipo.toString();
        itens << QStringLiteral("Tipo: ") + (t == QLatin1String("S") ? QStringLiteral("DAV-OS")
                                                                     : t == QLatin1String("O")
                                                                           ? QStringLiteral("DAV-ORC")
                                                                           : uRelPedidos::TextoTipoPedido(t));
    }
    if (!f.Status.isEmpty()) {
        QStringList d;
        for (const QString& s : f.Status)
            for (int i = 0; i < TStatusPedido::Count(); ++i)
                if (TStatusPedido::Codigo(i) == s) d << TStatusPedido::Descricao(i);
        itens << QStringLiteral("Status: (") + d.join(QStringLiteral(", ")) + u')';
    }
    if (!f.StatusFaturamento.isNull()) {
        const int s = f.StatusFaturamento.toInt();
        itens << QStringLiteral("Status Fat: ") +
                     (s == 1 ? QStringLiteral("Ag. Faturamento") : s == 2 ? QStringLiteral("Faturados") : QStringLiteral("Todos"));
    }
    return QStringLiteral("Filtros: ") + itens.join(QStringLiteral("; "));
}

void TqrCustomListagemPedidos::Exibir(const QString& Titulo, const IPeriodoPtr& Periodo, const QVariant& Filtros) {
    SetTitulo(Titulo);
    DataIni = VarToDateTime(Periodo->GetDataInicial());
    DataFin = VarToDateTime(Periodo->GetDataFinal());
    FiltrosPedidos = uRelPedidos::LerFiltros(Filtros);
    ExibirRelatorio(*this);
}

TqrListagemPedidosEmitidosPeriodo::TqrListagemPedidosEmitidosPeriodo() : TqrCustomListagemPedidos(false, false) {}
void TqrListagemPedidosEmitidosPeriodo::Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros) {
    TqrListagemPedidosEmitidosPeriodo r;
    r.Exibir(QString::fromUtf8("LISTAGEM DE PEDIDOS EMITIDOS NO PERIODO (ANALÍTICO)"), Periodo, Filtros);
}
TqrListagemPedidosFaturadosPeriodo::TqrListagemPedidosFaturadosPeriodo() : TqrCustomListagemPedidos(true, false) {}
void TqrListagemPedidosFaturadosPeriodo::Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros) {
    TqrListagemPedidosFaturadosPeriodo r;
    r.Exibir(QString::fromUtf8("LISTAGEM DE PEDIDOS FATURADOS NO PERIODO (ANALÍTICO)"), Periodo, Filtros);
}
TqrListagemPedidosEmitidosPeriodoSintetico::TqrListagemPedidosEmitidosPeriodoSintetico()
    : TqrCustomListagemPedidos(false, true) {}
void TqrListagemPedidosEmitidosPeriodoSintetico::Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros) {
    TqrListagemPedidosEmitidosPeriodoSintetico r;
    r.Exibir(QString::fromUtf8("LISTAGEM DE PEDIDOS EMITIDOS NO PERIODO (SINTÉTICO)"), Periodo, Filtros);
}
TqrListagemPedidosFaturadosPeriodoSintetico::TqrListagemPedidosFaturadosPeriodoSintetico()
    : TqrCustomListagemPedidos(true, true) {}
void TqrListagemPedidosFaturadosPeriodoSintetico::Executar(const IPeriodoPtr& Periodo, const QVariant& Filtros) {
    TqrListagemPedidosFaturadosPeriodoSintetico r;
    r.Exibir(QString::fromUtf8("LISTAGEM DE PEDIDOS FATURADOS NO PERIODO (SINTÉTICO)"), Periodo, Filtros);
}
