#include "uInadimplencia.h"

#include <DB.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>

#include <array>
#include <climits>

namespace uInadimplencia_impl {

// The levels and provisions of Resolução CMN 2.682/1999, and its days past
// due from C on. The resolution puts a credit 15 days late in B at least;
// this table, as the shops have always read it, keeps the fifteenth day in
// A, and splits the first days between AA (up to 5, no provision) and A.
constexpr std::array<TFaixaRisco, 9> FaixasRisco{{{"AA", 5, "0-5", 0.0},
                                                  {"A", 15, "6-15", 0.5},
                                                  {"B", 30, "16-30", 1.0},
                                                  {"C", 60, "31-60", 3.0},
                                                  {"D", 90, "61-90", 10.0},
                                                  {"E", 120, "91-120", 30.0},
                                                  {"F", 150, "121-150", 50.0},
                                                  {"G", 180, "151-180", 70.0},
                                                  {"H", INT_MAX, ">180", 100.0}}};

// Today and the company, which every statement binds.
QVariantMap ParametrosBase() {
    return {{QStringLiteral("hoje"), QVariant::fromValue(DateOf(Date()))},
            {QStringLiteral("empresa"), CodigoEmpresaAtual()}};
}

bool Dado(const QVariant& V) { return V.isValid() && !V.isNull(); }

}  // namespace uInadimplencia_impl

using namespace uInadimplencia_impl;

std::span<const TFaixaRisco> TInadimplencia::Faixas() { return FaixasRisco; }

const TFaixaRisco& TInadimplencia::FaixaDoAtraso(int Dias) {
    for (const TFaixaRisco& f : FaixasRisco)
        if (Dias <= f.AteDias) return f;
    return FaixasRisco.back();
}

QString TInadimplencia::ExpressaoFaixa(const QString& Dias) {
    QString sql = QStringLiteral("case");
    for (const TFaixaRisco& f : Faixas().first(FaixasRisco.size() - 1))
        sql += QStringLiteral(" when %1 <= %2 then '%3'").arg(Dias).arg(f.AteDias).arg(QLatin1String(f.Codigo));
    return sql + QStringLiteral(" else '%1' end").arg(QLatin1String(FaixasRisco.back().Codigo));
}

Currency TInadimplencia::Provisao(Currency Valor, double Percentual) {
    return AplicarPercentual(Valor, Percentual, TRegraDinheiro::ABNT);
}

TConsultaTitulos TInadimplencia::PorCliente(const QVariant& Vendedor, const QVariant& Cliente) {
    TConsultaTitulos c;
    c.Parametros = ParametrosBase();
    // The situation is asked of the company's accounts of the customer, so
    // a customer with two accounts still lists each title once.
    c.SQL = QStringLiteral(
        "select cr.cliente_id, c.anome nome_cliente, v.anome nome_vendedor, "
        "coalesce(nullif(trim(c.acgc), ''), c.acpf) cpf_cnpj, c.afone, c.email_nfe email, cr.data_emissao, "
        "cr.data_vencto, cr.data_vencto_real, (cr.valor_nominal - coalesce(cr.vr_abatimento, 0)) vr_aberto, "
        "(trim(cr.documento) || '-' || trim(cr.desdobramento)) documento, cr.status, cr.valor_nominal, "
        "cr.vr_abatimento, cr.juros, cr.multa, cr.desconto, cr.valor_pago, cr.data_pgto, "
        "case when exists (select 1 from contas ct where ct.cliente_id = cr.cliente_id and ct.acodempresa = "
        "cr.acodempresa and ct.bloqueada = 'T') then 'Bloqueado' else 'Liberado' end situacao\n"
        "from contasreceber cr\n"
        "  left join cliente c on (cr.cliente_id = c.acodcliente)\n"
        "  left join notas n on (cr.venda_id = n.id)\n"
        "  left join vendedores v on (n.acodvendedor = v.acodvendedor)\n"
        "where cr.status = 'A' and cr.data_vencto_real < :hoje and cr.acodempresa = :empresa");
    if (Dado(Vendedor)) {
        c.SQL += QStringLiteral(" and v.acodvendedor = :vendedor");
        c.Parametros.insert(QStringLiteral("vendedor"), Vendedor.toInt());
    }
    if (Dado(Cliente)) {
        c.SQL += QStringLiteral(" and cr.cliente_id = :cliente");
        c.Parametros.insert(QStringLiteral("cliente"), Cliente.toInt());
    }
    c.SQL += QStringLiteral("\norder by c.anome, cr.cliente_id, cr.data_emissao, cr.id");
    return c;
}

TConsultaTitulos TInadimplencia::Mensal(TDateTime DataIni, TDateTime DataFin) {
    TConsultaTitulos c;
    c.Parametros = ParametrosBase();
    c.Parametros.insert(QStringLiteral("dt_ini"), QVariant::fromValue(DateOf(DataIni)));
    c.Parametros.insert(QStringLiteral("dt_fin"), QVariant::fromValue(DateOf(DataFin)));
    c.SQL = QStringLiteral(
        "select extract(year from cr.data_vencto) ano, extract(month from cr.data_vencto) mes, cr.data_pgto, "
        "cr.data_vencto, cr.data_vencto_real, cr.juros, cr.multa, cr.status, cr.valor_nominal, cr.valor_pago, "
        "cr.vr_abatimento, cr.desconto\n"
        "from contasreceber cr\n"
        "where cr.acodempresa = :empresa and cr.data_vencto between :dt_ini and :dt_fin and cr.status <> 'C' and "
        "cr.data_vencto < :hoje\n"
        "order by 1, 2");
    return c;
}

TConsultaTitulos TInadimplencia::PerfilRisco() {
    QStringList faixas, provisoes;
    for (size_t i = 0; i < FaixasRisco.size(); ++i) {
        const TFaixaRisco& f = FaixasRisco[i];
        faixas << QStringLiteral("select %1 id, cast('%2' as varchar(2)) perfil_risco from rdb$database")
                      .arg(i + 1)
                      .arg(QLatin1String(f.Codigo));
        provisoes << QStringLiteral("when '%1' then %2").arg(QLatin1String(f.Codigo)).arg(f.Provisao, 0, 'f', 1);
    }
    TConsultaTitulos c;
    c.Parametros = ParametrosBase();
    c.SQL = QStringLiteral(
                "with perfil_credito as (\n"
                "  select %1 perfil_risco, count(*) qtd, sum(cr.valor_nominal) valor\n"
                "  from contasreceber cr\n"
                "  where cr.acodempresa = :empresa and cr.status = 'A' and cr.data_vencto < :hoje and "
                "coalesce(cr.tipo_doc, '') <> 'T'\n"
                "  group by 1),\n"
                "perfis as (\n  %2)\n"
                "select pa.perfil_risco, coalesce(pb.qtd, 0) qtd, coalesce(pb.valor, 0) valor, "
                "case pa.perfil_risco %3 end perc_prov\n"
                "from perfis pa left join perfil_credito pb on (pa.perfil_risco = pb.perfil_risco)\n"
                "order by pa.id")
                .arg(ExpressaoFaixa(QStringLiteral("datediff(day, cr.data_vencto, cast(:hoje as date))")),
                     faixas.join(QStringLiteral("\n  union all\n  ")), provisoes.join(u' '));
    return c;
}

TConsultaTitulos TInadimplencia::Devedores() {
    TConsultaTitulos c;
    c.Parametros = ParametrosBase();
    // Sales of the company only: a customer's purchases at the other one say
    // nothing of its arrears here.
    c.SQL = QStringLiteral(
                "with lista_devedores as (\n"
                "  select c.acodcliente, c.anome, max(datediff(day, cr.data_vencto_real, cast(:hoje as date))) "
                "dias_atraso, sum(cr.valor_nominal) valor\n"
                "  from contasreceber cr\n"
                "    inner join cliente c on (cr.cliente_id = c.acodcliente)\n"
                "  where cr.acodempresa = :empresa and cr.status = 'A' and coalesce(cr.tipo_doc, '') <> 'T' and "
                "cr.data_vencto_real < :hoje\n"
                "  group by 1, 2),\n"
                "compras as (\n"
                "  select n.acodcliente, max(cast(n.dvenda as date)) dt_ult_compra\n"
                "  from notas n inner join tipos_nota tn on (n.tipo_nota_id = tn.id and tn.atipo = '01')\n"
                "  where n.acodempresa = :empresa and n.astatus in ('E', 'T') and n.tipo = 'S'\n"
                "  group by 1)\n"
                "select d.acodcliente, d.anome, d.dias_atraso, d.valor, %1 perfil_risco, v.dt_ult_compra, "
                "datediff(day, v.dt_ult_compra, cast(:hoje as date)) dias_ult_compra\n"
                "from lista_devedores d\n"
                "  left join compras v on (d.acodcliente = v.acodcliente)\n"
                "order by d.dias_atraso, d.anome, d.acodcliente")
                .arg(ExpressaoFaixa(QStringLiteral("d.dias_atraso")));
    return c;
}

void TInadimplencia::ValoresDoTitulo(TDataSet& Titulo, Currency& AReceber, Currency& NaoRecebido) {
    int dias = 0;
    Currency juros, multa, aberto;
    TContasReceber::CalcularJurosMultaDoRegistro(Titulo, dias, juros, multa, aberto);
    const auto dinheiro = [&](const char* Coluna) { return Titulo.FieldByName(QLatin1String(Coluna)).AsCurrency(); };
    AReceber = dinheiro("valor_nominal") + juros + multa - dinheiro("desconto") - dinheiro("vr_abatimento");
    const Currency resta = AReceber - dinheiro("valor_pago");
    NaoRecebido = resta > Currency() ? resta : Currency();
}

QString TInadimplencia::Taxa(Currency AReceber, Currency NaoRecebido) {
    if (AReceber == Currency()) return QStringLiteral("-");
    return FormatFloat(QStringLiteral("0.00"), NaoRecebido.ToDouble() / AReceber.ToDouble() * 100.0) + QLatin1Char('%');
}

QString TInadimplencia::RotuloMes(int Mes, int Ano) {
    static const char* const meses[] = {"JAN.", "FEV.", "MAR.", "ABR.", "MAI.", "JUN.",
                                        "JUL.", "AGO.", "SET.", "OUT.", "NOV.", "DEZ."};
    return Mes >= 1 && Mes <= 12 ? QLatin1String(meses[Mes - 1]) + QString::number(Ano) : QString();
}

QString TInadimplencia::CpfCnpj(const QString& Numero) {
    const QString n = Numero.trimmed();
    if (n.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(n.mid(0, 2), n.mid(2, 3), n.mid(5, 3), n.mid(8, 4), n.mid(12, 2));
    if (n.size() == 11) return QStringLiteral("%1.%2.%3-%4").arg(n.mid(0, 3), n.mid(3, 3), n.mid(6, 3), n.mid(9, 2));
    return Numero;
}

bool TInadimplencia::VendeuEmAtraso(const QVariant& DiasUltimaCompra, int DiasAtraso) {
    return Dado(DiasUltimaCompra) && DiasUltimaCompra.toInt() < DiasAtraso;
}
