// Unit fmConGenerica: the base of the query screens. The concrete screen adds
// its search; the base gives the layout, the reopening of the result in a
// given order and the result grid's clip menu (select, export, font, columns).
#pragma once

#include "fmToolBarForm.h"
#include "mxDCDBGridExport.h"
#include "uGradeConsulta.h"

#include <DBClient.h>
#include <Provider.h>
#include <ztIBQuery.h>

#include <QColor>
#include <QFont>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TDBGrid;
class TztButton;
class TztDBGrid;
class TztEdit;

class TfrmConGenerica : public TfrmToolBarForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1{};
    QWidget* tbsSimples{};
    QWidget* tbsAvancada{};
    QCheckBox* chkLike{};
    QCheckBox* chkCaseSensitive{};
    QCheckBox* chkOnResults{};
    QLabel* Label2{};
    QComboBox* cboCampo{};
    TztEdit* edtProcura{};
    TztButton* btnPesquisar{};
    QCheckBox* chkContarRegistros{};
    TDBEdit* edtQtdeRegistros{};
    TztDBGrid* dbgResultados{};
    QToolButton* btnClip{};
    QMenu* popGridClip{};
    QAction* mnuSelecionarTodos{};
    QAction* mnuInverterSelecao{};
    QAction* mnuExportar{};
    QAction* AlterarFonte1{};
    QAction* Restaurar1{};
    QAction* mnuEscolherCampos{};

    TztIBQuery qry_Pesquisa;
    TDataSetProvider dspDados{qry_Pesquisa};
    TClientDataSet cdsDados;
    TDataSource DataSource1;
    TztIBQuery qry_Count;
    TDataSource DSCount;
    TmxDCDBGridExport mxDCDBGridExport1;

    // The ORDER BY of the next reopening; the concrete screens set it.
    QString OrdemAtual;

    // Assembles qry_Pesquisa with OrdemAtual and reloads cdsDados, the grid's
    // updates held meanwhile (released also when it fails).
    void ExecutarConsulta();
    // Closes and opens cdsDados again over the statement as it stands, the
    // grid's updates held meanwhile (released also when it fails).
    void ReabrirResultado();
    // The last search again, in OrdemAtual: the statement's conditions
    // rebuilt by Aplicar, which binds their values again (a rebuilt
    // statement loses them), then ReabrirResultado.
    void ReabrirComCriterios(const std::function<void(TztIBQuery& Consulta)>& Aplicar);
    // True when the user confirmed the ticks.
    bool EscolherCampos();
    void SalvarFonteGrade(TDBGrid& Grade);
    virtual void AplicarFonteGrade(TDBGrid& Grade);
    void AtualizarFonteGrade(TDBGrid& Grade, bool Salvar);

    void mnuSelecionarTodosClick();
    void mnuInverterSelecaoClick();
    void mnuExportarClick();
    void AlterarFonte1Click();
    void Restaurar1Click();
    void mnuEscolherCamposClick() { EscolherCampos(); }
    void dbgResultadosClipClick(const QPoint& Posicao);

protected:
    explicit TfrmConGenerica(QWidget* Owner = nullptr);
    void FormCreate() override;
    // The font chooser; false when cancelled. Tests replace it.
    virtual bool EscolherFonte(QFont& Fonte);

private:
    void CriarComponentes();
};
