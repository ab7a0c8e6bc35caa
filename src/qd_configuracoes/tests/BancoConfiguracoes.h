// The fixture most tests of the settings library start from: a copy of the
// template database as the process-wide connection, with the query factory,
// the permission catalogue and a current company, and helpers that add users
// and log one on.
#pragma once

#include <QdFixtureBanco.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <QString>
#include <QVariant>

#include <memory>

class TBancoConfiguracoes : public QdFixtureBanco {
protected:
    explicit TBancoConfiguracoes(const QString& Empresa = QStringLiteral("1")) : FEmpresa(Empresa) {
        const fb::ConnectParams p = Parametros();
        FConexao = TConnection::CriarConexao(p.database, p.user, p.password);
        Connection = FConexao.get();
        RegistrarServicosDados();
        InicializarVarConst();
        DefinirEmpresa(FEmpresa.toLatin1().constData());
    }
    ~TBancoConfiguracoes() override {
        UsuarioLogado = nullptr;
        FUsuario.reset();
        FonteEmpresaAtual = nullptr;
        FinalizarVarConst();
        LiberarServicosDados();
        Connection = nullptr;
        FConexao.reset();
    }

    // A user of the current company (or of Empresa), without rights or password.
    void NovoUsuario(int Codigo, const QString& Nome, const QString& Tipo = QStringLiteral("U"),
                     const QString& Empresa = QString(), const QString& Senha = QString()) {
        Executar(QStringLiteral("insert into usuarios (acodusuario, anomeusuario, tipo, acodempresa, asenha, "
                                "lsupervisor, lsupervisordecx) values (:c, :n, :t, :e, :s, 'F', 'F')"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), Nome},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("e"), Empresa.isEmpty() ? FEmpresa : Empresa},
                  {QStringLiteral("s"), Senha.isEmpty() ? QVariant() : QVariant(Senha)}});
    }
    // Usuario's flags (access, insert, change, delete, query, print: "T" or
    // "F" each) on Programa's row, or on every program he has a row for.
    void GravarDireitos(int Usuario, const char* Flags, const QString& Programa = QString()) {
        QString sql = QStringLiteral("update tabperm set lacessar = :a, lincluir = :i, lgravar = :g, lexcluir = :e, "
                                     "lconsultar = :c, limprimir = :m where acodusuario = :u");
        fb::ParamValues parametros = {{QStringLiteral("a"), QString(QLatin1Char(Flags[0]))},
                                     {QStringLiteral("i"), QString(QLatin1Char(Flags[1]))},
                                     {QStringLiteral("g"), QString(QLatin1Char(Flags[2]))},
                                     {QStringLiteral("e"), QString(QLatin1Char(Flags[3]))},
                                     {QStringLiteral("c"), QString(QLatin1Char(Flags[4]))},
                                     {QStringLiteral("m"), QString(QLatin1Char(Flags[5]))},
                                     {QStringLiteral("u"), Usuario}};
        if (!Programa.isEmpty()) {
            sql += QStringLiteral(" and acodprograma = :p");
            parametros.Set(QStringLiteral("p"), Programa);
        }
        Executar(sql, parametros);
    }
    // Usuario's row for Programa (created, with the program's own row, when
    // missing) with Flags; read at his next logon.
    void Conceder(int Usuario, const QString& Programa, const char* Flags = "TTTTTT") {
        Executar(QStringLiteral("merge into cadprog c using rdb$database on (c.acodprograma = :p) "
                                "when not matched then insert (acodprograma, adescprograma) values (:p, :p)"),
                 {{QStringLiteral("p"), Programa}});
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (:u, :p) "
                                "matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("u"), Usuario}, {QStringLiteral("p"), Programa}});
        GravarDireitos(Usuario, Flags, Programa);
    }
    // The same on every program, as his next logon reads them; logs him on.
    TUsuarios& Direitos(const char* Flags, int Usuario) {
        GravarDireitos(Usuario, Flags);
        return Logar(Usuario);
    }
    // UsuarioLogado positioned on user Codigo, as a logon leaves it.
    TUsuarios& Logar(int Codigo) {
        UsuarioLogado = nullptr;
        FUsuario = std::make_unique<TUsuarios>();
        FUsuario->FindByKey(Codigo);
        UsuarioLogado = FUsuario.get();
        return *FUsuario;
    }

    // The current company (code, state); null Codigo: no source at all.
    void DefinirEmpresa(const char* Codigo, const QString& UF = QString()) {
        FEmpresaAtual.Definir({QString::fromLatin1(Codigo), UF});
        FonteEmpresaAtual = Codigo ? &FEmpresaAtual : nullptr;
    }

    QString FEmpresa;
    TEmpresaAtualCopia FEmpresaAtual;
    std::unique_ptr<TConnection> FConexao;
    std::unique_ptr<TUsuarios> FUsuario;
};
