// Page "tbsGeral" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaGeral : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaGeral(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
