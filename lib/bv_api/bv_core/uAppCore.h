// Core services every subsystem leans on: the core exception family and how an
// error reaches the user (uAppCoreExcecoes.h, Qt Core only), the named-value
// bundles and configurations.
#pragma once

#include "uAppCoreExcecoes.h"

#include <Classes.h>
#include <System.h>

#include <QByteArray>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <exception>
#include <memory>
#include <utility>

class QDomDocument;
class QJsonObject;

// ---- Named-value bundles ---------------------------------------------------

// Lines of key "=" value. The key is the trimmed text before the first "="
// (empty when there is none) and is compared without regard to case; the
// first matching line wins. Not sorted, repeated keys allowed.
class TztStringList : public TStringList {
public:
    using TStringList::TStringList;

    static QString KeyOfLine(const QString& Linha);
    static QString ValueOfLine(const QString& Linha);   // after the first "=", untrimmed
    // A line as an item SetDelimitedText reads back whole: quoted when it
    // holds the delimiter ";" or a control character, or starts with a quote.
    static QString QuotedItem(const QString& Linha);

    int IndexOfKey(const QString& Chave) const;
    // Replaces the first line of that key in place (new spelling of the key)
    // or appends key + "=" + value.
    void SetKeyValue(const QString& Chave, const QString& Valor);

    // Hides TStrings::SetDelimitedText: blanks belong to an item; control
    // characters (1..31) end an item and are skipped; an item that starts with
    // QuoteChar runs to the next lone quote ("" is one quote); a Delimiter at
    // the very end adds one empty item.
    void SetDelimitedText(const QString& Value);
};

class IBundle {
public:
    virtual ~IBundle() = default;
    // Getters without default raise EConvertError on an absent or malformed value.
    virtual int GetInteger(const QString& Chave) const = 0;
    virtual int GetIntegerDef(const QString& Chave, int Padrao) const = 0;
    virtual double GetFloat(const QString& Chave) const = 0;   // FormatSettings decimal separator
    virtual double GetFloatDef(const QString& Chave, double Padrao) const = 0;
    virtual bool GetBoolean(const QString& Chave) const = 0;   // True/False in any case, or a number
    virtual bool GetBooleanDef(const QString& Chave, bool Padrao) const = 0;
    virtual QString GetString(const QString& Chave) const = 0;  // trimmed; empty when absent
    // Padrao only when the key is absent; a present empty value reads empty.
    virtual QString GetStringDef(const QString& Chave, const QString& Padrao) const = 0;
    virtual QVariant GetVariant(const QString& Chave) const = 0;   // Null when absent
    virtual int ReadInteger(const QString& Chave, int Padrao) const = 0;
    virtual double ReadFloat(const QString& Chave, double Padrao) const = 0;
    virtual QString ReadString(const QString& Chave, const QString& Padrao) const = 0;
    virtual void SetInteger(const QString& Chave, int Valor) = 0;
    virtual void SetFloat(const QString& Chave, double Valor) = 0;
    virtual void SetBoolean(const QString& Chave, bool Valor) = 0;
    virtual void SetString(const QString& Chave, const QString& Valor) = 0;
    virtual void SetVariant(const QString& Chave, const QVariant& Valor) = 0;
    virtual void Remove(const QString& Chave) = 0;
    virtual void Clear() = 0;
    // Files and streams are cp1252 lines ended by CR LF.
    virtual void LoadFromFile(const QString& FileName) = 0;
    virtual void SaveToFile(const QString& FileName) const = 0;
    virtual void LoadFromStream(TStream& Stream) = 0;
    virtual void SaveToStream(TStream& Stream) const = 0;
    // Adds or overwrites key=value items separated by ";" (quoted items
    // allowed); a blank text changes nothing.
    virtual void SetParams(const QString& Texto) = 0;
    // Every line followed by CR LF; a line SetParams could not read back
    // whole is written as a quoted item, so SetParams(GetText()) keeps it.
    virtual QString GetText() const = 0;
    virtual int Count() const = 0;
    virtual bool Contains(const QString& Chave) const = 0;
    virtual QString KeyAt(int Indice) const = 0;   // EStringListError outside the list
    virtual void Assign(const IBundle& Origem) = 0;
    virtual void Merge(const IBundle& Origem) = 0;
};
using IBundlePtr = std::shared_ptr<IBundle>;

class IBundleXml {
public:
    virtual ~IBundleXml() = default;
    // One element per entry under a document element named after the class;
    // CR LF pairs of values are dropped, so the document body serialises to
    // one line (QDom puts a line feed after the XML declaration).
    virtual void SaveToXml(QDomDocument& Doc) const = 0;
    virtual void LoadFromXml(const QDomDocument& Doc) = 0;
};
using IBundleXmlPtr = std::shared_ptr<IBundleXml>;

class IBundleCloneable {
public:
    virtual ~IBundleCloneable() = default;
    virtual IBundlePtr Clone() const = 0;   // always a plain TBundle
};
using IBundleCloneablePtr = std::shared_ptr<IBundleCloneable>;

class IConfiguration;
using IConfigurationPtr = std::shared_ptr<IConfiguration>;

class IConfiguration : public virtual IBundle, public virtual IBundleCloneable {
public:
    // A view of the keys that begin with Prefix + "."; it keeps this
    // configuration alive.
    virtual IConfigurationPtr Subset(const QString& Prefix) = 0;
};

// Every operation takes the bundle's own recursive lock, so one bundle may be
// shared between threads. Listing keys while another thread writes still
// needs the caller's own ordering: indexes move between calls.
class TBundle : public virtual IBundle, public IBundleXml, public virtual IBundleCloneable {
public:
    TBundle() = default;
    TBundle(const TBundle&) = delete;
    TBundle& operator=(const TBundle&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TBundle"); }

    int GetInteger(const QString& Chave) const override;
    int GetIntegerDef(const QString& Chave, int Padrao) const override;
    double GetFloat(const QString& Chave) const override;
    double GetFloatDef(const QString& Chave, double Padrao) const override;
    bool GetBoolean(const QString& Chave) const override;
    bool GetBooleanDef(const QString& Chave, bool Padrao) const override;
    QString GetString(const QString& Chave) const override;
    QString GetStringDef(const QString& Chave, const QString& Padrao) const override;
    QVariant GetVariant(const QString& Chave) const override;
    int ReadInteger(const QString& Chave, int Padrao) const override;
    double ReadFloat(const QString& Chave, double Padrao) const override;
    QString ReadString(const QString& Chave, const QString& Padrao) const override;
    void SetInteger(const QString& Chave, int Valor) override;
    void SetFloat(const QString& Chave, double Valor) override;
    void SetBoolean(const QString& Chave, bool Valor) override;
    void SetString(const QString& Chave, const QString& Valor) override;
    // Stored as Base64 on one line: Unassigned raises "Variant não atribuída.
    // Impossível serializar", an unsupported type "Invalid streamed variant type".
    void SetVariant(const QString& Chave, const QVariant& Valor) override;
    void Remove(const QString& Chave) override;
    void Clear() override;
    void LoadFromFile(const QString& FileName) override;   // EFOpenError leaves the entries as they were
    void SaveToFile(const QString& FileName) const override;
    void LoadFromStream(TStream& Stream) override;
    void SaveToStream(TStream& Stream) const override;
    void SetParams(const QString& Texto) override;
    QString GetText() const override;
    int Count() const override;
    bool Contains(const QString& Chave) const override;
    QString KeyAt(int Indice) const override;
    // Takes this bundle's lock, then the source's.
    void Assign(const IBundle& Origem) override;
    // Copies the source's entries (keys trimmed, values as stored) under the
    // source's lock, then sets them under this bundle's lock.
    void Merge(const IBundle& Origem) override;
    void SaveToXml(QDomDocument& Doc) const override;
    void LoadFromXml(const QDomDocument& Doc) override;
    IBundlePtr Clone() const override;

protected:
    // The lines as SaveToStream writes them, and how loaded lines land here:
    // a bundle replaces its entries, a subset sets them in its parent.
    virtual QStringList Lines() const;
    virtual void LoadLines(const QStringList& Linhas);
    // Parses SetParams' text and sets each item through SetString.
    void ApplyParams(const QString& Texto);

private:
    static QStringList LinesOf(const IBundle& Origem);
    QString RawValue(const QString& Chave, bool& Achou) const;

    TztStringList FEntries;
    mutable QRecursiveMutex FLock;
};

// Create with std::make_shared: Subset hands the configuration out as parent.
class TConfiguration : public TBundle, public IConfiguration, public std::enable_shared_from_this<TConfiguration> {
public:
    QString ClassName() const override { return QStringLiteral("TConfiguration"); }
    IConfigurationPtr Subset(const QString& Prefix) override;
};

// The keys of Parent that begin with Prefix + ".", addressed without it
// ("appender" + "FileName" is "appender.FileName"). Has no lock of its own:
// each forwarded call takes the parent's. Variant values are the exception:
// they stay in the subset's own store.
class TSubsetConfiguration : public TConfiguration {
public:
    TSubsetConfiguration(IConfigurationPtr Parent, const QString& Prefix);

    QString ClassName() const override { return QStringLiteral("TSubsetConfiguration"); }

    // Prefix + "." + Chave; an empty Chave is the Prefix alone.
    QString GetParentKey(const QString& Chave) const;
    // EArgumentoInvalido when ChavePai does not begin with the Prefix.
    QString GetChildKey(const QString& ChavePai) const;

    int GetInteger(const QString& Chave) const override;
    int GetIntegerDef(const QString& Chave, int Padrao) const override;
    double GetFloat(const QString& Chave) const override;
    double GetFloatDef(const QString& Chave, double Padrao) const override;
    bool GetBoolean(const QString& Chave) const override;
    bool GetBooleanDef(const QString& Chave, bool Padrao) const override;
    QString GetString(const QString& Chave) const override;
    QString GetStringDef(const QString& Chave, const QString& Padrao) const override;
    int ReadInteger(const QString& Chave, int Padrao) const override;
    double ReadFloat(const QString& Chave, double Padrao) const override;
    QString ReadString(const QString& Chave, const QString& Padrao) const override;
    void SetInteger(const QString& Chave, int Valor) override;
    void SetFloat(const QString& Chave, double Valor) override;
    void SetBoolean(const QString& Chave, bool Valor) override;
    void SetString(const QString& Chave, const QString& Valor) override;
    void Remove(const QString& Chave) override;
    // Removes the parent keys that begin with Prefix + "." in this exact case.
    void Clear() override;
    void SetParams(const QString& Texto) override;
    // Parent keys beginning with Prefix + "." in this exact case...
    int Count() const override;
    bool Contains(const QString& Chave) const override;
    // ...while KeyAt matches the prefix without regard to case; past the last
    // match it returns the empty text.
    QString KeyAt(int Indice) const override;

protected:
    QStringList Lines() const override;
    void LoadLines(const QStringList& Linhas) override;

private:
    bool StartsWithPrefix(const QString& ChavePai, Qt::CaseSensitivity Cs) const;

    IConfigurationPtr FParent;
    QString FPrefix;
    QString FSeparator = QStringLiteral(".");
};

// How a variant is written into a bundle: a 16-bit Delphi type code and the
// value, little-endian; arrays (QVariantList, QStringList) carry a 32-bit
// count. Null is the empty text.
class TVarSerialization {
public:
    TVarSerialization() = delete;
    static QByteArray Serialize(const QVariant& V);
    // Arrays come back with bounds from 0; a string array as a QStringList.
    // A truncated text, arrays nested deeper than 32 levels or a text over
    // 4 MiB raise EReadError (Serialize refuses the same with EWriteError).
    static QVariant Deserialize(const QByteArray& Texto);
};

// ---- Objects serialised to JSON --------------------------------------------

// Writes the object's fields into a JSON object the caller supplies and reads
// them back from one. Interfaces that extend it derive from it virtually, so
// a class implementing several of them holds one.
class IJSONSerializable {
public:
    virtual ~IJSONSerializable() = default;
    virtual void ToJSON(QJsonObject& Json) const = 0;
    virtual void FromJSON(const QJsonObject& Json) = 0;
};
using IJSONSerializablePtr = std::shared_ptr<IJSONSerializable>;

// Held through std::shared_ptr and freed with its last reference; nothing to
// write or read at this level.
class TJSONSerializable : public virtual IJSONSerializable {
public:
    void ToJSON(QJsonObject& Json) const override {}
    void FromJSON(const QJsonObject& Json) override {}

    // Delphi's virtual constructor: the plain constructor (with Argumentos),
    // then FromJSON. A class that must prepare itself before its fields are
    // read does so in its constructor.
    template <class T, class... TArgs>
    static std::shared_ptr<T> CreateFromJSON(const QJsonObject& Json, TArgs&&... Argumentos) {
        auto Objeto = std::make_shared<T>(std::forward<TArgs>(Argumentos)...);
        Objeto->FromJSON(Json);
        return Objeto;
    }
};

// The rest of the unit lives in topic files; including uAppCore.h gives the
// whole unit, as "uses uAppCore" did.
#include "uAppCoreCFOP.h"
#include "uAppCoreCampos.h"
#include "uAppCoreLogger.h"
#include "uAppCorePermissoes.h"
#include "uAppCoreSQL.h"
#include "uAppCoreSistema.h"
#include "uAppCoreString.h"
#include "uAppCoreValidadores.h"
#include "uAppCoreValores.h"
