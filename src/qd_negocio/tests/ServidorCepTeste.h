// The postal-code web service of the look-up tests: the shared fake web
// server giving every request one fixed answer and counting the connections.
#pragma once

#include <QdServidorHttp.h>

#include <QByteArray>
#include <QString>

class TServidorCepTeste {
public:
    // Corpo is the JSON answer; Status the HTTP status line's tail.
    explicit TServidorCepTeste(const QByteArray& Corpo, const QByteArray& Status = "200 OK") {
        FServidor.RespostaPadrao(QdTeste::TRespostaHttp::Json(Status.split(' ').value(0).toInt(), Corpo));
    }

    QString Endereco() const { return FServidor.Endereco(); }
    int Conexoes() const { return FServidor.Conexoes(); }

private:
    QdTeste::TServidorHttp FServidor;
};
