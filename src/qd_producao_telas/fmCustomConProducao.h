// Unit fmCustomConProducao: the base of the production cost, time and
// capacity queries: the black title, the "Filtros" tab with the product
// (whose default line is taken when none is given), the quantity to compose
// and the line, and the process tree with the resources' costs.
#pragma once

#include <fmToolBarForm.h>
#include <uConsultaCustosProducao.h>

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TChart;
class TztEdit;

class TfrmCustomConProducao : public TfrmCustomMDI {
    Q_OBJECT
public:
    TfrmCustomConProducao(QWidget* Owner, const QString& Nome, const QString& Titulo);

    void edtCodProdutoExit();
    void edtLinhaExit();
    void btnFindProdutoClick();
    void btnFindLinhaClick();
    virtual void btnPesquisarClick() = 0;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QTabWidget* pgcPaginas{};
    QWidget* tsFiltros{};
    TztEdit* edtCodProduto{};
    QToolButton* btnFindProduto{};
    TztEdit* edtDescricaoProd{};
    TztEdit* edtQtdeComp{};
    TztEdit* edtLinha{};
    QToolButton* btnFindLinha{};
    TztEdit* edtDescricaoLinha{};
    QPushButton* btnPesquisar{};
    // "&Impressão" of the "Processos" tab, when the query has one.
    QPushButton* btnImpressaoProcessos{};

protected:
    // Numbers of the trees: "1.234,56".
    static QString Numero(double V);
    static void Direita(QTreeWidgetItem& No, std::initializer_list<int> Colunas);
    static void Negrito(QTreeWidgetItem& No, int Coluna);
    // Where a query adds its own filter rows (from row 3).
    QGridLayout* FFiltros{};
    // The tree of the line's processes and stages, with the costs of their resources.
    static QTreeWidget* NovaArvoreProcessos(QWidget* Pai);
    void MontarArvoreProcessos(QTreeWidget& Arvore, const QList<TProcessoCusto>& Processos);
    // A read-only field of a tab's bottom row.
    static TztEdit* Campo(QWidget* Pai, QHBoxLayout& Linha, const QString& Rotulo, const char* Nome);
    void BotaoVoltar(QWidget* Pai, QHBoxLayout& Linha);
    // The "Processos" tab: its title, the process tree, the count and cost
    // fields and, at the right, Botao (when given), "&Impressão" and "&Voltar".
    QWidget* NovaAbaProcessos(QLabel*& Titulo, QTreeWidget*& Arvore, TztEdit*& Qtde, TztEdit*& Custo,
                              QPushButton* Botao = nullptr);
    // The "Resumo" tab: the summary's memo beside a pie on a tab of its own.
    QWidget* NovaAbaResumo(QPlainTextEdit*& Memo, TChart*& Grafico, const char* NomeGrafico, const QString& Titulo);
    // "&Impressão": Arvore printed under the screen's title and Detalhe's
    // text, on the printer the user chooses.
    QPushButton* BotaoImpressao(QWidget* Pai, QHBoxLayout& Linha, QTreeWidget*& Arvore, QLabel*& Detalhe);
    // A line that does not exist: told, with the focus where the query wants it.
    virtual void LinhaNaoEncontrada();

private:
    QString FTitulo;
};
