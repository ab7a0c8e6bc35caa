// Unit uConsultaVendedores: the conditions of the seller and broker query,
// built without widgets. Every typed text is a bound value, so an apostrophe
// in a name is searched for like any other letter.
#pragma once

#include <uCondicoesNotas.h>

#include <QString>

// The search as the user set it.
struct TFiltroConVendedores {
    enum { PorCodigo, PorNome, PorApelido };
    bool Avancada = false;  // the "Avançada" page is the active one
    // "Simples"
    int Campo = PorNome;
    QString Procura;
    bool Semelhantes = true;  // "Listar semelhantes*"
    bool NoResultado = false;  // "Procurar dentro do resultado"
    // "Avançada"
    bool Tipo = false;
    int IndiceTipo = 0;  // Vendedor, Corretor
    bool Bairro = false;
    QString TextoBairro;
    bool Aniversario = false;
    int Dia = 0;  // 0: every day of the month
    int Mes = 1;  // 1 to 12
};

// The conditions after a search: the advanced page replaces them; the simple
// page replaces them too, unless it searches within the result, when the new
// condition narrows the previous ones.
void MontarCriteriosConVendedores(const TFiltroConVendedores& Filtro, TCondicoesNotas& Criterios);
// The ordering after a click on the title of Campo's column: the field name,
// then the same name descending when it already was.
QString OrdemTituloConVendedores(const QString& Campo, const QString& OrdemAtual);
