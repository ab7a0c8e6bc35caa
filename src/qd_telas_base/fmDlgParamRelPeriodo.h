// Unit fmDlgParamRelPeriodo: the period dialog of the reports. Ok hands the
// period (whole days) and the descendant's extra parameters to the executor
// the caller chose, and the dialog stays open for another run.
#pragma once

#include "fmDlgOkCancelHelpApp.h"

#include <uAppCoreValores.h>

#include <QVariant>

#include <functional>

class TfmePeriodo;

// Raises EValidationError with the focus on Periodo when its end comes
// before its start: a reversed period selects nothing. A missing date passes.
void RecusarPeriodoInvertido(TfmePeriodo& Periodo);

class TfrmDlgParamRelPeriodo : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    using TExecutor = std::function<void(IPeriodoPtr Periodo, const QVariant& Parametros)>;

    explicit TfrmDlgParamRelPeriodo(QWidget* Owner = nullptr);

    void DefinirExecutor(TExecutor Executor) { FExecutor = std::move(Executor); }
    // Without an executor nothing happens; a period whose end comes before
    // its start raises EValidationError and runs nothing; errors reach the caller.
    virtual void Executar();

protected:
    // The extra parameters; none here, so they stay Null.
    virtual void ObterParametros(QVariant& Parametros) {}
    void btnOkClick();

    TfmePeriodo* fmePeriodo1{};

private:
    TExecutor FExecutor;
};
