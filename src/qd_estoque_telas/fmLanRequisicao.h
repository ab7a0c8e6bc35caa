// Unit fmLanRequisicao: "Lançamento de Requisições de Estoque": stock
// requisitions for use and consumption (and for production, when the company
// has it) are typed line by line, saved with their stock postings in the
// screen's session, looked up, deleted and printed.
#pragma once

#include <fmCadDataSet.h>

#include <dmProdutos.h>

#include <QString>

class QComboBox;
class QToolButton;
class TDBEdit;
class TDBMemo;
class TNumEdit;
class TRequisicoes;
class TztButton;
class TztDBGrid;
class TztEdit;

// One typed line.
struct TItemRequisicao {
    QString Codigo;
    QString Descricao;
    QString Unidade;
    QString Referencia;
    double Qtde = 0;
};

class TfrmLanRequisicao : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmLanRequisicao(QWidget* Owner = nullptr);
    ~TfrmLanRequisicao() override;

    TRequisicoes* Requisicao() const { return FRequisicao; }
    bool Inserindo() const { return FInserindo; }

    // Leaving the number: 0 starts a new requisition, another loads it.
    void edtNumeroExit();
    // Leaving the product code: the product's description and unit, or "PRODUTO NÃO CADASTRADO".
    void edtProdutoExit();
    // "Lançar": the typed line into the requisition (replaced, removed at 0, or added).
    void btnLancarClick();
    void spdFindRequisicaoClick();
    void spdFindRequisitanteClick();
    void spdFindProdutoClick();
    // The printed requisition of the one on the screen.
    void Imprimir();

    TztEdit* edtNumero{};
    QToolButton* spdFindRequisicao{};
    TDBEdit* edtRequisitante{};
    QToolButton* spdFindRequisitante{};
    TDBEdit* edtNomeRequisitante{};
    TDBEdit* edtDhLanc{};
    TDBEdit* edtDhAtend{};
    QComboBox* cbxTipo{};
    TDBMemo* mmoObservacoes{};
    TztEdit* edtProduto{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescricao{};
    TztEdit* edtUnidade{};
    TNumEdit* edtQtde{};
    TztButton* btnLancar{};
    TztDBGrid* dbgItens{};
    TDataSource DSItens;

    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void LimparEntrada();
    // Applies the requisition's changes and commits the session; false when
    // a row was refused (already shown). Rolled back and raised on an error.
    bool Aplicar();
    void LancarItem(const TItemRequisicao& Item);
    void NomeDoUsuario(TField& Campo);
    void tipoAlterado();

    TRequisicoes* FRequisicao = nullptr;  // owned by the form
    TProdutos FProdutos;
    bool FInserindo = false;
};
