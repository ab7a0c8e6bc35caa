// The fixture of the tests that write through the Firebird components: a
// template copy with an order table, its items and a customer table, a
// database component on it and its default transaction.
#pragma once

#include <IBDatabase.h>
#include <QdFixtureBanco.h>

#include <QString>
#include <QStringList>

class TIBBancoTest : public QdFixtureBanco {
protected:
    TIBBancoTest() {
        Executar(QStringLiteral(R"(create table ENCOMENDAS (
  ID integer not null primary key,
  CLIENTE varchar(40) character set ISO8859_1,
  TOTAL numeric(15,2),
  MODIFY integer default 0 not null,
  OBS varchar(40) character set ISO8859_1))"));
        Executar(QStringLiteral(R"(create table ITENS (
  PEDIDO_ID integer not null references ENCOMENDAS (ID),
  ITEM integer not null,
  PRODUTO varchar(20) character set ISO8859_1 not null,
  QTDE integer,
  constraint PK_ITENS primary key (PEDIDO_ID, ITEM)))"));
        Executar(QStringLiteral("create sequence GEN_PEDIDOS"));
        Database.SetDatabaseName(CaminhoBanco());
        Database.Params().Add(QStringLiteral("user_name=QUINDORA"));
        Transacao.SetDefaultDatabase(&Database);
        Database.SetDefaultTransaction(&Transacao);
    }

    void NovoPedido(int Id, const QString& Cliente, const QString& Obs = {}) {
        Executar(QStringLiteral("insert into ENCOMENDAS (ID, CLIENTE, TOTAL, OBS) values (:id, :cliente, 10, :obs)"),
                 {{"id", Id}, {"cliente", Cliente}, {"obs", Obs.isEmpty() ? QVariant() : QVariant(Obs)}});
    }
    void NovoItem(int Pedido, int Item, const QString& Produto) {
        Executar(QStringLiteral("insert into ITENS (PEDIDO_ID, ITEM, PRODUTO) values (:p, :i, :prod)"),
                 {{"p", Pedido}, {"i", Item}, {"prod", Produto}});
    }
    // What another station reads: committed rows as "ID:CLIENTE:MODIFY:OBS".
    QString PedidosGravados() {
        QStringList out;
        for (const fb::Row& r : Consultar(QStringLiteral("select ID, CLIENTE, MODIFY, OBS from ENCOMENDAS order by ID")))
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(r[0].toInt())
                       .arg(r[1].toString())
                       .arg(r[2].toInt())
                       .arg(r[3].toString());
        return out.join(u';');
    }
    QString ItensGravados() {
        QStringList out;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select PEDIDO_ID, ITEM, PRODUTO from ITENS order by PEDIDO_ID, ITEM")))
            out << QStringLiteral("%1/%2:%3").arg(r[0].toInt()).arg(r[1].toInt()).arg(r[2].toString());
        return out.join(u';');
    }

    TIBDatabase Database;
    TIBTransaction Transacao;
};
