// Unit repMovimCxAnalit: the analytic movement of one register session: one
// line per group of movements with the same time, description, user and
// documents, with entry, exit and the running balance.
#pragma once

#include <repGenHeader.h>

class TQRBand;
class TQRLabel;

class TqrMovimCxAnalit : public TqrGenHeader {
public:
    TqrMovimCxAnalit();
    ~TqrMovimCxAnalit() override;
    static void Visualizar(int Caixa, int Sessao);

    int Caixa = 0, Sessao = 0;
    Currency Saldo() const { return FSaldo; }

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    TQRBand* qrbDetail{};
    TQRLabel *qrlPeriodo{}, *qrlCaixa{};
    Currency FSaldo, FEntradas, FSaidas;
};
