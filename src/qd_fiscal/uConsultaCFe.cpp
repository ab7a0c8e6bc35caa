#include "uConsultaCFe.h"

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uVarConst.h>

namespace uConsultaCFe_impl {

// The station as four digits, so "7" and "0007" are one register; no
// station (or zero) matches no typed number.
const char* const ExpressaoCaixa = "nullif(right('0000' || n.sestacao,4), '0000')";

const char* const OrdensCFe[] = {"dvenda",           "documento",       "numero_sessao",
                              "numero_serie_ecf", "chave_acesso",    "chave_acesso_canc"};

const char* const Tabelas =
    "from notas n \r\n"
    "  left join estacoes e on (n.sestacao = e.id) \r\n"
    "  left join pedidos p on (n.pedido_id = p.id) \r\n"
    "  left join fornecedor i on (n.acodintermed = i.acodfornecedor) \r\n";

// The number a ticked filter holds; anything else is refused naming the filter.
qint64 Numero(const QString& Texto, const char* Filtro) {
    bool ok = false;
    const qint64 n = Texto.trimmed().toLongLong(&ok);
    if (!ok || n < 0)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Informe um número válido em \"%s\"."), {QString::fromUtf8(Filtro)}));
    return n;
}

QString Digitos(qint64 Numero, int Largura) { return QStringLiteral("%1").arg(Numero, Largura, 10, QLatin1Char('0')); }

QString Where(const ICriteria& Criteria) {
    const QString where = Criteria.GetWhere();
    return where.isEmpty() ? QString() : QStringLiteral(" where ") + where;
}

}  // namespace uConsultaCFe_impl

using namespace uConsultaCFe_impl;

ICriteriaPtr CriteriaConCFe(const TFiltrosConCFe& F) {
    TRestricoesFactory restricoes;
    IRestricoes& r = restricoes;
    ICriteriaPtr c = TCriteriaFactory().NovaCriteria();
    if (F.Participante) c->Add(r.Eq(QStringLiteral("n.acodcliente"), Numero(F.CodParticipante, "Participante")));
    c->Add(r.Eq(QStringLiteral("n.acodempresa"), CodigoEmpresaAtual(), ftString));
    c->Add(r.Eq(QStringLiteral("n.tipo"), QStringLiteral("S"), ftString));
    // Written as text so that the last day's final millisecond stays in.
    c->Add(r.Between(F.DataEntSai ? QStringLiteral("n.dentsaid") : QStringLiteral("n.dvenda"),
                     FormatDateTime(QStringLiteral("yyyy-mm-dd 00:00:00"), F.Inicio),
                     FormatDateTime(QStringLiteral("yyyy-mm-dd 23:59:59.999"), F.Fim), ftString));
    QVariantList modelos;
    if (F.ModeloCFe || !F.ModeloNFCe) modelos << TModelosDocFiscal::CFe();
    if (F.ModeloNFCe || !F.ModeloCFe) modelos << TModelosDocFiscal::NFCe();
    c->Add(r.In(QStringLiteral("n.modelo"), modelos, ftString));
    if (F.CFOP) c->Add(r.Eq(QStringLiteral("n.cfop"), F.CodCFOP.trimmed(), ftString));
    if (F.Pedido) {
        c->Add(r.Eq(QStringLiteral("p.numero"), Numero(F.NumPedido, "Nº Pedido/OS")));
        c->Add(r.Eq(QStringLiteral("p.tipo"), F.PedidoOS ? QStringLiteral("R") : QStringLiteral("V"), ftString));
    }
    if (F.Documento) {
        // Numbers were stored with 9 digits and, earlier, with 6.
        const qint64 n = Numero(F.NumDocumento, "Nº Documento");
        c->Add(r.Or(r.Eq(QStringLiteral("n.documento"), Digitos(n, 9), ftString),
                    r.Eq(QStringLiteral("n.documento"), Digitos(n, 6), ftString)));
    }
    if (F.Observacao) c->Add(r.Like(QStringLiteral("n.aobservacao"), F.TextoObservacao, ftString));
    if (F.Chave) c->Add(r.Eq(QStringLiteral("n.chave_acesso"), F.ChaveAcesso.trimmed(), ftString));
    if (F.ChaveCanc) c->Add(r.Eq(QStringLiteral("n.chave_acesso_canc"), F.ChaveAcessoCanc.trimmed(), ftString));
    if (F.Caixa)
        c->Add(r.Eq(QLatin1String(ExpressaoCaixa), Digitos(Numero(F.NumCaixa, "Nº Caixa"), 4), ftString));
    if (F.Sessao) c->Add(r.Eq(QStringLiteral("n.numero_sessao"), Numero(F.NumSessao, "Nº Sessão")));
    if (F.SerieMFe) c->Add(r.Eq(QStringLiteral("n.numero_serie_ecf"), F.NumSerieMFe.trimmed(), ftString));
    if (F.Estacao)
        c->Add(F.EstacaoDiferente ? r.Ne(QStringLiteral("n.sestacao"), F.EstacaoID)
                                  : r.Eq(QStringLiteral("n.sestacao"), F.EstacaoID));
    if (F.UFMunicipio) {
        // Without a state the old screen compared with an empty text and found nothing.
        const QString uf = F.UF.left(2).trimmed();
        if (uf.isEmpty())
            throw uAppCore::EValidationError(
                QStringLiteral("Selecione a UF para filtrar por \"UF/Município\" e tente novamente."));
        c->Add(r.Eq(QStringLiteral("n.auf"), uf, ftString));
        if (!F.Municipio.trimmed().isEmpty())
            c->Add(r.Like(QStringLiteral("n.acidade"), F.Municipio.trimmed(), ftString));
    }
    QVariantList status;
    if (F.Regular) status << TStatusDocFiscal::Regular();
    if (F.Cancelado) status << TStatusDocFiscal::Cancelado();
    if (!status.isEmpty()) c->Add(r.In(QStringLiteral("n.astatus"), status, ftString));
    c->AddOrder(TOrdensFactory().Desc(QLatin1String(OrdensCFe[qBound(0, F.Ordem, 5)])));
    return c;
}

QString SQLConCFe(const ICriteria& Criteria) {
    QString sql = QStringLiteral(
        "select n.id, n.documento, n.dentsaid, n.dvenda, n.valor_contabil, n.serie, n.modelo, n.cfop, n.sestacao, "
        "n.acgc, \r\n n.astatus, n.numero_serie_ecf, n.chave_acesso, n.chave_acesso_canc, n.numero_sessao, "
        "n.especie, \r\n n.valor_ipi, n.valor_frete, n.base_icms_normal, n.vr_icms_normal, n.base_isentas, "
        "n.base_outras, \r\n (n.nvalordesc+n.ntotdescit) as valor_desconto, n.base_icms_subst, n.vr_icms_subst, "
        "\r\n e.id ||' - '|| e.nome_desc estacao, p.numero num_ped, n.acodcliente cod_part, n.anomecliente "
        "nome_part, n.auf, n.acidade, \r\n trim(replace(cast(n.aobservacao as varchar(5000)), "
        "ASCII_CHAR(13)||ASCII_CHAR(10), ' ')) as aobservacao, \r\n case p.tipo when 'V' then 'DAV' when 'R' then "
        "'Ordem de Serviço' end desc_tipo_ped, \r\n case n.astatus ");
    for (int i = 0; i < TStatusDocFiscal::Count(); ++i)
        sql += QStringLiteral("   when '") + TStatusDocFiscal::Codigo(i) + QStringLiteral("' then '") +
               TStatusDocFiscal::Descricao(i) + QStringLiteral("' ");
    sql += QStringLiteral(" end desc_status, \r\n case n.modelo ");
    for (int i = 0; i < TModelosDocFiscal::Count(); ++i)
        sql += QStringLiteral(" when '%1' then '%1. %2'").arg(TModelosDocFiscal::Codigo(i), TModelosDocFiscal::Descricao(i));
    sql += QStringLiteral(
        " end desc_modelo, \r\n n.datahora_canc, n.num_protocolo_canc, n.num_protocolo, n.justificativa_canc, "
        "n.num_lote, \r\n case n.fin_nfe when '1' then 'Normal' when '2' then 'Complementar' when '3' then 'De ajuste' "
        "when '4' then 'Devolução de mercadoria' end finalidade, \r\n case n.fin_cupom when '1' then 'Normal' when "
        "'2' then 'Complementar' when '3' then 'De ajuste' end finalidade_cupom, \r\n case n.ind_pres when '0' then "
        "'Não se aplica' when '1' then 'Operação presencial' when '2' then 'Operação não presencial, pela Internet' "
        "when '3' then 'Operação não presencial, Teleatendimento' when '4' then 'Operação com entrega em domicílio' "
        "when '5' then 'Operação presencial, fora do estabelecimento' when '9' then 'Operação não presencial, "
        "outros' else 'Não informado' end descr_ind_pres, \r\n case n.ind_intermed when '0' then 'Operação sem "
        "intermediador' when '1' then 'Operação em site ou plataforma de terceiros' else 'Não informado' end "
        "descr_ind_intermed, \r\n n.acodintermed cod_intermed, i.arazaosocial nome_intermed, "
        "coalesce(nullif(i.acpf, ''), i.acgc) cpf_cnpj_intermed \r\n");
    sql += QLatin1String(uConsultaCFe_impl::Tabelas) + Where(Criteria);
    if (const QString ordem = Criteria.GetOrderBy(); !ordem.isEmpty()) sql += QStringLiteral("\r\norder by ") + ordem;
    return sql;
}

QString SQLTotaisConCFe(const ICriteria& Criteria) {
    return QStringLiteral(
               "select sum(n.valor_contabil) sum_valor_contabil, sum(n.nvalordesc+n.ntotdescit) sum_valor_desconto, "
               "sum(n.valor_ipi) sum_valor_ipi, sum(n.valor_frete) sum_valor_frete, sum(n.base_icms_normal) "
               "sum_base_icms_normal, sum(n.vr_icms_normal) sum_vr_icms_normal, sum(n.base_isentas) sum_base_isentas, "
               "sum(n.base_outras) sum_base_outras, sum(n.base_icms_subst) sum_base_icms_subst, sum(n.vr_icms_subst) "
               "sum_vr_icms_subst \r\n") +
           QLatin1String(uConsultaCFe_impl::Tabelas) + Where(Criteria);
}

QString EmailDoClienteDoCupom(int NotaId) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select c.aemail from notas n inner join cliente c on (c.acodcliente = "
                                       "n.acodcliente) where n.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("aemail")).AsString().trimmed();
}
