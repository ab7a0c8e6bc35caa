// Unit repListagemPermissoes: the effective rights of one user (its own, its
// groups', or every right for code 0), one row per permission with an "X" for
// each right held.
#pragma once

#include <repCustomListagem.h>

#include <DBClient.h>

class TqrListagemPermissoes : public TqrCustomListagem {
public:
    TqrListagemPermissoes();

    // Fills the rows of user Codigo; false when there is no such user.
    bool CarregarUsuario(int Codigo);
    // Previews the listing of user Codigo and frees it.
    static void Visualizar(int Codigo);

    TClientDataSet cdsDados;

protected:
    // The rows are cdsDados's, not qryDados's: the base would refuse to print.
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TQRLabel* qrlUsuario{};

private:
    int FCodigo = 0;
    QString FNome;
};
