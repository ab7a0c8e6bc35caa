/*
 * Drives record-editing screens against the fixture's cores and itens tables: a form straight over
 * a table, a two-field form over a business object, and one over a client dataset. A test creates
 * its form, hands it to the fixture through Form, works it by dataset calls, actions or keys, then
 * checks the boxes caught by Caixas and the rows Descricao reads back. An answer to a question has
 * to be queued on Caixas before the step that asks it. The expectations rest on the seeded rows: 1
 * AZUL, used by item 10, and 2 VERDE, used by none.
 */
#include "BancoTelas.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <Provider.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <fmCad2Flds.h>
#include <fmCadDataSet.h>
#include <dmCodDescBizObj.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using QdTeste::TCaixa;

// The registry of colours straight over its table.
class TfrmCadCoresTabela : public TfrmCadDataSet {
public:
    // The tests insert and locate right after Create without opening the table, so the name has to
    // be set here, in the constructor.
    TfrmCadCoresTabela() { tblDados.SetTableName(QStringLiteral("CORES")); }
    TIBTable& Tabela() { return tblDados; }
};

// The business object of the colours, as the small registries have one.
class TCores : public TCodDescBizObj {
public:
    // The context comes first here but second in the base constructor. The update and delete
    // statements find the row by :old_acodigo, the code as it was loaded, and the update writes
    // only the description, so a code changed on an existing row is not stored.
    TCores(TDBContext Ctx, QObject* Owner) : TCodDescBizObj(Owner, Ctx) {
        CampoCodigo = QStringLiteral("ACODIGO");
        qryDados.Campos = QStringLiteral("*");
        qryDados.Tabelas = QStringLiteral("cores");
        IBUpdateSQL1.SetSQL(ukInsert, QStringLiteral("insert into cores (acodigo, adescricao) values (:acodigo, :adescricao)"));
        IBUpdateSQL1.SetSQL(ukModify, QStringLiteral("update cores set adescricao = :adescricao where acodigo = :old_acodigo"));
        IBUpdateSQL1.SetSQL(ukDelete, QStringLiteral("delete from cores where acodigo = :old_acodigo"));
    }
    bool FindByKey(const QVariant& Key) override {
        // A blank key becomes a null variant; other keys go through text to an integer, so "2"
        // gives 2 and text that is no number gives 0.
        const QVariant chave = Key.toString().trimmed().isEmpty() ? QVariant() : QVariant(Key.toString().toInt());
        return AbrirPorChave(QStringLiteral("ACODIGO"), chave);
    }
    // Finds nothing whatever the filter, so a list search through this object reports no result.
    bool FindAll(const QString&, int) override { return false; }
    bool CheckExist(const QVariant& Key) override { return ExisteChave("cores", "ACODIGO", Key); }
    // A question as business rules put one to their caller.
    int Confirmar() const {
        return Perguntar(QStringLiteral("Reordenar as cores?"), QStringLiteral("Cores"), MB_YESNO | MB_ICONQUESTION);
    }
};

// The two-field screen bound to TCores; the protected registry further down derives from it.
class TfrmCadCores : public TfrmCad2Flds {
public:
    TfrmCadCores() {
        // The form is the object's QObject owner and frees it, so FCores is a plain pointer that
        // must not be deleted elsewhere. Both work in the form's session context.
        FCores = new TCores(FSessao->Contexto(), this);
        SetBizObj(FCores);
        // acodigo is declared not null, so a null key matches no colour: the screen starts without
        // a record, and the data source is bound after this call.
        FCores->FindByKey(QVariant());
        DSDados.SetDataSet(&FCores->GetDataSet());
    }
    TCores* FCores;
};

class CadDataSet : public TBancoTelas {
protected:
    // The form goes first, while Caixas and the base fixture's Config, ImageLists and database
    // still exist. A test that replaces Form must delete the previous one itself.
    ~CadDataSet() override { delete Form; }
    QdTeste::TCaixasRoteirizadas Caixas;
    TForm* Form = nullptr;
};

// The registry screen hands its business object the box: the object's
// question is asked once, as the object put it. The same object driven by no
// screen answers No unseen (a box would fail the script: no answer queued).
TEST_F(CadDataSet, TheBusinessObjectsQuestionsAreTheScreensBoxes) {
    auto* f = TForm::Create<TfrmCadCores>();
    Form = f;
    Caixas.Responder(IDYES);
    EXPECT_EQ(f->FCores->Confirmar(), IDYES);
    EXPECT_EQ(Caixas.Caixas(), (QList<TCaixa>{{QStringLiteral("Reordenar as cores?"), QStringLiteral("Cores"),
                                                MB_YESNO | MB_ICONQUESTION}}));
    // Empties the list so that the last check counts only boxes shown for the object without a
    // screen.
    Caixas.Limpar();
    // Has no owner and lives on the stack, so it is destroyed at the end of the test body, before
    // the fixture deletes the form.
    TCores solto(TDBContext::Compartilhado(), nullptr);
    EXPECT_EQ(solto.Confirmar(), IDNO);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

// Nothing here commits explicitly: Post alone has to make the row visible to the fixture's own
// reading. The apostrophe and the accents also show that the text survives quoting and the
// column's ISO8859_1 character set.
TEST_F(CadDataSet, ASavedRowIsCommittedAtOnce) {
    auto* f = TForm::Create<TfrmCadCoresTabela>();
    Form = f;
    TIBTable& t = f->Tabela();
    t.Insert();
    t.FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(3);
    t.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("D'ÁVILA AÇÚCAR"));
    t.Post();
    EXPECT_EQ(Descricao(3), "D'ÁVILA AÇÚCAR") << "seen from another attachment";
}

TEST_F(CadDataSet, ADuplicateCodeShowsItsMessageAndKeepsTheInsert) {
    auto* f = TForm::Create<TfrmCadCoresTabela>();
    Form = f;
    TIBTable& t = f->Tabela();
    t.Insert();
    // Code 1 is already AZUL, so the primary key refuses the insert.
    t.FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(1);
    t.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("ROXO"));
    // EAbort is the silent exception: the user has already been told by the box, which is counted
    // next.
    EXPECT_THROW(t.Post(), EAbort);
    ASSERT_EQ(Caixas.Caixas().size(), 1);
    // Only the start is compared, because the original error text follows it.
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(
        QStringLiteral("Há um outro registro com o mesmo código\r\nMens. Orig.: ")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Caixas.Ultima().Titulo, "Aviso");
    // The dataset stays in insert state with its values, so the user can correct the code and post
    // again.
    EXPECT_EQ(t.State(), dsInsert);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), "ROXO");
    EXPECT_EQ(Descricao(1), "AZUL");
}

TEST_F(CadDataSet, DeletingAColourInUseShowsWhyAndKeepsTheRow) {
    auto* f = TForm::Create<TfrmCadCoresTabela>();
    Form = f;
    TIBTable& t = f->Tabela();
    // Item 10 points to colour 1, so the foreign key refuses the delete even after the user says
    // Yes.
    ASSERT_TRUE(t.Locate(QStringLiteral("ACODIGO"), 1));
    Caixas.Responder(IDYES);
    EXPECT_THROW(t.Delete(), EAbort);
    // The question comes first and the refusal second; only the question has an answer queued.
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0], (TCaixa{QStringLiteral("Quer realmente excluí-lo dos arquivos?"),
                                          QStringLiteral("Confirme"), MB_YESNO | MB_ICONQUESTION}));
    EXPECT_EQ(Caixas.Ultima().Texto, "Não é possível excluir este registro. Ele está sendo usado em outras tabelas");
    EXPECT_EQ(Descricao(1), "AZUL");
}

TEST_F(CadDataSet, AnswerNoToTheDeleteQuestionKeepsTheRowSilently) {
    auto* f = TForm::Create<TfrmCadCoresTabela>();
    Form = f;
    TIBTable& t = f->Tabela();
    // No item uses colour 2, so the first attempt can fail only because of the answer No, and the
    // second, answered Yes, goes through.
    ASSERT_TRUE(t.Locate(QStringLiteral("ACODIGO"), 2));
    Caixas.Responder(IDNO);
    EXPECT_THROW(t.Delete(), EAbort);
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_EQ(Descricao(2), "VERDE");
    Caixas.Responder(IDYES);
    t.Delete();
    EXPECT_EQ(Descricao(2), "<nenhuma>") << "a delete is committed at once";
}

// Adds keyboard work on the two-field screen to the fixture, for the tests that depend on focus
// and on leaving the code field.
class Cad2Flds : public CadDataSet {
protected:
    TfrmCadCores* Abrir() {
        auto* f = TForm::Create<TfrmCadCores>();
        Form = f;
        f->show();
        // Focus checks and key events need an active window. This is EXPECT and not ASSERT because
        // ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    // Types a code over the present one and leaves by Tab, since leaving the field is what starts
    // the lookup. Without selectAll the digits would be added to the text already there.
    void SairDoCodigo(TfrmCadCores* f, const char* Codigo) {
        f->edtCodigo->setFocus();
        f->edtCodigo->selectAll();
        QTest::keyClicks(f->edtCodigo, QString::fromLatin1(Codigo));
        QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    }
};

TEST_F(Cad2Flds, ACodeLoadsItsRecordAndAnUnknownOneKeepsTheFocus) {
    TfrmCadCores* f = Abrir();
    SairDoCodigo(f, "2");
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(f->FCores->FieldByName(QStringLiteral("ADESCRICAO")).AsString(), "VERDE");
    SairDoCodigo(f, "999");
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Registro não encontrado"), QStringLiteral("Aviso"),
                                       MB_OK | MB_ICONWARNING}));
    EXPECT_EQ(QApplication::focusWidget(), f->edtCodigo);
}

TEST_F(Cad2Flds, WhileIncludingTheCodeIsNotLookedUp) {
    TfrmCadCores* f = Abrir();
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtCodigo->Text(), "(Auto)");
    EXPECT_FALSE(f->edtCodigo->isEnabled());
    EXPECT_FALSE(f->spdFind->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->edtDescricao);
    // The insert disabled the code field, so it is enabled by hand to let the test leave it. Code
    // 999 doesn't exist and a lookup would show the "not found" box; no box means that no lookup
    // ran.
    f->edtCodigo->setEnabled(true);
    SairDoCodigo(f, "999");
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(Cad2Flds, SavingADuplicateCodeSaysSoAndKeepsWhatWasTyped) {
    TfrmCadCores* f = Abrir();
    f->actDataSetInsert->Execute();
    // The code goes in through the dataset because its edit is disabled during an insert.
    f->FCores->FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(1);
    QTest::keyClicks(f->edtDescricao, QStringLiteral("roxo"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Já existe outro registro com o mesmo código"),
                                       QStringLiteral("Erro"), MB_OK | MB_ICONERROR}));
    // The typed "roxo" is held in upper case and is still in the record after the refusal, while
    // the stored colour 1 is unchanged.
    EXPECT_EQ(f->FCores->FieldByName(QStringLiteral("ADESCRICAO")).AsString(), "ROXO");
    EXPECT_EQ(Descricao(1), "AZUL");
}

TEST_F(Cad2Flds, ANewColourIsSavedAndTheCodeFreedAgain) {
    TfrmCadCores* f = Abrir();
    f->actDataSetInsert->Execute();
    // Code 7 is free, so the save succeeds; the typed "lilas" is stored as LILAS and the focus
    // returns to the code for the next record.
    f->FCores->FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(7);
    QTest::keyClicks(f->edtDescricao, QStringLiteral("lilas"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Descricao(7), "LILAS");
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->edtCodigo);
}

TEST_F(Cad2Flds, TheSearchButtonWaitsWhileARecordIsBeingTyped) {
    TfrmCadCores* f = Abrir();
    SairDoCodigo(f, "1");
    EXPECT_TRUE(f->spdFind->isEnabled());
    // The edit and the cancel are made on the object, not through the form's actions, so the
    // button has to follow the dataset's state by itself.
    f->FCores->Edit();
    EXPECT_FALSE(f->spdFind->isEnabled());
    f->FCores->Cancel();
    EXPECT_TRUE(f->spdFind->isEnabled());
}

TEST_F(Cad2Flds, F3InTheCodeRunsTheSearchAndItsCodeLoadsTheRecord) {
    TfrmCadCores* f = Abrir();
    int chamadas = 0;
    // Stands in for the search dialog: it returns the chosen code as text under "codigo" and true
    // for a confirmed choice. It counts its calls through a reference to a local variable, so it
    // must not run after the test ends.
    f->SetPesquisa([&](IBundlePtr& Dados) {
        ++chamadas;
        Dados = std::make_shared<TBundle>();
        Dados->SetString(QStringLiteral("codigo"), QStringLiteral("2"));
        return true;
    });
    f->edtCodigo->setFocus();
    QTest::keyClick(f->edtCodigo, Qt::Key_F3);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(f->edtCodigo->Text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), f->edtDescricao);
    EXPECT_EQ(f->FCores->FieldByName(QStringLiteral("ADESCRICAO")).AsString(), "VERDE");
    QTest::keyClick(f->edtDescricao, Qt::Key_F3);
    EXPECT_EQ(chamadas, 1) << "F3 searches only from the code";
}

// The colours' registry under a program code of the catalogue (the brands',
// a registry of the same shape).
class TfrmCadCoresProtegido : public TfrmCadCores {
public:
    // Rights are looked up under this code, so a test using the form needs a cadprog row with the
    // same one.
    TfrmCadCoresProtegido() { SetChavePrograma(QStringLiteral("MARCAS")); }
};

// The hub enabled the screen at logon; the rights may have been taken away
// since. Each write asks for its own right at that moment and, refused, writes
// nothing.
TEST_F(Cad2Flds, EachWriteAsksForItsRightWhenItHappens) {
    Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('MARCAS', 'Marcas')"));
    NovoUsuario(8, QStringLiteral("GERENTE"));
    // Loads colour 1 and leaves it changed to ANIL but unsaved. A failed ASSERT here leaves only
    // the lambda, not the test that calls it.
    const auto editar = [](TfrmCadCores& f) {
        ASSERT_TRUE(f.FCores->FindByKey(1));
        f.FCores->Edit();
        f.FCores->FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("ANIL"));
    };
    struct {
        const char* Nome;
        // Six letters, T for granted and F for refused, in the order given. "TFTTTT" lacks only
        // the right to insert, so a refusal can have no other cause.
        const char* SemODireito;  // access, insert, change, delete, query, print
        std::function<void(TfrmCadCores&)> Acao;
        qsizetype Caixas = 1;  // the refusal's, after the close question when there is one
    } const casos[] = {
        {"insert", "TFTTTT", [](TfrmCadCores& f) { f.actDataSetInsert->Execute(); }},
        {"save a new record", "TFTTTT",
         [](TfrmCadCores& f) {
             f.FCores->Insert();  // begun while the right was there
             f.FCores->FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(7);
             f.FCores->FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("LILAS"));
             f.actDataSetPost->Execute();
         }},
        {"save a change", "TTFTTT",
         [&](TfrmCadCores& f) {
             editar(f);
             f.actDataSetPost->Execute();
         }},
        {"save on closing", "TTFTTT",
         [&](TfrmCadCores& f) {
             editar(f);
             // Answers the question about saving; the refusal that follows makes this the case
             // with two boxes.
             Caixas.Responder(IDYES);
             f.Close();
         },
         2},
        {"delete", "TTTFTT",
         [](TfrmCadCores& f) {
             // Colour 2 is used by no item, so only the missing right can keep it.
             ASSERT_TRUE(f.FCores->FindByKey(2));
             // Not offered without the right: the action stays off and runs nothing.
             f.actDataSetDelete->Update();
             EXPECT_FALSE(f.actDataSetDelete->Enabled());
             f.actDataSetDelete->Execute();
         },
         0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The rights are set before the form is created, and a new form is made for each case so
        // that no pending edit carries over from the one before.
        Direitos(c.SemODireito, 8);
        auto* f = TForm::Create<TfrmCadCoresProtegido>();
        delete Form;
        Form = f;
        QPointer<TForm> vivo = f;
        Caixas.Limpar();
        c.Acao(*f);
        EXPECT_EQ(Caixas.Caixas().size(), c.Caixas);
        if (c.Caixas > 0) {
            EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
        }
        // A closed form may be freed by a deferred delete, which waits for the event loop. Running
        // those deletes now makes the QPointer check below meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(vivo.isNull()) << "a refused save keeps the form open";
        // Still the two seeded colours: no insert and no delete got through.
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from cores")).value(0).value(0).toInt(), 2);
        EXPECT_EQ(Descricao(1), "AZUL");
        EXPECT_EQ(Descricao(2), "VERDE");
    }

    Direitos("TTTTTT", 8);  // with the right the same save goes through
    auto* f = TForm::Create<TfrmCadCoresProtegido>();
    delete Form;
    Form = f;
    editar(*f);
    Caixas.Limpar();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Descricao(1), "ANIL");
}

}  // namespace

namespace {

// A record form with two edits around a memo, for the Enter key.
class TfrmEnter : public TfrmCadDataSet {
public:
    TfrmEnter() {
        auto* painel = new QWidget(this);
        auto* l = new QVBoxLayout(painel);
        // Both edits are created before the memo, and Qt's default tab order follows creation, so
        // edtB comes after edtA there although the layout shows the memo between them.
        for (auto** w : {&edtA, &edtB}) *w = new QLineEdit(painel);
        memo = new QPlainTextEdit(painel);
        l->addWidget(edtA);
        l->addWidget(memo);
        l->addWidget(edtB);
        AdicionarAoCorpo(painel);
    }
    QLineEdit* edtA{};
    QLineEdit* edtB{};
    QPlainTextEdit* memo{};
};

TEST_F(CadDataSet, EnterMovesToTheNextFieldWhenTheSettingAsksExceptInAMemo) {
    struct Caso {
        bool Ligado;
        bool NoMemo;
        bool Move;
    } casos[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Ligado << c.NoMemo);
        // Replaces the global Config, so it runs before the form that is to obey the setting is
        // created.
        TabEnter(c.Ligado);
        auto* f = TForm::Create<TfrmEnter>();
        delete Form;
        Form = f;
        ASSERT_TRUE(QdTeste::Ativar(f));
        QWidget* origem = c.NoMemo ? static_cast<QWidget*>(f->memo) : f->edtA;
        origem->setFocus();
        QTest::keyClick(origem, Qt::Key_Return);
        // Checks only whether the focus left the starting field, not which field received it.
        EXPECT_EQ(QApplication::focusWidget() != origem, c.Move);
        if (c.NoMemo) { EXPECT_EQ(f->memo->toPlainText(), "\n") << "Enter keeps its meaning in a memo"; }
    }
}

}  // namespace

namespace {

// The colours through a client dataset and its provider, as registries whose
// business object edits in memory do.
class TfrmCadCoresMemoria : public TfrmCad2Flds {
public:
    // Builds the chain from query to provider to client dataset to data source. The query uses the
    // form session's own database and transaction, and Open loads the rows into memory, where
    // editing then happens.
    TfrmCadCoresMemoria() {
        Consulta.SetDatabase(&FSessao->GetDatabase());
        Consulta.SetTransaction(&FSessao->GetTransaction());
        Consulta.SQL().SetText(QStringLiteral("select acodigo, adescricao from cores order by acodigo"));
        Cores.SetProvider(&Provedor);
        Cores.Open();
        DSDados.SetDataSet(&Cores);
    }
    // The client dataset belongs to this class and is destroyed before the base form's data
    // source, which must let go of it first.
    ~TfrmCadCoresMemoria() override { DSDados.SetDataSet(nullptr); }
    // The declaration order matters: the provider is built from the query, and members are
    // destroyed in reverse, so the client dataset goes before the provider it uses.
    TIBQuery Consulta;
    TDataSetProvider Provedor{Consulta};
    TClientDataSet Cores;
};

TEST_F(Cad2Flds, SavingThroughAClientDatasetWritesAndCommits) {
    auto* f = TForm::Create<TfrmCadCoresMemoria>();
    Form = f;
    // The new row exists only in memory until the save action runs.
    f->Cores.Append();
    f->Cores.FieldByName(QStringLiteral("ACODIGO")).SetAsInteger(8);
    f->Cores.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("CINZA"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Descricao(8), "CINZA") << "applied through the provider and committed";
    // Zero pending changes means that the saved row won't be sent again by the next save.
    EXPECT_EQ(f->Cores.ChangeCount(), 0);
}

}  // namespace
