/*
 * Checks the seller and broker search dialog through its static calls, always in a modal run
 * scripted beforehand with Escolher or FModal.Esperar. The five rows differ in kind, broker,
 * inactive mark and company, so each filter has something to leave out. The tests compare the
 * codes listed, the bundle returned for the chosen row, and what callers receive after a cancel.
 */
#include "PesquisaRoteirizada.h"
#include "PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaVendedor.h>

namespace {

// Row 5 belongs to company 2 and must not appear in any list. Its name begins with AN like that of
// row 1, so a search for that prefix also shows whether the company filter works.
class DlgPesquisaVendedor : public TBancoPesquisa {
protected:
    DlgPesquisaVendedor() {
        // code, name, kind, broker, inactive, company
        const char* const linhas[] = {
            "1, 'ANA', 'V', 4, 'F', '1'",      "2, 'BRUNO', 'V', null, 'F', '1'",
            "3, 'CARLA', 'V', null, 'T', '1'",                                       // inactive
            "4, 'DAVI', 'C', null, 'F', '1'",  "5, 'ANTONIO', 'V', null, 'F', '2'",  // another company
        };
        // The second comma-separated piece of the row is the quoted name, and its first three
        // letters become the nickname: 'BRUNO' is stored with BRU. A name containing a comma would
        // be cut in the wrong place.
        for (const char* l : linhas)
            Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, acodcorretor, "
                                    "inativo, acodempresa, aapelido) values (%1, substring(%2 from 1 for 3))")
                         .arg(QString::fromLatin1(l), QString::fromLatin1(l).section(u',', 1, 1)));
    }

    // Queues the modal script: a search in Campo for Texto, the codes listed
    // to Vistos, then Ok on the row Codigo.
    void Escolher(int Campo, const QString& Texto, int Codigo, QList<int>* Vistos = nullptr) {
        PesquisaRoteirizada::Escolher(FModal, Campo, Texto, QStringLiteral("ACODVENDEDOR"), Codigo, Vistos,
                                      QStringLiteral("fmDlgPesquisaVendedor"));
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

// The current company's rows of the kinds named: sellers win when both bits
// are set, and only bit 4 lists the inactive.
TEST_F(DlgPesquisaVendedor, TheKindsSayWhichRowsAreListed) {
    // Row 4 is the only broker and row 3 the only inactive seller. A filter of 0 restricts no kind
    // but still hides row 3, giving 1, 2 and 4; fvTodos adds it.
    const struct {
        const char* Nome;
        int Filtro;
        QList<int> Codigos;
    } casos[] = {
        {"sellers", TfrmDlgPesquisaVendedor::fvVendedores, {1, 2}},
        {"brokers", TfrmDlgPesquisaVendedor::fvCorretores, {4}},
        {"both bits: sellers", TfrmDlgPesquisaVendedor::fvVendedores | TfrmDlgPesquisaVendedor::fvCorretores, {1, 2}},
        {"no kind bit", 0, {1, 2, 4}},
        {"sellers with the inactive", TfrmDlgPesquisaVendedor::fvVendedores | TfrmDlgPesquisaVendedor::fvInativos,
         {1, 2, 3}},
        {"every row", TfrmDlgPesquisaVendedor::fvTodos, {1, 2, 3, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        // The empty text matches every name. Code 1 is not in the brokers' list, which does not
        // matter because only the codes seen are compared.
        Escolher(TfrmDlgPesquisaVendedor::CampoPorNome, QString(), 1, &vistos);
        IBundlePtr dados;
        TfrmDlgPesquisaVendedor::Pesquisar(dados, c.Filtro);
        EXPECT_EQ(vistos, c.Codigos);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisaVendedor, OkReturnsTheChosenSellerAndCancelAnEmptyBundle) {
    // The text "an" in lower case must find ANA, so case is ignored. The nickname case finds BRUNO
    // through the stored BRU, and the broker case finds row 1 through its broker code 4.
    const struct {
        const char* Nome;
        int Campo;
        QString Texto;
        int Codigo;
        QList<int> Vistos;
        QString NomeVendedor;
        QVariant Corretor;
    } casos[] = {
        {"by name, with its broker",
         TfrmDlgPesquisaVendedor::CampoPorNome,
         QStringLiteral("an"),
         1,
         {1},
         QStringLiteral("ANA"),
         4},
        {"by nickname", TfrmDlgPesquisaVendedor::CampoPorApelido, QStringLiteral("BR"), 2, {2}, QStringLiteral("BRUNO"),
         QVariant()},
        {"by broker", TfrmDlgPesquisaVendedor::CampoPorCorretor, QStringLiteral("4"), 1, {1}, QStringLiteral("ANA"), 4},
        {"by code, without a broker",
         TfrmDlgPesquisaVendedor::CampoPorCodigo,
         QStringLiteral("2"),
         2,
         {2},
         QStringLiteral("BRUNO"),
         QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        Escolher(c.Campo, c.Texto, c.Codigo, &vistos);
        IBundlePtr dados;
        // Stops the test on failure, because the lines below read the bundle.
        ASSERT_TRUE(TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores));
        EXPECT_EQ(vistos, c.Vistos);
        EXPECT_EQ(dados->GetInteger(QStringLiteral("codigo")), c.Codigo);
        EXPECT_EQ(dados->GetString(QStringLiteral("nome")), c.NomeVendedor);
        EXPECT_EQ(dados->GetVariant(QStringLiteral("codigo_corretor")).toInt(), c.Corretor.toInt());
        // toInt gives 0 for a null value, so comparing numbers alone could not tell a seller
        // without a broker from one with broker 0.
        EXPECT_EQ(dados->GetVariant(QStringLiteral("codigo_corretor")).isNull(), c.Corretor.isNull());
    }
    IBundlePtr dados;
    FModal.Esperar([](TForm& Form) {
        // The caption names both kinds even though only sellers were asked for.
        EXPECT_EQ(Form.Caption(), QStringLiteral("Pesquisa Vendedor/Corretor"));
        return int(mrCancel);
    });
    EXPECT_FALSE(TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores));
    // A cancel still hands back a bundle, empty rather than null.
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->Count(), 0);
}

TEST_F(DlgPesquisaVendedor, PesquisarCodigoNomeAnswersTheChosenSellerOrNothing) {
    Escolher(TfrmDlgPesquisaVendedor::CampoPorNome, QStringLiteral("BRU"), 2);
    int codigo = 0;
    QString nome;
    ASSERT_TRUE(TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores));
    EXPECT_EQ(codigo, 2);
    EXPECT_EQ(nome, QStringLiteral("BRUNO"));
    // codigo and nome still hold 2 and BRUNO from the first call, so the checks below show that a
    // cancel clears them instead of leaving the old choice.
    FModal.Esperar([](TForm&) { return int(mrCancel); });
    EXPECT_FALSE(TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(nome, QString());
}

}  // namespace
