#include "ConexaoTeste.h"

#include <QdTesting.h>

#include <memory>

using DmConsulta = ConexaoTeste;

TEST_F(DmConsulta, OpenEditApplyAndRefreshWriteInTheQueryTransaction) {
    InserirPessoas();
    auto sessao = FConexao->NovaSessao();
    sessao->StartTransaction();
    auto q = sessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, nome from teste_pessoa where grupo = :grupo order by id"));
    q->ParamByName(QStringLiteral("grupo")).SetAsInteger(2);
    q->Open();
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->GetFieldValue(QStringLiteral("nome")).toString(), QStringLiteral("BRUNO"));
    q->Last();
    EXPECT_EQ(q->FieldByName(QStringLiteral("id")).AsInteger(), 4);
    q->Next();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->FindField(QStringLiteral("inexistente")), nullptr);
    EXPECT_THROW(q->FieldByName(QStringLiteral("inexistente")), EDatabaseError);
    EXPECT_THROW(q->ParamByName(QStringLiteral("inexistente")), EDatabaseError);

    q->First();
    q->Edit();
    q->SetFieldValue(QStringLiteral("nome"), QString::fromUtf8("BRUNO D'ÁVILA"));
    q->Post();
    EXPECT_EQ(q->ApplyUpdates(), 0);
    EXPECT_EQ(ContarPessoas(QStringLiteral("nome = 'BRUNO'")), 1) << "written before commit";

    Executar(QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (5, 'EVA', 2)"));
    q->Refresh();
    q->Last();
    EXPECT_EQ(q->FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("EVA"));
    q->First();
    EXPECT_EQ(q->FieldByName(QStringLiteral("nome")).AsString(), QString::fromUtf8("BRUNO D'ÁVILA"));

    sessao->Commit();
    EXPECT_EQ(ContarPessoas(QString::fromUtf8("nome = 'BRUNO D''ÁVILA'")), 1);
}

TEST_F(DmConsulta, RowsAffectedCountsTheLastExecute) {
    InserirPessoas();
    auto sessao = FConexao->NovaSessao();
    sessao->StartTransaction();
    auto q = sessao->NovaConsulta();
    EXPECT_EQ(q->RowsAffected(), 0);
    q->GetSQL().SetText(QStringLiteral("update teste_pessoa set nome = nome where grupo = :grupo"));
    struct Caso {
        int grupo;
        int linhas;
    } casos[] = {{9, 0}, {2, 3}, {1, 1}, {9, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        q->ParamByName(QStringLiteral("grupo")).SetAsInteger(c.grupo);
        q->Execute();
        EXPECT_EQ(q->RowsAffected(), c.linhas);
    }
}

TEST_F(DmConsulta, ChangingTheTextClosesAndRebuildsParameters) {
    InserirPessoas();
    auto q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id from teste_pessoa where grupo = :grupo"));
    q->ParamByName(QStringLiteral("grupo")).SetAsInteger(2);
    q->Open();
    ASSERT_TRUE(q->GetDataSet()->Active());

    TStringList igual;
    igual.SetText(q->GetSQL().Text());
    q->SetSQL(igual);
    EXPECT_TRUE(q->GetDataSet()->Active()) << "an equal text changes nothing";

    q->GetSQL().Add(QStringLiteral("and id > :id"));
    EXPECT_FALSE(q->GetDataSet()->Active());
    EXPECT_EQ(q->Params().Count(), 2);
    EXPECT_EQ(q->ParamByName(QStringLiteral("grupo")).AsInteger(), 2) << "a name that stays keeps its value";
    q->ParamByName(QStringLiteral("id")).SetAsInteger(2);
    q->Open();
    int linhas = 0;
    for (q->First(); !q->Eof(); q->Next()) ++linhas;
    EXPECT_EQ(linhas, 2);

    TStringList outro;
    outro.Add(QStringLiteral("select count(*) from teste_pessoa"));
    q->SetSQL(outro);
    EXPECT_FALSE(q->GetDataSet()->Active());
    EXPECT_EQ(q->Params().Count(), 0);
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsInteger(), 4);
}

TEST_F(DmConsulta, SqlObjRenderedTextBecomesTheStatement) {
    InserirPessoas();
    auto q = ConsultaFactory->NovaConsulta();
    ISQLObjPtr s = q->GetSQLObj();
    ASSERT_TRUE(s);
    s->SetCampos(QStringLiteral("nome"));
    s->SetFrom(QStringLiteral("teste_pessoa"));
    s->GetCondicoes().Add(QStringLiteral("id = :id"));
    s->GerarTexto();
    EXPECT_EQ(q->GetSQL().Text(), s->GetSQL());
    q->ParamByName(QStringLiteral("id")).SetAsInteger(3);
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsString(), QStringLiteral("CARLA"));
}

TEST_F(DmConsulta, FactoryBindsToTheSharedOrTheGivenTransaction) {
    auto ibx = std::dynamic_pointer_cast<IConsultaFactoryIBX>(ConsultaFactory);
    ASSERT_TRUE(ibx);
    auto sessao = FConexao->NovaSessao();
    sessao->StartTransaction();
    auto naSessao = ibx->NovaConsultaNaTransacao(sessao->GetDatabase(), sessao->GetTransaction());
    naSessao->GetSQL().SetText(QStringLiteral("insert into teste_pessoa (id, nome) values (1, 'A')"));
    naSessao->Execute();

    // The shared transaction (read committed) does not see the session's row yet.
    auto compartilhada = ConsultaFactory->CriarConsulta();
    compartilhada->GetSQL().SetText(QStringLiteral("select count(*) from teste_pessoa"));
    compartilhada->Open();
    EXPECT_EQ(compartilhada->Fields()[0].AsInteger(), 0);
    sessao->Commit();
    compartilhada->Refresh();
    EXPECT_EQ(compartilhada->Fields()[0].AsInteger(), 1);
}

TEST(DmConsultaSemConexao, PlainQueryWithoutConnectionRaises) {
    ASSERT_EQ(Connection, nullptr);
    TConsultaFactory fabrica;
    EXPECT_THROW(fabrica.NovaConsulta(), EInvalidOperation);
}
