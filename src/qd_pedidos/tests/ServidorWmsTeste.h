// The WMS server of these tests: the shared fake web server answering each
// request with the next scripted answer (a 500 past the last) and keeping
// what it was asked.
#pragma once

#include <QdServidorHttp.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TServidorWmsTeste {
public:
    struct TResposta {
        QByteArray Status = "200 OK";
        QByteArray Corpo;
        QByteArray Tipo = "application/json; charset=utf-8";
    };

    explicit TServidorWmsTeste(const QList<TResposta>& Respostas) {
        for (const TResposta& r : Respostas) FServidor.Enfileirar({r.Status.split(' ').value(0).toInt(), r.Corpo, r.Tipo});
        FServidor.RespostaPadrao({500, {}, {}});
    }

    QString Endereco() const { return FServidor.Endereco(); }
    // Each request as "METHOD target body", in arrival order.
    QStringList Pedidos() const { return FServidor.Resumos(); }
    // The x-api-key header of every request, joined by ";".
    QString Chaves() const {
        QStringList chaves;
        for (const QdTeste::TPedidoHttp& p : FServidor.Pedidos()) chaves << QString::fromUtf8(p.Cabecalho("x-api-key"));
        return chaves.join(u';');
    }

private:
    QdTeste::TServidorHttp FServidor;
};
