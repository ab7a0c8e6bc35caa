// Unit fmDlgLogon: the way into the program. Asks for an operator code and
// password, positions UsuarioLogado on success and records the operator in
// this program's MON_ATTACHMENTS row. Three wrong passwords end it.
#pragma once

#include "fmDlgEscolhaCliente.h"

#include <fmDlgOkCancelHelp.h>
#include <uAppCoreSistema.h>

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QFrame;
class QLabel;
class TSpeedButton;
class TUsuarios;
class TztEdit;

class TfrmDlgLogon : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgLogon(QWidget* Owner = nullptr);
    ~TfrmDlgLogon() override;

    // Shows the dialog modally; true when the operator got in, with
    // UsuarioLogado positioned on that operator.
    static bool ExibirLogon();
    // The id of this program's MON_ATTACHMENTS row, which the start-up keeps;
    // 0 (none) leaves the session row alone.
    static void DefinirSessaoMonitor(int Id);
    static int SessaoMonitor();
    // What OK (and Enter) waits for before the password is checked, and the
    // code field before it looks the operator up: the rest of the start-up,
    // running behind the window. False: not gone through (the dialog is being
    // given up, or, for OkAposInicio, OK is pressed again there once it has).
    using TEsperaInicio = std::function<bool(TfrmDlgLogon* OkAposInicio)>;
    static void DefinirEsperaInicio(TEsperaInicio Espera);

    // The password links follow the edition and the customer's layout; the
    // settings that name the customer may load after the window is shown, and
    // this is asked again then.
    void AjustarLinks();

    int Tentativas() const { return FTentativas; }
    QString CodigoDigitado() const;

    void edtCodigoExit();
    void edtSenhaEnter();
    void edtSenhaExit();
    void btnOkClick();
    void lnkAlterarSenhaClick();
    void lnkEsqueciSenhaClick();
    // Picks an operator through the user search (users only).
    void spdFindUsuarioClick();
    void FormShow() override;
    // Every typed character, whichever field has focus: the hidden sequence
    // that opens the personalisation chooser.
    void FormKeyPress(QChar& Key) override;
    // F3 alone in the code field: the user search.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    // The sending itself; tests replace it.
    virtual void Enviar(const TSMTPData& Smtp, const QString& Destinatario, const QString& Assunto,
                        const QString& Corpo);
    // Asks for the new password; tests replace it.
    virtual bool SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha);

    void mousePressEvent(QMouseEvent* Evento) override;
    void mouseMoveEvent(QMouseEvent* Evento) override;

    QFrame* pnlTitulo{};
    QLabel* lblTitulo{};
    QFrame* pnlFoto{};
    QLabel* imgFotoUsuario{};
    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TztEdit* edtNomeUsuario{};
    TSpeedButton* spdFindUsuario{};
    QLabel* lblSenha{};
    TztEdit* edtSenha{};
    QLabel* lnkAlterarSenha{};
    QLabel* lnkEsqueciSenha{};
    QFrame* pnlSuporte{};
    QLabel* lblNomeAplicativo{};
    QLabel* lblSuporte{};

private:
    void CriarComponentes();
    void MostrarFoto();
    bool UsuarioEncontrado() const;
    // The typed code looked up again unless the found user is already it.
    bool ConferirUsuario();
    // A temporary password from the reminder must be replaced before entering.
    bool TrocarSenhaProvisoria();
    void GravarSenha(const QString& Senha);
    void AtualizarSessaoMonitor();

    std::unique_ptr<TUsuarios> FUsuarios;
    int FTentativas = 1;
    TSequenciaPersonalizacao FSequencia;
    QPoint FArrasto;
};
