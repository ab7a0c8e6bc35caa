#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgConfiguracoesPopUp.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztCtrls.h>

#include <optional>

#include <gtest/gtest.h>

namespace tst_fmDlgConfiguracoesPopUp_impl {

using namespace AcoesUsuario;

// The dialog with its font and colour choosers answering as scripted
// (nothing scripted: the user cancels).
class TfrmDlgConfiguracoesPopUpTeste : public TfrmDlgConfiguracoesPopUp {
public:
    std::optional<std::pair<QFont, QColor>> Fonte;
    std::optional<QColor> Cor;

protected:
    bool EscolherFonte(QFont& F, QColor& C) override {
        if (!Fonte) return false;
        std::tie(F, C) = *Fonte;
        return true;
    }
    bool EscolherCor(QColor& C) override {
        if (!Cor) return false;
        C = *Cor;
        return true;
    }
};

class TfrmDlgConfiguracoesPopUpTest : public TBancoTelas {
protected:
    void Abrir() {
        Dialogo.reset(TForm::Create<TfrmDlgConfiguracoesPopUpTeste>());
        Dialogo->show();
    }
    void GravarEstacao(const QByteArray& Secoes) {
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n" + Secoes);
    }
    QString Arquivo() const { return QString::fromLatin1(QdTeste::LerArquivo(ArquivoConfig)); }
    QString PopUp() const { return Secao(ArquivoConfig, QStringLiteral("PopUp")); }
    template <class T>
    T* Controle(const char* Nome) {
        return Dialogo->findChild<T*>(QLatin1String(Nome));
    }
    void Clicar(const char* Botao) { Controle<TztButton>(Botao)->Click(); }
    // The preview label's font and colour, "Tahoma 8 italic #000000".
    QString Previa() {
        auto* rotulo = Controle<TztLabel>("TextLabel");
        const QFont f = rotulo->font();
        QStringList estilos;
        if (f.bold()) estilos << QStringLiteral("bold");
        if (f.italic()) estilos << QStringLiteral("italic");
        if (f.underline()) estilos << QStringLiteral("underline");
        if (f.strikeOut()) estilos << QStringLiteral("strikeout");
        return QStringLiteral("%1 %2 %3 %4")
            .arg(f.family())
            .arg(f.pointSize())
            .arg(estilos.join(u'+'), rotulo->FontColor().name());
    }
    // The four gradients' colours, "A>B" each, in the order 2, 5, 6, 4.
    QString Gradientes() {
        QStringList r;
        for (const char* nome : {"ztGradient2", "ztGradient5", "ztGradient6", "ztGradient4"}) {
            auto* g = Controle<TztGradient>(nome);
            r << g->ColorA().name() + u'>' + g->ColorB().name();
        }
        return r.join(u' ');
    }
    QString Variaveis() const {
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(PopUpCor)
            .arg(PopUpCorFonte)
            .arg(PopUpTamFonte)
            .arg(PopUpNomeFonte)
            .arg(PopUpEstiloFonte)
            .arg(PopUpIntervalo);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmDlgConfiguracoesPopUpTeste> Dialogo;
};

}  // namespace tst_fmDlgConfiguracoesPopUp_impl

using namespace tst_fmDlgConfiguracoesPopUp_impl;

TEST_F(TfrmDlgConfiguracoesPopUpTest, WithoutTheSectionShowsTheDefaults) {
    Abrir();
    EXPECT_EQ(Dialogo->Caption(), QStringLiteral("Configuração de Avisos "));
    EXPECT_EQ(Controle<QComboBox>("cboIntervalo")->currentText(), QStringLiteral("30   Minutos"));
    EXPECT_EQ(Previa(), QStringLiteral("Tahoma 8 italic #000000"));
    // Colour value 8 is red 8 in the old program's 0x00BBGGRR.
    EXPECT_EQ(Gradientes(), QStringLiteral("#ffffff>#080000 #080000>#ffffff #ffffff>#080000 #080000>#ffffff"));
    EXPECT_EQ(Variaveis(), QStringLiteral("8 0 8 Tahoma 2 1800000"));
    Foto(Dialogo.get(), QStringLiteral("fmDlgConfiguracoesPopUp"));
}

TEST_F(TfrmDlgConfiguracoesPopUpTest, LoadsOneStyleAloneAndTheMatchingInterval) {
    struct {
        const char* Estilo;
        const char* Intervalo;
        const char* Previa;
        int EstiloFonte;
        const char* Item;
    } const casos[] = {
        {"0", "0", "Arial 11 bold #0000ff", 1, "Não Exibir"},
        {"2", "7200000", "Arial 11 underline #0000ff", 4, "120 Minutos"},
        {"3", "900000", "Arial 11 strikeout #0000ff", 8, "15  Minutos"},
        // Code 4 (no style) and unknown codes leave the style as it was; an
        // interval of no item leaves the list's selection.
        {"4", "1000", "Arial 11  #0000ff", 0, "45 Minutos"},
        {"9", "1000", "Arial 11  #0000ff", 0, "45 Minutos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Estilo);
        GravarEstacao(QByteArray("[PopUp]\r\nCor_PopUp=16711680\r\nCor_Fonte=16711680\r\nTam_Fonte=11\r\n"
                                 "Nome_Fonte=Arial\r\nEstilo_Fonte=") +
                      c.Estilo + "\r\nIntervalo_PopUp=" + c.Intervalo + "\r\n");
        PopUpEstiloFonte = 0;
        Abrir();
        EXPECT_EQ(Previa(), QString::fromLatin1(c.Previa));
        EXPECT_EQ(PopUpEstiloFonte, c.EstiloFonte);
        EXPECT_EQ(Controle<QComboBox>("cboIntervalo")->currentText(), QString::fromUtf8(c.Item));
        EXPECT_EQ(Gradientes(), QStringLiteral("#ffffff>#0000ff #0000ff>#ffffff #ffffff>#0000ff #0000ff>#ffffff"));
    }
}

TEST_F(TfrmDlgConfiguracoesPopUpTest, OkWritesTheSixKeysChosenAndCloses) {
    struct {
        const char* Nome;
        bool Negrito, Italico;
        const char* Gravado;
    } const casos[] = {
        {"Um estilo", true, false,
         "Estilo_Fonte=0;Cor_PopUp=16744448;Cor_Fonte=255;Intervalo_PopUp=3600000;Tam_Fonte=10;Nome_Fonte=Verdana"},
        // Two styles have no code: the key keeps its value, the rest is written.
        {"Dois estilos", true, true,
         "Estilo_Fonte=2;Cor_PopUp=16744448;Cor_Fonte=255;Intervalo_PopUp=3600000;Tam_Fonte=10;Nome_Fonte=Verdana"},
        {"Nenhum estilo", false, false,
         "Estilo_Fonte=4;Cor_PopUp=16744448;Cor_Fonte=255;Intervalo_PopUp=3600000;Tam_Fonte=10;Nome_Fonte=Verdana"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        GravarEstacao("[PopUp]\r\nEstilo_Fonte=2\r\n");
        Abrir();
        QFont fonte(QStringLiteral("Verdana"));
        fonte.setPointSize(10);
        fonte.setBold(c.Negrito);
        fonte.setItalic(c.Italico);
        Dialogo->Fonte.emplace(fonte, QColor(255, 0, 0));
        Dialogo->Cor = QColor(0, 128, 255);
        Escolher(Controle<QComboBox>("cboIntervalo"), QStringLiteral("60   Minutos"));
        Clicar("btnAlterarFonte");
        Clicar("btnCorPopup");
        EXPECT_EQ(Controle<TztGradient>("ztGradient2")->Steps(), 100);
        EXPECT_EQ(Gradientes(), QStringLiteral("#ffffff>#0080ff #0080ff>#ffffff #ffffff>#0080ff #0080ff>#ffffff"));

        Clicar("btnOk");

        EXPECT_EQ(PopUp(), QString::fromLatin1(c.Gravado));
        EXPECT_FALSE(Dialogo->isVisible());
    }
}

TEST_F(TfrmDlgConfiguracoesPopUpTest, CancelWritesNothing) {
    Abrir();
    const QString antes = Arquivo();
    Dialogo->Fonte.emplace(QFont(QStringLiteral("Verdana")), QColor(255, 0, 0));
    Dialogo->Cor = QColor(0, 128, 255);
    Escolher(Controle<QComboBox>("cboIntervalo"), 0);
    Clicar("btnAlterarFonte");
    Clicar("btnCorPopup");

    Clicar("btnCancela");

    EXPECT_EQ(Arquivo(), antes);
    EXPECT_FALSE(Dialogo->isVisible());
}

TEST_F(TfrmDlgConfiguracoesPopUpTest, RestaurarAsksAndOnYesWritesTheDefaultsWithoutClosing) {
    GravarEstacao("[PopUp]\r\nCor_PopUp=255\r\nEstilo_Fonte=1\r\nIntervalo_PopUp=0\r\n");
    Abrir();
    const QString antes = Arquivo();

    Caixas.Responder(IDNO);
    Clicar("btnAjuda");
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Restaurar Padrões"), QStringLiteral("Estilo"),
                                                MB_YESNO | MB_ICONQUESTION}));
    EXPECT_EQ(Arquivo(), antes);

    Caixas.Responder(IDYES);
    Clicar("btnAjuda");
    EXPECT_EQ(PopUp(), QStringLiteral("Cor_PopUp=12506547;Estilo_Fonte=4;Intervalo_PopUp=1800000;Cor_Fonte=0;"
                                      "Tam_Fonte=8;Nome_Fonte=Tahoma"));
    EXPECT_TRUE(Dialogo->isVisible());
    EXPECT_EQ(Controle<QComboBox>("cboIntervalo")->currentText(), QStringLiteral("Não Exibir"));
}
