// The start-up bench's probe, loaded into the program and into the minimal
// reference alike as a Qt generic plug-in (QT_QPA_GENERIC_PLUGINS), so that
// both are clocked to the same moment by the same code and neither carries a
// hook of its own: once a window of the class named in QD_MARCA_TECLA_CLASSE
// is shown, a key (Shift, which types nothing) is posted to it the next time
// the event loop is free, after whatever the program had already queued for
// that turn; when the key reaches the window, the monotonic clock in
// nanoseconds is written to the file QD_MARCA_TECLA_ARQUIVO. A program that
// keeps its GUI thread busy after showing the window moves that moment on.
// With QD_MARCA_TECLA_SEGUIR_MS, it goes on for that long after the first
// key: a key again each time one has arrived, behind what the program queued
// meanwhile, and the longest any of them took to arrive is written beside the
// first moment (how long a key typed then would have waited).
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <ctime>

namespace {

// Marks the posted key apart from any other.
constexpr quint32 TeclaDaSonda = 0x51D0;

long long AgoraNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

class TSonda : public QObject {
public:
    TSonda()
        : FClasse(qgetenv("QD_MARCA_TECLA_CLASSE")),
          FArquivo(QString::fromLocal8Bit(qgetenv("QD_MARCA_TECLA_ARQUIVO"))),
          FSeguirNs(qEnvironmentVariableIntValue("QD_MARCA_TECLA_SEGUIR_MS") * 1000000LL) {
        FVez.setSingleShot(true);
        // A real zero-time timer, not a queued call: it fires after the
        // timers the program started before the window showed, in order.
        QObject::connect(&FVez, &QTimer::timeout, this, [this] {
            if (!FJanela) return;
            QWidget* alvo = FJanela->focusWidget() ? FJanela->focusWidget() : FJanela.data();
            QCoreApplication::postEvent(alvo, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, 0,
                                                            TeclaDaSonda, 0));
        });
        if (!FClasse.isEmpty() && !FArquivo.isEmpty()) qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() == QEvent::Show && !FJanela && Objeto->isWidgetType()) {
            auto* janela = static_cast<QWidget*>(Objeto);
            if (janela->isWindow() && janela->inherits(FClasse.constData())) {
                FJanela = janela;
                FVez.start(0);
            }
        } else if (Evento->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(Evento)->nativeVirtualKey() == TeclaDaSonda) {
            const long long agora = AgoraNs();
            if (FPrimeira == 0)
                FPrimeira = agora;
            else
                FMaior = std::max(FMaior, agora - FUltima);
            FUltima = agora;
            if (agora - FPrimeira < FSeguirNs) {
                FVez.start(0);
                return false;
            }
            qApp->removeEventFilter(this);
            QFile marca(FArquivo);
            if (marca.open(QIODevice::WriteOnly))
                marca.write(QByteArray::number(FPrimeira) + ' ' + QByteArray::number(FMaior) + '\n');
            return false;
        }
        return false;
    }

private:
    QByteArray FClasse;
    QString FArquivo;
    long long FSeguirNs;
    long long FPrimeira = 0, FUltima = 0, FMaior = 0;
    QPointer<QWidget> FJanela;
    QTimer FVez;
};

}  // namespace

// The interface's name spelled out: the moc the build runs reads no macro of
// Qt's headers.
class TPluginSonda : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QGenericPluginFactoryInterface" FILE "marca_tecla.json")
public:
    QObject* create(const QString&, const QString&) override { return new TSonda; }
};

#include "MarcaTecla.moc"
