// The dot-matrix inventory report and its dialog, over fixture rows: the
// bytes it writes, its filters, and the dialog's preview and print.
#include "../../qd_estoque/tests/BancoInventario.h"

#include <CustomEdit.h>
#include <Cp1252.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgParamRelInventario.h>
#include <uImpressoraRaw.h>
#include <uRelInventarioMatricial.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

class TRelInventarioMatricialTest : public TBancoInventario {
protected:
    // Codes "0001" … of Quantidade products with stock i and purchase price i + 0,25.
    void ProdutosNumerados(int Quantidade) {
        for (int i = 1; i <= Quantidade; ++i)
            NovoProduto(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                        {{QStringLiteral("aunidade"), QStringLiteral("UN")},
                         {QStringLiteral("nestoqatual"), i},
                         {QStringLiteral("nprecocompra"), i + 0.25},
                         {QStringLiteral("nprecovenda"), 2 * i}});
    }
    // The codes of the detail lines, in order.
    static QString Codigos(const QByteArray& Relatorio) {
        static const QRegularExpression detalhe(QStringLiteral("^(\\S{4})\\s{7}"), QRegularExpression::MultilineOption);
        QStringList codigos;
        for (auto it = detalhe.globalMatch(Cp1252::Decode(Relatorio)); it.hasNext();) codigos << it.next().captured(1);
        return codigos.join(u',');
    }
    static QString TotalGeral(const QByteArray& Relatorio) {
        static const QRegularExpression total(QStringLiteral("TOTAL GERAL\\s+(\\S+)"));
        return total.match(Cp1252::Decode(Relatorio)).captured(1);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
};

// Printing pages 2 to 2 writes only page 2 (rows 56 to 60) with the printer's
// sequences, yet the grand total covers every row.
TEST_F(TRelInventarioMatricialTest, PaginaDoisImpressaComTotalDeTodasAsLinhas) {
    ProdutosNumerados(60);
    TCapturaImpressao impressao;
    TFormPtr<TfrmDlgParamRelInventario> f(TForm::Create<TfrmDlgParamRelInventario>());
    QdTeste::Ativar(f.get());
    f->findChild<QRadioButton*>(QStringLiteral("radPaginas"))->click();
    f->findChild<TztEdit*>(QStringLiteral("edtPag_Ini"))->setText(QStringLiteral("2"));
    f->findChild<TztEdit*>(QStringLiteral("edtPag_Fin"))->setText(QStringLiteral("2"));
    f->findChild<QRadioButton*>(QStringLiteral("radImprimir"))->click();
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    ASSERT_EQ(impressao.Jobs().size(), 1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("RelInventarioMatricialPagina2.txt"), impressao.Jobs()[0].Data));
}

// 55 details fill a page: the 56th row starts page 2 and its header.
TEST_F(TRelInventarioMatricialTest, CinquentaECincoDetalhesPorPagina) {
    ProdutosNumerados(56);
    const QByteArray tudo = TRelInventarioMatricial::Gerar({}, 1, 9999, false);
    const QStringList linhas = Cp1252::Decode(tudo).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 72);
    EXPECT_TRUE(linhas[62].startsWith(QStringLiteral("0055 "))) << linhas[62].toStdString();
    EXPECT_EQ(linhas[63], linhas[0]);
    EXPECT_TRUE(linhas[67].endsWith(QStringLiteral("PAG: 0002 |"))) << linhas[67].toStdString();
    EXPECT_TRUE(linhas[71].startsWith(QStringLiteral("0056 "))) << linhas[71].toStdString();
    EXPECT_FALSE(tudo.contains('\x1b'));
    // Σ i × (i + 0,25) for i = 1 … 56
    EXPECT_EQ(TotalGeral(tudo), QStringLiteral("60.515,0000"));
}

// Which products the report lists: the current company's only, inactive
// ones when asked, "A Faturar" sales added to the stock, the ticked types;
// a stored inventory prints its own items.
TEST_F(TRelInventarioMatricialTest, FiltrosDaPosicaoEDoInventario) {
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Tipo;
        double Atual, Reservado;
        const char* Inativo;
    } produtos[] = {{"0001", "PREGO", "1", 5, 0, "F"},      {"0002", "ARRUELA", "4", 0, 2, "F"},
                    {"0003", "BROCA", "1", 0, 0, "F"},      {"0004", "LIXA", "1", 3, 0, "T"},
                    {"0005", "FURADEIRA", "5", -2, 0, "F"}};
    for (const auto& p : produtos)
        NovoProduto(QString::fromLatin1(p.Codigo), {{QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                                                    {QStringLiteral("tipoproduto"), QLatin1String(p.Tipo)},
                                                    {QStringLiteral("nestoqatual"), p.Atual},
                                                    {QStringLiteral("nestoqreserv"), p.Reservado},
                                                    {QStringLiteral("linativo"), QLatin1String(p.Inativo)}});
    // The same code in the other company is another product.
    NovoProduto(QStringLiteral("0003"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("nestoqatual"), 9}});
    NovaFormaPgto(1, QStringLiteral("AF"), QStringLiteral("F"));
    NovaFormaPgto(2, QStringLiteral("DI"), QStringLiteral("D"));
    NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("AF"), QStringLiteral("0003"), 3);
    NovoPedido(QStringLiteral("V"), QStringLiteral("C"), QStringLiteral("AF"), QStringLiteral("0001"), 7);
    NovoPedido(QStringLiteral("V"), QStringLiteral("A"), QStringLiteral("DI"), QStringLiteral("0001"), 11);
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values "
                            "(5, '1', 'BALANCO', '2026-11-30')"));
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values "
                            "(6, '2', 'OUTRA LOJA', '2026-11-30')"));
    for (const char* codigo : {"0002", "0004"})
        Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant) "
                                "values (5, '1', :p, 4)"),
                 {{QStringLiteral("p"), QLatin1String(codigo)}});

    TParamRelInventario aFaturar;
    aFaturar.IncluirAFaturar = true;
    TParamRelInventario inativos;
    inativos.IncluirInativos = true;
    TParamRelInventario consumo;
    consumo.Tipos = {QStringLiteral("4"), QStringLiteral("5")};
    TParamRelInventario porDescricao;
    porDescricao.OrdemDescricao = true;
    TParamRelInventario inventario;
    inventario.InventarioId = 5;
    TParamRelInventario inventarioConsumo = inventario;
    inventarioConsumo.Tipos = {QStringLiteral("4")};
    TParamRelInventario outraEmpresa;
    outraEmpresa.InventarioId = 6;
    const struct {
        const char* Caso;
        TParamRelInventario Parametros;
        const char* Codigos;
        const char* Total;
    } casos[] = {
        {"position", {}, "0001,0002,0005", "0,0000"},
        {"a faturar", aFaturar, "0001,0002,0003,0005", "0,0000"},
        {"inactive", inativos, "0001,0002,0004,0005", "0,0000"},
        {"types", consumo, "0002,0005", "0,0000"},
        {"by description", porDescricao, "0002,0005,0001", "0,0000"},
        {"inventory", inventario, "0002,0004", "0,0000"},
        {"inventory types", inventarioConsumo, "0002", "0,0000"},
        {"other company", outraEmpresa, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QByteArray r = TRelInventarioMatricial::Gerar(c.Parametros, 1, 9999, false);
        EXPECT_EQ(Codigos(r), QLatin1String(c.Codigos));
        EXPECT_EQ(TotalGeral(r), QLatin1String(c.Total));
    }
    const QString linha = Cp1252::Decode(TRelInventarioMatricial::Gerar(aFaturar, 1, 9999, false))
                              .split(QStringLiteral("\r\n"))
                              .filter(QRegularExpression(QStringLiteral("^0003 ")))
                              .value(0);
    EXPECT_TRUE(linha.contains(QStringLiteral(" 3,000 "))) << linha.toStdString();
}

// Leaving the code names the inventory and enables the stock-position
// choices for code 0 only; without rows Ok tells so; the preview shows the
// temporary file, which is gone afterwards.
TEST_F(TRelInventarioMatricialTest, DialogoNomeiaOInventarioEVisualiza) {
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values "
                            "(5, '1', 'BALANCO ANUAL', '2026-11-30')"));
    TFormPtr<TfrmDlgParamRelInventario> f(TForm::Create<TfrmDlgParamRelInventario>());
    QdTeste::Ativar(f.get());
    EXPECT_EQ(f->edtInventario->text(), QStringLiteral("00000"));
    const struct {
        int Codigo;
        const char* Descricao;
        bool PosicaoAtual;
    } casos[] = {{5, "BALANCO ANUAL", false}, {77, "INVENTARIO NÃO CADASTRADO", false},
                 {0, "POSIÇÃO ATUAL DO ESTOQUE", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        f->edtInventario->SetAsInteger(c.Codigo);
        f->edtInventarioExit();
        EXPECT_EQ(f->edtDescricao->text(), QString::fromUtf8(c.Descricao));
        EXPECT_EQ(f->chkAFaturar->isEnabled(), c.PosicaoAtual);
        EXPECT_EQ(f->chkInativos->isEnabled(), c.PosicaoAtual);
        EXPECT_EQ(f->clbTipo->isEnabled(), c.PosicaoAtual);
    }
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelInventario"));

    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não há dados a imprimir"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Imprimindo..."));

    ProdutosNumerados(2);
    QString arquivo;
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([&](TForm& Visualizador) {
        arquivo = Visualizador.windowTitle();
        return int(mrOk);
    });
    f->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(modais.Executados(), 1);
    static const QRegularExpression temporario(QStringLiteral("(/\\S*scr\\w+)"));
    const QString caminho = temporario.match(arquivo).captured(1);
    EXPECT_FALSE(caminho.isEmpty()) << arquivo.toStdString();
    EXPECT_FALSE(QFileInfo::exists(caminho));
}

}  // namespace
