// The result-centre roles: a section lists its roles with the accounts that
// fill them; a typed code is checked against the other rows, the chart and
// the other roles; saving moves a role from account to account.
#include "BancoContabilTelas.h"

#include <fmConfigContasContabeis.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmConfigContasContabeis_impl {

const QString Caixa = QStringLiteral("{64D8FDA5-F64A-45B5-8182-AC00FD6325EC}");

class TConfigContasContabeisTest : public TBancoContabilTelas {
protected:
    TfrmConfigContasContabeis* AbrirSecao(const QString& Secao) {
        auto* f = Abrir<TfrmConfigContasContabeis>();
        const auto achados = f->tvCentrosResultados->findItems(Secao, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(achados.size(), 1);
        f->tvCentrosResultados->setCurrentItem(achados.value(0));
        return f;
    }
    // The grid as "role|code|name" rows.
    static QStringList Linhas(const TfrmConfigContasContabeis& F) {
        QStringList l;
        const QTableWidget& g = *F.dbgContasContabeis;
        for (int i = 0; i < g.rowCount(); ++i)
            l << g.item(i, 0)->text() + u'|' + g.item(i, 1)->text() + u'|' + g.item(i, 2)->text();
        return l;
    }
    QString Titulares() {
        QStringList l;
        for (const fb::Row& r :
             Consultar(QStringLiteral("select codigo, uid from contas_contabeis where uid is not null order by codigo")))
            l << r[0].toString() + u'=' + r[1].toString();
        return l.join(u';');
    }
};

}  // namespace tst_fmConfigContasContabeis_impl

using namespace tst_fmConfigContasContabeis_impl;

TEST_F(TConfigContasContabeisTest, OpensOnTheFirstSectionAndRootsLoadNothing) {
    auto* f = Abrir<TfrmConfigContasContabeis>();
    EXPECT_EQ(f->SecaoAtual(), QStringLiteral("Receita Operacional Bruta"));
    EXPECT_EQ(Linhas(*f), (QStringList{"Receita de vendas de Produtos||", "Receita de vendas de Mercadorias||",
                                       "Receita de vendas de Serviços||"}));
    f->tvCentrosResultados->setCurrentItem(f->tvCentrosResultados->topLevelItem(1));
    EXPECT_EQ(f->SecaoAtual(), QStringLiteral("Receita Operacional Bruta"));
    EXPECT_EQ(Linhas(*f).size(), 3);
}

// Each refused code leaves the row empty, with the reason.
TEST_F(TConfigContasContabeisTest, TypedCodesAreCheckedAgainstRowsChartAndRoles) {
    Executar(QStringLiteral("update contas_contabeis set uid = :u where codigo = '1.1.2'"), {{QStringLiteral("u"), Caixa}});
    auto* f = AbrirSecao(QStringLiteral("Disponibilidades"));
    EXPECT_EQ(Linhas(*f), (QStringList{"Caixa|1.1.2|BANCO", "Bancos||"}));
    QTableWidget& g = *f->dbgContasContabeis;
    const struct {
        const char* Codigo;
        const char* Mensagem;  // empty: accepted
        const char* Nome;
    } casos[] = {
        {"9.9", "Centro de Resultado inexistente", ""},
        {"1.1.2", "O Centro de Resultado já possui espécie", ""},
        {"1.1.1", "", "CAIXA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Caixas.Limpar();
        g.item(1, 1)->setText(QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(g.item(1, 2)->text(), QString::fromLatin1(c.Nome));
    }
    // The bank of the other section holds cash: typed for "Bancos" it is refused.
    Executar(QStringLiteral("update contas_contabeis set uid = null"));
    Executar(QStringLiteral("update contas_contabeis set uid = :u where codigo = '3.1'"), {{QStringLiteral("u"), Caixa}});
    Caixas.Limpar();
    g.item(1, 1)->setText(QStringLiteral("3.1"));
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Esta espécie já possui Centro de Resultado"));
    EXPECT_EQ(g.item(1, 1)->text(), QString());
    FotografarWidget(*f, QStringLiteral("fmConfigContasContabeis"));
}

TEST_F(TConfigContasContabeisTest, SavingMovesTheRoleAndCancelDropsEdits) {
    Executar(QStringLiteral("update contas_contabeis set uid = :u where codigo = '1.1.2'"), {{QStringLiteral("u"), Caixa}});
    auto* f = AbrirSecao(QStringLiteral("Disponibilidades"));
    QTableWidget& g = *f->dbgContasContabeis;
    g.item(0, 1)->setText(QStringLiteral("1.1.1"));
    QTest::mouseClick(f->btnCancelar, Qt::LeftButton);
    EXPECT_EQ(Linhas(*f), (QStringList{"Caixa|1.1.2|BANCO", "Bancos||"}));

    // The bank's account is free for "Bancos" only once cash has left it.
    g.item(0, 1)->setText(QStringLiteral("1.1.1"));
    Caixas.Limpar();
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Salvo com sucesso"));
    EXPECT_EQ(Titulares(), QStringLiteral("1.1.1=") + Caixa) << "the old holder is freed";
    g.item(1, 1)->setText(QStringLiteral("1.1.2"));
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Titulares(), QStringLiteral("1.1.1=%1;1.1.2={0E631743-FE04-464E-9189-E5FE9A8D4E5E}").arg(Caixa));
    EXPECT_EQ(Linhas(*f), (QStringList{"Caixa|1.1.1|CAIXA", "Bancos|1.1.2|BANCO"}));

    g.item(1, 1)->setText(QString());
    QTest::mouseClick(f->btnSalvar, Qt::LeftButton);
    EXPECT_EQ(Titulares(), QStringLiteral("1.1.1=") + Caixa) << "a cleared role frees its account";
}
