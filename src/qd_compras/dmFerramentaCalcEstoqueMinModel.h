// Unit dmFerramentaCalcEstoqueMinModel: the minimum-stock tool's data: every
// product with a stock row in the sales sector (at most 15 000), its outputs
// in a period, its daily consumption and the minimum proposed for a number
// of days; the accepted or typed minimums are written into the product rows.
#pragma once

#include <DBClient.h>
#include <IBDatabase.h>
#include <Provider.h>
#include <uAppCoreValores.h>
#include <ztIBQuery.h>

#include "uPaineisProduto.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TFerramentaCalcEstoqueMinModel : public QObject {
    Q_OBJECT
public:
    using TTextoEvent = std::function<void(const QString& Texto)>;
    static constexpr int MaximoRegistros = 15000;

    explicit TFerramentaCalcEstoqueMinModel(QObject* Owner = nullptr);
    ~TFerramentaCalcEstoqueMinModel() override;

    void LimparParametros();
    void SetFiltroProdutos(const QString& Filtro) { FFiltroProdutos = Filtro; }
    void SetDiasPeriodo(int Dias) { FDiasPeriodo = Dias; }
    void SetDiasEstoqueMin(int Dias) { FDiasEstoqueMin = Dias; }
    void SetPeriodo(IPeriodoPtr Periodo) { FPeriodo = std::move(Periodo); }
    bool Pesquisar();
    TClientDataSet& GetDados() { return cdsDados; }
    // Every row's minimum becomes its proposal; nothing is written yet.
    void AceitarSugestoes();
    // Writes the changed minimums, all or none: a refused row raises its
    // error and every change stays pending.
    void Salvar();
    void Reiniciar();
    void SetOnProgresso(TTextoEvent Evento) { FOnProgresso = std::move(Evento); }
    void PrepararSemelhantesResultados();
    void PrepararMediaVendasResultados();
    // After the two above: the panels follow the results' current row.
    void SeguirLinhas();

    TIBTransaction trsTransaction;
    TztIBQuery qryDados;
    TDataSetProvider dspDados{qryDados};
    TClientDataSet cdsDados;
    TClientDataSet cdsSemelhantesResultados;
    TClientDataSet cdsMediaVendasResultados;
    // Declared after what it follows, so it goes first.
    std::unique_ptr<uPaineisProduto::TPaineisProduto> PaineisResultados;

private:
    void MontarSQL();
    void cdsDadosCalcFields(TDataSet& DataSet);
    void cdsDadosAfterOpen(TDataSet& DataSet);

    QString FFiltroProdutos;
    int FDiasPeriodo = 0;
    int FDiasEstoqueMin = 0;
    IPeriodoPtr FPeriodo;
    TTextoEvent FOnProgresso;
};
