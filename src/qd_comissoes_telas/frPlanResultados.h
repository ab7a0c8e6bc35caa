// Unit frPlanResultados: planned against realized amounts of a list of
// participants (mechanics), month by month with the quarter and year totals,
// the percentage achieved, a TOTAL row and four charts of the selected row
// and of the whole group. The owner fills it from two queries it hands
// over; the frame keeps everything in an in-memory table and reads no
// database of its own.
#pragma once

#include <Currency.h>
#include <DBClient.h>
#include <Forms.h>

#include <QString>

class IConsulta;
class QMenu;
class QAction;
class QSplitter;
class QTabWidget;
class TChart;
class TColumn;
class TDBGrid;
struct TCellStyle;

// How the owner drives the frame. Releasing it does not free the frame: its
// owner does.
class IPlanResultados {
public:
    virtual ~IPlanResultados() = default;
    virtual double GetPercentual(int Mes) = 0;
    virtual Currency GetPlanejado(int Mes) = 0;
    virtual Currency GetRealizado(int Mes) = 0;
    virtual void SetPercentual(int Mes, double Valor) = 0;
    virtual void SetPlanejado(int Mes, Currency Valor) = 0;
    virtual void SetRealizado(int Mes, Currency Valor) = 0;
    virtual void SetParticipante(const QString& Nome) = 0;
    virtual void NovaLinha() = 0;
    virtual void Gravar() = 0;
    virtual void Limpar() = 0;
    // Ignoring case; true when found (and current).
    virtual bool Localizar(const QString& Participante) = 0;
    virtual void Editar() = 0;
    virtual void IniciarAtualizacao() = 0;
    virtual void FinalizarAtualizacao() = 0;
    virtual void AtualizarGraficos() = 0;
    virtual void AdicionarTotal() = 0;
    // Both read the query from its current row to its end: "descricao" and
    // "m_01" … "m_12".
    virtual void CarregarPlanejado(IConsulta& Consulta) = 0;
    virtual void CarregarRealizado(IConsulta& Consulta) = 0;
};

class TfmePlanResultados : public TFrame, public IPlanResultados {
    Q_OBJECT
public:
    explicit TfmePlanResultados(QWidget* Owner = nullptr, const QString& Nome = {});
    ~TfmePlanResultados() override;

    double GetPercentual(int Mes) override;
    Currency GetPlanejado(int Mes) override;
    Currency GetRealizado(int Mes) override;
    void SetPercentual(int Mes, double Valor) override;
    void SetPlanejado(int Mes, Currency Valor) override;
    void SetRealizado(int Mes, Currency Valor) override;
    void SetParticipante(const QString& Nome) override;
    void NovaLinha() override;
    void Gravar() override;
    void Limpar() override;
    bool Localizar(const QString& Participante) override;
    void Editar() override;
    void IniciarAtualizacao() override;
    void FinalizarAtualizacao() override;
    void AtualizarGraficos() override;
    void AdicionarTotal() override;
    void CarregarPlanejado(IConsulta& Consulta) override;
    void CarregarRealizado(IConsulta& Consulta) override;

    // The name of a part: "m_01.planejado", "trim_02.realizado", "total.perc_total".
    static QString Parte(const QString& Registro, int Numero, const QString& Nome);
    // Shows or hides the columns of a quarter (0..3): its own parts and
    // those of its three months.
    void ExibirTrimestre(int Trimestre, bool Visivel);
    // "Sumário" (months and year show their realized value only; quarters
    // keep their parts) or "Detalhes" (every part).
    void SetSumario(bool Sumario);
    // While the owner loads rows (between IniciarAtualizacao and
    // FinalizarAtualizacao) nothing follows the moving row.
    bool Atualizando() const { return FAtualizando; }

    TClientDataSet ClientDataSet1;
    TDataSource DataSource1;
    TDBGrid* DBGrid1{};
    QSplitter* Splitter1{};
    QTabWidget* PageControl1{};
    TChart* chrDesempenhoEquipe{};
    TChart* chrEvolucaoNoAno{};
    TChart* chrAcumulado{};
    TChart* chrEvolucaoPorTrim{};
    QMenu* PopupMenu1{};
    QAction* mnuSumario{};
    QAction* mnuDetalhes{};
    QAction* mnuExportar{};

private:
    void CriarComponentes();
    void CriarTabela();
    void ClientDataSet1CalcFields(TDataSet& DataSet);
    void ClientDataSet1AfterScroll();
    void DBGrid1GetCellStyle(TColumn& Column, TCellStyle& Style);
    void AtualizarGraficoEvolucao();
    void AtualizarGraficoAcumulado();
    void AtualizarGraficoTrimestres();
    void AtualizarGraficoDesempenho();
    void Exportar();
    double Valor(const QString& Campo);
    bool FAtualizando = false;
    int FContador = 1;
};
