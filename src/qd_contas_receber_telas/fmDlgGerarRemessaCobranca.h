// Unit fmDlgGerarRemessaCobranca: the remittance of the boleto titles the
// console marked: the titles in a grid, the collection agent of the current
// company, the batch number and the layout; "Gerar" writes the CNAB file into
// the agent's folder, never over an existing file, and in one transaction marks
// each title sent with that file and advances the agent's last batch.
#pragma once

#include "uRemessaCobranca.h"

#include <fmDlgOkCancelHelp.h>

#include <DBClient.h>

#include <QList>
#include <QString>

class IBundle;
class QComboBox;
class TDBGrid;
class TztEdit;
class TztButton;

class TfrmDlgGerarRemessaCobranca : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgGerarRemessaCobranca(QWidget* Owner = nullptr);
    ~TfrmDlgGerarRemessaCobranca() override;

    // Checks one title of the console (the bundle's keys as the grid's
    // columns name them) and appends it; uAppCore::EValidationError names
    // what is wrong and nothing is appended.
    void AdicionarTituloRemessa(IBundle& Dados);

    // "Gerar": the file of every title in the grid, told to the user;
    // returns its full name. The dialog stays open and "Nº Lote" moves on.
    // A title already sent (by an earlier "Gerar" too) is asked about first;
    // "Não" writes nothing and returns "".
    QString btnOkClick();
    // The agent chosen (0 with none) and choosing one by its code.
    int AgenteEscolhido() const;
    void EscolherAgente(int Codigo);
    const QList<TTituloRemessa>& Titulos() const { return FTitulos; }
    TRemessaCobranca& Remessa() { return FRemessa; }

    TClientDataSet cdsTitulos;
    TDataSource dsTitulos;

    TDBGrid* grdTitulos{};
    QComboBox* cboAgente{};
    TztEdit* edtNumLote{};
    QComboBox* cboLayout{};
    TztButton* btnGerar{};   // the base's Ok
    TztButton* btnFechar{};  // the base's Cancela

private:
    void CriarComponentes();
    void CriarCamposTitulos();
    void AgenteMudou();

    TRemessaCobranca FRemessa;
    QList<TTituloRemessa> FTitulos;
    QList<TRemessaCobranca::TAgente> FAgentes;
};
