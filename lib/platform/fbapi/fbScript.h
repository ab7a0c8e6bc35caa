// SQL scripts as isql reads them: statements end at the terminator, which
// "SET TERM" changes (for procedure and trigger bodies); strings, quoted
// identifiers and comments never end a statement.
#pragma once

#include "fbapi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace fb {

struct ScriptStatement {
    QString Text;  // without the terminator
    int Number;    // 1-based among the file's statements (SET TERM not counted)
    int Line;      // 1-based line where the statement starts
};

QList<ScriptStatement> SplitScript(const QString& Script);

// A statement of a script failed: where, and the engine's message.
class ScriptError : public Exception {
public:
    ScriptError(const QString& File, const ScriptStatement& Statement, const QString& EngineMessage);
    QString ClassName() const override { return QStringLiteral("fb::ScriptError"); }
    QString File() const { return FFile; }
    int Number() const { return FNumber; }
    int Line() const { return FLine; }

private:
    QString FFile;
    int FNumber, FLine;
};

// Runs each statement of the UTF-8 file in a transaction of its own and
// commits it, so that later statements see earlier DDL. "COMMIT" statements
// of the file are accepted and do nothing more.
void RunScriptFile(Attachment& Att, const QString& File);

// Indexes made before their rows (the schema first, the data after) keep the
// selectivity of an empty table until asked again, and the optimizer then
// joins in the wrong order: on the demo a year's note lines took 19 s where
// the same statement takes 0.08 s once the figures are known. A restored
// database has them computed by the restore; a created one gets them here.
void RecomputeIndexStatistics(Attachment& Att);

// Creates the database and runs every *.sql of each folder, folder by folder,
// files in name order, then recomputes every index's statistics. On any
// failure the new database file is removed.
std::unique_ptr<Attachment> CreateFromScripts(const ConnectParams& Params, const QStringList& Folders);

}  // namespace fb
