// Unit repContasAPagar: the payables list of the console ("CONTAS A PAGAR"):
// one line a title of the console's last search, in the order chosen by its
// column titles, with what it owes and what was paid, and the totals of the
// listing. It reads the payables of the current company that the console's
// own query selects, so a condition on any of the console's joins (note,
// category, account) works here too.
#pragma once

#include <repTitulos.h>
#include <uCriteriosTitulos.h>

#include <QVariant>

// The report's query: the payables with their supplier and the joins the
// console's order may name (note n, category ct, account cnt), restricted to
// the company's titles of the search; Ordem's terms on other tables are left out.
QString ConsultaRelatorioPagar(const TCriteriosTitulos& Criterios, const QString& Ordem, const QString& OrdemFixa = {});

class TqrContasAPagar : public TqrTitulos {
public:
    TqrContasAPagar();

    // Inicio and Fim: the console's ticked date boxes (Null when unticked);
    // TotalNominal: the sum of the face values printed (the console's status
    // filter "Aberto + Baixados"). Previews and frees the report.
    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                         const QString& Ordem, bool TotalNominal);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                        const QString& Ordem, bool TotalNominal);

private:
    void CriarComponentes();
    // Nominal + interest + fine - discount, from the stored columns.
    Currency APagar();
};
