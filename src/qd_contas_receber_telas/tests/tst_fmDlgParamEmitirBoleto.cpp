#include <Forms.h>
#include <QdTelas.h>
#include <fmDlgParamEmitirBoleto.h>
#include <uAppCore.h>

#include <CustomEdit.h>

#include <QRadioButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The output mode the user picks: e-mail offered only when allowed, Cancel
// gives nothing, and no choice at all is refused in Portuguese.
TEST(TfrmDlgParamEmitirBoleto, AnswersTheChosenOutput) {
    const struct {
        bool PermitirEmail;
        int Escolha;      // the radio clicked; -1 none
        int Resultado;    // the modal result
        bool Retorno;
        int Modo;
        int Visiveis;
    } casos[] = {
        {false, -1, mrOk, true, 0, 3}, {false, 1, mrOk, true, 1, 3}, {false, 2, mrOk, true, 2, 3},
        {true, 3, mrOk, true, 3, 4},   {true, 3, mrCancel, false, 0, 4},
    };
    for (const auto& c : casos) {
        QdTeste::TModalRoteirizado modal;
        int visiveis = 0;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgParamEmitirBoleto&>(F);
            EXPECT_EQ(d.Caption(), QStringLiteral("Emitir Boleto..."));
            for (QRadioButton* r : d.Opcoes) visiveis += r->isVisible();
            if (c.Escolha >= 0) d.Opcoes[c.Escolha]->click();
            return c.Resultado;
        });
        Byte modo = 0;
        EXPECT_EQ(TfrmDlgParamEmitirBoleto::Executar(modo, c.PermitirEmail), c.Retorno);
        EXPECT_EQ(modo, c.Modo);
        EXPECT_EQ(visiveis, c.Visiveis);
    }
    TFormPtr<TfrmDlgParamEmitirBoleto> d(TForm::Create<TfrmDlgParamEmitirBoleto>());
    d->Opcoes.front()->setAutoExclusive(false);
    d->Opcoes.front()->setChecked(false);
    try {
        d->Modo();
        ADD_FAILURE() << "no choice was taken";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Erro: O tipo de emissão não foi selecionado corretamente"));
    }
}

// The files' folder: the documents folder to begin with, the caller's last
// one when given, the one typed on OK; a blank one is refused.
TEST(TfrmDlgParamEmitirBoleto, AnswersTheFolderOfTheFiles) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamEmitirBoleto&>(F);
        EXPECT_EQ(d.edtPasta->Text(), QStringLiteral("/tmp/boletos-anteriores"));
        d.Opcoes[2]->click();
        d.edtPasta->SetText(QStringLiteral("/tmp/boletos-de-hoje"));
        return int(mrOk);
    });
    Byte modo = 0;
    QString pasta = QStringLiteral("/tmp/boletos-anteriores");
    EXPECT_TRUE(TfrmDlgParamEmitirBoleto::Executar(modo, false, &pasta));
    EXPECT_EQ(modo, 2);
    EXPECT_EQ(pasta, QStringLiteral("/tmp/boletos-de-hoje"));

    TFormPtr<TfrmDlgParamEmitirBoleto> d(TForm::Create<TfrmDlgParamEmitirBoleto>());
    EXPECT_EQ(d->edtPasta->Text(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    d->edtPasta->SetText(QStringLiteral("  "));
    try {
        d->Pasta();
        ADD_FAILURE() << "a blank folder was taken";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Informe a pasta onde os arquivos dos boletos serão gravados."));
    }
}
