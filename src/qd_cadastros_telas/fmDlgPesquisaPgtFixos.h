// Unit fmDlgPesquisaPgtFixos: "Pesquisa Pagamentos Fixos".
#pragma once

#include "fmDlgPesquisaFixos.h"

#include <uAppCore.h>

class TfrmDlgPesquisaPgtFixos : public TfrmDlgPesquisaFixos {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaPgtFixos(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on OK it holds the entry's "codigo" and
    // "descricao" and the answer is true.
    static bool Pesquisar(IBundlePtr& Dados);
};
