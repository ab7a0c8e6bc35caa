// Unit fmDlgConStatusNFe: asks SEFAZ for the situation of an NF-e or NFC-e
// by access key, shows the answer as lines of text and, for an NF-e, opens
// its cancellation with the protocol of the answer. Writes nothing.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QString>

#include <functional>

class INFeControlador;
class INFeControladorBase;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class TztButton;
class TztEdit;

// The queries of the controllers the settings create (situation, registry):
// uAppCore::EValidationError when the configured controller has none.
INFeControladorBase& ControladorConsultas(INFeControlador& Controlador);

class TfrmDlgConStatusNFe : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgConStatusNFe(QWidget* Owner = nullptr);

    // Modal, from the main menu.
    static void Executar();
    // Not modal, with Chave in the key field; freed when closed (the
    // console and the note queries).
    static void Exibir(const QString& Chave);
    void SetChaveAcesso(const QString& Chave);
    // The protocol of the last answer of an authorised (100, 150), cancelled
    // (101, 151) or denied (110) document; empty after any other answer.
    QString ProtocoloAutorizacao() const { return FProtocoloAutorizacao; }

    // The cancel dialog of the outbound cancellation service, owned by Dono,
    // filled with the key and the protocol and shown without waiting. Set by
    // the hub where the cancellation is built.
    using TAbrirCancelamento = std::function<void(QWidget* Dono, const QString& Chave, const QString& Protocolo)>;
    static TAbrirCancelamento& AbrirCancelamento();

    void btnConsultarClick();
    void btnCancelarNFeClick();
    // F2 in the key field: the key generator, with the issuer fields for
    // user 0 only.
    void GerarChave();

    TztEdit* edtChaveAcesso{};
    QPlainTextEdit* memResposta{};
    QGroupBox* grpConfiguracoes{};
    QLabel* lblAmbiente{};
    QLabel* lblUFSefaz{};
    QLabel* lblPastaSchemas{};
    QLabel* lblNumSerieCert{};
    TztButton* btnConsultar{};
    TztButton* btnCancelarNFe{};

protected:
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void MostrarConfiguracoes(bool NFCe);

    QString FProtocoloAutorizacao;
};
