// Unit uConsultaLancFinanceiros: the statement behind "Consulta de Lançamentos
// Financeiros": one row per entry of a ledger transaction of the company in
// use, the debited account shown as the origin and the credited one as the
// destination. Every typed value reaches the database as a bound parameter.
#pragma once

#include <Currency.h>
#include <System.h>
#include <uCondicoesNotas.h>

#include <QString>

class TztIBQuery;

// Items of the field list of the simple search, in the list's order.
enum TCampoLancFinanceiros { clfCodigo, clfContaOrigem, clfContaDestino, clfValor, clfObservacao };

// Items of the comparison lists of the date and value filters.
enum TOperadorLancFinanceiros { olfIgual, olfMaior, olfMenor, olfMaiorIgual, olfMenorIgual, olfDiferente, olfEntre };

struct TFiltroDataLancFinanceiros {
    bool Ativo = false;
    int Operador = olfEntre;
    TDateTime Inicio, Fim;
};

struct TFiltroAvancadoLancFinanceiros {
    int Campo = clfCodigo;
    QString Texto;  // applied when not blank
    bool ContaOrigem = false;
    QString CodContaOrigem;
    bool ContaDestino = false;
    QString CodContaDestino;
    bool Observacao = false;
    QString TextoObservacao;
    TFiltroDataLancFinanceiros Ocorrencia, Transacao;
    bool Valor = false;
    int OperadorValor = olfEntre;
    Currency ValorInicial, ValorFinal;
};

class TConsultaLancFinanceiros {
public:
    static const char* const Campos;
    static const char* const Tabelas;
    static const char* const CamposContagem;
    static const char* const Ordem;

    // Starts empty: the single condition no row meets.
    explicit TConsultaLancFinanceiros(int Empresa);

    int Empresa() const { return FEmpresa; }
    void Limpar();
    // A code search needs a text; the screen warns instead of searching.
    static bool FaltaTexto(int Campo, const QString& Texto);
    // Semelhantes: prefix match instead of equality (the code is always
    // equal). DentroDoResultado keeps the conditions already there.
    void PesquisaSimples(int Campo, const QString& Texto, bool Semelhantes, bool DentroDoResultado);
    // Always starts again from nothing.
    void PesquisaAvancada(const TFiltroAvancadoLancFinanceiros& Filtro);

    // The company's condition first, then the search's.
    TCondicoesNotas Condicoes() const;
    // Puts the clauses and conditions into the query and binds the values;
    // the count query takes CamposContagem and no order.
    void Aplicar(TztIBQuery& Query, bool Contagem = false) const;

private:
    void Texto(int Campo, const QString& Texto, bool Semelhantes);
    void Comparar(const QString& Coluna, int Operador, const QVariant& Inicio, const QVariant& Fim);
    void Semelhante(const QString& Coluna, const QString& Texto);
    void Igual(const QString& Coluna, const QVariant& Valor);
    QString NovoParametro(const QVariant& Valor);

    int FEmpresa;
    TCondicoesNotas FCondicoes;
    int FParametros = 0;
};
