// Unit dmContasReceber: the receivable titles (table CONTASRECEBER) on the
// title base, with the customer and the sale a title comes from, the
// operations on an order's titles, and the interest, fine and open amount of
// an overdue title that every receivables screen and report shows.
#pragma once

#include "dmBaseTitutos.h"

#include <Currency.h>

class QJsonObject;

class TContasReceber : public TBaseTitulos {
    Q_OBJECT
public:
    explicit TContasReceber(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TContasReceber() override;

    // Look-ups see only the current company's titles; an empty result leaves
    // the dataset open and empty.
    // By ID; Null opens no row.
    bool FindByKey(const QVariant& Key) override;
    // Every title in the order list Ordem (empty: none); Opcao is ignored.
    bool FindAll(const QString& Ordem, int Opcao) override;
    // Any company's title: the ID is the table's key.
    bool CheckExist(const QVariant& Key) override;
    // The titles of fiscal note VendaId, in the order list Ordem.
    bool FindByVenda(int VendaId, const QString& Ordem);
    // Null finds the titles without an own number.
    bool FindByNossoNumero(const QVariant& NossoNumero);

    int GetClienteId();
    void SetClienteId(int Value);
    void SetEmitChqId(const QVariant& Value);  // Null allowed
    QVariant GetVendaId();                     // Null when none
    void SetVendaId(const QVariant& Value);    // Null allowed
    int GetNossoNumero();                      // 0 when none
    void SetNossoNumero(int Value);
    int GetAgenteCobrancaId();  // 0 when none
    void SetAgenteCobrancaId(int Value);

    // Deletes every title of order PedidoId in Ctx's transaction, an audit
    // line (type 3) for each first. The caller commits or rolls back.
    static void ExcluirTitulosDoPedido(int PedidoId, TDBContext Ctx);
    // Cancels the current company's open titles (status A) of order PedidoId in Ctx's
    // transaction: an audit line each and, when the company controls customer
    // credit, the debit of the customer's account by the title's nominal
    // value; then status C. A settled title (B) refuses the whole, naming the
    // settled titles, before anything changes: its payment is reversed first.
    // The debit names Direito, the cancelling operation's option.
    static void CancelarTitulosDoPedido(int PedidoId, const QString& Direito, TDBContext Ctx);

    // Days overdue, interest, fine and open amount of one title. Dados holds
    // "data_pgto", "data_vencto" and "data_vencto_real" (day numbers, 0 when
    // empty), "juros", "multa", "desconto", "vr_abatimento", "valor_nominal"
    // and "valor_pago" (numbers; a missing key reads 0) and "status". The
    // company's monthly interest (simple, months of 30 days) and fine rates
    // apply to the face value less the abatement of an open title; a stored
    // fine is kept. Amounts are cut to cents, ties to even. Without Dados:
    // uAppCore::EValidationError.
    static void CalcularJurosMulta(const QJsonObject* Dados, int& Dias, Currency& Juros, Currency& Multa,
                                   Currency& Aberto);
    // The same for the current row of DataSet, which carries the ten columns
    // above.
    static void CalcularJurosMultaDoRegistro(TDataSet& DataSet, int& Dias, Currency& Juros, Currency& Multa,
                                             Currency& Aberto);
    // Writes the four values into the current row's calculated fields
    // DiasAtraso, vr_juros, vr_multa and vr_emaberto (from a dataset's
    // calculated-fields event).
    static void PreencherJurosMulta(TDataSet& DataSet);
    // Dias days of simple interest at TaxaMes % a month of 30 days on Base, cut
    // once to cents, ties to even: the interest of a late title, and with one
    // day the amount a boleto charges a day.
    static Currency JurosDoPeriodo(Currency Base, int Dias, double TaxaMes);
    // The rows of Linhas (a derived table aliased r with the columns status,
    // valor_nominal, juros, multa, desconto, vr_abatimento, valor_pago,
    // data_pgto, data_vencto and data_vencto_real) with three more: juros_a,
    // multa_a and aberto_a, what CalcularJurosMulta gives an open title
    // today, to the cent, computed by the database, so a sum over them is the
    // sum of the rows walked one by one. Valores gets what the statement
    // binds (today and the company's rates, exact for rates of up to four
    // decimals).
    static QString JurosMultaEmSQL(const QString& Linhas, QVariantMap& Valores);

private:
    void qryDadosBeforePost(TDataSet& DataSet);
};

// The process-wide receivables, owned by the start-up module (Tdm1).
extern TContasReceber* ContasReceber;
