// Unit fmDlgParamRelComissaoVendedorCorretorGerente: the period, the sellers
// and brokers checked (all at first), an optional customer and an optional
// product group of the commission by seller, broker and manager.
#pragma once

#include <fmDlgParamRelPeriodo.h>

#include <memory>

class QCheckBox;
class QListWidget;
class QToolButton;
class TClientes;
class TProdClasses;
class TztEdit;

class TfrmDlgParamRelComissaoVendedorCorretorGerente : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelComissaoVendedorCorretorGerente(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelComissaoVendedorCorretorGerente() override;
    static void Abrir();

    QCheckBox* chkCliente{};
    TztEdit* edtCliente{};
    TztEdit* edtNomeCliente{};
    QToolButton* spdFindCliente{};
    QListWidget* ckbVendedores{};
    QListWidget* ckbCorretores{};
    QCheckBox* chkClasse{};
    TztEdit* edtCodClasse{};
    TztEdit* edtDescClasse{};
    QToolButton* spdFindClasse{};

    void edtClienteExit();
    void edtCodClasseExit();
    // 0 check all, 1 uncheck all, 2 invert.
    static void Marcar(QListWidget& Lista, int Comando);

protected:
    // EValidationError for a checked customer or group the registry lacks.
    void ObterParametros(QVariant& Parametros) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void PesquisarCliente();
    void PesquisarClasse();
    std::unique_ptr<TClientes> FClientes;
    std::unique_ptr<TProdClasses> FClasses;
};
