#include "System.h"

Exception::Exception(const QString& Msg, int HelpContext)
    : FMessage(Msg), FHelpContext(HelpContext), FWhat(Msg.toUtf8()) {}

void Exception::SetMessage(const QString& Msg) {
    FMessage = Msg;
    FWhat = Msg.toUtf8();
}

const char* Exception::what() const noexcept { return FWhat.constData(); }

void Abort() { throw EAbort(QStringLiteral("Operation aborted")); }

void Assert(bool Condition, const QString& Msg) {
    if (!Condition) throw EAssertionFailed(Msg);
}
