// The fixture of the returns tests: company "1" with user 1 logged on, two
// customers, two products, a sale of both to customer 10 and an RMA reason;
// helpers that put RMAs in place and read the session's own (uncommitted)
// rows.
#pragma once

#include "../../qd_negocio/tests/BancoPessoas.h"

#include <IBSQL.h>
#include <uEventos.h>

#include <QStringList>

class TBancoDevolucoes : public TBancoPessoas {
protected:
    TBancoDevolucoes() {
        NovoUsuario(1, QStringLiteral("ANA BALCAO"));
        Logar(1);
        NovoCliente(10, QStringLiteral("MARIA DA SILVA"));
        NovoCliente(11, QStringLiteral("JOSE PEREIRA"));
        for (const char* p : {"0010", "0020"})
            Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values (:p, '1', :d, 'UN')"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)},
                      {QStringLiteral("d"), QStringLiteral("FURADEIRA ") + QString::fromLatin1(p)}});
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, acodcliente, chave_acesso, modelo) "
                                "values (500, '1', '000123', 10, :k, '55')"),
                 {{QStringLiteral("k"), QStringLiteral("35261211222333000181550010000001231000001230")}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, qtde_dev) values "
                                "(1, 500, '0010', 3, 1)"));
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, qtde_dev) values "
                                "(2, 500, '0020', 2, 2)"));
        Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values "
                                "(1, '1', 7, 'GARANTIA DO FABRICANTE')"));
        // The rows written directly take ids below the generators'.
        Executar(QStringLiteral("set generator gen_rma_motivos_id to 100"));
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 1; };
        Ctx = Sessao->Contexto();
    }
    ~TBancoDevolucoes() override {
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }

    // An RMA of product 0010 sold by note 500, written directly.
    void NovoRMA(int Id, const QString& Status) {
        Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, acodproduto, cliente_id, "
                                "motivo_id, nota_venda_id, dh_abertura) values (:i, :i, '1', :s, '0010', 10, 1, 500, "
                                "'2026-12-01 09:00')"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("s"), Status}});
    }

    // The rows of a query inside the session's transaction, as "a:b;c:d".
    QString NaSessao(const QString& Sql) {
        TIBSQL q;
        q.SetDatabase(Ctx.Database);
        q.SetTransaction(Ctx.Transaction);
        q.SQL().SetText(Sql);
        QStringList linhas;
        for (q.ExecQuery(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields()[i].AsString().trimmed();
            linhas << campos.join(u':');
        }
        return linhas.join(u';');
    }

    TDBContext Ctx;
};
