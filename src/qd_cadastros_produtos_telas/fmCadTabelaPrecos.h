// Unit fmCadTabelaPrecos: the registry of the promotional price tables: the
// table's description and validity above three pages: the items with their
// discounts, the products a search found, and the product filters of that
// search. Saving writes the table and its items in one apply; a refused save
// keeps everything typed.
#pragma once

#include <fmCad2Flds.h>
#include <ztIBQuery.h>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TDBEdit;
class TColumn;
class TNumEdit;
class TTabelaPrecos;
class TfmeFiltrosTabelaPrecos;
class TztDBGrid;
class TztEdit;

class TfrmCadTabelaPrecos : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadTabelaPrecos(QWidget* Owner = nullptr);
    ~TfrmCadTabelaPrecos() override;

    // The choices of cboAdicionar.
    enum { adTodos, adComEstoque, adSelecionados };
    // The choices of cboAplicarDescEm.
    enum { dscTodos, dscNaoCalculados };

    TDBEdit* edtDhInicioVigencia{};
    TDBEdit* edtDhFimVigencia{};
    TDBEdit* edtStatusVigencia{};
    QTabWidget* PageControl1{};
    QWidget* tbsItens{};
    QWidget* tbsResultados{};
    QWidget* tbsFiltros{};
    QComboBox* cboPrecoACalcular{};
    TztEdit* edtFiltroItens{};
    QPushButton* btnLimparFiltro{};
    TNumEdit* edtPercDesconto{};
    QComboBox* cboAplicarDescEm{};
    TztDBGrid* dbgItens{};
    QLabel* lblQtdeItens{};
    TztDBGrid* dbgResultados{};
    QLabel* lblQtdeResultados{};
    QComboBox* cboAdicionar{};
    TfmeFiltrosTabelaPrecos* fmeFiltros{};

    TAction* actPesquisarItens{};
    TAction* actAdicionarItens{};
    TAction* actAplicarDesconto{};
    TAction* actExcluirSemEstoque{};
    TAction* actDesfazerTudo{};
    TAction* actDesfazerSelecionados{};

    TDataSource DSItens;
    TztIBQuery qryPesquisa;
    TDataSource DSPesquisa;

    TTabelaPrecos* TabelaPrecos() const { return FTabela; }

    void PesquisarItens();
    void AdicionarItens();
    void AplicarDesconto();
    void FiltrarItens();
    // The product search of the items grid (F3): the product chosen goes into
    // the current item, which it fills.
    void PesquisarProdutoItem();

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void LimparCodigo() override {}
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    QWidget* CriarPaginaItens();
    QWidget* CriarPaginaResultados();
    QWidget* CriarPaginaFiltros();
    void CriarAcoes();
    void MontarColunasItens();
    void MontarColunasResultados();
    // The money format of the result's prices, set again on every open.
    void FormatarResultados();
    void AtualizarContagens();
    void OrdenarResultados(TColumn& Coluna);
    void LiberarCodigoTabela();
    TTabelaPrecos* FTabela = nullptr;  // owned by the form
    bool FParar = false;
};
