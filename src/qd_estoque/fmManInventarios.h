// Unit fmManInventarios: "Manutenção de Inventários": an inventory's header
// and its items, generated from the stock, filtered, corrected, cleaned in
// bulk, saved and deleted. The item list changes only in memory until Save.
#pragma once

#include <fmCad2Flds.h>

#include <DB.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDBMemo;
class TInventario;
class TztDBGrid;

class TfrmManInventarios : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmManInventarios(QWidget* Owner = nullptr);
    ~TfrmManInventarios() override;

    QLabel* lblData{};
    TDBEdit* edtData{};
    QLabel* lblObservacoes{};
    TDBMemo* mmoObservacoes{};
    QLabel* lblItens{};
    TztDBGrid* dbgItens{};
    QLabel* lblTotais{};
    QLabel* lblStatus{};
    QComboBox* cbxCampo{};
    QComboBox* cbxComparador{};
    QLineEdit* edtConteudo{};
    QComboBox* cbxTipo{};
    QPushButton* btnFiltro{};
    QToolButton* btnExcluirItens{};
    TDataSource DSItens;

    TInventario* Inventario() const { return FInventario; }
    // The filter button: on with the field, operator and value chosen, or off.
    void AlternarFiltro();
    bool FiltroLigado() const { return FFiltroLigado; }
    // A click on a column title: descending first, then alternating.
    void OrdenarPor(const QString& Campo, const QString& Titulo);
    // "Imprimir": the inventory report of this inventory.
    void Imprimir();

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    // Generates an inventory of the whole stock at once and loads it.
    void Incluir() override;
    void Gravar() override;
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    void MontarColunas();
    void CampoAlterado();
    void DesligarFiltro();
    void AplicarFiltro();
    TInventario* FInventario = nullptr;  // owned by the form
    bool FFiltroLigado = false;
    QString FOrdem;  // the index in use
};
