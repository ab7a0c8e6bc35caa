#include "uDemonstrativosSetor.h"

#include "uDemonstrativosEstoque.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <dmConnection.h>
#include <SysUtils.h>
#include <uEmpresaAtual.h>

#include <cmath>

namespace uDemonstrativosSetor {

namespace {

QVariant Elemento(const QVariantList& L, int I) {
    const QVariant v = L.value(I);
    return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
               ? v
               : QVariant();
}

const char* const Agrupar = "AgruparPorClasse";

// The filters' conditions, in the array's order, the product and the sector
// under the columns named; their values go into P.
QStringList Condicoes(const TFiltrosSetor& F, QVariantMap& P, const char* Produto = "d.acodproduto",
                      const char* Setor = "s.id") {
    QStringList c;
    const struct {
        const QVariant& Valor;
        const char* Coluna;
        const char* Parametro;
        bool Texto;
    } filtros[] = {
        {F.Produto, Produto, "acodproduto", true}, {F.Setor, Setor, "setor_id", false},
        {F.Classe, "p.aclasse", "aclasse", false},         {F.SubClasse, "p.asubclasse", "asubclasse", false},
        {F.Fabricante, "p.fabricante_id", "fabricante_id", false}, {F.Marca, "p.marca_id", "marca_id", false},
    };
    for (const auto& f : filtros) {
        if (f.Valor.isNull()) continue;
        c << QStringLiteral("(%1 = :%2)").arg(QLatin1String(f.Coluna), QLatin1String(f.Parametro));
        P.insert(QLatin1String(f.Parametro), f.Texto ? QVariant(f.Valor.toString()) : QVariant(f.Valor.toLongLong()));
    }
    return c;
}

QString Onde(const QStringList& Condicoes) {
    return Condicoes.isEmpty() ? QString() : QStringLiteral("where ") + Condicoes.join(QStringLiteral(" and ")) + QStringLiteral("\r\n");
}

QVariantMap Periodo(TDateTime DataIni, TDateTime DataFin) {
    return {{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo},
            {QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
            {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))}};
}

bool Nulo(double V) { return std::fabs(V) < 0.0001; }

}  // namespace

TFiltrosSetor TFiltrosSetor::DeParametros(const QVariant& Parametros) {
    const QVariantList l = Parametros.toList();
    TFiltrosSetor f{Elemento(l, 0), Elemento(l, 1), Elemento(l, 2), Elemento(l, 3), Elemento(l, 4), Elemento(l, 5)};
    f.AgruparPorClasse = l.value(6).toString().contains(QLatin1String(Agrupar));
    return f;
}

QVariantList TFiltrosSetor::Parametros() const {
    return {Produto, Setor, Classe, SubClasse, Fabricante, Marca,
            AgruparPorClasse ? QString::fromLatin1(Agrupar) : QString()};
}

QList<std::pair<int, QString>> Setores(bool ComRomaneios) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select id, nome from setores_emp where acodempresa = :acodempresa and\r\n"
                                   "id not in (2, 3)\r\n") +
                    (ComRomaneios ? QString() : QStringLiteral("and id < 1000\r\n")) + QStringLiteral("order by id"));
    q.ParamByName(QStringLiteral("acodempresa")).SetValue(DadosEmpresaAtual().Codigo);
    q.Open();
    QList<std::pair<int, QString>> l;
    for (; !q.Eof(); q.Next()) l.append({q.Fields()[0].AsInteger(), q.Fields()[1].AsString().trimmed()});
    q.Close();
    return l;
}

TConsulta EstoquePorSetor(TDateTime DataIni, TDateTime DataFin, const TFiltrosSetor& Filtros) {
    TConsulta c{QString(), Periodo(DataIni, DataFin)};
    const bool grupo = Filtros.AgruparPorClasse;
    c.SQL = QStringLiteral("/* TqrDemonstEstoquePorSetor */\r\n"
                           "select d.*, p.acodbarras, p.adescricao, p.areferencia, p.aunidade, p.alocalizacao, "
                           "s.nome nome_setor") +
            (grupo ? QStringLiteral(", c.adescricao desc_classe") : QString()) +
            QStringLiteral("\r\nfrom sp_get_demonst_estoque_me(:dt_ini, :dt_fin, 'L', :empresa) d\r\n"
                           "  inner join setores_emp s on (d.setor_id = s.id)\r\n"
                           "  inner join produtos p on (d.acodproduto = p.acodproduto and d.acodempresa = p.acodempresa)\r\n") +
            (grupo ? QStringLiteral("  left join classes c on (p.aclasse = c.acodclasse)\r\n") : QString()) +
            Onde(Condicoes(Filtros, c.Parametros)) +
            (grupo ? QStringLiteral("order by s.nome, c.adescricao, p.acodproduto") : QStringLiteral("order by s.nome, p.acodproduto"));
    return c;
}

TConsulta GiroECobertura(TDateTime DataIni, TDateTime DataFin) {
    return {QStringLiteral("/* TqrGiroECoberturaEstoque */\r\n"
                           "select d.*, (d.qtd_ini + d.qtd_fin)/2 qtd_med, p.adescricao, p.areferencia, p.aunidade, "
                           "c.adescricao desc_classe, sc.adescricao desc_subclasse\r\n"
                           "from sp_get_demonst_estoque_me(:dt_ini, :dt_fin, 'L', :empresa) d\r\n"
                           "  inner join produtos p on (d.acodproduto = p.acodproduto and d.acodempresa = p.acodempresa)\r\n"
                           "  left join classes c on (p.aclasse = c.acodclasse)\r\n"
                           "  left join subclasses sc on (p.asubclasse = sc.acodsubclasse)\r\n"
                           "order by c.adescricao, sc.adescricao, d.acodproduto"),
            Periodo(DataIni, DataFin)};
}

TConsulta DiferencasEstoque(const TFiltrosSetor& Filtros) {
    TConsulta c{QString(), {{QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}}};
    QStringList cond = Condicoes(Filtros, c.Parametros);
    cond << QStringLiteral("(d.qtd_fin <> pe.nestoqatual + pe.nestoqreserv + pe.nestoqbloq)");
    c.SQL = QStringLiteral("/* TqrListagemDiferencasEstoque */\r\n"
                           "select s.nome nome_setor, d.acodproduto, p.adescricao, p.areferencia, p.aunidade, "
                           "d.qtd_fin qtd_esperada, pe.nestoqatual + pe.nestoqreserv + pe.nestoqbloq qtd_atual\r\n"
                           "from sp_get_demonst_estoque_me('2000-01-01', current_timestamp, 'L', :empresa) d\r\n"
                           "  inner join setores_emp s on (d.setor_id = s.id)\r\n"
                           "  inner join produtos p on (d.acodproduto = p.acodproduto and d.acodempresa = p.acodempresa)\r\n"
                           "  inner join produtos_estoque pe on (d.acodproduto = pe.acodproduto and d.acodempresa = "
                           "pe.acodempresa and d.setor_id = pe.setor_id)\r\n") +
            Onde(cond) + QStringLiteral("order by s.nome, p.acodproduto");
    return c;
}

TConsulta AjustesEstoque(TDateTime DataIni, TDateTime DataFin, const TFiltrosSetor& Filtros) {
    TConsulta c{QString(), Periodo(DataIni, DataFin)};
    QStringList cond = Condicoes(Filtros, c.Parametros, "m.acodproduto", "m.setor_id");
    cond << QStringLiteral("(m.acodempresa = :empresa)") << QStringLiteral("(m.dimplantacao between :dt_ini and :dt_fin)")
         << QStringLiteral("(m.ajuste = 'T')");
    c.SQL = QStringLiteral("/* TqrListagemAjustesEstoque */\r\n"
                           "select p.acodproduto, p.areferencia, p.adescricao, p.aunidade, m.dimplantacao, m.preco_custo,\r\n"
                           "  case when m.atipomov = 'E' then m.nqtdemov else null end qtd_ent,\r\n"
                           "  case when m.atipomov = 'E' then m.nqtdemov * m.preco_custo else null end vr_ent,\r\n"
                           "  case when m.atipomov = 'S' then -m.nqtdemov else null end qtd_sai,\r\n"
                           "  case when m.atipomov = 'S' then -m.nqtdemov * m.preco_custo else null end vr_sai\r\n"
                           "from movestoq m\r\n"
                           "  inner join produtos p on (m.acodproduto = p.acodproduto and m.acodempresa = p.acodempresa)\r\n") +
            Onde(cond) + QStringLiteral("order by p.acodproduto, m.dimplantacao");
    return c;
}

TConsulta EstoqueParadoReservas(TDateTime DataIni, TDateTime DataFin) {
    return {QStringLiteral("/* TqrEstoqueParadoReservas */\r\n"
                           "select\r\n"
                           " pe.tipo, pe.numero, pe.status, p.acodproduto codigo, p.adescricao descricao, p.areferencia "
                           "referencia, p.aunidade,\r\n"
                           " p.nprecocusto vr_unit, sum(r.quant) quant, sum(cast(r.quant * p.nprecocusto as numeric(18,2))) "
                           "vr_total\r\n"
                           "from estoq_reserv r\r\n"
                           "  inner join produtos p on (r.acodproduto = p.acodproduto and r.acodempresa = p.acodempresa)\r\n"
                           "  inner join pedidos pe on (r.pedido_id = pe.id)\r\n"
                           "where r.acodempresa = :empresa and pe.dataemissao between :dt_ini and :dt_fin\r\n"
                           "group by 1, 2, 3, 4, 5, 6, 7, 8\r\n"
                           "order by 10 desc"),
            Periodo(DataIni, DataFin)};
}

QString TextoGiro(double Saidas, double Media) {
    if (Nulo(Media) || Nulo(Saidas)) return QStringLiteral("-");
    return FormatFloat(QStringLiteral("#0.#"), Saidas / Media);
}

QString TextoCobertura(double Saidas, double Media, TDateTime DataIni, TDateTime DataFin) {
    if (Nulo(Media) || Nulo(Saidas)) return QStringLiteral("-");
    // The period's calendar days, both ends counted: the difference of the
    // two instants alone falls a day short.
    return FormatFloat(QStringLiteral("#0.#"), uDemonstrativosEstoque::DiasPeriodo(DataIni, DataFin) / (Saidas / Media));
}

}  // namespace uDemonstrativosSetor
