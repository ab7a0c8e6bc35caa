/*
 * Tests the person registry's form and its address object on a pessoas table made for them, with
 * one person and a small postal code registry. The fixture prepares the tables and the station
 * file and then creates the form, which opens on person 1. The tests change the record through the
 * object or the form's fields and check the address filled in, the boxes shown, the focus and
 * whether the form survives closing.
 */
#include "BancoTelas.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <dmAddrBizObj.h>
#include <fmCadPessoa.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using QdTeste::TCaixa;

// People with an address, as the person registries keep them.
class TPessoasEndereco : public TAddrBizObj {
public:
    // The update and delete statements find the person by :old_acodigo, the code as it was loaded;
    // the update doesn't write the code itself.
    TPessoasEndereco(TDBContext Ctx, QObject* Owner) : TAddrBizObj(Owner, Ctx) {
        qryDados.Campos = QStringLiteral("*");
        qryDados.Tabelas = QStringLiteral("pessoas");
        IBUpdateSQL1.SetSQL(ukInsert, QStringLiteral("insert into pessoas (acodigo, anome, acep, aendereco, abairro, "
                                                     "acidade, cod_municipio, auf) values (:acodigo, :anome, :acep, "
                                                     ":aendereco, :abairro, :acidade, :cod_municipio, :auf)"));
        IBUpdateSQL1.SetSQL(ukModify, QStringLiteral("update pessoas set anome = :anome, acep = :acep, aendereco = "
                                                     ":aendereco, abairro = :abairro, acidade = :acidade, "
                                                     "cod_municipio = :cod_municipio, auf = :auf "
                                                     "where acodigo = :old_acodigo"));
        IBUpdateSQL1.SetSQL(ukDelete, QStringLiteral("delete from pessoas where acodigo = :old_acodigo"));
    }
    // The key is passed on as it comes, with no conversion to an integer.
    bool FindByKey(const QVariant& Key) override { return AbrirPorChave(QStringLiteral("ACODIGO"), Key); }
    bool FindAll(const QString&, int) override { return false; }
    bool CheckExist(const QVariant& Key) override { return ExisteChave("pessoas", "ACODIGO", Key); }
};

// The person form bound to the test's object, which it owns and frees as its QObject parent.
class TfrmCadPessoaTeste : public TfrmCadPessoa {
public:
    TfrmCadPessoaTeste() {
        FPessoas = new TPessoasEndereco(FSessao->Contexto(), this);
        SetBizObj(FPessoas);
        // Person 1 has to be in the table before the form is created.
        FPessoas->FindByKey(1);
        DSDados.SetDataSet(&FPessoas->GetDataSet());
    }
    TPessoasEndereco* FPessoas;
};

class CadPessoa : public TBancoTelas {
protected:
    CadPessoa() {
        Executar(QStringLiteral("create table pessoas (acodigo integer not null primary key, "
                                "anome varchar(60) character set ISO8859_1, acep varchar(8), "
                                "aendereco varchar(100) character set ISO8859_1, "
                                "abairro varchar(72) character set ISO8859_1, "
                                "acidade varchar(72) character set ISO8859_1, cod_municipio varchar(7), auf char(2))"));
        // The old address differs in every part from the one that the postal code gives, so a
        // field left unfilled shows up in the test.
        Executar(QStringLiteral("insert into pessoas (acodigo, anome, aendereco, abairro, acidade, cod_municipio, auf) "
                                "values (1, 'ANA', 'R. VELHA', 'VELHO', 'OUTRA', '1111111', 'SP')"));
        // These rows are updated if their ids are already there, so the fixture works whether or
        // not the database brings them.
        Executar(QStringLiteral("update or insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                                "values (9001, 'SOBRAL', '2312908', 23) matching (id)"));
        Executar(QStringLiteral("update or insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) "
                                "values (9001, 'CENTRO', '2312908') matching (bairro_id)"));
        Executar(QStringLiteral("update or insert into tipos_lograd (id, tipo) values (9001, 'RUA') matching (id)"));
        // The postal code leads to the whole address: type 9001 gives RUA, neighbourhood 9001
        // gives CENTRO, and its city code 2312908 gives SOBRAL.
        Executar(QStringLiteral("insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id, aviso_desativado) "
                                "values ('62010000', 9001, 'CEL. JOSÉ SABÓIA', 'CE', 9001, 'F')"));
        // Codes the registry lacks must not go to the web in a test.
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n[miscelaneas]\r\nconsultar_cep_auto=0\r\n");
        // Drops the settings already read, so that the file just rewritten is the one consulted.
        LiberarLocalConfig();
        Form = TForm::Create<TfrmCadPessoaTeste>();
    }
    // Deletes the form while the base fixture's Config, images and database still exist.
    ~CadPessoa() override { delete Form; }
    QdTeste::TCaixasRoteirizadas Caixas;
    TfrmCadPessoaTeste* Form = nullptr;
};

TEST_F(CadPessoa, AKnownPostalCodeFillsTheAddressAndAnUnknownOneClearsIt) {
    TPessoasEndereco& p = *Form->FPessoas;
    // The record must be in edit state, because setting the postal code writes the address fields.
    p.Edit();
    p.SetCEP(QStringLiteral("62010000"));
    // The street type and the street name are stored apart and joined with a space.
    EXPECT_EQ(p.GetEndereco(), "RUA CEL. JOSÉ SABÓIA");
    EXPECT_EQ(p.GetBairro(), "CENTRO");
    EXPECT_EQ(p.GetCidade(), "SOBRAL");
    EXPECT_EQ(p.GetCodMunicipio(), "2312908");
    EXPECT_EQ(p.GetUF(), "CE");
    // This code isn't in ceps. The five fields must be emptied, or the record would keep the
    // address of the previous code.
    p.SetCEP(QStringLiteral("99999999"));
    for (const QString& campo : {p.GetEndereco(), p.GetBairro(), p.GetCidade(), p.GetCodMunicipio(), p.GetUF()})
        EXPECT_EQ(campo, QString());
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(CadPessoa, CancelToTheCloseQuestionLeadsToTheSecondAndTheFormStays) {
    TPessoasEndereco& p = *Form->FPessoas;
    p.Edit();
    p.FieldByName(QStringLiteral("ANOME")).SetAsString(QStringLiteral("D'ÁVILA AÇÚCAR"));
    // Answers are used in order: Cancel for the first question, Yes for the second.
    Caixas.Responder(IDCANCEL).Responder(IDYES);
    QPointer<TfrmCadPessoaTeste> vivo = Form;
    Form->Close();
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[1], (TCaixa{QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"),
                                          QStringLiteral("Confirme"), MB_YESNO | MB_ICONQUESTION}));
    // Runs a deferred delete that closing may have posted; without it the form would seem alive
    // even if it was about to be freed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(vivo.isNull()) << "the form stays open after the second question";
    EXPECT_EQ(p.GetDataSet().State(), dsBrowse) << "Yes posted the record";
}

TEST_F(CadPessoa, AnUnknownCodeKeepsTheFocusAndIsNotLookedUpWhileIncluding) {
    Form->show();
    ASSERT_TRUE(QdTeste::Ativar(Form));
    Form->edtCodigo->setFocus();
    Form->edtCodigo->selectAll();
    // The only person is 1, so 77 is not found when Tab leaves the field.
    QTest::keyClicks(Form->edtCodigo, QStringLiteral("77"));
    QTest::keyClick(Form->edtCodigo, Qt::Key_Tab);
    EXPECT_EQ(Caixas.Ultima(), (TCaixa{QStringLiteral("Registro não encontrado"), QStringLiteral("Aviso"),
                                       MB_OK | MB_ICONWARNING}));
    EXPECT_EQ(QApplication::focusWidget(), Form->edtCodigo);
    // Forgets the "not found" box, so the final check covers only the insert.
    Caixas.Limpar();
    // The focus is in the code field with an unknown code when the insert starts, yet moving on to
    // the new record must not look that code up.
    Form->actDataSetInsert->Execute();
    EXPECT_EQ(Form->edtCodigo->Text(), "(Auto)");
    EXPECT_FALSE(Form->edtCodigo->isEnabled()) << "the code is not typed while a record is being typed";
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

}  // namespace
