#include <IBQuery.h>
#include <QdFixtureBanco.h>

#include <DateUtils.h>

#include <functional>

namespace tst_IBQuery_impl {

template <class E, class Fn>
QString MensagemDe(Fn&& F) {
    try {
        F();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<no exception>");
}

QString Linhas(TDataSet& Ds, const QString& Campo) {
    QStringList rows;
    for (int r = 0; r < Ds.GridRowCount(); ++r) Ds.ReadGridRow(r, [&] { rows << Ds.FieldByName(Campo).AsString(); });
    return rows.join(u';');
}

// A copy of the template database with a product table, a database
// component on it and its default transaction.
class TIBQueryTest : public QdFixtureBanco {
protected:
    TIBQueryTest() {
        Executar(QStringLiteral(R"(create table PECAS (
  ID integer not null primary key,
  NOME varchar(40) character set ISO8859_1,
  PRECO numeric(15,2),
  CADASTRO date,
  OBS blob sub_type 1 character set ISO8859_1))"));
        Executar(QStringLiteral("insert into PECAS values (1, 'PARAFUSO', 12.5, '2026-12-13', 'aço inox')"));
        Executar(QStringLiteral("insert into PECAS values (2, 'PORCA', 1.1, null, null)"));
        Executar(QStringLiteral("insert into PECAS values (3, 'ARRUELA', 0.35, null, null)"));
        Database.SetDatabaseName(CaminhoBanco());
        Database.Params().Add(QStringLiteral("user_name=QUINDORA"));
        Transacao.SetDefaultDatabase(&Database);
        Database.SetDefaultTransaction(&Transacao);
        Query.SetDatabase(&Database);
    }
    TIBDatabase Database;
    TIBTransaction Transacao;
    TIBQuery Query;
};

TEST_F(TIBQueryTest, OpenFetchesEveryRowWithMappedFields) {
    Query.SQL().SetText(QStringLiteral("select p.*, p.preco * 2 dobro from pecas p order by p.id"));
    Query.Open();
    EXPECT_TRUE(Database.Connected());  // connected and started on demand
    EXPECT_TRUE(Transacao.InTransaction());
    ASSERT_EQ(Query.RecordCount(), 3);
    struct Caso {
        const char* Campo;
        TFieldType Tipo;
        int Tamanho;
        bool Obrigatorio;
        const char* Origem;
        const char* Texto;
    };
    const Caso casos[] = {
        {"ID", ftInteger, 0, true, "PECAS.ID", "1"},
        {"NOME", ftString, 40, false, "PECAS.NOME", "PARAFUSO"},
        {"PRECO", ftBCD, 2, false, "PECAS.PRECO", "12,5"},
        {"CADASTRO", ftDate, 0, false, "PECAS.CADASTRO", "13/12/2026"},
        {"OBS", ftMemo, 0, false, "PECAS.OBS", "aço inox"},
        {"DOBRO", ftBCD, 2, false, "", "25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Campo);
        const TField& f = Query.FieldByName(QString::fromLatin1(c.Campo));
        EXPECT_EQ(f.DataType(), c.Tipo);
        EXPECT_EQ(f.Size(), c.Tamanho);
        EXPECT_EQ(f.Required(), c.Obrigatorio);
        EXPECT_EQ(f.Origin(), QString::fromLatin1(c.Origem));
        EXPECT_EQ(f.AsString(), QString::fromUtf8(c.Texto));
    }
    EXPECT_EQ(Linhas(Query, QStringLiteral("NOME")), QStringLiteral("PARAFUSO;PORCA;ARRUELA"));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { Query.Edit(); }), QStringLiteral("Cannot modify a read-only dataset"));
}

// Rows are packed as they are read from the cursor's message: whole or a
// packet at a time, each column holds what a fetch into a row of values
// gives, of every type the engine answers (a cp1252 text, padded and
// octet columns, scaled numerics on both sides of Currency, blobs, nulls).
TEST_F(TIBQueryTest, RowsHoldWhatTheClientLibraryFetchGivesForEveryType) {
    const QString sql = QStringLiteral(
        "select p.id, p.nome, cast(p.nome as char(12)) fixo, 'x' || ascii_char(128) || ascii_char(233) euro, "
        "cast(-3 as smallint) pequeno, cast(1099511627776 as bigint) grande, p.preco, "
        "cast(p.preco / 7 as numeric(18,6)) fino, cast(p.preco as double precision) duplo, "
        "cast(p.preco as float) curto, p.cadastro, time '10:30:15.5' hora, timestamp '2026-12-13 10:30:15.25' "
        "momento, p.id = 2 par, cast(null as integer) nada, p.obs, cast('AB' as char(2) character set octets) "
        "bytes, cast(-12.3 as numeric(4,1)) pouco from pecas p order by p.id");
    Database.Open();
    Transacao.StartTransaction();
    std::vector<fb::Row> esperadas;
    {
        auto cursor = Database.Attachment().Prepare(Transacao.Handle(), sql)->Open(Transacao.Handle());
        for (fb::Row r; cursor->Fetch(r);) esperadas.push_back(r);
    }
    ASSERT_EQ(esperadas.size(), 3u);
    for (const int pacote : {0, 1, 2}) {
        SCOPED_TRACE(pacote);
        Query.SQL().SetText(sql);
        Query.SetPacketRecords(pacote);
        Query.Open();
        size_t linha = 0;
        for (; !Query.Eof(); Query.Next(), ++linha) {
            ASSERT_LT(linha, esperadas.size());
            ASSERT_EQ(Query.FieldCount(), int(esperadas[linha].size()));
            for (int c = 0; c < Query.FieldCount(); ++c) {
                SCOPED_TRACE(Query.Fields()[c].FieldName().toStdString());
                const QVariant lido = Query.Fields()[c].Value(), esperado = esperadas[linha][c];
                EXPECT_EQ(lido.userType(), esperado.userType());
                EXPECT_EQ(lido, esperado);
            }
        }
        EXPECT_EQ(linha, esperadas.size());
        Query.Close();
    }
    EXPECT_EQ(esperadas[0][3].toString(), QString::fromUtf8("x€é"));
}

TEST_F(TIBQueryTest, ParamsComeFromTheSqlAndKeepTheirValues) {
    Query.SQL().SetText(QStringLiteral("select nome from pecas where id >= :id and nome <> :nome order by id"));
    ASSERT_EQ(Query.Params().Count(), 2);
    Query.ParamByName(QStringLiteral("ID")).SetAsInteger(2);
    Query.ParamByName(QStringLiteral("nome")).SetAsString(QStringLiteral("ARRUELA"));
    Query.Open();
    EXPECT_EQ(Linhas(Query, QStringLiteral("NOME")), QStringLiteral("PORCA"));
    Query.SQL().SetText(QStringLiteral("select nome from pecas where id >= :id order by id"));
    EXPECT_FALSE(Query.Active());  // a new statement closes the query
    ASSERT_EQ(Query.Params().Count(), 1);
    Query.Open();
    EXPECT_EQ(Linhas(Query, QStringLiteral("NOME")), QStringLiteral("PORCA;ARRUELA"));
    EXPECT_EQ(MensagemDe<EDatabaseError>([&] { Query.ParamByName(QStringLiteral("nome")); }),
              QStringLiteral("Parameter 'nome' not found"));
}

// The parameters of a text are read once a thread and kept: every query that
// takes a text, new or seen before, has that text's parameters.
TEST_F(TIBQueryTest, ParamsFollowEachTextAlsoOneSeenBefore) {
    const char* const duas = "select nome from pecas where id >= :id and nome <> :nome -- :nao";
    TIBQuery outra;
    const struct {
        const char* Caso;
        TIBQuery* Consulta;
        const char* Sql;
        const char* Nomes;
    } passos[] = {
        {"two parameters", &Query, duas, "id|nome"},
        {"another text", &Query, "select nome from pecas where nome = :nome and ':id' <> ''", "nome"},
        {"the first again", &Query, duas, "id|nome"},
        {"the first on another query", &outra, duas, "id|nome"},
        {"none", &outra, "select * from pecas", ""},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Caso);
        p.Consulta->SQL().SetText(QString::fromLatin1(p.Sql));
        QStringList nomes;
        for (int i = 0; i < p.Consulta->Params().Count(); ++i) nomes << p.Consulta->Params()[i].Name();
        EXPECT_EQ(nomes.join(u'|'), QString::fromLatin1(p.Nomes));
    }
}

TEST_F(TIBQueryTest, ExecSqlCountsRowsAndCommitMakesThemVisible) {
    Query.SQL().SetText(QStringLiteral("update pecas set preco = preco + :mais where id <= :id"));
    Query.ParamByName(QStringLiteral("mais")).SetAsCurrency(Currency(1));
    Query.ParamByName(QStringLiteral("id")).SetAsInteger(2);
    Query.ExecSQL();
    EXPECT_EQ(Query.RowsAffected(), 2);
    EXPECT_EQ(Consultar(QStringLiteral("select preco from pecas where id = 1"))[0][0].value<Currency>(),
              Currency(12.5));
    Transacao.Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select preco from pecas where id = 1"))[0][0].value<Currency>(),
              Currency(13.5));
}

TEST_F(TIBQueryTest, NonRetainingEndsCloseQueriesRetainingOnesDoNot) {
    Query.SQL().SetText(QStringLiteral("select * from pecas"));
    Query.Open();
    Transacao.CommitRetaining();
    EXPECT_TRUE(Query.Active());
    EXPECT_TRUE(Transacao.InTransaction());
    Transacao.Rollback();
    EXPECT_FALSE(Query.Active());
    EXPECT_FALSE(Transacao.InTransaction());
    EXPECT_EQ(MensagemDe<EIBClientError>([&] { Transacao.Commit(); }), QStringLiteral("Transaction is not active"));
    Transacao.StartTransaction();
    EXPECT_EQ(MensagemDe<EIBClientError>([&] { Transacao.StartTransaction(); }),
              QStringLiteral("Transaction is active"));
}

TEST_F(TIBQueryTest, AutoStopActionEndsTheTransactionWithTheLastQuery) {
    TIBTransaction consulta;
    consulta.SetDefaultDatabase(&Database);
    consulta.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
    consulta.SetAutoStopAction(saRollback);
    TIBQuery outra;
    Query.SetTransaction(&consulta);
    outra.SetDatabase(&Database);
    outra.SetTransaction(&consulta);
    Query.SQL().SetText(QStringLiteral("select * from pecas"));
    outra.SQL().SetText(QStringLiteral("select * from cademp"));
    Query.Open();
    outra.Open();
    Query.Close();
    EXPECT_TRUE(consulta.InTransaction());
    outra.Close();
    EXPECT_FALSE(consulta.InTransaction());
}

TEST_F(TIBQueryTest, EngineErrorsBecomeInterBaseErrorsWithTheirCodes) {
    Query.SQL().SetText(QStringLiteral("insert into pecas (id, nome) values (1, 'DUPLICADO')"));
    try {
        Query.ExecSQL();
        FAIL() << "no error";
    } catch (const EIBInterBaseError& e) {
        EXPECT_EQ(e.SQLCode(), -803);
        EXPECT_TRUE(e.IsUniqueViolation());
        EXPECT_FALSE(e.IsLockConflict());
        EXPECT_TRUE(e.Message().contains(QStringLiteral("PECAS")));
    }
}

TEST_F(TIBQueryTest, ConcurrentUpdateIsALockConflict) {
    Transacao.Params().SetText(QStringLiteral("read_committed,rec_version,nowait"));
    Query.SQL().SetText(QStringLiteral("update pecas set nome = 'A' where id = 1"));
    Query.ExecSQL();
    TIBTransaction outra;
    outra.SetDefaultDatabase(&Database);
    outra.Params().SetText(QStringLiteral("read_committed,rec_version,nowait"));
    TIBQuery segunda;
    segunda.SetTransaction(&outra);
    segunda.SQL().SetText(QStringLiteral("update pecas set nome = 'B' where id = 1"));
    try {
        segunda.ExecSQL();
        FAIL() << "no conflict";
    } catch (const EIBInterBaseError& e) {
        EXPECT_TRUE(e.IsLockConflict());
    }
}

TEST_F(TIBQueryTest, DetailQueryTakesMasterValuesAsParameters) {
    Executar(QStringLiteral("create table ITENS (PRODUTO_ID integer, DESCRICAO varchar(20))"));
    Executar(QStringLiteral("insert into ITENS values (1, 'A')"));
    Executar(QStringLiteral("insert into ITENS values (1, 'B')"));
    Executar(QStringLiteral("insert into ITENS values (2, 'C')"));
    Query.SQL().SetText(QStringLiteral("select id produto_id, nome from pecas order by id"));
    Query.Open();
    TDataSource fonte;
    fonte.SetDataSet(&Query);
    TIBQuery itens;
    itens.SetDatabase(&Database);
    itens.SQL().SetText(
        QStringLiteral("select descricao from itens where produto_id = :produto_id order by descricao"));
    itens.SetDataSource(&fonte);
    itens.Open();
    EXPECT_EQ(Linhas(itens, QStringLiteral("DESCRICAO")), QStringLiteral("A;B"));
    Query.Next();
    EXPECT_EQ(Linhas(itens, QStringLiteral("DESCRICAO")), QStringLiteral("C"));
    Query.Next();
    EXPECT_TRUE(itens.IsEmpty());
}

TEST_F(TIBQueryTest, RepeatedColumnNamesGetASuffix) {
    Query.SQL().SetText(
        QStringLiteral("select a.id, b.id from pecas a join pecas b on b.id = a.id + 1 order by a.id"));
    Query.Open();
    EXPECT_EQ(Query.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
    EXPECT_EQ(Query.FieldByName(QStringLiteral("ID_1")).AsInteger(), 2);
}

// Field definitions are kept per prepared statement: they must follow the
// text, and a table changed and prepared again must show its new columns.
TEST_F(TIBQueryTest, FieldsFollowTheStatementPreparedForEachOpen) {
    TIBQuery outra;
    outra.SetDatabase(&Database);
    auto campos = [](TIBQuery& Q) {
        QStringList nomes;
        for (int i = 0; i < Q.FieldCount(); ++i) nomes << Q.Fields()[i].FieldName();
        return nomes.join(u'|');
    };
    const struct {
        const char* Caso;
        TIBQuery* Consulta;
        const char* Sql;
        bool TabelaAlterada;  // a column added and the statements prepared again before the open
        const char* Campos;
    } passos[] = {
        {"whole table", &Query, "select * from pecas", false, "ID|NOME|PRECO|CADASTRO|OBS"},
        {"other text", &Query, "select nome, id, id from pecas", false, "NOME|ID|ID_1"},
        {"first text, another query", &outra, "select * from pecas", false, "ID|NOME|PRECO|CADASTRO|OBS"},
        {"first text after a column is added", &Query, "select * from pecas", true, "ID|NOME|PRECO|CADASTRO|OBS|EXTRA"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Caso);
        if (p.TabelaAlterada) {
            Transacao.Commit();
            Executar(QStringLiteral("alter table PECAS add EXTRA integer"));
            Database.Attachment().ClearStatementCache();
        }
        p.Consulta->Close();
        p.Consulta->SQL().SetText(QString::fromLatin1(p.Sql));
        p.Consulta->Open();
        EXPECT_EQ(campos(*p.Consulta), QString::fromLatin1(p.Campos));
        EXPECT_EQ(p.Consulta->RecordCount(), 3);
    }
}

// The provider flags are kept with the prepared statement: a dataset that
// changes its fields' flags leaves the next open's alone, and DDL through the
// attachment that changes the table's key reaches the flags of a statement
// prepared before it.
TEST_F(TIBQueryTest, ProviderFlagsFollowTheTablesKeyWhileTheStatementStaysPrepared) {
    Executar(QStringLiteral("create table AVULSAS (ID integer not null, NOME varchar(10))"));
    Query.SQL().SetText(QStringLiteral("select * from AVULSAS"));
    const auto flags = [this] {
        Query.Close();
        Query.Open();
        return int(Query.FieldByName(QStringLiteral("ID")).ProviderFlags());
    };
    const int semChave = pfInUpdate | pfInWhere;
    EXPECT_EQ(flags(), semChave);
    Query.FieldByName(QStringLiteral("ID")).SetProviderFlags(pfInKey);
    EXPECT_EQ(flags(), semChave);

    Query.Close();
    Transacao.Commit();
    Transacao.StartTransaction();
    Database.Attachment().ExecuteImmediate(Transacao.Handle(),
                                           QStringLiteral("alter table AVULSAS add constraint PK_AVULSAS "
                                                          "primary key (ID)"));
    Transacao.Commit();
    EXPECT_EQ(flags(), semChave | pfInKey);
    EXPECT_EQ(int(Query.FieldByName(QStringLiteral("NOME")).ProviderFlags()), semChave);
}

// The table is remembered per text: every way of changing the text must
// change the table the writes go to.
TEST_F(TIBQueryTest, TableWrittenFollowsEveryChangeOfTheText) {
    const struct {
        const char* Caso;
        std::function<void(TStrings&)> Mudar;
        const char* Tabela;
    } passos[] = {
        {"text set", [](TStrings& S) { S.SetText(QStringLiteral("select * from pecas")); }, "PECAS"},
        {"same text again", [](TStrings& S) { S.SetText(QStringLiteral("select * from pecas")); }, "PECAS"},
        {"lines added", [](TStrings& S) {
             S.Clear();
             S.Add(QStringLiteral("select rdb$relation_id"));
             S.Add(QStringLiteral("from rdb$database"));
         }, "RDB$DATABASE"},
        {"a line replaced", [](TStrings& S) { S.SetStrings(1, QStringLiteral("from pecas")); }, "PECAS"},
        {"cleared", [](TStrings& S) { S.Clear(); }, ""},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.Caso);
        p.Mudar(Query.SQL());
        EXPECT_EQ(Query.PSGetTableName(), QString::fromLatin1(p.Tabela));
    }
}

TEST_F(TIBQueryTest, RefreshReadsTheRowsAgainAndKeepsThePosition) {
    Transacao.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));
    Query.SQL().SetText(QStringLiteral("select nome from pecas order by id"));
    Query.Open();
    Query.Next();
    Executar(QStringLiteral("update pecas set nome = 'PORCA M8' where id = 2"));
    Query.Refresh();
    EXPECT_EQ(Query.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("PORCA M8"));
}

TEST_F(TIBQueryTest, MisuseIsReportedAsInIbx) {
    TIBQuery solta;
    solta.SQL().SetText(QStringLiteral("select * from pecas"));
    EXPECT_EQ(MensagemDe<EIBClientError>([&] { solta.Open(); }), QStringLiteral("Database not assigned"));
    EXPECT_EQ(MensagemDe<EIBClientError>([&] { Query.Open(); }), QStringLiteral("Empty query"));
    TIBDatabase semNome;
    EXPECT_EQ(MensagemDe<EIBClientError>([&] { semNome.Open(); }), QStringLiteral("Database name is missing"));
    Database.Open();
    EXPECT_EQ(MensagemDe<EIBClientError>([&] { Database.SetDatabaseName(QStringLiteral("x")); }),
              QStringLiteral("Cannot perform operation -- DB is currently open"));
}

}  // namespace tst_IBQuery_impl
