#include "uResumoPedidosCorretorAnual.h"

#include <DB.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <uResumoPedidos.h>
#include <uVarConst.h>

namespace uResumoPedidosCorretorAnual {

namespace {

constexpr int TamanhoRotulo = 30;
constexpr int BarrasNomeadas = 10;

QString Mes(int M) { return QStringLiteral("m_%1").arg(M, 2, 10, QLatin1Char('0')); }

}  // namespace

TFiltros FiltrosDe(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    // The first three elements are the order summaries' own.
    const uResumoPedidos::TFiltros pedidos = uResumoPedidos::FiltrosDe(p.mid(0, 3));
    TFiltros f;
    f.TipoPedido = pedidos.TipoPedido;
    f.Status = pedidos.Status;
    f.Faturamento = pedidos.Faturamento;
    f.Ano = p.value(3).toInt();
    if (!p.value(4).isNull() && p.value(4).isValid()) f.Corretor = p.value(4).toInt();
    return f;
}

QString SQL(const TFiltros& Filtros) {
    QStringList s{QStringLiteral("/* TqrResumoPedidoPorCorretorAnual */"), QStringLiteral("select "),
                  QStringLiteral("  p.corretor_id as codigo,"), QStringLiteral("  v.anome as nome,")};
    for (int m = 1; m <= 12; ++m)
        s << QStringLiteral("  cast(sum(case when extract(month from p.dataemissao) = %1 then p.valorpedido else 0 "
                            "end) as numeric(15,2)) as %2,")
                 .arg(m)
                 .arg(Mes(m));
    s << QStringLiteral("  cast(sum(p.valorpedido) as numeric(15,2)) as valor_total,") << QStringLiteral("  count(*) as quant")
      << QStringLiteral("from pedidos p") << QStringLiteral("inner join vendedores v on (p.corretor_id = v.acodvendedor)")
      << QStringLiteral("where p.acodempresa = :empresa") << QStringLiteral("  and p.dataemissao between :dt_ini and :dt_fin");
    if (!Filtros.Corretor.isNull()) s << QStringLiteral("  and p.corretor_id = :corretor");
    if (Filtros.TipoPedido.isNull())
        s << QStringLiteral("  and p.tipo in ('%1', '%2')").arg(TTiposPedidos::DAV(), TTiposPedidos::PreVenda());
    else
        s << QStringLiteral("  and p.tipo = :tipo");
    if (Filtros.Status.isEmpty()) {
        s << QStringLiteral("  and p.status <> 'C'");
    } else {
        QStringList nomes;
        for (int i = 0; i < Filtros.Status.size(); ++i) nomes << QStringLiteral(":status%1").arg(i);
        s << QStringLiteral("  and p.status in (") + nomes.join(QStringLiteral(", ")) + u')';
    }
    if (!Filtros.Faturamento.isNull()) s << QStringLiteral("  and p.lfaturado = :faturado");
    s << QStringLiteral("group by p.corretor_id, v.anome") << QStringLiteral("order by valor_total desc");
    return s.join(QStringLiteral("\r\n"));
}

void AtribuirParametros(TParams& Params, const TFiltros& Filtros) {
    Params.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    // A year outside the calendar's range selects nothing rather than failing.
    const int ano = qBound(1, Filtros.Ano, 9999);
    Params.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(EncodeDate(Word(ano), 1, 1)));
    Params.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(EncodeDate(Word(ano), 12, 31)));
    if (TParam* c = Params.FindParam(QStringLiteral("corretor"))) c->SetAsInteger(Filtros.Corretor.toInt());
    if (TParam* t = Params.FindParam(QStringLiteral("tipo"))) t->SetAsString(Filtros.TipoPedido.toString());
    for (int i = 0; i < Filtros.Status.size(); ++i)
        if (TParam* s = Params.FindParam(QStringLiteral("status%1").arg(i))) s->SetAsString(Filtros.Status[i]);
    // The flag column holds 'T' or 'F'.
    if (TParam* f = Params.FindParam(QStringLiteral("faturado")))
        f->SetAsString(Filtros.Faturamento.toInt() == 2 ? QStringLiteral("T") : QStringLiteral("F"));
}

QString TextoFiltros(const TFiltros& Filtros, const QString& NomeCorretor) {
    QStringList t{Format(QStringLiteral("Ano: %.4d"), {Filtros.Ano})};
    if (!Filtros.Corretor.isNull()) t << QStringLiteral("Corretor: %1-%2").arg(Filtros.Corretor.toInt()).arg(NomeCorretor);
    const QString tipo = Filtros.TipoPedido.toString();
    t << QStringLiteral("Tipo de Pedido: ") + (tipo == u"P"   ? QString::fromUtf8("Pré-Venda")
                                               : tipo == u"V" ? QStringLiteral("DAV")
                                               : tipo == u"S" ? QStringLiteral("DAV-OS")
                                                              : QStringLiteral("Todos"));
    if (Filtros.Status.isEmpty()) {
        t << QStringLiteral("Status: Todos");
    } else {
        QStringList d;
        for (const QString& s : Filtros.Status) d << TStatusPedido::DescricaoDoCodigo(s);
        t << QStringLiteral("Status: (") + d.join(QStringLiteral(", ")) + u')';
    }
    t << QStringLiteral("Status Fat.: ") + (Filtros.Faturamento.isNull()        ? QStringLiteral("Todos")
                                           : Filtros.Faturamento.toInt() == 2 ? QStringLiteral("Faturado")
                                                                              : QStringLiteral("Ag. Faturamento"));
    return t.join(QStringLiteral("; "));
}

QString RotuloBarra(const QString& Nome) {
    const QString n = Nome.trimmed();
    return n.size() > TamanhoRotulo ? n.left(TamanhoRotulo) + QStringLiteral("...") : n;
}

QList<TBarra> Barras(const QList<TLinhaCorretor>& Linhas) {
    QList<TBarra> b;
    Currency outros;
    for (int i = 0; i < Linhas.size(); ++i) {
        if (i < BarrasNomeadas)
            b << TBarra{RotuloBarra(Linhas[i].Nome), Linhas[i].Total};
        else
            outros += Linhas[i].Total;
    }
    if (outros > Currency()) b << TBarra{QStringLiteral("Outros"), outros, true};
    return b;
}

}  // namespace uResumoPedidosCorretorAnual
