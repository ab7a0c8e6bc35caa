// Unit fmDlgEscolheDestinoComprovanteCreditoDev: where the voucher of a saved
// return goes (receipt printer or PDF, and e-mail), and the voucher step the
// return's form calls once the return is saved.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

class QCheckBox;
class TztEdit;

// The receipt printer and the PDF exclude each other (both may be clear);
// both start from the station's last choice under Prefixo (".ImpressoraTermica",
// ".PDF", the PDF by default) and are written back there by GravarDestinos.
void LigarDestinosComprovante(QWidget* Dono, QCheckBox* Termica, QCheckBox* Pdf, const QString& Prefixo);
void GravarDestinosComprovante(const QCheckBox* Termica, const QCheckBox* Pdf, const QString& Prefixo);

class TfrmDlgEscolheDestinoComprovanteCreditoDev : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgEscolheDestinoComprovanteCreditoDev(QWidget* Owner = nullptr);
    ~TfrmDlgEscolheDestinoComprovanteCreditoDev() override;

    // True when confirmed, the four values updated; false on cancel, untouched.
    static bool Executar(bool& Termica, bool& PDF, QString& Email, bool& EnviarEmail);
    // The voucher of a saved return: the dialog, then the voucher stored,
    // printed, written and mailed as chosen; the PDF is opened when asked for.
    // ImprimirSaldo and MascararCpfCnpj: the return screen's voucher choices,
    // in print, PDF and e-mail alike.
    static void ImprimirComprovante(int DevolucaoId, bool ImprimirSaldo, bool MascararCpfCnpj);

    void Confirmar();

    QCheckBox* chkImpressoraTermica{};
    QCheckBox* chkImprimirPDF{};
    QCheckBox* chkEnviarEmail{};
    TztEdit* edtEmail{};
};
