#include "QdFotos.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

namespace QdFotos_impl {

// The shops' smallest screen.
const QSize Tela(1366, 768);

bool DentroDeRolagem(const QWidget& W, const QWidget& Janela) {
    for (const QWidget* p = W.parentWidget(); p && p != &Janela; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// A window that does not fit the screen hides its buttons; one squeezed
// below what its layout needs, or with a button past its edges, cuts them.
void ConferirTamanho(const QWidget& Janela, const QString& Nome) {
    if (!Janela.isWindow()) return;
    // A maximised window takes the screen it is on, and the test platform's
    // screen is not the shops' one: what counts is whether its controls fit
    // the shops' screen, where it will be maximised.
    if (Janela.isMaximized() && Janela.size() != Tela) {
        const QSize pede = Janela.minimumSizeHint();
        if (pede.isValid() && (pede.width() > Tela.width() || pede.height() > Tela.height()))
            ADD_FAILURE() << "A tela " << Nome.toStdString() << " maximizada pede " << pede.width() << "x"
                          << pede.height() << " e não cabe em " << Tela.width() << "x" << Tela.height();
        return;
    }
    // The main window laid over the whole screen has its frame outside it.
    const QSize tamanho =
        Janela.size() == Tela ? Janela.size() : Janela.frameGeometry().size().expandedTo(Janela.size());
    if (tamanho.width() > Tela.width() || tamanho.height() > Tela.height())
        ADD_FAILURE() << "A tela " << Nome.toStdString() << " tem " << tamanho.width() << "x" << tamanho.height()
                      << " e não cabe em " << Tela.width() << "x" << Tela.height();
    const QSize minimo = Janela.minimumSizeHint();
    if (minimo.isValid() && (Janela.width() < minimo.width() || Janela.height() < minimo.height()))
        ADD_FAILURE() << "A tela " << Nome.toStdString() << " tem " << Janela.width() << "x" << Janela.height()
                      << ", menos que os " << minimo.width() << "x" << minimo.height() << " que seus controles pedem";
    const QRect area = Janela.rect();
    // Buttons only: labels over a grid's columns scroll with it, out of sight on purpose.
    for (const QAbstractButton* c : Janela.findChildren<QAbstractButton*>()) {
        if (!c->isVisible() || c->window() != &Janela || DentroDeRolagem(*c, Janela)) continue;
        const QRect r(c->mapTo(&Janela, QPoint(0, 0)), c->size());
        if (!r.isEmpty() && !area.contains(r))
            ADD_FAILURE() << "Na tela " << Nome.toStdString() << " o botão "
                          << (c->objectName().isEmpty() ? c->metaObject()->className() : c->objectName().toStdString())
                          << " fica cortado: " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                          << " fora de " << area.width() << "x" << area.height();
    }
}

}  // namespace QdFotos_impl

QString FotografarWidget(QWidget& Widget, const QString& Nome) {
    const QByteArray pasta = qgetenv("QD_FOTOS");
    if (pasta.isEmpty()) return {};
    Widget.show();
    QCoreApplication::processEvents();
    QdFotos_impl::ConferirTamanho(Widget, Nome);
    QDir destino(QString::fromLocal8Bit(pasta));
    destino.mkpath(QStringLiteral("."));
    const QString arquivo = destino.filePath(Nome + QStringLiteral(".png"));
    if (!Widget.grab().save(arquivo)) return {};
    return arquivo;
}
