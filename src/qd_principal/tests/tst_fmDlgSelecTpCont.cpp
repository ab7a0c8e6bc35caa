#include <DateUtils.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgEscolheDiretorio.h>
#include <fmDlgGetMesAno.h>
#include <fmDlgSelecTpCont.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_fmDlgSelecTpCont_impl {

using QdTeste::TCaixasRoteirizadas;
using QdTeste::TModalRoteirizado;

// The close question the modal loop asks before an OK closes the dialog.
class TDialogoTipo : public TfrmDlgSelecTpCont {
public:
    using TfrmDlgSelecTpCont::TfrmDlgSelecTpCont;
    bool PodeFechar(int Resultado) {
        SetModalResult(Resultado);
        bool pode = true;
        FormCloseQuery(pode);
        return pode;
    }
};

TEST(fmDlgSelecTpCont, TheJustificationMustFitWhatSefazAccepts) {
    const struct {
        const char* Caso;
        int Tamanho;
        int Resultado;
        bool Fecha;
    } Casos[] = {
        {"14 characters", 14, mrOk, false},       {"15 characters", 15, mrOk, true},
        {"256 characters", 256, mrOk, true},      {"257 characters", 257, mrOk, false},
        {"blank, only spaces", 0, mrOk, false},   {"cancelled with nothing typed", 0, mrCancel, true},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        TCaixasRoteirizadas caixas;
        TFormPtr<TDialogoTipo> dialogo(TForm::Create<TDialogoTipo>());
        dialogo->mmoJustificativa->setPlainText(QStringLiteral("   ") + QString(c.Tamanho, QLatin1Char('x')) +
                                                QStringLiteral("  "));
        EXPECT_EQ(dialogo->PodeFechar(c.Resultado), c.Fecha);
        EXPECT_EQ(caixas.Caixas().size(), c.Fecha ? 0 : 1);
    }
}

TEST(fmDlgSelecTpCont, TheChosenTypeAndTrimmedJustificationComeBack) {
    const struct {
        const char* Radio;
        int Tipo;
    } Casos[] = {{"rbFSDA", 0}, {"rbSVCAN", 1}, {"rbSVCRS", 2}};
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Radio);
        TModalRoteirizado modal;
        modal.Esperar([&](TForm& Form) {
            Form.findChild<QRadioButton*>(QString::fromLatin1(c.Radio))->setChecked(true);
            Form.findChild<QPlainTextEdit*>(QStringLiteral("mmoJustificativa"))
                ->setPlainText(QStringLiteral("  Queda da internet na loja  "));
            return int(mrOk);
        });
        int tipo = -1;
        QString justificativa;
        ASSERT_TRUE(TfrmDlgSelecTpCont::Escolher(tipo, justificativa));
        EXPECT_EQ(tipo, c.Tipo);
        EXPECT_EQ(justificativa, QStringLiteral("Queda da internet na loja"));
    }
    TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrCancel); });
    int tipo = 7;
    QString justificativa;
    EXPECT_FALSE(TfrmDlgSelecTpCont::Escolher(tipo, justificativa));
    EXPECT_EQ(tipo, 7);
}

// Each contingency server lists the states it covers, as the portal divided
// them when the dialog opens: CE went from SVC-RS to SVC-AN on 10/01/2022 at
// 09:00.
TEST(fmDlgSelecTpCont, EachServerListsTheStatesItCoversAtThatMoment) {
    const QString anAntes =
        QStringLiteral("SVC-AN (p/ os estados AC, AL, AP, DF, ES, MG, PB, RJ, RN, RO, RR, RS, SC, SE, SP e TO)");
    const QString rsAntes = QStringLiteral("SVC-RS (p/ os estados AM, BA, CE, GO, MA, MS, MT, PA, PE, PI e PR)");
    const QString anDepois =
        QStringLiteral("SVC-AN (p/ os estados AC, AL, AP, CE, DF, ES, MG, PA, PB, PI, RJ, RN, RO, RR, RS, SC, SE, SP e TO)");
    const QString rsDepois = QStringLiteral("SVC-RS (p/ os estados AM, BA, GO, MA, MS, MT, PE e PR)");
    const struct {
        const char* Caso;
        TDateTime Agora;
        QString SVCAN;
        QString SVCRS;
    } Casos[] = {
        {"a second before the change", EncodeDateTime(2022, 1, 10, 8, 59, 59, 0), anAntes, rsAntes},
        {"the moment of the change", EncodeDateTime(2022, 1, 10, 9, 0, 0, 0), anDepois, rsDepois},
        {"today", QdTeste::InstanteFixo(), anDepois, rsDepois},
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Caso);
        QdTeste::Relogio().Definir(c.Agora);
        TFormPtr<TfrmDlgSelecTpCont> dialogo(TForm::Create<TfrmDlgSelecTpCont>());
        EXPECT_EQ(dialogo->rbSVCAN->text(), c.SVCAN);
        EXPECT_EQ(dialogo->rbSVCRS->text(), c.SVCRS);
    }
}

TEST(fmDlgEscolheDiretorio, TheDatabaseNameJoinsServerAndFile) {
    const struct {
        const char* Servidor;
        const char* Banco;
        const char* Esperado;
    } Casos[] = {
        {"servidor", "/dados/destino.fdb", "servidor:/dados/destino.fdb"},
        {" 10.0.0.5 ", "C:\\dados\\destino.fdb", "10.0.0.5:C:\\dados\\destino.fdb"},
        {"", "/dados/destino.fdb", "/dados/destino.fdb"},  // this machine's engine
        {"servidor", "  ", ""},                           // no file: nothing to open
    };
    for (const auto& c : Casos) {
        SCOPED_TRACE(c.Esperado);
        TFormPtr<TfrmDlgEscolheDiretorio> dialogo(TForm::Create<TfrmDlgEscolheDiretorio>());
        dialogo->edtServerName->setText(QString::fromLatin1(c.Servidor));
        dialogo->edtDiretorio->setText(QString::fromLatin1(c.Banco));
        EXPECT_EQ(dialogo->NomeBanco(), QString::fromLatin1(c.Esperado));
    }
}

TEST(fmDlgSelecTpCont, Pictures) {
    if (qEnvironmentVariableIsEmpty("QD_FOTOS")) GTEST_SKIP() << "QD_FOTOS not set";
    TFormPtr<TfrmDlgSelecTpCont> tipo(TForm::Create<TfrmDlgSelecTpCont>());
    tipo->mmoJustificativa->setPlainText(QString::fromUtf8("Falha de comunicação com a SEFAZ desde as 14h"));
    FotografarWidget(*tipo, QStringLiteral("fmDlgSelecTpCont"));
    TFormPtr<TfrmDlgEscolheDiretorio> destino(TForm::Create<TfrmDlgEscolheDiretorio>());
    destino->edtServerName->setText(QStringLiteral("servidor-filial"));
    destino->edtDiretorio->setText(QStringLiteral("/dados/quindora/filial.fdb"));
    FotografarWidget(*destino, QStringLiteral("fmDlgEscolheDiretorio"));
    TFormPtr<TfrmDlgGetMesAno> mes(TForm::Create<TfrmDlgGetMesAno>());
    FotografarWidget(*mes, QStringLiteral("fmDlgGetMesAno"));
}

}  // namespace tst_fmDlgSelecTpCont_impl
