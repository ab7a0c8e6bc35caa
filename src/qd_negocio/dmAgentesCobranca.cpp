#include "dmAgentesCobranca.h"

#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <IBSQL.h>
#include <MessageHook.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmSequencias.h>
#include <uAppCoreSistema.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <QCoreApplication>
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

// The columns the object writes.
const QStringList& Colunas() {
    static const QStringList c =
        QStringLiteral(
            "ID ACODEMPRESA NOME COD_BANCO AGENCIA DIG_AGENCIA CONTA DIG_CONTA CONVENIO CARTEIRA TIPO_CARTEIRA "
            "MODALIDADE ESPECIE NOSSO_NUMERO QTDE_DIG_NOSSO_NUMERO LOCAL_PAGAMENTO MSG_INSTRUCAO1 MSG_INSTRUCAO2 "
            "MSG_INSTRUCAO3 MSG_PROTESTO IMPRIMIR_MSG_PROTESTO_AUTO DIAS_PROTESTO TIPO_DIAS_PROTESTO EMITE_BOLETO "
            "TIPO_IMPRESSAO_BOLETO CONTA_AGENTE_COB_ID COD_INSTR_COB1 COD_INSTR_COB2 LOCAL_ARQ_REMESSA "
            "NOME_ARQ_REMESSA NUM_ULT_LOTE SEQ_REMESSA CODIGO_TRANSMISSAO COD_RESPONS DIG_COD_RESPONS")
            .split(u' ');
    return c;
}

}  // namespace dmAgentesCobranca_impl

TAgentesCobranca::TAgentesCobranca(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral(
        "a.*, b.adescricao nome_banco, i1.descricao descr_instr_cob1, i2.descricao descr_instr_cob2");
    qryDados.Tabelas = QStringLiteral(
        "agentes_cobranca a left join instrucoes_cobranca i1 on ((a.cod_instr_cob1 = i1.codigo) and "
        "(a.cod_banco = i1.acodbanco)) left join instrucoes_cobranca i2 on ((a.cod_instr_cob2 = i2.codigo) and "
        "(a.cod_banco = i2.acodbanco)) left join bancos b on (a.cod_banco = b.acodbanco)");
    qryDados.MontarSQL();
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("AGENTES_COBRANCA"), dmAgentesCobranca_impl::Colunas(),
                       QStringLiteral("ID"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TAgentesCobranca::~TAgentesCobranca() {
    qryDados.OnNewRecord = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TAgentesCobranca::FindByKey(const QVariant& Key) {
    if (VarIsNull(Key)) return AbrirComCondicoes({QStringLiteral("a.id is null")});
    return AbrirComCondicoes({QStringLiteral("a.id = :id")}, {{QStringLiteral("id"), VarToInt(Key)}});
}

bool TAgentesCobranca::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TAgentesCobranca::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) && ExisteChave(QStringLiteral("agentes_cobranca"), QStringLiteral("id"), VarToInt(Key));
}

// The database's constraints decide what a row needs, not the fields. The
// bank's name and the instructions' descriptions follow their codes as they
// are typed or chosen; an instruction is its bank's, as the query joins it.
void TAgentesCobranca::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& f : DataSet.Fields()) f->SetRequired(false);
    // The first column of Sql's row into Campo, or Campo cleared without one.
    const auto descrever = [this, &DataSet](const char* Campo, const QString& Sql, const QVariantMap& Parametros) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(Sql);
        for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it)
            q->ParamByName(it.key()).SetAsString(it.value().toString().trimmed());
        q->Open();
        TField& destino = DataSet.FieldByName(QLatin1String(Campo));
        if (q->IsEmpty())
            destino.Clear();
        else
            destino.SetAsString(q->Fields()[0].AsString());
    };
    const auto instrucao = [&DataSet, descrever](int N) {
        descrever(N == 1 ? "descr_instr_cob1" : "descr_instr_cob2",
                  QStringLiteral("select descricao from instrucoes_cobranca where acodbanco = :banco and codigo = "
                                 ":codigo"),
                  {{QStringLiteral("banco"), DataSet.FieldByName(QStringLiteral("cod_banco")).AsString()},
                   {QStringLiteral("codigo"), DataSet.FieldByName(QStringLiteral("cod_instr_cob%1").arg(N)).AsString()}});
    };
    DataSet.FieldByName(QStringLiteral("cod_banco")).OnChange = [descrever, instrucao](TField& F) {
        descrever("nome_banco", QStringLiteral("select adescricao from bancos where acodbanco = :banco"),
                  {{QStringLiteral("banco"), F.AsString()}});
        instrucao(1);
        instrucao(2);
    };
    DataSet.FieldByName(QStringLiteral("cod_instr_cob1")).OnChange = [instrucao](TField&) { instrucao(1); };
    DataSet.FieldByName(QStringLiteral("cod_instr_cob2")).OnChange = [instrucao](TField&) { instrucao(2); };
}

// A new agent takes its code from the generator as it is posted, so the
// screen can show it before the row is read back.
void TAgentesCobranca::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (!id.IsNull() && id.AsInteger() > 0) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(gen_agentes_cobranca_id, 1) from rdb$database"));
    q->Open();
    id.SetAsInteger(q->Fields()[0].AsInteger());
}

void TAgentesCobranca::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("tipo_dias_protesto")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("imprimir_msg_protesto_auto")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("emite_boleto")).SetAsString(QStringLiteral("T"));
    quint16 maior = 0, menor = 0, release = 0, build = 0;
    GetFileVersion(QCoreApplication::applicationFilePath(), maior, menor, release, build);
    if (maior > 7 || (Config && Config->GetCodCliente() == 4))
        DataSet.FieldByName(QStringLiteral("tipo_impressao_boleto")).SetAsString(QStringLiteral("F"));
}

QString TAgentesCobranca::Texto(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsString(); }
int TAgentesCobranca::Inteiro(const char* Coluna) { return FieldByName(QLatin1String(Coluna)).AsInteger(); }

int TAgentesCobranca::GetCodigo() { return Inteiro("id"); }
QString TAgentesCobranca::GetCodBanco() { return Texto("cod_banco"); }
void TAgentesCobranca::SetCodBanco(const QString& Value) { FieldByName(QStringLiteral("cod_banco")).SetAsString(Value); }
QString TAgentesCobranca::GetNome() { return Texto("nome"); }
QString TAgentesCobranca::GetAgencia() { return Texto("agencia"); }
QString TAgentesCobranca::GetDigAgencia() { return Texto("dig_agencia"); }
QString TAgentesCobranca::GetConta() { return Texto("conta"); }
QString TAgentesCobranca::GetDigConta() { return Texto("dig_conta"); }
QString TAgentesCobranca::GetConvenio() { return Texto("convenio"); }
QString TAgentesCobranca::GetCarteira() { return Texto("carteira"); }
QString TAgentesCobranca::GetEspecie() { return Texto("especie"); }
QString TAgentesCobranca::GetLocalPagamento() { return Texto("local_pagamento"); }
QString TAgentesCobranca::GetMsgInstrucao1() { return Texto("msg_instrucao1"); }
QString TAgentesCobranca::GetMsgInstrucao2() { return Texto("msg_instrucao2"); }
QString TAgentesCobranca::GetMsgInstrucao3() { return Texto("msg_instrucao3"); }
QString TAgentesCobranca::GetMsgProtesto() { return Texto("msg_protesto"); }
bool TAgentesCobranca::GetImprimirMsgProtestoAuto() { return Texto("imprimir_msg_protesto_auto") == u"T"; }
int TAgentesCobranca::GetDiasProtesto() { return Inteiro("dias_protesto"); }
int TAgentesCobranca::GetTipoDiasProtesto() { return Inteiro("tipo_dias_protesto"); }
QString TAgentesCobranca::GetCodInstrCob1() { return Texto("cod_instr_cob1"); }
void TAgentesCobranca::SetCodInstrCob1(const QString& Value) {
    FieldByName(QStringLiteral("cod_instr_cob1")).SetAsString(Value);
}
QString TAgentesCobranca::GetCodInstrCob2() { return Texto("cod_instr_cob2"); }
void TAgentesCobranca::SetCodInstrCob2(const QString& Value) {
    FieldByName(QStringLiteral("cod_instr_cob2")).SetAsString(Value);
}
int TAgentesCobranca::GetQtdeDigNossoNumero() { return Inteiro("qtde_dig_nosso_numero"); }
bool TAgentesCobranca::GetEmiteBoleto() { return Texto("emite_boleto") == u"T"; }
QString TAgentesCobranca::GetTipoImpressaoBoleto() { return Texto("tipo_impressao_boleto"); }
int TAgentesCobranca::GetContaAgenteCobId() { return Inteiro("conta_agente_cob_id"); }

void TAgentesCobranca::ReservarNossoNumero(int Incremento, int& Ultimo) {
    Ultimo = ReservarNossoNumero(*Ctx.Database, GetCodigo(), Incremento, FEsperaMaxima);
}

// The old program met another station's lock with an error at once (its own
// transaction does not wait); the number is now retried within the wait, in
// the same statement, so the counter row's lock still hands each number out once.
int TAgentesCobranca::ReservarNossoNumero(TIBDatabase& Database, int Codigo, int Incremento, int EsperaMaxima) {
    TIBTransaction Propria;
    Propria.SetDefaultDatabase(&Database);
    Propria.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo"));
    Propria.StartTransaction();
    try {
        TIBSQL Sql;
        Sql.SetDatabase(&Database);
        Sql.SetTransaction(&Propria);
        // An empty counter counts from 0: the old "null + 1" stayed null and
        // handed out 0 to every title.
        Sql.SQL().SetText(Incremento > 0
                              ? QStringLiteral("update agentes_cobranca set nosso_numero = coalesce(nosso_numero, 0) + "
                                               ":incremento where id = :id returning nosso_numero")
                              : QStringLiteral("select nosso_numero from agentes_cobranca where id = :id"));
        if (Incremento > 0) Sql.ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
        Sql.ParamByName(QStringLiteral("id")).SetAsInteger(Codigo);
        const int Ultimo = RepetirEmConflito(
            Propria, EsperaMaxima, "Falha ao reservar o nosso número", [&]() -> std::optional<int> {
                Sql.ExecQuery();
                const bool achou = Incremento > 0 ? Sql.RowsAffected() > 0 : !Sql.Eof();
                if (!achou)
                    throw uAppCore::ERecNotFoundError(
                        QString::fromUtf8("Agente de cobrança %1 não encontrado.").arg(Codigo));
                const int valor = Sql.Fields()[0].IsNull() ? 0 : Sql.Fields()[0].AsInteger();
                Sql.Close();
                return valor;
            });
        Propria.Commit();
        return Ultimo;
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
