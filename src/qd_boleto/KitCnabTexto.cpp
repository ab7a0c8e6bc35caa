#include "KitCnabTexto.h"

namespace KitCnabTexto {

QString DobrarAcentos(const QString& Texto) {
    // Codes 192 to 255 of Windows-1252, which Unicode keeps at the same points.
    static constexpr char16_t Dobras[] = u"AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbBaaaaaaaceeeeiiiionooooo/0uuuuyby";
    QString r = Texto;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        if (u >= 192 && u <= 255)
            c = QChar(Dobras[u - 192]);
        else if ((u < 32 || u > 126) && u != 8 && u != 10 && u != 13)
            c = u' ';
    }
    return r;
}

} // namespace KitCnabTexto
