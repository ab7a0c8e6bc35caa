// Page "tbsFaturamento" of the system settings dialog.
#pragma once

#include "uPaginaConfiguracoes.h"

class TPaginaFaturamento : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaFaturamento(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;
};
