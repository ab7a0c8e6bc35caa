#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <fmDlgConfigImpressoras.h>
#include <frConfigImpressora.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_fmDlgConfigImpressoras_impl {

using namespace AcoesUsuario;

// The frame as the user sees it, one control after another: "!" before a
// disabled control, "x" after a checked box or button, "-" after an unchecked one.
QString Estado(const TfmeConfigImpressora& F) {
    const auto L = [](const QWidget* W) { return W->isEnabled() ? QString() : QStringLiteral("!"); };
    const auto M = [&](const QAbstractButton* B, const char* Nome) {
        return L(B) + QLatin1String(Nome) + (B->isChecked() ? u'x' : u'-');
    };
    const auto T = [&](const QWidget* W, const char* Nome, const QString& Texto) {
        return L(W) + QLatin1String(Nome) + u':' + Texto;
    };
    return QStringList{T(F.cboModeloImpressora, "Modelo", F.cboModeloImpressora->currentText()),
                       M(F.radSerial, "Serial"),
                       M(F.radSpooler, "Spooler"),
                       T(F.cboPortaSerial, "Porta", F.cboPortaSerial->currentText()),
                       T(F.cboBaudRateImpressora, "Vel", F.cboBaudRateImpressora->currentText()),
                       T(F.cboImpPadrao, "Imp", F.cboImpPadrao->currentText()),
                       T(F.edtQtdeLinhasAvancar, "Linhas", F.edtQtdeLinhasAvancar->text()),
                       M(F.chkAtivarGuilhotina, "Guilh"),
                       M(F.chkPreVisualizar, "Prev"),
                       T(F.edtQtdeVias, "Vias", F.edtQtdeVias->text())}
        .join(QStringLiteral(" | "));
}

class TfrmDlgConfigImpressorasTest : public TBancoTelas {
protected:
    TfrmDlgConfigImpressorasTest() { Abrir(); }

    void Abrir() {
        Dialogo.reset(TForm::Create<TfrmDlgConfigImpressoras>());
        Frame = Dialogo->findChild<TfmeConfigImpressora*>(QStringLiteral("fmeImpressora"));
        Finalidade = Dialogo->findChild<QComboBox*>(QStringLiteral("cboFinalidade"));
    }
    void GravarEstacao(const QByteArray& Secoes) {
        QdTeste::GravarArquivo(ArquivoConfig, "[Estacao]\r\nID=1\r\n" + Secoes);
    }
    QString Arquivo() const { return QString::fromLatin1(QdTeste::LerArquivo(ArquivoConfig)); }
    QString Gravado(const char* Nome) const { return Secao(ArquivoConfig, QLatin1String(Nome)); }
    void Ok() { Dialogo->findChild<TztButton*>(QStringLiteral("btnOk"))->Click(); }

    TImpressorasFixas Impressoras{{QStringLiteral("HP Escritorio"), QStringLiteral("Termica Balcao")}};
    QdTeste::TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmDlgConfigImpressoras> Dialogo;
    TfmeConfigImpressora* Frame{};
    QComboBox* Finalidade{};
};

}  // namespace tst_fmDlgConfigImpressoras_impl

using namespace tst_fmDlgConfigImpressoras_impl;

TEST_F(TfrmDlgConfigImpressorasTest, OpensWithoutPurposeAndStoresNothingUntilOneIsChosen) {
    const QString antes = Arquivo();
    EXPECT_EQ(Dialogo->Caption(), QStringLiteral("Configuração de Impressoras"));
    EXPECT_EQ(Finalidade->count(), 19);
    EXPECT_EQ(Finalidade->currentIndex(), -1);
    EXPECT_EQ(Dialogo->findChild<QLabel*>(QStringLiteral("lblImpressora"))->text(),
              QStringLiteral("Impressora Padrão Para "));
    EXPECT_EQ(Estado(*Frame),
              QStringLiteral("Modelo:Driver Genérico / Outros | !Serial- | Spoolerx | !Porta: | !Vel: | "
                             "Imp: | !Linhas:0 | !Guilh- | !Prev- | !Vias:1"));

    Escolher(Frame->cboModeloImpressora, 2);
    Escolher(Frame->cboImpPadrao, QStringLiteral("HP Escritorio"));
    Frame->chkAtivarGuilhotina->click();

    EXPECT_EQ(Arquivo(), antes);
    Foto(Dialogo.get(), QStringLiteral("fmDlgConfigImpressoras_vazio"));
}

TEST_F(TfrmDlgConfigImpressorasTest, SpoolerOnlyPurposeShowsTheGenericModelAndStoresPrinterAndPreview) {
    Escolher(Finalidade, QStringLiteral("Relatórios"));
    EXPECT_EQ(Dialogo->findChild<QLabel*>(QStringLiteral("lblImpressora"))->text(),
              QStringLiteral("Impressora Padrão Para Relatórios"));
    EXPECT_EQ(Estado(*Frame), QStringLiteral("!Modelo:Driver Genérico / Outros | !Serial- | !Spoolerx | !Porta: | "
                                             "!Vel: | Imp: | !Linhas:0 | !Guilh- | Prevx | !Vias:1"));

    Escolher(Frame->cboImpPadrao, QStringLiteral("HP Escritorio"));
    Frame->chkPreVisualizar->click();

    EXPECT_EQ(Gravado("ImpressoraRelatorios"), QStringLiteral("Nome_Imp_Padrao=HP Escritorio;PreVisualizar=0"));
    Foto(Dialogo.get(), QStringLiteral("fmDlgConfigImpressoras_relatorios"));
}

TEST_F(TfrmDlgConfigImpressorasTest, CompletePurposeNeverConfiguredShowsTheDefaultsAndAModelChangeStoresAllNine) {
    Escolher(Finalidade, QStringLiteral("Crédito"));
    EXPECT_EQ(Estado(*Frame), QStringLiteral("Modelo:Daruma Térmica | Serialx | Spooler- | Porta: | Vel:9600 | Imp: | "
                                             "Linhas:5 | Guilhx | !Prevx | Vias:1"));
    EXPECT_EQ(Gravado("ImpressoraComprovanteCredito"), QString());

    Escolher(Frame->cboModeloImpressora, QStringLiteral("Elgin Térmica"));

    EXPECT_EQ(Estado(*Frame), QStringLiteral("Modelo:Elgin Térmica | Serialx | Spooler- | Porta: | Vel:9600 | Imp: | "
                                             "Linhas:5 | Guilhx | !Prev- | Vias:1"));
    EXPECT_EQ(Gravado("ImpressoraComprovanteCredito"),
              QStringLiteral("Nome_Imp_Padrao=;Modelo=1;QtdeLinhasAvancar=5;AtivarGuilhotina=1;Tipo_Comunicacao=0;"
                             "Velocidade=9600;Porta=;PreVisualizar=0;QtdeVias=1"));
    Foto(Dialogo.get(), QStringLiteral("fmDlgConfigImpressoras_credito"));
}

TEST_F(TfrmDlgConfigImpressorasTest, TheModelIsStoredAsItsItemIndexMinusOne) {
    struct {
        const char* Item;
        const char* Modelo;
        const char* Estado;
    } const casos[] = {
        {"Driver Genérico / Outros", "-1",
         "Modelo:Driver Genérico / Outros | !Serial- | Spoolerx | !Porta: | !Vel:9600 | Imp: | !Linhas:5 | !Guilhx | "
         "Prevx | !Vias:1"},
        {"Daruma Térmica", "0",
         "Modelo:Daruma Térmica | Serialx | Spooler- | Porta: | Vel:9600 | Imp: | Linhas:5 | Guilhx | !Prev- | Vias:1"},
        {"Nitere Térmica", "3",
         "Modelo:Nitere Térmica | Serialx | Spooler- | Porta: | Vel:9600 | Imp: | Linhas:5 | Guilhx | !Prev- | Vias:1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Item);
        GravarEstacao({});
        Abrir();
        Escolher(Finalidade, QStringLiteral("Pedidos de Compra"));
        Escolher(Frame->cboModeloImpressora, QString::fromUtf8(c.Item));
        EXPECT_EQ(
            TIniFile(ArquivoConfig)
                .ReadString(QStringLiteral("ImpressoraPedidoCompra"), QStringLiteral("Modelo"), QStringLiteral("?")),
            QString::fromLatin1(c.Modelo));

        Abrir();  // what the next opening shows
        Escolher(Finalidade, QStringLiteral("Pedidos de Compra"));
        EXPECT_EQ(Estado(*Frame), QString::fromUtf8(c.Estado));
    }
}

TEST_F(TfrmDlgConfigImpressorasTest, StoredSettingsAreShownAndAChangeWritesThemBackWithIt) {
    GravarEstacao(
        "[ImpressoraPedidos]\r\nNome_Imp_Padrao=termica balcao\r\nModelo=2\r\nQtdeLinhasAvancar=7\r\n"
        "AtivarGuilhotina=0\r\nTipo_Comunicacao=0\r\nVelocidade=1234\r\nPorta=COM3\r\nPreVisualizar=1\r\nQtdeVias="
        "2\r\n");
    Escolher(Finalidade, QStringLiteral("DAV - Pedidos"));
    // A speed the list does not have shows none; the printer matches whatever its case.
    EXPECT_EQ(Estado(*Frame), QStringLiteral("Modelo:Bematech Térmica | Serialx | Spooler- | Porta:COM3 | Vel: | "
                                             "Imp:Termica Balcao | Linhas:7 | Guilh- | !Prevx | Vias:2"));

    Frame->chkAtivarGuilhotina->click();

    EXPECT_EQ(Gravado("ImpressoraPedidos"),
              QStringLiteral("Nome_Imp_Padrao=Termica Balcao;Modelo=2;QtdeLinhasAvancar=7;AtivarGuilhotina=1;"
                             "Tipo_Comunicacao=0;Velocidade=;Porta=COM3;PreVisualizar=1;QtdeVias=2"));
}

TEST_F(TfrmDlgConfigImpressorasTest, APurposeWithoutAListedPrinterNeverTakesThePreviousOne) {
    GravarEstacao("[ImpressoraComandas]\r\nNome_Imp_Padrao=Impressora Removida\r\n");
    struct {
        const char* Finalidade;
        const char* Secao;
        const char* Gravado;
    } const casos[] = {
        {"Bloquetos", "ImpressoraBoletos", "Nome_Imp_Padrao=;PreVisualizar=0"},
        {"Comandas ", "ImpressoraComandas", "Nome_Imp_Padrao=;PreVisualizar=0"},
        {"Etiquetas", "ImpressoraEtiquetaCodBarra", "Nome_Imp_Padrao=;PreVisualizar=0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Finalidade);
        Escolher(Finalidade, QStringLiteral("Relatórios"));
        Escolher(Frame->cboImpPadrao, QStringLiteral("HP Escritorio"));

        Escolher(Finalidade, QString::fromUtf8(c.Finalidade));
        EXPECT_EQ(Frame->GetImpressora(), QString());
        Frame->chkPreVisualizar->click();

        EXPECT_EQ(Gravado(c.Secao), QString::fromLatin1(c.Gravado));
    }
}

TEST_F(TfrmDlgConfigImpressorasTest, InvalidCopiesOrLinesAreNeverWrittenAndOkKeepsTheDialogOpen) {
    const QString vias = QStringLiteral("Erro: Informe um valor entre 1 e 3 para quantidade de vias e tente novamente");
    const QString linhas =
        QStringLiteral("Erro: Informe um valor entre 0 e 20 para quantidade de linhas à avançar e tente novamente");
    struct {
        const char* Edicao;
        const char* Valor;
        QString Mensagem;
    } const casos[] = {
        {"edtQtdeVias", "4", vias},
        {"edtQtdeVias", "0", vias},
        {"edtQtdeLinhasAvancar", "21", linhas},
        {"edtQtdeLinhasAvancar", "-1", linhas},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Edicao) + '=' + c.Valor);
        Abrir();
        Escolher(Finalidade, QStringLiteral("Carnê"));
        Escolher(Frame->cboModeloImpressora, QStringLiteral("Bematech Térmica"));
        const QString valido = Arquivo();
        Caixas.Limpar();

        Digitar(Dialogo->findChild<TztEdit*>(QLatin1String(c.Edicao)), QLatin1String(c.Valor));
        EXPECT_EQ(Arquivo(), valido);
        Ok();

        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem);
        EXPECT_EQ(Dialogo->ModalResult(), mrNone);
        EXPECT_EQ(Arquivo(), valido);
    }
}

TEST_F(TfrmDlgConfigImpressorasTest, ValidValuesAreWrittenAsTypedAndOkCloses) {
    Escolher(Finalidade, QStringLiteral("Romaneio Separação"));
    Escolher(Frame->cboModeloImpressora, QStringLiteral("Daruma Térmica"));
    Digitar(Frame->edtQtdeVias, QStringLiteral("3"));
    Digitar(Frame->edtQtdeLinhasAvancar, QStringLiteral("20"));
    Escolher(Frame->cboPortaSerial, QStringLiteral("COM2"));
    Frame->radSpooler->click();

    EXPECT_EQ(Gravado("ImpressoraRomaneioSep"),
              QStringLiteral("Nome_Imp_Padrao=;Modelo=0;QtdeLinhasAvancar=20;AtivarGuilhotina=1;Tipo_Comunicacao=1;"
                             "Velocidade=9600;Porta=COM2;PreVisualizar=0;QtdeVias=3"));
    Ok();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Dialogo->ModalResult(), mrOk);
}

TEST_F(TfrmDlgConfigImpressorasTest, ExecutarShowsTheDialogAndCancelKeepsWhatWasAlreadyStored) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& F) {
        auto* frame = F.findChild<TfmeConfigImpressora*>(QStringLiteral("fmeImpressora"));
        Escolher(F.findChild<QComboBox*>(QStringLiteral("cboFinalidade")), QStringLiteral("Orçamento - Service"));
        Escolher(frame->cboImpPadrao, QStringLiteral("Termica Balcao"));
        F.findChild<TztButton*>(QStringLiteral("btnCancela"))->Click();
        return int(F.ModalResult());
    });

    TfrmDlgConfigImpressoras::Executar();

    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(TIniFile(ArquivoConfig)
                  .ReadString(QStringLiteral("ImpressoraServiceOrcamento"), QStringLiteral("Nome_Imp_Padrao"), {}),
              QStringLiteral("Termica Balcao"));
}
