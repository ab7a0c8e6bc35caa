#include <gtest/gtest.h>

#include <QdTelas.h>
#include <QdTesting.h>

#include "Forms.h"
#include "Guard.h"
#include "StdCtrls.h"

#include <System.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tst_Forms_impl {

// A small dialog as the screens build them: two edits, a memo, OK (Default)
// and Cancelar (Cancel), and a third button.
class TfrmTeste : public TForm {
    Q_OBJECT
public:
    explicit TfrmTeste(QWidget* Owner = nullptr) : TForm(Owner) {
        auto* layout = new QVBoxLayout(this);
        edtNome = Novo<QLineEdit>("edtNome");
        edtCidade = Novo<QLineEdit>("edtCidade");
        memObs = Novo<QPlainTextEdit>("memObs");
        btnOk = Novo<TButton>("btnOk");
        btnCancela = Novo<TButton>("btnCancela");
        btnAjuda = Novo<TButton>("btnAjuda");
        for (QWidget* w :
             {static_cast<QWidget*>(edtNome), static_cast<QWidget*>(edtCidade), static_cast<QWidget*>(memObs),
              static_cast<QWidget*>(btnOk), static_cast<QWidget*>(btnCancela), static_cast<QWidget*>(btnAjuda)})
            layout->addWidget(w);
        btnOk->SetCaption(QStringLiteral("OK"));
        btnOk->SetDefault(true);
        btnOk->SetModalResult(mrOk);
        btnCancela->SetCaption(QStringLiteral("Cancelar"));
        btnCancela->SetCancel(true);
        btnCancela->SetModalResult(mrCancel);
        btnAjuda->SetCaption(QStringLiteral("Ajuda"));
        for (TButton* b : {btnOk, btnCancela, btnAjuda})
            QObject::connect(b, &QAbstractButton::clicked, this, [this, b] { Cliques.append(b->objectName()); });
    }

    QLineEdit* edtNome{};
    QLineEdit* edtCidade{};
    QPlainTextEdit* memObs{};
    TButton* btnOk{};
    TButton* btnCancela{};
    TButton* btnAjuda{};
    QStringList Cliques;
    QStringList Eventos;
    QList<Word> TeclasVistas;
    int Ativacoes = 0;
    bool Recusar = false;
    bool EnterComoTab = false;
    bool Maiusculas = false;
    TCloseAction AcaoAoFechar = caHide;
    QString AoCriar;

    void FormKeyDown(Word& Key, TShiftState Shift) override {
        TForm::FormKeyDown(Key, Shift);
        TeclasVistas.append(Key);
        if (EnterComoTab && Key == VK_RETURN) {
            SelectNext(ActiveControl());
            Key = 0;
        }
    }
    void FormKeyPress(QChar& Key) override {
        if (Maiusculas) Key = Key.toUpper();
    }

protected:
    void FormCreate() override { AoCriar = Identificar(); }
    void FormActivate() override { ++Ativacoes; }
    virtual QString Identificar() { return QStringLiteral("TfrmTeste"); }
    void FormCloseQuery(bool& CanClose) override {
        Eventos.append(QStringLiteral("CloseQuery"));
        CanClose = !Recusar;
    }
    void FormClose(TCloseAction& Action) override {
        Eventos.append(QStringLiteral("Close"));
        Action = AcaoAoFechar;
    }

private:
    template <class T>
    T* Novo(const char* Nome) {
        auto* w = new T(this);
        w->setObjectName(QString::fromLatin1(Nome));
        return w;
    }
};

class TfrmDerivado : public TfrmTeste {
    Q_OBJECT
protected:
    QString Identificar() override { return QStringLiteral("TfrmDerivado"); }
};

class TfrmCriacaoFalha : public TForm {
    Q_OBJECT
protected:
    void FormCreate() override { throw Exception(QStringLiteral("Tabela de cidades não encontrada.")); }
};

class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TApplication::Instancia());
        Application->SetTitle(QStringLiteral("Quindora"));
    }
    void TearDown() override {
        Application->SetTitle({});
        Application->OnException = nullptr;
    }
    TFormPtr<TfrmTeste> NovoForm() { return TFormPtr<TfrmTeste>(TForm::Create<TfrmTeste>()); }
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(Forms, CreationStepCallsTheMostDerivedVirtual) {
    TFormPtr<TfrmDerivado> f(TForm::Create<TfrmDerivado>());
    EXPECT_EQ(f->AoCriar, QStringLiteral("TfrmDerivado"));
}

TEST_F(Forms, AnErrorInFormCreateIsShownAndTheFormStillExists) {
    TFormPtr<TfrmCriacaoFalha> f(TForm::Create<TfrmCriacaoFalha>());
    ASSERT_TRUE(f);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Tabela de cidades não encontrada."),
                                                QStringLiteral("Quindora"), MB_OK | MB_ICONERROR}));
}

TEST_F(Forms, ShowModalReturnsTheScriptedResultOfTheLiveForm) {
    QdTeste::TModalRoteirizado modal;
    bool visivel = false;
    modal.Esperar([&](TForm& Form) {
        visivel = Form.isVisible();
        return int(mrYes);
    });
    auto f = NovoForm();
    EXPECT_EQ(f->ShowModal(), mrYes);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(f->ModalResult(), mrYes);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Forms, AButtonWithModalResultEndsTheRealModalLoop) {
    auto f = NovoForm();
    QTimer::singleShot(0, f.get(), [&] { QTest::mouseClick(f->btnOk, Qt::LeftButton); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->Cliques, QStringList{QStringLiteral("btnOk")});
    EXPECT_EQ(f->Eventos, (QStringList{QStringLiteral("CloseQuery"), QStringLiteral("Close")}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Modal());
}

TEST_F(Forms, CloseOnAModalFormGivesCancel) {
    auto f = NovoForm();
    QTimer::singleShot(0, f.get(), [&] { f->Close(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(f->Eventos, (QStringList{QStringLiteral("CloseQuery"), QStringLiteral("Close")}));
}

// The VCL closes a modal form only once FormCloseQuery agrees: a refusal
// clears ModalResult and the dialog keeps running.
TEST_F(Forms, RefusedCloseQueryKeepsTheModalFormOpen) {
    auto f = NovoForm();
    f->Recusar = true;
    QTimer::singleShot(0, f.get(), [&] {
        f->btnOk->Click();
        QTimer::singleShot(0, f.get(), [&] {
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->Recusar = false;
            f->btnCancela->Click();
        });
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(f->Eventos,
              (QStringList{QStringLiteral("CloseQuery"), QStringLiteral("CloseQuery"), QStringLiteral("Close")}));
}

TEST_F(Forms, RefusedCloseQueryKeepsANormalFormShown) {
    auto f = NovoForm();
    f->Recusar = true;
    QdTeste::Ativar(f.get());
    f->Close();
    EXPECT_TRUE(f->isVisible());
    f->Recusar = false;
    f->Close();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Eventos,
              (QStringList{QStringLiteral("CloseQuery"), QStringLiteral("CloseQuery"), QStringLiteral("Close")}));
}

TEST_F(Forms, CaFreeDeletesTheClosedForm) {
    QPointer<TfrmTeste> f = TForm::Create<TfrmTeste>();
    f->AcaoAoFechar = caFree;
    f->Show();
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

// Dialog keys: what the focused widget leaves unhandled goes to the form.
TEST_F(Forms, DialogKeysClickTheRightButton) {
    struct Caso {
        const char* Nome;
        const char* Foco;
        Qt::Key Tecla;
        QStringList Cliques;
        TModalResult Resultado;
    };
    const Caso casos[] = {
        {"Esc in an edit clicks Cancel", "edtNome", Qt::Key_Escape, {QStringLiteral("btnCancela")}, mrCancel},
        {"Enter in an edit clicks the Default button", "edtNome", Qt::Key_Return, {QStringLiteral("btnOk")}, mrOk},
        {"keypad Enter too", "edtCidade", Qt::Key_Enter, {QStringLiteral("btnOk")}, mrOk},
        {"Enter on another button clicks that one", "btnAjuda", Qt::Key_Return, {QStringLiteral("btnAjuda")}, mrNone},
        {"Esc on another button still clicks Cancel",
         "btnAjuda",
         Qt::Key_Escape,
         {QStringLiteral("btnCancela")},
         mrCancel},
        {"a memo keeps its Enter", "memObs", Qt::Key_Return, {}, mrNone},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto f = NovoForm();
        ASSERT_TRUE(QdTeste::Ativar(f.get()));
        auto* foco = f->findChild<QWidget*>(QString::fromLatin1(c.Foco));
        foco->setFocus();
        QTest::keyClick(foco, c.Tecla);
        EXPECT_EQ(f->Cliques, c.Cliques);
        EXPECT_EQ(f->ModalResult(), c.Resultado);
    }
}

TEST_F(Forms, DialogKeysSkipADisabledCancelButton) {
    auto f = NovoForm();
    f->btnCancela->setEnabled(false);
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtNome->setFocus();
    QTest::keyClick(f->edtNome, Qt::Key_Escape);
    EXPECT_TRUE(f->Cliques.isEmpty());
}

// KeyPreview: the form sees the key before the widget and may consume it.
TEST_F(Forms, KeyPreviewConsumesEnterAndMovesToTheNextControl) {
    auto f = NovoForm();
    f->SetKeyPreview(true);
    f->EnterComoTab = true;
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtNome->setFocus();
    QTest::keyClick(f->edtNome, Qt::Key_Return);
    EXPECT_TRUE(f->Cliques.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f->edtCidade);
}

// Qt offers a key the edit ignores to every parent up to the window (past
// the form, for an MDI child): the form must still see it once.
TEST_F(Forms, KeyPreviewSeesEachKeyOnce) {
    auto f = NovoForm();
    f->SetKeyPreview(true);
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtNome->setFocus();
    QTest::keyClick(f->edtNome, Qt::Key_A);
    QTest::keyClick(f->edtNome, Qt::Key_F5);
    QTest::keyClick(f->edtNome, Qt::Key_Escape);
    EXPECT_EQ(f->TeclasVistas, (QList<Word>{Word('A'), VK_F5, VK_ESCAPE}));
    EXPECT_EQ(f->edtNome->text(), QStringLiteral("a"));
    EXPECT_EQ(f->Cliques, QStringList{QStringLiteral("btnCancela")});
}

TEST_F(Forms, WithoutKeyPreviewTheFormSeesNoKeys) {
    auto f = NovoForm();
    f->EnterComoTab = true;
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtNome->setFocus();
    QTest::keyClick(f->edtNome, Qt::Key_Return);
    EXPECT_EQ(f->Cliques, QStringList{QStringLiteral("btnOk")});
}

TEST_F(Forms, KeyPressMayReplaceTheTypedCharacter) {
    auto f = NovoForm();
    f->SetKeyPreview(true);
    f->Maiusculas = true;
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtNome->setFocus();
    QTest::keyClicks(f->edtNome, QStringLiteral("rio branco"));
    EXPECT_EQ(f->edtNome->text(), QStringLiteral("RIO BRANCO"));
}

TEST_F(Forms, SelectNextSkipsDisabledAndHiddenControlsAndStaysInTheForm) {
    auto f = NovoForm();
    f->edtCidade->setEnabled(false);
    f->memObs->hide();
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtNome->setFocus();
    f->SelectNext(f->edtNome);
    EXPECT_EQ(QApplication::focusWidget(), f->btnOk);
    f->SelectNext(f->edtNome, false);
    EXPECT_EQ(QApplication::focusWidget(), f->btnAjuda);
}

TEST_F(Forms, AnErrorInALigarHandlerIsShownAndDoesNotEscape) {
    auto f = NovoForm();
    Ligar(f->btnAjuda, &QAbstractButton::clicked, f.get(),
          [] { throw EConvertError(QStringLiteral("'abc' não é um valor válido.")); });
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    QTest::mouseClick(f->btnAjuda, Qt::LeftButton);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("'abc' não é um valor válido."),
                                                QStringLiteral("Quindora"), MB_OK | MB_ICONERROR}));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Forms, HandleExceptionRoutes) {
    QStringList vistos;
    Application->HandleException(EAbort(QStringLiteral("Operation aborted")));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << "EAbort is silent";
    Application->HandleException(std::runtime_error("disk full"));
    EXPECT_EQ(Caixas.Ultima(),
              (QdTeste::TCaixa{QStringLiteral("disk full"), QStringLiteral("Quindora"), MB_OK | MB_ICONERROR}));
    Application->OnException = [&](const std::exception& E) { vistos.append(QString::fromUtf8(E.what())); };
    Application->HandleException(Exception(QStringLiteral("Valor inválido")));
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Valor inválido")});
    EXPECT_EQ(Caixas.Caixas().size(), 1);
}

TEST_F(Forms, GuardReportsUnknownExceptions) {
    EXPECT_FALSE(Guard([] { throw 42; }));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Erro desconhecido"));
}

// A worker has no boxes: what it raises is shown by the UI thread.
TEST_F(Forms, GuardOnAWorkerThreadReportsOnTheUIThread) {
    std::unique_ptr<QThread> trabalhador(
        QThread::create([] { Guard([] { throw Exception(QStringLiteral("Falha na importação")); }); }));
    trabalhador->start();
    ASSERT_TRUE(trabalhador->wait(10000));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    ASSERT_TRUE(QdTeste::EsperarAte([&] { return !Caixas.Caixas().isEmpty(); }));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Falha na importação"));
}

TEST_F(Forms, CursorGuardRestoresTheCursorAfterAnError) {
    try {
        TCursorGuard ampulheta;
        {
            TCursorGuard sql(crSQLWait);
            EXPECT_EQ(Screen->Cursor(), crSQLWait);
        }
        EXPECT_EQ(Screen->Cursor(), crHourGlass);
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw Exception(QStringLiteral("Falha"));
    } catch (const Exception&) {
    }
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Forms, VersionHasFourParts) {
    const QString antes = QCoreApplication::applicationVersion();
    const auto restaurar = qScopeGuard([&] { QCoreApplication::setApplicationVersion(antes); });
    QCoreApplication::setApplicationVersion(QStringLiteral("3.12"));
    EXPECT_EQ(Application->Version(), QStringLiteral("3.12.0.0"));
}

// A fake main window: the MDI area the children go to.
class THostMDI : public IMDIHost {
public:
    void MostrarMDI(TForm* Filho) override {
        QMdiSubWindow* sub = Area.addSubWindow(Filho);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
    }
    QMdiArea* MDIClient() override { return &Area; }
    QMdiArea Area;
};

TEST_F(Forms, MDIChildrenLiveInTheMainWindowAndAreFreedOnClose) {
    THostMDI host;
    Application->SetMainForm(&host);
    const auto restaurar = qScopeGuard([] { Application->SetMainForm(nullptr); });
    ASSERT_TRUE(QdTeste::Ativar(&host.Area));
    QPointer<TfrmTeste> f = TForm::Create<TfrmTeste>();
    f->SetFormStyle(fsMDIChild);
    f->AcaoAoFechar = caFree;
    f->Show();
    ASSERT_EQ(host.Area.subWindowList().size(), 1);
    EXPECT_EQ(host.Area.subWindowList().first()->widget(), f.data());
    // The main window stays the active window: the child's activation is its sub-window's.
    EXPECT_EQ(f->Ativacoes, 1);

    // Keys are the child's: Esc in its edit reaches its preview once and
    // clicks its Cancel button.
    f->SetKeyPreview(true);
    f->edtNome->setFocus();
    QTest::keyClick(f->edtNome, Qt::Key_Escape);
    EXPECT_EQ(f->TeclasVistas, QList<Word>{VK_ESCAPE});
    EXPECT_EQ(f->Cliques, QStringList{QStringLiteral("btnCancela")});

    f->Recusar = true;
    f->Close();
    EXPECT_EQ(host.Area.subWindowList().size(), 1);
    f->Recusar = false;
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(host.Area.subWindowList().isEmpty());
}

// A fixed-size child whose screen outgrew its design size after the base set
// it (a registry adding its fields): the sub-window fits the form at show,
// with no band above or below it.
TEST_F(Forms, FixedMDIChildFillsItsSubWindowExactly) {
    THostMDI host;
    Application->SetMainForm(&host);
    const auto restaurar = qScopeGuard([] { Application->SetMainForm(nullptr); });
    host.Area.resize(1200, 900);
    ASSERT_TRUE(QdTeste::Ativar(&host.Area));
    QPointer<TfrmTeste> f = TForm::Create<TfrmTeste>();
    f->SetBorderStyle(bsSingle);
    f->SetClientSize(300, 200);
    auto* alto = new QWidget(f);
    alto->setMinimumHeight(420);
    f->layout()->addWidget(alto);
    f->SetFormStyle(fsMDIChild);
    f->Show();
    QCoreApplication::processEvents();
    QMdiSubWindow* sub = host.Area.subWindowList().value(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_GE(f->height(), 420);
    EXPECT_EQ(f->geometry(), sub->contentsRect());
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Forms, SetCaptionAnnouncesTheNewCaption) {
    auto f = NovoForm();
    QStringList anunciados;
    QObject::connect(f.get(), &TForm::CaptionChanged, f.get(), [&](const QString& T) { anunciados.append(T); });
    f->SetCaption(QStringLiteral("Cidades"));
    f->SetCaption(QStringLiteral("Cidades"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Cidades"));
    EXPECT_EQ(anunciados, QStringList{QStringLiteral("Cidades")});
}

TEST_F(Forms, DialogBorderKeepsTheClientSizeAndScreenCenterCentres) {
    auto f = NovoForm();
    f->SetBorderStyle(bsDialog);
    f->SetClientSize(420, 300);
    f->SetPosition(poScreenCenter);
    f->show();
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    EXPECT_GE(f->width(), 420);
    const QPoint centro = f->screen()->availableGeometry().center();
    EXPECT_LE((f->frameGeometry().center() - centro).manhattanLength(), 2);

    // Without a design size the dialog is fixed at what its layout asks.
    auto g = NovoForm();
    g->SetBorderStyle(bsDialog);
    g->show();
    EXPECT_EQ(g->size(), g->sizeHint());
    EXPECT_EQ(g->minimumSize(), g->maximumSize());
}

}  // namespace tst_Forms_impl

#include "tst_Forms.moc"
