// Unit fmCadCotacao: "Lançamento de Cotação": a buyer runs a quotation from
// its creation to the purchase orders of its winners: items by hand, from
// approved requests or below the minimum stock, the suppliers of each item,
// start, finish, winners and orders. The prices come from the quotation
// portal; the database event ITEM_PRICE_CHANGED tells the screen that prices
// changed elsewhere. The screen owns its quotation object, bound to the
// screen's session.
#pragma once

#include <fmCadDataSet.h>
#include <mxDCDBGridExport.h>

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;
class TCotacao;
class TDBEdit;
class TIBEvents;
class TSpeedButton;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;

class TfrmCadCotacao : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadCotacao(QWidget* Owner = nullptr);
    ~TfrmCadCotacao() override;

    TCotacao& Cotacao() const { return *FCotacao; }

    // ---- What the actions, fields and keys run.
    // Leaving the code: the quotation of that code, or "Registro não encontrado".
    void CarregarPorCodigo();
    void PesquisarCotacao();
    void IniciarCotacao();
    void FinalizarCotacao();
    void CancelarCotacao();
    void AdicionarSolicitacoes();
    void AdicionarFornecedorTodosOsItens();
    void DefinirGanhadorPeloMenorPreco();
    void DefinirFornecedorComoGanhador();
    void CriarPedidosDeCompra();
    void AbrirPedidoCompra();
    // The items filter: field 0 code, 1 description, 2 barcode, 3 reference, 4 brand.
    void SetCampoFiltro(int Campo);
    void FiltrarItens();
    // The notice that another connection changed the offers.
    void PrecosAlterados();
    bool EventoRegistrado() const;
    void FormKeyPress(QChar& Key) override;

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    TDBEdit* edtDescricao{};
    TDBEdit* edtDataHora{};
    TDBEdit* edtDataTermino{};
    TztDbValueCombobox* cboStatus{};
    TztDbValueCombobox* cboGanhadores{};
    QLabel* lblAviso{};
    QTabWidget* pgcCotacao{};
    QComboBox* cboFiltroItens{};
    TztEdit* edtFiltroItens{};
    QToolButton* btnLimparFiltro{};
    QLabel* lblQtdeItens{};
    TztDBGrid* dbgItens{};
    QLabel* lblQtdeFornecedores{};
    TztDBGrid* dbgFornecedores{};
    QMenu* pmProcesso{};
    QMenu* pmImprimir{};

    TAction* actIniciarCotacao{};
    TAction* actFinalizarCotacao{};
    TAction* actCancelarCotacao{};
    TAction* actAdicionarSolicitacoesCompras{};
    TAction* actIncluirItensAuto{};
    TAction* actExcluirItensComEstoqueAcimaDoMinimo{};
    TAction* actAdicionarFornecedorTodosOsItens{};
    TAction* actDefinirGanhadorPeloMenorPreco{};
    TAction* actDefinirFornecedorComoGanhador{};
    TAction* actCriarPedidosDeCompra{};
    TAction* actAbrirPedidoCompra{};
    TAction* actAbrirCadProdutos{};
    TAction* actAbrirCadFornecedores{};
    TAction* actEstatisticasDoProduto{};
    TAction* actRelAnaliseFornXItens{};
    TAction* actRelItensNaoCotados{};
    TAction* actExportar{};
    TAction* actExportarPrecos{};
    TAction* actExportarPrecosGanhadores{};
    TAction* actIrParaFiltroItens{};
    // The seven sources of suppliers, in the order of their origin codes 1 to 7.
    QList<TAction*> actCarregarFornecedores;
    QList<TAction*> actFiltroItens;  // F5 to F9

    TDataSource DSItens;
    TDataSource DSFornecedores;
    TmxDCDBGridExport mxExportar;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    void CriarAcoes();
    void AplicarRegrasColunas();
    void LiberarCodigo(const QString& Texto);
    void RegistrarEvento();
    // Items of this quotation already on a purchase-order line.
    int ItensComPedido();
    bool Carregada() const;
    bool Status(std::initializer_list<const char*> Letras) const;
    void Confirmar();
    void Desfazer();
    TCotacao* FCotacao = nullptr;  // owned
    std::unique_ptr<TIBEvents> FEventos;
    bool FCancelarSolicitacoes = false;
    bool FCancelarFornecedores = false;
};
