/*
 * Runs the NCM table import on the GUI thread behind a modal dialog. btnOkClick hands the path to
 * TImportadorNCM, and the importer's callbacks lead back to AtualizarProgresso, which shows a text
 * and pumps events. That pumping lets a click on btnAjuda set FInterromper, the flag the strategy
 * gets as its answer when it asks whether to stop. EmExecucao brackets the run, and the outcome
 * decides between a count of codes and the error report.
 */
#include "fmDlgImportadorNCM.h"

#include "uEscolhaArquivo.h"

#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <fmDlgStatus.h>
#include <repRelatorioTextual.h>
#include <uImportadorNCM.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmDlgImportadorNCM::TfrmDlgImportadorNCM(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgImportadorNCM"));
    SetCaption(QStringLiteral("Importador da tabela NCM"));
    SetClientSize(520, 150);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(12, 10, 12, 4);
    lblArquivo = new QLabel(QStringLiteral("Informe o arquivo de origem dos dados"), Corpo());
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    corpo->addWidget(lblArquivo);
    corpo->addLayout(EscolhaArquivo::NovaLinha(Corpo(), edtNomeArquivo, spdFindArquivoSC, QStringLiteral("edtNomeArquivo")));
    spdFindArquivoSC->setObjectName(QStringLiteral("spdFindArquivoSC"));
    lblArquivo->setBuddy(edtNomeArquivo);
    corpo->addStretch(1);
    stbStatus = new QStatusBar(Corpo());
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatus->setSizeGripEnabled(false);
    corpo->addWidget(stbStatus);

    btnOk->SetCaption(QStringLiteral("Imp&ortar"));
    // mrNone keeps the click from ending the modal loop, so the dialog is still there to show
    // progress and result.
    btnOk->SetModalResult(mrNone);
    btnCancela->SetCaption(QStringLiteral("&Fechar"));
    btnAjuda->SetCaption(QStringLiteral("&Interromper"));
    btnAjuda->SetModalResult(mrNone);
    Ligar(spdFindArquivoSC, &QToolButton::clicked, this, &TfrmDlgImportadorNCM::spdFindArquivoSCClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgImportadorNCM::btnOkClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, [this] { FInterromper = true; });
    EmExecucao(false);
}

void TfrmDlgImportadorNCM::Exibir() {
    TFormPtr<TfrmDlgImportadorNCM> form(TForm::Create<TfrmDlgImportadorNCM>());
    form->ShowModal();
}

void TfrmDlgImportadorNCM::spdFindArquivoSCClick() {
    const QString arquivo =
        TServicos::Arquivos().AbrirArquivo(Caption(), QStringLiteral("C:\\"), QStringLiteral("Tabela NCM (*.csv)"));
    if (!arquivo.isEmpty()) edtNomeArquivo->setText(QDir::toNativeSeparators(arquivo));
}

void TfrmDlgImportadorNCM::EmExecucao(bool Valor) {
    // Cleared only at the start of a run; otherwise an interruption of the last import would stop
    // the next one at its first check.
    if (Valor) FInterromper = false;
    btnOk->setEnabled(!Valor);
    btnOk->SetDefault(!Valor);
    btnAjuda->setEnabled(Valor);
    btnAjuda->SetDefault(Valor);
}

bool TfrmDlgImportadorNCM::AtualizarProgresso(const QString& Texto) {
    stbStatus->showMessage(Texto);
    // The import holds this thread, so without this call the click on btnAjuda would not be
    // delivered before the end. The flag is read afterwards to catch a click handled just now.
    QCoreApplication::processEvents();
    return FInterromper;
}

void TfrmDlgImportadorNCM::btnOkClick() {
    const QString arquivo = edtNomeArquivo->text();
    auto estrategia = std::make_shared<TImportNCMStrategy>();
    estrategia->Interrompido = [this] { return AtualizarProgresso(QStringLiteral("Gravando...")); };
    TImportadorNCM importador(estrategia);
    // The answer of AtualizarProgresso is dropped here; stopping goes through Interrompido alone.
    // Posicao is shown plus one, so position 0 of 200 reads "Gravando 1 de 200".
    importador.SetOnProgress([this](IFileImporter&, int Posicao, int Total) {
        AtualizarProgresso(QStringLiteral("Gravando %1 de %2").arg(Posicao + 1).arg(Total));
    });
    EmExecucao(true);
    TfrmDlgStatus* status = nullptr;
    bool limpo = false;
    {
        // Steps after the import run whatever it raised; then the error reaches the user.
        auto depois = qScopeGuard([&] {
            // Still set only when an exception skipped the normal close below, which resets the
            // pointer so that the window is not closed twice.
            if (status) FecharStatus(status);
            EmExecucao(false);
        });
        TCursorGuard ampulheta;
        status = MostrarStatus(QStringLiteral("Por favor, aguarde enquanto a tabela é importada..."));
        limpo = importador.Execute(arquivo, false);
        FecharStatus(status);
        status = nullptr;
    }
    if (limpo) {
        stbStatus->showMessage(QStringLiteral("%1 códigos gravados").arg(estrategia->Gravados()));
        MostrarInformacao(QStringLiteral("Importação concluída com sucesso"));
        return;
    }
    // Reached when the import was not clean. The report is opened only if there is an error file
    // to show.
    const QString erros = TFileImporter::ArquivoErros(arquivo);
    if (QFile::exists(erros)) {
        TqrRelatorioTextual relatorio;
        relatorio.SetTitulo(QStringLiteral("IMPORTAÇÃO DA TABELA NCM"));
        relatorio.SetNomeArquivo(erros);
        relatorio.PreviewModal();
    }
}
