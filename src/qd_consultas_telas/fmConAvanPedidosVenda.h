// Unit fmConAvanPedidosVenda: "Consulta Avançada de Pedidos de Venda": the
// company's sales orders (pre-sales, DAV, DAT, quotations) by period, people,
// number, type, invoicing, status, freight, presence, delivery and
// intermediary; from the row the user opens the order, the customer or the
// carrier, enters or prints the order's history and runs the separation and
// conference steps. The check lists' choices are kept per station.
#pragma once

#include <fmCustomConAvanPedidos.h>

#include <QString>

class QCheckBox;
class QComboBox;
class QListWidget;
class QMenu;
class QToolButton;
class TConAvanPedidosVendaModel;
class TztEdit;

class TfrmConAvanPedidosVenda : public TfrmCustomConAvanPedidos {
    Q_OBJECT
public:
    explicit TfrmConAvanPedidosVenda(QWidget* Owner = nullptr);
    ~TfrmConAvanPedidosVenda() override;

    TConAvanPedidosVendaModel& Model() { return *FModel; }

    void TransferirFiltros() override;
    void btnPesquisarClick() override;
    // Leaving a code edit: its name, or "(NÃO CADASTRADO)".
    void edtCodClienteExit();
    void edtCodTransportadorExit();
    void edtCodVendedorExit();
    void edtCodCorretorExit();
    void edtCodEntregadorExit();
    // The searches of the filter codes (the query right first).
    void spdFindClienteClick();
    void spdFindTransportadorClick();
    void spdFindVendedorClick();
    void spdFindCorretorClick();
    void spdFindEntregadorClick();

    QCheckBox* chkNumero{};
    TztEdit* edtNumero{};
    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    QToolButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    QCheckBox* chkTransportador{};
    TztEdit* edtCodTransportador{};
    QToolButton* spdFindTransportador{};
    TztEdit* edtNomeTransportador{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    QToolButton* spdFindVendedor{};
    TztEdit* edtNomeVendedor{};
    QCheckBox* chkCorretor{};
    TztEdit* edtCodCorretor{};
    QToolButton* spdFindCorretor{};
    TztEdit* edtNomeCorretor{};
    QCheckBox* chkEntregador{};
    TztEdit* edtCodEntregador{};
    QToolButton* spdFindEntregador{};
    TztEdit* edtNomeEntregador{};
    QComboBox* cboTipoPedido{};
    QComboBox* cboFaturado{};
    QComboBox* cboFaturadoServicos{};
    QCheckBox* chkStatus{};
    QListWidget* ckbStatus{};
    QCheckBox* chkTipoFrete{};
    QListWidget* ckbTipoFrete{};
    QCheckBox* chkIndPres{};
    QListWidget* ckbIndPres{};
    QCheckBox* chkTipoEntrega{};
    QListWidget* ckbTipoEntrega{};
    QCheckBox* chkIntermediador{};
    QListWidget* ckbIntermediador{};
    QMenu* popOpcoesMarcacao{};

    TAction* actAbrirDetalhesPedido{};
    TAction* actAbrirCadCliente{};
    TAction* actAbrirCadTransportador{};
    TAction* actLancarHistorico{};
    TAction* actVerHistorico{};
    TAction* actIniciarSeparacao{};
    TAction* actFinalizarSeparacao{};
    TAction* actIniciarConferencia{};
    TAction* actFinalizarConferencia{};
    TAction* actMarcarTodos{};
    TAction* actDesmarcarTodos{};
    QAction* sepAcompanhamento{};

    // The check list a right click remembered.
    QListWidget* ListaMarcada() const { return FListaMarcada; }

protected:
    void FormCreate() override;
    void FormDestroy() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarAcoes();
    void LerAjustes();
    void GravarAjustes();
    bool TemLinhas() const;
    int InteiroAtual(const char* Campo) const;

    TConAvanPedidosVendaModel* FModel{};
    QListWidget* FListaMarcada{};
};
