// Unit dmMapaProducao: the monthly production map (pcp_mapa_producao): the
// quantity planned per finished product and month of tab_ano_mes, read next
// to the quantity sold on sale notes, with the moving averages of the sales
// as a short-term forecast.
#pragma once

#include <dmConnection.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TMesMapaProducao {
    int Ano = 0;
    int Mes = 0;
    std::optional<double> QtdeProduzir;  // none planned
    std::optional<double> Qtd;           // none sold
    std::optional<double> MMS2, MMS3, MMS6;

    QString Rotulo() const { return QStringLiteral("%1/%2").arg(Mes).arg(Ano); }
};

// The months a period of the map shows and the first sale day it counts.
struct TPeriodoMapaProducao {
    int Primeiro = 1;  // how many months, the current one the newest
    QDate DtIni;
};

class TMapaProducao {
public:
    // The periods offered, in the order of their item numbers.
    static QStringList Periodos();
    static TPeriodoMapaProducao Periodo(int Item, const QDate& Hoje);
    // The planned quantity of the current company's product for the month,
    // inserted or replacing the one there, in Ctx's transaction (the caller
    // commits). EValidationError "A tabela de Ano e Mes não foi gerada"
    // without the month; the insert's or update's own message when it fails.
    static bool LancarProducaoMes(TDBContext Ctx, int Ano, int Mes, double Qtde, const QString& CodProduto);
    // The description of the current company's finished product;
    // EValidationError "Produto inválido" or "não é Produto Acabado".
    static QString ProdutoAcabado(const QString& CodProduto, TDBContext Ctx = TDBContext::Compartilhado());
    // The months of the period up to Hoje's, newest first, with the plan of
    // the product and its quantity sold on the company's sale notes
    // (emitted or transmitted) dated from the period's first day to the end
    // of Hoje. No averages yet.
    static QList<TMesMapaProducao> Consultar(const QString& CodProduto, int Item, const QDate& Hoje,
                                             TDBContext Ctx = TDBContext::Compartilhado());
    // The averages over 2, 3 and 6 months of the sales, each month's covering
    // itself and the months before it; the oldest months without a full
    // window stay empty. Sales count as whole numbers, a month without
    // sales as 0; averages to 2 decimals, halves to the even neighbour.
    static void CalcularMedias(QList<TMesMapaProducao>& Meses);
    // A month's sales as the averages and the chart count them.
    static double VendaInteira(const TMesMapaProducao& Mes);
};
