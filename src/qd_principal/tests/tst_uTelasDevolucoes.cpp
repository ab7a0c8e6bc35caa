// The returns and RMA screens open from their actions on the demo database:
// the RMA registry loads the demo's RMA in each status and its history, the
// reasons' registries show theirs, and the report dialogs open.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QuickRpt.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCadMotivosDevolucoes.h>
#include <fmCadRMA.h>
#include <fmCadRMAMotivos.h>
#include <fmDlgParamRelDevolucoes.h>
#include <fmLanSolicitacaoTroca.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QRegularExpression>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasDevolucoes_impl {

class TTelasDevolucoesTest : public TEstacaoDemo {
protected:
    TTelasDevolucoesTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("relatorio.pdf"));
            Relatorio.ExportToPdf(pdf);
            Textos << QdTeste::TextoDoPdf(pdf);
        });
    }
    // The report of the action's dialog over the whole demo history, as text.
    QString RelatorioDe(const char* Acao) {
        Textos.clear();
        Modal.Esperar([](TForm& Dialogo) {
            auto* periodo = Dialogo.findChild<TfmePeriodo*>();
            periodo->SetDataInicial(QVariant::fromValue(EncodeDate(2000, 1, 1)));
            periodo->SetDataFinal(QVariant::fromValue(EncodeDate(2030, 12, 31)));
            Dialogo.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(mrCancel);
        });
        if (!MainFormController->Acao(QLatin1String(Acao))->Execute() || Textos.size() != 1) return {};
        return Textos[0];
    }
    ~TTelasDevolucoesTest() override {
        QRSetPreviewInterface(nullptr);
        // Deleting a screen may take other top-level widgets with it.
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(QLatin1String("frmCad")) ||
                w->objectName().startsWith(QLatin1String("frmLan")))
                telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
        FDm.reset();
    }
    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }
    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
    QStringList Textos;
};

}  // namespace tst_uTelasDevolucoes_impl

using namespace tst_uTelasDevolucoes_impl;

TEST_F(TTelasDevolucoesTest, ORegistroDeRMAAbreECarregaCadaStatusDaDemo) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadRMA"))->Execute());
    auto* f = Aberta<TfrmCadRMA>("frmCadRMA");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QdTeste::Ativar(f));
    const struct {
        int Numero;
        const char* Status;
    } casos[] = {{1, "Ag. Entrada de Mercadoria"}, {2, "Ag. Envio p/ Fabricante"}, {3, "Ag. Retorno do Fabricante"},
                 {4, "Ag. Entrega ao Cliente"},    {5, "Concluído"},               {6, "Cancelado"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        f->edtNumRMA->setFocus();
        f->edtNumRMA->selectAll();
        QTest::keyClicks(f->edtNumRMA, QString::number(c.Numero));
        QTest::keyClick(f->edtNumRMA, Qt::Key_Tab);
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->edtStatus->text(), QString::fromUtf8(c.Status));
        EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    }
    f->edtNumRMA->setFocus();
    f->edtNumRMA->selectAll();
    QTest::keyClicks(f->edtNumRMA, QStringLiteral("5"));
    QTest::keyClick(f->edtNumRMA, Qt::Key_Tab);
    f->pgcPaginas->setCurrentIndex(2);
    EXPECT_EQ(f->grdHistorico->rowCount(), 2);
    FotografarWidget(*f, QStringLiteral("demo_cad_rma_concluido"));
    // Its description edited and saved: one history line more.
    f->memDescricao->setFocus();
    f->memDescricao->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->memDescricao, QStringLiteral(" - CLIENTE AVISADO"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    f->AtualizarAcoes();
    EXPECT_FALSE(f->actDataSetPost->Enabled()) << "saved: nothing pending";
    f->pgcPaginas->setCurrentIndex(0);
    FotografarWidget(*f, QStringLiteral("demo_cad_rma"));
}

TEST_F(TTelasDevolucoesTest, OsMotivosAbremDasSuasAcoes) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadRMAMotivos"))->Execute());
    auto* m = Aberta<TfrmCadRMAMotivos>("frmCadRMAMotivos");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(QdTeste::Ativar(m));
    m->edtCodigo->setFocus();
    QTest::keyClicks(m->edtCodigo, QStringLiteral("2"));
    QTest::keyClick(m->edtCodigo, Qt::Key_Tab);
    EXPECT_EQ(m->edtDescricao->text(), QStringLiteral("GARANTIA DO FABRICANTE"));
    FotografarWidget(*m, QStringLiteral("demo_cad_rma_motivos"));

    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirCadMotivosDevolucoes"))->Execute());
    auto* d = Aberta<TfrmCadMotivosDevolucoes>("frmCadMotivosDevolucoes");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QdTeste::Ativar(d));
    d->edtCodigo->setFocus();
    QTest::keyClicks(d->edtCodigo, QStringLiteral("01"));
    QTest::keyClick(d->edtCodigo, Qt::Key_Tab);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(d->edtDescricao->text(), QStringLiteral("PRODUTO COM DEFEITO"));
    FotografarWidget(*d, QStringLiteral("demo_cad_motivos_devolucoes"));
}

// Maria's exchange request of the tint, naming her sale, loads with its line.
TEST_F(TTelasDevolucoesTest, ASolicitacaoDeTrocaDaDemoCarrega) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanSolicitacaoTroca"))->Execute());
    auto* f = Aberta<TfrmLanSolicitacaoTroca>("frmLanSolicitacaoTroca");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QdTeste::Ativar(f));
    f->edtNumSolicitacao->setFocus();
    QTest::keyClicks(f->edtNumSolicitacao, QStringLiteral("2351"));
    QTest::keyClick(f->edtNumSolicitacao, Qt::Key_Tab);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(f->cdsItems.RecordCount(), 1);
    FotografarWidget(*f, QStringLiteral("demo_lan_solicitacao_troca"));
}

// Each dialog went through its creation step: the banner names the program
// (a dialog built with a bare new shows an empty one).
TEST_F(TTelasDevolucoesTest, OsDialogosDosRelatoriosAbrem) {
    const char* const acoes[] = {"actRelDevolucoesNoPeriodo", "actRelDevolucoesNoPeriodoPorProduto",
                                 "actRelAcompProdutoEmRMA", "actRelListagemSolicitacaoTroca"};
    for (const char* a : acoes) {
        SCOPED_TRACE(a);
        Modal.Esperar([a](TForm& F) {
            const auto* banner = F.findChild<TztLabel*>(QStringLiteral("lblProductName"));
            EXPECT_TRUE(banner && banner->Caption().startsWith(QStringLiteral("Quindora")));
            FotografarWidget(F, QStringLiteral("demo_") + QLatin1String(a));
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(a))->Execute());
    }
    EXPECT_EQ(Modal.Executados(), 4);
}

// The returns by product over the demo's returns: the grand total is the sum
// of every returned line of the company, net of its discount, and each
// returned product has its own total.
TEST_F(TTelasDevolucoesTest, DevolucoesPorProdutoSomamAsDaDemo) {
    const QString texto = RelatorioDe("actRelDevolucoesNoPeriodoPorProduto");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const double total = Linhas(QStringLiteral(
        "select cast(sum(round(i.nqtde * i.npreco * (100 - coalesce(i.npercdesc, 0)) / 100, 2)) as numeric(18,2)) "
        "from devolucoes d join devolucoes_items i on i.devolucao_id = d.id where d.acodempresa = '1'"))
                             .replace(u',', u'.')
                             .toDouble();
    ASSERT_GT(total, 0);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Total Geral:\\s*([\\d.]+,\\d\\d)")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(m.captured(1).remove(u'.').replace(u',', u'.').toDouble(), total, 0.001) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("Total do Produto:")),
              Linhas(QStringLiteral("select count(distinct i.acodproduto) from devolucoes d join devolucoes_items i "
                                   "on i.devolucao_id = d.id where d.acodempresa = '1'"))
                  .toInt())
        << texto.toStdString();
}

// The RMA follow-up lists each of the company's RMAs once, with its days open
// (the dialog leaves the cancelled ones out unless ticked).
TEST_F(TTelasDevolucoesTest, AcompanhamentoListaCadaRMAUmaVez) {
    const QString texto = RelatorioDe("actRelAcompProdutoEmRMA");
    ASSERT_FALSE(texto.isEmpty()) << Caixas.Ultima().Texto.toStdString();
    const QStringList numeros =
        Linhas(QStringLiteral("select list(numero, '|') from rma where acodempresa = '1' and status <> 'C'")).split(u'|');
    ASSERT_GT(numeros.size(), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Dias"))) << texto.toStdString();
    for (const QString& n : numeros)
        EXPECT_EQ(texto.count(QStringLiteral("%1").arg(n.trimmed().toInt(), 10, 10, QLatin1Char('0'))), 1)
            << n.toStdString() << "\n" << texto.toStdString();
}
