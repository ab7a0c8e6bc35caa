#include "uVendasPorVendedor.h"

#include "uRelVendas.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QVariantList>

namespace uVendasPorVendedor {

namespace {

QString Valor(const TFiltros& F) {
    // A document without IPI or ST is worth its whole value, not nothing.
    return F.IncluirImpostos ? QStringLiteral("n.valor_contabil")
                             : QStringLiteral("(n.valor_contabil - coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, 0))");
}

QString Vendedores(const TFiltros& F, QVariantMap& P, const QString& Coluna) {
    QStringList nomes;
    for (int i = 0; i < F.Vendedores.size(); ++i) {
        const QString nome = QStringLiteral("v%1").arg(i);
        P.insert(nome, F.Vendedores[i].trimmed().toInt());
        nomes << u':' + nome;
    }
    return QStringLiteral("%1 in (%2)").arg(Coluna, nomes.join(QStringLiteral(", ")));
}

QString Condicoes(TDateTime DataIni, TDateTime DataFin, const TFiltros& F, QVariantMap& P) {
    P.insert(QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni)));
    P.insert(QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin)));
    P.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    QString w = QStringLiteral("where n.dvenda between :dt_ini and :dt_fin and n.acodempresa = :empresa and ") +
                uRelVendas::CondicaoVenda(QStringLiteral("t")) + QStringLiteral(" and ") +
                uRelVendas::CondicaoStatusVenda();
    if (!F.Vendedores.isEmpty()) w += QStringLiteral(" and ") + Vendedores(F, P, QStringLiteral("n.acodvendedor"));
    return w + QStringLiteral("\r\n");
}

}  // namespace

TFiltros LerFiltros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltros f;
    for (const QVariant& v : l.value(0).toList()) f.Vendedores << v.toString();
    f.Tipo = l.value(1).toInt();
    f.IncluirImpostos = l.value(2).toBool();
    return f;
}

QString DescreverVendedores(const TFiltros& F) {
    if (F.Vendedores.isEmpty()) return {};
    QVariantMap p;
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select lpad(v.acodvendedor, 3, '0') || '-' || v.anome vendedor from vendedores v where ") +
                    Vendedores(F, p, QStringLiteral("v.acodvendedor")) + QStringLiteral(" order by v.acodvendedor"));
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.ParamByName(it.key()).SetValue(*it);
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next()) nomes << q.Fields()[0].AsString().trimmed();
    q.Close();
    return nomes.join(u',');
}

TConsulta Analitico(TDateTime DataIni, TDateTime DataFin, const TFiltros& F) {
    TConsulta c;
    c.SQL = QStringLiteral(
                "/* TqrVendasPorVendedorAnalitico */\r\n"
                "select n.acodvendedor cod_vend, v.anome nome_vend, cast(n.dvenda as date) dvenda, n.documento, "
                "n.acodcliente, n.anomecliente,\r\n"
                "n.serie, n.modelo, p.tipo tipo_ped, p.numero, ") +
            Valor(F) +
            QStringLiteral(
                " vr_venda, fp.descricao forma_pgto,\r\n"
                "coalesce(nullif(cast(list(datediff(day from p.dataemissao to c.data), '/') as varchar(250)), '0'), 'A VISTA') "
                "prazo\r\n"
                "from notas n\r\n"
                "left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                "left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
                "left join pedidos p on (p.id = n.pedido_id)\r\n"
                "left join formas_pgto fp on (p.formapgto = fp.codigo)\r\n"
                "left join pedidos_cheques c on (p.id = c.pedido_id)\r\n") +
            Condicoes(DataIni, DataFin, F, c.Parametros) +
            QStringLiteral("group by n.id, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\r\n"
                           "order by n.acodvendedor, dvenda, p.tipo, p.numero, n.documento");
    return c;
}

TConsulta Sintetico(TDateTime DataIni, TDateTime DataFin, const TFiltros& F) {
    TConsulta c;
    const QString v = Valor(F);
    c.SQL = QStringLiteral("/* TqrVendasPorVendedorSintetico */\r\n"
                           "select n.acodvendedor, v.anome, cast(n.dvenda as date) dvenda, count(*) qtde_reg,\r\n") +
            QStringLiteral("min(%1) menor,\r\nmax(%1) maior,\r\navg(%1) media,\r\nsum(%1) valor_total\r\n").arg(v) +
            QStringLiteral("from notas n\r\n"
                           " left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                           " left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n") +
            Condicoes(DataIni, DataFin, F, c.Parametros) + QStringLiteral("group by 1, 2, 3\r\norder by 1, 3");
    return c;
}

}  // namespace uVendasPorVendedor
