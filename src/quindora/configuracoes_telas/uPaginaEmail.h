// Page "tbsEmail" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaEmail : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaEmail(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
