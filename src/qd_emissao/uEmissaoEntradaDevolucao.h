// Unit uEmissaoEntradaDevolucao: what the NF-e and model-1 sales-return
// screens share: their CFOP check, their stock entry and their number field.
#pragma once

#include <QString>

class QWidget;
class TDataSet;

namespace DevolucaoVenda {

// Sales-return CFOPs only: EValidationError otherwise.
void ValidarCFOP(const QString& CFOP);
// Whether the separate fiscal and physical stock asks only the movements
// (company setting permite_emissao_romaneio).
bool SomenteMovimentos();

}  // namespace DevolucaoVenda
