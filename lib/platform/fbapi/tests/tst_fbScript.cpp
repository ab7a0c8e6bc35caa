#include <QdTesting.h>
#include <fbScript.h>
#include <fbapi.h>

#include <QDir>
#include <QFile>
#include <QMap>

namespace tst_fbScript_impl {

// "number@line: text" per statement, so one comparison shows the whole split.
QStringList Descrever(const QList<fb::ScriptStatement>& Comandos) {
    QStringList r;
    for (const auto& c : Comandos) r << QStringLiteral("%1@%2: %3").arg(c.Number).arg(c.Line).arg(c.Text);
    return r;
}

fb::ConnectParams Local(const QString& Caminho) {
    fb::ConnectParams p;
    p.database = Caminho;
    p.user = QStringLiteral("QUINDORA");
    return p;
}

void Escrever(const QString& Pasta, const QString& Nome, const QString& Texto) {
    QDir().mkpath(Pasta);
    QdTeste::GravarArquivo(Pasta + u'/' + Nome, Texto.toUtf8());
}

}  // namespace tst_fbScript_impl

TEST(SplitScript, EndsStatementsOnlyAtTheTerminatorOutsideTextAndComments) {
    struct {
        const char* Nome;
        const char* Script;
        QStringList Esperado;
    } const casos[] = {
        {"Simples",
         "create table a (x integer);\ninsert into a values (1);",
         {"1@1: create table a (x integer)", "2@2: insert into a values (1)"}},
        {"TextoEComentarios",
         "insert into a values ('x;y');  -- c;d\n/* e;f */ select \"a;b\" from rdb$database;",
         {"1@1: insert into a values ('x;y')", "2@2: -- c;d\n/* e;f */ select \"a;b\" from rdb$database"}},
        {"SetTerm",
         "set term ^ ;\n"
         "create procedure p returns (r integer) as\n"
         "begin\n"
         "  r = 1; -- ^ in a comment\n"
         "  suspend;\n"
         "end^\n"
         "SET TERM ; ^\n"
         "select ';' from rdb$database;\n",
         {"1@2: create procedure p returns (r integer) as\nbegin\n  r = 1; -- ^ in a comment\n  suspend;\nend",
          "2@8: select ';' from rdb$database"}},
        {"TerminadorLongo",
         "SET TERM !! ;\nexecute block as begin end!!\nSET TERM ; !!\n",
         {"1@2: execute block as begin end"}},
        {"SemTerminadorFinal", "\n\nselect 1 from rdb$database", {"1@3: select 1 from rdb$database"}},
        {"SoComentarios", "-- nada;\n/* ; */\n;\n", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(tst_fbScript_impl::Descrever(fb::SplitScript(QString::fromUtf8(c.Script))), c.Esperado);
    }
}

TEST(CreateFromScripts, RunsFoldersInOrderWithProcedureBodies) {
    QdTeste::TPastaTemporaria pasta;
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "002_proc.sql",
                                "SET TERM ^ ;\n"
                                "create procedure DOBRO (X integer) returns (Y integer) as\n"
                                "begin\n"
                                "  Y = X * 2;\n"
                                "  suspend;\n"
                                "end^\n"
                                "SET TERM ; ^\n");
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "001_tabela.sql",
                                "create table A (X integer, NOME varchar(10));\ncommit;\n");
    tst_fbScript_impl::Escrever(pasta.Arquivo("demo"), "001_dados.sql",
                                "insert into A (X, NOME) values (21, 'ação');\n");

    auto att = fb::CreateFromScripts(tst_fbScript_impl::Local(pasta.Arquivo("novo.fdb")),
                                     {pasta.Arquivo("schema"), pasta.Arquivo("demo")});
    auto tra = att->Start();
    auto cursor = att->Prepare(*tra, "select NOME, (select Y from DOBRO(A.X)) from A")->Open(*tra);
    fb::Row linha;
    ASSERT_TRUE(cursor->Fetch(linha));
    EXPECT_EQ(linha, (fb::Row{QStringLiteral("ação"), 42}));
}

// The optimizer orders joins by these figures: left at an empty table's,
// it walked every product for every note.
TEST(CreateFromScripts, IndexesOfTablesFilledAfterThemKnowTheirRows) {
    QdTeste::TPastaTemporaria pasta;
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "001_tabela.sql",
                                "create table A (X integer not null primary key, G integer);\n"
                                "create index IX_A_G on A (G);\n");
    tst_fbScript_impl::Escrever(pasta.Arquivo("demo"), "001_dados.sql",
                                "SET TERM ^ ;\n"
                                "execute block as declare i integer = 1; begin\n"
                                "  while (i <= 200) do begin insert into A values (:i, mod(:i, 4)); i = i + 1; end\n"
                                "end^\n"
                                "SET TERM ; ^\n");
    auto att = fb::CreateFromScripts(tst_fbScript_impl::Local(pasta.Arquivo("novo.fdb")),
                                     {pasta.Arquivo("schema"), pasta.Arquivo("demo")});
    auto tra = att->Start();
    auto cursor = att->Prepare(*tra, "select trim(i.rdb$index_name), i.rdb$statistics from rdb$indices i "
                                     "where i.rdb$relation_name = 'A' order by 1")
                      ->Open(*tra);
    QMap<QString, double> selectividade;
    fb::Row linha;
    while (cursor->Fetch(linha)) selectividade[linha[0].toString()] = linha[1].toDouble();
    ASSERT_EQ(selectividade.size(), 2);
    // One over the distinct keys: 200 for the primary key, 4 for G.
    EXPECT_NEAR(selectividade.value("IX_A_G"), 0.25, 1e-6);
    for (auto i = selectividade.cbegin(); i != selectividade.cend(); ++i)
        if (i.key() != u"IX_A_G") {
            EXPECT_NEAR(i.value(), 1.0 / 200, 1e-6) << i.key().toStdString();
        }
}

// A test's copy may leave its writes to the system's cache; a shop's database
// is made to wait for the disk again, and keeps that when opened plainly.
TEST(CreateFromScripts, TheWriteModeAskedIsTheOneTheFileKeeps) {
    QdTeste::TPastaTemporaria pasta;
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "001_tabela.sql", "create table A (X integer);\n");
    const auto modo = [](fb::Attachment& Att) {
        auto tra = Att.Start();
        auto cursor = Att.Prepare(*tra, "select mon$forced_writes from mon$database")->Open(*tra);
        fb::Row linha;
        return cursor->Fetch(linha) ? linha[0].toInt() : -1;
    };
    fb::ConnectParams params = tst_fbScript_impl::Local(pasta.Arquivo("novo.fdb"));
    params.forcedWrites = false;
    auto att = fb::CreateFromScripts(params, {pasta.Arquivo("schema")});
    EXPECT_EQ(modo(*att), 0);
    att.reset();
    params.forcedWrites = true;
    EXPECT_EQ(modo(*fb::Attachment::Open(params)), 1);
    params.forcedWrites.reset();
    EXPECT_EQ(modo(*fb::Attachment::Open(params)), 1);
}

TEST(CreateFromScripts, FailingStatementIsLocatedAndTheNewFileRemoved) {
    QdTeste::TPastaTemporaria pasta;
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "001_ok.sql", "create table A (X integer);\n");
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "002_ruim.sql",
                                "insert into A values (1);\n\n  insert into NAO_EXISTE values (2);\n");
    const QString caminho = pasta.Arquivo("novo.fdb");
    try {
        fb::CreateFromScripts(tst_fbScript_impl::Local(caminho), {pasta.Arquivo("schema")});
        FAIL() << "the broken script was accepted";
    } catch (const fb::ScriptError& e) {
        EXPECT_EQ(e.File(), "002_ruim.sql");
        EXPECT_EQ(e.Number(), 2);
        EXPECT_EQ(e.Line(), 3);
        EXPECT_TRUE(e.Message().contains("NAO_EXISTE")) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(caminho));
}

TEST(CreateFromScripts, ExistingFileIsRefusedAndLeftAlone) {
    QdTeste::TPastaTemporaria pasta;
    tst_fbScript_impl::Escrever(pasta.Arquivo("schema"), "001_ok.sql", "create table A (X integer);\n");
    const QString caminho = pasta.Arquivo("existente.fdb");
    QdTeste::GravarArquivo(caminho, "not a database");
    EXPECT_THROW(fb::CreateFromScripts(tst_fbScript_impl::Local(caminho), {pasta.Arquivo("schema")}), EFCreateError);
    EXPECT_EQ(QdTeste::LerArquivo(caminho), QByteArray("not a database"));
}
