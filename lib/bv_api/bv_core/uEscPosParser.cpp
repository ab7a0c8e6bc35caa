#include "uEscPosParser.h"

#include <Classes.h>
#include <Cp1252.h>
#include <SysUtils.h>

#include <QScopeGuard>

#include <algorithm>
#include <optional>
#include <utility>

namespace uEscPosParser_impl {

std::optional<quint8> LerByte(TMemoryStream& Stream) {
    quint8 b = 0;
    if (Stream.Read(&b, 1) != 1) return std::nullopt;
    return b;
}

// Count bytes, or nothing when the stream ends first.
std::optional<QByteArray> LerBytes(TMemoryStream& Stream, qint64 Count) {
    QByteArray r(Count, Qt::Uninitialized);
    if (Count > 0 && Stream.Read(r.data(), Count) != Count) return std::nullopt;
    return r;
}

// pL pH, low byte first.
std::optional<int> LerTamanho(TMemoryStream& Stream) {
    const auto b = LerBytes(Stream, 2);
    if (!b) return std::nullopt;
    return quint8(b->at(0)) | quint8(b->at(1)) << 8;
}

void Pular(TMemoryStream& Stream, qint64 Count) { LerBytes(Stream, Count); }

// The barcode type of GS k's symbology byte; Code 128's is its first code set (7 to 9).
int TipoCodigoBarras(char Simbologia) {
    switch (Simbologia) {
        case 'A':
            return 0;
        case 'B':
            return 1;
        case 'C':
            return 2;
        case 'D':
            return 3;
        case 'G':
            return 5;
        case 'H':
            return 6;
        default:
            return 4;  // "E", "F" and "J" to "N" draw as Code 39
    }
}

struct TCode128 {
    quint8 Tipo;
    QString Texto;
};

// The characters a Code 128 symbol of GS k carries, read as the ESC/POS
// reference has the printer read them: the data open with a code set ("{A",
// "{B" or "{C"), "{A"/"{B"/"{C" change it, "{S" takes the next character from
// the other of A and B, "{{" is a brace; set A holds bytes 0 to 95, set B 32
// to 127, set C one pair of digits (0 to 99) in each byte. Anything else makes
// the printer drop the symbol, and so nothing comes back; so do the function
// characters ("{1" to "{4"), which no driver of ours sends and the drawing
// cannot carry. Data without a code set in front come from a
// printer that picks its code sets itself (BEMATECH's): the bytes are the text.
std::optional<TCode128> LerCode128(const QByteArray& Dados) {
    const auto conjunto = [](char c) { return c == 'A' || c == 'B' || c == 'C'; };
    if (Dados.size() < 2 || Dados[0] != '{' || !conjunto(Dados[1])) {
        if (std::any_of(Dados.begin(), Dados.end(), [](char c) { return uchar(c) > 127; })) return std::nullopt;
        return TCode128{8, QString::fromLatin1(Dados)};
    }
    char atual = Dados[1];
    TCode128 r{quint8(7 + (atual - 'A')), {}};
    bool desvio = false;
    for (qsizetype i = 2; i < Dados.size(); ++i) {
        const uchar c = uchar(Dados[i]);
        if (c == '{') {
            if (++i >= Dados.size()) return std::nullopt;
            const char especial = Dados[i];
            if (conjunto(especial) && !desvio) {
                atual = especial;
                continue;
            }
            if (especial == 'S' && atual != 'C' && !desvio) {
                desvio = true;
                continue;
            }
            if (especial != '{' || atual == 'C') return std::nullopt;
        }
        const char deste = desvio ? char('A' + 'B' - atual) : atual;
        desvio = false;
        if (deste == 'C') {
            if (c > 99) return std::nullopt;
            r.Texto += QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
        } else if (deste == 'A' ? c <= 95 : c >= 32 && c <= 127) {
            r.Texto += QLatin1Char(char(c));
        } else {
            return std::nullopt;
        }
    }
    if (desvio) return std::nullopt;
    return r;
}

// GS k: function A (m 0-6, data up to NUL) or function B (m "A"-"N", counted data).
void CodigoDeBarras(TCustomEscPosParser& Parser) {
    const auto m = LerByte(Parser.Stream);
    if (!m) return;
    QString dados;
    char simbologia = 0;
    // The reference numbers function A 0 to 6; the old driver sent them as the digits "0" to "6".
    if (*m <= 0x06 || (*m >= 0x30 && *m <= 0x36)) {
        simbologia = char('A' + (*m & 0x0F));
        QByteArray bytes;
        for (;;) {
            const auto b = LerByte(Parser.Stream);
            if (!b) return;
            if (*b == 0) break;
            bytes += char(*b);
        }
        dados = QString::fromLatin1(bytes);
    } else if (*m >= 'A' && *m <= 'N') {
        simbologia = char(*m);
        const auto n = LerByte(Parser.Stream);
        if (!n) return;
        const auto bytes = LerBytes(Parser.Stream, *n);
        if (!bytes) return;
        if (simbologia == 'I') {
            if (const auto code128 = LerCode128(*bytes)) Parser.Device.DrawBarcode(code128->Tipo, code128->Texto);
            return;
        }
        dados = QString::fromLatin1(*bytes);
    } else {
        return;
    }
    Parser.Device.DrawBarcode(quint8(TipoCodigoBarras(simbologia)), dados);
}

}  // namespace uEscPosParser_impl

using namespace uEscPosParser_impl;

TCustomEscPosParser::TCustomEscPosParser(TMemoryStream& Stream, TCustomEscPosVirtualDevice& Device)
    : Device(Device), Stream(Stream) {}

TEscPosParser::TEscPosParser(TMemoryStream& Stream, TCustomEscPosVirtualDevice& Device)
    : TCustomEscPosParser(Stream, Device) {
    CurrentState = &FNormal;
}

void TEscPosParser::Execute() {
    if (OnBeforeParse) OnBeforeParse(*this);
    Device.BeginDocument();
    Parse();
    FNormal.FlushPending();
    Device.EndDocument();
    if (OnAfterParse) OnAfterParse(*this);
}

void TEscPosParser::Parse() {
    Stream.SetPosition(0);
    while (Stream.Position() < Stream.Size()) {
        const auto b = LerByte(Stream);
        if (!b) break;
        CurrentState->HandleByte(*b);
    }
}

void TEscPosParser::SetState(const std::type_info& StateClass) {
    if (StateClass == typeid(TNormalState))
        CurrentState = &FNormal;
    else if (StateClass == typeid(TEscCmdState))
        CurrentState = &FEsc;
    else if (StateClass == typeid(TGSCmdState))
        CurrentState = &FGS;
}

void TNormalState::FlushPending() {
    if (Pending.isEmpty()) return;
    const QByteArray texto = std::exchange(Pending, {});
    Parser.Device.PrintText(Cp1252::Decode(texto));  // our drivers pass text through in Windows-1252
}

bool TNormalState::HandleByte(quint8 Byte) {
    if (Byte >= 0x20 && Byte <= 0xFE) {
        Pending += char(Byte);
        return true;
    }
    FlushPending();
    switch (Byte) {
        case 0x07:
        case 0x08:
        case 0x0E:
            return true;
        case 0x0A:
            Parser.Device.LineFeed();
            return true;
        case 0x0D:
            Parser.Device.CarriageReturn();
            return true;
        case 0x0F:
            Parser.Device.SetCondensed(true);
            return true;
        case 0x12:
            Parser.Device.SetCondensed(false);
            return true;
        case 0x1B:
            Parser.SetState(typeid(TEscCmdState));
            return true;
        case 0x1D:
            Parser.SetState(typeid(TGSCmdState));
            return true;
        default:
            return false;
    }
}

bool TEscCmdState::HandleByte(quint8 Byte) {
    const auto voltar = qScopeGuard([this] { Parser.SetState(typeid(TNormalState)); });
    TMemoryStream& s = Parser.Stream;
    TCustomEscPosVirtualDevice& d = Parser.Device;
    switch (Byte) {
        case 0x0F:
            d.SetCondensed(true);
            return true;
        case 0x40:
            d.ResetPrinter();
            return true;
        case 0x61:
            if (const auto n = LerByte(s)) d.SelectAlignment(*n);
            return true;
        case 0x4D:
            if (const auto n = LerByte(s)) d.SelectFont(*n);
            return true;
        case 0x45:
            // The conversion error of a byte that is no digit ends the document, as it always did.
            if (const auto c = LerByte(s)) d.SetBold(StrToInt(QString(QChar(*c))) % 2 != 0);
            return true;
        case 0x33:  // line spacing is not drawn
        case 0x2D:  // underline
        case 0x47:  // double strike
            Pular(s, 1);
            return true;
        case 0x50:
            d.SetCondensed(false);
            return true;
        case 0x28:
            if (LerByte(s) == 0x6B)
                if (const auto p = LerTamanho(s)) Pular(s, *p);
            return true;
        case 0x2A: {  // bit image, m nL nH and n columns of one or three bytes
            const auto m = LerByte(s);
            const auto n = LerTamanho(s);
            if (m && n) Pular(s, *m == 32 || *m == 33 ? 3 * qint64(*n) : *m <= 1 ? *n : 0);
            return true;
        }
        case 0x81: {
            const auto p = LerTamanho(s);
            const auto tamanho = LerByte(s);
            if (!p || !tamanho) return true;
            if (const auto dados = LerBytes(s, *p)) d.DrawQRCode(*dados, *tamanho, 2, 3);
            return true;
        }
        default:
            return false;
    }
}

bool TGSCmdState::HandleByte(quint8 Byte) {
    const auto voltar = qScopeGuard([this] { Parser.SetState(typeid(TNormalState)); });
    TMemoryStream& s = Parser.Stream;
    switch (Byte) {
        case 0x68:
            if (const auto n = LerByte(s)) Parser.Device.SetBarcodeHeight(*n);
            return true;
        case 0x48:
        case 0x77:
        case 0x66:
            Pular(s, 1);
            return true;
        case 0x6B:
            CodigoDeBarras(Parser);
            return true;
        case 0x4C:  // left margin
        case 0x57:  // print area width
        case 0xF9:  // the vendor's code page, 07 n
            Pular(s, 2);
            return true;
        case 0x56: {  // cut; m 65 and 66 carry a feed
            const auto m = LerByte(s);
            if (m == 65 || m == 66) Pular(s, 1);
            return true;
        }
        case 0x28: {  // GS ( fn pL pH, the QR code's functions among them
            const auto fn = LerByte(s);
            const auto p = LerTamanho(s);
            if (!fn || !p) return true;
            const auto corpo = LerBytes(s, *p);
            if (!corpo || *fn != 0x6B || corpo->size() < 3 || corpo->at(0) != 0x31) return true;
            const char funcao = corpo->at(1);
            if (funcao == 0x43)
                QRCodeModuleSize = quint8(corpo->at(2));
            else if (funcao == 0x50)
                QRCodeData = corpo->mid(3);
            else if (funcao == 0x51)
                Parser.Device.DrawQRCode(QRCodeData, QRCodeModuleSize, 2, 3);
            return true;
        }
        default:
            return false;
    }
}
