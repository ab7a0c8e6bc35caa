/*
 * Tests an address frame bound to a one-row in-memory record, with states, cities, a country and a
 * street type in the test database for its lookups. The constructor fills the tables, posts a
 * record for CAMPINAS in SP, and binds, shows and activates the frame. A test then drives the
 * frame's edits and buttons and reads the bound fields back through Campo. Dialogs and message
 * boxes are answered from scripts, so an answer must be queued before the click or call that opens
 * the dialog.
 */
#include "BancoTelas.h"
#include "PesquisaRoteirizada.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <StdCtrls.h>
#include <frEndereco.h>
#include <ztDBEdits.h>

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// São Paulo and Ceará with a city each, Brazil, and an address record as
// the quick registration keeps it, bound to a frame.
class FrEndereco : public TBancoTelas {
protected:
    FrEndereco() {
        // The links between the tables matter: city 1 belongs to the state coded 35 (SP) and city
        // 2 to the one coded 23 (CE), so moving from one city to the other must also change the
        // state.
        for (const char* sql : {
                 "insert into regioes (auf, anomeuf, acoduf) values ('SP', 'SAO PAULO', '35')",
                 "insert into regioes (auf, anomeuf, acoduf) values ('CE', 'CEARA', '23')",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (1, 'CAMPINAS', '3509502', 35)",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (2, 'SOBRAL', '2312908', 23)",
                 "insert into paises (codigo, nome) values ('1058', 'BRASIL')",
                 "insert into tipos_lograd (id, tipo) values (20, 'RUA')",
             })
            Executar(QString::fromLatin1(sql));
        for (const auto& [nome, tamanho] : {std::pair{"CEP", 10}, std::pair{"AUF", 20}, std::pair{"ACIDADE", 72},
                                            std::pair{"COD_MUNICIPIO", 10}, std::pair{"ABAIRRO", 72},
                                            std::pair{"AENDERECO", 45}, std::pair{"COD_PAIS", 4},
                                            std::pair{"APONTOREFERENCIA", 45}})
            Endereco.FieldDefs().Add(QLatin1String(nome), ftString, tamanho);
        Endereco.FieldDefs().Add(QStringLiteral("NNUMERO"), ftInteger, 0);
        Endereco.CreateDataSet();
        // The record names the state and the city but leaves COD_MUNICIPIO empty, so the code seen
        // later in the first test comes from what was typed.
        Endereco.Append();
        Endereco.FieldByName(QStringLiteral("AUF")).SetAsString(QStringLiteral("SP"));
        Endereco.FieldByName(QStringLiteral("ACIDADE")).SetAsString(QStringLiteral("CAMPINAS"));
        Endereco.FieldByName(QStringLiteral("COD_PAIS")).SetAsString(QStringLiteral("1058"));
        Endereco.Post();
        Fonte.SetDataSet(&Endereco);
        Frame = new TfmeEndereco;
        Frame->SetDataSource(&Fonte);
        // Shown and activated because the tests move the focus and press Tab, and leaving an edit
        // needs a window that has the focus.
        Frame->resize(620, 150);
        Frame->show();
        EXPECT_TRUE(QdTeste::Ativar(Frame));
    }
    ~FrEndereco() override {
        // The frame goes first, while the source it is bound to still exists; after that the
        // source lets go of the dataset.
        delete Frame;
        Fonte.SetDataSet(nullptr);
    }
    QString Campo(const char* Nome) { return Endereco.FieldByName(QLatin1String(Nome)).AsString(); }

    TClientDataSet Endereco;
    TDataSource Fonte;
    TfmeEndereco* Frame = nullptr;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

TEST_F(FrEndereco, AnIbgeCodeOfAnotherStateSwitchesStateAndCityTogether) {
    EXPECT_EQ(Frame->edtNomePais->text(), QStringLiteral("BRASIL"));
    EXPECT_EQ(Frame->dlcbCidade->currentText(), QStringLiteral("CAMPINAS"));
    Frame->edtCod_Municipio->setFocus();
    QTest::keyClicks(Frame->edtCod_Municipio, QStringLiteral("2312908"));
    // Tab leaves the edit, and it is leaving that looks the code up: 2312908 is SOBRAL, so AUF
    // becomes CE and ACIDADE becomes SOBRAL together.
    QTest::keyClick(Frame->edtCod_Municipio, Qt::Key_Tab);
    EXPECT_EQ(Campo("AUF") + u'|' + Campo("ACIDADE") + u'|' + Campo("COD_MUNICIPIO"),
              QStringLiteral("CE|SOBRAL|2312908"));
    EXPECT_EQ(Frame->dlcbCidade->currentText(), QStringLiteral("SOBRAL"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    FotografarWidget(*Frame, QStringLiteral("frEndereco"));
    // An unknown code is refused and changes nothing.
    Frame->edtCod_Municipio->setFocus();
    Frame->edtCod_Municipio->selectAll();
    QTest::keyClicks(Frame->edtCod_Municipio, QStringLiteral("1234567"));
    // The exit handler is called directly because Qt does not support exceptions that leave an
    // event handler, so a real Tab could not be used to catch this one.
    EXPECT_THROW(Frame->edtCod_MunicipioExit(), uAppCore::ERecNotFoundError);
    EXPECT_EQ(Campo("AUF") + u'|' + Campo("ACIDADE"), QStringLiteral("CE|SOBRAL"));
}

TEST_F(FrEndereco, ACityNoStateHasIsRefusedOneOfAnotherStatePasses) {
    // The frame checks the name only; the host's checks catch the state.
    Frame->dlcbCidade->setEditable(true);
    // The record is still in SP while SOBRAL belongs to CE, which is why this name must pass and
    // NENHUMA, found in no state, must not.
    Frame->dlcbCidade->setEditText(QStringLiteral("SOBRAL"));
    EXPECT_NO_THROW(Frame->dlcbCidadeExit());
    Frame->dlcbCidade->setEditText(QStringLiteral("NENHUMA"));
    // Caught by hand instead of with EXPECT_THROW because the message is checked too; ADD_FAILURE
    // covers the path where nothing is thrown.
    try {
        Frame->dlcbCidadeExit();
        ADD_FAILURE() << "not refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Cidade não localizada"));
    }
}

TEST_F(FrEndereco, ThePostalCodeSearchReachesTheHostOnlyWhenItListens) {
    Executar(QStringLiteral("insert into ceps (acep, tipo_id, alogradouro, auf, aviso_desativado) "
                            "values ('13015001', 20, 'BARAO', 'SP', 'F')"));
    // Queues the answer to one search dialog: it types 1301 and picks the row whose ACEP is
    // 13015001. Each click on the search button uses one answer, so this runs again before the
    // second click.
    const auto escolher = [this] {
        PesquisaRoteirizada::Escolher(FModal, 0, QStringLiteral("1301"), QStringLiteral("ACEP"),
                                      QStringLiteral("13015001"));
    };
    escolher();
    Frame->spdFindCEP->click();  // no listener: nothing changes
    EXPECT_EQ(Campo("CEP"), QString());
    QString recebido;
    // The tag shows that the listener gets this very frame: the "2" at the start of the result is
    // read back from the argument.
    Frame->Tag = 2;
    Frame->OnSelecionarCEP = [&recebido](TfmeEndereco* F, const IBundlePtr& Dados) {
        recebido = QString::number(F->Tag) + u'|' + Dados->GetString(QStringLiteral("cep")) + u'|' +
                   Dados->GetString(QStringLiteral("endereco"));
    };
    escolher();
    Frame->spdFindCEP->click();
    // The address joins the street type with the street name: tipo_id 20 is RUA and alogradouro is
    // BARAO, giving "RUA BARAO".
    EXPECT_EQ(recebido, QStringLiteral("2|13015001|RUA BARAO"));
}

TEST_F(FrEndereco, TheAddressDialogsAnswerTheirChoice) {
    // Accepting the dialog untouched must give 1, although the variable went in as 0; choosing the
    // second radio button must give 2.
    FModal.Esperar([](TForm&) { return int(mrOk); });
    int tipo = 0;
    ASSERT_TRUE(TfrmDlgTipoEnder::Executar(tipo));
    EXPECT_EQ(tipo, 1);
    FModal.Esperar([](TForm& F) {
        static_cast<TfrmDlgTipoEnder&>(F).rbEndereco2->setChecked(true);
        return int(mrOk);
    });
    ASSERT_TRUE(TfrmDlgTipoEnder::Executar(tipo));
    EXPECT_EQ(tipo, 2);

    // Marker values: after a cancelled dialog both must still read "x" and "y", which shows that
    // the out parameters were not written.
    QString id = QStringLiteral("x"), logradouro = QStringLiteral("y");
    FModal.Esperar([](TForm&) { return int(mrCancel); });
    EXPECT_FALSE(TfrmDlgLogradouro::Executar(id, logradouro, QStringLiteral("DAS FLORES")));
    EXPECT_EQ(id + logradouro, QStringLiteral("xy"));
    FModal.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgLogradouro&>(F);
        EXPECT_EQ(d.edtLogradouro->Text(), QStringLiteral("DAS FLORES"));
        // RUA is the one street type in the table, so index 0 selects it, and the id that comes
        // back is its key, 20.
        d.lkTipo->setCurrentIndex(0);
        return int(mrOk);
    });
    ASSERT_TRUE(TfrmDlgLogradouro::Executar(id, logradouro, QStringLiteral("DAS FLORES")));
    EXPECT_EQ(id + u'|' + logradouro, QStringLiteral("20|DAS FLORES"));
}

}  // namespace
