// What the wrapper's sources share: the engine's headers, a per-thread status
// object and the date and text conversions. Not for use outside lib/platform/fbapi.
#pragma once

#include "fbapi.h"

#include <Cp1252.h>

#include <firebird/Interface.h>

namespace fb::detail {

Firebird::IMaster* Master();
Firebird::IUtil* Util();

// The attachment parameter block Attachment::Open sends (Create adds its own
// items to it).
QByteArray AttachmentDpb(const ConnectParams& Params);
// The service manager's attachment block Services sends.
QByteArray ServiceAttachSpb(const ServiceParams& Params);

// Bumped whenever a transaction of this process that changed the database's
// structure commits: every attachment then forgets the statements and column
// lists it had prepared before, which still run as the structure was (a
// trigger created afterwards, say, would not fire for them).
quint64 MetadataGeneration();
void MetadataChanged();

// This thread's status object, cleared before each call.
Firebird::ThrowStatusWrapper* ThreadStatus();

// Runs F with this thread's status wrapper and turns the engine's exception
// into fb::Error.
template <class F>
auto Call(F&& f) -> decltype(f(static_cast<Firebird::ThrowStatusWrapper*>(nullptr))) {
    Firebird::ThrowStatusWrapper* status = ThreadStatus();
    try {
        return f(status);
    } catch (const Firebird::FbException& e) {
        throw Error(e.getStatus()->getErrors());
    }
}

// Like Call, for clean-up paths: an engine error is reported as false.
template <class F>
bool TryCall(F&& f) noexcept {
    try {
        Call(std::forward<F>(f));
        return true;
    } catch (...) {
        return false;
    }
}

QByteArray EncodeText(QStringView Text, const QString& Where);  // cp1252; unrepresentable → '?' with a warning
inline QString DecodeText(QByteArrayView Bytes) { return Cp1252::Decode(Bytes); }

// TDateTime (days since 1899-12-30) ↔ ISC_DATE (days since 1858-11-17) and
// ISC_TIME (1/10 000 s since midnight), rounded to the engine's resolution.
void ToIsc(TDateTime Value, ISC_DATE& Date, ISC_TIME& Time);
TDateTime FromIsc(ISC_DATE Date, ISC_TIME Time);

BlobId ToBlobId(const ISC_QUAD& Quad);
ISC_QUAD ToQuad(BlobId Id);

}  // namespace fb::detail
