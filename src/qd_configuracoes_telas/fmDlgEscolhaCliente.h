// Unit fmDlgEscolhaCliente: the choice of the customer personalisation (the
// company setting cod_cliente), reached only through a key sequence typed on
// the logon screen and released by a supervisor.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

class QComboBox;

class TfrmDlgEscolhaCliente : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    static constexpr int Personalizacoes = 42;  // entry 0 is the standard behaviour

    explicit TfrmDlgEscolhaCliente(QWidget* Owner = nullptr);

    // Opens on Indice (the list starts on the current setting); on Ok Indice
    // becomes the chosen entry and the result is true.
    static bool EscolherCliente(int& Indice);

    QComboBox* cboCliente{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
};

// The typed keys of the logon screen, matched against the fixed access
// sequence: letters and digits are kept, Esc empties, anything else is
// ignored. Digitar is true when the key completes the sequence (the kept keys
// are then emptied); only a sequence typed from an empty buffer matches.
class TSequenciaPersonalizacao {
public:
    bool Digitar(QChar Tecla);

private:
    QString FDigitado;
};

// A supervisor's release, then the chooser; on Ok the choice is stored and
// an audit entry names the old and new values and the supervisor. True when
// the setting was stored.
bool PersonalizarCliente();
