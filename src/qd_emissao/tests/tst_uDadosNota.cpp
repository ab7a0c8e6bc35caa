/*
 * Checks that the datasets CriarCamposNota builds for a note fit both the tables they are saved to
 * and the way a note is filled. The database test reads column names from Firebird's system tables
 * and looks for a field of the same name, so a new column without a field fails here. The other
 * tests need no connection: one compares field types and kinds, the other fills a header with
 * nested rows and reads them back through a copy of its data.
 */
#include <uDadosNota.h>

#include <DB.h>
#include <DBClient.h>
#include <QdFixtureBanco.h>

#include <gtest/gtest.h>

namespace tst_uDadosNota_impl {

// A note as the emission form holds it.
struct TNota {
    // The members are declared below but are already constructed when this body runs, so all eight
    // can be passed by reference. The arguments go by position.
    TNota() { CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao); }
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
};

// Firebird's system tables keep names in upper case and may pad them with blanks, hence the trim
// and the lower case: "NOTA_ID   " becomes "nota_id".
QStringList Colunas(const QList<fb::Row>& Linhas) {
    QStringList nomes;
    for (const fb::Row& r : Linhas) nomes << r[0].toString().trimmed().toLower();
    return nomes;
}

// Returns the columns that have neither a field nor an exception, so an empty list means full
// cover. The exceptions are compared with case, and must be in lower case to match what Colunas
// returns.
QStringList SemCampo(TDataSet& DataSet, const QStringList& Colunas, const QStringList& Excecoes = {}) {
    QStringList faltam;
    for (const QString& c : Colunas)
        if (!DataSet.FindField(c) && !Excecoes.contains(c)) faltam << c;
    return faltam;
}

class TDadosNotaBanco : public QdFixtureBanco {
protected:
    // Tabela must be in upper case, as the catalogue holds it; another spelling finds no rows and
    // gives an empty list.
    QStringList ColunasDe(const char* Tabela) {
        return Colunas(Consultar(QStringLiteral("select rdb$field_name from rdb$relation_fields "
                                                "where rdb$relation_name = :t"),
                                 {{QStringLiteral("t"), QString::fromLatin1(Tabela)}}));
    }
};

// The save writes each table's columns from the fields of the same names: a
// column the in-memory note lacks would be written empty.
TEST_F(TDadosNotaBanco, EveryColumnTheSaveWritesHasItsField) {
    TNota n;
    // Guards the checks below: with an empty column list SemCampo would find nothing missing and
    // they would pass without testing anything.
    ASSERT_GT(ColunasDe("NOTAS_ITEMS").size(), 100);
    // The item's ISS rate is the field NISS; id and the per-line prices the
    // save leaves to the database.
    EXPECT_EQ(SemCampo(n.Itens, ColunasDe("NOTAS_ITEMS"), {QStringLiteral("nperciss")}), QStringList());
    EXPECT_EQ(SemCampo(n.ItensDI, ColunasDe("NOTAS_ITEMS_DI")), QStringList());
    EXPECT_EQ(SemCampo(n.Adicao, ColunasDe("NOTAS_ITEMS_DI_ADICOES"), {QStringLiteral("id")}), QStringList());
    EXPECT_EQ(SemCampo(n.NotasRef, ColunasDe("NOTAS_REF")), QStringList());
    // These three names are listed by hand instead of being read from the table, so a column added
    // there is not noticed by this check.
    EXPECT_EQ(SemCampo(n.Pgtos, {QStringLiteral("nota_id"), QStringLiteral("pgto_id"), QStringLiteral("valor")}),
              QStringList());
}

TEST(TDadosNota, MoneyIsFixedPointAndRatesAreDoubles) {
    TNota n;
    const struct {
        TDataSet* DataSet;
        const char* Campo;
        TFieldType Tipo;
    } casos[] = {
        {&n.Dados, "NTOTAL", ftBCD},         {&n.Dados, "VR_CUSTO_ADIC", ftBCD},   {&n.Dados, "NPESO_BRUTO", ftFloat},
        {&n.Dados, "IND_FINAL", ftString},   {&n.Dados, "EXCLUIR_ICMS_PIS_COFINS", ftBoolean},
        {&n.Itens, "npreco", ftBCD},         {&n.Itens, "vr_icms", ftBCD},         {&n.Itens, "VrLiquido", ftBCD},
        {&n.Itens, "ncalcsubtotal", ftBCD},  {&n.Itens, "nqtde", ftFloat},         {&n.Itens, "npercicms", ftFloat},
        {&n.Itens, "nfator_red", ftFloat},   {&n.Itens, "CSOSN", ftString},        {&n.Pgtos, "VALOR", ftBCD},
        {&n.ContasReceber, "ValorNominal", ftBCD}, {&n.ItensDI, "VR_AFRMM", ftBCD}, {&n.Adicao, "VR_DESCONTO", ftBCD},
        {&n.SeriaisProducao, "SERIAL", ftString},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        TField* f = c.DataSet->FindField(QString::fromLatin1(c.Campo));
        // Stops the test here, since the next line would dereference a null field.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->DataType(), c.Tipo);
    }
    EXPECT_EQ(n.Itens.FieldByName(QStringLiteral("descr_servico")).Size(), 620);
    EXPECT_EQ(n.Itens.FieldByName(QStringLiteral("fator_red")).FieldKind(), fkCalculated);
    EXPECT_EQ(n.Dados.FieldByName(QStringLiteral("NVALORMERC")).FieldKind(), fkCalculated);
}

// Items, their declarations and the declarations' additions stay with the
// header row, and the aggregates count the lines.
TEST(TDadosNota, NestedRowsStayWithTheNoteAndTheAggregatesCountThem) {
    TNota n;
    n.Dados.Append();
    for (int i = 1; i <= 2; ++i) {
        n.Itens.Append();
        n.Itens.FieldByName(QStringLiteral("item_id")).SetAsInteger(i);
        n.Itens.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("00000%1").arg(i));
        n.Itens.FieldByName(QStringLiteral("nqtde")).SetAsFloat(1.5 * i);
        n.Itens.FieldByName(QStringLiteral("npreco")).SetAsCurrency(Currency(2.675));
        n.Itens.Post();
    }
    // The loop leaves the second item current, so the declaration belongs to item 2. Posting then
    // goes from the inside out: addition, declaration, and the header last.
    n.ItensDI.Append();
    n.ItensDI.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("DI123"));
    n.Adicao.Append();
    n.Adicao.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(7);
    n.Adicao.Post();
    n.ItensDI.Post();
    n.Pgtos.Append();
    n.Pgtos.FieldByName(QStringLiteral("PGTO_ID")).SetAsString(QStringLiteral("01"));
    n.Pgtos.Post();
    n.Dados.Post();

    // 1.5 for the first line plus 3.0 for the second.
    EXPECT_DOUBLE_EQ(n.Itens.Aggregates().Find(QStringLiteral("QtdeItens"))->Value().toDouble(), 4.5);
    EXPECT_EQ(n.Itens.Aggregates().Find(QStringLiteral("QtdeProdutos"))->Value().toInt(), 2);
    EXPECT_EQ(n.Itens.FieldByName(QStringLiteral("npreco")).AsCurrency(), Currency(2.675));

    TClientDataSet copia;
    copia.SetData(n.Dados.Data());
    TClientDataSet itens, di, adicao;
    itens.SetDataSetField(&copia.FieldByName(DadosNota::CampoItens()));
    // The declaration was added under the last item; on the first one the nested datasets would be
    // empty.
    itens.Last();
    di.SetDataSetField(&itens.FieldByName(DadosNota::CampoItensDI()));
    adicao.SetDataSetField(&di.FieldByName(DadosNota::CampoAdicao()));
    EXPECT_EQ(itens.RecordCount(), 2);
    EXPECT_EQ(di.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("DI123"));
    EXPECT_EQ(adicao.FieldByName(QStringLiteral("NUMERO")).AsInteger(), 7);
}

}  // namespace tst_uDadosNota_impl
