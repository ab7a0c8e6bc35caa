/*
 * Opens the payment rows of an order, or of a whole company, through the inherited qryDados and
 * steps into each write of that dataset. A write first passes the ownership check, which also
 * fills in the company of a new row that has none, then gets its digest, and only then goes to the
 * table updater. A refusal leaves by exception, so the updater is not called for that row. The
 * class keeps no state of its own beyond the inherited dataset.
 */
#include "dmPedidos_Pgtos.h"

#include <dmEmpresas.h>
#include <Variants.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uSQLNegocio.h>
#include <uUtilidades.h>

namespace dmPedidos_Pgtos_impl {

// The columns that make up a payment's digest. The row's id and company are not among them, so
// filling in the company of a new row leaves the digest as it was. The text is split at single
// spaces: a doubled space would yield an empty column name.
const QStringList ColunasAssinatura =
    QStringLiteral(
        "pedido_id pgto_id valor nsu num_aut rede_adq nome_cartao id_vinculacao_vfpe pos_id qtd_parc "
        "num_aut_validador dono_cartao dig_ini_cartao data_expiracao dig_fin_cartao nsu_vfpe "
        "credito_lanc_id")
        .split(u' ');

}  // namespace dmPedidos_Pgtos_impl

TPedidos_Pgtos::TPedidos_Pgtos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM PEDIDOS_PGTOS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("PEDIDOS_PGTOS");
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

// The handlers hold this object's address, and qryDados, being inherited, outlives this
// destructor's body; they are detached so that nothing can call back into a half-destroyed object.
TPedidos_Pgtos::~TPedidos_Pgtos() {
    qryDados.Close();
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

bool TPedidos_Pgtos::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TPedidos_Pgtos: FindByKey is not provided"));
}

bool TPedidos_Pgtos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("pedidos_pgtos"), QStringLiteral("id"), Key);
}

bool TPedidos_Pgtos::FindAll(const QString&, int) {
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :ACODEMPRESA")},
                             {{QStringLiteral("ACODEMPRESA"), CodigoEmpresaAtual()}});
}

// Both values are bound: a payment-form code is text and never pasted in.
bool TPedidos_Pgtos::FindByPedido(int PedidoID, const QVariant& PgtoID) {
    // For order 7 and form "01" two conditions result, one on PEDIDO_ID and one on PGTO_ID; a Null
    // form leaves only the first. Each name used in a condition must also be a key of Parametros.
    QStringList Condicoes{QStringLiteral("PEDIDO_ID = :PEDIDO_ID")};
    QVariantMap Parametros{{QStringLiteral("PEDIDO_ID"), PedidoID}};
    if (!PgtoID.isNull()) {
        const QString Pgto = PgtoID.toString();
        Condicoes << QStringLiteral("PGTO_ID = ") + ParametroTexto(QStringLiteral("PGTO_ID"), Pgto);
        Parametros.insert(QStringLiteral("PGTO_ID"), Pgto);
    }
    return AbrirComCondicoes(Condicoes, Parametros);
}

QString TPedidos_Pgtos::GetPgtoID() { return FieldByName(QStringLiteral("Pgto_ID")).AsString(); }
Currency TPedidos_Pgtos::GetValor() { return Dinheiro("Valor"); }
QVariant TPedidos_Pgtos::GetCreditoLancID() { return FieldByName(QStringLiteral("credito_lanc_id")).Value(); }

QString TPedidos_Pgtos::CalcularHash(TDataSet& DataSet) {
    return AssinaturaRegistro(DataSet, dmPedidos_Pgtos_impl::ColunasAssinatura);
}

QString TPedidos_Pgtos::CalcularMD5() { return CalcularHash(qryDados); }

// The update statements decide what is required; the id comes from the table.
void TPedidos_Pgtos::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
}

// A payment is its order's and its company's: another company's order or
// row takes none from here and gives none up (before a change and after).
void TPedidos_Pgtos::ExigirPedidoDaEmpresa(TDataSet& DataSet, TUpdateKind UpdateKind) {
    TField& empresa = DataSet.FieldByName(QStringLiteral("acodempresa"));
    if (UpdateKind == ukInsert && VarIsNull(empresa.Value())) empresa.SetNewValue(CodigoEmpresaAtual());
    TField& pedido = DataSet.FieldByName(QStringLiteral("pedido_id"));
    QVariantList pedidos, empresas;
    // An insert is checked by its new values, a delete by its old ones and an update by both:
    // moving a payment from order 5 to order 8 looks up both orders.
    if (UpdateKind != ukInsert) {
        pedidos << pedido.OldValue();
        empresas << empresa.OldValue();
    }
    if (UpdateKind != ukDelete) {
        pedidos << pedido.Value();
        empresas << empresa.Value();
    }
    const QString recusa = QString::fromUtf8("O pagamento é de um pedido de outra empresa e não pode ser gravado aqui.");
    for (const QVariant& e : empresas)
        if (!VarIsNull(e) && e.isValid() && e.toString().trimmed() != CodigoEmpresaAtual())
            throw EOperacaoInvalida(recusa);
    // An order id that is Null or finds no row is passed over. Only the stored code is trimmed,
    // here and above, so CodigoEmpresaAtual has to come without padding to match.
    for (const QVariant& id : pedidos) {
        if (VarIsNull(id) || !id.isValid()) continue;
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select trim(acodempresa) from pedidos where id = :id"));
        q->ParamByName(QStringLiteral("id")).SetValue(id);
        q->Open();
        if (!q->IsEmpty() && q->Fields()[0].AsString() != CodigoEmpresaAtual()) throw EOperacaoInvalida(recusa);
    }
}

void TPedidos_Pgtos::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    ExigirPedidoDaEmpresa(DataSet, UpdateKind);
    // Set before the updater runs, so the digest goes out in the same statement as the values it
    // covers.
    DataSet.FieldByName(QStringLiteral("md5")).SetNewValue(CalcularHash(DataSet));
    TTableDataUpdater::UpdateRecord(QStringLiteral("PEDIDOS_PGTOS"), DataSet, UpdateKind, UpdateAction,
                                    QStringLiteral("ID"), QStringLiteral("ID"));
}
