#include "KitXmlWriter.h"

#include "KitDFeUtil.h"
#include "KitXmlAscii.h"
#include "dfeSignature.h"

#include <Currency.h>
#include <SysUtils.h>
#include <Variants.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace KitXmlWriter_impl {

constexpr int CodigoPaisBrasil = 1058;

QString MsgNenhumValor() { return QStringLiteral("Nenhum valor informado"); }
QString MsgConteudoInvalido() { return QStringLiteral("Conteúdo inválido"); }

int TipoDe(const QVariant& V) { return V.metaType().id(); }

void AnexarNumero(std::string& S, quint64 Valor) {
    char buf[24];
    const auto fim = std::to_chars(buf, buf + sizeof buf, Valor).ptr;
    S.append(buf, fim);
}

void AnexarDoisDigitos(std::string& S, int Valor) {
    S += char('0' + Valor / 10 % 10);
    S += char('0' + Valor % 10);
}

void AnexarQuatroDigitos(std::string& S, int Valor) {
    AnexarDoisDigitos(S, Valor / 100);
    AnexarDoisDigitos(S, Valor % 100);
}

// Leading zeros up to Min characters, after the sign of a negative number.
void PreencherZeros(std::string& S, int Min) {
    if (int(S.size()) >= Min) return;
    const size_t inicio = !S.empty() && S[0] == '-' ? 1 : 0;
    S.insert(inicio, size_t(Min) - S.size(), '0');
}

// "The value converted through its text": whole numbers of any numeric type
// convert; fractions, texts that are no integer and anything else give 0.
bool ConverterInteiro(const QVariant& Valor, bool De64, qint64& Resultado) {
    const qint64 menor = De64 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint32>::min();
    const qint64 maior = De64 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint32>::max();
    switch (TipoDe(Valor)) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::SChar:
        case QMetaType::LongLong:
        case QMetaType::Long:
            Resultado = Valor.toLongLong();
            return Resultado >= menor && Resultado <= maior;
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::ULong: {
            const quint64 u = Valor.toULongLong();
            Resultado = qint64(u);
            return u <= quint64(maior);
        }
        case QMetaType::QString:
            if (De64)
                return TryStrToInt64(Valor.toString(), Resultado);
            else {
                int v = 0;
                const bool ok = TryStrToInt(Valor.toString(), v);
                Resultado = v;
                return ok;
            }
        default:
            break;
    }
    if (!Valor.isValid()) return false;
    if (TipoDe(Valor) == QMetaType::Double || TipoDe(Valor) == qMetaTypeId<Currency>()) {
        const double d = TipoDe(Valor) == QMetaType::Double ? Valor.toDouble() : Valor.value<Currency>().ToDouble();
        if (d != std::trunc(d) || d < double(menor) || d > double(maior)) return false;
        Resultado = qint64(d);
        return true;
    }
    qint64 v = 0;
    if (!TryStrToInt64(VarToStr(Valor), v) || v < menor || v > maior) return false;
    Resultado = v;
    return true;
}

// Fixed-point rendering of 0.Digitos × 10^Expoente with Casas places.
void AnexarDecimal(std::string& S, const TFloatRec& Rec, int Casas, char Separador) {
    const int n = int(std::strlen(Rec.Digits));
    const int exp = Rec.Exponent;
    if (Rec.Negative) S += '-';
    if (exp <= 0) S += '0';
    for (int i = 0; i < exp; ++i) S += i < n ? Rec.Digits[i] : '0';
    if (Casas <= 0) return;
    S += Separador;
    for (int i = 0; i < Casas; ++i) {
        const int k = exp + i;
        S += k >= 0 && k < n ? Rec.Digits[k] : '0';
    }
}

// Units over the constant 10^(4 - Casas), rounded half away from zero; each
// divisor a constant the compiler turns into a multiplication.
template <quint64 Divisor>
quint64 ArredondarPor(quint64 Unidades, bool& Resto) {
    Resto = Unidades % Divisor != 0;
    return Unidades / Divisor + (Unidades % Divisor * 2 >= Divisor ? 1 : 0);
}

// Casas 0 to 3.
quint64 ArredondarCasas(quint64 Unidades, int Casas, bool& Resto) {
    switch (Casas) {
        case 0:
            return ArredondarPor<10000>(Unidades, Resto);
        case 1:
            return ArredondarPor<1000>(Unidades, Resto);
        case 2:
            return ArredondarPor<100>(Unidades, Resto);
        default:
            return ArredondarPor<10>(Unidades, Resto);
    }
}

// Money is exact: its four places are rounded half away from zero to Casas
// with integers alone (the most frequent value of a document). Written digit
// by digit from the last place back into a buffer of its own, then appended
// once: a note has thousands of them.
bool FormatarMoeda(std::string& S, qint64 Unidades, int Casas, char Separador, bool SuprimirDecimais, bool& Zero) {
    const bool negativo = Unidades < 0;
    quint64 u = negativo ? 0 - quint64(Unidades) : quint64(Unidades);
    Zero = u == 0;
    // A whole value loses no place when written without its fraction.
    if (SuprimirDecimais && u % 10000 == 0) Casas = 0;
    bool casasDemais = false;
    if (Casas < 4) u = ArredondarCasas(u, Casas, casasDemais);
    const bool comSinal = negativo && u != 0;
    // u now counts units of the last place it holds, min(Casas, 4) of them.
    const int digitos = std::min(Casas, 4);
    char saida[64];  // sign, 20 digits, separator and up to 10 places
    char* const fim = saida + sizeof saida;
    char* p = fim;
    for (int i = digitos; i < Casas; ++i) *--p = '0';
    for (int i = 0; i < digitos; ++i, u /= 10) *--p = char('0' + u % 10);
    if (Casas > 0) *--p = Separador;
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (comSinal) *--p = '-';
    S.append(p, size_t(fim - p));
    return casasDemais;
}

// A double that a decimal of at most Casas places and 15 digits reads back
// as: that decimal, the fewest places first, is the value read at 15 digits
// (no text of fewer digits reads back as it), so it is written straight from
// the integer of its digits without the general conversion. False for any
// other value (then nothing is written).
bool FormatarRealCurto(std::string& S, double Valor, int Casas, char Separador, bool SuprimirDecimais) {
    static constexpr double potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    constexpr quint64 inteiras[] = {1,         10,         100,         1000,         10000,        100000,
                                    1000000,   10000000,   100000000,   1000000000,   10000000000};
    const double a = std::fabs(Valor);
    if (Casas > 10 || !(a > 0) || a >= 1e15) return false;
    for (int k = 0; k <= Casas; ++k) {
        const double escalado = a * potencias[k];
        if (escalado >= 1e15) return false;
        const double m = std::nearbyint(escalado);
        if (m / potencias[k] != a) continue;
        const quint64 u = quint64(m);
        char saida[48];  // sign, 15 digits, separator, 10 places
        char* p = saida;
        if (Valor < 0) *p++ = '-';
        p = std::to_chars(p, saida + sizeof saida, u / inteiras[k]).ptr;
        if (!(SuprimirDecimais && k == 0) && Casas > 0) {
            *p++ = Separador;
            char* fracao = p;
            std::memset(p, '0', size_t(Casas));
            p += Casas;
            // The k places, right-aligned in the first k after the separator.
            for (quint64 f = u % inteiras[k], i = quint64(k); i > 0; --i, f /= 10) fracao[i - 1] = char('0' + f % 10);
        }
        S.append(saida, size_t(p - saida));
        return true;
    }
    return false;
}

// The same for a double, read at its 15 significant digits.
bool FormatarReal(std::string& S, double Valor, int Casas, char Separador, bool SuprimirDecimais, bool& Zero) {
    if (FormatarRealCurto(S, Valor, Casas, Separador, SuprimirDecimais)) {
        Zero = false;
        return false;
    }
    TFloatRec rec;
    FloatToDecimal(rec, Valor, 15, 18);
    Zero = rec.Digits[0] == 0;
    const int casasDoValor = std::max(0, int(std::strlen(rec.Digits)) - rec.Exponent);
    if (SuprimirDecimais && casasDoValor == 0) {
        AnexarDecimal(S, rec, 0, Separador);
        return false;
    }
    if (casasDoValor > Casas) {
        FloatToDecimal(rec, Valor, 15, Casas);
        AnexarDecimal(S, rec, Casas, Separador);
        return true;
    }
    AnexarDecimal(S, rec, Casas, Separador);
    return false;
}

// Returns whether the value has more decimal places than Casas. Decimals are
// rounded half away from zero, as Delphi's text formatting does.
bool FormatarDecimal(std::string& S, const QVariant& Valor, int Casas, char Separador, bool SuprimirDecimais,
                     bool& Zero) {
    if (TipoDe(Valor) == qMetaTypeId<Currency>())
        return FormatarMoeda(S, Valor.value<Currency>().Units(), Casas, Separador, SuprimirDecimais, Zero);
    double d = 0;
    switch (TipoDe(Valor)) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            d = Valor.toDouble();
            break;
        default:
            if (!Valor.isValid() || !TryStrToFloat(VarToStr(Valor), d)) {
                // An unreadable number is written "0.00" whatever the places.
                S = "0";
                S += Separador;
                S += "00";
                Zero = true;
                return false;
            }
    }
    return FormatarReal(S, d, Casas, Separador, SuprimirDecimais, Zero);
}

bool ConverterData(const QVariant& Valor, TDateTime& Resultado) {
    if (TipoDe(Valor) == qMetaTypeId<TDateTime>()) {
        Resultado = Valor.value<TDateTime>();
        return true;
    }
    if (TipoDe(Valor) == QMetaType::Double) {
        Resultado = Valor.toDouble();
        return true;
    }
    if (!Valor.isValid()) return false;
    try {
        Resultado = VarToDateTime(Valor);
        return true;
    } catch (const Exception&) {
        return false;  // written as the zero date, like a value never set
    }
}

bool ConverterBooleano(const QVariant& Valor) {
    if (TipoDe(Valor) == QMetaType::Bool) return Valor.toBool();
    if (!Valor.isValid()) return false;
    try {
        return VarToBool(Valor);
    } catch (const Exception&) {
        return false;
    }
}

// The plain letter of an accented Windows-1252 letter; the letter itself otherwise.
char16_t SemAcento(char16_t c) {
    static constexpr char16_t tabela[] =
        u"AAAAAAACEEEEIIIIDNOOOOO\u00D7OUUUUY\u00DE\u00DF"
        u"aaaaaaaceeeeiiiidnooooo\u00F7ouuuuy\u00FEy";
    if (c >= 0xC0 && c <= 0xFF) return tabela[c - 0xC0];
    switch (c) {
        case 0x0160:
            return u'S';  // Š
        case 0x0161:
            return u's';
        case 0x017D:
            return u'Z';  // Ž
        case 0x017E:
            return u'z';
        case 0x0178:
            return u'Y';  // Ÿ
        case 0x0152:
            return u'O';  // Œ, as Æ becomes A
        case 0x0153:
            return u'o';
        case 0x0192:
            return u'f';  // ƒ
        default:
            return c;
    }
}

// Delphi's Trim (every character up to the blank) over a view: no copy.
QStringView Aparar(QStringView Texto) {
    while (!Texto.isEmpty() && Texto.front().unicode() <= ' ') Texto = Texto.sliced(1);
    while (!Texto.isEmpty() && Texto.back().unicode() <= ' ') Texto.chop(1);
    return Texto;
}

// The layouts' text type (TString) takes printable Latin-1 only, blank to
// "~" and U+00A0 to U+00FF. CR and LF are left to the line-break clean-up.
bool ForaDoLeiaute(char16_t c) { return c < 0x20 ? c != '\r' && c != '\n' : (c >= 0x7F && c < 0xA0) || c > 0xFF; }

enum : quint8 { exTratar = 1, exDobrar = 2 };

// What a text needs, found in one pass (every field of a document goes
// through it): the clean-up (exTratar) and the folding of the characters the
// layout refuses (exDobrar).
quint8 Examinar(QStringView Texto, bool RetirarEspacos, bool RetirarAcentos) {
    const qsizetype n = Texto.size();
    if (n == 0) return 0;
    quint8 r = Texto[0].unicode() <= ' ' || Texto[n - 1].unicode() <= ' ' ? exTratar : 0;
    // The usual text, printable ASCII, told a word at a time.
    const KitXmlAscii::TExame exame = KitXmlAscii::Examinar(Texto.utf16(), size_t(n));
    if (!exame.Fora) return r | (RetirarEspacos && exame.Duplo ? exTratar : 0);
    char16_t anterior = 0;
    for (QChar q : Texto) {
        const char16_t c = q.unicode();
        if (c < 0x20 || c >= 0x7F) {
            if (c == '\r' || c == '\n' || (RetirarAcentos && c >= 0xC0 && SemAcento(c) != c)) r |= exTratar;
            if (ForaDoLeiaute(c)) r |= exDobrar;
            if (r == (exTratar | exDobrar)) break;
        } else if (RetirarEspacos && c == ' ' && anterior == ' ') {
            r |= exTratar;
        }
        anterior = c;
    }
    return r;
}

// The clean-up in one pass, untrimmed: accents off, runs of blanks made one
// (before the breaks are replaced, so a break never joins two blanks), then
// CR LF, CR and LF each become QuebraLinha — unless the text is all blank.
void Tratar(QStringView Texto, bool RetirarEspacos, bool RetirarAcentos, QStringView QuebraLinha, bool TrocarQuebras,
            QString& Destino) {
    const qsizetype n = Texto.size();
    bool temConteudo = false;
    for (qsizetype i = 0; i < n && !temConteudo; ++i) temConteudo = Texto[i].unicode() > ' ';
    const bool trocar = TrocarQuebras && temConteudo;
    Destino.resize(n * std::max<qsizetype>(1, QuebraLinha.size()));
    QChar* saida = Destino.data();
    qsizetype k = 0;
    char16_t anterior = 0;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = Texto[i].unicode();
        if (RetirarAcentos && c >= 0xC0) c = SemAcento(c);
        if (RetirarEspacos && c == ' ' && anterior == ' ') continue;
        anterior = c;
        if (trocar && (c == '\r' || c == '\n')) {
            if (c == '\r' && i + 1 < n && Texto[i + 1].unicode() == '\n') ++i;
            for (QChar q : QuebraLinha) saida[k++] = q;
            continue;
        }
        saida[k++] = QChar(c);
    }
    Destino.truncate(k);
}

// The plain forms of the characters a pasted text brings most: the rest of
// Windows-1252, typographic quotes, dashes and spaces.
struct TFormaSimples {
    char16_t De, Ate;
    const char* Por;
};
constexpr TFormaSimples FormasSimples[] = {
    {0x0009, 0x0009, " "},   {0x0152, 0x0152, "OE"}, {0x0153, 0x0153, "oe"}, {0x0192, 0x0192, "f"},
    {0x02C6, 0x02C6, "^"},   {0x02DC, 0x02DC, "~"},  {0x2000, 0x200A, " "},  {0x200B, 0x200D, ""},
    {0x2010, 0x2015, "-"},   {0x2018, 0x201B, "'"},  {0x201C, 0x201F, "\""}, {0x2022, 0x2022, "-"},
    {0x2026, 0x2026, "..."}, {0x202F, 0x202F, " "},  {0x2032, 0x2032, "'"},  {0x2033, 0x2033, "\""},
    {0x2039, 0x2039, "<"},   {0x203A, 0x203A, ">"},  {0x205F, 0x205F, " "},  {0x2060, 0x2060, ""},
    {0x20AC, 0x20AC, "EUR"}, {0x2122, 0x2122, "TM"}, {0x2212, 0x2212, "-"},  {0x3000, 0x3000, " "},
    {0xFEFF, 0xFEFF, ""},
};

// A letter with marks, a ligature or a styled letter reads as its
// compatibility decomposition without the marks, when that is all Latin-1.
bool Decompor(char32_t Codigo, QString& Destino) {
    const QString decomposto = QString::fromUcs4(&Codigo, 1).normalized(QString::NormalizationForm_KD);
    QString simples;
    for (QChar c : decomposto) {
        if (c.isMark()) continue;
        if (ForaDoLeiaute(c.unicode())) return false;
        simples += c;
    }
    if (simples.isEmpty()) return false;
    Destino += simples;
    return true;
}

// Texto with every character the layout refuses in its plain form, or
// dropped (Removeu set) when it has none.
QString DobrarParaOLeiaute(QStringView Texto, bool RetirarAcentos, bool& Removeu) {
    QString r;
    r.reserve(Texto.size());
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const char16_t c = Texto[i].unicode();
        if (!ForaDoLeiaute(c)) {
            r += QChar(c);
            continue;
        }
        if (RetirarAcentos && SemAcento(c) != c) {
            r += QChar(SemAcento(c));  // as the accent clean-up writes it
            continue;
        }
        const auto forma = std::find_if(std::begin(FormasSimples), std::end(FormasSimples),
                                        [c](const TFormaSimples& f) { return c >= f.De && c <= f.Ate; });
        if (forma != std::end(FormasSimples)) {
            r += QLatin1StringView(forma->Por);
            continue;
        }
        char32_t codigo = c;
        if (QChar::isHighSurrogate(c) && i + 1 < Texto.size() && QChar::isLowSurrogate(Texto[i + 1].unicode()))
            codigo = QChar::surrogateToUcs4(c, Texto[++i].unicode());
        if (!Decompor(codigo, r)) Removeu = true;
    }
    return r;
}

bool EhTipoTexto(TKitTipoCampo Tipo) {
    return Tipo == tcTexto || Tipo == tcDigitos || Tipo == tcTextoBruto || Tipo == tcTextoZeros;
}

// An optional field of a plainly empty value (an empty text, a zero amount,
// number or integer) that writes nothing and has nothing to alert, told
// before any formatting: most optional fields of a note are empty. Min and
// Max as the lengths are checked (a decimal's point counted); false sends
// the field the whole way (a digits field alerts an empty value, a zero
// longer than Max alerts its length).
bool OpcionalVazio(TKitTipoCampo Tipo, int Min, int Max, const TKitValorDado& Valor, bool SuprimirDecimais) {
    // The zero written, padded to Min, must fit Max.
    const auto cabe = [&](int Tamanho) { return std::max(Tamanho, Min) <= Max; };
    const int casas = CasasDecimais(Tipo);
    switch (Valor.Forma) {
        case TKitValorDado::fTexto:
            return (Tipo == tcTexto || Tipo == tcTextoBruto || Tipo == tcTextoZeros) &&
                   static_cast<const QString*>(Valor.Dado)->isEmpty();
        case TKitValorDado::fMoeda:
            return casas > 1 && static_cast<const Currency*>(Valor.Dado)->Units() == 0 &&
                   cabe(SuprimirDecimais ? 1 : casas + 2);
        case TKitValorDado::fReal: {
            const double v = *static_cast<const double*>(Valor.Dado);
            return casas > 1 && v == 0 && !std::signbit(v) && cabe(SuprimirDecimais ? 1 : casas + 2);
        }
        case TKitValorDado::fInteiro:
            return (Tipo == tcInteiro || Tipo == tcInteiro64) && *static_cast<const int*>(Valor.Dado) == 0 && cabe(1);
        case TKitValorDado::fVariante:
            break;
    }
    return false;
}

}  // namespace KitXmlWriter_impl

TKitXmlWriter::TKitXmlWriter() = default;

TKitXmlWriter::~TKitXmlWriter() = default;

TKitXmlWriterOptions& TKitXmlWriter::Opcoes() {
    if (!FOpcoes) FOpcoes = CriarOpcoes();
    return *FOpcoes;
}

TKitXmlElement TKitXmlWriter::CriarElemento(QAnyStringView Nome, QAnyStringView Namespace,
                                            QAnyStringView PrefixoNamespace) {
    if (!FPrefixo.isEmpty())
        return FDocumento.CreateElement(FPrefixo + u':' + Nome.toString(), Namespace, PrefixoNamespace);
    return FDocumento.CreateElement(Nome, Namespace, PrefixoNamespace);
}

void TKitValorCampo::Limpar() {
    Ascii.clear();
    Texto = QStringView();
    UsaTexto = false;
    Vazio = false;
    CasasDemais = false;
}

void TKitValorCampo::DefinirTexto(TKitTipoCampo Tipo, int Min, QStringView Fonte) {
    UsaTexto = true;
    Texto = Tipo == tcTextoBruto ? Fonte : KitXmlWriter_impl::Aparar(Fonte);
    Vazio = Texto.isEmpty();
    if (Tipo == tcTextoZeros && !Vazio && Texto.size() < Min) {
        Proprio = Texto.toString().rightJustified(Min, u'0');
        Texto = Proprio;
    }
}

void TKitValorCampo::Formatar(TKitTipoCampo Tipo, int Min, const QString& Valor, QChar DecimalChar,
                              bool SuprimirDecimais, bool Gerador) {
    if (!KitXmlWriter_impl::EhTipoTexto(Tipo)) {
        Formatar(Tipo, Min, QVariant(Valor), DecimalChar, SuprimirDecimais, Gerador);
        return;
    }
    Limpar();
    DefinirTexto(Tipo, Min, Valor);
}

QVariant TKitValorDado::ComoVariante() const {
    switch (Forma) {
        case fTexto:
            return *static_cast<const QString*>(Dado);
        case fMoeda:
            return QVariant::fromValue(*static_cast<const Currency*>(Dado));
        case fInteiro:
            return *static_cast<const int*>(Dado);
        case fReal:
            return *static_cast<const double*>(Dado);
        case fVariante:
            break;
    }
    return *static_cast<const QVariant*>(Dado);
}

void TKitValorCampo::Formatar(TKitTipoCampo Tipo, int Min, const TKitValorDado& Valor, QChar DecimalChar,
                              bool SuprimirDecimais) {
    namespace impl = KitXmlWriter_impl;
    const int casas = CasasDecimais(Tipo);
    // The kinds a number of the model is written in; any other goes through
    // the QVariant, as it always has.
    switch (Valor.Forma) {
        case TKitValorDado::fVariante:
            Formatar(Tipo, Min, *static_cast<const QVariant*>(Valor.Dado), DecimalChar, SuprimirDecimais);
            return;
        case TKitValorDado::fTexto:
            Formatar(Tipo, Min, *static_cast<const QString*>(Valor.Dado), DecimalChar, SuprimirDecimais);
            return;
        case TKitValorDado::fMoeda:
            if (casas <= 0) break;
            Limpar();
            CasasDemais = impl::FormatarMoeda(Ascii, static_cast<const Currency*>(Valor.Dado)->Units(), casas,
                                              DecimalChar.toLatin1(), SuprimirDecimais, Vazio);
            impl::PreencherZeros(Ascii, Min);
            return;
        case TKitValorDado::fReal:
            if (casas <= 0) break;
            Limpar();
            CasasDemais = impl::FormatarReal(Ascii, *static_cast<const double*>(Valor.Dado), casas,
                                             DecimalChar.toLatin1(), SuprimirDecimais, Vazio);
            impl::PreencherZeros(Ascii, Min);
            return;
        case TKitValorDado::fInteiro:
            if (Tipo != tcInteiro && Tipo != tcInteiro64) break;
            Limpar();
            FormatarInteiro(Min, *static_cast<const int*>(Valor.Dado));
            return;
    }
    Formatar(Tipo, Min, Valor.ComoVariante(), DecimalChar, SuprimirDecimais);
}

void TKitValorCampo::FormatarInteiro(int Min, qint64 Valor) {
    namespace impl = KitXmlWriter_impl;
    if (Valor < 0) Ascii += '-';
    impl::AnexarNumero(Ascii, Valor < 0 ? 0 - quint64(Valor) : quint64(Valor));
    impl::PreencherZeros(Ascii, Min);
    Vazio = Valor == 0;
}

void TKitValorCampo::Formatar(TKitTipoCampo Tipo, int Min, const QVariant& Valor, QChar DecimalChar,
                              bool SuprimirDecimais, bool Gerador) {
    namespace impl = KitXmlWriter_impl;
    Limpar();
    if (Gerador) {
        switch (Tipo) {
            case tcDecimal1:
                break;
            case tcDecimal7:
            case tcBooleano:
            case tcDataMDA:
            case tcDataDDMMAAAA:
                Vazio = true;
                return;
            case tcBooleanoTexto:
                Tipo = tcBooleano;
                break;
            default:
                break;
        }
    }
    if (impl::EhTipoTexto(Tipo)) {
        if (impl::TipoDe(Valor) == QMetaType::QString) {
            DefinirTexto(Tipo, Min, *static_cast<const QString*>(Valor.constData()));
        } else {
            Proprio = VarToStr(Valor);
            DefinirTexto(Tipo, Min, Proprio);
        }
        return;
    }
    switch (Tipo) {
        case tcTexto:
        case tcDigitos:
        case tcTextoBruto:
        case tcTextoZeros:
            break;  // above
        case tcInteiro:
        case tcInteiro64: {
            qint64 v = 0;
            if (!impl::ConverterInteiro(Valor, Tipo == tcInteiro64, v)) v = 0;
            FormatarInteiro(Min, v);
            break;
        }
        case tcDecimal1:
        case tcDecimal2:
        case tcDecimal3:
        case tcDecimal4:
        case tcDecimal5:
        case tcDecimal6:
        case tcDecimal7:
        case tcDecimal8:
        case tcDecimal10: {
            bool zero = false;
            CasasDemais = impl::FormatarDecimal(Ascii, Valor, CasasDecimais(Tipo), DecimalChar.toLatin1(),
                                                SuprimirDecimais, zero);
            impl::PreencherZeros(Ascii, Min);
            Vazio = zero;
            break;
        }
        case tcData:
        case tcDataHora:
        case tcDataDigitos:
        case tcDataBR:
        case tcDataHoraDigitos:
        case tcHora:
        case tcHoraDigitos: {
            TDateTime d;
            if (!impl::ConverterData(Valor, d)) d = TDateTime();
            Word ano, mes, dia, hora, minuto, segundo, ms;
            DecodeDate(d, ano, mes, dia);
            DecodeTime(d, hora, minuto, segundo, ms);
            const bool semData = ano == 1899 && mes == 12 && dia == 30;
            const bool semHora = hora == 0 && minuto == 0 && segundo == 0;
            if (Tipo == tcData || Tipo == tcDataHora) {
                impl::AnexarQuatroDigitos(Ascii, ano);
                Ascii += '-';
                impl::AnexarDoisDigitos(Ascii, mes);
                Ascii += '-';
                impl::AnexarDoisDigitos(Ascii, dia);
            } else if (Tipo == tcDataDigitos || Tipo == tcDataHoraDigitos) {
                impl::AnexarQuatroDigitos(Ascii, ano);
                impl::AnexarDoisDigitos(Ascii, mes);
                impl::AnexarDoisDigitos(Ascii, dia);
            } else if (Tipo == tcDataBR) {
                impl::AnexarDoisDigitos(Ascii, dia);
                Ascii += '/';
                impl::AnexarDoisDigitos(Ascii, mes);
                Ascii += '/';
                impl::AnexarQuatroDigitos(Ascii, ano);
            }
            if (Tipo == tcDataHora) Ascii += 'T';
            if (Tipo == tcDataHora || Tipo == tcDataHoraDigitos || Tipo == tcHora || Tipo == tcHoraDigitos) {
                const char separador = Tipo == tcHoraDigitos || Tipo == tcDataHoraDigitos ? 0 : ':';
                impl::AnexarDoisDigitos(Ascii, hora);
                if (separador) Ascii += separador;
                impl::AnexarDoisDigitos(Ascii, minuto);
                if (separador) Ascii += separador;
                impl::AnexarDoisDigitos(Ascii, segundo);
            }
            Vazio = Tipo == tcHora || Tipo == tcHoraDigitos ? semHora : semData;
            break;
        }
        case tcBooleano:
            Ascii = impl::ConverterBooleano(Valor) ? "true" : "false";
            break;
        case tcDataMDA:
        case tcBooleanoTexto:
        case tcDataDDMMAAAA:
            Vazio = true;
            break;  // reading only: nothing to write
    }
}

TKitXmlElement TKitXmlWriter::AdicionarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min,
                                             int Max, int Ocorrencias, const QVariant& Valor, QAnyStringView Descricao,
                                             bool TratarConteudo, const QString& Atributo) {
    return AdicionarFormatado(Tipo, ID, TAG, Min, Max, Ocorrencias, TKitValorDado::De(Valor), Descricao,
                              TratarConteudo, Atributo);
}

TKitXmlElement TKitXmlWriter::AdicionarFormatado(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min,
                                                 int Max, int Ocorrencias, const TKitValorDado& Valor,
                                                 QAnyStringView Descricao, bool TratarConteudo,
                                                 const QString& Atributo) {
    namespace impl = KitXmlWriter_impl;
    // Every field of a document comes this way: folding, alerts and a tag to
    // trim are rare and done apart, so this path keeps no text of its own.
    if (Ocorrencias < 0) return TKitXmlElement();
    if (!TAG.isEmpty() && (TAG.front().unicode() <= ' ' || TAG.back().unicode() <= ' '))
        return AdicionarComTagAparada(Tipo, ID, TAG, Min, Max, Ocorrencias, Valor, Descricao, TratarConteudo, Atributo);
    const TKitXmlWriterOptions& opcoes = Opcoes();
    const bool obrigatorio = Ocorrencias > 0;
    const int casas = CasasDecimais(Tipo);
    if (casas > 0 && !opcoes.SuprimirDecimais) {
        ++Min;
        ++Max;
    }
    if (!obrigatorio && impl::OpcionalVazio(Tipo, Min, Max, Valor, opcoes.SuprimirDecimais)) return TKitXmlElement();
    if (Tipo == tcDecimal1 || Tipo == tcDataHoraDigitos) {
        // Reading-only kinds for this writer.
        FCampo.Limpar();
        FCampo.Vazio = true;
    } else {
        FCampo.Formatar(Tipo, Min, Valor, opcoes.DecimalChar, opcoes.SuprimirDecimais);
    }
    quint8 exame = 0;
    if (FCampo.UsaTexto && TratarConteudo)
        exame = impl::Examinar(FCampo.Texto, opcoes.RetirarEspacos, opcoes.RetirarAcentos);
    if (exame & impl::exDobrar) exame = DobrarCampo(Tipo, ID, TAG, Min, obrigatorio, Valor, Descricao);
    bool vazio = FCampo.Vazio;
    // A zero number is empty only for an optional field; a required one writes it.
    if (obrigatorio && ((casas > 0 && Tipo != tcDecimal1) || Tipo == tcInteiro || Tipo == tcInteiro64)) vazio = false;
    bool digitosInvalidos = false;
    if (Tipo == tcDigitos) {
        bool soDigitos = !FCampo.Texto.isEmpty();
        for (QChar c : FCampo.Texto) soDigitos = soDigitos && c.unicode() >= '0' && c.unicode() <= '9';
        digitosInvalidos = !soDigitos;
    }
    const int tamanho = FCampo.Tamanho();
    if (digitosInvalidos || (obrigatorio && vazio && Min > 0) || (tamanho < Min && tamanho > 1) || tamanho > Max ||
        FCampo.CasasDemais)
        AlertarCampo(Tipo, ID, TAG, Min, Max, obrigatorio, vazio, digitosInvalidos, Valor, Descricao);

    if (opcoes.SomenteValidar || (vazio && !obrigatorio)) return TKitXmlElement();
    return CriarCampo(TAG, !vazio, exame & impl::exTratar, Atributo);
}

TKitXmlElement TKitXmlWriter::AdicionarComTagAparada(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min,
                                                     int Max, int Ocorrencias, const TKitValorDado& Valor,
                                                     QAnyStringView Descricao, bool TratarConteudo,
                                                     const QString& Atributo) {
    const QString tag = Trim(TAG.toString());
    return AdicionarFormatado(Tipo, ID, tag, Min, Max, Ocorrencias, Valor, Descricao, TratarConteudo, Atributo);
}

// The value as an alert quotes it.
QString TKitXmlWriter::TextoDoValor(const TKitValorDado& Valor) {
    return Valor.Forma == TKitValorDado::fTexto ? *static_cast<const QString*>(Valor.Dado)
                                                : VarToStr(Valor.ComoVariante());
}

quint8 TKitXmlWriter::DobrarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, bool Obrigatorio,
                                  const TKitValorDado& Valor, QAnyStringView Descricao) {
    namespace impl = KitXmlWriter_impl;
    const TKitXmlWriterOptions& opcoes = Opcoes();
    // Folded before the lengths are checked, so they count what is written.
    bool removeu = false;
    QString dobrado = impl::DobrarParaOLeiaute(FCampo.Texto, opcoes.RetirarAcentos, removeu);
    if (removeu)
        RegistrarAlerta(
            Trim(ID.toString()), TAG.toString(),
            QStringLiteral("Caracteres não aceitos pela SEFAZ foram removidos [") + FCampo.Texto.toString() + u']',
            Descricao.toString());
    FCampo.Proprio = std::move(dobrado);
    FCampo.Texto = Tipo == tcTextoBruto ? QStringView(FCampo.Proprio) : impl::Aparar(FCampo.Proprio);
    FCampo.Vazio = FCampo.Texto.isEmpty();
    // The user typed something, so the field would be written short (or
    // empty) with nothing that says why SEFAZ refuses it.
    if (FCampo.Texto.size() < Min && (Obrigatorio || !FCampo.Vazio))
        FListaDeErros.Add(QStringLiteral("O campo %1 (%2) fica com %3 caractere(s), menos que o mínimo de %4, "
                                         "depois de retirados os caracteres não aceitos pela SEFAZ do texto \"%5\". "
                                         "Corrija o texto.")
                              .arg(TAG.toString(), Descricao.toString())
                              .arg(FCampo.Texto.size())
                              .arg(Min)
                              .arg(TextoDoValor(Valor)));
    return impl::Examinar(FCampo.Texto, opcoes.RetirarEspacos, opcoes.RetirarAcentos);
}

void TKitXmlWriter::AlertarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                                 bool Obrigatorio, bool Vazio, bool DigitosInvalidos, const TKitValorDado& Valor,
                                 QAnyStringView Descricao) {
    namespace impl = KitXmlWriter_impl;
    const QString id = Trim(ID.toString());
    const QString tag = TAG.toString();
    const QString descricao = Descricao.toString();
    if (DigitosInvalidos) RegistrarAlerta(id, tag, impl::MsgConteudoInvalido(), descricao);
    const int tamanho = FCampo.Tamanho();
    QString mensagem;
    if (Obrigatorio && Vazio && Min > 0)
        mensagem = impl::MsgNenhumValor();
    else if (tamanho < Min && tamanho > 1)
        mensagem = QStringLiteral("Tamanho menor que o mínimo permitido");
    if (tamanho > Max) mensagem = QStringLiteral("Tamanho maior que o máximo permitido");
    if (!mensagem.isEmpty()) {
        if (mensagem != impl::MsgNenhumValor() && !Vazio) mensagem += QStringLiteral(" [") + TextoDoValor(Valor) + u']';
        RegistrarAlerta(id, tag, mensagem, descricao);
    }
    if (FCampo.CasasDemais)
        RegistrarAlerta(id, tag,
                        QStringLiteral("Numero máximo de casas decimais permitidas ") +
                            QString::number(CasasDecimais(Tipo)) + QStringLiteral(" [") + TextoDoValor(Valor) + u']',
                        descricao);
}

TKitXmlElement TKitXmlWriter::CriarCampo(QAnyStringView TAG, bool ComConteudo, bool Tratar, const QString& Atributo) {
    // Written as the document is built, a plain field goes whole into the
    // text in one step; anything else (a prefix, an attribute, a text to
    // escape or beyond ASCII, CDATA) takes the element's steps below.
    QStringView texto;
    if (ComConteudo && FCampo.UsaTexto) texto = Tratar ? TratarTextoVista(FCampo.Texto) : FCampo.Texto;
    if (FPrefixo.isEmpty() && Atributo.isEmpty()) {
        const TKitXmlElement campo = !ComConteudo       ? FDocumento.CriarCampoEmFluxo(TAG, QStringView())
                                     : FCampo.UsaTexto ? FDocumento.CriarCampoEmFluxo(TAG, texto)
                                                       : FDocumento.CriarCampoEmFluxo(TAG, std::string_view(FCampo.Ascii));
        if (campo) return campo;
    }
    TKitXmlElement elemento = CriarElemento(TAG);
    if (!ComConteudo) return elemento;
    // The attribute first: a text written as it is built has its start tag closed by the content.
    const QString atributo = Atributo.isEmpty() ? Atributo : Trim(Atributo);
    if (!atributo.isEmpty()) {
        const qsizetype igual = atributo.indexOf(u'=');
        elemento.SetAttribute(Trim(atributo.left(igual)), igual < 0 ? QString() : Trim(atributo.mid(igual + 1)));
    }
    if (FCampo.UsaTexto) {
        const bool temMenor = std::find(texto.begin(), texto.end(), u'<') != texto.end();
        const qsizetype cdata = temMenor ? texto.indexOf(u"<![CDATA[") : -1;
        if (cdata >= 0) {
            const qsizetype inicio = cdata + 9;
            const qsizetype fim = texto.indexOf(u"]]>", inicio);
            elemento.AddCData(texto.mid(inicio, fim < 0 ? -1 : fim - inicio).toString());
        } else {
            elemento.AddText(texto);
        }
    } else {
        elemento.AddText(std::string_view(FCampo.Ascii));
    }
    return elemento;
}

QByteArray TKitXmlWriter::GerarXml() {
    FDocumento.IniciarFluxo();
    QByteArray texto;
    try {
        GerarDocumentoXml();
    } catch (...) {
        FDocumento.TerminarFluxo(texto);
        throw;
    }
    FTextoSemArvore = FDocumento.TerminarFluxo(texto);
    if (FTextoSemArvore) return texto;
    // An element made out of reading order: the same document through the tree.
    GerarDocumentoXml();
    return FDocumento.Xml();
}

TKitXmlElement TKitXmlWriter::AdicionarCNPJCPF(const QString& IDCNPJ, const QString& IDCPF, bool PreencherZeros,
                                               bool Obrigatorio, const QString& Valor) {
    QString valor;
    for (QChar c : Trim(Valor))
        if (c.unicode() < 128 && c.isLetterOrNumber()) valor += c;
    const bool ehCNPJ = valor.isEmpty() || valor.size() > 11;
    const int tamanho = ehCNPJ ? 14 : 11;
    if (PreencherZeros && (Obrigatorio || !valor.isEmpty()) && valor.size() != tamanho)
        valor = valor.size() < tamanho ? valor.rightJustified(tamanho, u'0') : valor.left(tamanho);
    // The layout's CNPJ takes upper-case letters only (alphanumeric CNPJ).
    if (ehCNPJ) valor = valor.toUpper();
    const QString tag = ehCNPJ ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    const QString& id = ehCNPJ ? IDCNPJ : IDCPF;
    TKitXmlElement elemento = AdicionarCampo(tcTexto, id, tag, 0, tamanho, Obrigatorio ? 1 : 0, valor, tag);
    if (!valor.isEmpty() && !(ehCNPJ ? ValidarCNPJDFe(valor) : ValidarCPFDFe(valor)))
        RegistrarAlerta(id, tag, KitXmlWriter_impl::MsgConteudoInvalido(), tag);
    if (valor.size() != 0 && valor.size() != 11 && valor.size() != 14)
        RegistrarAlerta(IDCNPJ + u'-' + IDCPF, QStringLiteral("CNPJ-CPF"), KitXmlWriter_impl::MsgConteudoInvalido(),
                        QStringLiteral("CNPJ/CPF"));
    return elemento;
}

TKitXmlElement TKitXmlWriter::AdicionarCNPJ(const QString& ID, const QString& Valor, bool Obrigatorio, int cPais) {
    const QString tag = QStringLiteral("CNPJ");
    const QString descricao = QStringLiteral("CNPJ(MF)");
    if (cPais != KitXmlWriter_impl::CodigoPaisBrasil)
        return AdicionarCampo(tcTexto, ID, tag, 0, 14, 1, QString(), descricao);
    QString valor;
    for (QChar c : Trim(Valor))
        if (c.unicode() < 128 && c.isLetterOrNumber()) valor += c.toUpper();
    // Written as text, not as digits: an alphanumeric CNPJ is valid, and the
    // CNPJ check below rejects every other content.
    TKitXmlElement elemento = AdicionarCampo(tcTexto, ID, tag, 14, 14, Obrigatorio ? 1 : 0, valor, descricao);
    if (!ValidarCNPJDFe(valor)) RegistrarAlerta(ID, tag, KitXmlWriter_impl::MsgConteudoInvalido(), descricao);
    return elemento;
}

void TKitXmlWriter::RegistrarAlerta(const QString& ID, const QString& TAG, const QString& Mensagem,
                                    const QString& Descricao) {
    if (Trim(Mensagem).isEmpty()) return;
    QString linha = Opcoes().FormatoAlerta;
    linha.replace(QStringLiteral("%TAG%"), TAG);
    linha.replace(QStringLiteral("%ID%"), ID);
    linha.replace(QStringLiteral("%MSG%"), Mensagem);
    linha.replace(QStringLiteral("%DESCRICAO%"), Trim(Descricao));
    FListaDeAlertas.Add(linha);
}

void TKitXmlWriter::AlertarOcorrencias(const QString& ID, const QString& TAG, int Quantidade, int Maximo,
                                       const QString& Descricao) {
    if (Quantidade > Maximo)
        RegistrarAlerta(
            ID, TAG, QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") + IntToStr(Maximo),
            Descricao);
}

TKitXmlElement TKitXmlWriter::GerarSignature(const TSignature& Assinatura) {
    const auto comAlgoritmo = [this](const QString& Nome, const QString& Algoritmo) {
        TKitXmlElement e = CriarElemento(Nome);
        e.SetAttribute(QStringLiteral("Algorithm"), Algoritmo);
        return e;
    };
    const auto comTexto = [this](const QString& Nome, const QString& Texto) {
        TKitXmlElement e = CriarElemento(Nome);
        e.AddText(Texto);
        return e;
    };
    const QString c14n = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");

    TKitXmlElement signature =
        CriarElemento(QStringLiteral("Signature"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
    TKitXmlElement signedInfo = CriarElemento(QStringLiteral("SignedInfo"));
    signedInfo.AppendChild(comAlgoritmo(QStringLiteral("CanonicalizationMethod"), c14n));
    signedInfo.AppendChild(
        comAlgoritmo(QStringLiteral("SignatureMethod"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1")));
    TKitXmlElement reference = CriarElemento(QStringLiteral("Reference"));
    reference.SetAttribute(QStringLiteral("URI"), Assinatura.URI);
    TKitXmlElement transforms = CriarElemento(QStringLiteral("Transforms"));
    transforms.AppendChild(comAlgoritmo(QStringLiteral("Transform"),
                                        QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature")));
    transforms.AppendChild(comAlgoritmo(QStringLiteral("Transform"), c14n));
    reference.AppendChild(transforms);
    reference.AppendChild(
        comAlgoritmo(QStringLiteral("DigestMethod"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#sha1")));
    reference.AppendChild(comTexto(QStringLiteral("DigestValue"), Assinatura.DigestValue));
    signedInfo.AppendChild(reference);
    signature.AppendChild(signedInfo);
    signature.AppendChild(comTexto(QStringLiteral("SignatureValue"), Assinatura.SignatureValue));
    TKitXmlElement keyInfo = CriarElemento(QStringLiteral("KeyInfo"));
    TKitXmlElement x509Data = CriarElemento(QStringLiteral("X509Data"));
    x509Data.AppendChild(comTexto(QStringLiteral("X509Certificate"), Assinatura.X509Certificate));
    keyInfo.AppendChild(x509Data);
    signature.AppendChild(keyInfo);
    return signature;
}

QStringView TKitXmlWriter::TratarTextoVista(QStringView Texto) {
    const TKitXmlWriterOptions& opcoes = Opcoes();
    KitXmlWriter_impl::Tratar(Texto, opcoes.RetirarEspacos, opcoes.RetirarAcentos, opcoes.QuebraLinha, true, FTratado);
    return KitXmlWriter_impl::Aparar(FTratado);
}

QString TKitXmlWriter::TratarTexto(bool RetirarEspacos, const QString& Texto, bool RetirarAcentos,
                                   const QString& QuebraLinha, bool TrocarQuebras) {
    namespace impl = KitXmlWriter_impl;
    if (!(impl::Examinar(Texto, RetirarEspacos, RetirarAcentos) & impl::exTratar)) return Texto;
    QString texto;
    impl::Tratar(Texto, RetirarEspacos, RetirarAcentos, QuebraLinha, TrocarQuebras, texto);
    const QStringView aparado = impl::Aparar(texto);
    return aparado.size() == texto.size() ? texto : aparado.toString();
}
