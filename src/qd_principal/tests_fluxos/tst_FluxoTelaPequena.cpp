// The day's windows on the smallest screen a shop has: 1366×768 with a task
// bar (1366×728 left) and the main window's own title bar above its menus.
// Every screen opens wholly inside the main area, no scroll bar; every dialog
// fits the screen and shows its title whole, the settlement and payment
// dialogs of the consoles too.
#include "FluxoPrograma.h"

#include <fmConPagamentos.h>
#include <fmConRecebimentos.h>
#include <fmDlgPropPagamento.h>
#include <fmDlgPropRecebimento.h>
#include <fmDlgSenhaCertificado.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <QTest>

namespace tst_FluxoTelaPequena_impl {

// What is left of 1366×768 under a task bar, and a window manager's title bar.
constexpr int LarguraDisponivel = 1366;
constexpr int AlturaDisponivel = 728;
constexpr int BarraDeTitulo = 30;
// The frame's buttons (close, maximise, minimise) and icon beside a title.
constexpr int BotoesDaMoldura = 120;

class TFluxoTelaPequenaTest : public TFluxoPrograma {
public:
    TFluxoTelaPequenaTest() : TFluxoPrograma("tela_pequena") {}

    void JanelaNaTelaPequena() {
        Janela->resize(LarguraDisponivel, AlturaDisponivel - BarraDeTitulo);
        QCoreApplication::processEvents();
    }

    // The dialog in front fits the screen left and shows its title whole.
    static void DialogoCabe(const TForm& F) {
        const QString titulo = F.windowTitle();
        const int precisa = QFontMetrics(QApplication::font()).horizontalAdvance(titulo) + BotoesDaMoldura;
        EXPECT_GE(F.width(), precisa) << titulo.toStdString() << " cuts its title";
        EXPECT_LE(F.width(), LarguraDisponivel) << titulo.toStdString();
        EXPECT_LE(F.height(), AlturaDisponivel - BarraDeTitulo) << titulo.toStdString();
    }
};

TEST_F(TFluxoTelaPequenaTest, EveryScreenOfTheDayOpensInsideTheMainArea) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    JanelaNaTelaPequena();
    QMdiArea* area = Janela->MDIClient();
    for (const char* acao : {"actEmiNFeVendaSemPedido", "actAbrirLanContasReceber", "actAbrirLanDevolucaoVenda",
                             "actAbrirLanNFeEntCompra", "actAbrirConContasReceber", "actAbrirConContasPagar"}) {
        SCOPED_TRACE(acao);
        TForm* tela = Abrir<TForm>(acao);
        ASSERT_TRUE(tela);
        QCoreApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        ASSERT_TRUE(sub);
        Passo(QString::fromLatin1(acao), *sub);
        const QRect moldura = sub->geometry();
        const QSize livre = area->viewport()->size();
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << moldura.height() << " high in " << livre.height();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << moldura.width() << " wide in " << livre.width();
        EXPECT_GE(moldura.left(), 0);
        EXPECT_GE(moldura.top(), 0);
        EXPECT_LE(moldura.right() + 1, livre.width()) << "opens at x=" << moldura.left();
        EXPECT_LE(moldura.bottom() + 1, livre.height()) << "opens at y=" << moldura.top();
        // Nothing the screen shows is cut at the right of its frame.
        for (QAbstractScrollArea* grade : tela->findChildren<QAbstractScrollArea*>())
            if (grade->isVisibleTo(tela))
                EXPECT_LE(grade->mapTo(tela, QPoint(grade->width(), 0)).x(), tela->width())
                    << grade->objectName().toStdString() << " is cut at the right";
        sub->close();
        QTest::qWait(20);
    }
}

// The lists a screen fills as the user works show every column without
// sideways scrolling at 1366×768.
TEST_F(TFluxoTelaPequenaTest, TheSessionsListsShowTheirColumnsWhole) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    JanelaNaTelaPequena();
    struct TCaso {
        const char* Acao;
        const char* Lista;
    };
    for (const TCaso& caso : {TCaso{"actAbrirLanContasReceber", "lvwTitulos"}, TCaso{"actAbrirLanContasPagar", "lvwTitulos"}}) {
        SCOPED_TRACE(caso.Acao);
        TForm* tela = Abrir<TForm>(caso.Acao);
        ASSERT_TRUE(tela);
        QCoreApplication::processEvents();
        auto* lista = Campo<QTreeView>(tela, caso.Lista);
        ASSERT_TRUE(lista);
        int colunas = 0;
        for (int c = 0; c < lista->header()->count(); ++c)
            if (!lista->header()->isSectionHidden(c)) colunas += lista->header()->sectionSize(c);
        EXPECT_LE(colunas, lista->viewport()->width()) << "columns of " << colunas << " px in " << lista->viewport()->width();
        EXPECT_FALSE(lista->horizontalScrollBar()->isVisible());
        auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
        ASSERT_TRUE(sub);
        EXPECT_LE(sub->geometry().right() + 1, Janela->MDIClient()->viewport()->width());
        Passo(QString::fromLatin1(caso.Acao) + QStringLiteral("_lista"), *sub);
        sub->close();
        QTest::qWait(20);
    }
}

TEST_F(TFluxoTelaPequenaTest, EveryDialogOfTheDayShowsItsTitleWhole) {
    {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            DialogoCabe(F);
            return int(mrCancel);
        });
        EXPECT_FALSE(FDm->ExibirLogon());
        EXPECT_EQ(modal.Executados(), 1);
    }
    {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            DialogoCabe(F);
            return int(mrCancel);
        });
        QString senha;
        EXPECT_FALSE(TfrmDlgSenhaCertificado::Pedir(QStringLiteral("5EFA2F"), senha));
        EXPECT_EQ(modal.Executados(), 1);
    }
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    JanelaNaTelaPequena();
    for (const char* acao : {"actAbrirLeituraArqRetornoBanco", "actAbrirGerarSpedSintegra", "actRelApuracaoICMS"}) {
        SCOPED_TRACE(acao);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            DialogoCabe(F);
            return int(mrCancel);
        });
        MainFormController->Acao(QString::fromLatin1(acao))->Execute();
        EXPECT_EQ(modal.Executados(), 1);
    }
    // The settlement of a receivable and the payment of a bill, opened from
    // their consoles' rows.
    {
        SCOPED_TRACE("receber");
        auto* console = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
        ASSERT_TRUE(console);
        SoPeloDocumento({console->chkDataIni, console->chkDataFin}, console->chkDocumento);
        Escolher(console->cboTipoDocumento, console->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
        Digitar(console->edtDocAPesq, QStringLiteral("000102"));
        Clicar(console->btnPesquisar);
        ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            EXPECT_TRUE(dynamic_cast<TfrmDlgPropRecebimento*>(&F));
            DialogoCabe(F);
            return int(mrCancel);
        });
        AbrirTitulo(console->dbgResultados);
        EXPECT_EQ(modal.Executados(), 1);
    }
    {
        SCOPED_TRACE("pagar");
        auto* console = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
        ASSERT_TRUE(console);
        SoPeloDocumento({console->chkDataIni, console->chkDataFin, console->chkStatus}, console->chkDocumento);
        Digitar(console->edtDocAPesq, QStringLiteral("60445"));
        Clicar(console->btnPesquisar);
        ASSERT_EQ(console->ztQuery1.RecordCount(), 1);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            EXPECT_TRUE(dynamic_cast<TfrmDlgPropPagamento*>(&F));
            DialogoCabe(F);
            return int(mrCancel);
        });
        AbrirTitulo(console->dbgResultados);
        EXPECT_EQ(modal.Executados(), 1);
    }
}

}  // namespace tst_FluxoTelaPequena_impl
