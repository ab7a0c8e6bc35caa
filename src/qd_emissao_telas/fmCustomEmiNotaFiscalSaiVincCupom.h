// Unit fmCustomEmiNotaFiscalSaiVincCupom: the note a customer asks for after
// buying with a consumer receipt (fiscal-printer coupon "37", CF-e SAT/MF-e
// "59", NFC-e "65") already stored in notas. The note copies the receipt's
// lines and shipping data, refers to the receipt, uses CFOP 5929 (6929 for
// another state), moves no stock (the receipt did) and records on the
// receipt's receivables that a note was issued for it.
#pragma once

#include "fmCustomEmiNotaFiscalSai.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCustomEmiNotaFiscalSaiVincCupom : public TfrmCustomEmiNotaFiscalSai {
    Q_OBJECT
public:
    // The receipt kinds of cboTipoPedido, in its order.
    enum { TipoCFe = 0, TipoNFCe = 1, TipoCF = 2 };

    // "Abrir": the receipt typed (number, station, series) into CUPOM_ID,
    // which loads it.
    void btnCarregarCupomClick();
    void cboTipoPedidoChange();

    QLineEdit* edtNumCupom{};
    QComboBox* cboNumCaixa{};
    QLabel* lblNumSerie{};
    QComboBox* cboNumeroSerieMFe{};
    QLineEdit* edtNumSerieNF{};
    QPushButton* btnCarregarCupom{};

protected:
    explicit TfrmCustomEmiNotaFiscalSaiVincCupom(QWidget* Owner = nullptr);
    void AfterConstruction() override;

    QString ObterSQLTiposNota() override;
    std::unique_ptr<TMotorFiscalNota> CriarMotor() override;
    QString ObterCFOPPadrao(bool ContribuinteICMS, const QVariant& TipoNota, const QString& UFDestino) override;
    void cdsDadosNovaNota() override;
    void Validar() override;
    void GravarTitulos(TClientDataSet& Titulos, int NotaId) override;
    void BaixarEstoque(int) override {}

    // Refuses a receipt a note was already issued for.
    void VerificarNotaDoCupom(int CupomId);
    // The receipt of CUPOM_ID copied into the note.
    void DoCupomDataChange();
    // The question when the note's total is not the receipt's.
    void ValidarTotalCupom();

private:
    void CriarComponentesCupom();
    void AUFAlterada();
    void ValidarCFOPItem(TField& Campo);
    // Lines come from the receipt: only user 0 inserts or deletes them by hand.
    void BloquearEdicaoLinhas();
};
