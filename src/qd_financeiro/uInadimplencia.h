// Unit uInadimplencia: the overdue receivables of the current company as the
// delinquency reports read them: the open titles overdue today by customer,
// the titles that fell due month by month with the part not received, the
// open overdue titles in the nine age bands with their provision, and the
// debtors by the band of their oldest overdue title. "Today" is the
// program's date, the one the interest of a late title counts from, so the
// days a report prints and the band it puts a title in agree.
#pragma once

#include <Currency.h>
#include <System.h>
#include <uListagemTitulos.h>

#include <QString>
#include <QVariant>

#include <span>

class TDataSet;

// An age band of overdue titles: the days past due it ends at (the last has
// no end), the text of its day range and the share of the open value kept
// as a provision.
struct TFaixaRisco {
    const char* Codigo;
    int AteDias;  // inclusive; the last band's is never reached
    const char* Dias;
    double Provisao;  // percent
};

struct TInadimplencia {
    // AA (up to 5 days) to H (more than 180), in order.
    static std::span<const TFaixaRisco> Faixas();
    // The band of a title Dias days past due (0 or fewer: AA).
    static const TFaixaRisco& FaixaDoAtraso(int Dias);
    // The statement's "case" giving the band code of the day count Dias.
    static QString ExpressaoFaixa(const QString& Dias);
    // The provision Percentual % of Valor, to the cent.
    static Currency Provisao(Currency Valor, double Percentual);

    // The open titles due before today, by customer name then issue date;
    // Vendedor and Cliente Null for every seller and customer. A title
    // whose sale has no seller is left out once a seller is chosen.
    static TConsultaTitulos PorCliente(const QVariant& Vendedor, const QVariant& Cliente);
    // The titles due in the period and before today, cancelled ones left
    // out, by year and month of their due date (columns ANO and MES).
    static TConsultaTitulos Mensal(TDateTime DataIni, TDateTime DataFin);
    // The nine bands in order, each with its count (QTD), face value (VALOR)
    // and provision percent (PERC_PROV) of the open titles past their
    // original due date; type "T" titles never count.
    static TConsultaTitulos PerfilRisco();
    // One row per customer with open titles past their working-day due date
    // (type "T" left out): the oldest one's days (DIAS_ATRASO), the face
    // value overdue (VALOR), the band (PERFIL_RISCO), the day of the last
    // invoiced sale (DT_ULT_COMPRA) and the days since (DIAS_ULT_COMPRA),
    // both Null when none; by days late, then name.
    static TConsultaTitulos Devedores();

    // What one row of the monthly query owed (face value, interest and fine
    // as the receivables service works them out, less discount and rebate)
    // and what of it was not received (never below zero).
    static void ValoresDoTitulo(TDataSet& Titulo, Currency& AReceber, Currency& NaoRecebido);
    // "12,50%"; "-" when nothing was receivable, since no rate is defined.
    static QString Taxa(Currency AReceber, Currency NaoRecebido);
    // "JAN.2026" … "DEZ.2026".
    static QString RotuloMes(int Mes, int Ano);
    // A CNPJ (14 digits) or CPF (11) with its punctuation; anything else as
    // stored.
    static QString CpfCnpj(const QString& Numero);
    // Whether the customer bought after the oldest overdue title fell due.
    static bool VendeuEmAtraso(const QVariant& DiasUltimaCompra, int DiasAtraso);
};
