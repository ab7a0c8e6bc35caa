// Unit frPlanResultados3: each salesperson's goals against sales of a year,
// the basic variant: no calendar and no traffic light; a salesperson without
// a goal row shows empty goals and empty shares. A grid of one row per
// salesperson and a TOTAL row, the charts of the row under the cursor and the
// team's pie. The screen hands it its opened statements, sales first.
#pragma once

#include "frPlanResultadosBase.h"

#include <uMetasVendedores.h>

#include <DBClient.h>
#include <Forms.h>

#include <QString>

class IConsulta;
class QSplitter;
class QTabWidget;
class TChart;
class TColumn;
class TDBGrid;
struct TCellStyle;

class TfmePlanResultados3 : public TfmePlanResultadosBase<uMetasVendedores::TLinhaBasica> {
    Q_OBJECT
public:
    explicit TfmePlanResultados3(QWidget* Owner = nullptr, const QString& Nome = {});

    void CarregarVendas(IConsulta& Consulta);
    // A salesperson already there gets his goals; another one a row of his own.
    void CarregarMetas(IConsulta& Consulta);
    void AdicionarTotal();
    void FinalizarCarga();

    void ExibirTrimestre(int Trimestre, bool Visivel);

    TDBGrid* dbgResultados{};

private:
    void CriarTabela();
    void CriarComponentes();
    uMetasVendedores::TLinhaBasica LerLinha(TDataSet& D) override;
    void Calcular(uMetasVendedores::TLinhaBasica& L) override;
    void ClientDataSet1CalcFields(TDataSet& D);
    void GetCellStyle(TColumn& Column, TCellStyle& Style);
    void AtualizarGraficosDaLinha() override;
    void AtualizarGraficoEquipe() override;
};
