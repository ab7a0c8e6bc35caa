#include "dmContas.h"

#include "uSQLNegocio.h"

#include "dmEmpresas.h"

#include <dmConsulta.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>

#include <Currency.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <IB.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QDeadlineTimer>
#include <QThread>

TContas* Contas = nullptr;
int IdadeSaldoAbandonado = 60;

namespace dmContas_impl {

// A movement moves whole cents, halves to the even neighbour.
Currency Centavos(Currency Valor) { return ArredondarDinheiroABNT(Valor, 2); }
Currency Absoluto(Currency Valor) { return Valor < Currency() ? -Valor : Valor; }

QString Flag(bool Valor) { return Valor ? QStringLiteral("T") : QStringLiteral("F"); }

constexpr auto InsertHistorico =
    "insert into historicocontas (acodempresa, conta_id, contrapartida, datahora, descricao, valor, operacao, "
    "acodusuario, acodcategoria, formapgto, nota_id) values (:acodempresa, :conta_id, :contrapartida, :datahora, "
    ":descricao, :valor, :operacao, :acodusuario, :acodcategoria, :formapgto, :nota_id)";

struct THistorico {
    int ContaID;
    QVariant Contrapartida;
    TDateTime DataHora;
    QString Descricao;
    Currency Valor;
    QString Operacao;
    int Usuario;
    QVariant Categoria;
    QVariant FormaPgto;
    QVariant NotaID;
};

void GravarHistorico(TIBSQL& Comando, const THistorico& H) {
    Comando.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Comando.ParamByName(QStringLiteral("conta_id")).SetAsInteger(H.ContaID);
    Comando.ParamByName(QStringLiteral("contrapartida")).SetValue(H.Contrapartida);
    Comando.ParamByName(QStringLiteral("datahora")).SetAsDateTime(H.DataHora);
    Comando.ParamByName(QStringLiteral("descricao")).SetAsString(H.Descricao);
    Comando.ParamByName(QStringLiteral("valor")).SetAsBCD(H.Valor);
    Comando.ParamByName(QStringLiteral("operacao")).SetAsString(H.Operacao);
    Comando.ParamByName(QStringLiteral("acodusuario")).SetAsInteger(H.Usuario);
    Comando.ParamByName(QStringLiteral("acodcategoria")).SetValue(H.Categoria);
    Comando.ParamByName(QStringLiteral("formapgto")).SetValue(H.FormaPgto);
    Comando.ParamByName(QStringLiteral("nota_id")).SetValue(H.NotaID);
    Comando.ExecQuery();
}

// "tipo in (...)" of FindAll and FindByGrupo; empty for -1 and 7 or no type bit.
QString CondicaoTipos(int Tipos) {
    if (Tipos == -1 || Tipos == 7) return {};
    QStringList Letras;
    if (Tipos & 2) Letras << QStringLiteral("'D'");
    if (Tipos & 4) Letras << QStringLiteral("'C'");
    if (Tipos & 1) Letras << QStringLiteral("'G'");
    if (Letras.isEmpty()) return {};
    return QStringLiteral("tipo in (") + Letras.join(u',') + QStringLiteral(")");
}

// ---- Balances moved ahead of the save ------------------------------------------------------------------------
//
// See CONTAS_RESERVAS in the schema: the balance moves in a short
// transaction of its own, with the amount's row; the caller's transaction
// deletes the row. The amount goes back to the balance by whoever deletes
// the row otherwise: the caller's rollback (TIBTransaction::OnUndo) or, for
// a station that died, the next movement of the account.

std::unique_ptr<TIBSQL> NaTransacao(TIBDatabase& Db, TIBTransaction& Tr, const char* Sql) {
    auto q = std::make_unique<TIBSQL>();
    q->SetDatabase(&Db);
    q->SetTransaction(&Tr);
    q->SQL().SetText(QString::fromLatin1(Sql));
    return q;
}

// Takes the reservation's amount off its account, once: nothing when its row
// is gone (the movement was committed, or given back already) or held by a
// save still running. Idade > 0: only a row at least that many seconds old.
bool DevolverReservaSaldo(TIBDatabase& Db, qint64 Reserva, int Idade) {
    const QDeadlineTimer prazo(EsperaRegistroOcupado);
    unsigned long pausa = 1;
    for (;;) {
        bool apagada = false, devolvida = false;
        try {
            EmTransacaoCurta(Db, ParametrosSemEspera(), [&](TIBTransaction& P) {
                auto apagar = NaTransacao(
                    Db, P,
                    Idade > 0 ? "delete from contas_reservas where transacao = :transacao and reservado_em < "
                                "dateadd(-cast(:idade as integer) second to localtimestamp) returning conta_id, valor"
                              : "delete from contas_reservas where transacao = :transacao returning conta_id, valor");
                apagar->ParamByName(QStringLiteral("transacao")).SetAsLargeInt(Reserva);
                if (Idade > 0) apagar->ParamByName(QStringLiteral("idade")).SetAsInteger(Idade);
                apagar->ExecQuery();
                if (apagar->RowsAffected() != 1) return;
                apagada = true;
                auto voltar = NaTransacao(Db, P, "update contas set saldo = saldo - :valor where id = :id");
                voltar->ParamByName(QStringLiteral("valor"))
                    .SetAsBCD(apagar->FieldByName(QStringLiteral("VALOR")).AsCurrency());
                voltar->ParamByName(QStringLiteral("id"))
                    .SetAsInteger(apagar->FieldByName(QStringLiteral("CONTA_ID")).AsInteger());
                voltar->ExecQuery();
                devolvida = true;
            });
            return devolvida;
        } catch (const EIBError& e) {
            if (!e.IsLockConflict()) throw;
            // Its row held: the save that moved it is still running.
            if (!apagada) return false;
            // The account held a moment by another station's movement.
            if (prazo.hasExpired()) throw;
        }
        QThread::msleep(pausa);
        pausa = std::min<unsigned long>(pausa * 2, 20);
    }
}

// The amounts that stations which died left moved into the account.
void DevolverAbandonadas(TIBDatabase& Db, TIBTransaction& Tr, int Conta) {
    auto q = NaTransacao(Db, Tr,
                         "select transacao from contas_reservas where conta_id = :conta and reservado_em < "
                         "dateadd(-cast(:idade as integer) second to localtimestamp)");
    q->ParamByName(QStringLiteral("conta")).SetAsInteger(Conta);
    q->ParamByName(QStringLiteral("idade")).SetAsInteger(IdadeSaldoAbandonado);
    QList<qint64> reservas;
    for (q->ExecQuery(); !q->Eof(); q->Next()) reservas << q->FieldByName(QStringLiteral("TRANSACAO")).AsLargeInt();
    q->Close();
    for (const qint64 r : reservas) DevolverReservaSaldo(Db, r, IdadeSaldoAbandonado);
}

}  // namespace dmContas_impl

using namespace dmContas_impl;

TContas::TContas(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryGetUlt_Mov.setObjectName(QStringLiteral("qryGetUlt_Mov"));
    sqlGetSaldo_Ant.setObjectName(QStringLiteral("sqlGetSaldo_Ant"));
    for (TIBQuery* q : {&qryGetUlt_Mov, &sqlGetSaldo_Ant}) {
        q->SetDatabase(this->Ctx.Database);
        q->SetTransaction(this->Ctx.Transaction);
    }
    qryGetUlt_Mov.SQL().SetText(QStringLiteral("SELECT MAX(DATAHORA) FROM HISTORICOCONTAS WHERE CONTA_ID = :Conta_ID"));
    sqlGetSaldo_Ant.SQL().SetText(QStringLiteral("SELECT * FROM SP_GET_SALDO_ANT(:CONTA_ID, :DATA)"));

    qryDados.SQL().SetText(QStringLiteral("select * from contas"));
    // SALDO and SINAL stay out: posting the dataset never changes a balance.
    DefinirAtualizacao(
        IBUpdateSQL1, QStringLiteral("CONTAS"),
        QStringLiteral("ID NOME NUMERO SALDOINICIAL DATACRIACAO DATA_ULT_MOV TIPO PERMITE_SALDO_NEGAT "
                       "CLIENTE_ID LIMITE CHECK_LIMITE FORNECEDOR_ID BLOQUEADA MOTIVO ACODEMPRESA GRUPO_ID")
            .split(u' '),
        QStringLiteral("ID"));

    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction&) { qryDadosUpdateRecord(D, K); };

    DataModuleCreate();
    FindByKey(-1);
}

TContas::~TContas() { qryDados.OnUpdateRecord = nullptr; }

bool TContas::FindByKey(const QVariant& Key) {
    if (VarIsNull(Key)) return false;
    return AbrirPorChave(QStringLiteral("id"), Key);
}

QStringList TContas::CondicoesFindAll(int Tipos) {
    QStringList Condicoes;
    if (Tipos != -1 && (Tipos & 8)) Condicoes << QStringLiteral("cliente_id is null and fornecedor_id is null");
    const QString PorTipo = CondicaoTipos(Tipos);
    if (!PorTipo.isEmpty()) Condicoes << PorTipo;
    Condicoes << QStringLiteral("ACODEMPRESA = :acodempresa");
    return Condicoes;
}

bool TContas::FindAll(const QString& Ordem, int Tipos) {
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes(CondicoesFindAll(Tipos), {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TContas::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("contas"), QStringLiteral("id"), Key);
}

bool TContas::FindByGrupo(const QVariant& GrupoID, int Tipos) {
    QStringList Condicoes;
    const QString PorTipo = CondicaoTipos(Tipos);
    if (!PorTipo.isEmpty()) Condicoes << PorTipo;
    // The roots are the company's own; below a group, its members are of its company.
    if (VarIsNull(GrupoID)) {
        Condicoes << QStringLiteral("grupo_id is null") << QStringLiteral("ACODEMPRESA = :acodempresa");
        return AbrirComCondicoes(Condicoes, {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
    }
    Condicoes << QStringLiteral("grupo_id = :grupo_id");
    return AbrirComCondicoes(Condicoes, {{QStringLiteral("grupo_id"), GrupoID}});
}

bool TContas::FindByCliente(const QVariant& ClienteID) {
    Assert(!VarIsNull(ClienteID), QString::fromUtf8("O código do cliente não pode ser NULL"));
    // A holder has an account in each company it deals with: only the current
    // company's moves here.
    return AbrirComCondicoes(
        {QStringLiteral("cliente_id = :cliente_id"), QStringLiteral("ACODEMPRESA = :acodempresa")},
        {{QStringLiteral("cliente_id"), ClienteID}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TContas::FindByFornecedor(const QVariant& FornecedorID) {
    Assert(!VarIsNull(FornecedorID), QString::fromUtf8("O código do fornecedor não pode ser NULL"));
    return AbrirComCondicoes(
        {QStringLiteral("fornecedor_id = :fornecedor_id"), QStringLiteral("ACODEMPRESA = :acodempresa")},
        {{QStringLiteral("fornecedor_id"), FornecedorID}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

void TContas::Debitar(const QString& Descricao, int Usuario, Currency Valor, TDateTime DataHora,
                      const QVariant& FormaPgto, const QVariant& Categoria) {
    Movimentar(true, Descricao, Usuario, Valor, DataHora, FormaPgto, Categoria);
}

void TContas::Creditar(const QString& Descricao, int Usuario, Currency Valor, TDateTime DataHora,
                       const QVariant& FormaPgto, const QVariant& Categoria) {
    Movimentar(false, Descricao, Usuario, Valor, DataHora, FormaPgto, Categoria);
}

void TContas::Transferir(TContas& Destino, const QString& Descricao, Currency Valor, TDateTime DataHora, int Usuario) {
    ExigirDireitoOperacao();
    const Currency Quantia = Centavos(Absoluto(Valor));
    const bool OrigemDebito = GetTipo() == tcDebito;
    const bool DestinoDebito = Destino.GetTipo() == tcDebito;
    AjustarSaldosTransferencia(Destino, Quantia);
    auto Comando = CriarComandoHistorico();
    GravarHistorico(*Comando, {GetID(), Destino.GetID(), DataHora, Descricao, OrigemDebito ? -Quantia : Quantia,
                               QStringLiteral("T"), Usuario, QVariant(), QVariant()});
    GravarHistorico(*Comando,
                    {Destino.GetID(), GetID(), DataHora, QStringLiteral("TRANSF. DA CTA ") + GetNome(),
                     DestinoDebito ? Quantia : -Quantia, QStringLiteral("T"), Usuario, QVariant(), QVariant()});
}

bool TContas::MovimentoPermitido(Currency Valor) {
    try {
        ValidarSaldo(GetSaldo() + Valor);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TContas::ValidarSaldo(Currency NovoSaldo) {
    if (NovoSaldo < Currency() && !GetPermiteSaldoNegat())
        throw EContaError(Format(QString::fromUtf8("A conta %s não permite um saldo negativo"), {GetNome()}));
    bool Aplica = false;
    if (GetVinculo() != 0)
        Aplica = GetCheckLimite();
    else if (GetCheckLimite())
        Aplica =
            (GetTipo() == tcCredito && NovoSaldo > Currency()) || (GetTipo() == tcDebito && NovoSaldo < Currency());
    if (Aplica && Absoluto(NovoSaldo) > Absoluto(GetLimite()))
        throw EContaError(Format(QString::fromUtf8("Operação excede o limite da conta %s. Limite: %n. Saldo atual: %n"),
                                 {GetNome(), GetLimite().ToDouble(), GetSaldo().ToDouble()}));
}

void TContas::ValidarValor(Currency Valor) {
    if (Valor < Currency()) throw EContaError(QString::fromUtf8("Valor da Movimentação inválido"));
}

void TContas::ExigirDireitoOperacao() {
    // An empty name must not read as "nothing to ask".
    if (Direito.trimmed().isEmpty())
        throw ESecurityError(QString::fromUtf8("Acesso negado: a movimentação da conta %1 não informa a opção do "
                                               "menu que a autoriza.")
                                 .arg(GetNome()));
    ExigirDireitoNomeado(Direito, &TPermissoes::PodeAcessar);
}

void TContas::ExigirDaEmpresaAtual() {
    if (FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() != CodigoEmpresaAtual())
        throw EContaError(QString::fromUtf8("A conta %1 pertence a outra empresa e não pode ser movimentada aqui.")
                              .arg(GetNome()));
}

void TContas::SubtrairSaldo(Currency Valor) {
    ExigirDaEmpresaAtual();
    if (!IgnorarBloqueio && GetBloqueada() && GetTipo() == tcCredito)
        throw EContaError(QString::fromUtf8("A conta está bloqueada. Motivo: ") + GetMotivo());
    AlterarSaldo(
        ComandoGuardado(FSubtrairSaldo, "update contas set saldo = saldo - :valor where id = :id returning saldo"),
        Valor, -1);
}

void TContas::SomarSaldo(Currency Valor) {
    ExigirDaEmpresaAtual();
    if (!IgnorarBloqueio && GetBloqueada() && GetTipo() == tcDebito)
        throw EContaError(QStringLiteral("A conta ") + GetNome() + QString::fromUtf8(" está bloqueada. Motivo: ") +
                          GetMotivo());
    AlterarSaldo(
        ComandoGuardado(FSomarSaldo, "update contas set saldo = saldo + :valor where id = :id returning saldo"), Valor,
        1);
}

void TContas::AjustarSaldosTransferencia(TContas& Destino, Currency Valor) {
    if (GetTipo() == tcDebito)
        SubtrairSaldo(Valor);
    else
        SomarSaldo(Valor);
    if (Destino.GetTipo() == tcDebito)
        Destino.SomarSaldo(Valor);
    else
        Destino.SubtrairSaldo(Valor);
}

std::unique_ptr<TIBSQL> TContas::CriarComandoHistorico() { return Comando(QString::fromLatin1(InsertHistorico)); }

void TContas::CriarConta(const QString& Nome, const QString& Numero, TDateTime DataCriacao, Currency SaldoInicial,
                         bool PermiteSaldoNegativo, bool Debito, Currency Limite, bool CheckLimite,
                         const QVariant& GrupoID) {
    if (Nome.trimmed().isEmpty()) throw EContaError(QString::fromUtf8("Nome de Conta inválido"));
    auto Q = Comando(QStringLiteral(
        "insert into contas (id, nome, numero, saldoinicial, saldo, datacriacao, data_ult_mov, tipo, "
        "permite_saldo_negat, limite, check_limite, bloqueada, acodempresa, grupo_id) values (gen_id(contasidgen,1), "
        ":nome, :numero, :saldoinicial, :saldo, :datacriacao, :data_ult_mov, :tipo, :permite_saldo_negat, :limite, "
        ":check_limite, :bloqueada, :acodempresa, :grupo_id) returning id"));
    Q->ParamByName(QStringLiteral("nome")).SetAsString(Nome);
    Q->ParamByName(QStringLiteral("numero")).SetAsString(Numero);
    Q->ParamByName(QStringLiteral("saldoinicial")).SetAsBCD(SaldoInicial);
    Q->ParamByName(QStringLiteral("saldo")).SetAsBCD(SaldoInicial);
    Q->ParamByName(QStringLiteral("datacriacao")).SetAsDateTime(DataCriacao);
    Q->ParamByName(QStringLiteral("data_ult_mov")).SetAsDateTime(DataCriacao);
    Q->ParamByName(QStringLiteral("tipo")).SetAsString(Debito ? QStringLiteral("D") : QStringLiteral("C"));
    Q->ParamByName(QStringLiteral("permite_saldo_negat")).SetAsString(Flag(PermiteSaldoNegativo));
    Q->ParamByName(QStringLiteral("limite")).SetAsBCD(Limite);
    Q->ParamByName(QStringLiteral("check_limite")).SetAsString(Flag(CheckLimite));
    Q->ParamByName(QStringLiteral("bloqueada")).SetAsString(QStringLiteral("F"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("grupo_id")).SetValue(GrupoID);
    Q->ExecQuery();
    FindByKey(Q->FieldByName(QStringLiteral("ID")).AsInteger());
}

void TContas::IncluirConta(const QString& Nome, const QVariant& GrupoID, TDateTime DataCriacao) {
    if (Nome.trimmed().isEmpty()) throw EContaError(QString::fromUtf8("Nome de Conta inválido"));
    auto Id = Comando(QStringLiteral("select gen_id(contasidgen, 1) from rdb$database"));
    Id->ExecQuery();
    try {
        Append();
        FieldByName(QStringLiteral("ID")).SetAsInteger(Id->Fields()[0].AsInteger());
        FieldByName(QStringLiteral("NOME")).SetAsString(Nome);
        FieldByName(QStringLiteral("NUMERO")).SetAsString(QString());
        DefinirDinheiro("LIMITE", Currency());
        DefinirDinheiro("SALDOINICIAL", Currency());
        FieldByName(QStringLiteral("CHECK_LIMITE")).SetAsString(QStringLiteral("T"));
        FieldByName(QStringLiteral("BLOQUEADA")).SetAsString(QStringLiteral("F"));
        FieldByName(QStringLiteral("DATACRIACAO")).SetAsDateTime(DataCriacao);
        FieldByName(QStringLiteral("DATA_ULT_MOV")).SetAsDateTime(DataCriacao);
        FieldByName(QStringLiteral("PERMITE_SALDO_NEGAT")).SetAsString(QStringLiteral("F"));
        FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("G"));
        FieldByName(QStringLiteral("GRUPO_ID")).SetValue(GrupoID);
        FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
        Post();
    } catch (...) {
        Cancel();
        CancelarAtualizacoes();
        throw;
    }
    // The root group's maker may use it: the group is this company's, just made.
    if (VarIsNull(GrupoID) && UsuarioLogado)
        GravarPermissao(QStringLiteral("update or insert into contas_permissoes (conta_id, acodusuario, "
                                       "lpermite_acesso, lnega_acesso) values (:conta_id, :acodusuario, "
                                       ":lpermite_acesso, 'F')"),
                        VarToInt(UsuarioLogado->GetCodigo()), QStringLiteral("lpermite_acesso"), QStringLiteral("T"));
}

void TContas::VincularCliente(int ClienteID) { Vincular(QStringLiteral("CLIENTE_ID"), ClienteID); }

void TContas::GravarPropriedades(const QString& Numero, bool PermiteSaldoNegativo, Currency Limite, bool CheckLimite,
                                 bool Bloqueada, const QString& Motivo) {
    // Blocking an account or raising its limit is the accounts screen's
    // business, and another company's account is not this one's to change.
    ExigirDireitoNomeado(QStringLiteral("CONTAS"), &TPermissoes::PodeAcessar);
    if (FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() != CodigoEmpresaAtual())
        throw EContaError(QString::fromUtf8("A conta %1 pertence a outra empresa e não pode ser alterada aqui.")
                              .arg(GetNome()));
    const auto Flag = [](bool Valor) { return Valor ? QStringLiteral("T") : QStringLiteral("F"); };
    auto Q = Comando(QStringLiteral("update contas set\n"
                                    "  numero = :numero,\n"
                                    "  permite_saldo_negat = :permite_saldo_negat,\n"
                                    "  limite = :limite,\n"
                                    "  check_limite = :check_limite,\n"
                                    "  bloqueada = :bloqueada,\n"
                                    "  motivo = :motivo\n"
                                    "where\n"
                                    "  id = :id"));
    Q->ParamByName(QStringLiteral("numero")).SetAsString(Numero);
    Q->ParamByName(QStringLiteral("permite_saldo_negat")).SetAsString(Flag(PermiteSaldoNegativo));
    Q->ParamByName(QStringLiteral("limite")).SetAsCurrency(Limite);
    Q->ParamByName(QStringLiteral("check_limite")).SetAsString(Flag(CheckLimite));
    Q->ParamByName(QStringLiteral("bloqueada")).SetAsString(Flag(Bloqueada));
    Q->ParamByName(QStringLiteral("motivo")).SetAsString(Motivo);
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(GetID());
    Q->ExecQuery();
}

void TContas::VincularFornecedor(int FornecedorID) { Vincular(QStringLiteral("FORNECEDOR_ID"), FornecedorID); }

int TContas::GetVinculo() {
    if (!FieldByName(QStringLiteral("CLIENTE_ID")).IsNull()) return 1;
    if (!FieldByName(QStringLiteral("FORNECEDOR_ID")).IsNull()) return 2;
    return 0;
}

void TContas::SetNome(const QString& Nome) { FieldByName(QStringLiteral("NOME")).SetAsString(Nome); }

void TContas::SetGrupoID(const QVariant& GrupoID) { FieldByName(QStringLiteral("GRUPO_ID")).SetValue(GrupoID); }

void TContas::LigarVerificacaoLimite() { VerificarLimite = true; }

void TContas::DesligarVerificacaoLimite() { VerificarLimite = false; }

int TContas::GetID() { return FieldByName(QStringLiteral("ID")).AsInteger(); }
QString TContas::GetNome() { return FieldByName(QStringLiteral("NOME")).AsString(); }
QString TContas::GetNumero() { return FieldByName(QStringLiteral("NUMERO")).AsString(); }
QString TContas::GetMotivo() { return FieldByName(QStringLiteral("MOTIVO")).AsString(); }
Currency TContas::GetSaldo() { return Dinheiro("SALDO"); }
Currency TContas::GetSaldoInicial() { return Dinheiro("SALDOINICIAL"); }
Currency TContas::GetLimite() { return Dinheiro("LIMITE"); }
TDateTime TContas::GetDataCriacao() { return FieldByName(QStringLiteral("DATACRIACAO")).AsDateTime(); }
bool TContas::GetBloqueada() { return FieldByName(QStringLiteral("BLOQUEADA")).AsBoolean(); }
bool TContas::GetPermiteSaldoNegat() { return FieldByName(QStringLiteral("PERMITE_SALDO_NEGAT")).AsBoolean(); }
QVariant TContas::GetClienteID() { return FieldByName(QStringLiteral("CLIENTE_ID")).Value(); }

TTipoConta TContas::GetTipo() {
    const QString Tipo = FieldByName(QStringLiteral("TIPO")).AsString();
    if (Tipo == u"C") return tcCredito;
    if (Tipo == u"D") return tcDebito;
    return tcGrupo;
}

bool TContas::GetCheckLimite() { return FieldByName(QStringLiteral("CHECK_LIMITE")).AsBoolean() && VerificarLimite; }

Currency TContas::GetSaldoAnterior(TDateTime Data) {
    sqlGetSaldo_Ant.Close();
    sqlGetSaldo_Ant.ParamByName(QStringLiteral("CONTA_ID")).SetAsInteger(GetID());
    sqlGetSaldo_Ant.ParamByName(QStringLiteral("DATA")).SetAsDateTime(DateOf(Data));
    sqlGetSaldo_Ant.Open();
    return sqlGetSaldo_Ant.Fields()[0].AsCurrency();
}

QString TContas::GetNomeCompleto() {
    auto Q = Comando(QStringLiteral("select nome from sp_get_nome_completo_conta(:conta_id)"));
    Q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(GetID());
    Q->ExecQuery();
    return Q->Fields()[0].AsString();
}

int TContas::GetNivel() {
    auto Q = Comando(QStringLiteral("select max(nivel) from get_arvore_contas (:conta_id)"));
    Q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(GetID());
    Q->ExecQuery();
    return Q->Fields()[0].AsInteger();
}

TDateTime TContas::GetDataUltMov() {
    qryGetUlt_Mov.Close();
    qryGetUlt_Mov.ParamByName(QStringLiteral("Conta_ID")).SetAsInteger(GetID());
    qryGetUlt_Mov.Open();
    TField& Maximo = qryGetUlt_Mov.Fields()[0];
    return Maximo.IsNull() ? GetDataCriacao() : Maximo.AsDateTime();
}

bool TContas::UsuarioTemAcesso(int Usuario) {
    auto Q = Comando(QStringLiteral(
        "select sum(case when lnega_acesso = 'T' then 1 else 0 end) qtd_nega, sum(case when lpermite_acesso = 'T' "
        "then 1 else 0 end) qtd_permite from get_arvore_contas(:conta_id) a left join contas_permissoes p on "
        "(a.conta_id = p.conta_id) where acodusuario = :acodusuario"));
    Q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(GetID());
    Q->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(Usuario);
    Q->ExecQuery();
    return Q->FieldByName(QStringLiteral("QTD_NEGA")).AsInteger() == 0 &&
           Q->FieldByName(QStringLiteral("QTD_PERMITE")).AsInteger() > 0;
}

bool TContas::UsuarioTemAcessoNegado(int Usuario) {
    auto Q =
        Comando(QStringLiteral("select count(*) from get_arvore_contas(:conta_id) a left join contas_permissoes p on "
                               "(a.conta_id = p.conta_id) where lnega_acesso = 'T' and acodusuario = :acodusuario"));
    Q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(GetID());
    Q->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(Usuario);
    Q->ExecQuery();
    return Q->Fields()[0].AsInteger() != 0;
}

// Who may use an account is the accounts screen's business, and another
// company's account is not this one's to open to anybody.
void TContas::ExigirAdministracaoDeAcesso() {
    ExigirDireitoNomeado(QStringLiteral("CONTAS"), &TPermissoes::PodeAcessar);
    if (FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() != CodigoEmpresaAtual())
        throw EContaError(QString::fromUtf8("A conta %1 pertence a outra empresa e não pode ser alterada aqui.")
                              .arg(GetNome()));
}

void TContas::PermitirAcesso(int Usuario) {
    ExigirAdministracaoDeAcesso();
    GravarPermissao(QStringLiteral("update or insert into contas_permissoes (conta_id, acodusuario, lpermite_acesso, "
                                   "lnega_acesso) values (:conta_id, :acodusuario, :lpermite_acesso, 'F')"),
                    Usuario, QStringLiteral("lpermite_acesso"), QStringLiteral("T"));
}

void TContas::NegarAcesso(int Usuario) {
    ExigirAdministracaoDeAcesso();
    GravarPermissao(QStringLiteral("update or insert into contas_permissoes (conta_id, acodusuario, lnega_acesso) "
                                   "values (:conta_id, :acodusuario, :lnega_acesso)"),
                    Usuario, QStringLiteral("lnega_acesso"), QStringLiteral("T"));
}

void TContas::RemoverNegacaoAcesso(int Usuario) {
    ExigirAdministracaoDeAcesso();
    GravarPermissao(QStringLiteral("update or insert into contas_permissoes (conta_id, acodusuario, lnega_acesso) "
                                   "values (:conta_id, :acodusuario, :lnega_acesso)"),
                    Usuario, QStringLiteral("lnega_acesso"), QStringLiteral("F"));
}

Currency TContas::ObterCreditoUtilizado(int ClienteID, int FaturaID) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select sum(vr_credito_utilizado) from faturas where (status = 'A') and (tipofatura = 'R') "
                       "and cliente_id = :cliente_id and id <> :id"));
    Q->ParamByName(QStringLiteral("cliente_id")).SetAsInteger(ClienteID);
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(FaturaID);
    Q->Open();
    return Q->Fields()[0].AsCurrency();
}

void TContas::DataModuleCreate() {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("CONTAS");
    qryDados.Ordem = QStringLiteral("NOME");
}

void TContas::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind) {
    const TField& empresa = DataSet.FieldByName(QStringLiteral("ACODEMPRESA"));
    const QString atual = CodigoEmpresaAtual();
    const QString lida = VarToStr(empresa.OldValue()).trimmed();
    const QString digitada = empresa.AsString().trimmed();
    // A new account without a company is the screens' own business.
    const bool alheia = UpdateKind == ukInsert ? !digitada.isEmpty() && digitada != atual
                                               : lida != atual || (UpdateKind == ukModify && digitada != atual);
    if (alheia)
        throw EContaError(QString::fromUtf8("A conta pertence a outra empresa e não pode ser gravada aqui."));
}

void TContas::qryDadosDeleteError(TDataSet&, EDatabaseError& E, TDataAction& Action) {
    const auto* Erro = dynamic_cast<const EIBError*>(&E);
    const int Codigo = Erro ? Erro->SQLCode() : 0;
    QString Mensagem = E.Message();
    if (Codigo == -803)
        Mensagem = QString::fromUtf8("Há um outro registro com o mesmo código");
    else if (Codigo == -530)
        Mensagem = QString::fromUtf8("Não é possível excluir este registro. Ele está sendo usado em outras tabelas");
    Perguntar(Mensagem, QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
    Action = daAbort;
}

void TContas::qryDadosUpdateError(TDataSet& DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                                  TIBUpdateAction& UpdateAction) {
    if (UpdateKind != ukDelete) {
        TDataSetBizObj::qryDadosUpdateError(DataSet, E, UpdateKind, UpdateAction);
        return;
    }
    TDataAction Action = daFail;
    qryDadosDeleteError(DataSet, E, Action);
    UpdateAction = uaSkip;  // the row stays in the change log; AfterDelete puts it back
}

void TContas::qryDadosAfterDelete(TDataSet& DataSet) {
    TDataSetBizObj::qryDadosAfterDelete(DataSet);
    if (qryDados.ChangeCount() > 0) CancelarAtualizacoes();
}

std::unique_ptr<TIBSQL> TContas::Comando(const QString& Sql) {
    auto Q = std::make_unique<TIBSQL>();
    Q->SetDatabase(Ctx.Database);
    Q->SetTransaction(Ctx.Transaction);
    Q->SQL().SetText(Sql);
    return Q;
}

TIBSQL& TContas::ComandoGuardado(std::unique_ptr<TIBSQL>& Comando, const char* Sql) {
    if (!Comando) Comando = this->Comando(QString::fromLatin1(Sql));
    return *Comando;
}

Currency TContas::AlterarSaldo(TIBSQL& Comando, Currency Valor, int Sinal) {
    const Currency Quantia = Centavos(Valor);
    ValidarValor(Quantia);
    // Every settlement of the shop credits the same cash account: wait for
    // the station holding its row rather than show the engine's conflict.
    const QString recusa =
        QStringLiteral("Outra estação está alterando o saldo da conta %1. Tente novamente.").arg(GetNome().trimmed());
    Currency NovoSaldo;
    if (SaldoAdiantavel()) {
        NovoSaldo = ReservarSaldo(Sinal < 0 ? -Quantia : Quantia, recusa);
    } else {
        Comando.ParamByName(QStringLiteral("valor")).SetAsBCD(Quantia);
        Comando.ParamByName(QStringLiteral("id")).SetAsInteger(GetID());
        AlterarRegistroDisputado(*Ctx.Transaction, recusa, [&] { Comando.ExecQuery(); });
        NovoSaldo = Comando.FieldByName(QStringLiteral("SALDO")).AsCurrency();
        ValidarSaldo(NovoSaldo);
    }
    qryDados.Refresh();
    return NovoSaldo;
}

// A read-committed transaction with no undo log (a session's) sees the
// short transaction's balance and gives it back on its rollback; one that
// has changed the account's row itself would wait for itself.
bool TContas::SaldoAdiantavel() {
    TIBTransaction& tr = *Ctx.Transaction;
    if (!tr.InTransaction()) tr.StartTransaction();
    const fb::TransactionParams& modo = tr.StartedParams();
    if (!modo.ReadCommitted() || modo.AutoUndo()) return false;
    auto propria = Comando(QStringLiteral(
        "select 1 from contas where id = :id and rdb$record_version = current_transaction"));
    propria->ParamByName(QStringLiteral("id")).SetAsInteger(GetID());
    propria->ExecQuery();
    return propria->Eof();
}

// The balance moved by Delta and committed at once with the amount's row,
// which the caller's transaction then deletes: the account's row is held
// for that short commit, not for the caller's whole save.
Currency TContas::ReservarSaldo(Currency Delta, const QString& Recusa) {
    TIBDatabase& db = *Ctx.Database;
    TIBTransaction& tr = *Ctx.Transaction;
    DevolverAbandonadas(db, tr, GetID());
    qint64 reserva = 0;
    Currency novo;
    EmTransacaoCurta(db, ParametrosSessaoDisputada(), [&](TIBTransaction& Curta) {
        auto reservar = NaTransacao(db, Curta,
                                    "insert into contas_reservas (transacao, conta_id, valor, reservado_em) values "
                                    "(current_transaction, :conta, :valor, localtimestamp) returning transacao");
        reservar->ParamByName(QStringLiteral("conta")).SetAsInteger(GetID());
        reservar->ParamByName(QStringLiteral("valor")).SetAsBCD(Delta);
        reservar->ExecQuery();
        reserva = reservar->FieldByName(QStringLiteral("TRANSACAO")).AsLargeInt();
        auto mover = NaTransacao(db, Curta, "update contas set saldo = saldo + :valor where id = :id returning saldo");
        mover->ParamByName(QStringLiteral("valor")).SetAsBCD(Delta);
        mover->ParamByName(QStringLiteral("id")).SetAsInteger(GetID());
        AlterarRegistroDisputado(Curta, Recusa, [&] { mover->ExecQuery(); });
        novo = mover->FieldByName(QStringLiteral("SALDO")).AsCurrency();
        ValidarSaldo(novo);
    });
    tr.OnUndo([reserva](TIBDatabase& Banco) { DevolverReservaSaldo(Banco, reserva, 0); });
    auto usar = Comando(QStringLiteral("delete from contas_reservas where transacao = :transacao"));
    usar->ParamByName(QStringLiteral("transacao")).SetAsLargeInt(reserva);
    usar->ExecQuery();
    if (usar->RowsAffected() != 1)
        throw EContaError(QString::fromUtf8("O valor movido na conta %1 foi devolvido ao saldo antes do fim da "
                                            "operação. Tente novamente.")
                              .arg(GetNome().trimmed()));
    return novo;
}

void TContas::Movimentar(bool Debito, const QString& Descricao, int Usuario, Currency Valor, TDateTime DataHora,
                         const QVariant& FormaPgto, const QVariant& Categoria) {
    ExigirDireitoOperacao();
    const Currency Quantia = Centavos(Absoluto(Valor));
    if (Debito)
        SubtrairSaldo(Quantia);
    else
        SomarSaldo(Quantia);
    GravarHistorico(ComandoGuardado(FHistorico, InsertHistorico),
                    {GetID(), QVariant(), DataHora, Descricao.left(80), Debito ? -Quantia : Quantia,
                     Debito ? QStringLiteral("D") : QStringLiteral("R"), Usuario, Categoria, FormaPgto, NotaID});
}

void TContas::Vincular(const QString& Coluna, int Codigo) {
    if (GetVinculo() != 0) throw Exception(QString::fromUtf8("Esta conta já está vinculada"));
    Edit();
    FieldByName(Coluna).SetAsInteger(Codigo);
    Post();
}

void TContas::GravarPermissao(const QString& Sql, int Usuario, const QString& Campo, const QString& Valor) {
    auto Q = Comando(Sql);
    Q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(GetID());
    Q->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(Usuario);
    Q->ParamByName(Campo).SetAsString(Valor);
    Q->ExecQuery();
}
