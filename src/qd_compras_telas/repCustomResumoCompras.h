// Unit repCustomResumoCompras: the base of the purchase summaries, on the
// summary page shared by every summary (position, share, totals, the Pareto
// chart of the first ten rows and "Outros"). The descendant gives two
// statements over :dt_ini and :dt_fin (and :acodempresa, the current
// company): the total and the rows (codigo, descricao, quant, valor),
// biggest first.
#pragma once

#include <repCustomResumo.h>

class TqrCustomResumoCompras : public TqrCustomResumo {
public:
    TqrCustomResumoCompras(const QString& SqlTotal, const QString& SqlLinhas);

    void SetPeriodo(const QVariant& DataIni, const QVariant& DataFin) {
        SetDataIni(DataIni);
        SetDataFin(DataFin);
    }
    QString ObterSQLTotal() const override { return FSQLTotal; }
    QString ObterSQLDados() const override { return FSQLDados; }

protected:
    void AtribuirParametros(TParams& Params) override;

private:
    QString FSQLTotal, FSQLDados;
};
