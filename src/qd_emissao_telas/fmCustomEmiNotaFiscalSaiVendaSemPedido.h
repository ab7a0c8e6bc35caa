// Unit fmCustomEmiNotaFiscalSaiVendaSemPedido: the sale note typed on the
// screen, without an order. The user picks the customer, types the lines and
// splits the note's value on the payment page over payment means: the cash
// share goes to a chosen cash or bank account, the one term means is split
// into instalments (cheques, bank slips, other titles) by the complete
// instalment frame. The save writes, in the note's own transaction, the
// instalments and their receivables, the cash postings, the commissions and
// the stock write-off.
#pragma once

#include "fmCustomEmiNotaFiscalSai.h"

#include <Currency.h>
#include <IBQuery.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QLabel;
class TButton;
class TContas;
class TFormasPgto;
class TDBLookupComboBox;
class TNumEdit;
class TfrmLancarChequesCompleto;

class TfrmCustomEmiNotaFiscalSaiVendaSemPedido : public TfrmCustomEmiNotaFiscalSai {
    Q_OBJECT
public:
    ~TfrmCustomEmiNotaFiscalSaiVendaSemPedido() override;

    // The payment rows' sum: 0 the cash means, 1 the others (term), 2 all.
    Currency SomarPagamentos(int Tipo);
    bool PossuiPagamentoAPrazo();
    // The rows of card means paid at once: their administrator pays them.
    Currency SomarCartoes();
    // The four totals of the page again; the term total to the frame.
    void AtualizarTotaisPagamento();
    // "Lançar": the typed value on the chosen means.
    void btnLancarPgtoClick();
    // The payment row the grid is on goes, once the user confirms; what is
    // left to pay follows.
    void ExcluirPagamento();
    // The line still being typed goes in and the totals follow: the payment
    // page shows, and "Lançar" weighs against, the note's value.
    void PostarItemPendente();
    // The instalment frame's "+": a term row is needed first.
    void AdicionarParcela();
    // The means or the account shown as chosen in their lists (Null: none).
    void EscolherFormaPgto(const QString& Codigo);
    void EscolherConta(const QVariant& Conta);

    // ---- the payment page ---------------------------------------------------------
    QWidget* tbsContasReceber{};
    TDBLookupComboBox* dlcbFormaPgto{};
    TNumEdit* edtValorPgto{};
    TButton* btnLancarPgto{};
    TButton* btnExcluirPgto{};
    TNumEdit* edtVrPgtoAVista{};
    TNumEdit* edtVrPgtoAPrazo{};
    TNumEdit* edtVrPgtoTotal{};
    TNumEdit* edtVrRestantePgto{};
    TDBLookupComboBox* dlcbContas{};
    TfrmLancarChequesCompleto* frmLancarCheques{};
    TAction* actMudaVendedor{};
    // "Meios de Pagamento" on the general page: the payment rows, read only.
    TDBGrid* dbgMeiosPgto{};

protected:
    explicit TfrmCustomEmiNotaFiscalSaiVendaSemPedido(QWidget* Owner = nullptr);
    void AfterConstruction() override;

    // ---- the lower layers' operations this layer replaces -----------------------
    void PesquisarProduto() override;
    QString ObterSQLTiposNota() override;
    void ValidarCabecalho() override;
    // The header's order fields are not used.
    void PedidoAlterado(TField&) override {}
    void GravarTitulos(TClientDataSet& Titulos, int NotaId) override;
    void BaixarEstoque(int NotaId) override;
    void DoProcessoConcluido(int NotaId) override;
    void ConcluirProcesso(int NotaId) override;
    // The customer's last purchase.
    void GravarRegistrosDisputados(int NotaId) override;
    // The payments of note NotaId posted by the rules: cash to the chosen
    // account, card to its administrator, all tied to the note.
    void LancarRecebimentos(int NotaId);
    void AtualizarTotais() override;
    void ValidarCFOPItemUF(const QString& CFOP) override;
    void Validar() override;
    bool PermiteServicos() override;
    void AplicarCondicaoPagamento(const QVariant& Pagamento) override;
    void cdsDadosNovaNota() override;

    // ---- the layer's own operation ---------------------------------------------
    // The seller's commission (with the product classes' share) and the
    // broker's, credited to their accounts and stored on the note.
    virtual void RegistrarComissoesNota(int NotaId);

    // A payment means as the page knows it.
    struct TMeioPgto {
        QString Descricao;
        bool AVista = false;
        QString TipoDoc;  // "O" when the means has none
        bool Cartao = false;  // paid by the card's administrator, not into the account
    };
    // The means of Codigo; nullptr when unknown.
    const TMeioPgto* Meio(const QString& Codigo) const;

    std::unique_ptr<TFormasPgto> FFormasPgto;  // every means, by code: what a payment row may name
    // The choice list: the active means a sale is paid by, by code (the
    // system's own, such as change or the cash desk's opening, stay out).
    std::unique_ptr<TFormasPgto> FFormasVenda;
    TDataSource DSFormasPgto;
    // Codigo when the list offers it, else the first cash means offered (the
    // first means when none is cash).
    QString FormaOferecida(const QString& Codigo) const;
    std::unique_ptr<TContas> FContas;  // the company's deposit accounts linked to nobody
    TDataSource DSContas;

private:
    void CriarComponentesSemPedido();
    void LigarEventosSemPedido();
    void Escolher(const char* Campo, const QVariant& Chave);
    QHash<QString, TMeioPgto> FMeios;
    QStringList FOferecidas;  // the list's codes, in its order
    // The keys chosen in the two lists (FORMA_PGTO, CONTA_ID): one row.
    TClientDataSet cdsEscolhas;
    TDataSource DSEscolhas;
};
