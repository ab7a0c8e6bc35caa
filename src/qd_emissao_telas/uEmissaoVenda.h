// Unit uEmissaoVenda: what the sale screens share after their layer: the
// NF-e series and environment of the company, the DANFE and e-mail of an
// NF-e after the commit, and the model-1 printing after the commit with its
// error box (the numbering and the printing itself are uEmissaoSaidaOutras').
#pragma once

#include <QString>
#include <QVariant>

class QWidget;
class TAction;
class TActionList;
class TDBEdit;

namespace EmissaoVenda {

// The company setting serie_nfe as "000".
QString SerieNFe();
// The company setting ambiente as an integer; Null without settings.
QVariant AmbienteNFe();
// The DANFE printed ("selecionar"; the XML e-mailed unless the company
// sends it by e-mail itself), then the XML e-mailed.
void ImprimirDANFEEnviarEmail(int NotaId);
// "Mudar o vendedor" (Ctrl+Alt+V) of Form: a supervisor's release opens the
// seller edit to typing.
TAction* CriarAcaoMudaVendedor(TActionList& Acoes, QWidget& Form, TDBEdit& EdtVendedor);
// The model-1 note printed; a failure is shown and the note stays issued.
void ImprimirNotaModelo1ComAviso(int NotaId);

}  // namespace EmissaoVenda
