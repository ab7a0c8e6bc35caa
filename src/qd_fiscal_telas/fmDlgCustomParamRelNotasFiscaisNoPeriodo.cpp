/*
 * Collects the choices for a listing of fiscal notes and passes them to the report service. The
 * common base builds the controls and has getters that turn them into report arguments, while each
 * concrete dialog supplies the participant lookup, the search and the report call. Ok reaches
 * Executar, which forwards to the concrete Visualizar; that checks the print right first and then
 * reads the getters. Leaving the code field runs ValidarCodigo, which keeps code and name in step
 * through MostrarParticipante.
 */
#include "fmDlgCustomParamRelNotasFiscaisNoPeriodo.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <dmRelatorios.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaForn.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uCamposRelatorios.h>
#include <uRelComprasVendas.h>
#include <uRelNotasPeriodo.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgCustomParamRelNotasFiscaisNoPeriodo_impl {

// Index of the first checked button in list order. A group with none checked, or an empty list,
// gives 0, so the first option doubles as the fallback.
int Marcada(const QList<QRadioButton*>& Opcoes) {
    for (int i = 0; i < Opcoes.size(); ++i)
        if (Opcoes[i]->isChecked()) return i;
    return 0;
}

template <class D>
void AbrirModal() {
    TFormPtr<D> f(TForm::Create<D>());
    f->ShowModal();
}

// The report service the program started; a build without it says so.
TRelatorios& Servico() {
    if (!Relatorios) throw uAppCore::EValidationError(QString::fromUtf8("O serviço de relatórios não foi iniciado."));
    return *Relatorios;
}

}  // namespace fmDlgCustomParamRelNotasFiscaisNoPeriodo_impl

using namespace fmDlgCustomParamRelNotasFiscaisNoPeriodo_impl;

TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::TfrmDlgCustomParamRelNotasFiscaisNoPeriodo(
    QWidget* Owner, const QString& Nome, const QString& Caption, const QString& Participante, const QString& DicaBusca)
    : TfrmDlgParamRelComprasVendas(Owner, Nome, Caption, true) {
    SetClientSize(520, 400);
    QVBoxLayout* v = Layout();
    v->addWidget(new QLabel(QStringLiteral("CFOP: (em branco p/ todos)"), Corpo()));
    edtCFOPs = new TztEdit(Corpo(), QStringLiteral("edtCFOPs"));
    // Codes and the commas between them only: a quote or a letter never gets in.
    edtCFOPs->SetAcceptChars(QStringLiteral("0123456789,"));
    edtCFOPs->SetOptions(foNumeric);
    edtCFOPs->SetMaxLength(250);
    edtCFOPs->setToolTip(QString::fromUtf8("Informe os CFOs separados por vírgula. Ex.: 5102,6102"));
    v->addWidget(edtCFOPs);

    lblCliForn = new QLabel(Participante, Corpo());
    lblCliForn->setObjectName(QStringLiteral("lblCliForn"));
    v->addWidget(lblCliForn);
    auto* h = new QHBoxLayout;
    edtCodigo = new TztEdit(Corpo(), QStringLiteral("edtCodigo"));
    edtCodigo->SetAcceptChars(QStringLiteral("0123456789"));
    edtCodigo->SetOptions(foNumeric);
    edtCodigo->SetMaxLength(8);
    edtCodigo->setMaximumWidth(120);
    spdFindCodigo = BotaoPesquisa(*Corpo(), QStringLiteral("spdFindCodigo"), DicaBusca);
    edtNomeParticipante = CampoDescricao(*Corpo(), QStringLiteral("edtNomeParticipante"));
    h->addWidget(edtCodigo);
    h->addWidget(spdFindCodigo);
    h->addWidget(edtNomeParticipante, 1);
    v->addLayout(h);
    // Both lambdas call pure virtual methods. That works because the signals arrive once the
    // concrete dialog is fully constructed; calling either method directly from this constructor
    // would not reach the derived class.
    Ligar(spdFindCodigo, &QToolButton::clicked, this, [this] { PesquisarCodigo(); });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { ValidarCodigo(); });

    // The position of an option is its meaning: Visualizar compares the index with 1, so "Ent /
    // Sai" yields true and "Emissão" false. Reordering the texts, here or in the next group, would
    // silently swap the reports.
    rgpTipoData = Opcoes(QStringLiteral("Ordenar por data de:"), QStringLiteral("rgpTipoData"),
                         {QString::fromUtf8("Emissão"), QStringLiteral("Ent / Sai")}, 0);
    rgpTipoRel_AS = Opcoes(QStringLiteral("Tipo"), QStringLiteral("rgpTipoRel_AS"),
                           {QStringLiteral("Analitico"), QString::fromUtf8("Sintético")}, 0);
    grpNotas = new QGroupBox(QStringLiteral("Incluir"), Corpo());
    grpNotas->setObjectName(QStringLiteral("grpNotas"));
    auto* g = new QHBoxLayout(grpNotas);
    chkNotas = new QCheckBox(QStringLiteral("Notas"), grpNotas);
    chkNotas->setObjectName(QStringLiteral("chkNotas"));
    chkCupons = new QCheckBox(QStringLiteral("Cupons"), grpNotas);
    chkCupons->setObjectName(QStringLiteral("chkCupons"));
    chkNotas->setChecked(true);
    chkCupons->setChecked(true);
    g->addWidget(chkNotas);
    g->addWidget(chkCupons);
    v->addWidget(grpNotas);
    v->addStretch();
}

void TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::Executar() { Visualizar(); }

QString TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetCFOPs() const {
    const QString t = edtCFOPs->Text();
    if (!ListaCFOPsValida(t)) {
        // The focus moves before the throw, so the user is already in the field the message is
        // about.
        edtCFOPs->setFocus();
        throw uAppCore::EValidationError(
            QString::fromUtf8("Os CFOPs devem ser informados só com números, separados por vírgula. Ex.: 5102,6102"));
    }
    return t;
}

// Empty or unreadable text converts to 0, which stands for no participant chosen. The field takes
// at most 8 digits, so the largest code, 99999999, fits an int.
int TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetCodigo() const { return edtCodigo->Text().trimmed().toInt(); }

int TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetTipoData() const { return Marcada(rgpTipoData); }

int TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetTipoRelatorio() const { return Marcada(rgpTipoRel_AS); }

int TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetTiposDoc() const {
    // Each kind is its own bit, so the boxes combine freely: 1 | 2 = 3 with both ticked.
    return (chkNotas->isChecked() ? TipoDocNotas : 0) | (chkCupons->isChecked() ? TipoDocCupons : 0);
}

QVariant TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetDataIni() const { return fmePeriodo1->GetDataInicial(); }

QVariant TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::GetDataFin() const { return fmePeriodo1->GetDataFinal(); }

// There are three outcomes. Code 0 skips Localizar, blanks the name and stays silent, as an empty
// field is valid. A code that is found shows its name. Any other code blanks both fields and
// warns, so that the unknown code does not stay in the field to reach the report.
void TfrmDlgCustomParamRelNotasFiscaisNoPeriodo::MostrarParticipante(
    const std::function<bool(int, QString&)>& Localizar, const QString& Aviso) {
    const int codigo = GetCodigo();
    QString nome;
    if (codigo != 0 && Localizar(codigo, nome)) {
        edtNomeParticipante->SetText(nome);
        return;
    }
    edtNomeParticipante->SetText(QString());
    if (codigo == 0) return;
    // Emptied before the message box opens: should validation run again meanwhile, GetCodigo gives
    // 0 and no second warning appears.
    edtCodigo->SetText(QString());
    MessageBox(Aviso, Caption(), MB_ICONWARNING | MB_OK);
}

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelNotasFiscaisSaiNoPeriodo::TfrmDlgParamRelNotasFiscaisSaiNoPeriodo(QWidget* Owner)
    : TfrmDlgCustomParamRelNotasFiscaisNoPeriodo(Owner, QStringLiteral("frmDlgParamRelNotasFiscaisSaiNoPeriodo"),
                                                 QStringLiteral("NF's de saída no período"), QStringLiteral("Cliente"),
                                                 QString::fromUtf8("Clique aqui para pesquisar os Clientes.")) {
    // The exits report is given no analytic or synthetic choice, so the option is hidden. Hiding
    // the buttons' parent takes them all away with one call.
    rgpTipoRel_AS.first()->parentWidget()->hide();
}

void TfrmDlgParamRelNotasFiscaisSaiNoPeriodo::ValidarCodigo() {
    MostrarParticipante(&uRelComprasVendas::LocalizarCliente, QString::fromUtf8("Cliente não cadastrado"));
}

void TfrmDlgParamRelNotasFiscaisSaiNoPeriodo::PesquisarCodigo() {
    ExigirConsulta("CLIENTES");
    IBundlePtr dados;
    // When nothing is chosen, code and name stay as they were. A chosen record fills both fields
    // itself, so LocalizarCliente is not needed here.
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
    edtCodigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
}

void TfrmDlgParamRelNotasFiscaisSaiNoPeriodo::Visualizar() {
    // The print right comes before anything is read or opened. GetCFOPs may still throw on a
    // malformed list, and then no report starts.
    ExigirDireito(QStringLiteral("NOTASSAIDA"), &TPermissoes::PodeImprimir);
    Servico().VisualizarNotasSaida(GetCFOPs(), GetDataIni(), GetDataFin(), GetTiposDoc(), GetCodigo(),
                                   GetTipoData() == 1);
}

void TfrmDlgParamRelNotasFiscaisSaiNoPeriodo::Abrir() { AbrirModal<TfrmDlgParamRelNotasFiscaisSaiNoPeriodo>(); }

// ---------------------------------------------------------------------------------------------------------------

TfrmDlgParamRelNotasFiscaisEntNoPeriodo::TfrmDlgParamRelNotasFiscaisEntNoPeriodo(QWidget* Owner)
    : TfrmDlgCustomParamRelNotasFiscaisNoPeriodo(Owner, QStringLiteral("frmDlgParamRelNotasFiscaisEntNoPeriodo"),
                                                 QStringLiteral("NF's de entrada no período"),
                                                 QStringLiteral("Fornecedor"),
                                                 QString::fromUtf8("Clique aqui para pesquisar os Fornecedores.")) {
    // Entries list notes and receipts alike.
    grpNotas->hide();
}

void TfrmDlgParamRelNotasFiscaisEntNoPeriodo::ValidarCodigo() {
    // The lambda fixes the participant type to "F", which gives the three-argument lookup the
    // two-argument shape MostrarParticipante expects.
    MostrarParticipante(
        [](int Codigo, QString& Nome) {
            return uRelComprasVendas::LocalizarParticipante(Codigo, QStringLiteral("F"), Nome);
        },
        QString::fromUtf8("Fornecedor não cadastrado"));
}

void TfrmDlgParamRelNotasFiscaisEntNoPeriodo::PesquisarCodigo() {
    ExigirConsulta("FORNECEDORES");
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados)) return;
    edtNomeParticipante->SetText(dados->GetString(QStringLiteral("nome")));
    edtCodigo->SetText(QString::number(dados->GetInteger(QStringLiteral("codigo"))));
}

void TfrmDlgParamRelNotasFiscaisEntNoPeriodo::Visualizar() {
    ExigirDireito(QStringLiteral("NOTASCOMPRA"), &TPermissoes::PodeImprimir);
    // Both document kinds are passed as a constant, since the boxes of grpNotas are hidden here
    // and their state has no effect. The last two flags are true for the second option of their
    // group: the "Ent / Sai" date and the synthetic form.
    Servico().VisualizarNotasEntrada(GetCFOPs(), GetDataIni(), GetDataFin(), TipoDocNotas | TipoDocCupons,
                                     GetCodigo(), GetTipoData() == 1, GetTipoRelatorio() == 1);
}

void TfrmDlgParamRelNotasFiscaisEntNoPeriodo::Abrir() { AbrirModal<TfrmDlgParamRelNotasFiscaisEntNoPeriodo>(); }
