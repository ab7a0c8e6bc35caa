#include "fmDlgLeituraArqRetorno.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <Math.h>
#include <SysUtils.h>
#include <uLeituraArqRetorno.h>
#include <ztButton.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmDlgLeituraArqRetorno::TfrmDlgLeituraArqRetorno(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgLeituraArqRetorno"));
    SetCaption(QStringLiteral("Leitura do Arquivo de Retorno"));
    SetClientSize(620, 460);
    btnAjuda->hide();
    btnOk->setText(QStringLiteral("&Ler"));
    btnOk->SetModalResult(mrNone);
    // Enter after the file and the account reads it, not the file chooser beside.
    btnOk->SetDefault(true);
    btnCancela->setText(QStringLiteral("&Fechar"));

    auto* grade = new QGridLayout();
    grade->addWidget(new QLabel(QStringLiteral("Arquivo de Retorno"), Corpo()), 0, 0);
    edtArqRetorno = new TztEdit(Corpo(), QStringLiteral("edtArqRetorno"));
    btnAbrirArquivo = new TztButton(Corpo(), QStringLiteral("btnAbrirArquivo"));
    btnAbrirArquivo->setText(QStringLiteral("..."));
    btnAbrirArquivo->setFixedWidth(32);
    grade->addWidget(edtArqRetorno, 0, 1);
    grade->addWidget(btnAbrirArquivo, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Conta:"), Corpo()), 1, 0);
    dlcbContas = new QComboBox(Corpo());
    dlcbContas->setObjectName(QStringLiteral("dlcbContas"));
    grade->addWidget(dlcbContas, 1, 1, 1, 2);
    memLog = new QPlainTextEdit(Corpo());
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    v->addLayout(grade);
    v->addWidget(memLog, 1);

    CarregarContas();
    dlcbContas->setCurrentIndex(-1);
    AtualizarLer();

    Ligar(edtArqRetorno, &QLineEdit::textChanged, this, [this] { AtualizarLer(); });
    Ligar(dlcbContas, &QComboBox::currentIndexChanged, this, [this] { AtualizarLer(); });
    Ligar(btnAbrirArquivo, &QPushButton::clicked, this, [this] { btnAbrirArquivoClick(); });
    Ligar(btnOk, &QPushButton::clicked, this, [this] { LerArquivoRetorno(edtArqRetorno->Text()); });
}

TfrmDlgLeituraArqRetorno::~TfrmDlgLeituraArqRetorno() = default;

void TfrmDlgLeituraArqRetorno::Executar() {
    TFormPtr<TfrmDlgLeituraArqRetorno> f(TForm::Create<TfrmDlgLeituraArqRetorno>());
    f->ShowModal();
}

void TfrmDlgLeituraArqRetorno::CarregarContas() {
    dlcbContas->clear();
    for (const TLeituraArqRetorno::TConta& c : TLeituraArqRetorno::ContasEmpresa())
        dlcbContas->addItem(QStringLiteral("%1  -  %2  -  Saldo: %3")
                                .arg(c.Nome, c.Numero, FormatCurr(QStringLiteral("###,###,##0.00"), c.Saldo)),
                            c.Id);
}

void TfrmDlgLeituraArqRetorno::AtualizarLer() {
    btnOk->setEnabled(!edtArqRetorno->Text().trimmed().isEmpty() && dlcbContas->currentIndex() >= 0);
}

void TfrmDlgLeituraArqRetorno::btnAbrirArquivoClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(
        QStringLiteral("Arquivo de Retorno"), QFileInfo(edtArqRetorno->Text()).absolutePath(),
        QStringLiteral("Arquivos de retorno (*.ret *.RET *.txt *.TXT);;Todos os arquivos (*)"));
    if (!arquivo.isEmpty()) edtArqRetorno->SetText(arquivo);
}

void TfrmDlgLeituraArqRetorno::LerArquivoRetorno(const QString& Arquivo) {
    memLog->clear();
    TLeituraArqRetorno leitura;
    leitura.OnLog = [this](const QString& Linha) { memLog->appendPlainText(Linha); };
    leitura.Ler(Arquivo.trimmed(), dlcbContas->currentData().toInt());
    // The balances moved: the list shows them as they are now.
    const int escolhida = dlcbContas->currentIndex();
    const QSignalBlocker bloqueio(dlcbContas);
    CarregarContas();
    dlcbContas->setCurrentIndex(escolhida);
}
