/*
 * Drives the city, postal-code and district registries and two search dialogs through their own
 * widgets, then checks the messages, the labels and the rows left in the database. The fixture
 * first fills the tables, and the tests rely on the ids it gives. A registry test types into a
 * field and leaves it with Tab, saves through Gravar and reads the outcome with Mensagem. Messages
 * pile up in the shared Caixas, so a test that expects silence after an earlier refusal has to
 * clear it first.
 */
#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <ztButton.h>
#include <QdFotos.h>
#include <dmBairros.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConfig.h>
#include <fmCadLocalidades.h>
#include <fmDlgPesquisaCidades.h>
#include <uQD_Proc.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadLocalidades_impl {

// São Paulo and Ceará with Campinas and Sobral, a district of Campinas, the
// street type RUA and one postal code; the web look-up of codes switched off.
class TCadLocalidadesTest : public TBancoCadastros {
protected:
    TCadLocalidadesTest() {
        Campinas();
        // The ids are written out because the tests type them: city 2 is SOBRAL under state 23,
        // and district 2 is CAMBUI, tied to Campinas by the IBGE code 3509502 rather than by a
        // city id.
        for (const char* sql : {
                 "insert into regioes (auf, anomeuf, acoduf) values ('CE', 'CEARA', '23')",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (2, 'SOBRAL', '2312908', 23)",
                 "insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (2, 'CAMBUI', '3509502')",
             })
            Executar(QString::fromLatin1(sql));
    }
    ~TCadLocalidadesTest() override { LiberarLocalConfig(); }

    // Typed, then left with Tab, as the user moves on.
    static void Digitar(QLineEdit* Edit, const QString& Texto) {
        Edit->setFocus();
        // Selecting everything makes the typed text replace the old one. With an empty Texto no
        // key is sent, so a field that already holds something keeps it.
        Edit->selectAll();
        QTest::keyClicks(Edit, Texto);
        QTest::keyClick(Edit, Qt::Key_Tab);
    }
    static void SairDoCodigo(TfrmCad2Flds* f, const QString& Codigo) { Digitar(f->edtCodigo, Codigo); }
    static void Gravar(TfrmCad2Flds* f) {
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    // An empty string stands for no box shown, which lets the case tables use "" for a successful
    // save. Only the last box is seen.
    QString Mensagem() { return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto; }
};

}  // namespace tst_fmCadLocalidades_impl

using namespace tst_fmCadLocalidades_impl;

TEST_F(TCadLocalidadesTest, CityRegistryChecksNameCodeAndStateBeforeSaving) {
    auto* f = Abrir<TfrmCadCidades>();
    // The first three rows each break one rule: a name of two letters, an IBGE code of six digits
    // instead of seven, and no state. The last row is valid and is the only one that reaches the
    // table.
    const struct {
        const char* Nome;
        const char* Ibge;
        const char* UF;  // acoduf, empty: none chosen
        const char* Mensagem;
    } casos[] = {
        {"VA", "3556206", "35", "Nome da cidade inválido. Deve ter pelo menos 3 caracteres"},
        {"VALINHOS", "355620", "35", "Código da cidade inválido"},
        {"VALINHOS", "3556206", "", "Escolha a UF"},
        // A new city is not checked against the table: its code is not there yet.
        {"VALINHOS", "3556206", "35", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        // Without this the last row, which expects no message, would still read the refusal of the
        // row before it.
        Caixas.Limpar();
        f->actDataSetInsert->Execute();
        // A new city shows this text in place of a code; after the save the edit is expected to be
        // filled and enabled again.
        EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
        Digitar(f->edtDescricao, QString::fromLatin1(c.Nome));
        Digitar(f->edtCodigo_Municipio, QString::fromLatin1(c.Ibge));
        // The items carry the state code as a number, so "35" is looked up as 35. A row without a
        // state takes index 0, which has to count as none chosen; a state missing from the list
        // gives -1 and stops the test below.
        const int uf = *c.UF ? f->dlcbUF->findData(QString::fromLatin1(c.UF).toInt()) : 0;
        ASSERT_GE(uf, 0);
        f->dlcbUF->setCurrentIndex(uf);
        // QComboBox emits activated only when the user picks an item, not on setCurrentIndex, so
        // the signal is sent by hand for the screen to react as to a real choice.
        emit f->dlcbUF->activated(uf);
        Gravar(f);
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        // A refused save leaves the new city pending; it is dropped so that the next row starts
        // from a fresh insert.
        if (*c.Mensagem) f->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Consultar(QStringLiteral("select id, cidade_descricao, uf_cod_ibge from cidade where cidade_cod_ibge = "
                                       "'3556206'"))
                  .size(),
              1);
    EXPECT_FALSE(f->edtCodigo->Text().isEmpty());
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    FotografarWidget(*f, QStringLiteral("fmCadCidades"));

    // Campinas moved to Ceará keeps an IBGE code of São Paulo: refused.
    Caixas.Limpar();
    // Leaving the code edit with 1 loads Campinas, whose IBGE code 3509502 begins with 35, the
    // code of its state. Choosing 23 below makes the two disagree.
    SairDoCodigo(f, QStringLiteral("1"));
    ASSERT_EQ(f->edtDescricao->text(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(f->dlcbUF->currentData().toInt(), 35);
    const int ce = f->dlcbUF->findData(23);
    f->dlcbUF->setCurrentIndex(ce);
    emit f->dlcbUF->activated(ce);
    // Choosing another state already counts as a change, and the code edit is locked while it is
    // pending, so no other city can be loaded over it.
    EXPECT_FALSE(f->edtCodigo->isEnabled());
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("O município não corresponde a UF informada"));
    f->actDataSetCancel->Execute();
    EXPECT_EQ(Consultar(QStringLiteral("select uf_cod_ibge from cidade where id = 1"))[0][0].toInt(), 35);
}

TEST_F(TCadLocalidadesTest, PostalCodeRegistryStoresTheComplementAndNamesCityAndDistrict) {
    auto* f = Abrir<TfrmCadCEPs>();
    f->actDataSetInsert->Execute();
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    Digitar(f->edtCodigo, QStringLiteral("13015100"));
    Digitar(f->edtDescricao, QStringLiteral("dr. quirino"));
    Digitar(f->edtComplemento, QStringLiteral("ate 999/1000"));
    // City and district are given here by their ids, 1 and 2, while the district registry below
    // takes the city's IBGE code.
    Digitar(f->edtCodCidade, QStringLiteral("1"));
    Digitar(f->edtCodBairro, QStringLiteral("2"));
    TDataSet& ds = f->CEPs()->GetDataSet();
    // The state goes straight into the dataset field, not through a widget.
    ds.FieldByName(QStringLiteral("AUF")).SetAsString(QStringLiteral("SP"));
    // The names are there before the save, as soon as the codes have been typed and left.
    EXPECT_EQ(f->lblNomeCidade->text(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(f->lblNomeBairro->text(), QStringLiteral("CAMBUI"));
    FotografarWidget(*f, QStringLiteral("fmCadCEPs"));
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString());
    const auto linha = Consultar(
        QStringLiteral("select alogradouro, anumcep, tipo_id, auf, cidade_id, bairro_id from ceps where acep = "
                       "'13015100'"));
    ASSERT_EQ(linha.size(), 1);
    QStringList valores;
    for (const QVariant& v : linha[0]) valores << v.toString().trimmed();
    // The street and its complement were typed in lower case and are stored in upper case. The
    // test never enters the 20 of tipo_id; it is filled in on the way to the table.
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("DR. QUIRINO|ATE 999/1000|20|SP|1|2"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("13015100"));

    // A city id of no city leaves the name empty, and the code is refused.
    SairDoCodigo(f, QStringLiteral("13015001"));
    ASSERT_EQ(f->edtDescricao->text(), QStringLiteral("BARAO DE JAGUARA"));
    Digitar(f->edtCodCidade, QStringLiteral("77"));
    EXPECT_EQ(f->lblNomeCidade->text(), QString());
    Gravar(f);
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Código da cidade inválido"));
    f->actDataSetCancel->Execute();
}

// The logged-on user holds no right on the program CEPS.
TEST_F(TCadLocalidadesTest, PostalCodeSearchNeedsTheQueryRight) {
    auto* f = Abrir<TfrmCadCEPs>();
    f->spdFind->click();
    EXPECT_EQ(Mensagem(), QStringLiteral("Acesso negado"));
}

TEST_F(TCadLocalidadesTest, NewDistrictTakesTheNextFreeGeneratorValueAndNamesItsCity) {
    auto* f = Abrir<TfrmCadBairros>();
    // Districts loaded with their ids leave the generator behind.
    Executar(QStringLiteral("set generator bairro_gen to 0"));
    // Ids 1 and 2 are taken although the generator restarts at 0, so the first district saved must
    // get 3 and the next one 4. The two refused rows come first and must not disturb that.
    const struct {
        const char* Nome;
        const char* Ibge;
        const char* Cidade;
        const char* Mensagem;
        const char* Codigo;
    } casos[] = {
        {"", "3509502", "CAMPINAS", "Nome do bairro inválido", ""},
        {"TAQUARAL", "", "", "Código da cidade inválido", ""},
        {"TAQUARAL", "3509502", "CAMPINAS", "", "3"},
        // A code of no city: an empty name, and the district is saved.
        {"SEM CIDADE", "9999998", "", "", "4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Caixas.Limpar();
        f->actDataSetInsert->Execute();
        Digitar(f->edtDescricao, QString::fromLatin1(c.Nome));
        Digitar(f->edtCodCidade, QString::fromLatin1(c.Ibge));
        EXPECT_EQ(f->lblNomeCidade->text(), QString::fromLatin1(c.Cidade));
        Gravar(f);
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        if (*c.Mensagem)
            f->actDataSetCancel->Execute();
        else
            EXPECT_EQ(f->edtCodigo->Text(), QString::fromLatin1(c.Codigo));
    }
    // The inner select sorts the rows before list() joins them, as list() has no order of its own
    // here. The joined text also shows that CENTRO and CAMBUI were not overwritten and that no
    // refused row was stored.
    EXPECT_EQ(Consultar(QStringLiteral("select list(bairro_id || ':' || bairro_descricao, ',') from "
                                       "(select * from bairro order by bairro_id)"))[0][0]
                  .toString(),
              QStringLiteral("1:CENTRO,2:CAMBUI,3:TAQUARAL,4:SEM CIDADE"));
    FotografarWidget(*f, QStringLiteral("fmCadBairros"));
}

// The searches behind the registries, on an empty text and on each field.
TEST_F(TCadLocalidadesTest, CityAndDistrictSearchesFilterByTheirFields) {
    // A second CENTRO, this one in Sobral, makes the name alone ambiguous, so only a working city
    // filter can tell district 3 from district 1.
    Executar(QStringLiteral("insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) "
                            "values (3, 'CENTRO', '2312908')"));
    const auto linhas = [](TfrmDlgPesquisa& d, const char* Campo) {
        QStringList r;
        TztIBQuery& q = d.Query1;
        // A query that is not open yields an empty list, so a search that never ran shows up as a
        // mismatch of ids instead of a read on a closed query.
        if (!q.Active()) return r;
        for (q.First(); !q.Eof(); q.Next()) r << q.FieldByName(QLatin1String(Campo)).AsString().trimmed();
        return r;
    };
    TFormPtr<TfrmDlgPesquisaCidades> cidades(TForm::Create<TfrmDlgPesquisaCidades>());
    // Lower-case "sob" has to find SOBRAL. "35" matches the start of 3509502, and "%908" matches
    // the end of 2312908, the typed % acting as the SQL wildcard.
    const struct {
        int Campo;
        const char* Texto;
        QStringList Ids;
    } casosCidade[] = {
        {TfrmDlgPesquisaCidades::CampoPorDescricao, "", {"1", "2"}},
        {TfrmDlgPesquisaCidades::CampoPorDescricao, "sob", {"2"}},
        {TfrmDlgPesquisaCidades::CampoPorCodigo, "1", {"1"}},
        {TfrmDlgPesquisaCidades::CampoPorCodigoIBGE, "35", {"1"}},
        {TfrmDlgPesquisaCidades::CampoPorCodigoIBGE, "%908", {"2"}},
    };
    for (const auto& c : casosCidade) {
        SCOPED_TRACE(c.Texto);
        cidades->cboCampo->setCurrentIndex(c.Campo);
        emit cidades->cboCampo->activated(c.Campo);
        cidades->edtWhat->SetText(QString::fromLatin1(c.Texto));
        cidades->btnPesquisar->Click();
        EXPECT_EQ(linhas(*cidades, "ID"), c.Ids);
    }

    TFormPtr<TfrmDlgPesquisaBairro> bairros(TForm::Create<TfrmDlgPesquisaBairro>());
    // "cen" finds both CENTRO districts, 1 and 3; adding the city "sob" leaves 3 alone.
    const struct {
        int Campo;
        const char* Texto;
        const char* Cidade;
        QStringList Ids;
    } casosBairro[] = {
        {TfrmDlgPesquisaBairro::CampoPorDescricao, "cen", "", {"1", "3"}},
        {TfrmDlgPesquisaBairro::CampoPorBairroCidade, "cen", "sob", {"3"}},
        // An empty district adds no condition, the city's included.
        {TfrmDlgPesquisaBairro::CampoPorBairroCidade, "", "sob", {"1", "2", "3"}},
        {TfrmDlgPesquisaBairro::CampoPorCodigoIBGE, "2312908", "", {"3"}},
        {TfrmDlgPesquisaBairro::CampoPorCodigo, "2", "", {"2"}},
    };
    for (const auto& c : casosBairro) {
        SCOPED_TRACE(testing::Message() << c.Campo << c.Texto << c.Cidade);
        bairros->cboCampo->setCurrentIndex(c.Campo);
        emit bairros->cboCampo->activated(c.Campo);
        // The dialog is never shown by this test, so isVisible would be false throughout;
        // isVisibleTo tells whether the city edit would appear along with the dialog.
        EXPECT_EQ(bairros->edtCidade->isVisibleTo(bairros.get()), c.Campo == TfrmDlgPesquisaBairro::CampoPorBairroCidade);
        bairros->edtWhat->SetText(QString::fromLatin1(c.Texto));
        bairros->edtCidade->SetText(QString::fromLatin1(c.Cidade));
        bairros->btnPesquisar->Click();
        QStringList ids = linhas(*bairros, "BAIRRO_ID");
        // The order of the rows is not under test, so the ids are sorted before comparing. The
        // sort is by text, which suits these one-digit ids; the search by code expects a single
        // row.
        if (c.Campo != TfrmDlgPesquisaBairro::CampoPorCodigo) ids.sort();
        EXPECT_EQ(ids, c.Ids);
    }
    // None of the searches, the ones on an empty text included, may have raised a message.
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}
