// Unit fmDlgPesquisaRcbFixos: "Pesquisa Recebimentos Fixos".
#pragma once

#include "fmDlgPesquisaFixos.h"

class TfrmDlgPesquisaRcbFixos : public TfrmDlgPesquisaFixos {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaRcbFixos(QWidget* Owner = nullptr);

    // On OK the chosen entry's id, description and customer, and true;
    // otherwise false and the outputs untouched.
    static bool Pesquisar(int& Codigo, QString& Descricao, int& ClienteID);
};
