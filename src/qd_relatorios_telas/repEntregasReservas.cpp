#include "repEntregasReservas.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>

namespace uer = uRelEntregasReservas;

namespace repEntregasReservas_impl {

const char* const MascaraValor = "##,###,##0.00";

// A code of digits left-padded with zeros to Casas; any other as stored.
QString Zeros(const QString& Codigo, int Casas) {
    const QString c = Codigo.trimmed();
    bool numero = false;
    const qlonglong v = c.toLongLong(&numero);
    return numero ? QStringLiteral("%1").arg(v, Casas, 10, QLatin1Char('0')) : c;
}

QString DataHora(const TField& Campo, const char* Mascara) {
    return Campo.IsNull() ? QString() : FormatDateTime(QLatin1String(Mascara), Campo.AsDateTime());
}

void Periodo(TqrListagemVendas& R, const IPeriodoPtr& P) {
    R.DataIni = VarToDateTime(P->GetDataInicial());
    R.DataFin = VarToDateTime(P->GetDataFinal());
}

}  // namespace repEntregasReservas_impl

namespace rer = repEntregasReservas_impl;

// ---- products sold per customer -------------------------------------------

TqrVendasProdutosPorCliente::TqrVendasProdutosPorCliente() : TqrListagemVendas(true) {
    SetTitulo(QStringLiteral("VENDAS DE PRODUTOS POR CLIENTE"));
    qrbInfoComplementar->Height = 34;
    TQRLabel* filtros = qrbInfoComplementar->AddLabel(QString(), 0, 17, Page.WidthPx());
    filtros->Font = FonteRelatorio(9);
    filtros->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = Cliente.isNull() ? QStringLiteral("Filtros:") : QStringLiteral("Filtros: Cliente: ") + Cliente.toString();
    };
    TQRLabel* cliente = qrbColumnHeader->AddLabel(QStringLiteral("Cliente"), 0, 2, 200);
    cliente->Font = FonteRelatorio(9, true);
    CriarColunas({{"Código", nullptr, 0, 56, nullptr, false, [this] { return rer::Zeros(Texto("ACODPRODUTO"), 5); }},
                  {"Referência", "AREFERENCIA", 60, 90},
                  {"Descrição", "ADESCRICAO", 154, 300},
                  {"Unid.", "AUNIDADE", 458, 40},
                  {"Qtde.", "NQTDE", 500, 66, "#,##0.###", true},
                  {"Vr. Unitário", "NPRECO", 570, 96, rer::MascaraValor, true},
                  {"Vr. SubTotal", "NSUBTOTAL", 670, 100, rer::MascaraValor, true},
                  {"Vr. Desconto", "NVALORDESC", 774, 100, rer::MascaraValor, true},
                  {"Vr Total", "VR_LIQ", 878, 100, rer::MascaraValor, true}},
                 18);
    const std::initializer_list<TSomaListagem> somas = {{"VR_LIQ", 858, 120}};
    CriarGrupo(QStringLiteral("qrgCliente"), "ACODCLIENTE",
               {{"", nullptr, 0, 600, nullptr, false,
                 [this] {
                     const QString c = Texto("ACODCLIENTE").trimmed();
                     return (c.isEmpty() ? QString() : c.rightJustified(6, u'0') + u' ') +
                            Texto("NOME_CLIENTE").trimmed();
                 }}},
               QStringLiteral("Total do Cliente:"), somas, 660);
    CriarTotais(QStringLiteral("Total Geral:"), somas, 660);
}

uRelVendas::TConsulta TqrVendasProdutosPorCliente::Consulta() const {
    return uer::VendasProdutosPorCliente(DataIni, DataFin, Cliente);
}

void TqrVendasProdutosPorCliente::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrVendasProdutosPorCliente rel;
    rer::Periodo(rel, Periodo);
    const QVariant c = Parametros.toList().value(0);
    if (!c.isNull() && c.toLongLong() != 0) rel.Cliente = c.toLongLong();
    ExibirRelatorio(rel);
}

// ---- reservations per order -----------------------------------------------

TqrReservasPorPedidoDeVenda::TqrReservasPorPedidoDeVenda() : TqrListagemVendas(false) {
    SetTitulo(QString::fromUtf8("RELAÇÃO DE RESERVAS POR PEDIDO DE VENDA"));
    qrbInfoComplementar->Enabled = false;
    for (const auto& [titulo, left, largura] : {std::tuple{"Nº DAV/PV/OS", 0, 130}, std::tuple{"Emissão", 134, 70},
                                                 std::tuple{"Cliente", 208, 300}, std::tuple{"Vendedor", 512, 200}}) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(titulo), left, 2, largura);
        t->Font = FonteRelatorio(9, true);
    }
    CriarColunas({{"Código", nullptr, 20, 56, nullptr, false, [this] { return rer::Zeros(Texto("ACODPRODUTO"), 5); }},
                  {"Referência", "AREFERENCIA", 80, 90},
                  {"Descrição", "ADESCRICAO", 174, 330},
                  {"UN", "AUNIDADE", 508, 30},
                  {"Qtd Ped", "QUANT_PED", 542, 80, "#0.###", true},
                  {"Qtd Res", "QUANT_RES", 626, 80, "#0.###", true}},
                 18);
    // The group breaks on the number alone, as the orders are sorted.
    TQRGroup* g = CriarGrupo(
        QStringLiteral("qrgPedido"), "NUMERO",
        {{"", nullptr, 0, 130, nullptr, false,
          [this] {
              return Format(QStringLiteral("%s %.10d"),
                            {Texto("TIPO").trimmed(), qryDados.FieldByName(QStringLiteral("NUMERO")).AsInteger()});
          }},
         {"", "DATAEMISSAO", 134, 70, "dd/mm/yy"},
         {"", nullptr, 208, 300, nullptr, false,
          [this] { return Texto("CLIENTE_ID").trimmed() + QStringLiteral(" - ") + Texto("NOMECLIENTE").trimmed(); }},
         {"", nullptr, 512, 200, nullptr, false,
          [this] {
              return Format(QStringLiteral("%.3d"), {qryDados.FieldByName(QStringLiteral("VENDEDOR_ID")).AsInteger()}) +
                     u' ' + Texto("ANOME").trimmed();
          }}},
        QString(), {}, 0);
    g->FooterBand->Height = 4;
}

uRelVendas::TConsulta TqrReservasPorPedidoDeVenda::Consulta() const {
    return uer::ReservasPorPedido(Tipo, Numero, SomenteDiferencas, Config && Config->GetReservarPedidoNoSalvar());
}

void TqrReservasPorPedidoDeVenda::ExecutarTodos(bool SomenteDiferencas) {
    TqrReservasPorPedidoDeVenda rel;
    rel.SomenteDiferencas = SomenteDiferencas;
    ExibirRelatorio(rel);
}

void TqrReservasPorPedidoDeVenda::ExecutarPedido(const QString& Tipo, const QString& Numero, bool SomenteDiferencas) {
    TqrReservasPorPedidoDeVenda rel;
    rel.Tipo = Tipo;
    rel.Numero = Numero.trimmed().toLongLong();
    rel.SomenteDiferencas = SomenteDiferencas;
    ExibirRelatorio(rel);
}

// ---- delivery listings ----------------------------------------------------

TqrCustomListagemEntregas::TqrCustomListagemEntregas(bool PorEntregador) : TqrListagemVendas(true) {
    FiltrosEntregas.PorEntregador = PorEntregador;
    const auto entregador = [this] {
        return Format(QStringLiteral("%.3d-%s"), {qryDados.FieldByName(QStringLiteral("ENTREGADOR_ID")).AsInteger(),
                                                  Texto("ANOME").trimmed()});
    };
    const auto modelo = [this] {
        // An unknown model stops the printing with the code book's message.
        const QString m = Texto("MODELO").trimmed();
        return m.isEmpty() ? QString() : TModelosDocFiscal::SiglaDoCodigo(m);
    };
    const auto caixa = [this] {
        const TField& c = qryDados.FieldByName(QStringLiteral("CAIXA_ID"));
        return c.IsNull() ? QString() : Format(QStringLiteral("%.3d"), {c.AsInteger()});
    };
    const auto numero = [this] { return Format(QStringLiteral("%.6d"), {qryDados.FieldByName(QStringLiteral("NUMERO")).AsInteger()}); };
    TQRLabel* cabecalho = qrbColumnHeader->AddLabel(QString::fromUtf8(PorEntregador ? "Entregador" : "Data"), 0, 2, 200);
    cabecalho->Font = FonteRelatorio(9, true);
    if (PorEntregador)
        CriarColunas({{"Número", nullptr, 20, 60, nullptr, false, numero},
                      {"Data", nullptr, 84, 120, nullptr, false,
                       [this] { return rer::DataHora(qryDados.FieldByName(QStringLiteral("DH_CRIACAO")), "dd/mm/yyyy hh:nn"); }},
                      {"Status", nullptr, 208, 110, nullptr, false, [this] { return Texto("DESC_STATUS").trimmed(); }},
                      {"Caixa", nullptr, 322, 44, nullptr, false, caixa},
                      {"No. Cupom", "DOCUMENTO", 370, 90},
                      {"Modelo", nullptr, 464, 60, nullptr, false, modelo},
                      {"Série", "SERIE", 528, 150},
                      {"Observação", "OBSERVACOES", 682, 300}},
                     18);
    else
        CriarColunas({{"Número", nullptr, 20, 60, nullptr, false, numero},
                      {"Entregador", nullptr, 84, 200, nullptr, false, entregador},
                      {"Status", nullptr, 288, 110, nullptr, false, [this] { return Texto("DESC_STATUS").trimmed(); }},
                      {"Caixa", nullptr, 402, 44, nullptr, false, caixa},
                      {"No. Cupom", "DOCUMENTO", 450, 90},
                      {"Modelo", nullptr, 544, 60, nullptr, false, modelo},
                      {"Série", "SERIE", 608, 150},
                      {"Observação", "OBSERVACOES", 762, 220}},
                     18);
    TQRGroup* g =
        PorEntregador
            ? CriarGrupo(QStringLiteral("qrgEntregador"), "ANOME", {{"", nullptr, 0, 400, nullptr, false, entregador}},
                         QString(), {}, 20, [this] { return QStringLiteral("Qtde: %1").arg(FQtde); })
            : CriarGrupo(QStringLiteral("qrgData"), "DH_CRIACAO", {{"", "DH_CRIACAO", 0, 120, "dd/mm/yyyy"}}, QString(),
                         {}, 20, [this] { return QStringLiteral("Qtde: %1").arg(FQtde); });
    g->FooterBand->AfterPrint = [this](TQRBand&, bool) { FQtde = 0; };
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (Impressa) ++FQtde;
    };
}

uRelVendas::TConsulta TqrCustomListagemEntregas::Consulta() const {
    return uer::ListagemEntregas(DataIni, DataFin, FiltrosEntregas);
}

void TqrCustomListagemEntregas::qrGenericoBeforePrint(bool& PrintReport) {
    FQtde = 0;
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

template <class R>
void TqrCustomListagemEntregas::Exibir(const QString& Titulo, const IPeriodoPtr& Periodo, const QVariant& Parametros) {
    R rel;
    rel.SetTitulo(Titulo);
    rer::Periodo(rel, Periodo);
    const bool porEntregador = rel.FiltrosEntregas.PorEntregador;
    rel.FiltrosEntregas = uer::LerFiltrosListagem(Parametros);
    rel.FiltrosEntregas.PorEntregador = porEntregador;
    ExibirRelatorio(rel);
}

TqrListagemEntregasPorData::TqrListagemEntregasPorData() : TqrCustomListagemEntregas(false) {}

void TqrListagemEntregasPorData::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrListagemEntregasPorData>(QStringLiteral("LISTAGEM DAS ENTREGAS POR DATA"), Periodo, Parametros);
}

TqrListagemEntregasPorEntregador::TqrListagemEntregasPorEntregador() : TqrCustomListagemEntregas(true) {}

void TqrListagemEntregasPorEntregador::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    Exibir<TqrListagemEntregasPorEntregador>(QStringLiteral("LISTAGEM DAS ENTREGAS POR ENTREGADOR"), Periodo,
                                             Parametros);
}

// ---- deliveries by orders -------------------------------------------------

TqrEntregasPorPedidos::TqrEntregasPorPedidos() : TqrListagemVendas(true) {
    SetTitulo(QStringLiteral("ENTREGAS POR PEDIDOS"));
    SetExibirQtdeItens(false);
    qrbColumnHeader->Height = 52;
    for (const auto& [titulo, left, topo] :
         {std::tuple{"Tipo de Entrega", 0, 2}, std::tuple{"Entregador", 20, 18}, std::tuple{"Entregas", 40, 34}}) {
        TQRLabel* t = qrbColumnHeader->AddLabel(QString::fromUtf8(titulo), left, topo, 200);
        t->Font = FonteRelatorio(9, true);
    }
    const auto texto = [this](const char* Campo) { return [this, Campo] { return Texto(Campo).trimmed(); }; };
    const auto dataHora = [this](const char* Campo) {
        return [this, Campo] { return rer::DataHora(qryDados.FieldByName(QLatin1String(Campo)), "dd/mm/yy hh:nn:ss"); };
    };
    // A group's footer prints once the next row is read: the texts it names
    // are kept as the header prints.
    TQRGroup* gTipo = CriarGrupo(QStringLiteral("qrgTipoEntrega"), "TIPO_ENTREGA",
                                 {{"", nullptr, 0, 400, nullptr, false, texto("DESCR_TIPO_ENTREGA")}}, QString(), {}, 0,
                                 [this] { return QStringLiteral("Qtde Entregas (%1): %2").arg(FTextoTipo).arg(FQtdeTipo); });
    gTipo->ReprintOnNewPage = false;
    gTipo->Header->AfterPrint = [this](TQRBand&, bool) { FTextoTipo = Texto("DESCR_TIPO_ENTREGA").trimmed(); };
    gTipo->FooterBand->AfterPrint = [this](TQRBand&, bool) { FQtdeTipo = 0; };
    TQRGroup* gEntregador =
        CriarGrupo(QStringLiteral("qrgEntregador"), "ENTREGADOR", {{"", nullptr, 20, 400, nullptr, false, texto("ENTREGADOR")}}, QString(), {}, 20,
                   [this] {
                       return QStringLiteral("Qtde Entregas (%1): %2").arg(FTextoEntregador).arg(FQtdeEntregador);
                   });
    gEntregador->Header->AfterPrint = [this](TQRBand&, bool) {
        FTextoEntregador = Texto("ENTREGADOR").trimmed();
    };
    gEntregador->FooterBand->AfterPrint = [this](TQRBand&, bool) { FQtdeEntregador = 0; };
    // The counts name their group in full.
    for (TQRGroup* g : {gTipo, gEntregador}) g->FooterBand->Controls().front()->Width = 600;
    TQRBand* titulos = gEntregador->Header->ChildBand();
    titulos->Height = 17;
    struct TTitulo {
        const char* Texto;
        qreal Left, Width;
        bool Direita = false;
    };
    constexpr TTitulo Titulos[] = {{"Número", 40, 80},       {"Status", 124, 100},        {"PDV", 228, 36},
                                   {"Dt Criação", 268, 130}, {"Dt Saída", 402, 130},      {"Dt Conclusão", 536, 130},
                                   {"Vr. Troco", 670, 70, true}, {"Vr. Receb.", 744, 80, true}, {"Observações", 830, 150}};
    for (const TTitulo& t : Titulos) {
        TQRLabel* l = titulos->AddLabel(QString::fromUtf8(t.Texto), t.Left, 1, t.Width);
        l->Font = FonteRelatorio(9, true);
        if (t.Direita) l->Alignment = Qt::AlignRight;
    }
    for (const TColunaListagem& c : std::initializer_list<TColunaListagem>{
             {"", nullptr, 40, 80, nullptr, false,
              [this] { return Format(QStringLiteral("%.9d"), {qryDados.FieldByName(QStringLiteral("NUMERO")).AsInteger()}); }},
             {"", nullptr, 124, 100, nullptr, false, texto("DESCR_STATUS_ENTREGA")},
             {"", nullptr, 228, 36, nullptr, false,
              [this] {
                  const TField& c = qryDados.FieldByName(QStringLiteral("CAIXA_ID"));
                  return c.IsNull() ? QString() : Format(QStringLiteral("%.3d"), {c.AsInteger()});
              }},
             {"", nullptr, 268, 130, nullptr, false, dataHora("DH_CRIACAO")},
             {"", nullptr, 402, 130, nullptr, false, dataHora("DH_SAIDA")},
             {"", nullptr, 536, 130, nullptr, false, dataHora("DH_CONCLUSAO")},
             {"", "VR_TROCO", 670, 70, ",0.00", true},
             {"", "VR_A_RECEBER", 744, 80, ",0.00", true},
             {"", nullptr, 830, 150, nullptr, false, texto("OBSERVACOES")}}) {
        TQRCustomLabel* v =
            c.Campo ? static_cast<TQRCustomLabel*>(qrbDetail->AddDBText(qryDados, QLatin1String(c.Campo), c.Left, 1, c.Width))
                    : qrbDetail->AddExpr(TQRExpression([f = c.Texto] { return QVariant(f()); }), c.Left, 1, c.Width);
        v->Font = FonteRelatorio(9);
        if (c.Mascara) v->Mask = QLatin1String(c.Mascara);
        if (c.Direita) v->Alignment = Qt::AlignRight;
    }
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        ++FQtdeTipo;
        ++FQtdeEntregador;
        ++FQtdeTotal;
    };
    FPedido = qrbDetail->ChildBand();
    FPedido->Height = 34;
    constexpr TTitulo Pedido[] = {{"Pedido -->", 40, 80},   {"Número", 124, 140},    {"Cliente", 268, 250},
                                  {"Dt Emissão", 522, 130}, {"Corretor", 656, 100}, {"Vendedor", 760, 100},
                                  {"Status", 864, 110}};
    for (const TTitulo& t : Pedido) {
        TQRLabel* l = FPedido->AddLabel(QString::fromUtf8(t.Texto), t.Left, 1, t.Width);
        l->Font = FonteRelatorio(8, true);
    }
    TQRLabel* valor = FPedido->AddLabel(QStringLiteral("Valor"), 978, 1, 60);
    valor->Font = FonteRelatorio(8, true);
    for (const auto& [campo, left, largura] :
         {std::tuple{"NUM_PEDIDO", 124, 140}, std::tuple{"CLIENTE", 268, 250}, std::tuple{"CORRETOR", 656, 100},
          std::tuple{"VENDEDOR", 760, 100}, std::tuple{"DESCR_STATUS_PED", 864, 110}}) {
        TQRExpr* e = FPedido->AddExpr(TQRExpression([f = texto(campo)] { return QVariant(f()); }), left, 17, largura);
        e->Font = FonteRelatorio(8);
    }
    TQRExpr* emissao = FPedido->AddExpr(TQRExpression([f = dataHora("DATAEMISSAO")] { return QVariant(f()); }), 522, 17, 130);
    emissao->Font = FonteRelatorio(8);
    TQRDBText* vr = FPedido->AddDBText(qryDados, QStringLiteral("VALORPEDIDO"), 978, 17, 60);
    vr->Font = FonteRelatorio(8);
    vr->Mask = QStringLiteral(",0.00");
    vr->Alignment = Qt::AlignRight;

    qrbSummary->Height = 40;
    qrlFim->Top = 22;
    TQRLabel* total = qrbSummary->AddLabel(QString(), 0, 2, 400);
    total->Font = FonteRelatorio(9, true);
    total->OnPrint = [this](TQRCustomLabel&, QString& V) { V = QStringLiteral("Qtde Entregas Total: %1").arg(FQtdeTotal); };
}

uRelVendas::TConsulta TqrEntregasPorPedidos::Consulta() const { return uer::EntregasPorPedidos(DataIni, DataFin, FiltrosEntregas); }

void TqrEntregasPorPedidos::qrGenericoBeforePrint(bool& PrintReport) {
    FQtdeTipo = FQtdeEntregador = FQtdeTotal = 0;
    FPedido->Enabled = FiltrosEntregas.ExibirPedido;
    TqrListagemVendas::qrGenericoBeforePrint(PrintReport);
}

void TqrEntregasPorPedidos::Executar(IPeriodoPtr Periodo, const QVariant& Parametros) {
    TqrEntregasPorPedidos rel;
    rer::Periodo(rel, Periodo);
    rel.FiltrosEntregas = uer::LerFiltrosEntregasPedidos(Parametros);
    ExibirRelatorio(rel);
}
