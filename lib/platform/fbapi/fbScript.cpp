#include "fbScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace fbScript_impl {

// Length of the string, quoted identifier or comment at I, or 0.
qsizetype QuotedOrCommentLength(const QString& S, qsizetype I) {
    const QChar c = S[I];
    const QChar next = I + 1 < S.size() ? S[I + 1] : QChar();
    if (c == u'\'' || c == u'"') {
        for (qsizetype j = I + 1; j < S.size(); ++j) {
            if (S[j] != c) continue;
            if (j + 1 < S.size() && S[j + 1] == c) {
                ++j;
                continue;
            }
            return j + 1 - I;
        }
        return S.size() - I;
    }
    if (c == u'-' && next == u'-') {
        const qsizetype nl = S.indexOf(u'\n', I);
        return (nl < 0 ? S.size() : nl + 1) - I;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype close = S.indexOf(QLatin1String("*/"), I + 2);
        return (close < 0 ? S.size() : close + 2) - I;
    }
    return 0;
}

// The statement without comments, to tell empty statements and client
// commands apart.
QString WithoutComments(const QString& S) {
    QString out;
    for (qsizetype i = 0; i < S.size();) {
        const qsizetype len = QuotedOrCommentLength(S, i);
        if (len > 0 && (S[i] == u'-' || S[i] == u'/')) {
            out += u' ';
            i += len;
        } else if (len > 0) {
            out += QStringView(S).mid(i, len);
            i += len;
        } else {
            out += S[i++];
        }
    }
    return out.trimmed();
}

bool IsCommit(const QString& Bare) {
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return commit.match(Bare).hasMatch();
}

}  // namespace fbScript_impl

namespace fb {

QList<ScriptStatement> SplitScript(const QString& Script) {
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<ScriptStatement> result;
    QString terminator = QStringLiteral(";");
    qsizetype start = 0;
    int line = 1, startLine = -1, number = 0;

    auto finish = [&](qsizetype end) {
        const QString text = Script.mid(start, end - start).trimmed();
        const QString bare = fbScript_impl::WithoutComments(text);
        if (const auto m = setTerm.match(bare); m.hasMatch()) {
            terminator = m.captured(1);
        } else if (!bare.isEmpty()) {
            result.append(ScriptStatement{text, ++number, startLine});
        }
        startLine = -1;
    };

    qsizetype i = 0;
    while (i < Script.size()) {
        const QChar c = Script[i];
        if (const qsizetype len = fbScript_impl::QuotedOrCommentLength(Script, i); len > 0) {
            // A statement starts at its first word, not at a comment before it.
            if (startLine < 0 && (c == u'\'' || c == u'"')) startLine = line;
            line += int(QStringView(Script).mid(i, len).count(u'\n'));
            i += len;
            continue;
        }
        if (QStringView(Script).mid(i).startsWith(terminator)) {
            const qsizetype length = terminator.size();  // SET TERM changes it in finish
            finish(i);
            i += length;
            start = i;
            continue;
        }
        if (c == u'\n')
            ++line;
        else if (startLine < 0 && !c.isSpace())
            startLine = line;
        ++i;
    }
    finish(Script.size());
    return result;
}

ScriptError::ScriptError(const QString& File, const ScriptStatement& Statement, const QString& EngineMessage)
    : Exception(QStringLiteral("%1: statement %2 (line %3): %4")
                    .arg(File)
                    .arg(Statement.Number)
                    .arg(Statement.Line)
                    .arg(EngineMessage)),
      FFile(File),
      FNumber(Statement.Number),
      FLine(Statement.Line) {}

void RunScriptFile(Attachment& Att, const QString& File) {
    QFile f(File);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open %1: %2").arg(File, f.errorString()));
    const QString name = QFileInfo(File).fileName();
    for (const ScriptStatement& s : SplitScript(QString::fromUtf8(f.readAll()))) {
        if (fbScript_impl::IsCommit(fbScript_impl::WithoutComments(s.Text))) continue;
        try {
            auto tra = Att.Start();
            Att.ExecuteImmediate(*tra, s.Text);
            tra->Commit();
        } catch (const Exception& e) {
            throw ScriptError(name, s, e.Message());
        }
    }
}

void RecomputeIndexStatistics(Attachment& Att) {
    auto tra = Att.Start();
    Att.ExecuteImmediate(*tra, QStringLiteral(
                                   "execute block as declare n varchar(63); begin "
                                   "for select trim(rdb$index_name) from rdb$indices "
                                   "where coalesce(rdb$system_flag, 0) = 0 and coalesce(rdb$index_inactive, 0) = 0 "
                                   "into :n do execute statement 'set statistics index \"' || :n || '\"'; end"));
    tra->Commit();
}

std::unique_ptr<Attachment> CreateFromScripts(const ConnectParams& Params, const QStringList& Folders) {
    std::unique_ptr<Attachment> att = Attachment::Create(Params);
    try {
        for (const QString& folder : Folders) {
            const QDir dir(folder);
            if (!dir.exists()) throw EFOpenError(QStringLiteral("Script folder not found: %1").arg(folder));
            for (const QString& file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
                RunScriptFile(*att, dir.filePath(file));
        }
        RecomputeIndexStatistics(*att);
    } catch (...) {
        try {
            att->Drop();
        } catch (const Exception&) {
            att.reset();
            QFile::remove(Params.database);
        }
        throw;
    }
    return att;
}

}  // namespace fb
