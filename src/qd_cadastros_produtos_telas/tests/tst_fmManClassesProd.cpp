#include "BancoCadastrosAuxiliares.h"

#include <QdFotos.h>
#include <fmManClassesProd.h>
#include <ztDBCtrls.h>

#include <QTreeWidget>

#include <gtest/gtest.h>

// Products without a group, selected and dropped on a group, move into it;
// the same code in another company stays where it is.
TEST_F(TBancoCadastrosAuxiliares, ManClassesProdMovesTheSelectedProductsIntoTheGroup) {
    for (const char* sql : {
             "insert into produtos (acodempresa, acodproduto, areferencia, adescricao) values ('1', 100, 'A1', "
             "'ANCINHO')",
             "insert into produtos (acodempresa, acodproduto, areferencia, adescricao) values ('1', 101, 'P1', 'PA')",
             "insert into produtos (acodempresa, acodproduto, areferencia, adescricao) values ('2', 100, 'A1', "
             "'ANCINHO')",
             "insert into produtos (acodempresa, acodproduto, areferencia, adescricao, aclasse) "
             "values ('1', 102, 'M1', 'MARTELO', 1)",
         })
        Executar(QString::fromLatin1(sql));
    auto* f = Abrir<TfrmManClassesProd>();
    EXPECT_EQ(f->Raiz()->text(0), QStringLiteral("Classes"));
    QTreeWidgetItem* jardinagem = nullptr;
    for (int i = 0; i < f->Raiz()->childCount(); ++i)
        if (f->Raiz()->child(i)->text(0) == QStringLiteral("Jardinagem")) jardinagem = f->Raiz()->child(i);
    ASSERT_NE(jardinagem, nullptr);
    TDataSet& ds = *f->Consulta().GetDataSet();
    ASSERT_EQ(ds.RecordCount(), 3);
    for (ds.First(); !ds.Eof(); ds.Next())  // company 1's ANCINHO only
        if (ds.FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() == u"1" &&
            ds.FieldByName(QStringLiteral("ACODPRODUTO")).AsInteger() == 100)
            f->dbgResultados->SelectedRows().SetCurrentRowSelected(true);
    ASSERT_EQ(f->dbgResultados->SelectedRows().Count(), 1);
    f->TreeView1DragDrop(f->dbgResultados, f->TreeView1->visualItemRect(jardinagem).center());
    EXPECT_EQ(Valor(QStringLiteral("select list(trim(acodempresa) || '-' || acodproduto || ':' || coalesce(aclasse, 0), ' ') "
                                   "from (select * from produtos order by acodempresa, acodproduto)")),
              QStringLiteral("1-100:7 1-101:0 1-102:1 2-100:0"));
    FotografarWidget(*f, QStringLiteral("fmManClassesProd"));
}
