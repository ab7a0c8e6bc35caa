// Unit fmDlgPropGrupoContas: a group of accounts, its dates and balance, and
// which users may open it. Ok stores every user's grant and denial at once.
#pragma once

#include <fmDlgOkCancelHelp.h>

#include <DBClient.h>

#include <memory>

class IConnectionSession;
class QLabel;
class QTabWidget;
class TContas;
class TUsuarios;
class TztDBGrid;
class TztEdit;

class TfrmDlgPropGrupoContas : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgPropGrupoContas(QWidget* Owner = nullptr);
    ~TfrmDlgPropGrupoContas() override;

    // True on Ok, once the grants are stored.
    static bool Executar(int GrupoID);

    // False when there is no such group.
    bool CarregarGrupo(int GrupoID);
    // A user marked "S" in "Permite Acessar" is granted; "S" in "Acesso
    // Negado" denied, else his denial is taken away. On an error nothing is
    // kept and the dialog stays open with the user's choices.
    void btnOkClick();

    QTabWidget* PageControl1{};
    QLabel* lblDataCriacao{};
    QLabel* lblUltMov{};
    TztEdit* edtNome{};
    TztEdit* edtNumero{};
    QLabel* lblSaldo{};
    TztDBGrid* dbgUsuarios{};
    TClientDataSet cdsUsuarios;
    TDataSource dsUsuarios;

private:
    void CriarComponentes();
    std::shared_ptr<IConnectionSession> FSessao;
    std::unique_ptr<TContas> FContas;
    std::unique_ptr<TUsuarios> FUsuarios;
};
