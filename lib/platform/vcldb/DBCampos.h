#pragma once

#include "DB.h"

// A field a user would call empty: null, or nothing but blanks. Text columns
// of old rows hold either, and the checks of the forms treat both alike.
inline bool CampoEmBranco(const TField& F) { return F.IsNull() || F.AsString().trimmed().isEmpty(); }
