// The demo factory's production orders, as the owner reaches them: the demo
// ships the factories' personalisation, so after a plain logon the
// "Produção" menu shows, and its "Consulta Avançada de Ordem de Produção"
// lists the six orders of the demo. An owner who wants another one types the
// personalisation code on the logon dialog, releases it as the supervisor
// and chooses it; the menu then follows his choice.
#include "FluxoPrograma.h"

#include <SenhaForm.h>
#include <dmConAvanOrdemProducaoModel.h>
#include <fmConAvanOrdemProducao.h>
#include <fmDlgEscolhaCliente.h>
#include <uPersonalizacao.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QMenu>

namespace tst_FluxoProducao_impl {

class TFluxoProducao : public TFluxoPrograma {
protected:
    TFluxoProducao() : TFluxoPrograma("producao") {}

    // The logon with the personalisation changed to Personalizacao first,
    // as the README tells the owner.
    bool EntrarPersonalizado(int Personalizacao) {
        return Entrar(QStringLiteral("0"), QStringList{QStringLiteral("admin")}, [&](TForm& Logon) {
            QdTeste::TModalRoteirizado dialogos;
            dialogos.Esperar([&](TForm& F) {
                auto* s = dynamic_cast<TfrmSenha*>(&F);
                if (!s) return int(mrCancel);
                Escolher(s->cboUsuarios, QStringLiteral("ADMINISTRADOR"));
                Digitar(s->edtSenha, QStringLiteral("admin"));
                Passo(QStringLiteral("liberacao"), F);
                QTest::mouseClick(s->btnOk, Qt::LeftButton);
                return int(F.ModalResult());
            });
            dialogos.Esperar([&](TForm& F) {
                auto* e = dynamic_cast<TfrmDlgEscolhaCliente*>(&F);
                if (!e) return int(mrCancel);
                Escolher(e->cboCliente, NomePersonalizacao(Personalizacao));
                Passo(QStringLiteral("personalizacao"), F);
                QTest::mouseClick(F.findChild<QWidget*>(QStringLiteral("btnOk")), Qt::LeftButton);
                return int(F.ModalResult());
            });
            QdTeste::Ativar(&Logon);
            QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : &Logon;
            QTest::keyClicks(foco, QStringLiteral("plumQX"));
            EXPECT_EQ(dialogos.Executados(), 2);
        });
    }
    // The entry of the named menu with that caption, as the user finds it
    // there; null when the menu or the entry is not shown.
    QAction* Entrada(const char* Menu, const QString& Item) {
        QAction* menu = Janela->ItemMenu(QLatin1String(Menu));
        if (!menu || !menu->isVisible() || !menu->menu()) return nullptr;
        for (QAction* a : menu->menu()->actions())
            if (a->isVisible() && a->text().remove(u'&') == Item) return a;
        return nullptr;
    }
};

}  // namespace tst_FluxoProducao_impl

using namespace tst_FluxoProducao_impl;

TEST_F(TFluxoProducao, TheOwnersPersonalisationShowsTheDemosSixProductionOrders) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    EXPECT_EQ(Linhas(QStringLiteral("select cod_cliente from tabparam where acodempresa = '1'")), QStringLiteral("4"));
    QAction* consulta = Entrada("mnuProducao", QString::fromUtf8("Consulta Avançada de Ordem de Produção"));
    ASSERT_TRUE(consulta);
    ASSERT_TRUE(consulta->isEnabled());
    consulta->trigger();
    QCoreApplication::processEvents();
    TfrmConAvanOrdemProducao* tela = nullptr;
    for (QMdiSubWindow* s : Janela->MDIClient()->subWindowList())
        if (auto* t = dynamic_cast<TfrmConAvanOrdemProducao*>(s->widget())) tela = t;
    ASSERT_TRUE(tela);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("consulta"));

    // Every order, whatever its dates: the period unticked.
    if (tela->chkPeriodo->isChecked())
        QTest::mouseClick(tela->chkPeriodo, Qt::LeftButton, {}, QPoint(6, tela->chkPeriodo->height() / 2));
    EXPECT_FALSE(tela->chkPeriodo->isChecked());
    Clicar(tela->btnPesquisar);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // The six orders of the demo factory, each with its requisition (the
    // orders the production reports add have none and are not listed).
    const QString ordens = Linhas(QStringLiteral("select o.cod_ordem from pcp_ordem o where o.acodempresa = '1' and "
                                                 "exists (select 1 from pcp_requisicoes r where r.id = "
                                                 "o.requisicao_id) order by o.cod_ordem"));
    EXPECT_EQ(ordens, QStringLiteral("1;2;3;4;5;6"));
    QStringList listadas;
    TDataSet& dados = tela->Model().GetDados();
    for (dados.First(); !dados.Eof(); dados.Next())
        listadas << dados.FieldByName(QStringLiteral("COD_ORDEM")).AsString().trimmed();
    dados.First();
    EXPECT_EQ(listadas.join(u';'), ordens);
    EXPECT_EQ(tela->edtQtdRegistros->text().toInt(), 6);
    Passo(QStringLiteral("seis_ordens"));
}

TEST_F(TFluxoProducao, TheOwnerChoosingAnotherPersonalisationHidesProduction) {
    ASSERT_TRUE(EntrarPersonalizado(5));
    EXPECT_EQ(Linhas(QStringLiteral("select cod_cliente from tabparam where acodempresa = '1'")), QStringLiteral("5"));
    EXPECT_EQ(Entrada("mnuProducao", QString::fromUtf8("Consulta Avançada de Ordem de Produção")), nullptr);
    Passo(QStringLiteral("sem_producao"));
}
