// Unit fmCadSolicitacoesCompras: the registry of purchase requests: a
// request is created, loaded by its code, deleted, given attachments and
// moved through its workflow by registering events; its history shows on a
// page of its own. The screen owns its request object, bound to the screen's
// session.
#pragma once

#include <SysUtils.h>
#include <fmCadDataSet.h>

#include <QString>

#include <functional>
#include <memory>

class IBundle;
using IBundlePtr = std::shared_ptr<IBundle>;
class QComboBox;
class QLabel;
class QTabWidget;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TSolicitacoesCompras;
class TSpeedButton;
class TztButton;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;

// The automatic quotation or approval after a save failed (the request stays saved).
QD_DECLARE_EXCEPTION(ESolicitacaoParaCotacaoAutoError, Exception)

class TfrmCadSolicitacoesCompras : public TfrmCadDataSet {
    Q_OBJECT
public:
    explicit TfrmCadSolicitacoesCompras(QWidget* Owner = nullptr);
    ~TfrmCadSolicitacoesCompras() override;

    // Opens the registry as an MDI child on the request of that code; false
    // (the screen stays open, empty) when there is none.
    static bool AbrirSolicitacao(int Codigo);

    // What the screen asks outside itself; tests replace them.
    struct TServicos {
        std::function<bool(const QString& Arquivo, int& PercTamanho, int& PercCompressao)> PreverJpeg;
        std::function<bool(IBundlePtr& Dados, int Opcoes)> PesquisarProduto;
    };
    static TServicos& Servicos();

    TSolicitacoesCompras& Solicitacoes() const { return *FSolicitacoes; }

    // ---- What the actions and buttons run.
    void CarregarPorCodigo();
    void PesquisarSolicitacao();
    void PesquisarProduto();
    void AplicarRegrasTipo();
    void MostrarCamposDoTipo(const QString& Tipo);
    void MostrarSolicitacao();
    void AtualizarEntradasEvento();
    void RegistrarEvento();
    void InserirAnexo();
    // The current attachment in the private folder, opened on the desktop
    // when its type is a document or an image; the file's path.
    QString AbrirAnexo();
    void ExcluirAnexo();
    void PintarStatus();

    QLabel* lblCodigo{};
    TztEdit* edtCodigo{};
    TSpeedButton* spdFind{};
    TDBEdit* edtDescricao{};
    TDBEdit* edtDhCriacao{};
    TDBEdit* edtDhNecessidade{};
    TDBEdit* edtDhLimite{};
    TztDbValueCombobox* cboTipo{};
    TztDbValueCombobox* cboStatus{};
    TztDbValueCombobox* cboStatusAprov{};
    QTabWidget* PageControl1{};
    TztDbValueCombobox* cboOrigem{};
    TDBEdit* edtCodigoProduto{};
    TSpeedButton* spdFindProduto{};
    TDBEdit* edtReferenciaProduto{};
    TDBEdit* edtCodBarrasProduto{};
    TDBEdit* edtDescricaoProduto{};
    TDBLookupComboBox* cboUnidade{};
    TDBMemo* mmoDetalhes{};
    TDBEdit* edtQtde{};
    TDBEdit* edtGrupo{};
    TDBEdit* edtDescrGrupo{};
    TDBEdit* edtMarca{};
    TDBEdit* edtDescrMarca{};
    TDBEdit* edtNumPedOs{};
    TDBEdit* edtNumPedidoCompra{};
    TDBMemo* mmoObservacoes{};
    TztDBGrid* grdHist{};
    TDBMemo* mmoHist{};
    TztEdit* edtDescricaoAnexo{};
    TztEdit* edtAnexo{};
    TSpeedButton* spdAnexo{};
    TztButton* btnInserirAnexo{};
    TztDBGrid* grdAnexos{};
    QComboBox* cboTipoEvento{};
    QLabel* lblValorEvento{};
    TztEdit* edtValorEvento{};
    QLabel* lblDescricaoEvento{};
    TztEdit* edtDescricaoEvento{};
    TztButton* btnRegistrarEvento{};
    TztDBGrid* grdEventos{};
    TAction* actInserirAnexo{};
    TAction* actAbrirAnexo{};
    TAction* actExcluirAnexo{};

    TDataSource DSAnexos;
    TDataSource DSEventos;
    TDataSource DSHist;
    TDataSource DSUnidades;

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
    void CriarPaginaGeral(QWidget* Pagina);
    void CriarPaginaHistorico(QWidget* Pagina);
    void CriarPaginaAnexos(QWidget* Pagina);
    void CriarPaginaEventos(QWidget* Pagina);
    // The steps after a save the company settings ask for (quotation, approval).
    void EnviarParaCotacaoEAprovar();
    void LiberarCodigo(const QString& Texto);
    void DatasETipoEditaveis(bool Editaveis);
    TSolicitacoesCompras* FSolicitacoes = nullptr;  // owned
};
