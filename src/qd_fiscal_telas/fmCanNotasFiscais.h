// Unit fmCanNotasFiscais: "Cancelamento de Notas Fiscais", the cancellation
// of a note recorded or issued without an electronic cancellation (packing
// lists, model 1, consumer notes, NF-e issued elsewhere). The note is found
// by direction, model, series, number and, for an inbound one, the
// supplier's CPF or CNPJ; on confirmation its stock, order, commissions and
// titles are undone and it is marked cancelled, all in one transaction.
#pragma once

#include <dmConsulta.h>
#include <fmToolBarForm.h>

class QComboBox;
class QLabel;
class TDBGrid;
class TztButton;
class TztEdit;

class TfrmCanNotasFiscais : public TfrmToolBarForm {
    Q_OBJECT
public:
    explicit TfrmCanNotasFiscais(QWidget* Owner = nullptr);
    ~TfrmCanNotasFiscais() override;

    // Tipo "E" or "S"; the note's query and its lines opened; false when no row.
    bool AbrirNota(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj, const QString& Serie,
                   const QString& Documento);
    // EValidationError "Esta nota já foi cancelada" for a cancelled note of that identity.
    void VerificarJaCancelada(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj,
                              const QString& Serie, const QString& Documento);
    // The warning about two or more regular notes of that identity.
    void AvisarDuplicados(const QString& Tipo, const QString& Modelo, const QString& CpfCnpj, const QString& Serie,
                          const QString& Documento);
    // The note's open titles cancelled and their sum given back to the
    // participant's account (Direcao 0 inbound, any other outbound), in Ctx.
    static void CancelarTitulos(int NotaId, int Direcao, TDBContext Ctx);

    void btnAbrirClick();
    void btnLimparClick();
    void btnConfirmarClick();
    void cboTipoChange();
    void cboModeloChange();

    QString Tipo() const;    // "E" or "S"
    QString Modelo() const;  // "00", "01", "02", "55"
    TDataSet& Nota() { return *qryNota->GetDataSet(); }
    TDataSet& Itens() { return *qryItens->GetDataSet(); }

    QComboBox* cboTipo{};
    QComboBox* cboModelo{};
    TztEdit* edtSerie{};
    TztEdit* edtDocumento{};
    TztEdit* edtCpfCnpj{};
    TztButton* btnAbrir{};
    TztButton* btnLimpar{};
    TztButton* btnConfirmar{};
    QLabel* lblNota{};
    TDBGrid* dbgItens{};

protected:
    void FormCreate() override;

private:
    void MostrarNota();
    QString Digitos() const;
    void MarcarCancelada(TDBContext Ctx);

    std::shared_ptr<TConsulta> qryNota;
    std::shared_ptr<TConsulta> qryItens;
    TDataSource dsItens;
};
