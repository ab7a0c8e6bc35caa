// Unit fmManTabelasPreco: "Manutenção de Tabelas de Preço": one sale price of
// many products rewritten at once. The user chooses the price, filters the
// products, edits percentages and prices in the grid, runs the bulk
// recalculations and saves; the model does the work, the screen asks.
#pragma once

#include <fmCustomConAvan.h>

class QComboBox;
class TManTabelaPrecosModel;
class TfmeFiltrosTabelaPrecos;
class TztButton;

class TfrmManTabelasPreco : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmManTabelasPreco(QWidget* Owner = nullptr);
    ~TfrmManTabelasPreco() override;

    TManTabelaPrecosModel& Model() { return *FModel; }

    // The price chosen, the frame's condition, then the Resultados page.
    void Pesquisar() override;
    void cboPrecoACalcularChange();
    void btnSalvarClick();
    void actCopiarPrecosDeExecute();
    void actReajustarPrecosExecute();
    void actArredondarPrecosExecute();
    void actCopiarParaTodosExecute();
    void actDesfazerSelecionadosExecute();
    void dbgResultadosTitleClick(TColumn& Column);

    QComboBox* cboPrecoACalcular{};
    TfmeFiltrosTabelaPrecos* fmeFiltros{};
    TztButton* btnSalvar{};
    TztButton* btnFechar{};
    TztButton* btnCopiarPrecosDe{};
    TAction* actAbrirCadastro{};
    TAction* actCalcularPrecosVenda{};
    TAction* actRecalcularMargens{};
    TAction* actZerarPrecoSemEstoque{};
    TAction* actAtualizarDataPreco{};
    TAction* actReajustarPrecos{};
    TAction* actArredondarPrecos{};
    TAction* actCopiarParaTodos{};
    TAction* actDesfazerTudo{};
    TAction* actDesfazerSelecionados{};
    TAction* actDesfazerAtual{};
    TAction* actCopiarPrecosDe{};

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& CanClose) override;

private:
    void CriarFiltros();
    void CriarBotoes();
    void CriarAcoes();
    void CriarColunas();
    void ErroAplicacao(const QString& Mensagem);
    // The price combo only while nothing is pending: the price maintained
    // cannot change under unsaved edits. "Copiar preços de..." only with rows.
    void AtualizarPrecoACalcular();
    // Runs Acao with the status window Mensagem and the hourglass, both gone
    // whatever the outcome.
    void ComStatus(const QString& Mensagem, const std::function<void()>& Acao);

    TManTabelaPrecosModel* FModel{};
};
