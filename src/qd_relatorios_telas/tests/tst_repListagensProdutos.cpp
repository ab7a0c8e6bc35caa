// The product listings over fixture rows: the dot-matrix quantitative
// listing (its bytes, pages, groups and totals against plain queries), the
// similar products with their filters and filter line, and the goods without
// sales for N days with the day's edge; the dialogs' arrays and refusals.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <Cp1252.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgParamRelComprasVendas.h>
#include <fmDlgParamRelQuantProd.h>
#include <repListagensProdutos.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uRelProdutos.h>
#include <uRelQuantitativaProdutos.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tst_repListagensProdutos_impl {

class TListagensProdutosTest : public TBancoRelatoriosVendas {
protected:
    TListagensProdutosTest() {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (1, 'FERRAMENTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (2, 'TINTAS')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (5, 'FERRAGENS')"));
    }
    struct TProduto {
        const char* Codigo;
        const char* Descricao;
        QVariant Classe = {};
        double Compra = 0, Custo = 0, Venda = 0, Estoque = 0;
        const char* UltimaCompra = nullptr;
        const char* Empresa = "1";
        const char* Inativo = "F";
    };
    void Novo(const TProduto& P) {
        Produto(P.Empresa, P.Codigo, QLatin1String(P.Descricao), P.Classe);
        Executar(QStringLiteral("update produtos set nprecocompra = :c, nprecocusto = :cu, nprecovenda = :v, "
                                "nestoqatual = :q, dultimacompra = :d, linativo = :i where acodempresa = :e and "
                                "acodproduto = :p"),
                 {{QStringLiteral("c"), P.Compra},
                  {QStringLiteral("cu"), P.Custo},
                  {QStringLiteral("v"), P.Venda},
                  {QStringLiteral("q"), P.Estoque},
                  {QStringLiteral("d"), P.UltimaCompra ? QVariant(QDate::fromString(QLatin1String(P.UltimaCompra),
                                                                                    Qt::ISODate))
                                                       : QVariant()},
                  {QStringLiteral("i"), QLatin1String(P.Inativo)},
                  {QStringLiteral("e"), QLatin1String(P.Empresa)},
                  {QStringLiteral("p"), QLatin1String(P.Codigo)}});
    }
    // Quantidade products "0001" … of Classe, stock 1 at the prices 1, 2 and 3.
    void Numerados(int Quantidade, const QVariant& Classe, int Primeiro = 1) {
        for (int i = Primeiro; i < Primeiro + Quantidade; ++i) {
            const QByteArray codigo = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
            const QByteArray descricao = "ITEM " + codigo;
            Novo({codigo.constData(), descricao.constData(), Classe, 1, 2, 3, 1});
        }
    }
    static QStringList Linhas(const QByteArray& Relatorio) {
        QStringList l = Cp1252::Decode(Relatorio).split(QStringLiteral("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    // The four numbers after the first "TOTAL" (a group's) or "TOTAL GERAL".
    static QString Numeros(const QByteArray& Relatorio, const QString& Rotulo) {
        const QRegularExpression total(QRegularExpression::escape(Rotulo) +
                                       (Rotulo == QLatin1String("TOTAL") ? QStringLiteral("(?! GERAL)") : QString()) +
                                       QStringLiteral("((?: +[\\d.,]+){4})"));
        return total.match(Cp1252::Decode(Relatorio)).captured(1).simplified();
    }
    // The codes of the product lines, in order.
    static QString Codigos(const QByteArray& Relatorio) {
        static const QRegularExpression produto(QStringLiteral("^ {8}(\\S+)"), QRegularExpression::MultilineOption);
        QStringList codigos;
        for (auto it = produto.globalMatch(Cp1252::Decode(Relatorio)); it.hasNext();) codigos << it.next().captured(1);
        return codigos.join(u',');
    }
    static QString Dinheiro(double V) { return FormatFloat(QStringLiteral(",0.00"), V); }

    QdTeste::TCaixasRoteirizadas Caixas;
};

// The quantitative listing's small fixture: two groups, a product of none,
// an inactive one and the branch's.
class TQuantitativaTest : public TListagensProdutosTest {
protected:
    TQuantitativaTest() {
        Novo({"P1", "MARTELO", 1, 4, 5, 10, 3, "2026-03-05"});
        Novo({"P2", "SERROTE", 1, 20, 22.5, 0, 2});
        Novo({"P3", "TINTA AZUL", 2, 3, 3.3, 7, 0, "2026-01-20"});
        Novo({"P4", "PARAFUSO 4MM", {}, 0.1, 0.12, 0.25, 1000, "2025-12-01"});
        Novo({"P5", "ALICATE VELHO", 1, 9, 9, 9, 9, nullptr, "1", "T"});
        Novo({"P6", "MARTELO FILIAL", 1, 4, 5, 10, 50, nullptr, "2"});
        Executar(QStringLiteral("update produtos set aunidade = 'CX' where acodproduto = 'P4'"));
    }
};

}  // namespace tst_repListagensProdutos_impl

using namespace tst_repListagensProdutos_impl;

// Printing through the dialog sends the ESC/P set-up, the groups in double
// strike and the page to the report printer, byte for byte.
TEST_F(TQuantitativaTest, PrintedBytesThroughTheDialog) {
    TCapturaImpressao impressao;
    TFormPtr<TfrmDlgParamRelQuantProd> f(TForm::Create<TfrmDlgParamRelQuantProd>());
    QdTeste::Ativar(f.get());
    f->findChild<QRadioButton*>(QStringLiteral("radImprimir"))->click();
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_TRUE(f->isVisible());
    const QByteArray bytes = impressao.Jobs()[0].Data;
    EXPECT_TRUE(bytes.startsWith(QByteArray("\x1b@\x1bx\x00\x1b" "2\x1b" "CB\x1bO\x1bP\x0f", 15)));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("RelQuantitativaProdutos.txt"), bytes));
}

// What a line holds: "(Sem Classe)" first, the group's heading, the date
// centred or "-", a zero margin for a product sold at 0, the unit; the
// groups' and the grand totals equal plain queries over the listed rows.
TEST_F(TQuantitativaTest, LinesAndTotalsAgainstPlainQueries) {
    const QByteArray r = TRelQuantitativaProdutos::Gerar({}, 1, 9999, false);
    const QStringList linhas = Linhas(r);
    EXPECT_FALSE(r.contains('\x1b'));
    EXPECT_EQ(linhas.value(3).mid(2, 128).trimmed(), QStringLiteral("RELACAO QUANTITATIVA DE PRODUTOS"));
    EXPECT_EQ(linhas.value(6), QString(64, u' ') + QStringLiteral("----ULTIMA COMPRA----"));
    EXPECT_EQ(linhas.value(9).trimmed(), QStringLiteral("(Sem Classe)"));
    EXPECT_EQ(linhas.value(10), QStringLiteral("        P4         PARAFUSO 4MM") + QString(33, u' ') +
                                    QStringLiteral("01/12/25         0,10         0,12         0,25  52,00%   1.000,00 CX"));
    EXPECT_EQ(linhas.value(12).trimmed(), QStringLiteral("1 - FERRAMENTAS"));
    EXPECT_TRUE(linhas.value(13).contains(QStringLiteral(" 05/03/26 "))) << linhas.value(13).toStdString();
    EXPECT_TRUE(linhas.value(13).contains(QStringLiteral("  50,00%       3,00 UN"))) << linhas.value(13).toStdString();
    EXPECT_EQ(linhas.value(14).mid(64, 8).trimmed(), QStringLiteral("-"));
    EXPECT_TRUE(linhas.value(14).contains(QStringLiteral("   0,00%       2,00 UN"))) << linhas.value(14).toStdString();
    // The header's box, the column titles and the products are 133 wide;
    // nothing is wider.
    static const QRegularExpression produto(QStringLiteral("^ {8}\\S"));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const bool larga = i < 6 || i == 7 || i == 8 || produto.match(linhas[i]).hasMatch();
        EXPECT_TRUE(larga ? linhas[i].size() == 133 : linhas[i].size() <= 133) << i << ' ' << linhas[i].toStdString();
    }
    EXPECT_EQ(linhas.value(9).size(), 30);
    EXPECT_EQ(Codigos(r), QStringLiteral("P4,P1,P2,P3"));

    const auto soma = [this](const char* Expressao) {
        return Consultar(QStringLiteral("select cast(sum(%1) as double precision) from produtos where acodempresa = '1' "
                                        "and linativo = 'F'")
                             .arg(QLatin1String(Expressao)))
            .value(0)
            .value(0)
            .toDouble();
    };
    EXPECT_EQ(Numeros(r, QStringLiteral("TOTAL GERAL")),
              QStringList({Dinheiro(soma("nprecocompra * nestoqatual")), Dinheiro(soma("nprecocusto * nestoqatual")),
                           Dinheiro(soma("nprecovenda * nestoqatual")), Dinheiro(soma("nestoqatual"))})
                  .join(u' '));
    // Group 1: 3 × 4 + 2 × 20, 3 × 5 + 2 × 22,5, 3 × 10, 5 in stock.
    EXPECT_EQ(linhas.value(15), QString(67, u' ') + QStringLiteral("TOTAL ") +
                                    QStringLiteral("       52,00        60,00        30,00") + QString(9, u' ') +
                                    QStringLiteral("      5,00"));
}

// The choices: only products in stock; by the groups ticked (none ticked
// lists none); always the current company's active products.
TEST_F(TQuantitativaTest, StockAndGroupChoices) {
    const struct {
        const char* Caso;
        TParamRelQuantProd Parametros;
        const char* Codigos;
    } casos[] = {
        {"all", {}, "P4,P1,P2,P3"},
        {"in stock", {.ApenasEmEstoque = true}, "P4,P1,P2"},
        {"group 2", {.PorClasse = true, .Classes = {2}}, "P3"},
        {"groups 1 and 2 in stock", {.PorClasse = true, .Classes = {1, 2}, .ApenasEmEstoque = true}, "P1,P2"},
        {"no group ticked", {.PorClasse = true}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Codigos(TRelQuantitativaProdutos::Gerar(c.Parametros, 1, 9999, false)), QLatin1String(c.Codigos));
    }
    EXPECT_TRUE(TRelQuantitativaProdutos::Gerar({.PorClasse = true}, 1, 9999, false).isEmpty());
}

// A group of 55 from a fresh page: 9 header lines, its heading and 50
// products fill page 1 to 60 lines with no total; page 2 repeats the header
// and the heading over the other 5 and the total. A group that ends exactly
// at line 60 still prints its total there. Pages outside the range are
// summed but not written: page 2 alone carries the grand total, page 1
// alone does not; printing ends each page with ESC FF.
TEST_F(TListagensProdutosTest, QuantitativePagesAndRanges) {
    Numerados(55, 1);
    const QByteArray tudo = TRelQuantitativaProdutos::Gerar({}, 1, 9999, false);
    const QStringList l = Linhas(tudo);
    ASSERT_EQ(l.size(), 77);
    EXPECT_TRUE(l[59].startsWith(QStringLiteral("        0050 "))) << l[59].toStdString();
    EXPECT_EQ(l[60], l[0]);
    EXPECT_TRUE(l[64].endsWith(QStringLiteral("PAG: 0002 |")));
    EXPECT_EQ(l[69].trimmed(), QStringLiteral("1 - FERRAMENTAS"));
    EXPECT_TRUE(l[74].startsWith(QStringLiteral("        0055 ")));
    EXPECT_EQ(Numeros(tudo, QStringLiteral("TOTAL")), QStringLiteral("55,00 110,00 165,00 55,00"));
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^ +TOTAL +\\d"))).size(), 1);
    EXPECT_EQ(Numeros(tudo, QStringLiteral("TOTAL GERAL")), QStringLiteral("55,00 110,00 165,00 55,00"));

    const QByteArray pagina2 = TRelQuantitativaProdutos::Gerar({}, 2, 2, true);
    EXPECT_FALSE(pagina2.contains("0050 "));
    EXPECT_TRUE(pagina2.contains("PAG: 0002"));
    EXPECT_EQ(Numeros(pagina2, QStringLiteral("TOTAL GERAL")), QStringLiteral("55,00 110,00 165,00 55,00"));
    const QByteArray pagina1 = TRelQuantitativaProdutos::Gerar({}, 1, 1, true);
    EXPECT_FALSE(pagina1.contains("TOTAL"));
    EXPECT_TRUE(pagina1.endsWith("\x1b\x0c"));

    Executar(QStringLiteral("delete from produtos where acodproduto > '0050'"));
    Numerados(1, 2, 51);
    const QStringList exato = Linhas(TRelQuantitativaProdutos::Gerar({}, 1, 9999, false));
    ASSERT_EQ(exato.size(), 61 + 9 + 4);
    EXPECT_EQ(exato[60].simplified(), QStringLiteral("TOTAL 50,00 100,00 150,00 50,00"));
    EXPECT_EQ(exato[61], exato[0]);
    EXPECT_EQ(exato[70].trimmed(), QStringLiteral("2 - TINTAS"));
}

// The dialog lists the groups as "00005 - FERRAGENS" by description, enables
// them with "Por Classe:", ticks all from the list's menu; an empty
// selection says so under "Imprimindo..."; viewing shows the text.
TEST_F(TQuantitativaTest, DialogGroupsAndEmptySelection) {
    TFormPtr<TfrmDlgParamRelQuantProd> f(TForm::Create<TfrmDlgParamRelQuantProd>());
    QdTeste::Ativar(f.get());
    ASSERT_EQ(f->ckbClasse->count(), 3);
    EXPECT_EQ(f->ckbClasse->item(0)->text(), QStringLiteral("00005 - FERRAGENS") + QString(21, u' '));
    EXPECT_FALSE(f->ckbClasse->isEnabled());
    f->chkClasse->setChecked(true);
    EXPECT_TRUE(f->ckbClasse->isEnabled());
    f->popClasse->actions().value(0)->trigger();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f->ckbClasse->item(i)->checkState(), Qt::Checked);
    f->popClasse->actions().value(1)->trigger();
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelQuantProd"));
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há dados a imprimir"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Imprimindo..."));

    f->ckbClasse->item(1)->setCheckState(Qt::Checked);  // FERRAMENTAS
    QString texto;
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([&](TForm& Visualizador) {
        texto = Visualizador.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        FotografarWidget(Visualizador, QStringLiteral("RelQuantitativaProdutos_texto"));
        return int(mrOk);
    });
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(modais.Executados(), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("MARTELO"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("TINTA AZUL")));
}

// ---------------------------------------------------------------------------------------------------------------

namespace tst_repListagensProdutos_impl {

class TSemelhantesTest : public TListagensProdutosTest {
protected:
    TSemelhantesTest() {
        for (const auto& [codigo, nome, tipo] : {std::tuple{10, "DISTRIBUIDORA SUL", "F"}, std::tuple{12, "FABRICA NORTE", "B"},
                                                 std::tuple{13, "FABRICA LESTE", "B"}})
            Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipocadastro) "
                                    "values (:c, :n, :n, :t)"),
                     {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QLatin1String(nome)}, {QStringLiteral("t"), QLatin1String(tipo)}});
        // Code, description, group, usual supplier, manufacturer, company.
        const struct {
            const char* Codigo;
            const char* Descricao;
            QVariant Classe, Fornecedor, Fabricante;
            const char* Empresa = "1";
        } produtos[] = {
            {"A1", "DOBRADICA 3POL", 5, 10, 12},      {"A2", "DOBRADICA 3POL ZINCADA", 5, 10, 13},
            {"A3", "DOBRADICA SEM FABRICANTE", 5, 10, {}}, {"B1", "FECHADURA", 77, 10, 13},
            {"C1", "TRINCO SEM FORNECEDOR", 5, {}, 12}, {"A1", "DOBRADICA DA FILIAL", 5, 10, 12, "2"},
            {"A2", "ZINCADA DA FILIAL", 5, 10, 13, "2"},
        };
        for (const auto& p : produtos) {
            Produto(p.Empresa, p.Codigo, QLatin1String(p.Descricao), p.Classe);
            Executar(QStringLiteral("update produtos set icodforn = :f, fabricante_id = :b, marca = 'MARCA ' || "
                                    "acodproduto, areferencia = 'R-' || acodproduto where acodempresa = :e and acodproduto = :p"),
                     {{QStringLiteral("f"), p.Fornecedor},
                      {QStringLiteral("b"), p.Fabricante},
                      {QStringLiteral("e"), QLatin1String(p.Empresa)},
                      {QStringLiteral("p"), QLatin1String(p.Codigo)}});
        }
        for (const auto& [pai, filho] : {std::pair{"A1", "A2"}, std::pair{"A1", "A3"}, std::pair{"B1", "A1"},
                                         std::pair{"C1", "A2"}})
            Executar(QStringLiteral("insert into produtos_semelhantes (acodproduto, acodproduto_semelhante, tipo) "
                                    "values (:a, :b, 'B')"),
                     {{QStringLiteral("a"), QLatin1String(pai)}, {QStringLiteral("b"), QLatin1String(filho)}});
    }
    // "main>similar" pairs as the report prints them, and its filter line.
    std::pair<QString, QString> Rodar(const uRelProdutos::TFiltrosSemelhantes& F, const QString& Nome) {
        const TPrevisto p = Previsto(Nome, [&] { TqrProdutosSemelhantes::Visualizar(F.Parametros()); });
        QStringList pares;
        QString pai;
        for (const TQRPreparedPage& pg : p.Preparado.Pages)
            for (const TQRBandInstance& b : pg.Bands) {
                QStringList t;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) t << i.Text;
                if (b.Name == QLatin1String("qrgProduto")) pai = t.value(0);
                if (b.Name == QLatin1String("qrbDetail")) pares << pai + u'>' + t.value(0);
            }
        // The filter line stands left of the user on the page.
        const QString linha = p.Texto.split(u'\n').filter(QStringLiteral("Usuário:")).value(0);
        return {pares.join(u','), linha.section(QStringLiteral("Usuário:"), 0, 0).trimmed()};
    }
};

}  // namespace tst_repListagensProdutos_impl

// Each filter alone and together, by parameter: the company's main products
// and their similar products, with or without manufacturer and usual
// supplier; the filter line names each filter used, "* * *" for
// a group the registry lacks.
TEST_F(TSemelhantesTest, FiltersAndFilterLine) {
    using uRelProdutos::TFiltrosSemelhantes;
    const struct {
        const char* Caso;
        TFiltrosSemelhantes Filtros;
        const char* Pares;
        const char* Linha;
    } casos[] = {
        {"none", {}, "A1>A2,A1>A3,B1>A1,C1>A2", ""},
        {"product", {.Produto = QStringLiteral("B1")}, "B1>A1", "Código do Produto: B1"},
        {"group", {.Classe = 5}, "A1>A2,A1>A3,C1>A2", "Classe: 005-FERRAGENS"},
        {"supplier", {.Fornecedor = 10}, "A1>A2,A1>A3,B1>A1", "Fornecedor: 00010-DISTRIBUIDORA SUL"},
        {"group and manufacturer", {.Classe = 5, .Fabricante = 12}, "A1>A2,A1>A3,C1>A2",
         "Classe: 005-FERRAGENS; Fabricante: 00012-FABRICA NORTE"},
        {"manufacturer 13", {.Fabricante = 13}, "B1>A1", "Fabricante: 00013-FABRICA LESTE"},
        {"group not registered", {.Classe = 77}, "B1>A1", "Classe: 077-* * *"},
        {"nothing matches", {.Fornecedor = 12}, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const auto [pares, linha] = Rodar(c.Filtros, QStringLiteral("produtos_semelhantes"));
        EXPECT_EQ(pares, QLatin1String(c.Pares));
        EXPECT_EQ(linha, QString::fromUtf8(c.Linha));
    }
    // The line itself: each part after a semicolon, starting with a blank.
    EXPECT_EQ(uRelProdutos::TextoFiltrosSemelhantes({.Produto = QStringLiteral("B1"), .Fornecedor = 10}),
              QString::fromUtf8(" Código do Produto: B1; Fornecedor: 00010-DISTRIBUIDORA SUL"));
}

// The printed page: the main product's columns over its similar products',
// the user named beside the filters.
TEST_F(TSemelhantesTest, PrintedPage) {
    const TPrevisto p = Previsto(QStringLiteral("produtos_semelhantes_pagina"), [] { TqrProdutosSemelhantes::Visualizar({}); });
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("PRODUTOS SEMELHANTES"))) << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QRegularExpression(QStringLiteral("A1\\s+R-A1\\s+DOBRADICA 3POL\\s+MARCA A1\\s+FABRICA NORTE"))))
        << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QRegularExpression(QStringLiteral("A2\\s+R-A2\\s+DOBRADICA 3POL ZINCADA\\s+MARCA A2\\s+FABRICA LESTE"))))
        << p.Texto.toStdString();
    EXPECT_EQ(p.Texto.count(QStringLiteral("Referência")), 2);
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("Usuário:")));
    EXPECT_FALSE(p.Texto.contains(QStringLiteral("FILIAL")));
}

// The dialog's array holds what was typed (Null for the unused filters); an
// unknown product is refused with the code kept; unknown group, supplier
// and manufacturer codes only say so and take the focus back.
TEST_F(TSemelhantesTest, DialogArrayAndRefusals) {
    TFormPtr<TfrmDlgParamRelProdutosSemelhantes> f(TForm::Create<TfrmDlgParamRelProdutosSemelhantes>());
    QdTeste::Ativar(f.get());
    QVariant parametros;
    f->ObterParametros(parametros);
    EXPECT_EQ(parametros.toList(), (QVariantList{QVariant(), QVariant(), QVariant(), QVariant()}));

    f->Produto.Codigo->SetText(QStringLiteral("R-B1"));
    f->Classe.Codigo->SetText(QStringLiteral("5"));
    f->Fabricante.Codigo->SetText(QStringLiteral("13"));
    for (TztEdit* e : {f->Produto.Codigo, f->Classe.Codigo, f->Fabricante.Codigo}) {
        e->setFocus();
        emit e->Exit();
    }
    EXPECT_EQ(f->Produto.Nome->Text(), QStringLiteral("FECHADURA"));
    EXPECT_EQ(f->Classe.Nome->Text(), QStringLiteral("FERRAGENS"));
    EXPECT_EQ(f->Fabricante.Nome->Text(), QStringLiteral("FABRICA LESTE"));
    f->ObterParametros(parametros);
    EXPECT_EQ(parametros.toList(), (QVariantList{QStringLiteral("B1"), 5, QVariant(), 13}));
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelProdutosSemelhantes"));

    const struct {
        TCampoCodigo TfrmDlgParamRelProdutosSemelhantes::*Campo;
        const char* Texto;
        const char* Nome;
    } ausentes[] = {{&TfrmDlgParamRelProdutosSemelhantes::Classe, "77", "Grupo não cadastrado"},
                    {&TfrmDlgParamRelProdutosSemelhantes::Fornecedor, "99", "Fornecedor não cadastrado"},
                    {&TfrmDlgParamRelProdutosSemelhantes::Fabricante, "98", "Fabricante não cadastrado"}};
    for (const auto& a : ausentes) {
        SCOPED_TRACE(a.Nome);
        const TCampoCodigo& campo = (*f).*a.Campo;
        campo.Codigo->SetText(QLatin1String(a.Texto));
        f->Produto.Codigo->setFocus();
        emit campo.Codigo->Exit();
        EXPECT_EQ(campo.Nome->Text(), QString::fromUtf8(a.Nome));
        EXPECT_TRUE(campo.Codigo->hasFocus());
        EXPECT_EQ(campo.Codigo->Text(), QLatin1String(a.Texto));
        campo.Codigo->SetText(QString());  // so leaving it takes the focus no more
    }
    f->Classe.Codigo->SetText(QStringLiteral("77"));

    f->Produto.Codigo->SetText(QStringLiteral("ZZ9"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnOkClick(); },
                                                           QString::fromUtf8("Produto não cadastrado")));
    EXPECT_EQ(f->Produto.Codigo->Text(), QStringLiteral("ZZ9"));
    // With the product cleared the rest still filters, unknown codes and all.
    f->Produto.Codigo->SetText(QString());
    const QList<TPrevisto> p = Previstos(QStringLiteral("produtos_semelhantes_dialogo"), [&] { f->btnOkClick(); });
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(p[0].Texto.contains(QStringLiteral("Classe: 077-* * *"))) << p[0].Texto.toStdString();
}

// ---------------------------------------------------------------------------------------------------------------

namespace tst_repListagensProdutos_impl {

class TSemSaidaTest : public TListagensProdutosTest {
protected:
    TSemSaidaTest() : Hoje(ToQDateTime(Date()).date()) {
        for (const auto& [id, nome, empresa, tipo] :
             {std::tuple{1, "LOJA", "1", "01"}, std::tuple{5, "DEPOSITO", "1", "01"}, std::tuple{7, "CONSUMO", "1", "02"},
              std::tuple{21, "LOJA FILIAL", "2", "01"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, tipo) values (:i, :n, :e, :t)"),
                     {{QStringLiteral("i"), id},
                      {QStringLiteral("n"), QLatin1String(nome)},
                      {QStringLiteral("e"), QLatin1String(empresa)},
                      {QStringLiteral("t"), QLatin1String(tipo)}});
        // Code, last sale (days before today, -1 never), cost (Null: the
        // purchase price 6 stands), type, company, stock per sector.
        const struct {
            const char* Codigo;
            const char* Descricao;
            int DiasVenda;
            QVariant Custo;
            const char* Tipo;
            const char* Empresa;
            std::vector<std::tuple<int, double, double>> Estoques;  // sector, available, reserved
        } produtos[] = {
            {"S1", "ALICATE", 30, 10, "1", "1", {{1, 4, 0}}},
            {"S2", "BROCA", 29, 10, "1", "1", {{1, 5, 0}}},
            {"S3", "CHAVE", -1, {}, "1", "1", {{1, 2, 0}}},
            {"S4", "DISCO", 100, 2, "1", "1", {{1, 0, 3}}},
            {"S5", "ESMERIL", 60, 100, "1", "1", {{1, 1, 0}, {5, 2, 0}}},
            {"S6", "FITA", 60, 1, "1", "1", {{7, 8, 0}}},
            {"S7", "GRAXA", 60, 1, "4", "1", {{1, 1, 0}}},
            {"S8", "LIXA", 60, 1, "1", "1", {{1, 0, 0}}},
            {"S9", "MARRETA", 0, 10, "1", "1", {{1, 1, 0}}},
            {"S1", "ALICATE DA FILIAL", 300, 10, "1", "2", {{21, 9, 0}}},
        };
        for (const auto& p : produtos) {
            Produto(p.Empresa, p.Codigo, QLatin1String(p.Descricao));
            Executar(QStringLiteral("update produtos set dultimavenda = :d, nprecocusto = :c, nprecocompra = 6, "
                                    "tipoproduto = :t, marca = 'M' || acodproduto, areferencia = 'R-' || acodproduto "
                                    "where acodempresa = :e and acodproduto = :p"),
                     {{QStringLiteral("d"), p.DiasVenda < 0 ? QVariant() : QVariant(Hoje.addDays(-p.DiasVenda))},
                      {QStringLiteral("c"), p.Custo},
                      {QStringLiteral("t"), QLatin1String(p.Tipo)},
                      {QStringLiteral("e"), QLatin1String(p.Empresa)},
                      {QStringLiteral("p"), QLatin1String(p.Codigo)}});
            for (const auto& [setor, atual, reservado] : p.Estoques)
                Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, "
                                        "nestoqreserv) values (:e, :p, :s, :a, :r)"),
                         {{QStringLiteral("e"), QLatin1String(p.Empresa)},
                          {QStringLiteral("p"), QLatin1String(p.Codigo)},
                          {QStringLiteral("s"), setor},
                          {QStringLiteral("a"), atual},
                          {QStringLiteral("r"), reservado}});
        }
    }
    QList<QStringList> Linhas(const uRelProdutos::TFiltrosSemSaida& F, TPrevisto* Previsto_ = nullptr) {
        const TPrevisto p = Previsto(QStringLiteral("produtos_sem_saida"), [&] { TqrProdSemSaida::Executar(F); });
        if (Previsto_) *Previsto_ = p;
        QList<QStringList> l;
        for (const QString& b : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) l << b.split(u'|');
        return l;
    }
    const QDate Hoje;
};

}  // namespace tst_repListagensProdutos_impl

// N days reach the end of the day N days ago: a product last sold that day
// is listed, one sold the day after is not; never-sold products only when
// asked; stock as a reservation counts; each sales sector is a line; other
// sector types, product types, the empty stock and the branch never show.
TEST_F(TSemSaidaTest, WhichProductsAreListed) {
    const struct {
        int Dias;
        bool Nunca;
        const char* Codigos;  // by code, each sector a line
    } casos[] = {
        {30, true, "S1,S3,S4,S5,S5"},
        {30, false, "S1,S4,S5,S5"},
        {29, false, "S1,S2,S4,S5,S5"},
        {0, false, "S1,S2,S4,S5,S5,S9"},
        {101, true, "S3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Dias);
        QStringList codigos;
        for (const QStringList& l : Linhas({.Dias = c.Dias, .Ordem = 0, .TipoOrdem = 0, .IncluirNuncaVendidos = c.Nunca}))
            codigos << l.value(0);
        EXPECT_EQ(codigos.join(u','), QLatin1String(c.Codigos));
    }
}

// By value, highest first (the dialog's default): each line's last sale and
// days, "-" for a product never sold, the stock with its reservation and its
// cost (the purchase price when there is none); the total equals a plain
// query's over the same rows.
TEST_F(TSemSaidaTest, LinesByValueAndTotal) {
    TPrevisto p;
    const QList<QStringList> l = Linhas({}, &p);
    const auto data = [this](int Dias) { return Hoje.addDays(-Dias).toString(QStringLiteral("dd/MM/yy")); };
    const QList<QStringList> esperadas = {
        {"S5", "R-S5", "ESMERIL", "MS5", data(60), "60", "2", "UN", "100,00", "200,00"},
        {"S5", "R-S5", "ESMERIL", "MS5", data(60), "60", "1", "UN", "100,00", "100,00"},
        {"S1", "R-S1", "ALICATE", "MS1", data(30), "30", "4", "UN", "10,00", "40,00"},
        {"S3", "R-S3", "CHAVE", "MS3", "-", "-", "2", "UN", "6,00", "12,00"},
        {"S4", "R-S4", "DISCO", "MS4", data(100), "100", "3", "UN", "2,00", "6,00"},
    };
    EXPECT_EQ(l, esperadas);
    const double total =
        Consultar(QStringLiteral("select cast(sum(coalesce(p.nprecocusto, p.nprecocompra) * (e.nestoqatual + "
                                 "e.nestoqreserv)) as double precision) from produtos p join produtos_estoque e on "
                                 "(e.acodproduto = p.acodproduto and e.acodempresa = p.acodempresa) join setores_emp s "
                                 "on (s.id = e.setor_id and s.tipo = '01') where p.acodempresa = '1' and "
                                 "p.tipoproduto = '1' and e.nestoqatual + e.nestoqreserv > 0 and (p.dultimavenda is "
                                 "null or p.dultimavenda <= :d)"),
                  {{QStringLiteral("d"), Hoje.addDays(-30)}})
            .value(0)
            .value(0)
            .toDouble();
    EXPECT_EQ(FormatFloat(QStringLiteral("##,###,##0.00"), total), QStringLiteral("358,00"));
    EXPECT_TRUE(p.Texto.contains(QRegularExpression(QStringLiteral("Total:\\s+358,00")))) << p.Texto.toStdString();
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("PRODUTOS SEM SAIDA A MAIS DE 30 DIA(S)")));
}

// The dialog's defaults (30 days, by value, descending, never-sold
// included) reach the report; its choices order the lines.
TEST_F(TSemSaidaTest, DialogChoicesReachTheReport) {
    TFormPtr<TfrmDlgParamRelProdutosSemSaida> f(TForm::Create<TfrmDlgParamRelProdutosSemSaida>());
    QdTeste::Ativar(f.get());
    EXPECT_EQ(f->edtDias->value(), 30);
    EXPECT_TRUE(f->rgpOrdem[4]->isChecked());
    EXPECT_TRUE(f->rgpTipoOrdem[1]->isChecked());
    EXPECT_TRUE(f->chkSemData->isChecked());
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Produtos sem saída a mais de N dias"));
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelProdutosSemSaida"));
    const auto codigos = [&] {
        QStringList c;
        const TPrevisto p = Previsto(QStringLiteral("produtos_sem_saida_dialogo"),
                                     [&] { f->findChild<TztButton*>(QStringLiteral("btnOk"))->click(); });
        for (const QString& b : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) c << b.section(u'|', 0, 0);
        return c.join(u',');
    };
    EXPECT_EQ(codigos(), QStringLiteral("S5,S5,S1,S3,S4"));
    f->edtDias->setValue(29);
    f->rgpOrdem[1]->setChecked(true);
    f->rgpTipoOrdem[0]->setChecked(true);
    f->chkSemData->setChecked(false);
    EXPECT_EQ(codigos(), QStringLiteral("S1,S2,S4,S5,S5"));
    EXPECT_TRUE(f->isVisible());
}
