#include "uApuracaoResultadoVendas.h"

#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <cmath>
#include <functional>

namespace uApuracaoResultadoVendas {

namespace {

// The period and the company bound to one statement, read row by row.
void Consultar(const QString& Sql, TDateTime DataIni, TDateTime DataFin,
               const std::function<void(TIBQuery&)>& Linha) {
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(Sql);
    q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.Open();
    for (; !q.Eof(); q.Next()) Linha(q);
    q.Close();
}

::Currency Valor(TIBQuery& Q, int Indice) { return Q.Fields()[Indice].AsCurrency(); }

const QString FormatoGrupo = QStringLiteral("<h><b>%-64.64s %15.15s %10.10s %10.10s");
const QString FormatoDetalhe = QStringLiteral("%-64.64s %15.15s %10.10s %10.10s");

}  // namespace

TApuracao Apurar(TDateTime DataIni, TDateTime DataFin) {
    TApuracao a;
    const QString servicos =
        QStringLiteral("('%1','%2')").arg(TTiposProduto::ServicoSemICMS(), TTiposProduto::ServicoComICMS());
    const QString bruto = QStringLiteral(
        "coalesce(ni.vr_liq, 0) + coalesce(ni.nvalordesc, 0) + coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0) + "
        "coalesce(ni.vr_icms_st, 0)");
    const QString valido = QStringLiteral("n.astatus in ('%1','%2') and ni.astatus = '%1'")
                               .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
    const QString servico = QStringLiteral("coalesce(p.tipoproduto, '') in ") + servicos;
    Consultar(
        QStringLiteral(
            "select\r\n"
            " sum(case when not (%1) then %2 else 0.0 end) vr_merc,\r\n"
            " sum(case when %1 then %2 else 0.0 end) vr_serv,\r\n"
            " sum(case when %3 then coalesce(ni.nvalordesc, 0) else 0.0 end) vr_desc,\r\n"
            // A note cancelled late ("M") was not sold either: it comes back
            // with the cancelled ones, so the sales are the valid notes' alone.
            " sum(case when n.astatus in ('C','M') or ni.astatus = 'C' then %2 else 0.0 end) vr_canc,\r\n"
            " sum(case when %3 then coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_icms_st, 0) + "
            "coalesce(ni.vr_pis, 0) + coalesce(ni.vr_cofins, 0) else 0.0 end) vr_imp,\r\n"
            " sum(case when %3 and not (%1) then coalesce(ni.nqtde, 0) * coalesce(ni.nprecocontabil, 0) else 0.0 end) "
            "vr_cmv,\r\n"
            " sum(case when %3 and %1 then coalesce(ni.nqtde, 0) * coalesce(ni.nprecocontabil, 0) else 0.0 end) "
            "vr_csp\r\n"
            "from notas n\r\n"
            " left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
            " inner join notas_items ni on (n.id = ni.nota_id)\r\n"
            // A line whose product the company's registry lacks was sold all the same, as goods.
            " left join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa)\r\n"
            "where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin and n.astatus in "
            "('E','T','C','M') and %4")
            .arg(servico, bruto, valido, uRelVendas::CondicaoVenda(QStringLiteral("tn"))),
        DataIni, DataFin, [&a](TIBQuery& q) {
            a.Mercadorias = Valor(q, 0);
            a.Servicos = Valor(q, 1);
            a.Descontos = Valor(q, 2);
            a.Cancelamentos = Valor(q, 3);
            a.Impostos = Valor(q, 4);
            a.CustoMercadorias = Valor(q, 5);
            a.CustoServicos = Valor(q, 6);
        });
    Consultar(QStringLiteral("select sum(coalesce(n.valor_contabil, 0) - coalesce(n.valor_ipi, 0) - "
                             "coalesce(n.vr_icms_subst, 0))\r\nfrom notas n\r\n"
                             " inner join tipos_nota tn on (tn.id = n.tipo_nota_id)\r\n"
                             "where n.acodempresa = :empresa and n.dentsaid between :dt_ini and :dt_fin and "
                             "n.astatus in ('%1','%2') and tn.atipo = '%3'")
                  .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo(),
                       TTiposDocFiscal::DevolucaoVenda()),
              DataIni, DataFin, [&a](TIBQuery& q) { a.Devolucoes += Valor(q, 0); });
    // A settled return without a note counts once, whatever its number of lines.
    Consultar(QStringLiteral("select sum(d.valor)\r\nfrom devolucoes d\r\n"
                             "where d.acodempresa = :empresa and d.dh_emissao between :dt_ini and :dt_fin and "
                             "d.status = 'B' and d.nota_id is null\r\n"
                             " and exists (select 1 from devolucoes_items di inner join notas n on (di.nota_id = n.id) "
                             "where di.devolucao_id = d.id)"),
              DataIni, DataFin, [&a](TIBQuery& q) { a.Devolucoes += Valor(q, 0); });
    const QString despesas = QStringLiteral(
        "from despesas d\r\n"
        " left join categoria ct on (d.categoria_id = ct.acodcategoria)\r\n"
        "where d.acodempresa = :empresa and d.dt_competencia between :dt_ini and :dt_fin and "
        "(ct.constar_dre = 'T' or ct.constar_dre is null)");
    Consultar(QStringLiteral("select sum(d.valor) vr_despesas\r\n") + despesas, DataIni, DataFin,
              [&a](TIBQuery& q) { a.Despesas = Valor(q, 0); });
    Consultar(QStringLiteral("select ct.adescricao, sum(d.valor) vr_despesas\r\n") + despesas +
                  QStringLiteral("\r\ngroup by 1\r\norder by 2 desc, 1"),
              DataIni, DataFin, [&a](TIBQuery& q) {
                  a.Categorias.append({q.Fields()[0].AsString().trimmed(), Valor(q, 1)});
              });
    TIBQuery crt;
    crt.SetDatabase(&Connection->Database1);
    crt.SQL().SetText(QStringLiteral("select crt from cademp where acodemp = :empresa"));
    crt.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    crt.Open();
    a.RegimeNormal = !crt.Eof() && crt.Fields()[0].AsString().trimmed() == QLatin1String("3");
    crt.Close();
    if (Config) {
        a.PercIrpj = Config->GetIRPJ();
        a.PercContrSocial = Config->GetContrSocial();
    }
    return a;
}

QString Percentual(::Currency Parte, ::Currency Base) {
    if (std::fabs(Base.ToDouble()) <= 0.0001) return QStringLiteral("(N/D)");
    return FormatFloat(QStringLiteral("0.00"), Parte.ToDouble() / Base.ToDouble() * 100) + u'%';
}

QStringList Linhas(const TApuracao& A) {
    const ::Currency bruto = A.Mercadorias + A.Servicos;
    const ::Currency descCanc = A.Descontos + A.Cancelamentos;
    const ::Currency outras = A.Devolucoes + A.Impostos;
    const ::Currency liquida = bruto - descCanc - outras;
    const ::Currency custos = A.CustoMercadorias + A.CustoServicos;
    const ::Currency resultadoBruto = liquida - custos;
    const QString cem = Percentual(::Currency(1), ::Currency(1));
    QStringList l{QString()};
    const auto linha = [&](bool Grupo, const QString& Texto, ::Currency Valor, const QString& Perc1) {
        l << Format(Grupo ? FormatoGrupo : FormatoDetalhe,
                    {Texto, FormatCurr(QStringLiteral(",0.00"), Valor), Perc1, Percentual(Valor, bruto)});
    };
    linha(true, QStringLiteral("Faturamento Bruto"), bruto, QString());
    linha(true, QStringLiteral("Receita Operacional Bruta"), bruto, cem);
    linha(false, QStringLiteral("    Venda de Mercadorias"), A.Mercadorias, Percentual(A.Mercadorias, bruto));
    linha(false, QString::fromUtf8("    Prestação de Serviços"), A.Servicos, Percentual(A.Servicos, bruto));
    linha(true, QStringLiteral("(-) Descontos e Cancelamentos"), descCanc, cem);
    linha(false, QStringLiteral("    Descontos Incondicionais concedidos"), A.Descontos, Percentual(A.Descontos, descCanc));
    linha(false, QStringLiteral("    Cancelamentos"), A.Cancelamentos, Percentual(A.Cancelamentos, descCanc));
    linha(true, QStringLiteral("(=) Total de Vendas"), bruto - descCanc, QString());
    linha(true, QString::fromUtf8("(-) Outras Deduções"), outras, cem);
    linha(false, QString::fromUtf8("    Devoluções"), A.Devolucoes, Percentual(A.Devolucoes, outras));
    linha(false, QString::fromUtf8("    Impostos e contribuições incidentes sobre a venda"), A.Impostos,
          Percentual(A.Impostos, outras));
    linha(true, QString::fromUtf8("(=) Receita Operacional Líquida"), liquida, cem);
    linha(true, QStringLiteral("(-) Custos das Vendas"), custos, Percentual(custos, liquida));
    linha(false, QStringLiteral("    Custos das Mercadorias"), A.CustoMercadorias, Percentual(A.CustoMercadorias, liquida));
    linha(false, QString::fromUtf8("    Custos dos Serviços Prestados"), A.CustoServicos,
          Percentual(A.CustoServicos, liquida));
    linha(true, QStringLiteral("(=) Resultado operacional Bruto"), resultadoBruto, Percentual(resultadoBruto, liquida));
    linha(true, QStringLiteral("(-) Despesas operacionais"), A.Despesas, Percentual(A.Despesas, liquida));
    for (const auto& [categoria, valor] : A.Categorias)
        linha(false, QStringLiteral("    ") + categoria, valor, Percentual(valor, liquida));
    if (A.RegimeNormal) {
        const ::Currency antes = resultadoBruto - A.Despesas;
        const ::Currency provisao((A.PercIrpj + A.PercContrSocial) / 100 * antes.ToDouble());
        linha(true, QStringLiteral("(=) Resultado operacional antes do IRPJ e CSLL"), antes, Percentual(antes, liquida));
        linha(true, QString::fromUtf8("(-) Provisão p/ IRPJ e CSLL"), provisao, Percentual(provisao, liquida));
        linha(true, QString::fromUtf8("(=) Lucro Líquido antes das participações"), antes - provisao,
              Percentual(antes - provisao, liquida));
    } else {
        // The expenses are listed but not deducted outside the normal regime.
        linha(true, QStringLiteral("(=) Lucro Bruto"), liquida - custos, QString());
    }
    l << QString();
    return l;
}

}  // namespace uApuracaoResultadoVendas
