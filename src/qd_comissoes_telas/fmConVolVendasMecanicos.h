// Unit fmConVolVendasMecanicos: "Volume de Vendas por Mecânicos", each
// mechanic's monthly goals of a year against the sales invoiced through the
// items the mechanic took part in, merchandise and services apart, in three
// results-planning frames. The layout is kept per user.
#pragma once

#include <DB.h>
#include <fmToolBarForm.h>

#include <QString>

#include <memory>

class IConsulta;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QWidget;
class TDBLookupComboBox;
class TMecanicos;
class TfmePlanResultados;

class TfrmConVolVendasMecanicos : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConVolVendasMecanicos(QWidget* Owner = nullptr);
    ~TfrmConVolVendasMecanicos() override;

    // The four statements, on new queries, for the year and the mechanic
    // (Null: every one).
    static std::shared_ptr<IConsulta> AbrirRealizadoProdutos(int Ano, const QVariant& Mecanico);
    static std::shared_ptr<IConsulta> AbrirRealizadoServicos(int Ano, const QVariant& Mecanico);
    static std::shared_ptr<IConsulta> AbrirMetasProdutos(int Ano, const QVariant& Mecanico);
    static std::shared_ptr<IConsulta> AbrirMetasServicos(int Ano, const QVariant& Mecanico);

    void CarregarMecanicos();
    void ExibirTrimestre(TfmePlanResultados& Frame, int Trimestre, bool Visivel);
    // The settings' place in the user's store.
    static QString ChaveAjustes();
    void LerAjustes();
    void GravarAjustes();

    void btnConsultarClick();
    void rgTipoVisualizacaoClick();
    void UpDown1Click();

    QSpinBox* edtAno{};
    TDBLookupComboBox* dlcbMecanicos{};
    QPushButton* btnConsultar{};
    QGroupBox* rgTipoVisualizacao{};
    QRadioButton* rbHorizontal{};
    QRadioButton* rbVertical{};
    QGroupBox* grpTrimestres{};
    QCheckBox* chkTrimestre[4]{};
    QStatusBar* StatusBar1{};
    QLabel* pnlStatus[2]{};
    QTabWidget* PageControl2{};
    QWidget* tbsProdutos{};
    QWidget* tbsServicos{};
    QWidget* pnlServicosAba1{};
    TfmePlanResultados* fmePlanResultadosMercadorias{};
    TfmePlanResultados* fmePlanResultadosServicos{};
    TfmePlanResultados* fmePlanResultadosServicosAba2{};
    TDataSource DSMecanicos;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void Preencher(TfmePlanResultados& Frame, IConsulta& Planejado, IConsulta& Realizado);
    void SeguirMecanico(TfmePlanResultados& Frame);
    std::unique_ptr<TMecanicos> FMecanicos;
    bool FSeguindoColuna = false;
};
