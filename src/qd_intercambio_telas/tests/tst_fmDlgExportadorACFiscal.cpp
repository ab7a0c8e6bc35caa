// The AC Fiscal export dialog on the demo database: the section rules, the
// choices kept between runs, entries refused before anything is written, and
// the demo month exported with its messages.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgExportadorACFiscal.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_fmDlgExportadorACFiscal_impl {

class TfrmDlgExportadorACFiscalTest : public TBancoTelas {
protected:
    // The user's settings of this test alone: each starts as a first use.
    TfrmDlgExportadorACFiscalTest() : FConfigAnterior(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", FConfigUsuario.Caminho().toUtf8());
    }
    ~TfrmDlgExportadorACFiscalTest() override {
        FForm.reset();
        qputenv("XDG_CONFIG_HOME", FConfigAnterior);
    }
    TfrmDlgExportadorACFiscal* Abrir() {
        FForm.reset();
        auto* f = TForm::Create<TfrmDlgExportadorACFiscal>();
        FForm.reset(f);
        f->show();
        return f;
    }
    // What a user fills in for the demo month's outbound notes.
    TfrmDlgExportadorACFiscal* Preenchida() {
        auto* f = Abrir();
        f->edtDiretorioSaida->SetText(FPasta.Caminho());
        f->edtEmpresa->SetText(QStringLiteral("LOJA"));
        f->edtComentario->SetText(QStringLiteral("Dezembro"));
        f->edtEstabelecimento->SetText(QStringLiteral("1"));
        f->chkParticipantes->click();
        f->chkNotas->click();
        f->chkExportarNFE->click();
        f->rbSaida->setChecked(true);
        f->edtGrupo->SetText(QStringLiteral("001"));
        f->edtGeneroProdutos->SetText(QStringLiteral("00"));
        f->chkInformaItensDocumentos->setChecked(true);
        f->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        f->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        return f;
    }
    QString Arquivo() const { return FPasta.Arquivo(QStringLiteral("QuindoraToFortes.fs")); }

    QByteArray FConfigAnterior;
    QdTeste::TPastaTemporaria FConfigUsuario;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria FPasta;
    std::unique_ptr<TfrmDlgExportadorACFiscal> FForm;
};

// Notes choose products and clear receipts; freight bills turn the operation
// into an entry; no products, no notes.
TEST_F(TfrmDlgExportadorACFiscalTest, SectionsFollowTheirRules) {
    auto* f = Abrir();
    EXPECT_EQ(f->edtArqSaida->Text(), QStringLiteral("QuindoraToFortes.fs"));
    EXPECT_EQ(f->cboCSTIPI->currentIndex(), -1);
    EXPECT_TRUE(f->rbEntrada->isChecked());
    f->fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 2, 10)));
    f->fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    f->edtFinEnter();
    EXPECT_EQ(VarToDateTime(f->fmePeriodo->GetDataFinal()), EncodeDate(2026, 2, 28));
    f->edtArqSaidaEnter();
    EXPECT_EQ(f->edtArqSaida->selectedText(), QStringLiteral("QuindoraToFortes"));
    f->chkCupons->click();
    EXPECT_TRUE(f->chkProdutos->isChecked());
    EXPECT_TRUE(f->edtGrupo->isEnabled());
    f->chkNotas->click();
    EXPECT_FALSE(f->chkCupons->isChecked());
    EXPECT_TRUE(f->chkExportarNFE->isEnabled());
    f->rbSaida->setChecked(true);
    f->chkConhecimentos->click();
    EXPECT_FALSE(f->chkNotas->isChecked());
    EXPECT_TRUE(f->rbEntrada->isChecked());
    EXPECT_FALSE(f->chkExportarNFE->isEnabled());
    f->chkImpInventario->click();
    EXPECT_FALSE(f->chkConhecimentos->isChecked());
    EXPECT_TRUE(f->chkProdutos->isChecked());
    EXPECT_TRUE(f->cbxMotivoInventario->isEnabled());
    f->chkProdutos->click();
    EXPECT_FALSE(f->chkImpInventario->isChecked());
    EXPECT_FALSE(f->edtGrupo->isEnabled());
}

// The boxes and entries chosen come back at the next opening.
TEST_F(TfrmDlgExportadorACFiscalTest, ChoicesAreKeptBetweenRuns) {
    auto* f = Abrir();
    f->chkNotas->click();
    f->edtEmpresa->SetText(QStringLiteral("LOJA"));
    f->cboCSTIPI->setCurrentIndex(1);
    f->rbSaida->setChecked(true);
    f = Abrir();
    EXPECT_TRUE(f->chkNotas->isChecked());
    EXPECT_TRUE(f->chkProdutos->isChecked());
    EXPECT_FALSE(f->chkCupons->isChecked());
    EXPECT_TRUE(f->edtCFOP_NFS_Ent->isEnabled());
    EXPECT_EQ(f->edtEmpresa->Text(), QStringLiteral("LOJA"));
    EXPECT_EQ(f->cboCSTIPI->currentText().left(2), QStringLiteral("00"));
    EXPECT_TRUE(f->rbSaida->isChecked());
}

// A refused entry says why in Portuguese and writes nothing.
TEST_F(TfrmDlgExportadorACFiscalTest, BadEntriesWriteNothing) {
    const struct {
        const char* Caso;
        std::function<void(TfrmDlgExportadorACFiscal&)> Mudar;
        const char* Mensagem;
    } casos[] = {
        {"sem pasta", [](TfrmDlgExportadorACFiscal& f) { f.edtDiretorioSaida->SetText(QString()); },
         "Informe o diretório de exportação."},
        {"período invertido",
         [](TfrmDlgExportadorACFiscal& f) {
             f.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 31)));
             f.fmePeriodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 1)));
         },
         "A data final do período é anterior à data inicial."},
        {"sem empresa", [](TfrmDlgExportadorACFiscal& f) { f.edtEmpresa->SetText(QStringLiteral("  ")); },
         "É necessário informar o nome da Empresa"},
        {"sem grupo", [](TfrmDlgExportadorACFiscal& f) { f.edtGrupo->SetText(QString()); },
         "Informe o Grupo cadastrado no sistema Fortes AC Fiscal"},
        {"estabelecimento", [](TfrmDlgExportadorACFiscal& f) { f.edtEstabelecimento->SetText(QStringLiteral("x1")); },
         "Código do estabelecimento inválido: 'x1'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        auto* f = Preenchida();
        c.Mudar(*f);
        Caixas.Limpar();
        f->btnExportar->Click();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_FALSE(QFile::exists(Arquivo()));
        EXPECT_FALSE(f->pnlInfo->isVisible());
    }
}

// A step that fails says which step it was, and no file is left behind.
TEST_F(TfrmDlgExportadorACFiscalTest, AFailedStepIsNamedAndWritesNothing) {
    Executar(QStringLiteral("alter table produtos drop niss"));
    auto* f = Preenchida();
    Caixas.Limpar();
    f->btnExportar->Click();
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Falha ao exportar Notas Fiscais: ")))
        << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->lblStatus->text(), QString::fromUtf8("Exportação interrompida. Nenhum arquivo foi gerado."));
    EXPECT_TRUE(QDir(FPasta.Caminho()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(f->mmoInfo->toPlainText().contains(QStringLiteral("Erro: Falha ao exportar Notas Fiscais")));
}

// The demo month's outbound notes go into the file; the run's messages show below.
TEST_F(TfrmDlgExportadorACFiscalTest, ExportsTheDemoMonth) {
    auto* f = Preenchida();
    FotografarWidget(*f, QStringLiteral("exportador_ac_fiscal"));
    Caixas.Responder(IDNO);
    f->btnExportar->Click();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Exportação finalizada! Deseja abrir o arquivo para visualização?"));
    EXPECT_EQ(f->lblStatus->text(), QString::fromUtf8("Exportação finalizada! Arquivo gerado com sucesso."));
    const QByteArray bytes = QdTeste::LerArquivo(Arquivo());
    ASSERT_FALSE(bytes.isEmpty());
    const QList<QByteArray> linhas = bytes.split('\n');
    EXPECT_TRUE(linhas.first().startsWith("CAB|111|Quindora - Sistema de Controle Comercial|"));
    EXPECT_EQ(linhas.last(), "TRA|" + QByteArray::number(linhas.size()));
    // Regular, extemporaneous, cancelled and denied outbound notes of models 01
    // and 55 (with the packing-slip demo's note 22601, the sales the returns
    // demo takes back and the note written by hand on a form, 30702); the
    // month's five NFC-e are left out and counted.
    QList<QByteArray> numeros;
    for (const QByteArray& l : linhas)
        if (l.startsWith("NFM|0001|S|")) numeros << l.split('|').value(8);
    // The demo also dates a few sales back from the day it was made, which on
    // some days fall in December: the count is the plain query's.
    const int doMes = Consultar(QStringLiteral(
                                    "select count(*) from notas n where n.acodempresa = '1' and n.tipo = 'S' and "
                                    "n.dvenda between '2026-12-01' and '2026-12-31 23:59:59' and n.especie in ('N', "
                                    "'C') and n.modelo in ('01', '1B', '55') and n.astatus in ('E', 'T', 'C', 'M', "
                                    "'D') and coalesce(n.base_iss, 0) = 0"))
                          .value(0)
                          .value(0)
                          .toInt();
    EXPECT_GE(doMes, 16);
    EXPECT_EQ(numeros.size(), doMes);
    EXPECT_TRUE(numeros.contains("000022601"));
    EXPECT_TRUE(numeros.contains("030702"));
    EXPECT_FALSE(numeros.contains(""));
    EXPECT_TRUE(numeros.contains("000020502"));  // cancelled
    EXPECT_FALSE(numeros.contains("000020503")); // cancelled at SEFAZ: not a fiscal document of the period
    EXPECT_TRUE(f->pnlInfo->isVisible());
    const QString mensagens = f->mmoInfo->toPlainText();
    EXPECT_TRUE(mensagens.contains(QString::fromUtf8("Número de Avisos: 1; Número de Erros: 0"))) << mensagens.toStdString();
    EXPECT_TRUE(mensagens.contains(QString::fromUtf8("NFC-e (modelo 65) não exportadas: 5."))) << mensagens.toStdString();
    FotografarWidget(*f, QStringLiteral("exportador_ac_fiscal_mensagens"));
}

// The demo's fiscal-printer days, its freight bill and last year's closing
// inventory each go through the dialog into their lines.
TEST_F(TfrmDlgExportadorACFiscalTest, ExportsTheDemoPrinterDaysFreightBillAndInventory) {
    const struct {
        const char* Caso;
        std::function<void(TfrmDlgExportadorACFiscal&)> Escolher;
        const char* Tag;
        int Linhas;
    } casos[] = {
        // The printers' four December days (a Z reduction each).
        {"cupons", [](TfrmDlgExportadorACFiscal& f) { f.chkCupons->click(); }, "CFC|0001|", 4},
        {"conhecimentos", [](TfrmDlgExportadorACFiscal& f) { f.chkConhecimentos->click(); }, "CTC|0001|E|CTRC|", 1},
        {"inventário",
         [](TfrmDlgExportadorACFiscal& f) {
             f.chkImpInventario->click();
             f.cbxMotivoInventario->setCurrentIndex(0);
             f.edtDataBaseInventario->SetText(QStringLiteral("31/12/2025"));
         },
         // Of its five counts: the goods for resale with a quantity (not the
         // consumables, the fixed asset or the zero count).
         "IIV|0001|20251231|", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QFile::remove(Arquivo());
        auto* f = Preenchida();
        c.Escolher(*f);
        Caixas.Limpar();
        Caixas.Responder(IDNO);
        f->btnExportar->Click();
        EXPECT_EQ(f->lblStatus->text(), QString::fromUtf8("Exportação finalizada! Arquivo gerado com sucesso."))
            << Caixas.Ultima().Texto.toStdString();
        int linhas = 0;
        for (const QByteArray& l : QdTeste::LerArquivo(Arquivo()).split('\n'))
            if (l.startsWith(c.Tag)) ++linhas;
        EXPECT_EQ(linhas, c.Linhas);
    }
}

}  // namespace tst_fmDlgExportadorACFiscal_impl
