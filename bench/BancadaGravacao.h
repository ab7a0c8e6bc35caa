// The benches that time one save of the rules against the same writes made
// bare (BancadaBanco.h underneath).
#pragma once

#include "BancadaBanco.h"
#include "BancoBench.h"

#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>

// A save of the rules timed against the same writes made bare through the
// client wrapper: the bare side's own attachment, a monitor attachment that
// counts the transactions one save starts, and the company settings the
// rules read. Each round of a side puts the rows back, times the save alone,
// then digests what it left, so both sides must leave the same rows.
class TBancadaGravacao : public TBancadaBanco {
public:
    using TBancadaBanco::TBancadaBanco;

    struct TLado {
        std::function<void()> Preparar;  // before the clock: the rows put back
        std::function<void()> Gravar;    // timed
        std::function<QByteArray()> Deixado;
    };

    // After Preparar (the copy made and filled).
    void Abrir() {
        FBare = fb::Attachment::Open(BancoBench::Conexao(Banco()));
        FMonitor = fb::Attachment::Open(BancoBench::Conexao(Banco()));
        FConfig = std::make_unique<TConfigBench>();
    }
    fb::Attachment& Bare() { return *FBare; }

    // One save of each side with its transactions counted and printed
    // ("transactions started by one <Acao>"), then Rodadas rounds compared.
    bool Comparar(const char* Titulo, const char* Acao, const TLado& Nosso, const TLado& Nu, int Rodadas,
                  const char* Meta) {
        int nossas = 0, nuas = 0;
        Rodada(Nosso, &nossas);
        Rodada(Nu, &nuas);
        std::printf("transactions started by one %s: ours %d, bare %d (each commits once)\n", Acao, nossas, nuas);
        return Comparacao::Comparar(Titulo, {"ours", [&] { return Rodada(Nosso, nullptr); }},
                                    {"bare", [&] { return Rodada(Nu, nullptr); }}, Rodadas, Meta);
    }

private:
    // The next transaction number, read in a transaction of the monitor's
    // own (so a difference over a save counts it once too many).
    int ProximaTransacao() {
        auto tra = FMonitor->Start();
        auto st = FMonitor->Prepare(*tra, QStringLiteral("select mon$next_transaction from mon$database"));
        auto cur = st->Open(*tra);
        fb::Row l;
        cur->Fetch(l);
        const int n = l[0].toInt();
        tra->Commit();
        return n;
    }
    Comparacao::TRodada Rodada(const TLado& Lado, int* Transacoes) {
        Lado.Preparar();
        const int antes = ProximaTransacao();
        QElapsedTimer relogio;
        relogio.start();
        Lado.Gravar();
        const double segundos = Comparacao::Segundos(relogio);
        if (Transacoes) *Transacoes = ProximaTransacao() - antes - 1;
        return {segundos, Comparacao::Resumo(Lado.Deixado())};
    }

    std::unique_ptr<fb::Attachment> FBare, FMonitor;
    std::unique_ptr<TConfigBench> FConfig;  // made once the station's connection is open
};
