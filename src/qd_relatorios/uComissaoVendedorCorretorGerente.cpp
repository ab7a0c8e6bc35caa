#include "uComissaoVendedorCorretorGerente.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QVariantList>

namespace uComissaoVendedorCorretorGerente {

namespace {

// The conditions both statements share, every value bound.
QString Condicoes(TDateTime DataIni, TDateTime DataFin, const TFiltros& F, QVariantMap& P) {
    P.insert(QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni)));
    P.insert(QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin)));
    P.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    // A cancelled or denied note was never a sale and earns nobody anything.
    QString w = QStringLiteral("n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin and ") +
                uRelVendas::CondicaoVenda(QStringLiteral("tn")) + QStringLiteral(" and ") +
                uRelVendas::CondicaoStatusVenda() + QStringLiteral(" and i.astatus = '") +
                TStatusDocFiscal::Regular() + u'\'';
    const auto lista = [&P](const QStringList& Codigos, const QString& Prefixo) {
        QStringList nomes;
        for (int i = 0; i < Codigos.size(); ++i) {
            const QString nome = Prefixo + QString::number(i);
            P.insert(nome, Codigos[i].trimmed().toInt());
            nomes << u':' + nome;
        }
        return nomes.join(QStringLiteral(", "));
    };
    const QString vend = F.Vendedores.isEmpty() ? QString()
                                                : QStringLiteral("n.acodvendedor in (%1)").arg(lista(F.Vendedores, QStringLiteral("v")));
    const QString corr = F.Corretores.isEmpty() ? QString()
                                                : QStringLiteral("n.acodcorretor in (%1)").arg(lista(F.Corretores, QStringLiteral("c")));
    if (!vend.isEmpty() && !corr.isEmpty())
        w += QStringLiteral(" and (%1 or %2)").arg(corr, vend);
    else if (!vend.isEmpty() || !corr.isEmpty())
        w += QStringLiteral(" and ") + vend + corr;
    if (!F.Cliente.isNull()) {
        w += QStringLiteral(" and n.acodcliente = :acodcliente");
        P.insert(QStringLiteral("acodcliente"), F.Cliente.toLongLong());
    }
    if (!F.Classe.isNull()) {
        w += QStringLiteral(" and cl.acodclasse = :acodclasse");
        P.insert(QStringLiteral("acodclasse"), F.Classe.toString().trimmed().toInt());
    }
    return w;
}

// A line whose product has no group (or the company's registry lacks it)
// was sold all the same: its seller sold, at no percentage.
const QString Juncoes = QStringLiteral(
    " inner join notas_items i on (n.id = i.nota_id)\r\n"
    " left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa)\r\n"
    " left join classes cl on (p.aclasse = cl.acodclasse)\r\n"
    " left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n");

// A seller's code as the report prints it: three digits at least, a longer
// code whole.
QString Codigo(const QString& Coluna) {
    return QStringLiteral("iif(%1 < 1000, lpad(%1, 3, '0'), cast(%1 as varchar(11)))").arg(Coluna);
}

}  // namespace

TFiltros LerFiltros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltros f;
    for (const QVariant& v : l.value(0).toList()) f.Vendedores << v.toString();
    for (const QVariant& v : l.value(1).toList()) f.Corretores << v.toString();
    f.Cliente = l.value(2);
    f.Classe = l.value(3);
    return f;
}

uRelVendas::TConsulta Documentos(TDateTime DataIni, TDateTime DataFin, const TFiltros& F) {
    QVariantMap p;
    const QString w = Condicoes(DataIni, DataFin, F, p);
    const QString sql =
        QStringLiteral(
            "select\r\n"
            " n.documento, n.modelo, n.serie, n.acodcliente, n.anomecliente, n.dvenda, n.valor_contabil,\r\n"
            " %1 || '-' || ven.aapelido nome_vendedor,\r\n"
            " %2 || '-' || cor.aapelido nome_corretor,\r\n"
            " cl.acodclasse, cl.adescricao classe,\r\n"
            " coalesce(cl.ncomissao_vend, 0.00) perc_comis_vendedor,\r\n"
            " coalesce(cl.ncomissao_corretor, 0.00) perc_comis_corretor,\r\n"
            " coalesce(cl.ncomissao_gerente, 0.00) perc_comis_gerente,\r\n"
            " sum(i.vr_liq) as valor,\r\n"
            " sum(case when n.acodvendedor is null then 0.00 else i.vr_liq end * coalesce(cl.ncomissao_vend, 0.00) * "
            "0.01) as valor_comis_vendedor,\r\n"
            " sum(case when n.acodcorretor is null then 0.00 else i.vr_liq end * coalesce(cl.ncomissao_corretor, 0.00) "
            "* 0.01) as valor_comis_corretor,\r\n"
            " sum(i.vr_liq * coalesce(cl.ncomissao_gerente, 0.00) * 0.01) as valor_comis_gerente\r\n"
            "from notas n\r\n")
            .arg(Codigo(QStringLiteral("ven.acodvendedor")), Codigo(QStringLiteral("cor.acodvendedor"))) +
        Juncoes +
        QStringLiteral(" left join vendedores ven on (n.acodvendedor = ven.acodvendedor)\r\n"
                       " left join vendedores cor on (n.acodcorretor = cor.acodvendedor)\r\n"
                       "where ") +
        w +
        QStringLiteral("\r\nand coalesce(cl.ncomissao_vend, 0.00) + coalesce(cl.ncomissao_corretor, 0.00) + "
                       "coalesce(cl.ncomissao_gerente, 0.00) > 0\r\n"
                       "group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14\r\n"
                       "order by n.documento, cl.adescricao");
    return {sql, p};
}

uRelVendas::TConsulta Sumario(TDateTime DataIni, TDateTime DataFin, const TFiltros& F) {
    QVariantMap p;
    const QString w = Condicoes(DataIni, DataFin, F, p);
    // Every seller and broker who sold in the period has a line, at 0,00
    // when none of the groups sold pays them: the commission report by group
    // lists the same people.
    const auto parte = [&](const QString& Campos, const QString& Perc, const QString& Juncao, bool SoDevido) {
        return QStringLiteral("select ") + Campos + QStringLiteral(" sum(i.vr_liq * coalesce(cl.") + Perc +
               QStringLiteral(", 0.00) * 0.01) as valor_comissao\r\nfrom notas n\r\n") + Juncoes + Juncao +
               QStringLiteral("where ") + w +
               (SoDevido ? QStringLiteral(" and coalesce(cl.") + Perc + QStringLiteral(", 0.00) > 0") : QString()) +
               QStringLiteral("\r\ngroup by 1, 2, 3, 4\r\n");
    };
    const QString sql =
        parte(QStringLiteral("1 ordem, 'V' tipo, %1 codigo, ven.aapelido nome,").arg(Codigo(QStringLiteral("ven.acodvendedor"))),
              QStringLiteral("ncomissao_vend"),
              QStringLiteral(" inner join vendedores ven on (n.acodvendedor = ven.acodvendedor)\r\n"), false) +
        QStringLiteral("union\r\n") +
        parte(QStringLiteral("2 ordem, 'C' tipo, %1 codigo, cor.aapelido nome,").arg(Codigo(QStringLiteral("cor.acodvendedor"))),
              QStringLiteral("ncomissao_corretor"),
              QStringLiteral(" inner join vendedores cor on (n.acodcorretor = cor.acodvendedor)\r\n"), false) +
        QStringLiteral("union\r\n") +
        parte(QStringLiteral("3 ordem, 'G' tipo, '001' codigo, 'GERENTE' nome,"), QStringLiteral("ncomissao_gerente"),
              QString(), true) +
        QStringLiteral("order by 1, 3");
    return {sql, p};
}

QStringList TextoSumario(const QList<TLinhaSumario>& Linhas) {
    QStringList t{QString::fromUtf8("Sumário: ")};
    bool vendedores = false, corretores = false;
    for (const TLinhaSumario& l : Linhas) {
        if (l.Tipo == QLatin1String("V") && !vendedores) {
            t << QStringLiteral("   Vendedores: ");
            vendedores = true;
        } else if (l.Tipo == QLatin1String("C") && !corretores) {
            t << QStringLiteral("   Corretores: ");
            corretores = true;
        } else if (l.Tipo == QLatin1String("G")) {
            t << QStringLiteral("   Gerente: ");
        }
        t << Format(QStringLiteral("        %.3d-%-30.30s %15.15s"),
                    {l.Codigo, l.Nome, FormatCurr(QStringLiteral("###,###,##0.00"), l.Valor)});
    }
    return t;
}

QString TipoDocumento(const QString& Modelo) {
    const QString m = Modelo.trimmed();
    if (m == QLatin1String("37")) return QStringLiteral("CF");
    if (m == QLatin1String("02")) return QStringLiteral("NFC");
    if (m == QLatin1String("55")) return QStringLiteral("NFe");
    if (m == QLatin1String("01")) return QStringLiteral("NF1");
    return Modelo;
}

QStringList Pessoas(const QString& Tipo) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select acodvendedor, aapelido from vendedores where atipo_vendedor = :tipo and "
                                   "inativo = 'F' and (acodempresa = :empresa or acodempresa is null) "
                                   "order by acodvendedor"));
    q.ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.Open();
    QStringList l;
    for (; !q.Eof(); q.Next())
        l << QStringLiteral("%1 - %2").arg(q.Fields()[0].AsInteger(), 3, 10, QLatin1Char('0')).arg(q.Fields()[1].AsString().trimmed());
    q.Close();
    return l;
}

}  // namespace uComissaoVendedorCorretorGerente
