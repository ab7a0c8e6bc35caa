// Unit fmLanNotasServicosPrestados: "Lançamento de NF de Serviços
// Prestados", the service invoices the company provided to its customers.
#pragma once

#include "fmCustomLanNotasServicos.h"

class TNotasServicosPrestados;

class TfrmLanNotasServicosPrestados : public TfrmCustomLanNotasServicos {
    Q_OBJECT
public:
    explicit TfrmLanNotasServicosPrestados(QWidget* Owner = nullptr);

    // Opens the screen on the invoice of that number and customer (the
    // query right on "LAN_NFS_PREST" needed); ERecNotFoundError when there
    // is none.
    static TfrmLanNotasServicosPrestados* Exibir(const QString& Documento, int Participante);

    TNotasServicosPrestados& NotasPrestados() const { return *FNotasPrestados; }

    void PesquisarParticipante() override;
    void AtualizarParticipante() override;

protected:
    void FormCreate() override;
    QString SqlParticipante() const override;

private:
    TNotasServicosPrestados* FNotasPrestados = nullptr;  // owned by the screen
};
