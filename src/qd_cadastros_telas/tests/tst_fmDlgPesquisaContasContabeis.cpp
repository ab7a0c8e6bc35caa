#include "../../qd_telas_base/tests/PesquisaTelas.h"

#include <QdTelas.h>
#include <fmDlgPesquisaContasContabeis.h>

#include <QStringList>

namespace tst_fmDlgPesquisaContasContabeis_impl {

class TfrmDlgPesquisaContasContabeisTest : public TBancoPesquisa {
protected:
    TfrmDlgPesquisaContasContabeisTest() {
        // row id, code, name, kind, classification, parent, CICC, invisible
        const char* const contas[] = {
            "1, '1', 'ATIVO', 'D', 'S', null, '1', 'F'",
            "2, '1.1', 'ATIVO CIRCULANTE', 'D', 'S', 1, '1.1', 'F'",
            "3, '1.1.01', 'DISPONIVEL', 'D', 'S', 2, '1.1.01', 'F'",
            "4, '1.1.01.001', 'CAIXA', 'D', 'A', 3, null, 'F'",
            "5, '1.1.02', 'CLIENTES', 'D', 'S', 2, '1.1.02', 'F'",
            "6, '1.1.02.001', 'ANA', 'D', 'A', 5, null, 'F'",
            "7, '1.1.09', 'OCULTA', 'D', 'A', 2, null, 'T'",
            "8, '2', 'PASSIVO', 'C', 'S', null, '2', 'F'",
            "9, '2.1', 'PASSIVO CIRCULANTE', 'C', 'S', 8, '2.1', 'F'",
            "10, '2.1.01', 'FORNECEDORES', 'C', 'S', 9, '2.1.01', 'F'",
            "11, '2.1.01.001', 'BETA', 'C', 'A', 10, null, 'F'",
        };
        for (const char* c : contas)
            Executar(QStringLiteral("insert into contas_contabeis (row_id, codigo, nome, tipo, classificacao, "
                                    "conta_mae_id, codigo_cicc, invisivel) values (%1)")
                         .arg(QString::fromLatin1(c)));
    }

    // Queues the user's part: a search in Campo for Texto, the codes offered
    // into Vistos, then Ok on the row of Escolhido (Cancel when empty).
    void Escolher(int Campo, const QString& Texto, QStringList& Vistos, const QString& Escolhido = QString()) {
        FModal.Esperar([=, &Vistos](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaContasContabeis&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            f.edtWhat->SetText(Texto);
            f.btnPesquisar->Click();
            TztIBQuery& q = f.Query1;
            if (q.Active())
                for (q.First(); !q.Eof(); q.Next()) Vistos << q.FieldByName(QStringLiteral("codigo")).AsString();
            if (Escolhido.isEmpty()) return int(mrCancel);
            q.Locate(QStringLiteral("codigo"), Escolhido);
            if (const QByteArray pasta = qgetenv("QD_FOTOS"); !pasta.isEmpty())
                f.grab().save(QString::fromLocal8Bit(pasta) + QStringLiteral("/fmDlgPesquisaContasContabeis.png"));
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
    }
    QStringList Oferecidas(const QString& Filtros) {
        QStringList vistos;
        Escolher(TfrmDlgPesquisaContasContabeis::CampoPorCodigo, QString(), vistos);
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, Filtros, true));
        return vistos;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgPesquisaContasContabeis_impl

using namespace tst_fmDlgPesquisaContasContabeis_impl;

// The keys say which kinds of account and which subtrees are offered; the
// invisible account never is.
TEST_F(TfrmDlgPesquisaContasContabeisTest, FilterKeysChooseTheAccountsOffered) {
    const QStringList todas{"1",          "1.1", "1.1.01", "1.1.01.001", "1.1.02",
                            "1.1.02.001", "2",   "2.1",    "2.1.01",     "2.1.01.001"};
    const struct {
        const char* Filtros;
        QStringList Codigos;
    } casos[] = {
        {"", todas},
        {"ExibirCtasSinteticas=False", {"1.1.01.001", "1.1.02.001", "2.1.01.001"}},
        {"ExibirCtasSinteticas=False;ExibirCtasDebito=False", {"2.1.01.001"}},
        {"ExibirCtasAnaliticas=False;ExibirCtasCredito=False", {"1", "1.1", "1.1.01", "1.1.02"}},
        // Nothing of either pair offered adds no condition at all.
        {"ExibirCtasAnaliticas=False;ExibirCtasSinteticas=False;ExibirCtasDebito=False;ExibirCtasCredito=False", todas},
        {"CICCContaMae=1.1.01", {"1.1.01", "1.1.01.001"}},
        {"CICCContaMae=1.1.01-2.1.01", {"1.1.01", "1.1.01.001", "2.1.01", "2.1.01.001"}},
        {"CICCContaMae=1.1-2.1;ExibirCtasSinteticas=False", {"1.1.01.001", "1.1.02.001", "2.1.01.001"}},
        // A root code is a value, never a piece of the statement.
        {"CICCContaMae=1') or (1=1", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Filtros);
        EXPECT_EQ(Oferecidas(QString::fromLatin1(c.Filtros)), c.Codigos);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TfrmDlgPesquisaContasContabeisTest, SearchesMatchTheBeginningOfTheCodeOrTheUpperCasedName) {
    const struct {
        int Campo;
        const char* Texto;
        QStringList Codigos;
    } casos[] = {
        {TfrmDlgPesquisaContasContabeis::CampoPorCodigo,
         "1.1",
         {"1.1", "1.1.01", "1.1.01.001", "1.1.02", "1.1.02.001"}},
        {TfrmDlgPesquisaContasContabeis::CampoPorNome, "cli", {"1.1.02"}},
        // Ordered by name when searching by name.
        {TfrmDlgPesquisaContasContabeis::CampoPorNome, "%circ%", {"1.1", "2.1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QStringList vistos;
        Escolher(c.Campo, QString::fromLatin1(c.Texto), vistos);
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaContasContabeis::Pesquisar(dados));
        EXPECT_EQ(vistos, c.Codigos);
        ASSERT_TRUE(dados);
        EXPECT_EQ(dados->Count(), 0) << "a cancelled search returns an empty bundle";
    }
}

TEST_F(TfrmDlgPesquisaContasContabeisTest, OkReturnsTheAccountWithItsClassificationInUpperCase) {
    Executar(QStringLiteral("update contas_contabeis set classificacao = 'a' where row_id = 6"));
    QStringList vistos;
    Escolher(TfrmDlgPesquisaContasContabeis::CampoPorNome, QStringLiteral("ana"), vistos, QStringLiteral("1.1.02.001"));
    IBundlePtr dados;
    ASSERT_TRUE(TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(
        dados, QStringLiteral("ExibirCtasSinteticas=True;CICCContaMae=1.1.02"), false));
    EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("1.1.02.001"));
    EXPECT_EQ(dados->GetString(QStringLiteral("nome")), QStringLiteral("ANA"));
    EXPECT_EQ(dados->GetString(QStringLiteral("tipo")), QStringLiteral("D"));
    EXPECT_EQ(dados->GetString(QStringLiteral("classificacao")), QStringLiteral("A"));
}

// The defaults every search starts from are never changed by one.
TEST_F(TfrmDlgPesquisaContasContabeisTest, ASearchWithFiltersLeavesTheDefaultsAlone) {
    QStringList vistos;
    Escolher(TfrmDlgPesquisaContasContabeis::CampoPorCodigo, QString(), vistos);
    IBundlePtr dados;
    TfrmDlgPesquisaContasContabeis::PesquisarComFiltros(dados, QStringLiteral("ExibirCtasDebito=False"), true);
    const IConfiguration& padrao = TfrmDlgPesquisaContasContabeis::FiltrosPadrao();
    EXPECT_TRUE(padrao.GetBooleanDef(QStringLiteral("ExibirCtasDebito"), false));
    EXPECT_FALSE(padrao.Contains(QStringLiteral("CICCContaMae")));
}
