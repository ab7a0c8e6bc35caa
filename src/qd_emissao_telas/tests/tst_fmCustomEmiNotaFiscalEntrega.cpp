// The seller of a note and the participant's addresses on its header: the
// name that follows the code, the seller search, the delivery addresses and
// the two address boxes.
#include "TelaValidacaoTeste.h"

#include <QdFotos.h>
#include <fmDlgPesquisa.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace tst_fmCustomEmiNotaFiscalEntrega_impl {

class TEntregaTest : public TTelaValidacaoTeste {
protected:
    TEntregaTest() {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, acodempresa, anome, atipo_vendedor, inativo) "
                                "values (5, '1', 'CARLOS SOUZA', 'V', 'F')"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, acodempresa, anome, atipo_vendedor, inativo) "
                                "values (6, '2', 'OUTRA EMPRESA', 'V', 'F')"));
        const char* const enderecos[] = {
            ("(1, 1, 'C', 'LOJA DO CENTRO', 'F', 'RUA AUGUSTA', 150, 'CONSOLACAO', 'SAO PAULO', 'SP', '01305000', "
             "'3550308', 'AO LADO DO BANCO')"),
            "(2, 1, 'R', 'CASA', 'T', 'RUA DAS ACACIAS', 12, 'MOEMA', 'SAO PAULO', 'SP', '04077000', '3550308', null)",
            "(3, 2, 'O', 'DE OUTRO CLIENTE', 'T', 'RUA X', 1, 'Y', 'SAO PAULO', 'SP', '01001000', '3550308', null)"};
        for (const char* e : enderecos)
            Executar(QStringLiteral("insert into clientes_enderecos (id, cliente_id, tipo, descricao, principal, "
                                    "aendereco, nnumero, abairro, acidade, auf, acep, cod_municipio, "
                                    "aponto_referencia) values ") +
                     QLatin1String(e));
    }
    void SetUp() override { Tela(); }
    TField& Campo(const char* Nome) { return Tela().Dados().FieldByName(QLatin1String(Nome)); }
};

// The seller's name follows its code: a code nobody has keeps the last name,
// no code clears it.
TEST_F(TEntregaTest, TheSellersNameFollowsItsCode) {
    Campo("ACODVENDEDOR").SetAsInteger(5);
    EXPECT_EQ(Campo("NOME_VENDEDOR").AsString(), QStringLiteral("CARLOS SOUZA"));
    Campo("ACODVENDEDOR").SetAsInteger(6);  // another company's
    EXPECT_EQ(Campo("NOME_VENDEDOR").AsString(), QStringLiteral("CARLOS SOUZA"));
    Campo("ACODVENDEDOR").Clear();
    EXPECT_TRUE(Campo("NOME_VENDEDOR").IsNull());
}

// F3 on the seller's code opens the search; the chosen seller fills the note.
TEST_F(TEntregaTest, F3OnTheSellerSearchesIt) {
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    modal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
        f.edtWhat->SetText({});
        f.btnPesquisar->Click();
        for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next()) listados << f.Query1.Fields()[0].AsString();
        f.Query1.First();
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    ASSERT_TRUE(QdTeste::Ativar(&Tela()));
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    Tela().edtCodVendedor->setFocus();
    QTest::keyClick(Tela().edtCodVendedor, Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(listados, QStringList{QStringLiteral("5")});
    EXPECT_EQ(Campo("ACODVENDEDOR").AsInteger(), 5);
    EXPECT_EQ(Campo("NOME_VENDEDOR").AsString(), QStringLiteral("CARLOS SOUZA"));
}

// The customer's delivery addresses, the main one first; the one chosen is
// shown whole, and the billing box shows the participant's address.
TEST_F(TEntregaTest, TheDeliveryAddressChosenIsShownWhole) {
    Cabecalho();
    Tela().CarregarEnderecosEntrega(1);
    TDataSet* lista = Tela().dlcbEnderecos->ListSource()->DataSet();
    ASSERT_TRUE(lista);
    QStringList descricoes;
    for (lista->First(); !lista->Eof(); lista->Next())
        descricoes << lista->FieldByName(QStringLiteral("desc_tipo")).AsString().trimmed() + u'/' +
                          lista->FieldByName(QStringLiteral("descricao")).AsString();
    EXPECT_EQ(descricoes, (QStringList{QStringLiteral("Residencial/CASA"), QStringLiteral("Comercial/LOJA DO CENTRO")}));

    EXPECT_TRUE(Tela().memEnderecoFaturamento->toPlainText().startsWith(QString::fromUtf8("Endereço : Av Paulista, 900")))
        << Tela().memEnderecoFaturamento->toPlainText().toStdString();
    Campo("END_ENTREGA_ID").SetAsInteger(1);
    const QString entrega = Tela().memEnderecoEntrega->toPlainText();
    EXPECT_TRUE(entrega.startsWith(QString::fromUtf8("Endereço : Rua Augusta, 150"))) << entrega.toStdString();
    EXPECT_TRUE(entrega.contains(QStringLiteral("CEP      : 01305-000")));
    EXPECT_TRUE(entrega.contains(QStringLiteral("Ponto Ref: Ao Lado do Banco")));

    Tela().resize(1100, 650);
    Tela().PageControl1->setCurrentWidget(Tela().tsGeral);
    Campo("ACODVENDEDOR").SetAsInteger(5);
    QCoreApplication::processEvents();
    FotografarWidget(Tela(), QStringLiteral("emissao_geral_vendedor_entrega"));

    Campo("END_ENTREGA_ID").Clear();
    EXPECT_TRUE(Tela().memEnderecoEntrega->toPlainText().isEmpty());
    Campo("COD_MUNICIPIO").Clear();
    EXPECT_TRUE(Tela().memEnderecoFaturamento->toPlainText().isEmpty());
}

}  // namespace tst_fmCustomEmiNotaFiscalEntrega_impl
