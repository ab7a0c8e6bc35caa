#include "fmDlgCancNFe.h"

#include "uMaiusculas.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmRMA.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <ztButton.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgCancNFe_impl {

const QString JustificativaInicial = QStringLiteral("CANCELAMENTO EM VIRTUDE DE ...");


}  // namespace fmDlgCancNFe_impl

using namespace fmDlgCancNFe_impl;

TfrmDlgCancNFe::TfrmDlgCancNFe(QWidget* Owner, TClasseServCancelamNFe ClasseServico) : TfrmDlgGeneric(Owner) {
    setObjectName(QStringLiteral("frmDlgCancNFe"));
    SetCaption(QStringLiteral("Cancelamento NF-e"));
    SetClientSize(560, 330);
    grpConfiguracoes = new QGroupBox(QString::fromUtf8("Configurações"), this);
    grpConfiguracoes->setObjectName(QStringLiteral("grpConfiguracoes"));
    auto rotulo = [this](const char* Nome) {
        auto* l = new QLabel(grpConfiguracoes);
        l->setObjectName(QLatin1String(Nome));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };
    lblAmbiente = rotulo("lblAmbiente");
    lblPastaSchemas = rotulo("lblPastaSchemas");
    lblUFSefaz = rotulo("lblUFSefaz");
    lblNumSerieCert = rotulo("lblNumSerieCert");
    auto* fc = new QFormLayout(grpConfiguracoes);
    fc->addRow(QStringLiteral("Ambiente:"), lblAmbiente);
    fc->addRow(QStringLiteral("Pasta Schemas:"), lblPastaSchemas);
    fc->addRow(QStringLiteral("UF SEFAZ:"), lblUFSefaz);
    fc->addRow(QStringLiteral("Num Serie Cert:"), lblNumSerieCert);

    edtChaveAcesso = new TztEdit(this, QStringLiteral("edtChaveAcesso"));
    edtChaveAcesso->SetMaxLength(44);
    edtProtocolo = new TztEdit(this, QStringLiteral("edtProtocolo"));
    edtProtocolo->SetMaxLength(17);
    edtJustificativa = new TztEdit(this, QStringLiteral("edtJustificativa"));
    edtJustificativa->SetMaxLength(255);
    edtJustificativa->setValidator(new TValidadorMaiusculas(edtJustificativa));
    btnNumProt = new TztButton(this, QStringLiteral("btnNumProt"));
    btnNumProt->SetCaption(QStringLiteral("Num. Prot."));
    btnSolicitarCanc = new TztButton(this, QStringLiteral("btnSolicitarCanc"));
    btnSolicitarCanc->SetCaption(QStringLiteral("Solicitar Canc."));
    btnFechar = new TztButton(this, QStringLiteral("btnFechar"));
    btnFechar->SetCaption(QStringLiteral("Fechar"));
    btnFechar->SetCancel(true);
    btnFechar->SetModalResult(mrCancel);

    auto* protocolo = new QHBoxLayout;
    protocolo->addWidget(edtProtocolo, 1);
    protocolo->addWidget(btnNumProt);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Chave de Acesso"), edtChaveAcesso);
    campos->addRow(QStringLiteral("Num. Protocolo"), protocolo);
    campos->addRow(QStringLiteral("Justificativa"), edtJustificativa);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnSolicitarCanc);
    botoes->addWidget(btnFechar);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->addWidget(grpConfiguracoes);
    v->addLayout(campos);
    v->addStretch(1);
    v->addLayout(botoes);
    setTabOrder(edtChaveAcesso, edtProtocolo);
    setTabOrder(edtProtocolo, btnNumProt);
    setTabOrder(btnNumProt, edtJustificativa);
    setTabOrder(edtJustificativa, btnSolicitarCanc);
    setTabOrder(btnSolicitarCanc, btnFechar);

    Ligar(btnNumProt, &QPushButton::clicked, this, &TfrmDlgCancNFe::btnNumProtClick);
    Ligar(btnSolicitarCanc, &QPushButton::clicked, this, &TfrmDlgCancNFe::btnSolicitarCancClick);

    FServico = ClasseServico ? ClasseServico() : std::make_unique<TServCancelamNFeSai>();
    FServico->OnNotaCancelada = [this](TServCancelamNFe& Sender, int NotaId) { AoCancelarNota(Sender, NotaId); };
    FServico->OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
        return MessageBox(Texto, Titulo, Flags);
    };
}

TfrmDlgCancNFe::~TfrmDlgCancNFe() = default;

void TfrmDlgCancNFe::FormCreate() {
    TfrmDlgGeneric::FormCreate();
    lblAmbiente->setText(Config && Config->GetAmbiente() == 1 ? QString::fromUtf8("Produção")
                                                               : QString::fromUtf8("Homologação"));
    const TLocalConfig& local = GetLocalConfig();
    lblPastaSchemas->setText(local.GetPastaSchemasNFe());
    lblUFSefaz->setText(Config ? Config->GetUF() : QString());
    lblNumSerieCert->setText(local.GetNumSerieCertificado());
    Limpar();
}

void TfrmDlgCancNFe::Limpar() {
    edtChaveAcesso->clear();
    edtProtocolo->clear();
    edtJustificativa->setText(JustificativaInicial);
    edtChaveAcesso->setFocus();
}

void TfrmDlgCancNFe::Executar(const QString& ChaveAcesso, const QString& Protocolo) {
    TFormPtr<TfrmDlgCancNFe> f(
        TForm::Create<TfrmDlgCancNFe>(nullptr, TClasseServCancelamNFe([] { return std::make_unique<TServCancelamNFeSai>(); })));
    f->edtChaveAcesso->setText(ChaveAcesso);
    f->edtProtocolo->setText(Protocolo);
    f->ShowModal();
}

void TfrmDlgCancNFe::btnNumProtClick() {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(QStringLiteral("select num_protocolo from notas where chave_acesso = :chave_acesso"));
    q->ParamByName(QStringLiteral("chave_acesso")).SetAsString(edtChaveAcesso->text().trimmed());
    q->Open();
    if (q->IsEmpty()) {
        MessageBox(QString::fromUtf8("Nota Fiscal não encontrada"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        return;
    }
    edtProtocolo->setText(q->FieldByName(QStringLiteral("num_protocolo")).AsString().trimmed());
}

void TfrmDlgCancNFe::btnSolicitarCancClick() {
    if (edtChaveAcesso->text().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("A chave de acesso não foi informada."));
    if (edtProtocolo->text().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("O número do protocolo não foi informado."));
    {
        TCursorGuard ampulheta;
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Aguarde... Contatando WebService da SEFAZ"));
        auto fim = qScopeGuard([status] { FecharStatus(status); });
        FServico->Cancelar(edtChaveAcesso->text(), edtProtocolo->text(), edtJustificativa->text());
    }
    MessageBox(QStringLiteral("Cancelamento efetuado com sucesso"), Caption(), MB_OK | MB_ICONINFORMATION);
    Limpar();
}

void TfrmDlgCancNFe::AoCancelarNota(TServCancelamNFe& Sender, int NotaId) {
    const int usuario = UsuarioLogado ? ServicosNFe::UsuarioAtual() : -1;
    const TDBContext ctx = Sender.Contexto();
    TRMA::DesvincularNotaSaida(NotaId, usuario, ctx);
    TRMA::DesvincularNotaRetorno(NotaId, usuario, ctx);
    TRMA::DesvincularNotaRemessa(NotaId, usuario, ctx);
    TRMA::DesvincularNotaEntrada(NotaId, usuario, ctx);
}
