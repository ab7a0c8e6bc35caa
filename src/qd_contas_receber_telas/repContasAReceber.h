// Unit repContasAReceber: the receivables report of the console ("CONTAS A
// RECEBER": the open titles its last search selects, in its order) and the
// titles-by-customer listing ("LISTAGEM DE TITULOS POR CLIENTE", by customer
// name, with each customer's subtotal).
#pragma once

#include "uCriteriosTitulos.h"

#include "repCustomReceber.h"

#include <Currency.h>

#include <QVariant>

class TqrContasAReceber : public TqrCustomReceber {
public:
    TqrContasAReceber();

    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                         const QString& Ordem);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                        const QString& Ordem);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarComponentes();
    TQRLabel* qrlTotal{};
    Currency FAberto, FTotal;
};

class TqrTitulosPorCliente : public TqrCustomReceber {
public:
    TqrTitulosPorCliente();

    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    void CriarComponentes();
    TQRLabel* qrlSubTotal{};
    TQRLabel* qrlTotal{};
    Currency FAberto, FSubTotal, FTotal;
};
