#include "EncdDecd.h"

namespace EncdDecd_impl {

constexpr int LineLength = 76;

int Valor(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace EncdDecd_impl

QByteArray EncodeBase64(QByteArrayView Data, bool LineBreaks) {
    const QByteArray texto = Data.toByteArray().toBase64();
    if (!LineBreaks || texto.isEmpty()) return texto;
    QByteArray out;
    out.reserve(texto.size() + (texto.size() / EncdDecd_impl::LineLength + 1) * 2);
    for (qsizetype i = 0; i < texto.size(); i += EncdDecd_impl::LineLength) {
        out += texto.mid(i, EncdDecd_impl::LineLength);
        out += "\r\n";
    }
    return out;
}

// Decodes the alphabet characters in groups of four; padding, line breaks and
// anything else are skipped, and a final group of two or three characters
// still gives its one or two bytes.
QByteArray DecodeBase64(QByteArrayView Text) {
    QByteArray out;
    out.reserve(Text.size() * 3 / 4);
    quint32 acumulado = 0;
    int n = 0;
    for (const char c : Text) {
        const int v = EncdDecd_impl::Valor(c);
        if (v < 0) continue;
        acumulado = (acumulado << 6) | quint32(v);
        if (++n == 4) {
            out += char(acumulado >> 16);
            out += char(acumulado >> 8);
            out += char(acumulado);
            acumulado = 0;
            n = 0;
        }
    }
    if (n == 2) {
        out += char(acumulado >> 4);
    } else if (n == 3) {
        out += char(acumulado >> 10);
        out += char(acumulado >> 2);
    }
    return out;
}
