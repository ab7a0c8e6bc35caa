#include "fmWizard.h"

#include <uTituloPrograma.h>
#include <Guard.h>
#include <ztButton.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmWizard::TfrmWizard(QWidget* Owner) : TfrmDlgGeneric(Owner) { CriarComponentes(); }

void TfrmWizard::CriarComponentes() {
    setObjectName(QStringLiteral("frmWizard"));
    SetCaption(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")));
    SetClientSize(520, 360);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(8, 8, 8, 8);
    auto* topo = new QHBoxLayout;
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setFixedWidth(140);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    topo->addWidget(Panel1);
    topo->addWidget(PageControl1, 1);
    coluna->addLayout(topo, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto novo = [&](const char* Nome, const QString& Legenda) {
        auto* b = new TztButton(this, QLatin1String(Nome));
        b->SetCaption(Legenda);
        b->setFixedSize(85, 25);
        botoes->addWidget(b);
        return b;
    };
    btnVoltar = novo("btnVoltar", QStringLiteral("< Voltar"));
    btnAvancar = novo("btnAvancar", QString::fromUtf8("Avançar >"));
    btnCancelar = novo("btnCancelar", QStringLiteral("Cancelar"));
    btnAvancar->SetDefault(true);
    btnCancelar->SetCancel(true);
    coluna->addLayout(botoes);

    Ligar(btnAvancar, &TButton::clicked, this, &TfrmWizard::btnAvancarClick);
    Ligar(btnVoltar, &TButton::clicked, this, [this] { Voltar(); });
    Ligar(btnCancelar, &TButton::clicked, this, [this] { Cancelar(); });

    AtualizarBotoes();
    DesabilitarBotao(0);
    EsconderBotao(0);
}

void TfrmWizard::FormShow() {
    TfrmDlgGeneric::FormShow();
    // Only the buttons change the page.
    PageControl1->tabBar()->setVisible(false);
    if (PageControl1->count() > 0) PageControl1->setCurrentIndex(0);
    AtualizarBotoes();
}

TztButton* TfrmWizard::Botao(int Indice) const { return Indice == 0 ? btnVoltar : btnAvancar; }
void TfrmWizard::DesabilitarBotao(int Indice) { Botao(Indice)->setEnabled(false); }
void TfrmWizard::HabilitarBotao(int Indice) { Botao(Indice)->setEnabled(true); }
void TfrmWizard::EsconderBotao(int Indice) { Botao(Indice)->setVisible(false); }
void TfrmWizard::MostrarBotao(int Indice) { Botao(Indice)->setVisible(true); }

void TfrmWizard::AtualizarBotoes() {
    btnAvancar->SetCaption(EhUltimaPagina() ? QStringLiteral("Concluir") : QString::fromUtf8("Avançar >"));
}

bool TfrmWizard::EhUltimaPagina() const { return PageControl1->currentIndex() == PageControl1->count() - 1; }

void TfrmWizard::IrPara(bool Avancando, int Alvo) {
    if (OnMudarPagina) OnMudarPagina(Avancando, PageControl1->currentIndex(), Alvo);
    if (Alvo >= 0 && Alvo < PageControl1->count()) PageControl1->setCurrentIndex(Alvo);
    AtualizarBotoes();
}

void TfrmWizard::Avancar() {
    IrPara(true, PageControl1->currentIndex() + 1);
    if (PageControl1->currentIndex() > 0) {
        MostrarBotao(0);
        HabilitarBotao(0);
    }
}

void TfrmWizard::Voltar() {
    IrPara(false, PageControl1->currentIndex() - 1);
    if (PageControl1->currentIndex() == 0) {
        DesabilitarBotao(0);
        EsconderBotao(0);
    }
}

void TfrmWizard::Cancelar() { SetModalResult(mrCancel); }

void TfrmWizard::Concluir() {
    AoConcluir();
    SetModalResult(mrOk);
}

void TfrmWizard::btnAvancarClick() {
    if (EhUltimaPagina())
        Concluir();
    else
        Avancar();
}
