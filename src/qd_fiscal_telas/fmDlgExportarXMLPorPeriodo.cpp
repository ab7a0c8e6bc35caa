/*
 * Exports the fiscal documents of a period to XML files while keeping the window responsive. The
 * constructor builds the controls and loads the station's saved choices into them; the destructor
 * stores them again. An export copies the controls into a filter and an exporter, then runs
 * synchronously: the progress callback pumps the message loop, which lets a click on the interrupt
 * button set FInterromper, and then hands that flag to the exporter. DefinirOcupado brackets the
 * run and switches the buttons.
 */
#include "fmDlgExportarXMLPorPeriodo.h"

#include "uExportadorXMLsDocFiscal.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <Servicos.h>
#include <Variants.h>
#include <dmCFOPs.h>
#include <dmConfig.h>
#include <fmDlgPesquisaCFOP.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztFunc.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgExportarXMLPorPeriodo_impl {

const QString Secao = QStringLiteral("ExportarXmlPorPeriodo");

// Ties a check box to its settings key and to the value used when the key is absent. A pointer to
// member, not to a widget, lets one static table serve every dialog instance.
struct TCaixaConfigurada {
    QCheckBox* TfrmDlgExportarXMLPorPeriodo::*Caixa;
    const char* Chave;
    bool Padrao;
};
// LerConfiguracoes and GravarConfiguracoes both walk this table, so a box added here is stored and
// restored without further code. chkCancelados is not listed and therefore opens ticked each time.
const TCaixaConfigurada Caixas[] = {
    {&TfrmDlgExportarXMLPorPeriodo::chkOrganizarMesModelo, "OrganizarMesModelo", true},
    {&TfrmDlgExportarXMLPorPeriodo::chkNFe, "ExportarNFe", true},
    {&TfrmDlgExportarXMLPorPeriodo::chkFortes, "ExportarFortes", false},
    {&TfrmDlgExportarXMLPorPeriodo::chkNFCe, "ExportarNFCe", true},
    {&TfrmDlgExportarXMLPorPeriodo::chkCFe, "ExportarCFe", true},
};

QCheckBox* NovaCaixa(QWidget* Pai, const char* Nome, const char* Texto, bool Marcada = false) {
    auto* c = new QCheckBox(QString::fromUtf8(Texto), Pai);
    c->setObjectName(QLatin1String(Nome));
    c->setChecked(Marcada);
    return c;
}

TztButton* NovoBotao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new TztButton(Pai, QLatin1String(Nome));
    b->SetCaption(QString::fromUtf8(Texto));
    b->setMinimumWidth(96);
    return b;
}

}  // namespace fmDlgExportarXMLPorPeriodo_impl

using namespace fmDlgExportarXMLPorPeriodo_impl;

TfrmDlgExportarXMLPorPeriodo::TfrmDlgExportarXMLPorPeriodo(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    // The order matters: LerConfiguracoes writes into controls that are null until
    // CriarComponentes has made them.
    CriarComponentes();
    LerConfiguracoes();
}

// The controls are child widgets, destroyed by the base class after this body, so their values can
// still be read here.
TfrmDlgExportarXMLPorPeriodo::~TfrmDlgExportarXMLPorPeriodo() {
    // Written whatever happened; a settings file that can't be written must
    // not take the closing down with it.
    try {
        GravarConfiguracoes();
    } catch (const std::exception&) {
    }
}

void TfrmDlgExportarXMLPorPeriodo::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgExportarXMLPorPeriodo"));
    SetCaption(QString::fromUtf8("Exportar XML's Para Distribuição"));
    SetClientSize(560, 420);
    // FormKeyDown needs this to see F3 while the focus is in edtCFOP.
    SetKeyPreview(true);

    fmePeriodo = new TfmePeriodo(this);
    fmePeriodo->setObjectName(QStringLiteral("fmePeriodo"));
    const TDateTime hoje = Date();
    fmePeriodo->SetDataInicial(QVariant::fromValue(StartOfTheMonth(hoje)));
    // EndOfTheMonth is the last instant of the month; StartOfTheDay cuts its time off. On the 10th
    // of a 30-day month the period opens as the 1st to the 30th, both at midnight.
    fmePeriodo->SetDataFinal(QVariant::fromValue(StartOfTheDay(EndOfTheMonth(hoje))));

    edtPasta = new TztEdit(this, QStringLiteral("edtPasta"));
    edtPasta->SetReadOnly(true);
    btnPasta = NovoBotao(this, "btnPasta", "...");
    btnPasta->setMinimumWidth(32);
    btnPasta->setMaximumWidth(32);
    chkOrganizarMesModelo = NovaCaixa(this, "chkOrganizarMesModelo", "Organizar pastas por mês e modelo");
    chkFortes = NovaCaixa(this, "chkFortes", "Exportar Para Fortes");

    auto* modelos = new QGroupBox(QStringLiteral("Modelos"), this);
    modelos->setObjectName(QStringLiteral("grpModelos"));
    chkNFe = NovaCaixa(modelos, "chkNFe", "55. Nota fiscal eletrônica");
    chkNFCe = NovaCaixa(modelos, "chkNFCe", "65. Nota fiscal eletrônica ao consumidor");
    chkCFe = NovaCaixa(modelos, "chkCFe", "59. Cupom fiscal eletrônico");
    chkCancelados = NovaCaixa(this, "chkCancelados", "Exportar cancelados", true);
    auto* linhasModelos = new QVBoxLayout(modelos);
    for (QCheckBox* c : {chkNFe, chkNFCe, chkCFe}) linhasModelos->addWidget(c);

    edtCFOP = new TztEdit(this, QStringLiteral("edtCFOP"));
    edtCFOP->SetMaxLength(5);
    edtCFOP->setFixedWidth(70);
    edtDescCFOP = new TztEdit(this, QStringLiteral("edtDescCFOP"));
    edtDescCFOP->SetReadOnly(true);
    edtDescCFOP->setFocusPolicy(Qt::NoFocus);

    pbProgresso = new QProgressBar(this);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    // Shows the count itself, not a percentage, because the total is not known ahead.
    pbProgresso->setFormat(QStringLiteral("%v"));
    // A range of 0 to 0 would make Qt show its busy indicator while the dialog is idle.
    pbProgresso->setRange(0, 1);
    pbProgresso->setValue(0);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setFrameShape(QFrame::StyledPanel);

    btnExportar = NovoBotao(this, "btnExportar", "&Exportar");
    btnInterromper = NovoBotao(this, "btnInterromper", "&Interromper");
    btnFechar = NovoBotao(this, "btnFechar", "&Fechar");
    btnExportar->SetDefault(true);
    btnInterromper->setEnabled(false);
    btnFechar->SetCancel(true);
    btnFechar->SetModalResult(mrCancel);

    auto* pasta = new QHBoxLayout;
    pasta->addWidget(edtPasta, 1);
    pasta->addWidget(btnPasta);
    auto* cfop = new QHBoxLayout;
    cfop->addWidget(edtCFOP);
    cfop->addWidget(edtDescCFOP, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (TztButton* b : {btnExportar, btnInterromper, btnFechar}) botoes->addWidget(b);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 6);
    v->addWidget(fmePeriodo);
    v->addWidget(new QLabel(QStringLiteral("Pasta para armazenamento:"), this));
    v->addLayout(pasta);
    v->addWidget(chkOrganizarMesModelo);
    v->addWidget(modelos);
    v->addWidget(chkCancelados);
    v->addWidget(chkFortes);
    v->addWidget(new QLabel(QStringLiteral("Natureza da Operação - CFOP (Obs.: Deixe vazio pra listar todos)"), this));
    v->addLayout(cfop);
    v->addStretch(1);
    v->addWidget(pbProgresso);
    v->addLayout(botoes);
    v->addWidget(lblStatus);

    Ligar(btnExportar, &QPushButton::clicked, this, &TfrmDlgExportarXMLPorPeriodo::btnExportarClick);
    Ligar(btnInterromper, &QPushButton::clicked, this, &TfrmDlgExportarXMLPorPeriodo::btnInterromperClick);
    Ligar(btnPasta, &QPushButton::clicked, this, &TfrmDlgExportarXMLPorPeriodo::btnPastaClick);
    Ligar(edtCFOP, &TztCustomEdit::Exit, this, &TfrmDlgExportarXMLPorPeriodo::edtCFOPExit);
}

void TfrmDlgExportarXMLPorPeriodo::Executar() {
    TFormPtr<TfrmDlgExportarXMLPorPeriodo> f(TForm::Create<TfrmDlgExportarXMLPorPeriodo>());
    f->ShowModal();
}

void TfrmDlgExportarXMLPorPeriodo::LerConfiguracoes() {
    const TIniFile& ini = GetLocalConfig().Arquivo();
    edtPasta->SetText(ini.ReadString(Secao, QStringLiteral("PastaArmazenamento"), PastaAplicacao()));
    // The member pointer is resolved against this dialog: the entry of chkFortes reads
    // "ExportarFortes" and leaves the box unticked when the key is missing.
    for (const TCaixaConfigurada& c : Caixas)
        (this->*c.Caixa)->setChecked(ini.ReadBool(Secao, QLatin1String(c.Chave), c.Padrao));
}

void TfrmDlgExportarXMLPorPeriodo::GravarConfiguracoes() {
    TIniFile& ini = GetLocalConfig().Arquivo();
    ini.WriteString(Secao, QStringLiteral("PastaArmazenamento"), edtPasta->Text());
    for (const TCaixaConfigurada& c : Caixas)
        ini.WriteBool(Secao, QLatin1String(c.Chave), (this->*c.Caixa)->isChecked());
}

// The enabled state and the default role switch together, so Enter interrupts during a run and
// exports otherwise. Disabling the export button matters because the progress callback processes
// user input: a click could otherwise start a nested export.
void TfrmDlgExportarXMLPorPeriodo::DefinirOcupado(bool Valor) {
    FOcupado = Valor;
    btnExportar->setEnabled(!Valor);
    btnFechar->setEnabled(!Valor);
    btnInterromper->setEnabled(Valor);
    btnInterromper->SetDefault(Valor);
    btnExportar->SetDefault(!Valor);
}

void TfrmDlgExportarXMLPorPeriodo::btnExportarClick() {
    TFiltroExportacaoXML filtro;
    filtro.NFe = chkNFe->isChecked();
    filtro.NFCe = chkNFCe->isChecked();
    filtro.CFe = chkCFe->isChecked();
    if (!filtro.NFe && !filtro.NFCe && !filtro.CFe)
        throw uAppCore::EValidationError(
            QStringLiteral("Selecione pelo menos um modelo de documento e tente novamente!"));
    filtro.Cancelados = chkCancelados->isChecked();
    filtro.CFOP = edtCFOP->Text();
    filtro.DataInicial = VarToDateTime(fmePeriodo->GetDataInicial());
    filtro.DataFinal = VarToDateTime(fmePeriodo->GetDataFinal());

    DefinirOcupado(true);
    // Clears a request left from an earlier run; still set, it would ask the new export to stop at
    // its first progress call.
    FInterromper = false;
    // The guard brings the buttons back on every way out, an exception from the export included;
    // without it the dialog would stay busy.
    const auto fim = qScopeGuard([this] { DefinirOcupado(false); });
    TExportadorXMLsDocFiscal exportador;
    exportador.SetPasta(edtPasta->Text());
    exportador.SetSepararPorMesModelo(chkOrganizarMesModelo->isChecked());
    exportador.SetExportarParaFortes(chkFortes->isChecked());
    exportador.SetFormatoPastaMes(QStringLiteral("yyyy.mm"));
    exportador.OnProgresso = [this](QObject*, const QString& Chave, bool& Interromper, int Quantidade) {
        // The maximum must grow before the value is set, since QProgressBar ignores a value
        // outside its range. From the initial range of 0 to 1, a count of 2 first raises the
        // maximum to 2 and then shows 2.
        pbProgresso->setMaximum(std::max(pbProgresso->maximum(), Quantidade));
        pbProgresso->setValue(Quantidade);
        lblStatus->setText(QStringLiteral("Processando...") + Chave);
        // Runs pending events in the middle of the export, which repaints the label and lets
        // btnInterromperClick execute. The flag is read after this call, so a click handled here
        // takes effect in the same round.
        if (Application) Application->ProcessMessages();
        Interromper = FInterromper;
    };
    lblStatus->clear();
    pbProgresso->setValue(0);
    ExportarXMLPorPeriodo(filtro, exportador);
    lblStatus->setText(QStringLiteral("Processo Concluído"));
}

// Only leaves a request; the exporter is told of it by the progress callback.
void TfrmDlgExportarXMLPorPeriodo::btnInterromperClick() { FInterromper = true; }

void TfrmDlgExportarXMLPorPeriodo::btnPastaClick() {
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), edtPasta->Text());
    // An empty answer means no folder was chosen, and the previous one stays.
    if (!pasta.isEmpty()) edtPasta->SetText(pasta);
}

void TfrmDlgExportarXMLPorPeriodo::edtCFOPExit() {
    const QString codigo = edtCFOP->Text().trimmed();
    // Emptied ahead of the lookup, so the description of the former code does not remain beside a
    // new code that fails.
    edtDescCFOP->SetText(QString());
    // The label asks for an empty field to list every CFOP: no code, nothing to look up.
    if (codigo.isEmpty()) return;
    QString descricao;
    if (!TCFOPs::ObterDescricao(codigo, descricao)) throw uAppCore::ERecNotFoundError(QStringLiteral("CFOP não cadastrado."));
    edtDescCFOP->SetText(descricao);
}

void TfrmDlgExportarXMLPorPeriodo::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtCFOP) {
        // Marks the key as handled before the search opens, so it goes no further even when
        // nothing is chosen.
        Key = 0;
        IBundlePtr dados;
        if (!TfrmDlgPesquisaCFOP::Pesquisar(dados)) return;
        // A dot in the code is dropped: 5.102 becomes 5102.
        edtCFOP->SetText(dados->GetString(QStringLiteral("codigo")).remove(u'.'));
        // Called directly, because the focus has not left the field and the description would stay
        // outdated.
        edtCFOPExit();
        return;
    }
    TfrmDlgGeneric::FormKeyDown(Key, Shift);
}
