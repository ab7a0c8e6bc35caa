// Page "tbsCustomizacao" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaCustomizacao : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaCustomizacao(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
