#include "BancoCadastros.h"

#include <QdFotos.h>
#include <fmDlgPesquisaConta.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaConta_impl {

class TfrmDlgPesquisaContaTest : public TBancoCadastros {
protected:
    TfrmDlgPesquisaContaTest() {
        for (const char* sql : {
                 "insert into contas (id, nome, numero, tipo, acodempresa) values (1, 'BANCOS', '1', 'G', '1')",
                 "insert into contas (id, nome, numero, tipo, acodempresa) values (2, 'CAIXA', '10', 'D', '1')",
                 "insert into contas (id, nome, numero, tipo, acodempresa) values (3, 'CONSIGNADOS', '20', 'C', '1')",
                 "insert into contas (id, nome, numero, tipo, acodempresa, cliente_id) values (4, 'C/0005', '5', "
                 "'D', '1', 5)",
                 "insert into contas (id, nome, numero, tipo, acodempresa, fornecedor_id) values (5, 'F/0009', "
                 "'9', 'C', '1', 9)",
                 "insert into contas (id, nome, numero, tipo, acodempresa) values (6, 'CAIXA FILIAL', '11', 'D', "
                 "'2')",
             })
            Executar(QString::fromLatin1(sql));
    }
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgPesquisaConta_impl

using namespace tst_fmDlgPesquisaConta_impl;

// The kinds asked for, by bits, and the owner fields; the company's accounts
// only; the chosen row's id comes back.
TEST_F(TfrmDlgPesquisaContaTest, TheKindsAndFieldsChooseTheRows) {
    const struct {
        int Tipos;
        int Campo;
        const char* Texto;
        const char* Ids;
    } casos[] = {
        {-1, TfrmDlgPesquisaConta::CampoNome, "", "1,2,3,4,5"},
        {7, TfrmDlgPesquisaConta::CampoNome, "", "1,2,3,4,5"},
        {1, TfrmDlgPesquisaConta::CampoNome, "", "1"},
        {6, TfrmDlgPesquisaConta::CampoNome, "", "2,3,4,5"},
        {14, TfrmDlgPesquisaConta::CampoNome, "", "2,3"},
        {12, TfrmDlgPesquisaConta::CampoNome, "", "3"},
        {-1, TfrmDlgPesquisaConta::CampoNome, "ca", "2"},
        {-1, TfrmDlgPesquisaConta::CampoNumero, "1", "1,2"},
        {-1, TfrmDlgPesquisaConta::CampoCliente, "5", "4"},
        {-1, TfrmDlgPesquisaConta::CampoFornecedor, "9", "5"},
        {-1, TfrmDlgPesquisaConta::CampoFornecedor, "9 or 1=1", ""},
    };
    for (const auto& c : casos) {
        QString ids;
        FModal.Esperar([&](TForm& Form) {
            auto& p = dynamic_cast<TfrmDlgPesquisaConta&>(Form);
            p.cboCampo->setCurrentIndex(c.Campo);
            emit p.cboCampo->activated(c.Campo);
            p.edtWhat->SetText(QString::fromLatin1(c.Texto));
            p.btnPesquisar->Click();
            QStringList lidos;
            for (p.Query1.First(); !p.Query1.Eof(); p.Query1.Next())
                lidos << p.Query1.FieldByName(QStringLiteral("ID")).AsString();
            lidos.sort();
            ids = lidos.join(u',');
            if (c.Tipos == 6 && c.Campo == TfrmDlgPesquisaConta::CampoNome) {
                p.Query1.First();
                FotografarWidget(p, QStringLiteral("fmDlgPesquisaConta_tipos"));
            }
            return int(mrCancel);
        });
        int conta = 77;
        EXPECT_FALSE(TfrmDlgPesquisaConta::Executar(conta, c.Tipos));
        EXPECT_EQ(conta, 77);
        EXPECT_EQ(ids, QLatin1String(c.Ids)) << c.Tipos << " " << c.Texto;
    }

    FModal.Esperar([&](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisaConta&>(Form);
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaConta::CampoFornecedor);
        emit p.cboCampo->activated(TfrmDlgPesquisaConta::CampoFornecedor);
        p.edtWhat->SetText(QStringLiteral("9"));
        p.btnPesquisar->Click();
        EXPECT_EQ(p.edtProprietario->Text(), QStringLiteral("9"));
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    int conta = 0;
    ASSERT_TRUE(TfrmDlgPesquisaConta::Executar(conta, -1));
    EXPECT_EQ(conta, 5);
}
