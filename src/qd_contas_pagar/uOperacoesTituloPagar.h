// Unit uOperacoesTituloPagar: the money of one payable's settle,
// cancellation and reversal. A reversal gives the supplier's account back
// exactly what the settlement or the cancellation took from it, so that its
// balance stays what the company owes.
#pragma once

#include <dmContas.h>
#include <uOperacoesTitulo.h>

#include <memory>

class TContas;

// The financial account linked to the supplier, in Sessao's transaction;
// null when the supplier has none (every step on it is then skipped).
std::unique_ptr<TContas> ContaDoFornecedor(IConnectionSession& Sessao, const QVariant& Fornecedor,
                                           const QString& Direito);

class TOperacoesTituloPagar : public TOperacoesTitulo {
public:
    using TOperacoesTitulo::TOperacoesTitulo;
    QString ChaveLancamento() const override { return QStringLiteral("CADPAGAMENTOS"); }
    QString ChaveBaixa() const override { return QStringLiteral("BAIXAPAGAMENTOS"); }
    QString ChaveCorrecao() const override { return QStringLiteral("ALTERAR_CP"); }

protected:
    // The supplier's account and the paying account give the settled part,
    // the paying one interest and fine too and takes discount and abatement
    // back; a partial payment leaves a remainder.
    void Baixar() override;
    // The supplier's account gives the face value; refused on a title an
    // expense wrote.
    void Cancelar() override;
    void Estornar() override;
    // A title an expense wrote is corrected through the expense.
    void RecusarCorrecao() const override;
    QString ColunaTitular() const override { return QStringLiteral("FORNECEDOR_ID"); }
    std::unique_ptr<TContas> ContaDoTitular(const QVariant& Titular) const override {
        return ContaDoFornecedor(*FSessao, Titular, FDireito);
    }

private:
    // "* " before a description when the title moves no financial account.
    QString Descricao(const QString& Texto) const;
    void GerarTituloRestante(Currency Restante);
};
