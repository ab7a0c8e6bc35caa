// Page "tbsReformaTributaria" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaReformaTributaria : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaReformaTributaria(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
