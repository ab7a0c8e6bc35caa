// The program as a user meets it, for the day's stories: the start-up module
// on a copy of the demo database (every hook the program sets), finishing
// behind the logon dialog, answered with a code and a password, the main
// window at 1366×768, and each screen opened by its action through the hub,
// inside the window.
// Every step of a story is a picture of the whole window (QD_FOTOS).
#pragma once

#include "EstacaoDemo.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <fmDlgLogon.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgPreLanNFeEnt.h>
#include <fmLanNFeEntCompra.h>
#include <fmMainVeltrano.h>
#include <Servicos.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <CustomEdit.h>
#include <DBGrids.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTimer>
#include <QProcess>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

// The file chooser answers every file to open with Arquivo, every folder
// with Pasta, as the user picks them.
class TEscolherArquivo : public IFileDialogs {
public:
    explicit TEscolherArquivo(QString Arquivo, QString Pasta = {}) : FArquivo(std::move(Arquivo)), FPasta(std::move(Pasta)) {
        FAnterior = TServicos::SetArquivos(this);
    }
    ~TEscolherArquivo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return FArquivo; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return FPasta; }

private:
    QString FArquivo, FPasta;
    IFileDialogs* FAnterior = nullptr;
};

class TFluxoPrograma : public TEstacaoDemo {
protected:
    // Historia: the story's name, the prefix of its pictures.
    // Adiado: the start-up left to the logon, as the program leaves it to the
    // shown window; otherwise it finishes here, before the story sets hooks
    // of its own (the fake SEFAZ's controller) over the program's.
    explicit TFluxoPrograma(const char* Historia, bool Adiado = false) : FHistoria(QString::fromLatin1(Historia)) {
        // The station's folder is the program's: it holds the schemas the
        // build copies beside the program, where the shipped settings look.
        QFile::link(QCoreApplication::applicationDirPath() + QStringLiteral("/esquemas"),
                    Pasta.Arquivo(QStringLiteral("esquemas")));
        // As the program: attached first, the rest of the start-up after.
        FDm = std::make_unique<Tdm1>(nullptr, Tdm1::TProgresso{}, nullptr, nullptr, true);
        if (!Adiado) FDm->Concluir();
    }
    ~TFluxoPrograma() override {
        // The screens first (each closes with its own data), then the window.
        if (Janela)
            for (QMdiSubWindow* s : Janela->MDIClient()->subWindowList()) delete s->widget();
        Janela.reset();
        frmMainVeltrano = nullptr;
        FDm.reset();
    }

    // The logon as typed: code, Tab, password, OK (each password in turn,
    // while the dialog stays); then the main window the program shows for
    // that user. False when the logon did not let him in.
    // Antes, when given, is what the user does on the dialog before his code.
    bool Entrar(const QString& Codigo, const QString& Senha) { return Entrar(Codigo, QStringList{Senha}); }
    bool Entrar(const QString& Codigo, const QStringList& Senhas, const std::function<void(TForm&)>& Antes = {}) {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto* codigo = F.findChild<QLineEdit*>(QStringLiteral("edtCodigo"));
            auto* senha = F.findChild<QLineEdit*>(QStringLiteral("edtSenha"));
            auto* ok = F.findChild<QAbstractButton*>(QStringLiteral("btnOk"));
            if (!codigo || !senha || !ok) return int(mrCancel);
            if (Antes) Antes(F);
            Digitar(codigo, Codigo);
            QTest::keyClick(codigo, Qt::Key_Tab);
            for (const QString& s : Senhas) {
                Digitar(senha, s);
                Passo(QStringLiteral("logon"), F);
                ok->click();
                if (F.ModalResult() != mrNone) break;
            }
            return F.ModalResult() == mrNone ? int(mrCancel) : int(F.ModalResult());
        });
        if (!FDm->ExibirLogon()) return false;
        return MostrarJanela();
    }
    // The logon by the keyboard alone: the code, Enter, the password, Enter.
    bool EntrarPorTeclas(const QString& Codigo, const QString& Senha) {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            for (const QString& texto : {Codigo, Senha}) {
                QTest::keyClicks(QApplication::focusWidget(), texto);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            return F.ModalResult() == mrNone ? int(mrCancel) : int(F.ModalResult());
        });
        if (!FDm->ExibirLogon()) return false;
        return MostrarJanela();
    }
    // The main window the program shows for the user logged on.
    bool MostrarJanela() {
        Janela.reset(TForm::Create<TfrmMainVeltrano>(*MainFormController));
        frmMainVeltrano = Janela.get();
        Janela->AtualizarUsuarioLogado();
        Janela->Show();
        // The screen a shop has: the window maximised on 1366×768.
        QCoreApplication::processEvents();
        Janela->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        Janela->resize(1366, 768);
        QCoreApplication::processEvents();
        EXPECT_EQ(Janela->size(), QSize(1366, 768));
        return true;
    }

    // The screen the action opened in the window (the newest inside it).
    template <class T>
    T* Abrir(const char* Acao) {
        TAction* acao = MainFormController->Acao(QString::fromLatin1(Acao));
        if (!acao) {
            ADD_FAILURE() << "no action " << Acao;
            return nullptr;
        }
        EXPECT_TRUE(acao->Execute()) << Acao;
        QCoreApplication::processEvents();
        const QList<QMdiSubWindow*> abertas = Janela->MDIClient()->subWindowList(QMdiArea::CreationOrder);
        T* tela = abertas.isEmpty() ? nullptr : dynamic_cast<T*>(abertas.last()->widget());
        if (!tela) {
            ADD_FAILURE() << Acao << " opened no screen of the type asked";
            return nullptr;
        }
        // Where and how large the program placed it, as the user first sees it.
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Acao << ": " << Caixas.Ultima().Texto.toStdString();
        return tela;
    }

    // A control of the screen by its name, as the user finds it by its place.
    template <class T = QLineEdit>
    static T* Campo(QWidget* Tela, const char* Nome) {
        T* c = Tela->findChild<T*>(QString::fromLatin1(Nome));
        if (!c) ADD_FAILURE() << "no control " << Nome;
        return c;
    }
    // Replaces the field's text by typing it, as the keyboard does.
    static void Digitar(QLineEdit* Campo, const QString& Texto) {
        if (QApplication::activeWindow() != Campo->window()) QdTeste::Ativar(Campo->window());
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
    }
    static void Sair(QWidget* Campo) { QTest::keyClick(Campo, Qt::Key_Tab); }

    // The counter sale's header as a clerk types it: Maria (2), seller 1 and
    // the CFOP of hand tools whose ICMS was withheld before.
    template <class TVenda>
    void CabecalhoDaVendaDeMaria(TVenda* Venda) {
        Digitar(Venda->edtDest_Remet, QStringLiteral("2"));
        Sair(Venda->edtDest_Remet);
        EXPECT_EQ(Venda->edtNomeParticipante->text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
        auto* vendedor = Campo<TDBEdit>(Venda, "edtCodVendedor");
        ASSERT_TRUE(vendedor);
        Digitar(vendedor, QStringLiteral("1"));
        Sair(vendedor);
        Digitar(Venda->edtCFOP, QStringLiteral("5405"));
        Sair(Venda->edtCFOP);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
    // The moment a user takes between two steps: the program idles, and its
    // idle cycle enables the actions of the window in front.
    void Ocioso() {
        QdTeste::Ativar(Janela.get());
        // A loop that waits for events (qWait never blocks, so never idles).
        QEventLoop espera;
        QTimer::singleShot(60, &espera, &QEventLoop::quit);
        espera.exec();
    }
    // The button of the toolbar that runs the action, clicked.
    void Clicar(QToolBar* Barra, QAction* Acao) { Clicar(Barra->widgetForAction(Acao)); }
    void Clicar(QWidget* Botao) {
        Ocioso();
        ASSERT_TRUE(Botao && Botao->isEnabled()) << (Botao ? Botao->objectName().toStdString() : "no button");
        QTest::mouseClick(Botao, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The cell of the grid clicked and typed over, left with Tab.
    void Celula(TDBGrid* Grade, int Coluna, const QString& Texto) {
        Ocioso();
        const QModelIndex celula = Grade->model()->index(qMax(0, Grade->currentIndex().row()), Coluna);
        QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, Grade->visualRect(celula).center());
        // The first key opens the cell's editor, the others go where the focus went.
        QTest::keyClicks(Grade, Texto.left(1));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        QTest::keyClicks(editor, Texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    // The title's row on a console's grid double-clicked, as the user opens it.
    static void AbrirTitulo(TDBGrid* Grade) {
        const QPoint linha = Grade->visualRect(Grade->model()->index(0, 1)).center();
        QTest::mouseClick(Grade->viewport(), Qt::LeftButton, {}, linha);
        QTest::mouseDClick(Grade->viewport(), Qt::LeftButton, {}, linha);
    }
    // A console's filters off but the document's, as the user clears them.
    static void SoPeloDocumento(std::initializer_list<QCheckBox*> Filtros, QCheckBox* Documento) {
        for (QCheckBox* filtro : Filtros)
            if (filtro->isChecked()) QTest::mouseClick(filtro, Qt::LeftButton, {}, QPoint(6, filtro->height() / 2));
        if (!Documento->isChecked())
            QTest::mouseClick(Documento, Qt::LeftButton, {}, QPoint(6, Documento->height() / 2));
    }
    // The balance in cents of the company's account of that name.
    qint64 Saldo(const QString& Conta) {
        return Linhas(QStringLiteral("select cast(saldo * 100 as bigint) from contas where acodempresa = '1' and "
                                     "nome = :n"),
                      {{QStringLiteral("n"), Conta}})
            .toLongLong();
    }

    // Goods in: DISPAFER's NF-e the demo ships, brought in on "Lançamento de
    // NF-e de Entrada (Compra)" by "Importar XML" and tied to purchase order
    // 1871 on the pre-entry; the screen with the note's line and titles.
    TfrmLanNFeEntCompra* ImportarXmlDoFornecedor() {
        auto* tela = Abrir<TfrmLanNFeEntCompra>("actAbrirLanNFeEntCompra");
        if (!tela) return nullptr;
        Passo(QStringLiteral("entrada_vazia"));
        TEscolherArquivo arquivo(qEnvironmentVariable("QD_SOURCE_DIR") +
                                 QStringLiteral("/db/demo/nfe_fornecedor/nfe_dispafer_pedido_1871.xml"));
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgPreLanNFeEnt&>(F);
            QTest::mouseClick(d.spdFindArquivoXML, Qt::LeftButton);
            EXPECT_EQ(d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("100010"));
            Digitar(d.edtNumPedCompra, QStringLiteral("1871"));
            Sair(d.edtNumPedCompra);
            Passo(QStringLiteral("pre_entrada"), F);
            d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(d.ModalResult());
        });
        Clicar(tela->btnImportarXML);
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(tela->Itens().RecordCount(), 1);
        EXPECT_EQ(tela->Titulos().RecordCount(), 2);
        Passo(QStringLiteral("importada"));
        return tela;
    }
    // The purchase's operation typed on the header (it goes to the line too,
    // asked once), then "Gravar": the titles have no category yet, and the
    // user goes on past the question.
    void GravarEntrada(TfrmLanNFeEntCompra* Tela) {
        Caixas.Responder(IDYES);
        Digitar(Tela->edtCFOP, QStringLiteral("1102"));
        Sair(Tela->edtCFOP);
        EXPECT_EQ(Tela->Itens().FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("1102"));
        EXPECT_EQ(Caixas.Caixas().size(), 1);
        Caixas.Responder(IDYES);
        Clicar(Tela->MainToolBar, Tela->actGravar);
        // The file's total (goods plus ST) is the note's, so nothing asks about it.
        for (const QdTeste::TCaixa& c : Caixas.Caixas())
            EXPECT_FALSE(c.Texto.contains(QString::fromUtf8("sofreu alteração"))) << c.Texto.toStdString();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
        Passo(QStringLiteral("entrada_gravada"));
    }

    // The return read from the menu into Conta; the dialog's log.
    QString LerRetorno(const QString& Arquivo, const QString& Conta) {
        QString log;
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& F) {
            auto& d = dynamic_cast<TfrmDlgLeituraArqRetorno&>(F);
            Digitar(d.edtArqRetorno, Arquivo);
            Escolher(d.dlcbContas, Conta + QStringLiteral("  -  "));
            Passo(QStringLiteral("retorno"), F);
            QTest::mouseClick(d.btnOk, Qt::LeftButton);
            log = d.memLog->toPlainText();
            Passo(QStringLiteral("retorno_lido"), F);
            return int(mrCancel);
        });
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLeituraArqRetornoBanco"))->Execute());
        EXPECT_EQ(modal.Executados(), 1);
        return log;
    }
    // The first row of the list whose text, or one of the fields a look-up
    // shows in it ("00 - DINHEIRO"), starts with Texto, chosen as the mouse
    // does: a click opens the list, a click on the row picks it.
    static void Escolher(QComboBox* Lista, const QString& Texto) {
        int linha = -1;
        for (int i = 0; i < Lista->count() && linha < 0; ++i) {
            const QString item = Lista->itemText(i);
            if (item.startsWith(Texto)) linha = i;
            for (const QString& campo : item.split(QStringLiteral(" - ")))
                if (linha < 0 && campo.startsWith(Texto)) linha = i;
        }
        ASSERT_GE(linha, 0) << Lista->objectName().toStdString() << " lists no " << Texto.toStdString();
        if (QApplication::activeWindow() != Lista->window()) QdTeste::Ativar(Lista->window());
        QTest::mouseClick(Lista, Qt::LeftButton);
        QAbstractItemView* linhas = Lista->view();
        ASSERT_TRUE(linhas->isVisible()) << Lista->objectName().toStdString() << " opened no list";
        // The list ignores a release that follows its opening press too closely.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect onde = linhas->visualRect(linhas->model()->index(linha, Lista->modelColumn()));
        ASSERT_TRUE(linhas->viewport()->rect().contains(onde.center())) << Texto.toStdString() << " is out of sight";
        QTest::mouseClick(linhas->viewport(), Qt::LeftButton, {}, onde.center());
        EXPECT_FALSE(linhas->isVisible());
        EXPECT_EQ(Lista->currentIndex(), linha) << Lista->objectName().toStdString();
    }

    // The tab holding Campo clicked, as the user brings it to the front.
    static void Aba(QTabWidget* Abas, QWidget* Campo) {
        for (int i = 0; i < Abas->count(); ++i)
            if (Abas->widget(i)->isAncestorOf(Campo)) {
                QTabBar* barra = Abas->tabBar();
                QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
                EXPECT_EQ(Abas->currentIndex(), i);
                return;
            }
        ADD_FAILURE() << "no tab holds " << Campo->objectName().toStdString();
    }

    // The picture of this step: the whole window, or the dialog in front,
    // once the program idled (its actions enabled as the user sees them).
    void Passo(const QString& Nome, QWidget& Tela) {
        if (&Tela == Janela.get()) Ocioso();
        FotografarWidget(Tela, QStringLiteral("fluxo_%1_%2_%3").arg(FHistoria).arg(++FPasso, 2, 10, QChar(u'0')).arg(Nome));
    }
    void Passo(const QString& Nome) { Passo(Nome, *Janela); }
    // The first page of a PDF the story made, as a picture of its own.
    void PassoPdf(const QString& Nome, const QString& Pdf) {
        const QString pasta = qEnvironmentVariable("QD_FOTOS");
        if (pasta.isEmpty()) return;
        const QString nome = QStringLiteral("fluxo_%1_%2_%3").arg(FHistoria).arg(++FPasso, 2, 10, QChar(u'0')).arg(Nome);
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                             QStringLiteral("-singlefile"), Pdf, QDir(pasta).filePath(nome)});
        p.waitForFinished(30000);
    }

    std::unique_ptr<Tdm1> FDm;
    TFormPtr<TfrmMainVeltrano> Janela;
    QdTeste::TCaixasRoteirizadas Caixas;

private:
    QString FHistoria;
    int FPasso = 0;
};
