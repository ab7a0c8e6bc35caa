// The IBPT import and SysPDV export dialogs on the demo database: a clean
// table imported and said so, a bad one refused with its error file shown and
// nothing stored, an import stopped by "&Interromper" keeping nothing; the
// SysPDV files written into the chosen folder, one line per product and class
// at their fixed widths, and a missing folder refused.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgImportadorIBPTax.h>
#include <fmDlgParamExportacaoSysPDV.h>

#include <Forms.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <uAppCore.h>
#include <uImportadorIBPTax.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace tst_fmDlgIbptSysPdv_impl {

const QByteArray Cabecalho =
    "codigo;ex;tipo;descricao;nacionalfederal;importadosfederal;estadual;municipal;"
    "vigenciainicio;vigenciafim;chave;versao;fonte\r\n";
const QByteArray Linha = "01012100;;0;Cavalos;4.20;6.10;18.00;0;01/01/2020;31/12/2099;K1;26.1.A;IBPT\r\n";

class TDlgIbptSysPdvTest : public TBancoTelas {
protected:
    static TztButton* Botao(QWidget& F, const char* Nome) { return F.findChild<TztButton*>(QString::fromLatin1(Nome)); }
    int Tabelas() { return Consultar(QStringLiteral("select count(*) from tabela_ibptax")).value(0).value(0).toInt(); }
    QdTeste::TPastaTemporaria FPasta;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

TEST_F(TDlgIbptSysPdvTest, IbptImportSaysWhatHappenedAndStoresAllOrNothing) {
    TFormPtr<TfrmDlgImportadorIBPTax> f(TForm::Create<TfrmDlgImportadorIBPTax>());
    f->show();
    EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
    EXPECT_FALSE(Botao(*f, "btnAjuda")->isEnabled());
    const int antes = Tabelas();
    const QString arquivo = FPasta.Arquivo(QStringLiteral("ibpt.csv"));

    // Errors: the error file is shown under the import's title.
    QdTeste::GravarArquivo(arquivo, Cabecalho + Linha + "01012900;;0;Outros;1,5;1;1;1;;;;;\r\n");
    f->edtNomeArquivoSC->setText(arquivo);
    QString titulo, mostrado;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        titulo = Relatorio.ReportTitle;
        mostrado = QString::fromUtf8(QdTeste::LerArquivo(TFileImporter::ArquivoErros(arquivo)));
        if (Relatorio.AfterPreview) Relatorio.AfterPreview();
    });
    f->btnOkClick();
    QRSetPreviewInterface(nullptr);
    EXPECT_EQ(titulo, QStringLiteral("IMPORTAÇÃO DA TABELA IBPTAX"));
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("0000000003: "))) << mostrado.toStdString();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Tabelas(), antes);

    // Stopped while writing: said so, nothing kept.
    QdTeste::GravarArquivo(arquivo, Cabecalho + Linha);
    QTimer::singleShot(0, f.get(), [&] { Botao(*f, "btnAjuda")->click(); });
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Importação interrompida. Nenhum dado da tabela foi gravado"));
    EXPECT_EQ(Tabelas(), antes);

    // Clean: stored and said so; idle again for the next file.
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Importação concluída com sucesso"));
    EXPECT_EQ(Tabelas(), antes + 1);
    EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
    EXPECT_FALSE(Botao(*f, "btnAjuda")->isEnabled());
    EXPECT_TRUE(f->isVisible());

    // No file named: a Portuguese message, nothing run.
    f->edtNomeArquivoSC->clear();
    EXPECT_THROW(f->btnOkClick(), uAppCore::EValidationError);
}

TEST_F(TDlgIbptSysPdvTest, SysPdvExportWritesTheChosenTables) {
    TFormPtr<TfrmDlgParamExportacaoSysPDV> f(TForm::Create<TfrmDlgParamExportacaoSysPDV>());
    f->show();
    EXPECT_TRUE(f->edtPastaDestino->text().isEmpty());
    EXPECT_TRUE(f->edtPastaDestino->isReadOnly());
    EXPECT_FALSE(f->chkExportarProdutos->isChecked());
    EXPECT_FALSE(f->chkExportarClasses->isChecked());
    f->chkExportarProdutos->setChecked(true);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); }, QStringLiteral("Informe a pasta destino e tente novamente")));

    f->edtPastaDestino->setText(FPasta.Caminho());
    f->chkExportarClasses->setChecked(true);
    f->btnOkClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    EXPECT_TRUE(f->isVisible());
    struct TCaso {
        const char* Arquivo;
        const char* Sql;
        int Largura;
    } casos[] = {{"sysppro.txt", "select count(*) from produtos where acodempresa = '1'", 509},
                 {"syspsec.txt", "select count(*) from classes", 32}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Arquivo);
        const QByteArray bytes = QdTeste::LerArquivo(FPasta.Arquivo(QLatin1String(c.Arquivo)));
        QList<QByteArray> linhas = bytes.split('\n');
        ASSERT_TRUE(linhas.takeLast().isEmpty());
        EXPECT_EQ(linhas.size(), Consultar(QString::fromLatin1(c.Sql)).value(0).value(0).toInt());
        for (const QByteArray& l : linhas) ASSERT_EQ(l.size(), c.Largura + 1) << l.constData();
    }
}

}  // namespace tst_fmDlgIbptSysPdv_impl
