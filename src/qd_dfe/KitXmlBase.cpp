#include "KitXmlBase.h"

#include "KitException.h"
#include "KitXmlAscii.h"
#include "dfeSignature.h"

#include <DateUtils.h>
#include <SysUtils.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

namespace KitXmlBase_impl {

QString SoDigitos(const QString& Texto) {
    QString r;
    r.reserve(Texto.size());
    for (QChar c : Texto)
        if (c.isDigit() && c.unicode() < 128) r += c;
    return r;
}

// Delphi's lenient integer reading of "the digits of the text".
QVariant LerInteiro(const QString& Texto, bool De64) {
    const QString digitos = SoDigitos(Texto);
    if (De64) return QVariant(StrToInt64Def(digitos, 0));
    return QVariant(StrToIntDef(digitos, 0));
}

QVariant LerDecimal(const QString& Texto, int Casas, bool DecimaisComoDigitos) {
    QString t = Texto;
    if (DecimaisComoDigitos) {
        t = SoDigitos(Texto).rightJustified(Casas + 1, u'0');
        t.insert(t.size() - Casas, u'.');
    }
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);  // the layout's "." whatever the locale
    return QVariant(ok ? v : 0.0);
}

// Numbers of the text in order, each with its count of digits; a number
// stops after four digits, so "dd/mm/yyyyhh:nn" splits the year from the hour.
struct TNumerosTexto {
    int Valores[8] = {};
    int Digitos[8] = {};
    int Quantas = 0;
};

TNumerosTexto Numeros(const QString& Texto) {
    TNumerosTexto p;
    int i = 0;
    while (i < Texto.size() && p.Quantas < 8) {
        if (!Texto[i].isDigit()) {
            ++i;
            continue;
        }
        int v = 0, n = 0;
        while (i < Texto.size() && Texto[i].isDigit() && n < 4) {
            v = v * 10 + Texto[i].digitValue();
            ++n;
            ++i;
        }
        p.Valores[p.Quantas] = v;
        p.Digitos[p.Quantas++] = n;
    }
    return p;
}

TDateTime Montar(int Ano, int Mes, int Dia, int Hora = 0, int Minuto = 0, int Segundo = 0) {
    TDateTime data, hora;
    if (!TryEncodeDate(Word(Ano), Word(Mes), Word(Dia), data)) return TDateTime();
    if (!TryEncodeTime(Word(Hora), Word(Minuto), Word(Segundo), 0, hora)) return data;
    return data + hora.Value();
}

// "yyyy-mm-dd", "yyyy/mm/dd" or "dd/mm/yyyy", with an optional time after
// "T" or a blank ("hh:nn", seconds optional) and an offset that is ignored;
// "yyyymmdd" and "yyyymmddhhnnss" as well.
TDateTime LerDataHoraAMD(const QString& Texto) {
    const QString t = Texto.trimmed();
    if (t.size() >= 8 && t.left(8).toInt() > 0 && !t.contains(u'-') && !t.contains(u'/')) {
        const auto n = [&](int i, int c) { return t.mid(i, c).toInt(); };
        if (t.size() >= 14) return Montar(n(0, 4), n(4, 2), n(6, 2), n(8, 2), n(10, 2), n(12, 2));
        return Montar(n(0, 4), n(4, 2), n(6, 2));
    }
    const TNumerosTexto p = Numeros(t);
    if (p.Quantas < 3) return TDateTime();
    const bool diaPrimeiro = p.Digitos[0] <= 2 && p.Digitos[2] == 4;  // dd/mm/yyyy
    return Montar(p.Valores[diaPrimeiro ? 2 : 0], p.Valores[1], p.Valores[diaPrimeiro ? 0 : 2],
                  p.Quantas > 3 ? p.Valores[3] : 0, p.Quantas > 4 ? p.Valores[4] : 0, p.Quantas > 5 ? p.Valores[5] : 0);
}

TDateTime LerHora(const QString& Texto, bool SoDigitos) {
    if (SoDigitos) {
        const QString t = Texto.trimmed();
        if (t.size() < 4) return TDateTime();
        return Montar(1899, 12, 30, t.mid(0, 2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    }
    const TNumerosTexto p = Numeros(Texto);
    if (p.Quantas < 2) return TDateTime();
    return Montar(1899, 12, 30, p.Valores[0], p.Valores[1], p.Quantas > 2 ? p.Valores[2] : 0);
}

TDateTime LerDataDMA(const QString& Texto, bool MesPrimeiro) {
    const TNumerosTexto p = Numeros(Texto);
    if (p.Quantas < 3) return TDateTime();
    return MesPrimeiro ? Montar(p.Valores[2], p.Valores[0], p.Valores[1])
                       : Montar(p.Valores[2], p.Valores[1], p.Valores[0]);
}

TDateTime LerDataDDMMAAAA(const QString& Texto) {
    const QString t = Texto.trimmed();
    if (t.size() < 8) return TDateTime();
    return Montar(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.mid(0, 2).toInt());
}

}  // namespace KitXmlBase_impl

// ---- The arena and the nodes -----------------------------------------------------

// Memory handed out in blocks and given back all at once: Limpar() keeps the
// blocks, so a writer rendering note after note allocates nothing once warm.
class TKitXmlFluxo;

class TKitXmlArena {
public:
    // The text being written when the document keeps no tree.
    TKitXmlFluxo* Fluxo = nullptr;

    void* Alocar(size_t Tamanho, size_t Alinhamento = alignof(std::max_align_t)) {
        const std::uintptr_t alinhado =
            (reinterpret_cast<std::uintptr_t>(FPos) + Alinhamento - 1) & ~std::uintptr_t(Alinhamento - 1);
        if (Q_LIKELY(FPos && alinhado + Tamanho <= reinterpret_cast<std::uintptr_t>(FFim))) {
            FPos = reinterpret_cast<char*>(alinhado + Tamanho);
            return reinterpret_cast<void*>(alinhado);
        }
        ProximoBloco(Tamanho + Alinhamento);
        return Alocar(Tamanho, Alinhamento);
    }

    std::string_view Copiar(const char* Dados, size_t Tamanho) {
        if (Tamanho == 0) return {};
        char* destino = static_cast<char*>(Alocar(Tamanho, 1));
        std::memcpy(destino, Dados, Tamanho);
        return {destino, Tamanho};
    }

    // UTF-8 of any Qt text, without the characters XML 1.0 cannot hold.
    std::string_view Copiar(QAnyStringView Texto) {
        return Texto.visit([this](auto Vista) -> std::string_view {
            using TVista = decltype(Vista);
            if constexpr (std::is_same_v<TVista, QUtf8StringView>)
                return Copiar(reinterpret_cast<const char*>(Vista.data()), size_t(Vista.size()));
            else if constexpr (std::is_same_v<TVista, QLatin1StringView>)
                return CopiarLatin1(Vista);
            else
                return CopiarUtf16(Vista);
        });
    }

    std::string_view CopiarUtf16(QStringView Texto) {
        const qsizetype n = Texto.size();
        if (n == 0) return {};
        const char16_t* u = Texto.utf16();
        // Almost every field and name is printable ASCII: narrowed byte for
        // byte in the pass that tells so.
        char* destino = static_cast<char*>(Alocar(size_t(n), 1));
        unsigned fora = 0;
        for (qsizetype i = 0; i < n; ++i) {
            fora |= unsigned(u[i] & 0xFF80) | unsigned(u[i] < 0x20);
            destino[i] = char(u[i]);
        }
        if (fora == 0) return {destino, size_t(n)};
        FPos = destino;  // given back: the text is written below
        return ParaUtf8(u, n, false, nullptr);
    }

    std::string_view CopiarLatin1(QLatin1StringView Texto) {
        const qsizetype n = Texto.size();
        if (n == 0) return {};
        // A tag's name: printable ASCII, copied as it is in the pass that tells so.
        char* destino = static_cast<char*>(Alocar(size_t(n), 1));
        unsigned fora = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(Texto.data()[i]);
            fora |= unsigned(c & 0x80) | unsigned(c < 0x20);
            destino[i] = char(c);
        }
        if (fora == 0) return {destino, size_t(n)};
        FPos = destino;
        char* inicio = static_cast<char*>(Alocar(size_t(n) * 2, 1));
        char* p = inicio;
        for (const char ch : Texto) {
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 0x80) {
                *p++ = char(0xC0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3F));
            } else if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
                *p++ = char(c);
            }
        }
        FPos = p;
        return {inicio, size_t(p - inicio)};
    }

    // A text as the document writes it between tags (see TKitXmlNo::Texto):
    // UTF-8 without the characters XML 1.0 cannot hold, as CopiarUtf16, and
    // "<", ">", "&" and CR escaped. Escapou tells whether any was.
    std::string_view CopiarEscrito(QStringView Texto, bool& Escapou) {
        Escapou = false;
        const qsizetype n = Texto.size();
        if (n == 0) return {};
        const char16_t* u = Texto.utf16();
        // Printable ASCII without a character to escape, the usual field, is
        // narrowed byte for byte in the same pass that looks for the rest.
        constexpr quint64 escapados = (1ull << '<') | (1ull << '>') | (1ull << '&');
        char* destino = static_cast<char*>(Alocar(size_t(n), 1));
        unsigned fora = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = u[i];
            fora |= unsigned(c & 0xFF80) | unsigned(c < 0x20) | unsigned(c < 64 && (escapados >> c) & 1);
            destino[i] = char(c);
        }
        if (fora == 0) return {destino, size_t(n)};
        FPos = destino;  // the narrowed copy was the last allocation: given back
        return ParaUtf8(u, n, true, &Escapou);
    }

    // The same for a UTF-8 text, taken as it is but for the escapes.
    std::string_view CopiarEscrito(std::string_view Utf8, bool& Escapou) {
        Escapou = std::any_of(Utf8.begin(), Utf8.end(), [](char c) { return EscapeDeTexto(c) != nullptr; });
        if (!Escapou) return Copiar(Utf8.data(), Utf8.size());
        char* inicio = static_cast<char*>(Alocar(Utf8.size() * 5, 1));
        char* p = inicio;
        for (const char c : Utf8) {
            if (const char* escape = EscapeDeTexto(c)) {
                const size_t k = std::strlen(escape);
                std::memcpy(p, escape, k);
                p += k;
            } else {
                *p++ = c;
            }
        }
        FPos = p;
        return {inicio, size_t(p - inicio)};
    }

    // What the document writes for a character of a text, as libxml2 does;
    // null when it is written as it is.
    static const char* EscapeDeTexto(char C) {
        switch (C) {
            case '<':
                return "&lt;";
            case '>':
                return "&gt;";
            case '&':
                return "&amp;";
            case '\r':
                return "&#13;";
            default:
                return nullptr;
        }
    }

    // The UTF-8 of N units at U, without the characters XML 1.0 cannot hold
    // (control characters other than tab, LF and CR, unpaired surrogates,
    // U+FFFE/U+FFFF); with Escapar "<", ">", "&" and CR escaped as the
    // document writes them, Escapou then telling whether any was.
    std::string_view ParaUtf8(const char16_t* U, qsizetype N, bool Escapar, bool* Escapou) {
        // At most three bytes per unit (a surrogate pair gives four for two),
        // five with the escapes ("&amp;").
        char* inicio = static_cast<char*>(Alocar(size_t(N) * (Escapar ? 5 : 3), 1));
        char* p = inicio;
        for (qsizetype i = 0; i < N; ++i) {
            const char16_t c = U[i];
            if (c < 0x80) {
                if (const char* escape = Escapar ? EscapeDeTexto(char(c)) : nullptr) {
                    const size_t k = std::strlen(escape);
                    std::memcpy(p, escape, k);
                    p += k;
                    *Escapou = true;
                } else if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
                    *p++ = char(c);
                }
            } else if (c < 0x800) {
                *p++ = char(0xC0 | (c >> 6));
                *p++ = char(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c)) {
                if (i + 1 < N && QChar::isLowSurrogate(U[i + 1])) {
                    const char32_t cp = QChar::surrogateToUcs4(c, U[++i]);
                    *p++ = char(0xF0 | (cp >> 18));
                    *p++ = char(0x80 | ((cp >> 12) & 0x3F));
                    *p++ = char(0x80 | ((cp >> 6) & 0x3F));
                    *p++ = char(0x80 | (cp & 0x3F));
                }
            } else if (!QChar::isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF) {
                *p++ = char(0xE0 | (c >> 12));
                *p++ = char(0x80 | ((c >> 6) & 0x3F));
                *p++ = char(0x80 | (c & 0x3F));
            }
        }
        FPos = p;  // the text was the last allocation: give back what it left unused
        return {inicio, size_t(p - inicio)};
    }

    void Limpar() {
        FAtual = 0;
        FPos = FBlocos.empty() ? nullptr : FBlocos[0].Dados.get();
        FFim = FBlocos.empty() ? nullptr : FPos + FBlocos[0].Tamanho;
    }

private:
    static constexpr size_t TamanhoBloco = 64 * 1024;

    struct TBloco {
        std::unique_ptr<char[]> Dados;
        size_t Tamanho;
    };

    void ProximoBloco(size_t Minimo) {
        const size_t proximo = FPos ? FAtual + 1 : 0;
        if (proximo >= FBlocos.size() || FBlocos[proximo].Tamanho < Minimo) {
            const size_t tamanho = std::max(TamanhoBloco, Minimo);
            // Not zero-filled: every byte handed out is written first.
            FBlocos.insert(FBlocos.begin() + std::ptrdiff_t(proximo),
                           TBloco{std::unique_ptr<char[]>(new char[tamanho]), tamanho});
        }
        FAtual = proximo;
        FPos = FBlocos[FAtual].Dados.get();
        FFim = FPos + FBlocos[FAtual].Tamanho;
    }

    std::vector<TBloco> FBlocos;
    size_t FAtual = 0;
    char* FPos = nullptr;
    char* FFim = nullptr;
};

// Fluxo: an element of a document written as it is built (TKitXmlFluxo).
enum class TKitXmlTipoNo : quint8 { Elemento, Texto, CData, Fluxo };

struct TKitXmlAtributo {
    std::string_view Nome;
    std::string_view Valor;
    TKitXmlAtributo* Proximo = nullptr;
};

// An element (Dados is its name, prefix included) or a run of text or CDATA
// (Dados is the UTF-8 content). Namespace declarations are kept as the
// element's first attributes, "xmlns" or "xmlns:prefix", in the order they
// are written.
//
// An element's text, while it is the element's only content (a field of a
// writer, the usual element of a note), is kept in Texto instead of a text
// node below it, already in the form the document writes (see
// TKitXmlArena::CopiarEscrito): the element costs one node, and writing it
// copies the text as it stands. The first child or further text added moves
// it to a text node of its own (Expandir), so readers see one content either way.
struct TKitXmlNo {
    TKitXmlArena* Arena = nullptr;
    TKitXmlNo* Pai = nullptr;
    TKitXmlNo* Anterior = nullptr;
    TKitXmlNo* Proximo = nullptr;
    TKitXmlNo* Primeiro = nullptr;
    TKitXmlNo* Ultimo = nullptr;
    TKitXmlAtributo* Atributos = nullptr;
    std::string_view Dados;
    std::string_view Texto;  // escaped; only an element without children has one
    quint32 Prefixo = 0;     // length of "prefix:" at the start of the name
    TKitXmlTipoNo Tipo = TKitXmlTipoNo::Elemento;
    bool TextoComEscapes = false;
};

namespace KitXmlBase_impl {

TKitXmlNo* NovoNo(TKitXmlArena& Arena, TKitXmlTipoNo Tipo, std::string_view Dados) {
    auto* no = new (Arena.Alocar(sizeof(TKitXmlNo), alignof(TKitXmlNo))) TKitXmlNo;
    no->Arena = &Arena;
    no->Tipo = Tipo;
    no->Dados = Dados;
    return no;
}

// An element's kept text as it reads (only the escapes CopiarEscrito writes
// occur in it), appended to Destino.
template <class TDestino>
void AnexarTextoLido(TDestino& Destino, const TKitXmlNo* No) {
    const std::string_view t = No->Texto;
    if (!No->TextoComEscapes) {
        Destino.append(t.data(), t.size());
        return;
    }
    size_t i = 0;
    while (i < t.size()) {
        const size_t e = t.find('&', i);
        Destino.append(t.data() + i, (e == std::string_view::npos ? t.size() : e) - i);
        if (e == std::string_view::npos) break;
        const size_t fim = t.find(';', e);
        const std::string_view ref = t.substr(e, fim - e + 1);
        const char c = ref == "&lt;" ? '<' : ref == "&gt;" ? '>' : ref == "&amp;" ? '&' : '\r';
        Destino.append(&c, 1);
        i = fim + 1;
    }
}

std::string TextoLido(const TKitXmlNo* No) {
    std::string r;
    AnexarTextoLido(r, No);
    return r;
}

void Ligar(TKitXmlNo* Pai, TKitXmlNo* Filho);

// Moves an element's kept text to a text node of its own, before anything
// else is added to it.
void Expandir(TKitXmlNo* No) {
    if (No->Texto.empty()) return;
    std::string_view texto = No->Texto;
    if (No->TextoComEscapes) {
        const std::string lido = TextoLido(No);
        texto = No->Arena->Copiar(lido.data(), lido.size());
    }
    No->Texto = {};
    No->TextoComEscapes = false;
    Ligar(No, NovoNo(*No->Arena, TKitXmlTipoNo::Texto, texto));
}

void Desligar(TKitXmlNo* No) {
    if (!No->Pai) return;
    (No->Anterior ? No->Anterior->Proximo : No->Pai->Primeiro) = No->Proximo;
    (No->Proximo ? No->Proximo->Anterior : No->Pai->Ultimo) = No->Anterior;
    No->Pai = No->Anterior = No->Proximo = nullptr;
}

void Ligar(TKitXmlNo* Pai, TKitXmlNo* Filho) {
    Filho->Pai = Pai;
    Filho->Anterior = Pai->Ultimo;
    (Pai->Ultimo ? Pai->Ultimo->Proximo : Pai->Primeiro) = Filho;
    Pai->Ultimo = Filho;
}

bool EhDeclaracaoNamespace(std::string_view Nome) {
    return Nome.substr(0, 5) == "xmlns" && (Nome.size() == 5 || Nome[5] == ':');
}

void AcrescentarAtributo(TKitXmlNo* No, std::string_view Nome, std::string_view Valor) {
    TKitXmlAtributo** fim = &No->Atributos;
    while (*fim) fim = &(*fim)->Proximo;
    *fim = new (No->Arena->Alocar(sizeof(TKitXmlAtributo), alignof(TKitXmlAtributo))) TKitXmlAtributo{Nome, Valor};
}

// A node and everything below it, copied into another arena.
TKitXmlNo* Copiar(TKitXmlArena& Arena, const TKitXmlNo* Origem) {
    TKitXmlNo* no = NovoNo(Arena, Origem->Tipo, Arena.Copiar(Origem->Dados.data(), Origem->Dados.size()));
    no->Prefixo = Origem->Prefixo;
    no->Texto = Arena.Copiar(Origem->Texto.data(), Origem->Texto.size());
    no->TextoComEscapes = Origem->TextoComEscapes;
    for (const TKitXmlAtributo* a = Origem->Atributos; a; a = a->Proximo)
        AcrescentarAtributo(no, Arena.Copiar(a->Nome.data(), a->Nome.size()),
                            Arena.Copiar(a->Valor.data(), a->Valor.size()));
    for (const TKitXmlNo* f = Origem->Primeiro; f; f = f->Proximo) Ligar(no, Copiar(Arena, f));
    return no;
}

std::string_view NomeLocal(const TKitXmlNo* No) { return No->Dados.substr(No->Prefixo); }

QString DeUtf8(std::string_view Texto) { return QString::fromUtf8(Texto.data(), qsizetype(Texto.size())); }

bool NomeConfere(const TKitXmlNo* No, const QString& Nome) {
    if (No->Tipo != TKitXmlTipoNo::Elemento) return false;
    if (Nome.isEmpty()) return true;
    const std::string_view local = NomeLocal(No);
    return QAnyStringView::equal(Nome, QUtf8StringView(local.data(), qsizetype(local.size())));
}

TKitXmlNo* ProximoElemento(TKitXmlNo* No, const QString& Nome) {
    while (No && !NomeConfere(No, Nome)) No = No->Proximo;
    return No;
}

void AnexarTextoDe(QByteArray& Destino, const TKitXmlNo* No) {
    if (!No->Texto.empty()) AnexarTextoLido(Destino, No);
    for (const TKitXmlNo* f = No->Primeiro; f; f = f->Proximo) {
        if (f->Tipo == TKitXmlTipoNo::Elemento)
            AnexarTextoDe(Destino, f);
        else
            Destino.append(f->Dados.data(), qsizetype(f->Dados.size()));
    }
}

// The length of a node's text with nothing escaped: a note's text (tens of
// kilobytes) is reserved once instead of growing by doubling and copying.
qsizetype TamanhoSemEscapes(const TKitXmlNo* No) {
    if (No->Tipo != TKitXmlTipoNo::Elemento)
        return qsizetype(No->Dados.size()) + (No->Tipo == TKitXmlTipoNo::CData ? 12 : 0);
    qsizetype n = 2 * qsizetype(No->Dados.size()) + 5 + qsizetype(No->Texto.size());  // <name>text</name>
    for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo)
        n += qsizetype(a->Nome.size() + a->Valor.size()) + 4;
    for (const TKitXmlNo* f = No->Primeiro; f; f = f->Proximo) n += TamanhoSemEscapes(f);
    return n;
}

// The text written as libxml2 writes it, so a document reads the same whichever
// produced it: "<", ">", "&" and CR escaped in text; in attribute values also
// the quote, tab and LF.
class TSaida {
public:
    explicit TSaida(qsizetype Reserva) {
        FTexto.resize(std::max<qsizetype>(Reserva, 256));
        FInicio = FTexto.data();
    }

    void Recomecar() { FUsado = 0; }

    // Room for Tamanho more bytes at the pointer returned; Avancar then says
    // where what was written ends.
    char* Reservar(size_t Tamanho) {
        Garantir(Tamanho);
        return FInicio + FUsado;
    }
    void Avancar(const char* Fim) { FUsado = Fim - FInicio; }
    qsizetype Usado() const { return FUsado; }
    const char* Em(qsizetype Posicao) const { return FInicio + Posicao; }

    void Anexar(const char* Dados, size_t Tamanho) {
        Garantir(Tamanho);
        Escrever(FInicio + FUsado, std::string_view(Dados, Tamanho));
        FUsado += qsizetype(Tamanho);
    }

    // Texto at P, room already made; returns the end of what was written.
    static char* Escrever(char* P, std::string_view Texto) {
        if (Texto.size() <= 16)
            CopiarCurto(P, Texto.data(), Texto.size());
        else
            std::memcpy(P, Texto.data(), Texto.size());
        return P + Texto.size();
    }

    // Names and most texts are a few bytes: two overlapping moves of fixed
    // size copy them in place, where a call to memcpy would cost more than
    // the copy. An empty text's data may be null and is never read.
    static void CopiarCurto(char* Destino, const char* Origem, size_t Tamanho) {
        if (Tamanho >= 8) {
            quint64 a, b;
            std::memcpy(&a, Origem, 8);
            std::memcpy(&b, Origem + Tamanho - 8, 8);
            std::memcpy(Destino, &a, 8);
            std::memcpy(Destino + Tamanho - 8, &b, 8);
        } else if (Tamanho >= 4) {
            quint32 a, b;
            std::memcpy(&a, Origem, 4);
            std::memcpy(&b, Origem + Tamanho - 4, 4);
            std::memcpy(Destino, &a, 4);
            std::memcpy(Destino + Tamanho - 4, &b, 4);
        } else if (Tamanho > 0) {
            Destino[0] = Origem[0];
            Destino[Tamanho / 2] = Origem[Tamanho / 2];
            Destino[Tamanho - 1] = Origem[Tamanho - 1];
        }
    }
    void Anexar(std::string_view Texto) { Anexar(Texto.data(), Texto.size()); }
    void Anexar(char C) {
        Garantir(1);
        FInicio[FUsado++] = C;
    }

    void AnexarEscapado(std::string_view Texto, bool Atributo, bool AtributoAscii) {
        static constexpr auto precisa = [] {
            std::array<quint8, 256> t{};
            t['<'] = t['>'] = t['&'] = t['\r'] = 1;
            t['"'] = t['\t'] = t['\n'] = 2;
            for (int c = 0x80; c < 0x100; ++c) t[size_t(c)] = 3;
            return t;
        }();
        const quint8 limite = Atributo ? (AtributoAscii ? 3 : 2) : 1;
        const char* p = Texto.data();
        const char* fim = p + Texto.size();
        const char* corrida = p;
        while (p < fim) {
            const quint8 k = precisa[static_cast<unsigned char>(*p)];
            if (k == 0 || k > limite) {
                ++p;
                continue;
            }
            Anexar(corrida, size_t(p - corrida));
            if (k == 3) {
                p = AnexarReferencia(p, fim);
            } else {
                switch (*p) {
                    case '<':
                        Anexar("&lt;", 4);
                        break;
                    case '>':
                        Anexar("&gt;", 4);
                        break;
                    case '&':
                        Anexar("&amp;", 5);
                        break;
                    case '\r':
                        Anexar("&#13;", 5);
                        break;
                    case '"':
                        Anexar("&quot;", 6);
                        break;
                    case '\t':
                        Anexar("&#9;", 4);
                        break;
                    default:
                        Anexar("&#10;", 5);
                        break;
                }
                ++p;
            }
            corrida = p;
        }
        Anexar(corrida, size_t(fim - corrida));
    }

    void AnexarNo(const TKitXmlNo* No, bool AtributoAscii) {
        if (No->Tipo == TKitXmlTipoNo::Texto) {
            AnexarEscapado(No->Dados, false, false);
            return;
        }
        if (No->Tipo == TKitXmlTipoNo::CData) {
            AnexarCData(No->Dados);
            return;
        }
        if (!No->Atributos && !No->Primeiro) {
            // A field, most of a document: room made once, then written in place.
            const std::string_view nome = No->Dados;
            const std::string_view texto = No->Texto;
            Garantir(2 * nome.size() + texto.size() + 5);
            char* p = FInicio + FUsado;
            *p++ = '<';
            p = Escrever(p, nome);
            if (texto.empty()) {
                *p++ = '/';
                *p++ = '>';
            } else {
                *p++ = '>';
                p = Escrever(p, texto);
                *p++ = '<';
                *p++ = '/';
                p = Escrever(p, nome);
                *p++ = '>';
            }
            FUsado = p - FInicio;
            return;
        }
        Anexar('<');
        Anexar(No->Dados);
        for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo) {
            Anexar(' ');
            Anexar(a->Nome);
            Anexar("=\"", 2);
            AnexarEscapado(a->Valor, true, AtributoAscii);
            Anexar('"');
        }
        if (!No->Primeiro && No->Texto.empty()) {
            Anexar("/>", 2);
            return;
        }
        Anexar('>');
        Anexar(No->Texto);
        for (const TKitXmlNo* f = No->Primeiro; f; f = f->Proximo) AnexarNo(f, AtributoAscii);
        Anexar("</", 2);
        Anexar(No->Dados);
        Anexar('>');
    }

    QByteArray Texto() && {
        FTexto.truncate(FUsado);
        return std::move(FTexto);
    }

    // A "]]>" inside splits the section, the way libxml2 does.
    void AnexarCData(std::string_view Texto) {
        size_t inicio = 0;
        for (size_t fim = Texto.find("]]>"); fim != std::string_view::npos; fim = Texto.find("]]>", inicio)) {
            Anexar("<![CDATA[", 9);
            Anexar(Texto.substr(inicio, fim + 2 - inicio));
            Anexar("]]>", 3);
            inicio = fim + 2;
        }
        Anexar("<![CDATA[", 9);
        Anexar(Texto.substr(inicio));
        Anexar("]]>", 3);
    }

private:
    void Garantir(size_t Mais) {
        if (Q_UNLIKELY(FUsado + qsizetype(Mais) > FTexto.size())) {
            FTexto.resize(std::max(FTexto.size() * 2, FUsado + qsizetype(Mais)));
            FInicio = FTexto.data();
        }
    }

    // One UTF-8 character as "&#xHH;"; a broken sequence writes its first byte
    // as a decimal reference.
    const char* AnexarReferencia(const char* P, const char* Fim) {
        const auto b = static_cast<unsigned char>(*P);
        const int n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        char buf[16];
        if (n == 0 || Fim - P < n) {
            const int k = std::snprintf(buf, sizeof buf, "&#%d;", b);
            Anexar(buf, size_t(k));
            return P + 1;
        }
        char32_t u = b & (0xFF >> (n + 1));
        for (int i = 1; i < n; ++i) u = (u << 6) | (static_cast<unsigned char>(P[i]) & 0x3F);
        const int k = std::snprintf(buf, sizeof buf, "&#x%X;", unsigned(u));
        Anexar(buf, size_t(k));
        return P + n;
    }

    QByteArray FTexto;
    char* FInicio = nullptr;  // FTexto's data, taken once per growth (data() checks sharing each time)
    qsizetype FUsado = 0;
};

constexpr std::string_view Declaracao = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

}  // namespace KitXmlBase_impl

// The text of a document written as it is built (TKitXmlDocument::IniciarFluxo).
// Each element is a node of kind Fluxo in the document's arena, no more than
// the handle its writer holds: Dados its name (for the end tag), Atributos the
// names of the attributes written, Primeiro to Ultimo (through Proximo) the
// children ended (Concluir) and not yet taken, in order, and Prefixo its
// state. The stack holds the elements whose end tag is still to come. The
// first step out of reading order marks the text failed; nothing after it
// matters, since the document is then made again through the tree.
class TKitXmlFluxo {
public:
    // eCampo: a field written whole by Campo, waiting as a concluded entry.
    enum TEstado : quint32 { eInicioAberto, eConteudo, eConcluido, eTomado, eCampo };

    void Reiniciar() {
        if (FSaida)
            FSaida->Recomecar();
        else
            FSaida.emplace(ReservaSeguinte().load(std::memory_order_relaxed));
        FSaida->Anexar(KitXmlBase_impl::Declaracao);
        FPilha.clear();
        FRaiz = nullptr;
        FFalhou = false;
    }

    TKitXmlNo* Criar(TKitXmlArena& Arena, QAnyStringView Nome, std::string_view Xmlns = {},
                     std::string_view Namespace = {}) {
        if (FPilha.empty() && FRaiz) Falhar();  // a second root
        if (!FPilha.empty()) AbrirConteudo(FPilha.back().No);
        TKitXmlNo* no = KitXmlBase_impl::NovoNo(Arena, TKitXmlTipoNo::Fluxo, {});
        no->Prefixo = eInicioAberto;
        const qsizetype inicio = FSaida->Usado() + 1;
        if (!EscreverNome(Nome)) {
            const std::string_view nome = FRascunho.Copiar(Nome);
            FSaida->Anexar('<');
            FSaida->Anexar(nome);
            FRascunho.Limpar();
        }
        const qsizetype tamanhoNome = FSaida->Usado() - inicio;
        if (!Xmlns.empty()) EscreverAtributo(Xmlns, Namespace);
        if (FPilha.empty()) FRaiz = no;
        FPilha.push_back({no, inicio, tamanhoNome});
        return no;
    }

    // A field in one step: "<name>text</name>" (or "<name/>" for an empty
    // text) written whole into the element open on top and left waiting there
    // as Concluir leaves an entry, so its parent takes it next. What Criar,
    // AnexarTexto and Tomar write of the same field, without their steps: a
    // document is mostly fields. Null, with nothing written, without an
    // element open or when the name or the text is not printable ASCII
    // without a character to escape (the caller then takes those steps).
    template <class TUnidade>
    TKitXmlNo* Campo(TKitXmlArena& Arena, QAnyStringView Nome, const TUnidade* Texto, size_t N) {
        if (FPilha.empty()) return nullptr;
        TKitXmlNo* pai = FPilha.back().No;
        const bool abrir = pai->Prefixo == eInicioAberto;
        const size_t tamanhoNome = size_t(Nome.size());
        char* inicio = FSaida->Reservar(2 * tamanhoNome + N + 6);
        char* p = inicio + (abrir ? 1 : 0);
        *p++ = '<';
        char* nome = p;
        bool ascii = Nome.visit([&](auto Vista) {
            using TVista = decltype(Vista);
            if constexpr (std::is_same_v<TVista, QLatin1StringView>)
                return KitXmlAscii::Estreitar(reinterpret_cast<const unsigned char*>(Vista.data()), tamanhoNome,
                                              nome, false);
            else if constexpr (std::is_same_v<TVista, QStringView>)
                return KitXmlAscii::Estreitar(Vista.utf16(), tamanhoNome, nome, false);
            else
                return false;  // UTF-8: the general steps
        });
        p += tamanhoNome;
        if (N == 0) {
            *p++ = '/';
            *p++ = '>';
        } else {
            *p++ = '>';
            ascii = KitXmlAscii::Estreitar(Texto, N, p, true) && ascii;
            p += N;
            *p++ = '<';
            *p++ = '/';
            p = KitXmlBase_impl::TSaida::Escrever(p, std::string_view(nome, tamanhoNome));
            *p++ = '>';
        }
        if (!ascii || tamanhoNome == 0) return nullptr;  // written past the end only: not taken
        if (abrir) {
            *inicio = '>';
            pai->Prefixo = eConteudo;
        }
        FSaida->Avancar(p);
        TKitXmlNo* no = KitXmlBase_impl::NovoNo(Arena, TKitXmlTipoNo::Fluxo, {});
        no->Prefixo = eCampo;
        (pai->Ultimo ? pai->Ultimo->Proximo : pai->Primeiro) = no;
        pai->Ultimo = no;
        return no;
    }

    void DefinirAtributo(TKitXmlNo* No, std::string_view Nome, std::string_view Valor) {
        // Once a child or a text is written the start tag is closed; a name
        // set again would replace the value in the tree.
        if (!NoTopo(No) || No->Prefixo != eInicioAberto) return Falhar();
        for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo)
            if (a->Nome == Nome) return Falhar();
        if (!KitXmlBase_impl::EhDeclaracaoNamespace(Nome)) KitXmlBase_impl::AcrescentarAtributo(No, Nome, {});
        EscreverAtributo(Nome, Valor);
    }

    void AnexarTexto(TKitXmlNo* No, QStringView Texto) {
        if (Texto.isEmpty() || !ConteudoPermitido(No)) return;
        // Printable ASCII without a character to escape, the usual field,
        // narrowed straight into the text in the pass that tells so.
        constexpr quint64 escapados = (1ull << '<') | (1ull << '>') | (1ull << '&');
        const qsizetype n = Texto.size();
        const char16_t* u = Texto.utf16();
        const bool abrir = No->Prefixo == eInicioAberto;
        char* p = FSaida->Reservar(size_t(n) + 1);
        char* destino = p + (abrir ? 1 : 0);
        unsigned fora = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = u[i];
            fora |= unsigned(c & 0xFF80) | unsigned(c < 0x20) | unsigned(c < 64 && (escapados >> c) & 1);
            destino[i] = char(c);
        }
        if (fora == 0) {
            if (abrir) {
                *p = '>';
                No->Prefixo = eConteudo;
            }
            FSaida->Avancar(destino + n);
            return;
        }
        bool escapou = false;
        const std::string_view escrito = FRascunho.CopiarEscrito(Texto, escapou);
        if (!escrito.empty()) {
            AbrirConteudo(No);
            FSaida->Anexar(escrito);
        }
        FRascunho.Limpar();
    }

    void AnexarTexto(TKitXmlNo* No, std::string_view Utf8) {
        if (Utf8.empty() || !ConteudoPermitido(No)) return;
        AbrirConteudo(No);
        // A number or a date, the usual text of this kind, has nothing to escape.
        const bool simples = std::none_of(Utf8.begin(), Utf8.end(), [](char c) {
            return TKitXmlArena::EscapeDeTexto(c) != nullptr;
        });
        if (simples)
            FSaida->Anexar(Utf8.data(), Utf8.size());
        else
            FSaida->AnexarEscapado(Utf8, false, false);
    }

    void AnexarCData(TKitXmlNo* No, const QString& Texto) {
        if (!ConteudoPermitido(No)) return;
        AbrirConteudo(No);
        FSaida->AnexarCData(FRascunho.Copiar(Texto));
        FRascunho.Limpar();
    }

    // An entry of a list, ended now and taken by the element below it later.
    void Concluir(TKitXmlNo* No) {
        if (No->Prefixo == eCampo) return;  // waiting already
        if (No->Prefixo >= eConcluido || !NoTopo(No) || FPilha.size() < 2) return Falhar();
        if (!Fechar(No)) return;
        No->Prefixo = eConcluido;
        TKitXmlNo* pai = FPilha.back().No;
        (pai->Ultimo ? pai->Ultimo->Proximo : pai->Primeiro) = No;
        pai->Ultimo = No;
    }

    void Tomar(TKitXmlNo* Pai, TKitXmlNo* Filho) {
        if (Pai->Tipo != TKitXmlTipoNo::Fluxo || Filho->Tipo != TKitXmlTipoNo::Fluxo) return Falhar();
        if (Filho->Prefixo == eConcluido || Filho->Prefixo == eCampo) {
            // The first of the entries waiting, in the element still open.
            if (!NoTopo(Pai) || Pai->Primeiro != Filho) return Falhar();
            Pai->Primeiro = Filho->Proximo;
            if (!Pai->Primeiro) Pai->Ultimo = nullptr;
            Filho->Proximo = nullptr;
            Filho->Prefixo = eTomado;
            return;
        }
        // An open element: the last one made, and made inside its parent,
        // which has no entry waiting to come before it.
        if (Filho->Prefixo == eTomado || !NoTopo(Filho) || FPilha.size() < 2 || FPilha[FPilha.size() - 2].No != Pai ||
            Pai->Primeiro)
            return Falhar();
        if (Fechar(Filho)) Filho->Prefixo = eTomado;
    }

    bool Terminar(QByteArray& Xml) {
        if (FRaiz && !(FPilha.size() == 1 && FPilha[0].No == FRaiz)) Falhar();
        if (FRaiz && !FFalhou) Fechar(FRaiz);
        if (FFalhou) {
            Xml.clear();
            FSaida.reset();
            return false;
        }
        if (!FRaiz) {
            Xml.clear();
            FSaida->Recomecar();
            return true;
        }
        FSaida->Anexar('\n');
        Xml = std::move(*FSaida).Texto();
        FSaida.reset();
        // The next document is about as long, most often of a writer made
        // for it: the room is kept for the process, not for this document.
        ReservaSeguinte().store(Xml.size() + Xml.size() / 16 + 256, std::memory_order_relaxed);
        return true;
    }

private:
    // An element whose end tag is still to come, and where its name was written.
    struct TAberto {
        TKitXmlNo* No;
        qsizetype Nome;
        qsizetype TamanhoNome;
    };

    bool NoTopo(const TKitXmlNo* No) const { return !FPilha.empty() && FPilha.back().No == No; }

    // "<" and the name, when it is printable ASCII (a tag's name always is);
    // false, with nothing written, for any other.
    bool EscreverNome(QAnyStringView Nome) {
        const qsizetype n = Nome.size();
        char* p = FSaida->Reservar(size_t(n) + 1);
        *p = '<';
        char* destino = p + 1;
        const auto narrow = [&](const auto* Unidades) {
            unsigned f = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const unsigned c = Unidades[i];
                f |= (c & ~0x7Fu) | unsigned(c < 0x20);
                destino[i] = char(c);
            }
            return f;
        };
        const unsigned fora = Nome.visit([&](auto Vista) -> unsigned {
            using TVista = decltype(Vista);
            if constexpr (std::is_same_v<TVista, QLatin1StringView>)
                return narrow(reinterpret_cast<const unsigned char*>(Vista.data()));
            else if constexpr (std::is_same_v<TVista, QStringView>)
                return narrow(Vista.utf16());
            else
                return 1u;  // UTF-8: the general path
        });
        if (fora != 0) return false;
        FSaida->Avancar(destino + n);
        return true;
    }

    // Text goes to the last element open, after the entries it already took.
    bool ConteudoPermitido(TKitXmlNo* No) {
        if (NoTopo(No) && !No->Primeiro) return true;
        Falhar();
        return false;
    }

    void AbrirConteudo(TKitXmlNo* No) {
        if (No->Prefixo != eInicioAberto) return;
        FSaida->Anexar('>');
        No->Prefixo = eConteudo;
    }

    void EscreverAtributo(std::string_view Nome, std::string_view Valor) {
        FSaida->Anexar(' ');
        FSaida->Anexar(Nome);
        FSaida->Anexar("=\"", 2);
        FSaida->AnexarEscapado(Valor, true, false);
        FSaida->Anexar('"');
    }

    // The end tag of the element on top; entries it never took fail the text.
    bool Fechar(TKitXmlNo* No) {
        if (No->Primeiro) {
            Falhar();
            return false;
        }
        const TAberto aberto = FPilha.back();
        if (No->Prefixo == eInicioAberto) {
            FSaida->Anexar("/>", 2);
        } else {
            // The name as the start tag has it, read after the room is made.
            char* p = FSaida->Reservar(size_t(aberto.TamanhoNome) + 3);
            *p++ = '<';
            *p++ = '/';
            p = KitXmlBase_impl::TSaida::Escrever(
                p, std::string_view(FSaida->Em(aberto.Nome), size_t(aberto.TamanhoNome)));
            *p++ = '>';
            FSaida->Avancar(p);
        }
        FPilha.pop_back();
        return true;
    }

    void Falhar() { FFalhou = true; }

    // The room the next text starts with: the last one's size and a little.
    static std::atomic<qsizetype>& ReservaSeguinte() {
        static std::atomic<qsizetype> reserva{16 * 1024};
        return reserva;
    }

    std::optional<KitXmlBase_impl::TSaida> FSaida;
    std::vector<TAberto> FPilha;
    TKitXmlNo* FRaiz = nullptr;
    bool FFalhou = false;
    TKitXmlArena FRascunho;  // a text's UTF-8, from one call to the next
};

namespace KitXmlBase_impl {

std::string_view CopiarXml(TKitXmlArena& Arena, const xmlChar* Texto) {
    return Texto ? Arena.Copiar(reinterpret_cast<const char*>(Texto), std::strlen(reinterpret_cast<const char*>(Texto)))
                 : std::string_view();
}

QByteArray Qualificado(const xmlNs* Ns, const xmlChar* Nome) {
    QByteArray r;
    if (Ns && Ns->prefix) r = QByteArray(reinterpret_cast<const char*>(Ns->prefix)) + ':';
    return r + reinterpret_cast<const char*>(Nome);
}

// A parsed libxml2 element and everything below it, copied into the arena.
TKitXmlNo* Converter(TKitXmlArena& Arena, const xmlNode* Elemento) {
    const QByteArray nome = Qualificado(Elemento->ns, Elemento->name);
    TKitXmlNo* e = NovoNo(Arena, TKitXmlTipoNo::Elemento, Arena.Copiar(nome.constData(), size_t(nome.size())));
    e->Prefixo = quint32(nome.size() - qsizetype(std::strlen(reinterpret_cast<const char*>(Elemento->name))));
    for (const xmlNs* ns = Elemento->nsDef; ns; ns = ns->next) {
        const QByteArray atributo =
            ns->prefix ? "xmlns:" + QByteArray(reinterpret_cast<const char*>(ns->prefix)) : QByteArray("xmlns");
        AcrescentarAtributo(e, Arena.Copiar(atributo.constData(), size_t(atributo.size())), CopiarXml(Arena, ns->href));
    }
    for (const xmlAttr* a = Elemento->properties; a; a = a->next) {
        const QByteArray atributo = Qualificado(a->ns, a->name);
        xmlChar* valor = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
        AcrescentarAtributo(e, Arena.Copiar(atributo.constData(), size_t(atributo.size())), CopiarXml(Arena, valor));
        xmlFree(valor);
    }
    for (const xmlNode* f = Elemento->children; f; f = f->next) {
        switch (f->type) {
            case XML_ELEMENT_NODE:
                Ligar(e, Converter(Arena, f));
                break;
            case XML_TEXT_NODE:
            case XML_CDATA_SECTION_NODE:
                if (f->content && *f->content)
                    Ligar(e, NovoNo(Arena, f->type == XML_TEXT_NODE ? TKitXmlTipoNo::Texto : TKitXmlTipoNo::CData,
                                    CopiarXml(Arena, f->content)));
                break;
            default:
                break;
        }
    }
    return e;
}

// A libxml2 node of the arena's text, copied (libxml2 wants its own strings).
xmlChar* XmlDe(std::string_view Texto) {
    return xmlStrndup(reinterpret_cast<const xmlChar*>(Texto.data()), int(Texto.size()));
}

// One arena element and everything below it as libxml2 nodes under Pai (the
// document itself for the root), made as libxml2's parser would make them
// from the element's text: namespace declarations become the element's
// namespaces, its prefix (or the default namespace) is resolved among them
// and its ancestors', empty texts make no node.
void ParaLibxml2(xmlDoc* Doc, xmlNode* Pai, const TKitXmlNo* No) {
    const std::string_view local = NomeLocal(No);
    xmlNode* e = xmlNewDocNodeEatName(Doc, nullptr, XmlDe(local), nullptr);
    if (Pai)
        xmlAddChild(Pai, e);
    else
        xmlDocSetRootElement(Doc, e);
    for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo) {
        if (!EhDeclaracaoNamespace(a->Nome)) continue;
        const std::string prefixo(a->Nome.size() > 6 ? a->Nome.substr(6) : std::string_view());
        const std::string href(a->Valor);
        xmlNewNs(e, reinterpret_cast<const xmlChar*>(href.c_str()),
                 prefixo.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefixo.c_str()));
    }
    const std::string prefixo(No->Prefixo ? No->Dados.substr(0, No->Prefixo - 1) : std::string_view());
    xmlNs* ns = xmlSearchNs(Doc, e, prefixo.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefixo.c_str()));
    if (ns)
        xmlSetNs(e, ns);
    else if (!prefixo.empty())
        xmlNodeSetName(e, reinterpret_cast<const xmlChar*>(std::string(No->Dados).c_str()));
    for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo) {
        if (EhDeclaracaoNamespace(a->Nome)) continue;
        const std::string valor(a->Valor);
        const size_t doisPontos = a->Nome.find(':');
        xmlNs* nsAtributo = nullptr;
        std::string nome(a->Nome);
        if (doisPontos != std::string_view::npos) {
            const std::string p(a->Nome.substr(0, doisPontos));
            nsAtributo = xmlSearchNs(Doc, e, reinterpret_cast<const xmlChar*>(p.c_str()));
            if (nsAtributo) nome = std::string(a->Nome.substr(doisPontos + 1));
        }
        xmlNewNsProp(e, nsAtributo, reinterpret_cast<const xmlChar*>(nome.c_str()),
                     reinterpret_cast<const xmlChar*>(valor.c_str()));
    }
    if (!No->Texto.empty()) {
        // Mostly nothing was escaped, and the kept text is the text itself.
        const std::string lido = No->TextoComEscapes ? TextoLido(No) : std::string();
        const std::string_view texto = No->TextoComEscapes ? std::string_view(lido) : No->Texto;
        xmlAddChild(e, xmlNewDocTextLen(Doc, reinterpret_cast<const xmlChar*>(texto.data()), int(texto.size())));
    }
    for (const TKitXmlNo* f = No->Primeiro; f; f = f->Proximo) {
        switch (f->Tipo) {
            case TKitXmlTipoNo::Elemento:
                ParaLibxml2(Doc, e, f);
                break;
            case TKitXmlTipoNo::Texto:
                if (!f->Dados.empty())
                    xmlAddChild(e, xmlNewDocTextLen(Doc, reinterpret_cast<const xmlChar*>(f->Dados.data()),
                                                    int(f->Dados.size())));
                break;
            case TKitXmlTipoNo::CData:
                xmlAddChild(
                    e, xmlNewCDataBlock(Doc, reinterpret_cast<const xmlChar*>(f->Dados.data()), int(f->Dados.size())));
                break;
            case TKitXmlTipoNo::Fluxo:
                break;  // never in a tree
        }
    }
}

// The namespace a prefix ("" the default) stands for at No: the nearest
// declaration on it or above it.
std::string_view NamespaceDoPrefixo(const TKitXmlNo* No, std::string_view Prefixo) {
    for (; No; No = No->Pai)
        for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo)
            if (EhDeclaracaoNamespace(a->Nome) &&
                (Prefixo.empty() ? a->Nome.size() == 5 : a->Nome.size() > 6 && a->Nome.substr(6) == Prefixo))
                return a->Valor;
    return {};
}

std::string_view NamespaceDe(const TKitXmlNo* No) {
    return NamespaceDoPrefixo(No, No->Prefixo ? No->Dados.substr(0, No->Prefixo - 1) : std::string_view());
}

bool SoBrancos(std::string_view Texto) {
    return std::all_of(Texto.begin(), Texto.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

void AnexarIsolado(QByteArray& Saida, std::string_view Texto, bool Atributo) {
    for (const char c : Texto) {
        switch (c) {
            case '&':
                Saida += "&amp;";
                break;
            case '<':
                Saida += "&lt;";
                break;
            case '>':
                Saida += "&gt;";
                break;
            case '"':
                Saida += Atributo ? "&quot;" : "\"";
                break;
            default:
                Saida += c;
        }
    }
}

void EscreverIsolado(QByteArray& Saida, const TKitXmlNo* No, std::string_view NamespacePai) {
    const std::string_view ns = NamespaceDe(No);
    Saida += '<';
    Saida.append(No->Dados.data(), qsizetype(No->Dados.size()));
    if (!ns.empty() && ns != NamespacePai) {
        Saida += No->Prefixo ? " xmlns:" + QByteArray(No->Dados.data(), qsizetype(No->Prefixo - 1)) + "=\""
                             : QByteArray(" xmlns=\"");
        AnexarIsolado(Saida, ns, true);
        Saida += '"';
    }
    for (const TKitXmlAtributo* a = No->Atributos; a; a = a->Proximo) {
        if (EhDeclaracaoNamespace(a->Nome)) continue;
        Saida += ' ';
        Saida.append(a->Nome.data(), qsizetype(a->Nome.size()));
        Saida += "=\"";
        AnexarIsolado(Saida, a->Valor, true);
        Saida += '"';
    }
    const auto escrito = [](const TKitXmlNo* f) { return f->Tipo != TKitXmlTipoNo::Texto || !SoBrancos(f->Dados); };
    const std::string texto = TextoLido(No);
    const bool textoEscrito = !texto.empty() && !SoBrancos(texto);
    const TKitXmlNo* f = No->Primeiro;
    while (f && !escrito(f)) f = f->Proximo;
    if (!f && !textoEscrito) {
        Saida += "/>";
        return;
    }
    Saida += '>';
    if (textoEscrito) AnexarIsolado(Saida, texto, false);
    for (; f; f = f->Proximo) {
        if (f->Tipo == TKitXmlTipoNo::Elemento)
            EscreverIsolado(Saida, f, ns);
        else if (escrito(f))
            AnexarIsolado(Saida, f->Dados, false);
    }
    Saida += "</";
    Saida.append(No->Dados.data(), qsizetype(No->Dados.size()));
    Saida += '>';
}

// The parser's callback for a DOCTYPE: it stops the parse there, before an
// internal subset could declare a single entity.
void RecusarDoctype(void* Contexto, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* contexto = static_cast<xmlParserCtxt*>(Contexto);
    *static_cast<bool*>(contexto->_private) = true;
    xmlStopParser(contexto);
}

}  // namespace KitXmlBase_impl

// ---- TKitXmlElement -------------------------------------------------------------

QString TKitXmlElement::Name() const { return FNo ? KitXmlBase_impl::DeUtf8(FNo->Dados) : QString(); }

QString TKitXmlElement::LocalName() const {
    return FNo ? KitXmlBase_impl::DeUtf8(KitXmlBase_impl::NomeLocal(FNo)) : QString();
}

QString TKitXmlElement::Text() const {
    if (!FNo || FNo->Tipo == TKitXmlTipoNo::Fluxo) return QString();
    QByteArray texto;
    KitXmlBase_impl::AnexarTextoDe(texto, FNo);
    return QString::fromUtf8(texto);
}

QString TKitXmlElement::Attribute(const QString& Nome) const {
    if (!FNo) return QString();
    for (const TKitXmlAtributo* a = FNo->Atributos; a; a = a->Proximo) {
        if (KitXmlBase_impl::EhDeclaracaoNamespace(a->Nome)) continue;
        if (QAnyStringView::equal(Nome, QUtf8StringView(a->Nome.data(), qsizetype(a->Nome.size()))))
            return KitXmlBase_impl::DeUtf8(a->Valor);
    }
    return QString();
}

QString TKitXmlElement::NamespaceURI() const {
    return FNo ? KitXmlBase_impl::DeUtf8(KitXmlBase_impl::NamespaceDe(FNo)) : QString();
}

TKitXmlElement TKitXmlElement::FirstChild(const QString& Nome) const {
    if (!FNo) return TKitXmlElement();
    return TKitXmlElement(KitXmlBase_impl::ProximoElemento(FNo->Primeiro, Nome));
}

TKitXmlElement TKitXmlElement::NextSibling(const QString& Nome) const {
    if (!FNo) return TKitXmlElement();
    return TKitXmlElement(KitXmlBase_impl::ProximoElemento(FNo->Proximo, Nome));
}

void TKitXmlElement::AppendChild(TKitXmlElement Filho) {
    if (!FNo || !Filho.FNo) return;
    if (TKitXmlFluxo* fluxo = FNo->Arena->Fluxo ? FNo->Arena->Fluxo : Filho.FNo->Arena->Fluxo) {
        fluxo->Tomar(FNo, Filho.FNo);
        return;
    }
    KitXmlBase_impl::Expandir(FNo);
    if (Filho.FNo->Arena != FNo->Arena) {
        KitXmlBase_impl::Ligar(FNo, KitXmlBase_impl::Copiar(*FNo->Arena, Filho.FNo));
        return;
    }
    // Appending an ancestor under its descendant would make a loop (a leaf,
    // the usual field, is nobody's ancestor).
    if (Filho.FNo->Primeiro || Filho.FNo == FNo)
        for (const TKitXmlNo* p = FNo; p; p = p->Pai)
            if (p == Filho.FNo) return;
    KitXmlBase_impl::Desligar(Filho.FNo);
    KitXmlBase_impl::Ligar(FNo, Filho.FNo);
}

void TKitXmlElement::SetAttribute(QAnyStringView Nome, QAnyStringView Valor) {
    if (!FNo) return;
    TKitXmlArena& arena = *FNo->Arena;
    const std::string_view nome = arena.Copiar(Nome);
    const std::string_view valor = arena.Copiar(Valor);
    if (arena.Fluxo) {
        arena.Fluxo->DefinirAtributo(FNo, nome, valor);
        return;
    }
    for (TKitXmlAtributo* a = FNo->Atributos; a; a = a->Proximo)
        if (a->Nome == nome && !KitXmlBase_impl::EhDeclaracaoNamespace(nome)) {
            a->Valor = valor;
            return;
        }
    KitXmlBase_impl::AcrescentarAtributo(FNo, nome, valor);
}

void TKitXmlElement::AddText(QStringView Texto) {
    if (!FNo) return;
    if (FNo->Arena->Fluxo) {
        FNo->Arena->Fluxo->AnexarTexto(FNo, Texto);
        return;
    }
    if (!FNo->Primeiro && FNo->Texto.empty()) {
        FNo->Texto = FNo->Arena->CopiarEscrito(Texto, FNo->TextoComEscapes);
        return;
    }
    KitXmlBase_impl::Expandir(FNo);
    const std::string_view utf8 = FNo->Arena->CopiarUtf16(Texto);
    if (!utf8.empty()) KitXmlBase_impl::Ligar(FNo, KitXmlBase_impl::NovoNo(*FNo->Arena, TKitXmlTipoNo::Texto, utf8));
}

void TKitXmlElement::AddText(std::string_view Utf8) {
    if (!FNo || Utf8.empty()) return;
    if (FNo->Arena->Fluxo) {
        FNo->Arena->Fluxo->AnexarTexto(FNo, Utf8);
        return;
    }
    if (!FNo->Primeiro && FNo->Texto.empty()) {
        FNo->Texto = FNo->Arena->CopiarEscrito(Utf8, FNo->TextoComEscapes);
        return;
    }
    KitXmlBase_impl::Expandir(FNo);
    KitXmlBase_impl::Ligar(
        FNo, KitXmlBase_impl::NovoNo(*FNo->Arena, TKitXmlTipoNo::Texto, FNo->Arena->Copiar(Utf8.data(), Utf8.size())));
}

void TKitXmlElement::AddCData(const QString& Texto) {
    if (!FNo) return;
    if (FNo->Arena->Fluxo) {
        FNo->Arena->Fluxo->AnexarCData(FNo, Texto);
        return;
    }
    KitXmlBase_impl::Expandir(FNo);
    KitXmlBase_impl::Ligar(FNo, KitXmlBase_impl::NovoNo(*FNo->Arena, TKitXmlTipoNo::CData, FNo->Arena->Copiar(Texto)));
}

void TKitXmlElement::Concluir() {
    if (FNo && FNo->Arena->Fluxo) FNo->Arena->Fluxo->Concluir(FNo);
}

QByteArray TKitXmlElement::Xml() const {
    if (!FNo || FNo->Tipo == TKitXmlTipoNo::Fluxo) return QByteArray();
    KitXmlBase_impl::TSaida saida(KitXmlBase_impl::TamanhoSemEscapes(FNo) + 64);
    saida.AnexarNo(FNo, true);
    return std::move(saida).Texto();
}

QString TKitXmlElement::XmlIsolado() const {
    if (!FNo || FNo->Tipo == TKitXmlTipoNo::Fluxo) return QString();
    QByteArray texto;
    texto.reserve(KitXmlBase_impl::TamanhoSemEscapes(FNo) + 64);
    KitXmlBase_impl::EscreverIsolado(texto, FNo, {});
    return QString::fromUtf8(texto);
}

// ---- TKitXmlDocument ------------------------------------------------------------

TKitXmlDocument::TKitXmlDocument() : FArena(std::make_unique<TKitXmlArena>()) {}

TKitXmlDocument::~TKitXmlDocument() = default;

void TKitXmlDocument::Clear() {
    FRaiz = nullptr;
    FArena->Limpar();
    if (FArena->Fluxo) FArena->Fluxo->Reiniciar();
}

void TKitXmlDocument::IniciarFluxo() {
    if (!FFluxo) FFluxo = std::make_unique<TKitXmlFluxo>();
    FArena->Fluxo = FFluxo.get();
    Clear();
}

bool TKitXmlDocument::TerminarFluxo(QByteArray& Xml) {
    const bool ok = FArena->Fluxo && FArena->Fluxo->Terminar(Xml);
    if (!ok) Xml.clear();
    FArena->Fluxo = nullptr;
    Clear();
    return ok;
}

TKitXmlElement TKitXmlDocument::CriarCampoEmFluxo(QAnyStringView Nome, QStringView Texto) {
    if (!FArena->Fluxo) return TKitXmlElement();
    return TKitXmlElement(FArena->Fluxo->Campo(*FArena, Nome, Texto.utf16(), size_t(Texto.size())));
}

TKitXmlElement TKitXmlDocument::CriarCampoEmFluxo(QAnyStringView Nome, std::string_view Ascii) {
    if (!FArena->Fluxo) return TKitXmlElement();
    return TKitXmlElement(
        FArena->Fluxo->Campo(*FArena, Nome, reinterpret_cast<const unsigned char*>(Ascii.data()), Ascii.size()));
}

TKitXmlElement TKitXmlDocument::CreateElement(QAnyStringView Nome, QAnyStringView NamespaceURI,
                                              QAnyStringView Prefixo) {
    if (FArena->Fluxo && NamespaceURI.isEmpty()) return TKitXmlElement(FArena->Fluxo->Criar(*FArena, Nome));
    const bool comPrefixo = !NamespaceURI.isEmpty() && !Prefixo.isEmpty();
    std::string_view nome;
    quint32 tamanhoPrefixo = 0;
    if (comPrefixo) {
        const QByteArray qualificado = Prefixo.toString().toUtf8() + ':' + Nome.toString().toUtf8();
        tamanhoPrefixo = quint32(qualificado.indexOf(':') + 1);
        nome = FArena->Copiar(qualificado.constData(), size_t(qualificado.size()));
    } else {
        nome = FArena->Copiar(Nome);
    }
    const std::string_view atributo =
        NamespaceURI.isEmpty() ? std::string_view()
        : comPrefixo           ? FArena->Copiar(QByteArray("xmlns:") + Prefixo.toString().toUtf8())
                               : std::string_view("xmlns");
    const std::string_view ns = NamespaceURI.isEmpty() ? std::string_view() : FArena->Copiar(NamespaceURI);
    if (FArena->Fluxo)
        return TKitXmlElement(FArena->Fluxo->Criar(
            *FArena, QUtf8StringView(nome.data(), qsizetype(nome.size())), atributo, ns));
    TKitXmlNo* no = KitXmlBase_impl::NovoNo(*FArena, TKitXmlTipoNo::Elemento, nome);
    no->Prefixo = tamanhoPrefixo;
    if (!atributo.empty()) KitXmlBase_impl::AcrescentarAtributo(no, atributo, ns);
    return TKitXmlElement(no);
}

TKitXmlElement TKitXmlDocument::Root() const { return TKitXmlElement(FRaiz); }

void TKitXmlDocument::SetRoot(TKitXmlElement Elemento) {
    // Written as it is built, the first element made is the root.
    if (Elemento.IsNull() || Elemento.No()->Tipo == TKitXmlTipoNo::Fluxo) return;
    TKitXmlNo* no = Elemento.No();
    if (no->Arena != FArena.get()) no = KitXmlBase_impl::Copiar(*FArena, no);
    KitXmlBase_impl::Desligar(no);
    FRaiz = no;
}

QByteArray TKitXmlDocument::Xml() const {
    if (!FRaiz) return QByteArray();
    constexpr std::string_view declaracao = KitXmlBase_impl::Declaracao;
    // A few escapes fit in the margin; more make the text grow as it goes.
    const qsizetype tamanho = KitXmlBase_impl::TamanhoSemEscapes(FRaiz);
    KitXmlBase_impl::TSaida saida(qsizetype(declaracao.size()) + tamanho + tamanho / 32 + 64);
    saida.Anexar(declaracao);
    saida.AnexarNo(FRaiz, false);
    saida.Anexar('\n');
    return std::move(saida).Texto();
}

xmlDoc* TKitXmlDocument::DocumentoLibxml2() const {
    if (!FRaiz) return nullptr;
    xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    if (doc) KitXmlBase_impl::ParaLibxml2(doc, nullptr, FRaiz);
    return doc;
}

bool TKitXmlDocument::LoadXml(const QByteArray& Xml, const char* Codificacao) {
    Clear();
    bool comDoctype = false;
    xmlDoc* lido = LerXmlSemDoctype(Xml, Codificacao, comDoctype);
    if (lido)
        if (const xmlNode* raiz = xmlDocGetRootElement(lido)) FRaiz = KitXmlBase_impl::Converter(*FArena, raiz);
    xmlFreeDoc(lido);
    if (comDoctype) throw EKitException(MensagemXmlComDoctype());
    return FRaiz != nullptr;
}

// ---- Parsing outside texts --------------------------------------------------------

xmlDoc* LerXmlSemDoctype(const QByteArray& Xml, const char* Codificacao, bool& ComDoctype) {
    ComDoctype = false;
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> contexto(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!contexto) return nullptr;
    contexto->_private = &ComDoctype;
    contexto->sax->internalSubset = KitXmlBase_impl::RecusarDoctype;
    // The context's read keeps its handlers; only a document that ended
    // well-formed is returned.
    xmlDoc* lido = xmlCtxtReadMemory(contexto.get(), Xml.constData(), int(Xml.size()), nullptr, Codificacao,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (lido && ComDoctype) {
        xmlFreeDoc(lido);
        lido = nullptr;
    }
    return lido;
}

QString MensagemXmlComDoctype() {
    return QStringLiteral(
        "Documento XML recusado: ele traz uma declaração DOCTYPE, que documentos fiscais eletrônicos não usam. "
        "Confira a origem do arquivo.");
}

// ---- Typed reading ----------------------------------------------------------------

QVariant LerValorTexto(const QString& Texto, TKitTipoCampo Tipo, bool DecimaisComoDigitos) {
    namespace impl = KitXmlBase_impl;
    const bool vazio = Texto.isEmpty();
    switch (Tipo) {
        case tcTexto:
        case tcDigitos:
        case tcTextoBruto:
        case tcTextoZeros:
            return Texto;
        case tcInteiro:
            return impl::LerInteiro(Texto, false);
        case tcInteiro64:
            return impl::LerInteiro(Texto, true);
        case tcDecimal1:
        case tcDecimal2:
        case tcDecimal3:
        case tcDecimal4:
        case tcDecimal5:
        case tcDecimal6:
        case tcDecimal7:
        case tcDecimal8:
        case tcDecimal10:
            return vazio ? QVariant(0.0) : impl::LerDecimal(Texto, CasasDecimais(Tipo), DecimaisComoDigitos);
        case tcHora:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerHora(Texto, false));
        case tcHoraDigitos:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerHora(Texto, true));
        case tcDataBR:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataDMA(Texto, false));
        case tcDataMDA:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataDMA(Texto, true));
        case tcDataDDMMAAAA:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataDDMMAAAA(Texto));
        case tcBooleano:
        case tcBooleanoTexto:
            return Texto.compare(u"true", Qt::CaseInsensitive) == 0;
        case tcData:
        case tcDataHora:
        case tcDataDigitos:
        case tcDataHoraDigitos:
            return QVariant::fromValue(vazio ? TDateTime() : impl::LerDataHoraAMD(Texto));
    }
    return QVariant();
}

QVariant LerValorTag(TKitXmlElement Elemento, TKitTipoCampo Tipo, bool DecimaisComoDigitos) {
    const QString texto = Trim(Elemento.Text());
    const QVariant valor = LerValorTexto(texto, Tipo, DecimaisComoDigitos);
    if (!valor.isValid())
        throw EKitException(QStringLiteral("Node <") + Elemento.LocalName() +
                            QStringLiteral("> com conteúdo inválido. ") + texto);
    return valor;
}

QString LerAtributo(TKitXmlElement Elemento, const QString& Atributo) { return Trim(Elemento.Attribute(Atributo)); }

QString LerCNPJCPF(TKitXmlElement Elemento) {
    const QString cnpj = Trim(Elemento.FirstChild(QStringLiteral("CNPJ")).Text());
    return cnpj.isEmpty() ? Trim(Elemento.FirstChild(QStringLiteral("CPF")).Text()) : cnpj;
}

void LerAssinatura(TKitXmlElement Elemento, TSignature& Assinatura) {
    if (Elemento.IsNull()) return;
    const TKitXmlElement signedInfo = Elemento.FirstChild(QStringLiteral("SignedInfo"));
    const TKitXmlElement reference = signedInfo.FirstChild(QStringLiteral("Reference"));
    Assinatura.URI = LerAtributo(reference, QStringLiteral("URI"));
    Assinatura.DigestValue = Trim(reference.FirstChild(QStringLiteral("DigestValue")).Text());
    Assinatura.SignatureValue = Trim(Elemento.FirstChild(QStringLiteral("SignatureValue")).Text());
    Assinatura.X509Certificate = Trim(Elemento.FirstChild(QStringLiteral("KeyInfo"))
                                          .FirstChild(QStringLiteral("X509Data"))
                                          .FirstChild(QStringLiteral("X509Certificate"))
                                          .Text());
}
