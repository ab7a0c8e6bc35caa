// Unit fmDlgSelecCertificado: the user picks the A1 certificate (PFX file)
// that signs the notes, among those of a store that opened.
#pragma once

#include <NfeCoreCertificados.h>
#include <fmDlgOkCancelHelp.h>

#include <QList>

class QLabel;
class QTreeWidget;

class TfrmDlgSelecCertificado : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgSelecCertificado(QWidget* Owner = nullptr);

    // The picker of TCertificadosDigitais::Selecionar: false when cancelled;
    // otherwise Serial takes the chosen certificate's serial.
    static bool Escolher(const QList<TInfoCertificado>& Certificados, QString& Serial);

    // One row per certificate, in the given order; the first one still valid
    // comes selected.
    void CarregarCertificados(const QList<TInfoCertificado>& Certificados);
    // Empty when no row is selected.
    QString SerialEscolhido() const;

    QLabel* lblInstrucao{};
    QTreeWidget* lvCertificados{};

protected:
    void lvCertificadosSelecao();
    void lvCertificadosDuploClique();
};
