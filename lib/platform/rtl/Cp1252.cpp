#include "Cp1252.h"

namespace Cp1252_impl {

// Bytes 0x80-0x9F. The five bytes Windows leaves undefined map to the C1
// code point of the same value, as Windows' own converter does, so that any
// byte string decodes and encodes back unchanged.
constexpr char16_t Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

// The byte of a character, or -1 when cp1252 has none.
int ByteDe(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (int i = 0; i < 32; ++i)
        if (Alto[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace Cp1252_impl

QString Cp1252::Decode(QByteArrayView Bytes) {
    QString s(Bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    for (qsizetype i = 0; i < Bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(Bytes[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? Cp1252_impl::Alto[b - 0x80] : char16_t(b);
    }
    return s;
}

QByteArray Cp1252::Encode(QStringView Text, char Replacement, int* Unrepresentable) {
    // Every value bound to a statement comes through here. Almost every text
    // is Latin-1 outside 0x80-0x9F, where cp1252 is the same code: one pass
    // the compiler vectorises tells so, and Qt's vectorised Latin-1
    // conversion writes it.
    const char16_t* u = reinterpret_cast<const char16_t*>(Text.utf16());
    char16_t fora = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) fora |= char16_t((u[i] & 0xFF00) | ((u[i] & 0xFFE0) == 0x80));
    if (fora == 0) {
        if (Unrepresentable) *Unrepresentable = 0;
        return Text.toLatin1();
    }
    // Otherwise character by character, into a buffer of the text's length,
    // trimmed when pairs made one byte.
    QByteArray out(Text.size(), Qt::Uninitialized);
    char* p = out.data();
    qsizetype n = 0;
    int perdidos = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        const int b = Cp1252_impl::ByteDe(c);
        if (b >= 0) {
            p[n++] = char(b);
            continue;
        }
        // A character outside the BMP is one character in two UTF-16 units.
        if (QChar::isHighSurrogate(c) && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) ++i;
        p[n++] = Replacement;
        ++perdidos;
    }
    if (n != out.size()) out.truncate(n);
    if (Unrepresentable) *Unrepresentable = perdidos;
    return out;
}

bool Cp1252::IsRepresentable(QChar Ch) { return Cp1252_impl::ByteDe(Ch.unicode()) >= 0; }
