// Unit uRelatoriosProdutos: what the small product reports share.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class TQRBand;
class TQuickRep;

// A group whose title prints again at the top of every page that goes on
// with it: Continuacao (a child band of the column header, holding the
// group's title) prints only when the page starts in the middle of the group
// of Chave, never above the group's own header.
void RepetirGrupoNasPaginas(TQuickRep& Relatorio, TQRBand& Detalhe, TQRBand& Continuacao,
                            std::function<QVariant()> Chave);

// Points the report at the station's report printer and shows it modally.
void VisualizarNaImpressoraRelatorios(TQuickRep& Relatorio);
