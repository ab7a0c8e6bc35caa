#include <ztDBCtrls.h>

#include <DBClient.h>
#include <QdTelas.h>
#include <QdTesting.h>

#include <QApplication>
#include <QTest>

namespace tst_ztDBCtrls_impl {

class TztDbValueComboboxTest : public ::testing::Test {
protected:
    TztDbValueComboboxTest() {
        Pessoas.FieldDefs().Add(QStringLiteral("ATIPO"), ftString, 1);
        Pessoas.CreateDataSet();
        Pessoas.Append();
        Tipo().SetAsString(QStringLiteral("F"));
        Pessoas.Post();
        Fonte.SetDataSet(&Pessoas);
        cboTipo.SetStyle(csDropDownList);
        cboTipo.SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica")});
        cboTipo.SetValues({QStringLiteral("F"), QStringLiteral("J")});
        cboTipo.SetDataSource(&Fonte);
        cboTipo.SetDataField(QStringLiteral("ATIPO"));
    }
    TField& Tipo() { return Pessoas.FieldByName(QStringLiteral("ATIPO")); }
    void Escolher(int Indice) {
        ASSERT_TRUE(QdTeste::Ativar(&cboTipo));
        cboTipo.setFocus();
        const int passos = Indice - cboTipo.currentIndex();
        for (int i = 0; i < std::abs(passos); ++i) QTest::keyClick(&cboTipo, passos > 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    TClientDataSet Pessoas;
    TDataSource Fonte;
    TztDbValueCombobox cboTipo{nullptr, QStringLiteral("cboTipo")};
};

TEST_F(TztDbValueComboboxTest, ShowsTheDescriptionOfTheStoredCode) {
    struct {
        const char* Valor;
        QStringList Valores;
        const char* Texto;
        int Indice;
    } const casos[] = {
        {"J", {"F", "J"}, "Jurídica", 1}, {"j", {"F", "J"}, "Jurídica", 1},  // codes are found regardless of case
        {"X", {"F", "J"}, "", -1},        {"", {"F", "J"}, "", -1},
        {"E", {"F", "J", "E"}, "", -1},  // a code without a description
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        cboTipo.SetValues(c.Valores);
        Pessoas.Edit();
        Tipo().SetAsString(QString::fromLatin1(c.Valor));
        EXPECT_EQ(cboTipo.currentText(), QString::fromUtf8(c.Texto));
        EXPECT_EQ(cboTipo.currentIndex(), c.Indice);
        Pessoas.Cancel();
    }
}

TEST_F(TztDbValueComboboxTest, ChoosingADescriptionStoresItsCode) {
    Escolher(1);
    EXPECT_EQ(Pessoas.State(), dsEdit);
    Pessoas.Post();
    EXPECT_EQ(Tipo().AsString(), QStringLiteral("J"));
}

TEST_F(TztDbValueComboboxTest, AnItemWithoutAValueStoresEmpty) {
    cboTipo.SetItems({QStringLiteral("Física"), QStringLiteral("Jurídica"), QStringLiteral("Estrangeira")});
    Escolher(2);
    Pessoas.Post();
    EXPECT_TRUE(Tipo().IsNull());
    EXPECT_EQ(cboTipo.currentIndex(), -1);
}

TEST_F(TztDbValueComboboxTest, ReadOnlyKeepsTheField) {
    cboTipo.SetReadOnly(true);
    Escolher(1);
    cboTipo.showPopup();
    EXPECT_FALSE(cboTipo.view()->isVisible());
    EXPECT_EQ(Pessoas.State(), dsBrowse);
    EXPECT_EQ(Tipo().AsString(), QStringLiteral("F"));
    EXPECT_EQ(cboTipo.currentText(), QStringLiteral("Física"));
}

TEST(TztDBGrid, MouseHandlersRunAfterTheGridsOwnHandling) {
    TClientDataSet produtos;
    produtos.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
    produtos.CreateDataSet();
    for (const char* nome : {"PARAFUSO", "PORCA"}) {
        produtos.Append();
        produtos.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
        produtos.Post();
    }
    produtos.First();
    TDataSource fonte;
    fonte.SetDataSet(&produtos);
    TztDBGrid grade(nullptr, QStringLiteral("dbgProdutos"));
    grade.SetDataSource(&fonte);
    QStringList eventos;
    grade.OnMouseDown = [&](TMouseButton Button, TShiftState Shift, int X, int Y) {
        eventos << QStringLiteral("down %1 %2 %3 %4,%5")
                       .arg(int(Button))
                       .arg(Shift)
                       .arg(produtos.FieldByName(QStringLiteral("NOME")).AsString())
                       .arg(X)
                       .arg(Y);
    };
    grade.OnMouseMove = [&](TShiftState, int, int) { eventos << QStringLiteral("move"); };
    grade.OnMouseUp = [&](TMouseButton Button, TShiftState Shift, int, int) {
        eventos << QStringLiteral("up %1 %2").arg(int(Button)).arg(Shift);
    };
    ASSERT_TRUE(QdTeste::Ativar(&grade));
    const QPoint celula = grade.visualRect(grade.Model().index(1, 0)).center();
    const QPoint naGrade = grade.viewport()->mapTo(&grade, celula);
    QTest::mouseMove(grade.viewport(), celula);
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, Qt::ControlModifier, celula);
    ASSERT_FALSE(eventos.isEmpty());
    EXPECT_EQ(eventos.first(), QStringLiteral("move"));
    EXPECT_EQ(eventos.mid(1), QStringList({QStringLiteral("down %1 %2 PORCA %3,%4")
                                               .arg(int(mbLeft))
                                               .arg(ssCtrl | ssLeft)
                                               .arg(naGrade.x())
                                               .arg(naGrade.y()),
                                           QStringLiteral("up %1 %2").arg(int(mbLeft)).arg(ssCtrl)}));
}

}  // namespace tst_ztDBCtrls_impl
