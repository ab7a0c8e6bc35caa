// Unit repContasAReceberVencto: the titles the console's last search selects,
// grouped by due date, with nominal and paid values, a total per due date and
// a grand total.
#pragma once

#include "uCriteriosTitulos.h"

#include "repCustomReceber.h"

#include <QVariant>

class TqrContasAReceberVencto : public TqrCustomReceber {
public:
    TqrContasAReceberVencto();

    // Inicio and Fim: the period's ends, Null when its box is not ticked;
    // Ordem: the console's order (its terms on other joins are left out).
    // Previews on the station's report printer and frees the report.
    static void Imprimir(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                         const QString& Ordem);
    void MontarConsulta(const QVariant& Inicio, const QVariant& Fim, const TCriteriosTitulos& Criterios,
                        const QString& Ordem);

    // The captions and the holder's name column of a list by due date of
    // another kind of titles: the twelve column titles, the title of the due
    // date, the date's and the grand total's labels.
    struct TTextosVencto {
        const char* Titulo;
        const char* Colunas[12];
        const char* Vencimento;
        const char* Total;
        const char* TotalGeral;
        const char* CampoNome;
    };

protected:
    explicit TqrContasAReceberVencto(const TTextosVencto& Textos);

private:
    void CriarComponentes(const TTextosVencto& Textos);
};
