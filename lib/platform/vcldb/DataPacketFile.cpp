#include "DataPacketFile.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace DataPacketFile {
namespace {

const QByteArray Magic = QByteArrayLiteral("QDCDS");
constexpr quint8 Version = 1;
constexpr int MaxDepth = 8;        // nested levels: a note has two
constexpr int MaxFields = 4096;    // per level
constexpr int DigestSize = 16;     // MD5

enum TTag : quint8 {
    tNull,
    tString,
    tInt,
    tInt64,
    tDouble,
    tCurrency,
    tDateTime,
    tBool,
    tBytes,
    tPacket,
    tDate,
    tTime,
    tQDateTime
};

// ---------------------------------------------------------------------------------------------------------------
class TWriter {
public:
    QByteArray Out;

    void U8(quint8 V) { Out.append(char(V)); }
    void U32(quint32 V) {
        char b[4];
        qToLittleEndian(V, b);
        Out.append(b, 4);
    }
    void I64(qint64 V) {
        char b[8];
        qToLittleEndian(V, b);
        Out.append(b, 8);
    }
    void F64(double V) {
        quint64 bits;
        std::memcpy(&bits, &V, 8);
        I64(qint64(bits));
    }
    void Bytes(const QByteArray& V) {
        U32(quint32(V.size()));
        Out.append(V);
    }
    void Text(const QString& V) { Bytes(V.toUtf8()); }

    void Defs(const TFieldDefs& D) {
        U32(quint32(D.Count()));
        for (int i = 0; i < D.Count(); ++i) {
            const TFieldDef& f = D[i];
            Text(f.Name());
            U32(quint32(f.DataType()));
            U32(quint32(f.Size()));
            U32(quint32(f.Precision()));
            U8(f.Required() ? 1 : 0);
            if (f.DataType() == ftDataSet) Defs(f.ChildDefs());
        }
    }

    void Value(const QVariant& V, const TFieldDefs& D, int Row, int Field) {
        if (!V.isValid() || V.isNull()) {
            // A null QDate/QString is a null value to the fields too.
            U8(tNull);
            return;
        }
        const int t = V.userType();
        if (t == qMetaTypeId<TDataPacket>()) {
            U8(tPacket);
            Packet(V.value<TDataPacket>());
        } else if (t == QMetaType::QString) {
            U8(tString);
            Text(V.toString());
        } else if (t == QMetaType::Int || t == QMetaType::Short || t == QMetaType::UShort) {
            U8(tInt);
            U32(quint32(V.toInt()));
        } else if (t == QMetaType::LongLong || t == QMetaType::UInt) {
            U8(tInt64);
            I64(V.toLongLong());
        } else if (t == QMetaType::Double || t == QMetaType::Float) {
            U8(tDouble);
            F64(V.toDouble());
        } else if (t == qMetaTypeId<Currency>()) {
            U8(tCurrency);
            I64(V.value<Currency>().Units());
        } else if (t == qMetaTypeId<TDateTime>()) {
            U8(tDateTime);
            F64(V.value<TDateTime>().Value());
        } else if (t == QMetaType::Bool) {
            U8(tBool);
            U8(V.toBool() ? 1 : 0);
        } else if (t == QMetaType::QByteArray) {
            U8(tBytes);
            Bytes(V.toByteArray());
        } else if (t == QMetaType::QDate) {
            U8(tDate);
            I64(V.toDate().toJulianDay());
        } else if (t == QMetaType::QTime) {
            U8(tTime);
            U32(quint32(V.toTime().msecsSinceStartOfDay()));
        } else if (t == QMetaType::QDateTime) {
            U8(tQDateTime);
            Text(V.toDateTime().toString(Qt::ISODateWithMs));
        } else {
            DatabaseError(QStringLiteral("O valor do tipo %1 do campo %2 (registro %3) não pode ser gravado em arquivo")
                              .arg(QString::fromLatin1(V.typeName()), D[Field].Name())
                              .arg(Row + 1));
        }
    }

    void Values(const QList<QVariant>& V, const TFieldDefs& D, int Row) {
        for (int i = 0; i < D.Count(); ++i) Value(i < V.size() ? V[i] : QVariant(), D, Row, i);
    }

    void Packet(const TDataPacket& P) {
        const TFieldDefs& defs = P.FieldDefs();
        Defs(defs);
        U32(quint32(P.RecordCount()));
        for (int r = 0; r < P.RecordCount(); ++r) {
            const TPacketRow row = P.Row(r);
            U8(quint8(row.Status));
            Values(row.Values, defs, r);
            U8(row.Original.isEmpty() ? 0 : 1);
            if (!row.Original.isEmpty()) Values(row.Original, defs, r);
        }
    }
};

// ---------------------------------------------------------------------------------------------------------------
// Every read checks what is left first, so a count or length that lies is
// caught before anything is allocated for it.
class TReader {
public:
    explicit TReader(const QByteArray& In) : FIn(In) {}

    [[noreturn]] void Fail(const QString& What) const {
        QString where;
        if (FRow >= 0) where = QStringLiteral("registro %1").arg(FRow + 1);
        if (!FField.isEmpty()) where += (where.isEmpty() ? QString() : QStringLiteral(", ")) +
                                        QStringLiteral("campo %1").arg(FField);
        DatabaseError(QStringLiteral("Arquivo de dados inválido%1: %2")
                          .arg(where.isEmpty() ? QString() : QStringLiteral(" (") + where + u')', What));
    }
    void Need(qint64 N) const {
        if (N < 0 || N > FIn.size() - FPos) Fail(QStringLiteral("o arquivo termina antes do fim dos dados"));
    }
    quint8 U8() {
        Need(1);
        return quint8(FIn[FPos++]);
    }
    quint32 U32() {
        Need(4);
        const quint32 v = qFromLittleEndian<quint32>(FIn.constData() + FPos);
        FPos += 4;
        return v;
    }
    qint64 I64() {
        Need(8);
        const qint64 v = qFromLittleEndian<qint64>(FIn.constData() + FPos);
        FPos += 8;
        return v;
    }
    double F64() {
        const quint64 bits = quint64(I64());
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    QByteArray Bytes() {
        const quint32 n = U32();
        Need(n);
        QByteArray v = FIn.mid(FPos, n);
        FPos += n;
        return v;
    }
    QString Text() {
        const QByteArray b = Bytes();
        QString s = QString::fromUtf8(b);
        if (s.toUtf8() != b) Fail(QStringLiteral("texto que não é UTF-8"));
        return s;
    }

    TFieldDefs Defs(int Depth) {
        TFieldDefs d;
        const quint32 n = U32();
        if (n > quint32(MaxFields)) Fail(QStringLiteral("quantidade de campos (%1) acima do limite").arg(n));
        for (quint32 i = 0; i < n; ++i) {
            const QString name = Text();
            if (name.isEmpty()) Fail(QStringLiteral("campo %1 sem nome").arg(i + 1));
            if (d.IndexOf(name) >= 0) Fail(QStringLiteral("campo %1 repetido").arg(name));
            const quint32 type = U32();
            if (type == quint32(ftUnknown) || type > quint32(ftFMTBcd))
                Fail(QStringLiteral("tipo %1 desconhecido no campo %2").arg(type).arg(name));
            const quint32 size = U32();
            const quint32 precision = U32();
            if (size > 0x7fffffffU || precision > 0x7fffffffU)
                Fail(QStringLiteral("tamanho inválido no campo %1").arg(name));
            const quint8 required = U8();
            if (required > 1) Fail(QStringLiteral("indicador de obrigatório inválido no campo %1").arg(name));
            TFieldDef& f = d.Add(name, TFieldType(type), int(size), required == 1);
            f.SetPrecision(int(precision));
            if (type == quint32(ftDataSet)) {
                if (Depth + 1 >= MaxDepth) Fail(QStringLiteral("aninhamento acima do limite no campo %1").arg(name));
                f.ChildDefs() = Defs(Depth + 1);
            }
        }
        return d;
    }

    QVariant Value(const TFieldDef& Def, int Depth) {
        FField = Def.Name();
        const quint8 tag = U8();
        const bool nested = Def.DataType() == ftDataSet;
        if (nested && tag != tNull && tag != tPacket) Fail(QStringLiteral("valor que não é um conjunto de registros"));
        if (!nested && tag == tPacket) Fail(QStringLiteral("conjunto de registros num campo simples"));
        switch (tag) {
            case tNull:
                return {};
            case tString:
                return Text();
            case tInt:
                return int(qint32(U32()));
            case tInt64:
                return I64();
            case tDouble:
                return F64();
            case tCurrency:
                return QVariant::fromValue(Currency::FromUnits(I64()));
            case tDateTime:
                return QVariant::fromValue(TDateTime(F64()));
            case tBool: {
                const quint8 b = U8();
                if (b > 1) Fail(QStringLiteral("valor lógico inválido"));
                return b == 1;
            }
            case tBytes:
                return Bytes();
            case tPacket: {
                const int row = FRow;
                const QString field = FField;
                TDataPacket p = Packet(Depth + 1);
                FRow = row;
                FField = field;
                if (!SameDefs(p.FieldDefs(), Def.ChildDefs()))
                    Fail(QStringLiteral("os campos do conjunto de registros não são os declarados"));
                return p.ToVariant();
            }
            case tDate: {
                const QDate d = QDate::fromJulianDay(I64());
                if (!d.isValid()) Fail(QStringLiteral("data inválida"));
                return d;
            }
            case tTime: {
                const QTime t = QTime::fromMSecsSinceStartOfDay(int(U32()));
                if (!t.isValid()) Fail(QStringLiteral("hora inválida"));
                return t;
            }
            case tQDateTime: {
                const QDateTime t = QDateTime::fromString(Text(), Qt::ISODateWithMs);
                if (!t.isValid()) Fail(QStringLiteral("data e hora inválidas"));
                return t;
            }
            default:
                Fail(QStringLiteral("tipo de valor %1 desconhecido").arg(tag));
        }
    }

    QList<QVariant> Values(const TFieldDefs& D, int Depth) {
        QList<QVariant> v;
        v.reserve(D.Count());
        for (int i = 0; i < D.Count(); ++i) v.append(Value(D[i], Depth));
        FField.clear();
        return v;
    }

    TDataPacket Packet(int Depth) {
        if (Depth >= MaxDepth) Fail(QStringLiteral("aninhamento acima do limite"));
        FRow = -1;
        FField.clear();
        TFieldDefs defs = Defs(Depth);
        const quint32 n = U32();
        // Every row takes at least its status, one tag per field and the
        // original's flag: a count the rest of the file cannot hold is a lie.
        Need(qint64(n) * (2 + defs.Count()));
        std::vector<TPacketRow> rows;
        rows.reserve(n);
        for (quint32 r = 0; r < n; ++r) {
            FRow = int(r);
            FField.clear();
            TPacketRow row;
            const quint8 status = U8();
            if (status > quint8(usDeleted)) Fail(QStringLiteral("situação %1 desconhecida").arg(status));
            row.Status = TUpdateStatus(status);
            row.Values = Values(defs, Depth);
            const quint8 hasOriginal = U8();
            if (hasOriginal > 1) Fail(QStringLiteral("indicador de valores originais inválido"));
            if (hasOriginal == 1) row.Original = Values(defs, Depth);
            rows.push_back(std::move(row));
            FRow = int(r);
        }
        return TDataPacket(std::move(defs), rows);
    }

    bool AtEnd() const { return FPos == FIn.size(); }

private:
    static bool SameDefs(const TFieldDefs& A, const TFieldDefs& B) {
        if (A.Count() != B.Count()) return false;
        for (int i = 0; i < A.Count(); ++i) {
            if (A[i].Name().compare(B[i].Name(), Qt::CaseInsensitive) != 0 || A[i].DataType() != B[i].DataType())
                return false;
            if (A[i].DataType() == ftDataSet && !SameDefs(A[i].ChildDefs(), B[i].ChildDefs())) return false;
        }
        return true;
    }

    const QByteArray& FIn;
    qint64 FPos = 0;
    int FRow = -1;
    QString FField;
};

}  // namespace

QByteArray WriteBody(const TDataPacket& Packet) {
    TWriter w;
    w.Packet(Packet);
    return std::move(w.Out);
}

TDataPacket ReadBody(const QByteArray& Body) {
    TReader r(Body);
    TDataPacket p = r.Packet(0);
    if (!r.AtEnd()) DatabaseError(QStringLiteral("Arquivo de dados inválido: há dados depois do último registro"));
    return p;
}

QByteArray Write(const TDataPacket& Packet) {
    const QByteArray body = WriteBody(Packet);
    TWriter w;
    w.Out = Magic;
    w.U8(Version);
    w.I64(body.size());
    w.Out.append(body);
    w.Out.append(QCryptographicHash::hash(body, QCryptographicHash::Md5));
    return std::move(w.Out);
}

TDataPacket Read(const QByteArray& File) {
    const qint64 head = Magic.size() + 1 + 8;
    if (File.size() < head + DigestSize || !File.startsWith(Magic))
        DatabaseError(QStringLiteral("O arquivo não é um arquivo de dados do Quindora"));
    if (quint8(File[Magic.size()]) != Version)
        DatabaseError(QStringLiteral("Arquivo de dados de versão %1 desconhecida").arg(quint8(File[Magic.size()])));
    const qint64 size = qFromLittleEndian<qint64>(File.constData() + Magic.size() + 1);
    if (size != File.size() - head - DigestSize)
        DatabaseError(QStringLiteral("Arquivo de dados incompleto: o tamanho gravado não confere"));
    const QByteArray body = File.mid(head, size);
    if (QCryptographicHash::hash(body, QCryptographicHash::Md5) != File.right(DigestSize))
        DatabaseError(QStringLiteral("Arquivo de dados corrompido: a soma de verificação não confere"));
    return ReadBody(body);
}

}  // namespace DataPacketFile
