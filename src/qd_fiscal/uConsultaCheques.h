// Unit uConsultaCheques: the statement of the cheque query
// (TfrmConAvanCheques) over the receivable titles of kind 'C', and the
// colour of a cheque's row. Free of widgets, so both run headless; every
// typed value reaches the statement as a criteria value.
#pragma once

#include <DataSetModel.h>
#include <SysUtils.h>
#include <uCriteriaImpl.h>

#include <QString>
#include <QVariant>

struct TFiltrosConCheques {
    // Items of "Tipo de Data", in the list's order.
    enum TTipoData { tdBaixa, tdEmissao, tdVencimento, tdVencimentoReal };
    // Items of "Status".
    enum TStatus { stAberto, stBaixado, stCancelado };

    int TipoData = tdEmissao;
    TDateTime Inicio, Fim;  // the period always applies
    bool Cliente = false;
    QString CodCliente;
    bool Documento = false;
    QString TextoDocumento;
    bool Emitente = false;
    QString CodEmitente;
    bool Numero = false;
    QString NumCheque;
    bool Banco = false;
    QString CodBanco;
    bool Agencia = false;
    QString NumAgencia;
    bool Conta = false;
    QString NumConta;
    bool Status = false;
    int StatusEscolhido = stAberto;
};

// The conditions in the screen's order. A ticked customer or issuer code that
// is no number raises uAppCore::EValidationError naming the filter.
ICriteriaPtr CriteriaConCheques(const TFiltrosConCheques& Filtros);
QString SQLConCheques(const ICriteria& Criteria);

// A cheque row's cell colours, first match wins: cancelled white on light
// red, settled green, overdue red, due today blue, otherwise the grid's own.
TCellStyle EstiloCheque(const QString& Status, const QVariant& VenctoReal, TDateTime Hoje);
