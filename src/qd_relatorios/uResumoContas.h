// Unit uResumoContas: the payables and receivables summaries: the open
// titles ("A") of the company :empresa falling due in :dt_ini..:dt_fin, by
// category, by situation or by document type. Payables are valued at face
// value less rebate in SQL; receivables at their open value today (interest
// and fine included, as the receivables rules compute it title by title), so
// their rows are computed here and handed to the report as parameters.
#pragma once

#include <Currency.h>

#include <QList>
#include <QString>
#include <QVariant>

class TParams;

namespace uResumoContas {

enum class TAgrupamento {
    PagarCategoria,
    PagarSituacao,
    PagarTipoDoc,
    ReceberSituacao,
    ReceberTipoDoc,
    ReceberCategoria
};

struct TDefinicao {
    const char* Classe;  // the report class, named in the statements' comment
    const char* Titulo;
};

const TDefinicao& Definicao(TAgrupamento Agrupamento);
bool DeReceber(TAgrupamento Agrupamento);
// Payables: the statements; receivables: the statements over the rows of
// LinhasReceber, bound by AtribuirLinhas.
QString SQLTotal(TAgrupamento Agrupamento);
QString SQLDados(TAgrupamento Agrupamento, int Linhas = 0);

struct TLinhaResumo {
    QVariant Codigo;  // Null for titles without one
    QString Descricao;
    int Quant = 0;
    ::Currency Valor;
};
// The receivables' groups of the current company in the period, each title's
// open value summed, biggest first.
QList<TLinhaResumo> LinhasReceber(TAgrupamento Agrupamento, const QVariant& DataIni, const QVariant& DataFin);
void AtribuirLinhas(TParams& Params, const QList<TLinhaResumo>& Linhas);
// The CASE naming a title's situation ("O", "E", ... and the company's own
// "3" to "7" from tabparam tp) or its document type, over Coluna; Senao is
// the SQL of any other code.
QString CasoSituacao(const QString& Coluna, const QString& Senao);
QString CasoTipoDoc(const QString& Coluna, const QString& Senao);

}  // namespace uResumoContas
