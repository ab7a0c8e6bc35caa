#include "PesquisaRoteirizada.h"
#include "PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaVendedor.h>

namespace {

class DlgPesquisaVendedor : public TBancoPesquisa {
protected:
    DlgPesquisaVendedor() {
        // code, name, kind, broker, inactive, company
        const char* const linhas[] = {
            "1, 'ANA', 'V', 4, 'F', '1'",      "2, 'BRUNO', 'V', null, 'F', '1'",
            "3, 'CARLA', 'V', null, 'T', '1'",                                       // inactive
            "4, 'DAVI', 'C', null, 'F', '1'",  "5, 'ANTONIO', 'V', null, 'F', '2'",  // another company
        };
        for (const char* l : linhas)
            Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, acodcorretor, "
                                    "inativo, acodempresa) values (%1)")
                         .arg(QString::fromLatin1(l)));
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

// The current company's active rows of the kinds the filter names.
TEST_F(DlgPesquisaVendedor, TheFilterSaysWhichKindsAreListed) {
    const struct {
        const char* Nome;
        int Filtro;
        QList<int> Codigos;
    } casos[] = {
        {"sellers", TfrmDlgPesquisaVendedor::fvVendedores, {1, 2}},
        {"brokers", TfrmDlgPesquisaVendedor::fvCorretores, {4}},
        {"both bits", TfrmDlgPesquisaVendedor::fvVendedores | TfrmDlgPesquisaVendedor::fvCorretores, {1, 2, 4}},
        {"no bit", 0, {1, 2, 4}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QList<int> vistos;
        Escolher(TfrmDlgPesquisaVendedor::CampoPorNome, QString(), 1, &vistos);
        IBundlePtr dados;
        TfrmDlgPesquisaVendedor::Pesquisar(dados, c.Filtro);
        EXPECT_EQ(vistos, c.Codigos);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(DlgPesquisaVendedor, OkReturnsTheChosenSellerAndCancelAnEmptyBundle) {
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
        ASSERT_TRUE(TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores));
        EXPECT_EQ(vistos, c.Vistos);
        EXPECT_EQ(dados->GetInteger(QStringLiteral("codigo")), c.Codigo);
        EXPECT_EQ(dados->GetString(QStringLiteral("nome")), c.NomeVendedor);
        EXPECT_EQ(dados->GetVariant(QStringLiteral("codigo_corretor")).toInt(), c.Corretor.toInt());
        EXPECT_EQ(dados->GetVariant(QStringLiteral("codigo_corretor")).isNull(), c.Corretor.isNull());
    }
    IBundlePtr dados;
    FModal.Esperar([](TForm& Form) {
        EXPECT_EQ(Form.Caption(), QStringLiteral("Pesquisa Vendedor/Corretor"));
        return int(mrCancel);
    });
    EXPECT_FALSE(TfrmDlgPesquisaVendedor::Pesquisar(dados, TfrmDlgPesquisaVendedor::fvVendedores));
    ASSERT_TRUE(dados);
    EXPECT_EQ(dados->Count(), 0);
}

}  // namespace
