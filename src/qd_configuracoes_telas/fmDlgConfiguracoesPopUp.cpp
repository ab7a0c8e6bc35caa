#include "fmDlgConfiguracoesPopUp.h"

#include "uControlesConfiguracoes.h"

#include <Guard.h>
#include <IniFiles.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztCtrls.h>

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace fmDlgConfiguracoesPopUp_impl {

struct TIntervalo {
    const char* Item;
    int Milissegundos;
};
const std::array<TIntervalo, 6> Intervalos{{
    {"Não Exibir", 0},
    {"15  Minutos", 900000},
    {"30   Minutos", 1800000},
    {"45 Minutos", 2700000},
    {"60   Minutos", 3600000},
    {"120 Minutos", 7200000},
}};

const QString Secao = QStringLiteral("PopUp");
const int CorDoPreview = 12115100;

// The stored colours are the old program's, 0x00BBGGRR.
QColor CorDe(int Valor) { return QColor(Valor & 0xFF, (Valor >> 8) & 0xFF, (Valor >> 16) & 0xFF); }
int ValorDe(const QColor& Cor) { return Cor.red() | (Cor.green() << 8) | (Cor.blue() << 16); }

// Styles are kept as a set (bold 1, italic 2, underline 4, strike-out 8);
// the file holds one style by its code (0 to 3) or 4 for none.
enum TBitEstilo { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

int EstiloDaFonte(const QFont& Fonte) {
    return (Fonte.bold() ? fsBold : 0) | (Fonte.italic() ? fsItalic : 0) | (Fonte.underline() ? fsUnderline : 0) |
           (Fonte.strikeOut() ? fsStrikeOut : 0);
}

void AplicarEstilo(QFont& Fonte, int Estilo) {
    Fonte.setBold(Estilo & fsBold);
    Fonte.setItalic(Estilo & fsItalic);
    Fonte.setUnderline(Estilo & fsUnderline);
    Fonte.setStrikeOut(Estilo & fsStrikeOut);
}

// Code 0 to 3: one style alone; anything else is no style the file knows.
std::optional<int> EstiloDoCodigo(int Codigo) {
    if (Codigo < 0 || Codigo > 3) return std::nullopt;
    return 1 << Codigo;
}

// No code for a combination of styles.
std::optional<int> CodigoDoEstilo(int Estilo) {
    if (Estilo == 0) return 4;
    for (int codigo = 0; codigo < 4; ++codigo)
        if (Estilo == 1 << codigo) return codigo;
    return std::nullopt;
}

TztGradient* NovoGradiente(QWidget* Pai, const char* Nome, const QColor& A, const QColor& B) {
    auto* g = new TztGradient(Pai, QString::fromLatin1(Nome));
    g->SetOrientation(goVertical);
    g->SetColorA(A);
    g->SetColorB(B);
    return g;
}

}  // namespace fmDlgConfiguracoesPopUp_impl

TfrmDlgConfiguracoesPopUp::TfrmDlgConfiguracoesPopUp(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    CriarComponentes();
}

void TfrmDlgConfiguracoesPopUp::CriarComponentes() {
    using namespace fmDlgConfiguracoesPopUp_impl;
    setObjectName(QStringLiteral("frmDlgConfiguracoesPopUp"));
    SetCaption(QStringLiteral("Configuração de Avisos "));
    SetClientSize(285, 297);

    QWidget* corpo = Corpo();
    cboIntervalo = ControlesConfiguracoes::NovaLista(corpo, QStringLiteral("cboIntervalo"));
    for (const TIntervalo& i : Intervalos) cboIntervalo->addItem(QString::fromUtf8(i.Item));
    cboIntervalo->setCurrentIndex(3);
    lblIntervalo = ControlesConfiguracoes::NovoRotulo(corpo, QStringLiteral("lblIntervalo"),
                                                      QStringLiteral("Intervalo entre Pop-Up's:"), cboIntervalo);
    btnAlterarFonte = new TztButton(corpo, QStringLiteral("btnAlterarFonte"));
    btnAlterarFonte->SetCaption(QStringLiteral("Fonte"));
    btnCorPopup = new TztButton(corpo, QStringLiteral("btnCorPopup"));
    btnCorPopup->SetCaption(QStringLiteral("Cor Pop-Up"));
    for (TztButton* b : {btnAlterarFonte, btnCorPopup}) b->setFixedSize(80, 25);

    Panel1 = new QWidget(corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    const QColor branco = Qt::white;
    const QColor cor = CorDe(CorDoPreview);
    ztGradient2 = NovoGradiente(Panel1, "ztGradient2", branco, cor);
    ztGradient5 = NovoGradiente(Panel1, "ztGradient5", cor, branco);
    ztGradient6 = NovoGradiente(Panel1, "ztGradient6", branco, cor);
    ztGradient4 = NovoGradiente(Panel1, "ztGradient4", cor, branco);
    TextLabel = new TztLabel(Panel1, QStringLiteral("TextLabel"));
    TextLabel->SetAutoSize(false);
    TextLabel->SetWordWrap(true);
    TextLabel->SetAlignment(taCenter);
    TextLabel->SetLayout(tlCenter);
    TextLabel->SetColor(branco);
    TextLabel->SetCaption(QStringLiteral("Tela de visualização de configurações"));
    auto* preview = new QVBoxLayout(Panel1);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->setSpacing(0);
    for (QWidget* w : std::initializer_list<QWidget*>{ztGradient2, ztGradient5, TextLabel, ztGradient6, ztGradient4})
        preview->addWidget(w, 1);
    Panel1->setMinimumHeight(110);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAlterarFonte);
    botoes->addWidget(btnCorPopup);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(corpo);
    layout->setContentsMargins(10, 8, 10, 4);
    layout->setSpacing(2);
    layout->addWidget(lblIntervalo);
    layout->addWidget(cboIntervalo);
    layout->addSpacing(6);
    layout->addLayout(botoes);
    layout->addSpacing(6);
    layout->addWidget(Panel1, 1);

    btnAjuda->SetCaption(QStringLiteral("Restaurar"));
    // Each button does its own work and closes; none ends the dialog by its result.
    for (TztButton* b : {btnOk, btnCancela}) b->SetModalResult(mrNone);
    Ligar(cboIntervalo, &QComboBox::activated, this, &TfrmDlgConfiguracoesPopUp::cboIntervaloChange);
    Ligar(btnAlterarFonte, &TButton::clicked, this, &TfrmDlgConfiguracoesPopUp::btnAlterarFonteClick);
    Ligar(btnCorPopup, &TButton::clicked, this, &TfrmDlgConfiguracoesPopUp::btnCorPopupClick);
    Ligar(btnOk, &TButton::clicked, this, &TfrmDlgConfiguracoesPopUp::btnOkClick);
    Ligar(btnCancela, &TButton::clicked, this, &TfrmDlgConfiguracoesPopUp::btnCancelaClick);
    Ligar(btnAjuda, &TButton::clicked, this, &TfrmDlgConfiguracoesPopUp::btnAjudaClick);
}

void TfrmDlgConfiguracoesPopUp::FormShow() { CarregarConfiguracao(); }

void TfrmDlgConfiguracoesPopUp::PintarGradientes(const QColor& C) {
    ztGradient5->SetColorA(C);
    ztGradient4->SetColorA(C);
    ztGradient6->SetColorB(C);
    ztGradient2->SetColorB(C);
}

void TfrmDlgConfiguracoesPopUp::CarregarConfiguracao() {
    using namespace fmDlgConfiguracoesPopUp_impl;
    TLocalConfig& c = GetLocalConfig();
    const auto Chave = [](const char* Ident) { return Secao + u'.' + QLatin1String(Ident); };
    PopUpCor = c.LerInteger(Chave("Cor_PopUp"), 8);
    PopUpCorFonte = c.LerInteger(Chave("Cor_Fonte"), 0);
    PopUpTamFonte = c.LerInteger(Chave("Tam_Fonte"), 8);
    PopUpNomeFonte = c.LerString(Chave("Nome_Fonte"), QStringLiteral("Tahoma"));
    PopUpIntervalo = c.LerInteger(Chave("Intervalo_PopUp"), 1800000);

    QFont fonte = TextLabel->font();
    TextLabel->SetFontColor(CorDe(PopUpCorFonte));
    fonte.setPointSize(PopUpTamFonte > 0 ? PopUpTamFonte : 8);
    fonte.setFamily(PopUpNomeFonte);
    PintarGradientes(CorDe(PopUpCor));
    if (const auto estilo = EstiloDoCodigo(c.LerInteger(Chave("Estilo_Fonte"), 1))) {
        AplicarEstilo(fonte, *estilo);
        PopUpEstiloFonte = *estilo;
    }
    TextLabel->setFont(fonte);

    for (size_t i = 0; i < Intervalos.size(); ++i)
        if (Intervalos[i].Milissegundos == PopUpIntervalo) cboIntervalo->setCurrentIndex(int(i));
}

void TfrmDlgConfiguracoesPopUp::GravarConfiguracao() {
    using namespace fmDlgConfiguracoesPopUp_impl;
    TIniFile ini(ArquivoConfig);
    ini.WriteInteger(Secao, QStringLiteral("Cor_PopUp"), PopUpCor);
    ini.WriteInteger(Secao, QStringLiteral("Cor_Fonte"), PopUpCorFonte);
    ini.WriteInteger(Secao, QStringLiteral("Intervalo_PopUp"), PopUpIntervalo);
    ini.WriteInteger(Secao, QStringLiteral("Tam_Fonte"), PopUpTamFonte);
    ini.WriteString(Secao, QStringLiteral("Nome_Fonte"), PopUpNomeFonte);
    if (const auto codigo = CodigoDoEstilo(PopUpEstiloFonte))
        ini.WriteInteger(Secao, QStringLiteral("Estilo_Fonte"), *codigo);
}

void TfrmDlgConfiguracoesPopUp::cboIntervaloChange() {
    const int i = cboIntervalo->currentIndex();
    if (i >= 0 && i < int(fmDlgConfiguracoesPopUp_impl::Intervalos.size()))
        PopUpIntervalo = fmDlgConfiguracoesPopUp_impl::Intervalos[size_t(i)].Milissegundos;
}

void TfrmDlgConfiguracoesPopUp::btnAlterarFonteClick() {
    using namespace fmDlgConfiguracoesPopUp_impl;
    QFont fonte(PopUpNomeFonte);
    if (PopUpTamFonte > 0) fonte.setPointSize(PopUpTamFonte);
    AplicarEstilo(fonte, PopUpEstiloFonte);
    QColor cor = CorDe(PopUpCorFonte);
    if (!EscolherFonte(fonte, cor)) return;
    PopUpCorFonte = ValorDe(cor);
    PopUpTamFonte = fonte.pointSize();
    PopUpEstiloFonte = EstiloDaFonte(fonte);
    PopUpNomeFonte = fonte.family();
    TextLabel->SetFontColor(cor);
    TextLabel->setFont(fonte);
}

void TfrmDlgConfiguracoesPopUp::btnCorPopupClick() {
    QColor cor = fmDlgConfiguracoesPopUp_impl::CorDe(PopUpCor);
    if (!EscolherCor(cor)) return;
    for (TztGradient* g : {ztGradient2, ztGradient4, ztGradient5, ztGradient6}) g->SetSteps(100);
    PintarGradientes(cor);
    PopUpCor = fmDlgConfiguracoesPopUp_impl::ValorDe(cor);
}

void TfrmDlgConfiguracoesPopUp::btnOkClick() {
    GravarConfiguracao();
    Close();
}

void TfrmDlgConfiguracoesPopUp::btnCancelaClick() { Close(); }

void TfrmDlgConfiguracoesPopUp::btnAjudaClick() {
    if (Application->MessageBox(QStringLiteral("Restaurar Padrões"), QStringLiteral("Estilo"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    PopUpCor = 12506547;  // $BED5B3
    PopUpCorFonte = 0;
    PopUpTamFonte = 8;
    PopUpEstiloFonte = 0;
    PopUpNomeFonte = QStringLiteral("Tahoma");
    PopUpIntervalo = 1800000;
    GravarConfiguracao();
}

bool TfrmDlgConfiguracoesPopUp::EscolherFonte(QFont& Fonte, QColor& Cor) {
    (void)Cor;  // Qt's font chooser has no colour: the colour stays
    bool ok = false;
    const QFont escolhida = QFontDialog::getFont(&ok, Fonte, this, QStringLiteral("Fonte"));
    if (ok) Fonte = escolhida;
    return ok;
}

bool TfrmDlgConfiguracoesPopUp::EscolherCor(QColor& Cor) {
    const QColor escolhida = QColorDialog::getColor(Cor, this, QStringLiteral("Cor"));
    if (!escolhida.isValid()) return false;
    Cor = escolhida;
    return true;
}
