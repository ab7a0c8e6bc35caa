// The emission benches' common frame: the NF-e web service clients timed
// from outside (a factory that wraps each client so every call adds its wall
// time and the calling thread's CPU to one account, which a bench subtracts
// from the emission's own time to get the program's local share), the fake
// SEFAZ run with those clients, and the process set up as the tests run.
#pragma once

#include "Comparacao.h"
#include "ControladorTeste.h"

#include <QdTesting.h>

#include <SysUtils.h>
#include <uNFeProxy.h>
#include <uNFe_Controlador.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <cstdio>
#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace EnvioCronometrado {

// The calling thread's CPU time: the emission runs on one thread (libcurl's
// calls included), so its CPU less the clients' is the local share's, which a
// loaded machine does not inflate the way it inflates wall time.
inline qint64 CpuDaThreadNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Time spent inside the web service clients.
struct TTempoEnvio {
    qint64 ParedeNs = 0;
    qint64 CpuNs = 0;
};

// Each call of the wrapped client adds its wall and CPU time to Acumulado.
class TServicoCronometrado : public INfeWebService {
public:
    TServicoCronometrado(INfeWebServicePtr Servico, TTempoEnvio& Acumulado)
        : FServico(std::move(Servico)), FTempo(Acumulado) {}
    void StatusServico(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->StatusServico(V, X, R); });
    }
    void Autorizacao(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->Autorizacao(V, X, R); });
    }
    void RetAutorizacao(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->RetAutorizacao(V, X, R); });
    }
    void ConsultaProtocolo(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->ConsultaProtocolo(V, X, R); });
    }
    void Inutilizacao(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->Inutilizacao(V, X, R); });
    }
    void ConsultaCadastro(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->ConsultaCadastro(V, X, R); });
    }
    void RecepcaoEvento(const QString& V, const QString& X, QString& R) override {
        Medir([&] { FServico->RecepcaoEvento(V, X, R); });
    }

private:
    template <class F>
    void Medir(F Chamada) {
        QElapsedTimer t;
        t.start();
        // Counted even when it raises: the time was spent on the wire.
        struct TSoma {
            QElapsedTimer& T;
            qint64 Cpu;
            TTempoEnvio& Tempo;
            ~TSoma() {
                Tempo.ParedeNs += T.nsecsElapsed();
                Tempo.CpuNs += CpuDaThreadNs() - Cpu;
            }
        } soma{t, CpuDaThreadNs(), FTempo};
        Chamada();
    }
    INfeWebServicePtr FServico;
    TTempoEnvio& FTempo;
};

class TFabricaCronometrada : public INfeWebServiceFactory2 {
public:
    TFabricaCronometrada(INfeWebServiceFactory2Ptr Fabrica, TTempoEnvio& Acumulado)
        : FFabrica(std::move(Fabrica)), FTempo(Acumulado) {}
    INfeWebServicePtr CriarServicoNFe(int L, int A, const QString& Aut, const QString& UF, const QString& S,
                                      int Local) override {
        return std::make_shared<TServicoCronometrado>(FFabrica->CriarServicoNFe(L, A, Aut, UF, S, Local), FTempo);
    }
    INfeWebServicePtr CriarServicoNFCe(int L, int A, const QString& Aut, const QString& UF, const QString& S,
                                       int Local) override {
        return std::make_shared<TServicoCronometrado>(FFabrica->CriarServicoNFCe(L, A, Aut, UF, S, Local), FTempo);
    }
    INfeWebServiceNacionalPtr CriarServicoNacional(int L, int A, const QString& UF, const QString& S,
                                                   int Local) override {
        return FFabrica->CriarServicoNacional(L, A, UF, S, Local);
    }

private:
    INfeWebServiceFactory2Ptr FFabrica;
    TTempoEnvio& FTempo;
};

// The fake SEFAZ, run by the controller's fixture, its clients timed; false,
// said on the output, when it did not start.
class TSefaz : public TFixtureControlador {
public:
    // EsperaMs: each answer held that long by the fake itself (its --espera),
    // as a real SEFAZ's round trip: the station only waits on its socket, and
    // burns nothing of its own or the machine's meanwhile.
    bool Ligar(TTempoEnvio& Acumulado, int EsperaMs = 0) {
        SetUp();
        IniciarCompleto({QStringLiteral("--tempo"), QStringLiteral("86400"), QStringLiteral("--espera"),
                         QString::number(EsperaMs)});
        if (Porta == 0) {
            std::printf("the fake SEFAZ did not start (QD_SEFAZ_FALSO=%s)\n",
                        qPrintable(qEnvironmentVariable("QD_SEFAZ_FALSO")));
            return false;
        }
        DefinirFabricaWebServiceNFe([this, &Acumulado] {
            return std::make_shared<TFabricaCronometrada>(
                std::make_shared<TNfeWebServiceFactory>(&CertificadoClienteDosRepositorios, Configuracao), Acumulado);
        });
        return true;
    }
    void Desligar() { TearDown(); }
    QString Log() const { return Registro(); }
    void TestBody() override {}
};

// As the tests run: offscreen, São Paulo time, Brazilian formats, the
// pinned clock the fixtures' dates are written against, and the template
// database, the fake SEFAZ and the NF-e schemas this bench was built with.
// Each round's line shows as it ends, also when the output goes to a file.
inline void PrepararComoOsTestes(const char* TemplateDb, const char* SefazFalso, const char* EsquemasNFe) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("TZ", "America/Sao_Paulo");
    for (const auto& [nome, valor] : {std::pair{"QD_TEMPLATE_DB", TemplateDb}, std::pair{"QD_SEFAZ_FALSO", SefazFalso},
                                      std::pair{"QD_ESQUEMAS_NFE", EsquemasNFe}})
        if (qEnvironmentVariableIsEmpty(nome)) qputenv(nome, valor);
}

// After the application object: its version and the Brazilian formats.
inline void FormatosComoOsTestes(const char* Versao) {
    QApplication::setApplicationVersion(QString::fromLatin1(Versao));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    FormatSettings = TFormatSettings::Brasil();
}

// One measure over the rounds: "name: median m unit, spread a-b unit".
inline void Resumir(const char* Nome, const std::vector<double>& V, const char* Unidade = "ms") {
    std::printf("%s: median %.2f %s, spread %.2f-%.2f %s\n", Nome, Comparacao::Mediana(V), Unidade,
                *std::min_element(V.begin(), V.end()), *std::max_element(V.begin(), V.end()), Unidade);
}

// An emission bench's main: the process as the tests run it, with the
// template database, fake SEFAZ, schemas and version its target was built
// with (QD_TEMPLATE_DB, QD_SEFAZ_FALSO, QD_ESQUEMAS_NFE, QD_VERSION), and the
// pinned clock while Corpo runs on the command line's arguments.
inline int ExecutarComoOsTestes(int argc, char** argv, const std::function<int(const QStringList& Args)>& Corpo) {
    PrepararComoOsTestes(QD_TEMPLATE_DB, QD_SEFAZ_FALSO, QD_ESQUEMAS_NFE);
    QApplication app(argc, argv);
    FormatosComoOsTestes(QD_VERSION);
    SetClock(&QdTeste::Relogio());
    const int rc = Corpo(QCoreApplication::arguments());
    SetClock(nullptr);
    return rc;
}

}  // namespace EnvioCronometrado
