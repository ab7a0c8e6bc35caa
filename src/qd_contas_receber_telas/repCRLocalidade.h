// Unit repCRLocalidade: the open receivables of the current company by city,
// district and customer (a customer's second address wins over the first),
// each title with what is open today, the customer's subtotal and the grand
// total; every filter reaches the query bound.
#pragma once

#include "repCustomReceber.h"

#include <Currency.h>
#include <DateUtils.h>

#include <QString>

struct TParamRelCRLocalidade {
    enum TTipoData { tdEmissao = 0, tdVencimento = 1 };
    TTipoData TipoData = tdVencimento;
    TDateTime DataIni, DataFin;  // whole days
    QString UF;                  // empty: every state
    QString Bairro, Cidade;      // empty: not filtered; a prefix otherwise
};

class TqrCRLocalidade : public TqrCustomReceber {
public:
    TqrCRLocalidade();

    void MontarConsulta(const TParamRelCRLocalidade& Parametros);
    // Previews on the station's report printer and frees the report.
    static void Imprimir(const TParamRelCRLocalidade& Parametros);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarComponentes();
    TQRLabel* qrlSubTotal{};
    TQRLabel* qrlTotal{};
    Currency FAberto, FSubTotal, FTotal;
};
