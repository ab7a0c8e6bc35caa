// The EFD ICMS/IPI export dialog's own checks: what it refuses before any
// run, "Msg.log" with nothing to show, and the EFD-Contribuições box that
// follows the CF-e box.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgGerarSPED_SINTEGRA.h>
#include <fmPendenciasSPED.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <IniFiles.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTableWidget>
#include <DateUtils.h>
#include <QdTelas.h>
#include <frPeriodo.h>

#include <gtest/gtest.h>

namespace tst_fmDlgGerarSPED_SINTEGRA_impl {

class TfrmDlgGerarSPED_SINTEGRATest : public TBancoTelas {
protected:
    TfrmDlgGerarSPED_SINTEGRATest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, perfil_sped) values ('1', 'LOJA', 'A')"));
        FForm.reset(TForm::Create<TfrmDlgGerarSPED_SINTEGRA>());
        FForm->show();
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TfrmDlgGerarSPED_SINTEGRA> FForm;
};

TEST_F(TfrmDlgGerarSPED_SINTEGRATest, RecusasAntesDeGerar) {
    auto& f = *FForm;
    FotografarWidget(f, QStringLiteral("exportador_sped"));
    const struct {
        QString Pasta;
        bool Inventario;
        const char* Mensagem;
    } casos[] = {
        {QString(), false, "A pasta para geração do arquivo deve ser informada"},
        {Pasta.Arquivo(QStringLiteral("nao_existe")), false, "A pasta para geração do arquivo não existe"},
        {Pasta.Caminho(), true, "Informe o inventário que deverá ser exportado"},
        {Pasta.Caminho(), false,
         "O código da receita não foi informado corretamente no cadastro da empresa. Verifique e tente novamente"},
    };
    for (const auto& c : casos) {
        f.edtPasta->SetText(c.Pasta);
        f.chkInventario->setChecked(c.Inventario);
        f.btnOkClick();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro"));
    }
    EXPECT_TRUE(QDir(Pasta.Caminho()).entryList(QDir::Files).isEmpty());
    f.btnAjudaClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não há informações à exibir no momento"));
}

TEST_F(TfrmDlgGerarSPED_SINTEGRATest, CaixaEFDSegueACaixaDeCFeEPastaFicaNaEstacao) {
    auto& f = *FForm;
    EXPECT_FALSE(f.chkEFD->isEnabled());
    f.chkCuponsFiscalEletronicos->click();
    EXPECT_TRUE(f.chkEFD->isEnabled());
    f.chkEFD->setChecked(true);
    f.chkCuponsFiscalEletronicos->click();
    EXPECT_FALSE(f.chkEFD->isEnabled());
    EXPECT_FALSE(f.chkEFD->isChecked());
    f.edtPasta->SetText(Pasta.Caminho());
    FForm.reset();
    TIniFile ini(ArquivoConfig);
    EXPECT_EQ(ini.ReadString(QStringLiteral("ExportacaoSPED"), QStringLiteral("Pasta"), {}), Pasta.Caminho());
}

// The status line of a run: every step reaches the log, but the label is
// repainted a few times a second, not once per step.
TEST_F(TfrmDlgGerarSPED_SINTEGRATest, PassosDaExecucaoNoLogSemRepintarCadaUm) {
    auto& f = *FForm;
    struct TPinturas : QObject {
        int N = 0;
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == QEvent::Paint)
                ++N;
            return false;
        }
    } pinturas;
    f.StatusBar1->installEventFilter(&pinturas);
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < 3000; ++i)
        f.Progresso(QStringLiteral("Gerando o registro C170 - Itens do documento: %1").arg(i));
    const qint64 decorrido = relogio.elapsed();
    f.StatusBar1->removeEventFilter(&pinturas);
    EXPECT_EQ(f.Log().size(), 3000);
    EXPECT_EQ(f.Log().last(), QStringLiteral("Gerando o registro C170 - Itens do documento: 2999"));
    EXPECT_LE(pinturas.N, 2 + decorrido / 100) << decorrido << " ms";
}

// The save dialog answered from the test.
class TSalvarEm : public IFileDialogs {
public:
    explicit TSalvarEm(QString Arquivo) : FArquivo(std::move(Arquivo)) { FAnterior = TServicos::SetArquivos(this); }
    ~TSalvarEm() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return FArquivo; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }

private:
    QString FArquivo;
    IFileDialogs* FAnterior = nullptr;
};

// The printer dialog answered from the test: the pages go to a PDF.
class TImpressoraPdf : public IPrintDialogs {
public:
    explicit TImpressoraPdf(QString Arquivo) : FArquivo(std::move(Arquivo)) { FAnterior = TServicos::SetImpressao(this); }
    ~TImpressoraPdf() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter& P) override {
        P.setOutputFormat(QPrinter::PdfFormat);
        P.setOutputFileName(FArquivo);
        return true;
    }
    QStringList Impressoras() override { return {QStringLiteral("PDF")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("PDF"); }

private:
    QString FArquivo;
    IPrintDialogs* FAnterior = nullptr;
};

// A note the validator would refuse is shown before the file is written:
// "Cancelar" writes nothing, the grid exports as CSV, and "Gerar mesmo
// assim" writes the file with the finding in the log.
TEST_F(TfrmDlgGerarSPED_SINTEGRATest, PendenciasAntesDeGravarOArquivo) {
    Executar(QStringLiteral("update cademp set acgc = '11222333000181', acgf = '110042490114', auf = 'SP', "
                            "cod_municipio = 3550308, cod_receita_sped = '046-2' where acodemp = '1'"));
    Executar(QStringLiteral("insert into contabilista (row_id, codigo, acodempresa, nome, cpf, crc) values (1, 1, "
                            "'1', 'ANA CONTADORA', '12345678909', 'SP123456')"));
    Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (1, 'UN', 'Unidade')"));
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                            "linativo, class_fiscal) values ('1', '0001', 'PRODUTO 0001', 'UN', '1', 'F', '84713012')"));
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipo, acgc, cod_pais, "
                            "cod_municipio) values (7, 'DISTRIBUIDORA SUL', 'J', '04252011000110', '1058', '3550308')"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, astatus, "
                            "emitida, dvenda, dentsaid, acodfornecedor, cfop, valor_contabil, ntotal, base_icms_normal, "
                            "vr_icms_normal) values (30, '1', 'E', 'N', '55', '1', 501, 'E', 'F', '2026-12-10', "
                            "'2026-12-11', 7, '1102', 100, 100, 100, 18)"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa, aunidade, nqtde, "
                            "npreco, nsubtotal, nvalorliquido, vr_liq, cst, cfop, vr_base_icms, npercicms, vr_icms, "
                            "astatus) values (3001, 30, 1, '0001', '1', 'UN', 1, 100, 100, 100, 100, '000', '1102', "
                            "100, 18, 18, 'E')"));
    auto& f = *FForm;
    f.edtPasta->SetText(Pasta.Caminho());
    f.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    f.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    const QString csv = Pasta.Arquivo(QStringLiteral("pendencias.csv"));
    const QString pastaSped = QDir(Pasta.Caminho()).filePath(QStringLiteral("sped"));
    QDir().mkpath(pastaSped);
    f.edtPasta->SetText(pastaSped);
    f.chkExportarNFE->setChecked(true);

    QdTeste::TModalRoteirizado modal;
    TSalvarEm salvar(csv);
    const QString pdf = Pasta.Arquivo(QStringLiteral("pendencias.pdf"));
    TImpressoraPdf impressora(pdf);
    modal.Esperar([&](TForm& t) {
        auto& p = dynamic_cast<TfrmPendenciasSPED&>(t);
        FotografarWidget(p, QStringLiteral("pendencias_sped"));
        EXPECT_EQ(p.grdPendencias->rowCount(), 1);
        EXPECT_EQ(p.grdPendencias->item(0, 0)->text(), QString::fromUtf8("Nota 501 (modelo 55, série 1)"));
        EXPECT_EQ(p.grdPendencias->item(0, 1)->text(), QStringLiteral("10/12/2026"));
        EXPECT_EQ(p.grdPendencias->item(0, 3)->text(), QString::fromUtf8("Chave de acesso não informada."));
        p.btnExportar->click();
        p.btnImprimir->click();
        return int(mrCancel);
    });
    f.btnOkClick();
    EXPECT_TRUE(QDir(pastaSped).entryList({QStringLiteral("sped-*.txt")}, QDir::Files).isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    QFile exportado(csv);
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(exportado.readAll()),
              QString::fromUtf8("\xEF\xBB\xBF" "Documento;Data;Registro;Pendência\r\n"
                                "Nota 501 (modelo 55, série 1);10/12/2026;C100;Chave de acesso não informada.\r\n"));

    modal.Esperar([](TForm&) { return int(mrOk); });
    f.btnOkClick();
    EXPECT_EQ(QDir(pastaSped).entryList({QStringLiteral("sped-*.txt")}, QDir::Files).size(), 1);
    EXPECT_TRUE(f.Log().contains(QString::fromUtf8(
        "Pendência: Nota 501 (modelo 55, série 1) 10/12/2026 (C100): Chave de acesso não informada.")));
}

// A finding's text comes from the notes and registries: one a spreadsheet
// would run as a formula (also behind a tab or a CR) goes out behind a quote;
// a CR inside a cell keeps the cell whole.
TEST(TfrmPendenciasSPEDCsv, ACellThatWouldRunAsAFormulaGoesOutAsText) {
    TfrmPendenciasSPED p;
    const struct {
        QString Texto, Celula;
    } casos[] = {
        {QStringLiteral("=HYPERLINK(\"http://x\")"), QStringLiteral("\"'=HYPERLINK(\"\"http://x\"\")\"")},
        {QStringLiteral("+5"), QStringLiteral("'+5")},
        {QStringLiteral("-2"), QStringLiteral("'-2")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("\t=1"), QStringLiteral("'\t=1")},
        {QStringLiteral("\r=1"), QStringLiteral("\"'\r=1\"")},
        {QStringLiteral("linha\rdois"), QStringLiteral("\"linha\rdois\"")},
        {QString::fromUtf8("Chave de acesso não informada."), QString::fromUtf8("Chave de acesso não informada.")},
    };
    p.grdPendencias->setRowCount(int(std::size(casos)));
    for (int i = 0; i < int(std::size(casos)); ++i)
        for (int c = 0; c < p.grdPendencias->columnCount(); ++c)
            p.grdPendencias->setItem(i, c, new QTableWidgetItem(casos[i].Texto));
    const QString csv = p.ComoCSV();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto.toStdString());
        const QStringList quatro{c.Celula, c.Celula, c.Celula, c.Celula};
        EXPECT_TRUE(csv.contains(u'\n' + quatro.join(u';') + QStringLiteral("\r\n"))) << csv.toStdString();
    }
}

}  // namespace tst_fmDlgGerarSPED_SINTEGRA_impl
