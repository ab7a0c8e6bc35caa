// Unit fmLanOrdens_Entrega: "Lançamento de Ordens de Entrega": a delivery
// order is launched, changed, printed (slip to the viewer or the printer,
// and the goods-picking list) and deleted, with the sales orders it carries
// typed into its grid.
#pragma once

#include "fmCadEntregasBase.h"

#include <QTimer>

class QGridLayout;
class QLabel;
class QMenu;
class QToolButton;
class TDBMemo;
class TOrdens_Entrega;
class TztDBGrid;
class TztDbValueCombobox;

class TfrmLanOrdens_Entrega : public TfrmCadEntregasBase {
    Q_OBJECT
public:
    explicit TfrmLanOrdens_Entrega(QWidget* Owner = nullptr);
    ~TfrmLanOrdens_Entrega() override;

    TOrdens_Entrega* Ordem() const { return FOrdem; }

    TztDbValueCombobox* dvcbStatus{};
    TDBEdit* edtDataLancamento{};
    TDBEdit* edtDataMaxConclusao{};
    TDBEdit* edtDataConclusao{};
    QLabel* lblDataMaxConclusao{};
    TDBEdit* dbeMotorista{};
    TSpeedButton* spdFindMotorista{};
    TDBEdit* edtNomeMotorista{};
    TDBEdit* dbeVeiculo{};
    TSpeedButton* spdFindVeiculo{};
    TDBEdit* edtDescVeiculo{};
    TDBEdit* edtPesoSuportado{};
    TDBMemo* mmoObservacoes{};
    QLabel* lblPedidos{};
    TztDBGrid* dbgItems{};
    QLabel* lblQtdPedidos{};
    QLabel* lblValorTotal{};
    QLabel* lblPesoTotal{};
    QLabel* lblAviso{};
    QToolButton* btnImprimir{};
    QMenu* mnuImprimir{};
    TDataSource DSItems;
    QTimer tmrAviso;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // The print menu's entries.
    void Visualizar();
    void ImpressaoDireta();
    // The slip in the report preview (any printer, PDF); also the toolbar's Imprimir.
    void ImprimirRomaneio();
    void SeparacaoMercadoria();
    // Copies the warning and toggles it (the timer's tick), and the totals.
    void PiscarAviso();
    void AtualizarTotais();
    void PesquisarMotorista();
    void PesquisarVeiculo();
    void PesquisarPedido();
    // Code into the code box and its exit: the order loaded.
    void Carregar(const QString& Codigo);

protected:
    void FormCreate() override;
    void Pesquisar() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void edtCodigoExit() override;
    // The fields' grid; row 1 (above the driver) is the by-route screen's.
    QGridLayout* grdCampos{};
    QWidget* pnlCorpo{};

private:
    void CriarComponentes();
    void PostarItemDigitado();
    TOrdens_Entrega* FOrdem = nullptr;  // owned by the form
};
