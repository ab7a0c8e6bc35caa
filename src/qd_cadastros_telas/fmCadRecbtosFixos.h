// Unit fmCadRecbtosFixos: "Cadastro de Recebimentos Fixos": the customer's
// monthly receipts, with the collection agent of those charged by boleto.
#pragma once

#include "fmCadFixos.h"

#include <memory>

class TAgentesCobranca;
class TDBLookupComboBox;
class TRecbtosFixos;

class TfrmCadRecbtosFixos : public TfrmCadFixos {
    Q_OBJECT
public:
    explicit TfrmCadRecbtosFixos(QWidget* Owner = nullptr);
    ~TfrmCadRecbtosFixos() override;

    QLabel* lblAgenteCobranca{};
    TDBLookupComboBox* dlcbAgentesCobranca{};
    TDataSource dsAgentesCobranca;

protected:
    void FormCreate() override;
    void PesquisarFixo() override;
    void PesquisarParticipante() override;
    // Boleto: the agent, not the bank, says where the title is collected.
    void AtualizarCobranca() override;
    void Gravar() override;
    void AntesExcluir() override;

private:
    void CriarComponentes();
    std::unique_ptr<TRecbtosFixos> FRecbtosFixos;
    std::unique_ptr<TAgentesCobranca> FAgentes;
};
