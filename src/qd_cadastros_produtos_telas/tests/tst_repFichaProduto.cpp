#include "../../qd_produtos_telas/tests/BancoEstatisticas.h"

#include <QuickRpt.h>
#include <repFichaProduto.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repFichaProduto_impl {

class TqrFichaProdutoTest : public TBancoEstatisticas {
protected:
    TqrFichaProdutoTest() {
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values "
                                "(1, 'LOJA', '1', 'LJ', '01')"));
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa, sigla, tipo) values "
                                "(3, 'FILIAL', '2', 'FL', '01')"));
        Executar(QStringLiteral("update produtos set nestoqatual = 7, aunidade = 'PC' where acodproduto = :p"),
                 {{QStringLiteral("p"), Produto}});
        Estoque(QStringLiteral("1"), 1, 7);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            dynamic_cast<TqrGenHeader&>(Relatorio).SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
            Preparado = Relatorio.Prepare();
            Relatorio.AfterPreview();
        });
    }
    ~TqrFichaProdutoTest() override { QRSetPreviewInterface(nullptr); }

    void Estoque(const QString& Empresa, int Setor, double Quant) {
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                "values (:e, :p, :s, :q)"),
                 {{QStringLiteral("e"), Empresa},
                  {QStringLiteral("p"), Produto},
                  {QStringLiteral("s"), Setor},
                  {QStringLiteral("q"), Quant}});
    }
    // Every text the card printed, in order.
    QStringList Textos() const {
        QStringList textos;
        for (const TQRPreparedPage& p : Preparado.Pages)
            for (const TQRBandInstance& b : p.Bands)
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
        return textos;
    }

    TQRPreparedReport Preparado;
};

}  // namespace tst_repFichaProduto_impl

using namespace tst_repFichaProduto_impl;

// The plain mean of the unit prices (10 and 20 give 15, whatever the
// quantities) and the mean quantity; a product never sold keeps the bare
// captions.
TEST_F(TqrFichaProdutoTest, AveragesOfThePurchasesAndBareCaptionsWithoutSales) {
    Nota({.Tipo = Compra, .Data = Hoje - 20, .Qtde = 1, .Preco = 10});
    Nota({.Tipo = Compra, .Data = Hoje - 10, .Qtde = 3, .Preco = 20});
    TqrFichaProduto::Imprimir(Produto);
    const QStringList textos = Textos();
    EXPECT_TRUE(textos.contains(QStringLiteral("PREÇO MÉDIO: R$ 15,00")));
    EXPECT_TRUE(textos.contains(QStringLiteral("QT COMPRA MÉDIA: 2,00 PC")));
    EXPECT_TRUE(textos.contains(QStringLiteral("PREÇO MÉDIO:")));
    EXPECT_TRUE(textos.contains(QStringLiteral("QT VENDA MÉDIA:")));
    EXPECT_TRUE(textos.contains(QStringLiteral("FICHA DE PRODUTO")));
}

// The stock box lists the sectors of the company the card is printed for.
TEST_F(TqrFichaProdutoTest, StockBoxShowsTheCurrentCompany) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia) values ('2', 'FILIAL LTDA', "
                            "'FILIAL')"));
    NovoProduto(Produto, 20001, QStringLiteral("2"));
    Estoque(QStringLiteral("2"), 3, 3);
    const struct {
        const char* Empresa;
        const char* Linha;
    } casos[] = {{"1", "LJ                                      7"}, {"2", "FL                                      3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        FEmpresas->FindByKey(QString::fromLatin1(c.Empresa));
        TqrFichaProduto::Imprimir(Produto);
        const QStringList linhas = Textos().filter(QRegularExpression(QStringLiteral("^(SETOR|LJ|FL) ")));
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("SETOR                               QUANT"),
                                       QString::fromLatin1(c.Linha)}));
    }
}

// Twelve newest lines, the customer cut to 25 characters, each line once
// even when the product is registered in two companies.
TEST_F(TqrFichaProdutoTest, SalesLinesAreCutToTheirColumns) {
    NovoProduto(Produto, 20001, QStringLiteral("2"));
    for (int i = 0; i < 13; ++i) Nota({.Tipo = Venda, .Data = Hoje - 30 + i, .Qtde = 2, .Preco = 1234.5});
    const int ultima = Nota({.Tipo = Venda, .Data = EncodeDate(2026, 12, 1) + 0.5, .Qtde = 1.5, .Preco = 1234.5,
                             .Documento = 987654});
    Executar(QStringLiteral("update notas set anomecliente = 'COMERCIAL DE ALIMENTOS BOM PRECO LTDA', dvenda = :d "
                            "where id = :i"),
             {{QStringLiteral("d"), QVariant::fromValue(Hoje + 0.2)}, {QStringLiteral("i"), ultima}});
    TqrFichaProduto::Imprimir(Produto);
    const QStringList vendas =
        Textos().filter(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d .*1.234,50$")));
    ASSERT_EQ(vendas.size(), 12);
    EXPECT_EQ(vendas.first(), FormatDateTime(QStringLiteral("dd/mm/yy"), Hoje) +
                                  QStringLiteral(" 987654    COMERCIAL DE ALIMENTOS BO     1,5  1.234,50"));
}

// The histories are the company's own: the branch's purchase and sale of
// the same product code, newer than ours, are neither listed nor averaged.
TEST_F(TqrFichaProdutoTest, HistoriesHoldTheCompanysOwnNotes) {
    NovoProduto(Produto, 20001, QStringLiteral("2"));
    Nota({.Tipo = Compra, .Data = Hoje - 10, .Qtde = 1, .Preco = 10});
    Nota({.Tipo = Venda, .Data = Hoje - 10, .Qtde = 1, .Preco = 30});
    Nota({.Tipo = Compra, .Data = Hoje - 2, .Qtde = 5, .Preco = 70, .Empresa = "2"});
    Nota({.Tipo = Venda, .Data = Hoje - 2, .Qtde = 5, .Preco = 90, .Empresa = "2"});
    TqrFichaProduto::Imprimir(Produto);
    const QStringList textos = Textos();
    QStringList medias = textos.filter(QStringLiteral("PREÇO MÉDIO: R$ "));
    medias.sort();
    EXPECT_EQ(medias,
              (QStringList{QStringLiteral("PREÇO MÉDIO: R$ 10,00"), QStringLiteral("PREÇO MÉDIO: R$ 30,00")}))
        << textos.join(u'\n').toStdString();
    EXPECT_TRUE(textos.filter(QRegularExpression(QStringLiteral("(70|90),00$"))).isEmpty())
        << textos.join(u'\n').toStdString();
}

// The card on paper: the PDF carries its texts.
TEST_F(TqrFichaProdutoTest, RendersToPdf) {
    Nota({.Tipo = Compra, .Data = Hoje - 20, .Qtde = 1, .Preco = 10});
    Nota({.Tipo = Venda, .Data = Hoje - 2, .Qtde = 1, .Preco = 25});
    TqrFichaProduto::Imprimir(Produto);
    ASSERT_EQ(Preparado.PageCount(), 1);
    const QString pdf = FPastaEstacao.Arquivo(QStringLiteral("ficha.pdf"));
    Preparado.ExportToPdf(pdf);
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        Preparado.ExportToPng(QDir(fotos).filePath(QStringLiteral("ficha_produto.png")), 0, 96);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* esperado : {"FICHA DE PRODUTO", "DADOS CADASTRAIS DO PRODUTO", "HISTÓRICO DE COMPRAS",
                                 "DISTRIBUIDORA SUL LTDA", "PREÇO MÉDIO: R$ 25,00"})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado;
}
