// Unit dmEstacoes: the workstations registered in table estacoes, and the
// start-up check that this station has a row tied to a sector.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

class TEstacoes : public TDataSetBizObj {
    Q_OBJECT
public:
    explicit TEstacoes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());

    // Key is taken as an integer; a Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Both arguments are ignored: every station is listed.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;

    // Raises EOperacaoInvalida when station Id has no row or the row has no
    // sector. Runs on the process-wide connection.
    static void VerificarEstacao(int Id);
};
