// Unit fmDlgStatus: the small window long operations show while they work,
// opened and closed with MostrarStatus and FecharStatus.
#pragma once

#include "fmDlgGeneric.h"

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class TztButton;
class TztLabel;

class TfrmDlgStatus : public TfrmDlgGeneric {
    Q_OBJECT
public:
    // The interrupt callback; Sender is the status dialog.
    using TInterromperEvent = std::function<void(QObject* Sender)>;

    explicit TfrmDlgStatus(QWidget* Owner = nullptr);

    // Both repaint at once: the caller usually keeps the main thread busy.
    void SetMensagem(const QString& Texto);
    void SetMaximo(int Valor);
    void SetPosicao(int Valor);

protected:
    void FormCreate() override;
    void btnCancelarClick();

    QFrame* Panel1{};
    TztLabel* ztLabel1{};
    QLabel* Label1{};
    QFrame* Bevel1{};
    QProgressBar* pbStatus{};
    TztButton* btnCancelar{};

private:
    friend TfrmDlgStatus* MostrarStatus(const QString& Mensagem, bool ExibirProgresso, int Maximo,
                                        TInterromperEvent AoInterromper);
    TInterromperEvent FAoInterromper;
};

// Creates and shows a status dialog; the caller closes it with FecharStatus
// (in a finally step). Maximo applies only with AoInterromper; otherwise the
// bar keeps 100 until SetMaximo.
TfrmDlgStatus* MostrarStatus(const QString& Mensagem, bool ExibirProgresso = false, int Maximo = 100,
                             TfrmDlgStatus::TInterromperEvent AoInterromper = {});
// Hides and frees Dialog; null is accepted. The caller's pointer is not cleared.
void FecharStatus(TfrmDlgStatus* Dialog);
// The one status window of a blocking operation, with the hourglass: a text
// opens it or changes its message, an empty text closes it and puts the
// cursor back. The shape of the lower libraries' status hooks.
void AvisarStatus(const QString& Mensagem);
