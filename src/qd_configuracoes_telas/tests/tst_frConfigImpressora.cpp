#include "AcoesUsuario.h"

#include <CustomEdit.h>
#include <QdTesting.h>
#include <frConfigImpressora.h>

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_frConfigImpressora_impl {

using namespace AcoesUsuario;

// What the frame's getters answer, "printer|port|speed|communication".
QString Valores(const TfmeConfigImpressora& F) {
    return QStringLiteral("%1|%2|%3|%4%5")
        .arg(F.GetImpressora(), F.GetPorta(), F.GetVelocidade())
        .arg(F.GetTipoComunicacao())
        .arg(F.radSerial->isChecked() || F.radSpooler->isChecked() ? QString() : QStringLiteral(" (nenhum)"));
}

class TfmeConfigImpressoraTest : public testing::Test {
protected:
    TfmeConfigImpressoraTest() {
        Frame = std::make_unique<TfmeConfigImpressora>();
        Frame->SetOnAlterado([this](TfmeConfigImpressora* Sender) {
            EXPECT_EQ(Sender, Frame.get());
            ++Avisos;
        });
    }
    TImpressorasFixas Impressoras{{QStringLiteral("HP Escritorio"), QStringLiteral("Termica Balcao")}};
    std::unique_ptr<TfmeConfigImpressora> Frame;
    int Avisos = 0;
};

}  // namespace tst_frConfigImpressora_impl

using namespace tst_frConfigImpressora_impl;

TEST_F(TfmeConfigImpressoraTest, SettersSelectOnlyWhatTheListsHold) {
    using F = TfmeConfigImpressora;
    struct {
        const char* Caso;
        std::function<void(F&)> Acao;
        const char* Valores;
    } const casos[] = {
        {"listed printer, any case", [](F& f) { f.SetImpressora(QStringLiteral("termica balcao")); },
         "Termica Balcao||9600|0"},
        {"printer not installed",
         [](F& f) {
             f.SetImpressora(QStringLiteral("HP Escritorio"));
             f.SetImpressora(QStringLiteral("Impressora Removida"));
         },
         "||9600|0"},
        {"listed port and speed",
         [](F& f) {
             f.SetPorta(QStringLiteral("COM20"));
             f.SetVelocidade(QStringLiteral("115200"));
         },
         "|COM20|115200|0"},
        {"unlisted port and speed",
         [](F& f) {
             f.SetPorta(QStringLiteral("COM21"));
             f.SetVelocidade(QStringLiteral("9601"));
         },
         "|||0"},
        {"spooler", [](F& f) { f.SetTipoComunicacao(1); }, "||9600|1"},
        {"communication by file", [](F& f) { f.SetTipoComunicacao(2); }, "||9600|1 (nenhum)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Frame->SetModelo(1);
        Frame->SetTipoComunicacao(0);
        Frame->SetPorta(QStringLiteral("COM1"));
        Frame->SetVelocidade(QStringLiteral("9600"));
        Frame->SetImpressora(QString());
        Frame->SetPorta(QString());
        c.Acao(*Frame);
        EXPECT_EQ(Valores(*Frame), QString::fromUtf8(c.Valores));
    }
}

TEST_F(TfmeConfigImpressoraTest, OnlyTheUsersChangesWhileActiveAreNotified) {
    Frame->Limpar();
    Frame->ModoCompleto();
    ASSERT_TRUE(Frame->Ativo);
    EXPECT_EQ(Avisos, 0);
    // The model's handler notifies (loading relies on the dialog ignoring it);
    // the other setters don't.
    Frame->SetModelo(2);
    Frame->SetQtdeVias(2);
    Frame->SetPreVisualizar(true);
    Frame->SetImpressora(QStringLiteral("HP Escritorio"));
    EXPECT_EQ(Avisos, 1);
    Avisos = 0;

    const std::function<void()> acoes[] = {
        [&] { Escolher(Frame->cboImpPadrao, 1); },
        [&] { Escolher(Frame->cboPortaSerial, 3); },
        [&] { Escolher(Frame->cboBaudRateImpressora, 0); },
        [&] { Digitar(Frame->edtQtdeVias, QStringLiteral("3")); },
        [&] { Digitar(Frame->edtQtdeLinhasAvancar, QStringLiteral("8")); },
        [&] { Frame->chkAtivarGuilhotina->click(); },
        [&] { Frame->radSpooler->click(); },
        [&] { Escolher(Frame->cboModeloImpressora, 0); },
        [&] { Frame->chkPreVisualizar->click(); },
    };
    for (const auto& acao : acoes) acao();
    EXPECT_EQ(Avisos, int(std::size(acoes)));

    Frame->Ativo = false;
    Avisos = 0;
    Escolher(Frame->cboModeloImpressora, 3);
    for (const auto& acao : acoes) acao();
    EXPECT_EQ(Avisos, 0);
}

TEST_F(TfmeConfigImpressoraTest, ClearingKeepsThePrinterAndTheCopies) {
    Frame->SetModelo(1);
    Frame->SetImpressora(QStringLiteral("HP Escritorio"));
    Frame->SetQtdeVias(3);
    Frame->SetQtdeLinhasAvancar(9);
    Frame->SetPorta(QStringLiteral("COM4"));
    Frame->SetPreVisualizar(true);

    Frame->Limpar();

    EXPECT_EQ(Valores(*Frame), QStringLiteral("HP Escritorio|||1"));
    EXPECT_EQ(Frame->GetModelo(), 0);
    EXPECT_EQ(Frame->GetQtdeVias(), 3);
    EXPECT_EQ(Frame->GetQtdeLinhasAvancar(), 0);
    EXPECT_FALSE(Frame->GetAtivarGuilhotina());
    EXPECT_FALSE(Frame->GetPreVisualizar());
    EXPECT_TRUE(Frame->Ativo);
}
