#include "ztFunc.h"

#include <Classes.h>
#include <Cp1252.h>
#include <DateUtils.h>
#include <Descritores.h>
#include <Math.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

namespace ztFunc_impl {

constexpr QStringView Acentuadas = u"ÁÂÃÀÄáâãàäÉÊÈËéêèëÍÎÌÏíîìïÓÔÕÒÖóôõòöÚÛÙÜúûùüÇçÝý";
constexpr QStringView SemAcento = u"AAAAAaaaaaEEEEeeeeIIIIiiiiOOOOOoooooUUUUuuuuCcYy";
static_assert(Acentuadas.size() == SemAcento.size());

constexpr QStringView LetrasAcentuadas = u"ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú";

// Bits of rotation per position class (position mod 9). Changing them makes
// every stored scrambled text unreadable.
constexpr int Deslocamentos[9] = {3, 5, 2, 7, 1, 6, 4, 2, 5};

quint8 Rotacionar(quint8 Codigo, int Bits) { return quint8((Codigo << Bits) | (Codigo >> (8 - Bits))); }

QString Rodar(const QString& S, bool Direto) {
    int semCodigo = 0;
    QByteArray bytes = Cp1252::Encode(S, '?', &semCodigo);
    // The text is often a password: the message never quotes it.
    if (semCodigo > 0)
        throw EConvertError(QStringLiteral("Embaralhar: %1 character(s) without a Windows-1252 code").arg(semCodigo));
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) {
        const int k = Deslocamentos[(i + 1) % 9];
        bytes[i] = char(Rotacionar(quint8(bytes[i]), Direto ? k : 8 - k));
    }
    return Cp1252::Decode(bytes);
}

// Widens a wrapped line to Largura: one blank at a time after the gaps, from
// the last leftwards, starting over from the last when none is left.
QString Alargar(QString Linha, int Largura) {
    const int ultimo = int(Linha.lastIndexOf(u' ')) + 1;
    if (ultimo == 0) return Linha;  // nowhere to widen
    int p = ultimo;
    for (int falta = Largura - int(Linha.size()); falta > 0; --falta) {
        if (p == 0) p = int(Linha.lastIndexOf(u' ')) + 1;
        Linha.insert(p, u' ');
        while (p >= 1 && Linha[p - 1] == u' ') --p;
        if (p > 0) p = PosAnterior(QStringLiteral(" "), Linha, p);
    }
    return Linha;
}

bool Executar(const QString& Argumento) {
    // A leading "-" would be read as an option of the handler, not an address.
    if (Argumento.isEmpty() || Argumento.startsWith(u'-')) return false;
    FecharDescritoresAoExecutar();
    return QProcess::startDetached(QStringLiteral("xdg-open"), {Argumento});
}

}  // namespace ztFunc_impl

bool ztFunc::CharInSet(QChar C, QStringView CharSet) { return CharSet.contains(C); }

bool EhLetra(QChar C) {
    const char16_t c = C.unicode();
    return c == u' ' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           ztFunc_impl::LetrasAcentuadas.contains(C);
}

bool EhDigito(QChar C) { return C >= u'0' && C <= u'9'; }

bool EhLetraOuDigito(QChar C) { return EhLetra(C) || EhDigito(C); }

bool EhControle(QChar C) { return C.unicode() < 32; }

Word MesDe(TDateTime Data) { return MonthOf(Data); }

Word ParteData(int Parte, TDateTime Data) {
    Word ano, mes, dia;
    DecodeDate(Data, ano, mes, dia);
    switch (Parte) {
        case 0:
            return ano;
        case 1:
            return mes;
        case 2:
            return dia;
    }
    Assert(false, QStringLiteral("ParteData: no date part %1").arg(Parte));
    return 0;
}

Word DiasNoMes(TDateTime Data) { return DaysInMonth(Data); }

bool ValorEntre(double Valor, double Inicio, double Fim) { return Inicio <= Valor && Valor <= Fim; }

int PosApartirDe(const QString& Sub, const QString& S, int Inicio) {
    if (Sub.isEmpty() || Inicio < 1 || Inicio > S.size() - Sub.size() + 1) return 0;
    return int(S.indexOf(Sub, Inicio - 1)) + 1;
}

int PosAnterior(const QString& Sub, const QString& S, int Inicio) {
    if (Sub.isEmpty() || Inicio == 0 || Inicio < -1) return 0;
    const qsizetype ultimoInicio = S.size() - Sub.size();
    if (ultimoInicio < 0) return 0;
    const qsizetype de = Inicio == -1 ? ultimoInicio : qMin<qsizetype>(Inicio - 1, ultimoInicio);
    return int(S.lastIndexOf(Sub, de)) + 1;
}

QString CopyFrom(const QString& S, int Posicao) { return S.mid(qMax(Posicao, 1) - 1); }

QString TextoApos(const QString& S, const QString& Sub) {
    const qsizetype i = Sub.isEmpty() ? -1 : S.indexOf(Sub);
    return i < 0 ? QString() : S.mid(i + Sub.size());
}

QString Direita(const QString& S, int N) { return TString::Right(S, N); }

QString PadRChar(const QString& S, int Tamanho, QChar Ch) { return TString::PadRightWith(S, Tamanho, Ch); }

QString PadLChar(const QString& S, int Tamanho, QChar Ch) { return TString::PadLeftWith(S, Tamanho, Ch); }

QString PadCChar(const QString& S, int Tamanho, QChar Ch) {
    if (Tamanho <= 0) return {};
    const int d = int(S.size()) - Tamanho;
    if (d == 0) return S;
    if (d > 0) return S.mid((d + d % 2) / 2 - 1, Tamanho);
    QString r(Tamanho, Ch);
    r.replace((Tamanho + d % 2 - int(S.size())) / 2, S.size(), S);
    return r;
}

QString PadR(const QString& S, int Tamanho) { return PadRChar(S, Tamanho, u' '); }

QString PadL(const QString& S, int Tamanho) { return PadLChar(S, Tamanho, u' '); }

QString PadC(const QString& S, int Tamanho) { return PadCChar(S, Tamanho, u' '); }

QString StrZero(int Valor, int Tamanho) { return Format(QStringLiteral("%*.*d"), {Tamanho, Tamanho, Valor}); }

QString IfThenStr(bool Condicao, const QString& SeVerdadeiro, const QString& SeFalso) {
    return Condicao ? SeVerdadeiro : SeFalso;
}

QString ProperCase(const QString& S) { return TString::ProperCaseWith(S, u" -."); }

QString RemoverAcentos(const QString& S) {
    QString r = S;
    for (QChar& c : r) {
        if (c.unicode() <= 127) continue;
        const qsizetype i = ztFunc_impl::Acentuadas.indexOf(c);
        c = i >= 0 ? ztFunc_impl::SemAcento[i] : QChar(u' ');
    }
    return r;
}

QString SomenteNumeros(const QString& S) {
    // Codes usually arrive as digits already: then no new string at all.
    if (std::all_of(S.cbegin(), S.cend(), [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; })) return S;
    return TString::FilterChars(S, u"0123456789", true);
}

QString CompactarTexto(const QString& S) {
    // A line break stands between two words: it becomes a blank, never glue.
    const QString texto = Trim(S).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (c != u' ' || !r.endsWith(u' ')) r += c;
    return r;
}

void QuebrarTexto(const QString& S, TStrings& Linhas, int Largura) {
    if (Largura <= 0) return;
    QString resto = S;
    while (resto.size() > Largura) {
        int quebra = Largura;
        if (resto[Largura - 1] != u' ') {
            quebra = PosAnterior(QStringLiteral(" "), resto, Largura);
            if (quebra == 0) quebra = Largura;
        }
        Linhas.Add(resto.left(quebra));
        resto.remove(0, quebra);
    }
    Linhas.Add(resto);
}

void JustificarTexto(const QString& S, TStrings& Linhas, int Largura, bool Compactar) {
    TStringList novas;
    QuebrarTexto(Compactar ? CompactarTexto(S) : S, novas, Largura);
    for (int i = 0; i < novas.Count() - 1; ++i) novas.SetStrings(i, ztFunc_impl::Alargar(novas[i], Largura));
    Linhas.AddStrings(novas);
}

TNomesMoeda MoedasPadrao() {
    return {QStringLiteral("REAL"), QStringLiteral("REAIS"), QStringLiteral("CENTAVO"), QStringLiteral("CENTAVOS")};
}

QString CentenaPorExtenso(int N) { return TString::NumeroPorExtenso(N); }

QString ValorExtenso(const TNomesMoeda& Moedas, double Valor) {
    if (Valor >= 1e9) throw EConvertError(QStringLiteral("Valor fora da faixa"));
    return TString::ValorPorExtenso(Moedas, Valor);
}

double MoedaParaFloat(const QString& S) {
    // Unlike MoedaToFloat, blanks left beside the removed symbol are trimmed.
    QString s = Trim(S);
    for (const QString& simbolo : {FormatSettings.CurrencyString, Trim(FormatSettings.CurrencyString)}) {
        const qsizetype i = simbolo.isEmpty() ? -1 : s.indexOf(simbolo);
        if (i < 0) continue;
        s = Trim(s.remove(i, simbolo.size()));
        // A second symbol is no number; MoedaToFloat would remove it.
        if (!simbolo.isEmpty() && s.contains(Trim(simbolo)))
            throw EConvertError(Format(QStringLiteral("'%s' is not a valid floating point value"), {s}));
        break;
    }
    return MoedaToFloat(s);
}

double Arredondar(int Casas, double Valor) {
    if (Valor < 0) {
        const double r = Arredondar(Casas, -Valor);
        return r == 0 ? 0.0 : -r;
    }
    const double f = IntPower(10, Casas);
    return Int(Valor * f + 0.5) / f;
}

double Truncar(int Digito, double Valor) {
    if (Valor < 0) {
        const double r = Truncar(Digito, -Valor);
        return r == 0 ? 0.0 : -r;
    }
    // Scaling by an exact power of ten keeps 1.15 at 1.15 (0.01 is inexact).
    if (Digito < 0) {
        const double p = IntPower(10, -Digito);
        return Int(Valor * p + 0.0001) / p;
    }
    const double f = IntPower(10, Digito);
    return Int(Valor / f + 0.0001) * f;
}

QString FormatarNumero(int Casas, double Valor) { return FloatToStrF(Valor, ffNumber, 18, Casas); }

QString Embaralhar(const QString& S) { return ztFunc_impl::Rodar(S, true); }

QString Desembaralhar(const QString& S) { return ztFunc_impl::Rodar(S, false); }

QString PastaAplicacao() { return IncluirBarraFinal(QCoreApplication::applicationDirPath()); }

namespace ztFunc_impl {
QString PastaDefinida;  // set by tests; empty means the program's own folder
}  // namespace ztFunc_impl

QString PastaDoPrograma() {
    const QString& definida = ztFunc_impl::PastaDefinida;
    if (!definida.isEmpty()) return IncludeTrailingPathDelimiter(definida);
    // The start-up asks before the application object exists (Qt would only
    // warn then): the same folder, from the executable's own path.
    if (!QCoreApplication::instance())
        return IncludeTrailingPathDelimiter(
            QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path());
    return IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
}

void DefinirPastaDoPrograma(const QString& Pasta) { ztFunc_impl::PastaDefinida = Pasta; }

QString PastaSistema() { return QStringLiteral("/usr/lib"); }

QString PastaTemporaria() {
    // Files made here have predictable names: a shared /tmp would let another
    // user plant them first, so each process gets its own owner-only folder.
    static QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/quindora-XXXXXX"));
    if (!pasta.isValid())
        throw EInOutError(QStringLiteral("PastaTemporaria: cannot create a private folder in %1: %2")
                              .arg(QDir::tempPath(), pasta.errorString()));
    return IncluirBarraFinal(pasta.path());
}

QString IncluirBarraFinal(const QString& Caminho) { return IncludeTrailingPathDelimiter(Caminho); }

bool AbrirMailTo(const QString& Endereco) { return ztFunc_impl::Executar(QStringLiteral("mailto:") + Endereco); }

// Only web and mail addresses: the desktop handler would also open local
// files, run .desktop entries or hand other schemes to whatever claims them.
bool AbrirURL(const QString& URL) {
    const QString endereco = URL.trimmed();
    const QString esquema = QUrl(endereco).scheme();
    if (esquema != u"http" && esquema != u"https" && esquema != u"mailto") return false;
    return ztFunc_impl::Executar(endereco);
}

QString AplicarMascara(const QString& Mascara, const QString& Valor) {
    const QStringList partes = Mascara.split(QLatin1Char(';'));
    const QChar branco = partes.size() > 2 && !partes[2].isEmpty() ? partes[2][0] : QLatin1Char(' ');
    static const QString posicoes = QStringLiteral("09#LlAaCc");
    QString s;
    int i = 0;
    for (const QChar c : partes[0]) {
        if (posicoes.contains(c))
            s += i < Valor.size() ? Valor[i++] : branco;
        else
            s += c;
    }
    return s;
}
