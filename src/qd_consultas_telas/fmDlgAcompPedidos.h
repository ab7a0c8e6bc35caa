// Unit fmDlgAcompPedidos: one step of a sales order's separation and
// conference: the status the step needs, the user who may close it, and the
// step written by the order's rules.
#pragma once

#include "fmCustomAcompPedidos.h"

class TfrmDlgAcompPedidos : public TfrmCustomAcompPedidos {
    Q_OBJECT
public:
    enum {
        etIniciarSeparacao = uAcompPedidos::etIniciarSeparacao,
        etFinalizarSeparacao = uAcompPedidos::etFinalizarSeparacao,
        etIniciarConferencia = uAcompPedidos::etIniciarConferencia,
        etFinalizarConferencia = uAcompPedidos::etFinalizarConferencia
    };

    TfrmDlgAcompPedidos(QWidget* Owner, int Etapa);
    explicit TfrmDlgAcompPedidos(QWidget* Owner = nullptr) : TfrmDlgAcompPedidos(Owner, etIniciarSeparacao) {}

    // The dialog of Etapa, with Numero typed in unless it is -1, modal.
    static void Executar(int Etapa, int Numero);

    int Etapa() const { return int(FEtapa); }
    // The step written and the dialog closed; a refusal of the rules keeps it
    // open with what was typed.
    void btnOkClick() override;

protected:
    void ValidarStatus() override;
    void ValidarUsuario() override;

private:
    uAcompPedidos::TEtapa FEtapa;
};
