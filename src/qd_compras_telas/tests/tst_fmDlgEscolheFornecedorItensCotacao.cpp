#include "../../qd_compras/tests/BancoCotacao.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <fmDlgEscolheFornecedorItensCotacao.h>
#include <ztButton.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgEscolheFornecedorItensCotacao_impl {

// ACME (1) and GAMA (3) have a valid CNPJ and an e-mail; DELTA (4) no e-mail,
// BETA (2) a CNPJ whose check digits fail.
class EscolheFornecedorTest : public TBancoCotacao {
protected:
    EscolheFornecedorTest() {
        NovoFornecedor(3, QStringLiteral("GAMA LTDA"),
                       {{QStringLiteral("acgc"), QStringLiteral("11444777000161")},
                        {QStringLiteral("aemail"), QStringLiteral("gama@gama.com.br")},
                        {QStringLiteral("afantasia"), QStringLiteral("GAMA")}});
        NovoFornecedor(4, QStringLiteral("DELTA LTDA"), {{QStringLiteral("acgc"), QStringLiteral("11222333000181")}});
        Dlg.reset(TForm::Create<TfrmDlgEscolheFornecedorItensCotacao>());
    }
    ~EscolheFornecedorTest() override { Dlg.reset(); }
    // Types the code, leaves it and presses "Adicionar": the error's text, or "<nada>".
    QString Adicionar(int Codigo) {
        Dlg->edtCodFornecedor->SetAsInteger(Codigo);
        Dlg->edtCodFornecedorExit();
        return Erro([&] { Dlg->btnAdicionarClick(); });
    }
    std::unique_ptr<TfrmDlgEscolheFornecedorItensCotacao> Dlg;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmDlgEscolheFornecedorItensCotacao_impl

using namespace tst_fmDlgEscolheFornecedorItensCotacao_impl;

TEST_F(EscolheFornecedorTest, SuppliersNeedACnpjAndAnEmailAndComeOnce) {
    EXPECT_EQ(Erro([&] { Dlg->btnOkClick(); }), QStringLiteral("Nenhum fornecedor foi informado. Verifique e tente novamente"));
    struct TCaso {
        int Codigo;
        const char* Erro;
    };
    const TCaso casos[] = {
        {3, "<nada>"},
        {1, "<nada>"},
        {3, "O fornecedor informado já foi adicionado"},
        {4, "Não é possível adicionar um fornecedor na cotação se este não tiver CNPJ e email cadastrados"},
        {2, "Não é possível adicionar um fornecedor na cotação se este não tiver CNPJ e email cadastrados"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(Adicionar(c.Codigo), QString::fromUtf8(c.Erro));
    }
    // An unknown code warns and clears.
    Dlg->edtCodFornecedor->SetAsInteger(99);
    Dlg->edtCodFornecedorExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Fornecedor não cadastrado"));
    EXPECT_FALSE(Dlg->btnAdicionar->isEnabled());

    Dlg->btnOkClick();
    EXPECT_EQ(Dlg->ModalResult(), mrOk);
    EXPECT_EQ(QJsonDocument(Dlg->Escolhidos()).toJson(QJsonDocument::Compact),
              QByteArray("{\"data\":[{\"acodfornecedor\":3,\"afantasia\":\"GAMA\",\"arazaosocial\":\"GAMA "
                         "LTDA\"},{\"acodfornecedor\":1,\"afantasia\":\"ACME\",\"arazaosocial\":\"ACME "
                         "LTDA\"}]}"));
    Dlg->btnLimparClick();
    EXPECT_EQ(Dlg->dbgFornecedores->topLevelItemCount(), 0);
}
