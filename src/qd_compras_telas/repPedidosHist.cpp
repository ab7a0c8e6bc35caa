#include "repPedidosHist.h"

#include <dmEmpresas.h>
#include <repListagemCategorias.h>
#include <uEmpresaAtual.h>

#include <memory>

TqrPedidosHist::TqrPedidosHist() {
    SetTitulo(QStringLiteral("HISTÓRICO DO PEDIDO"));
    qryDados.SQL().SetText(QStringLiteral(
        "select p.numero, h.data_hora, h.status, h.usuario_id, u.anomeusuario, h.observacoes\n"
        "from pedidos_hist h\n"
        "inner join pedidos p on (h.pedido_id = p.id)\n"
        "left join usuarios u on (h.usuario_id = u.acodusuario)\n"
        "where p.numero = :numero and p.tipo = :tipo and p.acodempresa = :acodempresa\n"
        "order by h.data_hora, h.row_id"));
    const struct {
        const char* Titulo;
        const char* Campo;
        qreal Left, Width;
    } colunas[] = {{"Data/Hora", "DATA_HORA", 0, 130},   {"St", "STATUS", 134, 24},
                   {"Usuário", "ANOMEUSUARIO", 162, 150}, {"Observações", "OBSERVACOES", 316, 400}};
    for (const auto& c : colunas) {
        qrbColumnHeader->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width)->Font = FonteRelatorio(11, true);
        TQRDBText* texto = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        texto->Font = FonteRelatorio(11);
        // A note of several lines prints whole.
        texto->WordWrap = texto->AutoStretch = QLatin1String(c.Campo) == QLatin1String("OBSERVACOES");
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
