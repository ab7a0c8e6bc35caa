#include "QdTesting.h"

#include <DateUtils.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace QdTesting_impl {
std::string Texto(const QString& S) { return S.toStdString(); }

bool Esperar(const std::function<bool()>& Condicao, int LimiteMs, bool Eventos) {
    const QDeadlineTimer prazo(LimiteMs);
    for (;;) {
        if (Eventos) QCoreApplication::processEvents();
        if (Condicao()) return true;
        if (prazo.hasExpired()) return false;
        // A pause, not a spin: the condition may take a lock the awaited thread needs.
        QThread::msleep(1);
    }
}
}  // namespace QdTesting_impl

void PrintTo(const QString& Value, std::ostream* Os) { *Os << '"' << Value.toStdString() << '"'; }

void PrintTo(const QByteArray& Value, std::ostream* Os) {
    *Os << "bytes(" << Value.size() << ") \"" << Value.toHex(' ').toStdString() << '"';
}

void PrintTo(const QStringList& Value, std::ostream* Os) {
    *Os << '{';
    for (int i = 0; i < Value.size(); ++i) *Os << (i ? ", " : "") << '"' << Value[i].toStdString() << '"';
    *Os << '}';
}

void PrintTo(const Currency& Value, std::ostream* Os) {
    const qint64 u = Value.Units();
    const qint64 a = u < 0 ? -u : u;
    *Os << (u < 0 ? "-" : "") << a / Currency::Scale << '.'
        << QString::number(a % Currency::Scale).rightJustified(4, u'0').toStdString();
}

void PrintTo(const TDateTime& Value, std::ostream* Os) {
    *Os << FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss.zzz"), Value).toStdString() << " (" << Value.Value()
        << ')';
}

void PrintTo(const QVariant& Value, std::ostream* Os) {
    if (!Value.isValid()) {
        *Os << "Null";
        return;
    }
    if (Value.metaType() == QMetaType::fromType<Currency>()) {
        *Os << "Currency ";
        PrintTo(Value.value<Currency>(), Os);
        return;
    }
    if (Value.metaType() == QMetaType::fromType<TDateTime>()) {
        *Os << "TDateTime ";
        PrintTo(Value.value<TDateTime>(), Os);
        return;
    }
    *Os << Value.typeName() << ' ' << QdTesting_impl::Texto(Value.toString());
}

namespace QdTeste {

TRelogioMovel::TRelogioMovel(std::function<void()> AoMudar) : FAoMudar(std::move(AoMudar)) { SetClock(this); }

TRelogioMovel::~TRelogioMovel() { SetClock(&Relogio()); }

TDateTime TRelogioMovel::Now() {
    std::lock_guard trava(FTrava);
    return FAgora;
}

void TRelogioMovel::Definir(TDateTime Agora) {
    {
        std::lock_guard trava(FTrava);
        FAgora = Agora;
    }
    if (FAoMudar) FAoMudar();
}

void TRelogioMovel::AvancarSegundos(double Segundos) { Definir(Now() + Segundos / 86400.0); }

TDateTime InstanteFixo() { return EncodeDate(2026, 12, 13) + EncodeTime(10, 30, 0, 0).Value(); }

TRelogioFixo& Relogio() {
    static TRelogioFixo relogio;
    return relogio;
}

bool EsperarAte(const std::function<bool()>& Condicao, int LimiteMs) {
    return QdTesting_impl::Esperar(Condicao, LimiteMs, true);
}

bool EsperarSemEventosAte(const std::function<bool()>& Condicao, int LimiteMs) {
    return QdTesting_impl::Esperar(Condicao, LimiteMs, false);
}

::testing::AssertionResult ConfereGolden(const QString& Nome, const QByteArray& Atual) {
    const QString pasta = qEnvironmentVariable("QD_TEST_DATA") + QStringLiteral("/golden");
    const QString caminho = pasta + u'/' + Nome;
    if (qEnvironmentVariableIntValue("QD_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(pasta);
        GravarArquivo(caminho, Atual);
        return ::testing::AssertionSuccess() << "golden rewritten: " << caminho.toStdString();
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "missing golden file " << caminho.toStdString()
                                             << " (run with QD_UPDATE_GOLDEN=1 to create it)";
    const QByteArray esperado = f.readAll();
    if (esperado == Atual) return ::testing::AssertionSuccess();
    const QList<QByteArray> a = Atual.split('\n'), e = esperado.split('\n');
    int linha = 0;
    while (linha < a.size() && linha < e.size() && a[linha] == e[linha]) ++linha;
    return ::testing::AssertionFailure()
           << "differs from " << caminho.toStdString() << " at line " << linha + 1 << "\n  expected: "
           << (linha < e.size() ? e[linha].toStdString() : "<end>")
           << "\n  actual:   " << (linha < a.size() ? a[linha].toStdString() : "<end>");
}

TPastaTemporaria::TPastaTemporaria() {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qdtest-XXXXXX"));
    dir.setAutoRemove(false);
    FCaminho = dir.path();
}

TPastaTemporaria::~TPastaTemporaria() {
    // A failed test keeps its files for inspection.
    if (!::testing::Test::HasFailure()) QDir(FCaminho).removeRecursively();
}

QString TPastaTemporaria::Arquivo(const QString& Nome) const { return FCaminho + u'/' + Nome; }

QString PastaEsquemas() { return QStringLiteral(QD_ESQUEMAS); }

QByteArray LerArquivo(const QString& Caminho) {
    QFile f(Caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TPdfLido LerPdf(const QByteArray& Pdf) {
    TPdfLido lido;
    const QString texto = QString::fromLatin1(Pdf);
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    static const QRegularExpression caixa(QStringLiteral("/MediaBox\\s*\\[\\s*([^\\]]*?)\\s*\\]"));
    for (auto it = pagina.globalMatch(texto); it.hasNext(); it.next()) ++lido.Paginas;
    for (auto it = caixa.globalMatch(texto); it.hasNext();) {
        QList<int> numeros;
        for (const QString& n : it.next().captured(1).simplified().split(u' ')) numeros << qRound(n.toDouble());
        lido.MediaBoxes << numeros;
    }
    return lido;
}

TPdfLido LerPdfArquivo(const QString& Caminho) { return LerPdf(LerArquivo(Caminho)); }

namespace QdTesting_impl {

QString SaidaDe(const QString& Programa, const QStringList& Argumentos) {
    QProcess p;
    p.start(Programa, Argumentos);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << Programa.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace QdTesting_impl

QString TextoDoPdf(const QString& Caminho) {
    return QdTesting_impl::SaidaDe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Caminho, QStringLiteral("-")});
}

QStringList ImagensDoPdf(const QString& Caminho) {
    QStringList linhas =
        QdTesting_impl::SaidaDe(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Caminho}).split(u'\n');
    linhas.removeAll(QString());
    return linhas.mid(2);  // the column names and the rule under them
}

void GravarArquivo(const QString& Caminho, const QByteArray& Conteudo) {
    QFile f(Caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write test file");
    f.write(Conteudo);
}

}  // namespace QdTeste
