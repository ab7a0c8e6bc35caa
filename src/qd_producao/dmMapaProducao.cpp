#include "dmMapaProducao.h"

#include "MMS.h"
#include "uComandoProducao.h"

#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <cmath>

namespace dmMapaProducao_impl {

// std::nearbyint rounds halves to the even neighbour in the default mode.
double Arredondar2(double Valor) { return std::nearbyint(Valor * 100) / 100; }

TDateTime DataDelphi(const QDate& Data) { return TDateTime(double(QDate(1899, 12, 30).daysTo(Data))); }

}  // namespace dmMapaProducao_impl

using namespace dmMapaProducao_impl;

QStringList TMapaProducao::Periodos() {
    return {QStringLiteral("Mês atual"),        QStringLiteral("Últimos 3 meses"),
            QStringLiteral("Últimos 6 meses"),  QStringLiteral("Últimos 12 meses"),
            QStringLiteral("Últimos 24 meses"), QStringLiteral("Desde o início do ano ao mês atual")};
}

TPeriodoMapaProducao TMapaProducao::Periodo(int Item, const QDate& Hoje) {
    const QDate mes(Hoje.year(), Hoje.month(), 1);
    switch (Item) {
    case 1: return {3, mes.addMonths(-3)};
    case 2: return {6, mes.addMonths(-6)};
    case 3: return {12, mes.addMonths(-12)};
    case 4: return {24, mes.addMonths(-24)};
    case 5: return {Hoje.month(), QDate(Hoje.year(), 1, 1)};
    default: return {1, mes.addMonths(-1)};
    }
}

bool TMapaProducao::LancarProducaoMes(TDBContext Ctx, int Ano, int Mes, double Qtde, const QString& CodProduto) {
    TComandoProducao am(Ctx, QStringLiteral("select id from tab_ano_mes where ano = :ano and mes = :mes"));
    am.Param("ano", Ano).Param("mes", Mes).Executar();
    if (am.Eof()) RecusarProducao(QStringLiteral("A tabela de Ano e Mes não foi gerada"));
    const int anoMesId = am.Inteiro("id");
    TComandoProducao mp(Ctx, QStringLiteral("select id from pcp_mapa_producao where acodempresa = :empresa and "
                                            "acodproduto = :acodproduto and ano_mes_id = :ano_mes_id"));
    mp.Param("empresa", EmpresaProducao()).Param("acodproduto", CodProduto).Param("ano_mes_id", anoMesId).Executar();
    const bool novo = mp.Eof();
    try {
        if (novo) {
            TComandoProducao(Ctx, QStringLiteral("insert into pcp_mapa_producao (acodempresa, acodproduto, ano_mes_id, "
                                                 "qtde_produzir) values (:empresa, :acodproduto, :ano_mes_id, "
                                                 ":qtde_produzir)"))
                .Param("empresa", EmpresaProducao())
                .Param("acodproduto", CodProduto)
                .Param("ano_mes_id", anoMesId)
                .Param("qtde_produzir", Qtde)
                .Executar();
        } else {
            TComandoProducao(Ctx, QStringLiteral("update pcp_mapa_producao set qtde_produzir = :qtde_produzir where "
                                                 "id = :id"))
                .Param("qtde_produzir", Qtde)
                .Param("id", mp.Inteiro("id"))
                .Executar();
        }
    } catch (const Exception&) {
        RecusarProducao(novo ? QStringLiteral("Não foi possivel incluir o lançamento de produção do mês")
                             : QStringLiteral("Não foi possivel alterar o lançamento de produção do mês"));
    }
    return true;
}

QString TMapaProducao::ProdutoAcabado(const QString& CodProduto, TDBContext Ctx) {
    TComandoProducao q(Ctx, QStringLiteral("select adescricao, tipoproduto from produtos where acodproduto = "
                                           ":acodproduto and acodempresa = :empresa"));
    q.Param("acodproduto", CodProduto).Param("empresa", EmpresaProducao()).Executar();
    if (q.Eof()) RecusarProducao(QStringLiteral("Produto inválido"));
    if (q.Texto("tipoproduto") != u"A") RecusarProducao(QStringLiteral("O Produto informado não é \"Produto Acabado\""));
    return q.Texto("adescricao");
}

QList<TMesMapaProducao> TMapaProducao::Consultar(const QString& CodProduto, int Item, const QDate& Hoje,
                                                 TDBContext Ctx) {
    const TPeriodoMapaProducao p = Periodo(Item, Hoje);
    const QDate primeiro = QDate(Hoje.year(), Hoje.month(), 1).addMonths(1 - p.Primeiro);
    // The window by month numbers rather than by skipping rows, so a year
    // missing some months in tab_ano_mes shows what it has and no later month.
    TComandoProducao q(
        Ctx, QStringLiteral(
                 "select am.ano, am.mes, mp.qtde_produzir, v.qtd "
                 "from tab_ano_mes am "
                 "left join (select ano_mes_id, qtde_produzir from pcp_mapa_producao "
                 "  where acodempresa = :empresa_mapa and acodproduto = :produto_mapa) mp on (mp.ano_mes_id = am.id) "
                 "left join (select extract(year from n.dvenda) ano, extract(month from n.dvenda) mes, "
                 "    sum(ni.nqtde) qtd "
                 "  from notas n "
                 "  inner join tipos_nota tn on (tn.id = n.tipo_nota_id) "
                 "  inner join notas_items ni on (ni.nota_id = n.id) "
                 "  where n.acodempresa = :empresa_venda and tn.atipo = '01' and n.astatus in ('E', 'T') "
                 "    and n.dvenda >= :dtini and n.dvenda <= :dtfin and ni.acodproduto = :produto_venda "
                 "  group by 1, 2) v on (v.ano = am.ano and v.mes = am.mes) "
                 "where am.ano * 12 + am.mes between :inicio and :fim "
                 "order by am.ano desc, am.mes desc"));
    q.Param("empresa_mapa", EmpresaProducao())
        .Param("produto_mapa", CodProduto)
        .Param("empresa_venda", EmpresaProducao())
        .Param("produto_venda", CodProduto)
        .Data("dtini", DataDelphi(p.DtIni))
        .Data("dtfin", TDateTime(DataDelphi(Hoje).Value() + (86400000.0 - 1) / 86400000.0))
        .Param("inicio", primeiro.year() * 12 + primeiro.month())
        .Param("fim", Hoje.year() * 12 + Hoje.month())
        .Executar();
    QList<TMesMapaProducao> meses;
    for (; !q.Eof(); q.Next()) {
        TMesMapaProducao m;
        m.Ano = q.Inteiro("ano");
        m.Mes = q.Inteiro("mes");
        if (!q.Campo("qtde_produzir").IsNull()) m.QtdeProduzir = q.Numero("qtde_produzir");
        if (!q.Campo("qtd").IsNull()) m.Qtd = q.Numero("qtd");
        meses.append(m);
    }
    return meses;
}

double TMapaProducao::VendaInteira(const TMesMapaProducao& Mes) { return std::nearbyint(Mes.Qtd.value_or(0)); }

void TMapaProducao::CalcularMedias(QList<TMesMapaProducao>& Meses) {
    TDoubleArray valores;
    for (auto i = Meses.size(); i-- > 0;) {
        Meses[i].MMS2.reset();
        Meses[i].MMS3.reset();
        Meses[i].MMS6.reset();
        valores.append(VendaInteira(Meses[i]));
    }
    const qsizetype n = Meses.size();
    const auto preencher = [&](int Periodos, std::optional<double> TMesMapaProducao::* Campo) {
        if (n < Periodos) return;
        TDoubleArray medias;
        CalcularMMS(valores, Periodos, medias);
        // medias[0] is the window ending at the Periodos-th oldest month.
        for (qsizetype k = 0; k < medias.size(); ++k) Meses[n - Periodos - k].*Campo = Arredondar2(medias[k]);
    };
    preencher(2, &TMesMapaProducao::MMS2);
    preencher(3, &TMesMapaProducao::MMS3);
    preencher(6, &TMesMapaProducao::MMS6);
}
