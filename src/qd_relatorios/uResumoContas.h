// Unit uResumoContas: the statements of the payables summaries: the open
// titles ("A") of the company :empresa falling due in :dt_ini..:dt_fin, at
// their face value less rebate, by category, by situation or by document
// type.
#pragma once

#include <QString>

namespace uResumoContas {

enum class TAgrupamento { PagarCategoria, PagarSituacao, PagarTipoDoc };

struct TDefinicao {
    const char* Classe;  // the report class, named in the statements' comment
    const char* Titulo;
};

const TDefinicao& Definicao(TAgrupamento Agrupamento);
QString SQLTotal(TAgrupamento Agrupamento);
QString SQLDados(TAgrupamento Agrupamento);
// The CASE naming a title's situation ("O", "E", ... and the company's own
// "3" to "7" from tabparam tp) or its document type, over Coluna; Senao is
// the SQL of any other code.
QString CasoSituacao(const QString& Coluna, const QString& Senao);
QString CasoTipoDoc(const QString& Coluna, const QString& Senao);

}  // namespace uResumoContas
