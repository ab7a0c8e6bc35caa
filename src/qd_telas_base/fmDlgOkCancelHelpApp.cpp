/*
 * Adds a coloured banner and a one-pixel black line above the body of the Ok/Cancela/Ajuda dialog.
 * The constructor builds the parts with their fixed texts, and AfterConstruction later calls
 * ExibirIdentificacao for what comes from Application.
 */
#include "fmDlgOkCancelHelpApp.h"

#include <ztCtrls.h>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace fmDlgOkCancelHelpApp_impl {

const QColor CorDoTexto(245, 245, 245);

// A plain child widget does not paint its own Window colour unless autoFillBackground is on, so
// both steps are needed.
void Pintar(QWidget* W, const QColor& Cor) {
    W->setAutoFillBackground(true);
    QPalette cores = W->palette();
    cores.setColor(QPalette::Window, Cor);
    W->setPalette(cores);
}

// The banner has no layout, so X and Y are pixels from its top left corner and stay fixed.
TztLabel* NovoRotulo(QWidget* Pai, const char* Nome, int X, int Y, int PixelSize, bool Negrito) {
    auto* rotulo = new TztLabel(Pai, QString::fromLatin1(Nome));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(PixelSize);
    fonte.setBold(Negrito);
    rotulo->setFont(fonte);
    rotulo->SetTransparent(true);
    rotulo->SetFontColor(CorDoTexto);
    rotulo->move(X, Y);
    return rotulo;
}

}  // namespace fmDlgOkCancelHelpApp_impl

TfrmDlgOkCancelHelpApp::TfrmDlgOkCancelHelpApp(QWidget* Owner) : TfrmDlgOkCancelHelp(Owner) {
    using namespace fmDlgOkCancelHelpApp_impl;
    SetClientSize(417, 255);
    // The banner sits above the body; its parts keep their design positions.
    shpMain = new QFrame(this);
    shpMain->setObjectName(QStringLiteral("shpMain"));
    shpMain->setFixedHeight(42);
    shpMain->setFrameShape(QFrame::NoFrame);
    Pintar(shpMain, QColor(69, 86, 118));
    imgAppIcon = new QLabel(shpMain);
    imgAppIcon->setObjectName(QStringLiteral("imgAppIcon"));
    imgAppIcon->move(7, 6);
    lblProductName = NovoRotulo(shpMain, "lblProductName", 45, 2, 17, false);
    lblAppDescription = NovoRotulo(shpMain, "lblAppDescription", 45, 24, 9, true);
    lblAppDescription->SetCaption(QStringLiteral("Sistema de Controle para empresas comerciais"));
    // The registered sign the old program drew from the Symbol font ($E2).
    lblCopyright = NovoRotulo(shpMain, "lblCopyright", 119, 2, 12, false);
    lblCopyright->SetCaption(QStringLiteral("®"));
    shpBehind = new QFrame(this);
    shpBehind->setObjectName(QStringLiteral("shpBehind"));
    shpBehind->setFixedHeight(1);
    shpBehind->setFrameShape(QFrame::NoFrame);
    Pintar(shpBehind, Qt::black);

    // The cast relies on the base constructor having installed a QVBoxLayout on the form; indexes
    // 0 and 1 push the body and the buttons down.
    auto* layout = static_cast<QBoxLayout*>(this->layout());
    layout->insertWidget(0, shpMain);
    layout->insertWidget(1, shpBehind);
}

// Called here and not in the constructor, where a virtual call would not reach a descendant's
// ExibirIdentificacao.
void TfrmDlgOkCancelHelpApp::AfterConstruction() {
    TfrmDlgOkCancelHelp::AfterConstruction();
    ExibirIdentificacao();
}

void TfrmDlgOkCancelHelpApp::ExibirIdentificacao() {
    lblProductName->SetCaption(QStringLiteral("Quindora    ") + Application->Version());
    const QPixmap icone = Application->Icon().pixmap(32, 32);
    imgAppIcon->setPixmap(icone);
    // No layout sizes this label, so it takes the size of the pixmap, which can be smaller than 32
    // by 32.
    imgAppIcon->resize(icone.size());
    // Replaces the constructor's banner colour; an override that does not call this method keeps
    // the earlier one.
    fmDlgOkCancelHelpApp_impl::Pintar(shpMain, QColor(87, 108, 147));
}
