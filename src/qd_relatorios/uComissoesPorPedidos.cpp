#include "uComissoesPorPedidos.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QVariantList>

namespace uComissoesPorPedidos {

namespace {

const QString Colunas = QStringLiteral(
    " case p.tipo when 'P' then 'PV' when 'V' then 'DAV' when 'S' then 'OSP' when 'R' then 'OSS' end desc_tipo,\r\n"
    " lpad(p.numero, 11, '0') numero,\r\n"
    " case p.status when 'A' then 'Aberto' when 'B' then 'Baixado' when 'P' then 'Ag. Pagto' end desc_status,\r\n"
    " lpad(p.cliente_id, 6, '0') cod_cliente, p.nomecliente nome_cliente,\r\n"
    " case when p.lfaturado = 'T' then 'Sim' else 'N\u00e3o' end desc_faturado,\r\n");

QString NomeTipo(const QString& Tipo) {
    if (Tipo == QLatin1String("V")) return QStringLiteral("DAV");
    if (Tipo == QLatin1String("P")) return QString::fromUtf8("Pré-Venda");
    if (Tipo == QLatin1String("S")) return QStringLiteral("DAV-OS");
    if (Tipo == QLatin1String("R")) return QStringLiteral("Serv-OS");
    return Tipo;
}

}  // namespace

TFiltros LerFiltros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltros f;
    for (const QString& t : l.value(0).toString().split(u',', Qt::SkipEmptyParts)) {
        const QString codigo = QString(t).remove(u'\'').trimmed();
        if (!codigo.isEmpty()) f.Tipos << codigo;
    }
    if (!l.value(1).isNull() && l.value(1).toInt() > 0) f.Vendedor = l.value(1).toInt();
    f.NomeVendedor = l.value(2).toString();
    f.Detalhes = l.value(3).toBool();
    return f;
}

void PreencherDevolucoes(TIBTransaction& Transacao, TDateTime DataIni, TDateTime DataFin) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SetTransaction(&Transacao);
    q.SQL().SetText(QStringLiteral("delete from tbl_temp_devolucoes"));
    q.ExecSQL();
    // Every returned line counts: the commission subsystem gives back each
    // line's commission, not one line per order.
    q.SQL().SetText(QStringLiteral(
        "insert into tbl_temp_devolucoes (item_id, ped_id, dev_id, num_dev, dh_dev, vr_dev, nota_id)\r\n"
        "select di.id, p.id, d.id, d.numero, d.dh_emissao, di.nsubtotal, n.id\r\n"
        "  from devolucoes d\r\n"
        "  inner join devolucoes_items di on (d.id = di.devolucao_id)\r\n"
        "  inner join notas n on (di.nota_id = n.id)\r\n"
        "  inner join pedidos p on (n.pedido_id = p.id)\r\n"
        " where d.dh_emissao between :dt_ini and :dt_fin\r\n"
        "   and p.acodempresa = :empresa"));
    q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.ExecSQL();
}

TConsulta Pedidos(TDateTime DataIni, TDateTime DataFin, const TFiltros& F) {
    TConsulta c;
    c.Parametros.insert(QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni)));
    c.Parametros.insert(QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin)));
    c.Parametros.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    QString filtros;
    if (!F.Tipos.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < F.Tipos.size(); ++i) {
            const QString nome = QStringLiteral("tipo%1").arg(i);
            c.Parametros.insert(nome, F.Tipos[i]);
            nomes << u':' + nome;
        }
        filtros += QStringLiteral("  and (p.tipo in (%1))\r\n").arg(nomes.join(QStringLiteral(", ")));
    }
    if (!F.Vendedor.isNull()) {
        filtros += QStringLiteral("  and (p.vendedor_id = :vendedor)\r\n");
        c.Parametros.insert(QStringLiteral("vendedor"), F.Vendedor);
    }
    const QString notas = QStringLiteral("  and %1\r\n  and %2\r\n  and (p.acodempresa = :empresa)\r\n"
                                         "  and (n.acodempresa = :empresa)\r\n")
                              .arg(uRelVendas::CondicaoVenda(QStringLiteral("tn")), uRelVendas::CondicaoStatusVenda());
    c.SQL = QStringLiteral(
                "select '1' ordem, 'E' situacao, p.id, p.vendedor_id, v.anome nome_vendedor, p.dataemissao dt_pedido, "
                "n.dvenda dt_faturamento, v.ncomissao,\r\n") +
            Colunas +
            QStringLiteral(
                " cast(null as integer) item_id, cast(null as integer) num_dev, cast(null as timestamp) dh_dev,\r\n"
                " n.valor_contabil vr_doc, round(n.valor_contabil * v.ncomissao * 0.01, 2) vr_comis_emit,\r\n"
                " cast(0 as numeric(18,4)) vr_dev, cast(0 as double precision) vr_comis_dev\r\n"
                "from pedidos p\r\n"
                " inner join vendedores v on (p.vendedor_id = v.acodvendedor)\r\n"
                " inner join notas n on (p.id = n.pedido_id)\r\n"
                " left join tipos_nota tn on (tn.id = n.tipo_nota_id)\r\n"
                "where (v.ncomissao > 0)\r\n"
                "  and (n.dvenda between :dt_ini and :dt_fin)\r\n") +
            notas + filtros +
            QStringLiteral(
                "union all\r\n"
                "select '2' ordem, 'D' situacao, p.id, p.vendedor_id, v.anome nome_vendedor, p.dataemissao dt_pedido, "
                "n.dvenda dt_faturamento, v.ncomissao,\r\n") +
            Colunas +
            QStringLiteral(
                " d.item_id, d.num_dev, d.dh_dev,\r\n"
                " n.valor_contabil vr_doc, 0 vr_comis_emit,\r\n"
                " d.vr_dev, round(d.vr_dev * v.ncomissao * 0.01, 2) vr_comis_dev\r\n"
                "from pedidos p\r\n"
                " inner join vendedores v on (p.vendedor_id = v.acodvendedor)\r\n"
                " inner join tbl_temp_devolucoes d on (p.id = d.ped_id)\r\n"
                " inner join notas n on (n.id = d.nota_id)\r\n"
                " left join tipos_nota tn on (tn.id = n.tipo_nota_id)\r\n"
                " inner join devolucoes dev on (d.dev_id = dev.id)\r\n"
                " inner join motivos_devolucoes m on (dev.motivo_id = m.id)\r\n"
                "where (v.ncomissao > 0)\r\n"
                "  and (m.estorna_comissao = 'T')\r\n"
                "  and (d.dh_dev between :dt_ini and :dt_fin)\r\n") +
            notas + filtros + QStringLiteral("order by 4, 1, 7, 3, 15");
    return c;
}

QString TextoFiltros(const TFiltros& F) {
    QString t;
    if (!F.Vendedor.isNull()) t += Format(QStringLiteral("; Vendedor: %.3d-%s"), {F.Vendedor.toInt(), F.NomeVendedor});
    QStringList nomes;
    for (const QString& tipo : F.Tipos) nomes << NomeTipo(tipo);
    return t + QStringLiteral("; Tipo: ") + (nomes.isEmpty() ? QStringLiteral("Todos") : nomes.join(QStringLiteral(", ")));
}

}  // namespace uComissoesPorPedidos
