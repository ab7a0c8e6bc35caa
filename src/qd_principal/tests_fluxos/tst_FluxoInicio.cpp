// The logon window comes before the rest of the start-up, which runs behind
// it: an OK pressed at once waits for it, and a start-up that fails behind
// the window closes it and passes its error on; the window answers keys
// while it runs.
#include "FluxoPrograma.h"

#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmDlgLogon.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <memory>

namespace tst_FluxoInicio_impl {

class TFluxoInicioTest : public TFluxoPrograma {
public:
    TFluxoInicioTest() : TFluxoPrograma("inicio", true) {}

    // The logon window on screen, as the user first finds it.
    static TfrmDlgLogon* Logon() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<TfrmDlgLogon*>(w); l && l->isVisible()) return l;
        return nullptr;
    }
    // The dialog's run: the script waits until the window's first moment has
    // passed (AoExibir ran) and the start-up behind it has run its turns (or
    // given the window up), as a user takes longer to type, then leaves the
    // dialog as it is.
    void Roteiro() {
        Modal.Esperar([this](TForm& F) {
            EXPECT_TRUE(
                QdTeste::EsperarAte([this, &F] { return Exibido && (FDm->Concluido() || F.ModalResult() != mrNone); }));
            return F.ModalResult() == mrNone ? int(mrCancel) : int(F.ModalResult());
        });
    }
    // Code 0 and Ctrl+Enter (OK without leaving the code field, which would
    // look the operator up) the moment the window shows, before anything
    // behind it ran: the start-up goes through before the (empty) password is
    // refused; then the password typed and OK clicked.
    void OkDeImediato() {
        TfrmDlgLogon* logon = Logon();
        ASSERT_NE(logon, nullptr);
        auto* codigo = logon->findChild<QLineEdit*>(QStringLiteral("edtCodigo"));
        Digitar(codigo, QStringLiteral("0"));
        ConcluidaNoOk = InicializacaoConcluida;
        SemConfigNoOk = Config == nullptr;
        QTest::keyClick(codigo, Qt::Key_Return, Qt::ControlModifier);
        ConcluidaAposOk = InicializacaoConcluida;
        Digitar(logon->findChild<QLineEdit*>(QStringLiteral("edtSenha")), QStringLiteral("admin"));
        QTest::mouseClick(logon->findChild<QAbstractButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        ResultadoAposOk = logon->ModalResult();
    }

    QdTeste::TModalRoteirizado Modal;
    bool Exibido = false;
    bool ConcluidaNoOk = true;
    bool ConcluidaAposOk = false;
    bool SemConfigNoOk = false;
    int ResultadoAposOk = mrNone;
};

TEST_F(TFluxoInicioTest, OkPressedAtOnceLogsOnOnlyOnceTheStartUpHasFinished) {
    Roteiro();
    bool aposInicio = false;
    const bool entrou = FDm->ExibirLogon(
        [this] {
            OkDeImediato();
            Exibido = true;
        },
        [&] { aposInicio = true; });
    // OK came while nothing but the attach had run...
    EXPECT_FALSE(ConcluidaNoOk);
    EXPECT_TRUE(SemConfigNoOk);
    EXPECT_TRUE(ConcluidaAposOk);
    // ...and let the user in, the start-up finished first.
    EXPECT_EQ(ResultadoAposOk, mrOk) << (Caixas.Caixas().isEmpty() ? "" : Caixas.Ultima().Texto.toStdString());
    EXPECT_TRUE(entrou);
    EXPECT_TRUE(aposInicio);
    EXPECT_TRUE(InicializacaoConcluida);
    ASSERT_NE(UsuarioLogado, nullptr);
    EXPECT_EQ(UsuarioLogado->GetCodigo().toInt(), 0);
    ASSERT_NE(Config, nullptr);
    EXPECT_NE(MainFormController, nullptr);
}

// The station's clock an hour off the server's: the check behind the window
// fails, the window closes unanswered and the error comes out of the logon.
TEST_F(TFluxoInicioTest, AStartUpThatFailsBehindTheWindowClosesItWithItsError) {
    // The station's moment fixed here, the server's an hour after it.
    const TDateTime estacao = QdTeste::InstanteFixo();
    QdTeste::Relogio().Definir(estacao);
    Tdm1::DefinirHoraServidor([estacao](TConnection&) { return TDateTime(double(estacao) + 1.0 / 24); });
    const auto restaurar = qScopeGuard([] { Tdm1::DefinirHoraServidor([](TConnection&) { return Now(); }); });
    Roteiro();
    bool aposInicio = false;
    QString erro;
    try {
        FDm->ExibirLogon([this] { Exibido = true; }, [&] { aposInicio = true; });
        ADD_FAILURE() << "the logon ended without the start-up's error";
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_TRUE(erro.startsWith(QString::fromUtf8("A data/hora da estação não coincide com a do servidor")))
        << erro.toStdString();
    EXPECT_FALSE(aposInicio);
    EXPECT_FALSE(InicializacaoConcluida);
    EXPECT_EQ(Logon(), nullptr);  // the window closed
    EXPECT_EQ(UsuarioLogado, nullptr);
    EXPECT_EQ(Config, nullptr);
}

// The password links show for the customer whose layout has them; the
// settings naming the customer are read behind the window, and the links
// follow them then rather than staying as the window found them.
TEST_F(TFluxoInicioTest, ThePasswordLinksFollowTheCustomerReadBehindTheWindow) {
    Executar(QStringLiteral("update tabparam set cod_cliente = 4 where acodempresa = '1'"));
    Roteiro();
    const auto links = [] {
        TfrmDlgLogon* logon = Logon();
        return logon && logon->findChild<QLabel*>(QStringLiteral("lnkAlterarSenha"))->isVisible() &&
               logon->findChild<QLabel*>(QStringLiteral("lnkEsqueciSenha"))->isVisible();
    };
    bool antes = true, depois = false;
    FDm->ExibirLogon(
        [&] {
            antes = links();
            Exibido = true;
        },
        [&] { depois = links(); });
    EXPECT_FALSE(antes);
    EXPECT_TRUE(depois);
}

// Whether the rest of the start-up had run when a key reached a widget.
class TTeclaNoInicio : public QObject {
public:
    TTeclaNoInicio(QObject& Alvo, const Tdm1& Dm) : FDm(Dm) { Alvo.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* E) override {
        if (E->type() == QEvent::KeyPress && !Chegou) {
            Chegou = true;
            ConcluidoNaTecla = FDm.Concluido();
            InicializadoNaTecla = InicializacaoConcluida;
        }
        return false;
    }
    bool Chegou = false;
    bool ConcluidoNaTecla = true;
    bool InicializadoNaTecla = true;

private:
    const Tdm1& FDm;
};

// The start-up behind the window runs a step a turn of the window's loop: a
// key typed as the window shows reaches the code field while steps are still
// left, and the start-up still goes through behind it.
TEST_F(TFluxoInicioTest, TheWindowAnswersAKeyWhileTheStartUpRunsBehindIt) {
    Roteiro();
    std::unique_ptr<TTeclaNoInicio> tecla;
    QString codigoNoFim;
    FDm->ExibirLogon(
        [&] {
            Exibido = true;
            TfrmDlgLogon* logon = Logon();
            ASSERT_NE(logon, nullptr);
            auto* codigo = logon->findChild<QLineEdit*>(QStringLiteral("edtCodigo"));
            tecla = std::make_unique<TTeclaNoInicio>(*codigo, *FDm);
            QCoreApplication::postEvent(codigo,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
        },
        [&] { codigoNoFim = Logon()->findChild<QLineEdit*>(QStringLiteral("edtCodigo"))->text(); });
    ASSERT_NE(tecla, nullptr);
    EXPECT_TRUE(tecla->Chegou);
    EXPECT_FALSE(tecla->ConcluidoNaTecla);
    EXPECT_FALSE(tecla->InicializadoNaTecla);
    EXPECT_EQ(codigoNoFim, QStringLiteral("7"));
    EXPECT_TRUE(FDm->Concluido());
    EXPECT_TRUE(InicializacaoConcluida);
    EXPECT_NE(Config, nullptr);
}

}  // namespace tst_FluxoInicio_impl
