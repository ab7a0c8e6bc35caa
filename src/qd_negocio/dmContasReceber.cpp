#include "dmContasReceber.h"

#include "dmContas.h"
#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uQD_Proc.h>

#include <Dinheiro.h>

#include <SysUtils.h>
#include <Variants.h>

#include <QJsonObject>

TContasReceber* ContasReceber = nullptr;

TContasReceber::TContasReceber(QObject* Owner, TDBContext Ctx) : TBaseTitulos(Owner, Ctx) {
    DefinirTabela(QStringLiteral("CONTASRECEBER"),
                  {QStringLiteral("CLIENTE_ID"), QStringLiteral("VENDA_ID"), QStringLiteral("EMIT_CHQ_ID"),
                   QStringLiteral("AGENTE_COBRANCA_ID"), QStringLiteral("NOSSO_NUMERO"), QStringLiteral("FIXO_ID"),
                   QStringLiteral("CHEQUE_C3"), QStringLiteral("STATUS_ANT"), QStringLiteral("CRT_REDE_ADQ"),
                   QStringLiteral("CRT_NSU"), QStringLiteral("CRT_NUM_AUTZ"), QStringLiteral("CRT_NOME_ADM"),
                   QStringLiteral("RECBTO_ELETR_ID")});
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TContasReceber::~TContasReceber() { qryDados.BeforePost = nullptr; }

// The key comes from the generator when the row is posted, in the object's
// transaction, so the posted row can be found again by it.
void TContasReceber::qryDadosBeforePost(TDataSet& DataSet) {
    TField& id = DataSet.FieldByName(QStringLiteral("ID"));
    if (!id.IsNull()) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(CR_IDGEN, 1) from rdb$database"));
    q->Open();
    id.SetAsInteger(q->Fields()[0].AsInteger());
}

bool TContasReceber::FindByKey(const QVariant& Key) {
    const TCondicoesChave c = ChaveNaEmpresa(QStringLiteral("ID"), Key);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TContasReceber::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TContasReceber::CheckExist(const QVariant& Key) {
    return !Key.isNull() && ExisteChave(QStringLiteral("CONTASRECEBER"), QStringLiteral("ID"), Key);
}

bool TContasReceber::FindByVenda(int VendaId, const QString& Ordem) {
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa"), QStringLiteral("VENDA_ID = :venda_id")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()},
                              {QStringLiteral("venda_id"), VendaId}});
}

bool TContasReceber::FindByNossoNumero(const QVariant& NossoNumero) {
    if (NossoNumero.isNull())
        return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa"), QStringLiteral("NOSSO_NUMERO is null")},
                                 {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
    return AbrirComCondicoes(
        {QStringLiteral("ACODEMPRESA = :acodempresa"), QStringLiteral("NOSSO_NUMERO = :nosso_numero")},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("nosso_numero"), NossoNumero}});
}

namespace dmContasReceber_impl {

QString DocumentoTitulo(IConsulta& Q) {
    const QString documento = Q.FieldByName(QStringLiteral("documento")).AsString().trimmed();
    const QString parcela = Q.FieldByName(QStringLiteral("desdobramento")).AsString().trimmed();
    return parcela.isEmpty() ? documento : documento + u'/' + parcela;
}

// The audit line of a title deleted ("Excluído") or cancelled ("Cancelado").
void Auditar(IConsulta& Q, const QString& Acao, Byte Tipo, TDBContext Ctx) {
    const QString linha = Format(
        QStringLiteral("Titulo %s CR.N° Doc: %s Credor/Devedor: %.5d - %s  Emissão: %s  Vencto: %s   "
                       "Valor: R$ %8.2f"),
        {Acao, Q.FieldByName(QStringLiteral("documento")).AsString(),
         Q.FieldByName(QStringLiteral("cliente_id")).AsInteger(), Q.FieldByName(QStringLiteral("anome")).AsString(),
         FormatDateTime(QStringLiteral("dd/mm/yyyy"), Q.FieldByName(QStringLiteral("data_emissao")).AsDateTime()),
         FormatDateTime(QStringLiteral("dd/mm/yyyy"), Q.FieldByName(QStringLiteral("data_vencto")).AsDateTime()),
         Q.FieldByName(QStringLiteral("valor_nominal")).AsCurrency().ToDouble()});
    if (Ctx.Transaction)
        GravarLogSistemaNaTransacao(linha, Tipo, *Ctx.Transaction);
    else
        GravarLogSistema(linha, Tipo, true);
}

// The columns the computation reads; amounts stay exact.
struct TTituloJuros {
    double DataPgto = 0, DataVencto = 0, DataVenctoReal = 0;
    Currency Juros, Multa, Desconto, VrAbatimento, ValorNominal, ValorPago;
    QString Status;
};

// A JSON number is where the caller's double becomes an amount.
Currency DinheiroJson(const QJsonObject& Dados, const char* Chave) {
    return Currency(Dados.value(QLatin1String(Chave)).toDouble());
}

bool Zero(Currency Valor) { return qAbs(Valor.Units()) <= 1; }  // within 0.0001

void Calcular(const TTituloJuros& T, int& Dias, Currency& Juros, Currency& Multa, Currency& Aberto) {
    const qint64 pgto = qint64(T.DataPgto), vencto = qint64(T.DataVencto);
    // A title written without its business-day date is late from its due
    // date, not from the calendar's day zero.
    const qint64 real = T.DataVenctoReal > 0 ? qint64(T.DataVenctoReal) : vencto;
    const qint64 hoje = qint64(Date().Value());
    if (vencto < pgto)  // paid after the due date; a holiday moved to a business day gives 0 or less
        Dias = int(pgto - real);
    else if (hoje <= real)
        Dias = 0;
    else if (pgto == 0 || hoje <= pgto)
        Dias = int(hoje - real);
    else
        Dias = int(pgto - real);

    Juros = Currency();
    Multa = Zero(T.Multa) ? Currency() : T.Multa;
    Aberto = Currency();
    if (T.Status == u"A") {
        const Currency base = T.ValorNominal - T.VrAbatimento;
        if (Dias > 0) {
            const double multa = Config ? Config->GetPercMulta() : 0.0;
            Juros = TContasReceber::JurosDoPeriodo(base, Dias, Config ? Config->GetJurosMora() : 0.0);
            if (Zero(T.Multa)) Multa = AplicarPercentual(base, multa, TRegraDinheiro::ABNT);
        }
        Aberto = ArredondarDinheiroABNT(base + Juros + Multa - T.Desconto, 2);
    } else if (T.Status == u"C") {
        // interest 0, a stored fine only, nothing open
    } else if (T.Status == u"B") {
        Juros = T.Juros;
        Multa = T.Multa;
    } else {
        Juros = T.Juros;
        Multa = T.Multa;
        Aberto = ArredondarDinheiroABNT(T.ValorNominal + Juros + Multa - T.Desconto - T.VrAbatimento - T.ValorPago, 2);
    }
}

}  // namespace dmContasReceber_impl

Currency TContasReceber::JurosDoPeriodo(Currency Base, int Dias, double TaxaMes) {
    // Base × rate % × days at four places is exact for rates of up to two
    // decimals; the month of 30 days is cut once, to cents.
    return DividirPorTaxa(AplicarPercentual(Base, double(Dias), TaxaMes, TRegraDinheiro::ABNT, 4), 30.0,
                          TRegraDinheiro::ABNT);
}

// The calculation's twin in the database (JUROS_MULTA_TITULO_RECEBER), one
// call a row: the sums of a whole result without its rows coming here.
QString TContasReceber::JurosMultaEmSQL(const QString& Linhas, QVariantMap& Valores) {
    Valores[QStringLiteral("jm_hoje")] = QVariant::fromValue(Date());
    Valores[QStringLiteral("jm_taxa")] = qRound64((Config ? Config->GetJurosMora() : 0.0) * 10000);
    Valores[QStringLiteral("jm_multa")] = qRound64((Config ? Config->GetPercMulta() : 0.0) * 10000);
    return QStringLiteral("select r.*, jm.juros juros_a, jm.multa multa_a, jm.aberto aberto_a from ") + Linhas +
           QStringLiteral(
               " left join juros_multa_titulo_receber(r.valor_nominal, r.vr_abatimento, r.multa, "
               "r.desconto, r.data_pgto, r.data_vencto, r.data_vencto_real, cast(:jm_hoje as date), "
               "cast(:jm_taxa as bigint), cast(:jm_multa as bigint)) jm on 1 = 1");
}

void TContasReceber::ExcluirTitulosDoPedido(int PedidoId, TDBContext Ctx) {
    using namespace dmContasReceber_impl;
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    // Outer joins: a title whose customer or order row is gone is still
    // written to the audit log before it goes.
    q->GetSQL().SetText(QStringLiteral(
        "select cr.documento, cr.cliente_id, c.anome, cr.data_emissao, cr.data_vencto, cr.valor_nominal, p.numero \n"
        "from contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente) \n"
        "left join pedidos p on (cr.pedido_id = p.id) \n"
        "where cr.pedido_id = :pedido_id \n"
        "order by cr.id"));
    q->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) Auditar(*q, QString::fromUtf8("Excluído"), 3, Ctx);
    IConsultaPtr d = ::NovaConsultaNoContexto(Ctx);
    d->GetSQL().SetText(QStringLiteral("delete from contasreceber where pedido_id = :pedido_id"));
    d->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    d->Execute();
}

void TContasReceber::CancelarTitulosDoPedido(int PedidoId, const QString& Direito, TDBContext Ctx) {
    using namespace dmContasReceber_impl;
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral(
        "select cr.id, cr.documento, cr.desdobramento, cr.status, cr.cliente_id, c.anome, cr.data_emissao, "
        "cr.data_vencto, cr.valor_nominal \n"
        "from contasreceber cr left join cliente c on (c.acodcliente = cr.cliente_id) \n"
        "where cr.pedido_id = :pedido_id and cr.acodempresa = :acodempresa \n"
        "order by cr.id"));
    // Another company's order is not this one's to cancel: its titles stay.
    q->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QStringList baixados;
    for (q->First(); !q->Eof(); q->Next())
        if (q->FieldByName(QStringLiteral("status")).AsString() == u'B') baixados << DocumentoTitulo(*q);
    // The old program cancelled settled titles too, so money received vanished
    // from the receivables without a reversal.
    if (!baixados.isEmpty())
        throw uAppCore::EValidationError(
            Format(QStringLiteral("O(s) título(s) %s deste pedido já foi(ram) pago(s): estorne o pagamento antes de "
                                  "cancelar."),
                   {baixados.join(QStringLiteral(", "))}));

    const bool controlarCredito = Config && Config->GetControlarCredito();
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
    for (q->First(); !q->Eof(); q->Next()) {
        if (q->FieldByName(QStringLiteral("status")).AsString() != u'A') continue;
        Auditar(*q, QStringLiteral("Cancelado"), 6, Ctx);
        const QVariant cliente = q->FieldByName(QStringLiteral("cliente_id")).Value();
        if (!controlarCredito || VarIsNull(cliente)) continue;
        TContas conta(nullptr, Ctx);
        conta.Direito = Direito;
        if (conta.FindByCliente(cliente))
            conta.Debitar(QStringLiteral("CANC DOC ") + q->FieldByName(QStringLiteral("documento")).AsString(), usuario,
                          q->FieldByName(QStringLiteral("valor_nominal")).AsCurrency(), Now(), QVariant(), QVariant());
    }
    IConsultaPtr u = ::NovaConsultaNoContexto(Ctx);
    u->GetSQL().SetText(
        QStringLiteral("update contasreceber set status = 'C' where pedido_id = :pedido_id and status = 'A' "
                       "and acodempresa = :acodempresa"));
    u->ParamByName(QStringLiteral("pedido_id")).SetValue(PedidoId);
    u->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    u->Execute();
}

void TContasReceber::CalcularJurosMulta(const QJsonObject* Dados, int& Dias, Currency& Juros, Currency& Multa,
                                        Currency& Aberto) {
    using namespace dmContasReceber_impl;
    if (!Dados)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não foram passados os dados necessário para o cálculo dos juros e multa"));
    TTituloJuros t;
    t.DataPgto = Dados->value(QLatin1String("data_pgto")).toDouble();
    t.DataVencto = Dados->value(QLatin1String("data_vencto")).toDouble();
    t.DataVenctoReal = Dados->value(QLatin1String("data_vencto_real")).toDouble();
    t.Juros = DinheiroJson(*Dados, "juros");
    t.Multa = DinheiroJson(*Dados, "multa");
    t.Desconto = DinheiroJson(*Dados, "desconto");
    t.VrAbatimento = DinheiroJson(*Dados, "vr_abatimento");
    t.ValorNominal = DinheiroJson(*Dados, "valor_nominal");
    t.ValorPago = DinheiroJson(*Dados, "valor_pago");
    t.Status = Dados->value(QLatin1String("status")).toString();
    Calcular(t, Dias, Juros, Multa, Aberto);
}

void TContasReceber::CalcularJurosMultaDoRegistro(TDataSet& DataSet, int& Dias, Currency& Juros, Currency& Multa,
                                                  Currency& Aberto) {
    using namespace dmContasReceber_impl;
    const auto data = [&](const char* Coluna) {
        const TField& f = DataSet.FieldByName(QLatin1String(Coluna));
        return f.IsNull() ? 0.0 : f.AsDateTime().Value();
    };
    const auto dinheiro = [&](const char* Coluna) { return DataSet.FieldByName(QLatin1String(Coluna)).AsCurrency(); };
    TTituloJuros t;
    t.DataPgto = data("data_pgto");
    t.DataVencto = data("data_vencto");
    t.DataVenctoReal = data("data_vencto_real");
    t.Juros = dinheiro("juros");
    t.Multa = dinheiro("multa");
    t.Desconto = dinheiro("desconto");
    t.VrAbatimento = dinheiro("vr_abatimento");
    t.ValorNominal = dinheiro("valor_nominal");
    t.ValorPago = dinheiro("valor_pago");
    t.Status = DataSet.FieldByName(QStringLiteral("status")).AsString();
    Calcular(t, Dias, Juros, Multa, Aberto);
}

void TContasReceber::PreencherJurosMulta(TDataSet& DataSet) {
    int dias = 0;
    Currency juros, multa, aberto;
    CalcularJurosMultaDoRegistro(DataSet, dias, juros, multa, aberto);
    DataSet.FieldByName(QStringLiteral("DiasAtraso")).SetAsInteger(dias);
    DataSet.FieldByName(QStringLiteral("vr_juros")).SetAsCurrency(juros);
    DataSet.FieldByName(QStringLiteral("vr_multa")).SetAsCurrency(multa);
    DataSet.FieldByName(QStringLiteral("vr_emaberto")).SetAsCurrency(aberto);
}

int TContasReceber::GetClienteId() { return FieldByName(QStringLiteral("CLIENTE_ID")).AsInteger(); }
void TContasReceber::SetClienteId(int Value) { FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(Value); }
void TContasReceber::SetEmitChqId(const QVariant& Value) { FieldByName(QStringLiteral("EMIT_CHQ_ID")).SetValue(Value); }
QVariant TContasReceber::GetVendaId() { return FieldByName(QStringLiteral("VENDA_ID")).Value(); }
void TContasReceber::SetVendaId(const QVariant& Value) { FieldByName(QStringLiteral("VENDA_ID")).SetValue(Value); }
int TContasReceber::GetNossoNumero() { return FieldByName(QStringLiteral("NOSSO_NUMERO")).AsInteger(); }
void TContasReceber::SetNossoNumero(int Value) { FieldByName(QStringLiteral("NOSSO_NUMERO")).SetAsInteger(Value); }
int TContasReceber::GetAgenteCobrancaId() { return FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).AsInteger(); }
void TContasReceber::SetAgenteCobrancaId(int Value) {
    FieldByName(QStringLiteral("AGENTE_COBRANCA_ID")).SetAsInteger(Value);
}
