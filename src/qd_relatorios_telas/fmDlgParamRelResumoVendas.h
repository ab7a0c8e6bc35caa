// Unit fmDlgParamRelResumoVendas: "Resumo de Vendas": the period, and
// optionally one seller and one broker, each checked against the seller
// registry before the summary runs. The summary gets [seller code, broker
// code] as typed, Null for a box left unchecked.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelResumoVendas : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoVendas(QWidget* Owner = nullptr);

    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    QToolButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};
    QCheckBox* chkCorretor{};
    TztEdit* edtCodCorretor{};
    QToolButton* spdFindCorretor{};
    TztEdit* edtNomeCorretor{};

protected:
    // Raises EValidationError for a checked code the registry lacks.
    void ObterParametros(QVariant& Parametros) override;

private:
    void CriarComponentes();
    // A checked box's code: its name looked up; Null when unchecked.
    QVariant Codigo(QCheckBox* Marcado, TztEdit* Codigo, TztEdit* Nome, const QString& Erro);
};
