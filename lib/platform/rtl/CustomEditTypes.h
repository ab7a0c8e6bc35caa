// The styles and key-filter options of the maker's edit control. Settings
// that configure such an edit (the product-code edits) name them too, below
// the screens, so they live at the bottom of the tree.
#pragma once

#include <QFlags>

enum TEditType { esGeneral, esInteger, esFloat, esCurrency, esPercentage, esDateTime, esBarCode };
enum TFilterEditOption { foAlpha = 0x01, foNumeric = 0x02, foChar = 0x04, foCaptalizeFirst = 0x08 };
Q_DECLARE_FLAGS(TFilterEditOptions, TFilterEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterEditOptions)
