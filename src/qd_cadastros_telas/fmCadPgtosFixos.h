// Unit fmCadPgtosFixos: "Cadastro de Pagamentos Fixos": the monthly payments
// to suppliers, with their payment priority.
#pragma once

#include "fmCadFixos.h"

#include <memory>

class TPgtosFixos;

class TfrmCadPgtosFixos : public TfrmCadFixos {
    Q_OBJECT
public:
    explicit TfrmCadPgtosFixos(QWidget* Owner = nullptr);
    ~TfrmCadPgtosFixos() override;

    QLabel* lblPrioridade{};
    TztDbValueCombobox* dvcbPrioridade{};

protected:
    void FormCreate() override;
    void PesquisarFixo() override;
    void PesquisarParticipante() override;
    void Gravar() override;
    void AntesExcluir() override;

private:
    void CriarComponentes();
    std::unique_ptr<TPgtosFixos> FPgtosFixos;
};
