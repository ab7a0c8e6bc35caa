// The base of the importers of line-oriented text files: record layouts,
// per-line checks with their messages, conversion of a line into typed
// values, insert statements from a loaded record, and the driver that reads a
// file through a chain of states and writes every error beside the input.
// Concrete record types, states and strategies live with their importers.
#pragma once

#include "uAppCore.h"

#include <Classes.h>
#include <SysUtils.h>

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class IFileImporter;
class IImportableItem;
class IImportState;
class IImportStrategy;
using IFileImporterPtr = std::shared_ptr<IFileImporter>;
using IImportableItemPtr = std::shared_ptr<IImportableItem>;
using IImportStatePtr = std::shared_ptr<IImportState>;
using IImportStrategyPtr = std::shared_ptr<IImportStrategy>;

// Codes of TDataExchangeItemField::Tipo, as the layouts give them.
enum TTipoCampoImportacao : Byte {
    tciTexto = 1,
    tciSmallInt = 2,  // digits, -32767..32767
    tciInteger = 3,   // digits, -2147483647..2147483647
    tciWord = 4,      // digits, 0..65535
    tciSimNao = 5,    // "S" or "N"
    tciFloat = 6,
    tciCurrency = 7,
    tciNumero = 8,    // no size by type: one must be given
    tciData = 9,      // AAAAMMDD
    tciHora = 10,     // HHMMSS
    tciDataHora = 11  // AAAAMMDDHHMMSS
};

// An extra check of a field's text; false rejects the line with Mensagem.
using TValidadorCampoImportacao = std::function<bool(IFileImporter& Importer, const QString& Texto, QString& Mensagem)>;

class TDataExchangeItemField {
public:
    TDataExchangeItemField(const QString& Nome, const QString& Descricao, Byte Tipo, int Tamanho, bool Obrigatorio,
                           const QVariant& Padrao, QChar SeparadorDecimal);
    // Both with "." as decimal separator; the second without a default.
    TDataExchangeItemField(const QString& Nome, const QString& Descricao, Byte Tipo, int Tamanho, bool Obrigatorio,
                           const QVariant& Padrao, TValidadorCampoImportacao Validador);
    TDataExchangeItemField(const QString& Nome, const QString& Descricao, Byte Tipo, int Tamanho, bool Obrigatorio,
                           TValidadorCampoImportacao Validador);
    // "." as decimal separator, no default.
    static std::unique_ptr<TDataExchangeItemField> CreateComTamanho(const QString& Nome, const QString& Descricao,
                                                                    Byte Tipo, int Tamanho, bool Obrigatorio);
    // The size the type allows (TamanhoPorTipo), no default.
    static std::unique_ptr<TDataExchangeItemField> CreatePorTipo(const QString& Nome, const QString& Descricao,
                                                                 Byte Tipo, bool Obrigatorio, QChar SeparadorDecimal);
    static int TamanhoPorTipo(Byte Tipo);

    // Null until a line is loaded; an empty number or date keeps the last one.
    QVariant Valor() const { return FValor; }
    void SetValor(const QVariant& Value) { FValor = Value; }
    bool Obrigatorio() const { return FObrigatorio; }
    void SetObrigatorio(bool Value) { FObrigatorio = Value; }
    Byte Tipo() const { return FTipo; }
    void SetTipo(Byte Value) { FTipo = Value; }
    QString Descricao() const { return FDescricao; }
    void SetDescricao(const QString& Value) { FDescricao = Value; }
    QString Nome() const { return FNome; }
    void SetNome(const QString& Value) { FNome = Value; }
    int Tamanho() const { return FTamanho; }
    void SetTamanho(int Value) { FTamanho = Value; }
    TValidadorCampoImportacao Validador() const { return FValidador; }
    void SetValidador(TValidadorCampoImportacao Value) { FValidador = std::move(Value); }
    // Written to SQL when the text is empty; Null: none.
    QVariant Padrao() const { return FPadrao; }
    void SetPadrao(const QVariant& Value) { FPadrao = Value; }
    // Per-field options: "ignore_on_sql_gen" leaves the field out of
    // GerarInsert. Made on first use: a large file loads many fields.
    IConfiguration& Config() const;
    QChar SeparadorDecimal() const { return FSeparadorDecimal; }
    // The name messages show: Descricao, or Nome when Descricao is blank.
    QString NomeExibicao() const;

private:
    QVariant FValor;
    bool FObrigatorio;
    Byte FTipo;
    QString FDescricao;
    QString FNome;
    int FTamanho;
    TValidadorCampoImportacao FValidador;
    QVariant FPadrao;
    mutable IConfigurationPtr FConfig;
    QChar FSeparadorDecimal;
};

class TDataExchangeItemFields {
public:
    TDataExchangeItemField& Add(std::unique_ptr<TDataExchangeItemField> Campo);
    int Count() const { return int(FItems.size()); }
    TDataExchangeItemField& operator[](int Index) const;  // EListError outside the list
    // Names compared without case; when several match, the last one wins.
    // None: Exception "Campo '%s' não encontrado".
    TDataExchangeItemField& FieldByName(const QString& Nome) const;

private:
    std::vector<std::unique_ptr<TDataExchangeItemField>> FItems;
};

class IImportableItem {
public:
    virtual ~IImportableItem() = default;
    virtual TDataExchangeItemFields& GetFields() = 0;
    // Logs every problem of the line through Importer.LogError; false when any.
    virtual bool Validar(const QString& Linha, IFileImporter& Importer) = 0;
    // Converts the line into the fields' Valor; a text that does not convert
    // raises uAppCore::EValidationError.
    virtual void Carregar(const QString& Linha) = 0;
    // "NomeTabela" names the table of GerarInsert; "type" gets the record
    // code of the last loaded line.
    virtual TStringList& GetPropriedades() = 0;
    virtual QString GetDescricao() const = 0;
    virtual QString GetNome() const = 0;
};

// One record type of a file.
class TImportableItem : public IImportableItem {
public:
    TImportableItem();  // "." as decimal separator
    explicit TImportableItem(QChar SeparadorDecimal);

    // The texts of the line's fields, empty ones kept.
    virtual QStringList SplitFields(const QString& Linha) const = 0;
    bool Validar(const QString& Linha, IFileImporter& Importer) override;
    void Carregar(const QString& Linha) override;

    TDataExchangeItemFields& GetFields() override { return FFields; }
    TStringList& GetPropriedades() override { return FPropriedades; }
    QString GetDescricao() const override { return FDescricao; }
    void SetDescricao(const QString& Value) { FDescricao = Value; }
    QString GetNome() const override { return FNome; }
    void SetNome(const QString& Value) { FNome = Value; }
    QChar SeparadorDecimal() const { return FSeparadorDecimal; }

private:
    void ValidarCampo(const TDataExchangeItemField& Campo, int Posicao, const QString& Texto, IFileImporter& Importer,
                      bool& Valido) const;

    TDataExchangeItemFields FFields;
    TStringList FPropriedades;
    QString FDescricao;
    QString FNome;
    QChar FSeparadorDecimal;
};

// A line that starts with its record code: the first piece is not a field.
class TDelimitedImportableItem : public TImportableItem {
public:
    explicit TDelimitedImportableItem(QChar Delimitador, QChar SeparadorDecimal = u'.');
    QStringList SplitFields(const QString& Linha) const override;
    QChar Delimitador() const { return FDelimitador; }
    void SetDelimitador(QChar Value) { FDelimitador = Value; }

protected:
    // Every piece of the line, the delimiter taken literally.
    QStringList Pecas(const QString& Linha) const;

private:
    QChar FDelimitador;
};

// A line without record code: every piece is a field.
class TDelimitedImportableItemNoRecName : public TDelimitedImportableItem {
public:
    using TDelimitedImportableItem::TDelimitedImportableItem;
    QStringList SplitFields(const QString& Linha) const override;
};

class TPipeDelimitedImportableItem : public TDelimitedImportableItem {
public:
    explicit TPipeDelimitedImportableItem(QChar SeparadorDecimal = u'.');
};

class TImportableItemList {
public:
    int Add(IImportableItemPtr Item);
    int Count() const { return int(FItems.size()); }
    IImportableItemPtr GetItem(int Index) const;  // EListError outside the list
    IImportableItemPtr First() const;             // none when empty
    IImportableItemPtr Last() const;
    int IndexOf(const IImportableItemPtr& Item) const;
    void Insert(int Index, IImportableItemPtr Item);
    void Put(int Index, IImportableItemPtr Item);
    int Remove(const IImportableItemPtr& Item);  // the removed index, or -1

private:
    QList<IImportableItemPtr> FItems;
};

using TFileImporterProgressEvent = std::function<void(IFileImporter& Sender, int Posicao, int Total)>;

class IFileImporter {
public:
    virtual ~IFileImporter() = default;
    virtual TFileImporterProgressEvent GetOnProgress() const = 0;
    virtual void SetOnProgress(TFileImporterProgressEvent Value) = 0;
    // One line of the error file for the line being read.
    virtual void LogError(const QString& Msg) = 0;
    virtual QString GetFileName() const = 0;
    virtual int GetLineNumber() const = 0;
    // False when the file has errors (they are in its ".err" file).
    virtual bool Execute(const QString& Arquivo, bool SomenteValidar) = 0;
    virtual void DoProgress(int Posicao, int Total) = 0;
};

class IImportState {
public:
    virtual ~IImportState() = default;
    // The state for the next line, or none to stop reading (the file's
    // record sequence is wrong).
    virtual IImportStatePtr ProcessarLinha(const QString& Linha) = 0;
};

class IImportStrategy {
public:
    virtual ~IImportStrategy() = default;
    // Writes what the states collected.
    virtual void Import(IFileImporter& Importer) = 0;
};

class TFileImporter : public IFileImporter {
public:
    explicit TFileImporter(IImportStrategyPtr Estrategia);

    IImportStrategyPtr Estrategia() const { return FEstrategia; }
    int LineNumber() const { return FLineNumber; }
    const TStringList& Erros() const { return FErros; }
    QString FileName() const { return FFileName; }
    // Where the errors of Arquivo go: its name with the extension ".err".
    static QString ArquivoErros(const QString& Arquivo);

    TFileImporterProgressEvent GetOnProgress() const override { return FOnProgress; }
    void SetOnProgress(TFileImporterProgressEvent Value) override { FOnProgress = std::move(Value); }
    void LogError(const QString& Msg) override;
    QString GetFileName() const override { return FFileName; }
    int GetLineNumber() const override { return FLineNumber; }
    void DoProgress(int Posicao, int Total) override;

protected:
    // Reads Arquivo line by line from EstadoInicial; writes the error file
    // when any line failed, else runs the strategy unless SomenteValidar.
    // A line whose state raises uAppCore::EValidationError is an error line
    // too; messages quote at most 100 characters of a bad value. A file that
    // can't be opened or read raises EInOutError; a line over 64 KiB (line
    // end not counted) stops the reading with an Exception naming its number.
    bool _Execute(const QString& Arquivo, IImportStatePtr EstadoInicial, bool SomenteValidar);
    // Work list of the concrete importers.
    TStringList& Lista() { return FLista; }

private:
    // True when every line was read; false when a state stopped the reading.
    bool LerLinhas(const QString& Arquivo, IImportStatePtr Estado);

    IImportStrategyPtr FEstrategia;
    TStringList FLista;
    int FLineNumber = 0;
    TStringList FErros;
    QString FFileName;
    TFileImporterProgressEvent FOnProgress;
};

class TImporterSQLCommandGenerator {
public:
    TImporterSQLCommandGenerator() = delete;
    // "insert into <NomeTabela> (<columns>)" CR LF "values" CR LF "(<values>);"
    // over the fields not marked "ignore_on_sql_gen". Every text, the
    // defaults included, is quoted with inner quotes doubled; numbers use ".".
    // Table and column names must be plain identifiers (EArgumentoInvalido).
    static QString GerarInsert(IImportableItem& Item);
};
