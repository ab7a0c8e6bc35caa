#include "dmTiposNota.h"

#include "uSQLNegocio.h"

#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uVarConst.h>

#include <Variants.h>

#include <QList>
#include <QStringList>
#include <QVariant>

#include <utility>

TTiposNota::TTiposNota(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("ID");
    qryDados.SQL().SetText(QStringLiteral("select * from TIPOS_NOTA"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("TIPOS_NOTA");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("TIPOS_NOTA"),
                       QStringLiteral("ID ADESCRICAO ATIPO LBAIXA_ESTOQUE LATLZ_PRECOCOMPRA LATLZ_FRETE LATLZ_ICMS "
                                      "LATLZ_IPI LIMPRIME_NOBS SERIE_DEFAULT_NFE CST_PIS CST_COFINS CST_IPI "
                                      "EMITIR_DEV_PROPRIO_NOME EXCLUIR_ICMS_PIS_COFINS OBS_EXCLUIR_ICMS_PIS_COFINS_ID "
                                      "CST_IBS_CBS CLASS_TRIB_IBS_CBS DESC_MOD_OPERACAO ATUALIZAR PRIORIDADE "
                                      "COD_CRED_PRES EMERGENCIA_NACIONAL")
                           .split(u' '),
                       QStringLiteral("ID"));
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TTiposNota::~TTiposNota() { qryDados.BeforePost = nullptr; }

bool TTiposNota::FindByKey(const QVariant& Key) {
    const QString Texto = VarToStr(Key).trimmed();
    return AbrirPorChave(QStringLiteral("ID"), Texto.isEmpty() ? QVariant() : QVariant(Texto));
}

bool TTiposNota::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    return AbrirTodos(Ordem);
}

bool TTiposNota::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("tipos_nota"), QStringLiteral("id"), Key);
}

int TTiposNota::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }
QString TTiposNota::GetTipo() { return FieldByName(QStringLiteral("ATipo")).AsString(); }
int TTiposNota::GetSerieDefaultNFe() { return FieldByName(QStringLiteral("serie_default_nfe")).AsInteger(); }
QString TTiposNota::GetCSTPis() { return FieldByName(QStringLiteral("cst_pis")).AsString(); }
QString TTiposNota::GetCSTCofins() { return FieldByName(QStringLiteral("cst_cofins")).AsString(); }
QString TTiposNota::GetCSTIPI() { return FieldByName(QStringLiteral("cst_ipi")).AsString(); }
QString TTiposNota::GetCSTIbsCbs() { return FieldByName(QStringLiteral("cst_ibs_cbs")).AsString(); }
QString TTiposNota::GetClassTribIbsCbs() { return FieldByName(QStringLiteral("class_trib_ibs_cbs")).AsString(); }

int TTiposNota::ObterTipoVendaPadrao() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select min(id) from tipos_nota where atipo = '01'"));
    Q->Open();
    return Q->Eof() ? 0 : Q->Fields()[0].AsInteger();  // a null minimum (no sale type) reads as 0
}

void TTiposNota::qryDadosBeforePost(TDataSet& DataSet) {
    TField& Id = DataSet.FieldByName(QStringLiteral("ID"));
    if (Id.IsNull()) Id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("TIPOS_NOTA_IDGEN"), 1));
}

bool TTiposNota::CFOPIncompativel(const QString& Tipo, const QString& CFOP) {
    const QString Codigo = QString(CFOP).remove(u'.').trimmed();
    const QString Operacao = Tipo.trimmed();
    if (Operacao != TTiposDocFiscal::SimplesEmissao() &&
        (Codigo == QLatin1String("5929") || Codigo == QLatin1String("6929")))
        return true;
    static const std::pair<QString (*)(), bool (*)(const QString&)> Regras[] = {
        {&TTiposDocFiscal::Venda, &TCFOP::EhVenda},
        {&TTiposDocFiscal::Compra, &TCFOP::EhCompra},
        {&TTiposDocFiscal::DevolucaoVenda, &TCFOP::EhDevolucaoEntrada},
        {&TTiposDocFiscal::DevolucaoCompra, &TCFOP::EhDevolucaoSaida},
        {&TTiposDocFiscal::TransferenciaSaida, &TCFOP::EhTransferenciaSaida},
        {&TTiposDocFiscal::TransferenciaEntrada, &TCFOP::EhTransferenciaEntrada},
        {&TTiposDocFiscal::OutrasEntradas, &TCFOP::EhEntrada},
        {&TTiposDocFiscal::OutrasSaidas, &TCFOP::EhSaida},
        {&TTiposDocFiscal::SimplesEmissao, &TCFOP::EhSaida},
    };
    for (const auto& [TipoOperacao, Cabe] : Regras)
        if (Operacao == TipoOperacao()) return !Cabe(Codigo);
    return false;
}

namespace dmTiposNota_impl {

// The (type, CFOP) associations that do not fit their type's operation.
QList<std::pair<int, QString>> Incompativeis(IConnectionSession& Sessao) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("/* TTiposNota.CorrigirInconsistenciasCFOP */ select tn.id, tn.atipo, tnc.cfop "
                       "from tipos_nota tn inner join tipos_nota_cfops tnc on (tn.id = tnc.tipo_id)"));
    Q->Open();
    QList<std::pair<int, QString>> Lista;
    for (Q->First(); !Q->Eof(); Q->Next()) {
        const QString CFOP = Q->Fields()[2].AsString();
        if (TTiposNota::CFOPIncompativel(Q->Fields()[1].AsString(), CFOP))
            Lista.append({Q->Fields()[0].AsInteger(), CFOP});
    }
    Q->Close();
    return Lista;
}

}  // namespace dmTiposNota_impl

void TTiposNota::CorrigirInconsistenciasCFOP() {
    using dmTiposNota_impl::Incompativeis;
    // Almost every start finds nothing to fix: a read-only look (no commit to
    // wait on the disk for) decides whether the write transaction is needed.
    bool Nenhuma = false;
    Connection->Ler([&Nenhuma](IConnectionSession& Leitura) { Nenhuma = Incompativeis(Leitura).isEmpty(); });
    if (Nenhuma) return;
    IConnectionSessionPtr Sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    Sessao->StartTransaction();
    try {
        const QList<std::pair<int, QString>> Lista = Incompativeis(*Sessao);
        IConsultaPtr Excluir = Sessao->NovaConsulta();
        Excluir->GetSQL().SetText(
            QStringLiteral("delete from tipos_nota_cfops tnc where tnc.cfop = :cfop and tnc.tipo_id = :tipo_id"));
        for (const auto& [TipoID, CFOP] : Lista) {
            Excluir->ParamByName(QStringLiteral("cfop")).SetAsString(CFOP);
            Excluir->ParamByName(QStringLiteral("tipo_id")).SetAsInteger(TipoID);
            Excluir->Execute();
        }
        Sessao->Commit();
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}

void TTiposNota::ExcluirCFOPs(const QVariant& Id, IConnectionSession* Sessao) {
    IConsultaPtr q = Sessao ? Sessao->NovaConsulta() : ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("delete from tipos_nota_cfops where tipo_id = :id"));
    q->ParamByName(QStringLiteral("id")).SetValue(Id);
    q->Execute();
}
