#include "uCaixaNotificacoes.h"

#include <DB.h>
#include <System.h>

#include <QString>

namespace uCaixaNotificacoes_impl {

// The count of configurations comes from a sub-select rather than a join
// grouped by every column: the content is a blob, which the engine does not group.
const QString Campos = QStringLiteral(
    "un.id, un.usuario_id, un.nome_notif, un.dh_evento, un.assunto, "
    "cast(substring(un.conteudo from 1 for 5000) as varchar(5000)) conteudo, un.lido, "
    "cast((select count(ucn.id) from usuarios_cfg_notif ucn "
    "where ucn.usuario_id = un.usuario_id and ucn.nome_notif = un.nome_notif) as integer) notif_ativa");

}  // namespace uCaixaNotificacoes_impl

TCaixaNotificacoes::TCaixaNotificacoes() {
    trsNotificacoes.setObjectName(QStringLiteral("trsNotificacoes"));
    trsNotificacoes.Params().SetText(QStringLiteral("read_committed\nno_rec_version\nwait"));
    trsNotificacoes.SetAutoStopAction(saRollback);
    qryNotificacoes.setObjectName(QStringLiteral("qryNotificacoes"));
    qryNotificacoes.BeforeDelete = [](TDataSet&) { Abort(); };
    dspNotificacoes.setObjectName(QStringLiteral("dspNotificacoes"));
    dspNotificacoes.SetUpdateMode(upWhereKeyOnly);
    dspNotificacoes.SetUpdateTableName(QStringLiteral("USUARIOS_NOTIFICACOES"));
    dspNotificacoes.BeforeApplyUpdates = [this](QObject*, QVariant&) { trsNotificacoes.SetAutoStopAction(saNone); };
}

void TCaixaNotificacoes::Conectar(TIBDatabase& Banco) {
    trsNotificacoes.SetDefaultDatabase(&Banco);
    qryNotificacoes.SetDatabase(&Banco);
    qryNotificacoes.SetTransaction(&trsNotificacoes);
    qryNotificacoes.SQL().Clear();
    qryNotificacoes.Campos = uCaixaNotificacoes_impl::Campos;
    qryNotificacoes.Tabelas = QStringLiteral("usuarios_notificacoes un");
    qryNotificacoes.Ordem = QStringLiteral("un.dh_evento desc");
}

bool TCaixaNotificacoes::Gravar(TClientDataSet& Caixa, const std::function<void()>& Alteracao) {
    try {
        if (!trsNotificacoes.InTransaction()) trsNotificacoes.StartTransaction();
        Alteracao();
        if (Caixa.ApplyUpdates(0) > 0) {
            trsNotificacoes.Rollback();
            return false;
        }
        trsNotificacoes.Commit();
        return true;
    } catch (...) {
        if (trsNotificacoes.InTransaction()) trsNotificacoes.Rollback();
        throw;
    }
}
