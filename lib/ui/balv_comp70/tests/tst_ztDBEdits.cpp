#include <ztDBEdits.h>

#include <DBClient.h>
#include <SysUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace tst_ztDBEdits_impl {

// A customer form of data-aware controls over an in-memory dataset, and the
// cities its lookup combo lists.
class TDBEditsTest : public ::testing::Test {
protected:
    TDBEditsTest() {
        Cidades.FieldDefs().Add(QStringLiteral("CODIGO"), ftInteger);
        Cidades.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        Cidades.CreateDataSet();
        for (const auto& [codigo, nome] : {std::pair{10, "Curitiba"}, std::pair{20, "Maringá"}}) {
            Cidades.Append();
            Cidades.FieldByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
            Cidades.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromUtf8(nome));
            Cidades.Post();
        }
        FonteCidades.SetDataSet(&Cidades);

        Clientes.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        Clientes.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        Clientes.FieldDefs().Add(QStringLiteral("OBS"), ftMemo);
        Clientes.FieldDefs().Add(QStringLiteral("CODCIDADE"), ftInteger);
        Clientes.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);
        Clientes.FieldDefs().Add(QStringLiteral("LIMITE"), ftBCD, 2);
        Clientes.FieldDefs().Add(QStringLiteral("CPF"), ftString, 11);
        Clientes.CreateDataSet();
        Campo("CPF").SetEditMask(QStringLiteral("000.000.000-00;0;_"));
        Campo("LIMITE").SetDisplayFormat(QStringLiteral("R$ ,0.00"));
        Clientes.Append();
        Campo("NOME").SetAsString(QStringLiteral("ANA"));
        Campo("ATIVO").SetAsString(QStringLiteral("T"));
        Campo("OBS").SetAsString(QStringLiteral("linha 1\r\nlinha 2"));
        Campo("CODCIDADE").SetAsInteger(20);
        Campo("UF").SetAsString(QStringLiteral("PR"));
        Campo("LIMITE").SetAsString(QStringLiteral("1500"));
        Campo("CPF").SetAsString(QStringLiteral("12345678901"));
        Clientes.Post();
        Fonte.SetDataSet(&Clientes);

        auto* layout = new QVBoxLayout(&Janela);
        edtNome = Ligado(new TDBEdit(&Janela, QStringLiteral("edtNome")), "NOME");
        edtLimite = Ligado(new TDBEdit(&Janela, QStringLiteral("edtLimite")), "LIMITE");
        edtCPF = Ligado(new TDBEdit(&Janela, QStringLiteral("edtCPF")), "CPF");
        memObs = Ligado(new TDBMemo(&Janela, QStringLiteral("memObs")), "OBS");
        chkAtivo = Ligado(new TDBCheckBox(&Janela, QStringLiteral("chkAtivo")), "ATIVO");
        cboUF = Ligado(new TDBComboBox(&Janela, QStringLiteral("cboUF")), "UF");
        cboCidade = new TDBLookupComboBox(&Janela, QStringLiteral("cboCidade"));
        cboCidade->SetListSource(&FonteCidades);
        cboCidade->SetKeyField(QStringLiteral("CODIGO"));
        cboCidade->SetListField(QStringLiteral("NOME"));
        Ligado(cboCidade, "CODCIDADE");
        txtLimite = new TDBText(&Janela, QStringLiteral("txtLimite"));
        txtLimite->SetDataSource(&Fonte);
        txtLimite->SetDataField(QStringLiteral("LIMITE"));
        for (QWidget* w : Janela.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) layout->addWidget(w);
        cboUF->SetStyle(csDropDownList);
        cboUF->SetItems({QStringLiteral("PR"), QStringLiteral("SC"), QStringLiteral("SP")});
    }
    template <class T>
    T* Ligado(T* Controle, const char* Campo) {
        Controle->SetDataSource(&Fonte);
        Controle->SetDataField(QString::fromLatin1(Campo));
        return Controle;
    }
    TField& Campo(const char* Nome) { return Clientes.FieldByName(QString::fromLatin1(Nome)); }
    void Focar(QWidget* W) {
        ASSERT_TRUE(QdTeste::Ativar(&Janela));
        W->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), W);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    TClientDataSet Cidades;
    TDataSource FonteCidades;
    TClientDataSet Clientes;
    TDataSource Fonte;
    QWidget Janela;
    TDBEdit* edtNome{};
    TDBEdit* edtLimite{};
    TDBEdit* edtCPF{};
    TDBMemo* memObs{};
    TDBCheckBox* chkAtivo{};
    TDBComboBox* cboUF{};
    TDBLookupComboBox* cboCidade{};
    TDBText* txtLimite{};
};

TEST_F(TDBEditsTest, ControlsShowTheRecord) {
    EXPECT_EQ(edtNome->text(), QStringLiteral("ANA"));
    EXPECT_EQ(memObs->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
    EXPECT_TRUE(chkAtivo->isChecked());
    EXPECT_EQ(cboUF->currentIndex(), 0);
    EXPECT_EQ(cboCidade->currentText(), QStringLiteral("Maringá"));
    EXPECT_EQ(txtLimite->text(), QStringLiteral("R$ 1.500,00"));
    EXPECT_EQ(edtLimite->Alignment(), taRightJustify);  // the field's, while unfocused
    Focar(edtLimite);
    EXPECT_EQ(edtLimite->Alignment(), taLeftJustify);

    Campo("CODCIDADE").DataSet()->Edit();
    Campo("CODCIDADE").SetAsInteger(99);  // a key the list lacks
    EXPECT_EQ(cboCidade->currentIndex(), -1);
}

// A look-up bound to no field is a plain choice: its list opens and the
// key of the chosen row is read back.
TEST_F(TDBEditsTest, AnUnboundLookUpOpensItsList) {
    auto* escolha = new TDBLookupComboBox(&Janela, QStringLiteral("cboEscolha"));
    escolha->SetListSource(&FonteCidades);
    escolha->SetKeyField(QStringLiteral("CODIGO"));
    escolha->SetListField(QStringLiteral("NOME"));
    Janela.layout()->addWidget(escolha);
    ASSERT_TRUE(QdTeste::Ativar(&Janela));
    escolha->showPopup();
    EXPECT_TRUE(escolha->view()->isVisible());
    escolha->hidePopup();
    escolha->setCurrentIndex(escolha->findText(QString::fromUtf8("Maringá")));
    EXPECT_EQ(escolha->KeyValue(), QVariant(20));
}

// Each way a user picks a row of an unbound look-up (the settlement's
// account) leaves that row chosen once the focus goes on: the list's
// click, the arrow keys, and F4 with the list's own keys.
TEST_F(TDBEditsTest, AnUnboundLookUpKeepsTheRowChosenByClickKeysOrF4) {
    const auto clique = [](TDBLookupComboBox* C) {
        QTest::mouseClick(C, Qt::LeftButton);
        QAbstractItemView* lista = C->view();
        ASSERT_TRUE(lista->isVisible());
        // The list ignores a release that follows its opening press too closely.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint linha = lista->visualRect(lista->model()->index(1, 0)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, linha);
    };
    const auto setas = [](TDBLookupComboBox* C) {
        QTest::keyClick(C, Qt::Key_Down);
        QTest::keyClick(C, Qt::Key_Down);
    };
    const auto f4 = [](TDBLookupComboBox* C) {
        QTest::keyClick(C, Qt::Key_F4);
        ASSERT_TRUE(C->view()->isVisible());
        QTest::keyClick(C->view(), Qt::Key_Down);
        QTest::keyClick(C->view(), Qt::Key_Down);
        QTest::keyClick(C->view(), Qt::Key_Return);
    };
    const struct {
        const char* Como;
        std::function<void(TDBLookupComboBox*)> Escolher;
    } casos[] = {{"click", clique}, {"arrow keys", setas}, {"F4", f4}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Como);
        auto* escolha = new TDBLookupComboBox(&Janela, QStringLiteral("cboEscolha"));
        escolha->SetListSource(&FonteCidades);
        escolha->SetKeyField(QStringLiteral("CODIGO"));
        escolha->SetListField(QStringLiteral("NOME"));
        Janela.layout()->addWidget(escolha);
        escolha->show();
        Focar(escolha);
        ASSERT_EQ(escolha->currentIndex(), -1);  // nothing chosen for the user
        c.Escolher(escolha);
        QTest::keyClick(escolha, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_FALSE(escolha->view()->isVisible());
        EXPECT_EQ(escolha->currentText(), QString::fromUtf8("Maringá"));
        EXPECT_EQ(escolha->KeyValue(), QVariant(20));
        EXPECT_TRUE(Caixas.Caixas().isEmpty());
        delete escolha;
    }
}

// A list field naming several fields shows every one of them, in its order,
// in the closed box and in the open list: the account's name, number and
// balance as its display format writes it. Picked by the keys, the row's
// key reaches the field as with one field.
TEST_F(TDBEditsTest, ALookUpOfSeveralListFieldsShowsEachOfThem) {
    TClientDataSet contas;
    contas.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    contas.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
    contas.FieldDefs().Add(QStringLiteral("NUMERO"), ftString, 10);
    contas.FieldDefs().Add(QStringLiteral("SALDO"), ftBCD, 2);
    contas.CreateDataSet();
    contas.FieldByName(QStringLiteral("SALDO")).SetDisplayFormat(QStringLiteral(",0.00"));
    const struct {
        int Id;
        const char* Nome;
        const char* Numero;
        const char* Saldo;
        const char* Visto;  // the row as the user reads it
    } linhas[] = {
        {1, "CAIXA DA LOJA", "001", "1234,5", "CAIXA DA LOJA - 001 - 1.234,50"},
        {2, "BANCO DO BRASIL", "12345-6", "-10", "BANCO DO BRASIL - 12345-6 - -10,00"},
        {3, "COFRE", "", "0", "COFRE - 0,00"},  // an empty number is left out, not shown as " -  - "
    };
    for (const auto& l : linhas) {
        contas.Append();
        contas.FieldByName(QStringLiteral("ID")).SetAsInteger(l.Id);
        contas.FieldByName(QStringLiteral("NOME")).SetAsString(QLatin1String(l.Nome));
        contas.FieldByName(QStringLiteral("NUMERO")).SetAsString(QLatin1String(l.Numero));
        contas.FieldByName(QStringLiteral("SALDO")).SetAsString(QLatin1String(l.Saldo));
        contas.Post();
    }
    TDataSource fonte;
    fonte.SetDataSet(&contas);
    auto* conta = new TDBLookupComboBox(&Janela, QStringLiteral("dlcbContas"));
    conta->SetListSource(&fonte);
    conta->SetKeyField(QStringLiteral("ID"));
    conta->SetListField(QStringLiteral("NOME;NUMERO;SALDO"));
    Ligado(conta, "CODCIDADE");
    Janela.layout()->addWidget(conta);
    conta->show();
    ASSERT_EQ(conta->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(conta->itemText(i), QLatin1String(linhas[i].Visto)) << i;

    Focar(conta);
    QTest::keyClick(conta, Qt::Key_F4);
    ASSERT_TRUE(conta->view()->isVisible());
    const QModelIndex segunda = conta->view()->model()->index(1, conta->modelColumn());
    EXPECT_EQ(segunda.data().toString(), QLatin1String(linhas[1].Visto));
    QTest::keyClick(conta->view(), Qt::Key_Down);
    QTest::keyClick(conta->view(), Qt::Key_Down);
    QTest::keyClick(conta->view(), Qt::Key_Return);
    QTest::keyClick(conta, Qt::Key_Tab);
    const int escolhida = conta->currentIndex();
    ASSERT_GE(escolhida, 1);
    EXPECT_EQ(conta->currentText(), QLatin1String(linhas[escolhida].Visto));
    FotografarWidget(Janela, QStringLiteral("ztDBEdits_lookup_varios_campos"));
    Clientes.Post();
    EXPECT_EQ(Campo("CODCIDADE").AsInteger(), linhas[escolhida].Id);
    delete conta;
}

// Bound to a field that cannot change now, the look-up refuses as before:
// its list stays shut and the arrows move nothing.
TEST_F(TDBEditsTest, ABoundLookUpOfAReadOnlyFieldRefusesTheChoice) {
    Campo("CODCIDADE").SetReadOnly(true);
    Focar(cboCidade);
    QTest::mouseClick(cboCidade, Qt::LeftButton);
    EXPECT_FALSE(cboCidade->view()->isVisible());
    QTest::keyClick(cboCidade, Qt::Key_Up);
    QTest::keyClick(cboCidade, Qt::Key_F4);
    EXPECT_FALSE(cboCidade->view()->isVisible());
    EXPECT_EQ(cboCidade->currentText(), QString::fromUtf8("Maringá"));
    EXPECT_EQ(Clientes.State(), dsBrowse);
    EXPECT_EQ(Campo("CODCIDADE").AsInteger(), 20);
}

// A date field is typed over as a masked one: the caret put at its start,
// the digits replace the date's and the field stores the date typed.
TEST_F(TDBEditsTest, TDBEditOfADateFieldIsTypedOver) {
    TClientDataSet titulos;
    titulos.FieldDefs().Add(QStringLiteral("DATA_PGTO"), ftDate);
    titulos.CreateDataSet();
    titulos.Append();
    titulos.FieldByName(QStringLiteral("DATA_PGTO")).SetAsDateTime(EncodeDate(2026, 12, 18));
    titulos.Post();
    TDataSource fonte;
    fonte.SetDataSet(&titulos);
    auto* data = new TDBEdit(&Janela, QStringLiteral("dbeDataPgto"));
    data->SetDataSource(&fonte);
    data->SetDataField(QStringLiteral("DATA_PGTO"));
    Janela.layout()->addWidget(data);
    data->show();
    Focar(data);
    data->setCursorPosition(0);
    QTest::keyClicks(data, "01112026");
    EXPECT_EQ(data->text(), QStringLiteral("01/11/2026"));
    QTest::keyClick(data, Qt::Key_Tab);
    titulos.Post();
    EXPECT_EQ(titulos.FieldByName(QStringLiteral("DATA_PGTO")).AsDateTime(), EncodeDate(2026, 11, 1));
    delete data;
}

TEST_F(TDBEditsTest, TypingInTDBEditEditsAndPostSeesItWithoutLeaving) {
    Focar(edtNome);
    edtNome->selectAll();
    QTest::keyClicks(edtNome, "Maria");
    EXPECT_EQ(Clientes.State(), dsEdit);
    Clientes.Post();
    EXPECT_EQ(Campo("NOME").AsString(), QStringLiteral("Maria"));
    EXPECT_EQ(QApplication::focusWidget(), edtNome);
}

TEST_F(TDBEditsTest, TDBEditEscRevertsTheText) {
    Focar(edtNome);
    QTest::keyClicks(edtNome, "XX");
    QTest::keyClick(edtNome, Qt::Key_Escape);
    EXPECT_EQ(edtNome->text(), QStringLiteral("ANA"));
    Clientes.Post();
    EXPECT_EQ(Campo("NOME").AsString(), QStringLiteral("ANA"));
}

TEST_F(TDBEditsTest, TDBEditWritesBeforeItsExitHandlersAndKeepsTheFocusOnError) {
    QString visto;
    Ligar(edtNome, &TztCustomEdit::Exit, &Janela, [&] { visto = Campo("NOME").AsString(); });
    Campo("NOME").OnValidate = [](TField& F) {
        if (F.AsString().isEmpty()) throw Exception(QStringLiteral("Informe o nome."));
    };
    Focar(edtNome);
    QTest::keyClick(edtNome, Qt::Key_End);  // entering selected the text
    QTest::keyClick(edtNome, Qt::Key_Backspace);
    QTest::keyClick(edtNome, Qt::Key_Tab);
    EXPECT_EQ(visto, QStringLiteral("AN"));

    edtNome->setFocus();
    edtNome->selectAll();
    QTest::keyClick(edtNome, Qt::Key_Delete);
    QTest::keyClick(edtNome, Qt::Key_Tab);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe o nome."));
    EXPECT_EQ(QApplication::focusWidget(), edtNome);
    EXPECT_EQ(Campo("NOME").AsString(), QStringLiteral("AN"));
    EXPECT_EQ(visto, QStringLiteral("AN"));  // no Exit while the write fails
}

TEST_F(TDBEditsTest, TDBEditTypesThroughTheFieldsMaskAndStoresWithoutLiterals) {
    EXPECT_EQ(edtCPF->text(), QStringLiteral("123.456.789-01"));
    Focar(edtCPF);
    QTest::keyClicks(edtCPF, "98765432100");
    EXPECT_EQ(edtCPF->text(), QStringLiteral("987.654.321-00"));
    Clientes.Post();
    EXPECT_EQ(Campo("CPF").AsString(), QStringLiteral("98765432100"));
}

TEST_F(TDBEditsTest, TDBEditOfAReadOnlyFieldRefusesKeys) {
    Campo("NOME").SetReadOnly(true);
    Focar(edtNome);
    QTest::keyClicks(edtNome, "X");
    QTest::keyClick(edtNome, Qt::Key_Delete);
    EXPECT_EQ(edtNome->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(edtNome->isReadOnly());
    EXPECT_EQ(Clientes.State(), dsBrowse);
}

TEST_F(TDBEditsTest, TDBCheckBoxReadsAndWritesItsValues) {
    struct {
        const char* Valor;
        bool Marcado;
    } const casos[] = {{"T", true}, {"t", true}, {"F", false}, {"", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        Clientes.Edit();
        Campo("ATIVO").SetAsString(QString::fromLatin1(c.Valor));
        EXPECT_EQ(chkAtivo->isChecked(), c.Marcado);
        Clientes.Cancel();
    }

    Focar(chkAtivo);
    const QPoint caixa(6, chkAtivo->height() / 2);  // on the box: the rest of the row takes no clicks
    QTest::mouseClick(chkAtivo, Qt::LeftButton, {}, caixa);
    EXPECT_EQ(Clientes.State(), dsEdit);
    Clientes.Post();
    EXPECT_EQ(Campo("ATIVO").AsString(), QStringLiteral("F"));
    QTest::keyClick(chkAtivo, Qt::Key_Space);
    Clientes.Post();
    EXPECT_EQ(Campo("ATIVO").AsString(), QStringLiteral("T"));

    chkAtivo->SetReadOnly(true);
    QTest::mouseClick(chkAtivo, Qt::LeftButton, {}, caixa);
    QTest::keyClick(chkAtivo, Qt::Key_Space);
    EXPECT_TRUE(chkAtivo->isChecked());
    EXPECT_EQ(Clientes.State(), dsBrowse);
}

TEST_F(TDBEditsTest, TDBMemoStoresLineBreaksAsCrLf) {
    Focar(memObs);
    memObs->moveCursor(QTextCursor::End);
    QTest::keyClick(memObs, Qt::Key_Return);
    QTest::keyClicks(memObs, "fim");
    Clientes.Post();
    EXPECT_EQ(Campo("OBS").AsString(), QStringLiteral("linha 1\r\nlinha 2\r\nfim"));
}

TEST_F(TDBEditsTest, CombosWriteTheChosenItem) {
    Focar(cboUF);
    QTest::keyClick(cboUF, Qt::Key_Down);
    Focar(cboCidade);
    QTest::keyClick(cboCidade, Qt::Key_Up);
    Clientes.Post();
    EXPECT_EQ(Campo("UF").AsString(), QStringLiteral("SC"));
    EXPECT_EQ(Campo("CODCIDADE").AsInteger(), 10);
    EXPECT_EQ(cboCidade->currentText(), QStringLiteral("Curitiba"));
}

}  // namespace tst_ztDBEdits_impl
