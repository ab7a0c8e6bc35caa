// Unit fmDlgReferenciaPesq: the counter screen that finds a product by its
// reference and shows, on one window, its data, stock, prices, suppliers,
// similar products, the reference's last purchases and sales, the movement
// per month and the average quantities. One instance, shown without being
// modal; closing hides it.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <ActnList.h>
#include <DB.h>

#include <QPointer>

class QFrame;
class QLabel;
struct TCellStyle;
class QTabWidget;
class QTimer;
class QToolButton;
class TDBGrid;
class TDBMemo;
class TReferenciaPesqModel;
class TztButton;
class TztEdit;

class TfrmDlgReferenciaPesq : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgReferenciaPesq(QWidget* Owner = nullptr);
    ~TfrmDlgReferenciaPesq() override;

    // The one instance, created on first use and shown; null until then.
    static void Exibir();
    static TfrmDlgReferenciaPesq* Instancia();

    TReferenciaPesqModel& Model() { return *FModel; }
    bool SemelhanteAtivo() const { return FSemelhanteAtivo; }
    bool Expandido() const;

    void actPesquisarExecute();
    void Pesquisar(const QString& Valor, bool PorCodigo);
    void PesquisarSemelhante();
    void ExpandirSemelhantes(bool Expandir);

    TztEdit* edtIdentProduto{};
    QToolButton* btnConsultar{};
    TztButton* btnPesquisar{};
    TDBGrid* grdMedias{};
    TDBMemo* memCaracteristicas{};
    TDBMemo* memObservacoes{};
    TDBGrid* grdEstoque{};
    QToolButton* btnEstoqueLojas{};
    TDBGrid* grdMovimentacao{};
    TDBGrid* grdFornecedores{};
    QTabWidget* pgcLateral{};
    QLabel* lblHistCompras{};
    TDBGrid* grdHistCompras{};
    QLabel* lblHistVendas{};
    TDBGrid* grdHistVendas{};
    TDBGrid* grdSemelhantes{};
    QToolButton* btnExpandirSemelhantes{};
    QLabel* lblAviso{};
    TztButton* btnExibirHistorico{};
    QTimer* tmrAviso{};

    QPointer<QFrame> pnlDica;  // the one-time tip on the purchase history, while shown

    TActionList* ActionList1{};
    TAction* actConsultar{};
    TAction* actPesquisar{};
    TAction* actExpandirEncolherSemelhantes{};
    TAction* actSemelhantes{};
    TAction* actEstatisticaDoProduto{};
    TAction* actConEstoqueLojas{};
    TAction* actImprimir{};

    TDataSource dsPesqProd;
    TDataSource dsResumoEstoq;
    TDataSource dsSemelhantes;
    TDataSource dsMedias;
    TDataSource dsHistCompras;
    TDataSource dsHistVendas;
    TDataSource dsMovimentacao;
    TDataSource dsFornecedores;
    TDataSource dsReferencias;

protected:
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;
    bool eventFilter(QObject* Alvo, QEvent* Evento) override;

private:
    void CriarComponentes();
    QWidget* CriarPainelProduto();
    QWidget* CriarPainelLateral();
    void CriarAcoes();
    void CarregarHistorico();
    void ColorirHistorico(TDataSet& Historico, TCellStyle& Estilo);
    void AtivarCampo();
    void AtivarSemelhantes();
    void AtualizarDicas();
    void MostrarDica();
    void FecharDica();
    QString CodigoParaEstatistica() const;

    TReferenciaPesqModel* FModel{};  // owned by the form (Qt parent)
    bool FSemelhanteAtivo = false;
    bool FDicaMostrada = false;
    QString FCnpjRaizEmpresa;
};
