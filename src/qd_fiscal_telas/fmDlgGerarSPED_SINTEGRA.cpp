/*
 * Collects the options of one SPED export, turns them into a TBundle of "sped.*" keys and hands
 * that, with the period, to a generator. The constructor builds the controls and restores the
 * folder; btnOkClick checks the input, asks the generator for pending problems, lets the user
 * accept or refuse them and then generates. FLog is the shared state: btnOkClick clears it, the
 * generator's messages reach it through Progresso and RegistrarMensagem, and both btnOkClick and
 * btnAjudaClick save it to the folder. The folder lives in edtPasta and goes back to the local
 * settings in the destructor.
 */
#include "fmDlgGerarSPED_SINTEGRA.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <fmPendenciasSPED.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uGeradorSPED.h>
#include <ztButton.h>
#include <ztCheckBox.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fmDlgGerarSPED_SINTEGRA_impl {

// Section of the local settings under which the constructor reads "Pasta" and the destructor
// writes it; both must use the same one.
const QString SecaoSPED = QStringLiteral("ExportacaoSPED");

// The parent widget owns the box. Nome is read as Latin-1 and becomes the object's name; Texto is
// read as UTF-8 because the captions carry accents.
TztCheckBox* CaixaDeOpcao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* c = new TztCheckBox(Pai, QLatin1String(Nome));
    c->SetCaption(QString::fromUtf8(Texto));
    return c;
}

// Returns void, so btnOkClick can write "return Erro(...)" to show the text and leave in one
// statement.
void Erro(const char* Texto) { MessageBox(QString::fromUtf8(Texto), QStringLiteral("Erro"), MB_ICONERROR); }

}  // namespace fmDlgGerarSPED_SINTEGRA_impl

using namespace fmDlgGerarSPED_SINTEGRA_impl;

TfrmDlgGerarSPED_SINTEGRA::TfrmDlgGerarSPED_SINTEGRA(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgGerarSPED_SINTEGRA"));
    SetCaption(QString::fromUtf8("Exportador de SPED, Sintegra e Inventário"));
    SetClientSize(620, 560);
    QWidget* c = Corpo();

    fmePeriodo1 = new TfmePeriodo(c);
    fmePeriodo1->setObjectName(QStringLiteral("fmePeriodo1"));
    // The period starts as the whole previous month. Opened on 31 March 2023, IncMonth gives 28
    // February, and the two lines below turn that into 1 to 28 February.
    const TDateTime mesPassado = IncMonth(Date(), -1);
    fmePeriodo1->SetDataInicial(QVariant::fromValue(StartOfTheMonth(mesPassado)));
    // EndOfTheMonth carries the last instant of the day; StartOfTheDay drops the time so that the
    // field holds a plain date.
    fmePeriodo1->SetDataFinal(QVariant::fromValue(StartOfTheDay(EndOfTheMonth(mesPassado))));

    edtPasta = new TztEdit(c, QStringLiteral("edtPasta"));
    // Not typed by hand: the text changes only through btnPastaClick, or here when the stored
    // folder is restored.
    edtPasta->setEnabled(false);
    btnPasta = new TztButton(c, QStringLiteral("btnPasta"));
    btnPasta->SetCaption(QStringLiteral("..."));
    btnPasta->setFixedWidth(32);

    auto* tipo = new QGroupBox(QString::fromUtf8("Tipo de Operação"), c);
    tipo->setObjectName(QStringLiteral("rgpTipoOperacao"));
    rbTodas = new QRadioButton(QStringLiteral("(Todas)"), tipo);
    rbEntrada = new QRadioButton(QStringLiteral("Entrada"), tipo);
    rbSaida = new QRadioButton(QString::fromUtf8("Saída"), tipo);
    rbTodas->setChecked(true);
    auto* lt = new QHBoxLayout(tipo);
    for (QRadioButton* r : {rbTodas, rbEntrada, rbSaida}) lt->addWidget(r);

    auto* giaf = new QGroupBox(QString::fromUtf8("Possui informações de GIAF?"), c);
    giaf->setObjectName(QStringLiteral("grpGIAF"));
    chkGIAF1 = CaixaDeOpcao(giaf, "chkGIAF1", "GIAF1");
    chkGIAF3 = CaixaDeOpcao(giaf, "chkGIAF3", "GIAF3");
    chkGIAF4 = CaixaDeOpcao(giaf, "chkGIAF4", "GIAF4");
    auto* lg = new QHBoxLayout(giaf);
    for (TztCheckBox* k : {chkGIAF1, chkGIAF3, chkGIAF4}) lg->addWidget(k);

    chkInfoConsolidadaSaldo = CaixaDeOpcao(c, "chkInfoConsolidadaSaldo",
                                    "Possui informações consolidadas de saldos de restituição, ressarcimento e "
                                    "compl. do ICMS?");
    chkCupons = CaixaDeOpcao(c, "chkCupons", "Exportar Cupons Fiscais ECF (02, 2D e 60)");
    chkCuponsFiscalEletronicos = CaixaDeOpcao(c, "chkCuponsFiscalEletronicos", "Exportar Cupons Fiscais Eletrônicos (59)");
    chkEFD = CaixaDeOpcao(c, "chkEFD", "EFD - Contribuições referente ao período foi informada?");
    // Starts disabled because chkCuponsFiscalEletronicos starts unchecked;
    // chkCuponsFiscalEletronicosClick keeps the two in step afterwards.
    chkEFD->setEnabled(false);
    chkExportarNFE = CaixaDeOpcao(c, "chkExportarNFE", "Exportar NFe (55) e NFCe (65)");
    chkConhecimentos = CaixaDeOpcao(c, "chkConhecimentos", "Exportar Conhecimento de Transporte");
    chkInventario = CaixaDeOpcao(c, "chkInventario", "Informar inventário");

    dlcbInventario = new QComboBox(c);
    dlcbInventario->setObjectName(QStringLiteral("dlcbInventario"));
    // The text is only for the user; the inventory's Id goes along as item data, and btnOkClick
    // reads it from there. With no inventories the index stays at -1, which btnOkClick tests.
    for (const SPED::TInventarioSPED& i : SPED::Inventarios())
        dlcbInventario->addItem(FormatDateTime(QStringLiteral("dd/mm/yyyy"), i.Data) + QStringLiteral(" - ") +
                                    i.Descricao,
                                i.Id);
    cboMotivo = new QComboBox(c);
    cboMotivo->setObjectName(QStringLiteral("cboMotivo"));
    // The first two characters of each text are the code sent to the generator, cut out with
    // left(2) in btnOkClick. A new reason must start with its two digits too.
    for (const char* m : {"01 – No final no período;",
                          "02 – Na mudança de forma de tributação da mercadoria (ICMS);",
                          "03 – Na solicitação da baixa cadastral, paralisação temporária e outras situações;",
                          "04 – Na alteração de regime de pagamento – condição do contribuinte;",
                          "05 – Por determinação dos fiscos."})
        cboMotivo->addItem(QString::fromUtf8(m));

    edtCredorAnterior = new TztEdit(c, QStringLiteral("edtCredorAnterior"));
    edtCredorAnterior->setToolTip(QString::fromUtf8(
        "O saldo credor de ICMS que o período anterior transportou (E110). Só é lido no primeiro período gerado "
        "por este sistema; nos seguintes vem do arquivo gerado antes."));

    StatusBar1 = new QLabel(c);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);

    auto* pasta = new QHBoxLayout;
    pasta->addWidget(edtPasta, 1);
    pasta->addWidget(btnPasta);
    auto* inventario = new QGridLayout;
    inventario->addWidget(new QLabel(QString::fromUtf8("Inventário"), c), 0, 0);
    inventario->addWidget(dlcbInventario, 0, 1);
    inventario->addWidget(new QLabel(QStringLiteral("Motivo"), c), 1, 0);
    inventario->addWidget(cboMotivo, 1, 1);
    inventario->setColumnStretch(1, 1);
    auto* v = new QVBoxLayout(c);
    v->setContentsMargins(12, 8, 12, 4);
    v->addWidget(fmePeriodo1);
    v->addWidget(new QLabel(QString::fromUtf8("Informe a pasta de gravação do arquivo do SPED"), c));
    v->addLayout(pasta);
    auto* credor = new QHBoxLayout;
    credor->addWidget(new QLabel(QString::fromUtf8("Saldo credor do período anterior (R$, só no primeiro período)"), c));
    credor->addWidget(edtCredorAnterior);
    credor->addStretch(1);
    v->addLayout(credor);
    v->addWidget(tipo);
    v->addWidget(giaf);
    for (TztCheckBox* k : {chkInfoConsolidadaSaldo, chkCupons, chkCuponsFiscalEletronicos, chkEFD, chkExportarNFE,
                           chkConhecimentos, chkInventario})
        v->addWidget(k);
    v->addLayout(inventario);
    v->addStretch(1);
    v->addWidget(StatusBar1);

    // With mrNone the button does not close the dialog, so another run can follow and the log
    // stays at hand.
    btnOk->SetModalResult(mrNone);
    btnOk->SetDefault(true);
    // The inherited help button serves as the log button here; btnAjudaClick is its handler.
    btnAjuda->SetCaption(QStringLiteral("Msg.log"));
    edtPasta->SetText(GetLocalConfig().Arquivo().ReadString(SecaoSPED, QStringLiteral("Pasta"), QString()));

    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgGerarSPED_SINTEGRA::btnOkClick);
    Ligar(btnAjuda, &QPushButton::clicked, this, &TfrmDlgGerarSPED_SINTEGRA::btnAjudaClick);
    Ligar(btnPasta, &QPushButton::clicked, this, &TfrmDlgGerarSPED_SINTEGRA::btnPastaClick);
    // clicked is emitted for the user's clicks, not for setChecked. Code that ticks the box itself
    // must call the handler to update chkEFD.
    Ligar(chkCuponsFiscalEletronicos, &QCheckBox::clicked, this,
          &TfrmDlgGerarSPED_SINTEGRA::chkCuponsFiscalEletronicosClick);
}

TfrmDlgGerarSPED_SINTEGRA::~TfrmDlgGerarSPED_SINTEGRA() {
    // A settings file that can't be written must not take the closing down with it.
    try {
        // edtPasta still exists at this point: Qt deletes child widgets in the base destructor,
        // after this body has run.
        GetLocalConfig().Arquivo().WriteString(SecaoSPED, QStringLiteral("Pasta"), edtPasta->Text());
    } catch (const std::exception&) {
    }
}

void TfrmDlgGerarSPED_SINTEGRA::Abrir() {
    TFormPtr<TfrmDlgGerarSPED_SINTEGRA> f(TForm::Create<TfrmDlgGerarSPED_SINTEGRA>());
    f->ShowModal();
}

// Shows the text at once and logs it. Restarting FUltimaTela opens the 100 ms window in which
// Progresso only logs, and ProcessMessages lets the label repaint while btnOkClick is still
// running.
void TfrmDlgGerarSPED_SINTEGRA::RegistrarMensagem(const QString& Mensagem) {
    StatusBar1->setText(Mensagem);
    FLog << Mensagem;
    FUltimaTela.start();
    if (Application) Application->ProcessMessages();
}

void TfrmDlgGerarSPED_SINTEGRA::Progresso(const QString& Mensagem) {
    // The timer is invalid until the first RegistrarMensagem, so the very first message is shown.
    // With messages at 0, 40 and 120 ms, the first and third are shown and the second is only
    // logged.
    if (FUltimaTela.isValid() && FUltimaTela.elapsed() < 100) {
        FLog << Mensagem;
        return;
    }
    RegistrarMensagem(Mensagem);
}

void TfrmDlgGerarSPED_SINTEGRA::chkCuponsFiscalEletronicosClick() {
    chkEFD->setEnabled(chkCuponsFiscalEletronicos->isChecked());
    // Clears the tick as well as disabling the box: btnOkClick reads isChecked whatever the
    // enabled state, so a leftover tick would still be sent as true.
    if (!chkCuponsFiscalEletronicos->isChecked()) chkEFD->setChecked(false);
}

void TfrmDlgGerarSPED_SINTEGRA::btnPastaClick() {
    const QString pasta = TServicos::Arquivos().EscolherPasta(QStringLiteral("Selecione a pasta"), edtPasta->Text());
    // An empty answer means no folder was chosen, and the current one is kept.
    if (!pasta.isEmpty()) edtPasta->SetText(pasta);
}

void TfrmDlgGerarSPED_SINTEGRA::btnOkClick() {
    // Cleared before the checks, so a run refused by one of them leaves the log empty and
    // "Msg.log" reports nothing to show.
    FLog.clear();
    const QString pasta = edtPasta->Text().trimmed();
    if (pasta.isEmpty()) return Erro("A pasta para geração do arquivo deve ser informada");
    if (!QDir(pasta).exists()) return Erro("A pasta para geração do arquivo não existe");
    if (chkInventario->isChecked() && dlcbInventario->currentIndex() < 0)
        return Erro("Informe o inventário que deverá ser exportado");
    const SPED::TPerfilSPED perfil = SPED::PerfilEmpresa();
    // Profile A cannot go on without a revenue code in the company's record; other profiles are
    // not held back by an empty one.
    if (perfil.Perfil == u"A" && perfil.CodReceita.isEmpty())
        return Erro("O código da receita não foi informado corretamente no cadastro da empresa. Verifique e tente "
                    "novamente");

    TBundle p;
    p.SetString(QStringLiteral("sped.perfil"), perfil.Perfil);
    // "E" for entries, "S" for exits and "A" when neither is chosen, which is the initial
    // "(Todas)".
    p.SetString(QStringLiteral("sped.tipo_operacao"), rbEntrada->isChecked() ? QStringLiteral("E")
                                                      : rbSaida->isChecked() ? QStringLiteral("S")
                                                                             : QStringLiteral("A"));
    p.SetBoolean(QStringLiteral("sped.documentos.notas"), chkExportarNFE->isChecked());
    p.SetBoolean(QStringLiteral("sped.documentos.cupons"), chkCupons->isChecked());
    p.SetBoolean(QStringLiteral("sped.documentos.cfe"), chkCuponsFiscalEletronicos->isChecked());
    p.SetBoolean(QStringLiteral("sped.documentos.cte"), chkConhecimentos->isChecked());
    p.SetBoolean(QStringLiteral("sped.documentos.cfe_efd_informada"), chkEFD->isChecked());
    p.SetBoolean(QStringLiteral("sped.inventario.informar"), chkInventario->isChecked());
    // Sent even when chkInventario is unchecked; the "informar" flag above tells whether an
    // inventory is wanted. Empty when the list has no selection.
    p.SetString(QStringLiteral("sped.inventario.id"),
                dlcbInventario->currentIndex() < 0 ? QString() : dlcbInventario->currentData().toString());
    // "03 – Na solicitação..." becomes "03".
    p.SetString(QStringLiteral("sped.inventario.motivo"), cboMotivo->currentText().left(2));
    p.SetBoolean(QStringLiteral("sped.possui_info_giaf1"), chkGIAF1->isChecked());
    p.SetBoolean(QStringLiteral("sped.possui_info_giaf3"), chkGIAF3->isChecked());
    p.SetBoolean(QStringLiteral("sped.possui_info_giaf4"), chkGIAF4->isChecked());
    p.SetBoolean(QStringLiteral("sped.possui_info_consolidadas_saldo"), chkInfoConsolidadaSaldo->isChecked());
    p.SetBoolean(QStringLiteral("sped.equip_industria"), false);
    p.SetString(QStringLiteral("sped.arquivo.pasta"), pasta);
    // Passed on as typed, without checking that it is a number.
    p.SetString(QStringLiteral("sped.e110.credor_anterior"), edtCredorAnterior->Text().trimmed());

    auto gerador = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
    // The lambda holds this, which is sound because gerador is local to this call and the dialog
    // outlives it.
    gerador->SetOnMensagem([this](const QString& m) { Progresso(m); });
    const TDateTime inicio = VarToDateTime(fmePeriodo1->GetDataInicial());
    const TDateTime fim = VarToDateTime(fmePeriodo1->GetDataFinal());
    QString nome;
    try {
        // What the validator would refuse is shown before anything is written.
        const QList<SPED::TPendencia> pendencias = gerador->Verificar(inicio, fim, p);
        // Logged before the question is asked, so the saved log lists the problems whether the
        // user goes on or gives up.
        for (const SPED::TPendencia& x : pendencias)
            FLog << QString::fromUtf8("Pendência: %1 %2 (%3): %4")
                        .arg(x.Documento, x.Data.isValid() ? x.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                             x.Registro, x.Descricao);
        // Without pending problems the confirmation window is not opened at all.
        if (!pendencias.isEmpty() && !TfrmPendenciasSPED::Confirmar(pendencias)) {
            // Uses RegistrarMensagem rather than Progresso, so the closing text is shown even
            // within 100 ms of the last one.
            RegistrarMensagem(QString::fromUtf8("Arquivo não gerado: %1 pendência(s) a corrigir.").arg(pendencias.size()));
            SPED::SalvarLog(pasta, FLog);
            return;
        }
        gerador->Gerar(inicio, fim, p, nome);
    } catch (const Exception& e) {
        // The log keeps what the run did up to the failure, and why it stopped.
        RegistrarMensagem(QStringLiteral("Erro: ") + e.Message());
        SPED::SalvarLog(pasta, FLog);
        // Rethrown after the log is saved, so the caller still learns of the failure.
        // FUltimoArquivo keeps the name from the last successful run.
        throw;
    }
    FUltimoArquivo = nome;
    // Progresso may have logged the last step without showing it; this brings the status line up
    // to the end of the log.
    StatusBar1->setText(FLog.isEmpty() ? QString() : FLog.last());
    SPED::SalvarLog(pasta, FLog);
    MostrarInformacao(QStringLiteral("Arquivo %1 gerado com sucesso").arg(nome));
}

void TfrmDlgGerarSPED_SINTEGRA::btnAjudaClick() {
    // Joined and trimmed, so a log made only of blank lines also counts as empty.
    if (FLog.join(QString()).trimmed().isEmpty()) {
        MessageBox(QString::fromUtf8("Não há informações à exibir no momento"), QStringLiteral("SPED fiscal"),
                   MB_ICONWARNING);
        return;
    }
    const QString pasta = edtPasta->Text().trimmed();
    // Saved again because the user may have picked another folder since the run; the file opened
    // below is looked up in the current one.
    SPED::SalvarLog(pasta, FLog);
    const QString log = QDir(pasta).filePath(QStringLiteral("sped.qdlog"));
    if (VisualizarLog)
        VisualizarLog(log);
    else
        TServicos::Shell().Abrir(log);
}
