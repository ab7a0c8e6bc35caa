// Unit fmDlgCancNFe: the dialog "Cancelamento NF-e", which takes access key,
// authorisation protocol and justification and runs the cancellation
// service it was given; after each local cancellation it unlinks the note
// from the warranty authorisations in the cancellation's transaction.
#pragma once

#include "uServicosNFe.h"

#include <fmDlgGeneric.h>

#include <memory>

class QGroupBox;
class QLabel;
class TztButton;
class TztEdit;

class TfrmDlgCancNFe : public TfrmDlgGeneric {
    Q_OBJECT
public:
    TfrmDlgCancNFe(QWidget* Owner, TClasseServCancelamNFe ClasseServico);
    ~TfrmDlgCancNFe() override;

    // The dialog with the outbound service, filled, shown modally.
    static void Executar(const QString& ChaveAcesso, const QString& Protocolo);

    void btnNumProtClick();
    void btnSolicitarCancClick();
    void AoCancelarNota(TServCancelamNFe& Sender, int NotaId);

    TServCancelamNFe& Servico() { return *FServico; }

    QGroupBox* grpConfiguracoes{};
    QLabel* lblAmbiente{};
    QLabel* lblPastaSchemas{};
    QLabel* lblUFSefaz{};
    QLabel* lblNumSerieCert{};
    TztEdit* edtChaveAcesso{};
    TztEdit* edtProtocolo{};
    TztEdit* edtJustificativa{};
    TztButton* btnNumProt{};
    TztButton* btnSolicitarCanc{};
    TztButton* btnFechar{};

protected:
    void FormCreate() override;

private:
    void Limpar();
    std::unique_ptr<TServCancelamNFe> FServico;
};
