// A picture of a screen for a person to review: with QD_FOTOS naming a
// folder, a test writes <folder>/<Nome>.png of what it built; without it,
// nothing. Tests call it where a screen is in the state worth looking at.
#pragma once

#include <QString>

class QWidget;

// Shows the widget first (layouts settle only on a shown widget) and leaves it
// shown. Returns the file written, or an empty text when QD_FOTOS is unset.
// A window that does not fit 1366×768, that is smaller than its controls
// need, or that has a button past its edges fails the test, naming it.
QString FotografarWidget(QWidget& Widget, const QString& Nome);
