// Unit fmManInventarios: "Manutenção de Inventários": an inventory's header
// and its items, generated from the stock, filtered, corrected, cleaned in
// bulk, saved and deleted. The item list changes only in memory until Save.
#pragma once

#include <fmCad2Flds.h>

#include <DB.h>

#include <functional>

class QComboBox;
class QMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDBMemo;
class TfrmDlgStatus;
class TGeradorInventarios;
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
    QLabel* lblStatus{};
    QComboBox* cbxCampo{};
    QComboBox* cbxComparador{};
    QLineEdit* edtConteudo{};
    QComboBox* cbxTipo{};
    QPushButton* btnFiltro{};
    QToolButton* btnExcluirItens{};
    QMenu* popItens{};
    TDataSource DSItens;
    TAction* actGerarCalculado{};
    TAction* actAbrirCadastro{};
    TAction* actAuditoria{};
    TAction* actSelecionarTodos{};
    TAction* actExcluirSelecionados{};
    TAction* actDesfazerTudo{};
    TAction* actDesfazerSelecionados{};
    TAction* actExportar{};

    TInventario* Inventario() const { return FInventario; }
    // The filter button: on with the field, operator and value chosen, or off.
    void AlternarFiltro();
    bool FiltroLigado() const { return FFiltroLigado; }
    // A click on a column title: descending first, then alternating.
    void OrdenarPor(const QString& Campo, const QString& Titulo);
    // "Imprimir": the inventory report of this inventory.
    void Imprimir();
    // "Gerar Inventário calculado": an inventory projected from an earlier
    // one, generated and loaded; "Acesso negado" without the access right of
    // MANINVENTARIOS.
    void GerarCalculado();
    // The product registry and the stock audit of the current item's product.
    void AbrirCadastro();
    void Auditoria();
    // Deletes the selected rows one by one behind a status window the user
    // may interrupt; nothing is stored until Save.
    void ExcluirSelecionados();
    // Each selected row back to its last saved state.
    void DesfazerSelecionados();
    // F3 on the code, reference or barcode column: the product search, whose
    // choice becomes the current item's product.
    void PesquisarProdutoDoItem();

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    // Generates an inventory of the whole stock at once and loads it.
    void Incluir() override;
    void Gravar() override;
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    void CriarAcoesItens();
    void MontarColunas();
    // Generates in a session of its own (committed, or rolled back and
    // raised again) behind Status, then loads the new inventory.
    void GerarEmSessao(const QString& Status, const std::function<int(TGeradorInventarios&)>& Gerar);
    QString ProdutoAtual() const;
    void CampoAlterado();
    void DesligarFiltro();
    void AplicarFiltro();
    TInventario* FInventario = nullptr;  // owned by the form
    TfrmDlgStatus* FStatus = nullptr;    // while the object runs a bulk operation
    bool FFiltroLigado = false;
    QString FOrdem;  // the index in use
};
