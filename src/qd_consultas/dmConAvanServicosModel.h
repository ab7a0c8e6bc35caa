// Unit dmConAvanServicosModel: the service-order advanced query: the
// workshop's service orders and quotes (types "R" and "X") of the company at
// work with customer, payment, receptionist, technician, vehicle and
// situation; every value bound. Free of widgets.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include <QObject>
#include <QString>
#include <QVariant>

class TConAvanServicosModel : public QObject {
    Q_OBJECT
public:
    // Date kinds.
    enum { tdEmissao = 0, tdEntrega = 1, tdConclusao = 2, tdAceite = 3 };

    explicit TConAvanServicosModel(QObject* Owner = nullptr);
    ~TConAvanServicosModel() override;

    IPeriodoPtr Periodo;
    int TipoData = tdEmissao;
    int ClienteID = 0, RecepcionistaID = 0, TecnicoID = 0, Numero = 0;  // 0: no filter
    QVariant Tipos, Status;     // lists; Null: no filter
    QVariant Situacao, Placa;   // one value; Null: no filter
    int Faturado = 0;           // uConsultasPedidos::TFaturado
    int FaturadoServicos = 0;

    void LimparFiltros();
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    QString SQL() { return qryDados.SQL().Text(); }

    static QString ObterNomeCliente(int Codigo);
    static QString ObterNomeRecepcionista(int Codigo);
    static QString ObterNomeTecnico(int Codigo);
    static QString ObterDescricaoSituacao(int Codigo);

    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;

private:
    void MontarCondicoes();
    void cdsDadosAfterOpen(TDataSet& DataSet);
};
