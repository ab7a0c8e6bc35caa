// Unit fmDlgParamRelFaturas: the parameters of the invoice listing, opened by
// "Imprimir Listagem" of the invoice screens: status, which date the period
// filters, a customer and a seller (F3 or the buttons search them), the
// order by seller and the period. Ok previews the listing.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <functional>
#include <memory>

class QCheckBox;
class QRadioButton;
class TSpeedButton;
class TfmePeriodo;
class TqrListagemFaturas;
class TztEdit;

class TfrmDlgParamRelFaturas : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelFaturas(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelFaturas() override;

    // Shows the dialog modally and frees it.
    static void Executar();

    // The listing with the dialog's choices, ready to show.
    std::unique_ptr<TqrListagemFaturas> PrepararRelatorio();
    // Ok: the listing on the station's report printer.
    void btnOkClick();

    QRadioButton* rbAberta{};
    QRadioButton* rbFinalizada{};
    QRadioButton* rbAmbos{};
    QRadioButton* rbAbertura{};
    QRadioButton* rbFinalizacao{};
    TztEdit* edtCodCliente{};
    TSpeedButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    TztEdit* edtCodVendedor{};
    TSpeedButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};
    QCheckBox* chkOrdenarVendedor{};
    TfmePeriodo* fmePeriodo1{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void PesquisarCliente();
    void PesquisarVendedor();
    void MostrarNomes();
};
