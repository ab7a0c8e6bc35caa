// Unit fmDlgCustomLanDespRec: the launch dialogs that collect several
// launches in a list and post them together in one transaction: expenses
// (TfrmDlgLanDespesas), revenues (TfrmDlgLanReceitas) and general launches
// (TfrmDlgLanFinanceiros). The members differ only in the tree of their first
// account and the side of the entry each field takes (TRamoLancamento).
#pragma once

#include <fmDlgOkCancelHelpApp.h>
#include <uLancamentosFinanceiros.h>

#include <initializer_list>

class QLabel;
class QPushButton;
class QTableWidget;
class TNumEdit;
class TSpeedButton;
class TztEdit;

// A ledger account typed by code: its search, name, group path and, for
// the resources side, its balance.
struct TCampoContaLancamento {
    TztEdit* edtCodigo{};
    TSpeedButton* spdPesquisa{};
    TztEdit* edtNome{};
    TztEdit* edtGrupo{};
    TNumEdit* edtSaldo{};  // null where no balance is shown

    void Criar(QWidget* Pai, const QString& Nome, bool ComSaldo);
    QString Codigo() const;
    // Name, path and balance of the code typed; cleared for an empty code.
    void Preencher();
    // Code, name, path and balance emptied.
    void Limpar();
};

// What the launch dialogs repeat: a plain button, a read-only edit outside
// the tab order, and the focus put on the field a refusal names (Campos in
// the order of TCampoLancamento).
QPushButton* NovoBotaoLancamento(QWidget* Pai, const char* Nome, const QString& Texto);
TztEdit* NovoEditSomenteLeitura(QWidget* Pai, const QString& Nome);
void FocarCampoRecusado(TCampoLancamento Campo, std::initializer_list<QWidget*> Campos);
// The banner's word in large bold letters.
QLabel* NovoPainelLancamento(QWidget* Pai, const QString& Texto);
// The date (today), value (0) and description (upper case) of a launch.
void CriarDataValorHistorico(QWidget* Pai, TztEdit*& Data, TNumEdit*& Valor, TztEdit*& Historico);

class TfrmDlgCustomLanDespRec : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    // Painel: the banner's word ("DESPESAS"); Rotulos: the first and second
    // fields' labels.
    TfrmDlgCustomLanDespRec(const TRamoLancamento& Ramo, const QString& Painel, const QString& RotuloPrimeira,
                            const QString& RotuloSegunda, const QString& TituloPrimeira,
                            const QString& TituloSegunda, QWidget* Owner = nullptr);

    // The row_id of the account each side of the entry takes (-1 for none).
    int GetContaCredito() const;
    int GetContaDebito() const;

    void edtPrimeiraExit();
    void edtSegundaExit();
    void PesquisarPrimeira();
    void PesquisarSegunda();
    void btnLancarClick();
    void btnAlterarClick();
    void btnExcluirClick();
    void btnCancelarClick();
    void btnConfirmarClick();
    // Launches still listed ask before the dialog closes.
    void FormCloseQuery(bool& CanClose) override;

    const TListaLancamentosFinanceiros& Lista() const { return FLista; }

    QLabel* lblPainel{};
    TztEdit* edtData{};
    TCampoContaLancamento Primeira;
    TCampoContaLancamento Segunda;
    TNumEdit* edtValor{};
    TztEdit* edtHistorico{};
    QLabel* lblAlterando{};
    QLabel* lblCodigoAlterando{};
    QPushButton* btnLancar{};
    QPushButton* btnAlterar{};
    QPushButton* btnExcluir{};
    QPushButton* btnCancelar{};
    QPushButton* btnConfirmar{};
    QPushButton* btnFechar{};
    QTableWidget* dbgLancamentos{};
    QLabel* lblQtde{};
    QLabel* lblTotal{};

protected:
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes(const QString& Painel, const QString& RotuloPrimeira, const QString& RotuloSegunda,
                          const QString& TituloPrimeira, const QString& TituloSegunda);
    void Pesquisar(TCampoContaLancamento& Campo, const QString& CICC);
    void LimparCampos();
    void MostrarLista();
    void Editar(bool Editando);
    // The number the user gives in an input box; 0 when he gives up or types 0.
    int PedirCodigo(const QString& Titulo, const QString& Pergunta) const;
    void Focar(TCampoLancamento Campo);

    TListaLancamentosFinanceiros FLista;
    int FEditando = 0;
};

class TfrmDlgLanDespesas : public TfrmDlgCustomLanDespRec {
    Q_OBJECT
public:
    explicit TfrmDlgLanDespesas(QWidget* Owner = nullptr);
    static void Executar();
};

class TfrmDlgLanReceitas : public TfrmDlgCustomLanDespRec {
    Q_OBJECT
public:
    explicit TfrmDlgLanReceitas(QWidget* Owner = nullptr);
    static void Executar();
};

class TfrmDlgLanFinanceiros : public TfrmDlgCustomLanDespRec {
    Q_OBJECT
public:
    explicit TfrmDlgLanFinanceiros(QWidget* Owner = nullptr);
    static void Executar();
};
