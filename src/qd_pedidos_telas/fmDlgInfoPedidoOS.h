// Unit fmDlgInfoPedidoOS: everything the database knows about one order or
// service order, read only: header, lines and their counts, the vehicle, the
// service packing list and fiscal documents with their lines, stock
// reservations, history and delivery.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DBClient.h>
#include <IBQuery.h>
#include <Provider.h>
#include <dmConsulta.h>

#include <QString>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class TColumn;
class TDBEdit;
class TDBGrid;
class TztEdit;

class TfrmDlgInfoPedidoOS : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgInfoPedidoOS(QWidget* Owner = nullptr);
    ~TfrmDlgInfoPedidoOS() override;

    // Loads every section of the order and shows it modally; an order that is
    // not there raises EValidationError and nothing is shown.
    static void Exibir(int PedidoId);
    static void ExibirPorNumero(int Numero, const QString& Tipo);

    // One section: its query read through a provider into the client dataset
    // the controls show, so the grids sort in memory.
    struct TSecao {
        explicit TSecao(QObject* Owner);
        TIBQuery qry;
        TDataSetProvider dsp;
        TClientDataSet cds;
        TDataSource ds;
        void Abrir(const QString& Parametro, const QVariant& Valor);
    };

    // Every section in the order they are read.
    void Carregar(int PedidoId);
    void CarregarPedido();
    void CarregarItens();
    void CarregarVeiculo();
    void CarregarRomaneio();
    void CarregarDocumentosFiscais();
    void CarregarDocumento(TSecao& Cabecalho, TSecao& Itens, const char* FormatoItem);
    void CarregarReservas();
    void CarregarHistorico();
    void CarregarEntrega();
    void OrdenarPorColuna(TDBGrid& Grade, TColumn& Column);

    TSecao secPedido{this};
    TSecao secItens{this};
    TSecao secVeiculo{this};
    TSecao secRomaneio{this};
    TSecao secRomaneioItens{this};
    TSecao secDocumento{this};
    TSecao secDocumentoItens{this};
    TSecao secReservas{this};
    TSecao secHistorico{this};
    TSecao secEntrega{this};

    QTabWidget* pgcInfo{};
    TDBGrid* grdItens{};
    TDBGrid* grdRomaneioItens{};
    TDBGrid* grdDocumentoItens{};
    TDBGrid* grdReservas{};
    TDBGrid* grdHistorico{};
    TztEdit* edtServicos{};
    TztEdit* edtProdutos{};
    TztEdit* edtTotal{};
    TztEdit* edtTemServicos{};
    TztEdit* edtTemProdutos{};
    TDBEdit* edtFatServicos{};
    TDBEdit* edtFatProdutos{};
    QPlainTextEdit* memHistorico{};
    QLabel* lblOrvanti{};

protected:
    void FormCreate() override;

private:
    void CriarComponentes();
    QWidget* NovaAba(const QString& Titulo, const QString& Nome);
    TDBEdit* Campo(QWidget* Pai, const char* Nome, TSecao& Secao, const char* Campo);
    TDBGrid* Grade(QWidget* Pai, const char* Nome, TSecao& Secao);

    IConsultaPtr FConsulta;
    int FPedidoId = 0;
};
