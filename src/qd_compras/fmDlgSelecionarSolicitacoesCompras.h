// Unit fmDlgSelecionarSolicitacoesCompras: the requests still open (or in
// process) that a new purchase order, one order line or a quotation may take;
// the user filters and marks them. Parameters come in and the marked requests
// go out through the caller's JSON object; nothing is written.
#pragma once

#include <DBClient.h>
#include <fmDlgOkCancelHelpApp.h>
#include <ztIBQuery.h>

#include <QJsonObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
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
    void Carregar();
    void AplicarFiltro();
    void MarcarTodos(bool Marcar);
    void MarcarSelecionados(bool Marcar);
    // "Qt: marked/shown".
    QString Contador() const;
    void btnOkClick();
    // The marked requests shown, as "produtos" of the answer.
    void PreencherResultado(QJsonObject& Resultado);

    QLabel* lblOla{};
    QComboBox* cboFiltro{};
    TztEdit* edtFiltro{};
    TztButton* btnLimpar{};
    QCheckBox* chkOcultarNaoAprovadas{};
    QCheckBox* chkEmProcesso{};
    TztDBGrid* dbgSolicitacoes{};

    TztIBQuery qrySolicitacoes;
    TDataSetProvider dspSolicitacoes{qrySolicitacoes};
    TClientDataSet cdsSolicitacoes;
    TDataSource DSSolicitacoes;
    TztIBQuery qryFornecedores;
    TDataSetProvider dspFornecedores{qryFornecedores};
    TClientDataSet cdsFornecedores;

private:
    void CriarComponentes();
    bool FMarcandoVarios = false;
    int FCotacaoId = -1;
    int FPedidoId = -1;
    int FPedidoItemId = -1;
    QString FPedidoCodProduto;
    bool FSelecionarTodos = false;
};
