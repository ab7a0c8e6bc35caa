#include "uResumoPedidos.h"

#include <DB.h>
#include <uEmpresaAtual.h>

namespace uResumoPedidos {

namespace {

const TDefinicao Definicoes[] = {
    {"TqrResumoPedidosPorVendedor", "RESUMO DE PEDIDOS NO PERIODO POR VENDEDOR", "Nome"},
    {"TqrResumoPedidosPorCorretor", "RESUMO DE PEDIDOS NO PERIODO POR CORRETOR", "Nome"},
    {"TqrResumoPedidosPorStatus", "RESUMO DE PEDIDOS NO PERIODO POR STATUS", nullptr},
};

// The names the status summary prints; a status outside them prints nothing.
const struct {
    const char* Codigo;
    const char* Nome;
} NomesStatus[] = {{"I", "Ag. Análise"},       {"A", "Em Aberto"},          {"B", "Baixado (pago)"},
                   {"S", "Ag. Separação"},     {"O", "Em Separação"},       {"F", "Ag. Conferência"},
                   {"R", "Em Conferência"},    {"P", "Ag. Pagamento"},      {"D", "Aprovado"},
                   {"E", "Ag. Envio p/ Transp"}, {"T", "Enviado p/ Transp"}, {"N", "Concluído"},
                   {"L", "Ag. Cancelamento"},  {"C", "Cancelado"},          {"H", "Ag. Alteração"},
                   {"X", "Baixando no caixa"}, {"U", "Ag. Unificação"}};

QString Comentario(TAgrupamento A) { return QStringLiteral("/* %1 */\r\n").arg(QLatin1String(Definicao(A).Classe)); }

// The sales orders (DAV, PV, DAV-OS) of the company in the period; the seller
// and broker summaries add their dialog's filters. Without a type the broker
// summary leaves DAV-OS out.
QString Condicoes(TAgrupamento A, const TFiltros& F) {
    QString t = QStringLiteral("where p.acodempresa = :empresa\r\n"
                               "  and p.dataemissao between :dt_ini and :dt_fin\r\n"
                               "  and p.tipo in ('V', 'P', 'S')\r\n");
    if (A == TAgrupamento::Status) return t;
    if (!F.TipoPedido.isNull())
        t += QStringLiteral("  and p.tipo = :tipo\r\n");
    else if (A == TAgrupamento::Corretor)
        t += QStringLiteral("  and p.tipo in ('V', 'P')\r\n");
    if (F.Status.isEmpty()) {
        t += QStringLiteral("  and p.status <> 'C'\r\n");
    } else {
        QStringList nomes;
        for (int i = 0; i < F.Status.size(); ++i) nomes << QStringLiteral(":status%1").arg(i);
        t += QStringLiteral("  and p.status in (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(")\r\n");
    }
    if (F.Faturamento.toInt() > 0) t += QStringLiteral("  and p.lfaturado = :faturado\r\n");
    return t;
}

}  // namespace

const TDefinicao& Definicao(TAgrupamento Agrupamento) { return Definicoes[static_cast<int>(Agrupamento)]; }

TFiltros FiltrosDe(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    TFiltros f;
    const QString tipo = p.value(0).toString();
    if (tipo == u"V" || tipo == u"P" || tipo == u"S") f.TipoPedido = tipo;
    for (const QVariant& s : p.value(1).toList()) f.Status << s.toString();
    if (p.value(2).toInt() > 0) f.Faturamento = p.value(2).toInt();
    return f;
}

QString SQLTotal(TAgrupamento Agrupamento, const TFiltros& Filtros) {
    return Comentario(Agrupamento) + QStringLiteral("select sum(p.valorpedido) valor\r\nfrom pedidos p\r\n") +
           Condicoes(Agrupamento, Filtros);
}

QString SQLDados(TAgrupamento Agrupamento, const TFiltros& Filtros) {
    QString t = Comentario(Agrupamento);
    if (Agrupamento == TAgrupamento::Status) {
        // Trimmed: a CASE of literals gives a text padded to the longest.
        t += QStringLiteral("select p.status codigo, trim(case p.status");
        for (const auto& s : NomesStatus)
            t += QStringLiteral(" when '%1' then '%2'").arg(QLatin1String(s.Codigo), QString::fromUtf8(s.Nome));
        t += QStringLiteral(" end) descricao, count(*) quant, sum(p.valorpedido) valor\r\nfrom pedidos p\r\n");
    } else {
        const QString coluna = Agrupamento == TAgrupamento::Vendedor ? QStringLiteral("p.vendedor_id")
                                                                     : QStringLiteral("p.corretor_id");
        t += QStringLiteral("select %1 codigo, v.anome descricao, count(*) quant, sum(p.valorpedido) valor\r\n"
                            "from pedidos p\r\n"
                            "inner join vendedores v on (%1 = v.acodvendedor)\r\n")
                 .arg(coluna);
    }
    return t + Condicoes(Agrupamento, Filtros) + QStringLiteral("group by 1, 2\r\norder by 4 desc\r\n");
}

void AtribuirParametros(TParams& Params, const TFiltros& Filtros) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (TParam* tipo = Params.FindParam(QStringLiteral("tipo"))) tipo->SetAsString(Filtros.TipoPedido.toString());
    for (int i = 0; i < Filtros.Status.size(); ++i)
        if (TParam* s = Params.FindParam(QStringLiteral("status%1").arg(i))) s->SetAsString(Filtros.Status[i]);
    // The flag column holds 'T' or 'F'.
    if (TParam* f = Params.FindParam(QStringLiteral("faturado")))
        f->SetAsString(Filtros.Faturamento.toInt() == 2 ? QStringLiteral("T") : QStringLiteral("F"));
}

}  // namespace uResumoPedidos
