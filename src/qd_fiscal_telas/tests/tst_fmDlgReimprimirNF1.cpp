// The model-1 reprint dialog on the model-1 printing fixture (note 500:
// series 1, number 000777, issued 13/12/2026, the station's note printer
// being the capture printer): what "Consultar" finds, what "&Imprimir"
// refuses, and the print's bytes.
#include "ImpressorNFTeste.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgReimprimirNF1.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <ztButton.h>

#include <QApplication>
#include <QFocusEvent>

namespace tst_fmDlgReimprimirNF1_impl {

using namespace ImpressorNFTeste;

class TReimprimirNF1Test : public TImpressorNFTest {
protected:
    TReimprimirNF1Test() {
        DuasLinhas();
        Dialogo.reset(TForm::Create<TfrmDlgReimprimirNF1>());
        Dialogo->Show();
    }
    void Procurar(const char* Serie, const char* Numero, const char* Data) {
        Dialogo->edtSerie->setText(QLatin1String(Serie));
        Dialogo->edtNumero->setText(QLatin1String(Numero));
        Dialogo->edtDataEmissao->setText(QLatin1String(Data));
        Dialogo->btnConsultarClick();
    }
    static bool StatusAberto() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmDlgStatus*>(w) && w->isVisible()) return true;
        return false;
    }

    TFormPtr<TfrmDlgReimprimirNF1> Dialogo;
};

}  // namespace tst_fmDlgReimprimirNF1_impl

using namespace tst_fmDlgReimprimirNF1_impl;

// The note found by series, number and day prints the emission's bytes; the
// status window is gone and the dialog stays open for the next note.
TEST_F(TReimprimirNF1Test, TheFoundNotePrintsTheGoldenBytesAndTheDialogStaysOpen) {
    EXPECT_EQ(Dialogo->edtSerie->text() + u'|' + Dialogo->edtNumero->text() + u'|' + Dialogo->edtDataEmissao->text() +
                  u'|' + Dialogo->edtCliente->text(),
              QStringLiteral("0|000000|13/12/2026|"));
    Procurar("1", "777", "13/12/2026");
    EXPECT_EQ(Dialogo->edtCliente->text(), QString::fromUtf8("MARIA DA SILVA ÁVILA"));
    EXPECT_TRUE(Dialogo->btnImprimir->isDefault());
    FotografarWidget(*Dialogo, QStringLiteral("frmDlgReimprimirNF1"));
    Dialogo->btnImprimirClick();
    ASSERT_EQ(Impressao.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ReimpressaoNF1.prn"), Impressao.Jobs()[0].Data));
    EXPECT_FALSE(StatusAberto());
    EXPECT_TRUE(Dialogo->isVisible());
    EXPECT_EQ(Dialogo->ModalResult(), mrNone);
    // Back in a search box, Enter must not print again.
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(Dialogo->edtNumero, &entrada);
    EXPECT_FALSE(Dialogo->btnImprimir->isDefault());
}

// Only the model-1 note of that series and number issued on that day is
// found; a failed search leaves no note loaded, so nothing prints.
TEST_F(TReimprimirNF1Test, OnlyTheModel1NoteOfThatDayIsFound) {
    NovaNota({{QStringLiteral("id"), 501},
              {QStringLiteral("modelo"), QStringLiteral("55")},
              {QStringLiteral("documento"), QStringLiteral("000778")}});
    const struct {
        const char* Caso;
        const char* Serie;
        const char* Numero;
        const char* Data;
        bool Achada;
    } casos[] = {
        {"its day", "1", "777", "13/12/2026", true},
        {"the day before", "1", "777", "12/12/2026", false},
        {"another series", "2", "777", "13/12/2026", false},
        {"an NF-e of that number", "1", "778", "13/12/2026", false},
    };
    const QString naoAchada = QString::fromUtf8("Nota não encontrada");
    const QString semNota = QStringLiteral("Abra uma NF para ser reimpressa");
    EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Dialogo->btnImprimirClick(); }, semNota));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // After a successful search, so that a failed one must unload the note.
        Procurar("1", "777", "13/12/2026");
        ASSERT_EQ(Dialogo->edtCliente->text(), QString::fromUtf8("MARIA DA SILVA ÁVILA"));
        if (c.Achada) {
            Procurar(c.Serie, c.Numero, c.Data);
            EXPECT_TRUE(Dialogo->btnImprimir->isDefault());
            continue;
        }
        EXPECT_TRUE(
            QdTeste::Lanca<uAppCore::ERecNotFoundError>([&] { Procurar(c.Serie, c.Numero, c.Data); }, naoAchada));
        EXPECT_EQ(Dialogo->edtCliente->text(), QString());
        EXPECT_FALSE(Dialogo->btnImprimir->isDefault());
        EXPECT_TRUE(QdTeste::Lanca<EOperacaoInvalida>([&] { Dialogo->btnImprimirClick(); }, semNota));
    }
    EXPECT_TRUE(Impressao.Jobs().isEmpty());
}
