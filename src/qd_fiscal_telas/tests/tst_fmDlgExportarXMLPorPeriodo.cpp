#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgExportarXMLPorPeriodo.h>

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <IniFiles.h>
#include <QdFotos.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

namespace tst_fmDlgExportarXMLPorPeriodo_impl {

class TfrmDlgExportarXMLPorPeriodoTest : public TBancoTelas {
protected:
    TfrmDlgExportarXMLPorPeriodo* Abrir() {
        auto* f = TForm::Create<TfrmDlgExportarXMLPorPeriodo>();
        FForm.reset(f);
        f->show();
        return f;
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria FPasta;
    std::unique_ptr<TfrmDlgExportarXMLPorPeriodo> FForm;
};

TEST_F(TfrmDlgExportarXMLPorPeriodoTest, ChoicesStartFromTheStationSettingsAndAreWrittenBackOnClosing) {
    auto* f = Abrir();
    EXPECT_EQ(f->edtPasta->Text(), PastaAplicacao());
    const auto marcadas = [&] {
        QString s;
        for (QCheckBox* c : {f->chkOrganizarMesModelo, f->chkNFe, f->chkFortes, f->chkNFCe, f->chkCFe, f->chkCancelados})
            s += c->isChecked() ? u'T' : u'F';
        return s;
    };
    EXPECT_EQ(marcadas(), u"TTFTTT");
    FotografarWidget(*f, QStringLiteral("exportar_xml_por_periodo"));

    f->edtPasta->SetText(FPasta.Caminho());
    f->chkOrganizarMesModelo->setChecked(false);
    f->chkFortes->setChecked(true);
    f->chkCFe->setChecked(false);
    f->chkCancelados->setChecked(false);
    FForm.reset();
    TIniFile ini(ArquivoConfig);
    EXPECT_EQ(ini.ReadString(QStringLiteral("ExportarXmlPorPeriodo"), QStringLiteral("PastaArmazenamento"), {}),
              FPasta.Caminho());
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("ExportarXmlPorPeriodo"), QStringLiteral("ExportarCFe"), true));

    f = Abrir();
    EXPECT_EQ(f->edtPasta->Text(), FPasta.Caminho());
    // "Exportar cancelados" is no setting: it starts marked.
    EXPECT_EQ(marcadas(), u"FTTTFT");
}

TEST_F(TfrmDlgExportarXMLPorPeriodoTest, ExportWritesThePeriodIntoMonthAndModelFoldersAndEndsIdle) {
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, serie, documento, dvenda, astatus, "
                            "emitida, chave_acesso, nfe_xml, aut_xml) values (1, '1', 'S', '55', '1', '1', "
                            "'2026-12-05 10:00:00', 'E', 'T', '35261211222333000181550010000000011123456780', "
                            "'<NFe/>', '<protNFe/>')"));
    auto* f = Abrir();
    f->edtPasta->SetText(FPasta.Arquivo(QStringLiteral("xml")));
    f->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    f->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    f->btnExportar->Click();
    EXPECT_TRUE(QFile::exists(
        FPasta.Arquivo(QStringLiteral("xml/2026.12/NFe/NFe35261211222333000181550010000000011123456780.xml"))));
    EXPECT_EQ(f->lblStatus->text(), QString::fromUtf8("Processo Concluído"));
    EXPECT_FALSE(f->Ocupado());
    EXPECT_TRUE(f->btnExportar->isEnabled());
    EXPECT_TRUE(f->btnFechar->isEnabled());
    EXPECT_FALSE(f->btnInterromper->isEnabled());

    for (QCheckBox* c : {f->chkNFe, f->chkNFCe, f->chkCFe}) c->setChecked(false);
    Caixas.Limpar();
    f->btnExportar->Click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione pelo menos um modelo de documento e tente novamente!"));
}

TEST_F(TfrmDlgExportarXMLPorPeriodoTest, LeavingTheCfopShowsItsDescriptionOrRefusesAnUnknownCode) {
    Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values ('5102', "
                            "'VENDA DE MERCADORIA') matching (acodnatope)"));
    auto* f = Abrir();
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Erro;
    } casos[] = {{"5102", "VENDA DE MERCADORIA", ""}, {"5999", "", "CFOP não cadastrado."}, {"", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        f->edtDescCFOP->SetText(QStringLiteral("anterior"));
        f->edtCFOP->SetText(QLatin1String(c.Codigo));
        if (*c.Erro) {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>([&] { f->edtCFOPExit(); }, QString::fromUtf8(c.Erro)));
        }
        else
            f->edtCFOPExit();
        EXPECT_EQ(f->edtDescCFOP->Text(), QLatin1String(c.Descricao));
    }
}

}  // namespace tst_fmDlgExportarXMLPorPeriodo_impl
