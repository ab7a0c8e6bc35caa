#include "Guard.h"

#include "Forms.h"

#include <System.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <cstdio>

namespace Guard_impl {

void Mostrar(const std::exception& E) {
    if (TApplication* app = TApplication::Instancia())
        app->HandleException(E);
    else
        std::fprintf(stderr, "unhandled exception with no application to show it: %s\n", E.what());
}

void ReportarExcecaoAtual() noexcept {
    try {
        // A worker thread has no boxes: the UI thread shows what it raised.
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() != app->thread()) {
            QMetaObject::invokeMethod(
                app,
                [erro = std::current_exception()] {
                    try {
                        std::rethrow_exception(erro);
                    } catch (...) {
                        ReportarExcecaoAtual();
                    }
                },
                Qt::QueuedConnection);
            return;
        }
        try {
            throw;
        } catch (const std::exception& e) {
            Mostrar(e);
        } catch (...) {
            Mostrar(Exception(QStringLiteral("Erro desconhecido")));
        }
    } catch (...) {
        std::fputs("Guard: reporting an exception raised another one\n", stderr);
    }
}

}  // namespace Guard_impl
