#include "repPedidosHist.h"

#include <dmEmpresas.h>
#include <repListagemCategorias.h>
#include <uEmpresaAtual.h>

#include <QRCtrls.h>

#include <memory>

namespace repPedidosHist_impl {

// What each status a history line recorded reads as.
const struct {
    char Codigo;
    const char* Texto;
} StatusHistorico[] = {{'I', "Aguardando análise"}, {'A', "Em aberto"},         {'X', "Baixando no Cx"},
                       {'B', "Baixado"},            {'S', "Ag. Separação"},     {'O', "Em Separação"},
                       {'F', "Ag. Conferência"},    {'R', "Em Conferência"},    {'G', "Ag. Aprovação"},
                       {'P', "Ag. Pagamento"},      {'L', "Ag. Cancelamento"},  {'C', "Cancelado"},
                       {'H', "Ag. Alteração"},      {'U', "Ag. Unificação"},    {'E', "Ag. Envio Transp."},
                       {'T', "Enviado Transp."},    {'D', "Aprovado"},          {'N', "Concluído"}};

}  // namespace repPedidosHist_impl

QString TqrPedidosHist::TextoStatus(const QString& Status, const QString& TipoPedido) {
    // A quotation that reached payment is over: nothing is paid on a quotation.
    if (TipoPedido == QLatin1String("O") && Status == QLatin1String("P")) return QStringLiteral("Finalizado");
    for (const auto& s : repPedidosHist_impl::StatusHistorico)
        if (Status == QChar::fromLatin1(s.Codigo)) return QString::fromUtf8(s.Texto);
    return {};
}

TqrPedidosHist::TqrPedidosHist() {
    SetTitulo(QStringLiteral("HISTÓRICO DO PEDIDO"));
    Page.Orientation = poLandscape;
    AjustarLargura();
    qrlFim->Width = Page.WidthPx();
    // Long notes print their first 5000 characters.
    qryDados.SQL().SetText(QStringLiteral(
        "select p.numero, p.cliente_id, p.nomecliente, p.tipo, h.data_hora, h.status, h.usuario_id, u.anomeusuario,\n"
        "  cast(trim(substring(h.observacoes from 1 for 5000)) as varchar(5000)) observacoes\n"
        "from pedidos_hist h\n"
        "inner join pedidos p on (h.pedido_id = p.id)\n"
        "left join usuarios u on (h.usuario_id = u.acodusuario)\n"
        "where p.numero = :numero and p.tipo = :tipo and p.acodempresa = :acodempresa\n"
        "order by h.data_hora, h.row_id"));
    // The order's customer and number under the title, from the first line.
    qrbInfoComplementar->Enabled = true;
    const struct {
        const char* Rotulo;
        const char* Campo;
        const char* Mascara;
        qreal Left, Width;
    } cabecalho[] = {{"CLIENTE:", "CLIENTE_ID", "000000", 0, 420}, {"Nº. PEDIDO:", "NUMERO", "0000000000", 560, 220}};
    for (const auto& c : cabecalho) {
        qrbInfoComplementar->AddLabel(QString::fromUtf8(c.Rotulo), c.Left, 1, 90)->Font = FonteRelatorio(11, true);
        TQRDBText* t = qrbInfoComplementar->AddDBText(qryDados, QLatin1String(c.Campo), c.Left + 94, 1, 90);
        t->Font = FonteRelatorio(11);
        t->Mask = QLatin1String(c.Mascara);
    }
    qrbInfoComplementar->AddDBText(qryDados, QStringLiteral("NOMECLIENTE"), 164, 1, 390)->Font = FonteRelatorio(11);
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    } colunas[] = {{"USUÁRIO", "ANOMEUSUARIO", 0, 170},
                   {"STATUS", nullptr, 174, 150},
                   {"DATA/HORA", "DATA_HORA", 328, 150},
                   {"HISTÓRICO", "OBSERVACOES", 482, Page.WidthPx() - 482}};
    for (const auto& c : colunas) {
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = FonteRelatorio(11, true);
        TQRCustomLabel* texto;
        if (c.Campo) {
            texto = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        } else {
            texto = qrbDetail->AddExpr(TQRExpression([this]() -> QVariant {
                                           return TextoStatus(qryDados.FieldByName(QStringLiteral("STATUS")).AsString().trimmed(),
                                                              qryDados.FieldByName(QStringLiteral("TIPO")).AsString().trimmed());
                                       }),
                                       c.Left, 1, c.Width);
        }
        texto->Font = FonteRelatorio(11);
        if (c.Campo && QLatin1String(c.Campo) == QLatin1String("DATA_HORA")) texto->Mask = QStringLiteral("dd/mm/yyyy hh:nn:ss");
        // A note of several lines prints whole.
        texto->WordWrap = texto->AutoStretch = c.Campo && QLatin1String(c.Campo) == QLatin1String("OBSERVACOES");
    }
}

void TqrPedidosHist::DefinirPedido(int Numero, const QString& Tipo) {
    qryDados.ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
    qryDados.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TqrPedidosHist::Imprimir(int Numero, const QString& Tipo) {
    auto rel = std::make_unique<TqrPedidosHist>();
    rel->DefinirPedido(Numero, Tipo);
    VisualizarListagemCadastro(*rel);
}

void TqrPedidosHist::Executar(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    Imprimir(p.value(0).toInt(), p.value(1).toString());
}
