#include <DBClient.h>
#include <DBStore.h>
#include <QdTesting.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstring>
#include <limits>

namespace tst_DBStore_impl {

struct TCaso {
    const char* Nome;
    TFieldType Tipo;
    QVariant Valor;
    bool Outro = false;  // of another form than its column's: fields would convert it
};

TDataPacket PacoteDeItens() {
    TFieldDefs defs;
    defs.Add(QStringLiteral("ITEM"), ftInteger);
    defs.Add(QStringLiteral("DESCRICAO"), ftString, 40);
    return TDataPacket(defs, {{{1, QStringLiteral("CAFÉ")}, {}, usUnmodified}, {{2, QVariant()}, {}, usInserted}});
}

// Every value the dataset hands out, each of a column of its type; a few of
// another form than their column's, which must come back as they went in.
const std::vector<TCaso>& Casos() {
    static const std::vector<TCaso> c = {
        {"null text", ftString, QVariant()},
        {"empty text", ftString, QString(QLatin1String(""))},
        {"latin-1 text", ftString, QStringLiteral("AÇÃO ÿ ½")},
        {"text beyond latin-1", ftString, QStringLiteral("€ 10,00 — ação 𝄞")},
        {"long text", ftMemo, QString(70000, u'x') + QStringLiteral("Ω") + QString(70000, u'y')},
        {"blob with zero bytes", ftBlob, QByteArray("\0a\0\xff\0", 5)},
        {"empty blob", ftBlob, QByteArray("")},
        {"null blob", ftBlob, QVariant()},
        {"smallest int", ftInteger, std::numeric_limits<int>::min()},
        {"largest int", ftInteger, std::numeric_limits<int>::max()},
        {"largest int64", ftLargeint, std::numeric_limits<qint64>::max()},
        {"negative zero", ftFloat, -0.0},
        {"smallest double", ftCurrency, std::numeric_limits<double>::denorm_min()},
        {"negative currency", ftBCD, QVariant::fromValue(Currency::FromUnits(-1234567))},
        {"smallest currency", ftFMTBcd, QVariant::fromValue(Currency::FromUnits(std::numeric_limits<qint64>::min()))},
        {"first date", ftDate, QVariant::fromValue(TDateTime(-693593.0))},            // 0001-01-01
        {"last instant", ftDateTime, QVariant::fromValue(TDateTime(2958465.99999))},  // 9999-12-31
        {"true", ftBoolean, true},
        {"false", ftBoolean, false},
        {"null bool", ftBoolean, QVariant()},
        {"QDate in a date column", ftDate, QDate(2026, 2, 28), true},
        {"QTime in a time column", ftTime, QTime(23, 59, 59, 999), true},
        {"QDateTime in a timestamp column", ftTimeStamp, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), true},
        {"int64 in a BCD column", ftBCD, qint64(42), true},
        {"text in an integer column", ftInteger, QStringLiteral("12"), true},
        {"nested rows", ftDataSet, PacoteDeItens().ToVariant(), true},
        {"text after the nested rows", ftWideString, QStringLiteral("fim ✓")},
    };
    return c;
}

bool MesmosBits(double A, double B) { return std::memcmp(&A, &B, sizeof A) == 0; }

// Same type and same value; doubles by their bits (-0.0 is not 0.0 here).
bool Igual(const QVariant& A, const QVariant& B) {
    if (A.isValid() != B.isValid() || A.userType() != B.userType()) return false;
    if (!A.isValid()) return true;
    if (A.userType() == QMetaType::Double) return MesmosBits(A.toDouble(), B.toDouble());
    if (A.userType() == qMetaTypeId<TDateTime>())
        return MesmosBits(A.value<TDateTime>().Value(), B.value<TDateTime>().Value());
    if (A.userType() == qMetaTypeId<TDataPacket>()) {
        const TDataPacket a = TDataPacket::FromVariant(A), b = TDataPacket::FromVariant(B);
        if (a.RecordCount() != b.RecordCount()) return false;
        for (int i = 0; i < a.RecordCount(); ++i) {
            const TPacketRow ra = a.Row(i), rb = b.Row(i);
            if (ra.Status != rb.Status || ra.Values.size() != rb.Values.size()) return false;
            for (qsizetype k = 0; k < ra.Values.size(); ++k)
                if (!Igual(ra.Values[k], rb.Values[k])) return false;
        }
        return true;
    }
    return A == B;
}

TFieldDefs DefsDosCasos() {
    TFieldDefs defs;
    for (size_t i = 0; i < Casos().size(); ++i) {
        const TFieldType t = Casos()[i].Tipo;
        TFieldDef& d = defs.Add(QStringLiteral("C%1").arg(i), t, t == ftString || t == ftWideString ? 40 : 0);
        if (Casos()[i].Tipo == ftDataSet) d.ChildDefs() = PacoteDeItens().FieldDefs();
    }
    return defs;
}

QList<QVariant> ValoresDosCasos() {
    QList<QVariant> v;
    for (const TCaso& c : Casos()) v << c.Valor;
    return v;
}

// Values that differ from every case, of each column's own form.
QList<QVariant> OutrosValores() {
    QList<QVariant> v;
    for (const TCaso& c : Casos()) {
        switch (c.Tipo) {
            case ftString:
            case ftMemo:
            case ftWideString:
                v << QStringLiteral("outro");
                break;
            case ftBlob:
                v << QByteArray("outro");
                break;
            case ftInteger:
            case ftSmallint:
                v << 7;
                break;
            case ftLargeint:
                v << qint64(-7);
                break;
            case ftFloat:
            case ftCurrency:
                v << 1.5;
                break;
            case ftBCD:
            case ftFMTBcd:
                v << QVariant::fromValue(Currency(3));
                break;
            case ftBoolean:
                v << QVariant();
                break;
            case ftDataSet:
                v << QVariant();
                break;
            default:
                v << QVariant::fromValue(TDateTime(46000.25));
                break;
        }
    }
    return v;
}

// Lido reads the value of a case's column. Through fields (PorCampos) the
// cases of another form are left out: a field converts them.
void ExpectValores(const QList<QVariant>& Esperados, const std::function<QVariant(int)>& Lido, bool PorCampos = false) {
    for (size_t i = 0; i < Casos().size(); ++i) {
        if (PorCampos && Casos()[i].Outro) continue;
        SCOPED_TRACE(Casos()[i].Nome);
        const QVariant lido = Lido(int(i));
        EXPECT_TRUE(Igual(lido, Esperados[qsizetype(i)])) << "got " << ::testing::PrintToString(lido);
    }
}

void ExpectCasos(const std::function<QVariant(int)>& Lido) { ExpectValores(ValoresDosCasos(), Lido); }

// Sets the fields of the cases' own form to Valores and posts; returns what
// the fields held before the post (a field may convert, "" becomes Null).
QList<QVariant> Postar(TClientDataSet& Cds, const QList<QVariant>& Valores) {
    QList<QVariant> antes(Cds.FieldCount());
    for (int i = 0; i < Cds.FieldCount(); ++i) {
        if (Casos()[size_t(i)].Outro) continue;
        Cds.Fields()[i].SetValue(Valores[i]);
        antes[i] = Cds.Fields()[i].Value();
    }
    Cds.Post();
    return antes;
}

}  // namespace tst_DBStore_impl

using namespace tst_DBStore_impl;

TEST(TRowData, EveryValueComesBackAsItWentIn) {
    const TRowLayout layout(DefsDosCasos());
    const TRowData row = TRowData::Pack(layout, ValoresDosCasos());
    ExpectCasos([&](int Slot) { return row.Value(layout, Slot); });
    const QList<QVariant> todos = row.Values(layout);
    ASSERT_EQ(todos.size(), qsizetype(Casos().size()));
    ExpectCasos([&](int Slot) { return todos[Slot]; });
    // Alone in its row, each value has no neighbour to take its offsets from.
    for (size_t i = 0; i < Casos().size(); ++i) {
        SCOPED_TRACE(Casos()[i].Nome);
        TFieldDefs defs;
        defs.Add(QStringLiteral("C"), Casos()[i].Tipo);
        const TRowLayout um(defs);
        EXPECT_TRUE(Igual(TRowData::Pack(um, {Casos()[i].Valor}).Value(um, 0), Casos()[i].Valor));
    }
}

TEST(TRowData, MissingValuesAreNullAndCopiesShareOneBlock) {
    const TRowLayout layout(DefsDosCasos());
    const TRowData curta = TRowData::Pack(layout, {QStringLiteral("só o primeiro")});
    EXPECT_EQ(curta.Value(layout, 0), QVariant(QStringLiteral("só o primeiro")));
    EXPECT_FALSE(curta.Value(layout, 3).isValid());
    EXPECT_FALSE(curta.Value(layout, int(Casos().size())).isValid());  // beyond the columns
    EXPECT_TRUE(TRowData().IsNull());
    EXPECT_TRUE(TRowData().Values(layout).isEmpty());

    TRowData copia = curta;
    EXPECT_TRUE(copia.SameBlock(curta));
    TRowData movida = std::move(copia);
    EXPECT_TRUE(copia.IsNull());
    EXPECT_EQ(movida.Value(layout, 0), curta.Value(layout, 0));
}

// A row built value by value (as a fetch's message is read) is the row Pack
// makes of the same values: each value, the values of another form beside the
// block, and the packed bytes of the others.
void ExpectMesmaLinha(const TRowLayout& Layout, const TRowData& Feita, const TRowData& Esperada) {
    EXPECT_EQ(Feita.HasExtras(), Esperada.HasExtras());
    for (int i = 0; i < Layout.Count() + 1; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Igual(Feita.Value(Layout, i), Esperada.Value(Layout, i)))
            << ::testing::PrintToString(Feita.Value(Layout, i));
        const TPackedValue a = Feita.Packed(Layout, i), b = Esperada.Packed(Layout, i);
        ASSERT_EQ(a.Null, b.Null);
        EXPECT_EQ(a.Utf16, b.Utf16);
        ASSERT_EQ(a.Size, b.Size);
        if (!a.Null && a.Size > 0) { EXPECT_EQ(std::memcmp(a.Data, b.Data, size_t(a.Size)), 0); }
    }
}

TEST(TRowBuilder, MakesTheRowPackMakesOfTheSameValues) {
    const TRowLayout layout(DefsDosCasos());
    const QList<QVariant> valores = ValoresDosCasos();
    TRowBuilder linha(layout);
    for (int i = 0; i < valores.size(); ++i) linha.Value(i, valores[i]);
    ExpectMesmaLinha(layout, linha.Finish(), TRowData::Pack(layout, valores));
    // The builder starts afresh: a row of nothing given is all Null.
    ExpectMesmaLinha(layout, linha.Finish(), TRowData::Pack(layout, {}));

    // Each value in its own form, a text with a character beyond Latin-1, a
    // column skipped, a value of another form than its column's, one beyond
    // the columns.
    TFieldDefs defs;
    for (const auto& [nome, tipo] : std::initializer_list<std::pair<const char*, TFieldType>>{
             {"TEXTO", ftString}, {"OUTRO", ftString}, {"PULADA", ftString}, {"INTEIRO", ftInteger},
             {"GRANDE", ftLargeint}, {"VALOR", ftBCD}, {"REAL", ftFloat}, {"DATA", ftDateTime}, {"SIM", ftBoolean},
             {"NADA", ftInteger}, {"ERRADO", ftString}, {"EURO", ftString}})
        defs.Add(QLatin1String(nome), tipo, tipo == ftString ? 20 : 0);
    const TRowLayout tipos(defs);
    TRowBuilder b(tipos);
    b.Latin1(0, "CAF\xC9", 4);
    b.Latin1(1, "", 0);
    b.Int(3, -5);
    b.Int64(4, qint64(1) << 40);
    b.CurrencyUnits(5, 123456);
    b.Float(6, 0.1);
    b.DateTime(7, 46000.5);
    b.Bool(8, true);
    b.Null(9);
    b.Int(10, 7);
    b.Value(11, QStringLiteral("€ 1"));
    b.Int(12, 99);
    ExpectMesmaLinha(tipos, b.Finish(),
                     TRowData::Pack(tipos, {QString::fromLatin1("CAF\xC9", 4), QString(""), QVariant(), -5,
                                            qint64(1) << 40, QVariant::fromValue(Currency::FromUnits(123456)), 0.1,
                                            QVariant::fromValue(TDateTime(46000.5)), true, QVariant(), 7,
                                            QStringLiteral("€ 1"), 99}));
}

TEST(TRowStore, FieldsReadTheValuesAndEditCancelAndRevertRestoreThem) {
    TClientDataSet cds;
    cds.FieldDefs() = DefsDosCasos();
    cds.CreateDataSet();
    cds.Append();
    const QList<QVariant> postados = Postar(cds, ValoresDosCasos());
    cds.MergeChangeLog();
    const auto campo = [&](int Slot) { return cds.Fields()[Slot].Value(); };
    ExpectValores(postados, campo, true);

    cds.Edit();
    for (int i = 0; i < cds.FieldCount(); ++i)
        if (!Casos()[size_t(i)].Outro) cds.Fields()[i].SetValue(OutrosValores()[i]);
    cds.Cancel();
    ExpectValores(postados, campo, true);

    cds.Edit();
    const QList<QVariant> editados = Postar(cds, OutrosValores());
    EXPECT_EQ(cds.ChangeCount(), 1);
    ExpectValores(editados, campo, true);
    ExpectValores(
        postados, [&](int Slot) { return cds.Fields()[Slot].OldValue(); }, true);
    cds.RevertRecord();
    EXPECT_EQ(cds.ChangeCount(), 0);
    ExpectValores(postados, campo, true);
}

TEST(TRowStore, PacketsAndClonesCarryTheSameValuesAndEditsStayInTheirStore) {
    TClientDataSet cds;  // from a packet: values of another form than their column's come in too
    cds.SetData(TDataPacket(DefsDosCasos(), {{ValoresDosCasos(), {}, usUnmodified}}).ToVariant());
    const QVariant dados = cds.Data();
    TClientDataSet copia;
    copia.SetData(dados);
    TClientDataSet clone;
    clone.CloneCursor(cds, true);
    for (TClientDataSet* ds : {&cds, &copia, &clone}) {
        SCOPED_TRACE(ds == &cds ? "loaded" : ds == &copia ? "saved and loaded" : "clone");
        ExpectCasos([&](int Slot) { return ds->Fields()[Slot].Value(); });
    }

    // The copy shares the packed rows with the packet; its edit must not reach them.
    copia.Edit();
    copia.Fields()[2].SetAsString(QStringLiteral("mudado"));
    copia.Post();
    EXPECT_EQ(copia.Fields()[2].AsString(), QStringLiteral("mudado"));
    TClientDataSet outra;
    outra.SetData(dados);
    for (TClientDataSet* ds : {&cds, &clone, &outra}) EXPECT_EQ(ds->Fields()[2].Value(), Casos()[2].Valor);
}
