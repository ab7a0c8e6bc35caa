#include "fbIdentifier.h"

namespace fbIdentifier_impl {
bool Letter(QChar C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_'; }
}  // namespace fbIdentifier_impl

bool fb::IsPlainIdentifier(QStringView Name) {
    using fbIdentifier_impl::Letter;
    if (Name.isEmpty() || Name.size() > MaxIdentifierLength || !Letter(Name.front())) return false;
    for (const QChar c : Name)
        if (!Letter(c) && !(c >= u'0' && c <= u'9') && c != u'$') return false;
    return true;
}
