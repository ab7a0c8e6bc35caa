// Unit repInadimplencia: the printed reports on the current company's
// overdue receivables: the titles overdue today customer by customer with
// their interest and fine (TqrInadimplencia), the part of each month's
// titles not received (TqrInadimplenciaAnual), the open overdue titles in
// the nine age bands with their provision (TqrPerfilRiscoCredito), and the
// debtors by the band of their oldest title, in red those sold to while in
// arrears (TqrListagemDevedores).
#pragma once

#include <Currency.h>
#include <repCustomListagem.h>
#include <uAppCoreValores.h>

#include <vector>

class TqrInadimplencia : public TqrCustomListagem {
public:
    TqrInadimplencia();

    // Vendedor and Cliente Null for every seller and customer.
    static void Executar(const QVariant& Vendedor, const QVariant& Cliente);

    QVariant Vendedor, Cliente;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    struct TSomas {
        Currency Nominal, Encargos, Total;
    };
    int FDias = 0;
    Currency FEncargos, FAberto;
    TSomas FCliente, FGeral;
};

class TqrInadimplenciaAnual : public TqrGenHeader {
public:
    TqrInadimplenciaAnual();

    static void Executar(IPeriodoPtr Periodo, const QVariant& Parametros);

    TDateTime DataIni, DataFin;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

private:
    struct TSomas {
        Currency AReceber, NaoRecebido;
    };
    QString FMes;  // the month of the row last read, for its footer
    TSomas FDoMes, FGeral;
};

class TqrPerfilRiscoCredito : public TqrCustomListagem {
public:
    TqrPerfilRiscoCredito();
    static void Visualizar();

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    Currency FProvisao, FValor, FTotalProvisao;
};

class TqrListagemDevedores : public TqrCustomListagem {
public:
    TqrListagemDevedores();
    static void Visualizar();

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;
    void qrbDetailBeforePrint(TQRBand& Sender, bool& PrintBand) override;

private:
    std::vector<TQRCustomLabel*> FCelulas;
    Currency FFaixa, FTotal;
};
