// The production reports from their dialogs over the finished orders and
// losses of March 2026 (OrdensFinalizadas.h), previewed as PDF and read
// back: the groups, sums and totals the hand count gives, both layouts of
// the losses, and the dialogs' refusals, which run no report.
#include "TelasProducao.h"
#include "../../qd_producao/tests_sem_tela/OrdensFinalizadas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <fmDlgParamRelProducao.h>
#include <frPeriodo.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_repRelatoriosProducao_impl {

class TRelatoriosProducaoTest : public TOrdensFinalizadas<TTelasProducao> {
protected:
    TRelatoriosProducaoTest() { Gravar(); }
    static void Periodo(TfrmDlgCustomParamRelProducao& D, const QDate& Inicio, const QDate& Fim) {
        D.fmePeriodo1->SetDataInicial(QVariant::fromValue(FromQDate(Inicio)));
        D.fmePeriodo1->SetDataFinal(QVariant::fromValue(FromQDate(Fim)));
    }
    static void Ok(QWidget& D) { D.findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); }
    // The PDF's lines, spaces squeezed.
    QStringList Linhas(int Relatorio) const {
        QStringList r;
        for (const QString& l : Previstos.value(Relatorio).split(u'\n'))
            if (const QString s = l.simplified(); !s.isEmpty()) r << s;
        return r;
    }
    static bool Tem(const QStringList& Linhas, const QString& Texto) {
        return std::any_of(Linhas.begin(), Linhas.end(), [&](const QString& l) { return l.contains(Texto); });
    }
};

TEST_F(TRelatoriosProducaoTest, ProductionByProductWithSubtotalAndTotal) {
    TFormPtr<TfrmDlgParamRelProducaoPorProduto> d(TForm::Create<TfrmDlgParamRelProducaoPorProduto>());
    Periodo(*d, Marco1, Marco31);
    Ok(*d);
    ASSERT_EQ(Previstos.size(), 1) << Caixas.Ultima().Texto.toStdString();
    const QStringList l = Linhas(0);
    EXPECT_TRUE(Tem(l, QStringLiteral("RELATORIO DE PRODUÇÃO POR PRODUTO")));
    EXPECT_TRUE(Tem(l, QStringLiteral("Período de 01/03/2026 a 31/03/2026")));
    EXPECT_TRUE(Tem(l, QStringLiteral("Produto: 1000")));
    // Order 2 made nothing and costs nothing; order 1, finished in the
    // period's last second, made 10 at 8,00.
    EXPECT_TRUE(Tem(l, QStringLiteral("OP2 02/03/2026 09:00 05/03/2026 17:00 4,00 UN 0,00 UN 4,00 UN 0,00 3 dia(s)")))
        << l.join(u'\n').toStdString();
    EXPECT_TRUE(Tem(l, QStringLiteral("OP1 25/02/2026 08:00 31/03/2026 23:59 10,00 UN 10,00 UN 0,00 UN 80,00")));
    EXPECT_FALSE(Tem(l, QStringLiteral("OP3")));
    EXPECT_FALSE(Tem(l, QStringLiteral("OP4")));
    EXPECT_FALSE(Tem(l, QStringLiteral("OP5")));
    EXPECT_TRUE(Tem(l, QStringLiteral("Sub TOTAL: 14,00 UN 10,00 UN 4,00 UN 80,00")));
    EXPECT_TRUE(Tem(l, QStringLiteral("QTDE OP: 2")));
    EXPECT_TRUE(Tem(l, QStringLiteral("TOTAL: 80,00")));

    // An unknown product is refused and runs nothing; the dialog stays.
    d->edtCodProduto->SetText(QStringLiteral("9999"));
    Ok(*d);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produto não cadastrado"));
    EXPECT_EQ(Previstos.size(), 1);
    EXPECT_EQ(d->edtCodProduto->Text(), QStringLiteral("9999"));
}

TEST_F(TRelatoriosProducaoTest, LossesInBothLayouts) {
    TFormPtr<TfrmDlgParamRelPerdasMateriaPrimaProducao> d(TForm::Create<TfrmDlgParamRelPerdasMateriaPrimaProducao>());
    EXPECT_TRUE(d->rbSintetico->isChecked());
    EXPECT_TRUE(d->rbFinalizacao->isChecked());
    Periodo(*d, Marco1, Marco31);
    Ok(*d);
    d->rbAnalitico->setChecked(true);
    Ok(*d);
    ASSERT_EQ(Previstos.size(), 2) << Caixas.Ultima().Texto.toStdString();
    const QStringList s = Linhas(0);
    EXPECT_TRUE(Tem(s, QStringLiteral("PERDAS DE MATÉRIA-PRIMA DA PRODUÇÃO (SINTÉTICO)")));
    EXPECT_TRUE(Tem(s, QStringLiteral("Período de 01/03/2026 a 31/03/2026 - Considerando a Data de Finalização e o "
                                      "preço de custo")));
    EXPECT_TRUE(Tem(s, QStringLiteral("2001 PRODUTO 2001 UN 4,00 8,00")));
    EXPECT_TRUE(Tem(s, QStringLiteral("2002 PRODUTO 2002 G 200,00 4,00")));
    EXPECT_TRUE(Tem(s, QStringLiteral("2002 PRODUTO 2002 KG 0,50 10,00")));
    EXPECT_TRUE(Tem(s, QStringLiteral("Total 22,00"))) << s.join(u'\n').toStdString();

    const QStringList a = Linhas(1);
    EXPECT_TRUE(Tem(a, QStringLiteral("PERDAS DE MATÉRIA-PRIMA DA PRODUÇÃO (ANALITICO)")));
    EXPECT_TRUE(Tem(a, QStringLiteral("Matéria-prima: 2001 - PRODUTO 2001")));
    EXPECT_TRUE(Tem(a, QStringLiteral("OP1 1000 PRODUTO 1000 UN 3,00 6,00"))) << a.join(u'\n').toStdString();
    EXPECT_TRUE(Tem(a, QStringLiteral("OP2 1000 PRODUTO 1000 UN 1,00 2,00")));
    // Each material's footer sums its own orders only.
    EXPECT_TRUE(Tem(a, QStringLiteral("Total: 4,00 8,00")));
    EXPECT_TRUE(Tem(a, QStringLiteral("Total: 200,50 14,00")));
}

TEST_F(TRelatoriosProducaoTest, LossesDialogRefusals) {
    TFormPtr<TfrmDlgParamRelPerdasMateriaPrimaProducao> d(TForm::Create<TfrmDlgParamRelPerdasMateriaPrimaProducao>());
    const struct {
        QDate Inicio, Fim;
        const char* Produto;
        const char* Mensagem;
    } casos[] = {
        {Marco31, Marco1, "", "Período inválido"},
        {Marco1, Marco31, "8888", "Produto inválido"},
        {QDate(2025, 1, 1), QDate(2025, 1, 31), "", "Não há perdas de Matéria-prima nesse período"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        Periodo(*d, c.Inicio, c.Fim);
        d->edtCodProduto->SetText(QString::fromLatin1(c.Produto));
        Ok(*d);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_TRUE(Previstos.isEmpty());
    }
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelPerdasMateriaPrimaProducao"));

    // F3 in the code opens the product search; given up, the description says so.
    d->show();
    QApplication::setActiveWindow(d.get());
    d->edtCodProduto->setFocus();
    const int antes = Modal.Executados();
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    Word f3 = VK_F3;
    d->FormKeyDown(f3, 0);
    EXPECT_EQ(Modal.Executados() - antes, 1);
    EXPECT_EQ(d->edtDescProduto->Text(), QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
}

}  // namespace tst_repRelatoriosProducao_impl
