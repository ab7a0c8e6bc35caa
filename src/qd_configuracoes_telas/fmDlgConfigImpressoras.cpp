#include "fmDlgConfigImpressoras.h"

#include "frConfigImpressora.h"
#include "uControlesConfiguracoes.h"

#include <Guard.h>
#include <dmConfig.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <array>

namespace fmDlgConfigImpressoras_impl {

// One printed document: its item text (trailing blanks as the list shows
// them) and its settings object, the short set (printer and preview, the
// frame in spooler-only mode) or the complete one.
struct TFinalidade {
    const char* Item;
    TImpressoraConfigSimples& (*Simples)(TLocalConfig&);
    TImpressoraConfigCompleta& (*Completa)(TLocalConfig&);
};

template <auto Membro>
TImpressoraConfigSimples& Simples(TLocalConfig& C) {
    return (C.*Membro)();
}
template <auto Membro>
TImpressoraConfigCompleta& Completa(TLocalConfig& C) {
    return (C.*Membro)();
}

const std::array<TFinalidade, 19> Finalidades{{
    {"Relatórios", &Simples<&TLocalConfig::ImpressoraRelatorios>, nullptr},
    {"Bloquetos", &Simples<&TLocalConfig::ImpressoraBloquetos>, nullptr},
    {"Comandas ", &Simples<&TLocalConfig::ImpressoraComandas>, nullptr},
    {"Crédito", nullptr, &Completa<&TLocalConfig::ImpressoraComprovanteCredito>},
    {"Etiquetas", &Simples<&TLocalConfig::ImpressoraEtiquetaCodBarra>, nullptr},
    {"Pedidos de Compra", nullptr, &Completa<&TLocalConfig::ImpressoraPedidoCompra>},
    {"Orçamentos - Pedidos", nullptr, &Completa<&TLocalConfig::ImpressoraOrcamento>},
    {"Orçamentos em PdfEmail - Pedidos", &Simples<&TLocalConfig::ImpressoraOrcamentoPdfEmail>, nullptr},
    {"DAV - Pedidos", nullptr, &Completa<&TLocalConfig::ImpressoraDAV>},
    {"DAV em Pdf/Email - Pedidos", &Simples<&TLocalConfig::ImpressoraDAVPdfEmail>, nullptr},
    {"Pré-Venda - Pedidos", nullptr, &Completa<&TLocalConfig::ImpressoraPreVenda>},
    {"Pré-Venda em Pdf/Email - Pedidos", &Simples<&TLocalConfig::ImpressoraPreVendaPdfEmail>, nullptr},
    {"Romaneio Separação", nullptr, &Completa<&TLocalConfig::ImpressoraRomaneioSep>},
    {"Ordem de Serviço - Service", nullptr, &Completa<&TLocalConfig::ImpressoraServiceOS>},
    {"Ordem de Serviço em Pdf/Email - Service ", &Simples<&TLocalConfig::ImpressoraServiceOSPdfEmail>, nullptr},
    {"Ordem de Serviço Técnica Bobina - Service  ", nullptr,
     &Completa<&TLocalConfig::ImpressoraServiceOSTecnicaBobina>},
    {"Orçamento - Service", nullptr, &Completa<&TLocalConfig::ImpressoraServiceOrcamentos>},
    {"Orçamento em Pdf/Email - Service", &Simples<&TLocalConfig::ImpressoraServiceOrcamentosPdfEmail>, nullptr},
    {"Carnê", nullptr, &Completa<&TLocalConfig::ImpressoraCarne>},
}};

const TFinalidade* FinalidadeDe(const QComboBox* Lista) {
    const int i = Lista->currentIndex();
    return i >= 0 && i < int(Finalidades.size()) ? &Finalidades[size_t(i)] : nullptr;
}

}  // namespace fmDlgConfigImpressoras_impl

TfrmDlgConfigImpressoras::TfrmDlgConfigImpressoras(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgConfigImpressoras::CriarComponentes() {
    using namespace fmDlgConfigImpressoras_impl;
    using namespace ControlesConfiguracoes;
    setObjectName(QStringLiteral("frmDlgConfigImpressoras"));
    SetCaption(QStringLiteral("Configuração de Impressoras"));
    SetClientSize(440, 480);

    QWidget* corpo = Corpo();
    cboFinalidade = NovaLista(corpo, QStringLiteral("cboFinalidade"));
    cboFinalidade->setToolTip(
        QStringLiteral("Selecione a finalidade para acessar as configurações da impressora correspondente"));
    for (const TFinalidade& f : Finalidades) cboFinalidade->addItem(QString::fromUtf8(f.Item));
    cboFinalidade->setCurrentIndex(-1);
    cboFinalidade->setMaxVisibleItems(Finalidades.size());
    lblFinalidade = NovoRotulo(corpo, QStringLiteral("lblFinalidade"), QStringLiteral("Finalidade"), cboFinalidade);
    lblImpressora = NovoRotulo(corpo, QStringLiteral("lblImpressora"), QString());
    QFont negrito = lblImpressora->font();
    negrito.setBold(true);
    lblImpressora->setFont(negrito);
    fmeImpressora = new TfmeConfigImpressora(corpo);
    fmeImpressora->cboModeloImpressora->addItem(QStringLiteral("Nitere Térmica"));
    lblAviso = new QLabel(
        QStringLiteral("Fique atento ao modelo de documento usado correspondente a finalidade da impressora, pois se a "
                       "configuração for realizada de forma inadequada o sistema poderá apresentar erro ao tentar "
                       "imprimir\n\nCaso o modelo do documento for em bobina térmica, configure corretamente, usando "
                       "os modelos aceitos (Daruma, Elgin, Bematech ou Nitere), caso contrário, configura usando "
                       "modelo genérico."),
        corpo);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("color: red"));

    auto* layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->setSpacing(2);
    layout->addWidget(lblFinalidade);
    layout->addWidget(cboFinalidade);
    layout->addSpacing(8);
    layout->addWidget(lblImpressora);
    layout->addSpacing(4);
    layout->addWidget(fmeImpressora);
    layout->addSpacing(8);
    layout->addWidget(lblAviso);
    layout->addStretch();

    // "Ok" closes only once the values are valid.
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgConfigImpressoras::btnOkClick);
    Ligar(cboFinalidade, &QComboBox::activated, this, &TfrmDlgConfigImpressoras::cboFinalidadeChange);
    setTabOrder(cboFinalidade, fmeImpressora->cboModeloImpressora);
}

void TfrmDlgConfigImpressoras::Executar() {
    TFormPtr<TfrmDlgConfigImpressoras> dialogo(TForm::Create<TfrmDlgConfigImpressoras>());
    dialogo->ShowModal();
}

void TfrmDlgConfigImpressoras::FormCreate() {
    TfrmDlgOkCancelHelpApp::FormCreate();
    fmeImpressora->SetOnAlterado([this](TfmeConfigImpressora* Sender) { ImpressoraAlterada(Sender); });
    cboFinalidadeChange();
}

void TfrmDlgConfigImpressoras::cboFinalidadeChange() {
    lblImpressora->setText(QStringLiteral("Impressora Padrão Para %1").arg(cboFinalidade->currentText()));
    ConfigurarFrame();
    CarregarConfiguracao();
}

void TfrmDlgConfigImpressoras::ConfigurarFrame() {
    const auto* f = fmDlgConfigImpressoras_impl::FinalidadeDe(cboFinalidade);
    if (!f) return;
    if (f->Simples)
        fmeImpressora->ModoSomenteSpooler();
    else
        fmeImpressora->ModoCompleto();
}

void TfrmDlgConfigImpressoras::CarregarConfiguracao() {
    Carregando = true;
    const auto fim = qScopeGuard([this] { Carregando = false; });
    fmeImpressora->Limpar();
    const auto* f = fmDlgConfigImpressoras_impl::FinalidadeDe(cboFinalidade);
    if (!f) return;
    TfmeConfigImpressora& q = *fmeImpressora;
    if (f->Simples) {
        const TImpressoraConfigSimples& c = f->Simples(GetLocalConfig());
        q.SetImpressora(c.GetNomeImpPadrao());
        q.SetPreVisualizar(c.GetPreVisualizar());
        return;
    }
    const TImpressoraConfigCompleta& c = f->Completa(GetLocalConfig());
    q.SetImpressora(c.GetNomeImpPadrao());
    q.SetModelo(c.GetModelo() + 1);
    q.SetQtdeLinhasAvancar(c.GetQtdeLinhasAvancar());
    q.SetAtivarGuilhotina(c.GetAtivarGuilhotina());
    q.SetTipoComunicacao(c.GetTipoComunicacao());
    q.SetVelocidade(c.GetVelocidade());
    q.SetPorta(c.GetPorta());
    q.SetPreVisualizar(c.GetPreVisualizar());
    q.SetQtdeVias(c.GetQtdeVias());
}

void TfrmDlgConfigImpressoras::ImpressoraAlterada(TfmeConfigImpressora*) { SalvarConfiguracao(); }

QString TfrmDlgConfigImpressoras::ErroDeValidacao() const {
    const auto* f = fmDlgConfigImpressoras_impl::FinalidadeDe(cboFinalidade);
    // Copies and lines are stored only for the complete purposes.
    if (!f || !f->Completa) return {};
    const int vias = fmeImpressora->GetQtdeVias();
    if (vias < 1 || vias > 3)
        return QStringLiteral("Erro: Informe um valor entre 1 e 3 para quantidade de vias e tente novamente");
    const int linhas = fmeImpressora->GetQtdeLinhasAvancar();
    if (linhas < 0 || linhas > 20)
        return QStringLiteral(
            "Erro: Informe um valor entre 0 e 20 para quantidade de linhas à avançar e tente novamente");
    return {};
}

void TfrmDlgConfigImpressoras::SalvarConfiguracao() {
    if (Carregando) return;
    const auto* f = fmDlgConfigImpressoras_impl::FinalidadeDe(cboFinalidade);
    // An invalid value never reaches the file: the file keeps the last valid
    // settings, and "Ok" tells the user what to correct.
    if (!f || !ErroDeValidacao().isEmpty()) return;
    const TfmeConfigImpressora& q = *fmeImpressora;
    if (f->Simples) {
        TImpressoraConfigSimples& c = f->Simples(GetLocalConfig());
        c.SetNomeImpPadrao(q.GetImpressora());
        c.SetPreVisualizar(q.GetPreVisualizar());
        return;
    }
    TImpressoraConfigCompleta& c = f->Completa(GetLocalConfig());
    c.SetNomeImpPadrao(q.GetImpressora());
    c.SetModelo(q.GetModelo() - 1);
    c.SetQtdeLinhasAvancar(q.GetQtdeLinhasAvancar());
    c.SetAtivarGuilhotina(q.GetAtivarGuilhotina());
    c.SetTipoComunicacao(q.GetTipoComunicacao());
    c.SetVelocidade(q.GetVelocidade());
    c.SetPorta(q.GetPorta());
    c.SetPreVisualizar(q.GetPreVisualizar());
    c.SetQtdeVias(q.GetQtdeVias());
}

void TfrmDlgConfigImpressoras::btnOkClick() {
    const QString erro = ErroDeValidacao();
    if (!erro.isEmpty()) {
        SetModalResult(mrNone);
        throw uAppCore::EValidationError(erro);
    }
    SetModalResult(mrOk);
}
