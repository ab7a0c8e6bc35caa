#include "uPosPrinter.h"
#include "uAppCore.h"

#include <Classes.h>
#include <Cp1252.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace uPosPrinter_impl {

[[noreturn]] void CodigoInvalido() {
    throw uAppCore::EValidationError(QStringLiteral("Conteúdo inválido para geração do código de barras"));
}

QByteArray Bytes(std::initializer_list<int> Valores) {
    QByteArray r;
    r.reserve(qsizetype(Valores.size()));
    for (const int v : Valores) r.append(char(v));
    return r;
}

QByteArray Utf8(const QByteArray& Texto) { return Cp1252::Decode(Texto).toUtf8(); }

void Depurar(const QString& Mensagem) {
    if (auto log = GetLogger()) log->Debug(Mensagem);
}

// ---- The markup's lexical rules

bool Palavra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

struct TAtributo {
    QByteArray Nome;
    QByteArray Valor;  // without its quotes
};

// The attributes of a tag, looked up as the settings bundle they once were
// loaded into: names without case, the last of a repeated name winning.
class TAtributos {
public:
    TAtributos() = default;
    explicit TAtributos(QList<TAtributo> Lista) : FLista(std::move(Lista)) {}

    bool Vazio() const { return FLista.isEmpty(); }
    // Every name occurs within Nomes (a substring test, as the names are checked).
    bool NomesEm(const char* Nomes) const {
        const QByteArrayView lista(Nomes);
        for (const auto& a : FLista)
            if (!lista.contains(a.Nome)) return false;
        return true;
    }
    // The short name wins over the long one.
    std::optional<QByteArray> Valor(const char* Curto, const char* Longo) const {
        if (auto v = Procurar(Curto)) return v;
        return Procurar(Longo);
    }
    QByteArray Texto(const char* Curto, const char* Longo, const char* Padrao) const {
        return Valor(Curto, Longo).value_or(QByteArray(Padrao));
    }
    // A value that is no number gives the default, as the bundle reads it.
    int Inteiro(const char* Curto, const char* Longo, int Padrao) const {
        const auto v = Valor(Curto, Longo);
        bool ok = false;
        const int n = v ? v->toInt(&ok) : 0;
        return ok ? n : Padrao;
    }

private:
    std::optional<QByteArray> Procurar(const char* Nome) const {
        if (!Nome) return std::nullopt;
        for (auto i = FLista.crbegin(); i != FLista.crend(); ++i)
            if (i->Nome.compare(Nome, Qt::CaseInsensitive) == 0) return i->Valor;
        return std::nullopt;
    }

    QList<TAtributo> FLista;
};

struct TTag {
    bool Fechamento = false;
    QByteArrayView Nome;  // within the text being translated
    TAtributos Atributos;
    qsizetype Fim = 0;  // just past the '>'
};

// A value: digits, or a double-quoted word of letters, digits, '_' and '-'.
bool LerValor(const QByteArray& s, qsizetype& i, qsizetype Fim, QByteArray& Valor) {
    const bool aspas = s[i] == '"';
    if (aspas) ++i;
    const qsizetype inicio = i;
    while (i < Fim && (aspas ? Palavra(s[i]) || s[i] == '-' : Digito(s[i]))) ++i;
    if (i == inicio) return false;
    Valor = s.mid(inicio, i - inicio);
    if (!aspas) return true;
    if (i >= Fim || s[i] != '"') return false;
    ++i;
    return true;
}

// The tag starting at s[Inicio] == '<': "<name>", "</name>" or "<name a=1
// b="x">", all on one line. Since nothing in a tag may hold a '>', the first
// one decides.
bool LerTag(const QByteArray& s, qsizetype Inicio, TTag& Tag) {
    qsizetype fim = Inicio + 1;
    while (fim < s.size() && s[fim] != '>' && s[fim] != '\r' && s[fim] != '\n') ++fim;
    if (fim >= s.size() || s[fim] != '>') return false;
    qsizetype i = Inicio + 1;
    Tag.Fechamento = s[i] == '/';
    if (Tag.Fechamento) ++i;
    const qsizetype nome = i;
    while (i < fim && Palavra(s[i])) ++i;
    if (i == nome) return false;
    Tag.Nome = QByteArrayView(s).sliced(nome, i - nome);
    if (Tag.Fechamento && i != fim) return false;
    QList<TAtributo> atributos;
    while (i < fim) {
        if (s[i] != ' ') return false;
        const qsizetype a = ++i;
        while (i < fim && Palavra(s[i])) ++i;
        if (i == a || i >= fim || s[i] != '=') return false;
        TAtributo atributo{s.mid(a, i - a), {}};
        if (++i >= fim || !LerValor(s, i, fim, atributo.Valor)) return false;
        atributos.append(std::move(atributo));
    }
    Tag.Atributos = TAtributos(std::move(atributos));
    Tag.Fim = fim + 1;
    return true;
}

bool Emparelhado(QByteArrayView Nome) {
    static constexpr QByteArrayView nomes[] = {"qrcode", "code128", "code39", "code93", "UPCA",
                                               "UPCE",   "EAN13",   "EAN8",   "im"};
    return std::any_of(std::begin(nomes), std::end(nomes), [&](QByteArrayView n) { return Nome == n; });
}

int TipoCodigoBarras(QByteArrayView Nome) {
    static const std::pair<const char*, int> tipos[] = {
        {"UPCA", cbUPCA},     {"UPCE", cbUPCE},     {"EAN13", cbEAN13},    {"EAN8", cbEAN8},
        {"code39", cbCode39}, {"code93", cbCode93}, {"code128", cbCode128}};
    for (const auto& [nome, tipo] : tipos)
        if (qstrnicmp(Nome.data(), Nome.size(), nome) == 0) return tipo;
    throw uAppCore::EValidationError(QStringLiteral("Tipo de código de barras inválido"));
}

int PosicaoTexto(const QByteArray& Valor) {
    if (Valor == "A") return 1;
    if (Valor == "B") return 2;
    if (Valor == "AB") return 3;
    return 0;
}

// ---- Barcode data rules

bool SoDigitos(const QByteArray& d) { return std::all_of(d.begin(), d.end(), Digito); }

bool Ascii7(QByteArrayView d) {
    return !d.isEmpty() && std::all_of(d.begin(), d.end(), [](char c) { return uchar(c) < 0x80; });
}

bool Code39Valido(QByteArrayView d) {
    if (d.size() >= 2 && d.front() == '*' && d.back() == '*') d = d.sliced(1, d.size() - 2);
    static const QByteArrayView simbolos(" $%+-./");
    return !d.isEmpty() && std::all_of(d.begin(), d.end(), [](char c) {
        return Digito(c) || (c >= 'A' && c <= 'Z') || simbolos.contains(c);
    });
}

bool CodabarValido(QByteArrayView d) {
    const auto inicioFim = [](char c) { return (c >= 'A' && c <= 'D') || (c >= 'a' && c <= 'd'); };
    static const QByteArrayView simbolos("$+-./:");
    if (d.size() < 3 || !inicioFim(d.front()) || !inicioFim(d.back())) return false;
    const auto meio = d.sliced(1, d.size() - 2);
    return std::all_of(meio.begin(), meio.end(), [](char c) { return Digito(c) || simbolos.contains(c); });
}

bool DadosValidos(int Tipo, const QByteArray& d) {
    const auto tamanho = d.size();
    switch (Tipo) {
        case cbUPCA:
            return SoDigitos(d) && (tamanho == 11 || tamanho == 12);
        case cbUPCE:
            return SoDigitos(d) && ((tamanho >= 6 && tamanho <= 8) || tamanho == 11 || tamanho == 12);
        case cbEAN13:
            return SoDigitos(d) && (tamanho == 12 || tamanho == 13);
        case cbEAN8:
            return SoDigitos(d) && (tamanho == 7 || tamanho == 8);
        case cbCode39:
            return Code39Valido(d);
        case cbCodabar:
            return CodabarValido(d);
        case cbCode93:
            return Ascii7(d);
        case cbCode128:
            return tamanho > 2 && d[0] == '{' && (d[1] == 'A' || d[1] == 'B' || d[1] == 'C') &&
                   Ascii7(QByteArrayView(d).sliced(2));
        default:
            return false;
    }
}

void ValidarCodigoBarras(int Tipo, const QByteArray& Dados) {
    if (!DadosValidos(Tipo, Dados)) CodigoInvalido();
}

// Code 128 data of GS k as the ESC/POS reference reads them. Code set C
// carries two digits in each byte, so an odd last digit goes in set B after a
// code set change (ISO/IEC 15417, annex E), or alone in set B; a lone byte in
// set C would be read as a pair ("123" printing "1203"). A pair that is no
// number raises StrToInt's EConvertError. In sets A and B a brace opens a code
// set or function character, so one of the data goes doubled.
QByteArray DadosCode128(const QByteArray& Dados) {
    if (!Dados.startsWith("{C")) return Dados.left(2) + Dados.mid(2).replace('{', "{{");
    const QByteArray digitos = Dados.mid(2);
    const qsizetype pares = digitos.size() / 2 * 2;
    QByteArray r(pares ? "{C" : "");
    for (qsizetype i = 0; i < pares; i += 2) r.append(char(StrToInt(QString::fromLatin1(digitos.mid(i, 2)))));
    if (pares < digitos.size()) r += "{B" + digitos.right(1);
    return r;
}

// GS k: the counted form (m from 41) takes at most 255 bytes in its one
// count byte; the other form ends with a NUL. Fim is what follows the
// counted data (BEMATECH sends a NUL there too).
QByteArray ImprimirCodigo(Byte m, const QByteArray& Dados, const QByteArray& Fim = {}) {
    QByteArray r = Bytes({0x1D, 0x6B, m});
    if (m >= 0x41) {
        if (Dados.size() > 255) CodigoInvalido();
        r.append(char(Dados.size()));
        return r + Dados + Fim;
    }
    return r + Dados + '\0';
}

QByteArray Contagem(qsizetype n) { return Bytes({int(n & 0xFF), int((n >> 8) & 0xFF)}); }

// ---- Code pages

struct TCodePage {
    const char* Nome;
    Byte Padrao;  // ELGIN, DARUMA, NITERE
    Byte Bematech;
};
constexpr TCodePage CodePages[] = {
    {"pc437", 0, 0},      {"katakana", 1, 0}, {"pc850", 2, 2},   {"pc860", 3, 3},   {"pc863", 4, 0},
    {"pc865", 5, 0},      {"pc851", 11, 0},   {"pc853", 12, 0},  {"pc857", 13, 0},  {"pc737", 14, 0},
    {"iso8859-7", 15, 0}, {"wpc1252", 16, 0}, {"pc866", 17, 17}, {"pc852", 18, 0},  {"pc858", 19, 19},
    {"ku42", 20, 0},      {"tis11", 21, 0},   {"tis18", 26, 0},  {"tcvn-3", 30, 0}, {"utf-8", 0, 8},
    {"pc864", 0, 22},
};

const TCodePage* ProcurarCodePage(const QByteArray& Nome) {
    for (const auto& c : CodePages)
        if (Nome == c.Nome) return &c;
    return nullptr;
}

// ---- QR code versions (BEMATECH)

// Alphanumeric-mode capacity of QR Code versions 1 to 40 at the levels L, M,
// Q and H (ISO/IEC 18004, table 7).
constexpr int CapacidadeAlfanumerica[4][40] = {
    {25,   47,   77,   114,  154,  195,  224,  279,  335,  395,  468,  535,  619,  667,
     758,  854,  938,  1046, 1153, 1249, 1352, 1460, 1588, 1704, 1853, 1990, 2132, 2223,
     2369, 2520, 2677, 2840, 3009, 3183, 3351, 3537, 3729, 3927, 4087, 4296},
    {20,   38,   61,   90,   122,  154,  178,  221,  262,  311,  366,  419,  483,  528,
     600,  656,  734,  816,  909,  970,  1035, 1134, 1248, 1326, 1451, 1542, 1637, 1732,
     1839, 1994, 2113, 2238, 2369, 2506, 2632, 2780, 2894, 3054, 3220, 3391},
    {16,   29,   47,   67,   87,   108,  125,  157,  189,  221,  259,  296,  352,  376,
     426,  470,  531,  574,  644,  702,  742,  823,  890,  963,  1041, 1094, 1172, 1263,
     1322, 1429, 1499, 1618, 1700, 1787, 1867, 1966, 2071, 2181, 2298, 2420},
    {10,  20,  35,  50,  64,  84,  93,  122, 143,  174,  200,  227,  259,  283,  321,  365,  408,  452,  493,  557,
     587, 640, 672, 744, 779, 864, 910, 958, 1016, 1080, 1150, 1226, 1307, 1394, 1431, 1530, 1591, 1658, 1774, 1852},
};

int VersaoQRCode(int ECL, qsizetype Caracteres) {
    const auto& capacidades = CapacidadeAlfanumerica[qBound(0, ECL, 3)];
    for (int v = 0; v < 40; ++v)
        if (Caracteres <= capacidades[v]) return v + 1;
    throw EArgumentoInvalido(QStringLiteral("A quantidade de caracteres é maior que a capacidade do QRCode"));
}

}  // namespace uPosPrinter_impl

using uPosPrinter_impl::Bytes;

// ---- TCustomPosPrinter

TCustomPosPrinter::TCustomPosPrinter(IPrintingDevicePtr Device) : FDevice(std::move(Device)) {}

void TCustomPosPrinter::PrintBarcode(int Type, const QByteArray& Data) { PrintBarcodeEx(Type, 50, 2, 0, 1, Data); }

void TCustomPosPrinter::PrintBarcodeEx(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                                       const QByteArray& Data) {
    FDevice->Write(BuildBarcode(Type, Height, ModuleWidth, TextPosition, Font, Data));
}

void TCustomPosPrinter::PrintQRCode(const QByteArray& Data) { Print("<qrcode>" + Data + "</qrcode>"); }

void TCustomPosPrinter::SetAlignment(int A) {
    static const char* const tags[] = {"<ae>", "<ac>", "<ad>"};
    if (A >= 0 && A <= 2) Print(tags[A]);
}

void TCustomPosPrinter::SetStyle(Byte Flags) {
    Print(Flags & psUnderline ? "<u>" : "</u>");
    Print(Flags & psBold ? "<n>" : "</n>");
    Print(Flags & psDoubleStrike ? "<s>" : "</s>");
    Print(Flags & psItalic ? "<i>" : "</i>");
}

void TCustomPosPrinter::SetFont(int F) {
    if (F == 0) Print("<fa>");
    if (F == 1) Print("<fb>");
}

void TCustomPosPrinter::SetLineSpacing(int N) { Print("<set ls=" + QByteArray::number(N & 0xFF) + '>'); }

void TCustomPosPrinter::SetCodePage(int N) { FDevice->Write(CodePageCommand(Byte(N))); }

void TCustomPosPrinter::Cut(bool) { Print("<gui>"); }

void TCustomPosPrinter::Print(const QByteArray& Text) {
    const QByteArray bytes = TranslateMarkup(Text);
    uPosPrinter_impl::Depurar(QStringLiteral("Texto enviado p/ impressora: %1").arg(Cp1252::Decode(bytes)));
    FDevice->Write(bytes);
}

void TCustomPosPrinter::PrintStyled(const QByteArray& Text, Byte Flags) {
    SetStyle(Flags);
    Print(Text);
}

void TCustomPosPrinter::PrintFmt(const QByteArray& Fmt, const QList<TVarRec>& Args) {
    Print(Cp1252::Encode(Format(Cp1252::Decode(Fmt), Args)));
}

void TCustomPosPrinter::PrintFmtStyled(const QByteArray& Fmt, const QList<TVarRec>& Args, Byte Flags) {
    SetStyle(Flags);
    PrintFmt(Fmt, Args);
}

void TCustomPosPrinter::PrintLn(const QByteArray& Text) { Print(Text + "\r\n"); }

void TCustomPosPrinter::PrintLnStyled(const QByteArray& Text, Byte Flags) { PrintStyled(Text + "\r\n", Flags); }

void TCustomPosPrinter::PrintLnFmt(const QByteArray& Fmt, const QList<TVarRec>& Args) { PrintFmt(Fmt + "\r\n", Args); }

void TCustomPosPrinter::PrintLnFmtStyled(const QByteArray& Fmt, const QList<TVarRec>& Args, Byte Flags) {
    PrintFmtStyled(Fmt + "\r\n", Args, Flags);
}

void TCustomPosPrinter::Reset() { Print("<rs>"); }

Byte TCustomPosPrinter::CodePageNumber(const QByteArray& Name) const {
    const auto* c = uPosPrinter_impl::ProcurarCodePage(Name);
    return c ? c->Padrao : 0;
}

void TCustomPosPrinter::InitCommands() {
    FCommands = {
        Bytes({0x1B, 0x61, 0x30}),
        Bytes({0x1B, 0x61, 0x31}),
        Bytes({0x1B, 0x61, 0x32}),  // ae ac ad
        Bytes({0x07}),
        Bytes({0x1D, 0x56, 0x31}),  // bp gui
        Bytes({0x1B, 0x4D, 0x30}),
        Bytes({0x1B, 0x4D, 0x31}),  // fa fb
        Bytes({0x1B, 0x45, 0x31}),
        Bytes({0x1B, 0x45, 0x30}),  // n /n
        Bytes({0x1B, 0x2D, 0x31}),
        Bytes({0x1B, 0x2D, 0x30}),  // u /u
        QByteArray(),
        QByteArray(),  // i /i
        Bytes({0x1B, 0x0F}),
        Bytes({0x12}),  // c /c
        QByteArray(),
        QByteArray(),  // e /e
        Bytes({0x1B, 0x47, 0x31}),
        Bytes({0x1B, 0x47, 0x30}),  // s /s
        Bytes({0x00}),
        Bytes({0x1B, 0x40}),  // nul rs
    };
}

QByteArray TCustomPosPrinter::BuildQRCode(const QByteArray& Data, int ECL, int Model, int ModuleSize) const {
    const QByteArray dados = uPosPrinter_impl::Utf8(Data);
    // GS ( k functions 165 (model), 167 (module size), 169 (level), 180
    // (store the data) and 181 (print it); the form feed after them is the
    // driver's own.
    return Bytes({0x1D, 0x28, 0x6B, 0x04, 0x00, 0x31, 0x41, 0x30 + Model, 0x00}) +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x43, ModuleSize}) +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x45, 0x30 + ECL}) + Bytes({0x1D, 0x28, 0x6B}) +
           uPosPrinter_impl::Contagem(dados.size() + 3) + Bytes({0x31, 0x50, 0x30}) + dados +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x51, 0x30, 0x0C});
}

QByteArray TCustomPosPrinter::BuildBarcode(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                                           const QByteArray& Data) const {
    uPosPrinter_impl::ValidarCodigoBarras(Type, Data);
    // GS k's types; Code 39 goes in the NUL-ended form (4), which every
    // ESC/POS printer knows.
    static constexpr Byte tipos[] = {0x41, 0x42, 0x43, 0x44, 0x04, 0x47, 0x48, 0x49};
    const QByteArray dados = Type == cbCode128 ? uPosPrinter_impl::DadosCode128(Data) : Data;
    return Bytes({0x1D, 0x68, Height, 0x1D, 0x77, ModuleWidth, 0x1D, 0x66, Font, 0x1D, 0x48}) +
           QByteArray::number(TextPosition) + uPosPrinter_impl::ImprimirCodigo(tipos[Type], dados);
}

QByteArray TCustomPosPrinter::BuildCodePage(const QByteArray& Name) const {
    return CodePageCommand(CodePageNumber(Name));
}

QByteArray TCustomPosPrinter::CodePageCommand(Byte N) const { return Bytes({0x1D, 0xF9, 0x07, N}); }

namespace uPosPrinter_impl {

// The bytes of a tag with attributes that pairs with nothing: set, bmp, or a
// name out of the barcode names' text, which fails as a barcode.
std::optional<QByteArray> ComandoDaTag(const TCustomPosPrinter& Impressora, const TTag& Tag) {
    const TAtributos& a = Tag.Atributos;
    if (Tag.Nome == "set") {
        if (a.Vazio() || !a.NomesEm("ls,line_spacing,gui,cp,code_page,lm,left_margin,paw,print_area_width"))
            return std::nullopt;
        QByteArray r;
        if (a.Valor("ls", "line_spacing")) r += Bytes({0x1B, 0x33, a.Inteiro("ls", "line_spacing", 31) & 0xFF});
        if (a.Valor("cp", "code_page")) r += Impressora.BuildCodePage(a.Texto("cp", "code_page", "wpc1252"));
        if (a.Valor("lm", "left_margin")) r += Bytes({0x1D, 0x4C}) + Contagem(a.Inteiro("lm", "left_margin", 0));
        if (a.Valor("paw", "print_area_width"))
            r += Bytes({0x1D, 0x57}) + Contagem(a.Inteiro("paw", "print_area_width", 0));
        return r;
    }
    if (Tag.Nome == "bmp") {
        if (a.Vazio() || !a.NomesEm("i,index,x,y")) return std::nullopt;
        // GS ( L function 69: the stored graphic whose key is the index's two digits.
        return Bytes({0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45}) +
               QByteArray::number(a.Inteiro("i", "index", 0)).rightJustified(2, '0') +
               Bytes({a.Inteiro("x", nullptr, 1) & 0xFF, a.Inteiro("y", nullptr, 1) & 0xFF});
    }
    if (QByteArrayView("code39,code93,UPCA,UPCE,EAN13,EAN8").contains(Tag.Nome)) TipoCodigoBarras(Tag.Nome);
    return std::nullopt;
}

std::optional<QByteArray> ComandoDoElemento(const TCustomPosPrinter& Impressora, const TTag& Tag,
                                            const QByteArray& Conteudo) {
    const TAtributos& a = Tag.Atributos;
    if (Tag.Nome == "im") {
        if (!a.Vazio()) return std::nullopt;
        return Impressora.BuildImage(Cp1252::Decode(Conteudo));
    }
    if (Tag.Nome == "qrcode")
        return Impressora.BuildQRCode(Conteudo, a.Inteiro("ecl", "error_correction_level", 0),
                                      a.Inteiro("m", "model", 2), a.Inteiro("ms", "module_size", 4));
    const int tipo = TipoCodigoBarras(Tag.Nome);
    const QByteArray dados = tipo == cbCode128 ? '{' + a.Texto("cs", "charset", "C") + Conteudo : Conteudo;
    return Impressora.BuildBarcode(tipo, a.Inteiro("h", "height", 50), a.Inteiro("mw", "module_width", 2),
                                   PosicaoTexto(a.Texto("tp", "text_position", "N")),
                                   a.Texto("ff", "font_family", "B") == "A" ? 0 : 1, dados);
}

}  // namespace uPosPrinter_impl

QByteArray TCustomPosPrinter::TranslateMarkup(const QByteArray& Text) const {
    using namespace uPosPrinter_impl;
    // Each name's command as an opening and as a closing tag: a command of
    // the table, nothing at all (-1), or no simple tag (-2).
    static constexpr struct {
        QByteArrayView Nome;
        int Abertura;
        int Fechamento;
    } simples[] = {
        {"ae", cmAlignLeft, -2},
        {"ac", cmAlignCenter, -2},
        {"ad", cmAlignRight, -2},
        {"n", cmBoldOn, cmBoldOff},
        {"c", cmCondensedOn, cmCondensedOff},
        {"e", cmExpandedOn, cmExpandedOff},
        {"s", cmDoubleStrikeOn, cmDoubleStrikeOff},
        {"u", cmUnderlineOn, cmUnderlineOff},
        {"i", cmItalicOn, cmItalicOff},
        {"fa", cmFontA, -2},
        {"fb", cmFontB, -2},
        {"gui", cmCut, -2},
        {"bp", cmBell, -2},
        {"nul", cmNul, -2},
        {"rs", cmReset, -2},
        {"bmp", -2, -1},
    };
    static const QByteArray nada;
    const auto comandoSimples = [&](const TTag& Tag) -> const QByteArray* {
        for (const auto& t : simples)
            if (Tag.Nome == t.Nome) {
                const int comando = Tag.Fechamento ? t.Fechamento : t.Abertura;
                return comando == -2 ? nullptr : comando == -1 ? &nada : &FCommands[comando];
            }
        return nullptr;
    };

    QByteArray saida;
    saida.reserve(Text.size());
    qsizetype copiado = 0;  // Text before this is in saida
    // A replacement's bytes are never scanned again, and a tag that stays is
    // passed one character at a time, so a tag inside it is still found. The
    // last character never starts a tag.
    for (qsizetype p = Text.indexOf('<'); p >= 0 && p < Text.size() - 1; p = Text.indexOf('<', p)) {
        TTag tag;
        if (!LerTag(Text, p, tag)) {
            ++p;
            continue;
        }
        const QByteArray* simples = nullptr;
        std::optional<QByteArray> comando;
        qsizetype fim = tag.Fim;
        if (tag.Fechamento || (tag.Atributos.Vazio() && !Emparelhado(tag.Nome)))
            simples = comandoSimples(tag);
        else if (!Emparelhado(tag.Nome))
            comando = ComandoDaTag(*this, tag);
        else {
            const QByteArray fechamento = "</" + tag.Nome.toByteArray() + '>';
            const qsizetype f = Text.indexOf(fechamento, tag.Fim);
            if (f >= 0) {
                comando = ComandoDoElemento(*this, tag, Text.mid(tag.Fim, f - tag.Fim));
                fim = f + fechamento.size();
            }
        }
        if (!simples && !comando) {
            ++p;
            continue;
        }
        saida.append(Text.constData() + copiado, p - copiado).append(simples ? *simples : *comando);
        copiado = p = fim;
    }
    return saida.append(Text.constData() + copiado, Text.size() - copiado);
}

QByteArray TCustomPosPrinter::BuildImage(const QString& FileName) const {
    const QByteArray arquivo = TFileStream(FileName, fmOpenRead).ReadAll();
    const QImage imagem = QImage::fromData(arquivo).convertToFormat(QImage::Format_RGB888);
    if (imagem.isNull()) throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    TBitmapData dados;
    dados.Width = imagem.width();
    dados.Height = imagem.height();
    dados.Dots.reserve(qsizetype(dados.Width) * dados.Height);
    for (int y = 0; y < dados.Height; ++y) {
        const uchar* linha = imagem.constScanLine(y);
        for (int x = 0; x < dados.Width; ++x) {
            const uchar* rgb = linha + 3 * x;
            dados.Dots.append(int(0.30 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]) < FThreshold);
        }
    }
    // ESC * 33: bands of 24 dots, three bytes a column with the top dot in
    // the high bit; line spacing 24 dots while the bands print, 30 after.
    QByteArray r = Bytes({0x1B, 0x33, 0x18});
    for (int topo = 0; topo < dados.Height; topo += 24) {
        r += Bytes({0x1B, 0x2A, 0x21}) + uPosPrinter_impl::Contagem(dados.Width);
        for (int x = 0; x < dados.Width; ++x)
            for (int faixa = 0; faixa < 3; ++faixa) {
                int b = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int y = topo + faixa * 8 + bit;
                    if (y < dados.Height && dados.Dots[qsizetype(y) * dados.Width + x]) b |= 0x80 >> bit;
                }
                r.append(char(b));
            }
        r += "\r\n";
    }
    return r + Bytes({0x1B, 0x33, 0x1E});
}

// ---- TDarumaPosPrinter

void TDarumaPosPrinter::InitCommands() {
    TCustomPosPrinter::InitCommands();
    FCommands[cmAlignLeft] = Bytes({0x1B, 0x6A, 0x30});
    FCommands[cmAlignCenter] = Bytes({0x1B, 0x6A, 0x31});
    FCommands[cmAlignRight] = Bytes({0x1B, 0x6A, 0x32});
    FCommands[cmCut] = Bytes({0x1B, 0x6D});
    FCommands[cmFontA] = Bytes({0x1B, 0x21, 0x01});
    FCommands[cmFontB] = Bytes({0x1B, 0x21, 0x00});
    FCommands[cmBoldOn] = Bytes({0x1B, 0x45});
    FCommands[cmBoldOff] = Bytes({0x1B, 0x46});
    FCommands[cmItalicOn] = Bytes({0x1B, 0x34, 0x31});
    FCommands[cmItalicOff] = Bytes({0x1B, 0x34, 0x30});
    FCommands[cmExpandedOn] = Bytes({0x1B, 0x57, 0x31});
    FCommands[cmExpandedOff] = Bytes({0x1B, 0x57, 0x30});
}

QByteArray TDarumaPosPrinter::BuildQRCode(const QByteArray& Data, int ECL, int, int ModuleSize) const {
    static constexpr int niveis[] = {0x30, 0x4D, 0x51, 0x48};  // L, M, Q, H
    const QByteArray dados = uPosPrinter_impl::Utf8(Data);
    return Bytes({0x1B, 0x81}) + uPosPrinter_impl::Contagem(dados.size() + 2) +
           Bytes({ModuleSize, niveis[qBound(0, ECL, 3)]}) + dados;
}

// ---- TBematechPosPrinter

Byte TBematechPosPrinter::CodePageNumber(const QByteArray& Name) const {
    const auto* c = uPosPrinter_impl::ProcurarCodePage(Name);
    return c ? c->Bematech : 0;
}

void TBematechPosPrinter::InitCommands() {
    TCustomPosPrinter::InitCommands();
    FCommands[cmBoldOn] = Bytes({0x1B, 0x45});
    FCommands[cmBoldOff] = Bytes({0x1B, 0x46});
    FCommands[cmCondensedOff] = Bytes({0x1B, 0x48});
    FCommands[cmExpandedOn] = Bytes({0x1B, 0x0E});
    // ESC SO's expanded print ends with ESC DC4; a lone escape would swallow
    // the next byte as its command.
    FCommands[cmExpandedOff] = Bytes({0x1B, 0x14});
    FCommands[cmDoubleStrikeOn].clear();
    FCommands[cmDoubleStrikeOff].clear();
    FCommands[cmUnderlineOn] = Bytes({0x1B, 0x2D, 0x01});
    FCommands[cmUnderlineOff] = Bytes({0x1B, 0x2D, 0x00});
    FCommands[cmItalicOn] = Bytes({0x1B, 0x34});
    FCommands[cmItalicOff] = Bytes({0x1B, 0x35});
    FCommands[cmFontA] = Bytes({0x1B, 0x4D, 0x00});
    FCommands[cmFontB] = Bytes({0x1B, 0x4D, 0x01});
    FCommands[cmCut] = Bytes({0x1B, 0x77});
    Print(Bytes({0x1D, 0xF9, 0x20, 0x00}));  // the printer's ESC/POS mode
}

QByteArray TBematechPosPrinter::BuildQRCode(const QByteArray& Data, int ECL, int, int ModuleSize) const {
    const QByteArray dados = uPosPrinter_impl::Utf8(Data);
    const qsizetype l = dados.size();
    return Bytes({0x1D, 0x6B, 0x51, ECL, ModuleSize * 2, uPosPrinter_impl::VersaoQRCode(ECL, l), 0x01, int(l % 255),
                  int(l / 255)}) +
           dados;
}

QByteArray TBematechPosPrinter::BuildBarcode(int Type, int Height, int ModuleWidth, int TextPosition, int Font,
                                             const QByteArray& Data) const {
    uPosPrinter_impl::ValidarCodigoBarras(Type, Data);
    static constexpr Byte tipos[] = {0x41, 0x42, 0x02, 0x44, 0x04, 0x47, 0x48, 0x49};
    QByteArray dados = Data;
    if (Type == cbCode39) dados = '*' + Data + '*';
    if (Type == cbCode128 && Data.startsWith("{C")) dados = Data.mid(2);
    return Bytes({0x1D, 0x68, Height, 0x1D, 0x77, ModuleWidth, 0x1D, 0x48, TextPosition, 0x1D,
                  0x66, Font, 0x1D,   0x6B, 0x84, 0x00,        0x00, 0x1D, 0x48,         TextPosition}) +
           uPosPrinter_impl::ImprimirCodigo(tipos[Type], dados, QByteArray(1, '\0'));
}

// ---- TNiterePosPrinter

QByteArray TNiterePosPrinter::BuildQRCode(const QByteArray& Data, int ECL, int Model, int ModuleSize) const {
    const QByteArray dados = uPosPrinter_impl::Utf8(Data);
    return Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x41, Model == 2 ? 0x00 : 0x01}) +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x42, qMax(2, ModuleSize)}) +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x43, 0x00}) +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x45, ECL + 1}) + Bytes({0x1D, 0x28, 0x6B}) +
           uPosPrinter_impl::Contagem(dados.size() + 3) + Bytes({0x31, 0x50, 0x31}) + dados +
           Bytes({0x1D, 0x28, 0x6B, 0x03, 0x00, 0x31, 0x51, 0x31});
}

QByteArray TNiterePosPrinter::CodePageCommand(Byte N) const { return Bytes({0x1B, 0x74, N}); }

// ---- Models and the entry points

QString ModeloImpressoraPosParaTexto(int Codigo) {
    switch (Codigo) {
        case 0:
            return QStringLiteral("DARUMA");
        case 1:
            return QStringLiteral("ELGIN");
        case 2:
            return QStringLiteral("BEMATECH");
        case 3:
            return QStringLiteral("NITERE");
        default:
            return {};
    }
}

int TextoParaModeloImpressoraPos(const QString& Nome) {
    for (int codigo = 0; codigo <= 3; ++codigo)
        if (Nome.compare(ModeloImpressoraPosParaTexto(codigo), Qt::CaseInsensitive) == 0) return codigo;
    throw EArgumentoInvalido(QStringLiteral("Modelo de impressora inválido"));
}

IPosPrinterPtr CriarImpressoraPos(int Modelo, IPrintingDevicePtr Device) {
    switch (Modelo) {
        case 0:
            return TCustomPosPrinter::Criar<TDarumaPosPrinter>(std::move(Device));
        case 1:
            return TCustomPosPrinter::Criar<TEpsonPosPrinter>(std::move(Device));
        case 2:
            return TCustomPosPrinter::Criar<TBematechPosPrinter>(std::move(Device));
        case 3:
            return TCustomPosPrinter::Criar<TNiterePosPrinter>(std::move(Device));
        default:
            throw EArgumentoInvalido(QStringLiteral("Modelo de impressora inválido"));
    }
}

namespace uPosPrinter_impl {

// Opens the device, prints, and closes it whatever happens; a failure of the
// print reaches the caller after the close. EsperaMs lets a serial printer
// take in the last bytes before the port may be opened again.
void ImprimirNoDispositivo(IConfiguration& Config, const QByteArray& Texto, const IPrintingDevicePtr& Device,
                           int EsperaMs) {
    Depurar(QStringLiteral("Opening printing device..."));
    Device->Open();
    const auto fechar = [&] {
        Device->Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(EsperaMs));
        Depurar(QStringLiteral("Device was closed succesfully"));
    };
    try {
        Depurar(QStringLiteral("Creating printer..."));
        const int modelo = TextoParaModeloImpressoraPos(
            Config.ReadString(QStringLiteral("printer.escpos.model"), QStringLiteral("DARUMA")));
        const IPosPrinterPtr impressora = CriarImpressoraPos(modelo, Device);  // gone before the device closes
        Depurar(QStringLiteral("Printing..."));
        impressora->Print(Texto);
        Depurar(QStringLiteral("Document was printed succesfully"));
    } catch (...) {
        fechar();
        throw;
    }
    fechar();
}

}  // namespace uPosPrinter_impl

void ImprimirNaImpressoraPos(IConfiguration& Config, const QByteArray& Texto) {
    uPosPrinter_impl::Depurar(QStringLiteral("Printing text..."));
    uPosPrinter_impl::ImprimirNoDispositivo(Config, Texto, CriarDispositivoImpressao(Config), 1000);
}

void ImprimirTextoMarcado(IConfiguration& Config, const QString& Texto) {
    const bool serial = Config.ReadString(QStringLiteral("device.type"), QStringLiteral("SERIAL"))
                            .compare(QStringLiteral("SERIAL"), Qt::CaseInsensitive) == 0;
    uPosPrinter_impl::ImprimirNoDispositivo(Config, Cp1252::Encode(Texto), CriarDispositivoImpressao(Config),
                                            serial ? 1000 : 0);
}

void ImprimirNaImpressoraPosEmStream(IConfiguration& Config, const QByteArray& Texto, TStream& Stream) {
    // A memory stream has no printer to wait for.
    uPosPrinter_impl::ImprimirNoDispositivo(Config, Texto, std::make_shared<TStreamPrintingDevice>(Stream), 0);
}
