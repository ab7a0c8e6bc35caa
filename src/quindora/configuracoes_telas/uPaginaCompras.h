// Page "tbsCompras" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaCompras : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaCompras(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
