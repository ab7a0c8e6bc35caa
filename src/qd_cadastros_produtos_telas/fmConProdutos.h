// Unit fmConProdutos: "Consulta de Produtos", the query screen over the
// product table: filters on the advanced page, the result grid with its
// colours, column menu and layout file, the stock of the current product in
// every sector, and the actions on the result (listings, price readjustment,
// product import, export, audit, statistics).
#pragma once

#include "uCondicoesNotas.h"

#include <fmConGenerica.h>

#include <DateUtils.h>

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDateEdit;
class QLabel;
class QGroupBox;
class TNumEdit;

class TfrmConProdutos : public TfrmConGenerica {
    Q_OBJECT
public:
    explicit TfrmConProdutos(QWidget* Owner = nullptr);
    ~TfrmConProdutos() override;

    // The outdated-price alert: the screen opened on the products whose
    // price is past due (by the date filter when PorData), with stock.
    static TfrmConProdutos* AbrirPrecosDesatualizados(bool PorData, TDateTime DataLimite);

    // Searches that live in other units, set by the program at start-up:
    // each returns true with the chosen code and its description.
    using TPesquisaCodigo = std::function<bool(QString& Codigo, QString& Descricao)>;
    static TPesquisaCodigo PesquisarClasse, PesquisarSubClasse, PesquisarMarca;
    // The product registry on a code (double click on a row).
    static std::function<void(const QString& CodProduto)> AbrirCadastroProduto;

    // The label dialogs and the management report, this library's own unless
    // the program sets others; while one is unset its menu item stays
    // disabled with the hint "Disponível em uma próxima versão".
    // The price-label dialogs "Etiquetas de Preço" (Cêra/Confecção) and Argox OS 214.
    static std::function<void()> AbrirEtiquetasPreco, AbrirEtiquetasArgox214;
    // The label chooser "Impressão de Etiquetas" with its list filled (the
    // product's code goes along for a product without a barcode).
    struct TEtiquetaEscolhida {
        QString CodBarras, Descricao;
        int Quantidade;
        QString CodProduto;
    };
    static std::function<void(const QList<TEtiquetaEscolhida>& Etiquetas)> AbrirEscolheEtiquetas;
    // "RESUMO DAS ENTRADAS P/ PRODUTO" over the period (a Null bound left
    // open) and the search's conditions with their bound values.
    static std::function<void(const TCondicoesNotas& Criterios, const QVariant& Inicio, const QVariant& Fim)>
        ResumoEntradasPorProduto;

    // Filters (advanced page).
    QCheckBox* chkInativos{};
    QCheckBox* chkClasse{};
    TztEdit* edtClasse{};
    TztEdit* edtNomeClasse{};
    QCheckBox* chkSubclasse{};
    TztEdit* edtSubclasse{};
    TztEdit* edtNomeSubClasse{};
    QCheckBox* chkFornecedor{};
    TztEdit* edtFornecedor{};
    TztEdit* edtNomeForn{};
    QCheckBox* chkFabricante{};
    TztEdit* edtFabricante{};
    TztEdit* edtNomeFabr{};
    QCheckBox* chkMarca{};
    TztEdit* edtCodMarca{};
    TztEdit* edtDescrMarca{};
    QCheckBox* chkPrecoDesatualizado{};
    QCheckBox* chkLocalizacao{};
    TztEdit* edtLocalizacao{};
    QCheckBox* chkSomenteMaes{};
    QCheckBox* chkEmBalanco{};
    QCheckBox* chkSemNCM{};
    QCheckBox* chkSemContaContabil{};
    QCheckBox* chkEstoque{};
    QComboBox* cboEstoque{};
    QComboBox* cboComparacao{};
    TztEdit* edtEstoque1{};
    QLabel* lblEEstoque{};
    TztEdit* edtEstoque2{};
    QCheckBox* chkData{};
    QComboBox* cboData{};
    QComboBox* cboComparaData{};
    QDateEdit* dtpDataIni{};
    QLabel* lblEData{};
    QDateEdit* dtpDataFin{};
    QCheckBox* chkPreco{};
    QComboBox* cboPreco{};
    QComboBox* cboComparaPreco{};
    TNumEdit* edtPreco1{};
    QLabel* lblEPreco{};
    TNumEdit* edtPreco2{};
    QComboBox* cboTipoProduto{};
    QCheckBox* chkAtivarLegenda{};
    QGroupBox* grpLegenda{};
    TztButton* hypReajustePrecos{};
    TztDBGrid* dbgSetores{};
    TClientDataSet cdsSetores;
    TDataSource dsSetores;
    // The sector grid's menu: "Configurações", "Fonte", "Alterar Fonte" and "Restaurar Padrão".
    QMenu* popSetores{};
    QAction* MenuItem26{};
    QAction* MenuItem27{};
    QMenu* popColunas{};
    QMenu* popProdutos{};
    QAction* mnuSincProdutos{};
    QAction* mnuCalcPreco{};  // supervisors only
    QAction* EntradasNFporproduto1{};
    QAction* mnuCeraConfeccao{};
    QAction* mnuEtiquetasPimacoModelo1{};
    QAction* mnuArgox214{};
    QAction* actAuditoria{};
    QAction* actEstatisticasProduto{};

    // The last search's conditions and values; empty before the first.
    const TCondicoesNotas& Criterios() const { return FCriterios; }
    // "where " and the last search's conditions; empty without any.
    QString Filtro() const { return FFiltro; }

    void btnPesquisarClick();
    // The sector grid's font chosen, made the screens' grid font and saved.
    void MenuItem26Click();
    // The default grid font, once the user agrees.
    void MenuItem27Click();
    void dbgResultadosTitleClick(TColumn& Coluna);
    void MontarMenuColunas();
    void CarregarColunas();
    void SalvarColunas();
    // Product list (the visible columns) with the title asked.
    void actImprimirExecute();
    void mnuEstoqueClasseClick();
    void mnuEstoqueClasseAnaliticoClick();
    void mnuTabelaPrecoClick(int Tipo);
    void PrecoPorClasseClick();
    void EntradasNFporproduto1Click();
    void ResumodasEntradaspprodutoAnalitico1Click();
    // The selected rows' labels on the station's raw printer; none selected, nothing printed.
    void mnuEtiquetasMatricialClick();
    void mnuCeraConfeccaoClick();
    // The label chooser with one label of each row from the current one to the last.
    void mnuEtiquetasPimacoModelo1Click();
    QList<TEtiquetaEscolhida> EtiquetasPimaco();
    void mnuArgox214Click();
    // A supervisor's release, two questions, then every row's sale prices
    // recomputed in one transaction (all rows or none).
    void mnuCalcPrecoClick();
    void hypReajustePrecosClick();
    void mnuSincProdutosClick();
    void mnuExportarProdutosClick();
    void actAuditoriaExecute();
    void actEstatisticasProdutoExecute();
    void dbgResultadosDblClick();

    // The layout file, beside the program's working folder by default.
    static QString ArquivoColunas();

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // Tests replace the file chooser of "Sincronizar Produtos".
    virtual QString EscolherArquivoSinc();

private:
    // The last search's statement and values, in the current order.
    void Reabrir();
    void CriarFiltros();
    void CriarMenus();
    void CriarSetores();
    void AtualizarSetores();
    void CodigoExit(TztEdit* Codigo, TztEdit* Nome, QCheckBox* Caixa, int Tipo);
    void PesquisarCodigo(int Tipo);
    void AtualizarComparacoes();
    void PintarCelula(TColumn& Coluna, TCellStyle& Estilo);
    QStringList CodigosDoResultado();

    TCondicoesNotas FCriterios;
    QString FFiltro;
    QList<int> FSetores;
    QStringList FNomesSetores;
    bool FCliqueEmCelula = false;
};
