// Unit fmConCapacidadesProducao: "Consultar Capacidades de produção": how
// many units a line makes per hour, day, month and useful month under the
// effective, available, installed and idle definitions, as a summary and
// as four bars of the useful month. It only reads.
#pragma once

#include "fmCustomConProducao.h"

#include <uConsultaCapacidadesProducao.h>

class QPlainTextEdit;
class TChart;

class TfrmConCapacidadesProducao : public TfrmCustomConProducao {
    Q_OBJECT
public:
    explicit TfrmConCapacidadesProducao(QWidget* Owner = nullptr);

    void btnPesquisarClick() override;
    void MontarGraficoCapacidades(const QList<TBarraCapacidade>& Barras);

    const TCapacidadesProducao& Resultado() const { return FResultado; }

    QWidget* tsResumo{};
    QPlainTextEdit* mmoResumo{};
    TChart* chtCapacidades{};

protected:
    void LinhaNaoEncontrada() override;

private:
    TCapacidadesProducao FResultado;
};
