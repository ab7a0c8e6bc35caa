// Unit fmDlgPesquisaFaturaComissoes: the search of the commission invoices by
// number, seller code or seller name; closed and holding invoices only when
// the station asks for them.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class QCheckBox;

class TfrmDlgPesquisaFaturaComissoes : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    enum { CampoNumero, CampoCodigoVendedor, CampoNomeVendedor };

    explicit TfrmDlgPesquisaFaturaComissoes(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaFaturaComissoes() override;

    // Resultado is always a new bundle; on Ok it holds "numero" (text) and
    // "id" (integer), and the result is true.
    static bool Pesquisar(IBundlePtr& Resultado);

    QCheckBox* chkExibirFechadas{};
    QCheckBox* chkExibirParcelamento{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;
};
