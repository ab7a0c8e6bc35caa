#include "uBalancete.h"

#include <DateUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>

#include <QHash>

#include <functional>

namespace uBalancete_impl {

struct TConta {
    TLinhaBalancete Linha;
    std::vector<int> Filhas;  // indexes, in code order
    bool Oculta = false;      // a customer's or supplier's account, or below one
    // Debits and credits of the account itself, before the period and in it.
    Currency DebitosAntes, CreditosAntes, Debitos, Creditos;
    // The same over its subtree, filled bottom-up.
    Currency TotDebitosAntes, TotCreditosAntes, TotDebitos, TotCreditos;
};

bool ContaDePessoa(const QString& Nome) {
    return Nome.startsWith(QLatin1String("C-")) || Nome.startsWith(QLatin1String("F-"));
}

// What the subtree moved, in the nature of the account: debits less
// credits for "D", the reverse otherwise.
Currency NaNatureza(const QString& Tipo, Currency Debitos, Currency Creditos) {
    return Tipo == QLatin1String("C") ? Creditos - Debitos : Debitos - Creditos;
}

}  // namespace uBalancete_impl

using namespace uBalancete_impl;

std::vector<TLinhaBalancete> TBalancete::Gerar(TDateTime DataIni, TDateTime DataFim, bool SomenteTotalizadores) {
    std::vector<TConta> contas;
    QHash<int, int> indice;
    {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select row_id, coalesce(conta_mae_id, 0), codigo, nome, classificacao, "
                                           "coalesce(tipo, 'D') from contas_contabeis order by codigo"));
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            TConta c;
            c.Linha.RowIDConta = q->Fields()[0].AsInteger();
            c.Linha.IDContaMae = q->Fields()[1].AsInteger();
            c.Linha.CodConta = q->Fields()[2].AsString();
            c.Linha.NomeConta = q->Fields()[3].AsString();
            c.Linha.ClassificacaoConta = q->Fields()[4].AsString().trimmed();
            c.Linha.TipoConta = q->Fields()[5].AsString().trimmed();
            indice.insert(c.Linha.RowIDConta, int(contas.size()));
            contas.push_back(std::move(c));
        }
    }
    std::vector<int> raizes;
    for (int i = 0; i < int(contas.size()); ++i) {
        const auto mae = indice.constFind(contas[size_t(i)].Linha.IDContaMae);
        if (mae == indice.constEnd())
            raizes.push_back(i);
        else
            contas[size_t(*mae)].Filhas.push_back(i);
    }
    // The ledger's entries of the company up to the end of the period, by
    // account and side; the balances' own dates (the entry's day).
    for (const char* lado : {"conta_deb_id", "conta_cred_id"}) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select %1, sum(iif(data < :dt_ini, valor, 0)), "
                                           "sum(iif(data >= :dt_ini, valor, 0)) from contas_contabeis_lanc "
                                           "where codempresa = :empresa and data <= :dt_fim and %1 is not null "
                                           "group by 1")
                                .arg(QLatin1String(lado)));
        q->ParamByName(QStringLiteral("dt_ini")).SetAsDate(DateOf(DataIni));
        q->ParamByName(QStringLiteral("dt_fim")).SetAsDate(DateOf(DataFim));
        q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().trimmed().toInt());
        q->Open();
        const bool debito = lado[6] == 'd';
        for (q->First(); !q->Eof(); q->Next()) {
            const auto i = indice.constFind(q->Fields()[0].AsInteger());
            if (i == indice.constEnd()) continue;
            TConta& c = contas[size_t(*i)];
            (debito ? c.DebitosAntes : c.CreditosAntes) = q->Fields()[1].AsCurrency();
            (debito ? c.Debitos : c.Creditos) = q->Fields()[2].AsCurrency();
        }
    }
    std::vector<TLinhaBalancete> linhas;
    std::function<void(int, int, bool)> visitar = [&](int I, int Nivel, bool Oculta) {
        TConta& c = contas[size_t(I)];
        c.Oculta = Oculta || ContaDePessoa(c.Linha.NomeConta);
        c.Linha.Nivel = Nivel;
        const size_t posicao = linhas.size();
        if (!c.Oculta) linhas.push_back({});
        c.TotDebitosAntes = c.DebitosAntes;
        c.TotCreditosAntes = c.CreditosAntes;
        c.TotDebitos = c.Debitos;
        c.TotCreditos = c.Creditos;
        for (int f : c.Filhas) {
            visitar(f, Nivel + 1, c.Oculta);
            const TConta& filha = contas[size_t(f)];
            c.TotDebitosAntes += filha.TotDebitosAntes;
            c.TotCreditosAntes += filha.TotCreditosAntes;
            c.TotDebitos += filha.TotDebitos;
            c.TotCreditos += filha.TotCreditos;
        }
        if (c.Oculta) return;
        TLinhaBalancete& l = c.Linha;
        const bool credora = l.TipoConta == QLatin1String("C");
        l.SaldoInicial = NaNatureza(l.TipoConta, c.TotDebitosAntes, c.TotCreditosAntes);
        l.VrTotalEntradas = credora ? c.TotCreditos : c.TotDebitos;
        l.VrTotalSaidas = credora ? c.TotDebitos : c.TotCreditos;
        l.SaldoFinal = l.SaldoInicial + l.VrTotalEntradas - l.VrTotalSaidas;
        linhas[posicao] = l;
    };
    for (int r : raizes) visitar(r, 0, false);
    if (SomenteTotalizadores)
        std::erase_if(linhas, [](const TLinhaBalancete& l) { return l.ClassificacaoConta != QLatin1String("S"); });
    return linhas;
}
