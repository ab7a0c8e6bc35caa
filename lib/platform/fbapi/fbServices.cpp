// Backups through the service manager, with the engine's verbose report.
#include "fbapi.h"

#include "fbinternal.h"

#include <QFile>
#include <QScopeGuard>

using namespace Firebird;

namespace fbServices_impl {

QByteArray ServiceName(const QString& Server) {
    return Server.trimmed().isEmpty() ? QByteArray("service_mgr")
                                      : (Server.trimmed() + QStringLiteral(":service_mgr")).toUtf8();
}

QByteArray PathFor(const fb::ServiceParams& Params, const QString& Path) {
    return Params.server.trimmed().isEmpty() ? QFile::encodeName(Path) : Path.toUtf8();
}

}  // namespace fbServices_impl

namespace fb {

namespace detail {

QByteArray ServiceAttachSpb(const ServiceParams& Params) {
    return Call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* spb = Util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        auto cleanup = qScopeGuard([&] { spb->dispose(); });
        if (!Params.user.isEmpty()) spb->insertString(st, isc_spb_user_name, Params.user.toUtf8().constData());
        if (!Params.password.isEmpty()) spb->insertString(st, isc_spb_password, Params.password.toUtf8().constData());
        // A server is reached over the wire, where the login and the whole
        // backup travel: ask for encryption whatever the client's
        // firebird.conf says, as database attachments do.
        if (!Params.server.trimmed().isEmpty()) spb->insertString(st, isc_spb_config, "WireCrypt = Enabled");
        return QByteArray(reinterpret_cast<const char*>(spb->getBuffer(st)), qsizetype(spb->getBufferLength(st)));
    });
}

}  // namespace detail

void Services::Backup(const ServiceParams& Params, const QString& Database, const QString& File,
                      std::function<void(const QString& Line)> Verbose) {
    const QByteArray attach = detail::ServiceAttachSpb(Params);
    detail::Call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* start = nullptr;
        IProvider* provider = detail::Master()->getDispatcher();
        IService* svc = nullptr;
        auto cleanup = qScopeGuard([&] {
            if (svc) svc->release();
            provider->release();
            if (start) start->dispose();
        });
        svc = provider->attachServiceManager(st, fbServices_impl::ServiceName(Params.server).constData(),
                                             unsigned(attach.size()),
                                             reinterpret_cast<const unsigned char*>(attach.constData()));

        start = detail::Util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0);
        start->insertTag(st, isc_action_svc_backup);
        start->insertString(st, isc_spb_dbname, fbServices_impl::PathFor(Params, Database).constData());
        start->insertString(st, isc_spb_bkp_file, fbServices_impl::PathFor(Params, File).constData());
        start->insertTag(st, isc_spb_verbose);
        svc->start(st, start->getBufferLength(st), start->getBuffer(st));

        const unsigned char items[] = {isc_info_svc_line};
        unsigned char buffer[16384];
        for (bool more = true; more;) {
            svc->query(st, 0, nullptr, sizeof items, items, sizeof buffer, buffer);
            const unsigned char* p = buffer;
            const unsigned char* end = buffer + sizeof buffer;
            more = false;
            while (p < end && *p != isc_info_end) {
                const unsigned char item = *p++;
                if (item != isc_info_svc_line || p + 2 > end) break;
                const auto len = unsigned(isc_portable_integer(p, 2));
                p += 2;
                if (len == 0 || p + len > end) break;
                more = true;  // an empty line is the end of the report
                if (Verbose) Verbose(detail::DecodeText(QByteArrayView(reinterpret_cast<const char*>(p), len)));
                p += len;
            }
        }
        svc->detach(st);
        svc = nullptr;
    });
}

}  // namespace fb
