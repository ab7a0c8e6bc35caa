// The fixture of the inventory tests: the product tests' company "1" (codes
// of 4 digits) with its tax number and a second company, and helpers that put
// orders and stock movements in place behind the objects' back.
#pragma once

#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <uTasks.h>

#include <QdTesting.h>

class TBancoInventario : public TBancoProdutos {
protected:
    TBancoInventario() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA UM', "
                                "'12345678000195')"));
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, acgc) values ('2', 'LOJA DOIS', "
                                "'98765432000198')"));
    }

    // An order of Tipo and Status paid with Forma, one line of Qtde of Produto.
    void NovoPedido(const QString& Tipo, const QString& Status, const QString& Forma, const QString& Produto,
                    double Qtde, const QString& Empresa = QStringLiteral("1")) {
        ++FUltimoPedido;
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, formapgto, acodempresa) "
                                "values (:id, :id, :t, :s, :f, :e)"),
                 {{QStringLiteral("id"), FUltimoPedido},
                  {QStringLiteral("t"), Tipo},
                  {QStringLiteral("s"), Status},
                  {QStringLiteral("f"), Forma},
                  {QStringLiteral("e"), Empresa}});
        Executar(QStringLiteral("insert into itemspedido (id, pedido_id, produto_id, qtde, acodempresa) "
                                "values (:id, :id, :p, :q, :e)"),
                 {{QStringLiteral("id"), FUltimoPedido},
                  {QStringLiteral("p"), Produto},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("e"), Empresa}});
    }
    void NovaFormaPgto(int Id, const QString& Codigo, const QString& TipoDoc) {
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, tipo_doc) values (:i, :c, :c, :t)"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("c"), Codigo}, {QStringLiteral("t"), TipoDoc}});
    }
    // A stock movement of Quantidade (entry above zero) at Quando.
    void NovoMovimento(const QString& Produto, double Quantidade, TDateTime Quando,
                       const QString& Empresa = QStringLiteral("1")) {
        Executar(QStringLiteral("insert into movestoq (acodempresa, acodproduto, nqtdemov, atipomov, data_hora) "
                                "values (:e, :p, :q, :t, :d)"),
                 {{QStringLiteral("e"), Empresa},
                  {QStringLiteral("p"), Produto},
                  {QStringLiteral("q"), Quantidade},
                  {QStringLiteral("t"), Quantidade > 0 ? QStringLiteral("E") : QStringLiteral("S")},
                  {QStringLiteral("d"), QVariant::fromValue(Quando)}});
    }
    // Runs Task on the process-wide runner and waits for its handlers; the
    // message of its failure, or "".
    static QString Rodar(TCustomTask& Task) {
        QString erro;
        Task.SetOnError(nullptr, [&](TCustomTask&, const Exception& E) { erro = E.Message(); });
        GetBackgroundTaskRunner()->Run(&Task, false);
        GetBackgroundTaskRunner()->WaitAll();
        return erro;
    }
    QString Notificacoes() {
        return Linhas(QStringLiteral("select usuario_id, nome_notif, assunto, cast(conteudo as varchar(500)) "
                                     "from usuarios_notificacoes order by id"));
    }

    int FUltimoPedido = 0;
};
