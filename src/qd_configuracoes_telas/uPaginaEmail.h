// Page "tbsEmail" of the system settings dialog: the three SMTP accounts of
// the company (general, NF-e, boleto), each with a test send.
#pragma once

#include "uPaginaConfiguracoes.h"

#include <functional>

class QComboBox;
class TEmailAccount;
class TztButton;
class TztCheckBox;
class TztEdit;
struct TSMTPData;

// What the test buttons open: the send-e-mail dialog (TfrmDlgEnviarEmail::
// Exibir), where the user completes the recipient and sends; tests replace it.
using TExibirEnvioEmailFunc = std::function<void(const TSMTPData& Dados)>;
extern TExibirEnvioEmailFunc ExibirEnvioEmail;

class TPaginaEmail : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaEmail(TfrmDlgConfiguracoes& Dialogo);
    void Carregar() override;
    // Writes the three accounts (the dialog applies them first, on their own).
    void GravarEmpresa() override;

    // One group's controls; X in the names is Geral, NFe or Boleto.
    struct TGrupo {
        TztEdit* edtNomeAmigavel{};
        TztEdit* edtServidorSMTP{};
        TztEdit* edtPortaSMTP{};
        TztEdit* edtContaEmail{};
        TztEdit* edtUsuarioEmail{};
        TztEdit* edtSenhaEmail{};
        QComboBox* cboTipoCriptografia{};
        TztCheckBox* chkRequerAutenticacao{};
        TztButton* btnTestarEnvioEmail{};
    };
    // 0 general, 1 NF-e, 2 boleto.
    TGrupo Grupos[3];

    // The account Conta (0 general, 1 NF-e, 2 boleto) as typed on the page,
    // not as stored.
    TSMTPData ObterDadosSMTP(int Conta) const;
    void TestarEnvio(int Conta);

private:
    static TEmailAccount& Conta(int Tipo);
};
