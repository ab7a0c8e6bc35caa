// Unit repFichaFornecedor: the record sheet of one supplier ("FICHA DO
// FORNECEDOR"): the registration data, the purchase totals and the purchases
// of the last six months. Reads only.
#pragma once

#include "repFichaCliente.h"

#include <repGenHeader.h>

#include <QStringList>

class TqrFichaFornecedor : public TqrGenHeader {
public:
    TqrFichaFornecedor();
    ~TqrFichaFornecedor() override;

    // Previewed on the station's report printer, then freed.
    static void Visualizar(int CodFornecedor);

    int CodFornecedor = 0;

    // The purchase notes per month in [dt_ini, dt_fin], newest first.
    static QString SqlMeses();

    TQRMemo* qrmMeses{};
    TQRMemo* qrmValoresMeses{};

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void DetailBand1BeforePrint();
    void ChildHistoricoBeforePrint();

    TztIBQuery qryTotais;
    TztIBQuery qryMeses;

private:
    void CriarCadastro();
    void CriarHistorico();

    TQRBand* DetailBand1{};
    TQRBand* ChildHistorico{};
    TCadastroFicha FCadastro;
    // The value labels of the registration data, by column name.
    QList<QPair<QString, TQRLabel*>> FCampos;
    // Last purchase's date, the largest and the smallest purchase.
    QList<TQRLabel*> FCompras;
};
