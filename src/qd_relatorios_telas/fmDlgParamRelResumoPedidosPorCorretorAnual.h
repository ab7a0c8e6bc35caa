// Unit fmDlgParamRelResumoPedidosPorCorretorAnual: "Resumo de Pedidos por
// Corretor - Anual": the order type, the statuses (none checked: every
// status but cancelled), the invoicing status, the year and optionally one
// broker, handed to the report as [type, statuses, invoicing, year, broker],
// each Null when not chosen. Ok runs the report and leaves the dialog open.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TVendedores;
class TztEdit;

class TfrmDlgParamRelResumoPedidosPorCorretorAnual : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelResumoPedidosPorCorretorAnual(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelResumoPedidosPorCorretorAnual() override;
    static void Abrir();

    // What Ok hands the parameters to; the report by default.
    std::function<void(const QVariant& Parametros)> Executor;

    // EValidationError "Erro: Informe um código de corretor válido e tente
    // novamente." when "Corretor" is checked with code 0.
    void ObterParametros(QVariant& Parametros);
    void btnOkClick();
    void edtCorretorExit();
    void PesquisarCorretor();

    QComboBox* cbxTipo{};
    QListWidget* ckbStatus{};
    QComboBox* cbxStatusFat{};
    TztEdit* edtAno{};
    QCheckBox* chkCorretor{};
    TztEdit* edtCorretor{};
    QToolButton* spdFindCorretor{};
    TztEdit* edtNomeCorretor{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    std::unique_ptr<TVendedores> FVendedores;
};
