// The quantitative inventory listing and its dialog, over fixture rows: the
// products each choice lists, the reserved column with the "A Faturar"
// sales, and the reservation details with their footer in red.
#include "../../qd_estoque/tests/BancoInventario.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <fmDlgParamRelInventarioQuantitativo.h>
#include <repListagemInventarioQuantitativo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using TParametros = TqrListagemInventarioQuantitativo::TParametros;

// What the report reads: its query stays reachable for the table of choices.
struct TListagem : TqrListagemInventarioQuantitativo {
    QString Codigos() {
        qryDados.Open();
        QStringList codigos;
        for (qryDados.First(); !qryDados.Eof(); qryDados.Next())
            codigos << qryDados.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed();
        qryDados.Close();
        return codigos.join(u',');
    }
};

class TListagemInventarioQuantitativoTest : public TBancoInventario {
protected:
    TListagemInventarioQuantitativoTest() {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (3, 'FIXADORES')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao) values (8, 'ABRASIVOS')"));
        const struct {
            const char* Codigo;
            const char* Descricao;
            const char* Tipo;
            double Atual, Reservado;
            const char* Inativo;
            int Grupo;
            const char* Local;
        } produtos[] = {{"0001", "PARAFUSO", "1", 0, 1, "F", 3, "A01"},  {"0002", "PORCA", "1", 0, 2, "F", 3, "B02"},
                        {"0003", "BUCHA", "1", 0, 0, "F", 3, "A02"},     {"0004", "LIXA", "1", 6, 0, "T", 8, "A03"},
                        {"0005", "INSTALACAO", "2", 0, 0, "F", 0, ""},   {"0006", "ESMERIL", "5", 4, 0, "F", 8, "C01"}};
        for (const auto& p : produtos)
            NovoProduto(QString::fromLatin1(p.Codigo), {{QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                                                        {QStringLiteral("tipoproduto"), QLatin1String(p.Tipo)},
                                                        {QStringLiteral("aunidade"), QStringLiteral("UN")},
                                                        {QStringLiteral("nestoqatual"), p.Atual},
                                                        {QStringLiteral("nestoqreserv"), p.Reservado},
                                                        {QStringLiteral("linativo"), QLatin1String(p.Inativo)},
                                                        {QStringLiteral("aclasse"), p.Grupo ? QVariant(p.Grupo) : QVariant()},
                                                        {QStringLiteral("alocalizacao"), QLatin1String(p.Local)}});
        // 0001: one unit reserved by order 1 and three sold "A Faturar" on order 2.
        NovaFormaPgto(1, QStringLiteral("AF"), QStringLiteral("F"));
        NovaFormaPgto(2, QStringLiteral("DI"), QStringLiteral("D"));
        NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("DI"), QStringLiteral("0001"), 1);
        NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("AF"), QStringLiteral("0001"), 3);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, nnumero, nnumero2) "
                                "values (42, 'MARIA SOUZA', '1', 0, 0)"));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome) values (7, 'JOAO VENDAS')"));
        Executar(QStringLiteral("update pedidos set numero = 1234, cliente_id = 42, nomecliente = 'MARIA SOUZA', "
                                "vendedor_id = 7, dataemissao = '2026-12-10' where id = 1"));
        Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, quant, pedido_id) "
                                "values ('1', 1, 1, 1)"));
    }
    QString Codigos(const TParametros& Parametros) {
        TListagem listagem;
        listagem.Preparar(Parametros);
        return listagem.Codigos();
    }
    QString Pdf(TQuickRep& Relatorio) {
        const QString pdf = Pasta.Arquivo(QStringLiteral("listagem.pdf"));
        Relatorio.ExportToPdf(pdf);
        QProcess texto;
        texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        texto.waitForFinished(60000);
        return QString::fromUtf8(texto.readAllStandardOutput())
            .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};

// Each choice as a condition on the current company's products, in the
// listing's order: type first, then the chosen order.
TEST_F(TListagemInventarioQuantitativoTest, EscolhasFiltramOsProdutos) {
    const auto com = [](auto Ajuste) {
        TParametros p;
        Ajuste(p);
        return p;
    };
    const struct {
        const char* Caso;
        TParametros Parametros;
        const char* Codigos;
    } casos[] = {
        {"nothing ticked", {}, "0003,0001,0002,0005,0006"},
        {"inactive", com([](TParametros& p) { p.IncluirInativos = true; }), "0003,0004,0001,0002,0005,0006"},
        {"by code", com([](TParametros& p) { p.Ordem = TqrListagemInventarioQuantitativo::oCodigo; }),
         "0001,0002,0003,0005,0006"},
        {"types", com([](TParametros& p) { p.Tipos = {QStringLiteral("5"), QStringLiteral("2")}; }), "0005,0006"},
        {"in stock", com([](TParametros& p) { p.ApenasComEstoque = true; }), "0001,0002,0006"},
        {"with reservations", com([](TParametros& p) { p.ApenasComReservas = true; }), "0001,0002"},
        {"location", com([](TParametros& p) { p.Local = QStringLiteral("A0"); }), "0003,0001"},
        {"description", com([](TParametros& p) { p.Descricao = QStringLiteral("P"); }), "0001,0002"},
        {"groups without grouping", com([](TParametros& p) { p.Grupos = {8}; }), "0003,0001,0002,0005,0006"},
        {"grouped and chosen", com([](TParametros& p) {
             p.Agrupar = true;
             p.Grupos = {3};
         }),
         "0003,0001,0002"},
        {"grouped", com([](TParametros& p) { p.Agrupar = true; }), "0003,0001,0002,0005,0006"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Codigos(c.Parametros), QLatin1String(c.Codigos));
    }
    NovoProduto(QStringLiteral("0009"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    EXPECT_EQ(Codigos(com([](TParametros& p) { p.Ordem = TqrListagemInventarioQuantitativo::oCodigo; })),
              QStringLiteral("0001,0002,0003,0005,0006"));
}

// With the "A Faturar" sales, 1 reserved + 3 sold show 4 reserved; the
// reservation below it sums 1, which the footer prints in red.
TEST_F(TListagemInventarioQuantitativoTest, AFaturarSomaAoReservadoERodapeVermelho) {
    TParametros p;
    p.IncluirAFaturar = true;
    p.ExibirDetalhesReservas = true;
    p.Tipos = {QStringLiteral("1")};
    TqrListagemInventarioQuantitativo listagem;
    listagem.Preparar(p);
    const QString texto = Pdf(listagem);
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DO INVENTÁRIO QUANTITATIVO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0001 PARAFUSO UN 0 4 4 1 A01"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1234 10/12/26 00042 MARIA SOUZA 007 JOAO VENDAS 1"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("0002 PORCA UN 0 2 2 1 B02"))) << texto.toStdString();

    // The footers' sums with their colours; 0002's reservation of 2 has no
    // row behind it: no details, no footer.
    const auto rodapes = [&] {
        QStringList r;
        for (const TQRPreparedPage& pagina : listagem.Prepare().Pages)
            for (const TQRBandInstance& b : pagina.Bands)
                if (b.Name == QLatin1String("qrbRodapeReservas"))
                    for (const TQRPrimitive& i : b.Items)
                        if (i.Kind == TQRPrimitiveKind::Text && i.Text != QLatin1String("Total Reservado"))
                            r << i.Text + u':' + i.Color.name();
        return r;
    };
    EXPECT_EQ(rodapes(), QStringList{QStringLiteral("1:#ff0000")});
    p.IncluirAFaturar = false;
    listagem.Preparar(p);
    EXPECT_EQ(rodapes(), QStringList{QStringLiteral("1:#000000")});
}

// The dialog hands its ticks to the listing, previews it and stays open.
TEST_F(TListagemInventarioQuantitativoTest, DialogoPassaAsEscolhasEFicaAberto) {
    TFormPtr<TfrmDlgParamRelInventarioQuantitativo> f(TForm::Create<TfrmDlgParamRelInventarioQuantitativo>());
    QdTeste::Ativar(f.get());
    ASSERT_EQ(f->clbGrupos->count(), 2);
    EXPECT_EQ(f->clbGrupos->item(0)->text(), QStringLiteral("008 - ABRASIVOS") + QString(21, u' '));
    EXPECT_FALSE(f->clbGrupos->isEnabled());
    f->chkAgrupar->setChecked(true);
    f->clbGrupos->item(1)->setCheckState(Qt::Checked);
    f->clbTipo->item(0)->setCheckState(Qt::Checked);
    f->clbTipo->item(8)->setCheckState(Qt::Checked);
    f->chkLocal->setChecked(true);
    QTest::keyClicks(f->edtLocal, QStringLiteral("a0"));
    f->rgOrdem[3]->setChecked(true);
    const TParametros p = f->Parametros();
    EXPECT_EQ(p.Tipos, (QStringList{QStringLiteral("1"), QStringLiteral("P")}));
    EXPECT_EQ(p.Grupos, QList<int>{3});
    EXPECT_TRUE(p.Agrupar);
    EXPECT_EQ(p.Local, QStringLiteral("A0"));
    EXPECT_EQ(p.Ordem, TqrListagemInventarioQuantitativo::oLocalizacao);
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelInventarioQuantitativo"));

    QStringList textos;
    QRSetPreviewInterface([&](TQuickRep& R, bool) { textos << Pdf(R); });
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    QRSetPreviewInterface(nullptr);
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("FIXADORES"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("0003 BUCHA"))) << textos[0].toStdString();
    EXPECT_FALSE(textos[0].contains(QStringLiteral("PORCA"))) << textos[0].toStdString();
    EXPECT_TRUE(f->isVisible());
}

}  // namespace
