#include "fmMainVeltrano.h"

#include "dmMainFormController.h"

#include <Guard.h>
#include <StdCtrls.h>
#include <uAppCoreExcecoes.h>
#include <ztCtrls.h>

#include <QBoxLayout>
#include <QMenuBar>
#include <QToolBar>

TfrmMainVeltrano* frmMainVeltrano = nullptr;

namespace fmMainVeltrano_impl {

const QString Cinza = QStringLiteral("#E6E6E6");

}  // namespace fmMainVeltrano_impl

using namespace fmMainVeltrano_impl;

TfrmMainVeltrano::TfrmMainVeltrano(TMainFormController& Hub, QWidget* Owner) : TfrmCustomMain(Hub, Owner) {
    setObjectName(QStringLiteral("frmMainVeltrano"));
    CriarComponentes();
}

void TfrmMainVeltrano::CriarComponentes() {
    DefinirCor(*this, QPalette::Window, Qt::white);
    tlbMainToolbar->setStyleSheet(
        QStringLiteral("QToolBar { background: %1; border-bottom: 1px solid #B4B4B4; }").arg(Cinza));
    pnlFavoritos->setStyleSheet(QStringLiteral("#pnlFavoritos { background: %1; }").arg(Cinza));
    MainMenu1->setStyleSheet(
        QStringLiteral("QMenuBar { background: white; } QMenuBar::item:selected { background: #D7E6F5; }"
                       "QMenu { background: white; border: 1px solid #B4B4B4; }"
                       "QMenu::item:selected { background: #D7E6F5; color: black; }"));
    struct TBotao {
        TSpeedButton** Botao;
        const char* Nome;
        const char* Caption;
        const char* Glifo;
        QColor Cor;
    };
    const TBotao botoes[] = {
        {&btnMenuEstoque, "btnMenuEstoque", "Estoque", "folder", QColor(0xc2, 0x7c, 0x0e)},
        {&btnMenuVendas, "btnMenuVendas", "Vendas", "avatar-default", QColor(0x1c, 0x71, 0xd8)},
        {&btnMenuRecebimentos, "btnMenuRecebimentos", "Recebimentos", "list-add", QColor(0x2e, 0x8b, 0x57)},
        {&btnMenuPagamentos, "btnMenuPagamentos", "Pagamentos", "list-remove", QColor(0xc0, 0x39, 0x2b)},
        {&btnMenuContas, "btnMenuContas", "Contas", "document-open", QColor(0x3c, 0x44, 0x52)},
        {&btnMenuConfiguracoes, "btnMenuConfiguracoes", "Configurações", "document-edit", QColor(0x3c, 0x44, 0x52)},
    };
    auto* layout = static_cast<QVBoxLayout*>(pnlBotoes->layout());
    layout->setContentsMargins(2, 6, 2, 6);
    layout->setSpacing(4);
    for (const TBotao& b : botoes) {
        auto* botao = new TSpeedButton(pnlBotoes);
        botao->setObjectName(QString::fromLatin1(b.Nome));
        botao->SetCaption(QString::fromUtf8(b.Caption));
        botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        botao->setIconSize(QSize(32, 32));
        botao->setFixedSize(84, 60);
        botao->setCursor(Qt::PointingHandCursor);
        // Normal, hover and pressed looks; a smaller font keeps "Configurações" whole.
        botao->setStyleSheet(
            QStringLiteral("QToolButton { border: none; font-size: 8pt; }"
                           "QToolButton:hover { background: #D7E6F5; }"
                           "QToolButton:pressed { background: #B4CDE6; }"));
        botao->setIcon(GlifoPrincipal(b.Glifo, b.Cor));
        layout->addWidget(botao);
        *b.Botao = botao;
    }
    layout->addStretch(1);
    Ligar(btnMenuEstoque, &QToolButton::clicked, actMenuEstoque, [this] { actMenuEstoque->Execute(); });
    Ligar(btnMenuVendas, &QToolButton::clicked, actMenuVendas, [this] { actMenuVendas->Execute(); });
    Ligar(btnMenuRecebimentos, &QToolButton::clicked, actMenuRecebimentos, [this] { actMenuRecebimentos->Execute(); });
    Ligar(btnMenuPagamentos, &QToolButton::clicked, actMenuPagamentos, [this] { actMenuPagamentos->Execute(); });
    Ligar(btnMenuContas, &QToolButton::clicked, this, &TfrmMainVeltrano::btnMenuContasClick);
    Ligar(btnMenuConfiguracoes, &QToolButton::clicked, this, &TfrmMainVeltrano::btnMenuConfiguracoesClick);
}

TfmeCortina* TfrmMainVeltrano::CriarCortina(const QString& Nome) {
    TfmeCortina* c = TfrmCustomMain::CriarCortina(Nome);
    DefinirCor(*c, QPalette::Window, Qt::white);
    DefinirCor(*c, QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    return c;
}

// The side buttons stay clickable whatever the user's rights: a click the
// hub's gating refuses must say why rather than do nothing.
void TfrmMainVeltrano::ExecutarAcao(const char* Nome) {
    TAction* a = FHub.Acao(QString::fromLatin1(Nome));
    if (a && !a->Execute()) throw ESecurityError(QStringLiteral("Acesso negado"));
}

void TfrmMainVeltrano::btnMenuContasClick() { ExecutarAcao("actContas"); }

void TfrmMainVeltrano::btnMenuConfiguracoesClick() { ExecutarAcao("actAbrirConfiguracoesSistema"); }
