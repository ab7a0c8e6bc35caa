/*
 * Moves inventories between files and the database through two modal dialogs. The import dialog
 * takes one of two routes: a Quindora file is imported at once, under a status window, while a
 * SPED file is validated and then handed to the background task runner. SetOcupado brackets both
 * routes, and the enabled state of btnCancela doubles as the busy flag that HabilitarImportacao
 * reads. The export dialog loads the current company's inventories when it is built, then gathers
 * inventory, folder, format and filter from its controls and passes them to ExportacaoInventario.
 * Scope guards undo cursors and status windows on both normal and failing exits.
 */
#include "fmDlgInventarioArquivo.h"

#include "uEscolhaArquivo.h"

#include <Forms.h>
#include <Guard.h>
#include <IBSQL.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmInventario.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uExportacaoInventario.h>
#include <uGeracaoInventario.h>
#include <uQuindoraFileImporter.h>
#include <uTasks.h>
#include <uVarConst.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgInventarioArquivo_impl {

// Shared by the dialog's caption, the file chooser and the message boxes of the import.
const QString TituloImportacao = QStringLiteral("Importação de inventário");

}  // namespace fmDlgInventarioArquivo_impl

using namespace fmDlgInventarioArquivo_impl;

// ---- Import ---------------------------------------------------------------------------

TfrmDlgImportarInventario::TfrmDlgImportarInventario(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgImportarInventario"));
    SetCaption(TituloImportacao);
    SetClientSize(560, 300);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(16, 10, 16, 4);
    corpo->addWidget(new QLabel(QStringLiteral("Informe o formato do arquivo de origem dos dados"), Corpo()));
    auto* formatos = new QHBoxLayout;
    rbQuindora = new QRadioButton(QStringLiteral("Quindora"), Corpo());
    rbQuindora->setObjectName(QStringLiteral("rbQuindora"));
    rbSPED = new QRadioButton(QStringLiteral("Sped"), Corpo());
    rbSPED->setObjectName(QStringLiteral("rbSPED"));
    // Both radio buttons have the same parent, so Qt keeps them exclusive, and btnOkClick needs to
    // test rbQuindora alone.
    rbSPED->setChecked(true);
    formatos->addWidget(rbQuindora);
    formatos->addWidget(rbSPED);
    formatos->addStretch(1);
    corpo->addLayout(formatos);
    lblNomeArquivoQD = new QLabel(QStringLiteral("Informe o arquivo de origem dos dados"), Corpo());
    lblNomeArquivoQD->setObjectName(QStringLiteral("lblNomeArquivoQD"));
    corpo->addWidget(lblNomeArquivoQD);
    corpo->addLayout(EscolhaArquivo::NovaLinha(Corpo(), edtNomeArquivo, spdFindArquivoQD, QStringLiteral("edtNomeArquivo")));
    lblNomeArquivoQD->setBuddy(edtNomeArquivo);
    lblAviso = new QLabel(QStringLiteral("Estamos importando o seu inventário em segundo plano.\r\n\r\nAssim que o "
                                         "processo for concluído, uma notificação lhe será enviada.\r\nEnquanto "
                                         "isso, você pode continuar a trabalhar normalmente."),
                          Corpo());
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    // Shown only by ImportarSped, because a Quindora import does not run in the background.
    lblAviso->hide();
    corpo->addWidget(lblAviso);
    corpo->addStretch(1);

    btnOk->SetModalResult(mrNone);
    // With mrNone on both buttons, a click on either does not close the dialog through a modal
    // result, not even while an import is running.
    btnCancela->SetModalResult(mrNone);
    Ligar(spdFindArquivoQD, &QToolButton::clicked, this, &TfrmDlgImportarInventario::spdFindArquivoQDClick);
    // The notice about background work belongs to the SPED route, so one left from an earlier
    // import goes when Quindora is chosen.
    Ligar(rbQuindora, &QRadioButton::clicked, this, [this] { lblAviso->hide(); });
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgImportarInventario::btnOkClick);
    Ligar(edtNomeArquivo, &QLineEdit::textChanged, this, &TfrmDlgImportarInventario::HabilitarImportacao);
    // Disables btnCancela, which must happen before HabilitarImportacao can enable btnOk: that
    // method takes an enabled btnCancela to mean that an import is running.
    SetOcupado(false);
    HabilitarImportacao();
}

void TfrmDlgImportarInventario::Exibir() {
    TFormPtr<TfrmDlgImportarInventario> form(TForm::Create<TfrmDlgImportarInventario>());
    form->ShowModal();
}

void TfrmDlgImportarInventario::spdFindArquivoQDClick() {
    // The chosen format only changes which files the chooser offers; a path already in the edit
    // stays when the format is switched.
    const QString filtro = rbQuindora->isChecked() ? QStringLiteral("Arquivos Quindora (*.qd)")
                                                   : QStringLiteral("Arquivos Sped (*.txt)");
    const QString arquivo =
        TServicos::Arquivos().AbrirArquivo(TituloImportacao, QCoreApplication::applicationDirPath(), filtro);
    if (!arquivo.isEmpty()) edtNomeArquivo->setText(QDir::toNativeSeparators(arquivo));
    // Repeats the check for a path that did not change, since setText with equal text emits no
    // textChanged.
    HabilitarImportacao();
}

void TfrmDlgImportarInventario::HabilitarImportacao() {
    const QString arquivo = edtNomeArquivo->text();
    // An enabled btnCancela means busy, and btnOk then stays off whatever the path. This matters
    // because edtNomeArquivo remains editable: a text change handled during an import would
    // otherwise switch btnOk back on. When idle, the path must name an existing file, not a
    // folder.
    btnOk->setEnabled(btnCancela->isEnabled() ? false : !arquivo.isEmpty() && QFileInfo(arquivo).isFile());
}

// Called in pairs, true then false, except for the first call from the constructor. btnCancela has
// to be switched before the last line, where HabilitarImportacao reads it and replaces the plain
// enabling of btnOk by the test of the file.
void TfrmDlgImportarInventario::SetOcupado(bool Ocupado) {
    btnOk->setEnabled(!Ocupado);
    btnOk->SetDefault(!Ocupado);
    btnCancela->setEnabled(Ocupado);
    btnCancela->SetDefault(Ocupado);
    // Qt keeps override cursors on a stack, so each push needs its own restore. The constructor
    // passes false without having pushed one, hence the test before restoring.
    if (Ocupado)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (!Ocupado) HabilitarImportacao();
}

void TfrmDlgImportarInventario::btnOkClick() {
    const QString arquivo = edtNomeArquivo->text();
    lblAviso->hide();
    SetOcupado(true);
    // Covers every way out: the early return of the SPED route, an exception from the importer and
    // the normal end after the message box.
    const auto livre = qScopeGuard([this] { SetOcupado(false); });
    // Gives the disabled button and the hidden notice a chance to be painted before the import
    // blocks the event loop.
    QCoreApplication::processEvents();
    if (!rbQuindora->isChecked()) return ImportarSped(arquivo);
    // Held outside the block because the count of inventories is read from it after the importer
    // is gone.
    auto estrategia = std::make_shared<TImpInventarioImportStrategy>();
    bool limpo = false;
    {
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral(
            "Por favor, aguarde enquanto os dados são importados. Esta operação pode demorar vários minutos"));
        // Bound to the inner block, so the status window is closed before a message box opens, and
        // also when Execute throws.
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        TQuindoraFileImporter importador(estrategia);
        // The exception thrown from the handler unwinds both guards: the status window closes
        // first, then SetOcupado(false) frees the buttons.
        try {
            limpo = importador.Execute(arquivo, false);
        } catch (const Exception& e) {
            // A product the company lacks is told as such, not as the engine's key text.
            throw Exception(TImportacaoInventarioTask::MensagemErro(e.Message()));
        }
    }
    if (limpo)
        MessageBox(Format(QStringLiteral("Importação concluída com sucesso. Inventários importados: %d"),
                          {estrategia->Inventarios()}),
                   TituloImportacao, MB_ICONINFORMATION);
    else
        MessageBox(QStringLiteral("Erros na importação. Veja arquivo .err para mais detalhes"), TituloImportacao,
                   MB_ICONWARNING);
}

void TfrmDlgImportarInventario::ImportarSped(const QString& Arquivo) {
    lblAviso->show();
    // Paints the notice at once; show() alone waits for the event loop, which does not run while
    // the file is being validated.
    lblAviso->repaint();
    // Validation runs in the foreground, with the CNPJ of the current company. Any result other
    // than 0 ends here and no task is started.
    TValidadorArquivoSped validador(uInventario::CNPJEmpresa(CodigoEmpresaAtual()));
    if (validador.Executar(Arquivo) != 0) return;
    // The unique_ptr owns the task until release() hands it to the runner, so an exception in
    // SetOnDone would not leak it.
    auto tarefa = std::make_unique<TImportacaoInventarioTask>(Arquivo);
    // The completion handler belongs to the task's class and gets no pointer to this dialog, which
    // may be closed long before the task ends.
    tarefa->SetOnDone(nullptr, &TImportacaoInventarioTask::TarefaConcluida);
    // btnOkClick returns right after this, and its guard ends the busy state although the import
    // itself goes on in the background.
    GetBackgroundTaskRunner()->Run(tarefa.release(), true);
}

// ---- Export ---------------------------------------------------------------------------

TfrmDlgExportarInventario::TfrmDlgExportarInventario(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgExportarInventario"));
    SetCaption(QStringLiteral("Exportar Inventário"));
    SetClientSize(600, 470);
    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(16, 10, 16, 4);
    auto* lblInventario = new QLabel(QStringLiteral("Inventário"), Corpo());
    corpo->addWidget(lblInventario);
    dlcbInventario = new QComboBox(Corpo());
    dlcbInventario->setObjectName(QStringLiteral("dlcbInventario"));
    lblInventario->setBuddy(dlcbInventario);
    corpo->addWidget(dlcbInventario);
    auto* lblPasta = new QLabel(QStringLiteral("Informe a pasta de gravação do arquivo de inventário"), Corpo());
    lblPasta->setObjectName(QStringLiteral("lblNomeArquivoQD"));
    corpo->addWidget(lblPasta);
    corpo->addLayout(EscolhaArquivo::NovaLinha(Corpo(), edtPasta, spdFindArquivoQD, QStringLiteral("edtPasta")));
    lblPasta->setBuddy(edtPasta);

    auto* meio = new QHBoxLayout;
    auto* opcoes = new QGroupBox(QStringLiteral("Opções"), Corpo());
    auto* vOpcoes = new QVBoxLayout(opcoes);
    chkExportarItemsZerados = new QCheckBox(QStringLiteral("Exportar itens com estoque zerado"), opcoes);
    chkExportarItemsZerados->setObjectName(QStringLiteral("chkExportarItemsZerados"));
    chkExportarProdutosInativos = new QCheckBox(QStringLiteral("Exportar produtos inativos"), opcoes);
    chkExportarProdutosInativos->setObjectName(QStringLiteral("chkExportarProdutosInativos"));
    vOpcoes->addWidget(chkExportarItemsZerados);
    vOpcoes->addWidget(chkExportarProdutosInativos);
    vOpcoes->addStretch(1);
    meio->addWidget(opcoes, 1);
    auto* tipos = new QVBoxLayout;
    auto* lblTipos = new QLabel(QStringLiteral("Tipos de produto"), Corpo());
    tipos->addWidget(lblTipos);
    ckbTiposProduto = new QListWidget(Corpo());
    ckbTiposProduto->setObjectName(QStringLiteral("ckbTiposProduto"));
    lblTipos->setBuddy(ckbTiposProduto);
    // The row shows the description, but the export filter works with the code, so the code
    // travels in UserRole. Giving the list as parent inserts the item, and setting a check state
    // makes its box appear.
    for (int i = 0; i < TTiposProduto::Count(); ++i) {
        auto* item = new QListWidgetItem(TTiposProduto::Descricao(i), ckbTiposProduto);
        item->setData(Qt::UserRole, TTiposProduto::Codigo(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    tipos->addWidget(ckbTiposProduto, 1);
    meio->addLayout(tipos, 1);
    corpo->addLayout(meio, 1);
    auto* lblFormato = new QLabel(QStringLiteral("Formato do arquivo"), Corpo());
    corpo->addWidget(lblFormato);
    cboFormatoArquivo = new QComboBox(Corpo());
    cboFormatoArquivo->setObjectName(QStringLiteral("cboFormatoArquivo"));
    // The order is part of the contract: btnOkClick casts the row index to
    // TFormatoExportacaoInventario, so a format added or moved here must match that enumeration.
    cboFormatoArquivo->addItems({QStringLiteral("Arquivos de transferencia de dados do quindora (*.qd)"),
                                 QStringLiteral("Arquivo CSV (*.csv)"), QStringLiteral("Arquivo Texto (*.txt)")});
    lblFormato->setBuddy(cboFormatoArquivo);
    corpo->addWidget(cboFormatoArquivo);

    edtPasta->setText(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
    // Fills the combo once, while the dialog is built; inventories created later appear only in a
    // new dialog.
    Connection->Ler([&](IConnectionSession& Sessao) {
        TIBSQL q;
        q.SetDatabase(&Sessao.GetDatabase());
        q.SetTransaction(&Sessao.GetTransaction());
        // Newest date first, with the id breaking ties: of two inventories with the same date and
        // ids 7 and 9, 9 is listed first. QComboBox selects the first item added, so the newest
        // inventory is the default choice.
        q.SQL().SetText(QStringLiteral("select id, data, descricao from inventarios where acodempresa = :acodempresa "
                                       "order by data desc, id desc"));
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        // The text joins date and description, which need not be unique; the id stored as item
        // data is what identifies the inventory on export.
        for (q.ExecQuery(); !q.Eof(); q.Next())
            dlcbInventario->addItem(
                FormatDateTime(QStringLiteral("dd/mm/yyyy"), VarToDateTime(q.FieldByName(QStringLiteral("data")).Value())) +
                    QStringLiteral(" - ") + q.FieldByName(QStringLiteral("descricao")).AsString(),
                q.FieldByName(QStringLiteral("id")).AsInteger());
    });

    btnOk->SetModalResult(mrNone);
    Ligar(spdFindArquivoQD, &QToolButton::clicked, this, &TfrmDlgExportarInventario::spdFindArquivoQDClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgExportarInventario::btnOkClick);
}

void TfrmDlgExportarInventario::Exibir() {
    TFormPtr<TfrmDlgExportarInventario> form(TForm::Create<TfrmDlgExportarInventario>());
    form->ShowModal();
}

void TfrmDlgExportarInventario::spdFindArquivoQDClick() {
    // The chooser opens at the folder now in the edit, and cancelling it returns an empty path
    // that leaves the edit as it was.
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), edtPasta->text());
    if (!pasta.isEmpty()) edtPasta->setText(QDir::toNativeSeparators(pasta));
}

void TfrmDlgExportarInventario::btnOkClick() {
    // The index is -1 when nothing is selected, as when the company has no inventories and the
    // combo is empty. The check comes first, because currentData() would then give 0 as the id.
    if (dlcbInventario->currentIndex() < 0)
        throw uAppCore::EValidationError(QStringLiteral("Escolha um invetário e tente novamente."));
    TFiltroExportacaoInventario filtro;
    filtro.ItensZerados = chkExportarItemsZerados->isChecked();
    filtro.ProdutosInativos = chkExportarProdutosInativos->isChecked();
    // Collects the codes of the checked rows in list order; with no row checked, TiposProduto
    // stays empty.
    for (int i = 0; i < ckbTiposProduto->count(); ++i)
        if (ckbTiposProduto->item(i)->checkState() == Qt::Checked)
            filtro.TiposProduto << ckbTiposProduto->item(i)->data(Qt::UserRole).toString();
    // Clamps the index to the three formats before the cast: row 1, CSV, stays 1, while -1 for no
    // selection becomes 0, the "*.qd" format.
    const auto formato = TFormatoExportacaoInventario(qBound(0, cboFormatoArquivo->currentIndex(), 2));
    QString arquivo;
    {
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde enquanto o arquivo é gerado..."));
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Restores the cursor and closes the status window when the block ends, so the success
        // message appears with neither in the way. If Exportar throws, the same cleanup runs and
        // the message is skipped.
        const auto fechar = qScopeGuard([status] {
            QGuiApplication::restoreOverrideCursor();
            FecharStatus(status);
        });
        arquivo = ExportacaoInventario::Exportar(dlcbInventario->currentData().toInt(), edtPasta->text(), formato,
                                                 filtro);
    }
    MessageBox(Format(QStringLiteral("Exportação do invetário realizada com sucesso. \r\nLocal do arquivo: %s"),
                      {QDir::toNativeSeparators(arquivo)}),
               QStringLiteral("Exportar invetário"), MB_ICONINFORMATION);
}
