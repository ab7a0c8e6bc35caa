// The sale document as the return screen works on it once found: the item
// filter, the order of a grid after clicks on its titles, what the station
// remembers and the note a search dialog chose turned into the look-up.
#include <dmConfig.h>
#include <uAppCoreExcecoes.h>
#include <uPesquisaDocVenda.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tst_uPesquisaDocVenda_impl {

using namespace uPesquisaDocVenda;

TItemDocVenda Produto(int Id, const char* Codigo, const char* Referencia, const char* CodBarras, const char* Descricao) {
    TItemDocVenda i;
    i.Id = Id;
    i.Produto = QLatin1String(Codigo);
    i.Referencia = QLatin1String(Referencia);
    i.CodBarras = QLatin1String(CodBarras);
    i.Descricao = QLatin1String(Descricao);
    return i;
}

// Each field is matched on its own column, anywhere in it, case ignored.
TEST(TFiltroItensTest, EachFieldMatchesItsOwnColumn) {
    const QList<TItemDocVenda> itens = {Produto(1, "101", "MAR-10", "7891234567895", "MARTELO DE BORRACHA"),
                                        Produto(2, "102", "ali-7", "7890000000017", "Alicate universal")};
    const struct {
        TCampoFiltroItens Campo;
        const char* Texto;
        const char* Ids;
    } casos[] = {
        {TCampoFiltroItens::Codigo, "10", "1 2"},
        {TCampoFiltroItens::Codigo, "102", "2"},
        {TCampoFiltroItens::Referencia, "mar", "1"},
        {TCampoFiltroItens::Referencia, "ALI", "2"},
        {TCampoFiltroItens::Referencia, "7891", ""},
        {TCampoFiltroItens::CodBarras, "0017", "2"},
        {TCampoFiltroItens::Descricao, "borr", "1"},
        {TCampoFiltroItens::Descricao, "UNIVERSAL", "2"},
        {TCampoFiltroItens::Descricao, "  ", "1 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QStringList ids;
        for (const TItemDocVenda& i : itens)
            if (AtendeFiltro(i, c.Campo, QLatin1String(c.Texto))) ids << QString::number(i.Id);
        EXPECT_EQ(ids.join(u' '), QLatin1String(c.Ids));
    }
}

TEST(TFiltroItensTest, EachFieldTakesItsLengthAndOnlyTheBarCodeOnlyDigits) {
    const struct {
        int Campo, Tamanho;
        bool SoDigitos;
    } casos[] = {{0, 10, false}, {1, 100, false}, {2, 14, true}, {3, 55, false}};
    for (const auto& c : casos) {
        const TFormatoFiltro f = FormatoFiltro(c.Campo);
        EXPECT_EQ(f.Tamanho, c.Tamanho) << c.Campo;
        EXPECT_EQ(f.SoDigitos, c.SoDigitos) << c.Campo;
    }
    for (int invalido : {-1, 4}) {
        try {
            FormatoFiltro(invalido);
            ADD_FAILURE() << invalido;
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Campo de pesquisa inválido"));
        }
    }
}

// Clicks on titles, one after the other, and the order each leaves: texts
// without regard to case, numbers as numbers, equal values as loaded.
TEST(TOrdemGradeTest, ClicksSortAscendingThenDescending) {
    const QList<QVariantList> linhas = {{QStringLiteral("Martelo"), 10.0, QStringLiteral("b")},
                                        {QStringLiteral("alicate"), 2.0, QStringLiteral("a")},
                                        {QStringLiteral("Broca"), 100.0, QStringLiteral("a")},
                                        {QStringLiteral("broca"), 2.0, QStringLiteral("a")}};
    const struct {
        int Coluna;
        const char* Ordem;
    } cliques[] = {{0, "1 2 3 0"}, {0, "0 2 3 1"}, {1, "1 3 0 2"}, {1, "2 0 1 3"}, {0, "1 2 3 0"}, {2, "1 2 3 0"}};
    TOrdemGrade ordem;
    auto texto = [&] {
        QStringList s;
        for (int i : ordem.Ordenar(linhas)) s << QString::number(i);
        return s.join(u' ');
    };
    EXPECT_EQ(texto(), QStringLiteral("0 1 2 3"));
    for (const auto& c : cliques) {
        ordem.Clicar(c.Coluna);
        EXPECT_EQ(texto(), QLatin1String(c.Ordem)) << c.Coluna << (ordem.Decrescente() ? " desc" : " asc");
    }
}

TEST(TPreferenciasEstacaoTest, StationRemembersModelAndFilterField) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("estacao.ini"));
    {
        TLocalConfig config(arquivo);
        const TPreferenciasEstacao p = TPreferenciasEstacao::Ler(config);
        EXPECT_EQ(p.ModeloDocumento, 0);
        EXPECT_EQ(p.CampoFiltroItens, 3);
        TPreferenciasEstacao{2, 1}.Gravar(config);
    }
    TLocalConfig outra(arquivo);
    const TPreferenciasEstacao p = TPreferenciasEstacao::Ler(outra);
    EXPECT_EQ(p.ModeloDocumento, 2);
    EXPECT_EQ(p.CampoFiltroItens, 1);
}

// A packing slip has no key: it is always named by number, series and the
// cash desk that issued it.
TEST(TFiltroDaNotaTest, ChosenNoteBecomesTheLookUpByKeyElseByNumber) {
    const QString chave = QStringLiteral("35261211222333000181650010000004561000004561");
    const struct {
        const char* Modelo;
        QString Chave;
        const char* Serie;
        std::optional<TModeloDocVenda> Modelo_;
        bool PorChave;
    } casos[] = {
        {"65", chave, "1", TModeloDocVenda::NFCe, true},
        {"55", chave, "1", TModeloDocVenda::NFe, true},
        {"59", {}, "900004019", TModeloDocVenda::CFe, false},
        {"55", {}, "2", TModeloDocVenda::NFe, false},
        {"00", chave, "1", TModeloDocVenda::Romaneio, false},
        {"00", {}, "3", TModeloDocVenda::Romaneio, false},
        {"01", {}, "1", std::nullopt, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo);
        const auto f = FiltroDaNota(QLatin1String(c.Modelo), c.Chave, 456, QLatin1String(c.Serie), 2);
        ASSERT_EQ(f.has_value(), c.Modelo_.has_value());
        if (!f) continue;
        EXPECT_EQ(f->Modelo, *c.Modelo_);
        EXPECT_EQ(f->Chave, c.PorChave ? chave : QString());
        EXPECT_EQ(f->Numero, c.PorChave ? 0 : 456);
        EXPECT_EQ(f->Serie, c.PorChave ? QString() : QLatin1String(c.Serie));
        EXPECT_EQ(f->Caixa, 2);
    }
}

}  // namespace tst_uPesquisaDocVenda_impl
