#include "uGravacaoNotaSaida.h"

#include "uDeclaracoesImportacao.h"
#include "uMotorFiscalNota.h"
#include "uReferenciasNota.h"

#include <DateUtils.h>
#include <DBClient.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmDocumentosFiscais.h>
#include <dmNotas_Items.h>
#include <dmNotas_Pgtos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uDadosNota.h>
#include <uEmpresaAtual.h>
#include <uRegrasFiscais.h>

#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>

namespace uGravacaoNotaSaida_impl {

// The outbound header insert's columns, in the order the note table was always
// written; sub_serie and emitida are literals.
const char* const ColunasNotaSaida[] = {
    "sestacao", "tipo", "especie", "documento", "dvenda", "ntotal", "nvalordesc", "ntotdescit", "aobservacao",
    "acodcliente", "anomecliente", "acodvendedor", "acodusuario", "astatus", "ag_marc_preco", "nvalorcomissao",
    "can_cancel", "cfop", "dentsaid", "frete", "tipofatura", "aidf", "modelo", "serie", "sub_serie", "valor_frete",
    "outras_despesas", "valor_contabil", "icms_retido", "base_icms_normal", "vr_icms_normal", "base_isentas",
    "base_outras", "base_nao_trib_icms", "base_antecipado", "icms_antecipado", "base_calc_2", "base_calc_3",
    "vr_icms_2", "vr_icms_3", "vr_icms_subst", "base_icms_subst", "base_ipi", "valor_ipi", "vr_isentas_ipi",
    "vr_outras_ipi", "valor_seguro", "acodempresa", "is_venda", "transportador_id", "selo", "base_reducao", "base_iss",
    "vr_iss", "volumes", "volumes_esp", "npeso_bruto", "npeso_liq", "pedido_id", "tipo_nota_id", "setor_id",
    "limpresso", "acodcorretor", "nvrdescsuframa", "aendereco", "nnumero", "abairro", "acidade", "auf", "acep",
    "afone", "acgc", "acgf", "data_atual", "valor_agregado", "cfop_adicional", "form_ini", "form_fin",
    "aobs_adicional", "numero_serie_ecf", "is_nf_servico", "num_ecf", "npercicmsfrete", "selo_fin", "cod_municipio",
    "tipopreconfentrada", "cupom_id", "fin_nfe", "ind_pres", "emitida", "ambiente", "obs_fisco", "uf_embarque",
    "local_embarque", "local_despacho", "vr_tot_imp_fed", "vr_tot_imp_est", "vr_tot_imp_mun", "vr_tot_imp", "md5",
    "end_entrega_id", "destacar_trib_ibpt", "vr_base_fcp", "vr_fcp", "vr_base_fcp_st", "vr_fcp_st",
    "vr_base_fcp_st_ret", "vr_fcp_st_ret", "vr_ipi_devolucao", "calcula_difal_retorno", "ind_final", "crt",
    "vr_base_icms_uf_dest", "vr_icms_uf_dest", "vr_base_fcp_uf_dest", "vr_fcp_uf_dest", "ind_intermed",
    "acodintermed", "vr_ret_pis", "vr_ret_cofins", "vr_ret_csll", "vr_bc_irrf", "vr_irrf", "vr_base_is", "vr_is",
    "vr_base_ibs_cbs", "vr_ibs_uf", "vr_ibs_mun", "vr_cbs", "vr_nf_tot"};

// Written null here; the base rewrites the texts by an update after the insert.
const char* const ColunasNulasSaida[] = {"aobservacao",      "form_ini", "form_fin", "aobs_adicional",
                                    "numero_serie_ecf", "num_ecf",  "obs_fisco", "selo"};

// The entry header insert's columns, in the order the note table was always
// written; sub_serie and emitida are literals.
const char* const ColunasNotaEntrada[] = {
    "sestacao", "tipo", "especie", "documento", "dvenda", "ntotal", "nvalordesc", "ntotdescit", "aobservacao",
    "acodfornecedor", "anomecliente", "acodvendedor", "acodusuario", "astatus", "ag_marc_preco", "nvalorcomissao",
    "can_cancel", "cfop", "dentsaid", "frete", "tipofatura", "aidf", "modelo", "serie", "sub_serie", "valor_frete",
    "outras_despesas", "valor_contabil", "icms_retido", "base_icms_normal", "vr_icms_normal", "base_isentas",
    "base_outras", "base_nao_trib_icms", "base_antecipado", "icms_antecipado", "base_calc_2", "base_calc_3",
    "vr_icms_2", "vr_icms_3", "vr_icms_subst", "base_icms_subst", "base_ipi", "valor_ipi", "vr_isentas_ipi",
    "vr_outras_ipi", "valor_seguro", "acodempresa", "is_venda", "transportador_id", "selo", "base_reducao", "base_iss",
    "vr_iss", "volumes", "volumes_esp", "npeso_bruto", "npeso_liq", "pedido_id", "tipo_nota_id", "setor_id",
    "limpresso", "acodcorretor", "nvrdescsuframa", "aendereco", "nnumero", "abairro", "acidade", "auf", "acep",
    "afone", "acgc", "acgf", "data_atual", "valor_agregado", "cfop_adicional", "form_ini", "form_fin",
    "aobs_adicional", "numero_serie_ecf", "is_nf_servico", "num_ecf", "npercicmsfrete", "selo_fin", "cod_municipio",
    "tipopreconfentrada", "cupom_id", "fin_nfe", "ind_pres", "emitida", "ambiente", "obs_fisco", "vr_tot_imp_fed",
    "vr_tot_imp_est", "vr_tot_imp_mun", "vr_tot_imp", "md5", "end_entrega_id", "vr_ii", "destacar_trib_ibpt",
    "vr_custo_adic", "vr_custo_adic_frete", "vr_base_fcp", "vr_fcp", "vr_base_fcp_st", "vr_fcp_st",
    "vr_base_fcp_st_ret", "vr_fcp_st_ret", "ind_final", "crt", "vr_base_icms_uf_dest", "vr_icms_uf_dest",
    "vr_base_fcp_uf_dest", "vr_fcp_uf_dest", "vr_base_is", "vr_is", "vr_base_ibs_cbs", "vr_ibs_uf", "vr_ibs_mun",
    "vr_cbs", "vr_nf_tot"};

// Written null here; the base rewrites the texts by an update after the
// insert. nnumero stays null as the inbound header always wrote it.
const char* const ColunasNulasEntrada[] = {"aobservacao",      "acodcorretor", "form_ini", "form_fin", "aobs_adicional",
                                    "numero_serie_ecf", "num_ecf",      "cupom_id", "obs_fisco", "selo", "nnumero"};

// Added by the RMA's own notes only.
const char* const ColunasRMA[] = {"rma_id"};

template <class Lista>
bool Em(const char* Coluna, const Lista& Nomes) {
    for (const char* c : Nomes)
        if (qstrcmp(c, Coluna) == 0) return true;
    return false;
}

// The columns of the item insert taken from the item field of the same name.
const char* const ColunasItem[] = {
    "acodproduto", "nqtde", "npreco", "npercdesc", "nvalordesc", "astatus", "npercicms", "perc_icms_st", "npercipi",
    "nfator_red", "tributacao", "acodempresa", "descr_servico", "nvr_comissao_vend", "nvr_comissao_corr",
    "nvaloripi", "qtde_dev", "cfop", "cst", "vr_base_icms", "vr_icms", "vr_frete", "npercfrete", "vr_seguro",
    "npercseguro", "vr_despesas", "npercdespesas", "vr_base_icms_st", "vr_icms_st", "mva", "aunidade", "cst_pis",
    "cst_cofins", "vr_base_pis", "vr_base_cofins", "vr_pis", "vr_cofins", "perc_pis", "perc_cofins", "vr_liq",
    "vr_imp_fed", "vr_imp_est", "vr_imp_mun", "vr_tot_imp", "cod_ncm", "num_fci", "nunid_trans", "vr_custo_adic",
    "nperccustoadic", "vr_custo_adic_frete", "nperccustoadicfrete", "cst_ipi", "vr_base_ipi", "vr_base_ii",
    "vr_desp_adu", "vr_ii", "vr_iof", "lote", "vr_base_fcp", "vr_fcp", "perc_fcp", "vr_base_fcp_st", "perc_fcp_st",
    "vr_fcp_st", "perc_fcp_st_ret", "vr_base_fcp_st_ret", "vr_fcp_st_ret", "perc_st", "perc_base_red_efet",
    "vr_base_efet", "perc_icms_efet", "vr_icms_efet", "perc_ipi_devolucao", "vr_ipi_devolucao",
    "vr_icms_substituto", "vr_base_icms_st_ret", "vr_icms_st_ret", "vr_base_icms_uf_dest", "vr_icms_uf_dest",
    "perc_icms_uf_dest", "perc_icms_inter", "vr_base_fcp_uf_dest", "vr_fcp_uf_dest", "perc_fcp_uf_dest", "cst_is",
    "class_trib_is", "vr_base_is", "perc_is", "vr_is", "cst_ibs_cbs", "class_trib_ibs_cbs", "vr_base_ibs_cbs",
    "perc_ibs_uf", "vr_ibs_uf", "perc_ibs_mun", "vr_ibs_mun", "perc_cbs", "vr_cbs", "ind_doacao"};

// Bound as they stand: an empty field stays NULL.
const char* const ColunasItemNulas[] = {"cod_anp", "desc_anp", "uf_consumo", "num_ped_cpr", "num_it_ped_cpr",
                                        "mecanico_id", "data_fabricacao", "data_vencimento"};

// The costs of the note's own company: another company's product of the same
// code has its own.
const QString SqlMergePrecos = QStringLiteral(
    "merge into notas_items d\n"
    "using (select p.acodproduto, p.nprecocompra, p.nprecocusto, p.nprecocontabil from produtos p "
    "join notas n on n.acodempresa = p.acodempresa where n.id = :nota_id) s on (d.acodproduto = "
    "s.acodproduto and d.nota_id = :nota_id)\n"
    "when matched then update set d.nprecocompra = s.nprecocompra, d.nprecocusto = s.nprecocusto, "
    "d.nprecocontabil = s.nprecocontabil");

// An empty number binds 0, an empty text an empty text, as the old insert did.
QVariant ValorOuPadrao(const TField* F) {
    if (!F) return {};
    if (!F->IsNull()) return F->Value();
    switch (F->DataType()) {
        case ftString:
        case ftFixedChar:
        case ftWideString:
        case ftMemo:
        case ftFmtMemo:
            return QString();
        case ftDate:
        case ftTime:
        case ftDateTime:
        case ftTimeStamp:
            return {};
        default:
            return 0;
    }
}

QStringList Linhas(const QString& Texto) {
    if (Texto.isEmpty()) return {};
    QStringList l = Texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (Texto.endsWith(u'\n') || Texto.endsWith(u'\r')) l.removeLast();
    return l;
}

IConsultaPtr Consulta(const QString& Sql) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

bool EmEdicao(TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

}  // namespace uGravacaoNotaSaida_impl

using namespace uGravacaoNotaSaida_impl;

TGravacaoNotaSaida::TGravacaoNotaSaida(IConnectionSession& Sessao, TMotorFiscalNota& Motor, TOpcoesGravacaoNota Opcoes)
    : FSessao(Sessao), FMotor(Motor), FOpcoes(Opcoes) {}

int TGravacaoNotaSaida::Gravar(const TNotaEmMemoria& Nota) {
    const int id = InserirNota(Nota.Dados);
    GravarItens(Nota.Itens, id);
    GravarPagamentos(Nota.Pgtos, id);
    GravarNotasRef(Nota.NotasRef, id);
    GravarSeriaisProducao(Nota.SeriaisProducao, id);
    return id;
}

// ---------------------------------------------------------------------------------------------------------------
// The header.
int TGravacaoNotaSaida::InserirNota(TDataSet& Dados) {
    return InserirNota(Dados, ObterSQLInsertNota(FOpcoes.Entrada),
                       [this](TIBSQL& Comando, TDataSet& D) { AtribuirParametrosNota(Comando, D); });
}

int TGravacaoNotaSaida::InserirNota(TDataSet& Dados, const QString& Sql,
                                    const std::function<void(TIBSQL&, TDataSet&)>& Atribuir) {
    if (!FOpcoes.Direito.isEmpty()) ExigirDireitoNomeado(FOpcoes.Direito, &TPermissoes::PodeAcessar);
    if (FOpcoes.DestacarICMSCredito) DestacarICMSCreditoAdquirente();
    AplicarObservacaoExclusaoICMS();
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    cmd.SQL().SetText(Sql);
    Atribuir(cmd, Dados);
    cmd.ExecQuery();
    const int id = cmd.FieldByName(QStringLiteral("id")).AsInteger();
    cmd.Close();

    cmd.SQL().SetText(QStringLiteral(
        "update notas set aobservacao = :aobservacao, obs_fisco = :obs_fisco, aobs_adicional = :aobs_adicional, "
        "placa = :placa, uf_placa = :uf_placa where id = :id"));
    for (const char* c : {"aobservacao", "obs_fisco", "aobs_adicional", "placa", "uf_placa"}) {
        TField* f = Dados.FindField(QLatin1String(c));
        cmd.ParamByName(QLatin1String(c)).SetValue(f ? f->Value() : QVariant());
    }
    cmd.ParamByName(QStringLiteral("id")).SetAsInteger(id);
    cmd.ExecQuery();

    if (Dados.FieldByName(QStringLiteral("ATIPO")).AsString() == QStringLiteral("01") &&
        !Dados.FieldByName(QStringLiteral("ACODCLIENTE")).IsNull()) {
        cmd.SQL().SetText(QStringLiteral("update cliente set\n nvalorultcompra = :nvalorultcompra,\n "
                                         "ddataultimacompra = :ddataultimacompra\nwhere acodcliente = :acodcliente"));
        cmd.ParamByName(QStringLiteral("nvalorultcompra"))
            .SetAsCurrency(Dados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency());
        cmd.ParamByName(QStringLiteral("ddataultimacompra"))
            .SetAsDateTime(Dados.FieldByName(QStringLiteral("DVENDA")).AsDateTime());
        cmd.ParamByName(QStringLiteral("acodcliente"))
            .SetAsInteger(Dados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger());
        cmd.ExecQuery();
    }
    return id;
}

QString TGravacaoNotaSaida::ObterSQLInsertNota(bool Entrada, bool ComRMA) {
    QStringList colunas{QStringLiteral("id")}, valores{QStringLiteral("gen_id(notas_idgen, 1)")};
    auto montar = [&](const auto& Colunas) {
        for (const char* c : Colunas) {
            colunas << QLatin1String(c);
            if (qstrcmp(c, "sub_serie") == 0)
                valores << QStringLiteral("NULL");
            else if (qstrcmp(c, "emitida") == 0)
                valores << QStringLiteral("'T'");
            else
                valores << u':' + QLatin1String(c);
        }
    };
    if (Entrada)
        montar(ColunasNotaEntrada);
    else
        montar(ColunasNotaSaida);
    if (ComRMA) montar(ColunasRMA);
    return QStringLiteral("insert into notas (%1) \r\nvalues (%2) \r\nreturning id")
        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

TDateTime TGravacaoNotaSaida::DataComHoraAtual(TField& Campo, bool ManterDia) {
    const TDateTime agora = Now();
    if (!ManterDia || Campo.IsNull()) return agora;
    const TDateTime dia = DateOf(Campo.AsDateTime());
    if (dia == DateOf(agora)) return agora;
    return dia + TimeOf(agora).Value();
}

void TGravacaoNotaSaida::AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) const {
    TField& venda = Dados.FieldByName(QStringLiteral("DVENDA"));
    TField& entSai = Dados.FieldByName(QStringLiteral("DENTSAID"));
    if (FOpcoes.Entrada) {
        const TDateTime agora = Now();
        venda.SetAsDateTime(agora);
        if (FOpcoes.DestacarDataEntSai)
            entSai.SetAsDateTime(agora);
        else
            entSai.Clear();
    } else {
        venda.SetAsDateTime(DataComHoraAtual(venda, FOpcoes.ManterDiaEmissao));
        if (!FOpcoes.DestacarDataEntSai)
            entSai.Clear();
        else
            entSai.SetAsDateTime(DataComHoraAtual(entSai, FOpcoes.ManterDiaEmissao));
    }
    const TDateTime agora = Now();
    auto atribuir = [&](const auto& Colunas, const auto& Nulas) {
        for (const char* c : Colunas) {
            if (qstrcmp(c, "sub_serie") == 0 || qstrcmp(c, "emitida") == 0) continue;
            TParam& p = Comando.ParamByName(QLatin1String(c));
            if (Em(c, Nulas)) {
                p.Clear();
            } else if (qstrcmp(c, "limpresso") == 0) {
                p.SetAsString(QStringLiteral("F"));
            } else if (qstrcmp(c, "selo_fin") == 0) {
                p.SetAsInteger(0);
            } else if (qstrcmp(c, "data_atual") == 0) {
                p.SetAsDateTime(agora);
            } else if (qstrcmp(c, "md5") == 0) {
                p.SetAsString(TDocumentosFiscais::CalcularHash(Dados));
            } else {
                TField* f = Dados.FindField(QLatin1String(c));
                p.SetValue(f ? f->Value() : QVariant());
            }
        }
    };
    if (FOpcoes.Entrada)
        atribuir(ColunasNotaEntrada, ColunasNulasEntrada);
    else
        atribuir(ColunasNotaSaida, ColunasNulasSaida);
    if (TParam* rma = Comando.Params().FindParam(QStringLiteral("rma_id"))) {
        TField* f = Dados.FindField(QStringLiteral("RMA_ID"));
        if (f && !f->IsNull())
            rma->SetAsInteger(f->AsInteger());
        else
            rma->Clear();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The fiscal observations written before the header.
void TGravacaoNotaSaida::DestacarICMSCreditoAdquirente() {
    TDataSet& dados = FMotor.Dados();
    const TSomaItens soma = FMotor.SomarItens(true);
    if (!EmEdicao(dados)) dados.Edit();
    const QString credito = Format(
        QString::fromUtf8("VR BASE ICMS: %m  VR ICMS: %m; ICMS DESTACADO APENAS PARA EFEITO DE CRÉDITO DO ADQUIRENTE"),
        {soma.BaseICMS, soma.ValorICMS});
    TField& obs = dados.FieldByName(QStringLiteral("OBS_FISCO"));
    QStringList linhas = Linhas(obs.AsString());
    if (linhas.isEmpty())
        linhas << credito;
    else if (linhas.first().left(13) == QStringLiteral("VR BASE ICMS:"))
        linhas.first() = credito;
    else
        linhas.prepend(credito);
    obs.SetAsString(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TGravacaoNotaSaida::AplicarObservacaoExclusaoICMS() {
    if (!FMotor.ICMSExcluidoBasePISCOFINS()) return;
    TDataSet& dados = FMotor.Dados();
    IConsultaPtr q = Consulta(QStringLiteral(
        "select hp.descricao descr_hist_padrao, tn.adescricao descr_tipo_nota\nfrom\n hist_padrao hp\n left join "
        "tipos_nota tn on (hp.id = tn.obs_excluir_icms_pis_cofins_id)\nwhere tn.id = :id"));
    q->Params().ParamByName(QStringLiteral("id")).SetValue(dados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).Value());
    q->Open();
    const QString texto = q->IsEmpty() ? QString() : q->GetFieldValue(QStringLiteral("descr_hist_padrao")).toString();
    if (texto.trimmed().isEmpty()) {
        const QString descricao = q->IsEmpty() ? QString() : q->GetFieldValue(QStringLiteral("descr_tipo_nota")).toString();
        const int r = Perguntar(
            OnPergunta,
            Format(QString::fromUtf8("A observação referente a exclusão do ICMS da base de cálculo do PIS e COFINS "
                                     "não foi definida no tipo de nota (%d-%s). Deseja continuar mesmo assim?"),
                   {dados.FieldByName(QStringLiteral("TIPO_NOTA_ID")).AsInteger(), descricao}),
            QString::fromUtf8("Exclusão do ICMS da Base de cálculo do PIS e COFINS"),
            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (r != IDYES) throw EOperationError(QString::fromUtf8("Operação cancelada pelo usuário"));
        return;
    }
    if (!EmEdicao(dados)) dados.Edit();
    TField& obs = dados.FieldByName(QStringLiteral("OBS_FISCO"));
    for (const QString& linha : obs.AsString().split(QRegularExpression(QStringLiteral("\r?\n"))))
        if (!linha.isEmpty() && texto.contains(linha)) return;
    obs.SetAsString(obs.AsString().isEmpty() ? texto : texto + QStringLiteral("\r\n") + obs.AsString());
}

// ---------------------------------------------------------------------------------------------------------------
// The lines and what hangs from them.
void TGravacaoNotaSaida::GravarItens(TClientDataSet& Itens, int NotaId) {
    QStringList colunas{QStringLiteral("nota_id"),           QStringLiteral("item_id"),
                        QStringLiteral("nsubtotal"),         QStringLiteral("nperciss"),
                        QStringLiteral("nprecocompra"),      QStringLiteral("nprecocusto"),
                        QStringLiteral("nprecocontabil"),    QStringLiteral("vr_base_outras_icms"),
                        QStringLiteral("vr_base_isentas_icms"), QStringLiteral("vr_base_nao_trib_icms"),
                        QStringLiteral("md5")};
    for (const char* c : ColunasItemNulas) colunas << QLatin1String(c);
    for (const char* c : ColunasItem) colunas << QLatin1String(c);
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    cmd.SQL().SetText(QStringLiteral("insert into notas_items (%1) values (:%2)")
                          .arg(colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))));
    cmd.Prepare();

    Itens.DisableControls();
    auto religar = qScopeGuard([&] { Itens.EnableControls(); });
    int item = 1;
    for (Itens.First(); !Itens.Eof(); Itens.Next()) {
        // The digest covers the row's own nota_id and item_id: the row takes
        // the values it is written with, so the stored digest checks.
        Itens.Edit();
        Itens.FieldByName(QStringLiteral("NOTA_ID")).SetAsInteger(NotaId);
        Itens.FieldByName(QStringLiteral("ITEM_ID")).SetAsInteger(item);
        Itens.Post();
        const QString cst = Itens.FieldByName(QStringLiteral("CST")).AsString();
        const RegrasFiscais::TBaseICMS base = RegrasFiscais::BaseICMS(RegrasFiscais::Situacao(cst), false);
        const QVariant liquido = ValorOuPadrao(Itens.FindField(QStringLiteral("VR_LIQ")));
        auto p = [&](const char* Nome) -> TParam& { return cmd.ParamByName(QLatin1String(Nome)); };
        p("nota_id").SetAsInteger(NotaId);
        p("item_id").SetAsInteger(item);
        p("nsubtotal").SetValue(ValorOuPadrao(Itens.FindField(QStringLiteral("NCALCSUBTOTAL"))));
        p("nperciss").SetValue(ValorOuPadrao(Itens.FindField(QStringLiteral("NISS"))));
        for (const char* c : {"nprecocompra", "nprecocusto", "nprecocontabil"}) p(c).SetValue(0);
        p("vr_base_outras_icms").SetValue(base == RegrasFiscais::TBaseICMS::Outras ? liquido : QVariant(0));
        p("vr_base_isentas_icms").SetValue(base == RegrasFiscais::TBaseICMS::Isenta ? liquido : QVariant(0));
        p("vr_base_nao_trib_icms").SetValue(base == RegrasFiscais::TBaseICMS::NaoTributada ? liquido : QVariant(0));
        p("md5").SetAsString(TNotas_Items::CalcularHash(Itens));
        for (const char* c : ColunasItemNulas) {
            TField* f = Itens.FindField(QLatin1String(c));
            p(c).SetValue(f && !f->IsNull() ? f->Value() : QVariant());
        }
        for (const char* c : ColunasItem) p(c).SetValue(ValorOuPadrao(Itens.FindField(QLatin1String(c))));
        if (TField* di = Itens.FindField(DadosNota::CampoItensDI()))
            GravarDI(Itens.NestedDataSet(di->FieldName()), NotaId, item);
        if (TField* dev = Itens.FindField(QStringLiteral("DEVOLUCAO_ID"))) VincularDevolucao(NotaId, dev->Value());
        cmd.ExecQuery();
        ++item;
    }
    cmd.SQL().SetText(SqlMergePrecos);
    cmd.ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    cmd.ExecQuery();
}

void TGravacaoNotaSaida::GravarDI(TDataSet& DIs, int NotaId, int NotaItemId) {
    if (auto* lista = dynamic_cast<TClientDataSet*>(&DIs))
        DeclaracoesImportacao::GravarDI(FSessao.GetDatabase(), FSessao.GetTransaction(), *lista, NotaId, NotaItemId);
}

void TGravacaoNotaSaida::GravarAdicoes(TDataSet& Adicoes, int DiId) {
    if (auto* lista = dynamic_cast<TClientDataSet*>(&Adicoes))
        DeclaracoesImportacao::GravarAdicoes(FSessao.GetDatabase(), FSessao.GetTransaction(), *lista, DiId);
}

void TGravacaoNotaSaida::VincularDevolucao(int NotaId, const QVariant& DevolucaoId) {
    if (DevolucaoId.isNull() || !DevolucaoId.isValid()) return;
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    // Another company's return stays untied: its credit is that company's.
    cmd.SQL().SetText(QStringLiteral(
        "update devolucoes set nota_id = :nota_id where id = :devolucao_id and acodempresa = :acodempresa"));
    cmd.ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    cmd.ParamByName(QStringLiteral("devolucao_id")).SetValue(DevolucaoId);
    cmd.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    cmd.ExecQuery();
}

// ---------------------------------------------------------------------------------------------------------------
// Payments, references, serials.
void TGravacaoNotaSaida::GravarPagamentos(TClientDataSet& Pgtos, int NotaId) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    cmd.SQL().SetText(QStringLiteral(
        "insert into notas_pgtos \r\n(nota_id, pgto_id, valor, md5)\r\nvalues \r\n(:nota_id, :pgto_id, :valor, :md5)"));
    Pgtos.DisableControls();
    auto religar = qScopeGuard([&] { Pgtos.EnableControls(); });
    for (Pgtos.First(); !Pgtos.Eof(); Pgtos.Next()) {
        Pgtos.Edit();
        Pgtos.FieldByName(QStringLiteral("NOTA_ID")).SetAsInteger(NotaId);
        Pgtos.Post();
        cmd.ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        cmd.ParamByName(QStringLiteral("pgto_id")).SetAsString(Pgtos.FieldByName(QStringLiteral("PGTO_ID")).AsString());
        cmd.ParamByName(QStringLiteral("valor")).SetValue(Pgtos.FieldByName(QStringLiteral("VALOR")).Value());
        cmd.ParamByName(QStringLiteral("md5")).SetAsString(TNotas_Pgtos::CalcularHash(Pgtos));
        cmd.ExecQuery();
    }
}

void TGravacaoNotaSaida::GravarNotasRef(TClientDataSet& Refs, int NotaId) {
    ReferenciasNota::Gravar(Refs, NotaId, FSessao.GetDatabase(), FSessao.GetTransaction());
}

void TGravacaoNotaSaida::GravarSeriaisProducao(TClientDataSet& Seriais, int NotaId) {
    TIBSQL cmd;
    cmd.SetDatabase(&FSessao.GetDatabase());
    cmd.SetTransaction(&FSessao.GetTransaction());
    // The serial of the row's product only: the same number in another
    // product's batch is another unit, still unsold.
    cmd.SQL().SetText(QStringLiteral(
        "update produtos_lotes_seriais set utilizado = 'T', nota_id = :nota_id where serial = :serial and lote_id in "
        "(select id from produtos_lotes where acodproduto = :acodproduto)"));
    Seriais.DisableControls();
    auto religar = qScopeGuard([&] { Seriais.EnableControls(); });
    for (Seriais.First(); !Seriais.Eof(); Seriais.Next()) {
        // An empty serial names no serial: nothing to mark.
        const QString serial = Seriais.FieldByName(QStringLiteral("SERIAL")).AsString();
        if (serial.trimmed().isEmpty()) continue;
        cmd.ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        cmd.ParamByName(QStringLiteral("serial")).SetAsString(serial);
        cmd.ParamByName(QStringLiteral("acodproduto"))
            .SetAsString(Seriais.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
        cmd.ExecQuery();
    }
}

void TGravacaoNotaSaida::MarcarPontoSalvamento() {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("savepoint nf_salva"));
    q->Execute();
}
