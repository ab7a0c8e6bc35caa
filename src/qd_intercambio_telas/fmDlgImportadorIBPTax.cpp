#include "fmDlgImportadorIBPTax.h"

#include "uEscolhaArquivo.h"

#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <fmDlgStatus.h>
#include <repRelatorioTextual.h>
#include <uImportadorIBPTax.h>
#include <ztButton.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace fmDlgImportadorIBPTax_impl {

const QString TituloIBPTax = QStringLiteral("Importador da tabela IBPTax");
const QString ImportacaoInterrompida = QStringLiteral("Importação interrompida. Nenhum dado da tabela foi gravado");

}  // namespace fmDlgImportadorIBPTax_impl

using namespace fmDlgImportadorIBPTax_impl;

TfrmDlgImportadorIBPTax::TfrmDlgImportadorIBPTax(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgImportadorIBPTax"));
    SetCaption(TituloIBPTax);
    SetClientSize(520, 190);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(16, 12, 16, 4);
    lblNomeArquivoSC = new QLabel(QStringLiteral("Informe o arquivo de origem dos dados"), Corpo());
    lblNomeArquivoSC->setObjectName(QStringLiteral("lblNomeArquivoSC"));
    corpo->addWidget(lblNomeArquivoSC);
    corpo->addLayout(
        EscolhaArquivo::NovaLinha(Corpo(), edtNomeArquivoSC, spdFindArquivoSC, QStringLiteral("edtNomeArquivoSC")));
    spdFindArquivoSC->setObjectName(QStringLiteral("spdFindArquivoSC"));
    lblNomeArquivoSC->setBuddy(spdFindArquivoSC);
    corpo->addStretch(1);
    StatusBar1 = new QStatusBar(Corpo());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    corpo->addWidget(StatusBar1);

    btnOk->SetCaption(QStringLiteral("Imp&ortar"));
    btnOk->SetModalResult(mrNone);
    btnCancela->SetCaption(QStringLiteral("&Fechar"));
    btnAjuda->SetCaption(QStringLiteral("&Interromper"));
    Ligar(spdFindArquivoSC, &QToolButton::clicked, this, &TfrmDlgImportadorIBPTax::spdFindArquivoSCClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgImportadorIBPTax::btnOkClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgImportadorIBPTax::btnAjudaClick);
    AjustarBotoes(false);
}

void TfrmDlgImportadorIBPTax::Exibir() {
    TFormPtr<TfrmDlgImportadorIBPTax> form(TForm::Create<TfrmDlgImportadorIBPTax>());
    form->ShowModal();
}

void TfrmDlgImportadorIBPTax::AjustarBotoes(bool Executando) {
    FInterromper = false;
    btnOk->setEnabled(!Executando);
    btnOk->SetDefault(!Executando);
    btnAjuda->setEnabled(Executando);
}

void TfrmDlgImportadorIBPTax::spdFindArquivoSCClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(TituloIBPTax, QCoreApplication::applicationDirPath(),
                                                               QStringLiteral("Arquivos IBPTax (*.csv)"));
    if (!arquivo.isEmpty()) edtNomeArquivoSC->setText(QDir::toNativeSeparators(arquivo));
}

void TfrmDlgImportadorIBPTax::ImportadorProgresso(IFileImporter&, int Posicao, int Total) {
    StatusBar1->showMessage(Format(QStringLiteral("Gravando linha %d de %d..."), {Posicao, Total}));
    QCoreApplication::processEvents();
    if (FInterromper) throw EAbort(ImportacaoInterrompida);
}

void TfrmDlgImportadorIBPTax::btnOkClick() {
    const QString arquivo = edtNomeArquivoSC->text();
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        throw uAppCore::EValidationError(QStringLiteral("Informe um arquivo IBPTax válido e tente novamente"));
    TImportadorIBPT importador(std::make_shared<TImportIBPTStrategy>());
    importador.SetOnProgress(
        [this](IFileImporter& Sender, int Posicao, int Total) { ImportadorProgresso(Sender, Posicao, Total); });
    AjustarBotoes(true);
    const auto ocioso = qScopeGuard([this] {
        AjustarBotoes(false);
        StatusBar1->clearMessage();
    });
    bool limpo = false;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Por favor, aguarde enquanto a tabela é importada..."));
        const auto fechar = qScopeGuard([status] {
            QGuiApplication::restoreOverrideCursor();
            FecharStatus(status);
        });
        try {
            limpo = importador.Execute(arquivo, false);
        } catch (const EAbort&) {
            // Asked for: said as such below, not as an error.
            limpo = false;
        }
    }
    if (limpo) {
        MessageBox(QStringLiteral("Importação concluída com sucesso"), TituloIBPTax, MB_ICONINFORMATION);
        return;
    }
    const QString erros = TFileImporter::ArquivoErros(arquivo);
    if (!QFileInfo::exists(erros)) {
        MessageBox(ImportacaoInterrompida, TituloIBPTax, MB_ICONWARNING);
        return;
    }
    TqrRelatorioTextual relatorio;
    relatorio.SetTitulo(QStringLiteral("IMPORTAÇÃO DA TABELA IBPTAX"));
    relatorio.SetNomeArquivo(erros);
    relatorio.PreviewModal();
}
