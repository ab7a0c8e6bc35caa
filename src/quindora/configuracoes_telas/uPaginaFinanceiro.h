// Page "tbsFinanceiro" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaFinanceiro : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaFinanceiro(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
