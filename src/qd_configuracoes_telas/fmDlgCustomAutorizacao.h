// Unit fmDlgCustomAutorizacao: the base of the dialogs where another person
// releases an operation by typing an operator code and password; it accepts
// only an active user of the company whose own rights grant the required one.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <QString>

#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class TUsuarios;
class TztEdit;

class TfrmDlgCustomAutorizacao : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgCustomAutorizacao(QWidget* Owner = nullptr);
    ~TfrmDlgCustomAutorizacao() override;

    // Wrong passwords allowed before the dialog gives up (as the logon does).
    static constexpr int MaxTentativas() { return 3; }

    // Key of the permission catalogue the authoriser must be allowed to access.
    void SetPermissao(const QString& Chave, const QString& Descricao);
    // A blank text hides the message panel (the dialog gets shorter).
    void SetMensagem(const QString& Texto);
    int CodigoUsuario() const;
    QString NomeUsuario() const;

    void edtCodigoExit();
    void edtSenhaEnter();
    void edtSenhaExit();
    void btnOkClick();

protected:
    QFrame* pnlTopo{};
    QLabel* lblTopo{};
    QFrame* pnlMsg{};
    QLabel* lblMsg{};
    QLabel* lblPermissaoNecessaria{};
    TztEdit* edtPermissaoNecessaria{};
    QLabel* lblNota{};
    QGroupBox* grpCredenciais{};
    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TztEdit* edtNomeUsuario{};
    QLabel* lblSenha{};
    TztEdit* edtSenha{};

private:
    void CriarComponentes();
    bool ConferirUsuario();

    std::unique_ptr<TUsuarios> FUsuarios;
    QString FPermissao;
    int FFalhas = 0;
};
