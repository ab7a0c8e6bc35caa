#include "uRelPedidos.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

namespace uRelPedidos {

TFiltrosPedidos LerFiltros(const QVariant& Filtros) {
    const QVariantList l = Filtros.toList();
    const auto valor = [&l](int I) {
        const QVariant v = l.value(I);
        return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant() : v;
    };
    TFiltrosPedidos f;
    f.Cliente = valor(0);
    f.Vendedor = valor(1);
    f.Tipo = valor(2);
    for (const QVariant& s : l.value(3).toList()) f.Status << s.toString();
    f.StatusFaturamento = valor(4);
    f.Corretor = valor(6);
    f.IndPresenca = valor(7);
    return f;
}

uRelVendas::TConsulta ListagemPedidos(bool Faturados, TDateTime DataIni, TDateTime DataFin,
                                      const TFiltrosPedidos& F, bool Sintetico) {
    QVariantMap p{{QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
                  {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))},
                  {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}};
    QString t = QStringLiteral(
        "select p.id, p.tipo, p.numero, p.cliente_id, p.nomecliente, p.vendedor_id, v.anome nome_vendedor,\r\n");
    // The invoiced listing's gross value is net of the items' discounts,
    // which its discount column then leaves out.
    t += Faturados ? QStringLiteral("  (p.nvalorbruto - coalesce(p.nvalordescit, 0)) vr_merc, "
                                    "coalesce(p.nvalordesc, 0) nvalordesc,\r\n")
                   : QStringLiteral("  p.nvalorbruto vr_merc, "
                                    "(coalesce(p.nvalordesc, 0) + coalesce(p.nvalordescit, 0)) nvalordesc,\r\n");
    t += QStringLiteral("  p.vr_frete, p.nvaloripi, p.nvaloracres, %1 data, p.status, fp.descricao desc_forma_pgto, "
                        "p.percentualdesconto,\r\n"
                        "  p.valorpedido, (p.valorpedido - coalesce(p.nvaloripi, 0)) vr_ped_sem_ipi, %2 documento\r\n"
                        "from pedidos p\r\n")
             .arg(Faturados ? QStringLiteral("f.data") : QStringLiteral("cast(p.dataemissao as date)"),
                  Faturados ? QStringLiteral("f.documento")
                            : QStringLiteral("(select cast(list(trim(n.documento), '/') as varchar(200)) from notas n "
                                             "where n.pedido_id = p.id and n.astatus <> 'C')"));
    if (Faturados)
        t += QStringLiteral("  inner join (select n.pedido_id, cast(min(n.dvenda) as date) data,\r\n"
                            "      cast(list(trim(n.documento), '/') as varchar(200)) documento\r\n"
                            "    from notas n left join tipos_nota tn on (tn.id = n.tipo_nota_id)\r\n"
                            "    where n.dvenda between :dt_ini and :dt_fin and %1\r\n"
                            "      and %2 and n.acodempresa = :empresa\r\n"
                            "    group by n.pedido_id) f on (f.pedido_id = p.id)\r\n")
                 .arg(uRelVendas::CondicaoVenda(QStringLiteral("tn")), uRelVendas::CondicaoStatusVenda());
    t += QStringLiteral("  left join formas_pgto fp on (p.formapgto = fp.codigo)\r\n"
                        "  left join vendedores v on (p.vendedor_id = v.acodvendedor)\r\n"
                        "where p.acodempresa = :empresa\r\n");
    t += Faturados ? QStringLiteral("  and p.lfaturado = 'T'\r\n")
                   : QStringLiteral("  and p.dataemissao between :dt_ini and :dt_fin\r\n");
    if (F.Tipo.isNull()) {
        t += QStringLiteral("  and p.tipo in ('V','P')\r\n");
    } else {
        t += QStringLiteral("  and p.tipo = :tipo\r\n");
        p.insert(QStringLiteral("tipo"), F.Tipo.toString());
    }
    const auto filtro = [&](const QVariant& V, const char* Coluna, const char* Nome) {
        if (V.isNull()) return;
        t += QStringLiteral("  and %1 = :%2\r\n").arg(QLatin1String(Coluna), QLatin1String(Nome));
        p.insert(QLatin1String(Nome), V.toInt());
    };
    filtro(F.Cliente, "p.cliente_id", "cliente");
    filtro(F.Vendedor, "p.vendedor_id", "vendedor");
    filtro(F.Corretor, "p.corretor_id", "corretor");
    if (!F.Status.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < F.Status.size(); ++i) {
            nomes << QStringLiteral(":status%1").arg(i);
            p.insert(QStringLiteral("status%1").arg(i), F.Status[i]);
        }
        t += QStringLiteral("  and p.status in (%1)\r\n").arg(nomes.join(QStringLiteral(", ")));
    }
    if (!Faturados && F.StatusFaturamento.toInt() > 0)
        t += F.StatusFaturamento.toInt() == 2 ? QStringLiteral("  and p.lfaturado = 'T'\r\n")
                                              : QStringLiteral("  and p.lfaturado = 'F'\r\n");
    if (!F.IndPresenca.isNull()) {
        t += QStringLiteral("  and p.ind_pres = :ind_pres\r\n");
        p.insert(QStringLiteral("ind_pres"), F.IndPresenca.toInt());
    }
    const QString classe = QStringLiteral("TqrListagemPedidos%1Periodo%2")
                               .arg(Faturados ? QStringLiteral("Faturados") : QStringLiteral("Emitidos"),
                                    Sintetico ? QStringLiteral("Sintetico") : QString());
    if (Sintetico)
        t = QStringLiteral("select data, tipo, count(*) quant, sum(vr_merc) vr_merc, sum(vr_frete) vr_frete, "
                           "sum(valorpedido) valorpedido, sum(nvaloracres) nvaloracres, "
                           "sum(vr_ped_sem_ipi) vr_ped_sem_ipi, sum(nvalordesc) nvalordesc\r\nfrom (") +
            t + QStringLiteral(") group by 1, 2\r\norder by 1, 2\r\n");
    else
        t += QStringLiteral("order by data, p.tipo, p.numero\r\n");
    return {QStringLiteral("/* %1 */\r\n").arg(classe) + t, p};
}

QString TextoTipoPedido(const QString& Tipo) {
    if (Tipo == QLatin1String("V")) return QStringLiteral("DAV");
    if (Tipo == QLatin1String("P")) return QStringLiteral("PV");
    if (Tipo == QLatin1String("O")) return QStringLiteral("DAV-ORC");
    if (Tipo == QLatin1String("S")) return QStringLiteral("OS");
    return Tipo;
}

}  // namespace uRelPedidos
