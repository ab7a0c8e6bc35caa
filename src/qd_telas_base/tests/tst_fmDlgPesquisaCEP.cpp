/*
 * Tests the postal code search on a small registry of streets, districts and cities. One group of
 * tests creates the dialog directly, searches by code or street, with or without a state and city,
 * and compares the listed rows as text. The last test calls the static entry point, which shows
 * the dialog itself, so its answers are scripted beforehand and the returned bundle is checked.
 * Message boxes are captured throughout, to check a warning or to show that none appeared.
 */
#include "PesquisaRoteirizada.h"
#include "PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaCEP.h>

#include <algorithm>

namespace {

// Four codes of Fortaleza: a street with its type and number range, two
// avenues (one whose own name begins with "RUA"), and a code without a
// street type; one code of another city of the same state.
class DlgPesquisaCEP : public TBancoPesquisa {
protected:
    DlgPesquisaCEP() {
        // Later rows refer to earlier ones: a code names its street type and district by id, and a
        // district names its city by the city's code. States, types, cities and districts
        // therefore go in before the codes.
        for (const char* sql : {
                 "insert into regioes (auf, anomeuf, acoduf) values ('CE', 'CEARA', '23')",
                 "insert into regioes (auf, anomeuf, acoduf) values ('SP', 'SAO PAULO', '35')",
                 "insert into tipos_lograd (id, tipo) values (1, 'RUA')",
                 "insert into tipos_lograd (id, tipo) values (2, 'AVENIDA')",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (1, 'FORTALEZA', '2304400', 23)",
                 "insert into cidade (id, cidade_descricao, cidade_cod_ibge, uf_cod_ibge) "
                 "values (2, 'SOBRAL', '2312908', 23)",
                 "insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (10, 'CENTRO', '2304400')",
                 "insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (11, 'ALDEOTA', '2304400')",
                 "insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (20, 'JUNCO', '2312908')",
                 "insert into ceps (acep, tipo_id, alogradouro, anumcep, auf, bairro_id) "
                 "values ('60010001', 1, 'DAS FLORES', 'ATE 500', 'CE', 10)",
                 "insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id) "
                 "values ('60010002', 2, 'BRASIL', 'CE', 11)",
                 "insert into ceps (acep, alogradouro, auf, bairro_id) values ('60150160', 'BRASILIA', 'CE', 11)",
                 "insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id) "
                 "values ('62010001', 1, 'DAS FLORES', 'CE', 20)",
                 "insert into ceps (acep, tipo_id, alogradouro, auf, bairro_id) "
                 "values ('60200001', 2, 'RUA DO SOL', 'CE', 10)",
             })
            Executar(QString::fromLatin1(sql));
    }

    // Takes the form as an argument because the tests here create their own; the state and city
    // chosen beforehand stay in force.
    static void Pesquisar(TfrmDlgPesquisaCEP& F, int Campo, const QString& Texto) {
        F.cboCampo->setCurrentIndex(Campo);
        F.edtWhat->SetText(Texto);
        F.btnPesquisar->Click();
    }
    // The rows listed as "code|street|district|city", in the dialog's order.
    static QStringList Linhas(TfrmDlgPesquisaCEP& F) {
        QStringList r;
        TztIBQuery& q = F.Query1;
        // A closed query and one without rows both give an empty list, so a test that must tell
        // them apart checks Active itself.
        if (!q.Active()) return r;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringList{q.FieldByName(QStringLiteral("CEP_FORMATADO")).AsString(),
                             q.FieldByName(QStringLiteral("ALOGRADOURO")).AsString(),
                             q.FieldByName(QStringLiteral("BAIRRO_DESCRICAO")).AsString(),
                             q.FieldByName(QStringLiteral("CIDADE_DESCRICAO")).AsString()}
                     .join(u'|');
        return r;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    // Answers dialogs shown modally. The static search needs it, since that call returns only
    // after its dialog has closed.
    QdTeste::TModalRoteirizado FModal;
};

TEST_F(DlgPesquisaCEP, SearchesByTheCodesBeginningOrTheStreet) {
    TFormPtr<TfrmDlgPesquisaCEP> f(TForm::Create<TfrmDlgPesquisaCEP>());
    ASSERT_EQ(f->Caption(), QStringLiteral("Pesquisa CEP"));
    // Codes are typed as bare digits and listed with a hyphen, 60010002 as 60010-002. "6001"
    // matches 60010001 and 60010002 but not 60150160, while "%0001" matches the three codes ending
    // that way. In a street search the rows come by street and then by code, so the two DAS FLORES
    // are ordered by code alone.
    const struct {
        const char* Nome;
        int Campo;
        QString Texto;
        QStringList Linhas;
    } casos[] = {
        {"a whole code",
         TfrmDlgPesquisaCEP::CampoPorCEP,
         QStringLiteral("60010002"),
         {QStringLiteral("60010-002|BRASIL|ALDEOTA|FORTALEZA")}},
        {"the code's beginning",
         TfrmDlgPesquisaCEP::CampoPorCEP,
         QStringLiteral("6001"),
         {QStringLiteral("60010-001|DAS FLORES|CENTRO|FORTALEZA"),
          QStringLiteral("60010-002|BRASIL|ALDEOTA|FORTALEZA")}},
        {"a wildcard in the code",
         TfrmDlgPesquisaCEP::CampoPorCEP,
         QStringLiteral("%0001"),
         {QStringLiteral("60010-001|DAS FLORES|CENTRO|FORTALEZA"),
          QStringLiteral("60200-001|RUA DO SOL|CENTRO|FORTALEZA"),
          QStringLiteral("62010-001|DAS FLORES|JUNCO|SOBRAL")}},
        {"the street's beginning, in any case, by street then code",
         TfrmDlgPesquisaCEP::CampoPorLogradouro,
         QStringLiteral("bras"),
         {QStringLiteral("60010-002|BRASIL|ALDEOTA|FORTALEZA"),
          QStringLiteral("60150-160|BRASILIA|ALDEOTA|FORTALEZA")}},
        {"the same street in two cities",
         TfrmDlgPesquisaCEP::CampoPorLogradouro,
         QStringLiteral("%FLORES"),
         {QStringLiteral("60010-001|DAS FLORES|CENTRO|FORTALEZA"),
          QStringLiteral("62010-001|DAS FLORES|JUNCO|SOBRAL")}},
        {"a quote is only text", TfrmDlgPesquisaCEP::CampoPorLogradouro, QStringLiteral("D'AS"), {}},
        {"RUA is the street's own name, not its type",
         TfrmDlgPesquisaCEP::CampoPorLogradouro,
         QStringLiteral("RUA"),
         {QStringLiteral("60200-001|RUA DO SOL|CENTRO|FORTALEZA")}},
        {"a wildcard at both ends finds the text anywhere",
         TfrmDlgPesquisaCEP::CampoPorLogradouro,
         QStringLiteral("%SIL%"),
         {QStringLiteral("60010-002|BRASIL|ALDEOTA|FORTALEZA"),
          QStringLiteral("60150-160|BRASILIA|ALDEOTA|FORTALEZA")}},
    };
    // The dialog is shared by the cases, so a search that kept its predecessor's condition would
    // fail the next one.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Pesquisar(*f, c.Campo, c.Texto);
        EXPECT_EQ(Linhas(*f), c.Linhas);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

// The whole country is in the registry: without state and city a search
// needs a text.
TEST_F(DlgPesquisaCEP, AnEmptyTextIsRefusedWithAWarning) {
    TFormPtr<TfrmDlgPesquisaCEP> f(TForm::Create<TfrmDlgPesquisaCEP>());
    const struct {
        int Campo;
        QString Mensagem;
    } casos[] = {
        {TfrmDlgPesquisaCEP::CampoPorCEP, QStringLiteral("Digite o CEP a pesquisar")},
        {TfrmDlgPesquisaCEP::CampoPorLogradouro, QStringLiteral("Digite o logradouro a pesquisar")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        // Blanks alone count as an empty text.
        Pesquisar(*f, c.Campo, QStringLiteral("  "));
        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem);
        // The warning must come instead of the search, not along with it: the query stays closed
        // in both cases.
        EXPECT_FALSE(f->Query1.Active());
    }
}

TEST_F(DlgPesquisaCEP, AStateOrACityNarrowsTheSearchAndListsAllOfItWithoutText) {
    TFormPtr<TfrmDlgPesquisaCEP> f(TForm::Create<TfrmDlgPesquisaCEP>());
    const struct {
        const char* UF;
        const char* Cidade;
        const char* Texto;
        QStringList Linhas;
    } casos[] = {
        {"CE", "", "",
         {QStringLiteral("60010-002|BRASIL|ALDEOTA|FORTALEZA"), QStringLiteral("60150-160|BRASILIA|ALDEOTA|FORTALEZA"),
          QStringLiteral("60010-001|DAS FLORES|CENTRO|FORTALEZA"), QStringLiteral("62010-001|DAS FLORES|JUNCO|SOBRAL"),
          QStringLiteral("60200-001|RUA DO SOL|CENTRO|FORTALEZA")}},
        {"CE", "SOBRAL", "", {QStringLiteral("62010-001|DAS FLORES|JUNCO|SOBRAL")}},
        {"CE", "FORTALEZA", "DAS", {QStringLiteral("60010-001|DAS FLORES|CENTRO|FORTALEZA")}},
        {"SP", "", "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.UF << " " << c.Cidade << " " << c.Texto);
        // The state is chosen before the city, which is looked up in the list as it stands after
        // that choice.
        f->lkEditUF->setCurrentIndex(f->lkEditUF->findData(QString::fromLatin1(c.UF)));
        // findText gives -1 when the text is not in the list, and max turns that into the first
        // entry. With an empty city name the search then covers the whole state, as the first case
        // shows with rows from two cities.
        f->dlcbCidade->setCurrentIndex(std::max(0, f->dlcbCidade->findText(QString::fromLatin1(c.Cidade))));
        // The previous case may have found rows; after a new choice of state and city the search
        // button must be the default again.
        EXPECT_TRUE(f->btnPesquisar->Default());
        Pesquisar(*f, TfrmDlgPesquisaCEP::CampoPorLogradouro, QString::fromLatin1(c.Texto));
        EXPECT_EQ(Linhas(*f), c.Linhas);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisaCEP, OkReturnsTheChosenAddressAndCancelAnEmptyBundle) {
    // The script has to be queued first, because the call below blocks in the modal dialog until
    // it is answered. It searches "6001", which finds two rows, and picks the one whose ACEP is
    // 60010001.
    PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaCEP::CampoPorCEP, QStringLiteral("6001"),
                                  QStringLiteral("ACEP"), QStringLiteral("60010001"), nullptr,
                                  QStringLiteral("fmDlgPesquisaCEP"));
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaCEP::Pesquisar(dados));
    QStringList valores;
    // The bundle differs from the grid: the code comes without its hyphen, and the address joins
    // type and street, RUA and DAS FLORES, where the grid shows the street alone.
    for (const char* chave : {"cep", "endereco", "complemento", "nome_bairro", "nome_cidade", "cod_ibge", "uf"})
        valores << dados->GetString(QString::fromLatin1(chave));
    EXPECT_EQ(valores.join(u'|'), QStringLiteral("60010001|RUA DAS FLORES|ATE 500|CENTRO|FORTALEZA|2304400|CE"));

    // A code without a street type gives the street alone.
    PesquisaRoteirizada::Escolher(FModal, TfrmDlgPesquisaCEP::CampoPorCEP, QStringLiteral("60150160"),
                                  QStringLiteral("ACEP"), QStringLiteral("60150160"));
    // The same variable is passed again, so the new address must replace the one from the first
    // search.
    ASSERT_TRUE(TfrmDlgPesquisaCEP::Pesquisar(dados));
    EXPECT_EQ(dados->GetString(QStringLiteral("endereco")), QStringLiteral("BRASILIA"));

    FModal.Esperar([](TForm&) { return int(mrCancel); });
    EXPECT_FALSE(TfrmDlgPesquisaCEP::Pesquisar(dados));
    // After Cancel the caller still gets a bundle to read, but an empty one: the BRASILIA address
    // of the previous call must not remain in it.
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->Count(), 0);
}

}  // namespace
