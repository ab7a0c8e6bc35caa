// Unit dmUsuarios: users and user groups (one table, USUARIOS, told apart by
// TIPO), their group membership and the rights each user holds.
#pragma once

#include <dmPessoas.h>
#include <IBQuery.h>
#include <IBUpdateSQL.h>
#include <uAppCorePermissoes.h>

#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class IConnectionSession;
class TStrings;

// The current company's code comes from FonteEmpresaAtual (uEmpresaAtual);
// unset, look-ups restricted to the company match no row.

// Passwords are stored as "pbkdf2$iter$salt$hash" (salted PBKDF2-HMAC-SHA256,
// 600 000 rounds; stored counts up to 6 000 000 are read), never as clear or
// reversible text; rows still holding the old program's scrambled form are
// accepted once by ConferirSenha and rewritten hashed.
class TCustomUsuarios : public TPessoas {
    Q_OBJECT
public:
    using TUsuarioChangedEvent = std::function<void(QObject* Sender)>;

    explicit TCustomUsuarios(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TCustomUsuarios() override;

    QVariant GetCodigo() override;  // Null when the dataset has no row
    QString GetNome() override;
    void SetCodigo(const QVariant& Value) override;
    void SetNome(const QString& Value) override;
    // Raises uAppCore::EValidationError for more than MaxTamanhoSenha()
    // characters, before anything is written; an empty password stays empty.
    // The password already stored keeps its hash, so it audits as unchanged.
    void SetSenha(const QString& Senha);
    // The stored form cannot give the clear password back: callers compare
    // the typed text with this instead. An empty password never matches. An
    // old scrambled row, or a hash of fewer rounds than today's, that matches
    // is rewritten hashed in a session of its own, committed at once.
    bool ConferirSenha(const QString& Senha);
    bool GetSupervisor();
    bool GetProtegido();
    bool GetInativo();
    // No company or kind restriction; the name travels as a parameter.
    bool LocalizarPorNome(const QString& Nome);
    void CarregarPermissoes();
    void UsuarioChanged();
    void SetOnUsuarioChanged(const TUsuarioChangedEvent& Evento) { FOnUsuarioChanged = Evento; }
    void SetCarregarPermissoes(bool Flag) { FCarregarPermissoes = Flag; }
    TPermissoes& Permissoes() { return FPermissoes; }

    static bool ObterNomeUsuario(int Codigo, QString& Nome);
    // The right columns of TABPERM, in the order the rights screen keeps them.
    static const std::array<const char*, 6>& CamposDireitos();
    // Every row of Permissoes (ACODPROGRAMA and the CamposDireitos columns)
    // that Alterada picks becomes user or group Usuario's row of TABPERM
    // (written over or created). In Sessao's transaction, which the caller
    // starts and ends; Permissoes is walked to its end. Asks the permissions
    // registry's right ("PERMISSOES") of the logged-on user, or ESecurityError.
    static void GravarDireitos(IConnectionSession& Sessao, int Usuario, TDataSet& Permissoes,
                               const std::function<bool(TDataSet&)>& Alterada);
    static constexpr int MaxTamanhoSenha() { return 10; }
    // The stored form of Senha, hashed with today's cost: for writers of the
    // table outside this object (the data migration).
    static QString HashSenha(const QString& Senha);
    // PBKDF2 rounds of the hashes written from now on (600 000). Only tests
    // lower it, to stay fast; 0 or less restores the default.
    static void DefinirIteracoesHash(int Iteracoes);

    // Writes the row's pending change and then its pending group rows, in
    // the object's transaction (the caller commits); all or nothing: when a
    // row is refused, every change stays pending and the error is raised.
    int ApplyUpdates() override;

    // The groups of the current row ("usuario_id", "grupo_id", "anomeusuario",
    // "protegido", "tipo"), with cached updates; open while qryDados is.
    TIBQuery qryGrupos;
    TIBUpdateSQL updGrupos;

protected:
    virtual void InicializarTipo() = 0;
    // The look-ups of one kind ("U" or "G"): the current company's rows only.
    bool AbrirPorCodigo(const QVariant& Key, const QString& Tipo);
    bool AbrirTodos(const QString& Ordem, const QString& Tipo);
    // Any company; Coluna comes from code, Valor travels as a parameter.
    static bool ContarUsuarios(const QString& Coluna, const QVariant& Valor, const QString& Tipo);

    void qryDadosAfterScroll(TDataSet& DataSet);
    void qryDadosBeforeEdit(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosBeforeClose(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
    void qryGruposNewRecord(TDataSet& DataSet);
    void qryGruposAfterPost(TDataSet& DataSet);

private:
    void AuditarSenha();

    TDataSource dsDados;
    TPermissoes FPermissoes;
    QString FSenhaAnterior;  // the stored form when the current edit began
    bool FCarregarPermissoes = true;
    TUsuarioChangedEvent FOnUsuarioChanged;
};

class TUsuarios : public TCustomUsuarios {
    Q_OBJECT
public:
    using TCustomUsuarios::TCustomUsuarios;

    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;
    // Not upper-cased; counts users only, so a group's name is never "taken".
    static bool ExisteNome(const QString& Nome);
    // Tipos: bit 1 supervisors, bit 2 cash supervisors; every company.
    static void ListarSupervisores(TStrings& Lista, int Tipos);

    // ---- The logon's writes, each in a database session of its own,
    // committed whole or rolled back.
    // Whether user Codigo got in with a temporary password sent by e-mail.
    static bool TemSenhaProvisoria(int Codigo);
    // Stores Senha (hashed) as user Codigo's password, no longer a temporary one.
    static void GravarSenha(const QVariant& Codigo, const QString& Senha);
    // Stores Provisoria (hashed) as user Codigo's temporary password, then
    // runs Entregar (the e-mail) before committing: when it raises, nothing
    // is kept and the old password still opens.
    static void GravarSenhaProvisoria(const QVariant& Codigo, const QString& Provisoria,
                                      const std::function<void()>& Entregar);
    // Tip DicaId marked read by user Usuario, in a session of its own,
    // committed: the shared transaction only reads.
    static void MarcarDicaLida(int Usuario, int DicaId);
    // Names the current row's user and company on the program's row IdSessao
    // of mon_attachments.
    void RegistrarNaSessaoMonitor(int IdSessao);

protected:
    void InicializarTipo() override;
};

class TGruposUsuarios : public TCustomUsuarios {
    Q_OBJECT
public:
    using TCustomUsuarios::TCustomUsuarios;

    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;
    bool CheckExist(const QVariant& Key) override;

protected:
    void InicializarTipo() override;
};

// The logged-on user; owned by the start-up module, null before it runs.
extern TUsuarios* UsuarioLogado;

// The logged-on user's right Teste on Chave, tested where the write
// happens, or ESecurityError "Acesso negado" (also with nobody logged on).
void ExigirDireito(const QString& Chave, bool (TPermissoes::*Teste)(const QString&) const);
// The same, the message naming the option (its description in CADPROG, the
// key when it has none) the user must ask the administrator for.
void ExigirDireitoNomeado(const QString& Chave, bool (TPermissoes::*Teste)(const QString&) const);
