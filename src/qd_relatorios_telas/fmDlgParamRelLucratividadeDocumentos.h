// Unit fmDlgParamRelLucratividadeDocumentos: the dialogs of the profitability
// reports. "Lucratividade das Vendas": the report type, customer, seller,
// model and document, order and product, as the seven-element array
// uLucratividadeDocumentos reads; "Lucratividade das Pedidos": customer,
// order and product, as its three-element array. F3 opens the search of the
// focused code.
#pragma once

#include <fmDlgParamRelPeriodo.h>

class QComboBox;
class QGridLayout;
class QToolButton;
class TztEdit;

// What both dialogs ask: the customer, the order by type and number and
// the product, each code with its search and the name it finds.
class TfrmDlgParamRelCustomLucratividade : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    TztEdit* edtCodParticipante{};
    TztEdit* edtNomeParticipante{};
    QToolButton* spdFindParticipante{};
    QComboBox* cboTipoPedido{};
    TztEdit* edtNumPedido{};
    QToolButton* spdFindPedido{};
    TztEdit* edtCodigoProduto{};
    TztEdit* edtDescricaoProd{};
    QToolButton* spdFindProduto{};

    void edtCodParticipanteExit();
    void edtCodigoProdutoExit();
    void PesquisarParticipante();
    void PesquisarPedido();
    void PesquisarProduto();

protected:
    explicit TfrmDlgParamRelCustomLucratividade(QWidget* Owner);
    // TiposPedido: the combo's order-type codes, "" for "(Todos)".
    void CriarCampos(QGridLayout& Grade, int& Linha, bool ComVendedor, const QStringList& Rotulos,
                     const QStringList& TiposPedido);
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // Customer code above zero, else Null.
    QVariant Cliente() const;
    // The chosen type's order of the typed number; Null without either or
    // when there is no such order.
    QVariant Pedido() const;
    QVariant Produto() const;  // the code the last look-up found

    TztEdit* edtCodVendedor{};
    TztEdit* edtNomeVendedor{};
    QToolButton* spdFindVendedor{};

private:
    QStringList FTiposPedido;
    QString FProduto;
};

class TfrmDlgParamRelLucratividadeVendas : public TfrmDlgParamRelCustomLucratividade {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelLucratividadeVendas(QWidget* Owner = nullptr);

    using TfrmDlgParamRelCustomLucratividade::edtCodVendedor;
    using TfrmDlgParamRelCustomLucratividade::edtNomeVendedor;
    QComboBox* cboTipoRel{};
    QComboBox* cboModelo{};
    TztEdit* edtNumDoc{};

    void cboModeloChange();

protected:
    void ObterParametros(QVariant& Parametros) override;
};

class TfrmDlgParamRelLucratividadePedidos : public TfrmDlgParamRelCustomLucratividade {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelLucratividadePedidos(QWidget* Owner = nullptr);
    // The dialog with the orders report as its executor, shown modally.
    static void Abrir();

protected:
    void ObterParametros(QVariant& Parametros) override;
};
