/*
 * Checks the short customer form: registering a company from its document, the questions asked on
 * confirming, the address check and the postal-code lookup. One test goes through Cadastrar with a
 * scripted modal dialog and then compares the returned bundle with the stored row. The others
 * build the dialog with Dialogo and call its methods without showing it. Answers to message boxes
 * are queued before the call that asks. The address is typed into cdsEndereco, where setting the
 * postal code also fills the street and the city.
 */
#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmConfig.h>
#include <fmCadClientes.h>
#include <fmDlgCadClienteSimplificado.h>
#include <frEndereco.h>
#include <uQD_Proc.h>

#include <gtest/gtest.h>

namespace tst_fmDlgCadClienteSimplificado_impl {

// Campinas with a postal code, Brazil, a cash payment form, and a customer
// of another company with a known e-mail.
class TCadSimplificadoTest : public TBancoCadastros {
protected:
    // Customer 40 belongs to company '2' and exists for its e-mail, which another test types
    // again. The payment form has id 1 but code '01', so that a test can tell which of the two is
    // stored.
    TCadSimplificadoTest() {
        Campinas();
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo) values "
                                "(1, '01', 'DINHEIRO', 4, 'F')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, aemail) values "
                                "(40, '2', 'OUTRA', 'A@B.COM')"));
    }
    // The service hooks and the local configuration are shared beyond the fixture, so they are put
    // back for the tests that follow.
    ~TCadSimplificadoTest() override {
        TfrmCadClientes::Servicos() = TfrmCadClientes::ServicosPadrao();
        LiberarLocalConfig();
    }
    // A dialog with the name, telephone and an address of Campinas typed.
    TFormPtr<TfrmDlgCadClienteSimplificado> Dialogo() {
        // The returned pointer owns the form, so each test has its own dialog, freed at the end of
        // the test.
        TFormPtr<TfrmDlgCadClienteSimplificado> d(TForm::Create<TfrmDlgCadClienteSimplificado>());
        d->edtNome->SetText(QStringLiteral("JOSE DA SILVA"));
        d->edtFone->SetText(QStringLiteral("1932320000"));
        TClientDataSet& e = d->cdsEndereco;
        // Fields can be set only while the dataset is editing or inserting; Edit is called just
        // when it is still browsing, leaving an edit already begun as it is.
        if (e.State() == dsBrowse) e.Edit();
        e.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("13015001"));
        e.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(15);
        return d;
    }
    // No box reads as an empty text, so a comparison fails plainly instead of asking for a last
    // box that doesn't exist.
    QString Mensagem() { return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto; }
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgCadClienteSimplificado_impl

using namespace tst_fmDlgCadClienteSimplificado_impl;

// The fourteen digits passed to Cadastrar must reach the dialog, make the customer type 'J' and
// come back in the bundle under both document keys. Only the postal code of the address is typed,
// so the street, city and municipality code in the stored row come from the lookup.
TEST_F(TCadSimplificadoTest, AFourteenDigitDocumentMakesACompanyCustomer) {
    FModal.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgCadClienteSimplificado&>(F);
        EXPECT_EQ(d.Documento(), QStringLiteral("11222333000181"));
        d.edtNome->SetText(QStringLiteral("ACME LTDA"));
        d.edtFone->SetText(QStringLiteral("1932320000"));
        TClientDataSet& e = d.cdsEndereco;
        if (e.State() == dsBrowse) e.Edit();
        e.FieldByName(QStringLiteral("CEP")).SetAsString(QStringLiteral("13015001"));
        EXPECT_TRUE(d.ConfirmarDados());
        FotografarWidget(d, QStringLiteral("fmDlgCadClienteSimplificado"));
        return int(mrOk);
    });
    IBundlePtr cliente;
    ASSERT_TRUE(TfrmDlgCadClienteSimplificado::Cadastrar(cliente, QStringLiteral("11222333000181"), false, true, true));
    // The bundle is dereferenced below, so an empty pointer has to stop the test here.
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->GetInteger(QStringLiteral("codigo")),
              Consultar(QStringLiteral("select acodcliente from cliente where anome = 'ACME LTDA'"))[0][0].toInt());
    EXPECT_EQ(cliente->GetString(QStringLiteral("cpf_cnpj")) + u'|' + cliente->GetString(QStringLiteral("cnpj")),
              QStringLiteral("11222333000181|11222333000181"));
    const auto linha = Consultar(QStringLiteral("select atipo, acgc, aendereco, acidade, cod_municipio from cliente "
                                                "where anome = 'ACME LTDA'"));
    ASSERT_EQ(linha.size(), 1);
    QStringList valores;
    // Trimmed because fixed-width columns come back padded with blanks.
    for (const QVariant& v : linha[0]) valores << v.toString().trimmed();
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("J|11222333000181|RUA BARAO DE JAGUARA|CAMPINAS|3509502"));
    // list() joins the values of the whole table, so "01" shows both that there is a single row
    // and that pgto_id holds the form's code and not its id.
    EXPECT_EQ(Consultar(QStringLiteral("select list(pgto_id) from cliente_formas_pgto"))[0][0].toString(),
              QStringLiteral("01"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TCadSimplificadoTest, AnEmptyTelephoneAnsweredNoKeepsTheDialogOpen) {
    auto d = Dialogo();
    d->edtFone->SetText(QString());
    // The answer is queued first because ConfirmarDados asks its question before returning.
    // Answering no gives false, and the same dialog can then be confirmed with yes.
    Caixas.Responder(IDNO);
    EXPECT_FALSE(d->ConfirmarDados());
    EXPECT_EQ(Caixas.Ultima().Titulo + u'|' + Mensagem(),
              QString::fromUtf8("Aviso|Atenção, o telefone não foi informado. Confirma mesmo assim?"));
    Caixas.Responder(IDYES);
    EXPECT_TRUE(d->ConfirmarDados());
}

// The 1 in the message is customer 40, found although it was stored under company '2'. Answering
// no stops the confirmation.
TEST_F(TCadSimplificadoTest, AnEMailOfAnotherCompanysCustomerIsAskedAbout) {
    auto d = Dialogo();
    d->edtEmail->SetText(QStringLiteral("A@B.COM"));
    Caixas.Responder(IDNO);
    EXPECT_FALSE(d->ConfirmarDados());
    EXPECT_EQ(Mensagem(),
              QString::fromUtf8("Já existe(m) 1 cliente(s) com este mesmo E-MAIL, deseja continuar mesmo assim?"));
}

TEST_F(TCadSimplificadoTest, ABlankDistrictFailsTheAddressCheckSilently) {
    auto d = Dialogo();
    d->ValidarEnderecoAoConfirmar = true;
    // Confirmed once with the check on, to prove that the address is complete; the district was
    // never typed and comes with the postal code. The later refusal is then due to the cleared
    // field alone.
    EXPECT_TRUE(d->ConfirmarDados());
    d->cdsEndereco.FieldByName(QStringLiteral("BAIRRO")).Clear();
    EXPECT_FALSE(d->ConfirmarDados());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TCadSimplificadoTest, LoadingCompanyDataNeedsACNPJ) {
    auto d = Dialogo();
    // The first document is a valid CPF, refused because it isn't a CNPJ. The next two have the
    // right length but wrong check digits: 11222333000181 ends in 81, so the same number ending in
    // 00 fails. "1234" has the length of neither.
    const struct {
        const char* Documento;
        const char* Mensagem;
    } casos[] = {
        {"52998224725", "Informe um CPF/CNPJ válido e tente novamente"},
        {"52998224700", "O CPF informado é inválido"},
        {"11222333000100", "O CNPJ informado é inválido"},
        {"1234", "Informe um valor válido e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        d->edtDocumento->SetText(QString::fromLatin1(c.Documento));
        try {
            d->CarregarDados();
            // Without this a call that simply returned would pass, as the comparison sits in the
            // catch.
            ADD_FAILURE() << "not refused";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
}

// The frame's postal-code search button fills the address.
TEST_F(TCadSimplificadoTest, ThePostalCodeSearchFillsTheAddress) {
    auto d = Dialogo();
    d->cdsEndereco.FieldByName(QStringLiteral("CEP")).Clear();
    // Clearing the postal code must empty the street too; otherwise the value compared at the end
    // could be the one Dialogo had loaded.
    EXPECT_EQ(d->cdsEndereco.FieldByName(QStringLiteral("LOGRADOURO")).AsString(), QString());
    auto dados = std::make_shared<TBundle>();
    dados->SetString(QStringLiteral("cep"), QStringLiteral("13015001"));
    // Calls the frame's event as its search would, with a bundle holding only the postal code. The
    // street and the municipality code must therefore be looked up by the handler.
    d->fmeEndereco->OnSelecionarCEP(d->fmeEndereco, dados);
    EXPECT_EQ(d->cdsEndereco.FieldByName(QStringLiteral("LOGRADOURO")).AsString() + u'|' +
                  d->cdsEndereco.FieldByName(QStringLiteral("COD_MUNICIPIO")).AsString(),
              QStringLiteral("RUA BARAO DE JAGUARA|3509502"));
}
