// Unit repFichaProduto: the card of one product on one A4 page: its registry
// data, purchase cost formation and sale parameters, photo, stock per sector,
// and its last twelve purchases and sales with average price and quantity.
#pragma once

#include <repGenHeader.h>

#include <IBQuery.h>

#include <QString>

class TqrFichaProduto : public TqrGenHeader {
public:
    TqrFichaProduto();
    ~TqrFichaProduto() override;

    // Previews the card of CodProduto of the current company.
    static void Imprimir(const QString& CodProduto);

    QString CodProduto;

protected:
    void AbrirDados() override;

    TIBQuery qryEstoque;
    TIBQuery qryHistorico;

    TQRBand* qrbDetail{};
    TQRMemo* memEstoque{};
    TQRBand* qrbHistorico{};  // the detail's children: title, then the two boxes
    TQRBand* qrbHistoricos{};
    TQRMemo* memCompras{};
    TQRMemo* memVendas{};
    TQRLabel* qrlPrecoMedioCompra{};
    TQRLabel* qrlQtdeMediaCompra{};
    TQRLabel* qrlPrecoMedioVenda{};
    TQRLabel* qrlQtdeMediaVenda{};

private:
    void CriarComponentes();
    void CriarDadosCadastrais();
    void CriarCustos();
    void CriarHistoricos();
    void CarregarEstoque();
    // Heading, one line per row and the two averages of one history.
    void CarregarHistorico(const QStringList& Sql, const QString& Data, const QString& Participante,
                           const QString& TituloParticipante, TQRMemo* Memo, TQRLabel* PrecoMedio,
                           TQRLabel* QtdeMedia, const QString& RotuloQtde);
};
