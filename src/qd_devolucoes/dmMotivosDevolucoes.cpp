#include "dmMotivosDevolucoes.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmCFOPs.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

namespace dmMotivosDevolucoes_impl {

const char* const Cfops[] = {"cfop_dentro_trib", "cfop_dentro_subst", "cfop_fora_trib", "cfop_fora_subst"};

}  // namespace dmMotivosDevolucoes_impl

TMotivosDevolucoes::TMotivosDevolucoes(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral(
        "m.*, o1.adescnatope descr_cfop_dentro_trib, o2.adescnatope descr_cfop_dentro_subst, o3.adescnatope "
        "descr_cfop_fora_trib, o4.adescnatope descr_cfop_fora_subst, tn.adescricao descr_tipo_nota");
    qryDados.Tabelas = QStringLiteral(
        "motivos_devolucoes m left join operacoes o1 on (m.cfop_dentro_trib = o1.acodnatope) left join operacoes o2 "
        "on (m.cfop_dentro_subst = o2.acodnatope) left join operacoes o3 on (m.cfop_fora_trib = o3.acodnatope) left "
        "join operacoes o4 on (m.cfop_fora_subst = o4.acodnatope) left join tipos_nota tn on (m.tipo_nota_id = "
        "tn.id)");
    qryDados.SQL().SetText(QStringLiteral("select %1 from %2 where m.id is null").arg(qryDados.Campos, qryDados.Tabelas));
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("MOTIVOS_DEVOLUCOES"),
                       QStringLiteral("ID CODIGO DESCRICAO ACODEMPRESA SETOR_ID GERA_CREDITO EMITE_NFE EXIGE_RMA "
                                      "ESTORNA_COMISSAO CANCELA_SOLICIT_COMPRA TIPO_NOTA_ID CFOP_DENTRO_TRIB "
                                      "CFOP_DENTRO_SUBST CFOP_FORA_TRIB CFOP_FORA_SUBST")
                           .split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TMotivosDevolucoes::~TMotivosDevolucoes() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TMotivosDevolucoes::FindByKey(const QVariant& Codigo) {
    qryDados.SetCachedUpdates(true);
    const QString texto = VarToStr(Codigo).trimmed();
    if (texto.isEmpty()) return AbrirComCondicoes({QStringLiteral("m.id is null")});
    return AbrirComCondicoes({QStringLiteral("m.codigo = :codigo")}, {{QStringLiteral("codigo"), texto}});
}

bool TMotivosDevolucoes::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    qryDados.SetCachedUpdates(true);
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({});
}

bool TMotivosDevolucoes::CheckExist(const QVariant& Codigo) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from motivos_devolucoes where codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(VarToStr(Codigo).trimmed());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

QString TMotivosDevolucoes::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsString().trimmed(); }
QString TMotivosDevolucoes::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

void TMotivosDevolucoes::Recusar(const char* Campo, const QString& Mensagem) {
    if (FOnValidarCamposErro) FOnValidarCamposErro(QLatin1String(Campo));
    throw uAppCore::EValidationError(Mensagem);
}

void TMotivosDevolucoes::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) {
        campo->SetRequired(false);
        campo->SetReadOnly(false);
    }
    for (const char* c : dmMotivosDevolucoes_impl::Cfops)
        DataSet.FieldByName(QLatin1String(c)).OnChange = [this](TField& F) { CfopAlterado(F); };
    DataSet.FieldByName(QStringLiteral("tipo_nota_id")).OnChange = [this](TField& F) { TipoNotaAlterado(F); };
}

void TMotivosDevolucoes::CfopAlterado(TField& Campo) {
    TField& descricao = Campo.DataSet()->FieldByName(QStringLiteral("descr_") + Campo.FieldName().toLower());
    const QString codigo = Campo.AsString().trimmed();
    if (codigo.isEmpty()) {
        descricao.Clear();
        return;
    }
    QString texto;
    if (!TCFOPs::ObterDescricao(codigo, texto, Ctx)) {
        descricao.Clear();
        throw uAppCore::EValidationError(QString::fromUtf8("CFOP não cadastrado"));
    }
    descricao.SetValue(texto);
}

void TMotivosDevolucoes::TipoNotaAlterado(TField& Campo) {
    TField& descricao = Campo.DataSet()->FieldByName(QStringLiteral("descr_tipo_nota"));
    if (Campo.IsNull()) {
        descricao.Clear();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select adescricao from tipos_nota where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Campo.AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        descricao.Clear();
        throw uAppCore::EValidationError(QString::fromUtf8("Tipo de nota não cadastrado"));
    }
    descricao.SetValue(q->Fields()[0].Value());
}

void TMotivosDevolucoes::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("setor_id")).SetAsInteger(1);
    for (const char* c : {"gera_credito", "emite_nfe", "estorna_comissao", "cancela_solicit_compra"})
        DataSet.FieldByName(QLatin1String(c)).SetAsString(QStringLiteral("T"));
    DataSet.FieldByName(QStringLiteral("exige_rma")).SetAsString(QStringLiteral("F"));
}

void TMotivosDevolucoes::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("descricao")).AsString().trimmed().size() < TamanhoMinimoDescricao)
        Recusar("descricao", Format(QString::fromUtf8("Informe uma descrição com no mínimo %d caracteres e tente novamente"),
                                    {TamanhoMinimoDescricao}));
    if (DataSet.FieldByName(QStringLiteral("setor_id")).IsNull())
        Recusar("setor_id",
                QString::fromUtf8("Informe um setor válido para movimentação do estoque e tente novamente"));
    for (const char* c : dmMotivosDevolucoes_impl::Cfops) {
        TField& f = DataSet.FieldByName(QLatin1String(c));
        if (!f.IsNull() && f.AsString().trimmed().isEmpty()) f.Clear();
    }
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (id.IsNull()) id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("GEN_MOTIVOS_DEVOLUCOES_ID"), 1));
    TField& codigo = DataSet.FieldByName(QStringLiteral("codigo"));
    if (codigo.AsString().trimmed().isEmpty()) {
        TSequencias seq(*Ctx.Database, *Ctx.Transaction);
        codigo.SetAsString(QStringLiteral("%1").arg(
            seq.ProximoValorSequencia(QStringLiteral("motivos_devolucoes"), CodigoEmpresaAtual(), 1), 6, 10,
            QLatin1Char('0')));
    }
}
