// Page "tbsPreferencias" of the system settings dialog: the Enter key, the
// cashier roll-receipt lines (a hidden group whose values still go back at
// every save) and the captions of the two user prices of the product registry.
#pragma once

#include "uPaginaConfiguracoes.h"

#include <array>

class QGroupBox;
class TztCheckBox;
class TztEdit;

class TPaginaPreferencias : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaPreferencias(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
    void GravarEstacao(TLocalConfig& Local) override;

    TztCheckBox* chkUseEnter{};
    QGroupBox* grpCaixa{};
    TztEdit* edtQtdLinhasAvancar{};
    std::array<TztEdit*, 8> edtLinhaCom{};  // edtLinhaCom1 to edtLinhaCom8
    TztEdit* edtTituloPrecoProdUsuario1{};
    TztEdit* edtTituloPrecoProdUsuario2{};
};
