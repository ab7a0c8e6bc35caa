// The fixture of the returns tests: company "1" with user 1 logged on, two
// customers, two products, a sale of both to customer 10 and an RMA reason;
// helpers that put RMAs in place and read the session's own (uncommitted)
// rows.
#pragma once

#include "../../qd_negocio/tests/BancoPessoas.h"

#include <IBSQL.h>
#include <uEventos.h>

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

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
        DespejarNotasDevolucao();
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

private:
    // With QD_DEVOLUCAO_NOTAS naming a file, every column of the return notes
    // (finalidade 4) and of their lines is appended to it at the end of each
    // case, so two builds' files show whether a change of the save's code
    // changed a stored value.
    void DespejarNotasDevolucao() {
        const QByteArray arquivo = qgetenv("QD_DEVOLUCAO_NOTAS");
        if (arquivo.isEmpty() || !Sessao) return;
        // A case may have pointed Ctx at a session of its own, gone by now.
        const TDBContext proprio = Sessao->Contexto();
        QFile f(QString::fromLocal8Bit(arquivo));
        if (!f.open(QIODevice::Append | QIODevice::Text)) return;
        QTextStream out(&f);
        const auto* caso = ::testing::UnitTest::GetInstance()->current_test_info();
        out << "# " << caso->test_suite_name() << '.' << caso->name() << '\n';
        const auto despejar = [&](const QString& Titulo, const QString& Sql) {
            TIBSQL q;
            q.SetDatabase(proprio.Database);
            q.SetTransaction(proprio.Transaction);
            q.SQL().SetText(Sql);
            for (q.ExecQuery(); !q.Eof(); q.Next()) {
                out << Titulo;
                for (int i = 0; i < q.FieldCount(); ++i)
                    out << ' ' << q.Fields()[i].Name() << '=' << q.Fields()[i].AsString();
                out << '\n';
            }
        };
        try {
            despejar(QStringLiteral("notas"), QStringLiteral("select * from notas where fin_nfe = '4' order by id"));
            despejar(QStringLiteral("notas_items"),
                     QStringLiteral("select i.* from notas_items i inner join notas n on (n.id = i.nota_id) "
                                    "where n.fin_nfe = '4' order by i.nota_id, i.item_id, i.id"));
            despejar(QStringLiteral("notas_ref"),
                     QStringLiteral("select r.* from notas_ref r inner join notas n on (n.id = r.nota_id) "
                                    "where n.fin_nfe = '4' order by r.nota_id, r.ref_id"));
        } catch (const std::exception& e) {
            out << "erro " << e.what() << '\n';
        }
    }
};
