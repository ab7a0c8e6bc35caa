#include "uTemaSistema.h"

#include "dmConfig.h"

#include <IBSQL.h>
#include <dmConnection.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>

#include <QString>

int TemaSistemaAtual = 0;

int TTemaSistema::LerTema(TConnection& Conexao) {
    // The shared transaction only reads, and the start-up goes on in it.
    TIBTransaction& transacao = Conexao.IBTransaction1;
    TIBSQL sql;
    sql.SetDatabase(&Conexao.Database1);
    sql.SetTransaction(&transacao);
    try {
        if (!transacao.InTransaction()) transacao.StartTransaction();
        // One row per company: the current company's row first, else the
        // lowest key. The whole row, as the settings read it next: the
        // attachment prepares that wide statement once for both.
        sql.SQL().SetText(SqlParametrosEmpresa());
        const QString empresa = DadosEmpresaAtual().Codigo;
        sql.ParamByName(QStringLiteral("ACODEMPRESA")).SetValue(empresa.isEmpty() ? QVariant() : QVariant(empresa));
        sql.ExecQuery();
        const int resultado = sql.Eof() ? 0 : sql.FieldByName(QStringLiteral("TEMA_SISTEMA")).AsInteger();
        sql.Close();
        return resultado;
    } catch (const Exception& e) {
        if (auto log = GetLogger()) log->LogException(e);
        if (OnErro) OnErro(e);
        return 0;
    }
}
