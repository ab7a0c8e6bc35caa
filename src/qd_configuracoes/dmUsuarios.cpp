#include "dmUsuarios.h"

#include <IBSQL.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uEventos.h>
#include <uVarConst.h>
#include <ztFunc.h>

#include <Classes.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <atomic>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

TUsuarios* UsuarioLogado = nullptr;

void ExigirDireito(const QString& Chave, bool (TPermissoes::*Teste)(const QString&) const) {
    if (!UsuarioLogado || !(UsuarioLogado->Permissoes().*Teste)(Chave))
        throw ESecurityError(QStringLiteral("Acesso negado"));
}

void ExigirDireitoNomeado(const QString& Chave, bool (TPermissoes::*Teste)(const QString&) const) {
    if (UsuarioLogado && (UsuarioLogado->Permissoes().*Teste)(Chave)) return;
    QString opcao;
    if (ConsultaFactory) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select adescprograma from cadprog where acodprograma = :chave"));
        q->ParamByName(QStringLiteral("chave")).SetAsString(Chave);
        q->Open();
        if (!q->IsEmpty()) opcao = q->Fields()[0].AsString().trimmed();
    }
    throw ESecurityError(QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao "
                                           "Administrador do sistema")
                             .arg(opcao.isEmpty() ? Chave : opcao));
}

namespace dmUsuarios_impl {

// OWASP's current figure for PBKDF2-HMAC-SHA256.
constexpr int IteracoesHashPadrao = 600000;
// A stored count above this is refused unread: a row altered to ask for
// billions of rounds would hold the logon for hours.
constexpr int MaxIteracoesHash = 10 * IteracoesHashPadrao;
constexpr int TamanhoSal = 16;
constexpr int TamanhoHash = 32;
const char* const PrefixoHash = "pbkdf2$";

std::atomic<int> IteracoesHash{IteracoesHashPadrao};

QByteArray Derivar(const QString& Senha, const QByteArray& Sal, int Iteracoes) {
    const QByteArray Texto = Senha.toUtf8();
    QByteArray Saida(TamanhoHash, '\0');
    if (PKCS5_PBKDF2_HMAC(Texto.constData(), int(Texto.size()), reinterpret_cast<const unsigned char*>(Sal.constData()),
                          int(Sal.size()), Iteracoes, EVP_sha256(), TamanhoHash,
                          reinterpret_cast<unsigned char*>(Saida.data())) != 1)
        throw EOperationError(QStringLiteral("TCustomUsuarios: PBKDF2 failed"));
    return Saida;
}

QString GerarHash(const QString& Senha) {
    QByteArray Sal(TamanhoSal, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(Sal.data()), TamanhoSal) != 1)
        throw EOperationError(QStringLiteral("TCustomUsuarios: no random bytes for the password salt"));
    const int Iteracoes = IteracoesHash;
    return QStringLiteral("%1%2$%3$%4")
        .arg(QLatin1String(PrefixoHash))
        .arg(Iteracoes)
        .arg(QString::fromLatin1(Sal.toBase64()), QString::fromLatin1(Derivar(Senha, Sal, Iteracoes).toBase64()));
}

bool EhHash(const QString& Armazenada) { return Armazenada.startsWith(QLatin1String(PrefixoHash)); }

// The rounds of a stored hash; 0 when it is malformed or asks for too many.
int IteracoesDe(const QString& Armazenada) {
    const QStringList Campos = Armazenada.split(QLatin1Char('$'));
    if (Campos.size() != 4) return 0;
    bool Ok = false;
    const int Iteracoes = Campos[1].toInt(&Ok);
    return Ok && Iteracoes > 0 && Iteracoes <= MaxIteracoesHash ? Iteracoes : 0;
}

bool ConferirHash(const QString& Armazenada, const QString& Senha) {
    const int Iteracoes = IteracoesDe(Armazenada);
    if (Iteracoes == 0) return false;
    const QStringList Campos = Armazenada.split(QLatin1Char('$'));
    const QByteArray Sal = QByteArray::fromBase64(Campos[2].toLatin1());
    const QByteArray Esperado = QByteArray::fromBase64(Campos[3].toLatin1());
    if (Esperado.size() != TamanhoHash) return false;
    const QByteArray Obtido = Derivar(Senha, Sal, Iteracoes);
    return CRYPTO_memcmp(Obtido.constData(), Esperado.constData(), TamanhoHash) == 0;
}

// Stores the password hashed with today's cost, in a session of its own
// committed at once: the logon that proved it is no edit of the row.
void RegravarSenha(const QVariant& Codigo, const QString& Senha) {
    auto Sessao = Connection->NovaSessao();
    Sessao->StartTransaction();
    try {
        IConsultaPtr Q = Sessao->NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("update usuarios set asenha = :asenha where acodusuario = :acodusuario"));
        Q->ParamByName(QStringLiteral("asenha")).SetAsString(GerarHash(Senha));
        Q->ParamByName(QStringLiteral("acodusuario")).SetValue(Codigo);
        Q->Execute();
        Sessao->Commit();
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}

QString Empresa() { return DadosEmpresaAtual().Codigo; }

bool Logico(TDataSetBizObj& Obj, const QString& Campo) {
    return Obj.FieldByName(Campo).AsString() == QLatin1String("T");
}

int Mascara(IConsulta& Q) {
    struct {
        const char* Coluna;
        int Bit;
    } const Flags[] = {
        {"f_ace", TPermissao::BitAcessar()}, {"f_alt", TPermissao::BitAlterar()},
        {"f_inc", TPermissao::BitIncluir()}, {"f_con", TPermissao::BitConsultar()},
        {"f_exc", TPermissao::BitExcluir()}, {"f_imp", TPermissao::BitImprimir()},
    };
    int Bits = 0;
    for (const auto& f : Flags)
        if (Q.FieldByName(QLatin1String(f.Coluna)).AsInteger() >= 1) Bits |= f.Bit;
    return Bits;
}

// Rows are read in order: the user's own rows ('U') first, then one summed
// row per program over the user's groups ('G').
void AplicarLinha(IConsulta& Q, TPermissoes& Permissoes) {
    const QString Chave = Q.FieldByName(QStringLiteral("cod_permissao")).AsString();
    const IPermissaoPtr DoCatalogo = CatalogoPermissoes ? CatalogoPermissoes->Localizar(Chave) : IPermissaoPtr();
    const int Bits = Mascara(Q);
    if (Q.FieldByName(QStringLiteral("tipo")).AsString() == QLatin1String("U")) {
        if (!DoCatalogo) return;
        IPermissaoPtr P = DoCatalogo->Clone();
        P->SetDireitos(DoCatalogo->GetDireitos() | Bits);
        Permissoes.Add(P);
        return;
    }
    IPermissaoPtr P = Permissoes.Localizar(Chave);
    if (!P) {
        if (!DoCatalogo) return;
        P = DoCatalogo->Clone();
        Permissoes.Add(P);
    }
    P->SetDireitos(P->GetDireitos() | Bits);
}

}  // namespace dmUsuarios_impl

TCustomUsuarios::TCustomUsuarios(QObject* Owner, TDBContext Ctx) : TPessoas(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("USUARIOS");
    qryDados.AfterScroll = [this](TDataSet& D) { qryDadosAfterScroll(D); };
    qryDados.BeforeEdit = [this](TDataSet& D) { qryDadosBeforeEdit(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforeClose = [this](TDataSet& D) { qryDadosBeforeClose(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };

    qryGrupos.setObjectName(QStringLiteral("qryGrupos"));
    updGrupos.setObjectName(QStringLiteral("updGrupos"));
    qryGrupos.SetDatabase(this->Ctx.Database);
    qryGrupos.SetTransaction(this->Ctx.Transaction);
    qryGrupos.SQL().SetText(QStringLiteral("select g.usuario_id, g.grupo_id, u.anomeusuario, u.protegido, u.tipo\n"
                                           "from usuarios_grupos g inner join usuarios u on (g.grupo_id = u.acodusuario)\n"
                                           "where g.usuario_id = :acodusuario"));
    updGrupos.InsertSQL().SetText(
        QStringLiteral("insert into usuarios_grupos\n  (GRUPO_ID, USUARIO_ID)\nvalues\n  (:GRUPO_ID, :USUARIO_ID)"));
    updGrupos.ModifySQL().SetText(QStringLiteral("update usuarios_grupos\nset\n  GRUPO_ID = :GRUPO_ID,\n"
                                                 "  USUARIO_ID = :USUARIO_ID\nwhere\n  GRUPO_ID = :OLD_GRUPO_ID and\n"
                                                 "  USUARIO_ID = :OLD_USUARIO_ID"));
    updGrupos.DeleteSQL().SetText(QStringLiteral(
        "delete from usuarios_grupos\nwhere\n  GRUPO_ID = :OLD_GRUPO_ID and\n  USUARIO_ID = :OLD_USUARIO_ID"));
    qryGrupos.SetCachedUpdates(true);
    qryGrupos.SetUpdateObject(&updGrupos);
    // The parameter acodusuario follows the current row of qryDados.
    dsDados.SetDataSet(&qryDados);
    qryGrupos.SetDataSource(&dsDados);
    qryGrupos.OnNewRecord = [this](TDataSet& D) { qryGruposNewRecord(D); };
    qryGrupos.AfterPost = [this](TDataSet& D) { qryGruposAfterPost(D); };
    // A removed membership is a pending change too, or the owner's save would drop it.
    qryGrupos.AfterDelete = [this](TDataSet& D) { qryGruposAfterPost(D); };
}

TCustomUsuarios::~TCustomUsuarios() {
    qryDados.AfterScroll = nullptr;
    qryDados.BeforeEdit = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.BeforeClose = nullptr;
    qryDados.OnUpdateRecord = nullptr;
    qryGrupos.OnNewRecord = nullptr;
    qryGrupos.AfterPost = nullptr;
    qryGrupos.AfterDelete = nullptr;
    qryGrupos.SetDataSource(nullptr);
}

QVariant TCustomUsuarios::GetCodigo() {
    if (!qryDados.Active() || qryDados.IsEmpty()) return QVariant();
    return FieldByName(QStringLiteral("ACodUsuario")).Value();
}

QString TCustomUsuarios::GetNome() { return FieldByName(QStringLiteral("ANomeUsuario")).AsString(); }

void TCustomUsuarios::SetCodigo(const QVariant& Value) { FieldByName(QStringLiteral("ACodUsuario")).SetValue(Value); }

void TCustomUsuarios::SetNome(const QString& Value) { FieldByName(QStringLiteral("ANomeUsuario")).SetAsString(Value); }

void TCustomUsuarios::SetSenha(const QString& Senha) {
    using namespace dmUsuarios_impl;
    if (Senha.length() > MaxTamanhoSenha())
        throw uAppCore::EValidationError(
            QStringLiteral("A senha deve ter no máximo %1 caracteres.").arg(MaxTamanhoSenha()));
    TField& Campo = FieldByName(QStringLiteral("ASenha"));
    const QString Atual = Campo.AsString();
    if (Senha.isEmpty() ? Atual.isEmpty() : EhHash(Atual) && ConferirHash(Atual, Senha)) return;
    Campo.SetAsString(Senha.isEmpty() ? QString() : GerarHash(Senha));
}

bool TCustomUsuarios::ConferirSenha(const QString& Senha) {
    using namespace dmUsuarios_impl;
    const QVariant Codigo = GetCodigo();
    if (Codigo.isNull()) return false;
    const QString Armazenada = FieldByName(QStringLiteral("ASenha")).AsString();
    // A row without a password opens to nobody, not to an empty answer.
    if (Senha.isEmpty() || Armazenada.isEmpty()) return false;
    if (EhHash(Armazenada)) {
        if (!ConferirHash(Armazenada, Senha)) return false;
        // A hash of an older, cheaper cost is raised to today's.
        if (IteracoesDe(Armazenada) < IteracoesHash) RegravarSenha(Codigo, Senha);
        return true;
    }
    if (Desembaralhar(Armazenada) != Senha) return false;
    // The old scrambled form is reversible: replace it at the first match.
    RegravarSenha(Codigo, Senha);
    return true;
}

QString TCustomUsuarios::HashSenha(const QString& Senha) { return dmUsuarios_impl::GerarHash(Senha); }

void TCustomUsuarios::DefinirIteracoesHash(int Iteracoes) {
    dmUsuarios_impl::IteracoesHash = Iteracoes > 0 ? Iteracoes : dmUsuarios_impl::IteracoesHashPadrao;
}

bool TCustomUsuarios::GetSupervisor() { return dmUsuarios_impl::Logico(*this, QStringLiteral("LSupervisor")); }
bool TCustomUsuarios::GetProtegido() { return dmUsuarios_impl::Logico(*this, QStringLiteral("Protegido")); }
bool TCustomUsuarios::GetInativo() { return dmUsuarios_impl::Logico(*this, QStringLiteral("Inativo")); }

bool TCustomUsuarios::LocalizarPorNome(const QString& Nome) {
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("ANOMEUSUARIO = :anomeusuario"));
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("anomeusuario")).SetAsString(Nome.toUpper());
    ds.Open();
    return !ds.IsEmpty();
}

const std::array<const char*, 6>& TCustomUsuarios::CamposDireitos() {
    static const std::array<const char*, 6> campos{"LACESSAR", "LINCLUIR", "LGRAVAR",
                                                   "LEXCLUIR", "LCONSULTAR", "LIMPRIMIR"};
    return campos;
}

void TCustomUsuarios::GravarDireitos(IConnectionSession& Sessao, int Usuario, TDataSet& Permissoes,
                                     const std::function<bool(TDataSet&)>& Alterada) {
    // Rights are granted with the permissions' registry right, whoever
    // calls: nobody gives himself what he was not given.
    ExigirDireito(QStringLiteral("PERMISSOES"), &TPermissoes::PodeAcessar);
    TIBSQL sql;
    sql.SetDatabase(&Sessao.GetDatabase());
    sql.SetTransaction(&Sessao.GetTransaction());
    sql.SQL().SetText(QStringLiteral(
        "update or insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, lexcluir, "
        "lconsultar, limprimir) values (:acodusuario, :acodprograma, :lacessar, :lincluir, :lgravar, :lexcluir, "
        ":lconsultar, :limprimir) matching (acodusuario, acodprograma)"));
    for (Permissoes.First(); !Permissoes.Eof(); Permissoes.Next()) {
        if (!Alterada(Permissoes)) continue;
        sql.ParamByName(QStringLiteral("acodusuario")).SetAsInteger(Usuario);
        sql.ParamByName(QStringLiteral("acodprograma"))
            .SetAsString(Permissoes.FieldByName(QStringLiteral("ACODPROGRAMA")).AsString());
        for (const char* campo : CamposDireitos())
            sql.ParamByName(QString::fromLatin1(campo).toLower())
                .SetAsString(Permissoes.FieldByName(QLatin1String(campo)).AsString());
        sql.ExecQuery();
        sql.Close();
    }
}

void TCustomUsuarios::CarregarPermissoes() {
    if (!FCarregarPermissoes) return;
    const QVariant Codigo = GetCodigo();
    if (!Codigo.isNull() && Codigo.toInt() == 0) {
        FPermissoes.Clear();
        if (!CatalogoPermissoes) return;
        for (int i = 0; i < CatalogoPermissoes->Count(); ++i) {
            IPermissaoPtr P = CatalogoPermissoes->GetItem(i)->Clone();
            P->SetDireitos(2147483647);
            FPermissoes.Add(P);
        }
        return;
    }
    auto Sessao = Connection->NovaSessao();
    Sessao->StartTransaction();
    try {
        IConsultaPtr Q = Sessao->NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral(R"(select 'U' tipo, p.acodprograma cod_permissao,
  case when p.lacessar = 'T' then 1 else 0 end f_ace,
  case when p.lincluir = 'T' then 1 else 0 end f_inc,
  case when p.lgravar = 'T' then 1 else 0 end f_alt,
  case when p.lexcluir = 'T' then 1 else 0 end f_exc,
  case when p.lconsultar = 'T' then 1 else 0 end f_con,
  case when p.limprimir = 'T' then 1 else 0 end f_imp
from tabperm p
where p.acodusuario = :acodusuario
union
select 'G' tipo, p.acodprograma,
  sum(case when p.lacessar = 'T' then 1 else 0 end),
  sum(case when p.lincluir = 'T' then 1 else 0 end),
  sum(case when p.lgravar = 'T' then 1 else 0 end),
  sum(case when p.lexcluir = 'T' then 1 else 0 end),
  sum(case when p.lconsultar = 'T' then 1 else 0 end),
  sum(case when p.limprimir = 'T' then 1 else 0 end)
from usuarios_grupos g inner join tabperm p on (g.grupo_id = p.acodusuario)
where g.usuario_id = :acodusuario
group by 1, 2
order by 1 desc, 2)"));
        Q->ParamByName(QStringLiteral("acodusuario")).SetValue(Codigo);
        Q->Open();
        FPermissoes.Clear();
        for (; !Q->Eof(); Q->Next()) dmUsuarios_impl::AplicarLinha(*Q, FPermissoes);
    } catch (...) {
        Sessao->Commit();
        throw;
    }
    Sessao->Commit();
}

void TCustomUsuarios::UsuarioChanged() {
    CarregarPermissoes();
    if (FOnUsuarioChanged) FOnUsuarioChanged(this);
}

bool TCustomUsuarios::ObterNomeUsuario(int Codigo, QString& Nome) {
    auto Usuarios = std::make_unique<TUsuarios>();
    Usuarios->SetCarregarPermissoes(false);
    if (!Usuarios->FindByKey(Codigo)) return false;
    Nome = Usuarios->GetNome();
    return true;
}

bool TCustomUsuarios::AbrirPorCodigo(const QVariant& Key, const QString& Tipo) {
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("ACODEMPRESA = :acodempresa"));
    qryDados.Condicoes.Add(QStringLiteral("TIPO = '%1'").arg(Tipo));
    qryDados.Condicoes.Add(Key.isNull() ? QStringLiteral("ACODUSUARIO IS NULL")
                                        : QStringLiteral("ACODUSUARIO = :acodusuario"));
    qryDados.Ordem.clear();
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(dmUsuarios_impl::Empresa());
    if (!Key.isNull()) qryDados.ParamByName(QStringLiteral("acodusuario")).SetValue(Key);
    ds.Open();
    return !ds.IsEmpty();
}

bool TCustomUsuarios::AbrirTodos(const QString& Ordem, const QString& Tipo) {
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("ACODEMPRESA= :acodempresa"));
    qryDados.Condicoes.Add(QStringLiteral("TIPO = '%1'").arg(Tipo));
    qryDados.Ordem = Ordem;
    qryDados.MontarSQL();
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(dmUsuarios_impl::Empresa());
    ds.Open();
    return !ds.IsEmpty();
}

bool TCustomUsuarios::ContarUsuarios(const QString& Coluna, const QVariant& Valor, const QString& Tipo) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from usuarios where %1 = :valor and tipo = '%2' ").arg(Coluna, Tipo));
    Q->ParamByName(QStringLiteral("valor")).SetValue(Valor);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

void TCustomUsuarios::qryDadosAfterScroll(TDataSet& DataSet) {
    Q_UNUSED(DataSet);
    if (!GetCodigo().isNull()) UsuarioChanged();
}

void TCustomUsuarios::qryDadosBeforeEdit(TDataSet& DataSet) {
    FSenhaAnterior = DataSet.FieldByName(QStringLiteral("ASenha")).AsString();
}

void TCustomUsuarios::qryDadosNewRecord(TDataSet& DataSet) {
    Q_UNUSED(DataSet);
    SetTexto(QStringLiteral("LSupervisor"), QStringLiteral("F"));
    SetTexto(QStringLiteral("LSupervisorDeCx"), QStringLiteral("F"));
    SetTexto(QStringLiteral("LVendedor"), QStringLiteral("F"));
    SetTexto(QStringLiteral("Inativo"), QStringLiteral("F"));
    SetTexto(QStringLiteral("Updated"), QStringLiteral("T"));
    SetTexto(QStringLiteral("ACodEmpresa"), dmUsuarios_impl::Empresa());
    InicializarTipo();
}

void TCustomUsuarios::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() == dsInsert) {
        TField& Codigo = DataSet.FieldByName(QStringLiteral("ACodUsuario"));
        if (Codigo.IsNull()) Codigo.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("USUARIOS_IDGEN"), 1));
        if (TUsuarios::ExisteNome(GetNome()))
            throw uAppCore::EValidationError(QString::fromUtf8("Já existe um usuário com este mesmo nome."));
    }
    AuditarSenha();
}

void TCustomUsuarios::qryDadosAfterOpen(TDataSet& DataSet) {
    TPessoas::qryDadosAfterOpen(DataSet);
    if (TField* Cep = DataSet.FindField(QStringLiteral("ACEP"))) Cep->OnValidate = TValidadorCampos::ValidarCEP;
    if (TField* Email = DataSet.FindField(QStringLiteral("AEMAIL")))
        Email->OnValidate = TValidadorCampos::ValidarEmail;
    qryGrupos.Open();
}

void TCustomUsuarios::qryDadosBeforeClose(TDataSet& DataSet) {
    Q_UNUSED(DataSet);
    qryGrupos.Close();
}

void TCustomUsuarios::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    // The code is the key of changes and deletions and never rewritten; a new
    // row carries the code BeforePost took from the generator.
    TTableDataUpdater::UpdateRecord(
        QStringLiteral("USUARIOS"), DataSet, UpdateKind, UpdateAction, QStringLiteral("ACODUSUARIO"),
        UpdateKind == ukInsert ? QStringLiteral("UPDATED") : QStringLiteral("ACODUSUARIO,UPDATED"));
}

void TCustomUsuarios::qryGruposNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("usuario_id")).SetValue(GetCodigo());
}

void TCustomUsuarios::qryGruposAfterPost(TDataSet& DataSet) {
    Q_UNUSED(DataSet);
    // Leaves the owner with a pending change, so its next save writes both.
    if (qryDados.State() == dsBrowse) qryDados.Edit();
}

int TCustomUsuarios::ApplyUpdates() {
    // A group row the database refuses takes the user's row back with it:
    // written alone, it would go out with the next commit of the shared
    // transaction while the save was reported as failed.
    TIBSavepoint Gravacao(*qryDados.Transaction());
    const int Erros = TPessoas::ApplyUpdates();
    if (Erros == 0 && qryGrupos.Active() && qryGrupos.ChangeCount() > 0) qryGrupos.ApplyUpdates();
    Gravacao.Release();
    return Erros;
}

void TCustomUsuarios::AuditarSenha() {
    if (FieldByName(QStringLiteral("ASenha")).AsString() == FSenhaAnterior) return;
    const QString Codigo = FieldByName(QStringLiteral("ACodUsuario")).AsString();
    const QString Nome = GetNome();
    const QString Texto = QString::fromUtf8("A senha do usuário (%1-%2) foi alterada por (%3-%4)");
    if (!UsuarioLogado || UsuarioLogado->GetCodigo().isNull()) {
        GetSysEventLogger()->RegistrarEventoNaEstacao(4, Texto.arg(Codigo, Nome, Codigo, Nome), Codigo.toInt());
        return;
    }
    GetSysEventLogger()->RegistrarEventoDoUsuario(
        4, Texto.arg(Codigo, Nome, UsuarioLogado->GetCodigo().toString(), UsuarioLogado->GetNome()));
}

bool TUsuarios::FindByKey(const QVariant& Key) { return AbrirPorCodigo(Key, QStringLiteral("U")); }
bool TUsuarios::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem, QStringLiteral("U"));
}
bool TUsuarios::CheckExist(const QVariant& Key) {
    return ContarUsuarios(QStringLiteral("acodusuario"), Key, QStringLiteral("U"));
}

bool TUsuarios::ExisteNome(const QString& Nome) {
    return ContarUsuarios(QStringLiteral("anomeusuario"), Nome, QStringLiteral("U"));
}

void TUsuarios::ListarSupervisores(TStrings& Lista, int Tipos) {
    Lista.Clear();
    QString Condicao;
    if (Tipos & 1) Condicao = QStringLiteral("(LSUPERVISOR = 'T')");
    if (Tipos & 2) {
        if (!Condicao.isEmpty()) Condicao += QStringLiteral(" OR ");
        Condicao += QStringLiteral("(LSUPERVISORDECX = 'T')");
    }
    auto Usuarios = std::make_unique<TUsuarios>();
    Usuarios->SetCarregarPermissoes(false);
    TDataSet& ds = Usuarios->GetDataSet();
    Usuarios->qryDados.Condicoes.Clear();
    if (!Condicao.isEmpty()) Usuarios->qryDados.Condicoes.Add(Condicao);
    Usuarios->qryDados.MontarSQL();
    ds.Open();
    for (; !ds.Eof(); ds.Next()) Lista.Add(ds.FieldByName(QStringLiteral("ANOMEUSUARIO")).AsString());
}

void TUsuarios::InicializarTipo() {
    SetTexto(QStringLiteral("Protegido"), QStringLiteral("F"));
    SetTexto(QStringLiteral("tipo"), QStringLiteral("U"));
}

bool TGruposUsuarios::FindByKey(const QVariant& Key) { return AbrirPorCodigo(Key, QStringLiteral("G")); }
bool TGruposUsuarios::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem, QStringLiteral("G"));
}
bool TGruposUsuarios::CheckExist(const QVariant& Key) {
    return ContarUsuarios(QStringLiteral("acodusuario"), Key, QStringLiteral("G"));
}

void TGruposUsuarios::InicializarTipo() {
    SetTexto(QStringLiteral("Protegido"), QStringLiteral("T"));
    SetTexto(QStringLiteral("tipo"), QStringLiteral("G"));
}

namespace dmUsuarios_impl {

// Runs Trabalho in a database session of its own: committed when it returns,
// rolled back when it raises.
template <class F>
void NaSessao(const QString& Parametros, F&& Trabalho) {
    if (!Connection) throw EOperacaoInvalida(QStringLiteral("TUsuarios: no database connection"));
    IConnectionSessionPtr sessao = Connection->NovaSessao(Parametros);
    sessao->StartTransaction();
    try {
        Trabalho(*sessao);
        sessao->Commit();
    } catch (...) {
        if (sessao->GetTransaction().InTransaction()) sessao->Rollback();
        throw;
    }
}

void ExecutarNaSessao(IConnectionSession& Sessao, const QString& Sql, const QVariantMap& Valores) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(Sql);
    for (auto it = Valores.cbegin(); it != Valores.cend(); ++it) Q->ParamByName(it.key()).SetValue(*it);
    Q->Execute();
}

// Stores the user's password (hashed by the user store) in Sessao.
void ArmazenarSenha(IConnectionSession& Sessao, const QVariant& Codigo, const QString& Senha) {
    TUsuarios usuario(nullptr, Sessao.Contexto());
    usuario.SetCarregarPermissoes(false);
    if (!usuario.FindByKey(Codigo))
        throw EOperacaoInvalida(QStringLiteral("TUsuarios: user %1 vanished").arg(Codigo.toString()));
    usuario.Edit();
    usuario.SetSenha(Senha);
    usuario.GetDataSet().Post();
    usuario.ApplyUpdates();
}

}  // namespace dmUsuarios_impl

bool TUsuarios::TemSenhaProvisoria(int Codigo) {
    using namespace dmUsuarios_impl;
    bool tem = false;
    NaSessao(QStringLiteral("read_committed\nrec_version\nnowait\nread"), [&](IConnectionSession& Sessao) {
        IConsultaPtr Q = Sessao.NovaConsulta();
        Q->GetSQL().SetText(QStringLiteral("select 1 from usuarios_senha_provisoria where acodusuario = :acodusuario"));
        Q->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(Codigo);
        Q->Open();
        tem = !Q->IsEmpty();
        Q->Close();
    });
    return tem;
}

void TUsuarios::GravarSenha(const QVariant& Codigo, const QString& Senha) {
    using namespace dmUsuarios_impl;
    NaSessao(QString(), [&](IConnectionSession& Sessao) {
        ArmazenarSenha(Sessao, Codigo, Senha);
        ExecutarNaSessao(Sessao,
                         QStringLiteral("delete from usuarios_senha_provisoria where acodusuario = :acodusuario"),
                         {{QStringLiteral("acodusuario"), Codigo}});
    });
}

void TUsuarios::GravarSenhaProvisoria(const QVariant& Codigo, const QString& Provisoria,
                                      const std::function<void()>& Entregar) {
    using namespace dmUsuarios_impl;
    NaSessao(QString(), [&](IConnectionSession& Sessao) {
        ArmazenarSenha(Sessao, Codigo, Provisoria);
        ExecutarNaSessao(Sessao,
                         QStringLiteral("update or insert into usuarios_senha_provisoria (acodusuario) "
                                        "values (:acodusuario) matching (acodusuario)"),
                         {{QStringLiteral("acodusuario"), Codigo}});
        Entregar();
    });
}

void TUsuarios::MarcarDicaLida(int Usuario, int DicaId) {
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    TIBSQL sql;
    sql.SetDatabase(sessao->Contexto().Database);
    sql.SetTransaction(sessao->Contexto().Transaction);
    sql.SQL().Add(
        QStringLiteral("update or insert into dicas_usuarios (dica_id, usuario_id, lido) values (:dica_id, "
                       ":usuario_id, 'T') matching (dica_id, usuario_id)"));
    sql.ParamByName(QStringLiteral("dica_id")).SetAsInteger(DicaId);
    sql.ParamByName(QStringLiteral("usuario_id")).SetAsInteger(Usuario);
    sql.ExecQuery();
    sql.Close();
    sessao->Commit();
}

void TUsuarios::RegistrarNaSessaoMonitor(int IdSessao) {
    using namespace dmUsuarios_impl;
    const QVariantMap valores{
        {QStringLiteral("mon_attachment_id"), IdSessao},
        {QStringLiteral("mon_username"), GetNome()},
        {QStringLiteral("cod_empresa"), GetFieldValue(QStringLiteral("ACODEMPRESA")).toString().trimmed()},
        {QStringLiteral("cod_usuario"), GetCodigo().toString()}};
    NaSessao(QStringLiteral("read_committed\nrec_version\nnowait"), [&](IConnectionSession& Sessao) {
        ExecutarNaSessao(Sessao,
                         QStringLiteral("update mon_attachments set\n"
                                        " mon_username = :mon_username,\n"
                                        " cod_empresa = :cod_empresa,\n"
                                        " cod_usuario = :cod_usuario\n"
                                        "where\n"
                                        " mon_attachment_id = :mon_attachment_id"),
                         valores);
    });
}
