#include "DBClient.h"

#include "DataPacketFile.h"

#include <QFile>
#include <QSaveFile>

namespace DBClient_impl {
const char* const SNoDataProvider = "Missing data provider or data packet";
const char* const SNoFieldDefs = "No fields defined. Cannot create dataset";
const char* const SRefreshError = "Must apply updates before refreshing data";
}  // namespace DBClient_impl

TClientDataSet::TClientDataSet(QObject* Owner) : TDataSet(Owner) {}

TClientDataSet::~TClientDataSet() {
    // Nested datasets go first: they are cursors on this dataset's rows.
    FNested.clear();
}

void TClientDataSet::InternalOpen() {
    using namespace DBClient_impl;
    if (DataSetField()) {
        TDataSet::InternalOpen();
        return;
    }
    if (FCloneSource) {
        TClientDataSet* source = std::exchange(FCloneSource, nullptr);
        ShareStore(*source);
        return;
    }
    FRest.reset();
    if (FProvider) {
        if (FPacketRecords > 0)
            FPacket = FProvider->GetFirstRows(Params(), FCommandText, FPacketRecords, FRest);
        else
            FPacket = FProvider->GetData(Params(), FCommandText);
    }
    if (FPacket.IsNull()) DatabaseError(QString::fromUtf8(SNoDataProvider), this);
    LoadFromPacket(std::exchange(FPacket, TDataPacket()));
    SetMoreRows(bool(FRest));
}

void TClientDataSet::InternalClose() {
    FPacket = TDataPacket();
    FCloneSource = nullptr;
    FRest.reset();
}

bool TClientDataSet::InternalFetch(bool All) {
    if (!FRest) return false;
    bool more = false;
    const TDataPacket packet = FRest->Read(All ? -1 : std::max(FPacketRecords, 1), more);
    AppendPacket(packet);
    if (!more) FRest.reset();
    return more;
}

int TClientDataSet::InternalSourceCount() { return FRest ? FRest->CountRows() : -1; }

void TClientDataSet::InternalRefresh() {
    using namespace DBClient_impl;
    if (!FProvider || DataSetField()) {
        TDataSet::InternalRefresh();
        return;
    }
    if (ChangeCount() > 0) DatabaseError(QString::fromUtf8(SRefreshError), this);
    // Positions are kept across a refresh, so it reads every row.
    const TDataPacket packet = FProvider->GetData(Params(), FCommandText);
    FRest.reset();
    SetMoreRows(false);
    ReloadFromPacket(packet);
}

QVariant TClientDataSet::Data() const {
    if (Active()) return SaveToPacket().ToVariant();
    return FPacket.IsNull() ? QVariant() : FPacket.ToVariant();
}

void TClientDataSet::SetData(const QVariant& Value) {
    const TDataPacket packet = TDataPacket::FromVariant(Value);
    Close();
    FPacket = packet;
    if (!packet.IsNull()) Open();
}

int TClientDataSet::ApplyUpdates(int MaxErrors) {
    CheckActive();
    CheckBrowseMode();
    if (!FProvider) DatabaseError(QString::fromUtf8(DBClient_impl::SNoDataProvider), this);
    return FProvider->ApplyUpdates(*this, MaxErrors);
}

void TClientDataSet::Execute() {
    if (!FProvider) DatabaseError(QString::fromUtf8(DBClient_impl::SNoDataProvider), this);
    QVariant ownerData;
    if (BeforeExecute) BeforeExecute(this, ownerData);
    FProvider->Execute(Params(), FCommandText, ownerData);
    if (AfterExecute) AfterExecute(this, ownerData);
}

void TClientDataSet::CreateDataSet() {
    CheckInactive();
    TFieldDefs defs = FieldDefs();
    if (defs.Count() == 0)
        for (const auto& f : Fields())
            if (f->FieldKind() == fkData) {
                TFieldDef& d = defs.Add(f->FieldName(), f->DataType(), f->Size(), f->Required());
                d.SetPrecision(f->Precision());
            }
    if (defs.Count() == 0) DatabaseError(QString::fromUtf8(DBClient_impl::SNoFieldDefs), this);
    FPacket = TDataPacket(defs, {});
    Open();
}

void TClientDataSet::EmptyDataSet() {
    CheckActive();
    Cancel();
    FRest.reset();
    SetMoreRows(false);
    EmptyStore();
}

void TClientDataSet::CloneCursor(TClientDataSet& Source, bool Reset, bool KeepSettings) {
    Source.CheckActive();
    Close();
    if (Reset) {
        SetFiltered(false);
        OnFilterRecord = nullptr;
        SetIndexFieldNames({});
        SetMasterSource(nullptr, {});
        SetReadOnly(false);
    } else if (!KeepSettings) {
        OnFilterRecord = Source.OnFilterRecord;
        SetFiltered(Source.Filtered());
        IndexDefs() = Source.IndexDefs();
        if (!Source.IndexName().isEmpty())
            SetIndexName(Source.IndexName());
        else
            SetIndexFieldNames(Source.IndexFieldNames());
        SetReadOnly(Source.ReadOnly());
        if (Source.MasterSource()) SetMasterSource(Source.MasterSource(), Source.MasterFields());
    }
    SetLogChanges(Source.LogChanges());
    FOpenPosition = Source.GetBookmark();
    if (Source.DataSetField()) {
        // A clone of a nested dataset follows the parent row like its source.
        SetDataSetField(Source.DataSetField());
        if (!Active()) Open();
        return;
    }
    FCloneSource = &Source;
    Open();
}

TClientDataSet& TClientDataSet::NestedDataSet(const QString& FieldName) {
    const QString key = FieldName.toUpper();
    auto it = FNested.find(key);
    if (it != FNested.end()) return *it->second;
    TField& field = FieldByName(FieldName);
    auto nested = std::make_unique<TClientDataSet>();
    nested->setObjectName(objectName() + FieldName);
    nested->SetDataSetField(&field);
    return *FNested.emplace(key, std::move(nested)).first->second;
}

void TClientDataSet::AddIndex(const QString& Name, const QString& Fields, TIndexOptions Options,
                              const QString& DescFields, const QString& CaseInsFields) {
    TIndexDef& d = IndexDefs().Add(Name, Fields, Options);
    d.SetDescFields(DescFields);
    d.SetCaseInsFields(CaseInsFields);
}

void TClientDataSet::SaveToStream(QIODevice& Stream) {
    CheckActive();
    CheckBrowseMode();
    const QByteArray bytes = DataPacketFile::Write(SaveToPacket());
    if (Stream.write(bytes) != bytes.size())
        DatabaseError(QStringLiteral("Não foi possível gravar os dados: %1").arg(Stream.errorString()), this);
}

void TClientDataSet::SaveToFile(const QString& FileName) {
    CheckActive();
    CheckBrowseMode();
    const QByteArray bytes = DataPacketFile::Write(SaveToPacket());
    // Written beside and renamed over: a process killed halfway leaves the
    // previous file whole.
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly))
        DatabaseError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(FileName, f.errorString()), this);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (f.write(bytes) != bytes.size() || !f.commit())
        DatabaseError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(FileName, f.errorString()), this);
    QFile::setPermissions(FileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TClientDataSet::LoadFromStream(QIODevice& Stream) {
    const TDataPacket packet = DataPacketFile::Read(Stream.readAll());
    SetData(packet.ToVariant());
}

void TClientDataSet::LoadFromFile(const QString& FileName) {
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        DatabaseError(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(FileName, f.errorString()), this);
    LoadFromStream(f);
}
