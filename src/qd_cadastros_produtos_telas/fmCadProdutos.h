// Unit fmCadProdutos: the product registry ("Cadastro de Produtos") — one
// product or service of the current company at a time, found by its code,
// with its general data, tax data, price formation, further units, similar
// products and suppliers, all saved together in the form's transaction.
// The product object (TProdutos) keeps the rules of the row; the form decides
// when they run and shows their results.
#pragma once

#include <Currency.h>
#include <fmCadDataSet.h>
#include <uAppCore.h>

#include <QString>
#include <QVariant>

#include <functional>

class QLabel;
class QTabWidget;
class QWidget;
class TDBCheckBox;
class TDBLookupComboBox;
class TDBEdit;
class TDBMemo;
class TProdutos;
class TSpeedButton;
class TdmCadProdutos;
class TfmeProductThumbnailsView;
class TColumn;
struct TProductImageData;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;
enum class TCorPreco;

class TfrmCadProdutos : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadProdutos(QWidget* Owner = nullptr);
    ~TfrmCadProdutos() override;

    // Opens the registry on a product; "Acesso negado" without the query
    // right of PRODUTOS.
    static void Exibir(const QVariant& Codigo);

    // The searches and registries of other screens the form calls. Servicos()
    // starts with ServicosPadrao(): the group, subgroup and brand registries
    // and the GTIN query of this library; the start-up adds the supplier
    // registry, the supervisor's release and the note viewer, which live
    // above it; a test puts its own in. Each search answers true on OK with
    // the chosen key in Codigo; an unset search opens the search dialog of
    // this library. An unset registry gives "Cadastro indisponível".
    struct TServicos {
        std::function<bool(QString& Codigo)> PesquisarGrupo;
        std::function<bool(QString& Codigo)> PesquisarSubgrupo;
        std::function<bool(QString& Codigo)> PesquisarMarca;
        std::function<bool(QString& Codigo)> PesquisarNCM;
        std::function<bool(QString& Codigo)> PesquisarCstIcms;
        std::function<bool(QString& Codigo)> PesquisarCstIpi;
        std::function<bool(QString& Codigo)> PesquisarANP;
        std::function<bool(QString& Codigo)> PesquisarUnidade;
        // The registries behind the go-to buttons, on a code.
        std::function<void(const QVariant& Codigo)> AbrirGrupo;
        std::function<void(const QVariant& Codigo)> AbrirSubgrupo;
        std::function<void(const QVariant& Codigo)> AbrirMarca;
        std::function<void(const QVariant& Codigo)> AbrirFornecedor;
        // The national GTIN registry: true on OK with "GTIN", "xProd" and "NCM".
        std::function<bool(const QString& GTIN, IBundlePtr& Dados)> ConsultarGTIN;
        // A supervisor's release of a right: true with who released it.
        // Unset: refused.
        std::function<bool(const QString& Permissao, int& UsuarioId, QString& Nome)> Autorizar;
        // The supplier search and the product search (options 7) of the lists.
        std::function<bool(QString& Codigo)> PesquisarFornecedor;
        std::function<bool(QString& Codigo)> PesquisarProdutoLista;
        // The simplified NCM registry on a code, for a product (modal).
        std::function<void(const QString& NCM, const QString& CodProduto)> CadastrarNCM;
        // The product statistics on a code (modal); the viewer of a note by its id.
        std::function<void(const QString& CodProduto)> ExibirEstatisticas;
        std::function<void(int NotaId)> AbrirNota;
        // The photo dialog: view on image Indice; edit, true on OK with the id used.
        std::function<void(const TProductImageData& Dados, int Indice)> ExibirFotos;
        std::function<bool(const TProductImageData& Dados, QString& ProductId)> EditarFotos;
        // The WMS registration of a product for the photo editor: its server id.
        std::function<QString(const TProductImageData& Dados)> CadastrarProdutoWMS;
    };
    static TServicos ServicosPadrao();
    static TServicos& Servicos();

    TdmCadProdutos& Dados() const { return *FDados; }
    TProdutos& Produtos() const;

    // ---- The life cycle.
    // What leaving the code edit does: find the typed product, or start a new
    // one with that code, as the company's code settings say.
    void SairDoCodigo();
    // Unless the row is in insertion: ERecNotFoundError without a product.
    void ExigirProduto();
    bool IncluindoCodigo() const { return FIncluindoCodigo; }

    // ---- Tax data.
    enum TPesquisaTributo { ptNCM, ptCstIcms, ptCstIpi, ptANP };
    void PesquisarTributo(TPesquisaTributo Tipo);
    // The GTIN query beside the barcode; ConsultarGTIN's answer written
    // into barcode, description and NCM after the user's Yes.
    void ConsultarGTIN();
    // F3 on the units list's "Unidade": the unit search (query right of UNIDADES_MEDIDA).
    void PesquisarUnidade();
    void AplicarGTIN(const IBundle& Dados);
    // A key typed in the column Campo of a list grid (units, similar products,
    // suppliers) as the grid takes it; a null character when it is refused.
    // Digitos is the product-code digit count of the company.
    enum TListaProduto { lpUnidades, lpSemelhantes, lpFornecedores };
    static QChar TeclaNaLista(TListaProduto Lista, const QString& Campo, QChar Key, int Digitos);

    // ---- Prices.
    Currency CustoBase();
    void RecalcularPrecosVenda();
    void AtualizarPrecoCustoBase();
    void CalcularSimulacaoCusto();
    void ExibirDescontos();
    void ColorirPrecos();
    TCorPreco CorAtual(int Tipo) const { return FCores[Tipo]; }
    // The demonstration of price kind Tipo (0 to 5) in the text box.
    void DemonstrarPreco(int Tipo);
    // The IPI-inclusive price asked to the user into "Preço Varejo AP".
    void InformarPrecoComIPI();
    // The final price without the IPI of Aliquota percent, ABNT rounding.
    static Currency PrecoSemIPI(Currency ComIPI, double Aliquota);
    // The values of the cost simulation, in its order.
    Currency VrIPICompra, VrICMSCompra, VrFreteCompra, VrICMSFrete, VrSeguro, VrDespesas, VrAgregado, VrCustoAdic;

    // ---- The agregado in reais: the percentage of Valor over the purchase
    // price ("Preço de compra Líquido"); a purchase price of 0 is refused.
    void InformarAgregado(Currency Valor);
    static double PercentualAgregado(Currency Valor, Currency PrecoCompra);

    // ---- Statistics and history.
    void VerCompras();
    void AbrirCadastroNF();
    void MaisEstatisticas();
    // The suppliers list sorted by a title: ascending, then descending.
    void OrdenarFornecedores(TColumn& Coluna);
    // F3 in the similar products' and the suppliers' lists.
    void PesquisarNaLista(TztDBGrid* Grade);
    void PesquisarNaLista(TztDBGrid* Grade, const QString& Campo);
    // "NCM não cadastrado, deseja cadastrá-lo agora?" and the simplified registry.
    void OferecerCadastroNCM(const QString& NCM, const QString& CodProduto);

    // ---- Photos.
    void PreencherDadosImagem(TProductImageData& Dados);
    void CarregarMiniaturas();
    void ExibirFotos(int Indice);
    void EditarFotos();
    void LimparCacheFotos(const QString& ProductId);
    bool VincularProductId(const QString& Id);
    void ObterProductIdServidor(const TProductImageData& Dados, QString& Id);
    void ObterProductIdMatriz(const QString& CodMatriz, QString& Id);
    void VincularFotosMatriz();
    void LimparCache();
    bool FotosCarregadas() const { return FFotosCarregadas; }
    bool PodeEditarFotos() const { return FPodeEditarFotos; }

    // ---- Controls the tests reach.
    QTabWidget* PageControl1{};
    QWidget* tsGeral{};
    QWidget* tsTributos{};
    QWidget* tsPrecos{};
    QWidget* tsEstoque{};
    QWidget* tsUnidades{};
    QWidget* tsSemelhantes{};
    QWidget* tsFornecedores{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFindProduto{};
    TDBEdit* edtDescricao{};
    TDBEdit* edtCodBarras{};
    TDBEdit* edtGrupo{};
    TDBEdit* edtSubgrupo{};
    TDBEdit* edtFornecedor{};
    TDBEdit* edtFabricante{};
    TDBEdit* edtMarca{};
    TztEdit* edtNomeGrupo{};
    TztEdit* edtNomeSubgrupo{};
    TztEdit* edtNomeFornecedor{};
    TztEdit* edtNomeFabricante{};
    TztEdit* edtNomeMarca{};
    TztEdit* edtUltCodigo{};
    TDBMemo* memReferenciasAdicionais{};
    QLabel* lblQtdeCaracteres{};
    TDBEdit* edtPercICMSVenda{};
    TDBEdit* edtPercAgregado{};
    TDBEdit* edtIPIVenda{};
    // "Alíq. efetiva ICMS(CF):", the fiscal-printer rate.
    TDBLookupComboBox* dlcbAliquotas{};
    TDBEdit* edtPrecoCusto{};
    TDBEdit* edtPrCustoBase{};
    QLabel* lblPrecoCusto{};
    QLabel* lblPrCustoBase{};
    QLabel* lblICMSCompra{};
    QLabel* lblInfoICMSCompra{};
    TDBEdit* edtPrecos[6]{};
    TztEdit* edtVrDescontoVarejo{};
    TztEdit* edtVrDescontoAtacado{};
    TztEdit* edtSimulacao[8]{};
    TztDBGrid* dbgProdutosUnidades{};
    TztDBGrid* dbgSemelhantes{};
    TztDBGrid* dbgFornecedores{};
    TztDBGrid* dbgEstoque{};
    TAction* actImprimir2{};
    QWidget* tsEstatisticas{};
    QWidget* tsHistoricos{};
    TztDBGrid* dbgUltCompras{};
    TztDBGrid* dbgHistoricoPreco{};
    TztDBGrid* dbgHistorico{};
    TAction* actAbrirCadastroNF{};
    TAction* actEstatisticasProduto{};
    TAction* actVerCompras{};
    TfmeProductThumbnailsView* fmeThumbnails{};
    TAction* actViewImagesFull{};
    TAction* actEditImages{};
    TAction* actClearCache{};
    TAction* actGetProductIdServidorCompart{};
    TDBEdit* edtCodigoMatriz{};
    TDBEdit* edtProductId{};
    QWidget* pnlFotos{};
    // Shown by personalisation or module.
    QWidget* pnlCodFortes{};
    QWidget* chkUpdated{};
    QWidget* pnlUltCompraVenda{};
    QWidget* chkLote{};
    QWidget* chkSerial{};

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    void DSDadosStateChange() override;
    // The price and cost reaction to a change of the row (Campo null) or of a field.
    virtual void AtualizarCalculos(TField* Campo);
    // After a successful save.
    virtual void DepoisGravar();
    void RetomarEdicao() override;

private:
    void CriarComponentes();
    void CriarColunas();
    void FormatarCampos();
    QWidget* CriarAbaGeral();
    QWidget* CriarAbaTributos();
    QWidget* ComPesquisa(QWidget* Edit, const char* Nome, TPesquisaTributo Tipo);
    QWidget* CriarAbaPrecos();
    QWidget* CriarAbaEstoque();
    QWidget* CriarAbaEstatisticas();
    QWidget* CriarAbaHistoricos();
    QWidget* CriarPainelFotos();
    void AplicarPersonalizacao();
    void DesvincularProductId();
    bool ConfiguracaoFotos() const;
    void ExigirConfiguracaoFotos() const;
    void AuditarEstoque();
    QWidget* CriarAbaLista(const QString& Titulo, TztDBGrid*& Grade, const char* Nome, TDataSource& Fonte,
                           const QString& Explicacao);
    void DSDadosDataChange(TField* Campo);
    void MostrarNome(int Chave, const QVariant& Codigo, TztEdit* Caixa, const QString& NaoCadastrado);
    void AplicarLegenda();
    void RecusarEm(QWidget* Campo, const QString& Mensagem, bool Erro = false);
    void ConferirChave(int Chave);
    void Pesquisar(int Chave);
    void IrPara(int Chave);
    void PesquisarProduto();
    void ColocarEmEdicao();
    void Imprimir();
    void ReajustarPrecos();
    void CalcularMargem(int Tipo, int TipoOutro, const char* Margem, const char* Outro, bool Liquido);
    void MarcarCustoBase();
    bool EmEdicaoOuInsercao();
    QString CampoTexto(const char* Campo);
    double CampoFloat(const char* Campo);
    Currency CampoDinheiro(const char* Campo);

    TdmCadProdutos* FDados = nullptr;  // owned
    TDataSource DSUnidades;
    TDataSource DSSemelhantes;
    TDataSource DSFornecedores;
    TDataSource DSEstoque;
    TDataSource DSFCP;
    TDataSource DSUltCompras;
    TDataSource DSHistoricoPreco;
    TDataSource DSHistorico;
    TDataSource DSAliquotas;
    bool FIncluindoCodigo = false;
    QString FCodigoRecusado;  // told "not found" already: leaving the edit with it asks no more
    bool FGravando = false;
    bool FCalculandoPrecos = false;
    bool FEditandoDetalhe = false;  // a list is putting the row into edit
    TCorPreco FCores[6];
    int FDigitos = 0;  // the company's fixed number of code digits; 0 none
    bool FFotosCarregadas = false;
    bool FPodeEditarFotos = false;
};
