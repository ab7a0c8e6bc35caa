// Unit uConsultaFornecedores: the supplier console's statement and the
// conditions of its filters, every typed value bound as a parameter (the
// console and its bench share them).
#pragma once

#include <uCondicoesNotas.h>

#include <QString>

class TztIBQuery;

// The filters of the console as the user set them.
struct TFiltroConFornecedores {
    enum { PorCodigo, PorRazaoSocial, PorFantasia, PorEndereco, PorCNPJ };
    int Campo = PorRazaoSocial;
    QString Procura;
    int Inativos = 0;  // 0 all, 1 active only, 2 inactive only
    bool Classe = false;
    int CodClasse = 0;
    bool Subclasse = false;
    int CodSubclasse = 0;
    bool TipoCadastro = false;
    int IndiceTipoCadastro = 0;  // Fornecedor, Fabricante, Representante, Transportador
    bool TipoPessoa = false;
    int IndiceTipoPessoa = 1;  // Física, Jurídica
};

// The widths of the columns searched (table FORNECEDOR).
constexpr int LarguraRazaoSocial = 55, LarguraFantasia = 30, LarguraEndereco = 50, LarguraCNPJ = 18;

extern const char* const CamposConFornecedores;
extern const char* const TabelasConFornecedores;

// A code that is no whole number, or a text longer than its column, finds no
// row rather than reaching the database as a value it would refuse.
TCondicoesNotas MontarCriteriosConFornecedores(const TFiltroConFornecedores& Filtro);
// The ORDER BY after a click on the title of Campo's column.
QString OrdemTituloConFornecedores(const QString& Campo, const QString& OrdemAtual);
// Adds the conditions to the query, rebuilds it and binds their values.
void AplicarCriteriosConFornecedores(TztIBQuery& Query, const TCondicoesNotas& Criterios);
