// Printable ASCII told and narrowed a word at a time (eight bytes or four
// UTF-16 units; eight units a step with SSE2): a document's names, numbers
// and most of its texts are, and a loop per character costs a branch at its
// end each time, mispredicted for fields of varying length. Each test is
// exact for "any lane": the classic zero-lane trick only errs in lanes above
// one that truly matches.
#pragma once

#include <QtGlobal>

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
    // Eight units a step: signed, a unit from 0x8000 up reads below blank.
    if (N >= 8) {
        const __m128i branco = _mm_set1_epi16(0x20), del = _mm_set1_epi16(0x7F);
        const __m128i menor = _mm_set1_epi16('<'), maior = _mm_set1_epi16('>'), e = _mm_set1_epi16('&');
        const auto passo = [&](size_t I) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(U + I));
            __m128i fora = _mm_or_si128(_mm_cmplt_epi16(v, branco), _mm_cmpgt_epi16(v, del));
            if (Texto)
                fora = _mm_or_si128(fora, _mm_or_si128(_mm_cmpeq_epi16(v, menor),
                                                       _mm_or_si128(_mm_cmpeq_epi16(v, maior), _mm_cmpeq_epi16(v, e))));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(Destino + I), _mm_packus_epi16(v, v));
            return fora;
        };
        __m128i fora = _mm_setzero_si128();
        size_t i = 0;
        for (; i + 8 <= N; i += 8) fora = _mm_or_si128(fora, passo(i));
        if (i < N) fora = _mm_or_si128(fora, passo(N - 8));  // the last eight again, overlapping
        return _mm_movemask_epi8(fora) == 0;
    }
#endif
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
    quint64 fora = 0, duplo = 0;
    size_t i = 0;
#if defined(__SSE2__)
    {
        const __m128i branco = _mm_set1_epi16(0x20), til = _mm_set1_epi16(0x7E);
        __m128i foraV = _mm_setzero_si128(), duploV = _mm_setzero_si128();
        int topoV = 0;  // the last step's top unit was a blank
        for (; i + 8 <= N; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(U + i));
            foraV = _mm_or_si128(foraV, _mm_or_si128(_mm_cmplt_epi16(v, branco), _mm_cmpgt_epi16(v, til)));
            // Blanks, then each paired with the next unit in the step and the
            // first with the last step's top unit.
            const __m128i b = _mm_cmpeq_epi16(v, branco);
            duploV = _mm_or_si128(duploV, _mm_and_si128(b, _mm_srli_si128(b, 2)));
            const int mascara = _mm_movemask_epi8(b);
            duplo |= quint64(topoV & mascara & 1);
            topoV = (mascara >> 15) & 1;
        }
        fora |= quint64(_mm_movemask_epi8(foraV));
        duplo |= quint64(_mm_movemask_epi8(duploV));
    }
#else
    quint64 topo = 0;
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
#endif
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
