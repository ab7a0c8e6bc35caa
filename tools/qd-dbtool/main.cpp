// qd-dbtool create <path> --schema <dir> [--demo <dir>] [--user U] [--password P]
//
// Creates a database from the schema scripts (and the demo data), then stamps
// TABPARAM with the program's version, which the start-up compares with its own.
#include <fbScript.h>
#include <fbapi.h>

#include <QString>
#include <QStringList>

#include <cstdio>

namespace main_impl {

constexpr int VerMajor = QD_VER_MAJOR;
constexpr int VerMinor = QD_VER_MINOR;
constexpr int VerBuild = QD_VER_BUILD;

const char* const Usage =
    "usage: qd-dbtool create <path> --schema <dir> [--demo <dir>] [--user U] [--password P]\n"
    "  <path>  a local file (embedded engine) or server:path\n"
    "  --user  the login that will own the database (default QUINDORA)\n";

void Print(FILE* Stream, const QString& Text) { std::fputs((Text + u'\n').toLocal8Bit().constData(), Stream); }

void StampVersion(fb::Attachment& Att) {
    auto tra = Att.Start();
    const fb::ParamValues versao{{"ver_major", VerMajor}, {"ver_minor", VerMinor}, {"ver_build", VerBuild}};
    const qint64 rows =
        Att.Prepare(*tra, "update TABPARAM set ver_major = :ver_major, ver_minor = :ver_minor, ver_build = :ver_build")
            ->Execute(*tra, versao);
    if (rows == 0)
        Att.Prepare(
               *tra,
               "insert into TABPARAM (ver_major, ver_minor, ver_build) values (:ver_major, :ver_minor, :ver_build)")
            ->Execute(*tra, versao);
    tra->Commit();
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    if (args.size() < 2 || args[0] != QLatin1String("create")) {
        std::fputs(Usage, stderr);
        return 2;
    }
    fb::ConnectParams params;
    params.database = args[1];
    params.user = QStringLiteral("QUINDORA");
    QStringList folders;
    QString demo;
    for (int i = 2; i < args.size(); ++i) {
        const QString& opt = args[i];
        if (i + 1 >= args.size()) {
            Print(stderr, QStringLiteral("qd-dbtool: %1 needs a value").arg(opt));
            std::fputs(Usage, stderr);
            return 2;
        }
        const QString value = args[++i];
        if (opt == QLatin1String("--schema"))
            folders << value;
        else if (opt == QLatin1String("--demo"))
            demo = value;
        else if (opt == QLatin1String("--user"))
            params.user = value;
        else if (opt == QLatin1String("--password"))
            params.password = value;
        else {
            Print(stderr, QStringLiteral("qd-dbtool: unknown option %1").arg(opt));
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    if (folders.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (!demo.isEmpty()) folders << demo;

    try {
        std::unique_ptr<fb::Attachment> att = fb::CreateFromScripts(params, folders);
        try {
            StampVersion(*att);
        } catch (const Exception& e) {
            att->Drop();
            throw Exception(QStringLiteral("stamping the version into TABPARAM: %1").arg(e.Message()));
        }
    } catch (const Exception& e) {
        Print(stderr, QStringLiteral("qd-dbtool: %1").arg(e.Message()));
        return 1;
    }
    Print(stdout, QStringLiteral("qd-dbtool: created %1 (version %2.%3.%4)")
                      .arg(params.database)
                      .arg(VerMajor)
                      .arg(VerMinor)
                      .arg(VerBuild));
    return 0;
}
