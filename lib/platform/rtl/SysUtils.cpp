#include "SysUtils.h"

#include "Variants.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

TFormatSettings FormatSettings = TFormatSettings::Brasil();

TFormatSettings TFormatSettings::Brasil() {
    static const char* const MesesLongos[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                                "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    static const char* const MesesCurtos[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
    static const char* const DiasLongos[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                              "quinta-feira", "sexta-feira",   "sábado"};
    static const char* const DiasCurtos[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

    TFormatSettings f;
    for (int i = 0; i < 12; ++i) {
        f.LongMonthNames[i] = QString::fromUtf8(MesesLongos[i]);
        f.ShortMonthNames[i] = QString::fromUtf8(MesesCurtos[i]);
    }
    for (int i = 0; i < 7; ++i) {
        f.LongDayNames[i] = QString::fromUtf8(DiasLongos[i]);
        f.ShortDayNames[i] = QString::fromUtf8(DiasCurtos[i]);
    }
    return f;
}

namespace SysUtils_impl {

constexpr short ExpInfinito = 0x7FFF;
constexpr short ExpNaN = -0x8000;

[[noreturn]] void ErroConversao(const char* Modelo, const QString& Texto) {
    throw EConvertError(QString::fromLatin1(Modelo).arg(Texto));
}

// Rounds the digit string D (value 0.D × 10^Exp) half away from zero so that
// only its first Keep digits remain; a carry out of the first digit moves Exp.
void ArredondarDigitos(std::string& D, int& Exp, int Keep) {
    if (Keep >= int(D.size())) return;
    if (Keep < 0) {
        D.clear();
        return;
    }
    const bool sobe = D[Keep] >= '5';
    D.resize(Keep);
    if (!sobe) return;
    int i = Keep - 1;
    while (i >= 0 && D[i] == '9') D[i--] = '0';
    if (i >= 0) {
        ++D[i];
    } else {
        D.insert(D.begin(), '1');
        ++Exp;
    }
}

void GuardarDecimal(TFloatRec& R, std::string D, int Exp, bool Negativo, int Precision, int Decimals) {
    ArredondarDigitos(D, Exp, Precision);
    ArredondarDigitos(D, Exp, Exp + Decimals);
    while (!D.empty() && D.back() == '0') D.pop_back();
    if (D.empty()) return;  // zero, whatever the sign it came from
    R.Negative = Negativo;
    R.Exponent = short(Exp);
    std::memcpy(R.Digits, D.data(), D.size());
    R.Digits[D.size()] = '\0';
}

// A double or a Currency on its way to text; Currency keeps its exact units.
struct TNumero {
    bool EhMoeda = false;
    double Real = 0;
    Currency Moeda;

    TFloatRec Decimal(int Precision, int Decimals) const {
        TFloatRec r;
        if (EhMoeda)
            FloatToDecimal(r, Moeda, Precision, Decimals);
        else
            FloatToDecimal(r, Real, Precision, Decimals);
        return r;
    }
};

bool Especial(const TFloatRec& R, QString& Texto) {
    if (R.Exponent == ExpInfinito) {
        Texto = R.Negative ? QStringLiteral("-INF") : QStringLiteral("INF");
        return true;
    }
    if (R.Exponent == ExpNaN) {
        Texto = QStringLiteral("NAN");
        return true;
    }
    return false;
}

QString Expoente(int X, int MinDigitos, bool SinalPositivo) {
    QString s = X < 0 ? QStringLiteral("-") : (SinalPositivo ? QStringLiteral("+") : QString());
    return s + QString::number(std::abs(X)).rightJustified(MinDigitos, u'0');
}

QString Agrupar(const QString& Inteiro) {
    QString s;
    const int n = Inteiro.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) s += FormatSettings.ThousandSeparator;
        s += Inteiro[i];
    }
    return s;
}

QString FormatoGeral(const TFloatRec& R, int Precision, int DigitosExp) {
    QString texto;
    if (Especial(R, texto)) return texto;
    const int n = int(std::strlen(R.Digits));
    if (n == 0) return QStringLiteral("0");
    const int e = R.Exponent;
    QString s = R.Negative ? QStringLiteral("-") : QString();
    const QString digitos = QString::fromLatin1(R.Digits);
    if (e > Precision || e < -3) {
        s += digitos[0];
        if (n > 1) s += FormatSettings.DecimalSeparator + digitos.mid(1);
        return s + u'E' + Expoente(e - 1, DigitosExp, false);
    }
    if (e <= 0) return s + u'0' + FormatSettings.DecimalSeparator + QString(-e, u'0') + digitos;
    s += digitos.left(e).leftJustified(e, u'0');
    if (n > e) s += FormatSettings.DecimalSeparator + digitos.mid(e);
    return s;
}

QString FormatoExpoente(const TFloatRec& R, int Precision, int DigitosExp) {
    QString texto;
    if (Especial(R, texto)) return texto;
    const QString digitos = QString::fromLatin1(R.Digits).leftJustified(Precision, u'0');
    const int x = R.Digits[0] ? R.Exponent - 1 : 0;
    QString s = R.Negative ? QStringLiteral("-") : QString();
    s += digitos[0];
    if (Precision > 1) s += FormatSettings.DecimalSeparator + digitos.mid(1);
    return s + u'E' + Expoente(x, DigitosExp, true);
}

QString AplicarMoeda(const QString& Numero, bool Negativo) {
    const QString& m = FormatSettings.CurrencyString;
    if (!Negativo) {
        switch (FormatSettings.CurrencyFormat) {
            case 0:
                return m + Numero;
            case 1:
                return Numero + m;
            case 3:
                return Numero + u' ' + m;
            default:
                return m + u' ' + Numero;
        }
    }
    switch (FormatSettings.NegCurrFormat) {
        case 0:
            return u'(' + m + Numero + u')';
        case 1:
            return u'-' + m + Numero;
        case 2:
            return m + u'-' + Numero;
        case 3:
            return m + Numero + u'-';
        case 4:
            return u'(' + Numero + m + u')';
        case 5:
            return u'-' + Numero + m;
        case 6:
            return Numero + u'-' + m;
        case 7:
            return Numero + m + u'-';
        case 8:
            return u'-' + Numero + u' ' + m;
        case 10:
            return Numero + u' ' + m + u'-';
        case 11:
            return m + u' ' + Numero + u'-';
        case 12:
            return m + u' ' + u'-' + Numero;
        case 13:
            return Numero + u'-' + u' ' + m;
        case 14:
            return u'(' + m + u' ' + Numero + u')';
        case 15:
            return u'(' + Numero + u' ' + m + u')';
        default:
            return u'-' + m + u' ' + Numero;
    }
}

// ffFixed, ffNumber and ffCurrency.
QString FormatoFixo(const TNumero& V, TFloatFormat Formato, int Precision, int Digitos) {
    const TFloatRec r = V.Decimal(Precision, Digitos);
    QString texto;
    if (Especial(r, texto)) return texto;
    if (r.Exponent > Precision) return FormatoGeral(V.Decimal(Precision, 9999), Precision, 0);
    const int n = int(std::strlen(r.Digits));
    const int e = n ? r.Exponent : 0;
    QString inteiro;
    for (int i = 0; i < e; ++i) inteiro += QChar::fromLatin1(i < n ? r.Digits[i] : '0');
    if (inteiro.isEmpty()) inteiro = QStringLiteral("0");
    QString s = Formato == ffFixed ? inteiro : Agrupar(inteiro);
    if (Digitos > 0) {
        s += FormatSettings.DecimalSeparator;
        for (int i = 0; i < Digitos; ++i) {
            const int k = e + i;
            s += QChar::fromLatin1(k >= 0 && k < n ? r.Digits[k] : '0');
        }
    }
    if (Formato == ffCurrency) return AplicarMoeda(s, r.Negative);
    return r.Negative ? u'-' + s : s;
}

QString FloatToText(const TNumero& V, TFloatFormat Formato, int Precision, int Digitos) {
    const int maxPrecision = V.EhMoeda ? 19 : 18;
    Precision = std::clamp(Precision, 1, maxPrecision);
    switch (Formato) {
        case ffExponent:
            return FormatoExpoente(V.Decimal(Precision, 9999), Precision, std::clamp(Digitos, 0, 4));
        case ffFixed:
        case ffNumber:
        case ffCurrency:
            return FormatoFixo(V, Formato, Precision, std::clamp(Digitos, 0, 18));
        default:
            return FormatoGeral(V.Decimal(Precision, 9999), Precision, std::clamp(Digitos, 0, 4));
    }
}

// A number as typed: blanks, sign, digits with the decimal separator of
// FormatSettings, optional exponent, blanks. Thousand separators are refused,
// as TextToFloat refuses them.
struct TTextoNumerico {
    bool Negativo = false;
    std::string Digitos;  // integer and fraction digits together
    int Escala = 0;       // value = Digitos × 10^Escala
};

bool LerNumero(const QString& S, TTextoNumerico& N) {
    const int n = S.size();
    int i = 0;
    while (i < n && S[i] == u' ') ++i;
    if (i < n && (S[i] == u'+' || S[i] == u'-')) N.Negativo = S[i++] == u'-';
    bool temDigito = false;
    while (i < n && S[i].isDigit() && S[i].unicode() < 128) {
        N.Digitos += char(S[i++].unicode());
        temDigito = true;
    }
    if (i < n && S[i] == FormatSettings.DecimalSeparator) {
        ++i;
        while (i < n && S[i].isDigit() && S[i].unicode() < 128) {
            N.Digitos += char(S[i++].unicode());
            --N.Escala;
            temDigito = true;
        }
    }
    if (!temDigito) return false;
    if (i < n && (S[i] == u'E' || S[i] == u'e')) {
        ++i;
        bool negativo = false;
        if (i < n && (S[i] == u'+' || S[i] == u'-')) negativo = S[i++] == u'-';
        if (i >= n || !(S[i].unicode() >= '0' && S[i].unicode() <= '9')) return false;
        int x = 0;
        while (i < n && S[i].unicode() >= '0' && S[i].unicode() <= '9') {
            x = std::min(x * 10 + (S[i++].unicode() - '0'), 100000);
        }
        N.Escala += negativo ? -x : x;
    }
    while (i < n && S[i] == u' ') ++i;
    return i == n;
}

bool TextoParaReal(const QString& S, double& Valor) {
    TTextoNumerico n;
    if (!LerNumero(S, n)) return false;
    const std::string texto = n.Digitos + 'e' + std::to_string(n.Escala);
    double v = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (erro == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not a number the program can hold.
        const auto primeiro = n.Digitos.find_first_not_of('0');
        if (primeiro == std::string::npos || int(n.Digitos.size() - primeiro) + n.Escala < 0)
            v = 0;
        else
            return false;
    } else if (erro != std::errc() || fim != texto.data() + texto.size()) {
        return false;
    }
    Valor = n.Negativo ? -v : v;
    return true;
}

// Exact text → Currency: the digits beyond the fourth decimal round half to
// even, like Currency(double).
bool TextoParaMoeda(const QString& S, Currency& Valor) {
    TTextoNumerico n;
    if (!LerNumero(S, n)) return false;
    const auto primeiro = n.Digitos.find_first_not_of('0');
    if (primeiro == std::string::npos) {
        Valor = Currency();
        return true;
    }
    const std::string d = n.Digitos.substr(primeiro);
    const int escala = n.Escala + 4;  // value in units = d × 10^escala
    __int128 unidades = 0;
    if (escala >= 0) {
        if (int(d.size()) + escala > 20) return false;
        for (char c : d) unidades = unidades * 10 + (c - '0');
        for (int i = 0; i < escala; ++i) unidades *= 10;
    } else {
        const int manter = int(d.size()) + escala;
        if (manter > 20) return false;
        for (int i = 0; i < manter; ++i) unidades = unidades * 10 + (d[i] - '0');
        if (manter >= 0 && manter < int(d.size())) {
            const char primeiroDescartado = d[manter];
            const bool restoZero = d.find_first_not_of('0', manter + 1) == std::string::npos;
            if (primeiroDescartado > '5' || (primeiroDescartado == '5' && (!restoZero || (unidades & 1) != 0)))
                unidades += 1;
        }
    }
    if (n.Negativo) unidades = -unidades;
    if (unidades > std::numeric_limits<qint64>::max() || unidades < std::numeric_limits<qint64>::min()) return false;
    Valor = Currency::FromUnits(qint64(unidades));
    return true;
}

// Delphi's Val for integers: leading blanks, a sign, "$" or "0x" for hex; the
// whole rest must be digits. Hex may use every bit of the type (FFFFFFFF = -1).
bool TextoParaInteiro(const QString& S, int Bits, qint64& Valor) {
    const int n = S.size();
    int i = 0;
    while (i < n && S[i] == u' ') ++i;
    bool negativo = false;
    if (i < n && (S[i] == u'+' || S[i] == u'-')) negativo = S[i++] == u'-';
    bool hex = false;
    if (i < n && S[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && S[i] == u'0' && (S[i + 1] == u'x' || S[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    const quint64 limite =
        hex ? (Bits == 32 ? quint64(0xFFFFFFFFu) : std::numeric_limits<quint64>::max())
            : (Bits == 32 ? quint64(std::numeric_limits<qint32>::max()) : quint64(std::numeric_limits<qint64>::max())) +
                  (negativo ? 1 : 0);
    const quint64 base = hex ? 16 : 10;
    quint64 v = 0;
    bool temDigito = false;
    for (; i < n; ++i) {
        const char16_t c = S[i].unicode();
        quint64 d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        if (v > (limite - d) / base) return false;
        v = v * base + d;
        temDigito = true;
    }
    if (!temDigito) return false;
    if (hex) v = Bits == 32 ? quint64(qint64(qint32(quint32(v)))) : v;
    Valor = negativo ? qint64(0 - v) : qint64(v);
    return true;
}

bool EhDelimitador(const QString& S, int I) {
    if (I < 0 || I >= S.size()) return false;
    const QChar c = S[I];
    return c == u'/' || c == u'\\' || (c == u':' && I == 1 && S[0].isLetter());
}

int UltimoDelimitador(const QString& S) {
    for (int i = S.size() - 1; i >= 0; --i)
        if (EhDelimitador(S, i)) return i;
    return -1;
}

int PontoDaExtensao(const QString& S) {
    const int ponto = S.lastIndexOf(u'.');
    return ponto > UltimoDelimitador(S) ? ponto : -1;
}

// Paths written the Windows way still name the same place here.
QString CaminhoLocal(const QString& S) {
    QString c = S;
    return c.replace(u'\\', u'/');
}

QCollator& Colacao(bool IgnorarCaixa) {
    thread_local QCollator sensivel = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    thread_local QCollator insensivel = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return IgnorarCaixa ? insensivel : sensivel;
}

// --- Format -----------------------------------------------------------------

enum TTipoArg { taInteiro, taReal, taMoeda, taTexto, taOutro };

struct TArgumento {
    TTipoArg Tipo = taOutro;
    qint64 Inteiro = 0;
    bool SemSinal64 = false;  // Inteiro holds the bits of a quint64 above INT64_MAX
    bool De32Bits = false;    // an Integer/Cardinal: %x and %u use 32 bits
    double Real = 0;
    Currency Moeda;
    QString Texto;
};

TArgumento Classificar(const QVariant& V) {
    TArgumento a;
    const int tipo = V.typeId();
    switch (tipo) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::SChar:
        case QMetaType::Char:
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
            a.Tipo = taInteiro;
            a.Inteiro = tipo == QMetaType::UInt ? qint64(V.toUInt()) : qint64(V.toInt());
            a.De32Bits = true;
            return a;
        case QMetaType::Long:
        case QMetaType::LongLong:
            a.Tipo = taInteiro;
            a.Inteiro = V.toLongLong();
            return a;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const quint64 u = V.toULongLong();
            a.Tipo = taInteiro;
            a.Inteiro = qint64(u);
            a.SemSinal64 = u > quint64(std::numeric_limits<qint64>::max());
            return a;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            a.Tipo = taReal;
            a.Real = V.toDouble();
            return a;
        case QMetaType::QString:
            a.Tipo = taTexto;
            a.Texto = V.toString();
            return a;
        case QMetaType::QChar:
            a.Tipo = taTexto;
            a.Texto = QString(V.toChar());
            return a;
        default:
            break;
    }
    if (tipo == qMetaTypeId<Currency>()) {
        a.Tipo = taMoeda;
        a.Moeda = V.value<Currency>();
    } else if (tipo == qMetaTypeId<TDateTime>()) {
        a.Tipo = taReal;  // a TDateTime is a Double to Format, as in Delphi
        a.Real = V.value<TDateTime>().Value();
    }
    return a;
}

class TFormatador {
public:
    TFormatador(const QString& Fmt, const QList<TVarRec>& Args) : FFmt(Fmt), FArgs(Args) {}

    QString Executar() {
        QString saida;
        const int n = FFmt.size();
        while (FPos < n) {
            const QChar c = FFmt[FPos++];
            if (c != u'%') {
                saida += c;
                continue;
            }
            if (FPos < n && FFmt[FPos] == u'%') {
                saida += u'%';
                ++FPos;
                continue;
            }
            saida += Especificador();
        }
        return saida;
    }

private:
    [[noreturn]] void Erro() const {
        throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(FFmt));
    }

    QChar Atual() const { return FPos < FFmt.size() ? FFmt[FPos] : QChar(); }

    TArgumento Proximo() {
        if (FIndice < 0 || FIndice >= FArgs.size()) Erro();
        return Classificar(FArgs[FIndice++].Value());
    }

    // A number written in the format or "*" taken from the arguments; -1 if absent.
    int Numero() {
        if (Atual() == u'*') {
            ++FPos;
            const TArgumento a = Proximo();
            if (a.Tipo != taInteiro) Erro();
            return int(a.Inteiro);
        }
        int v = -1;
        while (Atual().unicode() >= '0' && Atual().unicode() <= '9') {
            v = std::min((v < 0 ? 0 : v * 10) + (Atual().unicode() - '0'), 1 << 20);
            ++FPos;
        }
        return v;
    }

    QString Especificador() {
        int largura = Numero();
        if (largura >= 0 && Atual() == u':') {
            ++FPos;
            FIndice = largura;
            largura = -1;
        }
        bool esquerda = false;
        if (largura < 0 && Atual() == u'-') {
            esquerda = true;
            ++FPos;
        }
        if (largura < 0) largura = Numero();
        int precisao = -1;
        if (Atual() == u'.') {
            ++FPos;
            precisao = std::max(Numero(), 0);
        }
        if (FPos >= FFmt.size()) Erro();
        const char16_t tipo = FFmt[FPos++].toLower().unicode();
        QString texto = Converter(tipo, precisao);
        if (largura > texto.size())
            texto = esquerda ? texto.leftJustified(largura, u' ') : texto.rightJustified(largura, u' ');
        return texto;
    }

    QString Converter(char16_t Tipo, int Precisao) {
        switch (Tipo) {
            case 'd':
            case 'u':
            case 'x':
            case 'p':
                return Inteiro(Tipo, Precisao);
            case 'e':
            case 'f':
            case 'g':
            case 'n':
            case 'm':
                return Real(Tipo, Precisao);
            case 's': {
                // Delphi raises here for a number; messages written as
                // Format("Nota ID: %s", [ID]) would then fail at the worst
                // moment, so any value is shown as VarToStr shows it.
                if (FIndice < 0 || FIndice >= FArgs.size()) Erro();
                const QVariant& v = FArgs[FIndice].Value();
                const TArgumento a = Proximo();
                const QString texto = a.Tipo == taTexto ? a.Texto : VarToStr(v);
                return Precisao >= 0 ? texto.left(Precisao) : texto;
            }
            default:
                Erro();
        }
    }

    QString Inteiro(char16_t Tipo, int Precisao) {
        const TArgumento a = Proximo();
        if (a.Tipo != taInteiro) Erro();
        const bool negativo = !a.SemSinal64 && a.Inteiro < 0;
        const quint64 bits = a.De32Bits ? quint64(quint32(a.Inteiro)) : quint64(a.Inteiro);
        QString digitos;
        bool sinal = false;
        switch (Tipo) {
            case 'd':
                digitos = QString::number(negativo ? 0 - quint64(a.Inteiro) : quint64(a.Inteiro));
                sinal = negativo;
                break;
            case 'u':
                digitos = QString::number(bits);
                break;
            case 'p':
                return QString::number(bits, 16).toUpper().rightJustified(8, u'0');
            default:
                digitos = QString::number(bits, 16).toUpper();
                break;
        }
        if (Precisao > digitos.size()) digitos = digitos.rightJustified(Precisao, u'0');
        return sinal ? u'-' + digitos : digitos;
    }

    QString Real(char16_t Tipo, int Precisao) {
        const TArgumento a = Proximo();
        TNumero v;
        if (a.Tipo == taReal)
            v.Real = a.Real;
        else if (a.Tipo == taMoeda)
            v = TNumero{true, 0, a.Moeda};
        else
            Erro();
        // A double is read at its 15 significant digits, as FormatFloat reads
        // it, so "%.2f" and FormatFloat("0.00") agree; Currency stays exact.
        const int digitosValor = v.EhMoeda ? 19 : 15;
        switch (Tipo) {
            case 'e':
                return FloatToText(v, ffExponent, Precisao < 0 ? 15 : Precisao, 3);
            case 'g':
                return FloatToText(v, ffGeneral, Precisao < 0 ? 15 : Precisao, 0);
            case 'f':
                return FloatToText(v, ffFixed, digitosValor, Precisao < 0 ? 2 : Precisao);
            case 'n':
                return FloatToText(v, ffNumber, digitosValor, Precisao < 0 ? 2 : Precisao);
            default:
                return FloatToText(v, ffCurrency, digitosValor,
                                   Precisao < 0 ? int(FormatSettings.CurrencyDecimals) : Precisao);
        }
    }

    const QString& FFmt;
    const QList<TVarRec>& FArgs;
    int FPos = 0;
    int FIndice = 0;
};

}  // namespace SysUtils_impl

// --- Decimal conversion ---------------------------------------------------

void FloatToDecimal(TFloatRec& Result, double Value, int Precision, int Decimals) {
    Result = TFloatRec();
    if (std::isnan(Value)) {
        Result.Exponent = SysUtils_impl::ExpNaN;
        return;
    }
    if (std::isinf(Value)) {
        Result.Exponent = SysUtils_impl::ExpInfinito;
        Result.Negative = Value < 0;
        return;
    }
    if (Value == 0) return;
    Precision = std::clamp(Precision, 1, 18);
    char buf[64];
    if (Precision <= 15) {
        // The shortest text that reads back as this double lies within half a
        // unit in the last place of it; with 15 digits or fewer it is exactly
        // the value read at 15 digits, with no need for the exact expansion.
        const auto curto = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific);
        const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(curto.ptr), 'e');
        std::string digitos(1, buf[0]);
        if (e - buf > 2) digitos.append(static_cast<const char*>(buf + 2), e);
        if (digitos.size() <= 15) {
            int expoente = 0;
            std::from_chars(e + (e[1] == '+' ? 2 : 1), curto.ptr, expoente);
            SysUtils_impl::GuardarDecimal(Result, std::move(digitos), expoente + 1, Value < 0, Precision, Decimals);
            return;
        }
    }
    if (Precision <= 15) {
        // Read at 15 digits, the value needs only whether its exact tail
        // past the 15th digit reaches half a unit: 17 correctly rounded
        // digits tell that (and carry as the exact value would) unless the
        // 16th and 17th read "49" or "50", which the exact expansion below
        // settles. A note's unit prices are mostly such doubles.
        const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific, 16);
        const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(res.ptr), 'e');
        const std::string_view cauda(e - 2, 2);
        if (cauda != "49" && cauda != "50") {
            std::string digitos(1, buf[0]);
            digitos.append(static_cast<const char*>(buf + 2), e);
            int expoente = 0;
            std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, expoente);
            int exp10 = expoente + 1;
            SysUtils_impl::ArredondarDigitos(digitos, exp10, 15);
            SysUtils_impl::GuardarDecimal(Result, std::move(digitos), exp10, Value < 0, Precision, Decimals);
            return;
        }
    }
    // 41 correctly rounded digits of the exact binary value: enough to decide
    // every half at the 18th digit.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(Value), std::chars_format::scientific, 40);
    const char* e = std::find(static_cast<const char*>(buf), static_cast<const char*>(res.ptr), 'e');
    std::string digitos(1, buf[0]);
    digitos.append(static_cast<const char*>(buf + 2), e);
    int expoente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, expoente);
    int exp10 = expoente + 1;
    // A double is read at its 15 significant digits first (what FloatToStr
    // shows), unless more are asked for.
    if (Precision < 15) SysUtils_impl::ArredondarDigitos(digitos, exp10, 15);
    SysUtils_impl::GuardarDecimal(Result, digitos, exp10, Value < 0, Precision, Decimals);
}

void FloatToDecimal(TFloatRec& Result, Currency Value, int Precision, int Decimals) {
    Result = TFloatRec();
    const qint64 u = Value.Units();
    const quint64 magnitude = u < 0 ? 0 - quint64(u) : quint64(u);
    if (magnitude == 0) return;
    const std::string digitos = std::to_string(magnitude);
    SysUtils_impl::GuardarDecimal(Result, digitos, int(digitos.size()) - 4, u < 0, std::clamp(Precision, 1, 19),
                                  Decimals);
}

// --- Format ------------------------------------------------------------------

QString Format(const QString& Fmt, std::initializer_list<TVarRec> Args) { return Format(Fmt, QList<TVarRec>(Args)); }

QString Format(const QString& Fmt, const QList<TVarRec>& Args) {
    return SysUtils_impl::TFormatador(Fmt, Args).Executar();
}

// --- Integers ----------------------------------------------------------------

QString IntToStr(qint64 Value) { return QString::number(Value); }

QString IntToHex(qint64 Value, int Digits) {
    // Negative values that fit an Integer print as Delphi's Integer overload does.
    const quint64 bits =
        Value < 0 && Value >= std::numeric_limits<qint32>::min() ? quint64(quint32(Value)) : quint64(Value);
    return QString::number(bits, 16).toUpper().rightJustified(Digits, u'0');
}

int StrToInt(const QString& S) {
    int v = 0;
    if (!TryStrToInt(S, v)) SysUtils_impl::ErroConversao("'%1' is not a valid integer value", S);
    return v;
}

int StrToIntDef(const QString& S, int Default) {
    int v = 0;
    return TryStrToInt(S, v) ? v : Default;
}

bool TryStrToInt(const QString& S, int& Value) {
    qint64 v = 0;
    if (!SysUtils_impl::TextoParaInteiro(S, 32, v)) return false;
    Value = int(v);
    return true;
}

qint64 StrToInt64(const QString& S) {
    qint64 v = 0;
    if (!TryStrToInt64(S, v)) SysUtils_impl::ErroConversao("'%1' is not a valid integer value", S);
    return v;
}

qint64 StrToInt64Def(const QString& S, qint64 Default) {
    qint64 v = 0;
    return TryStrToInt64(S, v) ? v : Default;
}

bool TryStrToInt64(const QString& S, qint64& Value) { return SysUtils_impl::TextoParaInteiro(S, 64, Value); }

// --- Floating point and money ------------------------------------------------

QString FloatToStr(double Value) {
    return SysUtils_impl::FloatToText(SysUtils_impl::TNumero{false, Value, {}}, ffGeneral, 15, 0);
}

QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits) {
    return SysUtils_impl::FloatToText(SysUtils_impl::TNumero{false, Value, {}}, Format, Precision, Digits);
}

double StrToFloat(const QString& S) {
    double v = 0;
    if (!TryStrToFloat(S, v)) SysUtils_impl::ErroConversao("'%1' is not a valid floating point value", S);
    return v;
}

double StrToFloatDef(const QString& S, double Default) {
    double v = 0;
    return TryStrToFloat(S, v) ? v : Default;
}

bool TryStrToFloat(const QString& S, double& Value) { return SysUtils_impl::TextoParaReal(S, Value); }

QString CurrToStr(Currency Value) {
    return SysUtils_impl::FloatToText(SysUtils_impl::TNumero{true, 0, Value}, ffGeneral, 19, 0);
}

QString CurrToStrF(Currency Value, TFloatFormat Format, int Digits) {
    return SysUtils_impl::FloatToText(SysUtils_impl::TNumero{true, 0, Value}, Format, 19, Digits);
}

Currency StrToCurr(const QString& S) {
    Currency v;
    if (!TryStrToCurr(S, v)) SysUtils_impl::ErroConversao("'%1' is not a valid floating point value", S);
    return v;
}

Currency StrToCurrDef(const QString& S, Currency Default) {
    Currency v;
    return TryStrToCurr(S, v) ? v : Default;
}

bool TryStrToCurr(const QString& S, Currency& Value) { return SysUtils_impl::TextoParaMoeda(S, Value); }

// --- Booleans ----------------------------------------------------------------

QString BoolToStr(bool B, bool UseBoolStrs) {
    if (UseBoolStrs) return B ? QStringLiteral("True") : QStringLiteral("False");
    return B ? QStringLiteral("-1") : QStringLiteral("0");
}

bool StrToBool(const QString& S) {
    bool v = false;
    if (!TryStrToBool(S, v)) SysUtils_impl::ErroConversao("'%1' is not a valid boolean value", S);
    return v;
}

bool StrToBoolDef(const QString& S, bool Default) {
    bool v = false;
    return TryStrToBool(S, v) ? v : Default;
}

bool TryStrToBool(const QString& S, bool& Value) {
    double numero = 0;
    if (TryStrToFloat(S, numero)) {
        Value = numero != 0;
        return true;
    }
    if (AnsiSameText(S, QStringLiteral("True"))) {
        Value = true;
        return true;
    }
    if (AnsiSameText(S, QStringLiteral("False"))) {
        Value = false;
        return true;
    }
    return false;
}

// --- Text --------------------------------------------------------------------

QString Trim(const QString& S) {
    int i = 0, j = S.size();
    while (i < j && S[i].unicode() <= ' ') ++i;
    while (j > i && S[j - 1].unicode() <= ' ') --j;
    return S.mid(i, j - i);
}

QString TrimLeft(const QString& S) {
    int i = 0;
    while (i < S.size() && S[i].unicode() <= ' ') ++i;
    return S.mid(i);
}

QString TrimRight(const QString& S) {
    int j = S.size();
    while (j > 0 && S[j - 1].unicode() <= ' ') --j;
    return S.left(j);
}

QString UpperCase(const QString& S) {
    QString r = S;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

QString LowerCase(const QString& S) {
    QString r = S;
    for (QChar& c : r)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
    return r;
}

// Character by character, so the length never changes ("ß" stays), as the
// Windows conversion Delphi used.
QString AnsiUpperCase(const QString& S) {
    QString r = S;
    for (QChar& c : r) c = c.toUpper();
    return r;
}

QString AnsiLowerCase(const QString& S) {
    QString r = S;
    for (QChar& c : r) c = c.toLower();
    return r;
}

int CompareStr(const QString& S1, const QString& S2) { return QString::compare(S1, S2, Qt::CaseSensitive); }

int CompareText(const QString& S1, const QString& S2) {
    const int n = std::min(S1.size(), S2.size());
    for (int i = 0; i < n; ++i) {
        char16_t a = S1[i].unicode(), b = S2[i].unicode();
        if (a >= 'a' && a <= 'z') a -= 32;
        if (b >= 'a' && b <= 'z') b -= 32;
        if (a != b) return int(a) - int(b);
    }
    return int(S1.size()) - int(S2.size());
}

bool SameText(const QString& S1, const QString& S2) { return CompareText(S1, S2) == 0; }

int AnsiCompareStr(const QString& S1, const QString& S2) { return SysUtils_impl::Colacao(false).compare(S1, S2); }

int AnsiCompareText(const QString& S1, const QString& S2) { return SysUtils_impl::Colacao(true).compare(S1, S2); }

bool AnsiSameText(const QString& S1, const QString& S2) { return AnsiCompareText(S1, S2) == 0; }

QString QuotedStr(const QString& S) { return AnsiQuotedStr(S, u'\''); }

QString AnsiQuotedStr(const QString& S, QChar Quote) {
    QString r = S;
    r.replace(Quote, QString(2, Quote));
    return Quote + r + Quote;
}

// Delphi's: the text inside the leading quote up to its closing quote, with
// doubled quotes made single; S itself when it doesn't start with Quote or
// the quoted text is empty.
QString AnsiDequotedStr(const QString& S, QChar Quote) {
    if (S.isEmpty() || S[0] != Quote) return S;
    QString r;
    int i = 1;
    while (i < S.size()) {
        if (S[i] == Quote) {
            if (i + 1 < S.size() && S[i + 1] == Quote) {
                r += Quote;
                i += 2;
                continue;
            }
            break;
        }
        r += S[i++];
    }
    return r.isEmpty() ? S : r;
}

QString StringReplace(const QString& S, const QString& OldPattern, const QString& NewPattern, int Flags) {
    if (OldPattern.isEmpty()) return S;
    const Qt::CaseSensitivity cs = (Flags & rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString r;
    int inicio = 0;
    while (true) {
        const int i = S.indexOf(OldPattern, inicio, cs);
        if (i < 0) break;
        r += QStringView(S).mid(inicio, i - inicio);
        r += NewPattern;
        inicio = i + OldPattern.size();
        if (!(Flags & rfReplaceAll)) break;
    }
    r += QStringView(S).mid(inicio);
    return r;
}

QString Copy(const QString& S, int Index, int Count) {
    if (Index < 1) Index = 1;
    if (Count <= 0 || Index > S.size()) return QString();
    return S.mid(Index - 1, Count);
}

int Pos(const QString& SubStr, const QString& S) { return PosEx(SubStr, S, 1); }

int PosEx(const QString& SubStr, const QString& S, int Offset) {
    if (SubStr.isEmpty() || Offset < 1 || Offset > S.size()) return 0;
    return int(S.indexOf(SubStr, Offset - 1, Qt::CaseSensitive)) + 1;
}

QString StringOfChar(QChar Ch, int Count) { return Count > 0 ? QString(Count, Ch) : QString(); }

bool IsDelimiter(const QString& Delimiters, const QString& S, int Index) {
    if (Index < 1 || Index > S.size()) return false;
    return Delimiters.contains(S[Index - 1]);
}

QString AdjustLineBreaks(const QString& S) {
    QString r;
    r.reserve(S.size() + S.size() / 8);
    for (int i = 0; i < S.size(); ++i) {
        const QChar c = S[i];
        if (c == u'\r') {
            r += sLineBreak;
            if (i + 1 < S.size() && S[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            r += sLineBreak;
        } else {
            r += c;
        }
    }
    return r;
}

// --- File names --------------------------------------------------------------

QString IncludeTrailingPathDelimiter(const QString& S) {
    if (!S.isEmpty() && (S.back() == u'/' || S.back() == u'\\')) return S;
    return S + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString& S) {
    if (!S.isEmpty() && (S.back() == u'/' || S.back() == u'\\')) return S.left(S.size() - 1);
    return S;
}

QString ExtractFilePath(const QString& FileName) {
    return FileName.left(SysUtils_impl::UltimoDelimitador(FileName) + 1);
}

QString ExtractFileDir(const QString& FileName) {
    int i = SysUtils_impl::UltimoDelimitador(FileName);
    // Keep the delimiter of a root ("/", "C:\").
    if (i > 0 && FileName[i] != u':' && !SysUtils_impl::EhDelimitador(FileName, i - 1)) --i;
    return FileName.left(i + 1);
}

QString ExtractFileName(const QString& FileName) {
    return FileName.mid(SysUtils_impl::UltimoDelimitador(FileName) + 1);
}

QString ExtractFileExt(const QString& FileName) {
    const int ponto = SysUtils_impl::PontoDaExtensao(FileName);
    return ponto >= 0 ? FileName.mid(ponto) : QString();
}

QString ChangeFileExt(const QString& FileName, const QString& Extension) {
    const int ponto = SysUtils_impl::PontoDaExtensao(FileName);
    return (ponto >= 0 ? FileName.left(ponto) : FileName) + Extension;
}

bool FileExists(const QString& FileName) {
    if (FileName.isEmpty()) return false;
    const QFileInfo info(SysUtils_impl::CaminhoLocal(FileName));
    return info.exists() && !info.isDir();
}

bool DirectoryExists(const QString& Directory) {
    return !Directory.isEmpty() && QFileInfo(SysUtils_impl::CaminhoLocal(Directory)).isDir();
}

bool ForceDirectories(const QString& Dir) {
    if (Dir.isEmpty()) throw EInOutError(QStringLiteral("Unable to create directory"));
    return QDir().mkpath(SysUtils_impl::CaminhoLocal(Dir));
}

bool DeleteFile(const QString& FileName) {
    return !FileName.isEmpty() && QFile::remove(SysUtils_impl::CaminhoLocal(FileName));
}

bool RenameFile(const QString& OldName, const QString& NewName) {
    return QFile::rename(SysUtils_impl::CaminhoLocal(OldName), SysUtils_impl::CaminhoLocal(NewName));
}
