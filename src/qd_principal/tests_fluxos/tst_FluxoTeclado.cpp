// The day's dialogs by the keyboard alone, on the shipped settings (the demo
// company moves to the next field on Enter): Enter after the last field
// presses the default button, Esc the cancel.
#include "FluxoPrograma.h"

#include <fmConPagamentos.h>
#include <fmConRecebimentos.h>
#include <fmDlgEscolheDestinoComprovanteCreditoDev.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgSenhaCertificado.h>
#include <Guard.h>
#include <StdCtrls.h>
#include <ztDBCtrls.h>

#include <QApplication>
#include <QTest>

namespace tst_FluxoTeclado_impl {

class TFluxoTecladoTest : public TFluxoPrograma {
public:
    TFluxoTecladoTest() : TFluxoPrograma("teclado") {}

    // Each text typed where the focus is, then the key; what the dialog ended with.
    static int PorTeclas(TForm& F, const QStringList& Textos, Qt::Key Fim) {
        for (const QString& t : Textos) {
            QTest::keyClicks(QApplication::focusWidget(), t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        if (Fim != Qt::Key_Return || Textos.isEmpty()) QTest::keyClick(QApplication::focusWidget(), Fim);
        return F.ModalResult();
    }
};

// The logon: code, Enter, password, Enter lets the user in; Esc leaves.
TEST_F(TFluxoTecladoTest, TheLogonAnswersEnterAndEsc) {
    for (const Qt::Key fim : {Qt::Key_Return, Qt::Key_Escape}) {
        int resultado = mrNone;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            resultado = PorTeclas(F, fim == Qt::Key_Return ? QStringList{QStringLiteral("0"), QStringLiteral("admin")}
                                                           : QStringList{QStringLiteral("0")},
                                  fim);
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        const bool entrou = FDm->ExibirLogon();
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        EXPECT_EQ(entrou, fim == Qt::Key_Return);
    }
}

// The certificate's password, asked before a note is signed.
TEST_F(TFluxoTecladoTest, TheCertificatesPasswordAnswersEnterAndEsc) {
    for (const Qt::Key fim : {Qt::Key_Return, Qt::Key_Escape}) {
        QdTeste::TModalRoteirizado modal;
        int resultado = mrNone;
        modal.Esperar([&](TForm& F) {
            resultado = fim == Qt::Key_Return ? PorTeclas(F, {QStringLiteral("senha-do-teste")}, fim)
                                              : PorTeclas(F, {}, fim);
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        QString senha;
        const bool confirmou = TfrmDlgSenhaCertificado::Pedir(QStringLiteral("5EFA2F"), senha);
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        EXPECT_EQ(confirmou, fim == Qt::Key_Return);
        EXPECT_EQ(senha, fim == Qt::Key_Return ? QStringLiteral("senha-do-teste") : QString());
    }
}

// The product search: the text and Enter search, Enter again takes the row
// found; Esc gives up.
TEST_F(TFluxoTecladoTest, TheProductSearchAnswersEnterAndEsc) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    for (const Qt::Key fim : {Qt::Key_Return, Qt::Key_Escape}) {
        QdTeste::TModalRoteirizado modal;
        int resultado = mrNone;
        modal.Esperar([&](TForm& F) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("CHAVE DE FENDA 1/8"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), fim);
            resultado = F.ModalResult();
            return resultado == mrNone ? int(mrAbort) : resultado;
        });
        IBundlePtr dados;
        const bool escolheu = TfrmDlgPesquisaProduto::Pesquisar(dados, 0);
        EXPECT_EQ(resultado, fim == Qt::Key_Return ? mrOk : mrCancel);
        EXPECT_EQ(escolheu, fim == Qt::Key_Return);
        if (fim == Qt::Key_Return && escolheu) {
            EXPECT_EQ(dados->GetString(QStringLiteral("codigo")), QStringLiteral("100001"));
        }
    }
}


// The other dialogs of the day, opened as the user opens them and filled
// as far as their confirming button asks (a title settled with Ctrl+B, the
// return's file and account): Enter, field after field, ends on that button;
// Esc cancels the dialog without it (a settlement under way first, then the
// dialog).
TEST_F(TFluxoTecladoTest, TheDaysDialogsTakeEnterToTheirConfirmingButtonAndEscToCancel) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    TfrmConRecebimentos* receber = nullptr;
    TfrmConPagamentos* pagar = nullptr;
    const auto menu = [](const char* Acao) {
        return [Acao] { MainFormController->Acao(QString::fromLatin1(Acao))->Execute(); };
    };
    const auto baixar = [](TForm& F) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_B, Qt::ControlModifier); };
    struct TCaso {
        const char* Nome;
        std::function<void()> Abrir;
        std::function<void(TForm&)> Preparar;
        // What OK opens or asks in turn: a report's preview, a confirmation.
        bool AbrePrevia = false;
        bool Pergunta = false;
    };
    const std::vector<TCaso> casos{
        {"retorno do banco", menu("actAbrirLeituraArqRetornoBanco"),
         [this](TForm& F) {
             auto& d = dynamic_cast<TfrmDlgLeituraArqRetorno&>(F);
             Escolher(d.dlcbContas, QStringLiteral("BANCO DO BRASIL C/C 12345-6  -  "));
             Digitar(d.edtArqRetorno, Pasta.Arquivo(QStringLiteral("nenhum.ret")));
         }},
        {"apuração do ICMS", menu("actRelApuracaoICMS"), {}, true},
        {"SPED", menu("actAbrirGerarSpedSintegra"), {}},
        {"numeração da NF-e", menu("actAlterarNumeracaoNFe"), {}, false, true},
        {"destino do comprovante de crédito",
         [] {
             bool termica = false, pdf = false, enviar = false;
             QString email;
             TfrmDlgEscolheDestinoComprovanteCreditoDev::Executar(termica, pdf, email, enviar);
         },
         {}},
        {"baixa do título a receber",
         [&] {
             if (!receber) {
                 receber = Abrir<TfrmConRecebimentos>("actAbrirConContasReceber");
                 SoPeloDocumento({receber->chkDataIni, receber->chkDataFin}, receber->chkDocumento);
                 Escolher(receber->cboTipoDocumento,
                          receber->cboTipoDocumento->itemText(TfrmConRecebimentos::tdDocumento));
                 Digitar(receber->edtDocAPesq, QStringLiteral("000102"));
                 Clicar(receber->btnPesquisar);
             }
             AbrirTitulo(receber->dbgResultados);
         },
         baixar},
        {"pagamento da conta",
         [&] {
             if (!pagar) {
                 pagar = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
                 SoPeloDocumento({pagar->chkDataIni, pagar->chkDataFin, pagar->chkStatus}, pagar->chkDocumento);
                 Digitar(pagar->edtDocAPesq, QStringLiteral("60445"));
                 Clicar(pagar->btnPesquisar);
             }
             AbrirTitulo(pagar->dbgResultados);
         },
         baixar},
    };
    for (const TCaso& caso : casos) {
        for (const Qt::Key fim : {Qt::Key_Escape, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(caso.Nome) + (fim == Qt::Key_Escape ? " Esc" : " Enter"));
            QdTeste::TModalRoteirizado modal;
            QString apertado;
            int resultado = mrNone;
            modal.Esperar([&](TForm& F) {
                QdTeste::Ativar(&F);
                if (caso.Preparar) caso.Preparar(F);
                for (TButton* b : F.findChildren<TButton*>())
                    Ligar(b, &QAbstractButton::clicked, &F, [&apertado, b] {
                        if (apertado.isEmpty()) apertado = b->objectName();
                    });
                if (QApplication::activeWindow() != &F) QdTeste::Ativar(&F);
                if (fim == Qt::Key_Escape) {
                    // A settlement under way is given up first, then the dialog.
                    for (int i = 0; i < 2 && F.ModalResult() == mrNone; ++i)
                        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_Escape);
                } else {
                    if (caso.Pergunta) Caixas.Responder(IDNO);
                    for (int i = 0; i < 40 && apertado.isEmpty() && F.ModalResult() == mrNone; ++i)
                        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &F, Qt::Key_Return);
                }
                resultado = F.ModalResult();
                return int(mrCancel);
            });
            if (fim == Qt::Key_Return && caso.AbrePrevia) modal.Esperar([](TForm&) { return int(mrCancel); });
            caso.Abrir();
            EXPECT_EQ(modal.Executados(), fim == Qt::Key_Return && caso.AbrePrevia ? 2 : 1);
            if (fim == Qt::Key_Escape) {
                EXPECT_EQ(resultado, mrCancel);
                EXPECT_NE(apertado, QStringLiteral("btnOk"));
            } else {
                EXPECT_EQ(apertado, QStringLiteral("btnOk"));
            }
            Caixas.Limpar();
        }
    }
}

}  // namespace tst_FluxoTeclado_impl
