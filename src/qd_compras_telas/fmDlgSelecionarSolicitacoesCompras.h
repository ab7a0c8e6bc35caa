// Unit fmDlgSelecionarSolicitacoesCompras: the requests still open (or in
// process) that a new purchase order, one order line or a quotation may take;
// the user filters and marks them. Parameters come in and the marked requests
// go out through the caller's JSON object; nothing is written.
#pragma once

#include <DBClient.h>
#include <Provider.h>
#include <dmConnection.h>
#include <fmDlgOkCancelHelpApp.h>
#include <ztIBQuery.h>

#include <QJsonObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class TAction;
class TztDBGrid;
class TztEdit;

class TfrmDlgSelecionarSolicitacoesCompras : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    enum { FiltroCodigo, FiltroDescricao, FiltroCodBarras, FiltroReferencia, FiltroMarca };

    explicit TfrmDlgSelecionarSolicitacoesCompras(QWidget* Owner = nullptr);
    ~TfrmDlgSelecionarSolicitacoesCompras() override;

    // Reads "selecionar_todos", "cotacao_id", "pedido_id", "pedido_item_id"
    // and "pedido_cod_produto", empties Parametros and, on OK, leaves in it
    // "produtos": one object per marked request shown, in list order.
    static bool Selecionar(QJsonObject& Parametros);

    void LerParametros(const QJsonObject& Parametros);
    // The list for the mode, then the candidate suppliers.
    void Carregar();
    void AplicarFiltro();
    // The filter field picked (F5 to F9): the text cleared, its length set.
    void SelecionarCampoFiltro(int Campo);
    void MarcarTodos(bool Marcar);
    void MarcarSelecionados(bool Marcar);
    // "Qt: marked/shown", over the rows the filter shows.
    QString Contador();
    void btnOkClick();
    // The marked requests shown, as "produtos" of the answer.
    void PreencherResultado(QJsonObject& Resultado);

    QLabel* lblOla{};
    QLabel* lblExplicacao{};
    QComboBox* cboFiltro{};
    TztEdit* edtFiltro{};
    TztButton* btnLimpar{};
    QCheckBox* chkOcultarNaoAprovadas{};
    QCheckBox* chkEmProcesso{};
    TztDBGrid* dbgSolicitacoes{};
    TAction* actMarcarTodos{};
    TAction* actDesmarcarTodos{};
    TAction* actMarcarSelecionados{};
    TAction* actDesmarcarSelecionados{};

    // The dialog's own read-only snapshot, declared before its queries.
    IConnectionSessionPtr FSessao;

    TztIBQuery qrySolicitacoes;
    TDataSetProvider dspSolicitacoes{qrySolicitacoes};
    TClientDataSet cdsSolicitacoes;
    TDataSource DSSolicitacoes;
    TztIBQuery qryFornecedores;
    TDataSetProvider dspFornecedores{qryFornecedores};
    TClientDataSet cdsFornecedores;

protected:
    void FormShow() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarComponentes();
    void AtualizarContador();
    bool Visivel(TDataSet& DataSet);
    bool FMarcandoVarios = false;
    bool FCancelar = false;
    int FCotacaoId = -1;
    int FPedidoId = -1;
    int FPedidoItemId = -1;
    QString FPedidoCodProduto;
    bool FSelecionarTodos = false;
};
