#include "fmDlgConsultarGTIN.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <Guard.h>
#include <KitXmlBase.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmDlgStatus.h>
#include <uAppCoreString.h>
#include <uAppCoreValidadores.h>
#include <uNFe_Controlador.h>
#include <ztButton.h>

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace fmDlgConsultarGTIN_impl {

std::unique_ptr<TKitXmlDocument> ConsultarPeloControlador(const QString& GTIN) {
    const INFeControladorPtr controlador = Config->CriarControladorNFe();
    auto* nfe = dynamic_cast<INFeControlador4*>(controlador.get());
    if (!nfe)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O controlador de NF-e configurado não faz a consulta de GTIN."));
    return nfe->ConsultarGTIN(GTIN);
}

TfrmDlgConsultarGTIN::TConsultaGTIN& Consulta() {
    static TfrmDlgConsultarGTIN::TConsultaGTIN consulta;
    return consulta;
}

QString Texto(const TKitXmlElement& Raiz, const char* Nome) {
    const TKitXmlElement e = Raiz.FirstChild(QLatin1String(Nome));
    return e ? e.Text().trimmed() : QString();
}

// The official answer repeats CEST up to three times; CEST1 to CEST3 are
// read first, as named elements.
QString Cest(const TKitXmlElement& Raiz, int Ordem) {
    const QString nomeado = Texto(Raiz, QStringLiteral("CEST%1").arg(Ordem).toLatin1().constData());
    if (!nomeado.isEmpty()) return nomeado;
    TKitXmlElement e = Raiz.FirstChild(QStringLiteral("CEST"));
    for (int i = 1; e && i < Ordem; ++i) e = e.NextSibling(QStringLiteral("CEST"));
    return e ? e.Text().trimmed() : QString();
}

// Closes the progress window and puts the cursor back, also on error.
struct TAguarde {
    TAguarde() { AvisarStatus(QStringLiteral("Aguarde... Contatando WebService da SEFAZ")); }
    ~TAguarde() { AvisarStatus(QString()); }
};

}  // namespace fmDlgConsultarGTIN_impl

using namespace fmDlgConsultarGTIN_impl;

void TfrmDlgConsultarGTIN::DefinirConsulta(TConsultaGTIN Nova) { Consulta() = std::move(Nova); }

TfrmDlgConsultarGTIN::TfrmDlgConsultarGTIN(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) { CriarComponentes(); }

void TfrmDlgConsultarGTIN::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgConsultarGTIN"));
    SetCaption(QStringLiteral("Consultar GTIN (Sefaz)"));
    SetClientSize(620, 520);
    auto* coluna = new QVBoxLayout(Corpo());
    auto* linha = new QHBoxLayout;
    auto* lblCodBarras = new QLabel(QStringLiteral("Código de Barras (GTIN)"), Corpo());
    edtCodBarras = new TztEdit(Corpo(), QStringLiteral("edtCodBarras"));
    edtCodBarras->SetOptions(foNumeric);
    edtCodBarras->SetMaxLength(14);
    edtCodBarras->setFixedWidth(160);
    lblCodBarras->setBuddy(edtCodBarras);
    edtCodBarras->installEventFilter(this);
    linha->addWidget(lblCodBarras);
    linha->addWidget(edtCodBarras);
    linha->addStretch(1);
    coluna->addLayout(linha);

    auto* sefaz = new QLabel(QStringLiteral("Dados do produto na SEFAZ"), Corpo());
    coluna->addWidget(sefaz);
    memResultado = new QPlainTextEdit(Corpo());
    memResultado->setObjectName(QStringLiteral("memResultado"));
    memResultado->setReadOnly(true);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    memResultado->setFont(fixa);
    coluna->addWidget(memResultado, 1);

    auto* quindora = new QGroupBox(QStringLiteral("Dados do produto no quindora"), Corpo());
    auto* formQ = new QFormLayout(quindora);
    for (auto [e, nome, rotulo] : {std::tuple{&edtDescricaoQuindora, "edtDescricaoQuindora", "Descrição"},
                                   std::tuple{&edtNCMQuindora, "edtNCMQuindora", "NCM"},
                                   std::tuple{&edtCESTQuindora, "edtCESTQuindora", "CEST"}}) {
        *e = new TztEdit(quindora, QLatin1String(nome));
        (*e)->setReadOnly(true);
        (*e)->setFocusPolicy(Qt::NoFocus);
        formQ->addRow(QString::fromUtf8(rotulo), *e);
    }
    coluna->addWidget(quindora);

    grpConfiguracoes = new QGroupBox(QStringLiteral("Configurações"), Corpo());
    auto* formC = new QFormLayout(grpConfiguracoes);
    lblPastaSchemas = new QLabel(grpConfiguracoes);
    lblUFSefaz = new QLabel(grpConfiguracoes);
    lblNumSerieCert = new QLabel(grpConfiguracoes);
    formC->addRow(QStringLiteral("Pasta Schemas:"), lblPastaSchemas);
    formC->addRow(QStringLiteral("UF SEFAZ:"), lblUFSefaz);
    formC->addRow(QStringLiteral("Num Serie Cert:"), lblNumSerieCert);
    coluna->addWidget(grpConfiguracoes);
    const TLocalConfig& local = GetLocalConfig();
    lblPastaSchemas->setText(local.GetPastaSchemasNFe());
    lblUFSefaz->setText(Config ? Config->GetUF() : QString());
    lblNumSerieCert->setText(local.GetNumSerieCertificado());

    btnAjuda->SetCaption(QStringLiteral("&Consultar"));
    btnAjuda->setToolTip(QStringLiteral("Clique para realizar a consulta do GTIN na Sefaz"));
    btnAjuda->setVisible(true);
    Ligar(btnAjuda, &QPushButton::clicked, this, [this] { Guard([this] { ExecutarConsulta(); }); });
}

// While the GTIN field has the focus, Enter queries.
bool TfrmDlgConsultarGTIN::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == edtCodBarras && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)) {
        const bool naCaixa = Event->type() == QEvent::FocusIn;
        btnAjuda->setDefault(naCaixa);
        btnOk->setDefault(!naCaixa);
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Watched, Event);
}

void TfrmDlgConsultarGTIN::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    edtCodBarras->setFocus(Qt::OtherFocusReason);
    if (TValidador::ValidarGTIN(edtCodBarras->Text().trimmed())) ExecutarConsulta();
}

void TfrmDlgConsultarGTIN::ExecutarConsulta() {
    const QString gtin = edtCodBarras->Text().trimmed();
    const QString titulo = QStringLiteral("Consultar GTIN");
    if (gtin.isEmpty()) {
        Application->MessageBox(QString::fromUtf8("O código GTIN não foi informado."), titulo, MB_OK | MB_ICONERROR);
        return;
    }
    if (!TValidador::ValidarGTIN(gtin) &&
        Application->MessageBox(QString::fromUtf8("O código GTIN informado é inválido. Deseja consultar mesmo assim?"),
                                titulo, MB_YESNO | MB_ICONERROR | MB_DEFBUTTON2) != IDYES)
        return;
    std::unique_ptr<TKitXmlDocument> resposta;
    {
        TAguarde aguarde;
        resposta = Consulta() ? Consulta()(gtin) : ConsultarPeloControlador(gtin);
        memResultado->clear();
        if (!resposta || resposta->Root().IsNull())
            throw uAppCore::EValidationError(QStringLiteral("Nenhum dado foi recebido pelo servidor da SEFAZ"));
    }
    const TKitXmlElement raiz = resposta->Root();
    const QString cStat = Texto(raiz, "cStat");
    QStringList linhas{QStringLiteral("Código retorno  : %1").arg(cStat),
                       QStringLiteral("Descrição       : %1").arg(Texto(raiz, "xMotivo")), QString()};
    const bool achou = cStat.contains(QStringLiteral("9490"));
    const QString ncm = achou ? TString::PadLeftWith(Texto(raiz, "NCM"), 8, u'0') : QString();
    const struct {
        const char* Chave;
        const char* Rotulo;
        QString Valor;
    } campos[] = {
        {"tpGTIN", "Tipo GTIN       : ", achou ? Texto(raiz, "tpGTIN") : QString()},
        {"GTIN", nullptr, achou ? Texto(raiz, "GTIN") : QString()},
        {"xProd", "Descrição Item  : ", achou ? Texto(raiz, "xProd") : QString()},
        {"NCM", "NCM             : ", ncm},
        {"CEST1", "CEST 1          : ", achou ? Cest(raiz, 1) : QString()},
        {"CEST2", "CEST 2          : ", achou ? Cest(raiz, 2) : QString()},
        {"CEST3", "CEST 3          : ", achou ? Cest(raiz, 3) : QString()},
    };
    for (const auto& c : campos) {
        if (c.Rotulo) linhas << QString::fromUtf8(c.Rotulo) + c.Valor;
        FDados->SetString(QLatin1String(c.Chave), c.Valor);
    }
    memResultado->setPlainText(linhas.join(u'\n'));
}

bool TfrmDlgConsultarGTIN::Consultar(const QString& GTIN, IBundlePtr& Dados) {
    TFormPtr<TfrmDlgConsultarGTIN> dialogo(TForm::Create<TfrmDlgConsultarGTIN>());
    dialogo->edtCodBarras->SetText(GTIN);
    if (dialogo->ShowModal() != mrOk) {
        Dados.reset();
        return false;
    }
    Dados = dialogo->FDados;
    return true;
}
