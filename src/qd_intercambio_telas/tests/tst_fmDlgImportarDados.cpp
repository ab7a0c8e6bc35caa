// The data import dialog and the import-file viewer: the script or the error
// file shown after a run, the record and field under the caret, templates,
// validation that writes and clears the error file, going to an error's line,
// and a file changed by another program.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgImportarDados.h>
#include <fmDlgVisualizarArquivoImportacao.h>

#include <Cp1252.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace tst_fmDlgImportarDados_impl {

const QString Fornecedor = QStringLiteral("FRN|1|FORNECEDOR D'ÁVILA|FORN||0|||||||||J||||||||||F|1|0||||3");
const QString Produto = QStringLiteral(
    "PRO|P1|PRODUTO|1|UN|||789||1|||0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|000|0.0|0.0|0.0|0.0|0"
    ".0||||||0.0|0.0|0.0|0.0||0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|A|N||30||0.0||0.0|0.0|0|||0.0|||"
    "N|01|01|T|N|N|0");

class TImportarDadosTest : public TBancoTelas {
protected:
    QString Arquivo() const { return FPasta.Arquivo(QStringLiteral("dados.qd")); }
    QString ArquivoErros() const { return FPasta.Arquivo(QStringLiteral("dados.err")); }
    void Gravar(const QStringList& Linhas) {
        QByteArray bytes;
        for (const QString& l : Linhas) bytes += Cp1252::Encode(l) + "\r\n";
        QdTeste::GravarArquivo(Arquivo(), bytes);
    }
    TfrmDlgVisualizarArquivoImportacao* Visualizador() {
        FViewer.reset(TForm::Create<TfrmDlgVisualizarArquivoImportacao>());
        FViewer->SetOpcoes(ovrExibirSalvar | ovrNomeArquivoNoTitulo);
        FViewer->CarregarArquivo(Arquivo());
        FViewer->CarregarErros(ArquivoErros());
        FViewer->show();
        return FViewer.get();
    }
    static void Caret(TfrmDlgVisualizarArquivoImportacao& F, int Linha, int Coluna) {
        QTextCursor c(F.Editor()->document()->findBlockByNumber(Linha - 1));
        c.setPosition(c.position() + Coluna);
        F.Editor()->setTextCursor(c);
    }
    static bool ErrosVisiveis(TfrmDlgVisualizarArquivoImportacao& F) { return F.memErros->isVisibleTo(&F); }

    QdTeste::TPastaTemporaria FPasta;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    std::unique_ptr<TfrmDlgVisualizarArquivoImportacao, TFormDeleter> FViewer;
};

// The record and field under the caret, as the status bar names them.
TEST_F(TImportarDadosTest, StatusBarNamesTheFieldUnderTheCaret) {
    Gravar({QStringLiteral("CAB|1"), Produto, QStringLiteral("IPC|P1|1"), QStringLiteral("INV|X|20261231||1|9")});
    auto* f = Visualizador();
    struct TCaso {
        int Linha, Coluna;
        QString Campo, Registro;
    } casos[] = {
        {2, 8, QStringLiteral("Campo: Descrição(2) - Tipo: C(45) "), QStringLiteral("Registro PRO - Produtos")},
        {2, 2, QString(), QStringLiteral("Registro PRO - Produtos")},
        {1, 5, QStringLiteral("Campo: Versão Leiaute(1) - Tipo: N(3) "),
         QStringLiteral("Registro CAB - Cabeçalho do arquivo")},
        // An order item is not described: the record keeps the last one named.
        {3, 8, QString(), QStringLiteral("Registro CAB - Cabeçalho do arquivo")},
        {4, 14, QStringLiteral("Campo: Data(2) - Tipo: D(8) "), QStringLiteral("Registro INV - Inventário")},
        {4, 19, QStringLiteral("(Campo inválido)"), QStringLiteral("Registro INV - Inventário")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(c.Linha).arg(c.Coluna).toStdString());
        Caret(*f, c.Linha, c.Coluna);
        EXPECT_EQ(f->PainelCampo()->text(), c.Campo);
        EXPECT_EQ(f->PainelRegistro()->text(), c.Registro);
    }
    EXPECT_FALSE(ErrosVisiveis(*f));
    EXPECT_TRUE(f->PainelModificado()->text().isEmpty());
    // A template typed in with Ctrl+J marks the file modified.
    Caret(*f, 1, 0);
    f->InserirModelo(3);
    EXPECT_EQ(f->Editor()->document()->firstBlock().text(), QStringLiteral("CLS|0||0.0|0.0|0.0|NCAB|1"));
    EXPECT_EQ(f->PainelModificado()->text(), QStringLiteral("Modificado"));
    EXPECT_TRUE(f->windowTitle().startsWith(u'*'));
    EXPECT_EQ(TfrmDlgVisualizarArquivoImportacao::Modelos().size(), 8);
}

// Validar saves and checks: the error list appears with the file's errors, a
// double click on one goes to its line, and a clean check clears both.
TEST_F(TImportarDadosTest, ValidationShowsAndClearsTheErrors) {
    Gravar({QStringLiteral("CAB|1"), Fornecedor, QStringLiteral("TRA|9")});
    auto* f = Visualizador();
    Caixas.Responder(IDYES);
    f->btnValidar->Click();
    ASSERT_TRUE(ErrosVisiveis(*f));
    EXPECT_EQ(f->memErros->toPlainText(),
              QStringLiteral("0000000003: Registro TRA inválido. Qtde de linhas informada (9) diferente da qtde de "
                             "linhas do arquivo (3)\n"));
    FotografarWidget(*f, QStringLiteral("visualizador_arquivo_importacao_erros"));
    Caret(*f, 1, 0);
    f->memErros->setTextCursor(QTextCursor(f->memErros->document()->firstBlock()));
    f->memErrosDblClick();
    EXPECT_EQ(f->Editor()->textCursor().blockNumber(), 2);

    // The trailer mended in the editor: saved, checked, no error left.
    QTextCursor c = f->Editor()->textCursor();
    c.select(QTextCursor::LineUnderCursor);
    c.insertText(QStringLiteral("TRA|3"));
    Caixas.Responder(IDYES);
    f->btnValidar->Click();
    EXPECT_FALSE(ErrosVisiveis(*f));
    EXPECT_FALSE(QFile::exists(ArquivoErros()));
    EXPECT_TRUE(QdTeste::LerArquivo(Arquivo()).endsWith("\r\nTRA|3\r\n"));
    // The accents went back as the file had them, in Windows-1252.
    EXPECT_TRUE(QdTeste::LerArquivo(Arquivo()).contains(Cp1252::Encode(u"D'ÁVILA")));
    // No: nothing is saved or checked.
    Caixas.Responder(IDNO);
    f->Editor()->appendPlainText(QStringLiteral("XYZ"));
    f->btnValidar->Click();
    EXPECT_FALSE(QdTeste::LerArquivo(Arquivo()).contains("XYZ"));
}

// A file changed by another program is offered again: No keeps the editor and
// asks again at the next activation, Yes reloads it.
TEST_F(TImportarDadosTest, FileChangedOutsideIsOfferedAgain) {
    Gravar({QStringLiteral("CAB|1")});
    auto* f = Visualizador();
    f->VerificarAlteracaoExterna();
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    Gravar({QStringLiteral("CAB|2")});
    Caixas.Responder(IDNO);
    f->VerificarAlteracaoExterna();
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Arquivo Alterado"));
    EXPECT_EQ(f->Editor()->toPlainText(), QStringLiteral("CAB|1\n"));
    Caixas.Responder(IDYES);
    f->VerificarAlteracaoExterna();
    EXPECT_EQ(f->Editor()->toPlainText(), QStringLiteral("CAB|2\n"));
    EXPECT_EQ(Caixas.Caixas().size(), 2);
    f->VerificarAlteracaoExterna();
    EXPECT_EQ(Caixas.Caixas().size(), 2);
}

// The dialog: a clean file shows its two-statement script, a file with errors
// its error file, a missing one a message; the dialog stays open.
TEST_F(TImportarDadosTest, OkShowsTheScriptOrTheErrors) {
    TFormPtr<TfrmDlgImportarDados> f(TForm::Create<TfrmDlgImportarDados>());
    f->show();
    EXPECT_FALSE(f->btnVerArquivo->isEnabled());
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Arquivo de importação não encontrado"));

    Gravar({QStringLiteral("CAB|1"), Fornecedor, Produto, QStringLiteral("TRA|4")});
    f->edtNomeArquivo->setText(Arquivo());
    EXPECT_TRUE(f->btnVerArquivo->isEnabled());
    FotografarWidget(*f, QStringLiteral("importar_dados"));
    QString mostrado;
    const auto guardar = [&](TForm& F) {
        mostrado = F.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        FotografarWidget(F, QStringLiteral("importar_dados_resultado"));
        return int(mrOk);
    };
    Modais.Esperar(guardar);
    f->btnOkClick();
    EXPECT_TRUE(f->isVisible());
    const QStringList comandos = mostrado.split(QStringLiteral(");\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(comandos.size(), 2) << mostrado.toStdString();
    EXPECT_TRUE(comandos[0].startsWith(QStringLiteral("insert into fornecedor")));
    EXPECT_TRUE(comandos[0].contains(QStringLiteral("'FORNECEDOR D''ÁVILA'")));
    EXPECT_TRUE(comandos[1].startsWith(QStringLiteral("insert into produtos")));
    EXPECT_TRUE(QFile::exists(FPasta.Arquivo(QStringLiteral("quindora.sql"))));

    Gravar({QStringLiteral("CAB|1"), Fornecedor, QStringLiteral("TRA|1")});
    Modais.Esperar(guardar);
    f->btnOkClick();
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("0000000003: Registro TRA inválido."))) << mostrado.toStdString();

    // "Visualizar Arquivo" opens the viewer on the file beside its errors.
    Modais.Esperar([&](TForm& F) {
        auto& v = dynamic_cast<TfrmDlgVisualizarArquivoImportacao&>(F);
        EXPECT_TRUE(v.memErros->isVisibleTo(&v));
        EXPECT_EQ(v.windowTitle(), Arquivo());
        FotografarWidget(F, QStringLiteral("visualizador_arquivo_importacao"));
        return int(mrOk);
    });
    f->btnVerArquivo->Click();
    EXPECT_EQ(Modais.Executados(), 3);
}

}  // namespace tst_fmDlgImportarDados_impl
