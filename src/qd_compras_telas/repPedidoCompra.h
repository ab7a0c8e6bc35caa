// Unit repPedidoCompra: the printed purchase order sent to the supplier: the
// order, the supplier and the carrier, the lines with their totals, the
// company's general purchase conditions and the payment conditions.
#pragma once

#include <Currency.h>
#include <repGenHeader.h>
#include <ztIBQuery.h>

#include <QJsonObject>
#include <QMap>
#include <QString>

class TqrPedidoCompra : public TqrGenHeader {
public:
    TqrPedidoCompra();
    ~TqrPedidoCompra() override;

    // Parametros holds the order id under "id". With GerarPdf the order is
    // written to ArquivoPdf (then opened when Visualizar); otherwise it is
    // previewed (Visualizar) or printed at once.
    static void Imprimir(const QJsonObject& Parametros, bool Visualizar, const QString& ArquivoPdf, bool GerarPdf);

    // Address parts present joined by ", " (street and number, district,
    // city - UF, postal code).
    static QString EnderecoFornecedor(const QString& Endereco, int Numero, const QString& Bairro,
                                      const QString& Cidade, const QString& UF, const QString& CEP);
    // 11 characters as a CPF, 14 as a CNPJ, any other length as stored.
    static QString FormatarDocumento(const QString& Numero);

    int PedidoId = 0;

protected:
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TztIBQuery qryItens;
    TQRBand* qrbPedido{};
    TQRSubDetail* qrbItens{};
    TQRBand* qrbResumo{};
    TQRBand* qrbCondicoesGerais{};
    TQRBand* qrbPagamento{};

private:
    void CriarComponentes();
    void PreencherPedido();
    void PreencherItem();
    void PreencherResumo();
    void Definir(const char* Nome, const QString& Valor);

    QMap<QString, TQRLabel*> FValores;
    ::Currency FBruto, FDesconto, FIpi;
};
