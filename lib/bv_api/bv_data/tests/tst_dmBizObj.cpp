#include "ConexaoTeste.h"

#include <dmAddrBizObj.h>
#include <dmCodDescBizObj.h>
#include <dmConsultaBizObj.h>
#include <dmDataSetBizObj.h>
#include <dmImageLists.h>
#include <dmPessoas.h>
#include <uAppCore.h>
#include <uCriteriaImpl.h>
#include <ztDBUtils.h>

#include <DBClient.h>
#include <System.h>

#include <QdTesting.h>

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QStringList>

namespace tst_dmBizObj_impl {

// A business object over teste_pessoa, as descendants write them: ids from a
// generator, writes through the update object.
class TPessoasTeste : public TDataSetBizObj {
public:
    explicit TPessoasTeste(TDBContext Ctx, QObject* Owner = nullptr) : TDataSetBizObj(Owner, Ctx) {
        qryDados.Campos = QStringLiteral("*");
        qryDados.Tabelas = QStringLiteral("teste_pessoa");
        qryDados.MontarSQL();
        IBUpdateSQL1.SetSQL(ukInsert,
                            QStringLiteral("insert into teste_pessoa (id, nome, grupo) values (:id, :nome, :grupo)"));
        IBUpdateSQL1.SetSQL(ukModify,
                            QStringLiteral("update teste_pessoa set nome = :nome, grupo = :grupo where id = :old_id"));
        IBUpdateSQL1.SetSQL(ukDelete, QStringLiteral("delete from teste_pessoa where id = :old_id"));
        qryDados.BeforePost = [](TDataSet& D) {
            if (D.State() == dsInsert && D.FieldByName(QStringLiteral("id")).IsNull())
                D.FieldByName(QStringLiteral("id"))
                    .SetAsInteger(Connection->ProximoValorGerador("teste_pessoa_gen", 1));
        };
    }
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("id"), Key); }
    bool FindAll(const QString& Ordem, int Opcoes) override {
        if (Opcoes == -1 || !(Opcoes & 1)) return AbrirTodos(Ordem);
        qryDados.Ordem = Ordem;
        return AbrirComCondicoes({QStringLiteral("grupo = 2")});
    }
    bool CheckExist(const QVariant& Key) override { return ExisteChave("teste_pessoa", "id", Key); }
    bool FindByNome(const QString& Nome) { return AbrirPorChave(QStringLiteral("nome"), Nome); }
};

class TCategoriasTeste : public TCodDescBizObj {
public:
    explicit TCategoriasTeste(TDBContext Ctx) : TCodDescBizObj(nullptr, Ctx) {
        CampoCodigo = QStringLiteral("ACODCATEGORIA");
        qryDados.Campos = QStringLiteral("*");
        qryDados.Tabelas = QStringLiteral("teste_categoria");
    }
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("ACODCATEGORIA"), Key); }
    bool FindAll(const QString&, int) override { return false; }
    bool CheckExist(const QVariant& Key) override { return ExisteChave("teste_categoria", "ACODCATEGORIA", Key); }
};

class TPessoasConsulta : public TConsultaBizObj {
public:
    using TConsultaBizObj::TConsultaBizObj;
    bool FindByKey(const QVariant& Key) override {
        GetSQL().SetText(Key.isNull() ? QStringLiteral("select id, nome, grupo from teste_pessoa where id is null")
                                      : QStringLiteral("select id, nome, grupo from teste_pessoa where id = :key"));
        if (!Key.isNull()) ParamByName(QStringLiteral("key")).SetValue(Key);
        Open();
        return !IsEmpty();
    }
};

}  // namespace tst_dmBizObj_impl

using namespace tst_dmBizObj_impl;

class TDataSetBizObjTest : public ConexaoTeste {
protected:
    TDataSetBizObjTest() {
        Executar(QStringLiteral("create sequence teste_pessoa_gen"));
        Executar(QStringLiteral("alter sequence teste_pessoa_gen restart with 99"));
        if (!CriteriaFactory) {
            RegistrarClassesCriteria();
            FRegistrouCriteria = true;
        }
        FSessao->StartTransaction();
        Pessoas = std::make_unique<TPessoasTeste>(FSessao->Contexto());
    }
    ~TDataSetBizObjTest() override {
        Pessoas.reset();
        if (FRegistrouCriteria) LiberarClassesCriteria();
    }
    // The names of the working dataset's rows, in order.
    QString Nomes() {
        QStringList r;
        for (Pessoas->First(); Pessoas->NaoEof(); Pessoas->Next())
            r << Pessoas->FieldByName(QStringLiteral("nome")).AsString();
        return r.join(',');
    }
    // Business objects write in a session: the shared transaction only reads.
    IConnectionSessionPtr FSessao = FConexao->NovaSessao();
    std::unique_ptr<TPessoasTeste> Pessoas;

private:
    bool FRegistrouCriteria = false;
};

TEST_F(TDataSetBizObjTest, FindByKeyFindsOnlyExistingId) {
    InserirPessoas();
    EXPECT_TRUE(Pessoas->FindByKey(2));
    EXPECT_EQ(Pessoas->GetFieldValue(QStringLiteral("nome")).toString(), QStringLiteral("BRUNO"));
    EXPECT_EQ(Pessoas->RecordCount(), 1);
    EXPECT_FALSE(Pessoas->FindByKey(9));
    EXPECT_TRUE(Pessoas->IsEmpty());
}

TEST_F(TDataSetBizObjTest, LookupWithApostropheBindsTheName) {
    InserirPessoas();
    Executar(QString::fromUtf8("insert into teste_pessoa (id, nome, grupo) values (7, 'D''ÁVILA', 1)"));
    EXPECT_TRUE(Pessoas->FindByNome(QString::fromUtf8("D'ÁVILA")));
    EXPECT_EQ(Pessoas->FieldByName(QStringLiteral("id")).AsInteger(), 7);
    EXPECT_FALSE(Pessoas->FindByNome(QStringLiteral("' or '1' = '1")));
}

TEST_F(TDataSetBizObjTest, CheckExistSeesTheObjectsTransaction) {
    InserirPessoas();
    EXPECT_TRUE(Pessoas->CheckExist(3));
    EXPECT_FALSE(Pessoas->CheckExist(42));
    Pessoas->Append();
    Pessoas->SetFieldValue(QStringLiteral("nome"), QStringLiteral("NOVA"));
    Pessoas->Post();
    EXPECT_TRUE(Pessoas->CheckExist(100)) << "written, not yet committed";
}

TEST_F(TDataSetBizObjTest, AppendOnClosedObjectOpensEmptyAndAppendsOneRow) {
    InserirPessoas();
    Pessoas->Append();
    EXPECT_EQ(Pessoas->GetDataSet().State(), dsInsert);
    Pessoas->SetFieldValue(QStringLiteral("nome"), QStringLiteral("NOVA"));
    Pessoas->Post();
    EXPECT_EQ(Pessoas->RecordCount(), 1) << "no stored row was loaded";
}

TEST_F(TDataSetBizObjTest, AppendOnOpenObjectKeepsItsRows) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindAll(QStringLiteral("id"), -1));
    Pessoas->Append();
    Pessoas->SetFieldValue(QStringLiteral("nome"), QStringLiteral("NOVA"));
    Pessoas->Post();
    EXPECT_EQ(Pessoas->RecordCount(), 5);
}

TEST_F(TDataSetBizObjTest, PostWritesAtOnceAndCallerCommits) {
    Pessoas->Append();
    Pessoas->SetFieldValue(QStringLiteral("nome"), QString::fromUtf8("JOÃO"));
    Pessoas->Post();
    EXPECT_EQ(Pessoas->FieldByName(QStringLiteral("id")).AsInteger(), 100) << "id from the generator";
    EXPECT_FALSE(Pessoas->TemAlteracoesPendentes());
    EXPECT_EQ(ContarPessoas(), 0) << "nothing committed by the object";
    FSessao->CommitRetaining();
    EXPECT_EQ(ContarPessoas(QString::fromUtf8("id = 100 and nome = 'JOÃO'")), 1);
    EXPECT_EQ(Pessoas->GetDataSet().State(), dsBrowse) << "retaining keeps the dataset open";
}

TEST_F(TDataSetBizObjTest, EditAndDeleteAreWrittenAtOnce) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindByKey(2));
    Pessoas->Edit();
    Pessoas->SetFieldValue(QStringLiteral("nome"), QStringLiteral("BRUNA"));
    Pessoas->Post();
    ASSERT_TRUE(Pessoas->FindByKey(3));
    Pessoas->Delete();
    EXPECT_FALSE(Pessoas->TemAlteracoesPendentes());
    FSessao->CommitRetaining();
    EXPECT_EQ(ContarPessoas(QStringLiteral("nome = 'BRUNA'")), 1);
    EXPECT_EQ(ContarPessoas(QStringLiteral("id = 3")), 0);
    EXPECT_EQ(ContarPessoas(), 3);
}

// Data-aware controls post the dataset itself, not through the object.
TEST_F(TDataSetBizObjTest, DatasetPostIsWrittenAtOnce) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindByKey(1));
    Pessoas->GetDataSet().Edit();
    Pessoas->GetDataSet().FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("ANA MARIA"));
    Pessoas->GetDataSet().Post();
    EXPECT_EQ(Pessoas->GetDataSet().ChangeCount(), 0);
    FSessao->CommitRetaining();
    EXPECT_EQ(ContarPessoas(QStringLiteral("nome = 'ANA MARIA'")), 1);
}

// The database refuses the row: the error reaches the caller and the row
// stays in the cache for the caller's rollback.
TEST_F(TDataSetBizObjTest, RefusedRowRaisesAndStaysPending) {
    InserirPessoas();
    Pessoas->Append();
    Pessoas->SetFieldValue(QStringLiteral("id"), 1);
    Pessoas->SetFieldValue(QStringLiteral("nome"), QStringLiteral("DUPLICADA"));
    EXPECT_THROW(Pessoas->Post(), EDatabaseError);
    EXPECT_TRUE(Pessoas->TemAlteracoesPendentes());
    EXPECT_GT(Pessoas->GetDataSet().ChangeCount(), 0);
    FSessao->RollbackRetaining();
    Pessoas->CancelarAtualizacoes();
    EXPECT_FALSE(Pessoas->TemAlteracoesPendentes());
    EXPECT_EQ(ContarPessoas(), 4);
}

TEST_F(TDataSetBizObjTest, PostInBrowseStateDoesNothing) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindByKey(1));
    EXPECT_NO_THROW(Pessoas->Post());
    EXPECT_EQ(Pessoas->GetDataSet().State(), dsBrowse);
}

TEST_F(TDataSetBizObjTest, NavigationMovesTheWorkingDataset) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindAll(QStringLiteral("nome desc"), 1));
    EXPECT_EQ(Nomes(), QStringLiteral("DANIEL,CARLA,BRUNO"));
    Pessoas->Last();
    EXPECT_EQ(Pessoas->GetFieldValue(QStringLiteral("nome")).toString(), QStringLiteral("BRUNO"));
    Pessoas->Prior();
    EXPECT_EQ(Pessoas->GetFieldValue(QStringLiteral("nome")).toString(), QStringLiteral("CARLA"));
    EXPECT_TRUE(Pessoas->NaoBof());
}

TEST_F(TDataSetBizObjTest, PesquisarPorCriteriosAppliesConditionAndOrder) {
    InserirPessoas();
    Pessoas->GetCriteria()->Add(Restricoes->Eq(QStringLiteral("grupo"), 2))->AddOrder(Ordens->Desc("nome"));
    EXPECT_TRUE(Pessoas->PesquisarPorCriterios());
    EXPECT_EQ(Nomes(), QStringLiteral("DANIEL,CARLA,BRUNO"));

    Pessoas->GetCriteria()->Clear();
    Pessoas->GetCriteria()->AddOrder(Ordens->Desc("id"));
    EXPECT_TRUE(Pessoas->PesquisarPorCriterios()) << "no condition, order still applied";
    EXPECT_EQ(Nomes(), QStringLiteral("DANIEL,CARLA,BRUNO,ANA"));

    Pessoas->GetCriteria()->Add(Restricoes->Eq(QStringLiteral("nome"), QString::fromUtf8("D'ÁVILA")));
    EXPECT_FALSE(Pessoas->PesquisarPorCriterios());
}

TEST_F(TDataSetBizObjTest, CarregarTodosCountsRowsFromTheFirst) {
    Pessoas->FindAll(QString(), -1);
    EXPECT_EQ(Pessoas->CarregarTodos(), 0);
    InserirPessoas();
    Pessoas->FindAll(QStringLiteral("id"), -1);
    Pessoas->Last();
    EXPECT_EQ(Pessoas->CarregarTodos(), 4);
    EXPECT_TRUE(Pessoas->Bof());
}

TEST_F(TDataSetBizObjTest, ExecuteIsNotSupported) {
    try {
        Pessoas->Execute();
        FAIL() << "Execute returned";
    } catch (const EOperacaoInvalida& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Ainda não há suporte a essa função. Desculpe"));
    }
}

TEST_F(TDataSetBizObjTest, GetDataPacksEveryRow) {
    InserirPessoas();
    TClientDataSet cds;
    cds.SetData(Pessoas->GetData());
    EXPECT_EQ(cds.RecordCount(), 4);
}

TEST_F(TDataSetBizObjTest, CodDescReadsCodeAndDescription) {
    Executar(
        QStringLiteral("create table teste_categoria (acodcategoria integer not null primary key, "
                       "adescricao varchar(40) character set ISO8859_1)"));
    Executar(QStringLiteral("insert into teste_categoria values (5, 'PEÇAS')"));
    TCategoriasTeste Categorias(FSessao->Contexto());
    ASSERT_TRUE(Categorias.FindByKey(5));
    QVariant Codigo;
    Categorias.GetCodigo(Codigo);
    EXPECT_EQ(Codigo.toInt(), 5);
    QString Descricao;
    Categorias.GetDescricao(Descricao);
    EXPECT_EQ(Descricao, QString::fromUtf8("PEÇAS"));
    EXPECT_TRUE(Categorias.CheckExist(5));
}

TEST_F(TDataSetBizObjTest, ConsultaBizObjFindsByKeyAndResolvesById) {
    InserirPessoas();
    TPessoasConsulta Consulta(nullptr, FSessao->Contexto());
    EXPECT_FALSE(Consulta.FindByKey(QVariant()));
    ASSERT_TRUE(Consulta.FindByKey(4));
    Consulta.Edit();
    Consulta.SetFieldValue(QStringLiteral("nome"), QStringLiteral("DANI"));
    Consulta.Post();
    EXPECT_EQ(Consulta.ApplyUpdates(), 0);
    FSessao->CommitRetaining();
    EXPECT_EQ(ContarPessoas(QStringLiteral("id = 4 and nome = 'DANI'")), 1);
}

// The row is posted before its id is given (descendants assign it when applying).
TEST_F(TDataSetBizObjTest, ConsultaBizObjPostsANewRowWithoutId) {
    TPessoasConsulta Consulta(nullptr, FSessao->Contexto());
    ASSERT_FALSE(Consulta.FindByKey(QVariant()));
    Consulta.Insert();
    Consulta.SetFieldValue(QStringLiteral("nome"), QStringLiteral("SEM ID"));
    EXPECT_NO_THROW(Consulta.Post());
}

TEST(ztDBUtils, EmEdicaoOnlyInEditingStates) {
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("id"), ftInteger);
    ds.CreateDataSet();
    EXPECT_TRUE(DataSetVazio(ds));
    EXPECT_FALSE(EmEdicao(ds));
    ds.Append();
    EXPECT_TRUE(EmEdicao(ds));
    ds.FieldByName(QStringLiteral("id")).SetAsInteger(1);
    ds.Post();
    EXPECT_FALSE(EmEdicao(ds));
    EXPECT_FALSE(DataSetVazio(ds));
    ds.Edit();
    EXPECT_TRUE(EmEdicao(ds));
}

namespace tst_dmBizObj_impl {

class TEnderecosTeste : public TAddrBizObj {
public:
    explicit TEnderecosTeste(TDBContext Ctx) : TAddrBizObj(nullptr, Ctx) {
        qryDados.Campos = QStringLiteral("*");
        qryDados.Tabelas = QStringLiteral("teste_endereco");
    }
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("id"), Key); }
    bool FindAll(const QString&, int) override { return false; }
    bool CheckExist(const QVariant& Key) override { return ExisteChave("teste_endereco", "id", Key); }
};

}  // namespace tst_dmBizObj_impl

TEST_F(TDataSetBizObjTest, GetEnderecoCompletoAddsOnlyANonBlankNumero) {
    Executar(
        QStringLiteral("create table teste_endereco (id integer not null primary key, "
                       "aendereco varchar(60) character set ISO8859_1, nnumero varchar(10), auf char(2))"));
    Executar(QString::fromUtf8("insert into teste_endereco values (1, 'RUA DO SOL', '120', 'CE')"));
    Executar(QString::fromUtf8("insert into teste_endereco values (2, 'RUA DA LUA', '  ', 'CE')"));
    Executar(QString::fromUtf8("insert into teste_endereco values (3, 'AV. BRASIL', null, 'CE')"));
    struct {
        int Id;
        const char* Completo;
    } const casos[] = {
        {1, "RUA DO SOL, 120"},
        {2, "RUA DA LUA"},  // blank number: no trailing comma
        {3, "AV. BRASIL"},
    };
    TEnderecosTeste Enderecos(FSessao->Contexto());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        ASSERT_TRUE(Enderecos.FindByKey(c.Id));
        EXPECT_EQ(Enderecos.GetEnderecoCompleto(), QString::fromUtf8(c.Completo));
    }
    Enderecos.Edit();
    Enderecos.SetUF(QStringLiteral("PE"));
    Enderecos.Post();
    EXPECT_EQ(Enderecos.GetUF(), QStringLiteral("PE"));
    EXPECT_THROW(Enderecos.GetBairro(), EDatabaseError) << "no such column";
}

namespace tst_dmBizObj_impl {

class TEmpresasTeste : public TPessoas {
public:
    explicit TEmpresasTeste(TDBContext Ctx) : TPessoas(nullptr, Ctx) {
        qryDados.Campos = QStringLiteral("*");
        qryDados.Tabelas = QStringLiteral("teste_empresa");
    }
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("ACodEmp"), Key); }
    bool FindAll(const QString&, int) override { return false; }
    bool CheckExist(const QVariant& Key) override { return ExisteChave("teste_empresa", "ACodEmp", Key); }
    QVariant GetCodigo() override { return FieldByName(QStringLiteral("ACodEmp")).Value(); }
    QString GetNome() override { return GetRazaoSocial(); }
    void SetCodigo(const QVariant& Value) override { FieldByName(QStringLiteral("ACodEmp")).SetValue(Value); }
    void SetNome(const QString& Value) override { SetRazaoSocial(Value); }
};

QPixmap Quadrado(int Lado, Qt::GlobalColor Cor) {
    QImage img(Lado, Lado, QImage::Format_RGB32);
    img.fill(Cor);
    return QPixmap::fromImage(img);
}

}  // namespace tst_dmBizObj_impl

class TPessoasTest : public TDataSetBizObjTest {
protected:
    TPessoasTest() {
        Executar(
            QStringLiteral("create table teste_empresa (acodemp integer not null primary key, "
                           "arazaosocial varchar(60) character set ISO8859_1, acgc varchar(14), "
                           "acpf varchar(11), gfoto blob sub_type 0)"));
        Executar(QStringLiteral(
            "insert into teste_empresa (acodemp, arazaosocial, acgc) values (1, 'ALFA', '12345678000199')"));
        Executar(QStringLiteral(
            "insert into teste_empresa (acodemp, arazaosocial, acpf) values (2, 'BETA', '12345678901')"));
        FImagens.imgSemFotoUsuario = {Quadrado(150, Qt::gray)};
        ImageLists = &FImagens;
    }
    ~TPessoasTest() override { ImageLists = nullptr; }
    TImageLists FImagens;
    TEmpresasTeste Empresas{FSessao->Contexto()};
};

TEST_F(TPessoasTest, OpenedDatasetMasksTaxNumbers) {
    ASSERT_TRUE(Empresas.FindByKey(1));
    EXPECT_EQ(Empresas.FieldByName(QStringLiteral("ACGC")).EditMask(), QStringLiteral("99.999.999/9999-99;0;_"));
    EXPECT_EQ(Empresas.FieldByName(QStringLiteral("ACPF")).EditMask(), QStringLiteral("999.999.999-99;0;_"));
    EXPECT_EQ(Empresas.GetCGC(), QStringLiteral("12345678000199"));
    EXPECT_EQ(Empresas.GetNome(), QStringLiteral("ALFA"));
}

TEST_F(TPessoasTest, CarregarFotoGivesTheRowsPhotoOrTheNoPhotoImage) {
    ASSERT_TRUE(Empresas.FindByKey(2));
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(Quadrado(40, Qt::red).save(&Buffer, "PNG"));
    Empresas.Edit();
    Empresas.FieldByName(QStringLiteral("GFoto")).SetAsBytes(Png);
    Empresas.Post();

    QPixmap Foto;
    ASSERT_TRUE(Empresas.FindByKey(2));
    Empresas.CarregarFoto(Foto);
    EXPECT_EQ(Foto.size(), QSize(40, 40));
    EXPECT_EQ(Foto.toImage().pixelColor(5, 5), QColor(Qt::red));

    ASSERT_TRUE(Empresas.FindByKey(1));
    Empresas.CarregarFoto(Foto);
    EXPECT_EQ(Foto.size(), QSize(150, 150)) << "the no-photo image";
}

namespace tst_dmBizObj_impl {

// Tells when it is freed.
class TPessoasLiberadas : public TPessoasTeste {
public:
    TPessoasLiberadas(TDBContext Ctx, bool& Liberado, QObject* Owner = nullptr)
        : TPessoasTeste(Ctx, Owner), FLiberado(Liberado) {}
    ~TPessoasLiberadas() override { FLiberado = true; }

private:
    bool& FLiberado;
};

// Code that only uses a business object sees it as IBizObjDados.
QString NomesPorDados(IBizObjDados& Dados) {
    QStringList r;
    for (Dados.First(); Dados.NaoEof(); Dados.Next()) r << Dados.FieldByName(QStringLiteral("nome")).AsString();
    return r.join(',');
}

}  // namespace tst_dmBizObj_impl

TEST_F(TDataSetBizObjTest, BizObjDadosNavigatesTheWorkingDataset) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindAll(QStringLiteral("nome desc"), 1));
    IBizObjDados& Dados = *Pessoas;
    EXPECT_EQ(Dados.RecordCount(), 3);
    EXPECT_EQ(NomesPorDados(Dados), QStringLiteral("DANIEL,CARLA,BRUNO"));
    EXPECT_FALSE(Dados.NaoEof());
    Dados.Last();
    EXPECT_EQ(Dados.GetFieldValue(QStringLiteral("nome")).toString(), QStringLiteral("BRUNO"));
    Dados.Prior();
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("CARLA"));
    EXPECT_TRUE(Dados.NaoBof());
    Dados.First();
    Dados.Prior();
    EXPECT_FALSE(Dados.NaoBof());
    EXPECT_EQ(Dados.FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("DANIEL"));
    EXPECT_EQ(Dados.FindField(QStringLiteral("sem_coluna")), nullptr);
}

TEST_F(TDataSetBizObjTest, BizObjDadosAnswersNoDatasetAndRefusesExecute) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindByKey(1));
    IBizObjDados& Dados = *Pessoas;
    EXPECT_EQ(Dados.GetDataSetDados(), nullptr);
    try {
        Dados.Execute();
        FAIL() << "Execute returned";
    } catch (const EOperacaoInvalida& E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8("Ainda não há suporte a essa função. Desculpe"));
    }
    EXPECT_EQ(Dados.GetFieldValue(QStringLiteral("nome")).toString(), QStringLiteral("ANA")) << "row not lost";
}

// ComoEdicao is the same object: its Post writes at once like the object's own.
TEST_F(TDataSetBizObjTest, BizObjDadosComoEdicaoEditsAndWrites) {
    InserirPessoas();
    ASSERT_TRUE(Pessoas->FindByKey(3));
    IBizObjDados& Dados = *Pessoas;
    IBizObjEdicao& Edicao = Dados.ComoEdicao();
    Edicao.Edit();
    EXPECT_EQ(Pessoas->GetDataSet().State(), dsEdit);
    Dados.SetFieldValue(QStringLiteral("nome"), QStringLiteral("CARLOTA"));
    Edicao.Post();
    EXPECT_FALSE(Pessoas->TemAlteracoesPendentes());
    FSessao->CommitRetaining();
    EXPECT_EQ(ContarPessoas(QStringLiteral("id = 3 and nome = 'CARLOTA'")), 1);
}

TEST_F(TDataSetBizObjTest, CountedObjectIsFreedWithItsLastReference) {
    InserirPessoas();
    bool Liberado = false;
    IBizObjDadosPtr Dados = std::make_shared<TPessoasLiberadas>(FSessao->Contexto(), Liberado);
    IBizObjDadosPtr Outra = Dados;
    Dados->Open();
    Dados.reset();
    EXPECT_FALSE(Liberado) << "one reference is left";
    EXPECT_EQ(Outra->RecordCount(), 4);
    Outra.reset();
    EXPECT_TRUE(Liberado);
}

TEST_F(TDataSetBizObjTest, OwnedObjectLivesUntilItsOwner) {
    bool Liberado = false;
    auto Dono = std::make_unique<QObject>();
    IBizObjDados& Dados = *new TPessoasLiberadas(FSessao->Contexto(), Liberado, Dono.get());
    Dados.Open();
    EXPECT_TRUE(Dados.IsEmpty());
    EXPECT_FALSE(Liberado);
    Dono.reset();
    EXPECT_TRUE(Liberado);
}
