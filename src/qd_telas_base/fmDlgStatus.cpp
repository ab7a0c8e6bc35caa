/*
 * Shows a small frameless window with a message, an optional progress bar and an optional
 * interrupt button while a long operation runs. MostrarStatus creates and fills the window, and
 * the caller updates it and frees it with FecharStatus. AvisarStatus wraps the pair around one
 * shared window and also switches the cursor. Because the caller may not return to the event loop,
 * message and position changes are painted immediately.
 */
#include "fmDlgStatus.h"

#include <uTituloPrograma.h>
#include <Guard.h>
#include <ztButton.h>
#include <ztCtrls.h>

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace fmDlgStatus_impl {

struct TStatusAvisado {
    // Becomes null by itself if the dialog is destroyed elsewhere, so the next message opens a new
    // window and no dangling pointer is used.
    QPointer<TfrmDlgStatus> Dialogo;
    std::optional<TCursor> CursorAnterior;  // engaged while the hourglass is up
};

// The single state shared by successive AvisarStatus calls, created on first use.
TStatusAvisado& StatusAvisado() {
    static TStatusAvisado s;
    return s;
}

}  // namespace fmDlgStatus_impl

TfrmDlgStatus::TfrmDlgStatus(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    SetClientSize(376, 147);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(34);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    QPalette cores = Panel1->palette();
    cores.setColor(QPalette::Window, QColor(106, 175, 232));
    Panel1->setPalette(cores);
    auto* painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(8, 0, 8, 0);
    ztLabel1 = new TztLabel(Panel1, QStringLiteral("ztLabel1"));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPixelSize(11);
    fonte.setBold(true);
    ztLabel1->setFont(fonte);
    ztLabel1->SetTransparent(true);
    ztLabel1->SetFontColor(Qt::white);
    ztLabel1->SetShadowColor(QColor(43, 57, 83));
    ztLabel1->SetShadowDepth(1);
    ztLabel1->SetCaption(TituloPrograma(QString::fromUtf8("Sistema de Automação Comercial")));
    painel->addWidget(ztLabel1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Panel1);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(Label1, 1);

    // The bottom strip keeps the design positions of the bar and the button.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFixedHeight(27);
    pbStatus = new QProgressBar(Bevel1);
    pbStatus->setObjectName(QStringLiteral("pbStatus"));
    pbStatus->setGeometry(4, 5, 365, 17);
    pbStatus->setMaximum(100);
    pbStatus->setTextVisible(false);
    // Bar and button both start hidden; MostrarStatus shows whichever the caller asked for.
    pbStatus->hide();
    btnCancelar = new TztButton(Bevel1, QStringLiteral("btnCancelar"));
    btnCancelar->SetCaption(QStringLiteral("Interromper"));
    // Anchored right: a substituted font wider than Tahoma widens it leftwards.
    const int largura = std::max(71, btnCancelar->sizeHint().width());
    btnCancelar->setGeometry(372 - largura, 1, largura, 25);
    btnCancelar->hide();
    layout->addWidget(Bevel1);

    Ligar(btnCancelar, &QPushButton::clicked, this, &TfrmDlgStatus::btnCancelarClick);
}

void TfrmDlgStatus::FormCreate() {
    TfrmDlgGeneric::FormCreate();
    // No title bar: the window is its client area.
    setWindowFlag(Qt::FramelessWindowHint, true);
}

void TfrmDlgStatus::SetMensagem(const QString& Texto) {
    Label1->setText(Texto);
    Label1->repaint();
}

// Set the maximum before the position, because QProgressBar ignores a value outside its range. A
// maximum of 0 turns the bar into Qt's busy indicator.
void TfrmDlgStatus::SetMaximo(int Valor) {
    pbStatus->setMaximum(Valor);
}

void TfrmDlgStatus::SetPosicao(int Valor) {
    pbStatus->setValue(Valor);
    pbStatus->repaint();
}

// Runs only when the operation lets Qt process events, since the click is delivered through them.
void TfrmDlgStatus::btnCancelarClick() {
    if (FAoInterromper) FAoInterromper(this);
}

TfrmDlgStatus* MostrarStatus(const QString& Mensagem, bool ExibirProgresso, int Maximo,
                             TfrmDlgStatus::TInterromperEvent AoInterromper) {
    auto* dialogo = TForm::Create<TfrmDlgStatus>();
    dialogo->FAoInterromper = std::move(AoInterromper);
    // Tests the stored callback because the parameter has just been moved from.
    if (dialogo->FAoInterromper) {
        dialogo->btnCancelar->show();
        // 290 leaves the button its room, unless a wider font widened it.
        const int largura = std::min(290, dialogo->btnCancelar->x() - 2 * dialogo->pbStatus->x());
        dialogo->pbStatus->resize(largura, dialogo->pbStatus->height());
        dialogo->SetMaximo(Maximo);
    }
    if (ExibirProgresso) dialogo->pbStatus->show();
    dialogo->SetMensagem(Mensagem);
    dialogo->Show();
    // Paints the window now, as the caller may start its work without returning to the event loop.
    dialogo->repaint();
    return dialogo;
}

void FecharStatus(TfrmDlgStatus* Dialog) {
    if (!Dialog) return;
    Dialog->hide();
    // Deleted directly, since deleteLater would wait for the event loop. The interrupt callback is
    // stored in the dialog, so it should signal the operation to stop and leave the closing to the
    // caller.
    delete Dialog;
}

void AvisarStatus(const QString& Mensagem) {
    fmDlgStatus_impl::TStatusAvisado& s = fmDlgStatus_impl::StatusAvisado();
    // Closing twice is harmless: the second call finds no dialog and no saved cursor.
    if (Mensagem.isEmpty()) {
        FecharStatus(s.Dialogo.data());
        s.Dialogo = nullptr;
        if (s.CursorAnterior) Screen->SetCursor(*s.CursorAnterior);
        s.CursorAnterior.reset();
        return;
    }
    // Saved on the first message only. Saving again on the second would record the hourglass as
    // the cursor to restore.
    if (!s.CursorAnterior) {
        s.CursorAnterior = Screen->Cursor();
        Screen->SetCursor(crHourGlass);
    }
    if (s.Dialogo)
        s.Dialogo->SetMensagem(Mensagem);
    else
        s.Dialogo = MostrarStatus(Mensagem);
}
