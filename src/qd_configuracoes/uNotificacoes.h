// Unit uNotificacoes: the users' notification inbox is filled from here.
// Notifications written on behalf of any subsystem, the user's scheduled
// notification checks (the tasks manager and its count-query tasks) and the
// two database checks the main window runs after logon.
#pragma once

#include <uTasks.h>

#include <QString>

#include <functional>
#include <memory>

class TIBSQL;
class TIBTransaction;
class TScheduledEvent;

class TNotificacoesUtils {
public:
    TNotificacoesUtils() = delete;
    // Inserts one unread notification. Without Transacao: in a session of the
    // process-wide connection of its own, committed. With an active Transacao:
    // in it, under a savepoint, and the caller commits: a failure undoes only
    // the notification, so the caller's earlier work is neither committed nor
    // lost. An inactive Transacao is started and committed here.
    // User-interface thread (the process-wide connection).
    static void GravarNotificacao(int UsuarioId, const QString& NomeNotif, const QString& Assunto,
                                  const QString& Conteudo, TIBTransaction* Transacao = nullptr);
    // The statement that marks notification Id read or unread, for a runner
    // that commits it on a connection of its own (the inbox's background
    // queries).
    static QString SqlMarcarLida(int Id, bool Lido);
    // Stores (or rewrites) user UsuarioId's settings of notification
    // NomeNotif in a session of its own, committed. A failure to commit is
    // uAppCore::EValidationError naming the reason.
    static void GravarConfiguracao(int UsuarioId, const QString& NomeNotif, const QString& Configuracoes);
    // Deletes user UsuarioId's settings of notification NomeNotif in a session
    // of its own, committed. uTypes::ERecNotFoundError when there are none;
    // a failure to delete or commit is uTypes::EValidationError naming the
    // reason.
    static void DesativarNotificacao(int UsuarioId, const QString& NomeNotif);
};

class IQuindoraTasksManager {
public:
    virtual ~IQuindoraTasksManager() = default;
    // Schedules the logged-on user's configured notifications. A "Plano" that
    // does not parse is logged and skipped; the other rows are still scheduled.
    virtual void StartTasks() = 0;
    // Removes every event from the scheduler, when it exists.
    virtual void StopTasks() = 0;
};
using IQuindoraTasksManagerPtr = std::shared_ptr<IQuindoraTasksManager>;

// No state of its own: it works on the process-wide scheduler. Event names
// are "SCH_" + code; task names the code with "NTF" replaced by "TSK".
class TQuindoraTasksManager : public IQuindoraTasksManager {
public:
    void StartTasks() override;
    void StopTasks() override;
    // The events' OnSchedule, on the user-interface thread: starts the task
    // registered for the event, if any, on the process-wide runner. It holds
    // no reference to a manager, so events outliving it stay harmless.
    static void ScheduleFired(TScheduledEvent& Sender);
};

// The process-wide manager, created on the first call.
IQuindoraTasksManagerPtr GetTasksManager();
// Registers the check tasks ("TSK_PRD_001" …) in the task class registry;
// names already registered are left as they are. Called by start-up.
void InicializarNotificacoes();
// What the unit's finalisation does: releases the process-wide manager.
void FinalizarNotificacoes();

// What a check needs of the process-wide objects, copied on the
// user-interface thread when the task is created: the worker thread then
// never reads UsuarioLogado, Config or Connection.
struct TContextoNotificacao {
    int UsuarioId = 0;  // 0 when nobody is logged on
    QString Empresa;    // the current company's code, whose rows the count checks count
    QString DatabaseName;
    QString ParametrosConexao;  // Database1's parameter lines; hold the password: never logged
    int DiasToleranPrecoProdDesat = 0;
    bool PermiteEmissaoRomaneio = false;

    // EInvalidOperation off the user-interface thread.
    static TContextoNotificacao Atual();
};

// The count-query checks: count, then write or rewrite the user's unread
// notification of the check's code, on an attachment of their own.
class TQuindoraNotificationSimpleTask : public TCustomTask {
public:
    TQuindoraNotificationSimpleTask();  // copies TContextoNotificacao::Atual()

protected:
    using TAtribuirParametros = std::function<void(TIBSQL& Consulta)>;
    // Consulta counts the company's rows: its :acodempresa is the context's
    // company. The transaction is committed also when a step failed (a
    // completed insert or update stays); then the error passes on.
    void ContarENotificar(const QString& Consulta, const QString& NomeNotif, const QString& FormatoAssunto,
                          const QString& FormatoConteudo, const TAtribuirParametros& Parametros = {});

    TContextoNotificacao FContexto;
};

// "NTF_PRD_001": products whose sale price was not updated within the
// company's tolerance.
class TChkProdPrecoDesatTask : public TQuindoraNotificationSimpleTask {
public:
    void Execute() override;
};

// "NTF_PRD_002": products in stock not sold for 60 days or more.
class TChkProdSemSaidaTask : public TQuindoraNotificationSimpleTask {
public:
    void Execute() override;
};

// "NTF_PRD_003": products below their minimum stock or reorder point.
class TChkProdNoPontoRessupTask : public TQuindoraNotificationSimpleTask {
public:
    void Execute() override;
};

// "NTF_NTS_001": notes awaiting price marking.
class TChkNFAgMarcPrecoTask : public TQuindoraNotificationSimpleTask {
public:
    void Execute() override;
};

// "NTF_FIN_001": open payables due today.
class TChkTitulosPagarAbertoTask : public TQuindoraNotificationSimpleTask {
public:
    void Execute() override;
};

// The database checks leave Result (0 nothing found, 1 something found,
// 2 the check failed) and ResultJson with "cod_ntf", "tit_ntf", "cod_res",
// "msg_ntf" and "msg_ope". A failure is both Result 2 and the failed state.
class TChkTabelasEstoqueTask : public TCustomTask {
public:
    TChkTabelasEstoqueTask();  // copies TContextoNotificacao::Atual()
    void Execute() override;

private:
    TContextoNotificacao FContexto;
};

class TChkReplicacaoTask : public TCustomTask {
public:
    TChkReplicacaoTask();  // copies TContextoNotificacao::Atual()
    void Execute() override;

private:
    TContextoNotificacao FContexto;
};
