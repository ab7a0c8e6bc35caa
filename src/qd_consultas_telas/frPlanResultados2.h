// Unit frPlanResultados2: each salesperson's goals against sales of a year
// with the daily averages of a business-day calendar and a traffic light: a
// grid of one row per salesperson and a TOTAL row, the charts of the row
// under the cursor and the team's chart. The screen hands it its opened
// statements and the business days; every derived value comes from the rules
// of uMetasVendedores on each reading of a row.
#pragma once

#include "frPlanResultadosBase.h"

#include <uMetasVendedores.h>

#include <DBClient.h>
#include <Forms.h>

#include <QString>

class IConsulta;
class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
class TChart;
class TColumn;
class TDBGrid;
struct TCellStyle;

class TfmePlanResultados2 : public TfmePlanResultadosBase<uMetasVendedores::TLinha> {
    Q_OBJECT
public:
    explicit TfmePlanResultados2(QWidget* Owner = nullptr, const QString& Nome = {});

    // "m_01.planejado", "trim_02.realizado", "total.percentual".
    static QString Campo(const char* Grupo, int Numero, const char* SubCampo);

    void SetDiasUteis(const uMetasVendedores::TDiasMes& Dias);
    void SetDiasRestantes(double Dias);
    // Today: the month to whose column the daily amount still needed belongs.
    void SetHoje(const QDate& Hoje) {
        FHoje = Hoje;
        FMesAtual = Hoje.month();
    }
    // The year the rows loaded next are of.
    void SetAno(int Ano) { FAno = Ano; }
    // The hint of each part's column title (the business days in them).
    QString DicaColuna(const QString& Campo) const;

    // One query: IniciarCarga, Limpar, CarregarMetas, CarregarVendas,
    // AdicionarTotal, and FinalizarCarga in every case.
    void CarregarMetas(IConsulta& Consulta);
    void CarregarVendas(IConsulta& Consulta);
    void AdicionarTotal();
    void FinalizarCarga();
    bool Carregando() const { return FLinhas.Carregando(); }

    void ExibirTrimestre(int Trimestre, bool Visivel);
    // "Sumário": months and the year show their sales only; "Detalhes": every part.
    void SetSumario(bool Sumario);

    TDBGrid* DBGrid1{};
    TChart* chrPlanejadoXRealizado{};
    QMenu* PopupMenu1{};
    QAction* mnuSumario{};
    QAction* mnuDetalhes{};
    QAction* mnuExportar{};

private:
    void CriarTabela();
    void CriarGrade();
    void CriarGraficos();
    void ClientDataSet1CalcFields(TDataSet& D);
    void GravarLinha(TDataSet& D, const uMetasVendedores::TLinha& L, bool Armazenados);
    uMetasVendedores::TLinha LerLinha(TDataSet& D) override;
    void Calcular(uMetasVendedores::TLinha& L) override;
    void DBGrid1GetCellStyle(TColumn& Column, TCellStyle& Style);
    void AtualizarGraficosDaLinha() override;
    void AtualizarGraficoEquipe() override;
    void Exportar();

    uMetasVendedores::TDiasMes FDiasUteis{};
    double FDiasRestantes = 0;
    int FMesAtual = 0;
    int FAno = 0;
    QDate FHoje;
};
