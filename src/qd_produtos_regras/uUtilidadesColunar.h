// Unit uUtilidades, its columnar text report (kept apart from the rest of the
// unit, which lives with the core business objects in uUtilidades.h): a boxed
// fixed-width table for dot-matrix printers and text files.
#pragma once

#include <System.h>

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class TStream;
class TColunas_RC;
class TRelatorio_Colunar;

enum TTipoDados_Coluna_RC { dtInteger, dtFloat, dtNumeric, dtCurrency, dtString, dtDateTime };

class TColuna_RC {
public:
    enum TAlinhamento { taLeftJustify, taRightJustify, taCenter };

    explicit TColuna_RC(TColunas_RC& Collection);
    virtual ~TColuna_RC() = default;

    TColunas_RC& Collection() const { return FCollection; }
    // Copies Alignment and Width only.
    void Assign(const TColuna_RC& Source);
    // The Title, or the item's class name when the title is empty.
    QString GetDisplayName() const;

    TAlinhamento Alignment() const { return FAlignment; }
    void SetAlignment(TAlinhamento Valor) { FAlignment = Valor; }
    int Width() const { return FWidth; }
    void SetWidth(int Valor) { FWidth = Valor; }
    TTipoDados_Coluna_RC DataType() const { return FDataType; }
    void SetDataType(TTipoDados_Coluna_RC Valor) { FDataType = Valor; }
    QString DateTimeFormat() const { return FDateTimeFormat; }
    void SetDateTimeFormat(const QString& Valor) { FDateTimeFormat = Valor; }
    int Decimals() const { return FDecimals; }
    void SetDecimals(int Valor) { FDecimals = Valor; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& Valor) { FTitle = Valor; }

    virtual void SetValue(const QVariant& Valor);
    virtual QVariant Value() const;
    virtual void SetAsString(const QString& Valor);
    virtual QString AsString() const;
    virtual void SetAsInteger(int Valor);
    virtual int AsInteger() const;
    virtual void SetAsFloat(double Valor);
    virtual double AsFloat() const;
    virtual void SetAsDateTime(TDateTime Valor);
    virtual TDateTime AsDateTime() const;

    // The current value as the detail line shows it, aligned to Width; a Null
    // numeric value becomes 0 in the column first.
    QString TextoFormatado();
    // Texto aligned to Width: cut or padded as Alignment says.
    QString Alinhar(const QString& Texto) const;

private:
    TColunas_RC& FCollection;
    TAlinhamento FAlignment = taLeftJustify;
    int FWidth = 10;
    QVariant FValue;
    TTipoDados_Coluna_RC FDataType = dtInteger;
    QString FDateTimeFormat = QStringLiteral("dd/mm/yy");
    int FDecimals = 0;
    QString FTitle;
};

class TColunas_RC {
public:
    explicit TColunas_RC(TRelatorio_Colunar& Relatorio) : FRelatorio(Relatorio) {}
    TColunas_RC(const TColunas_RC&) = delete;
    TColunas_RC& operator=(const TColunas_RC&) = delete;

    TColuna_RC& Add();
    TColuna_RC& Items(int Index) const;  // EListError for an index out of range
    int Count() const { return int(FItens.size()); }
    TRelatorio_Colunar& Relatorio() const { return FRelatorio; }

private:
    TRelatorio_Colunar& FRelatorio;
    std::vector<std::unique_ptr<TColuna_RC>> FItens;
};

class TRelatorio_Colunar {
public:
    TRelatorio_Colunar();
    virtual ~TRelatorio_Colunar() = default;
    TRelatorio_Colunar(const TRelatorio_Colunar&) = delete;
    TRelatorio_Colunar& operator=(const TRelatorio_Colunar&) = delete;

    // Writes the whole report to Stream (not owned; used only during the
    // call). Paginar adds the report header and a form feed between pages.
    void Gerar(TStream& Stream, bool Paginar);
    // Texto in Windows-1252 followed by CR LF.
    void EscreverLinha(const QString& Texto);
    // N must be at least 1: a page that holds no row would never end.
    void SetLinhasPorPagina(int N);

    int LinhasEscritas() const { return FLinhasEscritas; }
    int LinhasPorPagina() const { return FLinhasPorPagina; }
    int Pagina() const { return FPagina; }
    TColunas_RC& Colunas() { return FColunas; }
    int LinhasDetalhe() const { return FLinhasDetalhe; }

protected:
    virtual void ImprimirCabecalhoRelatorio() {}
    virtual void ImprimirCabecalhoPagina() {}
    virtual void ImprimirTitulos();
    virtual void ImprimirLinhaDetalhe();
    virtual void ImprimirSeparador();
    virtual void ImprimirRodapePagina();
    // Puts the next record's values into the columns; true while more follow.
    // Called at least once, so an empty source still fills the columns.
    virtual bool ProximoRegistro() = 0;

    TStream* Stream() const { return FStream; }

private:
    int FLinhasEscritas = 0;
    int FLinhasPorPagina = 55;
    int FPagina = 1;
    TColunas_RC FColunas{*this};
    int FLinhasDetalhe = 0;
    TStream* FStream = nullptr;  // not owned; set only while Gerar runs
};
