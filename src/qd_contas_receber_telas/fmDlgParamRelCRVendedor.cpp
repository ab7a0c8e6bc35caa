/*
 * Collects a period, a status and an optional seller, and delivers the resulting text report to
 * the viewer or the printer. Ok calls GerarRelatorioTexto, which takes the filters from
 * Parametros, has TRelCRVendedor generate the bytes and writes them to a temporary file. The
 * printing and viewing routines receive just the file name, so the file must be complete and
 * closed before either is called. An incomplete period throws before any file is created.
 */
#include "fmDlgParamRelCRVendedor.h"

#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <Variants.h>
#include <fmDlgVisualizaRelatorio.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

TfrmDlgParamRelCRVendedor::TfrmDlgParamRelCRVendedor(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgParamRelCRVendedor::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgParamRelCRVendedor"));
    SetCaption(QStringLiteral("Contas a Receber por Vendedor"));
    SetClientSize(420, 300);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(12, 8, 12, 4);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Status:"), Corpo()), 0, 0);
    cboStatus = new QComboBox(Corpo());
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    // Parametros casts the index of this combo to TStatus, so the items must follow the order of
    // that enum.
    cboStatus->addItems({QStringLiteral("(Todos)"), QStringLiteral("Somente Em Aberto"), QStringLiteral("Somente Baixados")});
    g->addWidget(cboStatus, 0, 1);
    fmePeriodo1 = new TfmePeriodo(Corpo());
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    g->addWidget(fmePeriodo1, 1, 0, 1, 2);
    chkVendedor = new QCheckBox(QStringLiteral("Por Vendedor:"), Corpo());
    chkVendedor->setObjectName(QStringLiteral("chkVendedor"));
    cboVendedor = new QComboBox(Corpo());
    cboVendedor->setObjectName(QStringLiteral("cboVendedor"));
    // The seller's id travels as the item's data and is read back by Parametros. The list is
    // loaded once, while the dialog is being built.
    for (const auto& vd : TRelCRVendedor::Vendedores()) cboVendedor->addItem(vd.second, vd.first);
    g->addWidget(chkVendedor, 2, 0);
    g->addWidget(cboVendedor, 2, 1);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    auto* grp = new QGroupBox(QString::fromUtf8("Direcionamento de Impressão"), Corpo());
    auto* h = new QHBoxLayout(grp);
    // Both buttons have the group box as parent, which makes them exclusive: ticking one clears
    // the other.
    radVisualizar = new QRadioButton(QStringLiteral("&Visualizar"), grp);
    radVisualizar->setObjectName(QStringLiteral("radVisualizar"));
    radImprimir = new QRadioButton(QStringLiteral("Im&primir"), grp);
    radImprimir->setObjectName(QStringLiteral("radImprimir"));
    radVisualizar->setChecked(true);
    h->addWidget(radVisualizar);
    h->addWidget(radImprimir);
    v->addWidget(grp);
    v->addStretch();
    setTabOrder(cboStatus, fmePeriodo1);
    setTabOrder(fmePeriodo1, chkVendedor);
    setTabOrder(chkVendedor, cboVendedor);
    setTabOrder(cboVendedor, radVisualizar);
    // Ok has no modal result, so ShowModal goes on after a run and the dialog can produce another
    // report.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { GerarRelatorioTexto(radImprimir->isChecked()); });
}

TParamRelCRVendedor TfrmDlgParamRelCRVendedor::Parametros() const {
    TParamRelCRVendedor p;
    const QVariant ini = fmePeriodo1->GetDataInicial(), fin = fmePeriodo1->GetDataFinal();
    if (ini.isNull() || fin.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe o período do relatório."));
    p.DataIni = VarToDateTime(ini);
    p.DataFin = VarToDateTime(fin);
    p.Status = TParamRelCRVendedor::TStatus(std::max(0, cboStatus->currentIndex()));
    // Choosing a seller has no effect until the box is ticked. The index test covers an empty
    // list, where there is no item data to read; in both cases VendedorId keeps its default.
    if (chkVendedor->isChecked() && cboVendedor->currentIndex() >= 0) p.VendedorId = cboVendedor->currentData().toInt();
    return p;
}

void TfrmDlgParamRelCRVendedor::GerarRelatorioTexto(bool Imprimir) {
    // Generated before the file exists, so an error in the filters or the report leaves nothing on
    // disk.
    const QByteArray texto = TRelCRVendedor::Gerar(Parametros());
    // Readable by this user only, and removed when it goes out of scope.
    QTemporaryFile arquivo(QDir::temp().filePath(QStringLiteral("scrXXXXXX")));
    // Opening creates the file under a unique name. A short write counts as a failure, and the
    // flush brings out errors that buffering would hide, such as a full disk.
    if (!arquivo.open() || arquivo.write(texto) != texto.size() || !arquivo.flush())
        throw EInOutError(QString::fromUtf8("Ocorreu um erro criando arquivo temporário"));
    // Closing releases the handle so that the file can be opened by name, but does not delete it.
    // Deletion comes with the destructor, so the calls below must have finished with the file when
    // they return.
    arquivo.close();
    if (Imprimir)
        ImprimirArquivoTexto(arquivo.fileName(), QString());
    else
        TfrmDlgVisualizaRelatorio::Visualizar(arquivo.fileName(), 137, ovrNomeArquivoNoTitulo);
}

void TfrmDlgParamRelCRVendedor::Executar() {
    TFormPtr<TfrmDlgParamRelCRVendedor> dialogo(TForm::Create<TfrmDlgParamRelCRVendedor>());
    dialogo->ShowModal();
}
