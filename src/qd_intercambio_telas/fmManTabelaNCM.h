// Unit fmManTabelaNCM: "Manutenção da Tabela NCM (Nomenclatura Comum do
// Mercosul)": the NCM codes chosen by their tax parameters, edited in one grid
// (PIS/COFINS, nature of revenue, CEST, MVA, IPI, the FCP of every state),
// CEST codes filled from a CSV file, and every pending change saved at once
// after a question. Rows with unsaved changes are drawn in bold.
#pragma once

#include <fmToolBarForm.h>

#include <DB.h>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TColumn;
class TManTabelaNCMModel;
class TfmeFiltrosNCM;
class TztDBGrid;

class TfrmManTabelaNCM : public TfrmCustomMDI {
    Q_OBJECT
public:
    explicit TfrmManTabelaNCM(QWidget* Owner = nullptr);
    ~TfrmManTabelaNCM() override;

    TManTabelaNCMModel& Modelo() { return *FModelo; }

    void Pesquisar();
    void btnSalvarClick();
    // Asks for the file and runs ImportarTabelaCEST with one header line.
    void btnImportarCESTClick();
    // The whole file or nothing; the rows changed stay pending until saved.
    void ImportarTabelaCEST(const QString& Arquivo, int LinhasCabecalho);
    void CopiarValorParaTodos();
    void DesfazerSelecionados();
    void AbrirCadastroNCM();
    void ListagemProdutos();
    void FormCloseQuery(bool& CanClose) override;

    QTabWidget* pgcPaginas{};
    QWidget* tsFiltros{};
    QWidget* tsResultados{};
    TfmeFiltrosNCM* fmeFiltros{};
    QPushButton* btnPesquisar{};
    QPushButton* btnVoltar{};
    TztDBGrid* dbgResultados{};
    QLabel* lblQtdeRegistros{};
    QPushButton* btnSalvar{};
    QPushButton* btnFechar{};
    QPushButton* btnImportarCEST{};
    QMenu* popResultados{};
    QAction *actAbrirCadastro{}, *actCopiarValor{}, *actDesfazerTudo{}, *actDesfazerSelecionados{},
        *actDesfazerRegistro{}, *actExportar{}, *actListagemProdutos{};

protected:
    void FormCreate() override;

private:
    void CriarMenu();
    void MontarColunas();
    void AtualizarEstado();

    TManTabelaNCMModel* FModelo = nullptr;
    TDataSource DSDados;
};
