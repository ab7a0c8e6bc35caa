#include "fmDlgReimprimirNF1.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <SysUtils.h>
#include <dmNotas.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <uImpressorNF.h>
#include <ztButton.h>

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgReimprimirNF1_impl {

TztEdit* NovoNumeroNF1(QWidget* Pai, const char* Nome, int Digitos) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetEditStyle(esInteger);
    e->SetMaxLength(Digitos);
    e->setText(QString(Digitos, u'0'));
    e->setMaximumWidth(Digitos * 11 + 24);
    return e;
}

}  // namespace fmDlgReimprimirNF1_impl

using namespace fmDlgReimprimirNF1_impl;

TfrmDlgReimprimirNF1::TfrmDlgReimprimirNF1(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    FNotas = new TNotas(this);
    CriarComponentes();
}

TfrmDlgReimprimirNF1::~TfrmDlgReimprimirNF1() = default;

void TfrmDlgReimprimirNF1::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgReimprimirNF1"));
    SetCaption(QStringLiteral("Reimprimir NF1"));
    SetClientSize(420, 300);
    auto* coluna = new QVBoxLayout(Corpo());
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    edtSerie = NovoNumeroNF1(Corpo(), "edtSerie", 1);
    form->addRow(QString::fromUtf8("Série"), edtSerie);
    edtNumero = NovoNumeroNF1(Corpo(), "edtNumero", 6);
    form->addRow(QString::fromUtf8("Número"), edtNumero);
    edtDataEmissao = new TztEdit(Corpo(), QStringLiteral("edtDataEmissao"));
    edtDataEmissao->SetEditStyle(esDateTime);
    edtDataEmissao->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    edtDataEmissao->setMaximumWidth(110);
    form->addRow(QString::fromUtf8("Data Emissão"), edtDataEmissao);
    edtCliente = new TztEdit(Corpo(), QStringLiteral("edtCliente"));
    edtCliente->setReadOnly(true);
    edtCliente->setFocusPolicy(Qt::NoFocus);
    form->addRow(QStringLiteral("Cliente"), edtCliente);
    auto* botoes = new QHBoxLayout;
    btnConsultar = new TztButton(Corpo(), QStringLiteral("btnConsultar"));
    btnConsultar->SetCaption(QStringLiteral("Consultar"));
    btnImprimir = new TztButton(Corpo(), QStringLiteral("btnImprimir"));
    btnImprimir->SetCaption(QStringLiteral("&Imprimir"));
    botoes->addWidget(btnConsultar);
    botoes->addWidget(btnImprimir);
    botoes->addStretch(1);
    coluna->addLayout(botoes);
    coluna->addStretch(1);

    btnOk->setVisible(false);
    btnAjuda->setVisible(false);
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    for (TztEdit* e : {edtSerie, edtNumero, edtDataEmissao}) e->installEventFilter(this);
    // The number is shown with its six digits, as the form prints it.
    Ligar(edtNumero, &TztCustomEdit::Exit, this,
          [this] { edtNumero->setText(QStringLiteral("%1").arg(edtNumero->AsInteger(), 6, 10, QLatin1Char('0'))); });
    Ligar(btnConsultar, &QPushButton::clicked, this, &TfrmDlgReimprimirNF1::btnConsultarClick);
    Ligar(btnImprimir, &QPushButton::clicked, this, &TfrmDlgReimprimirNF1::btnImprimirClick);
}

void TfrmDlgReimprimirNF1::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    edtDataEmissao->SetAsDateTime(Date());
}

// Enter in the search boxes must not print.
bool TfrmDlgReimprimirNF1::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::FocusIn) btnImprimir->SetDefault(false);
    return TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

void TfrmDlgReimprimirNF1::Executar() {
    TFormPtr<TfrmDlgReimprimirNF1> f(TForm::Create<TfrmDlgReimprimirNF1>());
    f->ShowModal();
}

bool TfrmDlgReimprimirNF1::NotaCarregada() { return !FNotas->GetDataSet().IsEmpty(); }

void TfrmDlgReimprimirNF1::btnConsultarClick() {
    const QString numero = QStringLiteral("%1").arg(edtNumero->AsInteger(), 6, 10, QLatin1Char('0'));
    edtCliente->clear();
    if (!FNotas->FindBySerieModeloDocumento(edtSerie->text(), QStringLiteral("01"), numero,
                                            edtDataEmissao->AsDateTime(), false)) {
        edtSerie->setFocus();
        btnImprimir->SetDefault(false);
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Nota não encontrada"));
    }
    btnImprimir->SetDefault(true);
    edtCliente->setText(FNotas->GetNomeCliente());
}

void TfrmDlgReimprimirNF1::btnImprimirClick() {
    if (!NotaCarregada()) throw EOperacaoInvalida(QStringLiteral("Abra uma NF para ser reimpressa"));
    TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde, Imprimindo..."), true, 100);
    const auto fechar = qScopeGuard([status] { FecharStatus(status); });
    IImpressorNFPtr impressor = TImpressorNF1Factory::CriarImpressor();
    impressor->SetStatus(status);
    impressor->Imprimir(FNotas->GetID(), 1);
}
