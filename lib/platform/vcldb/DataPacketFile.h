// The binary file of a client dataset (TClientDataSet::SaveToFile and
// LoadFromFile): a data packet with its nested packets and change log, so a
// note typed but not saved survives the program. The file is a magic text, a
// version, the body's length, the body and the body's MD5: a file cut short
// or changed is refused whole before any row is read.
#pragma once

#include "DB.h"

#include <QByteArray>

namespace DataPacketFile {

// The whole file. EDatabaseError when a value cannot be written (a type the
// format does not know), naming the row and field.
QByteArray Write(const TDataPacket& Packet);
// EDatabaseError in Portuguese naming what is wrong, and where: the row and
// field, when the fault is in a row.
TDataPacket Read(const QByteArray& File);
// The body alone (no frame, no digest): what the fuzz target feeds, since
// random bytes never pass the digest.
QByteArray WriteBody(const TDataPacket& Packet);
TDataPacket ReadBody(const QByteArray& Body);

}  // namespace DataPacketFile
