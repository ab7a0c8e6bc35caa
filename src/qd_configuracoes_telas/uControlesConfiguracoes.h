// Small builders shared by the settings pages of general use, preferences,
// customisation and tax reform: check boxes, captions, drop-down lists and
// the percentage edits with their 0 to 100 rule.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QWidget;
class TNumEdit;
class TztCheckBox;
class TztCustomEdit;

namespace ControlesConfiguracoes {

TztCheckBox* NovaCaixa(QWidget* Pai, const QString& Nome, const QString& Texto, const QString& Dica = {});
QLabel* NovoRotulo(QWidget* Pai, const QString& Nome, const QString& Texto, QWidget* Amigo = nullptr);
// A drop-down list (no typing) holding Itens, numbered from 0.
QComboBox* NovaLista(QWidget* Pai, const QString& Nome, const QStringList& Itens = {});

// A decimal edit with 2 places, "0,00" when empty, checked from 0 to 100 when
// the user leaves it; Simbolo receives its "%" label ("lblPerc" + the name
// without its prefix).
TNumEdit* NovoEditPercentual(QWidget* Pai, const QString& Nome, QLabel** Simbolo = nullptr);
// Raises uAppCore::EValidationError when Edit's value is outside 0 to 100.
void ValidarPercentual(const TztCustomEdit& Edit);

}  // namespace ControlesConfiguracoes
