#include "BancoCadastros.h"

#include <fmDlgPesquisaGruposClientes.h>

#include <CustomEdit.h>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaGruposClientes_impl {

// Groups 1 and 2 of company 1, group 3 of company 2.
class TPesquisaGruposClientesTest : public TBancoCadastros {
protected:
    TPesquisaGruposClientesTest() {
        for (const char* sql : {"insert into grupos_clientes (codigo, acodempresa, descricao) values (1, '1', 'VAREJO')",
                                "insert into grupos_clientes (codigo, acodempresa, descricao) values (2, '1', 'ATACADO')",
                                "insert into grupos_clientes (codigo, acodempresa, descricao) values (3, '2', 'FILIAL')"})
            Executar(QString::fromLatin1(sql));
    }
};

}  // namespace tst_fmDlgPesquisaGruposClientes_impl

using namespace tst_fmDlgPesquisaGruposClientes_impl;

TEST_F(TPesquisaGruposClientesTest, TheSearchListsTheGroupsOfEveryCompany) {
    TFormPtr<TfrmDlgPesquisaGruposClientes> f(TForm::Create<TfrmDlgPesquisaGruposClientes>());
    EXPECT_EQ(f->Caption(), QStringLiteral("Pesquisa de grupos de clientes"));
    f->edtWhat->SetText(QString());
    f->btnPesquisar->Click();
    QStringList nomes;
    for (f->Query1.First(); !f->Query1.Eof(); f->Query1.Next()) nomes << f->GetDescricao();
    EXPECT_EQ(nomes, (QStringList{"ATACADO", "FILIAL", "VAREJO"}));
}
