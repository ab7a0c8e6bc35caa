// Unit fmConTemposProducao: "Consultar Tempos de produção": how long a line
// takes to make a quantity of a product: its processes and stages as a
// tree, the line's mean times in a summary and a pie of each process's mean
// time. It only reads.
#pragma once

#include "fmCustomConProducao.h"

#include <uConsultaTemposProducao.h>

class QPlainTextEdit;
class TChart;

class TfrmConTemposProducao : public TfrmCustomConProducao {
    Q_OBJECT
public:
    explicit TfrmConTemposProducao(QWidget* Owner = nullptr);

    void btnPesquisarClick() override;
    // A slice per process that takes time: its first 10 letters, its mean minutes.
    void MontarGraficoTempos(const QList<TTempoProcesso>& Medias);

    const TTemposProducao& Resultado() const { return FResultado; }

    QWidget* tsProcessos{};
    QWidget* tsResumo{};
    QLabel* lblDetalhesProces{};
    QTreeWidget* vstProcessos{};
    TztEdit* edtQtdeProcessos{};
    TztEdit* edtCustoProcessos{};
    QPlainTextEdit* mmoResumo{};
    TChart* chtTempos{};

protected:
    void LinhaNaoEncontrada() override;

private:
    TTemposProducao FResultado;
};
