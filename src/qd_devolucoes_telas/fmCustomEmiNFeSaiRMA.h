// Unit fmCustomEmiNFeSaiRMA: the outbound NF-e of an RMA step (shipment to
// the manufacturer, delivery back to the customer). The number typed under
// "No. RMA" loads the RMA into the note (its recipient, remark and the one
// product at the sale's price); the note moves stock in sector 9 only and,
// once it is stored, moves the RMA one status forward in the same
// transaction: a note that fails leaves the RMA where it was.
#pragma once

#include <fmEmiNFeSaiOutras.h>
#include <uRMANotas.h>

class TfrmCustomEmiNFeSaiRMA : public TfrmEmiNFeSaiOutras {
    Q_OBJECT
public:
    explicit TfrmCustomEmiNFeSaiRMA(QWidget* Owner = nullptr);

protected:
    void AfterConstruction() override;
    QString ObterSQLTiposNota() override;
    // The note names its RMA.
    QString ObterSQLInsertNota() override;
    // An RMA named, the base's header checks, then the form's operations.
    void ValidarCabecalho() override;
    // Out of sector 9, with the form's history, without reservations.
    void BaixarEstoque(int NotaId) override;
    // The RMA steps forward, then the NF-e is emitted: both in the save's
    // transaction, the RMA first so that a refusal never follows an NF-e
    // already authorised.
    void ConcluirProcesso(int NotaId) override;
    void CarregarSetores() override;
    // The RMA search instead of the order search.
    void PesquisarPedido() override;
    // A number typed: the RMA of that number.
    void PedidoAlterado(TField& Campo) override;
    void cdsDadosNovaNota() override;

    // Run by every change of NUMERO and RMA_ID.
    virtual void CarregarRMA(TField* Campo) = 0;
    // The base's emission of the stored note.
    virtual void EmitirDocumento(int NotaId);

    virtual TNotaRMA NotaRMA() const = 0;
    // "NF REM. No: %s" or "NF SAI No: %s".
    virtual QString HistoricoEstoque() const = 0;
    // The TRMA step of the form.
    virtual void AvancarRMA(int RmaId, int NotaId) = 0;

    // The load both forms share: SqlRMA (bound by :id) reads the RMA, its
    // status and the recipient proposed (column "acodcliente").
    void CarregarRMADe(TField* Campo, const QString& SqlRMA);

private:
    // The box with the form's title, the focus to Foco, a silent stop.
    [[noreturn]] void Recusar(const QString& Mensagem, QWidget* Foco);
    void CarregarPorNumero(TField& Campo);
    void CarregarPorId(TField& Campo, const QString& SqlRMA);
    bool FCarregando = false;
};
