// A report from the menu to a PDF, as the office does at the month's end:
// "Contas a Receber por Localidade" with December typed as its period, the
// preview the program opens, and "Salvar" answered with a PDF file name.
// The system log, after a logon and a customer typed in, lists both.
#include "FluxoPrograma.h"

#include <QRPreview.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmOrdens_Entrega.h>
#include <fmCadClientes.h>
#include <fmDlgAuditoriaExclusao.h>
#include <fmDlgParamRelCRLocalidade.h>
#include <fmDlgVisualizaRelatorio.h>
#include <fmLanOrdens_Entrega.h>
#include <frEndereco.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tst_FluxoRelatorio_impl {

// The file chooser answers Nome with the PDF entry of its list.
class TSalvarComo : public IFileDialogs {
public:
    // Puts itself in place as the program's file chooser for as long as the object lives and keeps
    // the one it replaced. Objects whose lives overlap must end in reverse order of creation, or
    // an outdated pointer is put back.
    explicit TSalvarComo(QString Nome) : FNome(std::move(Nome)) { FAnterior = TServicos::SetArquivos(this); }
    ~TSalvarComo() override { TServicos::SetArquivos(FAnterior); }
    // Only the save questions get the name; asked to open a file or pick a folder, this chooser
    // answers with an empty string.
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return FNome; }
    QString SalvarArquivoComFiltro(const QString&, const QString&, const QString& Filtro,
                                   QString& FiltroEscolhido) override {
        // Qt separates the entries of a filter list with ";;", so "A (*.a);;B (*.b)" gives two
        // entries. Even an empty list splits into one empty entry, hence Filtros is empty only
        // when this method was never called.
        Filtros = Filtro.split(QStringLiteral(";;"));
        // The first entry is the one reported as chosen, so the caller sees PDF only while PDF
        // leads its list. value(0) gives an empty string instead of failing on a missing entry.
        FiltroEscolhido = Filtros.value(0);
        return FNome;
    }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Filtros;

private:
    QString FNome;
    // Borrowed, not owned: the destructor hands it back to TServicos and never deletes it.
    IFileDialogs* FAnterior = nullptr;
};

// Base of the report fixtures: each derived class passes its own story name through the
// constructor and inherits SalvarPrevia.
class TFluxoRelatorio : public TFluxoPrograma {
protected:
    explicit TFluxoRelatorio(const char* Historia = "relatorio") : TFluxoPrograma(Historia) {}
    // The preview the program opens next, pictured and saved by its "Salvar"
    // as Arquivo (a PDF of the test's folder); the PDF's text.
    void SalvarPrevia(QdTeste::TModalRoteirizado& Modal, const QString& Arquivo) {
        // The handler runs later, when the preview opens and this method has already returned, so
        // Arquivo is captured by value; a reference could be dangling by then.
        Modal.Esperar([this, Arquivo](TForm& F) {
            auto* previa = dynamic_cast<TfrmQRPreview*>(&F);
            auto* botao = F.findChild<QToolButton*>(QStringLiteral("tbSaveToFile"));
            // Another form, or a preview without the button, is cancelled and nothing is saved;
            // the caller notices because its check for the file fails.
            if (!previa || !botao) return int(mrCancel);
            Passo(QStringLiteral("previa"), F);
            // The chooser is replaced only while this handler runs, so the click below has to ask
            // for the name before it returns.
            TSalvarComo salvar(Arquivo);
            QTest::mouseClick(botao, Qt::LeftButton);
            // Cancel closes the preview after a successful save too; the test judges by the file,
            // not by this result.
            return int(mrCancel);
        });
    }
};

class TFluxoEntrega : public TFluxoRelatorio {
protected:
    TFluxoEntrega() : TFluxoRelatorio("entrega") {}
    // The sales order Numero typed in the grid's new row, as the keyboard
    // does: Down opens the row (and ends the one typed before), the number
    // in the "Pedido" cell, Tab leaves it.
    void DigitarPedido(TztDBGrid* Grade, int Linha, const QString& Numero) {
        // Keyboard focus needs an active window, and further down the editor is found through the
        // focus widget, so the grid's window is brought forward first.
        if (QApplication::activeWindow() != Grade->window()) QdTeste::Ativar(Grade->window());
        Grade->setFocus();
        QTest::keyClick(Grade, Qt::Key_Down);
        // A row after the first takes two presses, one to end the row typed before and one to open
        // the next: order 22501 on row 0 goes in after one Down, 22502 on row 1 after two.
        if (Linha > 0) QTest::keyClick(Grade, Qt::Key_Down);
        QModelIndex celula;
        // The cell is found by its field name, so moving the grid's columns does not disturb the
        // typing. The index stays invalid when no column has that field or when the row did not
        // open.
        for (int c = 0; c < Grade->model()->columnCount(); ++c)
            if (TColumn* coluna = Grade->ColumnOf(c); coluna && coluna->FieldName() == u"NUM_PED")
                celula = Grade->model()->index(Linha, c);
        ASSERT_TRUE(celula.isValid()) << "no row " << Linha << " with the order's cell";
        // visualRect is in the viewport's coordinates, so the click goes to the viewport and not
        // to the grid itself.
        QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, Grade->visualRect(celula).center());
        // The first digit goes to the grid to open the cell's editor and the rest goes to that
        // editor: "22501" is sent as "2" and then "2501".
        QTest::keyClicks(Grade, Numero.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != Grade) << "the order's cell opened no editor";
        QTest::keyClicks(editor, Numero.mid(1));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    // What the screen shows after the moment its totals take to follow.
    void Esperar(int Ms) {
        // A running event loop lets timers and repaints go on during the wait; a plain sleep would
        // hold up the very updates being waited for.
        QEventLoop espera;
        QTimer::singleShot(Ms, &espera, &QEventLoop::quit);
        espera.exec();
    }
    // The entry Texto of the menu the button opens, clicked.
    void EscolherNoMenu(QToolButton* Botao, const QString& Texto) {
        // Armed before the click, because a button's menu can keep the click from returning until
        // it closes. The 300 ms give the menu time to open, and Texto is copied since the timer
        // outlasts the current statement.
        QTimer::singleShot(300, [Texto] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // With no menu open nothing is chosen, and the caller sees it by the dialog that never
            // came.
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text() == Texto) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        });
        QTest::mouseClick(Botao, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

// Has a story name of its own so that its test runs apart from the other reports; all its work is
// in the inherited SalvarPrevia.
class TFluxoStatusCaixas : public TFluxoRelatorio {
protected:
    TFluxoStatusCaixas() : TFluxoRelatorio("status_caixas") {}
};

class TFluxoAuditoria : public TFluxoRelatorio {
protected:
    TFluxoAuditoria() : TFluxoRelatorio("auditoria") {}
};

}  // namespace tst_FluxoRelatorio_impl

using namespace tst_FluxoRelatorio_impl;

TEST_F(TFluxoRelatorio, TheLocalityReportGoesFromTheMenuToAPdf) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    QdTeste::TModalRoteirizado modal;
    // Handlers are queued in the order the dialogs open, parameters first and preview second, and
    // both before Execute, which opens them modally.
    modal.Esperar([&](TForm& F) {
        // A cast to a reference throws on any other form, while the pointer cast in the preview's
        // handler yields null and cancels.
        auto& d = dynamic_cast<TfrmDlgParamRelCRLocalidade&>(F);
        QLineEdit* inicio = Campo(d.fmePeriodo1, "edtDataIni");
        QLineEdit* fim = Campo(d.fmePeriodo1, "edtDataFin");
        if (!inicio || !fim) return int(mrCancel);
        Digitar(inicio, QStringLiteral("01/12/2026"));
        Sair(inicio);
        Digitar(fim, QStringLiteral("31/12/2026"));
        Sair(fim);
        Passo(QStringLiteral("parametros"), F);
        // The preview opens over this dialog, so the second handler runs inside this click, before
        // the return below.
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    // The preview, modal over the dialog: "Salvar" answered with a PDF.
    const QString pdf = Pasta.Arquivo(QStringLiteral("cr_localidade.pdf"));
    // Declared in the test and not in the handler, unlike in SalvarPrevia, because Filtros is read
    // after the dialogs are gone.
    TSalvarComo salvar(pdf);
    modal.Esperar([&](TForm& F) {
        auto* previa = dynamic_cast<TfrmQRPreview*>(&F);
        auto* botao = F.findChild<QToolButton*>(QStringLiteral("tbSaveToFile"));
        if (!previa || !botao) return int(mrCancel);
        Passo(QStringLiteral("previa"), F);
        QTest::mouseClick(botao, Qt::LeftButton);
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelContasReceberPorLocalidade"))->Execute());
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // Fails when the preview never asked for a name with a filter list; it must stop the test
    // here, as the next line reads entry 0.
    ASSERT_FALSE(salvar.Filtros.isEmpty());
    EXPECT_TRUE(salvar.Filtros[0].contains(QStringLiteral("*.pdf"))) << salvar.Filtros.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    PassoPdf(QStringLiteral("pdf"), pdf);
    const QString texto = QdTeste::TextoDoPdf(pdf);
    // Each text is looked for on its own, so a failure names the missing one and prints the whole
    // PDF text beside it.
    for (const char* t : {"CONTAS A RECEBER EM ABERTO POR LOCALIDADE", "CAMPINAS-SP", "MARIA APARECIDA DOS SANTOS",
                          "TOTAL GERAL:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// The logon and a customer typed in are in the system log, and its report
// lists them with the station and the user.
TEST_F(TFluxoAuditoria, TheLogonAndANewCustomerAreInTheSystemLog) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* f = Abrir<TfrmCadClientes>("actAbrirCadClientes");
    ASSERT_TRUE(f);
    Clicar(f->tbIncluir);
    Digitar(f->edtNome, QStringLiteral("ANTONIO CARLOS MENDES"));
    Sair(f->edtNome);
    Digitar(f->edtCPF, QStringLiteral("86288366757"));
    Sair(f->edtCPF);
    TfmeEndereco* endereco = f->fmeEndereco1;
    // The address frame's page is brought to the front first, since its fields are typed into as a
    // user would.
    Aba(f->PageControl1, endereco);
    Digitar(endereco->edtCEP, QStringLiteral("13015001"));
    Sair(endereco->edtCEP);
    Digitar(endereco->edtNumero, QStringLiteral("45"));
    Sair(endereco->edtNumero);
    Clicar(f->tbSalvar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // The system gives the customer's code, so it is read back by the CPF just typed.
    const QString codigo =
        Linhas(QStringLiteral("select acodcliente from cliente where acpf = '86288366757' and acodempresa = '1'"));
    ASSERT_FALSE(codigo.isEmpty());
    // The log pads the code to five digits: code 7 is expected as "00007".
    const QString cliente = QString::fromUtf8("Cliente Incluído: %1-ANTONIO CARLOS MENDES CPF: 86288366757")
                                .arg(codigo.toInt(), 5, 10, QLatin1Char('0'));
    // Linhas joins columns with ":" and rows with ";". The whole log is compared, so exactly two
    // rows must exist, the logon first and the customer second; any further logged action in this
    // test changes the expected text.
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, acodusuario, sestacao, observacoes from log_sys order by id")),
              QStringLiteral("02:0:1:Entrada no sistema: usuário 000-ADMINISTRADOR;02:0:1:") + cliente);

    // Read once, so that the period typed and the period expected in the report's heading are the
    // same text.
    const QString hoje = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date());
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgAuditoriaExclusao&>(F);
        QLineEdit* inicio = Campo(d.fmePeriodo, "edtDataIni");
        QLineEdit* fim = Campo(d.fmePeriodo, "edtDataFin");
        if (!inicio || !fim) return int(mrCancel);
        Digitar(inicio, hoje);
        Sair(inicio);
        Digitar(fim, hoje);
        Sair(fim);
        Passo(QStringLiteral("parametros"), F);
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    const QString pdf = Pasta.Arquivo(QStringLiteral("log_sistema.pdf"));
    // Queued after the parameter dialog's handler, because the preview is the second form to open.
    SalvarPrevia(modal, pdf);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelAuditoriaExclusao"))->Execute());
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    PassoPdf(QStringLiteral("pdf"), pdf);
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase is found
    // even where the PDF text breaks it.
    const QString texto = QdTeste::TextoDoPdf(pdf).simplified();
    // arg replaces both %1 marks in the period's heading with the same day.
    for (const QString& t :
         {QStringLiteral("LOG DO SISTEMA"), QStringLiteral("Período de %1 a %1").arg(hoje),
          QString::fromUtf8("Entrada no sistema: usuário 000-ADMINISTRADOR"),
          QString::fromUtf8("Cliente Incluído: %1-ANTONIO CARLOS MENDES").arg(codigo.toInt(), 5, 10, QLatin1Char('0')),
          QStringLiteral("0001 - CAIXA 01")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

// The registers of the demo keep their sessions in the shared database: the
// status report prints each one's last session, with no question asked.
TEST_F(TFluxoStatusCaixas, TheCashStatusPrintsTheDemosRegisters) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    QdTeste::TModalRoteirizado modal;
    const QString pdf = Pasta.Arquivo(QStringLiteral("status_caixas.pdf"));
    // This report has no parameter dialog, so the preview is the first form awaited.
    SalvarPrevia(modal, pdf);
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelStatusAtualPdvs"))->Execute());
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    PassoPdf(QStringLiteral("pdf"), pdf);
    const QString texto = QdTeste::TextoDoPdf(pdf).simplified();
    for (const char* t : {"STATUS ATUAL DOS PDV'S", "CAIXA 01", "Saldo de Abertura: 180,00", "CHEQUE 35,00",
                          "BALCÃO 02", "Saldo de Abertura: 90,00", "CAIXA 03", "Saldo de Abertura: 60,00",
                          "CAIXA 11 SEM MOVIMENTO", "TOTAL: 170,00", "TOTAL: 47,60", "TOTAL GERAL: 307,60"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    // Counting catches a session printed twice, which contains would miss. Register 11, without
    // movement, adds no closing line.
    EXPECT_EQ(texto.count(QStringLiteral("FECHADO em ")), 3) << texto.toStdString();
    // The searches above cannot notice a register too many, so its absence is checked by itself.
    EXPECT_FALSE(texto.contains(QStringLiteral("CAIXA FILIAL"))) << "another company's register";
}

// A delivery order typed from the menu: its totals follow the grid as the
// orders are typed; the slip names the company's whole CNPJ and where each
// order goes; the viewer is titled by the slip; the toolbar's Imprimir
// previews it and saves it as PDF.
TEST_F(TFluxoEntrega, TheSlipIsTypedPrintedAndSavedAsPdf) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* f = Abrir<TfrmLanOrdens_Entrega>("actAbrirLanOrdemEntrega");
    ASSERT_TRUE(f);
    Clicar(f->tbIncluir);
    Digitar(f->edtDescricao, QStringLiteral("ENTREGAS DE SÁBADO"));
    Sair(f->edtDescricao);
    Digitar(f->dbeMotorista, QStringLiteral("1"));
    Sair(f->dbeMotorista);
    Digitar(f->dbeVeiculo, QStringLiteral("1"));
    Sair(f->dbeVeiculo);
    DigitarPedido(f->dbgItems, 0, QStringLiteral("22501"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // The totals follow the grid with a delay; read at once, the labels could still show the state
    // before this order.
    Esperar(900);
    EXPECT_EQ(f->lblQtdPedidos->text(), QStringLiteral("1"));
    EXPECT_EQ(f->lblValorTotal->text(), QStringLiteral("R$ 149,80"));
    DigitarPedido(f->dbgItems, 1, QStringLiteral("22502"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Esperar(900);
    EXPECT_EQ(f->lblQtdPedidos->text(), QStringLiteral("2"));
    // The total adds up both orders: 149,80 from the first and 1.890,00 from the second.
    EXPECT_EQ(f->lblValorTotal->text(), QStringLiteral("R$ 2.039,80"));
    EXPECT_EQ(f->lblPesoTotal->text(), QStringLiteral("332,500 Kg"));
    Passo(QStringLiteral("digitada"));

    QString titulo, slip;
    QdTeste::TModalRoteirizado modal;
    // Title and text are copied out while the viewer is open, as the form is only at hand inside
    // the handler. On another form both stay empty and the checks below fail.
    modal.Esperar([&](TForm& F) {
        if (!dynamic_cast<TfrmDlgVisualizaRelatorio*>(&F)) return int(mrCancel);
        titulo = F.windowTitle();
        if (auto* texto = F.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) slip = texto->toPlainText();
        Passo(QStringLiteral("visualizar"), F);
        return int(mrCancel);
    });
    // Viewed before tbSalvar is clicked, which is why the title expected next says "não gravada";
    // saving first would change it.
    EscolherNoMenu(f->btnImprimir, QStringLiteral("Visualizar"));
    EXPECT_EQ(titulo, QString::fromUtf8("Romaneio de Carga - Ordem de Entrega (não gravada)"));
    // This text is not simplified, so the runs of spaces belong to what is checked, such as the
    // padding between "CNPJ" and its colon.
    for (const char* t : {"CNPJ      :11.222.333/0001-81", "Valor Total :R$ 2.039,80",
                          "AVENIDA JOSÉ DE SOUZA CAMPOS, 455, CAMBUÍ, CAMPINAS/SP", "Fone: 19991234567",
                          "RODOVIA DOM PEDRO I, 3200, JARDIM SANTA MÔNICA", "Fone: 1932567890",
                          "Qtde Ped/Pag: 0002     Qtde Total Ped: 0002"})
        EXPECT_TRUE(slip.contains(QString::fromUtf8(t))) << t << "\n" << slip.toStdString();

    Clicar(f->tbSalvar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // Read only after the save, and used to find the order in the database, where both typed lines
    // must be stored.
    const QString codigo = f->edtCodigo->text();
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from ordens_entrega_items i join ordens_entrega o on "
                                    "(o.id = i.ordem_id) where o.codigo = :c and o.acodempresa = '1'"),
                     {{QStringLiteral("c"), codigo.toInt()}}),
              QStringLiteral("2"));
    const QString pdf = Pasta.Arquivo(QStringLiteral("romaneio.pdf"));
    // The same modal serves again: its viewer handler has already run, so this one meets the
    // preview opened by the toolbar.
    SalvarPrevia(modal, pdf);
    Clicar(f->tbImprimir);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    PassoPdf(QStringLiteral("pdf"), pdf);
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* t : {"ROMANEIO DE CARGA", "11.222.333/0001-81", "ENTREGAS DE SÁBADO", "CAMBUÍ", "2.039,80"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}
