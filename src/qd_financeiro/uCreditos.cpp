#include "uCreditos.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>

TCreditos::TObterSessao TCreditos::ObterSessao = nullptr;

namespace uCreditos_impl {

const QString SemCredito = QString::fromUtf8("Não há nenhum crédito para o CPF/CNPJ informado");
const QString ValorInvalido = QString::fromUtf8("Valor inválido");

// Amounts within a ten-thousandth of each other are equal.
bool Excede(Currency Valor, Currency Limite) { return (Valor - Limite).Units() > 1; }

// Putting credit in and reversing a movement change what the customer may
// spend: whoever calls them (a screen, a return, a batch) needs the option
// the credit screens open with.
void ExigirDireitoCreditos() { ExigirDireitoNomeado(QStringLiteral("MAN_CREDITOS"), &TPermissoes::PodeAcessar); }

void Debug(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(Texto);
}

void ValidarValor(Currency Valor) {
    if (Valor < Currency(0)) throw EArgumentoInvalido(ValorInvalido);
}

QVariant SessaoAtual() {
    const int sessao = TCreditos::ObterSessao ? TCreditos::ObterSessao() : 0;
    return sessao > 0 ? QVariant(sessao) : QVariant();
}

Currency Dinheiro(IConsulta& Q, const char* Campo) {
    TField& f = Q.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? Currency(0) : f.AsCurrency();
}

const QString HolderDoCliente = QStringLiteral(
    "select cc.vr_saldo, cc.vr_ressarcivel from creditos cc inner join cliente c on (cc.cpf_cnpj = "
    "coalesce(nullif(c.acpf, ''), c.acgc)) where c.acodcliente = :chave");
const QString HolderDoNumero =
    QStringLiteral("select vr_saldo, vr_ressarcivel from creditos where cpf_cnpj = :chave");

}  // namespace uCreditos_impl

TCreditos::TCreditos(TDBContext Ctx) : FCtx(Ctx) {}

QString TCreditos::SomenteDigitos(const QString& CpfCnpj) {
    QString digitos;
    for (QChar c : CpfCnpj)
        if (c.isDigit()) digitos += c;
    if (digitos.length() != 11 && digitos.length() != 14)
        throw EArgumentoInvalido(QString::fromUtf8("CPF/CNPJ inválido"));
    return digitos;
}

IConsultaPtr TCreditos::Consulta(const QString& Sql) {
    IConsultaPtr q = ::NovaConsultaNoContexto(FCtx);
    q->GetSQL().SetText(Sql);
    return q;
}

int TCreditos::InserirLancamento(int CreditoID, const QString& CodOp, TDateTime DhLanc,
                                 const QList<std::pair<QString, QVariant>>& Outros) {
    using namespace uCreditos_impl;
    IConsultaPtr gen = Consulta(QStringLiteral("select gen_id(gen_creditos_lanc_id, 1) from rdb$database"));
    gen->Open();
    const int id = gen->Fields()[0].AsInteger();
    QList<std::pair<QString, QVariant>> colunas{{QStringLiteral("id"), id},
                                                {QStringLiteral("credito_id"), CreditoID},
                                                {QStringLiteral("cod_op"), CodOp},
                                                {QStringLiteral("acodempresa"), CodigoEmpresaAtual()},
                                                {QStringLiteral("dh_lanc"), QVariant::fromValue(DhLanc)}};
    colunas << Outros << std::pair{QStringLiteral("attachment_id"), SessaoAtual()};
    QStringList nomes;
    for (const auto& c : colunas) nomes << c.first;
    IConsultaPtr ins = Consulta(QStringLiteral("insert into creditos_lanc (%1) values (:%2)")
                                    .arg(nomes.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", :"))));
    for (const auto& [nome, valor] : colunas) ins->ParamByName(nome).SetValue(valor);
    ins->Execute();
    return id;
}

bool TCreditos::LerSaldos(const QString& Sql, const QVariant& Chave, Currency& Saldo, Currency& Ressarcivel) {
    using namespace uCreditos_impl;
    IConsultaPtr q = Consulta(Sql);
    q->ParamByName(QStringLiteral("chave")).SetValue(Chave);
    q->Open();
    Saldo = Currency(0);
    Ressarcivel = Currency(0);
    if (q->IsEmpty()) return false;
    Saldo = Dinheiro(*q, "vr_saldo");
    Ressarcivel = Dinheiro(*q, "vr_ressarcivel");
    return true;
}

int TCreditos::BaixarCredito(const QString& CpfCnpj, const QString& CodOp, Currency Valor, TDateTime DhLanc,
                             int CodUsuario, const QVariant& NotaID, const QVariant& RessarcimentoID,
                             const QVariant& PedidoID, const QVariant& RecebimentoID) {
    using namespace uCreditos_impl;
    Q_UNUSED(CodUsuario);
    Debug(Format(QStringLiteral("Baixando o crédito. CPF=%s"), {CpfCnpj}));
    const QString numero = SomenteDigitos(CpfCnpj);
    ValidarValor(Valor);
    if (Excede(Valor, ObterSaldo(numero)))
        throw EArgumentoInvalido(QString::fromUtf8("Saldo insuficiente para realizar operação"));
    IConsultaPtr holder = Consulta(QStringLiteral("select id from creditos where cpf_cnpj = :cpf_cnpj"));
    holder->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    holder->Open();
    if (holder->IsEmpty()) throw Exception(SemCredito);
    const int creditoId = holder->Fields()[0].AsInteger();
    const Currency ressarcivel = std::min(Valor, ObterSaldoRessarcivel(numero));

    const int id = InserirLancamento(creditoId, CodOp, DhLanc,
                                     {{QStringLiteral("nota_id"), NotaID},
                                      {QStringLiteral("ressarcimento_id"), RessarcimentoID},
                                      {QStringLiteral("valor"), QVariant::fromValue(-Valor)},
                                      {QStringLiteral("vr_ressarcivel"), QVariant::fromValue(-ressarcivel)},
                                      {QStringLiteral("pedido_id"), PedidoID},
                                      {QStringLiteral("recebimento_id"), RecebimentoID}});

    IConsultaPtr upd = Consulta(QStringLiteral(
        "update creditos set vr_saldo = vr_saldo - :valor, vr_ressarcivel = vr_ressarcivel - :vr_ressarcivel "
        "where id = :id"));
    upd->ParamByName(QStringLiteral("valor")).SetAsCurrency(Valor);
    upd->ParamByName(QStringLiteral("vr_ressarcivel")).SetAsCurrency(ressarcivel);
    upd->ParamByName(QStringLiteral("id")).SetAsInteger(creditoId);
    upd->Execute();
    // The update waited for any other station's use of the same credit: the
    // balance read before may be gone by now.
    if (ObterSaldo(numero).Units() < -1)
        throw EArgumentoInvalido(QString::fromUtf8("Saldo insuficiente para realizar operação"));
    Debug(QStringLiteral("Crédito baixado com sucesso"));
    return id;
}

int TCreditos::LancarCredito(const QString& CpfCnpj, const QString& CodOp, Currency Valor, Currency VrRessarcivel,
                             TDateTime DhLanc, int CodUsuario, const QVariant& DevolucaoID,
                             const QVariant& AdiantamentoID, const QVariant& RecebimentoID) {
    using namespace uCreditos_impl;
    Q_UNUSED(CodUsuario);
    ExigirDireitoCreditos();
    Debug(Format(QStringLiteral("Lançando crédito p/ CPF %s. VR=%.2m"), {CpfCnpj, Valor.ToDouble()}));
    const QString numero = SomenteDigitos(CpfCnpj);
    ValidarValor(Valor);
    if (numero.length() == 11) {
        if (!TCPF::EhValido(numero, true)) throw EArgumentoInvalido(QString::fromUtf8("CPF inválido"));
    } else if (!TCNPJ::EhValido(numero, true)) {
        throw EArgumentoInvalido(QString::fromUtf8("CNPJ inválido"));
    }
    IConsultaPtr cliente =
        Consulta(QStringLiteral("select acodcliente from cliente where acpf = :cpf_cnpj or acgc = :cpf_cnpj"));
    cliente->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    cliente->Open();
    if (cliente->IsEmpty()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Cliente não cadastrado"));

    IConsultaPtr holder = Consulta(QStringLiteral("select id from creditos where cpf_cnpj = :cpf_cnpj"));
    holder->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    holder->Open();
    int creditoId = 0;
    IConsultaPtr saldo;
    if (holder->IsEmpty()) {
        Debug(QString::fromUtf8("Lançando crédito (inserindo...)"));
        IConsultaPtr gen = Consulta(QStringLiteral("select gen_id(gen_creditos_id, 1) from rdb$database"));
        gen->Open();
        creditoId = gen->Fields()[0].AsInteger();
        saldo = Consulta(QStringLiteral("insert into creditos (id, cpf_cnpj, vr_saldo, vr_ressarcivel) values (:id, "
                                        ":cpf_cnpj, :valor, :vr_ressarcivel)"));
        saldo->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    } else {
        Debug(QString::fromUtf8("Lançando crédito (atualizando...)"));
        creditoId = holder->Fields()[0].AsInteger();
        saldo = Consulta(QStringLiteral("update creditos set vr_saldo = vr_saldo + :valor, vr_ressarcivel = "
                                        "vr_ressarcivel + :vr_ressarcivel where id = :id"));
    }
    saldo->ParamByName(QStringLiteral("id")).SetAsInteger(creditoId);
    saldo->ParamByName(QStringLiteral("valor")).SetAsCurrency(Valor);
    saldo->ParamByName(QStringLiteral("vr_ressarcivel")).SetAsCurrency(VrRessarcivel);
    saldo->Execute();
    Debug(Format(QString::fromUtf8("Crédito lançado com sucesso. Id=%d"), {creditoId}));

    Debug(QString::fromUtf8("Efetuando lançamento no histórico..."));
    const int id = InserirLancamento(creditoId, CodOp, DhLanc,
                                     {{QStringLiteral("devolucao_id"), DevolucaoID},
                                      {QStringLiteral("adiantamento_id"), AdiantamentoID},
                                      {QStringLiteral("recebimento_id"), RecebimentoID},
                                      {QStringLiteral("valor"), QVariant::fromValue(Valor)},
                                      {QStringLiteral("vr_ressarcivel"), QVariant::fromValue(VrRessarcivel)}});
    Debug(QString::fromUtf8("Histórico lançado com sucesso"));
    return id;
}

Currency TCreditos::ObterSaldo(const QString& CpfCnpj) {
    using namespace uCreditos_impl;
    Debug(Format(QStringLiteral("Obtendo saldo atual. CPF=%s"), {CpfCnpj}));
    Currency saldo, ressarcivel;
    LerSaldos(HolderDoNumero, SomenteDigitos(CpfCnpj), saldo, ressarcivel);
    Debug(QStringLiteral("Saldo obtido com sucesso"));
    return saldo;
}

Currency TCreditos::ObterSaldoCliente(int CodCliente) {
    using namespace uCreditos_impl;
    Debug(Format(QStringLiteral("Obtendo saldo atual. Codigo=%d"), {CodCliente}));
    Currency saldo, ressarcivel;
    LerSaldos(HolderDoCliente, CodCliente, saldo, ressarcivel);
    Debug(QStringLiteral("Saldo obtido com sucesso"));
    return saldo;
}

Currency TCreditos::ObterSaldoRessarcivel(const QString& CpfCnpj) {
    Currency saldo, ressarcivel;
    ObterSaldos(CpfCnpj, saldo, ressarcivel);
    return ressarcivel;
}

Currency TCreditos::ObterSaldoRessarcivelCliente(int CodCliente) {
    Currency saldo, ressarcivel;
    ObterSaldosCliente(CodCliente, saldo, ressarcivel);
    return ressarcivel;
}

Currency TCreditos::ObterSaldoNaData(const QString& CpfCnpj, TDateTime Data) {
    using namespace uCreditos_impl;
    Debug(Format(QStringLiteral("Obtendo saldo na data. CPF=%s"), {CpfCnpj}));
    IConsultaPtr q = Consulta(QStringLiteral(
        "select sum(l.valor) from creditos c inner join creditos_lanc l on (c.id = l.credito_id) where cpf_cnpj = "
        ":cpf_cnpj and dh_lanc <= :dh_lanc"));
    q->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(SomenteDigitos(CpfCnpj));
    q->ParamByName(QStringLiteral("dh_lanc")).SetAsDateTime(EndOfTheDay(Data));
    q->Open();
    const Currency saldo = q->Fields()[0].IsNull() ? Currency(0) : q->Fields()[0].AsCurrency();
    Debug(QStringLiteral("Saldo obtido com sucesso"));
    return saldo;
}

bool TCreditos::ObterSaldosCliente(int CodCliente, Currency& Saldo, Currency& Ressarcivel) {
    using namespace uCreditos_impl;
    Debug(Format(QString::fromUtf8("Obtendo saldo ressarcível atual. Codigo=%d"), {CodCliente}));
    const bool achou = LerSaldos(HolderDoCliente, CodCliente, Saldo, Ressarcivel);
    Debug(QStringLiteral("Saldo ressarcivel obtido com sucesso"));
    return achou;
}

bool TCreditos::ObterSaldos(const QString& CpfCnpj, Currency& Saldo, Currency& Ressarcivel) {
    using namespace uCreditos_impl;
    Debug(Format(QString::fromUtf8("Obtendo saldo ressarcível atual. CPF=%s"), {CpfCnpj}));
    const bool achou = LerSaldos(HolderDoNumero, SomenteDigitos(CpfCnpj), Saldo, Ressarcivel);
    Debug(QString::fromUtf8("Saldo ressarcível obtido com sucesso"));
    return achou;
}

IConsultaPtr TCreditos::ObterHistorico(const QString& CpfCnpj, TDateTime DtIni, TDateTime DtFin, bool Decrescente) {
    using namespace uCreditos_impl;
    Debug(Format(QString::fromUtf8("Obtendo histórico dos créditos do cliente: %s"), {CpfCnpj}));
    IConsultaPtr q = Consulta(QString::fromUtf8(
                                  "select cl.id, cl.dh_lanc, cl.acodempresa, cl.cod_op, case cl.cod_op "
                                  "when '00' then '00-Lançamento' when '01' then '01-Lanç. Avulso' "
                                  "when '10' then '10-Uso' when '20' then '20-Estorno' "
                                  "when '21' then '21-Estorno Lanç.' when '30' then '30-Ressarcimento' "
                                  "when '31' then '31-Ressarc. Avulso' end desc_op, cl.valor, a.cod_usuario, "
                                  "cl.lanc_estornado_id from creditos_lanc cl inner join creditos cc on "
                                  "(cl.credito_id = cc.id) left join mon_attachments a on (cl.attachment_id = "
                                  "a.mon_attachment_id) where cc.cpf_cnpj = :cpf_cnpj and cl.dh_lanc between "
                                  ":dt_ini and :dt_fin order by cl.id") +
                              (Decrescente ? QStringLiteral(" desc") : QString()));
    q->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(SomenteDigitos(CpfCnpj));
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DtIni));
    q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DtFin));
    q->Open();
    Debug(Format(QString::fromUtf8("Histórico dos créditos do cliente obtido com sucesso: %s"), {CpfCnpj}));
    return q;
}

int TCreditos::EfetuarPagamento(const QString& CpfCnpj, const QString& Codigo, const QString& CodOp,
                                Currency Valor) {
    using namespace uCreditos_impl;
    Debug(Format(QStringLiteral("Efetuando pagamento p/ CPF %s CA %s"), {CpfCnpj, Codigo}));
    const QString numero = SomenteDigitos(CpfCnpj);
    ValidarValor(Valor);
    Debug(QString::fromUtf8("Localizando autorização..."));
    IConsultaPtr existe = Consulta(QStringLiteral(
        "select a.*, c.vr_saldo saldo from creditos_autz a inner join creditos c on (a.cpf_cnpj = c.cpf_cnpj) "
        "where codigo = :codigo"));
    existe->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    existe->Open();
    if (existe->IsEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Codigo de autorização inexistente"));
    IConsultaPtr autz = Consulta(QStringLiteral(
        "select * from creditos_autz where cpf_cnpj = :cpf_cnpj and codigo = :codigo and status = 'A'"));
    autz->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    autz->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    autz->Open();
    if (autz->IsEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Código de autorização não localizada para o CPF/CNPJ informado"));
    Debug(QStringLiteral("Localizado com sucesso"));
    if (Excede(Valor, Dinheiro(*autz, "valor")))
        throw EArgumentoInvalido(QString::fromUtf8("Valor do ressarcimento é maior que o valor autorizado"));
    const int autzId = autz->FieldByName(QStringLiteral("id")).AsInteger();

    Debug(QString::fromUtf8("Baixando autorização..."));
    IConsultaPtr baixa = Consulta(
        QStringLiteral("update creditos_autz set status = 'B', dh_baixa = current_timestamp where id = :id"));
    baixa->ParamByName(QStringLiteral("id")).SetAsInteger(autzId);
    baixa->Execute();
    Debug(QString::fromUtf8("Autorização baixada com sucesso"));

    Debug(QString::fromUtf8("Atualizando o valor do crédito..."));
    IConsultaPtr holder = Consulta(QStringLiteral("select id, vr_saldo from creditos where cpf_cnpj = :cpf_cnpj"));
    holder->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(numero);
    holder->Open();
    if (holder->IsEmpty()) throw uAppCore::ERecNotFoundError(SemCredito);
    if (Excede(Valor, Dinheiro(*holder, "vr_saldo")))
        throw EArgumentoInvalido(QString::fromUtf8("Valor do ressarcimento é maior que o crédito disponível"));
    const int creditoId = holder->FieldByName(QStringLiteral("id")).AsInteger();
    IConsultaPtr upd = Consulta(QStringLiteral("update creditos set vr_saldo = vr_saldo - :valor where id = :id"));
    upd->ParamByName(QStringLiteral("valor")).SetAsCurrency(Valor);
    upd->ParamByName(QStringLiteral("id")).SetAsInteger(creditoId);
    upd->Execute();
    Debug(QString::fromUtf8("Crédito atualizado com sucesso"));

    Debug(QString::fromUtf8("Efetuado lançamento no histórico..."));
    const int id = InserirLancamento(creditoId, CodOp, Now(),
                                     {{QStringLiteral("valor"), QVariant::fromValue(-Valor)},
                                      {QStringLiteral("autz_id"), autzId}});
    Debug(QStringLiteral("Pagamento efetuado com sucesso"));
    return id;
}

int TCreditos::EstornarLancamento(int LancID, int CodUsuario, bool IgnorarPrazo) {
    using namespace uCreditos_impl;
    Q_UNUSED(CodUsuario);
    ExigirDireitoCreditos();
    Debug(Format(QString::fromUtf8("Estornando lançamento: ID=%d"), {LancID}));
    IConsultaPtr lanc = Consulta(QStringLiteral(
        "select c.vr_saldo, l.vr_ressarcivel, l.* from creditos c inner join creditos_lanc l on (c.id = "
        "l.credito_id) where l.id = :id"));
    lanc->ParamByName(QStringLiteral("id")).SetAsInteger(LancID);
    lanc->Open();
    if (lanc->IsEmpty()) throw uAppCore::ERecNotFoundError(SemCredito);
    const QString naoEstornavel = QString::fromUtf8("O lançamento não é estornável");
    if (!IgnorarPrazo && DaysBetween(Now(), lanc->FieldByName(QStringLiteral("dh_lanc")).AsDateTime()) > 30)
        throw uAppCore::EValidationError(naoEstornavel);
    if (lanc->FieldByName(QStringLiteral("acodempresa")).AsString().trimmed() != CodigoEmpresaAtual())
        throw uAppCore::EValidationError(naoEstornavel);
    // A second reversal would give the same amount back twice. The unique
    // index on lanc_estornado_id holds the rule against another station too.
    IConsultaPtr estorno =
        Consulta(QStringLiteral("select count(*) from creditos_lanc where lanc_estornado_id = :id"));
    estorno->ParamByName(QStringLiteral("id")).SetAsInteger(LancID);
    estorno->Open();
    if (estorno->Fields()[0].AsInteger() > 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Lançamento já estornado"));

    const Currency valor = Dinheiro(*lanc, "valor");
    const Currency ressarcivel = Dinheiro(*lanc, "vr_ressarcivel");
    const int creditoId = lanc->FieldByName(QStringLiteral("credito_id")).AsInteger();
    IConsultaPtr upd = Consulta(QStringLiteral(
        "update creditos set vr_saldo = vr_saldo + :valor, vr_ressarcivel = vr_ressarcivel + :vr_ressarcivel "
        "where id = :id"));
    upd->ParamByName(QStringLiteral("valor")).SetAsCurrency(-valor);
    upd->ParamByName(QStringLiteral("vr_ressarcivel")).SetAsCurrency(-ressarcivel);
    upd->ParamByName(QStringLiteral("id")).SetAsInteger(creditoId);
    upd->Execute();

    const int id = InserirLancamento(creditoId, QStringLiteral("21"), Now(),
                                     {{QStringLiteral("valor"), QVariant::fromValue(-valor)},
                                      {QStringLiteral("vr_ressarcivel"), QVariant::fromValue(-ressarcivel)},
                                      {QStringLiteral("lanc_estornado_id"), LancID}});
    Debug(QString::fromUtf8("Lançamento estornado com sucesso"));
    return id;
}

void TCreditos::ExcluirLancamento(int LancID) {
    using namespace uCreditos_impl;
    ExigirDireitoCreditos();
    Debug(Format(QString::fromUtf8("Excluindo lançamento: ID=%d"), {LancID}));
    // The id alone would reach another company's movements.
    IConsultaPtr lanc = Consulta(QStringLiteral("select acodempresa from creditos_lanc where id = :id"));
    lanc->ParamByName(QStringLiteral("id")).SetAsInteger(LancID);
    lanc->Open();
    if (lanc->IsEmpty() || lanc->Fields()[0].AsString().trimmed() != CodigoEmpresaAtual())
        throw uAppCore::EValidationError(
            QString::fromUtf8("O lançamento de crédito %1 não é da empresa atual").arg(LancID));
    for (const char* sql : {"delete from creditos_lanc where lanc_estornado_id = :id",
                            "delete from creditos_lanc where id = :id"}) {
        IConsultaPtr q = Consulta(QLatin1String(sql));
        q->ParamByName(QStringLiteral("id")).SetAsInteger(LancID);
        q->Execute();
    }
    Debug(QString::fromUtf8("Lançamento excluído com sucesso"));
}
