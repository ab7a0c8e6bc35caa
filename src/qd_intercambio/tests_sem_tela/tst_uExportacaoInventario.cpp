// An inventory written as "*.qd", CSV and text: the exact bytes of each, the
// filters on items, and a "*.qd" export that the importer reads back.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <Cp1252.h>
#include <QdTesting.h>
#include <uExportacaoInventario.h>
#include <uQuindoraFileImporter.h>

#include <gtest/gtest.h>

namespace tst_uExportacaoInventario_impl {

using TFormato = TFormatoExportacaoInventario;

class TExportacaoInventarioTest : public TBancoNegocio {
protected:
    TExportacaoInventarioTest() {
        struct {
            const char *Codigo, *Descricao, *Tipo, *Inativo;
        } produtos[] = {{"P1", "AÇÚCAR", "1", "F"},
                        {"P2", "PARAFUSO 1/4\"; CAIXA|10", "1", "F"},
                        {"P3", "INATIVO", "1", "T"},
                        {"P4", "SEMI-ACABADO", "S", "F"}};
        for (const auto& p : produtos)
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                    "tipoproduto, linativo, asituacaotrib, alegendaaliquota) values ('1', :c, :d, "
                                    "'UN', :t, :i, '000', 'T')"),
                     {{QStringLiteral("c"), QString::fromLatin1(p.Codigo)},
                      {QStringLiteral("d"), QString::fromUtf8(p.Descricao)},
                      {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                      {QStringLiteral("i"), QString::fromLatin1(p.Inativo)}});
        Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data, observacoes) values "
                                "(7, '1', 'BALANÇO | ANUAL', '2026-12-31', 'linha 1' || ascii_char(13) || "
                                "ascii_char(10) || 'linha 2')"));
        // Another company's inventory of the same number is not this one's.
        Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values "
                                "(8, '2', 'OUTRA', '2026-12-31')"));
        struct {
            const char* Codigo;
            double Quant, Compra, Custo, Contabil, Venda;
        } itens[] = {{"P1", 10.5, 12.5, 13.25, 12.75, 19.9},
                     {"P2", 0, 1, 1, 1, 2},
                     {"P3", 3, 1, 1, 1, 2},
                     {"P4", 2, 4.12346, 4, 4, 6.5}};
        for (const auto& i : itens)
            Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, "
                                    "preco_compra, preco_custo, preco_contabil, preco_venda) values (7, '1', :c, :q, "
                                    ":pc, :pu, :pt, :pv)"),
                     {{QStringLiteral("c"), QString::fromLatin1(i.Codigo)},
                      {QStringLiteral("q"), i.Quant},
                      {QStringLiteral("pc"), i.Compra},
                      {QStringLiteral("pu"), i.Custo},
                      {QStringLiteral("pt"), i.Contabil},
                      {QStringLiteral("pv"), i.Venda}});
        // Older inventories kept only some of the prices: none is 0.
        Executar(QStringLiteral("update inventarios_items set preco_contabil = null, preco_venda = null "
                                "where acodempresa = '1' and acodproduto = 'P2'"));
    }
    QByteArray Exportar(TFormato Formato, const TFiltroExportacaoInventario& Filtro = {}) {
        const QString arquivo = ExportacaoInventario::Exportar(7, FPasta.Caminho(), Formato, Filtro);
        EXPECT_EQ(arquivo, FPasta.Arquivo(ExportacaoInventario::NomeArquivo(Formato)));
        return QdTeste::LerArquivo(arquivo);
    }
    QdTeste::TPastaTemporaria FPasta;
};

QByteArray Linhas(std::initializer_list<const char*> Linhas) {
    QByteArray bytes;
    for (const char* l : Linhas) bytes += Cp1252::Encode(QString::fromUtf8(l)) + "\r\n";
    return bytes;
}

// Each format, byte for byte: "." in the data file, the system's "," in the
// others; a ";" or quote in a CSV field is quoted, a bar in a text field (or
// in the data file) becomes a broken bar, line breaks become blanks; a price
// the row lacks is 0.
TEST_F(TExportacaoInventarioTest, EachFormatWritesItsLines) {
    const TFiltroExportacaoInventario todos{true, false, {}};
    struct TCaso {
        TFormato Formato;
        QByteArray Esperado;
    } casos[] = {
        {TFormato::Transferencia, Linhas({"CAB|1", "INV|BALANÇO ¦ ANUAL|20261231|linha 1 linha 2|1",
                                          "IIV|P1|10.5|12.5000|13.2500|12.7500|19.90",
                                          "IIV|P2|0|1.0000|1.0000|0.0000|0.00",
                                          "IIV|P4|2|4.1235|4.0000|4.0000|6.50", "TRA|6"})},
        {TFormato::CSV, Linhas({"Codigo;Descricao;Quant;Pr. Compra;Pr. Custo;Pr. Contabil;Pr. Venda",
                                "P1;AÇÚCAR;10,5;12,5000;13,2500;12,7500;19,90",
                                "P2;\"PARAFUSO 1/4\"\"; CAIXA|10\";0;1,0000;1,0000;0,0000;0,00",
                                "P4;SEMI-ACABADO;2;4,1235;4,0000;4,0000;6,50"})},
        {TFormato::Texto, Linhas({"Codigo|Descricao|Quant|Pr. Compra|Pr. Custo|Pr. Contabil|Pr. Venda",
                                  "P1|AÇÚCAR|10,5|12,5000|13,2500|12,7500|19,90",
                                  "P2|PARAFUSO 1/4\"; CAIXA¦10|0|1,0000|1,0000|0,0000|0,00",
                                  "P4|SEMI-ACABADO|2|4,1235|4,0000|4,0000|6,50"})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(ExportacaoInventario::NomeArquivo(c.Formato).toStdString());
        EXPECT_EQ(Exportar(c.Formato, todos), c.Esperado);
    }
}

// A description a spreadsheet would run as a formula goes out as text behind
// a quote; a negative quantity, in a numeric column, stays a number.
TEST_F(TExportacaoInventarioTest, TextCellsNeverStartAFormula) {
    Executar(QStringLiteral("update produtos set adescricao = '=HYPERLINK(\"http://x\";\"ver\")' where acodproduto = "
                            "'P1'"));
    Executar(QStringLiteral("update produtos set adescricao = '@SOMA(1)' where acodproduto = 'P4'"));
    Executar(QStringLiteral("update inventarios_items set quant = -12.5 where acodproduto = 'P1'"));
    const TFiltroExportacaoInventario todos{true, false, {}};
    EXPECT_EQ(Exportar(TFormato::CSV, todos),
              Linhas({"Codigo;Descricao;Quant;Pr. Compra;Pr. Custo;Pr. Contabil;Pr. Venda",
                      "P1;\"'=HYPERLINK(\"\"http://x\"\";\"\"ver\"\")\";-12,5;12,5000;13,2500;12,7500;19,90",
                      "P2;\"PARAFUSO 1/4\"\"; CAIXA|10\";0;1,0000;1,0000;0,0000;0,00",
                      "P4;'@SOMA(1);2;4,1235;4,0000;4,0000;6,50"}));
    const QByteArray texto = Exportar(TFormato::Texto, todos);
    EXPECT_TRUE(texto.contains(Cp1252::Encode(QStringLiteral("P1|'=HYPERLINK(\"http://x\";\"ver\")|-12,5|"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("P4|'@SOMA(1)|2|")) << texto.toStdString();
}

// The filters: zero quantities and inactive products out by default; types
// kept only when some but not all are checked.
TEST_F(TExportacaoInventarioTest, FiltersChooseTheItems) {
    QStringList todosOsTipos;
    for (int i = 0; i < TTiposProduto::Count(); ++i) todosOsTipos << TTiposProduto::Codigo(i);
    struct TCaso {
        const char* Nome;
        TFiltroExportacaoInventario Filtro;
        QStringList Produtos;
    } casos[] = {
        {"default", {}, {QStringLiteral("P1"), QStringLiteral("P4")}},
        {"zero quantities", {true, false, {}}, {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P4")}},
        {"inactive products", {false, true, {}}, {QStringLiteral("P1"), QStringLiteral("P3"), QStringLiteral("P4")}},
        {"types 1 and S", {false, false, {QStringLiteral("1"), QStringLiteral("S")}},
         {QStringLiteral("P1"), QStringLiteral("P4")}},
        {"type S", {false, false, {QStringLiteral("S")}}, {QStringLiteral("P4")}},
        {"every type", {false, false, todosOsTipos}, {QStringLiteral("P1"), QStringLiteral("P4")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QStringList produtos;
        for (const QByteArray& l : Exportar(TFormato::Texto, c.Filtro).split('\n').mid(1))
            if (!l.isEmpty()) produtos << QString::fromLatin1(l.left(l.indexOf('|')));
        EXPECT_EQ(produtos, c.Produtos);
    }
    EXPECT_TRUE(ExportacaoInventario::SqlItens({false, false, {QStringLiteral("1"), QStringLiteral("S")}})
                    .contains(QStringLiteral("  and p.tipoproduto in (:tipo0,:tipo1)")));
}

// The data file written here passes the importer, and an inventory of another
// company is not found.
TEST_F(TExportacaoInventarioTest, ExportedFileReadsBack) {
    Exportar(TFormato::Transferencia);
    TQuindoraFileImporter importador;
    ASSERT_TRUE(importador.Execute(FPasta.Arquivo(QStringLiteral("inventario.qd")), true))
        << importador.Erros().Text().toStdString();
    ASSERT_EQ(importador.GetInventarios().Count(), 1);
    EXPECT_EQ(dynamic_cast<ArquivoQD::IRegistroINV&>(*importador.GetInventarios().GetItem(0)).GetItens().Count(), 2);
    EXPECT_THROW(ExportacaoInventario::Exportar(8, FPasta.Caminho(), TFormato::CSV, {}), uAppCore::EValidationError);
}

}  // namespace tst_uExportacaoInventario_impl
