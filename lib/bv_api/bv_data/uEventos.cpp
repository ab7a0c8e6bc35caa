#include "uEventos.h"

#include "dmConnection.h"

#include <IBDatabase.h>
#include <IBSQL.h>
#include <SysUtils.h>

#include <memory>

std::function<int()> TSysEventLogger::IdEstacao;
std::function<int()> TSysEventLogger::CodigoUsuarioLogado;

namespace uEventos_impl {

std::unique_ptr<TSysEventLogger>& Instancia() {
    static std::unique_ptr<TSysEventLogger> instancia;
    return instancia;
}

int Obter(const std::function<int()>& Fonte, const char* Nome) {
    if (!Fonte) throw EInvalidOperation(QStringLiteral("TSysEventLogger::%1 is not set").arg(QLatin1String(Nome)));
    return Fonte();
}

}  // namespace uEventos_impl

TSysEventLogger::TSysEventLogger(TIBDatabase& Database, TIBTransaction& Transaction)
    : FDatabase(&Database), FTransaction(&Transaction) {}

TSysEventLogger::TSysEventLogger(TIBDatabase& Database)
    : FDatabase(&Database), FPropria(std::make_unique<TIBTransaction>()), FTransaction(FPropria.get()) {
    FPropria->SetDefaultDatabase(&Database);
    FPropria->Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo"));
}

TSysEventLogger::~TSysEventLogger() = default;

void TSysEventLogger::RegistrarEvento(Byte Tipo, const QString& Descricao, int Usuario, int Estacao) {
    FTipo = Tipo;
    FDescricao = Descricao;
    FUsuario = Usuario;
    FEstacao = Estacao;
    FData = Date();
    FHora = Time();
    if (Trim(Descricao).isEmpty()) throw Exception(QStringLiteral("Faltando a descrição do Evento"));

    TIBSQL sql;
    sql.SetDatabase(FDatabase);
    sql.SetTransaction(FTransaction);
    sql.SQL().Add(QStringLiteral("insert into log_sys "));
    sql.SQL().Add(QStringLiteral("(id, data, hora, observacoes, acodusuario, tipo, sestacao)"));
    sql.SQL().Add(QStringLiteral("values"));
    sql.SQL().Add(
        QStringLiteral("(gen_id(log_sys_idgen, 1), :data, :hora, :observacoes, :acodusuario, :tipo, :sestacao)"));
    sql.ParamByName(QStringLiteral("data")).SetAsDate(FData);
    sql.ParamByName(QStringLiteral("hora")).SetAsTime(FHora);
    sql.ParamByName(QStringLiteral("observacoes")).SetAsString(Descricao.left(200));
    sql.ParamByName(QStringLiteral("acodusuario")).SetAsInteger(Usuario);
    sql.ParamByName(QStringLiteral("tipo")).SetAsString(QStringLiteral("%1").arg(int(Tipo), 2, 10, QChar(u'0')));
    sql.ParamByName(QStringLiteral("sestacao")).SetAsInteger(Estacao);
    if (!FPropria) {
        sql.ExecQuery();
        return;
    }
    FPropria->StartTransaction();
    try {
        sql.ExecQuery();
        FPropria->Commit();
    } catch (...) {
        try {
            FPropria->Rollback();
        } catch (...) {
            // the first error is the one to report
        }
        throw;
    }
}

void TSysEventLogger::RegistrarEventoNaEstacao(Byte Tipo, const QString& Descricao, int Usuario) {
    RegistrarEvento(Tipo, Descricao, Usuario, uEventos_impl::Obter(IdEstacao, "IdEstacao"));
}

void TSysEventLogger::RegistrarEventoDoUsuario(Byte Tipo, const QString& Descricao) {
    using namespace uEventos_impl;
    RegistrarEvento(Tipo, Descricao, Obter(CodigoUsuarioLogado, "CodigoUsuarioLogado"), Obter(IdEstacao, "IdEstacao"));
}

TSysEventLogger* GetSysEventLogger(bool SomenteSeExistir) {
    auto& instancia = uEventos_impl::Instancia();
    if (!instancia && !SomenteSeExistir) {
        instancia = std::make_unique<TSysEventLogger>(*TDBContext::Compartilhado().Database);
    }
    return instancia.get();
}

void LiberarSysEventLogger() { uEventos_impl::Instancia().reset(); }
