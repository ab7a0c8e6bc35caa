#include "uComissaoFormasPgto.h"

#include "dmComissoes_Faixas.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

namespace uComissaoFormasPgto {

namespace {

// The document's goods and services before any discount, and its discounts.
// Notes typed on the older screens and imported ones leave the header's goods
// total empty: their lines then hold the gross value and the lines'
// discounts; a document without lines either is worth what it accounts.
const QString Bruto = QStringLiteral(
    "(coalesce(n.ntotal, (select sum(coalesce(ni.nsubtotal, 0)) from notas_items ni where ni.nota_id = n.id and "
    "ni.astatus = 'E'), n.valor_contabil, 0) + coalesce(n.base_iss, 0))");
const QString Descontos = QStringLiteral(
    "(coalesce(n.nvalordesc, 0) + iif(n.ntotal is null, coalesce((select sum(coalesce(ni.nvalordesc, 0)) from "
    "notas_items ni where ni.nota_id = n.id and ni.astatus = 'E'), 0), coalesce(n.ntotdescit, 0)))");

// The discount in per cent of the gross; a document of no value has none
// (rather than a division by zero stopping the report).
const QString PercDesc = QStringLiteral("coalesce(cast(%1 as double precision) * 100 / nullif(%2, 0), 0)").arg(Descontos, Bruto);

struct TLado {
    const char* Tipo;        // 'V' or 'C'
    const char* Rotulo;      // the synthetic report's kind caption
    const char* Coluna;      // the document's column naming the person
    const QStringList* Codigos;
    const char* Prefixo;     // of the bound codes
};

QString Condicoes(TDateTime DataIni, TDateTime DataFin, const TLado& L, QVariantMap& P) {
    P.insert(QStringLiteral("data_ini"), QVariant::fromValue(StartOfTheDay(DataIni)));
    P.insert(QStringLiteral("data_fin"), QVariant::fromValue(EndOfTheDay(DataFin)));
    P.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    QString w = QStringLiteral(
                    "where\r\n"
                    " (np.pgto_id <> '80') and\r\n"
                    " (n.dvenda between :data_ini and :data_fin) and\r\n"
                    " (n.acodempresa = :empresa) and\r\n"
                    " (t.atipo = '") +
                TTiposDocFiscal::Venda() + QStringLiteral("') and\r\n (n.astatus in ('") +
                TStatusDocFiscal::Regular() + QStringLiteral("','") + TStatusDocFiscal::RegularExtemporaneo() +
                QStringLiteral("')) and\r\n (n.tipo = 'S')\r\n");
    if (!L.Codigos->isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < L.Codigos->size(); ++i) {
            const QString nome = QLatin1String(L.Prefixo) + QString::number(i);
            P.insert(nome, L.Codigos->at(i).trimmed().toInt());
            nomes << u':' + nome;
        }
        w += QStringLiteral(" and (n.%1 in (%2))\r\n").arg(QLatin1String(L.Coluna), nomes.join(QStringLiteral(", ")));
    }
    return w;
}

QString Juncoes(const TLado& L) {
    return QStringLiteral("from notas n\r\n"
                          "  inner join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                          "  inner join vendedores v on (n.%1 = v.acodvendedor)\r\n"
                          "  inner join notas_pgtos np on (n.id = np.nota_id)\r\n"
                          "  left join formas_pgto fp on (np.pgto_id = fp.codigo)\r\n")
        .arg(QLatin1String(L.Coluna));
}

// The first band of the participant's kind that holds the payment, in the
// order and with the tolerance of the commission subsystem's look-up.
QString PercentualFaixa(const TLado& L) {
    return QStringLiteral("coalesce((select first 1 cf.perc_comissao from comissoes_faixas cf where "
                          "cf.tipo_participante = '%1' and cf.forma_pgto = np.pgto_id and cf.desc_ini - 0.0001 <= %2 "
                          "and %2 <= cf.desc_fin + 0.0001 order by cf.desc_ini, cf.prazo_ini), 0)")
        .arg(QLatin1String(L.Tipo), PercDesc);
}

template <class F>
uRelVendas::TConsulta Unir(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P, F Parte,
                           const QString& Ordem) {
    const TLado lados[] = {{"V", "VENDEDOR: ", "acodvendedor", &P.Vendedores, "v"},
                           {"C", "CORRETOR: ", "acodcorretor", &P.Corretores, "c"}};
    uRelVendas::TConsulta c;
    QStringList partes;
    for (const TLado& l : lados) partes << Parte(l, Condicoes(DataIni, DataFin, l, c.Parametros));
    // "union all": two equal payments of one document are two payments.
    c.SQL = partes.join(QStringLiteral("union all\r\n")) + Ordem;
    return c;
}

}  // namespace

void Validar(const TParticipantes& P) {
    if (P.Vendedores.isEmpty() && P.Corretores.isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Erro: é necessário marcar ao menos um vendedor ou um corretor."));
}

uRelVendas::TConsulta Analitico(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P) {
    return Unir(
        DataIni, DataFin, P,
        [](const TLado& L, const QString& Where) {
            return QStringLiteral("select '%1' tipo, v.acodvendedor, v.aapelido, n.dvenda, n.documento,\r\n"
                                  " n.modelo, n.id nota_id, n.acodcliente, n.anomecliente,\r\n"
                                  " %3 ntotal, %2 perc_desc,\r\n"
                                  " %4 ntotaldesc, "
                                  "n.valor_contabil nvalorliq,\r\n"
                                  " np.pgto_id codigo, fp.descricao, np.valor\r\n")
                       .arg(QLatin1String(L.Tipo), PercDesc, Bruto, Descontos) +
                   Juncoes(L) + Where;
        },
        QStringLiteral("order by 1, 2, 4, 5, 7, 14"));
}

namespace {

// The payments and their commissions summed per person, and per payment form
// when PorForma.
uRelVendas::TConsulta Somas(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P, bool PorForma) {
    return Unir(
        DataIni, DataFin, P,
        [PorForma](const TLado& L, const QString& Where) {
            return QStringLiteral("select '%1' tipo, v.acodvendedor, v.aapelido,%2\r\n"
                                  "  sum(np.valor) sum_vr_pgto,\r\n"
                                  "  sum(round(np.valor * %3 * 0.01, 2)) sum_vr_comissao\r\n")
                       .arg(QLatin1String(L.Rotulo), PorForma ? QStringLiteral(" np.pgto_id, fp.descricao,") : QString(),
                            PercentualFaixa(L)) +
                   Juncoes(L) + Where + (PorForma ? QStringLiteral("group by 1, 2, 3, 4, 5\r\n") : QStringLiteral("group by 1, 2, 3\r\n"));
        },
        PorForma ? QStringLiteral("order by 1, 2, 4") : QStringLiteral("order by 1, 2"));
}

}  // namespace

uRelVendas::TConsulta Sintetico(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P) {
    return Somas(DataIni, DataFin, P, true);
}

uRelVendas::TConsulta SinteticoTotais(TDateTime DataIni, TDateTime DataFin, const TParticipantes& P) {
    return Somas(DataIni, DataFin, P, false);
}

TFaixas::TFaixas() : FVendedores(std::make_unique<TComissoes_Faixas>()), FCorretores(std::make_unique<TComissoes_Faixas>()) {
    FTemVendedores = FVendedores->Carregar(QStringLiteral("V"));
    FTemCorretores = FCorretores->Carregar(QStringLiteral("C"));
}

TFaixas::~TFaixas() = default;

double TFaixas::Percentual(const QString& Tipo, const QString& FormaPgto, double PercDesc) {
    const bool vendedor = Tipo.trimmed() == QLatin1String("V");
    if (!(vendedor ? FTemVendedores : FTemCorretores)) return 0;
    return (vendedor ? FVendedores : FCorretores)->PercentualPorFaixa(FormaPgto, PercDesc);
}

::Currency Comissao(::Currency Valor, double Percentual) {
    return AplicarPercentual(Valor, Percentual, TRegraDinheiro::MeioAcima);
}

uRelVendas::TConsulta ComissoesPorGrupo(TDateTime DataIni, TDateTime DataFin) {
    uRelVendas::TConsulta c;
    c.Parametros.insert(QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni)));
    c.Parametros.insert(QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin)));
    c.Parametros.insert(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    c.SQL = QStringLiteral(
                "select n.acodvendedor cod_vendedor, coalesce(v.anome, 'NÃO INFORMADO') nome_vendedor, "
                "coalesce(c.adescricao, '(N/D)') desc_classe, c.ncomissao_vend perc_comiss,\r\n"
                " sum(ni.vr_liq) vr_vendas, sum(ni.vr_liq * coalesce(c.ncomissao_vend, 0) / 100) vr_comissao\r\n"
                "from notas n\r\n"
                "  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                "  inner join notas_items ni on (n.id = ni.nota_id)\r\n"
                "  left join produtos p on (p.acodproduto = ni.acodproduto and p.acodempresa = n.acodempresa)\r\n"
                "  left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
                "  left join classes c on (c.acodclasse = p.aclasse)\r\n"
                "where n.acodvendedor is not null and ") +
            uRelVendas::CondicaoVenda(QStringLiteral("tn")) +
            QStringLiteral("\r\n  and n.acodempresa = :empresa\r\n  and ") + uRelVendas::CondicaoStatusVenda() +
            QStringLiteral("\r\n  and ni.astatus = 'E'\r\n  and n.dvenda between :dt_ini and :dt_fin\r\n"
                           "group by 1, 2, 3, 4\r\n"
                           "order by 1, 2, 3");
    return c;
}

}  // namespace uComissaoFormasPgto
