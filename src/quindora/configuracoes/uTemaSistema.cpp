#include "uTemaSistema.h"

#include "dmConfig.h"
#include "uQD_Proc.h"

#include <IBDatabase.h>
#include <IBSQL.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>

#include <QString>

int TemaSistemaAtual = 0;

int TTemaSistema::LerTema() {
    int resultado = 0;
    const TLocalConfig& estacao = GetLocalConfig();
    TIBDatabase banco;
    TIBTransaction transacao;
    banco.Params().SetText(QStringLiteral("user_name=%1\npassword=%2\nlc_ctype=ISO8859_1")
                               .arg(estacao.GetDbUser(), estacao.GetDbPassword()));
    banco.SetLoginPrompt(false);
    banco.SetDefaultTransaction(&transacao);
    transacao.SetDefaultDatabase(&banco);
    transacao.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
    banco.SetDatabaseName(ServidorBanco + CaminhoBanco);
    banco.Open();
    transacao.StartTransaction();

    TIBSQL sql;
    sql.SetDatabase(&banco);
    sql.SetTransaction(&transacao);
    try {
        // One row per company: the current company's row first, else the lowest key.
        sql.SQL().SetText(
            QStringLiteral("select tema_sistema from tabparam\n"
                           "order by case when acodempresa = :acodempresa then 0 else 1 end, "
                           "acodempresa"));
        const QString empresa = DadosEmpresaAtual().Codigo;
        sql.ParamByName(QStringLiteral("acodempresa")).SetValue(empresa.isEmpty() ? QVariant() : QVariant(empresa));
        sql.ExecQuery();
        if (!sql.Eof()) resultado = sql.Fields()[0].AsInteger();
        sql.Close();
        transacao.Commit();
    } catch (const Exception& e) {
        resultado = 0;
        try {
            if (transacao.InTransaction()) transacao.Rollback();
        } catch (const Exception&) {
            // the attachment is going away with it
        }
        if (auto log = GetLogger()) log->LogException(e);
        if (OnErro) OnErro(e);
    }
    return resultado;
}
