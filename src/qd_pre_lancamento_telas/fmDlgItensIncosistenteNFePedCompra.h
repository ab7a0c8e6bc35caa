// Unit fmDlgItensIncosistenteNFePedCompra: the items of a purchase order
// that an inbound note received otherwise (quantity or unit value), shown
// when the note is saved so that the user decides whether the order is
// settled with its differences.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DBClient.h>

class QJsonObject;
class QLabel;
class TColumn;
class TDBGrid;

class TfrmDlgItensIncosistenteNFePedCompra : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgItensIncosistenteNFePedCompra(QWidget* Owner = nullptr);
    ~TfrmDlgItensIncosistenteNFePedCompra() override;

    // Dados holds the array "produtos" (texts acodproduto, areferencia,
    // adescricao, aunidade; numbers quant_ped, vr_unit_ped, quant_nf,
    // vr_unit_nf). True when the user answered "&Sim"; a missing object
    // raises, an empty list is only reported.
    static bool Exibir(const QJsonObject* Dados);

    // Title click: ascending on "idx_<field>", descending on the next click.
    static void OrdenarPorColuna(TColumn& Coluna, TDBGrid& Grade, TClientDataSet& Dados);

    TClientDataSet cdsDados;
    TDataSource dsDados;
    TDBGrid* dbgResultados{};

    // Appends the rows of Produtos; their count.
    int Carregar(const QJsonObject& Dados);

private:
    void CriarComponentes();
};
