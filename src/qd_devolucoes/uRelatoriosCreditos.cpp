#include "uRelatoriosCreditos.h"

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreValidadores.h>

#include <DateUtils.h>
#include <QDateTime>
#include <QHash>

namespace uRelatoriosCreditos_impl {

// One customer row per holder: the lowest code among those carrying the
// number.
const char* const ClienteDoTitular =
    "left join cliente c on (c.acodcliente = (select min(x.acodcliente) from cliente x where x.acpf = "
    "cc.cpf_cnpj or x.acgc = cc.cpf_cnpj))";

const char* const DescricaoOp =
    "case cl.cod_op when '00' then 'Lançamento' when '01' then 'Lanç. Avulso' when '10' then 'Uso' when '20' "
    "then 'Estorno' when '21' then 'Estorno Lanç.' when '30' then 'Ressarcimento' when '31' then "
    "'Ressarcimento Avulso' else cl.cod_op end";

// A returned line's value net of its discount, to the centavo, as the return
// screen shows it.
const char* const SubtotalItem =
    "(cast(di.nqtde * di.npreco as numeric(18,2)) - cast(di.nqtde * di.npreco * coalesce(di.npercdesc, 0) / 100 "
    "as numeric(18,2)))";

void Periodo(uRelatoriosDevolucoes::TConsulta& C, TDateTime Inicio, TDateTime Fim) {
    C.Parametros.insert(QStringLiteral("dt_ini"), ToQDateTime(StartOfTheDay(Inicio)));
    C.Parametros.insert(QStringLiteral("dt_fin"), ToQDateTime(EndOfTheDay(Fim)));
    C.Parametros.insert(QStringLiteral("empresa"), CodigoEmpresaAtual());
}

// The returns of the period in the company, of one seller when given.
QString OndeVendedor(uRelatoriosDevolucoes::TConsulta& C, TDateTime Inicio, TDateTime Fim, int Vendedor) {
    Periodo(C, Inicio, Fim);
    QString onde = QStringLiteral("d.dh_emissao between :dt_ini and :dt_fin and d.acodempresa = :empresa");
    if (Vendedor > 0) {
        onde += QStringLiteral(" and n.acodvendedor = :acodvendedor");
        C.Parametros.insert(QStringLiteral("acodvendedor"), Vendedor);
    }
    return onde;
}

}  // namespace uRelatoriosCreditos_impl

namespace relcred_impl = uRelatoriosCreditos_impl;


QString uRelatoriosCreditos::DigitosCpfCnpj(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    if (d.isEmpty()) return d;
    if (d.length() == 11) {
        if (!TCPF::EhValido(d, true)) throw uAppCore::EValidationError(QStringLiteral("CPF inválido"));
    } else if (d.length() != 14 || !TCNPJ::EhValido(d, true)) {
        throw uAppCore::EValidationError(QStringLiteral("CNPJ inválido"));
    }
    return d;
}

bool uRelatoriosCreditos::ClientePorCpfCnpj(const QString& Digitos, int& Codigo, QString& Nome) {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select first 1 acodcliente, anome from cliente where acpf = :n or acgc = :n "
                                       "order by acodcliente"));
    q->ParamByName(QStringLiteral("n")).SetAsString(Digitos);
    q->Open();
    if (q->IsEmpty()) return false;
    Codigo = q->Fields()[0].AsInteger();
    Nome = q->Fields()[1].AsString().trimmed();
    return true;
}

QStringList uRelatoriosCreditos::CodigosOperacao(int Operacao) {
    if (Operacao < 1 || Operacao > 4) return {};
    QStringList codigos;
    for (int i = 0; i < 10; ++i) codigos << QStringLiteral("%1%2").arg(Operacao - 1).arg(i);
    return codigos;
}

QString uRelatoriosCreditos::DescricaoOperacao(const QString& CodOp) {
    static const QHash<QString, QString> Rotulos{
        {QStringLiteral("00"), QStringLiteral("Lançamento")},    {QStringLiteral("01"), QStringLiteral("Lanç. Avulso")},
        {QStringLiteral("10"), QStringLiteral("Uso")},           {QStringLiteral("20"), QStringLiteral("Estorno")},
        {QStringLiteral("21"), QStringLiteral("Estorno Lanç.")}, {QStringLiteral("30"), QStringLiteral("Ressarcimento")},
        {QStringLiteral("31"), QStringLiteral("Ressarcimento Avulso")}};
    return Rotulos.value(CodOp.trimmed(), CodOp.trimmed());
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::MovimentacaoCreditos(TDateTime Inicio, TDateTime Fim,
                                                                         const QString& CpfCnpj,
                                                                         const QStringList& Codigos) {
    uRelatoriosDevolucoes::TConsulta c;
    relcred_impl::Periodo(c, Inicio, Fim);
    QString onde = QStringLiteral("cl.dh_lanc between :dt_ini and :dt_fin and cl.acodempresa = :empresa");
    if (!CpfCnpj.isEmpty()) {
        onde += QStringLiteral(" and cc.cpf_cnpj = :cpf_cnpj");
        c.Parametros.insert(QStringLiteral("cpf_cnpj"), CpfCnpj);
    }
    if (!Codigos.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < Codigos.size(); ++i) {
            marcas << QStringLiteral(":op%1").arg(i);
            c.Parametros.insert(QStringLiteral("op%1").arg(i), Codigos[i]);
        }
        onde += QStringLiteral(" and cl.cod_op in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    // The writing session is joined, not required: a movement another
    // program wrote without one still belongs to the period's money.
    c.Sql = QStringLiteral(
                "/* TqrCreditos */ select cl.id, cast(cl.dh_lanc as date) data, cc.cpf_cnpj, c.acodcliente, c.anome, "
                "cc.vr_saldo, cl.cod_op, %1 desc_op, cl.valor, cl.vr_ressarcivel, a.numero num_adiantamento, "
                "d.numero num_devolucao, r.numero num_recebimento, rs.numero num_ressarcimento, p.numero num_pedido, "
                "n.documento, m.cod_usuario, m.mon_username nome_usuario, cl.lanc_estornado_id, cl.acodempresa "
                "from creditos_lanc cl inner join creditos cc on (cc.id = "
                "cl.credito_id) %2 left join adiantamentos a on (a.id = cl.adiantamento_id) left join devolucoes d on (d.id = cl.devolucao_id) left join "
                "caixa_sessao_rec r on (r.id = cl.recebimento_id) left join ressarcimentos rs on (rs.id = "
                "cl.ressarcimento_id) left join pedidos p on (p.id = cl.pedido_id) left join notas n on (n.id = "
                "cl.nota_id) left join mon_attachments m on (cl.attachment_id = m.mon_attachment_id) where %3 "
                "order by cl.id")
                .arg(QLatin1String(relcred_impl::DescricaoOp), QLatin1String(relcred_impl::ClienteDoTitular), onde);
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::ListagemCreditos(const QString& CpfCnpj) {
    uRelatoriosDevolucoes::TConsulta c;
    QString onde = QStringLiteral("cc.vr_saldo <> 0");
    if (!CpfCnpj.isEmpty()) {
        onde += QStringLiteral(" and cc.cpf_cnpj = :cpf_cnpj");
        c.Parametros.insert(QStringLiteral("cpf_cnpj"), CpfCnpj);
    }
    c.Sql = QStringLiteral("/* TqrListagemCreditos */ select c.acodcliente, cc.cpf_cnpj, c.anome, c.aapelido, "
                           "cc.vr_saldo, cc.vr_ressarcivel from creditos cc %1 where %2 order by c.anome, cc.cpf_cnpj")
                .arg(QLatin1String(relcred_impl::ClienteDoTitular), onde);
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::ListagemRessarcimentos(TDateTime Inicio, TDateTime Fim,
                                                                           const QVariant& Filtros) {
    uRelatoriosDevolucoes::TConsulta c;
    relcred_impl::Periodo(c, Inicio, Fim);
    QString onde = QStringLiteral("m.datacaixa between :dt_ini and :dt_fin and m.cod_op = '70' and m.acodempresa = "
                                  ":empresa and r.acodempresa = :empresa");
    const QVariantList f = Filtros.toList();
    static const char* const Colunas[] = {"m.cxid", "m.sessao_id", "r.cliente_id"};
    for (int i = 0; i < 3; ++i) {
        const QVariant v = f.value(i);
        if (v.isNull() || !v.isValid()) continue;
        onde += QStringLiteral(" and %1 = :filtro%2").arg(QLatin1String(Colunas[i])).arg(i);
        c.Parametros.insert(QStringLiteral("filtro%1").arg(i), v.toInt());
    }
    // The form is joined, not required: a refund paid in a form no longer
    // registered still left the register.
    c.Sql = QStringLiteral(
                "/* TqrListagemRessarcimento */ select m.datacaixa data, m.hora, m.cxid, m.sessao_id, m.descricao, "
                "fp.descricao desc_fp, r.numero, r.cliente_id, coalesce(nullif(c.acgc, ''), c.acpf) cpf_cnpj, c.anome "
                "nome_cliente, m.nvalorrecebido valor from movcaixa m left join formas_pgto fp on (m.pagamento = "
                "fp.codigo) inner join ressarcimentos r on "
                "(m.ressarcimento_id = r.id) inner join cliente c on (r.cliente_id = c.acodcliente) where %1 "
                "order by 1, 2, m.id")
                .arg(onde);
    return c;
}

QString uRelatoriosCreditos::TextoFiltrosRessarcimentos(const QVariant& Filtros) {
    const QVariantList f = Filtros.toList();
    const auto dado = [&f](int I) { return f.value(I).isNull() ? QVariant() : f.value(I); };
    QStringList textos;
    if (dado(0).isValid()) textos << QStringLiteral("Caixa Id: %1").arg(dado(0).toInt(), 3, 10, QLatin1Char('0'));
    if (dado(1).isValid()) textos << QStringLiteral("Sessão Id: %1").arg(dado(1).toInt());
    if (dado(2).isValid())
        textos << QStringLiteral("Código do Cliente: %1").arg(dado(2).toInt(), 6, 10, QLatin1Char('0'));
    return textos.join(QStringLiteral("; "));
}

QList<QPair<int, QString>> uRelatoriosCreditos::EstacoesDaEmpresa() {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select id, nome_desc from estacoes where acodempresa = :empresa order by id"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QList<QPair<int, QString>> estacoes;
    for (; !q->Eof(); q->Next()) estacoes.append({q->Fields()[0].AsInteger(), q->Fields()[1].AsString().trimmed()});
    return estacoes;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::DevolucoesPorVendedorSintetico(TDateTime Inicio, TDateTime Fim,
                                                                                   int Vendedor) {
    uRelatoriosDevolucoes::TConsulta c;
    const QString onde = relcred_impl::OndeVendedor(c, Inicio, Fim, Vendedor);
    c.Sql = QStringLiteral("/* TqrDevolucoesPorVendedorSintetico */ select n.acodvendedor cod_vend, v.anome "
                           "nome_vend, count(distinct d.id) quant_dev, count(distinct di.id) quant_items, sum(%1) "
                           "vr_subtotal, sum(coalesce(di.vr_comissao_vend, 0)) vr_comissao_vend from devolucoes d "
                           "inner join devolucoes_items di on (di.devolucao_id = d.id) inner join notas n on "
                           "(di.nota_id = n.id) left join vendedores v on (n.acodvendedor = v.acodvendedor) where %2 "
                           "group by 1, 2 order by 2")
                .arg(QLatin1String(relcred_impl::SubtotalItem), onde);
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::DevolucoesPorVendedorAnalitico(TDateTime Inicio, TDateTime Fim,
                                                                                   int Vendedor) {
    uRelatoriosDevolucoes::TConsulta c;
    const QString onde = relcred_impl::OndeVendedor(c, Inicio, Fim, Vendedor);
    c.Sql = QStringLiteral(
                "/* TqrDevolucoesPorVendedorAnalitico */ select n.acodvendedor cod_vend, v.anome nome_vend, d.numero "
                "num_dev, d.dh_emissao dh_dev, d.cliente_id cod_cliente, c.anome nome_cliente, d.motivo_id "
                "cod_motivo, m.descricao descr_motivo, d.valor vr_dev, di.acodproduto, p.areferencia, p.adescricao, "
                "di.nqtde quant, p.aunidade, di.npreco vr_unit, di.npercdesc perc_desc, cast(di.nqtde * di.npreco * "
                "coalesce(di.npercdesc, 0) / 100 as numeric(18,2)) vr_desc, %1 vr_subtotal, "
                "coalesce(di.vr_comissao_vend, 0) vr_comissao_vend from devolucoes d inner join devolucoes_items di "
                "on (di.devolucao_id = d.id) inner join notas n on (di.nota_id = n.id) inner join produtos p on "
                "(di.acodproduto = p.acodproduto and p.acodempresa = d.acodempresa) left join vendedores v on "
                "(n.acodvendedor = v.acodvendedor) left join cliente c on (d.cliente_id = c.acodcliente) left join "
                "motivos_devolucoes m on (d.motivo_id = m.id) where %2 order by 2, 1, 3")
                .arg(QLatin1String(relcred_impl::SubtotalItem), onde);
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::ResumoPorMotivoTotal(TDateTime Inicio, TDateTime Fim) {
    uRelatoriosDevolucoes::TConsulta c;
    relcred_impl::Periodo(c, Inicio, Fim);
    c.Sql = QStringLiteral("select sum(d.valor) valor from devolucoes d where d.dh_emissao between :dt_ini and "
                           ":dt_fin and d.acodempresa = :empresa and d.status in ('A', 'B')");
    return c;
}

uRelatoriosDevolucoes::TConsulta uRelatoriosCreditos::ResumoPorMotivoLinhas(TDateTime Inicio, TDateTime Fim) {
    uRelatoriosDevolucoes::TConsulta c;
    relcred_impl::Periodo(c, Inicio, Fim);
    c.Sql = QStringLiteral("select m.codigo, m.descricao, count(*) quant, sum(d.valor) valor from devolucoes d "
                           "left join motivos_devolucoes m on (d.motivo_id = m.id) where d.dh_emissao between "
                           ":dt_ini and :dt_fin and d.acodempresa = :empresa and d.status in ('A', 'B') group by 1, "
                           "2 order by 4 desc");
    return c;
}
