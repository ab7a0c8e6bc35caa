// Unit uCamposRelatorios: what the report dialogs share: the stations of
// the current company in a combo (empty choice: all of them), and the
// period read from a period frame, refused when it is missing or reversed.
#pragma once

#include <System.h>

#include <QVariant>

#include <functional>

class QComboBox;
class TQRBand;
class TfmePeriodo;

// Fills Combo with "id - name" of each station, its id as data, nothing chosen.
void PreencherEstacoes(QComboBox& Combo);
// The chosen station's id, Null when none is chosen.
QVariant EstacaoEscolhida(const QComboBox& Combo);
// Both dates of Periodo, end not before start; raises EValidationError with
// the focus on the frame.
void LerPeriodo(TfmePeriodo& Periodo, TDateTime& DataIni, TDateTime& DataFin);

// The report's period line in Banda (the page header's child), its text
// asked for each time it prints.
void LinhaPeriodo(TQRBand& Banda, qreal Largura, std::function<QString()> Texto);
