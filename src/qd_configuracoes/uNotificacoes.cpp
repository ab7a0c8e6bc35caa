#include "uNotificacoes.h"

#include "dmConfigEmpresa.h"
#include "dmUsuarios.h"

#include <Classes.h>
#include <IBDatabase.h>
#include <IBSQL.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValores.h>
#include <uEmpresaAtual.h>
#include <uScheduler.h>
#include <uTypes.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>
#include <QVariantMap>

#include <exception>

namespace uNotificacoes_impl {

IQuindoraTasksManagerPtr& Gerenciador() {
    static IQuindoraTasksManagerPtr gerenciador;
    return gerenciador;
}

bool NaThreadDaInterface() {
    auto* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The lines of GravarNotificacao, which the count checks repeat on their
// own attachment.
void InserirNotificacao(TIBDatabase& Database, TIBTransaction& Transacao, int UsuarioId, const QString& NomeNotif,
                        const QString& Assunto, const QString& Conteudo) {
    TIBSQL sql;
    sql.SetDatabase(&Database);
    sql.SetTransaction(&Transacao);
    sql.SQL().Add(QStringLiteral("insert into usuarios_notificacoes"));
    sql.SQL().Add(QStringLiteral("(usuario_id, nome_notif, assunto, conteudo)"));
    sql.SQL().Add(QStringLiteral("values"));
    sql.SQL().Add(QStringLiteral("(:usuario_id, :nome_notif, :assunto, :conteudo)"));
    sql.ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioId);
    sql.ParamByName(QStringLiteral("nome_notif")).SetAsString(NomeNotif);
    sql.ParamByName(QStringLiteral("assunto")).SetAsString(Assunto);
    sql.ParamByName(QStringLiteral("conteudo")).SetAsMemo(Conteudo);
    sql.ExecQuery();
}

// Runs Trabalho with the transaction committed afterwards whatever happened;
// the first error wins (a failed commit after it is left to the rollback of
// the transaction's destructor).
template <class F>
void CommitSempre(TIBTransaction& Transacao, F&& Trabalho) {
    std::exception_ptr falha;
    try {
        Trabalho();
    } catch (...) {
        falha = std::current_exception();
    }
    if (!falha) {
        Transacao.Commit();
        return;
    }
    try {
        Transacao.Commit();
    } catch (const Exception&) {
        // The step's error is the one to report; the transaction's
        // destructor rolls back what the commit could not keep.
    }
    std::rethrow_exception(falha);
}

// The skeleton both database checks share: a connection and a read-only
// session of their own; Verificar runs the query and fills the result.
void VerificarBanco(TCustomTask& Task, const TContextoNotificacao& Contexto, const QString& CodNtf,
                    const QString& TitNtf, const std::function<int(TIBSQL&, QJsonObject&)>& Verificar) {
    QJsonObject json;
    json[QStringLiteral("cod_ntf")] = CodNtf;
    json[QStringLiteral("tit_ntf")] = TitNtf;
    Task.SetResultJson(json);

    TStringList parametros;
    parametros.SetText(Contexto.ParametrosConexao);
    // Released in reverse order: the session (rolled back if still active),
    // then the connection, whose destructor disconnects.
    std::unique_ptr<TConnection> conexao;
    IConnectionSessionPtr sessao;
    try {
        conexao = TConnection::CriarConexao(Contexto.DatabaseName, parametros.Values(QStringLiteral("user_name")),
                                            parametros.Values(QStringLiteral("password")));
        sessao = conexao->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait\nread"));
        sessao->StartTransaction();
        TIBSQL sql;
        sql.SetDatabase(&sessao->GetDatabase());
        sql.SetTransaction(&sessao->GetTransaction());
        const int resultado = Verificar(sql, json);
        sql.Close();
        json[QStringLiteral("msg_ntf")] = QStringLiteral("Operação executada com sucesso");
        Task.SetResult(resultado);
        Task.SetResultJson(json);
        sessao->Commit();
    } catch (const Exception& e) {
        // An unreachable database is a failed check like any other.
        if (sessao && sessao->GetTransaction().InTransaction()) sessao->Rollback();
        Task.SetResult(2);
        json[QStringLiteral("cod_res")] = QStringLiteral("002");
        json[QStringLiteral("msg_ntf")] = e.Message();
        Task.SetResultJson(json);
        throw;
    }
}

QString CodRes(int Resultado) { return QStringLiteral("%1").arg(Resultado, 3, 10, QChar(u'0')); }

}  // namespace uNotificacoes_impl

// ---- TNotificacoesUtils ----------------------------------------------------------------------

void TNotificacoesUtils::GravarNotificacao(int UsuarioId, const QString& NomeNotif, const QString& Assunto,
                                           const QString& Conteudo, TIBTransaction* Transacao) {
    using uNotificacoes_impl::InserirNotificacao;
    if (!Connection) throw EInvalidOperation(QStringLiteral("TNotificacoesUtils.GravarNotificacao: no connection"));
    if (!Transacao) {
        IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
        sessao->StartTransaction();
        try {
            InserirNotificacao(sessao->GetDatabase(), sessao->GetTransaction(), UsuarioId, NomeNotif, Assunto,
                               Conteudo);
            sessao->Commit();
        } catch (...) {
            sessao->Rollback();
            throw;
        }
        return;
    }
    TIBDatabase& banco = Transacao->DefaultDatabase() ? *Transacao->DefaultDatabase() : Connection->Database1;
    if (!Transacao->InTransaction()) {
        // Nothing of the caller's is in it yet: this call is the whole unit of work.
        Transacao->StartTransaction();
        try {
            InserirNotificacao(banco, *Transacao, UsuarioId, NomeNotif, Assunto, Conteudo);
            Transacao->Commit();
        } catch (...) {
            Transacao->Rollback();
            throw;
        }
        return;
    }
    // The old program committed the caller's transaction here, and with it
    // whatever unrelated work the caller had not finished. The notification
    // now joins the caller's unit of work instead.
    TIBSavepoint ponto(*Transacao);
    InserirNotificacao(banco, *Transacao, UsuarioId, NomeNotif, Assunto, Conteudo);
    ponto.Release();
}

QString TNotificacoesUtils::SqlMarcarLida(int Id, bool Lido) {
    const QString valor = Lido ? QStringLiteral("T") : QStringLiteral("F");
    return QStringLiteral("update usuarios_notificacoes set lido = '") + valor + QStringLiteral("' where id = ") +
           QString::number(Id);
}

// A unit of work of its own: the caller's transaction is left alone.
void TNotificacoesUtils::GravarConfiguracao(int UsuarioId, const QString& NomeNotif, const QString& Configuracoes) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    IConsultaPtr q = sessao->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("update or insert into usuarios_cfg_notif (usuario_id, nome_notif, configuracoes) \n"
                       "values (:usuario_id, :nome_notif, :configuracoes) \n"
                       "matching (usuario_id, nome_notif)"));
    q->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioId);
    q->ParamByName(QStringLiteral("nome_notif")).SetAsString(NomeNotif);
    q->ParamByName(QStringLiteral("configuracoes")).SetAsString(Configuracoes);
    q->Execute();
    try {
        sessao->Commit();
    } catch (const Exception& E) {
        throw uAppCore::EValidationError(QStringLiteral("Não foi possível concluir a operação. Erro: ") + E.Message());
    }
}

// A unit of work of its own: the inbox's transaction is left alone.
void TNotificacoesUtils::DesativarNotificacao(int UsuarioId, const QString& NomeNotif) {
    const QVariantMap parametros{{QStringLiteral("usuario_id"), UsuarioId}, {QStringLiteral("nome_notif"), NomeNotif}};
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    const auto executar = [&](const QString& Sql, bool Abrir) {
        IConsultaPtr q = sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
        if (!Abrir) {
            q->Execute();
            return 0;
        }
        q->Open();
        return q->Fields()[0].AsInteger();
    };
    const int configuracoes = executar(QStringLiteral("select count(*) from usuarios_cfg_notif \n"
                                                      "where usuario_id = :usuario_id and nome_notif = :nome_notif "),
                                       true);
    if (configuracoes == 0)
        throw uTypes::ERecNotFoundError(QStringLiteral("Não há nenhuma configuração de aviso para esta notificação."));
    try {
        executar(QStringLiteral("delete from usuarios_cfg_notif \n"
                                "where usuario_id = :usuario_id and nome_notif = :nome_notif "),
                 false);
        sessao->Commit();
    } catch (const Exception& E) {
        throw uTypes::EValidationError(QStringLiteral("Não foi possível concluir a operação. Erro: ") + E.Message());
    }
}

// ---- Tasks manager ---------------------------------------------------------------------------

void TQuindoraTasksManager::StartTasks() {
    if (!UsuarioLogado) return;
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().Add(QStringLiteral("select *"));
    Q->GetSQL().Add(QStringLiteral("from usuarios_cfg_notif"));
    Q->GetSQL().Add(QStringLiteral("where usuario_id = :usuario_id"));
    Q->ParamByName(QStringLiteral("usuario_id")).SetAsInteger(UsuarioLogado->GetCodigo().toInt());
    Q->Open();
    for (; !Q->Eof(); Q->Next()) {
        auto configuracao = std::make_shared<TConfiguration>();
        configuracao->SetParams(Q->FieldByName(QStringLiteral("configuracoes")).AsString());
        const QString plano = configuracao->GetStringDef(QStringLiteral("Plano"), QString());
        if (plano.isEmpty()) continue;
        const QString nome = QStringLiteral("SCH_") + Q->FieldByName(QStringLiteral("nome_notif")).AsString();
        TScheduler* agenda = GetScheduler();
        TScheduledEvent* evento = agenda->Add(nome);
        try {
            evento->Schedule().SetText(plano);
        } catch (const Exception& e) {
            // One bad schedule must not cost the user the others; the old
            // program stopped here, leaving a dead event behind.
            for (int i = agenda->Count() - 1; i >= 0; --i)
                if ((*agenda)[i] == evento) agenda->Delete(i);
            GetLogger()->Error(
                QStringLiteral("uNotificacoes: schedule \"%1\" of %2 skipped: %3").arg(plano, nome, e.Message()));
            continue;
        }
        evento->OnSchedule = &TQuindoraTasksManager::ScheduleFired;
        evento->Start(false);
    }
}

void TQuindoraTasksManager::StopTasks() {
    TScheduler* agenda = GetScheduler(true);
    if (!agenda) return;
    while (agenda->Count() > 0) agenda->Delete(agenda->Count() - 1);
}

void TQuindoraTasksManager::ScheduleFired(TScheduledEvent& Sender) {
    const QString codigo = Sender.Name().mid(4);
    std::unique_ptr<TCustomTask> task = CreateTaskByName(QStringLiteral("TSK") + codigo.mid(3));
    if (!task) return;
    GetBackgroundTaskRunner()->Run(task.get(), true);
    task.release();  // the runner's thread frees it
}

IQuindoraTasksManagerPtr GetTasksManager() {
    IQuindoraTasksManagerPtr& gerenciador = uNotificacoes_impl::Gerenciador();
    if (!gerenciador) gerenciador = std::make_shared<TQuindoraTasksManager>();
    return gerenciador;
}

void InicializarNotificacoes() {
    const auto registrar = [](const QString& Nome, TTaskClass Classe) {
        try {
            RegisterTaskClass(Nome, std::move(Classe));
        } catch (const EStringListError&) {
            // Already registered: what this call wants.
        }
    };
    registrar(QStringLiteral("TSK_PRD_001"), [] { return new TChkProdPrecoDesatTask; });
    registrar(QStringLiteral("TSK_PRD_002"), [] { return new TChkProdSemSaidaTask; });
    registrar(QStringLiteral("TSK_PRD_003"), [] { return new TChkProdNoPontoRessupTask; });
    registrar(QStringLiteral("TSK_NTS_001"), [] { return new TChkNFAgMarcPrecoTask; });
    registrar(QStringLiteral("TSK_FIN_001"), [] { return new TChkTitulosPagarAbertoTask; });
}

void FinalizarNotificacoes() { uNotificacoes_impl::Gerenciador().reset(); }

// ---- Context of the checks -------------------------------------------------------------------

TContextoNotificacao TContextoNotificacao::Atual() {
    if (!uNotificacoes_impl::NaThreadDaInterface())
        throw EInvalidOperation(QStringLiteral(
            "TContextoNotificacao: the process-wide objects are read on the user-interface thread only"));
    TContextoNotificacao c;
    if (UsuarioLogado) c.UsuarioId = UsuarioLogado->GetCodigo().toInt();
    c.Empresa = DadosEmpresaAtual().Codigo;
    if (Connection) {
        c.DatabaseName = Connection->Database1.DatabaseName();
        c.ParametrosConexao = Connection->Database1.Params().Text();
    }
    if (Config) {
        c.DiasToleranPrecoProdDesat = Config->GetDiasToleranPrecoProdDesat();
        c.PermiteEmissaoRomaneio = Config->GetPermiteEmissaoRomaneio();
    }
    return c;
}

// ---- Count-query checks ----------------------------------------------------------------------

TQuindoraNotificationSimpleTask::TQuindoraNotificationSimpleTask() : FContexto(TContextoNotificacao::Atual()) {}

void TQuindoraNotificationSimpleTask::ContarENotificar(const QString& Consulta, const QString& NomeNotif,
                                                       const QString& FormatoAssunto, const QString& FormatoConteudo,
                                                       const TAtribuirParametros& Parametros) {
    // Declared before the transaction, which must go first.
    TIBDatabase banco;
    banco.SetDatabaseName(FContexto.DatabaseName);
    banco.Params().SetText(FContexto.ParametrosConexao);
    banco.SetLoginPrompt(false);
    banco.Open();
    TIBTransaction transacao;
    transacao.SetDefaultDatabase(&banco);
    transacao.StartTransaction();
    uNotificacoes_impl::CommitSempre(transacao, [&] {
        TIBSQL sql;
        sql.SetDatabase(&banco);
        sql.SetTransaction(&transacao);
        sql.SQL().SetText(Consulta);
        sql.ParamByName(QStringLiteral("acodempresa")).SetAsString(FContexto.Empresa);
        if (Parametros) Parametros(sql);
        sql.ExecQuery();
        const int n = sql.Fields()[0].AsInteger();
        sql.Close();

        sql.SQL().Clear();
        sql.SQL().Add(QStringLiteral("select id"));
        sql.SQL().Add(QStringLiteral("from usuarios_notificacoes"));
        sql.SQL().Add(QStringLiteral("where usuario_id = :usuario_id and nome_notif = :nome_notif and lido = 'F'"));
        sql.ParamByName(QStringLiteral("usuario_id")).SetAsInteger(FContexto.UsuarioId);
        sql.ParamByName(QStringLiteral("nome_notif")).SetAsString(NomeNotif);
        sql.ExecQuery();
        const QVariant id = sql.Eof() ? QVariant() : sql.Fields()[0].Value();
        sql.Close();

        const QString assunto = Format(FormatoAssunto, {n});
        const QString conteudo = Format(FormatoConteudo, {n});
        if (VarIsNull(id)) {
            uNotificacoes_impl::InserirNotificacao(banco, transacao, FContexto.UsuarioId, NomeNotif, assunto, conteudo);
            return;
        }
        sql.SQL().Clear();
        sql.SQL().Add(QStringLiteral("update usuarios_notificacoes set "));
        sql.SQL().Add(QStringLiteral(" assunto = :assunto, conteudo = :conteudo"));
        sql.SQL().Add(QStringLiteral("where"));
        sql.SQL().Add(QStringLiteral(" id = :id"));
        sql.ParamByName(QStringLiteral("assunto")).SetAsString(assunto);
        sql.ParamByName(QStringLiteral("conteudo")).SetAsMemo(conteudo);
        sql.ParamByName(QStringLiteral("id")).SetValue(id);
        sql.ExecQuery();
    });
}

void TChkProdPrecoDesatTask::Execute() {
    TStringBuilder sql;
    sql.AppendLine(QStringLiteral("select count(*)"));
    sql.AppendLine(QStringLiteral("from produtos p"));
    sql.AppendLine(QStringLiteral("where p.acodempresa = :acodempresa and p.dult_atlz_preco < :data"));
    sql.AppendLine(QStringLiteral(" and linativo = 'F' and nestoqatual > 0"));
    const TDateTime data = Date() - FContexto.DiasToleranPrecoProdDesat;
    ContarENotificar(sql.ToString(), QStringLiteral("NTF_PRD_001"),
                     QStringLiteral("Existem produtos com o preço de venda desatualizado"),
                     QStringLiteral("Existe(m) %d produto(s) com o preço de venda desatualizado"),
                     [data](TIBSQL& Q) { Q.ParamByName(QStringLiteral("data")).SetAsDate(data); });
    SetResult(Null());
}

void TChkProdSemSaidaTask::Execute() {
    TStringBuilder sql;
    sql.AppendLine(QStringLiteral("select count(*)"));
    sql.AppendLine(QStringLiteral("from produtos p"));
    sql.AppendLine(QStringLiteral("where p.acodempresa = :acodempresa"));
    // A product counts once however many shop-floor sectors hold it. Codes
    // repeat across companies: each product reads its own stock rows.
    sql.AppendLine(QStringLiteral(
        " and exists (select 1 from produtos_estoque e inner join setores_emp s on (e.setor_id = s.id and s.tipo = '") +
                   FormatFloat(QStringLiteral("00"), 1) +
                   QStringLiteral("') where e.acodempresa = p.acodempresa and e.acodproduto = p.acodproduto"
                                  " and (coalesce(e.nestoqatual, 0) + coalesce(e.nestoqreserv, 0)) > 0)"));
    sql.AppendLine(QStringLiteral(" and linativo = 'F'"));
    // "today" comes from the process clock rather than the server's
    // cast('today' as date): start-up keeps the two within a minute, and the
    // check follows the same clock as the other checks and their tests.
    sql.AppendLine(QStringLiteral(" and ((dultimavenda is null) or (dultimavenda <= cast(:hoje as date) - 60))"));
    const TDateTime hoje = Date();
    ContarENotificar(sql.ToString(), QStringLiteral("NTF_PRD_002"),
                     QStringLiteral("Existem produtos parados no estoque"),
                     QStringLiteral("Existe(m) %d produto(s) sem saída há mais de 60 dias"),
                     [hoje](TIBSQL& Q) { Q.ParamByName(QStringLiteral("hoje")).SetAsDate(hoje); });
    SetResult(Null());
}

void TChkProdNoPontoRessupTask::Execute() {
    TStringBuilder sql;
    sql.AppendLine(QStringLiteral("select count(*)"));
    sql.AppendLine(QStringLiteral("from produtos p"));
    sql.AppendLine(
        QStringLiteral("where p.acodempresa = :acodempresa and (p.linativo = 'F') and "
                       "((p.nestoqatual < p.nestoquemin) or (p.nestoqatual < p.npontoressup))"));
    ContarENotificar(sql.ToString(), QStringLiteral("NTF_PRD_003"),
                     QStringLiteral("Existem produtos que precisam serem comprados"),
                     QStringLiteral("Existe(m) %d produto(s) que atingiram o ponto de ressuprimento/estoque mínimo"));
    SetResult(Null());
}

void TChkNFAgMarcPrecoTask::Execute() {
    TStringBuilder sql;
    sql.AppendLine(QStringLiteral("select count(*)"));
    sql.AppendLine(QStringLiteral("from notas"));
    sql.AppendLine(QStringLiteral("where acodempresa = :acodempresa and ag_marc_precos = 'T'"));
    ContarENotificar(
        sql.ToString(), QStringLiteral("NTF_NTS_001"),
        QStringLiteral("Existem notas de compra/transferência aguardando marcação de preços"),
        QStringLiteral("Existe(m) %d notas de compra aguardando marcação de preços para liberar o estoque"));
    SetResult(Null());
}

void TChkTitulosPagarAbertoTask::Execute() {
    TStringBuilder sql;
    sql.AppendLine(QStringLiteral("select count(*)"));
    sql.AppendLine(QStringLiteral("from contaspagar p"));
    sql.AppendLine(QStringLiteral(
        "where p.acodempresa = :acodempresa and p.data_vencto between :dt_ini and :dt_fin and status = 'A'"));
    const TDateTime hoje = Date();
    ContarENotificar(sql.ToString(), QStringLiteral("NTF_FIN_001"),
                     QStringLiteral("Existem títulos a pagar com vencimento para hoje"),
                     QStringLiteral("Existe(m) %d títulos a pagar com vencimento para hoje"), [hoje](TIBSQL& Q) {
                         Q.ParamByName(QStringLiteral("dt_ini")).SetAsDate(hoje);
                         Q.ParamByName(QStringLiteral("dt_fin")).SetAsDate(hoje);
                     });
    SetResult(Null());
}

// ---- Database checks -------------------------------------------------------------------------

TChkTabelasEstoqueTask::TChkTabelasEstoqueTask() : FContexto(TContextoNotificacao::Atual()) {}

void TChkTabelasEstoqueTask::Execute() {
    const bool romaneio = FContexto.PermiteEmissaoRomaneio;
    uNotificacoes_impl::VerificarBanco(
        *this, FContexto, QStringLiteral("NTF_EST"), QStringLiteral("Verificação do banco de dados"),
        [romaneio](TIBSQL& Q, QJsonObject& Json) {
            Q.SQL().Add(QStringLiteral("select count(*)"));
            Q.SQL().Add(QStringLiteral("from produtos p"));
            Q.SQL().Add(QStringLiteral(
                "  left join (select acodempresa, acodproduto, sum(nestoqatual) nestoqatual, "
                "sum(nestoqreserv) nestoqreserv, "
                "sum(nestoqbloq) nestoqbloq"));
            Q.SQL().Add(QStringLiteral("             from produtos_estoque "));
            if (romaneio) Q.SQL().Add(QStringLiteral("       where setor_id >= ") + IntToStr(1000));
            // Each company's product against its own sectors: codes repeat across companies.
            Q.SQL().Add(QStringLiteral("             group by acodempresa, acodproduto) pe on "
                                       "(p.acodempresa = pe.acodempresa and p.acodproduto = pe.acodproduto)"));
            Q.SQL().Add(
                QStringLiteral("where (p.nestoqatual <> pe.nestoqatual) or (p.nestoqreserv <> pe.nestoqreserv) "
                               "or (p.nestoqbloq <> pe.nestoqbloq)"));
            Q.ExecQuery();
            if (Q.Fields()[0].AsInteger() <= 0) {
                Json[QStringLiteral("cod_res")] = uNotificacoes_impl::CodRes(0);
                Json[QStringLiteral("msg_ope")] =
                    QStringLiteral("Nenhuma falha de sincronização das tabelas de estoque foi detectada");
                return 0;
            }
            Json[QStringLiteral("cod_res")] = uNotificacoes_impl::CodRes(1);
            Json[QStringLiteral("msg_ope")] = QStringLiteral(
                "Foi detectado um problema de sincronismo das tabelas de estoque.\r\n"
                "Por favor, entre em contato com o suporte para a correção.");
            return 1;
        });
}

TChkReplicacaoTask::TChkReplicacaoTask() : FContexto(TContextoNotificacao::Atual()) {}

void TChkReplicacaoTask::Execute() {
    uNotificacoes_impl::VerificarBanco(
        *this, FContexto, QStringLiteral("NTF_RPL"), QStringLiteral("Replicação de dados"),
        [](TIBSQL& Q, QJsonObject& Json) {
            Q.SQL().Add(QStringLiteral("select"));
            Q.SQL().Add(
                QStringLiteral("  sum(case un.nome_notif when 'NTF_RPL_001' then 1 else 0 end) qtde_erro_con_banco,"));
            Q.SQL().Add(
                QStringLiteral("  sum(case un.nome_notif when 'NTF_RPL_002' then 1 else 0 end) qtde_erro_geral"));
            Q.SQL().Add(QStringLiteral("from"));
            Q.SQL().Add(QStringLiteral(" usuarios_notificacoes un"));
            Q.SQL().Add(QStringLiteral("where"));
            Q.SQL().Add(QStringLiteral(" un.lido = 'F' and un.nome_notif in ('NTF_RPL_001','NTF_RPL_002')"));
            Q.ExecQuery();
            // Sums over no rows are Null, which counts as 0.
            const int c = Q.FieldByName(QStringLiteral("qtde_erro_con_banco")).AsInteger();
            const int g = Q.FieldByName(QStringLiteral("qtde_erro_geral")).AsInteger();
            if (c <= 0 && g <= 0) {
                Json[QStringLiteral("cod_res")] = uNotificacoes_impl::CodRes(0);
                Json[QStringLiteral("msg_ope")] = QStringLiteral("Nenhuma notificação sobre replicação encontrada");
                return 0;
            }
            Json[QStringLiteral("cod_res")] = uNotificacoes_impl::CodRes(1);
            if (c > 0 && g > 0)
                Json[QStringLiteral("msg_ope")] =
                    Format(QStringLiteral("Existe(m) %d Notificação(ões) importante(s)  não lida(s)"), {c + g});
            else if (c > 0)
                Json[QStringLiteral("msg_ope")] =
                    Format(QStringLiteral(
                               "Existe(m) %d Notificação(ões) não lida(s) sobre erro(s) de conexão com o banco remoto"),
                           {c});
            else
                Json[QStringLiteral("msg_ope")] =
                    Format(QStringLiteral(
                               "Existe(m) %d Notificação(ões) não lida(s) sobre erro(s) ao tentar replicar os dados"),
                           {g});
            return 1;
        });
}
