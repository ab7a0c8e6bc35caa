// Unit fmEmiRomaneioSaiOutras: the packing slips (romaneio, model "00"), the
// untaxed outbound documents issued from an order through the sale layer
// with their own numbering and none of the fiscal checks on CFOP,
// participant and address. The goods slip takes the next packing-slip
// number; the services slip takes a number the user types, invoices only
// the services of a service order and posts no stock.
#pragma once

#include "fmCustomEmiNotaFiscalSaiVenda.h"

class TfrmEmiRomaneioSaiOutras : public TfrmCustomEmiNotaFiscalSaiVenda {
    Q_OBJECT
public:
    explicit TfrmEmiRomaneioSaiOutras(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("R"); }
    QString ObterModelo() override { return QStringLiteral("00"); }
    QString ObterStatusInicial() override { return QStringLiteral("E"); }
    QString ObterSerie() override { return QStringLiteral("1"); }
    QString ObterNumeroDocumento() override;
    QString ObterTextoHistorico() override;
    std::unique_ptr<TMotorFiscalNota> CriarMotor() override;
    bool LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) override;
    void PesquisarPedido() override;
    bool PermiteServicos() override { return true; }
    // No CFOP, participant or address check: only the seller is required.
    void ValidarCabecalho() override;
    void ValidarCFOPItemUF(const QString&) override {}
    void LembrarGNRE(const QString&) override {}
};

class TfrmEmiRomaneioSaiOutrasServicos : public TfrmEmiRomaneioSaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiRomaneioSaiOutrasServicos(QWidget* Owner = nullptr);

    // "Erro: Já existe um romaneio cadastrado com o mesmo número" when a
    // service packing slip has the typed number already; 0 is not checked.
    void ValidarNumeroRomaneio();

protected:
    void AfterConstruction() override;
    QString ObterEspecie() override { return QStringLiteral("S"); }
    QString ObterNumeroDocumento() override;
    QString ObterTextoHistorico() override;
    std::unique_ptr<TMotorFiscalNota> CriarMotor() override;
    bool LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) override;
    void PesquisarPedido() override;
    bool PermiteMercadorias() override { return false; }
    void SelecionarPedido(int Numero) override;
    void Validar() override;
    void CalcularCamposNota() override;
    // Only the order's services are marked invoiced, under its lock.
    void FaturarPedido() override;
    void BaixarEstoque(int) override {}
    bool EhOrdemServicoServicos() const;

private:
    void NovoItemServico(TDataSet& Itens);
    void ValidarTipoProduto(TField& Campo);
};
