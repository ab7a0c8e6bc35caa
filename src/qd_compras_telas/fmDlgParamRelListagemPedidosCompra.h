// Unit fmDlgParamRelListagemPedidosCompra: "Listagem de Pedidos de Compra":
// the period, the statuses, the supplier and the order of the listing; OK
// runs it and the dialog stays for another run.
#pragma once

#include <fmDlgParamRelPeriodo.h>

#include <memory>

class IBundle;
using IBundlePtr = std::shared_ptr<IBundle>;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TztEdit;

class TfrmDlgParamRelListagemPedidosCompra : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelListagemPedidosCompra(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelListagemPedidosCompra() override;

    static void Exibir();

    // The listing's filters as OK hands them on; EValidationError when a
    // ticked filter has no value.
    IBundlePtr Filtros();
    void Executar() override;

    // Leaving the code: the supplier's name, "(NÃO CADASTRADO)" or nothing.
    void edtCodFornecedorExit();
    void spdFindFornecedorClick();

    QCheckBox* chkStatus{};
    QListWidget* lstStatus{};
    QCheckBox* chkFornecedor{};
    TztEdit* edtCodFornecedor{};
    QToolButton* spdFindFornecedor{};
    TztEdit* edtNomeFornecedor{};
    QComboBox* cboOrdem{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void PesquisarFornecedor();
};
