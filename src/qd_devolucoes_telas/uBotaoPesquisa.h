// Unit uBotaoPesquisa: the flat search button the credit screens put beside
// a field (the toolbar's magnifier; "..." where the image list lacks it).
#pragma once

#include <QString>

class QWidget;
class TSpeedButton;

TSpeedButton* NovoBotaoPesquisa(QWidget* Pai, const QString& Nome, const QString& Dica);
