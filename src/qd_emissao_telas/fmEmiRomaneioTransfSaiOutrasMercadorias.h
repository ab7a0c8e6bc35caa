// Unit fmEmiRomaneioTransfSaiOutrasMercadorias: goods other than the resale
// ones moved to another establishment on a packing slip (model "00") from a
// transfer order (DAT), out of the company's own sectors from 1000 on; the
// DAT is invoiced by the save and nothing is printed.
#pragma once

#include "fmEmiNF1TransfSai.h"

// Built on the model-1 transfer screen, whose transfer rules it shares
// whole, rather than beside it on the model-1 other-operation screen.
class TfrmEmiRomaneioTransfSaiOutrasMercadorias : public TfrmEmiNF1TransfSai {
    Q_OBJECT
public:
    explicit TfrmEmiRomaneioTransfSaiOutrasMercadorias(QWidget* Owner = nullptr);

protected:
    QString ObterEspecie() override { return QStringLiteral("R"); }
    QString ObterModelo() override { return QStringLiteral("00"); }
    QString ObterTextoHistorico() override;
    void cdsDadosNovaNota() override;
    bool RecusaPedidoModelo1() const override { return false; }
    // The DAT invoiced in the save.
    void ConcluirProcesso(int NotaId) override;
    // Every item out of the header's sector by its quantity, the DAT's
    // reservation taken.
    void BaixarEstoque(int NotaId) override;
    // The company's sectors from 1000 on, but 1002 and 1003.
    void CarregarSetores() override;
    void LembrarGNRE(const QString&) override {}
    // The base's conclusion, without printing.
    void DoProcessoConcluido(int NotaId) override;

private:
    IConsultaPtr FSetores;
    TDataSource DSSetores;
};
