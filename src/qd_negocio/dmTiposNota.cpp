#include "dmTiposNota.h"

#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uVarConst.h>

#include <QList>
#include <QVariant>

#include <utility>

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
