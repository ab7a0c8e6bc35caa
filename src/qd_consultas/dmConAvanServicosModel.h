// Unit dmConAvanServicosModel: the service-order advanced query: the
// workshop's service orders and quotes (types "R" and "X") of the company at
// work with customer, payment, receptionist, technician, vehicle and
// situation; every value bound. Free of widgets.
#pragma once

#include "dmConAvanPedidosModel.h"

#include <QString>
#include <QVariant>

class TConAvanServicosModel : public TConAvanPedidosModel {
    Q_OBJECT
public:
    // Date kinds.
    enum { tdEmissao = 0, tdEntrega = 1, tdConclusao = 2, tdAceite = 3 };

    explicit TConAvanServicosModel(QObject* Owner = nullptr);

    int RecepcionistaID = 0, TecnicoID = 0;  // 0: no filter
    QVariant Situacao, Placa;                // one value; Null: no filter

    void LimparFiltros() override;

    static QString ObterNomeRecepcionista(int Codigo);
    static QString ObterNomeTecnico(int Codigo);
    static QString ObterDescricaoSituacao(int Codigo);

private:
    void MontarCondicoes() override;
    QString ColunaData() const override;
    void FormatarResultado(TDataSet& Dados) override;
};
