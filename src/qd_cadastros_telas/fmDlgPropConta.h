// Unit fmDlgPropConta: the properties of one financial account: number,
// limit and its check, negative balance, block and its reason. Ok writes
// them in a session of its own; a customer's account gets one audit line per
// changed property.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <Currency.h>

#include <memory>

class IConnectionSession;
class QLabel;
class TContas;
class TNumEdit;
class TztCheckBox;
class TztEdit;

class TfrmDlgPropConta : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgPropConta(QWidget* Owner = nullptr);
    ~TfrmDlgPropConta() override;

    // True on Ok, once the changes are stored.
    static bool Executar(int ContaID);

    // False when there is no such account.
    bool CarregarConta(int ContaID);
    // Stores the changes and closes with Ok; on an error nothing is kept and
    // the dialog stays open with the user's choices.
    void btnOkClick();
    void chkBloqueadaClick();

    QLabel* lblDataCriacao{};
    QLabel* lblUltMov{};
    TztEdit* edtNome{};
    TztEdit* edtNumero{};
    TztCheckBox* chkChecarLimite{};
    TNumEdit* edtLimite{};
    TNumEdit* edtSaldoInicial{};
    TNumEdit* edtSaldoAtual{};
    QLabel* lblTipo{};
    TztCheckBox* chkPermiteSaldoNegativo{};
    TztCheckBox* chkBloqueada{};
    TztEdit* edtMotivo{};

private:
    void CriarComponentes();
    void GravarAuditoria();
    std::shared_ptr<IConnectionSession> FSessao;
    std::unique_ptr<TContas> FContas;
    // As loaded, to tell what changed.
    struct TCarregado {
        QString Numero;
        bool PermiteSaldoNegativo = false;
        Currency Limite;
        bool CheckLimite = false;
        bool Bloqueada = false;
    } FCarregado;
};
