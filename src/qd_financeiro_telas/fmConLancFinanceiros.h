// Unit fmConLancFinanceiros: "Consulta de Lançamentos Financeiros", the
// entries of the company's ledger transactions searched by one field or by
// accounts, description, dates and value; from a row the user may delete its
// transaction.
#pragma once

#include "uCampoContaContabil.h"

#include <fmConGenerica.h>
#include <uConsultaLancFinanceiros.h>

#include <QDateEdit>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class TNumEdit;

// A date edit whose arrows and keys step whole days (Page Up and Page Down
// ten), whichever part of the date the cursor is on.
class TEditDataDias : public QDateEdit {
    Q_OBJECT
public:
    explicit TEditDataDias(QWidget* Pai, const char* Nome);
    void stepBy(int Passos) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
};

class TfrmConLancFinanceiros : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConLancFinanceiros(QWidget* Owner = nullptr);
    ~TfrmConLancFinanceiros() override;

    // Deletes the ledger transaction of that code through its dialog; set by
    // the hub once the deletion dialog is there, the menu item waits for it.
    static std::function<void(int Codigo)> ExcluirTransacao;
    // Where the grid's layout is kept.
    static const char* const ArquivoColunas;

    QCheckBox* chkContaOrigem{};
    TCampoContaContabil ContaOrigem;
    QCheckBox* chkContaDestino{};
    TCampoContaContabil ContaDestino;
    QCheckBox* chkObservacao{};
    TztEdit* edtObservacao{};
    QCheckBox* chkDtOcorrencia{};
    QComboBox* cboOperOcorrencia{};
    TEditDataDias* edtOcorrenciaIni{};
    QLabel* lblEOcorrencia{};
    TEditDataDias* edtOcorrenciaFim{};
    QCheckBox* chkDtTransacao{};
    QComboBox* cboOperTransacao{};
    TEditDataDias* edtTransacaoIni{};
    QLabel* lblETransacao{};
    TEditDataDias* edtTransacaoFim{};
    QCheckBox* chkValor{};
    QComboBox* cboOperValor{};
    TNumEdit* edtValorIni{};
    QLabel* lblEValor{};
    TNumEdit* edtValorFim{};
    QMenu* popColunas{};
    QMenu* popDados{};
    QAction* mnuExcluirLancamento{};

    TConsultaLancFinanceiros& Consulta() { return *FConsulta; }
    TFiltroAvancadoLancFinanceiros FiltroAvancado() const;

    void btnPesquisarClick();
    void mnuExcluirLancamentoClick();
    void AtualizarFiltros();
    // A right click on a row offers export and deletion, elsewhere the columns.
    void dbgResultadosMenu(const QPoint& Posicao);
    void MontarMenuColunas();

protected:
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void CriarFiltros();
    void Reabrir();

    std::unique_ptr<TConsultaLancFinanceiros> FConsulta;
};
