/*
 * Builds the dialog in code, looks up one note in the table notas and adds remarks to its history.
 * The widgets themselves hold the key of the note: loading, recording and reporting each read
 * direction, model, series and number from them again. The model has to be chosen before the
 * number and series are filled in, because it sets their maximum lengths and the width to which
 * the number is padded. A successful load fills the grey fields and enables the history report; a
 * failed one clears both and raises.
 */
#include "fmDlgLancHistNotas.h"

#include "repHistoricoNotas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <fmDlgCarregarDocFiscal.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fmDlgLancHistNotas_impl {

// Makes a display-only field: it is filled by CarregarDocumento, cannot be edited, and NoFocus
// keeps Tab and the mouse from stopping on it.
TztEdit* Leitura(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->SetColor(QColor(236, 236, 236));
    return e;
}

}  // namespace fmDlgLancHistNotas_impl

using namespace fmDlgLancHistNotas_impl;

TfrmDlgLancHistNotas::TfrmDlgLancHistNotas(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) { CriarComponentes(); }

void TfrmDlgLancHistNotas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgLancHistNotas"));
    SetCaption(QString::fromUtf8("Lançamento de histórico da nota"));
    SetClientSize(600, 420);
    SetKeyPreview(true);
    btnAjuda->hide();
    btnOk->SetCaption(QString::fromUtf8("Lançar"));
    // With mrNone a click does not close the dialog; btnLancarClick does the work and the window
    // stays for the next remark.
    btnOk->SetModalResult(mrNone);
    // Enter must not record a remark by accident, so this button gives up the default role;
    // eventFilter lends that role to btnAbrir while the series is being typed.
    btnOk->SetDefault(false);
    btnCancela->SetCaption(QStringLiteral("Fechar"));

    cboTipo = new QComboBox(Corpo());
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // The order of the two items matters: Tipo() and cboTipoChange read index 0 as an entry and
    // index 1 as an exit.
    cboTipo->addItems({QStringLiteral("Entrada"), QString::fromUtf8("Saída")});
    cboTipo->setCurrentIndex(1);
    cboModelo = new QComboBox(Corpo());
    cboModelo->setObjectName(QStringLiteral("cboModelo"));
    // Each item text has to begin with its two-character model code, since Modelo() and
    // SelecionarModelo compare only those two characters.
    for (const char* m : ModelosDocFiscal) cboModelo->addItem(QString::fromUtf8(m));
    edtSerie = new TztEdit(Corpo(), QStringLiteral("edtSerie"));
    edtSerie->setFixedWidth(60);
    edtDocumento = new TztEdit(Corpo(), QStringLiteral("edtDocumento"));
    edtDocumento->SetAcceptChars(QStringLiteral("0123456789"));
    edtDocumento->setFixedWidth(110);
    btnAbrir = new TztButton(Corpo(), QStringLiteral("btnAbrir"));
    btnAbrir->SetCaption(QStringLiteral("Abrir"));
    lblParticipante = new QLabel(Corpo());
    lblParticipante->setObjectName(QStringLiteral("lblParticipante"));
    edtParticipante = Leitura(Corpo(), "edtParticipante");
    edtData = Leitura(Corpo(), "edtData");
    edtEndereco = Leitura(Corpo(), "edtEndereco");
    edtBairro = Leitura(Corpo(), "edtBairro");
    edtCidade = Leitura(Corpo(), "edtCidade");
    edtUF = Leitura(Corpo(), "edtUF");
    edtUF->setFixedWidth(40);
    edtCEP = Leitura(Corpo(), "edtCEP");
    memObservacoes = new QPlainTextEdit(Corpo());
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    // Tab leaves the memo instead of inserting a tab character into the remark.
    memObservacoes->setTabChangesFocus(true);
    btnVerHistorico = new TztButton(Corpo(), QStringLiteral("btnVerHistorico"));
    btnVerHistorico->SetCaption(QString::fromUtf8("Ver Histórico"));
    // Stays disabled until CarregarDocumento has found a note, so the report is not offered for a
    // key that was never looked up.
    btnVerHistorico->setEnabled(false);

    auto* g = new QGridLayout;
    const auto rotulo = [this](const char* Texto) { return new QLabel(QString::fromUtf8(Texto), Corpo()); };
    g->addWidget(rotulo("Tipo:"), 0, 0);
    g->addWidget(cboTipo, 0, 1);
    g->addWidget(rotulo("Modelo:"), 0, 2);
    g->addWidget(cboModelo, 0, 3, 1, 3);
    g->addWidget(rotulo("Série"), 1, 0);
    g->addWidget(edtSerie, 1, 1);
    g->addWidget(rotulo("Documento"), 1, 2);
    auto* documento = new QHBoxLayout;
    documento->addWidget(edtDocumento);
    documento->addWidget(btnAbrir);
    documento->addStretch(1);
    g->addLayout(documento, 1, 3, 1, 3);
    g->addWidget(lblParticipante, 2, 0);
    g->addWidget(edtParticipante, 2, 1, 1, 3);
    g->addWidget(rotulo("Data:"), 2, 4);
    g->addWidget(edtData, 2, 5);
    g->addWidget(rotulo("Endereço:"), 3, 0);
    g->addWidget(edtEndereco, 3, 1, 1, 5);
    g->addWidget(rotulo("Bairro:"), 4, 0);
    g->addWidget(edtBairro, 4, 1, 1, 3);
    g->addWidget(rotulo("CEP:"), 4, 4);
    g->addWidget(edtCEP, 4, 5);
    g->addWidget(rotulo("Cidade:"), 5, 0);
    g->addWidget(edtCidade, 5, 1, 1, 3);
    g->addWidget(rotulo("UF:"), 5, 4);
    g->addWidget(edtUF, 5, 5);
    g->setColumnStretch(3, 1);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(10, 10, 10, 4);
    v->addLayout(g);
    v->addWidget(rotulo("Observações"));
    v->addWidget(memObservacoes, 1);
    auto* ver = new QHBoxLayout;
    ver->addWidget(btnVerHistorico);
    ver->addStretch(1);
    v->addLayout(ver);

    setTabOrder(cboTipo, cboModelo);
    setTabOrder(cboModelo, edtSerie);
    setTabOrder(edtSerie, edtDocumento);
    setTabOrder(edtDocumento, btnAbrir);
    setTabOrder(btnAbrir, memObservacoes);
    edtSerie->installEventFilter(this);

    // The starting state is set by direct calls before the signals are connected: model 55 fixes
    // the field lengths, and the direction fixes the participant label.
    SelecionarModelo(QStringLiteral("55"));
    cboTipoChange();
    Ligar(cboModelo, &QComboBox::currentIndexChanged, this, &TfrmDlgLancHistNotas::cboModeloChange);
    Ligar(cboTipo, &QComboBox::currentIndexChanged, this, &TfrmDlgLancHistNotas::cboTipoChange);
    // The focus moves to the remark only after a successful load; when the note is not found, the
    // exception leaves the lambda before setFocus.
    Ligar(btnAbrir, &QPushButton::clicked, this, [this] {
        CarregarDocumento();
        memObservacoes->setFocus();
    });
    Ligar(edtDocumento, &TztCustomEdit::Exit, this, &TfrmDlgLancHistNotas::edtDocumentoExit);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgLancHistNotas::btnLancarClick);
    Ligar(btnVerHistorico, &QPushButton::clicked, this, &TfrmDlgLancHistNotas::btnVerHistoricoClick);
}

// The model goes first because cboModeloChange sets the lengths of number and series, and for
// model 37 also empties the series. An unknown model, or a note not found when Carregar is set,
// raises before ShowModal, so the dialog never appears and the caller gets the exception.
void TfrmDlgLancHistNotas::Executar(const QString& Tipo, const QString& Documento, bool Carregar,
                                    const QString& Modelo, const QString& Serie) {
    TFormPtr<TfrmDlgLancHistNotas> f(TForm::Create<TfrmDlgLancHistNotas>());
    f->cboTipo->setCurrentIndex(Tipo == u"E" ? 0 : 1);
    f->SelecionarModelo(Modelo);
    f->edtDocumento->SetText(Documento);
    f->edtSerie->SetText(Serie);
    if (Carregar) f->CarregarDocumento();
    f->ShowModal();
}

// Gives the one-letter code used in the query and in the history. A combo without a selection
// (index -1) raises instead of passing as one of the two directions.
QString TfrmDlgLancHistNotas::Tipo() const {
    switch (cboTipo->currentIndex()) {
    case 0:
        return QStringLiteral("E");
    case 1:
        return QStringLiteral("S");
    default:
        throw uAppCore::EValidationError(QStringLiteral("Tipo de documento não implementado."));
    }
}

QString TfrmDlgLancHistNotas::Modelo() const { return cboModelo->currentText().left(2); }

// Looks for the item whose first two characters equal the code, and raises before touching the
// combo when there is none.
void TfrmDlgLancHistNotas::SelecionarModelo(const QString& Modelo) {
    int indice = -1;
    for (int i = 0; i < cboModelo->count(); ++i)
        if (cboModelo->itemText(i).left(2) == Modelo) indice = i;
    if (indice < 0) throw uAppCore::EValidationError(QString::fromUtf8("Erro: Modelo não implementado."));
    cboModelo->setCurrentIndex(indice);
    // Called by hand because setCurrentIndex emits nothing when the index stays the same, and
    // during construction the signal is not connected yet. When the signal fires as well, the
    // method runs twice with the same result.
    cboModeloChange();
}

// Adapts number and series to the model: 55 takes nine digits and a series of up to three
// characters, the others six digits and one character. Model 37 has no series, so the text is
// emptied and the lookup then compares with an empty one.
void TfrmDlgLancHistNotas::cboModeloChange() {
    const QString modelo = Modelo();
    FDigitosNumero = modelo == u"55" ? 9 : 6;
    edtDocumento->SetMaxLength(FDigitosNumero);
    if (modelo == u"37") {
        edtSerie->SetText(QString());
        edtSerie->SetMaxLength(0);
    } else {
        edtSerie->SetMaxLength(modelo == u"55" ? 3 : 1);
    }
}

void TfrmDlgLancHistNotas::cboTipoChange() {
    lblParticipante->setText(cboTipo->currentIndex() == 0 ? QStringLiteral("Fornecedor") : QStringLiteral("Cliente"));
}

void TfrmDlgLancHistNotas::edtDocumentoExit() {
    // The number is stored in the width of its model: typed short, it is filled with zeros.
    const QString numero = edtDocumento->Text().trimmed();
    // With model 55 the number 1234 becomes 000001234, with model 01 it becomes 001234. An empty
    // field stays empty, and a number already at full width is left alone, so repeated calls do no
    // harm.
    if (!numero.isEmpty() && numero.size() < FDigitosNumero)
        edtDocumento->SetText(numero.rightJustified(FDigitosNumero, u'0'));
}

// Removes only what a load has filled in; the key fields and the remark stay, so the user can
// correct the key and try again.
void TfrmDlgLancHistNotas::LimparParticipante() {
    for (TztEdit* e : {edtParticipante, edtData, edtEndereco, edtBairro, edtCidade, edtUF, edtCEP}) e->SetText(QString());
    btnVerHistorico->setEnabled(false);
}

void TfrmDlgLancHistNotas::CarregarDocumento() {
    // The number may have been set by Executar without the field ever losing the focus, so the
    // padding is applied here too; otherwise the equality test on documento would miss the stored,
    // zero-filled number.
    edtDocumentoExit();
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    // One column serves both directions: coalesce takes the customer code and falls back to the
    // supplier code when that is null.
    q->GetSQL().SetText(QStringLiteral(
        "select coalesce(acodcliente, acodfornecedor) as cod_participante, anomecliente, acep, aendereco, acidade, "
        "abairro, auf, dvenda from notas where tipo = :tipo and modelo = :modelo and serie = :serie and documento = "
        ":documento and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo());
    q->ParamByName(QStringLiteral("modelo")).SetAsString(Modelo());
    q->ParamByName(QStringLiteral("serie")).SetAsString(edtSerie->Text());
    q->ParamByName(QStringLiteral("documento")).SetAsString(edtDocumento->Text());
    q->Open();
    if (q->IsEmpty()) {
        // Cleared before raising, so the data of a previously loaded note do not remain beside a
        // key that matched nothing.
        LimparParticipante();
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Documento não encontrado."));
    }
    const auto campo = [&](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).AsString(); };
    // Code and name share one field: code 123 and name LOJA show as 123-LOJA.
    edtParticipante->SetText(campo("cod_participante") + u'-' + campo("anomecliente"));
    edtData->SetText(FormatDateTime(QStringLiteral("dd/mm/yyyy"), q->FieldByName(QStringLiteral("dvenda")).AsDateTime()));
    edtEndereco->SetText(campo("aendereco"));
    edtBairro->SetText(campo("abairro"));
    edtCidade->SetText(campo("acidade"));
    edtUF->SetText(campo("auf"));
    edtCEP->SetText(campo("acep"));
    btnVerHistorico->setEnabled(true);
}

void TfrmDlgLancHistNotas::btnLancarClick() {
    // The history must be stored under the same zero-filled number that the lookup uses, so the
    // padding is repeated before the key is read.
    edtDocumentoExit();
    // Written and committed in a transaction of its own: the shared one only reads.
    TDocumentosFiscais::RegistrarHistorico(Tipo(), edtDocumento->Text(), edtSerie->Text(), Modelo(),
                                           memObservacoes->toPlainText(), QString(), -1);
    // Reached only when the recording did not raise; the focus then returns to the first key
    // field, ready for another note.
    MessageBox(QString::fromUtf8("Histórico registrado com sucesso."), QStringLiteral("Histórico da Nota"),
               MB_OK | MB_ICONINFORMATION);
    cboTipo->setFocus();
}

void TfrmDlgLancHistNotas::btnVerHistoricoClick() {
    // The print right is demanded before the report is built from the key in the fields.
    ExigirDireito(QStringLiteral("LAN_HIST_NOTA"), &TPermissoes::PodeImprimir);
    TqrHistoricoNotas::Imprimir(Tipo(), edtDocumento->Text(), Modelo(), edtSerie->Text());
}

// "Abrir" is the default button while the series has the focus.
bool TfrmDlgLancHistNotas::eventFilter(QObject* Alvo, QEvent* Evento) {
    // The role is given on FocusIn and withdrawn on FocusOut. The event itself still goes on to
    // the base filter, so the edit handles its focus as usual.
    if (Alvo == edtSerie && (Evento->type() == QEvent::FocusIn || Evento->type() == QEvent::FocusOut))
        btnAbrir->SetDefault(Evento->type() == QEvent::FocusIn);
    return TfrmDlgOkCancelHelp::eventFilter(Alvo, Evento);
}
