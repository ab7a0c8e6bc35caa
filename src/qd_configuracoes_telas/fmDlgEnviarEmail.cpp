#include "fmDlgEnviarEmail.h"

#include "uControlesConfiguracoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmImageLists.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <ztButton.h>

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

TfrmDlgEnviarEmail::TfrmDlgEnviarEmail(QWidget* Owner, const TSMTPData& Smtp)
    : TfrmDlgEnviarEmail(Owner, Smtp, QString(), QString(), QString()) {}

TfrmDlgEnviarEmail::TfrmDlgEnviarEmail(QWidget* Owner, const TSMTPData& Smtp, const QString& Destinatario,
                                       const QString& Assunto, const QString& Mensagem)
    : TfrmDlgOkCancelHelpApp(Owner), FSmtp(Smtp) {
    CriarComponentes();
    edtDestinatario->SetText(Destinatario);
    edtAssunto->SetText(Assunto);
    memMensagem->setPlainText(Mensagem);
    edtAnexo->clear();
}

void TfrmDlgEnviarEmail::CriarComponentes() {
    using ControlesConfiguracoes::NovoRotulo;
    setObjectName(QStringLiteral("frmDlgEnviarEmail"));
    SetCaption(QStringLiteral("Enviar Email"));
    SetClientSize(460, 400);

    QWidget* corpo = Corpo();
    edtDestinatario = new TztEdit(corpo, QStringLiteral("edtDestinatario"));
    lblDestinatario =
        NovoRotulo(corpo, QStringLiteral("lblDestinatario"), QStringLiteral("Destinatário"), edtDestinatario);
    edtAssunto = new TztEdit(corpo, QStringLiteral("edtAssunto"));
    lblAssunto = NovoRotulo(corpo, QStringLiteral("lblAssunto"), QStringLiteral("Assunto"), edtAssunto);
    memMensagem = new QPlainTextEdit(corpo);
    memMensagem->setObjectName(QStringLiteral("memMensagem"));
    lblMensagem = NovoRotulo(corpo, QStringLiteral("lblMensagem"), QStringLiteral("Mensagem"), memMensagem);
    edtAnexo = new TztEdit(corpo, QStringLiteral("edtAnexo"));
    edtAnexo->SetReadOnly(true);
    edtAnexo->SetColor(QColor(192, 192, 192));
    edtAnexo->setFocusPolicy(Qt::ClickFocus);
    lblAnexo = NovoRotulo(corpo, QStringLiteral("lblAnexo"), QStringLiteral("Anexo"), edtAnexo);

    spdSelecionarArquivo = new TSpeedButton(corpo, QStringLiteral("spdSelecionarArquivo"));
    spdSelecionarArquivo->SetCaption(QStringLiteral(". . ."));
    QFont negrito = spdSelecionarArquivo->font();
    negrito.setBold(true);
    spdSelecionarArquivo->setFont(negrito);
    spdSelecionarArquivo->setToolTip(QStringLiteral("Selecionar arquivo"));
    spdVisualizarArquivo = new TSpeedButton(corpo, QStringLiteral("spdVisualizarArquivo"));
    QPixmap lupa;
    CarregarImagemDaBarra(64, lupa);
    spdVisualizarArquivo->SetGlyph(lupa);
    spdVisualizarArquivo->setIconSize(QSize(18, 18));
    spdVisualizarArquivo->setToolTip(QStringLiteral("Visualizar arquivo"));
    for (TSpeedButton* b : {spdSelecionarArquivo, spdVisualizarArquivo}) b->setFixedSize(26, 24);

    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(10, 8, 10, 4);
    grade->setVerticalSpacing(2);
    grade->setHorizontalSpacing(2);
    grade->addWidget(lblDestinatario, 0, 0, 1, 3);
    grade->addWidget(edtDestinatario, 1, 0, 1, 3);
    grade->addItem(new QSpacerItem(0, 4), 2, 0);
    grade->addWidget(lblAssunto, 3, 0, 1, 3);
    grade->addWidget(edtAssunto, 4, 0, 1, 3);
    grade->addItem(new QSpacerItem(0, 4), 5, 0);
    grade->addWidget(lblMensagem, 6, 0, 1, 3);
    grade->addWidget(memMensagem, 7, 0, 1, 3);
    grade->addItem(new QSpacerItem(0, 4), 8, 0);
    grade->addWidget(lblAnexo, 9, 0, 1, 3);
    grade->addWidget(edtAnexo, 10, 0);
    grade->addWidget(spdSelecionarArquivo, 10, 1);
    grade->addWidget(spdVisualizarArquivo, 10, 2);
    grade->setRowStretch(7, 1);
    grade->setColumnStretch(0, 1);

    btnOk->SetCaption(QStringLiteral("OK"));
    // The dialog closes only once the e-mail went out.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgEnviarEmail::btnOkClick);
    Ligar(spdSelecionarArquivo, &QToolButton::clicked, this, &TfrmDlgEnviarEmail::spdSelecionarArquivoClick);
    Ligar(spdVisualizarArquivo, &QToolButton::clicked, this, &TfrmDlgEnviarEmail::spdVisualizarArquivoClick);
    setTabOrder(edtDestinatario, edtAssunto);
    setTabOrder(edtAssunto, memMensagem);
    setTabOrder(memMensagem, btnOk);
    memMensagem->setTabChangesFocus(true);
}

void TfrmDlgEnviarEmail::Exibir(const TSMTPData& Smtp) {
    TFormPtr<TfrmDlgEnviarEmail> dialogo(TForm::Create<TfrmDlgEnviarEmail>(nullptr, Smtp));
    dialogo->ShowModal();
}

void TfrmDlgEnviarEmail::btnOkClick() {
    const QString destinatario = edtDestinatario->Text();
    if (!TValidador::ValidarEmail(destinatario))
        throw uAppCore::EValidationError(QStringLiteral("Informe um email válido e tente novamente"));
    const QString anexo = edtAnexo->Text();
    if (!anexo.isEmpty() && !FileExists(anexo))
        throw uAppCore::EValidationError(
            QStringLiteral("O arquivo de anexo não existe ou é inválido. Verifique e tente novamente"));
    {
        TCursorGuard ampulheta(crHourGlass);
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde. Enviando e-mail..."));
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        QStringList anexos;
        if (!anexo.isEmpty() && FileExists(anexo)) anexos << anexo;
        try {
            Enviar(FSmtp, destinatario, edtAssunto->Text(), anexos, memMensagem->toPlainText());
        } catch (Exception& E) {
            // The sender's error reaches the user and the log: never with the password.
            if (!FSmtp.Senha.isEmpty() && E.Message().contains(FSmtp.Senha))
                E.SetMessage(QString(E.Message()).replace(FSmtp.Senha, QStringLiteral("******")));
            throw;
        }
    }
    SetModalResult(mrOk);
}

void TfrmDlgEnviarEmail::Enviar(const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto,
                                const QStringList& Anexos, const QString& CorpoHtml) {
    EnviarEmail(Smtp, Destinatario, Assunto, true, &Anexos, CorpoHtml);
}

void TfrmDlgEnviarEmail::spdSelecionarArquivoClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(QString(), QString(), QString());
    if (!arquivo.isEmpty()) edtAnexo->SetText(QFileInfo(arquivo).absoluteFilePath());
}

void TfrmDlgEnviarEmail::spdVisualizarArquivoClick() {
    const QString anexo = edtAnexo->Text();
    if (!FileExists(anexo))
        throw uAppCore::EValidationError(
            QStringLiteral("Impossível realizar operação. Informe um arquivo válido e tente novamente"));
    TServicos::Shell().Abrir(anexo);
}
