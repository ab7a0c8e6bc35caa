// Shared test support: value printers for gtest, the pinned clock, the
// golden-file check and polling waits. The gtest main lives in QdTestMain.cpp.
#pragma once

#include <Currency.h>
#include <SysUtils.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <ostream>

// gtest finds these by argument-dependent lookup, so failures show values.
void PrintTo(const QString& Value, std::ostream* Os);
void PrintTo(const QByteArray& Value, std::ostream* Os);
void PrintTo(const QVariant& Value, std::ostream* Os);
void PrintTo(const QStringList& Value, std::ostream* Os);
void PrintTo(const Currency& Value, std::ostream* Os);
void PrintTo(const TDateTime& Value, std::ostream* Os);

namespace QdTeste {

// The moment every test starts at: 13/12/2026 10:30:00.
TDateTime InstanteFixo();

// A clock tests set and move; installed by the test main.
class TRelogioFixo : public IClock {
public:
    TDateTime Now() override { return FAgora; }
    void Definir(TDateTime Agora) { FAgora = Agora; }
    void Avancar(double Dias) { FAgora = FAgora + Dias; }

private:
    TDateTime FAgora = InstanteFixo();
};
TRelogioFixo& Relogio();

// A clock that other threads may read while the test moves it; AoMudar runs
// after every move (a scheduler's wake-up, say). Installed while it lives.
class TRelogioMovel : public IClock {
public:
    explicit TRelogioMovel(std::function<void()> AoMudar = {});
    ~TRelogioMovel() override;
    TDateTime Now() override;
    void Definir(TDateTime Agora);
    void AvancarSegundos(double Segundos);

private:
    std::mutex FTrava;
    TDateTime FAgora = InstanteFixo();
    std::function<void()> FAoMudar;
};

// Polls Condicao with short pauses, delivering the calling thread's events
// in between, until it holds (true) or LimiteMs have gone by (false).
bool EsperarAte(const std::function<bool()>& Condicao, int LimiteMs = 10000);
// The same with the events left queued: for a test that checks later what a
// queued call does, or for a thread without an event loop.
bool EsperarSemEventosAte(const std::function<bool()>& Condicao, int LimiteMs = 10000);

// Compares Atual with tests/golden/<Nome> of the library under test
// (QD_TEST_DATA). With QD_UPDATE_GOLDEN=1 the file is rewritten instead and
// the check passes; review the diff like code.
::testing::AssertionResult ConfereGolden(const QString& Nome, const QByteArray& Atual);

// Passes when Acao raises E (or a descendant) with exactly Mensagem.
template <class E, class F>
::testing::AssertionResult Lanca(F&& Acao, const QString& Mensagem) {
    try {
        Acao();
    } catch (const E& e) {
        if (e.Message() == Mensagem) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "message was \"" << e.Message().toStdString() << '"';
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "another exception type: " << e.what();
    } catch (...) {
        return ::testing::AssertionFailure() << "another exception type";
    }
    return ::testing::AssertionFailure() << "nothing was raised";
}

// A private folder removed after the test unless the test failed.
class TPastaTemporaria {
public:
    TPastaTemporaria();
    ~TPastaTemporaria();
    QString Caminho() const { return FCaminho; }
    QString Arquivo(const QString& Nome) const;

private:
    QString FCaminho;
};

// Reads the whole file as bytes (empty when it can't be read).
QByteArray LerArquivo(const QString& Caminho);
void GravarArquivo(const QString& Caminho, const QByteArray& Conteudo);

// The tree's folder of official XML schemas (the package in force; the next
// one in its subfolder PL_010_V1.30), the one the build copies beside the program.
QString PastaEsquemas();

// The page count and each page's MediaBox (in points, rounded) as a PDF file
// written by Qt states them.
struct TPdfLido {
    int Paginas = 0;
    QList<QList<int>> MediaBoxes;
};
TPdfLido LerPdf(const QByteArray& Pdf);
TPdfLido LerPdfArquivo(const QString& Caminho);

// What poppler-utils read in a PDF: pdftotext's text, columns kept ("-layout"),
// and the rows "pdfimages -list" gives below its header, one per embedded
// picture (none: the pages are drawn in vectors and text only). Empty, with a
// test failure, when the tool does not run.
QString TextoDoPdf(const QString& Caminho);
QStringList ImagensDoPdf(const QString& Caminho);

}  // namespace QdTeste
