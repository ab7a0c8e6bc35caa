// Unit fmDlgParamRelComissoesPorPedidosAnalitico: "Comissão dos Vendedores
// por Pedidos - Analítico": the period, an optional seller, the order types
// (all checked at first) and whether the returns' details print. The
// orders-summary dialog's status and type choices stay hidden.
#pragma once

#include "fmDlgParamRelResumoPedidos.h"

class QCheckBox;
class QListWidget;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelComissoesPorPedidosAnalitico : public TfrmDlgParamRelResumoPedidos {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissoesPorPedidosAnalitico(QWidget* Owner = nullptr);
    static void Abrir();

    TztEdit* edtCodVendedor{};
    TztEdit* edtNomeVendedor{};
    QToolButton* spdFindVendedor{};
    QListWidget* clbTipo{};
    QCheckBox* chkExibirDetalhes{};

    // 0 check all, 1 uncheck all, 2 invert.
    void MarcarItens(int Comando);
    void edtCodVendedorExit();

protected:
    void PreencherStatus() override {}
    // ["'V','P',...", seller or Null, its name or Null, details]; no type
    // checked: EValidationError.
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void PesquisarVendedor();
};
