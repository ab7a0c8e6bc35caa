// Unit fmEmiNFeSaiLicitacao: the public-tender notes, model 1 and NF-e. They
// take the lines of one or more orders without consuming them: no stock
// write-off, no seller required, the order neither marked invoiced nor kept
// on the note, and the instalments typed on the instalment frame are the
// note's own (notas_cheques).
#pragma once

#include "fmEmiNFeSaiVenda.h"

class TfrmLancarCheques;

template <class Base>
class TEmiSaiLicitacao : public Base {
public:
    explicit TEmiSaiLicitacao(QWidget* Owner);
    TfrmLancarCheques* frmLancarCheques{};

protected:
    void AfterConstruction() override;
    QString ObterSQLTiposNota() override;
    void BaixarEstoque(int) override {}
    // Several orders in one note: their discounts add up, the last one's header wins.
    void VerificarCarregamentoPedido() override {}
    void SelecionarPedido(int Numero) override;
    double ObterQuantidadeFaturar(double Qtde, double) override { return Qtde; }
    void CarregarVendedores(TPedidos&) override {}
    void ValidarVendedor() override {}
    void FaturarPedido() override {}
    // The note is stored without an order: the layer's conclusion does nothing.
    void DepoisCarregarPedido() override;
    // The sale screens' DAV search, then one over DAVs open or settled,
    // invoiced or not; each choice is loaded.
    void PesquisarPedidoDAV() override;
    void GravarTitulos(TClientDataSet& Titulos, int NotaId) override;
    void AtualizarTotais() override;
    void cdsDadosNovaNota() override;
};

class TfrmEmiNF1SaiLicitacao : public TEmiSaiLicitacao<TfrmEmiNF1SaiVenda> {
    Q_OBJECT
public:
    explicit TfrmEmiNF1SaiLicitacao(QWidget* Owner = nullptr);

protected:
    QString ObterTextoHistorico() override;
};

class TfrmEmiNFeSaiLicitacao : public TEmiSaiLicitacao<TfrmEmiNFeSaiVenda> {
    Q_OBJECT
public:
    explicit TfrmEmiNFeSaiLicitacao(QWidget* Owner = nullptr);
};
