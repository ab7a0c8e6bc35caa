// Unit fmConCustosProducao: "Composição e processos com custo": what a
// quantity of a product costs on a line, its bill of materials and the
// line's processes as trees with their costs, and a summary with a pie of
// the cost shares. It only reads.
#pragma once

#include "fmCustomConProducao.h"

class QPlainTextEdit;
class QRadioButton;
class QTreeWidgetItem;
class TChart;

class TfrmConCustosProducao : public TfrmCustomConProducao {
    Q_OBJECT
public:
    explicit TfrmConCustosProducao(QWidget* Owner = nullptr);

    void btnPesquisarClick() override;
    // The five slices, in this order: labour, machines, equipment, materials, indirect.
    void MontarGraficoCustos(Currency MO, Currency MQ, Currency EQ, Currency Materiais, Currency Indireto);

    const TCustoProducao& Resultado() const { return FResultado; }

    QWidget* tsComposicao{};
    QWidget* tsProcessos{};
    QWidget* tsResumo{};
    QRadioButton* rbCustoMedio{};
    QRadioButton* rbUltimaAquisicao{};
    QLabel* lblDetalhesProd{};
    QTreeWidget* vstComposicao{};
    TztEdit* edtQtdeComposicao{};
    TztEdit* edtCustoComposicao{};
    TztEdit* edtPesoAproximado{};
    TztEdit* edtPesoTotal{};
    QPushButton* btnExpadirArvoreComposicao{};
    QPushButton* btnImpressaoComposicao{};
    QLabel* lblDetalhesProces{};
    QTreeWidget* vstProcessos{};
    TztEdit* edtQtdeProcessos{};
    TztEdit* edtCustoProcessos{};
    QPushButton* btnExpadirArvoreProcessos{};
    QPlainTextEdit* mmoResumo{};
    TChart* chtCustos{};

private:
    void MontarArvoreComposicao(QTreeWidgetItem* Pai, const QList<TNoCustoComposicao>& Itens);

    TCustoProducao FResultado;
};

// "Expandir Árvore" expands every node and becomes "Retrair Árvore", which
// collapses all but the root.
void ExpandirOuRetrair(QTreeWidget& Arvore, QPushButton& Botao);
