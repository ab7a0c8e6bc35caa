// Small value objects of unit uAppCore: a date period, the tax-difference
// calculator of the note screens, the summing of a dataset's rows, a text
// accumulator and MD5 digests.
#pragma once

#include <Currency.h>
#include <SysUtils.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

class TClientDataSet;

// A date period whose ends may be open: each end is a QVariant holding a
// TDateTime, or Null.
class IPeriodo {
public:
    virtual ~IPeriodo() = default;
    virtual QVariant GetDataInicial() const = 0;
    virtual void SetDataInicial(const QVariant& Value) = 0;
    virtual QVariant GetDataFinal() const = 0;
    virtual void SetDataFinal(const QVariant& Value) = 0;
    // "Periodo de dd/mm/yyyy a dd/mm/yyyy", "(?)" for an open end.
    virtual QString AsString() const = 0;
};
using IPeriodoPtr = std::shared_ptr<IPeriodo>;

class TPeriodo : public IPeriodo {
public:
    TPeriodo(const QVariant& DataInicial, const QVariant& DataFinal);
    QVariant GetDataInicial() const override { return FDataInicial; }
    void SetDataInicial(const QVariant& Value) override { FDataInicial = Value; }
    QVariant GetDataFinal() const override { return FDataFinal; }
    void SetDataFinal(const QVariant& Value) override { FDataFinal = Value; }
    QString AsString() const override;

private:
    QVariant FDataInicial;
    QVariant FDataFinal;
};

// Rates are percentages. Results keep four places (DiferencaDePercentuais,
// the emission engine's own operation): the note screens bring them to two
// decimals themselves, and they may be negative. A base of 0.0002 or less is none.
class ICalcImpostos {
public:
    virtual ~ICalcImpostos() = default;
    virtual Currency ValorICMSST(Currency BaseST, Currency BaseICMS, double AliquotaICMS) const = 0;
    virtual Currency ValorFCPST(Currency BaseST, Currency BaseICMS, double AliquotaICMS) const = 0;
};
using ICalcImpostosPtr = std::shared_ptr<ICalcImpostos>;

class TCalcImpostos : public ICalcImpostos {
public:
    // Aliquota: the substitution rate of the line (ICMS-ST or FCP-ST).
    explicit TCalcImpostos(double Aliquota);
    Currency ValorICMSST(Currency BaseST, Currency BaseICMS, double AliquotaICMS) const override;
    Currency ValorFCPST(Currency BaseST, Currency BaseICMS, double AliquotaICMS) const override;

private:
    double FAliquota;
};

// Callbacks of ISumarizador: called once per row with a second cursor on
// the rows and the running total, which they add to. A lambda without
// captures converts to both: pass it as a TMetodoSomar.
using TProcSomar = void (*)(TClientDataSet& DataSet, double& Total);
using TMetodoSomar = std::function<void(TClientDataSet& DataSet, double& Total)>;

class ISumarizador {
public:
    virtual ~ISumarizador() = default;
    // Posts a pending edit or insert of DataSet first; DataSet keeps its
    // current row, filter and index. An exception of the callback passes on.
    virtual double Somar(TClientDataSet& DataSet, TProcSomar Callback) = 0;
    virtual double Somar(TClientDataSet& DataSet, const TMetodoSomar& Callback) = 0;
};
using ISumarizadorPtr = std::shared_ptr<ISumarizador>;

class TSumarizadorDeItems : public ISumarizador {
public:
    double Somar(TClientDataSet& DataSet, TProcSomar Callback) override;
    double Somar(TClientDataSet& DataSet, const TMetodoSomar& Callback) override;
};

// Positions are 1-based, as in Delphi strings.
class IStringBuilder {
public:
    virtual ~IStringBuilder() = default;
    virtual void Append(const QString& Value) = 0;
    virtual void Append(double Value) = 0;    // FloatToStr
    virtual void Append(Currency Value) = 0;  // CurrToStr
    virtual void Append(int Value) = 0;
    virtual void Append(qint64 Value) = 0;
    virtual void AppendDate(TDateTime Value) = 0;
    virtual void AppendTime(TDateTime Value) = 0;
    virtual void AppendDateTime(TDateTime Value) = 0;  // no time part at exactly midnight
    // The same eight, followed by CR LF when QuebrarLinha is set.
    virtual void Append(const QString& Value, bool QuebrarLinha) = 0;
    virtual void Append(double Value, bool QuebrarLinha) = 0;
    virtual void Append(Currency Value, bool QuebrarLinha) = 0;
    virtual void Append(int Value, bool QuebrarLinha) = 0;
    virtual void Append(qint64 Value, bool QuebrarLinha) = 0;
    virtual void AppendDate(TDateTime Value, bool QuebrarLinha) = 0;
    virtual void AppendTime(TDateTime Value, bool QuebrarLinha) = 0;
    virtual void AppendDateTime(TDateTime Value, bool QuebrarLinha) = 0;
    virtual void AppendFmt(const QString& Fmt, std::initializer_list<TVarRec> Args) = 0;
    virtual void AppendLine(const QString& Value) = 0;
    virtual void AppendLineIfNotEmpty(const QString& Value) = 0;
    virtual void AppendLineFmt(const QString& Fmt, std::initializer_list<TVarRec> Args) = 0;
    virtual void Insert(const QString& Value, int Posicao) = 0;
    virtual void Delete(int Posicao, int Quantidade) = 0;
    virtual void DeleteRange(int De, int Ate) = 0;  // both ends included
    virtual QString Copy(int Posicao, int Quantidade) const = 0;
    virtual int Length() const = 0;
    virtual int Pos(const QString& Value) const = 0;  // 0 when absent
    virtual int PosEx(const QString& Value, int Offset) const = 0;
    virtual QString ToString() const = 0;
};
using IStringBuilderPtr = std::shared_ptr<IStringBuilder>;

class TStringBuilder : public IStringBuilder {
public:
    explicit TStringBuilder(const QString& Texto = QString());
    void Append(const QString& Value) override;
    void Append(double Value) override;
    void Append(Currency Value) override;
    void Append(int Value) override;
    void Append(qint64 Value) override;
    void AppendDate(TDateTime Value) override;
    void AppendTime(TDateTime Value) override;
    void AppendDateTime(TDateTime Value) override;
    void Append(const QString& Value, bool QuebrarLinha) override;
    void Append(double Value, bool QuebrarLinha) override;
    void Append(Currency Value, bool QuebrarLinha) override;
    void Append(int Value, bool QuebrarLinha) override;
    void Append(qint64 Value, bool QuebrarLinha) override;
    void AppendDate(TDateTime Value, bool QuebrarLinha) override;
    void AppendTime(TDateTime Value, bool QuebrarLinha) override;
    void AppendDateTime(TDateTime Value, bool QuebrarLinha) override;
    void AppendFmt(const QString& Fmt, std::initializer_list<TVarRec> Args) override;
    void AppendLine(const QString& Value) override;
    void AppendLineIfNotEmpty(const QString& Value) override;
    void AppendLineFmt(const QString& Fmt, std::initializer_list<TVarRec> Args) override;
    void Insert(const QString& Value, int Posicao) override;
    void Delete(int Posicao, int Quantidade) override;
    void DeleteRange(int De, int Ate) override;
    QString Copy(int Posicao, int Quantidade) const override;
    int Length() const override;
    int Pos(const QString& Value) const override;
    int PosEx(const QString& Value, int Offset) const override;
    QString ToString() const override;

private:
    void QuebraSe(bool QuebrarLinha);
    QString FTexto;
};

// Static class: MD5 digests as 32 upper-case hexadecimal digits.
class TCryptService {
public:
    TCryptService() = delete;
    // Every character outside 7-bit ASCII is hashed as "?": stored digests
    // were made that way, so it is part of the digest's definition.
    static QString MD5(const QString& Texto);
    // EFOpenError when the file can't be opened.
    static QString MD5Arquivo(const QString& NomeArquivo);
};
