// Unit fmCadCupons_Desconto: the registry of the discount coupons: the
// customer, the kind and value, the order value, the reason and the due date.
// A coupon's code is made when it is first saved and never changes.
#pragma once

#include <fmCad2Flds.h>

class QLabel;
class TCupons_Desconto;
class TDBEdit;
class TDBMemo;
class TztDbValueCombobox;
class TztEdit;

class TfrmCadCupons_Desconto : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadCupons_Desconto(QWidget* Owner = nullptr);
    ~TfrmCadCupons_Desconto() override;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QLabel* lblCliente{};
    TDBEdit* edtCodCliente{};
    TSpeedButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    QLabel* lblTipo{};
    TztDbValueCombobox* cboTipo{};
    QLabel* lblValor{};
    TDBEdit* edtValor{};
    QLabel* lblValorPedido{};
    TDBEdit* edtValorPedido{};
    QLabel* lblJustificativa{};
    TDBEdit* edtJustificativa{};
    QLabel* lblDataVencto{};
    TDBEdit* edtDataVencto{};

    TCupons_Desconto* Cupons() const { return FCupons; }

protected:
    void FormCreate() override;

    void Incluir() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void spdFindClienteClick();
    void DSDadosDataChange(TField* Field);

private:
    void CriarComponentes();
    // The query right, unless a new coupon is being typed.
    void ExigirConsulta() const;
    TCupons_Desconto* FCupons = nullptr;  // owned by the form
};
