// Unit fmManProdutos: "Manutenção de produtos", the bulk product editing
// screen. The filter frame selects products, the grid edits their attributes
// in an in-memory copy (rules in uManProdutos), and one save writes them all.
// A new search or closing the screen with changes pending asks first.
#pragma once

#include <ActnList.h>
#include <DB.h>
#include <fmToolBarForm.h>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TClientDataSet;
class TDBGrid;
class TManProdutos;
class TfmeFiltrosManProdutos;
class TztEdit;

class TfrmManProdutos : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmManProdutos(QWidget* Owner = nullptr);
    ~TfrmManProdutos() override;

    // The sending of the listed products to the WMS server, set by the hub;
    // nothing happens while unset.
    static inline std::function<void(TClientDataSet& Produtos, QWidget* Pai)> OnEnviarParaServidorWms;

    TManProdutos& Dados() { return *FDados; }
    TClientDataSet& cdsDados();

    QLabel* lblTitulo{};
    QTabWidget* PageControl1{};
    QWidget* tbsFiltros{};
    QWidget* tbsResultados{};
    TfmeFiltrosManProdutos* fmeFiltros{};
    QPushButton* btnPesquisar{};
    TDBGrid* dbgResultados{};
    TztEdit* edtQtdeReg{};
    QComboBox* cboPersonalizacao{};
    QPushButton* btnVoltar{};
    QPlainTextEdit* memInfo{};
    QPushButton* btnSalvar{};
    QPushButton* btnFechar{};
    QMenu* pmResultados{};

    TActionList alAcoes;
    TAction* actSalvar{};
    TAction* actAbrirCadProduto{};
    TAction* actEstatisticas{};
    TAction* actAuditoria{};
    TAction* actCopiarParaTodos{};
    TAction* actDesfazerTudo{};
    TAction* actDesfazerSelecionados{};
    TAction* actExportar{};
    TAction* actMarcarTodosBalanco{};
    TAction* actDesmarcarTodosBalanco{};
    TAction* actMarcarTodosInativo{};
    TAction* actDesmarcarTodosInativo{};
    TAction* actMarcarComoPesavel{};
    TAction* actDesmarcarTodosPesavel{};
    TAction* actMarcarTodosVendaFrac{};
    TAction* actDesmarcarTodosVendaFrac{};
    TAction* actEnviarParaServidorWms{};

    // With changes pending: save, discard or go back (Cancel: no search).
    void btnPesquisarClick();
    void btnVoltarClick();
    void cboPersonalizacaoChange();
    void dbgResultadosTitleClick(const QString& Campo);
    // F3 in the grid: the current column's look-up into the current row.
    void PesquisarColuna();
    // Ctrl+Z and Ctrl+F11 in the grid: the current row's changes undone.
    void DesfazerLinhaAtual();
    // With changes pending: closing loses them, on Yes only.
    void FormCloseQuery(bool& CanClose) override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    void CriarAcoes();
    void CriarTela();
    void ConfigurarColunas();
    // True when the changes reached the database; a refusal is shown.
    bool Gravar();
    void Pesquisar();
    void CopiarParaTodos();
    void MarcarTodos(const char* Campo, bool Marcar);
    void Exportar();
    // Runs a change of many rows under the status window.
    void EmLote(const std::function<void()>& Acao);
    bool TemLinhas() const;
    QString CampoAtual() const;

    std::unique_ptr<TManProdutos> FDados;
    TDataSource DSDados;
};
