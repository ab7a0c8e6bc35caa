// Page "tbsVendas" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaVendas : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaVendas(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
