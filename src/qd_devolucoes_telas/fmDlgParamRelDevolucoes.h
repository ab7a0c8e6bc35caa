// Unit fmDlgParamRelDevolucoes: the parameter dialogs of the returns by
// product and of the RMA follow-up. Ok runs the report and the dialog stays
// open for another run; a filter that names nothing is refused with its
// message before any report is built.
#pragma once

#include <fmDlgParamRelPeriodo.h>
#include <uRelatoriosDevolucoes.h>

class QCheckBox;
class QComboBox;
class QListWidget;
class TCampoPesquisa;
class TztEdit;

class TfrmDlgParamRelDevolucoesNoPeriodoPorProduto : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDevolucoesNoPeriodoPorProduto(QWidget* Owner = nullptr);

    // Each code with its search (F3 or its button) and its name.
    TCampoPesquisa* Cliente{};
    TCampoPesquisa* Motivo{};
    TCampoPesquisa* Produto{};
    TztEdit* edtCodCliente{};
    TztEdit* edtCodMotivo{};
    TztEdit* edtCodProduto{};
    QComboBox* cboOrdemProduto{};
    QComboBox* cboTipoOrdemProduto{};
    QComboBox* cboOrdemDevolucao{};
    QComboBox* cboTipoOrdemDevolucao{};

    // What the report gets; EValidationError for a period or code that does not hold.
    uRelatoriosDevolucoes::TFiltrosPorProduto Filtros() const;
    void Executar() override;
    static void Abrir();
};

class TfrmDlgParamRelDevolucoesNoPeriodo : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelDevolucoesNoPeriodo(QWidget* Owner = nullptr);

    TCampoPesquisa* Cliente{};
    TCampoPesquisa* Motivo{};
    TCampoPesquisa* Devolucao{};  // the number, by the returns' search
    TCampoPesquisa* RMA{};
    TztEdit* edtCodCliente{};
    TztEdit* edtCodMotivo{};
    TztEdit* edtNumDevolucao{};
    TztEdit* edtNumCredito{};
    TztEdit* edtNumRMA{};
    QComboBox* cboCampoOrdemMotivo{};
    QComboBox* cboCampoOrdemDevolucao{};
    QComboBox* cboTipoOrdemData{};
    QComboBox* cboTipoOrdemMotivo{};
    QComboBox* cboTipoOrdemDevolucao{};

    uRelatoriosDevolucoes::TFiltrosDevolucoes Filtros() const;
    void Executar() override;
    static void Abrir();
};

class TfrmDlgParamRelSolicitacaoTroca : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelSolicitacaoTroca(QWidget* Owner = nullptr);

    // "Sintético" or "Analítico": both print the same listing.
    QComboBox* cboTipoRel{};
    TCampoPesquisa* Numero{};  // by the requests' search
    TCampoPesquisa* Cliente{};
    TztEdit* edtNumero{};
    TztEdit* edtCliente{};
    QComboBox* cboTipo{};
    QComboBox* cboMotivo{};
    QListWidget* ckbStatus{};

    uRelatoriosDevolucoes::TFiltrosSolicitacoes Filtros() const;
    void Executar() override;
    static void Abrir();
};

class TfrmDlgParamRelAcompProdutoEmRMA : public TfrmDlgParamRelPeriodo {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelAcompProdutoEmRMA(QWidget* Owner = nullptr);

    QComboBox* cboTipoData{};
    QListWidget* lstStatus{};
    QComboBox* cboFinalidade{};  // "Troca", "Conserto", "Devolução": codes 1 to 3
    // The filters, each on while ticked.
    QCheckBox* chkFinalidade{};
    QCheckBox* chkCliente{};
    QCheckBox* chkFornecedor{};
    QCheckBox* chkMotivo{};
    QCheckBox* chkProduto{};
    TCampoPesquisa* Cliente{};
    TCampoPesquisa* Fornecedor{};
    TCampoPesquisa* Motivo{};
    TCampoPesquisa* Produto{};
    TztEdit* edtCodCliente{};
    TztEdit* edtCodFornecedor{};  // the RMA product's supplier
    TztEdit* edtCodMotivo{};
    TztEdit* edtCodProduto{};
    QCheckBox* chkDetalhes{};

    uRelatoriosDevolucoes::TFiltrosAcompanhamento Filtros() const;
    // The checked statuses' names joined with ", ", or "Todos".
    QString TextoStatus() const;
    void Executar() override;
    static void Abrir();
};
