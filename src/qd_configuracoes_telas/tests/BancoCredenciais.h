// The logon and authorisation dialogs' tests: the screens' fixture with users
// whose passwords are really stored (hashed, with few rounds to stay fast).
#pragma once

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <QdTelas.h>
#include <dmConnection.h>
#include <dmUsuarios.h>
#include <uEventos.h>

#include <QString>

class TBancoCredenciais : public TBancoTelas {
protected:
    TBancoCredenciais() {
        TSysEventLogger::IdEstacao = [] { return 1; };  // a password change writes an audit event
        TCustomUsuarios::DefinirIteracoesHash(1);
    }
    ~TBancoCredenciais() override {
        TCustomUsuarios::DefinirIteracoesHash(0);
        LiberarSysEventLogger();
        TSysEventLogger::IdEstacao = nullptr;
    }

    // Stores Senha for user Codigo as the user store does, committed.
    void DefinirSenha(int Codigo, const QString& Senha) {
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        {
            TUsuarios usuario(nullptr, sessao->Contexto());
            usuario.SetCarregarPermissoes(false);
            ASSERT_TRUE(usuario.FindByKey(Codigo));
            usuario.Edit();
            usuario.SetSenha(Senha);
            usuario.GetDataSet().Post();
            usuario.ApplyUpdates();
        }
        sessao->Commit();
    }
    // A user with a password; Extras is assigned as "col = value, …" after.
    void Operador(int Codigo, const QString& Nome, const QString& Senha, const QString& Extras = QString()) {
        NovoUsuario(Codigo, Nome);
        DefinirSenha(Codigo, Senha);
        if (!Extras.isEmpty())
            Executar(QStringLiteral("update usuarios set ") + Extras + QStringLiteral(" where acodusuario = :c"),
                     {{QStringLiteral("c"), Codigo}});
    }
    bool SenhaConfere(int Codigo, const QString& Senha) {
        TUsuarios usuario;
        usuario.SetCarregarPermissoes(false);
        return usuario.FindByKey(Codigo) && usuario.ConferirSenha(Senha);
    }
    QString SenhaGuardada(int Codigo) {
        return Consultar(QStringLiteral("select asenha from usuarios where acodusuario = :c"),
                         {{QStringLiteral("c"), Codigo}})[0][0]
            .toString();
    }

    QdTeste::TCaixasRoteirizadas Caixas;
};
