#include "Dialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

namespace Dialogs_impl {
bool TemTela() {
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal");
}
}  // namespace Dialogs_impl

void MostrarErroFatal(const QString& Texto) {
    if (!Dialogs_impl::TemTela()) return;
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), Texto, QMessageBox::NoButton);
    caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);   // no translation file needed
    caixa.exec();
}
