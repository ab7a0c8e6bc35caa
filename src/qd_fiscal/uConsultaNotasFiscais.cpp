#include "uConsultaNotasFiscais.h"

#include <DateUtils.h>
#include <dmConsulta.h>
#include <uCriteriaImpl.h>
#include <uVarConst.h>

#include <QHash>
#include <QStringList>

namespace uConsultaNotasFiscais_impl {

QString Literal(QString Texto) { return Texto.replace(u'\'', QStringLiteral("''")); }

// "case <coluna> when '<código>' then '<descrição>' ... end" over a code book.
template <class TLivro>
QString Caso(const char* Coluna, const char* Linha) {
    QString texto = QStringLiteral("case %1\r\n").arg(QLatin1String(Coluna));
    for (int i = 0; i < TLivro::Count(); ++i)
        texto += QString::fromLatin1(Linha).arg(Literal(TLivro::Codigo(i)), Literal(TLivro::Descricao(i))) +
                 QStringLiteral("\r\n");
    return texto;
}

QString TextoStatus(int Status) {
    switch (Status) {
        case TFiltrosConNotas::stDenegada: return TStatusDocFiscal::Denegado();
        case TFiltrosConNotas::stAguardAutor: return TStatusDocFiscal::AguardandoAutorizacao();
        case TFiltrosConNotas::stAguardEnvio: return TStatusDocFiscal::AguardandoEnvio();
        case TFiltrosConNotas::stCanceladaSefaz: return TStatusDocFiscal::CanceladoNaSefaz();
        case TFiltrosConNotas::stAguardRetorno: return TStatusDocFiscal::AguardandoRetorno();
        default: return TStatusDocFiscal::Regular();
    }
}

}  // namespace uConsultaNotasFiscais_impl

using namespace uConsultaNotasFiscais_impl;

// The code books are fixed: the select list is built once, not at every search.
QString CamposConNotas() {
    static const QString campos =
        QStringLiteral(
               "(n.nvalordesc+n.ntotdescit) as valor_desconto, n.id, n.tipo, n.documento, n.serie, n.astatus, "
               "n.valor_contabil,\r\n"
               " n.dvenda, n.dentsaid, n.valor_ipi, n.valor_frete, n.base_icms_normal, n.vr_icms_normal, "
               "n.base_outras, n.base_isentas,\r\n"
               " n.base_icms_subst, n.vr_icms_subst, n.base_iss, n.vr_iss, n.especie, n.cfop, n.selo, "
               "n.acodcliente, n.acodfornecedor,\r\n"
               " coalesce(n.acodcliente, n.acodfornecedor) cod_participante, tn.adescricao, p.numero, n.acgc,\r\n"
               " case n.fin_nfe when '1' then 'Normal' when '2' then 'Complementar' when '3' then 'De ajuste'"
               " when '4' then 'Devolução de mercadoria' end finalidade,\r\n"
               " case n.fin_cupom when '1' then 'Normal' when '2' then 'Complementar' when '3' then 'De ajuste'"
               " end finalidade_cupom,\r\n"
               " n.num_recibo, n.chave_acesso, n.datahora_canc, n.num_protocolo_canc, n.num_protocolo, "
               "n.justificativa_canc, n.num_lote,\r\n"
               " case when n.astatus = 'V' and n.rejeicao_cstat is not null then n.rejeicao_cstat || ' - ' || "
               "n.rejeicao_motivo end rejeicao_sefaz,\r\n") +
           Caso<TStatusDocFiscal>("n.astatus", "   when '%1' then '%2' ") + QStringLiteral(" end desc_status, \r\n") +
           QStringLiteral(" e.id, e.nome_desc estacao, \r\n") +
           Caso<TModelosDocFiscal>("n.modelo", "   when '%1' then '%2'") + QStringLiteral(" end desc_modelo, \r\n") +
           QStringLiteral(
               " fi.fatura_id, n.modelo,\r\n"
               " case when n.modelo = '55' then cast(cf.num_ecf as varchar(10))"
               " when n.modelo in ('59', '65') then lpad(n.sestacao, 3, '0')"
               " else cast(n.num_ecf as varchar(10)) end num_ecf,\r\n"
               " case when n.modelo = '55' then cf.numero_serie_ecf else n.numero_serie_ecf end numero_serie_ecf,\r\n"
               " n.emitida, n.ag_marc_preco,"
               " case n.ag_marc_preco when 'T' then 'Sim' else 'Não' end desc_ag_marc_preco,\r\n"
               " coalesce(nullif(n.anomecliente,''), f.arazaosocial) razaosocial,\r\n"
               " trim(replace(cast(substring(n.aobservacao from 1 for 5000) as varchar(5000)),"
               " ascii_char(13) || ascii_char(10), ' ')) aobservacao,\r\n"
               " n.ambiente,\r\n"
               " case n.ind_pres when 0 then 'Não se aplica' when 1 then 'Operação presencial'"
               " when 2 then 'Operação não presencial, pela Internet'"
               " when 3 then 'Operação não presencial, Teleatendimento'"
               " when 4 then 'Operação com entrega em domicílio'"
               " when 5 then 'Operação presencial, fora do estabelecimento'"
               " when 9 then 'Operação não presencial, outros' else 'Não informado' end descr_ind_pres,\r\n"
               " case n.ind_intermed when '0' then 'Operação sem intermediador'"
               " when '1' then 'Operação em site ou plataforma de terceiros' else 'Não informado' end"
               " descr_ind_intermed,\r\n"
               " n.acodintermed cod_intermed, i.arazaosocial nome_intermed,"
               " coalesce(nullif(i.acpf, ''), i.acgc) cpf_cnpj_intermed");
    return campos;
}

QString TabelasConNotas(bool PedidoObrigatorio) {
    return QStringLiteral("notas n \r\n") +
           (PedidoObrigatorio ? QStringLiteral("inner join pedidos p on (n.pedido_id = p.id)\r\n")
                              : QStringLiteral("left join pedidos p on (n.pedido_id = p.id)\r\n")) +
           QStringLiteral(
               "left join tipos_nota tn on (n.tipo_nota_id = tn.id)\r\n"
               "left join fornecedor f on(n.acodfornecedor = f.acodfornecedor) \r\n"
               "left join estacoes e on (n.sestacao = e.id) \r\n"
               "left join notas cf on (n.cupom_id = cf.id) \r\n"
               "left join faturas_items fi on (n.id = fi.nota_id) \r\n"
               "left join fornecedor i on (n.acodintermed = i.acodfornecedor)");
}

QString CamposSomaConNotas() {
    return QStringLiteral(
        "cast(count(n.id) as integer) as qtd, sum(n.valor_contabil) as sum_vr_contabil, sum(n.valor_frete) as "
        "sum_vr_frete, sum(n.valor_ipi) as sum_vr_ipi, sum(n.nvalordesc + n.ntotdescit) as sum_vr_desconto, "
        "sum(n.base_icms_normal) as sum_base_icms, sum(n.vr_icms_normal) as sum_vr_icms, sum(n.base_isentas) as "
        "sum_base_isentas, sum(n.base_outras) as sum_base_outras, sum(n.base_icms_subst) as sum_base_icms_subst, "
        "sum(n.vr_icms_subst) as sum_vr_icms_subst, sum(n.base_iss) as sum_base_iss, sum(n.vr_iss) as sum_vr_iss");
}

QString TabelasSomaConNotas(bool PedidoObrigatorio) {
    return PedidoObrigatorio ? QStringLiteral("notas n inner join pedidos p on (n.pedido_id = p.id)")
                             : QStringLiteral("notas n left join pedidos p on (n.pedido_id = p.id)");
}

QString CondicaoConNotas(const TFiltrosConNotas& F) {
    ICriteriaPtr c = CriteriaFactory->NovaCriteria();
    // The text's search with nothing ticked lists the whole table: every company's notes. It is the current one's.
    c->Add(Restricoes->Eq(QStringLiteral("n.acodempresa"), F.Empresa, ftString));
    const QString data = F.DataEntSai ? QStringLiteral("n.dentsaid") : QStringLiteral("n.dvenda");
    if (F.DataIni) c->Add(Restricoes->Ge(data, QVariant::fromValue(StartOfTheDay(F.Inicio)), ftDateTime));
    if (F.DataFin) c->Add(Restricoes->Le(data, QVariant::fromValue(EndOfTheDay(F.Fim)), ftDateTime));
    if (!F.TextoLivre.trimmed().isEmpty()) {
        const QString texto = F.TextoLivre;
        switch (F.CampoLivre) {
            case TFiltrosConNotas::clObservacao:
                c->Add(Restricoes->Like(QStringLiteral("n.aobservacao"), texto, ftString));
                break;
            case TFiltrosConNotas::clChaveAcesso:
                c->Add(Restricoes->Eq(QStringLiteral("n.chave_acesso"), texto, ftString));
                break;
            case TFiltrosConNotas::clProtocoloCanc:
                c->Add(Restricoes->Eq(QStringLiteral("n.num_protocolo_canc"), texto, ftString));
                break;
            case TFiltrosConNotas::clJustificativaCanc:
                c->Add(Restricoes->Like(QStringLiteral("n.justificativa_canc"), texto, ftString));
                break;
            case TFiltrosConNotas::clNumRecibo:
                c->Add(Restricoes->Eq(QStringLiteral("n.num_recibo"), texto, ftString));
                break;
            case TFiltrosConNotas::clNumSerieMFe:
                c->Add(Restricoes->Eq(QStringLiteral("n.numero_serie_ecf"), texto, ftString));
                break;
        }
    }
    if (F.CFOP && !F.CFOPs.trimmed().isEmpty()) {
        QStringList cfops;
        for (const QString& v : F.CFOPs.split(u',', Qt::SkipEmptyParts))
            if (!v.trimmed().isEmpty()) cfops << v.trimmed();
        c->Add(Restricoes->In(QStringLiteral("n.cfop"), cfops, ftString));
    }
    if (F.TipoMovim)
        c->Add(Restricoes->Eq(QStringLiteral("n.tipo"), F.Entrada ? QStringLiteral("E") : QStringLiteral("S"), ftString));
    if (F.Status) {
        if (F.StatusEscolhido == TFiltrosConNotas::stCancelada)
            c->Add(Restricoes->In(QStringLiteral("n.astatus"),
                                  QStringList{TStatusDocFiscal::Cancelado(), TStatusDocFiscal::CanceladoExtemporaneo()},
                                  ftString));
        else
            c->Add(Restricoes->Eq(QStringLiteral("n.astatus"), TextoStatus(F.StatusEscolhido), ftString));
    }
    if (F.AgMarcPreco)
        c->Add(Restricoes->Eq(QStringLiteral("n.ag_marc_preco"),
                              F.AgMarcPrecoSim ? QStringLiteral("T") : QStringLiteral("F"), ftString));
    if (F.Participante && F.TipoMovim)
        c->Add(Restricoes->Eq(F.Entrada ? QStringLiteral("n.acodfornecedor") : QStringLiteral("n.acodcliente"),
                              F.CodParticipante, ftInteger));
    if (F.Documento)
        c->Add(Restricoes->Eq(QStringLiteral("n.documento"),
                              F.NumDocumento.trimmed().rightJustified(F.LarguraDocumento, u'0'), ftString));
    if (F.Pedido) c->Add(Restricoes->Eq(QStringLiteral("p.numero"), F.NumPedido.trimmed(), ftString));
    if (F.Modelo) c->Add(Restricoes->Eq(QStringLiteral("n.modelo"), F.CodModelo, ftString));
    if (F.TipoNota) c->Add(Restricoes->Eq(QStringLiteral("n.tipo_nota_id"), F.TipoNotaID, ftInteger));
    if (F.Estacao) c->Add(Restricoes->Eq(QStringLiteral("n.sestacao"), F.EstacaoID, ftInteger));
    return c->GetWhere();
}

QString ExpressaoOrdemConNotas(const QString& Campo, bool Saida) {
    static const QHash<QString, QString> mapa{
        {QStringLiteral("valor_desconto"), QStringLiteral("1")},
        {QStringLiteral("acgc"), QStringLiteral("n.acgc")},
        {QStringLiteral("estacao"), QStringLiteral("e.id")},
        {QStringLiteral("desc_status"), QStringLiteral("n.astatus")},
        {QStringLiteral("desc_ag_marc_preco"), QStringLiteral("n.ag_marc_preco")},
        {QStringLiteral("desc_modelo"), QStringLiteral("n.modelo")},
        {QStringLiteral("documento"), QStringLiteral("n.documento")},
        {QStringLiteral("acodfornecedor"), QStringLiteral("n.acodfornecedor")},
        {QStringLiteral("cod_intermed"), QStringLiteral("n.acodintermed")},
        {QStringLiteral("nome_intermed"), QStringLiteral("i.arazaosocial")},
        {QStringLiteral("descr_ind_pres"), QStringLiteral("n.ind_pres")},
        {QStringLiteral("descr_ind_intermed"), QStringLiteral("n.ind_intermed")},
    };
    const QString campo = Campo.toLower();
    if (campo == QLatin1String("razaosocial"))
        return Saida ? QStringLiteral("n.anomecliente") : QStringLiteral("f.arazaosocial");
    return mapa.value(campo, campo);
}

QString ProximaOrdemConNotas(const QString& OrdemAtual, const QString& Campo, bool Saida) {
    const QString expressao = ExpressaoOrdemConNotas(Campo, Saida);
    const QString desc = expressao + QStringLiteral(" desc");
    if (Campo.compare(QLatin1String("razaosocial"), Qt::CaseInsensitive) == 0)
        return OrdemAtual == desc ? expressao : desc;
    return OrdemAtual == expressao ? desc : expressao;
}

QList<TEtiquetaNota> EtiquetasDaNota(int NotaId) {
    // The product of the note's own company: a code repeats across companies.
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select cast(ni.nqtde as integer) as quantidade, p.acodbarras, p.acodproduto from notas_items ni "
        "inner join notas n on (n.id = ni.nota_id) inner join produtos p on (p.acodproduto = ni.acodproduto and "
        "p.acodempresa = n.acodempresa) where ni.nota_id = :nota_id and ni.nqtde >= 1 order by ni.item_id"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->Open();
    QList<TEtiquetaNota> r;
    for (; !q->Eof(); q->Next())
        r.append({q->FieldByName(QStringLiteral("acodbarras")).AsString().trimmed(),
                  q->FieldByName(QStringLiteral("acodproduto")).AsString().trimmed(),
                  q->FieldByName(QStringLiteral("quantidade")).AsInteger()});
    return r;
}
