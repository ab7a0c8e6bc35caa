#include "fmDlgRequisicoes.h"

#include "uCamposEstoque.h"

#include "dmRequisicoes.h"
#include "fmDlgPesquisaRequisicoes.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uGravacaoNaSessao.h>
#include <ztButton.h>
#include <ztDialogs.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>

namespace fmDlgRequisicoes_impl {

TztEdit* Numero(QWidget* Pai) {
    auto* e = new TztEdit(Pai, QStringLiteral("edtNumero"));
    e->SetEditStyle(esInteger);
    e->SetMaxLength(9);
    return e;
}

QToolButton* BotaoPesquisa(QWidget* Pai) {
    auto* b = new QToolButton(Pai);
    b->setObjectName(QStringLiteral("spdFind"));
    b->setFocusPolicy(Qt::NoFocus);
    QPixmap imagem;
    CarregarImagemDaBarra(24, imagem);
    b->setIcon(imagem);
    return b;
}

QHBoxLayout* ComBotao(TztEdit* Edit, QToolButton* Botao) {
    auto* l = new QHBoxLayout;
    l->addWidget(Edit);
    l->addWidget(Botao);
    l->addStretch(1);
    return l;
}

// The chosen requisition's number into Numero; false when cancelled.
bool Pesquisar(TztEdit& Numero) {
    IBundlePtr resultado;
    if (!TfrmDlgPesquisaRequisicoes::Pesquisar(resultado)) return false;
    Numero.SetAsInteger(resultado->GetInteger(QStringLiteral("id")));
    return true;
}

const char* const ChaveRegistro = "Software\\Balvenforge\\Quindora";
constexpr Byte RegistroTexto = 5;

}  // namespace fmDlgRequisicoes_impl

using namespace fmDlgRequisicoes_impl;
using uCamposEstoque::SoLeitura;

// ---- TfrmDlgLancHistRequisicao ----------------------------------------------------------------------------------

TfrmDlgLancHistRequisicao::TfrmDlgLancHistRequisicao(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgLancHistRequisicao"));
    SetCaption(QStringLiteral("Lançamento do Histórico da Requisição"));
    SetClientSize(520, 330);
    SetKeyPreview(true);
    edtNumero = Numero(Corpo());
    spdFind = BotaoPesquisa(Corpo());
    edtTipo = SoLeitura(Corpo(), "edtTipo");
    edtRequisitante = SoLeitura(Corpo(), "edtRequisitante");
    edtAtendente = SoLeitura(Corpo(), "edtAtendente");
    memObservacoes = new QPlainTextEdit(Corpo());
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setTabChangesFocus(true);
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(12, 10, 12, 4);
    f->addRow(QStringLiteral("Nº Requisição:"), ComBotao(edtNumero, spdFind));
    f->addRow(QStringLiteral("Tipo:"), edtTipo);
    f->addRow(QStringLiteral("Requisitante:"), edtRequisitante);
    f->addRow(QStringLiteral("Atendente:"), edtAtendente);
    f->addRow(QStringLiteral("Observações:"), memObservacoes);
    btnOk->SetModalResult(mrNone);
    btnAjuda->hide();
    Ligar(edtNumero, &TztCustomEdit::Exit, this, &TfrmDlgLancHistRequisicao::edtNumeroExit);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmDlgLancHistRequisicao::spdFindClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgLancHistRequisicao::btnOkClick);
}

void TfrmDlgLancHistRequisicao::Abrir() {
    TFormPtr<TfrmDlgLancHistRequisicao> f(TForm::Create<TfrmDlgLancHistRequisicao>());
    f->ShowModal();
}

void TfrmDlgLancHistRequisicao::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    Limpar();
}

void TfrmDlgLancHistRequisicao::Limpar() {
    edtNumero->SetAsInteger(0);
    memObservacoes->clear();
    for (TztEdit* e : {edtTipo, edtRequisitante, edtAtendente}) e->SetText(QString());
}

void TfrmDlgLancHistRequisicao::edtNumeroExit() {
    if (focusWidget() == btnCancela) return;
    const int numero = int(edtNumero->AsInteger());
    edtTipo->SetText(QString());
    if (numero == 0) return;
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select ") + TRequisicoes::CaseTipo() +
                        QStringLiteral(" desc_tipo, r.requisitante_id||'-'||coalesce(req.anomeusuario, '') "
                                       "requisitante, r.atendente_id||'-'||coalesce(atd.anomeusuario, '') atendente "
                                       "from requisicoes r "
                                       "left join usuarios req on (req.acodusuario = r.requisitante_id) "
                                       "left join usuarios atd on (atd.acodusuario = r.atendente_id) "
                                       "where r.id = :id and r.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(numero);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        edtNumero->SetAsInteger(0);
        edtNumero->setFocus();
        edtRequisitante->SetText(QString());
        edtAtendente->SetText(QString());
        throw uAppCore::ERecNotFoundError(Format(QStringLiteral("Requisição não encontrada (%.6d)"), {numero}));
    }
    edtTipo->SetText(q->FieldByName(QStringLiteral("DESC_TIPO")).AsString());
    edtRequisitante->SetText(q->FieldByName(QStringLiteral("REQUISITANTE")).AsString());
    edtAtendente->SetText(q->FieldByName(QStringLiteral("ATENDENTE")).AsString());
}

void TfrmDlgLancHistRequisicao::spdFindClick() {
    ExigirDireito(QStringLiteral("LANREQUISICAO"), &TPermissoes::PodeConsultar);
    if (Pesquisar(*edtNumero)) edtNumeroExit();
}

void TfrmDlgLancHistRequisicao::btnOkClick() {
    const int numero = int(edtNumero->AsInteger());
    if (!TRequisicoes().FindDaEmpresa(numero))
        throw uAppCore::EValidationError(QStringLiteral("Requisicao não encontrada!"));
    const QString texto = memObservacoes->toPlainText().trimmed();
    if (texto.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Informe uma observação válida!"));
    if (texto.size() <= 5)
        throw uAppCore::EValidationError(QStringLiteral("Informe uma observação maior e tente novamente!"));
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    GravarEmTransacao(*sessao, [&] {
        TRequisicoes::RegistrarHistorico(numero, texto, sessao->Contexto());
    });
    MostrarInformacao(QStringLiteral("Histórico lançado com sucesso"));
    Limpar();
}

void TfrmDlgLancHistRequisicao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtNumero) {
        Key = 0;
        spdFindClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

// ---- TfrmDlgGetNumRequisicao ------------------------------------------------------------------------------------

TfrmDlgGetNumRequisicao::TfrmDlgGetNumRequisicao(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgGetNumRequisicao"));
    SetCaption(QStringLiteral("Escolha o documento"));
    SetClientSize(440, 170);
    SetKeyPreview(true);
    edtNumero = Numero(Corpo());
    spdFind = BotaoPesquisa(Corpo());
    edtTipo = SoLeitura(Corpo(), "edtTipo");
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    f->addRow(QStringLiteral("Numero:"), ComBotao(edtNumero, spdFind));
    f->addRow(QStringLiteral("Tipo:"), edtTipo);
    btnOk->SetModalResult(mrNone);
    btnAjuda->hide();
    Ligar(edtNumero, &TztCustomEdit::Exit, this, &TfrmDlgGetNumRequisicao::edtNumeroExit);
    Ligar(spdFind, &QToolButton::clicked, this, &TfrmDlgGetNumRequisicao::spdFindClick);
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgGetNumRequisicao::btnOkClick);
}

void TfrmDlgGetNumRequisicao::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    edtNumero->SetAsInteger(0);
    edtTipo->SetText(QString());
}

int TfrmDlgGetNumRequisicao::GetNumero() const { return int(edtNumero->AsInteger()); }

void TfrmDlgGetNumRequisicao::edtNumeroExit() {
    if (focusWidget() == btnCancela || GetNumero() == 0) return;
    TRequisicoes requisicao;
    if (!requisicao.FindDaEmpresa(GetNumero()))
        throw uAppCore::ERecNotFoundError(QStringLiteral("Requisição"), edtNumero->Text());
    edtTipo->SetText(requisicao.GetDescTipo());
}

void TfrmDlgGetNumRequisicao::spdFindClick() {
    if (Pesquisar(*edtNumero)) edtNumeroExit();
}

void TfrmDlgGetNumRequisicao::btnOkClick() {
    if (FAoConfirmar) FAoConfirmar(*this);
}

void TfrmDlgGetNumRequisicao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState() && focusWidget() == edtNumero) {
        Key = 0;
        spdFindClick();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

// ---- TfrmDlgEscolheImpressoraRequisicao -------------------------------------------------------------------------

TfrmDlgEscolheImpressoraRequisicao::TfrmDlgEscolheImpressoraRequisicao(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgEscolheImpressoraRequisicao"));
    SetCaption(QStringLiteral("Imprimir Requisição"));
    SetClientSize(420, 140);
    cbxImpressoras = new QComboBox(Corpo());
    cbxImpressoras->setObjectName(QStringLiteral("cbxImpressoras"));
    auto* f = new QFormLayout(Corpo());
    f->setContentsMargins(16, 12, 16, 4);
    auto* rotulo = new QLabel(QStringLiteral("Escolha a impressora:"), Corpo());
    rotulo->setBuddy(cbxImpressoras);
    f->addRow(rotulo);
    f->addRow(cbxImpressoras);
    btnAjuda->hide();
    Ligar(btnOk, &QPushButton::clicked, this, &TfrmDlgEscolheImpressoraRequisicao::btnOkClick);
}

void TfrmDlgEscolheImpressoraRequisicao::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    cbxImpressoras->addItems(TServicos::Impressao().Impressoras());
    QVariant nome;
    try {
        TConfig::LerRegistro(QLatin1String(ChaveRegistro), QStringLiteral("ImpressoraRequisicao"), RegistroTexto, nome);
    } catch (const Exception&) {
        nome = QString();  // never chosen at this station
    }
    const int i = cbxImpressoras->findText(nome.toString());
    if (i >= 0) cbxImpressoras->setCurrentIndex(i);
}

QString TfrmDlgEscolheImpressoraRequisicao::GetImpressora() const { return cbxImpressoras->currentText(); }

void TfrmDlgEscolheImpressoraRequisicao::btnOkClick() {
    TConfig::GravarRegistro(QLatin1String(ChaveRegistro), QStringLiteral("ImpressoraRequisicao"), RegistroTexto,
                            GetImpressora());
}
