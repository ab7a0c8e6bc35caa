// Unit repApuracaoICMS: the registers of a period's ICMS and IPI
// (TqrApuracaoIPI in repApuracaoIPI): the entries and then the exits, one
// line per CFOP with the accounting value and the tax's base, tax, exempt or
// not taxed and other amounts, each block closed by its in-state,
// out-of-state, foreign and total sums. The period's cancelled notes are
// listed in their block as cancelled, with zero values, and summed nowhere.
#pragma once

#include <uApuracaoImpostos.h>

#include <repCustomListagemPeriodo.h>
#include <uAppCoreValores.h>

class TqrCustomApuracao : public TqrCustomListagemPeriodo {
public:
    // The sums of a block by region, reset after its footer prints.
    TValoresApuracao Totais[3];

protected:
    TqrCustomApuracao(TImpostoApuracao Imposto, const QString& Titulo, const QString& Fiscais);
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;
    static void Executar(TqrCustomApuracao& Relatorio, const IPeriodoPtr& Periodo);

    TQRGroup* qrgTipo{};
    TQRBand* qrbRodapeTipo{};

private:
    void ZerarTotais();
    TValoresApuracao LinhaAtual();
    bool Cancelada();

    TImpostoApuracao FImposto;
};

class TqrApuracaoICMS : public TqrCustomApuracao {
public:
    TqrApuracaoICMS();
    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);
};
