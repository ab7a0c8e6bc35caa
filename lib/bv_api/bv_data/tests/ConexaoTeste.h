// A fixture database with the process-wide Connection attached to it and a
// small table of people for queries and sessions.
#pragma once

#include <QdFixtureBanco.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uEventos.h>

#include <memory>

class ConexaoTeste : public QdFixtureBanco {
protected:
    explicit ConexaoTeste(bool EscritaAssincrona = false) : QdFixtureBanco(EscritaAssincrona) {
        Executar(
            QStringLiteral("create table teste_pessoa (id integer not null primary key, "
                           "nome varchar(60) character set ISO8859_1, grupo integer)"));
        FConexao = NovaConexao();
        Connection = FConexao.get();
        RegistrarServicosDados();
    }
    ~ConexaoTeste() override {
        LiberarSysEventLogger();
        LiberarServicosDados();
        Connection = nullptr;
    }

    std::unique_ptr<TConnection> NovaConexao() {
        const fb::ConnectParams p = Parametros();
        return TConnection::CriarConexao(p.database, p.user, p.password);
    }
    // Rows of teste_pessoa as committed data shows them, from another attachment.
    qint64 ContarPessoas(const QString& Condicao = QStringLiteral("1 = 1")) {
        return Consultar(QStringLiteral("select count(*) from teste_pessoa where ") + Condicao)[0][0].toLongLong();
    }
    void InserirPessoas() {
        Executar(QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (1, 'ANA', 1)"));
        Executar(QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (2, 'BRUNO', 2)"));
        Executar(QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (3, 'CARLA', 2)"));
        Executar(QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (4, 'DANIEL', 2)"));
    }

    std::unique_ptr<TConnection> FConexao;
};
