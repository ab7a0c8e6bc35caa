// Unit fmConTitulos: the base of the receivables and payables consoles: the
// filter panel with its period presets and saved profiles, the result grid
// over one query whose clauses the descendant assembles (read in packets:
// the first rows show while the rest wait at the database), sorting by a
// title click, the totals line (summed by the database), bulk changes of the titles the last search
// selected, export, the column chooser and the grid font. It is never opened
// by itself.
#pragma once

#include <fmToolBarForm.h>
#include <mxDCDBGridExport.h>
#include <uAlteracaoTitulos.h>

#include <DB.h>
#include <IBQuery.h>
#include <ztIBQuery.h>

#include <QString>
#include <QTimer>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TCategorias;
class TDBLookupComboBox;
class TfrmDlgPropTitulo;
class TztButton;
class TztDBGrid;
class TztEdit;
class TztHyperText;
struct TCellStyle;

class TfrmConTitulos : public TfrmToolBarForm {
    Q_OBJECT
public:
    ~TfrmConTitulos() override;

    // The code strings that map the one-letter codes of the title tables and
    // the profiles to the positions of the filter combos.
    static const QString CodigosStatus;     // "ABC"
    static const QString CodigosSituacao;   // "OEVPC12D34567"
    static const QString CodigosTipoData;   // "VPE"
    static const QString CodigosTipoDoc;    // "CDTBPEVLOF01234HNX"

    // Writes the profile columns from the filter controls into the profile
    // row being inserted (Perfil: the insert's values by column name).
    virtual void SalvarPerfilConsulta(QVariantMap& Perfil);
    // Sets the status of every title the last search selected, in a
    // transaction of its own committed at once, and re-runs the search.
    virtual void AlterarStatus(QChar Status);

    // Re-runs the current search, back on the row that was current.
    void AtualizarConsulta();
    // Sets the situation of every title the last search selected, commits and
    // re-runs the search. With a search that named no condition of its own
    // the user is asked first, with the count of titles it reaches.
    void MudarSituacao(const QString& Situacao);
    void AlternarOrdem(const QString& Campo);
    QString GetOrdem() const { return Ordem; }
    // The count and the totals line of the last search, asked of the database
    // over the search's own statement (its rows, none fetched for it).
    void CalcularTotais();
    // CalcularTotais after an opening: at once for a result that came whole
    // (or a grid not shown), for a larger one once the grid has painted its
    // first rows.
    void AgendarTotais();
    void EscolherCampos();
    // Saves the filter as a profile named Descricao; loads profile Id into the filter.
    void GravarPerfil(const QString& Descricao);
    virtual void CarregarPerfil(const QVariant& Id);

    // The period the reports get: each end Null unless its date box is ticked.
    QVariant PeriodoInicio() const;
    QVariant PeriodoFim() const;

    // The WHERE of the last search with its values, for reports and operations.
    QString CondicoesConsulta() const { return ztQuery1.MontarWhere(); }
    const TParams& ParametrosConsulta() const { return const_cast<TztIBQuery&>(ztQuery1).Params(); }

    virtual void btnPesquisarClick();
    virtual void dbgResultadosTitleClick(const QString& Campo);
    virtual void ztQuery1CalcFields(TDataSet& DataSet);
    // After every opening of the result, before the totals.
    virtual void ztQuery1AfterOpen() {}
    virtual void cboTipoDocChange();
    virtual void cboStatusChange();
    virtual void chkStatusClick();
    virtual void chkCategoriaClick();
    virtual void hypAlterarClick();
    virtual void mnuExportarClick();
    virtual void actGerarRemessaExecute();
    virtual void hypCancelarClick() {}
    virtual void hypExcluirClick() {}
    void cboPeriodoChange();
    void btnSalvarPerfilClick();
    void dlcbPerfilCloseUp();
    void mnuSelecionarTodosClick();
    void mnuInverterSelecaoClick();
    void AlterarFonte1Click();
    void Restaurar1Click();
    // Reads the station's grid font into the result grid.
    void CarregarFonteGrade();
    // Stores the station's grid font (GridFontStyle) and shows it.
    void GravarFonteGrade();

    // Filter panel.
    QTabWidget* PageControl1{};
    QWidget* tbsSimples{};
    QWidget* tbsAvancada{};
    QCheckBox* chkLikeSimples{};
    QCheckBox* chkDataIni{};
    TztEdit* edtDataIni{};
    QWidget* udDataIni{};
    TztEdit* edtDiasIni{};
    QComboBox* cboTipoData{};
    QCheckBox* chkDataFin{};
    TztEdit* edtDataFin{};
    QWidget* udDataFin{};
    TztEdit* edtDiasFin{};
    QCheckBox* chkCliente{};
    TztEdit* edtClienteID{};
    TztEdit* edtNomeCliente{};
    QToolButton* spdFindCliente{};
    QCheckBox* chkStatus{};
    QComboBox* cboStatus{};
    QCheckBox* chkSituacao{};
    QComboBox* cboSituacoes{};
    QCheckBox* chkTipoDoc{};
    QComboBox* cboTipoDoc{};
    TztEdit* edtChequeNo{};
    QCheckBox* chkCategoria{};
    TDBLookupComboBox* dlcbCategoria{};
    QCheckBox* chkLike{};
    QCheckBox* chkDocumento{};
    TztEdit* edtDocAPesq{};
    QComboBox* cboPeriodo{};
    QComboBox* dlcbPerfil{};
    QToolButton* btnSalvarPerfil{};
    TztButton* btnPesquisar{};
    QToolButton* btnAtualizar{};
    QGridLayout* gradeAvancada{};  // descendants add their rows
    QHBoxLayout* linhaDocumento{};
    // Result.
    QLabel* lblResultados{};
    TztDBGrid* dbgResultados{};
    QToolButton* btnClip{};
    QHBoxLayout* linhaLinks{};
    TztHyperText* hypAlterar{};
    TztHyperText* hypCustodiar{};
    TztHyperText* hypAdvogado{};
    TztHyperText* hypProtesto{};
    TztHyperText* hypCancelar{};
    TztHyperText* hypExcluir{};
    TztHyperText* hypGerarRemessa{};
    // Totals.
    QLabel* lblQtde{};
    QLabel* lblTotal{};
    QLabel* lblJurosMulta{};
    QLabel* lblDescAbat{};
    QLabel* lblTotalPago{};
    QLabel* lblEmAberto{};
    QList<QLabel*> lblSinais;  // "+", "-", "-", "="
    TztEdit* edtQtde{};
    TztEdit* edtTotal{};
    TztEdit* edtJurosMulta{};
    TztEdit* edtDescAbat{};
    TztEdit* edtTotalPago{};
    TztEdit* edtEmAberto{};
    // Menus.
    QMenu* popGridClip{};
    QAction* mnuSelecionarTodos{};
    QAction* mnuInverterSelecao{};
    QMenu* mnuMudarSituacao{};
    QMenu* mnuMudarCategoria{};
    QAction* mnuExportar{};
    QAction* AlterarFonte1{};
    QAction* Restaurar1{};
    QAction* mnuEscolherCampos{};
    QMenu* popResultados{};
    TAction* actAbrirNF{};
    TAction* actGerarRemessa{};

    TztIBQuery ztQuery1;
    TDataSource dsResultados;
    TIBQuery qryPerfis;
    TDataSource dsPerfis;
    TmxDCDBGridExport mxDCDBGridExport1;

protected:
    explicit TfrmConTitulos(QWidget* Owner = nullptr);
    void FormCreate() override;
    void FormClose(TCloseAction& Action) override;
    // The font chooser; false when cancelled. Tests replace it.
    virtual bool EscolherFonte(QFont& Fonte);
    // Runs Set on every title of the last search (values bound), in a
    // transaction of its own committed at once; false when the user declined
    // the change of a search without any filter of its own.
    bool ExecutarSobreResultado(const TAlteracaoCampo& Alteracao);
    // Whether the last search named a condition of its own (the company's is always there).
    bool FiltroInformado() const { return FFiltroInformado; }
    void SetFiltroInformado(bool Valor) { FFiltroInformado = Valor; }
    // A link under the grid.
    TztHyperText* NovoLink(const char* Nome, const QString& Texto);
    // The ids of the rows marked in the grid, in the order they were marked.
    QList<int> IdsMarcados();
    // "update <Tabela> set <Set>" on each marked row of the current company
    // (values bound), in a transaction of its own; the result read again
    // when a row was marked.
    void AtualizarMarcados(const TAlteracaoCampo& Alteracao);
    // The row's font by its due date (Campo): an open title red when
    // overdue, blue when due today, green later; a settled one black; the
    // remainder of a partial payment on light red.
    void EstiloPorVencimento(TCellStyle& Estilo, const QString& Campo);
    // The properties dialog on the current row's title of kind Tipo ("R" or
    // "P"); the result read again after it closes.
    void AbrirTituloDaLinha(const QString& Tipo);
    // The advanced tab's conditions both consoles share, over the titles
    // aliased Alias, each value bound: the document type (and the start of a
    // cheque's number), the period on ColunaData to the last millisecond of
    // its final day, the status, the situation and the category.
    void CondicoesAvancadas(const QString& Alias, const QString& ColunaData, QStringList& Condicoes,
                            QVariantMap& Valores) const;
    // A filter of the advanced tab: its box at (Linha, Coluna) and its
    // editors in a row beside it.
    void AdicionarFiltro(QCheckBox* Caixa, std::initializer_list<QWidget*> Editores, int Linha, int Coluna);
    // "Legenda" and the colour names, in a row of the advanced tab.
    QHBoxLayout* NovaLegenda(std::initializer_list<std::pair<const char*, const char*>> Itens);
    // The rows of Resultado (the search's statement as a derived table
    // aliased r) with the totals' columns valor_nominal, vr_juros, vr_multa,
    // desconto, vr_abatimento, valor_pago and vr_emaberto, each as the grid's
    // column of that name shows it; Valores gets what the statement binds.
    virtual QString LinhasDosTotais(const QString& Resultado, QVariantMap& Valores) const = 0;

    QString Ordem;
    // Values the order's expression binds (a calculated column's sort).
    QVariantMap ParametrosOrdem;
    QVariant PerfilAnterior;
    std::unique_ptr<TCategorias> Categorias;
    QString Tabela;
    // Opens the title properties dialog of the row (a TfrmDlgPropTitulo descendant).
    std::function<TfrmDlgPropTitulo*()> ClasseDlgPropriedades;

private:
    void CriarComponentes();
    void CriarFiltros(QWidget* Painel);
    void CriarTotais(QWidget* Painel);
    void CriarMenus();
    void MostrarEditores();
    // The saved profiles into the profile list.
    void ListarPerfis();
    bool FFiltroInformado = false;
    // Set by a result still at the database: the grid's next paint starts the
    // timer, which sums it once that paint is done.
    bool FTotaisPendentes = false;
    QTimer FTimerTotais;
    // The print button enabled or disabled as the result opens or closes.
    void SeguirResultado();
    // Set by a result opened while the grid is shown: enabled after its paint.
    bool FImpressaoPendente = false;
    TDataSource FdsCategorias;
};
