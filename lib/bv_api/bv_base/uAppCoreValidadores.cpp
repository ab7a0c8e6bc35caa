#include "uAppCoreValidadores.h"

#include "uAppCoreExcecoes.h"
#include "uInscricaoEstadual.h"

#include <Classes.h>
#include <SysUtils.h>

#include <QRegularExpression>
#include <QStringView>

namespace uAppCoreValidadores_impl {

bool EhDigito(QChar C) { return C >= u'0' && C <= u'9'; }

QString SoDigitos(QStringView S) {
    QString Result;
    for (QChar C : S)
        if (EhDigito(C)) Result += C;
    return Result;
}

QString LetrasEDigitos(QStringView S) {
    QString Result;
    for (QChar C : S)
        if (C.isLetterOrNumber()) Result += C;
    return Result;
}

// An absent number: nothing but blanks and punctuation, which is what an
// empty masked edit hands over.
bool SemNumero(QStringView S) {
    for (QChar C : S)
        if (C.isLetterOrNumber()) return false;
    return true;
}

// The platform's edit-mask text "mask;save literals;blank": "9" takes the
// next character of Valor (the blank once Valor runs out), anything else is
// a literal. Only ";0" masks are used here, so Valor holds no literals.
QString FormatarMascara(QStringView EditMask, QStringView Valor) {
    const QStringView Mascara = EditMask.left(EditMask.indexOf(u';'));
    const qsizetype PosBranco = EditMask.lastIndexOf(u';') + 1;
    const QChar Branco = PosBranco > 0 && PosBranco < EditMask.size() ? EditMask[PosBranco] : QChar(u'_');
    QString Result;
    qsizetype Proximo = 0;
    for (QChar M : Mascara) {
        if (M == u'9')
            Result += Proximo < Valor.size() ? Valor[Proximo++] : Branco;
        else
            Result += M;
    }
    return Result;
}

// Weights 2, 3, ... 11 (then 2 again) from the right over the digits of
// Texto, skipping the mask's punctuation; "0" for a remainder below 2.
QChar DigitoCPF(QStringView Texto) {
    int Soma = 0;
    int Peso = 2;
    for (qsizetype I = Texto.size() - 1; I >= 0; --I) {
        const QChar C = Texto[I];
        if (C == u'-' || C == u'.' || C == u'/') continue;
        Soma += Peso * (C.unicode() - u'0');
        Peso = Peso == 11 ? 2 : Peso + 1;
    }
    const int Resto = Soma % 11;
    return QChar(char16_t(Resto < 2 ? u'0' : u'0' + 11 - Resto));
}

int DigitoCNPJ(QStringView N, std::initializer_list<int> Pesos) {
    int Soma = 0;
    qsizetype I = 0;
    for (int Peso : Pesos) Soma += (N[I++].unicode() - 48) * Peso;
    const int Resto = Soma % 11;
    return Resto < 2 ? 0 : 11 - Resto;
}

struct TUFConst {
    const char16_t* Regiao;
    const char16_t* Sigla;
    const char16_t* Nome;
    int CodigoIBGE;
};

constexpr TUFConst UFs[] = {
    {u"N", u"AC", u"ACRE", 12},
    {u"NE", u"AL", u"ALAGOAS", 27},
    {u"N", u"AP", u"AMAPÁ", 16},
    {u"N", u"AM", u"AMAZONAS", 13},
    {u"NE", u"BA", u"BAHIA", 29},
    {u"NE", u"CE", u"CEARÁ", 23},
    {u"CO", u"DF", u"DISTRITO FEDERAL", 53},
    {u"SE", u"ES", u"ESPÍRITO SANTO", 32},
    {u"CO", u"GO", u"GOIÁS", 52},
    {u"NE", u"MA", u"MARANHÃO", 21},
    {u"CO", u"MT", u"MATO GROSSO", 51},
    {u"CO", u"MS", u"MATO GROSSO DO SUL", 50},
    {u"SE", u"MG", u"MINAS GERAIS", 31},
    {u"N", u"PA", u"PARÁ", 15},
    {u"NE", u"PB", u"PARAÍBA", 25},
    {u"S", u"PR", u"PARANÁ", 41},
    {u"NE", u"PE", u"PERNAMBUCO", 26},
    {u"NE", u"PI", u"PIAUÍ", 22},
    {u"SE", u"RJ", u"RIO DE JANEIRO", 33},
    {u"NE", u"RN", u"RIO GRANDE DO NORTE", 24},
    {u"S", u"RS", u"RIO GRANDE DO SUL", 43},
    {u"N", u"RO", u"RONDÔNIA", 11},
    {u"N", u"RR", u"RORAIMA", 14},
    {u"S", u"SC", u"SANTA CATARINA", 42},
    {u"SE", u"SP", u"SÃO PAULO", 35},
    {u"NE", u"SE", u"SERGIPE", 28},
    {u"N", u"TO", u"TOCANTINS", 17},
};

struct TFaixaCEP {
    int De;
    int Ate;
    const char16_t* UF;
};

constexpr TFaixaCEP FaixasCEP[] = {
    {1000000, 19999999, u"SP"},  {20000000, 28999999, u"RJ"}, {29000000, 29999999, u"ES"}, {30000000, 39999999, u"MG"},
    {40000000, 48999999, u"BA"}, {49000000, 49999999, u"SE"}, {50000000, 56999999, u"PE"}, {57000000, 57999999, u"AL"},
    {58000000, 58999999, u"PB"}, {59000000, 59999999, u"RN"}, {60000000, 63999999, u"CE"}, {64000000, 64999999, u"PI"},
    {65000000, 65999999, u"MA"}, {66000000, 68899999, u"PA"}, {68900000, 68999999, u"AP"}, {69000000, 69299999, u"AM"},
    {69300000, 69399999, u"RR"}, {69400000, 69899999, u"AM"}, {69900000, 69999999, u"AC"}, {70000000, 72799999, u"DF"},
    {72800000, 72999999, u"GO"}, {73000000, 73699999, u"DF"}, {73700000, 76799999, u"GO"}, {76800000, 76999999, u"RO"},
    {77000000, 77999999, u"TO"}, {78000000, 78899999, u"MT"}, {79000000, 79999999, u"MS"}, {80000000, 87999999, u"PR"},
    {88000000, 89999999, u"SC"}, {90000000, 99999999, u"RS"},
};

// "$" of the old expression engine ends the text; PCRE's "$" would also
// match before a final line break, so the match must reach the end.
bool CasaTextoTodo(const QRegularExpression& Expressao, const QString& Texto) {
    const QRegularExpressionMatch M = Expressao.match(Texto);
    return M.hasMatch() && M.capturedEnd() == Texto.size();
}

}  // namespace uAppCoreValidadores_impl

// ---- TNumDocBase ------------------------------------------------------------

void TNumDocBase::SetNumero(const QString& Value) {
    using namespace uAppCoreValidadores_impl;
    const QString Numero = LetrasEDigitos(Value);
    ValidarNumero(Numero, false);
    FNumero = Numero;
}

// ---- TCPF ---------------------------------------------------------------------

bool TCPF::NumeroValido() const { return EhValido(GetNumero(), false); }

QString TCPF::NumeroFormatado() const {
    return uAppCoreValidadores_impl::FormatarMascara(u"999.999.999-99;0; ", GetNumero());
}

bool TCPF::EhValido(const QString& Numero, bool Obrigatorio) {
    using namespace uAppCoreValidadores_impl;
    if (SemNumero(Numero)) return !Obrigatorio;
    // A digit repeated up to eleven times passes the check digits.
    const QString D = SoDigitos(Numero);
    for (char16_t C = u'0'; C <= u'9'; ++C)
        if (!D.isEmpty() && QString(11, C).contains(D)) return false;
    if (!TValidador::ConfereMascara(Numero, QStringLiteral("99999999999")) &&
        !TValidador::ConfereMascara(Numero, QStringLiteral("999.999.999-99")) &&
        !TValidador::ConfereMascara(Numero, QStringLiteral("999999999-99")))
        return false;
    const QStringView Texto(Numero);
    return DigitoCPF(Texto.chopped(2)) == Texto[Texto.size() - 2] && DigitoCPF(Texto.chopped(1)) == Texto.back();
}

void TCPF::Validar(const QString& Numero, bool Obrigatorio) {
    if (!EhValido(Numero, Obrigatorio)) throw uAppCore::EValidationError(QStringLiteral("CPF inválido"));
}

void TCPF::ValidarNumero(const QString& Numero, bool Obrigatorio) const { Validar(Numero, Obrigatorio); }

// ---- TCNPJ --------------------------------------------------------------------

bool TCNPJ::NumeroValido() const { return EhValido(GetNumero(), false); }

QString TCNPJ::NumeroFormatado() const {
    return uAppCoreValidadores_impl::FormatarMascara(u"99.999.999/9999-99;0; ", GetNumero());
}

bool TCNPJ::EhValido(const QString& Numero, bool Obrigatorio) {
    using namespace uAppCoreValidadores_impl;
    if (SemNumero(Numero)) return !Obrigatorio;
    const QString N = LetrasEDigitos(Numero).toUpper();
    if (N.size() != 14 || N == u"00000000000000") return false;
    // Letters outside A-Z (accented, other scripts) would still yield values
    // that the weights could happen to accept.
    for (QChar C : N)
        if (!EhDigito(C) && (C < u'A' || C > u'Z')) return false;
    return N[12].unicode() - 48 == DigitoCNPJ(N, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) &&
           N[13].unicode() - 48 == DigitoCNPJ(N, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

void TCNPJ::Validar(const QString& Numero, bool Obrigatorio) {
    if (!EhValido(Numero, Obrigatorio)) throw uAppCore::EValidationError(QStringLiteral("CNPJ inválido"));
}

void TCNPJ::ValidarNumero(const QString& Numero, bool Obrigatorio) const { Validar(Numero, Obrigatorio); }

// ---- TUFs ---------------------------------------------------------------------

TUFArray TUFs::Tabela() {
    using namespace uAppCoreValidadores_impl;
    TUFArray Result;
    Result.reserve(std::size(UFs));
    for (const TUFConst& U : UFs)
        Result.push_back(
            {QString::fromUtf16(U.Regiao), QString::fromUtf16(U.Sigla), QString::fromUtf16(U.Nome), U.CodigoIBGE});
    return Result;
}

QString TUFs::ListaSiglas() {
    using namespace uAppCoreValidadores_impl;
    QStringList Siglas;
    for (const TUFConst& U : UFs) Siglas << QString::fromUtf16(U.Sigla);
    return Siglas.join(u',');
}

void TUFs::CarregarSiglas(TStrings& Lista) {
    using namespace uAppCoreValidadores_impl;
    Lista.Clear();
    for (const TUFConst& U : UFs) Lista.Add(QString::fromUtf16(U.Sigla));
}

int TUFs::CodigoIBGE(const QString& Sigla) {
    using namespace uAppCoreValidadores_impl;
    if (Sigla == u"EX") return 99;
    const int Indice = IndiceDaSigla(Sigla);
    return Indice < 0 ? -1 : UFs[Indice].CodigoIBGE;
}

int TUFs::IndiceDaSigla(const QString& Sigla) {
    using namespace uAppCoreValidadores_impl;
    for (int I = 0; I < int(std::size(UFs)); ++I)
        if (Sigla == QStringView(UFs[I].Sigla)) return I;
    return -1;
}

QString TUFs::SiglaPorIndice(int Indice) {
    using namespace uAppCoreValidadores_impl;
    if (Indice < 0 || Indice >= int(std::size(UFs)))
        throw EArgumentoInvalido(Format(QStringLiteral("TUFs.SiglaPorIndice: index %d outside 0..26"), {Indice}));
    return QString::fromUtf16(UFs[Indice].Sigla);
}

QString TUFs::SiglaPorCodigoIBGE(int Codigo) {
    using namespace uAppCoreValidadores_impl;
    for (const TUFConst& U : UFs)
        if (U.CodigoIBGE == Codigo) return QString::fromUtf16(U.Sigla);
    return QString();
}

void TUFs::PorCodigoIBGE(int Codigo, TUFRec& UF) {
    for (const TUFRec& U : Tabela())
        if (U.CodigoIBGE == Codigo) {
            UF = U;
            return;
        }
}

// ---- TValidador ---------------------------------------------------------------

bool TValidador::ValidarIE(const QString& Inscricao, const QString& UF) {
    using namespace uAppCoreValidadores_impl;
    const QString Texto = Trim(Inscricao);
    if (Texto == u"ISENTO" || Inscricao.isEmpty()) return true;
    // Only digits would reach the checker, and a rural producer's number
    // would then be read as a commercial one.
    const bool Rural = UF == u"SP" && Texto.startsWith(u'P', Qt::CaseInsensitive);
    // No registration has letters: "ISENTO" misspelt or a typing slip.
    for (QChar C : QStringView(Texto).mid(Rural ? 1 : 0))
        if (C.isLetter()) return false;
    QString D = SoDigitos(Inscricao);
    if (D.isEmpty()) return false;
    if (UF == u"CE" && D.size() != 9) return false;
    if (Rural) D.prepend(u'P');
    return ConsisteInscricaoEstadual(D, UF) == 0;
}

// Whole abbreviations only: a piece of the list such as "A" or "C,A" is no
// state.
bool TValidador::ValidarUF(const QString& UF) { return TUFs::IndiceDaSigla(UF) >= 0; }

bool TValidador::ValidarCEP(const QString& CEP, const QString& UF) {
    using namespace uAppCoreValidadores_impl;
    if (!ConfereMascara(CEP, QStringLiteral("99999999"))) return false;
    if (!UF.isEmpty() && !ValidarUF(UF)) return false;
    const int Numero = CEP.toInt();
    for (const TFaixaCEP& F : FaixasCEP)
        if (Numero >= F.De && Numero <= F.Ate) return UF.isEmpty() || UF == QStringView(F.UF);
    return false;
}

bool TValidador::ValidarEmail(const QString& Email) {
    using namespace uAppCoreValidadores_impl;
    static const QRegularExpression Expressao(
        QStringLiteral(R"(^[a-zA-Z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,}$)"));
    return CasaTextoTodo(Expressao, UpperCase(Email));
}

bool TValidador::ValidarURL(const QString& URL) {
    static const QRegularExpression Expressao(QStringLiteral(
        R"(^((ht|f)tp(s?)\:\/\/|~/|/)?([\w]+:\w+@)?([a-zA-Z]{1}([\w\-]+\.)+([\w]{2,5}))(:[\d]{1,5})?((/?\w+/)+|/?)(\w+\.[\w]{3,4})?((\?\w+=\w+)?(&\w+=\w+)*)?)"));
    return Expressao.match(URL).hasMatch();
}

bool TValidador::ValidarEAN(const QString& Codigo) {
    using namespace uAppCoreValidadores_impl;
    const qsizetype Tamanho = Codigo.size();
    if (Tamanho != 8 && Tamanho != 12 && Tamanho != 13 && Tamanho != 14) return false;
    for (QChar C : Codigo)
        if (!EhDigito(C)) return false;
    int Soma = 0;
    bool Triplo = true;
    for (qsizetype I = Tamanho - 2; I >= 0; --I) {
        Soma += (Codigo[I].unicode() - u'0') * (Triplo ? 3 : 1);
        Triplo = !Triplo;
    }
    const int Digito = (10 - Soma % 10) % 10;
    return Codigo.back().unicode() - u'0' == Digito;
}

bool TValidador::ConfereMascara(const QString& Texto, const QString& Mascara) {
    using namespace uAppCoreValidadores_impl;
    if (Texto.size() != Mascara.size()) return false;
    for (qsizetype I = 0; I < Texto.size(); ++I) {
        const QChar Esperado = EhDigito(Texto[I]) ? QChar(u'9') : Texto[I];
        if (Mascara[I] != Esperado) return false;
    }
    return true;
}

namespace uAppCoreValidadores_impl {
// Like ConfereMascara, with "A" standing for an upper-case letter A–Z.
bool ConfereMascaraLetras(const QString& Texto, const QString& Mascara) {
    if (Texto.size() != Mascara.size()) return false;
    for (qsizetype I = 0; I < Texto.size(); ++I) {
        const char16_t C = Texto[I].unicode();
        const QChar Esperado = (C >= u'0' && C <= u'9') ? QChar(u'9') : (C >= u'A' && C <= u'Z') ? QChar(u'A') : Texto[I];
        if (Mascara[I] != Esperado) return false;
    }
    return true;
}
}  // namespace uAppCoreValidadores_impl

bool TValidador::ValidarPlaca(const QString& Placa) {
    using uAppCoreValidadores_impl::ConfereMascaraLetras;
    return ConfereMascaraLetras(Placa, QStringLiteral("AAA9999")) || ConfereMascaraLetras(Placa, QStringLiteral("AAA9A99"));
}

bool TValidador::ValidarAnoVeiculo(const QString& Ano) {
    return ConfereMascara(Ano, QStringLiteral("9999")) || ConfereMascara(Ano, QStringLiteral("9999/9999"));
}

bool TValidador::ValidarGTIN(const QString& Codigo) {
    const qsizetype n = Codigo.size();
    if (n != 8 && n != 12 && n != 13 && n != 14) return false;
    if (!ConfereMascara(Codigo, QString(n, u'9'))) return false;
    // Weights 3 and 1 alternate from the digit next to the check digit.
    int Soma = 0;
    for (qsizetype I = n - 2, Peso = 3; I >= 0; --I, Peso = 4 - Peso) Soma += (Codigo[I].unicode() - u'0') * Peso;
    return Codigo[n - 1].unicode() - u'0' == (10 - Soma % 10) % 10;
}

bool TValidador::ValidarNCM(const QString& NCM) {
    return ConfereMascara(NCM, QStringLiteral("99")) || ConfereMascara(NCM, QStringLiteral("99999999")) ||
           ConfereMascara(NCM, QStringLiteral("99999999-9"));
}

bool TValidador::ValidarNumeroFatura(const QString& Numero) {
    if (!uAppCoreValidadores_impl::ConfereMascaraLetras(Numero, QStringLiteral("999-999999/A"))) return false;
    const QString Periodo = Numero.mid(4, 6);
    if (Periodo != QLatin1String("000000")) {
        const int Ano = Periodo.left(4).toInt();
        const int Mes = Periodo.mid(4, 2).toInt();
        if (Ano < 2000 || Ano > 3000 || Mes < 1 || Mes > 12) return false;
    }
    return QStringLiteral("ABCDI").contains(Numero[11]);
}
