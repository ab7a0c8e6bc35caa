// Unit uDiarioFinanceiro: the posting lines of a period of the current
// company with their debited and credited accounts, for the daily financial
// movement (by the day they occurred) and the conference of launches (by
// the day they were typed or occurred). A line whose account is missing
// keeps its empty code and name.
#pragma once

#include <Currency.h>
#include <System.h>

#include <QString>

#include <vector>

struct TLinhaDiario {
    TDateTime Ocorrencia;  // the moment it occurred
    TDateTime Digitacao;   // the moment it was typed
    QString Descricao;
    Currency Valor;
    QString Credito, ContaCred;  // code and name of the credited account
    QString Debito, ContaDeb;
};

enum class TDataDiario { Digitacao, Ocorrencia };

struct TDiarioFinanceiro {
    // By the moment chosen, then transaction and line; the whole days
    // DataIni to DataFim.
    static std::vector<TLinhaDiario> Ler(TDateTime DataIni, TDateTime DataFim, TDataDiario Data);
};
