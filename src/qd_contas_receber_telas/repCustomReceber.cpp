#include "repCustomReceber.h"

#include <QRCtrls.h>
#include <repListagemCategorias.h>

TqrCustomReceber::TqrCustomReceber() {
    auto* info = QRBand1->ChildBand();
    info->Height = 16;
    qrlPeriodo = info->AddLabel(QString(), 0, 1, 400);
    qrlPeriodo->Font = FonteRelatorio(10, true);
}

void TqrCustomReceber::Visualizar(TqrCustomReceber& Relatorio) { VisualizarListagemCadastro(Relatorio); }
