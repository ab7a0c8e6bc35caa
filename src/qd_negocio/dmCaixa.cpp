#include "dmCaixa.h"

#include "dmEmpresas.h"

#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>
#include <ztDBUtils.h>

#include <Currency.h>
#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace dmCaixa_impl {

// Every statement of the summary reads these two parameters.
void AbrirSessao(IConsulta& Q, const QString& Sql, int CaixaID, int SessaoID) {
    Q.Close();
    Q.GetSQL().SetText(Sql);
    Q.ParamByName(QStringLiteral("caixa_id")).SetAsInteger(CaixaID);
    Q.ParamByName(QStringLiteral("sessao_id")).SetAsInteger(SessaoID);
    Q.Open();
}

Currency Dinheiro(IConsulta& Q, const QString& Campo) { return Q.FieldByName(Campo).AsCurrency(); }

// The one place a session's amount becomes a JSON number.
double Json(Currency Valor) { return Valor.ToDouble(); }

// Local time with the station's offset from UTC at that moment: "-03:00", or "Z".
QString DataHoraISO(TDateTime Valor) {
    const QDateTime Local = ToQDateTime(Valor);
    const int Minutos = Local.offsetFromUtc() / 60;
    QString Texto = Local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    if (Minutos == 0) return Texto + u'Z';
    return Texto + (Minutos < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(std::abs(Minutos) / 60, 2, 10, QLatin1Char('0'))
               .arg(std::abs(Minutos) % 60, 2, 10, QLatin1Char('0'));
}

// The stored totals of a closed session, from a row of caixa.
QJsonObject TotaisArmazenados(IConsulta& Q) {
    QJsonObject Totais;
    for (const char* Campo : {"vr_venda_bruta", "vr_cancelamentos", "vr_adiantamentos", "vr_recebimentos",
                              "vr_suprimentos", "vr_sangrias", "vr_ressarcimentos", "vr_pagamentos", "vr_fechamento"})
        Totais.insert(QLatin1String(Campo), Json(Dinheiro(Q, QLatin1String(Campo))));
    Totais.insert(QStringLiteral("vr_venda_liquida"), Json(Dinheiro(Q, QStringLiteral("vr_venda_bruta")) -
                                                           Dinheiro(Q, QStringLiteral("vr_cancelamentos"))));
    return Totais;
}

QJsonObject Empresa() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select arazaosocial, anomefantasia, aendereco, nnumero, abairro, acidade, auf, "
                       "acgc, acgf from cademp where acodemp = :acodemp"));
    Q->ParamByName(QStringLiteral("acodemp")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    const auto Texto = [&](const char* Campo) { return Q->FieldByName(QLatin1String(Campo)).AsString(); };
    return {{QStringLiteral("nome"), Texto("arazaosocial")},
            {QStringLiteral("fantasia"), Texto("anomefantasia")},
            {QStringLiteral("endereco"), Texto("aendereco")},
            {QStringLiteral("numero"), Q->FieldByName(QStringLiteral("nnumero")).AsInteger()},
            {QStringLiteral("bairro"), Texto("abairro")},
            {QStringLiteral("cidade"), Texto("acidade")},
            {QStringLiteral("uf"), Texto("auf")},
            {QStringLiteral("cnpj"), Texto("acgc")},
            {QStringLiteral("ie"), Texto("acgf")}};
}

QJsonObject Operador() {
    if (!UsuarioLogado) return {{QStringLiteral("codigo"), 0}, {QStringLiteral("nome"), QString()}};
    return {{QStringLiteral("codigo"), VarToInt(UsuarioLogado->GetCodigo())},
            {QStringLiteral("nome"), UsuarioLogado->GetNome()}};
}

QJsonArray MeiosPagamento(IConsulta& Q, int CaixaID, int SessaoID) {
    AbrirSessao(Q,
                QStringLiteral("select fp.codigo, fp.descricao, sum(f.valor_em_cx) valor\n"
                               "from caixa_fp f inner join formas_pgto fp on (f.pagamento = fp.codigo) \n"
                               "where f.caixa_id = :caixa_id and f.sessao_id = :sessao_id and (bin_and(fp.flags, 2) = "
                               "0 or fp.codigo in ('81','82','97'))\n"
                               "group by 1, 2\n"
                               "having sum(f.valor_em_cx) > 0 "),
                CaixaID, SessaoID);
    QJsonArray Meios;
    for (Q.First(); !Q.Eof(); Q.Next())
        Meios.append(QJsonObject{{QStringLiteral("codigo"), Q.FieldByName(QStringLiteral("codigo")).AsString()},
                                 {QStringLiteral("descricao"), Q.FieldByName(QStringLiteral("descricao")).AsString()},
                                 {QStringLiteral("valor"), Json(Dinheiro(Q, QStringLiteral("valor")))}});
    return Meios;
}

int NumeroDocumento(IConsulta& Q, const QString& Campo) { return StrToIntDef(Q.FieldByName(Campo).AsString(), 0); }

// cfe and nfce: the notes of one document model.
QJsonObject ContadorNotas(IConsulta& Q, int CaixaID, int SessaoID, const QString& Modelo) {
    AbrirSessao(Q,
                QStringLiteral("select min(n.documento) cf_ini, max(n.documento) cf_fin, count(distinct n.id) "
                               "qtd_total_cf, \n"
                               " count(distinct case when n.astatus = 'E' then n.id else NULL end) qtd_cf_emitidos, \n"
                               " count(distinct case when n.astatus = 'C' then n.id else NULL end) qtd_cf_cancelados \n"
                               "from movcaixa m \n"
                               " inner join notas n on (m.nota_id = n.id) ") +
                    QStringLiteral(" and n.modelo = '") + Modelo + QStringLiteral("' ") +
                    QStringLiteral("where m.cxid = :caixa_id and m.sessao_id = :sessao_id"),
                CaixaID, SessaoID);
    return {{QStringLiteral("ini"), NumeroDocumento(Q, QStringLiteral("cf_ini"))},
            {QStringLiteral("fin"), NumeroDocumento(Q, QStringLiteral("cf_fin"))},
            {QStringLiteral("qtd_total"), Q.FieldByName(QStringLiteral("qtd_total_cf")).AsInteger()},
            {QStringLiteral("qtd_emitidos"), Q.FieldByName(QStringLiteral("qtd_cf_emitidos")).AsInteger()},
            {QStringLiteral("qtd_cancelados"), Q.FieldByName(QStringLiteral("qtd_cf_cancelados")).AsInteger()}};
}

QJsonObject ContadorEntregas(IConsulta& Q, int CaixaID, int SessaoID) {
    AbrirSessao(Q,
                QStringLiteral("select min(e.numero) ctd_ini, max(e.numero) ctd_fin, count(distinct e.id) qtd_total, \n"
                               " count(distinct case when e.status = 'F' then e.id else NULL end) qtd_finalizadas, \n"
                               " count(distinct case when e.status = 'C' then e.id else NULL end) qtd_canceladas \n"
                               "from movcaixa m \n"
                               " inner join entregas e on (m.entrega_id = e.id) "
                               "where m.cxid = :caixa_id and m.sessao_id = :sessao_id"),
                CaixaID, SessaoID);
    return {{QStringLiteral("ini"), NumeroDocumento(Q, QStringLiteral("ctd_ini"))},
            {QStringLiteral("fin"), NumeroDocumento(Q, QStringLiteral("ctd_fin"))},
            {QStringLiteral("qtd_total"), Q.FieldByName(QStringLiteral("qtd_total")).AsInteger()},
            {QStringLiteral("qtd_finalizadas"), Q.FieldByName(QStringLiteral("qtd_finalizadas")).AsInteger()},
            {QStringLiteral("qtd_canceladas"), Q.FieldByName(QStringLiteral("qtd_canceladas")).AsInteger()}};
}

// Receipts, payments, expenses, advances and refunds: numbered documents joined by Juncao under Alias.
QJsonObject ContadorDocumentos(IConsulta& Q, int CaixaID, int SessaoID, QChar Alias, const QString& Juncao) {
    AbrirSessao(
        Q,
        QStringLiteral("select min(%1.numero) ctd_ini, max(%1.numero) ctd_fin, count(distinct %1.id) qtd_total ")
                .arg(Alias) +
            QStringLiteral("from movcaixa m ") + Juncao +
            QStringLiteral("where m.cxid = :caixa_id and m.sessao_id = :sessao_id"),
        CaixaID, SessaoID);
    return {{QStringLiteral("ini"), NumeroDocumento(Q, QStringLiteral("ctd_ini"))},
            {QStringLiteral("fin"), NumeroDocumento(Q, QStringLiteral("ctd_fin"))},
            {QStringLiteral("qtd_total"), Q.FieldByName(QStringLiteral("qtd_total")).AsInteger()}};
}

QJsonObject Contadores(IConsulta& Q, int CaixaID, int SessaoID) {
    return {{QStringLiteral("cfe"), ContadorNotas(Q, CaixaID, SessaoID, QStringLiteral("59"))},
            {QStringLiteral("nfce"), ContadorNotas(Q, CaixaID, SessaoID, QStringLiteral("65"))},
            {QStringLiteral("entregas"), ContadorEntregas(Q, CaixaID, SessaoID)},
            {QStringLiteral("recebimentos"),
             ContadorDocumentos(Q, CaixaID, SessaoID, u'r',
                                QStringLiteral(" inner join caixa_sessao_rec r on (m.recebimento_id = r.id) "))},
            {QStringLiteral("pagamentos"),
             ContadorDocumentos(Q, CaixaID, SessaoID, u'r',
                                QStringLiteral(" inner join caixa_sessao_pag r on (m.pagamento_id = r.id) "))},
            {QStringLiteral("despesas"),
             ContadorDocumentos(Q, CaixaID, SessaoID, u'd',
                                QStringLiteral(" inner join despesas d on (m.despesa_id = d.id) "))},
            {QStringLiteral("adiantamentos"),
             ContadorDocumentos(Q, CaixaID, SessaoID, u'a',
                                QStringLiteral(" inner join adiantamentos a on (m.adiantamento_id = a.id) "))},
            {QStringLiteral("ressarcimentos"),
             ContadorDocumentos(Q, CaixaID, SessaoID, u'r',
                                QStringLiteral(" inner join ressarcimentos r on (m.ressarcimento_id = r.id) "))}};
}

Currency Soma(IConsulta& Q, const QString& Sql, int CaixaID, int SessaoID) {
    AbrirSessao(Q, Sql, CaixaID, SessaoID);
    return Dinheiro(Q, QStringLiteral("valor"));
}

// Notes and orders of the session's sales, each document once; an order only while it has no note.
Currency SomaVendas(IConsulta& Q, int CaixaID, int SessaoID, const QString& ValorNota, const QString& ValorPedido) {
    const QString Movimentos = QStringLiteral(
        "  from movcaixa m\n"
        "  where m.cod_op in ('10','11','12') \n"
        "    and m.cxid = :caixa_id and m.sessao_id = :sessao_id");
    return Soma(Q,
                QStringLiteral("select sum(%1) valor \nfrom notas n inner join (select distinct nota_id\n")
                        .arg(ValorNota) +
                    Movimentos + QStringLiteral(") m on (m.nota_id = n.id)"),
                CaixaID, SessaoID) +
           Soma(Q,
                QStringLiteral("select sum(%1) valor \nfrom pedidos p inner join (select distinct pedido_id\n")
                        .arg(ValorPedido) +
                    Movimentos + QStringLiteral(" and nota_id is null) m on (m.pedido_id = p.id)"),
                CaixaID, SessaoID);
}

// The signed sum of the session's movements with the given codes.
Currency SomaMovimentos(IConsulta& Q, int CaixaID, int SessaoID, const QString& Expressao, const QString& Codigos) {
    return Soma(Q,
                QStringLiteral("select sum(%1) valor from movcaixa m where m.cod_op in (%2) "
                               "and m.cxid = :caixa_id and m.sessao_id = :sessao_id")
                    .arg(Expressao, Codigos),
                CaixaID, SessaoID);
}

}  // namespace dmCaixa_impl

using namespace dmCaixa_impl;

TCaixa::TCaixa(QObject* Owner) : TCaixa(Owner, GetLocalConfig().GetIdEstacao()) {}

TCaixa::TCaixa(QObject* Owner, int CaixaID) : QObject(Owner), CaixaID(CaixaID) {
    qryCaixa.setObjectName(QStringLiteral("qryCaixa"));
    const TDBContext Ctx = TDBContext::Compartilhado();
    qryCaixa.SetDatabase(Ctx.Database);
    qryCaixa.SetTransaction(Ctx.Transaction);
    // A view of the sessions: the registers open and close them, so nothing
    // read here is ever saved back.
    qryCaixa.SetCachedUpdates(true);
    qryCaixa.SQL().SetText(QStringLiteral("select * from caixa"));
    DataModuleCreate();
    Atualizar();
}

TCaixa::~TCaixa() = default;

void TCaixa::Atualizar() {
    SessaoAberta = false;
    AbrirSessaoAtual();
}

void TCaixa::AbrirSessaoAtual() {
    SessaoAberta = AbrirConsultaComCondicoes(
        qryCaixa, qryCaixa,
        {QStringLiteral("acodempresa = :acodempresa"), QStringLiteral("id = :id"), QStringLiteral("status = 1")},
        {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("id"), CaixaID}});
    SessaoID = SessaoAberta ? qryCaixa.FieldByName(QStringLiteral("pk_id")).AsInteger() : 0;
}

bool TCaixa::ExisteSessao(int CaixaID, int SessaoID) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    AbrirSessao(*Q, QStringLiteral("select count(*) from caixa c where c.pk_id = :sessao_id and c.id = :caixa_id"),
                CaixaID, SessaoID);
    return Q->Fields()[0].AsInteger() > 0;
}

QJsonObject TCaixa::GerarResumoSessao(int CaixaID, int SessaoID) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    AbrirSessao(
        *Q,
        QStringLiteral("select m.id cgo, c.data, c.datahora_fechamento, c.vr_venda_bruta, c.vr_cancelamentos, "
                       "c.vr_sangrias, c.vr_suprimentos, c.vr_adiantamentos, c.vr_ressarcimentos, "
                       "c.vr_recebimentos, c.vr_pagamentos, c.vr_fechamento, c.status \n"
                       "from caixa c \n"
                       " left join movcaixa m on (c.pk_id = m.sessao_id and c.id = m.cxid and m.cod_op = '98')\n"
                       "where c.pk_id = :sessao_id and c.id = :caixa_id"),
        CaixaID, SessaoID);
    if (Q->IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Sessão não encontrada"));
    Q->First();
    const int Status = Q->FieldByName(QStringLiteral("status")).AsInteger();
    const TField& Fechamento = Q->FieldByName(QStringLiteral("datahora_fechamento"));
    QJsonObject Resumo{
        {QStringLiteral("empresa"), Empresa()},
        {QStringLiteral("cgo"), Q->FieldByName(QStringLiteral("cgo")).AsInteger()},
        {QStringLiteral("numero"), CaixaID},
        {QStringLiteral("caixa"),
         QJsonObject{{QStringLiteral("numero"), CaixaID},
                     {QStringLiteral("sessao"), SessaoID},
                     {QStringLiteral("dt_mov"), DataHoraISO(Q->FieldByName(QStringLiteral("data")).AsDateTime())},
                     {QStringLiteral("status"), Status == 1 ? QStringLiteral("A") : QStringLiteral("F")},
                     {QStringLiteral("dh_fechamento"),
                      DataHoraISO(Fechamento.IsNull() ? TDateTime(0) : Fechamento.AsDateTime())},
                     {QStringLiteral("operador"), Operador()}}}};
    QJsonObject Totais;
    if (Status == 0)
        Totais = TotaisArmazenados(*Q);
    else
        CalcularTotalizadores(*Connection->GetSessao(), CaixaID, SessaoID, Totais);
    Resumo.insert(QStringLiteral("totalizadores"), Totais);
    Resumo.insert(QStringLiteral("meios_pagamentos"), MeiosPagamento(*Q, CaixaID, SessaoID));
    Resumo.insert(QStringLiteral("contadores"), Contadores(*Q, CaixaID, SessaoID));
    const QString Texto = QString::fromUtf8(QJsonDocument(Resumo).toJson(QJsonDocument::Compact));
    Resumo.insert(QStringLiteral("md5"), TCryptService::MD5(Texto));
    return Resumo;
}

void TCaixa::DataModuleCreate() {
    qryCaixa.Campos = QStringLiteral("*");
    qryCaixa.Tabelas = QStringLiteral("CAIXA");
}

void TCaixa::CalcularTotalizadores(IConnectionSession& Sessao, int CaixaID, int SessaoID, QJsonObject& Totais) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    AbrirSessao(*Q, QStringLiteral("select * from caixa where id = :caixa_id and pk_id = :sessao_id"), CaixaID,
                SessaoID);
    if (Q->FieldByName(QStringLiteral("status")).AsInteger() != 1) {
        Totais = TotaisArmazenados(*Q);
        return;
    }
    const QString Entrada = QStringLiteral("case when operacao = 'E' then m.nvalorrecebido else -m.nvalorrecebido end");
    const QString Saida = QStringLiteral("case when operacao = 'S' then m.nvalorrecebido else -m.nvalorrecebido end");
    const QString Pagamento =
        QStringLiteral("case when operacao = 'E' then -m.nvalorrecebido else m.nvalorrecebido end");
    const Currency Bruta =
        SomaVendas(*Q, CaixaID, SessaoID, QStringLiteral("valor_contabil"), QStringLiteral("p.valorpedido"));
    const Currency Cancelamentos =
        SomaVendas(*Q, CaixaID, SessaoID, QStringLiteral("case when astatus = 'C' then n.valor_contabil else 0 end"),
                   QStringLiteral("case when p.status = 'C' then p.valorpedido else 0 end"));
    Totais = {
        {QStringLiteral("vr_venda_bruta"), Json(Bruta)},
        {QStringLiteral("vr_cancelamentos"), Json(Cancelamentos)},
        {QStringLiteral("vr_venda_liquida"), Json(Bruta - Cancelamentos)},
        {QStringLiteral("vr_adiantamentos"),
         Json(SomaMovimentos(*Q, CaixaID, SessaoID, Entrada, QStringLiteral("'20'")))},
        {QStringLiteral("vr_recebimentos"),
         Json(SomaMovimentos(*Q, CaixaID, SessaoID, Entrada, QStringLiteral("'21','22'")))},
        {QStringLiteral("vr_suprimentos"),
         Json(SomaMovimentos(*Q, CaixaID, SessaoID, Entrada, QStringLiteral("'49','01'")))},
        {QStringLiteral("vr_sangrias"), Json(SomaMovimentos(*Q, CaixaID, SessaoID, Saida, QStringLiteral("'50'")))},
        {QStringLiteral("vr_ressarcimentos"),
         Json(SomaMovimentos(*Q, CaixaID, SessaoID, Saida, QStringLiteral("'70'")))},
        {QStringLiteral("vr_pagamentos"),
         Json(SomaMovimentos(*Q, CaixaID, SessaoID, Pagamento, QStringLiteral("'80','81','82'")))},
        {QStringLiteral("vr_fechamento"), 0}};
}
