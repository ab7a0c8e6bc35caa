// Unit fmLanNotasServicosTomados: "Lançamento de Notas de Serviços Tomados",
// the service invoices the company took from its suppliers.
#pragma once

#include <fmCustomLanNotasServicos.h>

class TNotasServicosTomados;

class TfrmLanNotasServicosTomados : public TfrmCustomLanNotasServicos {
    Q_OBJECT
public:
    explicit TfrmLanNotasServicosTomados(QWidget* Owner = nullptr);

    // Opens the screen on the invoice of that number and supplier (the query
    // right on "LAN_NFS_TOMADO" needed); ERecNotFoundError when there is none.
    static TfrmLanNotasServicosTomados* Abrir(const QString& Documento, int Participante);

    TNotasServicosTomados& NotasTomados() const { return *FNotasTomados; }

    void PesquisarParticipante() override;
    void AtualizarParticipante() override;
    // Outside an insert only: a new row keeps the number typed.
    void LocalizarDocumento(qint64 Numero, const QVariant& Participante) override;

protected:
    void FormCreate() override;
    QString SqlParticipante() const override;

private:
    TNotasServicosTomados* FNotasTomados = nullptr;  // owned by the screen
};
