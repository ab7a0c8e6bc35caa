// The price-label dialog over the catalogue: the active products listed,
// drops only on the barcode column, the model's rows given to its report,
// prices off by the station, and "Cêra" handing over to the wax-ribbon dialog.
#include "BancoCadastrosProdutos.h"

#include <dmEmpresas.h>
#include <fmDlgEtiquetasCera.h>
#include <fmDlgEtiquetasPreco.h>
#include <repEtiquetasDePreco.h>

#include <QdFotos.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QButtonGroup>
#include <QScopeGuard>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgEtiquetasPreco_impl {

class TEtiquetasPrecoTest : public TBancoCadastrosProdutos {
protected:
    TEtiquetasPrecoTest() {
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890001")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MARTELO")},
                                             {QStringLiteral("nprecovenda"), 29.9}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("7890002")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PREGO")},
                                             {QStringLiteral("linativo"), QStringLiteral("T")}});
        FExibir = TfrmDlgEtiquetasPreco::ExibirRelatorio;
        TfrmDlgEtiquetasPreco::ExibirRelatorio = [this](TQuickRep& R, bool Visualizar) {
            auto& r = dynamic_cast<TqrEtiquetasDePrecoLinha&>(R);
            Entradas = r.QRStringsBand1->Items;
            Tipo = typeid(r).name();
            PrecosLigados = r.qrlPreco.first()->Enabled;
            Previa = Visualizar;
        };
    }
    ~TEtiquetasPrecoTest() override { TfrmDlgEtiquetasPreco::ExibirRelatorio = FExibir; }
    TFormPtr<TfrmDlgEtiquetasPreco> Dialogo() {
        return TFormPtr<TfrmDlgEtiquetasPreco>(TForm::Create<TfrmDlgEtiquetasPreco>());
    }

    std::function<void(TQuickRep&, bool)> FExibir;
    QStringList Entradas;
    QString Tipo;
    bool PrecosLigados = true, Previa = false;
};

}  // namespace tst_fmDlgEtiquetasPreco_impl

using namespace tst_fmDlgEtiquetasPreco_impl;

// Each model gives its report the rows it prints, empty cells included: "Normal" and "Simples" rows 1 to 4,
// the tags 1 to 10, "Pequena" 1 to 12 of its twelve rows.
TEST_F(TEtiquetasPrecoTest, ModelsGiveTheirRowsToTheirReports) {
    const struct {
        int Modelo;
        const char* Tipo;
        int Linhas, Entradas;
    } casos[] = {{TfrmDlgEtiquetasPreco::Normal, "TqrEtiquetasDePreco1", 10, 4},
                 {TfrmDlgEtiquetasPreco::Tag, "TqrEtiquetasDePreco2", 10, 10},
                 {TfrmDlgEtiquetasPreco::Simples, "TqrEtiquetasDePreco3", 10, 4},
                 {TfrmDlgEtiquetasPreco::Pequena, "TqrEtiquetasDePrecoPeq", 12, 12}};
    auto d = Dialogo();
    EXPECT_EQ(d->Table1.RecordCount(), 1);  // the inactive product is not offered
    for (int r = 0; r < 10; ++r)
        if (r != 2) d->StringGrid1->item(r, TfrmDlgEtiquetasPreco::ColBarras)->setText(QStringLiteral("78900%1").arg(r));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        d->rgpModelo->button(c.Modelo)->click();
        ASSERT_EQ(d->StringGrid1->rowCount(), c.Linhas);
        EXPECT_EQ(d->StringGrid1->item(c.Linhas - 1, 0)->text(), QString::number(c.Linhas));
        d->btnImprimirClick();
        EXPECT_TRUE(Tipo.contains(QLatin1String(c.Tipo))) << Tipo.toStdString();
        ASSERT_EQ(Entradas.size(), c.Entradas);
        EXPECT_EQ(Entradas[0], QStringLiteral("789000"));
        EXPECT_EQ(Entradas[2], QString());
        EXPECT_EQ(Entradas[3], QStringLiteral("789003"));
        EXPECT_TRUE(PrecosLigados);
        EXPECT_TRUE(Previa);
    }
    // Cells typed keep their place through the model changes; "Limpar" empties them.
    EXPECT_EQ(d->StringGrid1->item(9, 1)->text(), QStringLiteral("789009"));
    EXPECT_TRUE(d->StringGrid1->item(11, 1)->text().isEmpty());
    d->btnLimparClick();
    EXPECT_TRUE(d->StringGrid1->item(0, 1)->text().isEmpty());
}

TEST_F(TEtiquetasPrecoTest, PricesOffByTheStation) {
    QdTeste::GravarArquivo(ArquivoConfig, "[Miscelaneas]\r\nImprimePrecoEtiqueta=0\r\n"
                                          "[ImpressoraEtiquetaCodBarra]\r\nPreVisualizar=0\r\n");
    LiberarLocalConfig();
    auto d = Dialogo();
    d->btnImprimirClick();
    EXPECT_FALSE(PrecosLigados);
    EXPECT_FALSE(Previa);
}

// Company 2's active products (one of them of company 1's code 0001) are not
// in company 1's list, nor company 1's in company 2's.
TEST_F(TEtiquetasPrecoTest, ListsTheCurrentCompanysProductsOnly) {
    Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial) values ('2', 'LOJA DOIS LTDA')"));
    for (const char* p : {"0001", "0003"})
        NovoProduto(QLatin1String(p), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                       {QStringLiteral("adescricao"), QStringLiteral("SERROTE ") + QLatin1String(p)}},
                    {});
    TEmpresas empresa2;
    ASSERT_TRUE(empresa2.FindByKey(QStringLiteral("2")));
    TEmpresas* anterior = EmpresaAtual;
    const auto restaurar = qScopeGuard([&] { EmpresaAtual = anterior; });
    const struct {
        TEmpresas* Empresa;
        const char* Lista;
    } casos[] = {{anterior, "MARTELO"}, {&empresa2, "SERROTE 0001;SERROTE 0003"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lista);
        EmpresaAtual = c.Empresa;
        auto d = Dialogo();
        QStringList lista;
        for (d->Table1.First(); !d->Table1.Eof(); d->Table1.Next())
            lista << d->Table1.FieldByName(QStringLiteral("adescricao")).AsString().trimmed();
        EXPECT_EQ(lista.join(u';'), QLatin1String(c.Lista));
    }
}

// The product grid's current row drops its barcode only over column 1 of an existing row, and only from a grid.
TEST_F(TEtiquetasPrecoTest, DropsOnlyOnTheBarcodeColumn) {
    auto d = Dialogo();
    d->resize(900, 560);
    d->Show();
    QApplication::processEvents();
    const QRect coluna0 = d->StringGrid1->visualRect(d->StringGrid1->model()->index(1, 0));
    const QRect coluna1 = d->StringGrid1->visualRect(d->StringGrid1->model()->index(1, 1));
    EXPECT_FALSE(d->AceitaSoltar(d->DBGrid1, coluna0.center()));
    EXPECT_FALSE(d->AceitaSoltar(d->StringGrid1, coluna1.center()));
    EXPECT_FALSE(d->AceitaSoltar(d->DBGrid1, QPoint(5, d->StringGrid1->viewport()->height() + 40)));
    d->Soltar(d->DBGrid1, coluna0.center());
    EXPECT_TRUE(d->StringGrid1->item(1, 0)->text() == u"2");
    d->Soltar(d->DBGrid1, coluna1.center());
    EXPECT_EQ(d->StringGrid1->item(1, 1)->text(), QStringLiteral("7890001"));
    FotografarWidget(*d, QStringLiteral("fmDlgEtiquetasPreco"));
}

// "Cêra" opens the wax-ribbon dialog as a window of its own; this one stays open.
TEST_F(TEtiquetasPrecoTest, CeraOpensTheWaxRibbonDialog) {
    auto d = Dialogo();
    d->rgpModelo->button(TfrmDlgEtiquetasPreco::Cera)->click();
    d->btnImprimirClick();
    TfrmDlgEtiquetasCera* cera = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TfrmDlgEtiquetasCera*>(w)) cera = c;
    ASSERT_NE(cera, nullptr);
    EXPECT_TRUE(cera->isVisible());
    EXPECT_TRUE(cera->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(Tipo.isEmpty());
    cera->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
