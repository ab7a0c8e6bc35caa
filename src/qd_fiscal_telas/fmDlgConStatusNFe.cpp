#include "fmDlgConStatusNFe.h"

#include "fmDlgGerarChaveAcesso.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <KitXmlBase.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAppCoreExcecoes.h>
#include <uNFe_Controlador.h>
#include <uNFe_Util.h>
#include <ztButton.h>

#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fmDlgConStatusNFe_impl {

QString TextoStatus(const TKitXmlElement& Pai, const char* Nome) {
    return Pai ? Pai.FirstChild(QLatin1String(Nome)).Text().trimmed() : QString();
}

QString Ambiente(int Valor) { return Valor == 1 ? QString::fromUtf8("Produção") : QString::fromUtf8("Homologação"); }

// The status window and the hourglass until the answer is on screen, also
// when the query fails.
struct TAguarde {
    TAguarde() { AvisarStatus(QStringLiteral("Aguarde... Contatando WebService da SEFAZ")); }
    ~TAguarde() { AvisarStatus(QString()); }
    TCursorGuard Ampulheta{crHourGlass};
};

}  // namespace fmDlgConStatusNFe_impl

using namespace fmDlgConStatusNFe_impl;

INFeControladorBase& ControladorConsultas(INFeControlador& Controlador) {
    auto* consultas = dynamic_cast<INFeControladorBase*>(&Controlador);
    if (!consultas)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O controlador de NF-e configurado não faz as consultas à SEFAZ."));
    return *consultas;
}

TfrmDlgConStatusNFe::TAbrirCancelamento& TfrmDlgConStatusNFe::AbrirCancelamento() {
    static TAbrirCancelamento abrir;
    return abrir;
}

TfrmDlgConStatusNFe::TfrmDlgConStatusNFe(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgConStatusNFe::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgConStatusNFe"));
    SetCaption(QStringLiteral("Consultar Status da NF-e"));
    SetClientSize(640, 500);
    auto* coluna = new QVBoxLayout(Corpo());
    auto* titulo = new QLabel(QStringLiteral("<b>Consultar Status da NF-e / NFC-e</b>"), Corpo());
    coluna->addWidget(titulo);
    auto* nota = new QLabel(QString::fromUtf8("Esta opção deve ser usada para consultar o status de uma NF-e ou NFC-e "
                                              "no banco de dados da SEFAZ"),
                            Corpo());
    nota->setWordWrap(true);
    coluna->addWidget(nota);

    auto* lblChave = new QLabel(QStringLiteral("Chave de Acesso (F2)"), Corpo());
    edtChaveAcesso = new TztEdit(Corpo(), QStringLiteral("edtChaveAcesso"));
    edtChaveAcesso->SetMaxLength(44);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    edtChaveAcesso->setFont(fixa);
    lblChave->setBuddy(edtChaveAcesso);
    coluna->addWidget(lblChave);
    coluna->addWidget(edtChaveAcesso);

    memResposta = new QPlainTextEdit(Corpo());
    memResposta->setObjectName(QStringLiteral("memResposta"));
    memResposta->setReadOnly(true);
    memResposta->setFont(fixa);
    coluna->addWidget(memResposta, 1);

    grpConfiguracoes = new QGroupBox(QString::fromUtf8("Configurações"), Corpo());
    auto* form = new QFormLayout(grpConfiguracoes);
    for (auto [rotulo, campo, nome] :
         {std::tuple{"Ambiente:", &lblAmbiente, "lblAmbiente"}, std::tuple{"UF SEFAZ:", &lblUFSefaz, "lblUFSefaz"},
          std::tuple{"Pasta Schemas:", &lblPastaSchemas, "lblPastaSchemas"},
          std::tuple{"Num Serie Cert:", &lblNumSerieCert, "lblNumSerieCert"}}) {
        *campo = new QLabel(grpConfiguracoes);
        (*campo)->setObjectName(QLatin1String(nome));
        form->addRow(QLatin1String(rotulo), *campo);
    }
    coluna->addWidget(grpConfiguracoes);

    // The dialog's own buttons in place of Ok and Ajuda; Cancela closes.
    btnOk->setVisible(false);
    btnAjuda->setVisible(false);
    btnCancela->SetCaption(QStringLiteral("Fechar"));
    // Shown without waiting too, where a modal result closes nothing.
    btnCancela->SetModalResult(mrNone);
    Ligar(btnCancela, &QPushButton::clicked, this, [this] { Close(); });
    auto* botoes = new QHBoxLayout;
    btnConsultar = new TztButton(Corpo(), QStringLiteral("btnConsultar"));
    btnConsultar->SetCaption(QStringLiteral("Consultar"));
    btnCancelarNFe = new TztButton(Corpo(), QStringLiteral("btnCancelarNFe"));
    btnCancelarNFe->SetCaption(QStringLiteral("Cancelar NFe/NFCe"));
    botoes->addWidget(btnConsultar);
    botoes->addWidget(btnCancelarNFe);
    botoes->addStretch(1);
    coluna->addLayout(botoes);
    btnConsultar->SetDefault(true);

    Ligar(btnConsultar, &QPushButton::clicked, this, &TfrmDlgConStatusNFe::btnConsultarClick);
    Ligar(btnCancelarNFe, &QPushButton::clicked, this, &TfrmDlgConStatusNFe::btnCancelarNFeClick);
    MostrarConfiguracoes(false);
}

void TfrmDlgConStatusNFe::MostrarConfiguracoes(bool NFCe) {
    if (Config) {
        if (NFCe) {
            lblAmbiente->setText(Ambiente(Config->NFCeConfig.GetAmbiente()));
            lblUFSefaz->setText(Config->NFCeConfig.GetUfSefaz());
        } else {
            lblAmbiente->setText(Ambiente(Config->GetAmbiente()));
            const int modo = Config->GetModoEmissaoNFe();
            lblUFSefaz->setText(modo == 5 ? QStringLiteral("VN") : modo == 6 ? QStringLiteral("VR") : Config->GetUF());
        }
    }
    const TLocalConfig& local = GetLocalConfig();
    lblPastaSchemas->setText(local.GetPastaSchemasNFe());
    lblNumSerieCert->setText(local.GetNumSerieCertificado());
}

void TfrmDlgConStatusNFe::Executar() {
    TFormPtr<TfrmDlgConStatusNFe> f(TForm::Create<TfrmDlgConStatusNFe>());
    f->ShowModal();
}

void TfrmDlgConStatusNFe::Exibir(const QString& Chave) {
    auto* f = TForm::Create<TfrmDlgConStatusNFe>();
    f->SetChaveAcesso(Chave);
    f->Show();
}

void TfrmDlgConStatusNFe::FormClose(TCloseAction& Action) {
    TfrmDlgOkCancelHelpApp::FormClose(Action);
    if (!Modal()) Action = caFree;
}

void TfrmDlgConStatusNFe::SetChaveAcesso(const QString& Chave) { edtChaveAcesso->setText(Chave); }

void TfrmDlgConStatusNFe::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    edtChaveAcesso->setFocus(Qt::OtherFocusReason);
}

void TfrmDlgConStatusNFe::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F2 && Shift == TShiftState() && focusWidget() == edtChaveAcesso) {
        Key = 0;
        GerarChave();
        return;
    }
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
}

void TfrmDlgConStatusNFe::GerarChave() {
    const bool exibirEmitente =
        UsuarioLogado && UsuarioLogado->GetCodigo().isValid() && UsuarioLogado->GetCodigo().toInt() == 0;
    QString chave;
    if (TfrmDlgGerarChaveAcesso::Executar(exibirEmitente, chave)) edtChaveAcesso->setText(chave);
}

void TfrmDlgConStatusNFe::btnConsultarClick() {
    const QString chave = edtChaveAcesso->text().trimmed();
    if (chave.isEmpty()) {
        MessageBox(QString::fromUtf8("A chave de acesso não foi informada."), QStringLiteral("Consultar status NF-e"),
                   MB_OK | MB_ICONERROR);
        return;
    }
    std::unique_ptr<TKitXmlDocument> resposta;
    {
        btnCancelarNFe->setEnabled(false);
        TAguarde aguarde;
        const QString modelo = TChaveAcesso(chave).GetModelo();
        btnCancelarNFe->setEnabled(modelo == u"55");
        INFeControladorPtr controlador;
        if (modelo == u"55")
            controlador = Config->CriarControladorNFe();
        else if (modelo == u"65")
            controlador = Config->CriarControladorNFCe();
        else
            throw Exception(QString::fromUtf8("Modelo de documento não suportado"));
        MostrarConfiguracoes(modelo == u"65");
        resposta = ControladorConsultas(*controlador).ConsultarSituacao(chave);
    }
    const TKitXmlElement raiz = resposta ? resposta->Root() : TKitXmlElement();
    const QString cStat = TextoStatus(raiz, "cStat");
    QStringList linhas;
    linhas << QStringLiteral("Ambiente        : %1").arg(Ambiente(TextoStatus(raiz, "tpAmb") == u"1" ? 1 : 2))
           << QString::fromUtf8("Código retorno  : %1").arg(cStat)
           << QString::fromUtf8("Descrição       : %1").arg(TextoStatus(raiz, "xMotivo"));
    FProtocoloAutorizacao.clear();
    // 150 and 151 are 100 and 101 given out of time: their protocol counts as much.
    if (QStringList{QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("110"), QStringLiteral("150"),
                    QStringLiteral("151")}
            .contains(cStat)) {
        const TKitXmlElement infProt = raiz.FirstChild(QStringLiteral("protNFe")).FirstChild(QStringLiteral("infProt"));
        const QString recebimento = TextoStatus(infProt, "dhRecbto");
        linhas << QStringLiteral("Data/Hora Recbto: %1")
                      .arg(recebimento.isEmpty()
                               ? QString()
                               : FormatDateTime(QStringLiteral("dd/mm/yyyy"), ConverterDataHoraXml(recebimento)));
        FProtocoloAutorizacao = TextoStatus(infProt, "nProt");
        linhas << QStringLiteral("Num Protocolo   : %1").arg(FProtocoloAutorizacao);
    }
    memResposta->setPlainText(linhas.join(u'\n'));
}

void TfrmDlgConStatusNFe::btnCancelarNFeClick() {
    if (!AbrirCancelamento()) throw uAppCore::EValidationError(QString::fromUtf8("Disponível em uma próxima versão"));
    AbrirCancelamento()(this, edtChaveAcesso->text().trimmed(), FProtocoloAutorizacao);
}
