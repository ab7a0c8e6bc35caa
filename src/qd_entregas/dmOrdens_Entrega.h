// Unit dmOrdens_Entrega: delivery orders (ordens_entrega) with their items
// (ordens_entrega_items: the sales orders or issued notes carried), the
// delivery slip and the goods-picking list. One apply writes the order and
// its items in the object's transaction; the caller commits or rolls back.
#pragma once

#include "dmDocumentoEntregas.h"
#include "ztTextReport.h"

#include <DBClient.h>
#include <uUtilidadesColunar.h>
#include <ztIBQuery.h>

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TOrdens_Entrega : public TDocumentoEntregas {
    Q_OBJECT
public:
    explicit TOrdens_Entrega(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TOrdens_Entrega() override;

    static QString MensagemEmOutraOrdem();  // "O pedido/NF informado(a) já consta em outra ordem de entrega"
    static QString AvisoPeso();             // the over-weight warning

    // The current company's order of number Codigo; Null opens none, ready to insert.
    bool FindByKey(const QVariant& Codigo) override;
    [[noreturn]] bool FindAll(const QString& Ordem, int Opcoes) override;
    [[noreturn]] bool CheckExist(const QVariant& Key) override;
    // Deletes the items first, then the order; the next apply logs the deletion.
    void Delete() override;

    TClientDataSet& GetItens() { return *cdsItens; }
    QVariant IdOrdem() const { return FIdOrdem; }
    QString Aviso() const { return FAviso; }
    // Sum of the items' gross weight (Null counts 0); the three totals count
    // the item being typed as it stands.
    double PesoTotal();
    int QtdPedidos();
    ::Currency SumVr_Ped();
    // The display of the sum: "0,00" when there is none.
    QString SumVr_PedTexto();
    TztTextReport& ztTextReport() { return FTextReport; }

    // The delivery slip ("ROMANEIO DE CARGA") written to Arquivo (replaced),
    // with the printer's control codes and form feeds when ComControle.
    void ImprimirRomaneio(const QString& Arquivo, bool ComControle);
    // The same bytes, for a caller that keeps them.
    QByteArray RomaneioBytes(bool ComControle);
    // The slip's pages as text lines, without the printer's codes, for a
    // drawn preview (printed on any printer, saved as PDF).
    QList<QStringList> RomaneioPaginas();
    // "Romaneio de Carga - Ordem de Entrega Nº 000012": what the slip is.
    QString TituloRomaneio();
    // The slip with its control codes, sent raw to the station's report printer.
    void ImprimirRomaneioDireto();
    // The goods-picking list: the products of the order's sales orders,
    // summed per product, sent raw to the station's report printer.
    void ImprimirSeparacaoMercadoria();
    QByteArray SeparacaoMercadoriaBytes();

    // The moment the printed documents are stamped with (tests fix it).
    std::function<TDateTime()> Relogio;

    // Criteria of Pesquisar (the query screen).
    void SetStatusPesquisa(bool Aguardando, bool EmEntrega, bool Concluida, bool Cancelada);
    int Motorista = 0;
    int Veiculo = 0;
    int CampoPesquisa = 0;  // 1 description, 2 order code, 4 sales-order number, 8 note number, 0 none
    QString TextoPesquisa;
    int CampoData = 0;  // 1 order date, 2 launch date, 4 deadline, 8 conclusion, 0 none
    QString OperadorData;  // "=", ">", "<", ">=", "<=", "<>" or "between"
    QDate DataIni, DataFin;
    QString Ordem;  // ORDER BY text, from the screen's column titles
    void Pesquisar();
    // The same search assembled on Q (clauses and bound values), for a
    // screen that reads through its own query; Q is left closed. Contar: the
    // number of orders found instead, as the column QTD.
    void MontarPesquisa(TztIBQuery& Q, bool Contar = false);
    // The labels and formats of the search's columns, on any dataset of them.
    static void RotularPesquisa(TDataSet& D);
    int QtdeRegistros() const { return FQtdeRegistros; }
    TztIBQuery& GetPesquisa() { return qryPesquisa; }

protected:
    TIBQuery& qryItems;
    TClientDataSet* cdsItens = nullptr;  // owned by cdsDados

private:
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosNewRecord(TDataSet& DataSet);
    void cdsDadosBeforePost(TDataSet& DataSet);
    void LigarDetalhe(const QString& Nome, TClientDataSet& Itens) override;
    void AntesDeAplicar() override;
    void AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    void AplicarDetalhe(const QString& Nome, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) override;
    // An order or note another delivery order took while this one was typed
    // is refused as being in another delivery order.
    QString MensagemDaRecusa(const QString& Recusa) const override;

    void MotoristaAlterado(TField& Campo);
    void VeiculoAlterado(TField& Campo);
    void RotaAlterada(TField& Campo);
    void PedidoAlterado(TField& Campo);
    void NotaAlterada(TField& Campo);
    void ItemBeforePost(TDataSet& Itens);
    void LimparItem();
    struct TTotaisItens {
        int Qtd = 0;
        ::Currency Valor;
        double Peso = 0;
    };
    TTotaisItens ItemEmEdicao();
    void AtualizarAviso();
    // The code of the delivery order that holds the order or note (Tipo "P"
    // or "N") with id NotaId, other than OrdemId; 0 when none does.
    int OrdemQueContem(int NotaId, const QString& Tipo, int OrdemId);
    bool ItemRepetido(const QString& Campo, const QVariant& Valor);

    TztIBQuery qryPesquisa;
    TztTextReport FTextReport;
    QVariant FIdOrdem;
    QString FAviso;
    QString FStatusPesquisa = QStringLiteral("'O'");
    int FQtdeRegistros = 0;
    // While an apply runs: the ids drawn in one block for the new items (the
    // next to hand out and the last), and the orders or notes of those items
    // that another delivery order held when the apply began ("P"/"N" + id).
    int FProximoIdItem = 0, FUltimoIdItem = 0;
    QHash<QString, int> FEmOutraOrdem;
};

// The delivery slip: 80 columns, 21 items a page, each with the line of
// where it goes (address and telephone), over the order's items.
class TRomaneio_Entrega : public TRelatorio_Colunar {
public:
    // Reads the items through a cursor of its own: the order's rows and
    // their current position are left alone.
    explicit TRomaneio_Entrega(TOrdens_Entrega& Ordem);

protected:
    void ImprimirCabecalhoRelatorio() override;
    void ImprimirCabecalhoPagina() override;
    void ImprimirLinhaDetalhe() override;
    void ImprimirRodapePagina() override;
    bool ProximoRegistro() override;

private:
    TOrdens_Entrega& FOrdem;
    TClientDataSet FItens;
    int FItensPagina = 0;
    int FTotalItens = 0;
    QString FValorTotal;
    QString FEmpresa, FCNPJ, FEndereco;  // the company's header texts
    QString FEntregaItem;                // the delivery line of the item just loaded
};
