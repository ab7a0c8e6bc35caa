#include "uAppCoreValores.h"

#include <Classes.h>
#include <DBClient.h>
#include <Dinheiro.h>
#include <Variants.h>

#include <QByteArray>
#include <QCryptographicHash>

#include <cmath>
#include <memory>

namespace uAppCoreValores_impl {

QString DataOuInterrogacao(const QVariant& Data) {
    if (VarIsClear(Data)) return QStringLiteral("(?)");
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(Data));
}

Currency DiferencaSubstituicao(double Aliquota, Currency BaseST, Currency BaseICMS, double AliquotaICMS) {
    if (BaseST.Units() <= 2) return Currency();
    return DiferencaDePercentuais(BaseST, Aliquota, BaseICMS, AliquotaICMS, TRegraDinheiro::ABNT, 4);
}

QString HexMaiusculo(const QByteArray& Digest) { return QString::fromLatin1(Digest.toHex().toUpper()); }

}  // namespace uAppCoreValores_impl

TPeriodo::TPeriodo(const QVariant& DataInicial, const QVariant& DataFinal)
    : FDataInicial(DataInicial), FDataFinal(DataFinal) {}

QString TPeriodo::AsString() const {
    using namespace uAppCoreValores_impl;
    return Format(QStringLiteral("Periodo de %s a %s"),
                  {DataOuInterrogacao(FDataInicial), DataOuInterrogacao(FDataFinal)});
}

TCalcImpostos::TCalcImpostos(double Aliquota) : FAliquota(Aliquota) {}

Currency TCalcImpostos::ValorICMSST(Currency BaseST, Currency BaseICMS, double AliquotaICMS) const {
    return uAppCoreValores_impl::DiferencaSubstituicao(FAliquota, BaseST, BaseICMS, AliquotaICMS);
}

Currency TCalcImpostos::ValorFCPST(Currency BaseST, Currency BaseICMS, double AliquotaICMS) const {
    return uAppCoreValores_impl::DiferencaSubstituicao(FAliquota, BaseST, BaseICMS, AliquotaICMS);
}

double TSumarizadorDeItems::Somar(TClientDataSet& DataSet, TProcSomar Callback) {
    return Somar(DataSet, TMetodoSomar(Callback));
}

double TSumarizadorDeItems::Somar(TClientDataSet& DataSet, const TMetodoSomar& Callback) {
    if (DataSet.IsEmpty()) return 0;
    // The clone reads the posted rows only.
    if (DataSet.State() == dsEdit || DataSet.State() == dsInsert || DataSet.State() == dsSetKey) DataSet.Post();
    // A second cursor, so the caller's row, grid and events stay untouched.
    auto clone = std::make_unique<TClientDataSet>();
    clone->CloneCursor(DataSet, false, false);
    double total = 0;
    for (clone->First(); !clone->Eof(); clone->Next()) Callback(*clone, total);
    return total;
}

TStringBuilder::TStringBuilder(const QString& Texto) : FTexto(Texto) {}

void TStringBuilder::Append(const QString& Value) { FTexto += Value; }
void TStringBuilder::Append(double Value) { FTexto += FloatToStr(Value); }
void TStringBuilder::Append(Currency Value) { FTexto += CurrToStr(Value); }
void TStringBuilder::Append(int Value) { FTexto += IntToStr(Value); }
void TStringBuilder::Append(qint64 Value) { FTexto += IntToStr(Value); }
void TStringBuilder::AppendDate(TDateTime Value) { FTexto += DateToStr(Value); }
void TStringBuilder::AppendTime(TDateTime Value) { FTexto += TimeToStr(Value); }
void TStringBuilder::AppendDateTime(TDateTime Value) { FTexto += DateTimeToStr(Value); }

void TStringBuilder::QuebraSe(bool QuebrarLinha) {
    if (QuebrarLinha) FTexto += sLineBreak;
}

void TStringBuilder::Append(const QString& Value, bool QuebrarLinha) {
    Append(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::Append(double Value, bool QuebrarLinha) {
    Append(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::Append(Currency Value, bool QuebrarLinha) {
    Append(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::Append(int Value, bool QuebrarLinha) {
    Append(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::Append(qint64 Value, bool QuebrarLinha) {
    Append(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::AppendDate(TDateTime Value, bool QuebrarLinha) {
    AppendDate(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::AppendTime(TDateTime Value, bool QuebrarLinha) {
    AppendTime(Value);
    QuebraSe(QuebrarLinha);
}
void TStringBuilder::AppendDateTime(TDateTime Value, bool QuebrarLinha) {
    AppendDateTime(Value);
    QuebraSe(QuebrarLinha);
}

void TStringBuilder::AppendFmt(const QString& Fmt, std::initializer_list<TVarRec> Args) { FTexto += Format(Fmt, Args); }

void TStringBuilder::AppendLine(const QString& Value) { Append(Value, true); }

void TStringBuilder::AppendLineIfNotEmpty(const QString& Value) {
    if (!Value.isEmpty()) AppendLine(Value);
}

void TStringBuilder::AppendLineFmt(const QString& Fmt, std::initializer_list<TVarRec> Args) {
    AppendLine(Format(Fmt, Args));
}

// Delphi's Insert: a position before the start inserts at the start, one past
// the end appends.
void TStringBuilder::Insert(const QString& Value, int Posicao) {
    const int indice = qBound(1, Posicao, FTexto.size() + 1) - 1;
    FTexto.insert(indice, Value);
}

// Delphi's Delete: a position outside the text or a count below 1 changes
// nothing; a count past the end stops at the end.
void TStringBuilder::Delete(int Posicao, int Quantidade) {
    if (Posicao < 1 || Posicao > FTexto.size() || Quantidade < 1) return;
    FTexto.remove(Posicao - 1, qMin<qsizetype>(Quantidade, FTexto.size() - Posicao + 1));
}

void TStringBuilder::DeleteRange(int De, int Ate) { Delete(De, Ate - De + 1); }

QString TStringBuilder::Copy(int Posicao, int Quantidade) const { return ::Copy(FTexto, Posicao, Quantidade); }
int TStringBuilder::Length() const { return int(FTexto.size()); }
int TStringBuilder::Pos(const QString& Value) const { return ::Pos(Value, FTexto); }
int TStringBuilder::PosEx(const QString& Value, int Offset) const { return ::PosEx(Value, FTexto, Offset); }
QString TStringBuilder::ToString() const { return FTexto; }

QString TCryptService::MD5(const QString& Texto) {
    // One "?" per code point, so a character outside the BMP counts once.
    QByteArray ascii;
    ascii.reserve(Texto.size());
    for (const char32_t c : Texto.toUcs4()) ascii.append(c < 0x80 ? char(c) : '?');
    return uAppCoreValores_impl::HexMaiusculo(QCryptographicHash::hash(ascii, QCryptographicHash::Md5));
}

QString TCryptService::MD5Arquivo(const QString& NomeArquivo) {
    TFileStream arquivo(NomeArquivo, fmOpenRead);
    QCryptographicHash hash(QCryptographicHash::Md5);
    char bloco[64 * 1024];
    qint64 lidos;
    while ((lidos = arquivo.Read(bloco, sizeof bloco)) > 0) hash.addData(QByteArrayView(bloco, lidos));
    return uAppCoreValores_impl::HexMaiusculo(hash.result());
}
