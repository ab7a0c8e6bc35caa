// Base64 with the standard alphabet and "=" padding.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// LineBreaks: a CR LF after every 76 output characters (and at the very end),
// the MIME form the old program wrote.
QByteArray EncodeBase64(QByteArrayView Data, bool LineBreaks = false);
// Every character outside the alphabet (line breaks included) is ignored.
QByteArray DecodeBase64(QByteArrayView Text);
