/*
 * Lets the user name a "*.qd" file, look at it and run it through TQuindoraFileImporter. The path
 * in edtNomeArquivo is the only state: the handlers read it afresh and test it with Existe before
 * using it. Execute's result picks what the report viewer shows, the generated script or the error
 * file, so both outcomes end in the same window.
 */
#include "fmDlgImportarDados.h"

#include "fmDlgVisualizarArquivoImportacao.h"
#include "uEscolhaArquivo.h"

#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <uQuindoraFileImporter.h>
#include <ztButton.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgImportarDados_impl {

const QString Titulo = QStringLiteral("Importação de Dados");

// A folder's path fails here too, since isFile accepts only files.
bool Existe(const QString& Arquivo) { return !Arquivo.isEmpty() && QFileInfo(Arquivo).isFile(); }

// Returns void so that a handler can report and leave in one statement, "return NaoEncontrado();".
void NaoEncontrado() {
    MessageBox(QStringLiteral("Arquivo de importação não encontrado"), Titulo, MB_ICONERROR);
}

}  // namespace fmDlgImportarDados_impl

using namespace fmDlgImportarDados_impl;

TfrmDlgImportarDados::TfrmDlgImportarDados(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgImportarDados"));
    SetCaption(Titulo);
    SetClientSize(560, 200);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(8, 8, 8, 4);
    pgcImportacao = new QTabWidget(Corpo());
    pgcImportacao->setObjectName(QStringLiteral("pgcImportacao"));
    auto* pagina = new QWidget(pgcImportacao);
    pagina->setObjectName(QStringLiteral("tbsImportacaoArquivo"));
    pgcImportacao->addTab(pagina, QStringLiteral("Importação de arquivo"));
    corpo->addWidget(pgcImportacao, 1);

    auto* vertical = new QVBoxLayout(pagina);
    vertical->setContentsMargins(12, 10, 12, 8);
    lblNomeArquivoQD = new QLabel(QStringLiteral("Informe o arquivo de origem dos dados"), pagina);
    lblNomeArquivoQD->setObjectName(QStringLiteral("lblNomeArquivoQD"));
    vertical->addWidget(lblNomeArquivoQD);
    vertical->addLayout(
        EscolhaArquivo::NovaLinha(pagina, edtNomeArquivo, spdFindArquivoQD, QStringLiteral("edtNomeArquivo")));
    lblNomeArquivoQD->setBuddy(edtNomeArquivo);
    auto* botoes = new QHBoxLayout;
    btnVerArquivo = new TztButton(pagina, QStringLiteral("btnVerArquivo"));
    btnVerArquivo->SetCaption(QStringLiteral("Visualizar Arquivo"));
    btnVerArquivo->setFixedSize(120, 25);
    botoes->addStretch(1);
    botoes->addWidget(btnVerArquivo);
    vertical->addLayout(botoes);
    vertical->addStretch(1);

    // Without a modal result of its own, btnOk runs btnOkClick and leaves the dialog open for
    // another file.
    btnOk->SetModalResult(mrNone);
    Ligar(spdFindArquivoQD, &QToolButton::clicked, this, &TfrmDlgImportarDados::spdFindArquivoQDClick);
    Ligar(btnVerArquivo, &QPushButton::clicked, this, &TfrmDlgImportarDados::btnVerArquivoClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgImportarDados::btnOkClick);
    // textChanged fires for typing and for setText alike, so a path from the chooser also updates
    // the button.
    Ligar(edtNomeArquivo, &QLineEdit::textChanged, this, &TfrmDlgImportarDados::HabilitarVisualizacao);
    // No text has changed yet, so the initial state must be set by hand: an empty path disables
    // btnVerArquivo.
    HabilitarVisualizacao();
}

void TfrmDlgImportarDados::Exibir() {
    TFormPtr<TfrmDlgImportarDados> form(TForm::Create<TfrmDlgImportarDados>());
    form->ShowModal();
}

void TfrmDlgImportarDados::spdFindArquivoQDClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(Titulo, QCoreApplication::applicationDirPath(),
                                                               QStringLiteral("Arquivos importação (*.qd)"));
    if (!arquivo.isEmpty()) edtNomeArquivo->setText(QDir::toNativeSeparators(arquivo));
    // Needed besides the signal: picking the same path again emits no textChanged, yet the file
    // may have appeared or gone since.
    HabilitarVisualizacao();
}

void TfrmDlgImportarDados::HabilitarVisualizacao() { btnVerArquivo->setEnabled(Existe(edtNomeArquivo->text())); }

// For "C:/dados/carga.qd" this gives "C:/dados/quindora.sql". The name is fixed, so all files of
// one folder share one script path. A relative path is resolved against the current directory.
QString TfrmDlgImportarDados::ArquivoScript(const QString& Arquivo) {
    return QFileInfo(Arquivo).absoluteDir().filePath(QStringLiteral("quindora.sql"));
}

void TfrmDlgImportarDados::btnVerArquivoClick() {
    const QString arquivo = edtNomeArquivo->text();
    // The button's state dates from the last update, and the file may have been removed since
    // then.
    if (!Existe(arquivo)) return NaoEncontrado();
    TfrmDlgVisualizarArquivoImportacao::Visualizar(arquivo, TFileImporter::ArquivoErros(arquivo),
                                                   ovrExibirSalvar | ovrNomeArquivoNoTitulo, 137);
    HabilitarVisualizacao();
}

void TfrmDlgImportarDados::btnOkClick() {
    const QString arquivo = edtNomeArquivo->text();
    // btnOk is not tied to the file's existence as btnVerArquivo is, so an empty or wrong path is
    // stopped here.
    if (!Existe(arquivo)) return NaoEncontrado();
    const QString script = ArquivoScript(arquivo);
    // The strategy receives the script's path up front, and the importer the source path in
    // Execute. The same script path is needed again below to show the result.
    TQuindoraFileImporter importador(std::make_shared<TScriptGenerationImportStrategy>(script));
    const bool limpo = importador.Execute(arquivo, false);
    TfrmDlgVisualizaRelatorio::Visualizar(limpo ? script : TFileImporter::ArquivoErros(arquivo), 137,
                                          ovrNomeArquivoNoTitulo);
}
