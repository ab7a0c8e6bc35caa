#include "BancoFornecedores.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmFornecedores.h>
#include <fmCadFornecedores.h>
#include <frEndereco.h>
#include <ztDBEdits.h>
#include <ztDBCtrls.h>
#include <ztDBUtils.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadFornecedores_impl {

// The postal-code warning and the party search answered by the test.
class TfrmCadFornecedoresTeste : public TfrmCadFornecedores {
public:
    int Escolhido = 0;

protected:
    bool ConfirmarCEP(const QString&, const QString&) override { return false; }
    bool EscolherFornecedor(const QString&, int& Codigo) override {
        Codigo = Escolhido;
        return Escolhido > 0;
    }
};

class TfrmCadFornecedoresTest : public TBancoFornecedores {
protected:
    TfrmCadFornecedoresTeste* Tela() {
        delete FForm;
        auto* f = TForm::Create<TfrmCadFornecedoresTeste>();
        FForm = f;
        f->show();
        return f;
    }
    // A new party of Tipo with its two names; Colunas written before saving.
    void Novo(TfrmCadFornecedores* f, const char* Tipo, std::initializer_list<std::pair<const char*, const char*>> Colunas) {
        f->actDataSetInsert->Execute();
        TDataSet& ds = f->Fornecedores().GetDataSet();
        ds.FieldByName(QStringLiteral("ATIPOCADASTRO")).SetAsString(QString::fromLatin1(Tipo));
        ds.FieldByName(QStringLiteral("ARAZAOSOCIAL")).SetAsString(QStringLiteral("PARTE LTDA"));
        ds.FieldByName(QStringLiteral("AFANTASIA")).SetAsString(QStringLiteral("PARTE"));
        for (const auto& [coluna, valor] : Colunas)
            ds.FieldByName(QLatin1String(coluna)).SetAsString(QString::fromUtf8(valor));
        f->AtualizarAcoes();
        Caixas.Limpar();
        f->actDataSetPost->Execute();
    }
    int Gravados() { return Consultar(QStringLiteral("select count(*) from fornecedor"))[0][0].toInt(); }
};

}  // namespace tst_fmCadFornecedores_impl

using namespace tst_fmCadFornecedores_impl;

// Only suppliers go through the address and document checks.
TEST_F(TfrmCadFornecedoresTest, OtherKindsAreSavedWithTheirNamesAlone) {
    auto* f = Tela();
    const struct {
        const char* Tipo;
        const char* Mensagem;  // empty: saved
    } casos[] = {
        {"B", ""}, {"R", ""}, {"T", ""}, {"V", ""}, {"F", "Endereço inválido. Informe corretamente"},
    };
    int gravados = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        Novo(f, c.Tipo, {});
        if (*c.Mensagem) {
            ASSERT_FALSE(Caixas.Caixas().isEmpty());
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
            EXPECT_EQ(f->Fornecedores().GetDataSet().State(), dsInsert);
            f->actDataSetCancel->Execute();
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            ++gravados;
        }
        EXPECT_EQ(Gravados(), gravados);
    }
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("fmCadFornecedores"));
}

// A save the database refuses (the CPF of another party) leaves the party on
// the screen as typed, to be corrected and saved.
TEST_F(TfrmCadFornecedoresTest, ARefusedSaveKeepsEveryFieldAsTyped) {
    auto* f = Tela();
    Novo(f, "R", {{"ACPF", "52998224725"}});
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Novo(f, "R", {{"ACPF", "52998224725"}, {"AFONE", "1932345678"}, {"ACONTATO", "JOANA"}});
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Já existe um registro cadastrado com o mesmo CPF"));
    EXPECT_EQ(Gravados(), 1);
    TDataSet& ds = f->Fornecedores().GetDataSet();
    EXPECT_TRUE(EmEdicao(ds));
    QStringList digitado;
    for (const char* c : {"ATIPOCADASTRO", "ARAZAOSOCIAL", "AFANTASIA", "ACPF", "AFONE", "ACONTATO"})
        digitado << ds.FieldByName(QLatin1String(c)).AsString().trimmed();
    EXPECT_EQ(digitado.join(u'|'), QStringLiteral("R|PARTE LTDA|PARTE|52998224725|1932345678|JOANA"));
    EXPECT_EQ(f->edtNome->Text(), QStringLiteral("PARTE LTDA"));
    ds.FieldByName(QStringLiteral("ACPF")).SetAsString(QStringLiteral("11144477735"));
    f->AtualizarAcoes();
    Caixas.Limpar();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Gravados(), 2);
    EXPECT_EQ(Consultar(QStringLiteral("select afone from fornecedor where acpf = '11144477735'")).value(0).value(0)
                  .toString()
                  .trimmed(),
              QStringLiteral("1932345678"));
    // Refused again and cancelled, nothing stays pending to be saved with the next one.
    Novo(f, "R", {{"ACPF", "52998224725"}});
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Já existe um registro cadastrado com o mesmo CPF"));
    f->actDataSetCancel->Execute();
    f->AtualizarAcoes();
    EXPECT_FALSE(f->ExistemAlteracoes());
    Novo(f, "R", {{"ACPF", "39053344705"}});
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Gravados(), 3);
}

// A supplier abroad skips the postal-code and document checks but still
// needs its address.
TEST_F(TfrmCadFornecedoresTest, ASupplierAbroadNeedsItsAddressButNoPostalCodeOrDocument) {
    auto* f = Tela();
    Novo(f, "F", {{"AUF", "EX"}, {"AENDERECO", "CALLE FLORIDA 100"}, {"COD_PAIS", "0639"}});
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Bairro inválido. Informe corretamente"));
    f->actDataSetCancel->Execute();
    Novo(f, "F", {{"AUF", "EX"}, {"AENDERECO", "CALLE FLORIDA 100"}, {"ABAIRRO", "CENTRO"}, {"COD_PAIS", "0639"}});
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Gravados(), 1);
}

// The document is reduced to its digits before its length says what it is:
// 11 digits a CPF, 14 a CNPJ, any other length passes unchecked.
TEST_F(TfrmCadFornecedoresTest, TheDocumentsDigitsDecideItsCheck) {
    Campinas();
    auto* f = Tela();
    const struct {
        const char* Pessoa;
        const char* Documento;
        const char* Mensagem;  // empty: saved
    } casos[] = {
        {"J", "11.222.333/0001-81", ""},   {"J", "11.222.333/0001-80", "CNPJ inválido"},
        {"J", "1122233300018", ""},        {"F", "529.982.247-25", ""},
        {"F", "529.982.247-26", "CPF inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        const char* coluna = *c.Pessoa == 'F' ? "ACPF" : "ACGC";
        Novo(f, "F",
             {{"ATIPO", c.Pessoa}, {coluna, c.Documento}, {"AUF", "SP"}, {"ACEP", "13015001"},
              {"AENDERECO", "RUA BARAO DE JAGUARA"}, {"ABAIRRO", "CENTRO"}, {"ACIDADE", "CAMPINAS"},
              {"COD_MUNICIPIO", "3509502"}});
        if (*c.Mensagem) {
            ASSERT_FALSE(Caixas.Caixas().isEmpty());
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        }
        if (EmEdicao(f->Fornecedores().GetDataSet())) f->actDataSetCancel->Execute();
    }
    // No document at all: the right lets the user go on after a question.
    Caixas.Responder(IDNO);
    Novo(f, "F",
         {{"AUF", "SP"}, {"ACEP", "13015001"}, {"AENDERECO", "RUA"}, {"ABAIRRO", "CENTRO"}, {"ACIDADE", "CAMPINAS"}});
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("CPF e/ou CNPJ não informado. Deseja continuar mesmo assim?"));
    EXPECT_EQ(f->Fornecedores().GetDataSet().State(), dsInsert);
}

TEST_F(TfrmCadFornecedoresTest, ACountryOtherThanBrazilShowsTheForeignDocument) {
    auto* f = Tela();
    f->actDataSetInsert->Execute();
    TField& pais = f->Fornecedores().GetDataSet().FieldByName(QStringLiteral("COD_PAIS"));
    const struct {
        const char* Pais;
        bool Estrangeiro;
    } casos[] = {{"1058", false}, {"0639", true}, {"", false}, {"1058", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Pais);
        pais.SetAsString(QString::fromLatin1(c.Pais));
        EXPECT_EQ(f->edtDocEstrangeiro->parentWidget()->isHidden(), !c.Estrangeiro);
        for (QWidget* w : std::initializer_list<QWidget*>{f->edtCNPJ, f->edtCPF, f->edtIE, f->edtRG})
            EXPECT_EQ(w->parentWidget()->isHidden(), c.Estrangeiro) << w->objectName().toStdString();
    }
}

// The representative's name follows its code; the jump and the way back.
TEST_F(TfrmCadFornecedoresTest, RepresentativeNameNavigationAndBack) {
    Fornecedor(20, "REPRESENTANTE UM", "R");
    Fornecedor(21, "TRANSPORTADORA", "T");
    Fornecedor(22, "FORNECEDOR", "F");
    auto* f = Tela();
    ASSERT_TRUE(f->Fornecedores().FindByKey(22));
    TDataSet& ds = f->Fornecedores().GetDataSet();
    ds.Edit();
    const struct {
        const char* Codigo;
        const char* Nome;
    } casos[] = {{"20", "REPRESENTANTE UM"}, {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ds.FieldByName(QStringLiteral("REPRESENTANTE_ID")).SetAsString(QString::fromLatin1(c.Codigo));
        EXPECT_EQ(ds.FieldByName(QStringLiteral("NOME_REPRESENTANTE")).AsString(), QString::fromUtf8(c.Nome));
    }
    // A party of another kind is no representative: the supplier object refuses the code.
    EXPECT_THROW(ds.FieldByName(QStringLiteral("REPRESENTANTE_ID")).SetAsInteger(21), Exception);
    EXPECT_TRUE(ds.FieldByName(QStringLiteral("NOME_REPRESENTANTE")).AsString().isEmpty());
    ds.Cancel();
    Executar(QStringLiteral("update fornecedor set representante_id = 20 where acodfornecedor = 22"));
    f->spdVoltarClick();  // nothing remembered: nothing happens
    ASSERT_TRUE(f->Fornecedores().FindByKey(22));
    f->spdGotoRepresentanteClick();
    EXPECT_EQ(f->Fornecedores().GetCodigo().toInt(), 20);
    EXPECT_EQ(f->FornecedorAnterior(), 22);
    f->spdVoltarClick();
    EXPECT_EQ(f->Fornecedores().GetCodigo().toInt(), 22);
}

// Loading a party by its code needs the query right; typing a new one does not.
TEST_F(TfrmCadFornecedoresTest, WithoutTheQueryRightTheCodeDoesNotLoad) {
    Fornecedor(22, "FORNECEDOR", "F");
    Direitos("TTTTFT", 9);
    auto* f = Tela();
    ASSERT_TRUE(QdTeste::Ativar(f));
    f->edtCodigo->setFocus();
    f->edtCodigo->selectAll();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("22"));
    QTest::keyClick(f->edtCodigo, Qt::Key_Tab);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
    EXPECT_TRUE(f->Fornecedores().GetDataSet().IsEmpty());
}

// A bank registered while the screen stays open joins its list when the
// screen comes back to the front.
TEST_F(TfrmCadFornecedoresTest, ComingBackToTheScreenReloadsTheBanks) {
    auto* f = Tela();
    ASSERT_TRUE(QdTeste::Ativar(f));
    EXPECT_EQ(f->lkBanco->findText(QStringLiteral("BANCO NOVO")), -1);
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('777', 'BANCO NOVO')"));
    QWidget outra;
    ASSERT_TRUE(QdTeste::Ativar(&outra));
    ASSERT_TRUE(QdTeste::Ativar(f));
    EXPECT_GE(f->lkBanco->findText(QStringLiteral("BANCO NOVO")), 0);
}

// With Enter moving between fields, Enter inside the contacts and the
// supplied-groups grids stays in the grid.
TEST_F(TfrmCadFornecedoresTest, EnterStaysInsideTheGrids) {
    TabEnter(true);
    auto* f = Tela();
    ASSERT_TRUE(QdTeste::Ativar(f));
    f->actDataSetInsert->Execute();  // an empty code edit would take the focus back
    f->PageControl1->setCurrentIndex(0);
    f->edtFantasia->setFocus();
    QTest::keyClick(f->edtFantasia, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), f->edtFantasia) << "Enter moves on from an edit";
    for (TztDBGrid* grade : {f->grdContatos, f->grdClasses}) {
        SCOPED_TRACE(grade->objectName().toStdString());
        f->PageControl1->setCurrentWidget(grade->parentWidget());
        grade->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), grade);
        QTest::keyClick(grade, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), grade);
    }
}

// E-mail, site and social network addresses are typed in lower case; the
// contact's name in upper case.
TEST_F(TfrmCadFornecedoresTest, WebAddressesAreTypedInLowerCase) {
    auto* f = Tela();
    ASSERT_TRUE(QdTeste::Ativar(f));
    f->actDataSetInsert->Execute();
    f->PageControl1->setCurrentIndex(2);
    const struct {
        const char* Edit;
        const char* Digitado;
        const char* Texto;
    } casos[] = {{"edtEmail", "Compras@Parte.COM", "compras@parte.com"},
                 {"edtSite", "WWW.Parte.com.BR", "www.parte.com.br"},
                 {"edtEmailNFe", "NFe@Parte.com", "nfe@parte.com"},
                 {"edtInstagram", "@Parte", "@parte"},
                 {"edtTwitter", "@PARTE", "@parte"},
                 {"edtContato", "Maria", "MARIA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Edit);
        auto* e = f->findChild<QLineEdit*>(QLatin1String(c.Edit));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        QTest::keyClicks(e, QLatin1String(c.Digitado));
        EXPECT_EQ(e->text(), QLatin1String(c.Texto));
    }
}
