// Unit fmDlgPesquisaFaturas: the search of the invoices by number, emission
// date or customer name, open, finalised or both; receivable and payable
// invoices alike.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class QGroupBox;
class QRadioButton;

class TfrmDlgPesquisaFaturas : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaFaturas(QWidget* Owner = nullptr);

    // On OK: true, and Dados holds "documento", "nome", "data_emissao" (as
    // text) and "cliente_id" of the chosen invoice.
    static bool Pesquisar(IBundlePtr& Dados);

    enum { CampoDocumento = 0, CampoDataEmissao = 1, CampoNomeCliente = 2 };
    QGroupBox* rgpStatus{};
    QRadioButton* rbAberta{};
    QRadioButton* rbFinalizada{};
    QRadioButton* rbAmbos{};

protected:
    void MontarSQL() override;
    void FormShow() override;
    // The typed criterion of the chosen search field over faturas o; the
    // name field searches ColunaNome.
    void AplicarCriterio(const QString& ColunaNome);
};
