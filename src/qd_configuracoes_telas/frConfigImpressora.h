// Unit frConfigImpressora: the frame that shows one printed document's
// printer settings, used by the printer-settings dialog.
#pragma once

#include <Forms.h>

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TztEdit;

class TfmeConfigImpressora : public TFrame {
    Q_OBJECT
public:
    using TAlteradoEvent = std::function<void(TfmeConfigImpressora* Sender)>;

    explicit TfmeConfigImpressora(QWidget* Owner = nullptr);

    // Empty texts when nothing is selected.
    QString GetImpressora() const;
    int GetModelo() const;           // the model list's item index
    int GetTipoComunicacao() const;  // 0 Serial checked, else 1
    QString GetPorta() const;
    QString GetVelocidade() const;
    int GetQtdeLinhasAvancar() const;
    int GetQtdeVias() const;
    bool GetAtivarGuilhotina() const;
    bool GetPreVisualizar() const;

    // A printer that is not listed (or an empty name) selects none, so a
    // purpose never shows, nor saves, the printer of the one shown before.
    void SetImpressora(const QString& Valor);
    void SetModelo(int Valor);           // then the model-change handler
    void SetTipoComunicacao(int Valor);  // neither button for a value other than 0 or 1
    void SetPorta(const QString& Valor);
    void SetVelocidade(const QString& Valor);
    void SetQtdeLinhasAvancar(int Valor);
    void SetQtdeVias(int Valor);
    void SetAtivarGuilhotina(bool Valor);
    void SetPreVisualizar(bool Valor);

    void Limpar();
    void ModoSomenteSpooler();
    void ModoCompleto();
    void SetOnAlterado(TAlteradoEvent Evento) { FOnAlterado = std::move(Evento); }
    void Notificar();

    // Notifications on; false while the frame changes its own controls.
    bool Ativo = false;

    // The model-change handler (also run by SetModelo and the modes).
    void cboModeloImpressoraChange();
    void cboPortaSerialChange();
    void radSerialClick();

    QLabel* lblModeloImpressora{};
    QComboBox* cboModeloImpressora{};
    QGroupBox* grpTipoComunicacao{};
    QRadioButton* radSerial{};
    QRadioButton* radSpooler{};
    QLabel* lblPortaImpressora{};
    QComboBox* cboPortaSerial{};
    QLabel* lblBitsPorSegundoImpressora{};
    QComboBox* cboBaudRateImpressora{};
    QLabel* lblImpPadrao{};
    QComboBox* cboImpPadrao{};
    QLabel* lblQtdeLinhasAvancar{};
    TztEdit* edtQtdeLinhasAvancar{};
    QCheckBox* chkAtivarGuilhotina{};
    QCheckBox* chkPreVisualizar{};
    QLabel* lblQtdeVias{};
    TztEdit* edtQtdeVias{};

private:
    void CriarComponentes();
    // What the frame does once its controls exist: the printers of the
    // station, three lines, the guillotine on, the complete mode.
    void Loaded();

    TAlteradoEvent FOnAlterado;
};
