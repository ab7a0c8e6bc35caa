// Unit fmCadProdutosComposicao: "Cadastro Composição de Produtos": a
// product's bill of materials, its purchase and composition unit
// conversions, its default production line and the files attached to it,
// saved as one whole; the
// stored composition drawn as a tree with the detail of the item chosen in
// it. Rights of "COMPOS_PRODUTOS".
#pragma once

#include <dmProdutosComposicao.h>
#include <fmToolBarForm.h>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TztEdit;

class TfrmCadProdutosComposicao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmCadProdutosComposicao(QWidget* Owner = nullptr);

    void edtCodigoExit();
    void spdFindProdutoClick();
    void Salvar();
    void Excluir();
    void Cancelar();
    void Imprimir();
    // Rows of the grids; any of them puts the product into edit.
    void IncluirItem();
    void ExcluirItem();
    void IncluirUnidade(bool Compra);
    void ExcluirUnidade(bool Compra);
    // F3 on the item and on the units.
    void PesquisarItem();
    void PesquisarUnidade(QTableWidget& Lista, int Campo);
    void edtCodLinhaExit();
    void spdFindLinhaProducaoClick();
    void btnArvoreClick();
    void MontarArvore();
    void AdicionarItens(QTreeWidgetItem* No, const QList<TNoComposicao>& Itens);
    void UpdateComposicao(const QString& CodPai, const QString& CodItem);
    // "Anexos": "..." picks the file, "Inserir" attaches it under the subject
    // (saved with the product; a ".jpg" or ".jpeg" is previewed first and
    // stored reduced as chosen there, or not at all when the preview is
    // cancelled); the grid's "Abrir Anexo" writes the row's
    // file to the temporary folder and opens it, "Excluir Anexo" removes it.
    void btnEscolherAnexoClick();
    void btnInserirAnexoClick();
    void AbrirAnexo();
    void ExcluirAnexo();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    bool Editando() const { return FEditando; }
    const TProdutoComposicao& Produto() const { return FProduto; }

    TztEdit* edtCodigo{};
    QToolButton* spdFindProduto{};
    TztEdit* edtDescricao{};
    TztEdit* edtUnidade{};
    QTabWidget* pgcPaginas{};
    QWidget* tsComposicao{};
    QWidget* tsUnidades{};
    QTableWidget* dbgComposicao{};
    QTreeWidget* tvComposicao{};
    QPushButton* btnArvore{};
    QTreeWidget* lvComposicao{};
    TztEdit* edtCodLinha{};
    QToolButton* spdFindLinhaProducao{};
    TztEdit* edtDescLinha{};
    QTableWidget* dbgUnidades{};
    QTableWidget* dbgUnidadesComp{};
    QWidget* tsAnexos{};
    TztEdit* edtAnexo{};
    QToolButton* btnEscolherAnexo{};
    TztEdit* edtDescricaoAnexo{};
    QPushButton* btnInserirAnexo{};
    QTableWidget* dbgAnexos{};
    QAction* actAbrirAnexo{};
    QAction* actExcluirAnexo{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void Mostrar();
    void MostrarItens();
    void MostrarAnexos();
    void MostrarUnidades(QTableWidget& Grade, const QList<TUnidadeConversao>& Lista, bool Compra);
    void ItemAlterado(int Linha, int Coluna);
    void UnidadeAlterada(QTableWidget& Grade, QList<TUnidadeConversao>& Lista, bool Compra, int Linha, int Coluna);
    void Editar();
    void Carregar(const QString& Codigo);
    QString CodigoItemDigitado(const QString& Texto) const;
    void Limpar();

    TProdutoComposicao FProduto;
    bool FCarregado = false;
    bool FEditando = false;
    bool FMostrando = false;
};
