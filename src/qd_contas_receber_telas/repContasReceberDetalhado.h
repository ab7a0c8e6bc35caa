// Unit repContasReceberDetalhado: the open titles the console's last search
// selects, one line each, with the value still open as of the print date and
// its total.
#pragma once

#include "uCriteriosTitulos.h"

#include "repCustomReceber.h"

#include <Currency.h>

#include <QVariant>

class TqrContasReceberDetalhado : public TqrCustomReceber {
public:
    TqrContasReceberDetalhado();

    // As TqrContasAReceberVencto::Imprimir; only open titles are listed.
    // The computed columns of the current row, by its status: an open
    // title's days late, interest, fine and open value as of today; a settled
    // one's days between payment and due date and the amounts it was settled
    // with; anything else zeros.
    struct TValores {
        int DiasAtraso = 0;
        Currency Juros, Multa, EmAberto;
    };
    static TValores ValoresDoRegistro(TDataSet& Dados);

    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                         const QString& Ordem);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                        const QString& Ordem);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarComponentes();
    TQRLabel* qrlTotal{};
    TValores FLinha;
    Currency FTotal;
};
