// Delphi's DBClient unit: TClientDataSet, the in-memory dataset fed by a
// provider, by a data packet (Data) or by CreateDataSet from FieldDefs.
#pragma once

#include "DB.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <map>
#include <memory>

class QIODevice;
class TClientDataSet;

QD_DECLARE_EXCEPTION(EReconcileError, EUpdateError)

enum TReconcileAction { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };

// The rows of a result a provider has not handed over yet.
class TProviderRows {
public:
    virtual ~TProviderRows() = default;
    // Up to Count rows (every one left when Count < 0); More tells whether
    // rows remain after them.
    virtual TDataPacket Read(int Count, bool& More) = 0;
    // The whole result's rows as its source counts them; -1 when it cannot.
    virtual int CountRows() = 0;
};

// What a client dataset asks of its provider (the server half of MIDAS's
// IAppServer). TDataSetProvider implements it over a Firebird query.
class TCustomProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual TDataPacket GetData(const TParams& Params, const QString& CommandText = {}) = 0;
    // GetData's first Count rows, and in Rest what hands the others over
    // (null when there were no more). By default every row at once.
    virtual TDataPacket GetFirstRows(const TParams& Params, const QString& CommandText, int Count,
                                     std::unique_ptr<TProviderRows>& Rest) {
        Rest.reset();
        return GetData(Params, CommandText);
    }
    // Writes Source's change log; successful rows leave the log (a rollback of
    // the transaction that wrote them puts them back). Returns the error count.
    virtual int ApplyUpdates(TClientDataSet& Source, int MaxErrors) = 0;
    virtual void Execute(const TParams& Params, const QString& CommandText, QVariant& OwnerData) = 0;
    // The first error of the last ApplyUpdates (null when it had none), for
    // callers that raise instead of reconciling (TIBDatabase::ApplyUpdates).
    virtual std::exception_ptr FirstApplyError() const { return {}; }
};

// Closing drops the rows, as MIDAS did: without a provider, Open after Close
// raises "Missing data provider or data packet".
class TClientDataSet : public TDataSet {
    Q_OBJECT
public:
    explicit TClientDataSet(QObject* Owner = nullptr);
    ~TClientDataSet() override;

    TCustomProvider* Provider() const { return FProvider; }
    void SetProvider(TCustomProvider* Value) { FProvider = Value; }  // not owned
    QString CommandText() const { return FCommandText; }
    void SetCommandText(const QString& Value) { FCommandText = Value; }
    // Rows read from the provider at a time: the first packet on Open, the
    // next as a move passes the last row read or the grid scrolls there, the
    // rest when something needs them all (see DB.h). -1: every row on Open.
    // Takes effect at the next Open.
    int PacketRecords() const { return FPacketRecords; }
    void SetPacketRecords(int Value) { FPacketRecords = Value; }

    QVariant Data() const;                // a TDataPacket with the change log; Null when closed
    void SetData(const QVariant& Value);  // reopens on the packet; Null closes
    int ApplyUpdates(int MaxErrors);
    void Execute();        // the command through the provider; owner data to AfterExecute
    void CreateDataSet();  // from FieldDefs, else from the persistent data fields
    void EmptyDataSet();   // every row and the change log go
    // The rows with their nested rows and change log, in the binary format
    // of DataPacketFile.h. A pending edit is posted first (an untouched
    // insert goes, as CheckBrowseMode does). The file is replaced whole or
    // not at all, readable and writable by its owner only.
    void SaveToFile(const QString& FileName);
    void SaveToStream(QIODevice& Stream);
    // Reopens on the file's rows, logged changes logged again; a file that
    // cannot be read whole raises EDatabaseError and leaves the dataset as
    // it was.
    void LoadFromFile(const QString& FileName);
    void LoadFromStream(QIODevice& Stream);
    bool LogChanges() const { return FLogChanges; }
    void SetLogChanges(bool Value) { FLogChanges = Value; }
    // A second cursor on the same rows. Reset clears its filter, index and
    // master link; KeepSettings keeps its own; neither takes the source's.
    void CloneCursor(TClientDataSet& Source, bool Reset, bool KeepSettings = false);
    // A detail dataset owned by this one, bound to the ftDataSet field.
    TClientDataSet& NestedDataSet(const QString& FieldName);
    void AddIndex(const QString& Name, const QString& Fields, TIndexOptions Options = {},
                  const QString& DescFields = {}, const QString& CaseInsFields = {});

    std::function<void(TClientDataSet& DataSet, EReconcileError& E, TUpdateKind UpdateKind, TReconcileAction& Action)>
        OnReconcileError;
    std::function<void(QObject*Sender, QVariant&OwnerData)> BeforeExecute, AfterExecute;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    void InternalRefresh() override;
    bool InternalFetch(bool All) override;
    int InternalSourceCount() override;

private:
    TCustomProvider* FProvider = nullptr;
    QString FCommandText;
    int FPacketRecords = -1;
    TDataPacket FPacket;                                         // what the next Open loads
    std::unique_ptr<TProviderRows> FRest;                        // the provider's rows still to come
    TClientDataSet* FCloneSource = nullptr;                      // the next Open shares its rows
    std::map<QString, std::unique_ptr<TClientDataSet>> FNested;  // by upper-case field name
};
