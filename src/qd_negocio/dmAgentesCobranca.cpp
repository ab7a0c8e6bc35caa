#include "dmAgentesCobranca.h"

#include "dmEmpresas.h"

#include <IBSQL.h>
#include <MessageHook.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <QDir>
#include <QFileInfo>

namespace dmAgentesCobranca_impl {

void Avisar(const TPergunta& Aviso, const QString& Diagnostico, const QString& Texto) {
    if (ILoggerPtr Log = GetLogger()) Log->Warn(Diagnostico);
    Perguntar(Aviso, Texto, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
}

// The agent's bank number (0: none) when the company issues boletos
// through a registered agent; -1 otherwise.
int BancoDoAgenteDosBoletos() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select a.cod_banco from tabparam t "
                       "inner join agentes_cobranca a on (a.id = t.agente_cobranca_emissao_boleto) "
                       "where t.acodempresa = :acodempresa and t.tem_emissao_boleto = 'T'"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    const int Banco = Q->IsEmpty() ? -1 : Q->Fields()[0].AsString().trimmed().toInt();
    Q->Close();
    return Banco;
}

}  // namespace dmAgentesCobranca_impl

TAgentesCobranca::TAgentesCobranca(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from agentes_cobranca"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("AGENTES_COBRANCA");
}

bool TAgentesCobranca::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("id"), VarIsNull(Key) ? QVariant() : QVariant(VarToInt(Key)));
}

bool TAgentesCobranca::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TAgentesCobranca::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) && ExisteChave(QStringLiteral("agentes_cobranca"), QStringLiteral("id"), VarToInt(Key));
}

int TAgentesCobranca::GetCodigo() { return FieldByName(QStringLiteral("id")).AsInteger(); }
QString TAgentesCobranca::GetCodBanco() { return FieldByName(QStringLiteral("cod_banco")).AsString(); }
QString TAgentesCobranca::GetAgencia() { return FieldByName(QStringLiteral("agencia")).AsString(); }
QString TAgentesCobranca::GetDigAgencia() { return FieldByName(QStringLiteral("dig_agencia")).AsString(); }
QString TAgentesCobranca::GetConta() { return FieldByName(QStringLiteral("conta")).AsString(); }
QString TAgentesCobranca::GetDigConta() { return FieldByName(QStringLiteral("dig_conta")).AsString(); }

void TAgentesCobranca::ReservarNossoNumero(int Incremento, int& Ultimo) {
    const int Codigo = GetCodigo();
    TIBTransaction Propria;
    Propria.SetDefaultDatabase(Ctx.Database);
    Propria.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo"));
    Propria.StartTransaction();
    try {
        TIBSQL Sql;
        Sql.SetDatabase(Ctx.Database);
        Sql.SetTransaction(&Propria);
        Sql.SQL().SetText(
            QStringLiteral("update agentes_cobranca set nosso_numero = coalesce(nosso_numero, 0) + "
                           ":incremento where id = :id returning nosso_numero"));
        Sql.ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
        Sql.ParamByName(QStringLiteral("id")).SetAsInteger(Codigo);
        Sql.ExecQuery();
        if (Sql.RowsAffected() == 0)
            throw uAppCore::ERecNotFoundError(QString::fromUtf8("Agente de cobrança %1 não encontrado.").arg(Codigo));
        Ultimo = Sql.Fields()[0].AsInteger();
        Propria.Commit();
    } catch (...) {
        if (Propria.InTransaction()) Propria.Rollback();
        throw;
    }
}

void TAgentesCobranca::VerificarConfiguracoesBoleto(const TPergunta& Aviso) {
    using namespace dmAgentesCobranca_impl;
    try {
        const int Banco = BancoDoAgenteDosBoletos();
        if (Banco <= 0) return;  // no boletos, or no bank to draw a logo of
        const QString Pasta = QDir::toNativeSeparators(GetLocalConfig().GetPastaLogosBancos());
        if (!QFileInfo(Pasta).isDir()) {
            Avisar(Aviso, QStringLiteral("Boleto check: the bank logo folder \"%1\" does not exist").arg(Pasta),
                   QString::fromUtf8("A pasta dos logotipos dos bancos não foi encontrada:\r\n%1\r\n\r\n"
                                     "Os boletos sairão sem o logotipo do banco. Crie essa pasta e copie nela o "
                                     "logotipo do banco do agente de cobrança (%2.png).")
                       .arg(Pasta)
                       .arg(Banco, 3, 10, QChar(u'0')));
            return;
        }
        const QString Nome = QStringLiteral("%1").arg(Banco, 3, 10, QChar(u'0'));
        const QDir Logos(Pasta);
        if (Logos.exists(Nome + QStringLiteral(".png")) || Logos.exists(Nome + QStringLiteral(".bmp"))) return;
        Avisar(Aviso, QStringLiteral("Boleto check: no logo of bank %1 in \"%2\"").arg(Nome, Pasta),
               QString::fromUtf8("O logotipo do banco %1 não foi encontrado na pasta:\r\n%2\r\n\r\n"
                                 "Os boletos sairão sem o logotipo do banco. Copie para essa pasta a imagem do "
                                 "logotipo com o nome %1.png (ou %1.bmp).")
                   .arg(Nome, Pasta));
    } catch (const Exception& E) {
        if (ILoggerPtr Log = GetLogger()) Log->LogException(E);
    } catch (const std::exception& E) {
        if (ILoggerPtr Log = GetLogger()) Log->Error(QString::fromLocal8Bit(E.what()));
    }
}
