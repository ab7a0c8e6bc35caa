// Unit fmConCustosProducao: "Composição e processos com custo": what a
// quantity of a product costs on a line, its bill of materials and the
// line's processes as trees with their costs, and a summary with a pie of
// the cost shares. It only reads.
#pragma once

#include <fmToolBarForm.h>
#include <uConsultaCustosProducao.h>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TChart;
class TztEdit;

class TfrmConCustosProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmConCustosProducao(QWidget* Owner = nullptr);

    void edtCodProdutoExit();
    void edtLinhaExit();
    void btnFindProdutoClick();
    void btnFindLinhaClick();
    void btnPesquisarClick();
    // The five slices, in this order: labour, machines, equipment, materials, indirect.
    void MontarGraficoCustos(Currency MO, Currency MQ, Currency EQ, Currency Materiais, Currency Indireto);
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    const TCustoProducao& Resultado() const { return FResultado; }

    QTabWidget* pgcPaginas{};
    QWidget* tsFiltros{};
    QWidget* tsComposicao{};
    QWidget* tsProcessos{};
    QWidget* tsResumo{};
    TztEdit* edtCodProduto{};
    QToolButton* btnFindProduto{};
    TztEdit* edtDescricaoProd{};
    TztEdit* edtQtdeComp{};
    TztEdit* edtLinha{};
    QToolButton* btnFindLinha{};
    TztEdit* edtDescricaoLinha{};
    QRadioButton* rbCustoMedio{};
    QRadioButton* rbUltimaAquisicao{};
    QPushButton* btnPesquisar{};
    QLabel* lblDetalhesProd{};
    QTreeWidget* vstComposicao{};
    TztEdit* edtQtdeComposicao{};
    TztEdit* edtCustoComposicao{};
    TztEdit* edtPesoAproximado{};
    TztEdit* edtPesoTotal{};
    QPushButton* btnExpadirArvoreComposicao{};
    QLabel* lblDetalhesProces{};
    QTreeWidget* vstProcessos{};
    TztEdit* edtQtdeProcessos{};
    TztEdit* edtCustoProcessos{};
    QPushButton* btnExpadirArvoreProcessos{};
    QPlainTextEdit* mmoResumo{};
    TChart* chtCustos{};

private:
    void MontarArvoreComposicao(QTreeWidgetItem* Pai, const QList<TNoCustoComposicao>& Itens);
    void Expandir(QTreeWidget& Arvore, QPushButton& Botao);

    TCustoProducao FResultado;
};
