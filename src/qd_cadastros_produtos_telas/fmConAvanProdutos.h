// Unit fmConAvanProdutos: "Consulta Avançada de Produtos": the product filter
// frame on the Filtros page and, on Resultados, the company's matching
// products with prices, stock, classification and tax data. From a row the
// user opens the product's registry, its audit report or its statistics;
// over every listed product, shelf labels, the listing, the export and four
// bulk actions: mark for stock count, mark inactive or active, readjust prices.
// The grid's columns (field, visibility, width, order) are kept in the
// user's settings under "ConAvanProdutos.col"; the titles are always ours.
#pragma once

#include <fmCustomConAvan.h>

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class TfmeCustomFiltrosProduto;

class TfrmConAvanProdutos : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanProdutos(QWidget* Owner = nullptr);
    ~TfrmConAvanProdutos() override;

    // The settings group of the column layout.
    static QString GrupoColunas() { return QStringLiteral("ConAvanProdutos.col"); }
    // Where the layout is kept; a test points it elsewhere.
    static std::function<std::unique_ptr<QSettings>()> AbrirAjustes;

    // The query over the filter frame's condition, then the rows reopened.
    void Pesquisar() override;
    // "Acesso negado" without the export right on products; then the base's export.
    void mnuExportarClick();
    // The column chooser, then the column menu rebuilt.
    void mnuEscolherCamposClick();
    void actMarcarTodosParaBalancoExecute();
    // Inativo: inactive (true) or active (false); the list is not refreshed.
    void actMarcarTodosComoInativosExecute(bool Inativo);
    void actReajustePrecosExecute();
    void actImprimirEtiquetasPimacoExecute();

    // The columns' layout from the settings (when kept), then our titles; and back.
    void CarregarColunas();
    void SalvarColunas();
    // One checkable item per grid column, in grid order.
    void MontarMenuColunas();

    TfmeCustomFiltrosProduto* fmeFiltrosProduto{};
    QMenu* popColunas{};
    QMenu* mnuAcoesTodos{};
    TAction* actAbrirCadastro{};
    TAction* actAbrirRelAuditoria{};
    TAction* actExibirEstatisticasProduto{};
    TAction* actMarcarTodosParaBalanco{};
    TAction* actMarcarTodosComoInativos{};
    TAction* actMarcarTodosComoAtivos{};
    TAction* actReajustePrecos{};
    TAction* actImprimirEtiquetasPimaco{};

    bool PodeVerAuditoria() const { return FPodeVerAuditoria; }
    bool PodeReajustarPrecos() const { return FPodeReajustarPrecos; }

protected:
    void FormCreate() override;
    void FormDestroy() override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    void CriarFiltros();
    void CriarColunas();
    void CriarAcoes();
    void MontarMenuGrade();
    void FormatarCampos();
    void AplicarTitulos();
    bool TemLinhas();
    QString ProdutoAtual();

    bool FPodeVerAuditoria = false;
    bool FPodeReajustarPrecos = false;
    // The last mouse press in the grid fell on a data cell.
    bool FCliqueEmCelula = false;
    bool FCancelarEtiquetas = false;
};
