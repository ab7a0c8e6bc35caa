// Page "tbsReformaTributaria" of the system settings dialog: the base rates
// of the new consumption taxes IBS (state and municipal) and CBS.
#pragma once

#include "uPaginaConfiguracoes.h"

class TNumEdit;

class TPaginaReformaTributaria : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaReformaTributaria(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    void GravarEmpresa() override;

    TNumEdit* edtAliqBaseIBSUF{};
    TNumEdit* edtAliqBaseIBSMun{};
    TNumEdit* edtAliqBaseCBS{};
};
