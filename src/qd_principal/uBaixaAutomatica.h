// Unit uBaixaAutomatica: the automatic settlement of overdue receivables that
// the main window offers each time it is shown: each open title due more
// than the configured number of days ago moves out of its customer's account
// into the company's settlement account and is marked paid.
#pragma once

#include <ztIBQuery.h>

#include <QString>
#include <QStringList>

class TBaixaAutomatica {
public:
    // On the shared connection (qryTitulos only reads).
    TBaixaAutomatica();

    // ATiposDoc trimmed, each letter between single quotes: "DB" gives
    // "'D'", "'B'"; blank text gives an empty list.
    static QStringList TiposDoc(const QString& ATiposDoc);

    // The whole step, when the company setting LBaixaAuto is on. The batch is
    // one unit of work: any error (an account refusing a movement, the
    // database) undoes every movement and title change of it and passes on.
    // Without a settlement account nothing is settled and the user is told.
    void Executar();

    TztIBQuery qryTitulos;

private:
    void AbrirTitulos();
    bool ContaBaixaExiste(const QVariant& ContaID);
    void Baixar(const QVariant& ContaID);
};
