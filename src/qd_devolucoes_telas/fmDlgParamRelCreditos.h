// Unit fmDlgParamRelCreditos: the parameter dialogs of the store-credit
// reports and of the returns by seller. Ok runs the report and the dialog
// stays open for another run; a CPF/CNPJ that is not one, or that no
// customer carries, is refused with its message before any report is built.
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <fmDlgParamRelPeriodo.h>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class TCampoPesquisa;
class TSpeedButton;
class TztEdit;

// The CPF/CNPJ of a holder with the customer found for it. Leaving the
// number shows the customer (or the error, the focus back); F3 in it (no
// Shift, Ctrl or Alt) or the button searches the customers.
class TCampoCpfCnpj : public QObject {
public:
    explicit TCampoCpfCnpj(QWidget* Pai);
    // Checks the typed number and shows the customer: EValidationError for
    // an invalid number or "Cliente não cadastrado"; empty clears.
    void Validar();
    // The customer chosen in the search, his CPF/CNPJ checked as typed;
    // EValidationError for a customer without one.
    void Pesquisar();
    QString Digitos() const { return FDigitos; }
    // Number and button on one line.
    QHBoxLayout* Linha() const { return FLinha; }

    TztEdit* edtCpfCnpj{};
    TSpeedButton* spdPesquisarCliente{};
    TztEdit* edtCodigo{};
    TztEdit* edtNome{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString FDigitos;
    QHBoxLayout* FLinha{};
};

class TfrmDlgParamRelCreditos : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelCreditos(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelCreditos() override;

    void Executar() override;
    static void Abrir();

    std::unique_ptr<TCampoCpfCnpj> Titular;
    QComboBox* cboOperacao{};
};

class TfrmDlgParamRelListagemCreditos : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelListagemCreditos(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelListagemCreditos() override;

    void Executar();
    static void Abrir();

    std::unique_ptr<TCampoCpfCnpj> Titular;
};

// Parameters [kind (0 synthetic, 1 analytic), seller code or Null, details].
class TfrmDlgParamRelDevolucoesPorVendedorPeriodo : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDevolucoesPorVendedorPeriodo(QWidget* Owner = nullptr);

    QComboBox* cboTipo{};
    QCheckBox* chkVendedor{};
    TCampoPesquisa* Vendedor{};  // the seller's code, his search and name
    TztEdit* edtCodVendedor{};
    QCheckBox* chkExibirDetalhes{};

protected:
    void ObterParametros(QVariant& Parametros) override;
};

// "Listagem de Ressarcimento a Clientes": the period, a station (its cash
// register) and a customer. Parameters [station id or Null, Null (the
// session is never chosen here), customer code or Null].
class TfrmDlgParamRelListagemRessarcimento : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelListagemRessarcimento(QWidget* Owner = nullptr);

    static void Abrir();
    // Leaving the customer code: its name, or "Cliente não cadastrado" with
    // the focus back in the code; blank or 0 clears the name.
    void ValidarCliente();
    void PesquisarCliente();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QComboBox* cboEstacao{};
    TztEdit* edtCodCliente{};
    TztEdit* edtNomeCliente{};
    TSpeedButton* spdPesquisarCliente{};

protected:
    void ObterParametros(QVariant& Parametros) override;
};
