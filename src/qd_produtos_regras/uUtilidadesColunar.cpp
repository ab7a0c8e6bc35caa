#include "uUtilidadesColunar.h"

#include <uAppCoreString.h>

#include <Classes.h>
#include <Cp1252.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QScopeGuard>

namespace uUtilidadesColunar_impl {

bool EhNumerico(TTipoDados_Coluna_RC Tipo) {
    return Tipo == dtInteger || Tipo == dtFloat || Tipo == dtNumeric || Tipo == dtCurrency;
}

}  // namespace uUtilidadesColunar_impl

// TColuna_RC

TColuna_RC::TColuna_RC(TColunas_RC& Collection) : FCollection(Collection) {}

void TColuna_RC::Assign(const TColuna_RC& Source) {
    FAlignment = Source.FAlignment;
    FWidth = Source.FWidth;
}

QString TColuna_RC::GetDisplayName() const { return FTitle.isEmpty() ? QStringLiteral("TColuna_RC") : FTitle; }

void TColuna_RC::SetValue(const QVariant& Valor) { FValue = Valor; }

QVariant TColuna_RC::Value() const { return FValue; }

void TColuna_RC::SetAsString(const QString& Valor) { FValue = Valor; }

QString TColuna_RC::AsString() const { return VarToStr(FValue); }

void TColuna_RC::SetAsInteger(int Valor) { FValue = Valor; }

int TColuna_RC::AsInteger() const { return int(VarToInt(FValue)); }

void TColuna_RC::SetAsFloat(double Valor) { FValue = Valor; }

double TColuna_RC::AsFloat() const { return VarToFloat(FValue); }

void TColuna_RC::SetAsDateTime(TDateTime Valor) { FValue = QVariant::fromValue(Valor); }

TDateTime TColuna_RC::AsDateTime() const { return VarToDateTime(FValue); }

QString TColuna_RC::TextoFormatado() {
    if (uUtilidadesColunar_impl::EhNumerico(FDataType) && VarIsClear(FValue)) FValue = 0;
    QString texto;
    switch (FDataType) {
        case dtInteger:
            texto = FormatFloat(QString(FDecimals, u'0'), AsFloat());
            break;
        case dtFloat:
            texto = FloatToStrF(AsFloat(), ffGeneral, FWidth, FDecimals);
            break;
        case dtNumeric:
            texto = FloatToStrF(AsFloat(), ffNumber, FWidth, FDecimals);
            break;
        case dtCurrency:
            texto = FloatToStrF(AsFloat(), ffCurrency, FWidth, FDecimals);
            break;
        case dtString:
            texto = AsString();
            break;
        case dtDateTime:
            texto = VarIsClear(FValue) ? QString() : FormatDateTime(FDateTimeFormat, AsDateTime());
            break;
    }
    return Alinhar(texto);
}

QString TColuna_RC::Alinhar(const QString& Texto) const {
    switch (FAlignment) {
        case taRightJustify:
            return TString::PadLeft(Texto, FWidth);
        case taCenter:
            return TString::Center(Texto, FWidth);
        case taLeftJustify:
            break;
    }
    return TString::PadRight(Texto, FWidth);
}

// TColunas_RC

TColuna_RC& TColunas_RC::Add() {
    FItens.push_back(std::make_unique<TColuna_RC>(*this));
    return *FItens.back();
}

TColuna_RC& TColunas_RC::Items(int Index) const {
    if (Index < 0 || Index >= Count()) throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
    return *FItens[size_t(Index)];
}

// TRelatorio_Colunar

TRelatorio_Colunar::TRelatorio_Colunar() = default;

void TRelatorio_Colunar::Gerar(TStream& Stream, bool Paginar) {
    FStream = &Stream;
    auto soltar = qScopeGuard([this] { FStream = nullptr; });
    if (Paginar) ImprimirCabecalhoRelatorio();
    bool mais = true;
    while (mais) {
        FLinhasEscritas = 0;
        FLinhasDetalhe = 0;
        ImprimirCabecalhoPagina();
        ImprimirTitulos();
        while (FLinhasDetalhe < FLinhasPorPagina && mais) {
            mais = ProximoRegistro();
            ImprimirLinhaDetalhe();  // the record just loaded, even the last one
        }
        ImprimirRodapePagina();
        if (Paginar && mais) EscreverLinha(QString(QChar(12)));
        ++FPagina;
    }
}

void TRelatorio_Colunar::EscreverLinha(const QString& Texto) {
    Assert(FStream != nullptr, QStringLiteral("TRelatorio_Colunar: EscreverLinha outside Gerar"));
    const QByteArray bytes = Cp1252::Encode(Texto + QStringLiteral("\r\n"));
    FStream->WriteBuffer(bytes.constData(), bytes.size());
    ++FLinhasEscritas;
}

void TRelatorio_Colunar::SetLinhasPorPagina(int N) {
    Assert(N >= 1, QStringLiteral("TRelatorio_Colunar: %1 rows per page").arg(N));
    FLinhasPorPagina = N;
}

void TRelatorio_Colunar::ImprimirTitulos() {
    ImprimirSeparador();
    QString linha = QStringLiteral("|");
    for (int i = 0; i < FColunas.Count(); ++i) {
        const TColuna_RC& coluna = FColunas.Items(i);
        linha += u' ' + coluna.Alinhar(coluna.Title()) + QStringLiteral(" |");
    }
    EscreverLinha(linha);
    ImprimirSeparador();
}

void TRelatorio_Colunar::ImprimirLinhaDetalhe() {
    QString linha = QStringLiteral("|");
    for (int i = 0; i < FColunas.Count(); ++i)
        linha += u' ' + FColunas.Items(i).TextoFormatado() + QStringLiteral(" |");
    EscreverLinha(linha);
    ++FLinhasDetalhe;
}

void TRelatorio_Colunar::ImprimirSeparador() {
    QString linha = QStringLiteral("+");
    for (int i = 0; i < FColunas.Count(); ++i) linha += QString(FColunas.Items(i).Width() + 2, u'-') + u'+';
    EscreverLinha(linha);
}

void TRelatorio_Colunar::ImprimirRodapePagina() { ImprimirSeparador(); }
