// Unit fmDlgAprovCred: the credit-approval wizard. From the customer's
// incomes it suggests a first credit limit (70 % of them), which the user may
// change, and asks for the group of accounts the customer's account joins.
// Nothing is stored here: the caller creates the account.
#pragma once

#include <fmWizard.h>

#include <Currency.h>

#include <QVariant>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TNumEdit;

class TfrmDlgAprovCred : public TfrmWizard {
    Q_OBJECT
public:
    explicit TfrmDlgAprovCred(QWidget* Owner = nullptr);

    // True when the wizard was concluded, with the suggested limit and the id
    // of the chosen group of accounts.
    static bool Executar(Currency& LimiteSugerido, QVariant& GrupoConta);

    // Every group (kind "G") of the company under "Minhas Contas", by name.
    void CarregarGrupos();
    // EValidationError "Grupo de contas inválido" unless a group is chosen.
    void AoConcluir() override;

    Currency LimiteSugerido() const;
    QVariant GrupoConta() const;

    QLabel* lblTitulo{};
    QLabel* lblExplicacao{};
    TNumEdit* edtRendaPrincipal{};
    TNumEdit* edtOutrasRendas{};
    TNumEdit* edtLimite{};
    QTreeWidget* tvGrupos{};

private:
    void CriarComponentes();
    // Leaving the incomes' page works the suggestion out again.
    void MudarPagina(bool Avancando, int PaginaAtual, int& NovaPagina);
};
