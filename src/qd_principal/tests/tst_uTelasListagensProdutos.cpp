// The product listings opened from their hub actions on the demo database:
// the goods without sales of demo 303, the similar products, the dot-matrix
// quantitative listing in the viewer and the product groups; the figures
// printed against plain queries over company '1'.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <fmDlgParamRelComprasVendas.h>
#include <fmDlgParamRelQuantProd.h>

#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>

namespace tst_uTelasListagensProdutos_impl {

class TListagensProdutosDemoTest : public TRelatoriosDemoTest {
protected:
    // Runs Acao; its dialog (when it has one) gets Preparar and Ok once, a
    // text listing's viewer is read. The one text printed.
    QString Texto(const char* Acao, const QString& Nome, const std::function<void(TForm&)>& Preparar, bool Visor) {
        FNome = Nome;
        Textos.clear();
        if (Preparar)
            FModal.Esperar([&](TForm& f) {
                Preparar(f);
                FotografarWidget(f, QStringLiteral("hub_") + Nome);
                f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                return int(mrCancel);
            });
        if (Visor)
            FModal.Esperar([&](TForm& f) {
                Textos << f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
                FotografarWidget(f, QStringLiteral("hub_") + Nome + QStringLiteral("_texto"));
                return int(mrOk);
            });
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        EXPECT_EQ(Textos.size(), 1);
        return Textos.value(0);
    }
    double Numero(const QString& Sql, const fb::ParamValues& Parametros = {}) {
        return Consultar(Sql, Parametros).value(0).value(0).toDouble();
    }
    static QString Dinheiro(double V) { return FormatFloat(QStringLiteral("##,###,##0.00"), V); }
};

}  // namespace tst_uTelasListagensProdutos_impl

using namespace tst_uTelasListagensProdutos_impl;

// Thirty days by value: the cord (45 days, 12 × 18,40), the timer with its
// reservation (5 × 52,00) and the conduit never sold at its purchase price;
// the box sold 10 days ago and the branch's cord stay out; the total is the
// plain query's.
TEST_F(TListagensProdutosDemoTest, ProductsWithoutSalesFromTheMenu) {
    // The demo dates its sales back from the day it was made.
    HojeNoDiaDoBanco();
    const QString texto = Texto("actRelProdutosSemSaida", QStringLiteral("produtos_sem_saida"),
                                [](TForm& f) { EXPECT_EQ(f.findChild<QSpinBox*>(QStringLiteral("edtDias"))->value(), 30); },
                                false);
    EXPECT_TRUE(texto.contains(QStringLiteral("PRODUTOS SEM SAIDA A MAIS DE 30 DIA(S)"))) << texto.toStdString();
    // The demo dates its sales back from the day it was made; the report
    // counts from the program's today.
    const QDate hoje = ToQDateTime(Date()).date();
    const auto linha = [&](const char* Codigo, const char* Meio, const char* Fim) {
        const QDate venda = QDate::fromString(
            Consultar(QStringLiteral("select cast(dultimavenda as varchar(10)) from produtos where acodempresa = '1' "
                                     "and acodproduto = :p"),
                      {{QStringLiteral("p"), QLatin1String(Codigo)}})
                .value(0)
                .value(0)
                .toString(),
            Qt::ISODate);
        return QRegularExpression(QLatin1String(Meio) + QStringLiteral("\\s+FORTEX\\s+%1\\s+%2\\s+")
                                                             .arg(venda.toString(QStringLiteral("dd/MM/yy")))
                                                             .arg(venda.daysTo(hoje)) +
                                  QLatin1String(Fim));
    };
    EXPECT_TRUE(texto.contains(linha("303001", "EXTENSAO ELETRICA 5M", "12\\s+UN\\s+18,40\\s+220,80"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(linha("303004", "TIMER DIGITAL DE TOMADA", "5\\s+UN\\s+52,00\\s+260,00")));
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("ELETRODUTO CORRUGADO 3/4\\s+FORTEX\\s+-\\s+-\\s+4\\s+RL\\s+35,00\\s+140,00"))));
    EXPECT_FALSE(texto.contains(QStringLiteral("CAIXA DE PASSAGEM")));
    const double total = Numero(
        QStringLiteral(
        "select cast(sum(cast(coalesce(p.nprecocusto, p.nprecocompra) * (e.nestoqatual + e.nestoqreserv) as "
        "numeric(18,2))) as double precision) from produtos p join produtos_estoque e on (e.acodproduto = "
        "p.acodproduto and e.acodempresa = p.acodempresa) join setores_emp s on (s.id = e.setor_id and s.acodempresa "
        "= e.acodempresa and s.tipo = '01') where p.acodempresa = '1' and p.tipoproduto = '1' and e.nestoqatual + "
        "e.nestoqreserv > 0 and (p.dultimavenda is null or p.dultimavenda <= :d)"),
        {{QStringLiteral("d"), hoje.addDays(-30)}});
    EXPECT_GE(total, 620.80);
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Total:\\s+") + QRegularExpression::escape(Dinheiro(total)))))
        << Dinheiro(total).toStdString();
}

// The cord of demo 303 over its two similar products, the filter line
// naming it.
TEST_F(TListagensProdutosDemoTest, SimilarProductsFromTheMenu) {
    const QString texto = Texto("actRelProdutosSemelhantes", QStringLiteral("produtos_semelhantes"),
                                [](TForm& f) {
                                    auto& d = dynamic_cast<TfrmDlgParamRelProdutosSemelhantes&>(f);
                                    d.Produto.Codigo->SetText(QStringLiteral("EXT-5M"));
                                },
                                false);
    EXPECT_TRUE(texto.contains(QStringLiteral("PRODUTOS SEMELHANTES"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Código do Produto: 303001")));
    for (const char* p : {"EXTENSAO ELETRICA 5M", "CAIXA DE PASSAGEM 4X2", "TIMER DIGITAL DE TOMADA"})
        EXPECT_TRUE(texto.contains(QLatin1String(p))) << p;
}

// Group 5 of the quantitative listing in the viewer: its products and
// totals are the plain query's over the group's active products.
TEST_F(TListagensProdutosDemoTest, QuantitativeListingFromTheMenu) {
    const QString texto = Texto("actRelQuantitativaProdutos", QStringLiteral("relacao_quantitativa"),
                                [](TForm& f) {
                                    auto& d = dynamic_cast<TfrmDlgParamRelQuantProd&>(f);
                                    d.chkClasse->setChecked(true);
                                    for (int i = 0; i < d.ckbClasse->count(); ++i)
                                        if (d.ckbClasse->item(i)->data(Qt::UserRole).toInt() == 5)
                                            d.ckbClasse->item(i)->setCheckState(Qt::Checked);
                                },
                                true);
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACAO QUANTITATIVA DE PRODUTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("EXTENSAO ELETRICA 5M")));
    EXPECT_FALSE(texto.contains(QStringLiteral("TRENA 5M")));
    const auto soma = [this](const char* Expressao) {
        return FormatFloat(QStringLiteral(",0.00"),
                           Numero(QStringLiteral("select cast(sum(%1) as double precision) from produtos where "
                                                 "acodempresa = '1' and linativo = 'F' and aclasse = 5")
                                      .arg(QLatin1String(Expressao))));
    };
    const QString total = QStringLiteral("TOTAL GERAL\\s+%1\\s+%2\\s+%3\\s+%4")
                              .arg(QRegularExpression::escape(soma("nprecocompra * nestoqatual")),
                                   QRegularExpression::escape(soma("nprecocusto * nestoqatual")),
                                   QRegularExpression::escape(soma("nprecovenda * nestoqatual")),
                                   QRegularExpression::escape(soma("nestoqatual")));
    EXPECT_TRUE(texto.contains(QRegularExpression(total))) << total.toStdString() << '\n' << texto.toStdString();
}

// The groups with the number of the company's products in each.
TEST_F(TListagensProdutosDemoTest, ProductGroupsFromTheMenu) {
    const QString texto = Texto("actRelListagemClassesProdutos", QStringLiteral("grupos_produto"), {}, false);
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DOS GRUPOS DE PRODUTO"))) << texto.toStdString();
    const int eletrica = int(Numero(QStringLiteral("select count(*) from produtos where acodempresa = '1' and aclasse = 5")));
    EXPECT_GT(eletrica, 4);
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("005\\s+ELÉTRICA\\s+%1\\s").arg(eletrica))))
        << texto.toStdString();
}
