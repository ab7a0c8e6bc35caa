#include "uResumoAnaliticoVendas.h"

#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

namespace uResumoAnaliticoVendas {

namespace {

const int LarguraDescricao = 70;

// The conditions every query of the summary shares; the payment query puts
// its own first.
QString Condicoes(const QString& Primeira, bool ComVendedor) {
    QString t = QStringLiteral("where %1n.dvenda between :dt_ini and :dt_fin\r\n"
                               "  and %2\r\n"
                               "  and %3\r\n"
                               "  and n.acodempresa = :empresa\r\n")
                    .arg(Primeira, uRelVendas::CondicaoStatusVenda(), uRelVendas::CondicaoVenda(QStringLiteral("tn")));
    if (ComVendedor) t += QStringLiteral("  and n.acodvendedor = :acodvendedor\r\n");
    return t;
}

// Runs one statement on Q (closed first) and hands its only row to Ler.
template <class F>
void Rodar(IConsulta& Q, const QString& Sql, TDateTime DataIni, TDateTime DataFin, const QVariant& Vendedor,
           const QString& UF, F Ler) {
    Q.Close();
    Q.GetSQL().SetText(Sql);
    Q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    Q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    Q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (!Vendedor.isNull()) Q.ParamByName(QStringLiteral("acodvendedor")).SetAsInteger(Vendedor.toInt());
    if (Sql.contains(QStringLiteral(":auf_local"))) Q.ParamByName(QStringLiteral("auf_local")).SetAsString(UF);
    Q.Open();
    Ler(Q);
    Q.Close();
}

qint64 Inteiro(IConsulta& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsLargeInt(); }
::Currency Dinheiro(IConsulta& Q, const char* Campo) { return Q.FieldByName(QLatin1String(Campo)).AsCurrency(); }

}  // namespace

TResumoAnalitico Apurar(TDateTime DataIni, TDateTime DataFin, const QVariant& Vendedor, const QString& UF) {
    TResumoAnalitico r;
    const bool comVendedor = !Vendedor.isNull();
    const QString de = QStringLiteral("from notas n\r\n  left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n");
    const QString todas = Condicoes(QString(), comVendedor);
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    Rodar(*q,
          QStringLiteral("select\r\n  count(*) quant,\r\n  sum(n.valor_contabil) valor\r\n") + de + todas, DataIni,
          DataFin, Vendedor, UF, [&r](IConsulta& Q) {
              r.Quant = Inteiro(Q, "quant");
              r.Valor = Dinheiro(Q, "valor");
          });
    // A sale paid partly in cash and partly on credit counts once on each
    // side, each side summing only its own payment lines.
    Rodar(*q,
          QStringLiteral("select\r\n"
                         "  sum(case when bin_and(fp.flags, 4) = 4 then np.valor else 0.0 end) vr_a_vista,\r\n"
                         "  sum(case when bin_and(fp.flags, 4) = 0 then np.valor else 0.0 end) vr_a_prazo,\r\n"
                         "  count(distinct case when bin_and(fp.flags, 4) = 4 then n.id else null end) qtd_a_vista,\r\n"
                         "  count(distinct case when bin_and(fp.flags, 4) = 0 then n.id else null end) qtd_a_prazo\r\n") +
              de +
              QStringLiteral("  left join notas_pgtos np on (np.nota_id = n.id)\r\n"
                             "  left join formas_pgto fp on (np.pgto_id = fp.codigo)\r\n") +
              Condicoes(QStringLiteral("(np.pgto_id <> '80') and "), comVendedor),
          DataIni, DataFin, Vendedor, UF, [&r](IConsulta& Q) {
              r.VrAVista = Dinheiro(Q, "vr_a_vista");
              r.VrAPrazo = Dinheiro(Q, "vr_a_prazo");
              r.QtdAVista = Inteiro(Q, "qtd_a_vista");
              r.QtdAPrazo = Inteiro(Q, "qtd_a_prazo");
          });
    Rodar(*q,
          QStringLiteral("select\r\n"
                         "  sum(case when n.auf = :auf_local then 1 else 0 end) qtd_vda_dentro,\r\n"
                         "  sum(case when n.auf <> :auf_local and n.auf <> 'EX' then 1 else 0 end) qtd_vda_fora,\r\n"
                         "  sum(case when n.auf = 'EX' then 1 else 0 end) qtd_vda_exterior,\r\n"
                         "  sum(case when n.auf = :auf_local then n.valor_contabil else 0 end) vr_vda_dentro,\r\n"
                         "  sum(case when n.auf <> :auf_local and n.auf <> 'EX' then n.valor_contabil else 0 end) "
                         "vr_vda_fora,\r\n"
                         "  sum(case when n.auf = 'EX' then n.valor_contabil else 0 end) vr_vda_exterior\r\n") +
              de + todas,
          DataIni, DataFin, Vendedor, UF, [&r](IConsulta& Q) {
              r.QtdDentro = Inteiro(Q, "qtd_vda_dentro");
              r.QtdFora = Inteiro(Q, "qtd_vda_fora");
              r.QtdExterior = Inteiro(Q, "qtd_vda_exterior");
              r.VrDentro = Dinheiro(Q, "vr_vda_dentro");
              r.VrFora = Dinheiro(Q, "vr_vda_fora");
              r.VrExterior = Dinheiro(Q, "vr_vda_exterior");
          });
    // A note without customer is a sale to a person.
    Rodar(*q,
          QStringLiteral("select\r\n"
                         "  sum(case when (c.acodcliente is null) or (c.atipo = 'F') then 1 else 0 end) "
                         "qtd_pessoa_fisica,\r\n"
                         "  sum(case when (c.atipo = 'J') then 1 else 0 end) qtd_pessoa_juridica,\r\n"
                         "  sum(case when (c.acodcliente is null) or (c.atipo = 'F') then n.valor_contabil else 0 end) "
                         "vr_pessoa_fisica,\r\n"
                         "  sum(case when (c.atipo = 'J') then n.valor_contabil else 0 end) vr_pessoa_juridica\r\n") +
              de + QStringLiteral("  left join cliente c on (n.acodcliente = c.acodcliente)\r\n") + todas,
          DataIni, DataFin, Vendedor, UF, [&r](IConsulta& Q) {
              r.QtdPessoaFisica = Inteiro(Q, "qtd_pessoa_fisica");
              r.QtdPessoaJuridica = Inteiro(Q, "qtd_pessoa_juridica");
              r.VrPessoaFisica = Dinheiro(Q, "vr_pessoa_fisica");
              r.VrPessoaJuridica = Dinheiro(Q, "vr_pessoa_juridica");
          });
    return r;
}

QStringList Linhas(const TResumoAnalitico& R) {
    const int w = LarguraDescricao;
    const auto figura = [](const char* Descricao, qint64 Qtde, ::Currency Valor) {
        return Format(QStringLiteral("%-*.*s %10d %21.2m"), {w, w, QString::fromUtf8(Descricao), Qtde, Valor});
    };
    QStringList l{QString(),
                  Format(QStringLiteral("<b>%-*.*s %10s %21s"),
                         {w, w, QString::fromUtf8("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Valor")}),
                  Format(QStringLiteral("%-*.*s %10s %21s"),
                         {w, w, QString(w, u'-'), QString(10, u'-'), QString(21, u'-')})};
    l << figura("Vendas efetuadas no período", R.Quant, R.Valor) << QString()
      << figura("Vendas a vista", R.QtdAVista, R.VrAVista) << figura("Vendas a prazo", R.QtdAPrazo, R.VrAPrazo)
      << QString() << figura("Vendas p/ dentro do estado", R.QtdDentro, R.VrDentro)
      << figura("Vendas p/ fora do estado", R.QtdFora, R.VrFora)
      << figura("Vendas p/ exterior", R.QtdExterior, R.VrExterior) << QString()
      << figura("Vendas p/ pessoa física", R.QtdPessoaFisica, R.VrPessoaFisica)
      << figura("Vendas p/ pessoa jurídica", R.QtdPessoaJuridica, R.VrPessoaJuridica) << QString();
    return l;
}

uRelVendas::TConsulta VendasCanceladas(TDateTime DataIni, TDateTime DataFin) {
    // Trimmed: the short names differ in length and would come padded.
    QString especie = QStringLiteral("  trim(case n.modelo\r\n");
    for (const QString& m : {TModelosDocFiscal::Romaneio(), TModelosDocFiscal::NFModelo1(),
                             TModelosDocFiscal::NFConsumidor(), TModelosDocFiscal::CupomFiscal(), TModelosDocFiscal::NFe(),
                             TModelosDocFiscal::CFe(), TModelosDocFiscal::NFCe()})
        especie += QStringLiteral("    when '%1' then '%2'\r\n").arg(m, TModelosDocFiscal::SiglaDoCodigo(m));
    // A note without IPI or ICMS ST keeps its value: a null amount would drop
    // it from the day's total.
    const QString sql =
        QStringLiteral("select\r\n"
                       "  cast(n.dvenda as date) data, n.documento,\r\n") +
        especie +
        QStringLiteral("  else\r\n"
                       "    ''\r\n"
                       "  end) especie,\r\n"
                       "  n.especie especie_nota, n.serie, n.modelo, n.anomecliente nome_cliente, v.anome nome_vendedor,\r\n"
                       "  (coalesce(n.valor_contabil, 0) - coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, 0)) "
                       "valor,\r\n"
                       "  n.justificativa_canc motivo\r\n"
                       "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
                       "  left join vendedores v on (n.acodvendedor = v.acodvendedor)\r\n"
                       "where (n.dvenda between :dt_ini and :dt_fin)\r\n"
                       "  and (n.astatus in ('%1','%2'))\r\n"
                       "  and %3\r\n"
                       "  and (n.acodempresa = :empresa)\r\n"
                       "order by 1, n.documento\r\n")
            .arg(TStatusDocFiscal::Cancelado(), TStatusDocFiscal::CanceladoExtemporaneo(),
                 uRelVendas::CondicaoVenda(QStringLiteral("tn")));
    return {sql,
            {{QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(DataIni))},
             {QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(DataFin))},
             {QStringLiteral("empresa"), DadosEmpresaAtual().Codigo}}};
}

}  // namespace uResumoAnaliticoVendas
