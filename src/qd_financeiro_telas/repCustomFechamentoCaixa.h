// Unit repCustomFechamentoCaixa: the landscape page of the register closing
// reports and the eleven sections they print under each session row: sales,
// orders, receipts, payments, supplies, withdrawals, expenses, advances,
// refunds, card operations on POS terminals and the amounts held per payment
// form. Each section's footer sums the session's lines.
#pragma once

#include <repGenHeader.h>
#include <uFechamentoCaixa.h>

#include <IBQuery.h>

#include <memory>
#include <vector>

class TQRBand;
class TQRLabel;

class TqrCustomFechamentoCaixa : public TqrGenHeader {
public:
    explicit TqrCustomFechamentoCaixa(TFormaFechamento Forma);
    ~TqrCustomFechamentoCaixa() override;

    bool ExibirDetalhes() const { return FExibirDetalhes; }
    void SetExibirDetalhes(bool Valor) { FExibirDetalhes = Valor; }
    TIBQuery& Consulta(TSecaoCaixa Secao);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    // Each section line as it prints, for a report that totals the period.
    virtual void LinhaImpressa(TSecaoCaixa Secao, TDataSet& Linha) {
        (void)Secao;
        (void)Linha;
    }

    TQRBand* qrbDetail{};  // the session row
    TQRBand* qrbSummary{};

private:
    struct TSecao;
    void MontarSecoes();
    void MontarSecao(TSecao& S);
    // Every section bound to the session row qryDados stands on, its sums cleared.
    void VincularSecoes();

    TFormaFechamento FForma;
    bool FExibirDetalhes = false;
    std::vector<std::unique_ptr<TSecao>> FSecoes;
};
