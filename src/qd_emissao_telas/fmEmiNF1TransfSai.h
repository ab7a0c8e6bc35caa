// Unit fmEmiNF1TransfSai: the model-1 note transferring goods to another
// establishment of the company, loaded from one transfer order (DAT) whose
// reserved stock it writes off. Unlike the NF-e and packing-slip transfers
// it leaves the DAT as it was.
#pragma once

#include "fmEmiNF1SaiOutras.h"

class TfrmEmiNF1TransfSai : public TfrmEmiNF1SaiOutras {
    Q_OBJECT
public:
    explicit TfrmEmiNF1TransfSai(QWidget* Owner = nullptr);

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
    // Whether a second order is refused with the model-1 text ("pedido")
    // rather than the DAT one.
    virtual bool RecusaPedidoModelo1() const { return true; }
};
