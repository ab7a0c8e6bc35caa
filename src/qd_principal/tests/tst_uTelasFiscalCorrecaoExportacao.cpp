#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <dmMainFormController.h>
#include <fmCartaCorrecao.h>
#include <fmDlgExportarXMLPorPeriodo.h>
#include <fmDlgLancHistNotas.h>
#include <frPeriodo.h>
#include <uTelasRegistradas.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

namespace tst_uTelasFiscalCorrecaoExportacao_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasFiscalCorrecaoTest : public TBancoCredenciais {
protected:
    TTelasFiscalCorrecaoTest() {
        for (const char* p : {"CARTA_CORRECAO", "EXP_XML_NFE", "LAN_HIST_NOTA"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    ~TTelasFiscalCorrecaoTest() override { QRSetPreviewInterface({}); }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
    QdTeste::TPastaTemporaria Pasta;
};

}  // namespace tst_uTelasFiscalCorrecaoExportacao_impl

using namespace tst_uTelasFiscalCorrecaoExportacao_impl;

// The demo sale carries a registered correction and a written one.
TEST_F(TTelasFiscalCorrecaoTest, TheCorrectionLetterOpensOnTheDemoSale) {
    Modal.Esperar([](TForm& F) {
        auto& f = dynamic_cast<TfrmCartaCorrecao&>(F);
        f.edtChaveAcesso->SetText(QStringLiteral("35261211222333000181550010000205011123456715"));
        f.CarregarNota();
        EXPECT_EQ(f.edtStatus->Text(), u"Regular");
        EXPECT_EQ(f.qryCorrecoes.RecordCount(), 2);
        EXPECT_TRUE(f.actRegistrar->Enabled());
        EXPECT_FALSE(f.actIncluir->Enabled());
        FotografarWidget(f, QStringLiteral("demo_carta_correcao"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actCartaCorrecao"))->Execute());
    EXPECT_EQ(Modal.Executados(), 1);
}

// December's documents of the demo company: the cancelled NF-e as its event,
// the one cancelled at SEFAZ only left out.
TEST_F(TTelasFiscalCorrecaoTest, TheExportByPeriodWritesTheDemoMonth) {
    const QString destino = Pasta.Arquivo(QStringLiteral("xml"));
    Modal.Esperar([&](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgExportarXMLPorPeriodo&>(F);
        f.edtPasta->SetText(destino);
        f.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        f.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        f.btnExportar->Click();
        FotografarWidget(f, QStringLiteral("demo_exportar_xml_por_periodo"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actExportarXMLPorPeriodo"))->Execute());
    QStringList arquivos;
    QDirIterator it(destino, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) arquivos << QDir(destino).relativeFilePath(it.next());
    EXPECT_TRUE(arquivos.contains(u"2026.12/NFe/NFe35261211222333000181550010000205011123456715.xml")) << arquivos.join(u' ').toStdString();
    EXPECT_FALSE(arquivos.filter(u"NFe3526121122233300018155001000020503").size()) << "the note cancelled at SEFAZ only";
    const QString cancelada = QString::fromUtf8(
        QdTeste::LerArquivo(QDir(destino).filePath(QStringLiteral("2026.12/NFe/NFe35261211222333000181550010000205021234567822.xml"))));
    EXPECT_TRUE(cancelada.contains(u"<procEventoNFe versao=\"1.00\"")) << cancelada.toStdString();
    EXPECT_TRUE(cancelada.contains(u"<nProt>135260000205022</nProt></infEvento></retEvento></procEventoNFe>"));
}

TEST_F(TTelasFiscalCorrecaoTest, TheHistoryEntryOpensFromTheMenuAndShowsTheDemoHistory) {
    int linhas = -1;
    QRSetPreviewInterface([&](TQuickRep& R, bool) { linhas = R.DataSet ? R.DataSet->RecordCount() : -1; });
    Modal.Esperar([](TForm& F) {
        auto& f = dynamic_cast<TfrmDlgLancHistNotas&>(F);
        EXPECT_EQ(f.cboModelo->currentText().left(2), u"01");
        f.SelecionarModelo(QStringLiteral("55"));
        f.edtSerie->SetText(QStringLiteral("001"));
        f.edtDocumento->SetText(QStringLiteral("20501"));
        f.CarregarDocumento();
        f.btnVerHistoricoClick();
        FotografarWidget(f, QStringLiteral("demo_lancamento_historico_nota"));
        return int(mrCancel);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanHistoricoNotas"))->Execute());
    EXPECT_EQ(linhas, 2);
}
