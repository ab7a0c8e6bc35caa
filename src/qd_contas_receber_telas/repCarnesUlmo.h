// Unit repCarnesUlmo: the default carnê model, a text report of two columns:
// each coupon the customer's part beside the company's, 13 lines a coupon,
// four coupons (52 lines) to a page.
#pragma once

#include <repCustomRelatorioTextual.h>

#include <QJsonObject>

class TqrCarnesUlmo : public TqrCustomRelatorioTextual {
public:
    TqrCarnesUlmo();

    QJsonObject Dados;
    int TamanhoGrande = 10;
    int TamanhoNormal = 8;

    // The coupons' lines, 13 for each.
    static QStringList MontarLinhas(const QJsonObject& Dados);

    // On the carnê printer: the PDF NomeArquivo (opened when Visualizar) with
    // GerarArquivo, else the preview (Visualizar) or the print.
    static void Imprimir(const QJsonObject& Dados, bool Visualizar, const QString& NomeArquivo, bool GerarArquivo);

protected:
    void GerarLinhas() override;

private:
    int FLinhasNaPagina = 0;
};
