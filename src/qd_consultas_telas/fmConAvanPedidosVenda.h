// Unit fmConAvanPedidosVenda: "Consulta Avançada de Pedidos de Venda": the
// company's sales orders (pre-sales, DAV, DAT, quotations) by period, people,
// number, type, invoicing, status, freight, presence, delivery and
// intermediary; from the row the user opens the order, the customer or the
// carrier, enters or prints the order's history and runs the separation and
// conference steps. The check lists' choices are kept per station.
#pragma once

#include "fmCustomConAvanPedidosClientes.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TConAvanPedidosVendaModel;
class TztEdit;

class TfrmConAvanPedidosVenda : public TfrmCustomConAvanPedidosClientes {
    Q_OBJECT
public:
    explicit TfrmConAvanPedidosVenda(QWidget* Owner = nullptr);
    ~TfrmConAvanPedidosVenda() override;

    TConAvanPedidosVendaModel& Model() { return *FModel; }

    void TransferirFiltros() override;
    // Leaving a code edit: its name, or "(NÃO CADASTRADO)".
    void edtCodTransportadorExit();
    void edtCodVendedorExit();
    void edtCodCorretorExit();
    void edtCodEntregadorExit();
    // The searches of the filter codes (the query right first).
    void spdFindClienteClick() override;
    void spdFindTransportadorClick();
    void spdFindVendedorClick();
    void spdFindCorretorClick();
    void spdFindEntregadorClick();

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
    QCheckBox* chkTipoFrete{};
    QListWidget* ckbTipoFrete{};
    QCheckBox* chkIndPres{};
    QListWidget* ckbIndPres{};
    QCheckBox* chkTipoEntrega{};
    QListWidget* ckbTipoEntrega{};
    QCheckBox* chkIntermediador{};
    QListWidget* ckbIntermediador{};

    TAction* actAbrirCadTransportador{};
    TAction* actIniciarSeparacao{};
    TAction* actFinalizarSeparacao{};
    TAction* actIniciarConferencia{};
    TAction* actFinalizarConferencia{};
    QAction* sepAcompanhamento{};

protected:
    void ConferirEscolhas() override;
    void FormCreate() override;
    void FormDestroy() override;

private:
    void CriarFiltros() override;
    void CriarAcoes() override;
    void LerAjustes();
    void GravarAjustes();

    TConAvanPedidosVendaModel* FModel{};
};
