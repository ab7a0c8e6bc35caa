#include "dmConAvanNotasModel.h"

#include "dmConAvanClientesModel.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uConsultasCompras.h>
#include <uVarConst.h>

namespace dmConAvanNotasModel_impl {

QString Texto(const QString& T) { return QString(T).replace(u'\'', QStringLiteral("''")); }

// The case branches of a code book, "when 'c' then 'text'".
template <class Livro, class Rotulo>
QString Ramos(Rotulo Texto_) {
    QString s;
    for (int i = 0; i < Livro::Count(); ++i)
        s += QStringLiteral(" when '%1' then '%2'").arg(Livro::Codigo(i), Texto(Texto_(i)));
    return s;
}

QString Campos() {
    QString s = QStringLiteral(
        "n.id, n.documento, n.serie, n.especie, n.modelo, n.valor_contabil, n.astatus, n.dvenda, n.dentsaid, "
        "n.chave_acesso, n.num_protocolo, n.num_lote, n.num_protocolo_canc, n.cfop, n.acgc, n.numero_serie_ecf, "
        "n.valor_ipi, n.valor_frete, n.base_icms_normal, n.vr_icms_normal, n.base_isentas, n.base_outras, "
        "n.base_icms_subst, n.vr_icms_subst, n.ag_marc_preco, n.auf, n.acidade, n.tipo, p.numero num_ped, "
        "trim(replace(cast(substring(n.justificativa_canc from 1 for 5000) as varchar(5000)), "
        "ASCII_CHAR(13)||ASCII_CHAR(10), ' ')) as justificativa_canc, "
        "trim(replace(cast(substring(n.aobservacao from 1 for 5000) as varchar(5000)), "
        "ASCII_CHAR(13)||ASCII_CHAR(10), ' ')) as aobservacao, "
        "(n.nvalordesc+n.ntotdescit) valor_desconto, "
        "lpad(n.sestacao, 3, '0') ||' - '|| e.nome_desc estacao, "
        "case p.tipo when 'V' then 'DAV' when 'R' then 'Ordem de Serviço' when 'T' then 'DAT' end desc_tipo_ped, "
        "case when n.ag_marc_preco = 'T' then 'Sim' else 'Não' end desc_ag_marc_preco, "
        "coalesce(n.acodcliente, n.acodfornecedor) cod_part, "
        // An inbound note keeps no participant name of its own: the supplier's shows.
        "coalesce(nullif(n.anomecliente, ''), f.arazaosocial) nome_part, case n.modelo");
    s += Ramos<TModelosDocFiscal>([](int i) {
        return TModelosDocFiscal::Codigo(i) + QStringLiteral(". ") + TModelosDocFiscal::Descricao(i);
    });
    s += QStringLiteral(" end desc_modelo, case tn.atipo");
    s += Ramos<TTiposDocFiscal>([](int i) { return TTiposDocFiscal::Descricao(i); });
    s += QStringLiteral(" end desc_tipo, case n.astatus");
    s += Ramos<TStatusDocFiscal>([](int i) { return TStatusDocFiscal::Descricao(i); });
    s += QStringLiteral(
        " end desc_status, "
        "case n.fin_nfe when '1' then 'Normal' when '2' then 'Complementar' when '3' then 'De ajuste' "
        "when '4' then 'Devolução de mercadoria' end finalidade, "
        "case n.fin_cupom when '1' then 'Normal' when '2' then 'Complementar' when '3' then 'De ajuste' "
        "end finalidade_cupom, "
        "case n.ind_pres when '0' then 'Não se aplica' when '1' then 'Operação presencial' "
        "when '2' then 'Operação não presencial, pela Internet' "
        "when '3' then 'Operação não presencial, Teleatendimento' "
        "when '4' then 'Operação com entrega em domicílio' "
        "when '5' then 'Operação presencial, fora do estabelecimento' "
        "when '9' then 'Operação não presencial, outros' else 'Não informado' end descr_ind_pres, "
        "case n.ind_intermed when '0' then 'Operação sem intermediador' "
        "when '1' then 'Operação em site ou plataforma de terceiros' else 'Não informado' end descr_ind_intermed, "
        "n.acodintermed cod_intermed, i.arazaosocial nome_intermed, "
        "coalesce(nullif(i.acpf, ''), i.acgc) cpf_cnpj_intermed");
    return s;
}

const char* const Tabelas =
    "notas n "
    "  left join tipos_nota tn on (n.tipo_nota_id = tn.id) "
    "  left join pedidos p on (n.pedido_id = p.id) "
    "  left join estacoes e on (n.sestacao = e.id) "
    "  left join fornecedor f on (n.acodfornecedor = f.acodfornecedor) "
    "  left join fornecedor i on (n.acodintermed = i.acodfornecedor) ";

const char* const Ordens[] = {"n.dvenda", "n.dentsaid", "n.documento"};

}  // namespace dmConAvanNotasModel_impl

using namespace dmConAvanNotasModel_impl;

QStringList TConAvanNotasModel::TiposNota(TDirecao Direcao) {
    if (Direcao == dnEntrada)
        return {QStringLiteral("Compra"), QStringLiteral("Devolução de venda"), QStringLiteral("Transferência de entrada"),
                QStringLiteral("Outras entradas"), QStringLiteral("Simples emissão"), QStringLiteral("Simples Lançamento")};
    return {QStringLiteral("Venda"), QStringLiteral("Devolução de compra"), QStringLiteral("Transferência de saídas"),
            QStringLiteral("Outras saídas"), QStringLiteral("Simples emissão"), QStringLiteral("Simples Lançamento")};
}

QStringList TConAvanNotasModel::CodigosTipoNota(TDirecao Direcao) {
    if (Direcao == dnEntrada)
        return {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("06"), QStringLiteral("07"),
                QStringLiteral("09"), QStringLiteral("10")};
    return {QStringLiteral("01"), QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("08"),
            QStringLiteral("09"), QStringLiteral("10")};
}

QStringList TConAvanNotasModel::Modelos(TDirecao Direcao) {
    QStringList m{QStringLiteral("00. Romaneio"), QStringLiteral("01. Nota Fiscal Modelo 1/1A"),
                  QStringLiteral("02. Nota Fiscal ao Consumidor Série D"), QStringLiteral("55. Nota Fiscal Eletrônica")};
    if (Direcao == dnSaida)
        m << QStringLiteral("59. Cupom Fiscal Eletrônico") << QStringLiteral("65. Nota Fiscal Eletrônica ao Consumidor");
    return m;
}

QStringList TConAvanNotasModel::CodigosModelo(TDirecao Direcao) {
    QStringList m{QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("55")};
    if (Direcao == dnSaida) m << QStringLiteral("59") << QStringLiteral("65");
    return m;
}

TConAvanNotasModel::TConAvanNotasModel(TDirecao Direcao, QObject* Owner) : QObject(Owner), FDirecao(Direcao) {
    setObjectName(QStringLiteral("ConAvanNotasModel"));
    if (Connection)
        for (TztIBQuery* q : {&qryDados, &qryTotais}) {
            q->SetDatabase(&Connection->GetDatabase());
            q->SetTransaction(&Connection->GetTransaction());
        }
    qryTotais.setObjectName(QStringLiteral("qryTotais"));
    qryDados.Campos = Campos();
    qryDados.Tabelas = QLatin1String(Tabelas);
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetPacketRecords(100);
    cdsDados.SetReadOnly(true);
}

TConAvanNotasModel::~TConAvanNotasModel() {
    cdsDados.Close();
    qryTotais.Close();
}

void TConAvanNotasModel::MontarCondicoes() {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    FValores.clear();
    const auto condicao = [&](const QString& Texto, const char* Nome, const QVariant& Valor) {
        qryDados.Condicoes.Add(Texto);
        p.CreateParam(Valor.typeId() == QMetaType::Int ? ftInteger : ftString, QLatin1String(Nome)).SetValue(Valor);
        FValores.insert(QLatin1String(Nome), Valor);
    };
    const auto texto = [&](const char* Coluna, const char* Nome, const QVariant& Valor) {
        if (!VarIsNull(Valor)) condicao(QLatin1String(Coluna) + QStringLiteral(" = :") + QLatin1String(Nome), Nome,
                                        VarToStr(Valor).trimmed());
    };
    // A text without a wildcard matches as a prefix.
    const auto prefixo = [&](const char* Coluna, const char* Nome, const QVariant& Valor) {
        if (VarIsNull(Valor)) return;
        QString t = VarToStr(Valor);
        if (!t.contains(u'%')) t += u'%';
        condicao(QLatin1String(Coluna) + QStringLiteral(" like :") + QLatin1String(Nome), Nome, t);
    };

    if (!Periodo) throw uAppCore::EValidationError(QStringLiteral("Informe um período válido e tente novamente"));
    const QString coluna = TipoData == tdEmissao ? QStringLiteral("n.dvenda") : QStringLiteral("n.dentsaid");
    qryDados.Condicoes.Add(CondicaoPeriodo(p, *Periodo, coluna, QStringLiteral("periodo")));
    FValores.insert(QStringLiteral("periodo_ini"), p.ParamByName(QStringLiteral("periodo_ini")).Value());
    FValores.insert(QStringLiteral("periodo_fin"), p.ParamByName(QStringLiteral("periodo_fin")).Value());
    condicao(QStringLiteral("n.acodempresa = :empresa"), "empresa", CodigoEmpresaAtual());

    prefixo("n.justificativa_canc", "justif_canc", JustifCanc);
    texto("n.serie", "serie", Serie);
    texto("n.cfop", "cfop", CFOP);
    if (!VarIsNull(NumPedido)) condicao(QStringLiteral("p.numero = :num_pedido"), "num_pedido", NumPedido.toInt());
    prefixo("n.aobservacao", "observacoes", Observacoes);
    texto("n.chave_acesso", "chave_acesso", ChaveAcesso);
    texto("n.num_protocolo", "num_protocolo", NumProtocolo);
    texto("n.num_lote", "num_lote", NumLote);
    texto("n.num_recibo", "num_recibo", NumRecibo);
    texto("n.num_protocolo_canc", "num_proto_canc", NumProtoCanc);
    if (FiltrarEstacao) {
        // Compared with no station the old query silently found nothing.
        if (VarIsNull(Estacao)) throw uAppCore::EValidationError(QStringLiteral("Escolha a estação."));
        condicao(EstacaoDiferente ? QStringLiteral("n.sestacao <> :estacao") : QStringLiteral("n.sestacao = :estacao"),
                 "estacao", Estacao.toInt());
    }
    if (!Status.isEmpty()) {
        QStringList nomes;
        for (int i = 0; i < Status.size(); ++i) {
            const QString nome = QStringLiteral("status%1").arg(i);
            nomes << u':' + nome;
            p.CreateParam(ftString, nome).SetValue(Status[i]);
            FValores.insert(nome, Status[i]);
        }
        qryDados.Condicoes.Add(QStringLiteral("n.astatus in (%1)").arg(nomes.join(QStringLiteral(", "))));
    }

    // The direction's own conditions.
    const bool entrada = FDirecao == dnEntrada;
    if (!VarIsNull(Participante))
        condicao(entrada ? QStringLiteral("n.acodfornecedor = :participante")
                         : QStringLiteral("n.acodcliente = :participante"),
                 "participante", Participante.toInt());
    condicao(QStringLiteral("n.tipo = :tipo"), "tipo", entrada ? QStringLiteral("E") : QStringLiteral("S"));
    const auto tipoNota = [&] {
        if (TipoNota < 0) return;
        const QStringList codigos = CodigosTipoNota(FDirecao);
        if (TipoNota >= codigos.size()) throw uAppCore::EValidationError(QStringLiteral("Tipo de documento não implementado"));
        // An outbound note kept without a type (a CF-e, a coupon) is a sale.
        const QString atipo = entrada ? QStringLiteral("tn.atipo")
                                      : QStringLiteral("coalesce(tn.atipo, '%1')").arg(TTiposDocFiscal::Venda());
        condicao(atipo + (TipoNotaDiferente ? QStringLiteral(" <> :tipo_nota") : QStringLiteral(" = :tipo_nota")),
                 "tipo_nota", codigos[TipoNota]);
    };
    const auto numero = [&] {
        if (VarIsNull(Numero)) return;
        // Compared in both widths the notes were numbered with, nine and six digits.
        const qint64 n = VarToStr(Numero).trimmed().toLongLong();
        p.CreateParam(ftString, QStringLiteral("numero9")).SetValue(Format(QStringLiteral("%.9d"), {n}));
        p.CreateParam(ftString, QStringLiteral("numero6")).SetValue(Format(QStringLiteral("%.6d"), {n}));
        FValores.insert(QStringLiteral("numero9"), Format(QStringLiteral("%.9d"), {n}));
        FValores.insert(QStringLiteral("numero6"), Format(QStringLiteral("%.6d"), {n}));
        qryDados.Condicoes.Add(QStringLiteral("(n.documento = :numero9 or n.documento = :numero6)"));
    };
    if (entrada) {
        tipoNota();
        numero();
        condicao(QStringLiteral("n.ag_marc_preco = :ag_marc_preco"), "ag_marc_preco",
                 AgMarcPreco ? QStringLiteral("T") : QStringLiteral("F"));
    } else {
        numero();
        tipoNota();
        if (!VarIsNull(UF)) {
            condicao(QStringLiteral("n.auf = :uf"), "uf", VarToStr(UF).left(2));
            if (!VarToStr(Cidade).trimmed().isEmpty())
                condicao(QStringLiteral("n.acidade like :cidade"), "cidade", VarToStr(Cidade).trimmed() + u'%');
        }
        if (!VarIsNull(TipoPedido)) condicao(QStringLiteral("p.tipo = :tipo_pedido"), "tipo_pedido", VarToStr(TipoPedido));
    }
    if (!ModelosMarcados.isEmpty()) {
        const QStringList codigos = CodigosModelo(FDirecao);
        QStringList nomes;
        bool cfe = false;
        for (int pos : ModelosMarcados) {
            if (pos < 0 || pos >= codigos.size())
                throw uAppCore::EValidationError(QStringLiteral("Modelo de documento não implementado"));
            const QString nome = QStringLiteral("modelo%1").arg(nomes.size());
            nomes << u':' + nome;
            p.CreateParam(ftString, nome).SetValue(codigos[pos]);
            FValores.insert(nome, codigos[pos]);
            cfe = cfe || codigos[pos] == TModelosDocFiscal::CFe();
        }
        qryDados.Condicoes.Add(QStringLiteral("n.modelo in (%1)").arg(nomes.join(QStringLiteral(", "))));
        // The SAT unit's serial only means something while CF-e are sought.
        if (cfe && !VarIsNull(NumSerieMFe) && FDirecao == dnSaida)
            condicao(QStringLiteral("(n.modelo <> '59' or n.numero_serie_ecf = :num_serie_mfe)"), "num_serie_mfe",
                     VarToStr(NumSerieMFe));
    }
    // The old screen never used its "Ordem" choice; it now orders the rows.
    const QString ordem = QLatin1String(dmConAvanNotasModel_impl::Ordens[qBound(0, Ordem, 2)]);
    qryDados.Ordem = OrdemDesc ? ordem + QStringLiteral(" desc") : ordem;
}

void TConAvanNotasModel::Pesquisar() {
    MontarCondicoes();
    qryDados.MontarSQL();
    qryTotais.Close();
    qryTotais.SQL().SetText(SQLTotais());
    for (auto it = FValores.cbegin(); it != FValores.cend(); ++it) qryTotais.Params().ParamByName(it.key()).SetValue(*it);
    FTotalizado = false;
    FTotais = {};
    cdsDados.Close();
    cdsDados.Open();
    const struct {
        const char* Campo;
        const char* Formato;
    } formatos[] = {{"NUM_PED", "000000000"},    {"COD_PART", "000000"},      {"NUM_LOTE", "00000000000000"},
                    {"VALOR_CONTABIL", ",0.00"}, {"VALOR_IPI", ",0.00"},      {"VALOR_FRETE", ",0.00"},
                    {"BASE_ICMS_NORMAL", ",0.00"}, {"VR_ICMS_NORMAL", ",0.00"}, {"BASE_ISENTAS", ",0.00"},
                    {"BASE_OUTRAS", ",0.00"},    {"VALOR_DESCONTO", ",0.00"}, {"BASE_ICMS_SUBST", ",0.00"},
                    {"VR_ICMS_SUBST", ",0.00"}};
    for (const auto& f : formatos)
        if (TField* campo = cdsDados.FindField(QLatin1String(f.Campo))) campo->SetDisplayFormat(QLatin1String(f.Formato));
    for (const char* c : {"ACGC", "CPF_CNPJ_INTERMED"})
        if (TField* campo = cdsDados.FindField(QLatin1String(c)))
            campo->OnGetText = [](TField& F, QString& Texto, bool) { Texto = FormatarCpfCnpj(F.AsString().trimmed()); };
    // The totals sum every note of the period: the first packet does not wait for them.
}

QString TConAvanNotasModel::SQLTotais() const {
    QString sql = QStringLiteral(
                      "select count(n.id), sum(n.valor_contabil) sum_valor_contabil, "
                      "sum(n.nvalordesc + n.ntotdescit) sum_valor_desconto, sum(n.valor_ipi) sum_valor_ipi, "
                      "sum(n.valor_frete) sum_valor_frete, sum(n.base_icms_normal) sum_base_icms_normal, "
                      "sum(n.vr_icms_normal) sum_vr_icms_normal, sum(n.base_isentas) sum_base_isentas, "
                      "sum(n.base_outras) sum_base_outras, sum(n.base_icms_subst) sum_base_icms_subst, "
                      "sum(n.vr_icms_subst) sum_vr_icms_subst from ") +
                  qryDados.Tabelas;
    const QString where = qryDados.MontarWhere();
    if (!where.isEmpty()) sql += QStringLiteral(" where ") + where;
    return sql;
}

const TConAvanNotasModel::TTotais& TConAvanNotasModel::Totais() {
    if (FTotalizado || !cdsDados.Active()) return FTotais;
    qryTotais.Open();
    const auto& campos = qryTotais.Fields();
    FTotais.Quantidade = campos[0].AsInteger();
    Currency* somas[] = {&FTotais.SomaValorContabil, &FTotais.SomaDesconto, &FTotais.SomaIPI,    &FTotais.SomaFrete,
                         &FTotais.SomaBaseICMS,      &FTotais.SomaICMS,     &FTotais.SomaIsentas, &FTotais.SomaOutras,
                         &FTotais.SomaBaseST,        &FTotais.SomaST};
    for (int i = 0; i < 10; ++i) *somas[i] = campos[i + 1].AsCurrency();
    qryTotais.Close();
    FTotalizado = true;
    return FTotais;
}
