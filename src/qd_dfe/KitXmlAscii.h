// Printable ASCII told and narrowed a word at a time (eight bytes or four
// UTF-16 units): a document's names, numbers and most of its texts are, and
// a loop per character costs a branch at its end each time, mispredicted for
// fields of varying length. Each test is exact for "any lane": the classic
// zero-lane trick only errs in lanes above one that truly matches.
#pragma once

#include <QtGlobal>

#include <bit>
#include <cstddef>
#include <cstring>

namespace KitXmlAscii {

inline constexpr quint64 B1 = 0x0101010101010101ull, B80 = 0x8080808080808080ull;
inline constexpr quint64 U1 = 0x0001000100010001ull, U8000 = 0x8000800080008000ull;
inline constexpr bool Pequeno = std::endian::native == std::endian::little;

inline quint64 Ler8(const void* P) {
    quint64 w;
    std::memcpy(&w, P, 8);
    return w;
}
inline quint32 Ler4(const void* P) {
    quint32 w;
    std::memcpy(&w, P, 4);
    return w;
}
inline void Gravar4(void* P, quint32 W) { std::memcpy(P, &W, 4); }

// Lanes (bytes) at zero.
inline quint64 ZeroB(quint64 V) { return (V - B1) & ~V & B80; }
// Lanes (UTF-16 units) at zero.
inline quint64 Zero16(quint64 V) { return (V - U1) & ~V & U8000; }

// A byte or unit outside blank to "~", or (Texto) one of "<", ">" and "&".
inline quint64 ForaB(quint64 W, bool Texto) {
    quint64 r = (W | ((W - B1 * 0x20) & ~W)) & B80;
    if (Texto) r |= ZeroB(W ^ (B1 * '<')) | ZeroB(W ^ (B1 * '>')) | ZeroB(W ^ (B1 * '&'));
    return r;
}
inline quint64 Fora16(quint64 W, bool Texto) {
    quint64 r = (W & 0xFF80FF80FF80FF80ull) | ((W - U1 * 0x20) & ~W & U8000);
    if (Texto) r |= Zero16(W ^ (U1 * '<')) | Zero16(W ^ (U1 * '>')) | Zero16(W ^ (U1 * '&'));
    return r;
}

// The low bytes of four units below 0x100, as four bytes in text order.
inline quint32 Estreitar4(quint64 W) {
    W = (W | (W >> 8)) & 0x0000FFFF0000FFFFull;
    return quint32(W | (W >> 16));
}

// N units narrowed to bytes at Destino; true when all are printable ASCII
// (DEL included, as XML takes it) and, with Texto, none is "<", ">" or "&".
// What is written past a false is of no use.
inline bool Estreitar(const char16_t* U, size_t N, char* Destino, bool Texto) {
    if (Pequeno && N >= 4) {
        quint64 fora = 0;
        size_t i = 0;
        for (; i + 4 <= N; i += 4) {
            const quint64 w = Ler8(U + i);
            fora |= Fora16(w, Texto);
            Gravar4(Destino + i, Estreitar4(w));
        }
        if (i < N) {  // the last four again, overlapping
            const quint64 w = Ler8(U + N - 4);
            fora |= Fora16(w, Texto);
            Gravar4(Destino + N - 4, Estreitar4(w));
        }
        return fora == 0;
    }
    bool fora = false;
    for (size_t i = 0; i < N; ++i) {
        const char16_t c = U[i];
        fora |= c >= 0x80 || c < 0x20 || (Texto && (c == '<' || c == '>' || c == '&'));
        Destino[i] = char(c);
    }
    return !fora;
}

inline bool Estreitar(const unsigned char* U, size_t N, char* Destino, bool Texto) {
    quint64 fora = 0;
    if (N >= 8) {
        size_t i = 0;
        for (; i + 8 <= N; i += 8) {
            const quint64 w = Ler8(U + i);
            fora |= ForaB(w, Texto);
            std::memcpy(Destino + i, &w, 8);
        }
        if (i < N) {
            const quint64 w = Ler8(U + N - 8);
            fora |= ForaB(w, Texto);
            std::memcpy(Destino + N - 8, &w, 8);
        }
    } else if (N >= 4) {
        const quint32 a = Ler4(U), b = Ler4(U + N - 4);
        fora = ForaB(a | (quint64(b) << 32), Texto);
        Gravar4(Destino, a);
        Gravar4(Destino + N - 4, b);
    } else {
        for (size_t i = 0; i < N; ++i) {
            const unsigned char c = U[i];
            fora |= quint64(c >= 0x80 || c < 0x20 || (Texto && (c == '<' || c == '>' || c == '&')));
            Destino[i] = char(c);
        }
    }
    return fora == 0;
}

// What a text needs before it is written: a unit outside blank to "~"
// (Fora), two blanks in a row (Duplo).
struct TExame {
    bool Fora = false;
    bool Duplo = false;
};

inline TExame Examinar(const char16_t* U, size_t N) {
    quint64 fora = 0, duplo = 0, topo = 0;
    size_t i = 0;
    if (Pequeno)
        for (; i + 4 <= N; i += 4) {
            const quint64 w = Ler8(U + i);
            fora |= (w & 0xFF80FF80FF80FF80ull) | ((w - U1 * 0x20) & ~w & U8000) | Zero16(w ^ (U1 * 0x7F));
            // Blank lanes exactly (no borrow between lanes), then pairs in the
            // word and across from the last word's top lane.
            const quint64 t = w ^ (U1 * ' ');
            const quint64 z = ~(((t & 0x7FFF7FFF7FFF7FFFull) + 0x7FFF7FFF7FFF7FFFull) | t) & U8000;
            duplo |= (z & (z >> 16)) | (topo & z);
            topo = z >> 48;
        }
    bool anterior = i > 0 && U[i - 1] == u' ';
    for (; i < N; ++i) {
        const char16_t c = U[i];
        fora |= quint64(c < 0x20) | quint64(c >= 0x7F);
        const bool branco = c == u' ';
        duplo |= quint64(branco && anterior);
        anterior = branco;
    }
    return {fora != 0, duplo != 0};
}

}  // namespace KitXmlAscii
