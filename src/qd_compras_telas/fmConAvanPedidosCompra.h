// Unit fmConAvanPedidosCompra: "Consulta Avançada de Pedidos de Compra": the
// purchase orders by period, supplier, carrier, order and quotation numbers,
// status, fulfilment and freight; from the result the buyer opens, refuses or
// reverses (one or many at once, with one reason), prints, e-mails and traces
// the orders.
#pragma once

#include <fmCustomConAvanPedidos.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IBundle;
using IBundlePtr = std::shared_ptr<IBundle>;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class TConAvanPedidosCompraModel;
class TztEdit;

class TfrmConAvanPedidosCompra : public TfrmCustomConAvanPedidos {
    Q_OBJECT
public:
    explicit TfrmConAvanPedidosCompra(QWidget* Owner = nullptr);
    ~TfrmConAvanPedidosCompra() override;

    // What the screen reaches outside purchasing, set where the screens are
    // registered (tests script them).
    struct TServicos {
        std::function<void(int Codigo)> AbrirFornecedor;
        std::function<void(const QString& Tipo, int Numero)> LancarHistorico;
    };
    static TServicos& Servicos();

    // Needs the right "CON_PEDIDOS_CPR". With Filtros: the usual filters off,
    // the bundle's keys applied and the search run at once.
    static TfrmConAvanPedidosCompra* Abrir(const IBundlePtr& Filtros = {});

    TConAvanPedidosCompraModel& Model() { return *FModel; }

    void TransferirFiltros() override;
    void btnPesquisarClick() override;
    void ConsultarNomeFornecedor();
    void ConsultarNomeTransportador();
    void PesquisarFornecedor(bool Transportador);
    void PesquisarPedido();
    void PesquisarCotacao();
    void MarcarTodos(bool Marcar);

    // Refuses or reverses the selected orders (the current one without a
    // selection), one session per order.
    void Recusar();
    void Estornar();

    QCheckBox* chkPeriodo{};
    QCheckBox* chkFornecedor{};
    TztEdit* edtCodFornecedor{};
    QToolButton* spdFindFornecedor{};
    TztEdit* edtNomeFornecedor{};
    QCheckBox* chkTransportador{};
    TztEdit* edtCodTransportador{};
    QToolButton* spdFindTransportador{};
    TztEdit* edtNomeTransportador{};
    QCheckBox* chkNumPedCompra{};
    QComboBox* cboPedCompra{};
    TztEdit* edtNumPedCompra{};
    QToolButton* spdFindPedCompra{};
    QCheckBox* chkCotacao{};
    QComboBox* cboCotacao{};
    TztEdit* edtNumCotacao{};
    QToolButton* spdFindCotacao{};
    QCheckBox* chkStatus{};
    QListWidget* clbStatus{};
    QCheckBox* chkStatusAtend{};
    QListWidget* clbStatusAtend{};
    QCheckBox* chkTipoFrete{};
    QListWidget* clbTipoFrete{};
    QMenu* popStatus{};

    TAction* actAbrirPedido{};
    TAction* actAprovar{};
    TAction* actRecusar{};
    TAction* actEstornar{};
    TAction* actImprimir{};
    TAction* actEnviarEmail{};
    TAction* actLancarHistorico{};
    TAction* actVerHistorico{};
    TAction* actAbrirCadFornecedor{};
    TAction* actAbrirCadTransportador{};
    TAction* actSelecionarTodos{};
    TAction* actMarcarTodosStatus{};
    TAction* actDesmarcarTodosStatus{};

    // The check list a right click remembered.
    QListWidget* ListaMarcada() const { return FListaMarcada; }

protected:
    void FormCreate() override;
    void FormDestroy() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    struct TAcaoLote;
    void CriarFiltros();
    void CriarAcoes();
    void ExecutarEmLote(const TAcaoLote& Acao);
    QString StatusAtual() const;
    bool TemLinhas() const;
    // The order of the current row, loaded (ERecNotFoundError when gone).
    std::unique_ptr<class TPedidosCompra> PedidoAtual();
    void LerAjustes();
    void GravarAjustes();

    TConAvanPedidosCompraModel* FModel{};
    QListWidget* FListaMarcada{};
    bool FCancelar = false;
};
