#include "uAppCoreString.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>

#include <QRegularExpression>

#include <cmath>

namespace uAppCoreString_impl {

constexpr QStringView Unidades[] = {
    u"ZERO", u"UM",   u"DOIS", u"TRÊS",  u"QUATRO",   u"CINCO",  u"SEIS",      u"SETE",      u"OITO",    u"NOVE",
    u"DEZ",  u"ONZE", u"DOZE", u"TREZE", u"QUATORZE", u"QUINZE", u"DEZESSEIS", u"DEZESSETE", u"DEZOITO", u"DEZENOVE"};
constexpr QStringView Dezenas[] = {u"",          u"",         u"VINTE",   u"TRINTA",  u"QUARENTA",
                                   u"CINQUENTA", u"SESSENTA", u"SETENTA", u"OITENTA", u"NOVENTA"};
constexpr QStringView Centenas[] = {u"",           u"CENTO",      u"DUZENTOS",   u"TREZENTOS",  u"QUATROCENTOS",
                                    u"QUINHENTOS", u"SEISCENTOS", u"SETECENTOS", u"OITOCENTOS", u"NOVECENTOS"};

[[noreturn]] void ForaDaFaixa() { throw EConvertError(QStringLiteral("Valor fora da faixa")); }

// Trillions, billions and millions: "HUM X" for one, else words + plural.
void AcrescentarGrupoGrande(QString& Texto, qint64 N, QStringView Um, QStringView Plural) {
    if (N == 0) return;
    if (!Texto.isEmpty()) Texto += u", ";
    Texto += N == 1 ? Um.toString() : TString::NumeroPorExtenso(int(N)) + Plural.toString();
}

QString InteiroPorExtenso(qint64 W, const TNomesMoeda& Moedas) {
    const qint64 T = W / 1000000000000LL;
    const qint64 G = W / 1000000000LL % 1000;
    const qint64 M = W / 1000000 % 1000;
    const qint64 K = W / 1000 % 1000;
    const qint64 U = W % 1000;
    QString texto;
    AcrescentarGrupoGrande(texto, T, u"HUM TRILHAO", u" TRILHOES");
    AcrescentarGrupoGrande(texto, G, u"HUM BILHAO", u" BILHOES");
    AcrescentarGrupoGrande(texto, M, u"HUM MILHAO", u" MILHOES");
    if (K != 0) {
        if (!texto.isEmpty()) texto += u", ";
        texto += K == 1 ? QStringLiteral("HUM MIL") : TString::NumeroPorExtenso(int(K)) + QStringLiteral(" MIL");
    }
    if (U != 0) {
        const QString palavras = TString::NumeroPorExtenso(int(U));
        if (!texto.isEmpty()) texto += palavras.contains(u' ') ? QStringView(u", ") : QStringView(u" E ");
        texto += palavras;
    }
    texto += (K != 0 || U != 0) ? QStringView(u" ") : QStringView(u" DE ");
    texto += W == 1 ? Moedas[0] : Moedas[1];
    return texto;
}

// A postal code's digits laid into "#####-###", blanks where digits are missing.
QString MascaraCEP(const QString& CEP) {
    const QString digitos = TString::FilterChars(CEP, u"0123456789", true);
    QString r = QStringLiteral("     -   ");
    const int posicoes[] = {0, 1, 2, 3, 4, 6, 7, 8};
    for (int i = 0; i < 8 && i < digitos.size(); ++i) r[posicoes[i]] = digitos[i];
    return r;
}

}  // namespace uAppCoreString_impl

QString TString::FilterChars(const QString& S, QStringView Chars, bool Manter) {
    QString r;
    r.reserve(S.size());
    for (QChar c : S)
        if (Chars.contains(c) == Manter) r += c;
    return r;
}

QString TString::PadRightWith(const QString& S, int Width, QChar Fill) {
    if (S.size() >= Width) return S.left(qMax(Width, 0));
    return S + QString(Width - S.size(), Fill);
}

QString TString::PadLeftWith(const QString& S, int Width, QChar Fill) {
    if (S.size() >= Width) return Right(S, Width);
    return QString(Width - S.size(), Fill) + S;
}

QString TString::CenterWith(const QString& S, int Width, QChar Fill) {
    if (Width <= 0) return {};
    const int diferenca = Width - int(S.size());
    if (diferenca == 0) return S;
    if (diferenca < 0) return S.mid(-diferenca / 2, Width);
    QString r(Width, Fill);
    r.replace((diferenca + 1) / 2, S.size(), S);
    return r;
}

QString TString::PadRight(const QString& S, int Width) { return PadRightWith(S, Width, u' '); }

QString TString::PadLeft(const QString& S, int Width) { return PadLeftWith(S, Width, u' '); }

QString TString::Center(const QString& S, int Width) { return CenterWith(S, Width, u' '); }

QString TString::Right(const QString& S, int Count) {
    if (Count <= 0) return {};
    return Count >= S.size() ? S : S.right(Count);
}

QString TString::Replicate(const QString& S, int Count) { return Count > 0 ? S.repeated(Count) : QString(); }

QString TString::ProperCaseWith(const QString& S, QStringView Delimitadores) {
    QString r = AnsiLowerCase(S);
    bool maiuscula = true;
    for (QChar& c : r) {
        if (Delimitadores.contains(c)) {
            maiuscula = true;
        } else if (maiuscula) {
            c = c.toUpper();
            maiuscula = false;
        }
    }
    r.replace(QStringLiteral(" Do "), QStringLiteral(" do "));
    r.replace(QStringLiteral(" De "), QStringLiteral(" de "));
    r.replace(QStringLiteral(" Da "), QStringLiteral(" da "));
    return r;
}

QString TString::ProperCase(const QString& S) { return ProperCaseWith(S, u" -._"); }

QString TString::TextAfter(const QString& Separador, const QString& S) {
    const qsizetype i = Separador.isEmpty() ? -1 : S.indexOf(Separador);
    return i < 0 ? S : S.mid(i + Separador.size());
}

QString TString::TextBefore(const QString& Separador, const QString& S) {
    const qsizetype i = Separador.isEmpty() ? -1 : S.indexOf(Separador);
    return i < 0 ? QString() : S.left(i);
}

TStringArray TString::Split(const QString& Separador, const QString& S) {
    const QRegularExpression re(Separador);
    if (!re.isValid())
        throw EInvalidArgument(
            QStringLiteral("TString.Split: invalid regular expression '%1': %2").arg(Separador, re.errorString()));
    return S.split(re, Qt::KeepEmptyParts);
}

QString TString::NumeroPorExtenso(int N) {
    if (N < 0 || N > 999) uAppCoreString_impl::ForaDaFaixa();
    if (N == 100) return QStringLiteral("CEM");
    if (N < 20) return uAppCoreString_impl::Unidades[N].toString();
    const int base = N < 100 ? 10 : 100;
    QString r = (N < 100 ? uAppCoreString_impl::Dezenas : uAppCoreString_impl::Centenas)[N / base].toString();
    if (N % base != 0) r += QStringLiteral(" E ") + NumeroPorExtenso(N % base);
    return r;
}

QString TString::ValorPorExtenso(const TNomesMoeda& Moedas, double Valor) {
    if (!(Valor >= 0) || Valor >= 1e15) uAppCoreString_impl::ForaDaFaixa();  // NaN fails the first test
    qint64 inteiro = qint64(Valor);
    // The cents of the fraction read as typed, ties to the even cent.
    qint64 centavos = AplicarTaxa(Currency(100), Valor - double(inteiro), TRegraDinheiro::ABNT, 0).Units() / Currency::Scale;
    // 0.995 and above is a whole unit: never "CEM CENTAVOS".
    if (centavos >= 100) {
        ++inteiro;
        centavos -= 100;
    }
    if (inteiro >= 1000000000000000LL) uAppCoreString_impl::ForaDaFaixa();
    QString r;
    if (inteiro > 0) r = uAppCoreString_impl::InteiroPorExtenso(inteiro, Moedas);
    if (centavos > 0) {
        if (inteiro > 0) r += u" E ";
        r += NumeroPorExtenso(int(centavos)) + u' ' + (centavos == 1 ? Moedas[2] : Moedas[3]);
    }
    return r;
}

bool CharInSet(QChar C, QStringView CharSet) { return CharSet.contains(C); }

int StrToIntMsg(const QString& S, const QString& Mensagem) {
    try {
        return StrToInt(S);
    } catch (const EConvertError&) {
        throw EConvertError(Mensagem);
    }
}

TDateTime StrToDateTimeMask(const QString& Valor, const QString& Mascara) {
    static constexpr QStringView Campos = u"YMDHNSZ";
    const auto invalido = [&] {
        return EConvertError(Format(QStringLiteral("'%s' is not a valid date and time"), {Valor}));
    };
    qint64 campo[7] = {};
    const qsizetype n = qMin(Valor.size(), Mascara.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = Campos.indexOf(Mascara[i].toUpper());
        if (k < 0) continue;
        const QChar c = Valor[i];
        // A blank or a letter under a field would silently shift the date.
        if (c < u'0' || c > u'9') throw invalido();
        campo[k] = campo[k] * 10 + (c.unicode() - u'0');
        if (campo[k] > 0xFFFF) throw invalido();
    }
    auto [ano, mes, dia, hora, minuto, segundo, milesimo] = campo;
    if (ano == 0 && mes == 0 && dia == 0) return EncodeTime(Word(hora), Word(minuto), Word(segundo), Word(milesimo));
    if (ano < 100) {
        const int janela = FormatSettings.TwoDigitYearCenturyWindow;
        const int base = int(YearOf(Date())) - janela;
        ano += base / 100 * 100;
        if (janela > 0 && ano < base) ano += 100;
    }
    return EncodeDateTime(Word(ano), Word(mes), Word(dia), Word(hora), Word(minuto), Word(segundo), Word(milesimo));
}

int StrIndexOf(const TStringArray& Lista, const QString& S) { return int(Lista.indexOf(S)); }

double MoedaToFloat(const QString& S) {
    QString s = Trim(S);
    const QString simbolo = FormatSettings.CurrencyString;
    qsizetype i = simbolo.isEmpty() ? -1 : s.indexOf(simbolo);
    if (i >= 0) {
        s.remove(i, simbolo.size());
    } else {
        const QString aparado = Trim(simbolo);
        i = aparado.isEmpty() ? -1 : s.indexOf(aparado);
        if (i >= 0) s.remove(i, aparado.size());
    }
    const qsizetype abre = s.indexOf(u'(');
    const bool negativo = (abre >= 0 && s.indexOf(u')', abre + 1) >= 0) || s.contains(u'-');

    const QChar milhar = FormatSettings.ThousandSeparator;
    const QChar decimal = FormatSettings.DecimalSeparator;
    const auto invalido = [&] {
        return EConvertError(Format(QStringLiteral("'%s' is not a valid floating point value"), {s}));
    };
    QString d;
    bool temDecimal = false;
    bool agrupando = false;
    int desdeSeparador = 0;
    for (const QChar c : s) {
        if (c == milhar || c == decimal) {
            if (temDecimal || (agrupando && desdeSeparador != 3)) throw invalido();
            desdeSeparador = 0;
            agrupando = c == milhar;
            if (c == milhar) continue;
            temDecimal = true;
            d += c;
            continue;
        }
        if (agrupando) ++desdeSeparador;
        if ((c >= u'0' && c <= u'9') || c == u'E' || c == u'e')
            d += c;
        else if (c != u'(' && c != u')' && c != u'+' && c != u'-')
            throw invalido();
    }
    if (negativo) d.prepend(u'-');
    if (d.isEmpty()) d = QStringLiteral("0");
    return StrToFloat(d);
}

double TruncarValor(int Digito, double Valor) {
    if (Valor < 0) {
        const double r = TruncarValor(Digito, -Valor);
        return r == 0 ? 0.0 : -r;
    }
    // Scaling by an exact power of ten keeps 1.15 at 1.15 (0.01 is inexact).
    const double p = IntPower(10, Digito < 0 ? -Digito : Digito);
    const double escalado = Digito < 0 ? Valor * p : Valor / p;
    // Counted in whole millionths of the last kept unit: in binary 10.2395 ×
    // 100 is 1023.9499…, and cutting that directly would keep 10.23. Beyond a
    // billion units the millionths would no longer be exact in a double.
    const double unidades = escalado < 1e9 ? std::floor((std::round(escalado * 1e6) + 50000) / 1e6)
                                           : Int(escalado + 0.05);
    return Digito < 0 ? unidades / p : unidades * p;
}

bool ObterPeriodoPadrao(int Periodo, TDateTime& DataInicial, TDateTime& DataFinal) {
    const TDateTime hoje = DateOf(Date());
    Word ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    const TDateTime inicioMes = EncodeDate(ano, mes, 1);
    const TDateTime fimMes = EncodeDate(ano, mes, DaysInAMonth(ano, mes));
    switch (Periodo) {
        case 0:
            DataInicial = hoje;
            DataFinal = hoje;
            break;
        case 1:
            DataInicial = inicioMes;
            DataFinal = EndOfTheDay(fimMes);
            break;
        case 2:
            DataInicial = IncMonth(inicioMes, 1);
            DataFinal = DateOf(EndOfTheMonth(DataInicial));
            break;
        case 3:
            DataInicial = hoje;
            DataFinal = hoje + 15;
            break;
        case 4:
            DataInicial = inicioMes;
            DataFinal = hoje;
            break;
        case 5:
            DataInicial = IncMonth(inicioMes, -1);
            DataFinal = inicioMes - 1;
            break;
        case 6:
            DataInicial = hoje;
            DataFinal = fimMes;
            break;
        case 7:
            DataInicial = hoje - 15;
            DataFinal = hoje;
            break;
        case 8:
            DataInicial = EncodeDate(ano, 1, 1);
            DataFinal = hoje;
            break;
        case 9:
            DataInicial = hoje;
            DataFinal = EncodeDate(ano, 12, 31);
            break;
        default:
            return false;
    }
    return true;
}

QString TFormatador::FormatarEndereco(const QString& Logradouro, const QString& Numero, const QString& Bairro,
                                      const QString& Cidade, const QString& CodMunicipio, const QString& UF,
                                      const QString& CEP, const QString& PontoReferencia) {
    return Format(QStringLiteral("Endereço : %s, %s"), {TString::ProperCase(Logradouro), Numero}) + sLineBreak +
           Format(QStringLiteral("Bairro   : %s"), {TString::ProperCase(Bairro)}) + sLineBreak +
           Format(QStringLiteral("Cidade   : %s-%s (%s)"), {TString::ProperCase(Cidade), UF, CodMunicipio}) +
           sLineBreak + Format(QStringLiteral("CEP      : %s"), {uAppCoreString_impl::MascaraCEP(CEP)}) + sLineBreak +
           Format(QStringLiteral("Ponto Ref: %s"), {TString::ProperCase(PontoReferencia)}) + sLineBreak;
}
