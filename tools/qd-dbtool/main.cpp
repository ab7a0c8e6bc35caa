// qd-dbtool create <path> --schema <dir> [--demo <dir>] [--user U] [--password-stdin] [--cached-writes]
// qd-dbtool check <path> --schema <dir> [--user U] [--password-stdin]
//
// Creates a database from the schema scripts (and the demo data), then stamps
// TABPARAM with the program's version and the schema's checksum, which the
// start-up compares with its own. "check" tells whether a database was made
// from the schema scripts as they are now (exit code 0) or not (3).
// The password comes from QD_DB_PASSWORD or the first line of standard input,
// never from the command line, where any user's "ps" shows it.
// A created database waits for the disk at every write, as a shop's must;
// --cached-writes leaves that to the system's cache, for the copies tests make
// and throw away (half their time was spent waiting for the disk).
#include <fbScript.h>
#include <fbapi.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <string>

namespace main_impl {

constexpr int VerMajor = QD_VER_MAJOR;
constexpr int VerMinor = QD_VER_MINOR;
constexpr int VerBuild = QD_VER_BUILD;

// What the user reads is Portuguese, as every message of the program.
const char* const Usage =
    "uso: qd-dbtool create <banco> --schema <pasta> [--demo <pasta>] [--user U] [--password-stdin] [--cached-writes]\n"
    "     qd-dbtool check <banco> --schema <pasta> [--user U] [--password-stdin]\n"
    "  create            cria o banco com os scripts da pasta do esquema (e os dados de demonstração)\n"
    "  check             diz se o banco foi criado com o esquema como ele está agora (saída 0) ou não (3)\n"
    "  <banco>           um arquivo local (motor embutido) ou servidor:caminho\n"
    "  --user            o usuário que será dono do banco (padrão QUINDORA)\n"
    "  --password-stdin  lê a senha na primeira linha da entrada padrão\n"
    "  --cached-writes   deixa as gravações ao cache do sistema (cópia para testes, nunca o banco de uma loja)\n"
    "  QD_DB_PASSWORD    a senha, quando não é lida da entrada padrão\n";

void Print(FILE* Stream, const QString& Text) { std::fputs((Text + u'\n').toLocal8Bit().constData(), Stream); }

// The first line of standard input, without its line end.
QString ReadPasswordLine() {
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) line += char(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

// SHA-256 over "<file name> <SHA-256 of the file>" lines, for the scripts of
// the folders in the order they run. db/CMakeLists.txt computes the program's
// copy the same way.
QString SchemaChecksum(const QStringList& Folders) {
    QByteArray lines;
    for (const QString& folder : Folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                throw Exception(QStringLiteral("não foi possível ler %1: %2").arg(file.fileName(), file.errorString()));
            lines += name.toUtf8() + ' ' +
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() + '\n';
        }
    }
    return QString::fromLatin1(QCryptographicHash::hash(lines, QCryptographicHash::Sha256).toHex());
}

void StampVersion(fb::Attachment& Att, const QString& Schema) {
    auto tra = Att.Start();
    const fb::ParamValues versao{
        {"ver_major", VerMajor}, {"ver_minor", VerMinor}, {"ver_build", VerBuild}, {"ver_esquema", Schema}};
    const qint64 rows = Att.Prepare(*tra,
                                    "update TABPARAM set ver_major = :ver_major, ver_minor = :ver_minor, "
                                    "ver_build = :ver_build, ver_esquema = :ver_esquema")
                            ->Execute(*tra, versao);
    if (rows == 0)
        Att.Prepare(*tra,
                    "insert into TABPARAM (ver_major, ver_minor, ver_build, ver_esquema) "
                    "values (:ver_major, :ver_minor, :ver_build, :ver_esquema)")
            ->Execute(*tra, versao);
    tra->Commit();
}

// The checksum the database was stamped with: empty when it has none, also
// when TABPARAM lacks the column (a database older than the stamp).
QString StampedSchema(fb::Attachment& Att) {
    auto tra = Att.Start();
    fb::Row row;
    auto column = Att.Prepare(*tra,
                              "select count(*) from rdb$relation_fields "
                              "where rdb$relation_name = 'TABPARAM' and rdb$field_name = 'VER_ESQUEMA'")
                      ->Open(*tra);
    if (!column->Fetch(row) || row[0].toInt() == 0) return QString();
    column.reset();
    auto stamp = Att.Prepare(*tra, "select first 1 ver_esquema from tabparam order by acodempresa")->Open(*tra);
    return stamp->Fetch(row) ? row[0].toString().trimmed() : QString();
}

int CheckSchema(const fb::ConnectParams& Params, const QStringList& Folders) {
    const QString expected = SchemaChecksum(Folders);
    const QString stamped = StampedSchema(*fb::Attachment::Open(Params));
    if (stamped == expected) {
        Print(stdout, QStringLiteral("qd-dbtool: %1 foi criado com este esquema").arg(Params.database));
        return 0;
    }
    Print(stdout, QStringLiteral("qd-dbtool: %1 foi criado com outro esquema (%2; o deste é %3)")
                      .arg(Params.database, stamped.isEmpty() ? QStringLiteral("sem soma de verificação") : stamped,
                           expected));
    return 3;
}

}  // namespace main_impl

int main(int argc, char** argv) {
    using namespace main_impl;
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);

    const bool check = !args.isEmpty() && args[0] == QLatin1String("check");
    if (args.size() < 2 || (args[0] != QLatin1String("create") && !check)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    fb::ConnectParams params;
    params.database = args[1];
    params.user = QStringLiteral("QUINDORA");
    params.password = qEnvironmentVariable("QD_DB_PASSWORD");
    QStringList folders;
    QString demo;
    bool cachedWrites = false;
    for (int i = 2; i < args.size(); ++i) {
        const QString& opt = args[i];
        if (opt == QLatin1String("--cached-writes")) {
            cachedWrites = true;
            continue;
        }
        if (opt == QLatin1String("--password-stdin")) {
            params.password = ReadPasswordLine();
            continue;
        }
        if (opt == QLatin1String("--password")) {
            Print(stderr, QString::fromUtf8("qd-dbtool: uma senha na linha de comando fica visível aos outros usuários; "
                                                    "defina QD_DB_PASSWORD ou use --password-stdin"));
            return 2;
        }
        if (i + 1 >= args.size()) {
            Print(stderr, QStringLiteral("qd-dbtool: %1 precisa de um valor").arg(opt));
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
        else {
            Print(stderr, QString::fromUtf8("qd-dbtool: opção desconhecida %1").arg(opt));
            std::fputs(Usage, stderr);
            return 2;
        }
    }
    if (folders.isEmpty()) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (check) {
        try {
            return CheckSchema(params, folders);
        } catch (const Exception& e) {
            // The engine's own text, in English, follows as the detail.
            Print(stderr, QString::fromUtf8("qd-dbtool: não foi possível conferir %1. Detalhe do Firebird: %2")
                              .arg(params.database, e.Message()));
            return 1;
        }
    }
    try {
        const QString schema = SchemaChecksum(folders);
        if (!demo.isEmpty()) folders << demo;
        // Each statement of the scripts commits on its own: waiting for the disk
        // at every commit took most of the creation.
        fb::ConnectParams creation = params;
        creation.forcedWrites = false;
        std::unique_ptr<fb::Attachment> att = fb::CreateFromScripts(creation, folders);
        try {
            StampVersion(*att, schema);
        } catch (const Exception& e) {
            att->Drop();
            throw Exception(QString::fromUtf8("gravando a versão em TABPARAM: %1").arg(e.Message()));
        }
        att.reset();
        if (!cachedWrites) {
            fb::ConnectParams durable = params;
            durable.forcedWrites = true;
            std::unique_ptr<fb::Attachment> reopened = fb::Attachment::Open(durable);
            reopened.reset();
        }
    } catch (const Exception& e) {
        Print(stderr, QString::fromUtf8("qd-dbtool: não foi possível criar %1. Detalhe: %2")
                          .arg(params.database, e.Message()));
        return 1;
    }
    Print(stdout, QString::fromUtf8("qd-dbtool: %1 criado (versão %2.%3.%4)")
                      .arg(params.database)
                      .arg(VerMajor)
                      .arg(VerMinor)
                      .arg(VerBuild));
    return 0;
}
