// Unit fmDlgPesquisaProduto: the one product look-up of the program. Every
// screen that needs the user to pick a product opens it through Pesquisar and
// reads the chosen product from the result bundle. Besides the base's search
// it shows prices, stock and quantities on open purchase orders, a detail
// panel of the current row, the similar products of the row the cursor rests
// on, the product's photos, and shortcuts to its statistics, stock audit and
// the other stores' stock.
#pragma once

#include <uPesquisaProdutoSQL.h>
#include <uProductImagesProvider.h>

#include <fmDlgPesquisa.h>

#include <Currency.h>
#include <DBClient.h>
#include <uAppCore.h>

#include <QTimer>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class TAction;
class TActionList;
class TDBEdit;
class TDBMemo;
class TfmeProductThumbnailsView;
struct TCellStyle;

class TfrmDlgPesquisaProduto : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaProduto(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaProduto() override;

    // True when the user confirmed a product; Dados is always a new bundle,
    // holding "ident", "codigo", "referencia", "codigo_barras", "descricao",
    // "estoque", "preco" and "localizacao" on OK. Opcoes: the bits of
    // PesquisaProduto::TOpcao. With option 8 a product without the reference
    // (or barcode) the company needs raises EValidationError after the dialog
    // closed, the bundle filled.
    static bool Pesquisar(IBundlePtr& Dados, int Opcoes);
    // The same, with the dialog of class T (a descendant).
    template <class T>
    static bool Executar(IBundlePtr& Dados, int Opcoes) {
        Dados = std::make_shared<TBundle>();
        TFormPtr<T> dialogo(TForm::Create<T>());
        return ExecutarDialogo(*dialogo, Dados, Opcoes);
    }
    // The same behaviour, the fields in out parameters.
    static bool PesquisarCampos(QString& Codigo, QString& CodBarras, QString& Referencia, QString& Descricao,
                                double& Estoque, double& Preco, int Opcoes);

    // The screens the search opens, set at start-up by whoever holds them;
    // while one is not there its action stays disabled.
    static std::function<void(const QString& CodProduto)> AbrirEstatisticas;
    static std::function<void(const QString& CodProduto, const QString& Empresa)> ImprimirAuditoria;
    static std::function<void(const QString& CodProduto)> ConsultarEstoqueLojas;

    int Opcoes = 0;
    // True while the similar products' grid is the active list.
    bool SemelhanteAtivo = false;

    // The current product: the similar row while that list is active, else
    // the main row.
    QString GetCodigoSelecionado();
    QString GetCodBarrasSelecionado();
    QString GetDescricaoSelecionada();
    QString GetReferenciaSelecionada();
    QString GetLocalizacaoSelecionada();
    double GetEstoqueSelecionado();
    Currency GetPrecoSelecionado();
    // The current product as the image services know it; with no current
    // product only CodIdentServidorFotos is filled.
    void GetDadosImagemProduto(TProductImageData& Dados);
    // The photo viewer on photo Numero (1 to 4) of the current product.
    void ExibirFotos(int Numero);

    // "Disp. Total" and "Disp Vda" show exactly with option 2.
    virtual void AjustarExibicaoEstoque(int Opcoes);
    // IPI prices for companies treated as industries; A/B and wholesale prices
    // by the company's settings or the user's rights.
    virtual void AjustarExibicaoPrecos();

    // The similar products, shown in grdSemelhantes, most stock first.
    TClientDataSet cdsSemelhantes;
    TDataSource dsSemelhantes;
    // Similar products load when the cursor has rested this long on a row.
    QTimer tmrSemelhantes;
    // Photos load this long after the first move (a later move does not
    // restart it).
    QTimer tmrFotos;

    TztEdit* edtAplicacao{};
    QLabel* lblAplicacao{};
    QCheckBox* chkOcultarSemEstoque{};
    QCheckBox* chkIncluirReferenciasAdicionais{};
    TztButton* btnConfiguracao{};
    TztDBGrid* grdSemelhantes{};
    // Where the product's photo thumbnails go.
    QFrame* pnlFotos{};
    TfmeProductThumbnailsView* fmeFotos{};
    QLabel* lblInfoAtalho{};
    TActionList* ActionList1{};
    TAction* actMudarGrid{};
    TAction* actAuditoria{};
    TAction* actEstoqueLojas{};
    TAction* actEstatisticas{};
    TAction* actVisualizarFotos{};
    TAction* actAtualizarFotos{};
    TAction* actLimparCacheFotos{};
    TAction* actApenasComEstoque{};

    // The detail panel's edits, by the column they show.
    TDBEdit* Detalhe(const QString& Campo) const;
    QLabel* RotuloDetalhe(const QString& Campo) const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    void MontarSQL() override;
    void CampoAlterado() override;
    QString CampoOrdenacao(TColumn& Column) override;
    void ExecutarPesquisa() override;
    void AposPesquisar() override;
    void CarregarUltimaPesquisa() override;

    void btnPesquisarClick();
    void btnConfiguracaoClick();
    void DBGrid1TitleClick(TColumn& Column);
    void tmrSemelhantesTimer();
    void tmrFotosTimer();
    void actLimparCacheFotosExecute();
    void actMudarGridExecute();
    void actAuditoriaExecute();
    void actEstoqueLojasExecute();
    void actEstatisticasExecute();
    void actApenasComEstoqueExecute();
    void AjudaCores();

private:
    static bool ExecutarDialogo(TfrmDlgPesquisaProduto& Dialogo, IBundlePtr& Dados, int Opcoes);
    void CriarComponentes();
    void CriarSemelhantes();
    void CriarDetalhes();
    void CriarAcoes();
    void FormatarCampos();
    void AtivarLista(bool Semelhantes);
    void LinhaPrincipalMudou();
    // A field of the current product (see GetCodigoSelecionado).
    TField* CampoSelecionado(const QString& Principal, const QString& Semelhante);
    bool TemProdutoAtual();
    void EstiloPrincipal(TColumn& Column, TCellStyle& Estilo);
    void EstiloSemelhante(TCellStyle& Estilo);

    PesquisaProduto::TComando FComando;
    QMap<QString, TDBEdit*> FDetalhes;
    QMap<QString, QLabel*> FRotulos;
    QString FCodigoLinha;  // the main row the similar products belong to
};
