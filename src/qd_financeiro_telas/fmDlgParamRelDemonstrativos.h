// Unit fmDlgParamRelDemonstrativos: the parameter dialogs of the statements
// on the statement frame, each opened by its class procedure Abrir.
#pragma once

#include "fmDlgCustomParamDemonstrativo.h"

#include <uExtratoConciliacao.h>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class TztEdit;
struct TCampoContaContabil;

class TfrmDlgParamRelDRE : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDRE(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelDRE>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

class TfrmDlgParamRelIndicadoresFinanceiros : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelIndicadoresFinanceiros(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelIndicadoresFinanceiros>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

class TfrmDlgParamRelBalancete : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelBalancete(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelBalancete>(); }

    QCheckBox* chkSomenteTotalizadores{};

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

// The ledger extract's dialog: the period and one account by its code (F3
// or the button searches the analytic accounts); an empty code lists every
// account, an unknown one is refused with "Conta inválida".
class TfrmDlgParamRelRazao : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelRazao(QWidget* Owner = nullptr);
    ~TfrmDlgParamRelRazao() override;
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelRazao>(); }

    TztEdit* edtCodigoCtb() const;
    // Leaving the code: an unknown one is cleared with "Conta inválida".
    void edtCodigoCtbExit();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;

private:
    std::unique_ptr<TCampoContaContabil> FConta;
};

// The daily financial movement; "Não há lançamentos nesse período" when the
// period has none.
class TfrmDlgParamRelDiario : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDiario(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelDiario>(); }

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

// The conference of launches by the day typed ("Data Digitação", the
// default) or the day they occurred.
class TfrmDlgParamRelConferenciaLancFinanceiros : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelConferenciaLancFinanceiros(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelConferenciaLancFinanceiros>(); }

    QComboBox* cboTipoData{};

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;
};

// The bank reconciliation statement of one collection agent: the agents of
// the company with a ledger account, their bank, branch and account shown as
// one is chosen.
class TfrmDlgParamRelConciliacaoBancaria : public TfrmDlgCustomParamDemonstrativo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelConciliacaoBancaria(QWidget* Owner = nullptr);
    static void Abrir() { AbrirDemonstrativo<TfrmDlgParamRelConciliacaoBancaria>(); }

    QComboBox* cboAgCobranca{};
    QLabel* lblBanco{};
    QLabel* lblAgencia{};
    QLabel* lblConta{};
    void cboAgCobrancaChange();

protected:
    void Gerar(const TPeriodoDemonstrativo& Periodo) override;

private:
    std::vector<TAgenteExtrato> FAgentes;
};
