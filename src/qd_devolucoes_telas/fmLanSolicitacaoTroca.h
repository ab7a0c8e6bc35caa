// Unit fmLanSolicitacaoTroca: the screen on which an attendant files, edits
// and deletes customers' exchange and return requests. The request is typed
// into datasets of the screen's own; saving hands it whole to
// TSolicitacaoTroca, which checks it against the sale it names and writes it
// with its history.
#pragma once

#include <DBClient.h>
#include <dmConnection.h>
#include <fmToolBarForm.h>

class QPushButton;
class TSpeedButton;
class TDBEdit;
class TDBMemo;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;

class TfrmLanSolicitacaoTroca : public TfrmToolBarForm {
    Q_OBJECT
public:
    explicit TfrmLanSolicitacaoTroca(QWidget* Owner = nullptr);
    ~TfrmLanSolicitacaoTroca() override;

    TztEdit* edtNumSolicitacao{};
    TztDbValueCombobox* cboTipo{};
    TztDbValueCombobox* cboMotivo{};
    TDBEdit* edtCliente{};
    TDBEdit* edtNomeCliente{};
    TDBEdit* edtNotaVenda{};
    TDBEdit* edtDataHoraLanc{};
    TDBEdit* edtStatus{};
    TDBMemo* memObservacoes{};
    TztEdit* edtCodigoProduto{};
    TztEdit* edtDescricao{};
    TztEdit* edtQtde{};
    TztEdit* edtUnidade{};
    QPushButton* btnLancar{};
    TztDBGrid* dbgItems{};
    TSpeedButton* spdFindSolicitacao{};
    TSpeedButton* spdFindCliente{};
    TSpeedButton* spdFindProduto{};

    TClientDataSet cdsDados;
    TClientDataSet cdsItems;
    TDataSource DSItems;

    // Leaving the number: 0 starts a new request, another loads it.
    void CarregarNumero();
    // The product typed: found, its description and the quantity already asked.
    void ProdutoDigitado();
    // Adds, changes (0 removes) the typed product's line.
    void Lancar();

    // The searches of the number, the customer and the product.
    void PesquisarSolicitacao();
    void PesquisarCliente();
    void PesquisarProduto();
    // The print right; the request itself has no printed form.
    void Imprimir();

    // F3 on the number, the customer or the product opens its search.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void Limpar();
    void LimparProduto();
    void ClienteAlterado(TField& Campo);
    IConnectionSessionPtr FSessao;
    bool FIncluindo = false;
};
