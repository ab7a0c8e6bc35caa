// Unit uFechamentoCaixa: what the register closing reports read: the
// statements of each section of a session's closing (split by payment form),
// the sessions of a station on a day or over a period, the analytic
// movement, and the text of the synthetic closing and of the period's general
// summary. Every statement takes the company (:acodempresa), since register
// and session numbers repeat between companies.
#pragma once

#include <Currency.h>
#include <SysUtils.h>

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The sections of the closing, in print order.
enum class TSecaoCaixa {
    Vendas,
    Pedidos,
    Recebimentos,
    Pagamentos,
    Suprimentos,
    Sangrias,
    Despesas,
    Adiantamentos,
    Ressarcimentos,
    CartoesPOS,
    ResumoFP
};
inline constexpr int QtdeSecoesCaixa = 11;

// One session's closing, or the same sections inside the period report
// (no PIX column, shorter receipts and payments, the payment-form code of
// the expenses, advances and refunds).
enum class TFormaFechamento { Sessao, Periodo };

// The money columns a payment-form section splits each line into.
struct TColunasFP {
    static constexpr std::array<const char*, 8> Campos{"VR_DINHEIRO", "VR_CHEQUE",       "VR_BOLETO", "VR_DUPLICATA",
                                                       "VR_CARTAO",   "VR_VALE_CREDITO", "VR_OUTROS", "VR_TOTAL"};
};

// The period's accumulators, filled line by line as the sections print.
struct TTotaisPeriodo {
    // Value column, the eight split columns and (sales, orders) the cancelled.
    std::array<Currency, 10> Vendas{}, Pedidos{};
    std::array<Currency, 9> Recebimentos{}, Pagamentos{};
    Currency Suprimentos, Sangrias;
    Currency Despesas, DespesasDinheiro, Adiantamentos, AdiantamentosDinheiro, Ressarcimentos, RessarcimentosDinheiro;
    void Zerar() { *this = TTotaisPeriodo(); }
};

// One row of an amount per payment form.
struct TValorFP {
    QString Codigo, Descricao;
    Currency Valor;
};

class TFechamentoCaixa {
public:
    // The session row (:caixa_id, :sessao_id, :acodempresa).
    static QString SqlSessao();
    // A section bound to the session (:caixa_id, :sessao_id, :acodempresa).
    static QString SqlSecao(TSecaoCaixa Secao, TFormaFechamento Forma);
    // The sessions of a period (:dt_ini, :dt_fin, :acodempresa and, when
    // ComEstacao, :caixa_id), by date and session.
    static QString SqlSessoesPeriodo(bool ComEstacao);
    // The amounts held per payment form over the period (:caixa_id, :dt_ini, :dt_fin, :acodempresa).
    static QString SqlResumoFPPeriodo();
    // The advances received over the period by payment form (same parameters).
    static QString SqlAdiantamentosPeriodo();
    // The analytic movement of a session (:caixa_id, :sessao_id, :acodempresa).
    static QString SqlMovimentoAnalitico();

    // The sessions with movements of the station on the day, in date and session order.
    static QList<int> SessoesDoDia(int Estacao, QDate Dia);

    // The synthetic closing's lines from the session summary tree.
    static QStringList LinhasSintetico(const QJsonObject& Resumo);
    // The period's general summary: the amounts per payment form (the cash
    // row reconciled with the accumulators), the sections' totals and the
    // advances per payment form.
    static QStringList LinhasTotalizadores(const TTotaisPeriodo& Totais, const QList<TValorFP>& ResumoFP,
                                           const QList<TValorFP>& AdiantamentosFP);

    // Order column: the trimmed type and the number's last ten digits.
    static QString TextoPedido(const QString& Tipo, const QString& Numero);
    // A money text that reads "0,00" prints as "-".
    static QString TracoSeZero(const QString& Valor) {
        return Valor == QLatin1String("0,00") ? QStringLiteral("-") : Valor;
    }
};
