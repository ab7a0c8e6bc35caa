// Unit fmEmiNFeTransfSai: the NF-e transferring goods to another
// establishment of the company from one transfer order (DAT), which the
// save invoices before the emission.
#pragma once

#include "fmEmiNFeSaiOutras.h"

class TfrmEmiNFeTransfSai : public TfrmEmiNFeSaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNFeTransfSai(QWidget* Owner = nullptr);

protected:
    QString ObterSQLTiposNota() override;
    QString ObterTextoHistorico() override;
    // One DAT a note; then the base's loading.
    void PedidoAlterado(TField& Campo) override;
    // Outbound transfer CFOPs only.
    void ValidarCFOPItemUF(const QString& CFOP) override;
    void PesquisarPedido() override { PesquisarPedidoTransferencia(); }
    bool LocalizarPedido(int Numero, int TipoIndice, TPedidos& Pedidos) override;
    // The order stays on the note.
    void DesvincularPedido() override {}
    bool BaixarReservados() override;
    QString ObterTipoPedido() override { return QStringLiteral("T"); }
    // The DAT invoiced, then the NF-e emitted.
    void ConcluirProcesso(int NotaId) override;
};
