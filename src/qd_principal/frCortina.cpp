#include "frCortina.h"

#include <ActnList.h>
#include <Guard.h>
#include <ztCtrls.h>

#include <QFrame>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace frCortina_impl {

constexpr int AlturaMinima = 36;
constexpr int LarguraInicial = 180;

}  // namespace frCortina_impl

using namespace frCortina_impl;

TfmeCortina::TfmeCortina(QWidget* Owner) : TForm(Owner) {
    // Drawn inside the main window over its MDI area, so it moves and hides
    // with it and shows in the window's own picture.
    setWindowFlags(Qt::Widget);
    setAutoFillBackground(true);
    DefinirCor(*this, QPalette::Window, Qt::white);
    setMinimumHeight(AlturaMinima);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setDocumentMode(true);
    PageControl->setTabPosition(QTabWidget::North);
    // Only the tabs are styled: the pages take the curtain's own colours.
    PageControl->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { background: silver; padding: 3px 10px; }"
                       "QTabBar::tab:selected { background: white; }"));
    resize(LarguraInicial, AlturaMinima);
    hide();
}

QWidget* TfmeCortina::PaginaAtiva() const { return PageControl->currentWidget(); }

void TfmeCortina::AdicionarPagina(const QString& Titulo) {
    AlturaAtual = 0;
    AlturasPaginas.append(52);
    auto* pagina = new QWidget;
    pagina->setAutoFillBackground(true);
    PageControl->setCurrentIndex(PageControl->addTab(pagina, Titulo));
}

void TfmeCortina::AdicionarTitulo(const QString& Texto) {
    auto* rotulo = new TztLabel(PaginaAtiva());
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    rotulo->SetCaption(Texto);
    rotulo->move(2, AlturaAtual);
    rotulo->show();
    AlturaAtual += rotulo->height() + 4;
    AjustarAltura(rotulo->height());

    auto* regua = new QFrame(PaginaAtiva());
    regua->setFrameShape(QFrame::HLine);
    regua->setFrameShadow(QFrame::Sunken);
    regua->setGeometry(2, AlturaAtual, width() - 4, 5);
    regua->show();
    FReguas.append(regua);
    AlturaAtual += regua->height() + 4;
    AjustarAltura(regua->height());
}

void TfmeCortina::AdicionarAcao(const QString& Texto, TAction* Acao) {
    if (!Acao || !Acao->isVisible()) return;
    auto* link = new TztHyperLabel(PaginaAtiva(), Acao->objectName());
    link->SetCaption(Texto);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolTip(Acao->Hint());
    link->move(16, AlturaAtual);
    const auto seguir = [link, Acao] {
        link->setEnabled(Acao->isEnabled());
        link->setVisible(Acao->isVisible());
    };
    seguir();
    Ligar(Acao, &QAction::changed, link, seguir);
    Ligar(link, &TztLabel::clicked, Acao, [Acao] { Acao->Execute(); });
    DefinirLarguraCliente(std::max(link->width() + 45, width()));
    AlturaAtual += link->height() + 4;
    AjustarAltura(link->height());
}

void TfmeCortina::AdicionarAcaoPadrao(TAction* Acao) {
    if (Acao) AdicionarAcao(Acao->Caption(), Acao);
}

void TfmeCortina::AjustarAltura(int Altura) {
    const int indice = PageControl->currentIndex();
    if (indice < 0 || indice >= AlturasPaginas.size()) return;
    AlturasPaginas[indice] += Altura + 4;
    const int maior = *std::max_element(AlturasPaginas.cbegin(), AlturasPaginas.cend());
    resize(width(), std::max(maior, AlturaMinima));
    PageControl->resize(size());
}

void TfmeCortina::MostrarPagina(int Indice) { PageControl->setCurrentIndex(Indice); }

void TfmeCortina::FormClose(TCloseAction& Action) { Action = caHide; }

void TfmeCortina::DefinirLarguraCliente(int Largura) {
    if (Largura == width()) return;
    resize(Largura, height());
    PageControl->resize(size());
    for (QFrame* r : FReguas) r->resize(Largura - 4, r->height());
}
