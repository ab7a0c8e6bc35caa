/*
 * Drives the columnar report base class and its columns through a small in-memory report.
 * TRelatorioTeste feeds rows to Gerar one at a time, and GerarRelatorio catches the output in a
 * memory stream, so the first tests can compare the whole text or count its pages, rows and form
 * feeds. The column tests use the same class only as an owner of columns: they add one, set it up
 * and read its text without generating anything. A report object serves one generation, because
 * its row position never goes back to the start.
 */
#include <uUtilidadesColunar.h>

#include <QdTesting.h>

#include <Classes.h>
#include <DateUtils.h>
#include <Variants.h>

#include <QRegularExpression>

#include <vector>

namespace tst_uUtilidadesColunar_impl {

// Preco and Data are variants so that a row can carry a null, which the columns format differently
// from a value.
struct TLinhaTeste {
    int Codigo;
    QString Descricao;
    QVariant Preco;
    QVariant Data;
};

// A packing-list-like report over rows held in memory, with a report header
// and a page header of its own.
class TRelatorioTeste : public TRelatorio_Colunar {
public:
    explicit TRelatorioTeste(std::vector<TLinhaTeste> Linhas) : FLinhas(std::move(Linhas)) {
        // On an integer column the decimals are a minimum number of digits: 7 prints as 0007.
        Coluna(QStringLiteral("Código"), 6, TColuna_RC::taRightJustify, dtInteger).SetDecimals(4);
        Coluna(QStringLiteral("Descrição"), 12, TColuna_RC::taLeftJustify, dtString);
        Coluna(QStringLiteral("Preço"), 10, TColuna_RC::taRightJustify, dtNumeric).SetDecimals(2);
        Coluna(QStringLiteral("Data"), 10, TColuna_RC::taCenter, dtDateTime);
    }
    // Counts the calls to ProximoRegistro, including one that finds no row, so a test can see how
    // often the base asks for data.
    int Chamadas = 0;

protected:
    void ImprimirCabecalhoRelatorio() override { EscreverLinha(QStringLiteral("RELATÓRIO DE TESTE")); }
    void ImprimirCabecalhoPagina() override { EscreverLinha(QStringLiteral("Página %1").arg(Pagina())); }
    // Fills the columns from the next row and tells whether another follows it. The result is
    // already false on the last row: three rows give true, true, false. The base therefore has to
    // print the filled row before it acts on the result.
    bool ProximoRegistro() override {
        ++Chamadas;
        if (FProxima >= FLinhas.size()) {
            // An empty source gets here on the first call; the nulls set here are what the base
            // then prints as its single row.
            for (int i = 0; i < Colunas().Count(); ++i) Colunas().Items(i).SetValue(Null());
            return false;
        }
        const TLinhaTeste& l = FLinhas[FProxima++];
        // The indexes follow the order in which the constructor adds the columns, so the two must
        // change together.
        Colunas().Items(0).SetAsInteger(l.Codigo);
        Colunas().Items(1).SetAsString(l.Descricao);
        Colunas().Items(2).SetValue(l.Preco);
        Colunas().Items(3).SetValue(l.Data);
        return FProxima < FLinhas.size();
    }

private:
    // Adds a column and returns a reference to it, which lets the constructor chain SetDecimals
    // where a column needs it.
    TColuna_RC& Coluna(const QString& Titulo, int Largura, TColuna_RC::TAlinhamento Alinhamento,
                       TTipoDados_Coluna_RC Tipo) {
        TColuna_RC& c = Colunas().Add();
        c.SetTitle(Titulo);
        c.SetWidth(Largura);
        c.SetAlignment(Alinhamento);
        c.SetDataType(Tipo);
        return c;
    }
    std::vector<TLinhaTeste> FLinhas;
    size_t FProxima = 0;
};

// Rows numbered from 1 to Quantidade, with a null date; zero or less gives an empty source.
std::vector<TLinhaTeste> LinhasDeItens(int Quantidade) {
    std::vector<TLinhaTeste> linhas;
    for (int i = 1; i <= Quantidade; ++i) linhas.push_back({i, QStringLiteral("ITEM"), 1.0, QVariant()});
    return linhas;
}

// Takes day, month, year, the order in which the expected texts show them, and turns them round
// for EncodeDate.
QVariant DataColuna(Word Dia, Word Mes, Word Ano) { return QVariant::fromValue(EncodeDate(Ano, Mes, Dia)); }

// Returns the raw bytes, not text, so the encoding can be checked as well.
QByteArray GerarRelatorio(TRelatorio_Colunar& Relatorio, bool Paginar) {
    TMemoryStream saida;
    Relatorio.Gerar(saida, Paginar);
    return saida.Bytes();
}

}  // namespace tst_uUtilidadesColunar_impl

using namespace tst_uUtilidadesColunar_impl;

TEST(TRelatorio_Colunar, GerarWritesBoxedPagesInWindows1252) {
    // The rows mix the edge cases: a description of 14 characters in a column of 12, accented
    // letters, a price with a thousands separator, a null date and a null price.
    TRelatorioTeste relatorio({{7, QStringLiteral("AÇÚCAR MASCAVO"), 1234.5, DataColuna(13, 12, 2026)},
                               {15, QStringLiteral("PARAFUSO"), 0.5, QVariant()},
                               {1234, QStringLiteral("FEIJÃO"), QVariant(), DataColuna(1, 2, 2027)}});
    // Two rows to a page split the three rows into 2 + 1, so the expected file holds a page break
    // and a short last page.
    relatorio.SetLinhasPorPagina(2);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("relatorio_colunar.txt"), GerarRelatorio(relatorio, true)));
}

// The cases sit on both sides of a full page at the default of 55 rows: 55 fills one page, 56
// opens a second, 111 a third.
TEST(TRelatorio_Colunar, GerarBreaksPagesEveryLinhasPorPagina) {
    struct {
        int Registros;
        bool Paginar;
        int Paginas;
        int QuebrasDePagina;
    } const casos[] = {
        {55, true, 1, 0},
        {56, true, 2, 1},
        // Without paging the pages still break, but with no form feed.
        {56, false, 2, 0},
        {110, true, 2, 1},
        {111, true, 3, 2},
        // The base still prints the row the empty source filled.
        {0, true, 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Registros << (c.Paginar ? " paged" : " unpaged"));
        TRelatorioTeste relatorio(LinhasDeItens(c.Registros));
        // Latin-1 is enough to read the Windows-1252 bytes here, since the two encodings agree on
        // the accented letters searched for.
        const QStringList linhas =
            QString::fromLatin1(GerarRelatorio(relatorio, c.Paginar)).split(QStringLiteral("\r\n"));
        // Counts elements equal to a form feed alone, so the feed must stand on a line of its own.
        // Only breaks between pages have one: two pages, one feed.
        EXPECT_EQ(linhas.count(QStringLiteral("\f")), c.QuebrasDePagina);
        // The column titles come once on each page, which makes them a count of pages.
        EXPECT_EQ(linhas.filter(QStringLiteral("| Descrição")).size(), c.Paginas);
        // A detail row is a bar, blanks and a digit: the code takes four of its six places, as in
        // 0001. A null code still prints digits, so the empty source also counts one row.
        EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^\\| +\\d"))).size(), qMax(c.Registros, 1));
        // The report header comes out only when paging is on.
        EXPECT_EQ(linhas.first().startsWith(QStringLiteral("RELAT")), c.Paginar);
        EXPECT_EQ(relatorio.Chamadas, qMax(c.Registros, 1));
        // The page counter ends one past the last page printed.
        EXPECT_EQ(relatorio.Pagina(), c.Paginas + 1);
    }
}

// Three rows at two to a page leave one row on the second page, so both counters must have
// restarted there; without that the detail count would be 3.
TEST(TRelatorio_Colunar, LinhasEscritasCountsTheLinesOfTheLastPage) {
    TRelatorioTeste relatorio(LinhasDeItens(3));
    relatorio.SetLinhasPorPagina(2);
    GerarRelatorio(relatorio, false);
    // page header, three title lines, one detail row, footer
    EXPECT_EQ(relatorio.LinhasEscritas(), 6);
    EXPECT_EQ(relatorio.LinhasDetalhe(), 1);
}

TEST(TRelatorio_Colunar, SetLinhasPorPaginaRefusesPagesWithoutRows) {
    TRelatorioTeste relatorio(LinhasDeItens(1));
    EXPECT_THROW(relatorio.SetLinhasPorPagina(0), EAssertionFailed);
    // The refused value must leave the setting as it was, here the default of 55.
    EXPECT_EQ(relatorio.LinhasPorPagina(), 55);
}

TEST(TColuna_RC, TextoFormatadoFormatsByDataTypeAndAligns) {
    using A = TColuna_RC::TAlinhamento;
    struct {
        TTipoDados_Coluna_RC Tipo;
        int Largura;
        // Minimum digits for dtInteger and decimal places for dtNumeric and dtCurrency; the
        // dtFloat case shows 2,5 without padding to two places.
        int Decimais;
        // Also decides which end of a long text is lost: left alignment keeps the start, right
        // alignment the end, and centring the middle.
        A Alinhamento;
        QVariant Valor;
        const char* Esperado;
    } const casos[] = {
        {dtInteger, 4, 4, A::taLeftJustify, 7, "0007"},
        {dtInteger, 6, 0, A::taRightJustify, 42, "    42"},
        {dtInteger, 3, 0, A::taLeftJustify, QVariant(), "0  "},
        {dtFloat, 10, 2, A::taLeftJustify, 2.5, "2,5       "},
        {dtNumeric, 12, 2, A::taRightJustify, 1234567.891, "1.234.567,89"},
        {dtNumeric, 6, 2, A::taRightJustify, QVariant(), "  0,00"},
        {dtCurrency, 12, 2, A::taRightJustify, 1234.5, " R$ 1.234,50"},
        {dtString, 5, 0, A::taCenter, QStringLiteral("AB"), "  AB "},  // the odd blank on the left
        {dtString, 2, 0, A::taCenter, QStringLiteral("ABCDE"), "BC"},  // the odd character cut on the right
        {dtString, 3, 0, A::taLeftJustify, QStringLiteral("ABCDE"), "ABC"},
        {dtString, 3, 0, A::taRightJustify, QStringLiteral("ABCDE"), "CDE"},
        {dtString, 3, 0, A::taLeftJustify, QVariant(), "   "},
        {dtDateTime, 10, 0, A::taLeftJustify, QVariant(), "          "},
        {dtDateTime, 9, 0, A::taRightJustify, DataColuna(5, 3, 2026), " 05/03/26"},
    };
    // No rows are needed, as the report is never generated and only lends its column collection.
    TRelatorioTeste relatorio({});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Esperado);
        // A fresh column for each case keeps one case's settings out of the next.
        TColuna_RC& coluna = relatorio.Colunas().Add();
        coluna.SetDataType(c.Tipo);
        coluna.SetWidth(c.Largura);
        coluna.SetDecimals(c.Decimais);
        coluna.SetAlignment(c.Alinhamento);
        coluna.SetValue(c.Valor);
        EXPECT_EQ(coluna.TextoFormatado(), QString::fromUtf8(c.Esperado));
    }
}

// Formatting has a side effect: a null in a numeric column is replaced by zero, so code that must
// tell null from zero has to look before it asks for the text.
TEST(TColuna_RC, TextoFormatadoLeavesZeroInANullNumericColumn) {
    TRelatorioTeste relatorio({});
    // The type is left alone, because a new column is already dtInteger.
    TColuna_RC& coluna = relatorio.Colunas().Add();
    ASSERT_TRUE(VarIsNull(coluna.Value()));
    coluna.TextoFormatado();
    EXPECT_EQ(coluna.Value(), QVariant(0));
    EXPECT_EQ(coluna.AsInteger(), 0);
}

TEST(TColuna_RC, DateTimeFormatDecidesTheText) {
    TRelatorioTeste relatorio({});
    TColuna_RC& coluna = relatorio.Colunas().Add();
    coluna.SetDataType(dtDateTime);
    // Exactly the length of the expected text, so neither padding nor cutting hides a wrong
    // format.
    coluna.SetWidth(16);
    // In this format nn stands for the minutes and mm for the month.
    coluna.SetDateTimeFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    coluna.SetAsDateTime(QdTeste::InstanteFixo());
    EXPECT_EQ(coluna.TextoFormatado(), QStringLiteral("13/12/2026 10:30"));
}

// The source gets a title, type and number of decimals unlike the defaults, so copying any of them
// by mistake would show in the target.
TEST(TColuna_RC, AssignCopiesAlignmentAndWidthOnly) {
    TRelatorioTeste relatorio({});
    TColuna_RC& origem = relatorio.Colunas().Add();
    origem.SetAlignment(TColuna_RC::taCenter);
    origem.SetWidth(20);
    origem.SetTitle(QStringLiteral("Origem"));
    origem.SetDataType(dtString);
    origem.SetDecimals(3);
    TColuna_RC& destino = relatorio.Colunas().Add();
    destino.Assign(origem);
    EXPECT_EQ(destino.Alignment(), TColuna_RC::taCenter);
    EXPECT_EQ(destino.Width(), 20);
    EXPECT_EQ(destino.Title(), QString());
    EXPECT_EQ(destino.DataType(), dtInteger);
    EXPECT_EQ(destino.Decimals(), 0);
    // A column without a title falls back to its class name.
    EXPECT_EQ(destino.GetDisplayName(), QStringLiteral("TColuna_RC"));
    EXPECT_EQ(origem.GetDisplayName(), QStringLiteral("Origem"));
}
