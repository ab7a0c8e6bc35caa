// Unit fmConAvanVendasPorHoraNoPeriodo: "Consulta Avançada de Vendas por
// Hora": how many sale documents were issued in each hour of the day of a
// period and for how much, per weekday, with the average and the total of
// each hour, and a bar chart of one weekday's hours beside the grid to show
// the peaks. Filters: customer, sellers, brokers, deliverers, freight type,
// presence, delivery type and order type. Choices are not kept.
#pragma once

#include <fmCustomConAvan.h>

#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QMenu;
class QToolButton;
class TChart;
class TConAvanVendasPorHoraModel;
class TfmePeriodo;
class TztEdit;

class TfrmConAvanVendasPorHoraNoPeriodo : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanVendasPorHoraNoPeriodo(QWidget* Owner = nullptr);
    ~TfrmConAvanVendasPorHoraNoPeriodo() override;

    TConAvanVendasPorHoraModel& Model() { return *FModel; }

    // The base's step (Resultados shown), then the query; a ticked people
    // list with nobody marked stops it ("Selecione pelo menos um … e tente
    // novamente") with the previous result kept.
    void btnPesquisarClick() override;
    // The chart of one weekday ("SEG", …), its button pressed.
    void spdDiaClick(const QString& Sufixo);
    void edtCodClienteExit();
    void spdFindClienteClick();
    // The first person whose name (after the code) holds the typed text.
    static void LocalizarNaLista(QListWidget& Lista, TztEdit& Filtro);

    TfmePeriodo* fmePeriodo1{};
    QCheckBox* chkCliente{};
    TztEdit* edtCodCliente{};
    QToolButton* spdFindCliente{};
    TztEdit* edtNomeCliente{};
    QCheckBox* chkVendedor{};
    QListWidget* ckbVendedores{};
    TztEdit* edtFiltroVendedores{};
    QCheckBox* chkCorretor{};
    QListWidget* ckbCorretores{};
    TztEdit* edtFiltroCorretores{};
    QCheckBox* chkEntregador{};
    QListWidget* ckbEntregadores{};
    QCheckBox* chkTipoFrete{};
    QListWidget* ckbTipoFrete{};
    QCheckBox* chkIndPres{};
    QListWidget* ckbIndPres{};
    QCheckBox* chkTipoEntrega{};
    QListWidget* ckbTipoEntrega{};
    QCheckBox* chkTipoPedido{};
    QListWidget* ckbTipoPedido{};
    QMenu* popMarcacao{};
    TAction* actMarcarTodos{};
    TAction* actDesmarcarTodos{};
    QWidget* pnlGraficoVolumeDiario{};
    QButtonGroup* grpDias{};
    TChart* chtHorariosPicoSemana{};  // the value per hour
    TChart* chtQtdePicoSemana{};      // the documents per hour

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    // Ctrl+Space in a people search edit ticks or unticks the person it found.
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    void CriarFiltros();
    void CriarResultado();
    void TransferirFiltros();
    void MostrarTotais();

    TConAvanVendasPorHoraModel* FModel{};
    QListWidget* FListaMarcada{};
};
