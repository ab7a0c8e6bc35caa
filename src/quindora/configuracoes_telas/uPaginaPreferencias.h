// Page "tbsPreferencias" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaPreferencias : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaPreferencias(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
