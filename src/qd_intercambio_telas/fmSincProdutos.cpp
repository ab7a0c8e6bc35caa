/*
 * Drives a dialog that moves products between two database files, in the direction given by a pair
 * of radio buttons. A run starts in btnExecutarClick, which closes both connections, opens the
 * destination through Abrir and then either fills it from the application's own connection or
 * opens the origin as well and updates from it. The copying itself is done by helper objects that
 * receive the form's databases and transactions and report back through callbacks. Those callbacks
 * pump the event queue, so the window keeps responding while a run is inside a single click
 * handler. FParar is the flag shared between the interrupt button and a running generation.
 */
#include "fmSincProdutos.h"

#include <Forms.h>
#include <Guard.h>
#include <IBQuery.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAtualizacaoProdutosTransf.h>
#include <uTransferenciaProdutos.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace fmSincProdutos_impl {

const QString TituloSinc = QString::fromUtf8("Sincronização de Produtos");

// Edit and Botao are references to the caller's pointers, so the form's members are filled in here
// and must not be used before this call. The returned layout has no parent yet; the caller's
// addLayout takes ownership of it, while both widgets belong to Pai.
QHBoxLayout* LinhaArquivo(QWidget* Pai, QLineEdit*& Edit, TSpeedButton*& Botao, const char* NomeEdit,
                          const char* NomeBotao) {
    auto* linha = new QHBoxLayout;
    Edit = new QLineEdit(Pai);
    Edit->setObjectName(QString::fromLatin1(NomeEdit));
    Botao = new TSpeedButton(Pai, QString::fromLatin1(NomeBotao));
    Botao->SetCaption(QStringLiteral("..."));
    linha->addWidget(Edit, 1);
    linha->addWidget(Botao);
    return linha;
}

}  // namespace fmSincProdutos_impl

using namespace fmSincProdutos_impl;

// Each database is tied to its own transaction in both directions before anything is opened, so
// origin and destination can be started and rolled back independently.
TfrmSincProdutos::TfrmSincProdutos(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FOrigem(this), FTransOrigem(this), FDestino(this), FTransDestino(this) {
    setObjectName(QStringLiteral("frmSincProdutos"));
    SetCaption(TituloSinc);
    SetClientSize(600, 560);
    FOrigem.SetDefaultTransaction(&FTransOrigem);
    FTransOrigem.SetDefaultDatabase(&FOrigem);
    FDestino.SetDefaultTransaction(&FTransDestino);
    FTransDestino.SetDefaultDatabase(&FDestino);
    // Only the destination gets explicit parameters: it reads the latest committed version of a
    // row even when a newer uncommitted one exists, and with nowait a lock conflict raises an
    // error at once instead of hanging the dialog.
    FTransDestino.Params().SetText(QStringLiteral("read_committed\nrec_version\nnowait"));

    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(12, 8, 12, 0);
    auto* explicacao = new QLabel(
        QString::fromUtf8("Esta opção destina-se a fazer a importação de Produtos do Banco de Dados da Loja Matriz "
                          "para o Banco de Dados do Quindora®. Clique no botão executar e aguarde enquanto a "
                          "importação é feita."),
        Corpo());
    explicacao->setWordWrap(true);
    corpo->addWidget(explicacao);
    auto* arquivos = new QGridLayout;
    arquivos->addWidget(new QLabel(QStringLiteral("Origem:"), Corpo()), 0, 0);
    arquivos->addLayout(LinhaArquivo(Corpo(), edtSourceFileName, SpeedButton1, "edtSourceFileName", "SpeedButton1"),
                        0, 1);
    arquivos->addWidget(new QLabel(QStringLiteral("Destino:"), Corpo()), 1, 0);
    arquivos->addLayout(LinhaArquivo(Corpo(), edtDestFileName, SpeedButton2, "edtDestFileName", "SpeedButton2"), 1,
                        1);
    corpo->addLayout(arquivos);

    auto* tipo = new QGroupBox(QString::fromUtf8("Tipo de sincronização"), Corpo());
    tipo->setObjectName(QStringLiteral("rgpTipo"));
    auto* hTipo = new QHBoxLayout(tipo);
    rbGerar = new QRadioButton(QStringLiteral("Gerar para Arquivo "), tipo);
    rbGerar->setObjectName(QStringLiteral("rbGerar"));
    rbAtualizar = new QRadioButton(QStringLiteral("Atualizar do Arquivo"), tipo);
    rbAtualizar->setObjectName(QStringLiteral("rbAtualizar"));
    rbAtualizar->setChecked(true);
    hTipo->addWidget(rbGerar);
    hTipo->addWidget(rbAtualizar);
    corpo->addWidget(tipo);

    auto* opcoes = new QHBoxLayout;
    cboTipoAtlz = new QComboBox(Corpo());
    cboTipoAtlz->setObjectName(QStringLiteral("cboTipoAtlz"));
    cboTipoAtlz->addItems({QStringLiteral("Todos"), QStringLiteral("Alterados & Incluidos")});
    cboTipoAtlz->setCurrentIndex(1);
    auto* lblTipo = new QLabel(QStringLiteral("Tipo"), Corpo());
    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // The order of these items matters: AtualizarDoArquivo casts the index directly to
    // TTipoAtualizacaoTransf, so item 0, 1 or 2 must stay in step with that enumeration.
    cboTipo->addItems({QString::fromUtf8("Básica"), QString::fromUtf8("Média"), QStringLiteral("Completa")});
    cboTipo->setCurrentIndex(0);
    lblTipo->setBuddy(cboTipo);
    ckbFabricas = new QCheckBox(QStringLiteral("Atualiza Fabricas"), Corpo());
    ckbFabricas->setObjectName(QStringLiteral("ckbFabricas"));
    opcoes->addWidget(cboTipoAtlz);
    opcoes->addWidget(lblTipo);
    opcoes->addWidget(cboTipo);
    opcoes->addWidget(ckbFabricas);
    opcoes->addStretch(1);
    corpo->addLayout(opcoes);

    corpo->addWidget(new QLabel(QString::fromUtf8("Informações gerais:"), Corpo()));
    Memo1 = new QPlainTextEdit(Corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    corpo->addWidget(Memo1, 1);
    StatusBar1 = new QStatusBar(Corpo());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    corpo->addWidget(StatusBar1);

    btnOk->setObjectName(QStringLiteral("btnExecutar"));
    btnOk->SetCaption(QStringLiteral("Executar"));
    // With mrNone the button starts a run without ending the modal loop, so the dialog stays open
    // to show the messages.
    btnOk->SetModalResult(mrNone);
    // The inherited help button takes the role of the interrupt button; its click only sets FParar
    // through btnInterromperClick.
    btnAjuda->setObjectName(QStringLiteral("btnInterromper"));
    btnAjuda->SetCaption(QStringLiteral("Interromper"));
    btnCancela->setObjectName(QStringLiteral("Button2"));
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    // Both buttons share one handler, and the edit passed in tells it which file is being chosen.
    Ligar(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(edtSourceFileName); });
    Ligar(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton1Click(edtDestFileName); });
    Ligar(rbGerar, &QRadioButton::toggled, this, &TfrmSincProdutos::rgpTipoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmSincProdutos::btnExecutarClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmSincProdutos::btnInterromperClick);
    // rbAtualizar was checked before the signal was connected, and rbGerar has not changed since,
    // so no toggled signal sets the initial visibility. This call does it.
    rgpTipoClick();
}

// A transaction can still be active here, for instance when the destination opened but the origin
// was refused. It is rolled back while the database members still exist, since they are destroyed
// only after this body.
TfrmSincProdutos::~TfrmSincProdutos() {
    for (TIBTransaction* t : {&FTransOrigem, &FTransDestino})
        if (t->InTransaction()) t->Rollback();
}

void TfrmSincProdutos::Exibir() {
    TFormPtr<TfrmSincProdutos> form(TForm::Create<TfrmSincProdutos>());
    form->ShowModal();
}

// This is the one place that turns the radio buttons into a number; the other methods compare
// against 0 and 1 and do not look at the buttons.
int TfrmSincProdutos::Direcao() const { return rbGerar->isChecked() ? 0 : 1; }

void TfrmSincProdutos::rgpTipoClick() {
    cboTipoAtlz->setVisible(Direcao() == 0);
    cboTipo->setVisible(Direcao() == 1);
}

// The proposed name comes from comparing two conditions. When updating (1), the origin edit gives
// true == true, so the transfer name is proposed; when generating (0), the destination edit gives
// false == false and gets the same name. The two mixed cases propose the store database.
void TfrmSincProdutos::SpeedButton1Click(QLineEdit* Edit) {
    // The transfer file is the origin of an update and the destination of a generation.
    const bool transferencia = (Direcao() == 1) == (Edit == edtSourceFileName);
    const QString proposta = transferencia ? QStringLiteral("Tranferencia.gdb") : QStringLiteral("Quindora.gdb");
    // The dialog starts in the folder of the file already entered, or in the program's folder when
    // the field is empty.
    const QString pasta = Edit->text().isEmpty() ? QCoreApplication::applicationDirPath()
                                                 : QFileInfo(Edit->text()).absolutePath();
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(
        proposta, QDir(pasta).filePath(proposta), QStringLiteral("FireBird Files (*.gdb)"));
    // An empty result leaves the current entry untouched.
    if (!arquivo.isEmpty()) Edit->setText(QDir::toNativeSeparators(arquivo));
}

// Line breaks are flattened because the status bar shows a single line. Pumping events afterwards
// repaints the text and also delivers pending clicks, which is how the interrupt button can set
// FParar during a run.
void TfrmSincProdutos::Status(const QString& Texto) {
    StatusBar1->showMessage(QString(Texto).replace(QStringLiteral("\r\n"), QStringLiteral(" - ")));
    QCoreApplication::processEvents();
}

// Leaves the database open with a transaction started, or throws. A transaction left from an
// earlier run is rolled back first, before the connection is configured for the new file. A blank
// name is refused before the connection is touched.
void TfrmSincProdutos::Abrir(TIBDatabase& Banco, TIBTransaction& Transacao, const QString& Arquivo) {
    if (Transacao.InTransaction()) Transacao.Rollback();
    if (Arquivo.trimmed().isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe o arquivo do banco de dados de origem e de destino e tente novamente"));
    ConfigurarBancoTransferencia(Banco, Arquivo.trimmed());
    // The driver's error is wrapped so that the user sees which of the two files could not be
    // opened.
    try {
        Banco.Open();
    } catch (const Exception& E) {
        throw EOperacaoInvalida(
            Format(QString::fromUtf8("Não foi possível abrir o banco de dados \"%s\": %s"), {Arquivo, E.Message()}));
    }
    Transacao.StartTransaction();
}

void TfrmSincProdutos::btnExecutarClick() {
    Memo1->clear();
    // Without this reset, an interruption of the previous run would stop the next one as soon as
    // the flag is read.
    FParar = false;
    // Each run reconnects: a file chosen again may be another database.
    FOrigem.Close();
    FDestino.Close();
    // The destination is needed in both directions, the origin only for an update. An exception
    // from Abrir leaves this method before any copying begins.
    Abrir(FDestino, FTransDestino, edtDestFileName->text());
    if (Direcao() == 0) {
        GerarArquivo();
    } else {
        Abrir(FOrigem, FTransOrigem, edtSourceFileName->text());
        AtualizarDoArquivo();
    }
}

void TfrmSincProdutos::GerarArquivo() {
    TIBQuery produtos;
    produtos.SetDatabase(&Connection->GetDatabase());
    produtos.SetTransaction(&Connection->GetTransaction());
    // Index 1 of cboTipoAtlz restricts the copy to rows whose updated flag is 'T'; index 0 adds no
    // condition and takes every product of the current company.
    produtos.SQL().SetText(
        QStringLiteral("select * from produtos where acodempresa = :acodempresa") +
        (cboTipoAtlz->currentIndex() == 1 ? QStringLiteral(" and updated = 'T' ") : QString()));
    produtos.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    produtos.Open();
    // RecordCount counts the rows fetched so far, so the cursor goes to the end to obtain the real
    // total and then returns to the first row for the copy.
    produtos.Last();
    const int total = produtos.RecordCount();
    produtos.First();
    TTransferenciaProdutos transferencia(FDestino, FTransDestino);
    // The callbacks capture this and live in a local object, so they cannot outlast the form.
    // OnLinha lets clicks arrive during the copy, and Parar exposes the flag those clicks set.
    transferencia.OnMensagem = [this](const QString& Texto) { Status(Texto); };
    transferencia.OnLinha = [] { QCoreApplication::processEvents(); };
    transferencia.Parar = [this] { return FParar; };
    int copiados = 0;
    QString erro;
    Status(QStringLiteral("Limpando a tabela de produtos... Aguarde, por favor"));
    if (!transferencia.CopiarProdutos(produtos, total, copiados, erro)) {
        Memo1->appendPlainText(erro);
        return;
    }
    // An interruption during the product copy skips the suppliers.
    if (!FParar) {
        int fornecedores = 0;
        if (!transferencia.CopiarFornecedores(fornecedores, erro)) {
            Memo1->appendPlainText(erro);
            return;
        }
    }
    // Checked again because the flag may also have been set while the suppliers were being copied.
    // The message counts products only: 120 copied out of 500 reads "120 de 500" in either case.
    if (FParar) {
        MostrarAviso(QString::fromUtf8("Operação cancelada pelo usuário!"));
        Memo1->appendPlainText(QString::fromUtf8("Sincronização interrompida: %1 de %2 produto(s) copiados.")
                                   .arg(copiados)
                                   .arg(total));
        return;
    }
    Status(QString::fromUtf8("Concluído."));
}

void TfrmSincProdutos::AtualizarDoArquivo() {
    TAtualizacaoProdutosTransf atualizacao(FOrigem, FTransOrigem, FDestino, FTransDestino);
    atualizacao.Tipo = TTipoAtualizacaoTransf(cboTipo->currentIndex());
    atualizacao.AtualizaFabricas = ckbFabricas->isChecked();
    atualizacao.OnMensagem = [this](const QString& Texto) { Status(Texto); };
    // The properties above must be set before this call; Erros and the two counters are read after
    // it. The counts are shown even when errors were listed.
    atualizacao.Executar();
    for (const QString& e : atualizacao.Erros) Memo1->appendPlainText(e);
    Memo1->appendPlainText(QString::fromUtf8("Produtos atualizados: %1\r\nProdutos inseridos: %2")
                               .arg(atualizacao.Atualizados)
                               .arg(atualizacao.Inseridos));
}
