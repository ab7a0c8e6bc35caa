// Unit repCreditos: the store-credit reports. "MOVIMENTAÇÃO DE CRÉDITOS NO
// PERÍODO" lists the company's movements of a period by day (uses and
// refunds in red); "LISTAGEM DE CRÉDITOS" the holders with a balance and the
// totals of both balances. Each holder appears once whatever number of
// customer rows carry its CPF/CNPJ.
#pragma once

#include <Currency.h>
#include <repCustomListagem.h>
#include <repCustomListagemPeriodo.h>

#include <QStringList>

class TqrCreditos : public TqrCustomListagemPeriodo {
public:
    TqrCreditos();

    void Definir(TDateTime Inicio, TDateTime Fim, const QString& CpfCnpj, const QStringList& Codigos);
    static void Imprimir(TDateTime Inicio, TDateTime Fim, const QString& CpfCnpj, const QStringList& Codigos);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    QString FCpfCnpj;
    TQRLabel* qrlCliente{};
};

class TqrListagemCreditos : public TqrCustomListagem {
public:
    TqrListagemCreditos();

    void Definir(const QString& CpfCnpj);
    static void Imprimir(const QString& CpfCnpj);

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    ::Currency FSaldo, FRessarcivel;
};

// "999.999.999-99" for 11 digits, "99.999.999/9999-99" for 14, else as stored.
QString MascararCpfCnpj(const QString& Digitos);
