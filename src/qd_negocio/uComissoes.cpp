#include "uComissoes.h"

#include "dmContas.h"
#include "dmContasPagar.h"
#include "dmVendedores.h"

#include <DateUtils.h>
#include <dmEmpresas.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreString.h>
#include <uAppCoreValidadores.h>

#include <QJsonArray>
#include <QList>

#include <utility>

namespace uComissoes_impl {

struct TCodigoOrigem {
    TOrigemComissao Origem;
    const char* Codigo;
    const char* Descricao;
};
const TCodigoOrigem Origens[] = {
    {ocVendedor, "01", "Vendedor"}, {ocCorretor, "02", "Corretor"},         {ocGrupo, "03", "Grupo"},
    {ocFaixaDesconto, "04", "Faixa Desconto"}, {ocProduto, "05", "Produto"}, {ocGlobal, "06", "Global"},
    {ocAjuste, "07", "Ajuste"},     {ocDevolucao, "08", "Devolução"},
};
struct TCodigoTipo {
    TTipoOperacaoComissao Tipo;
    const char* Codigo;
    const char* Descricao;
};
const TCodigoTipo Tipos[] = {{toVenda, "01", "Venda"}, {toEstorno, "02", "Estorno"}, {toAjuste, "03", "Ajuste"}};

const TCodigoOrigem& Origem(const QString& Codigo) {
    for (const auto& o : Origens)
        if (Codigo == QLatin1String(o.Codigo)) return o;
    throw uAppCore::EValidationError(
        QString::fromUtf8("O código da origem da comissão não foi informada corretamente ou é inválida"));
}

const TCodigoTipo& Tipo(const QString& Codigo) {
    for (const auto& t : Tipos)
        if (Codigo == QLatin1String(t.Codigo)) return t;
    throw uAppCore::EValidationError(
        QString::fromUtf8("O codigo do tipo de operação não foi informado corretamente ou é inválido"));
}

void InteiroOuNulo(TParam& P, const QVariant& Valor) {
    if (Valor.isNull() || !Valor.isValid())
        P.Clear();
    else
        P.SetAsInteger(Valor.toInt());
}

QVariant Variante(TField& F) { return F.IsNull() ? QVariant() : QVariant(F.AsInteger()); }

IConsultaPtr Consulta(IConnectionSession& Sessao, const QString& Sql) {
    IConsultaPtr q = Sessao.NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

// What the listings and the JSON print for a sale or a reversal; only an
// adjustment keeps its stored text.
QString ObservacaoComposta(const ILancamentoComissao& L, const QString& Armazenada) {
    if (L.GetTipoOp() == toAjuste) return Armazenada;
    QString palavra;
    switch (L.GetOrigem()) {
        case ocGrupo: palavra = QStringLiteral("por grupo"); break;
        case ocFaixaDesconto: palavra = QStringLiteral("por faixa"); break;
        case ocProduto: palavra = QStringLiteral("por produto"); break;
        default: palavra = QStringLiteral("sobre a venda");
    }
    const QString prefixo = L.GetTipoOp() == toEstorno ? QStringLiteral("Devolucao: ") : QString();
    return L.GetContasReceberId().isNull()
               ? Format(QString::fromUtf8("%sComissão %s"), {prefixo, palavra})
               : Format(QString::fromUtf8("%sComissão %s ref pgto parcela"), {prefixo, palavra});
}

QJsonValue JsonInteiro(const QVariant& V) { return V.isNull() ? QJsonValue() : QJsonValue(V.toInt()); }

}  // namespace uComissoes_impl

using namespace uComissoes_impl;

QString OrigemComissaoParaCodigo(TOrigemComissao Origem) {
    for (const auto& o : Origens)
        if (o.Origem == Origem) return QLatin1String(o.Codigo);
    throw uAppCore::EValidationError(
        QString::fromUtf8("A origem da comissão não foi informada corretamente ou é inválida"));
}
TOrigemComissao CodigoParaOrigemComissao(const QString& Codigo) { return Origem(Codigo).Origem; }
QString DescricaoOrigemComissao(const QString& Codigo) { return QString::fromUtf8(Origem(Codigo).Descricao); }

QString TipoOperacaoParaCodigo(TTipoOperacaoComissao T) {
    for (const auto& t : Tipos)
        if (t.Tipo == T) return QLatin1String(t.Codigo);
    throw uAppCore::EValidationError(
        QString::fromUtf8("O tipo de operação não foi informado corretamente ou é inválido"));
}
TTipoOperacaoComissao CodigoParaTipoOperacao(const QString& Codigo) { return Tipo(Codigo).Tipo; }
QString DescricaoTipoOperacao(const QString& Codigo) { return QString::fromUtf8(Tipo(Codigo).Descricao); }

QString StatusFaturaParaSigla(TStatusFaturaComissoes Status) {
    if (Status == sfAberta) return QStringLiteral("A");
    if (Status == sfFechada) return QStringLiteral("F");
    throw uAppCore::EValidationError(
        QString::fromUtf8("O status da comissão não foi informado corretamente ou é inválido"));
}
TStatusFaturaComissoes SiglaParaStatusFatura(const QString& Sigla) {
    if (Sigla == QLatin1String("A")) return sfAberta;
    if (Sigla == QLatin1String("F")) return sfFechada;
    throw uAppCore::EValidationError(
        QString::fromUtf8("O sigla do status da comissão não foi informada corretamente ou é inválido"));
}

IFaturaComissoesPtr TFaturaComissoes::CreatePorId(IConnectionSessionPtr Sessao, int Id) {
    if (Id <= 0) throw Exception(Format(QString::fromUtf8("Id da fatura inválido: %d"), {Id}));
    auto f = std::make_shared<TFaturaComissoes>(std::move(Sessao));
    f->Carregar(Id);
    return f;
}

IFaturaComissoesPtr TFaturaComissoes::CreatePorNumero(IConnectionSessionPtr Sessao, const QString& Numero,
                                                      const QString& Empresa) {
    const Exception invalido(Format(QString::fromUtf8("Número da fatura inválido: %s"), {Numero}));
    if (!TValidador::ValidarNumeroFaturaComissoes(Numero)) throw invalido;
    IConsultaPtr q = Consulta(*Sessao, QStringLiteral("select id from tbl_comissoes_fatura where numero = :numero "
                                                      "and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsString(Numero);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    if (q->IsEmpty()) throw invalido;
    return CreatePorId(std::move(Sessao), q->Fields()[0].AsInteger());
}

namespace uComissoes_empresa {

// A commission is launched by the sale, return or settlement of the
// current company: another company's invoice is not this one's to change.
void ExigirEmpresaAtual(const QString& Empresa, const QString& Numero) {
    if (Empresa.trimmed() != CodigoEmpresaAtual())
        throw EOperacaoInvalida(QString::fromUtf8("A fatura de comissões %1é de outra empresa e não recebe "
                                                  "lançamentos aqui")
                                    .arg(Numero.isEmpty() ? QString() : QStringLiteral("Nº %1 ").arg(Numero)));
}

}  // namespace uComissoes_empresa

IFaturaComissoesPtr TFaturaComissoes::CreateAberta(IConnectionSessionPtr Sessao, int VendedorId,
                                                   const QString& Empresa) {
    uComissoes_empresa::ExigirEmpresaAtual(Empresa, QString());
    IConsultaPtr v =
        Consulta(*Sessao, QStringLiteral("select   v.freq_pgto_fatura from   vendedores v where   acodvendedor = "
                                         ":vendedor_id"));
    v->ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(VendedorId);
    v->Open();
    const QString frequencia = v->IsEmpty() ? QStringLiteral("I") : v->Fields()[0].AsString().trimmed();

    const TDateTime hoje = Date();
    // Several candidates (two stations that opened one at the same moment)
    // give the oldest, so every caller agrees on one.
    IConsultaPtr q = Consulta(*Sessao, QStringLiteral("select \n"
                                                      " f.id, f.numero, f.vendedor_id, f.status, f.dt_ini, f.dt_fin, "
                                                      "f.valor, f.acodempresa \n"
                                                      " from tbl_comissoes_fatura f \n"
                                                      "where \n"
                                                      " f.vendedor_id = :vendedor_id and \n"
                                                      " f.acodempresa = :acodempresa and \n"
                                                      " ((:hoje between f.dt_ini and f.dt_fin) or "
                                                      "(f.dt_fin is null and f.dt_ini <= :hoje)) and \n"
                                                      " status = 'A' and \n"
                                                      " substring(f.numero from 5 for 6) <> '000000' \n"
                                                      "order by f.id"));
    q->ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(VendedorId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->ParamByName(QStringLiteral("hoje")).SetAsDate(hoje);
    q->Open();
    if (!q->IsEmpty()) return CreatePorId(std::move(Sessao), q->Fields()[0].AsInteger());

    Word ano, mes, dia;
    DecodeDate(hoje, ano, mes, dia);
    QString sufixo = QStringLiteral("I");
    QVariant dtFin;
    if (frequencia == QLatin1String("Q")) {
        sufixo = dia < 16 ? QStringLiteral("A") : QStringLiteral("B");
        dtFin = QVariant::fromValue(dia <= 15 ? EncodeDate(ano, mes, 15) : DateOf(EndOfTheMonth(hoje)));
    } else if (frequencia == QLatin1String("M")) {
        sufixo = QStringLiteral("A");
        dtFin = QVariant::fromValue(DateOf(EndOfTheMonth(hoje)));
    }
    auto f = std::make_shared<TFaturaComissoes>(Sessao);
    f->FNumero = Format(QStringLiteral("%.3d-%.4d%.2d/%s"), {VendedorId, int(ano), int(mes), sufixo});
    IConsultaPtr id = Consulta(*Sessao, QStringLiteral("select gen_id(gen_comissoes_fatura_id, 1) from rdb$database"));
    id->Open();
    f->FId = id->Fields()[0].AsInteger();
    IConsultaPtr i = Consulta(*Sessao, QStringLiteral("insert into tbl_comissoes_fatura\n"
                                                      "(id, numero, vendedor_id, status, acodempresa, valor, dt_ini, "
                                                      "dt_fin)\nvalues\n(:id, :numero, :vendedor_id, :status, "
                                                      ":acodempresa, 0, :dt_ini, :dt_fin)"));
    i->ParamByName(QStringLiteral("id")).SetAsInteger(f->FId);
    i->ParamByName(QStringLiteral("numero")).SetAsString(f->FNumero);
    i->ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(VendedorId);
    i->ParamByName(QStringLiteral("status")).SetAsString(QStringLiteral("A"));
    i->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    i->ParamByName(QStringLiteral("dt_ini")).SetAsDate(hoje);
    if (dtFin.isNull())
        i->ParamByName(QStringLiteral("dt_fin")).Clear();
    else
        i->ParamByName(QStringLiteral("dt_fin")).SetAsDate(dtFin.value<TDateTime>());
    i->Execute();
    f->FVendedor = VendedorId;
    f->FStatus = sfAberta;
    f->FDtIni = hoje;
    f->FDtFin = dtFin;
    f->FEmpresa = Empresa;
    return f;
}

void TFaturaComissoes::Carregar(int Id) {
    IConsultaPtr q = Consulta(*FSessao, QStringLiteral("select * from tbl_comissoes_fatura where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q->Open();
    if (q->IsEmpty()) throw Exception(Format(QString::fromUtf8("Fatura não encontrada: %d"), {Id}));
    FId = q->FieldByName(QStringLiteral("id")).AsInteger();
    FNumero = q->FieldByName(QStringLiteral("numero")).AsString();
    FVendedor = q->FieldByName(QStringLiteral("vendedor_id")).AsInteger();
    FStatus = SiglaParaStatusFatura(q->FieldByName(QStringLiteral("status")).AsString());
    FEmpresa = q->FieldByName(QStringLiteral("acodempresa")).AsString().trimmed();
    FDtIni = q->FieldByName(QStringLiteral("dt_ini")).AsDateTime();
    TField& fim = q->FieldByName(QStringLiteral("dt_fin"));
    FDtFin = fim.IsNull() ? QVariant() : QVariant::fromValue(fim.AsDateTime());
    FValor = q->FieldByName(QStringLiteral("valor")).AsCurrency();
    FContasPagarId = q->FieldByName(QStringLiteral("contas_pagar_id")).AsInteger();
}

bool TFaturaComissoes::FechadaNoBanco() {
    IConsultaPtr s = Consulta(*FSessao, QStringLiteral("select status from tbl_comissoes_fatura where id = :id"));
    s->ParamByName(QStringLiteral("id")).SetAsInteger(FId);
    s->Open();
    return !s->IsEmpty() && s->Fields()[0].AsString().trimmed() == StatusFaturaParaSigla(sfFechada);
}

void TFaturaComissoes::GravarLancamento(const ILancamentoComissao& L) {
    uComissoes_empresa::ExigirEmpresaAtual(FEmpresa, FNumero);
    // A closed invoice was paid as it stood.
    if (FechadaNoBanco())
        throw EOperacaoInvalida(Format(
            QString::fromUtf8("A fatura de comissões Nº %s está fechada e não recebe lançamentos"), {FNumero}));
    // Codes first: an origin without one is refused before anything is written.
    const QString origem = OrigemComissaoParaCodigo(L.GetOrigem());
    const QString tipo = TipoOperacaoParaCodigo(L.GetTipoOp());
    IConsultaPtr q = Consulta(
        *FSessao,
        QStringLiteral("insert into tbl_comissoes_lanc\n"
                       "(comissoes_fatura_id, dh_lanc, observacao, origem, tipo_op, base_calculo, percentual,\n"
                       " valor, info_ad, nota_id, pedido_id, acodusuario, id_ref, contas_receber_id)\n"
                       "values\n"
                       "(:comissoes_fatura_id, :dh_lanc, :observacao, :origem, :tipo_op, :base_calculo, :percentual,\n"
                       " :valor, :info_ad, :nota_id, :pedido_id, :acodusuario, :id_ref, :contas_receber_id)"));
    const auto p = [&q](const char* Nome) -> TParam& { return q->ParamByName(QLatin1String(Nome)); };
    p("comissoes_fatura_id").SetAsInteger(FId);
    p("dh_lanc").SetAsDateTime(L.GetDhLanc());
    p("observacao").SetAsString(L.GetObservacao());
    p("origem").SetAsString(origem);
    p("tipo_op").SetAsString(tipo);
    p("base_calculo").SetAsCurrency(L.GetBaseCalculo());
    p("percentual").SetAsFloat(L.GetPercentual());
    p("valor").SetAsCurrency(L.GetValor());
    p("info_ad").SetAsString(L.GetInfoAd());
    InteiroOuNulo(p("nota_id"), L.GetNotaId());
    InteiroOuNulo(p("pedido_id"), L.GetPedidoId());
    p("acodusuario").SetAsInteger(L.GetUsuario());
    InteiroOuNulo(p("id_ref"), L.GetIdRef());
    InteiroOuNulo(p("contas_receber_id"), L.GetContasReceberId());
    q->Execute();
}

void TFaturaComissoes::LancarComissao(const QString& Observacao, TOrigemComissao Origem, TDateTime DhLanc,
                                      const QVariant& NotaId, const QVariant& PedidoId, Currency BaseCalculo,
                                      double Percentual, Currency Valor, int Usuario, const QString& InfoAd,
                                      const QVariant& ContasReceberId) {
    TLancamentoComissao l;
    l.SetDhLanc(DhLanc);
    l.SetTipoOp(toVenda);
    l.SetOrigem(Origem);
    l.SetNotaId(NotaId);
    l.SetPedidoId(PedidoId);
    l.SetBaseCalculo(BaseCalculo);
    l.SetPercentual(Percentual);
    l.SetValor(Valor);
    l.SetObservacao(Observacao);
    l.SetUsuario(Usuario);
    l.SetInfoAd(InfoAd);
    l.SetContasReceberId(ContasReceberId);
    GravarLancamento(l);
}

void TFaturaComissoes::EstornarLancamento(int LancamentoId, int Usuario) {
    IConsultaPtr q = Consulta(*FSessao, QStringLiteral("select * from tbl_comissoes_lanc where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(LancamentoId);
    q->Open();
    if (q->IsEmpty())
        throw EOperacaoInvalida(Format(QString::fromUtf8("Lançamento não encontrado. Id: %d"), {LancamentoId}));
    if (q->FieldByName(QStringLiteral("tipo_op")).AsString() == QLatin1String("02"))
        throw EOperacaoInvalida(QString::fromUtf8("Lançamento não estornável"));
    IConsultaPtr r = Consulta(*FSessao, QStringLiteral("select * from tbl_comissoes_lanc where id_ref = :id"));
    r->ParamByName(QStringLiteral("id")).SetAsInteger(LancamentoId);
    r->Open();
    if (!r->IsEmpty()) throw EOperacaoInvalida(QString::fromUtf8("O lançamento já foi estornado"));
    TLancamentoComissao l;
    l.SetDhLanc(Now());
    l.SetTipoOp(toEstorno);
    l.SetOrigem(CodigoParaOrigemComissao(q->FieldByName(QStringLiteral("origem")).AsString()));
    l.SetNotaId(Variante(q->FieldByName(QStringLiteral("nota_id"))));
    l.SetPedidoId(Variante(q->FieldByName(QStringLiteral("pedido_id"))));
    l.SetBaseCalculo(q->FieldByName(QStringLiteral("base_calculo")).AsCurrency());
    l.SetPercentual(q->FieldByName(QStringLiteral("percentual")).AsFloat());
    l.SetValor(-q->FieldByName(QStringLiteral("valor")).AsCurrency());
    l.SetObservacao(QStringLiteral("ESTRN ") + q->FieldByName(QStringLiteral("observacao")).AsString());
    l.SetUsuario(Usuario);
    l.SetIdRef(LancamentoId);
    // A launch of a closed invoice is taken back in the beneficiary's open
    // one: the closed invoice stays as it was paid.
    if (FechadaNoBanco()) {
        const IFaturaComissoesPtr aberta = CreateAberta(FSessao, FVendedor, FEmpresa);
        static_cast<TFaturaComissoes&>(*aberta).GravarLancamento(l);
        return;
    }
    GravarLancamento(l);
}

void TFaturaComissoes::EstornarPorNota(int NotaId, int Usuario) {
    IConsultaPtr q = Consulta(*FSessao, QStringLiteral("select c1.*\n"
                                                       "from tbl_comissoes_lanc c1 left join tbl_comissoes_lanc c2 on "
                                                       "(c2.id_ref = c1.id)\n"
                                                       "where c1.nota_id = :nota_id and c1.comissoes_fatura_id = "
                                                       ":comissoes_fatura_id \n"
                                                       "and c2.id is null and c1.tipo_op <> '02'"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("comissoes_fatura_id")).SetAsInteger(FId);
    q->Open();
    for (; !q->Eof(); q->Next()) EstornarLancamento(q->FieldByName(QStringLiteral("id")).AsInteger(), Usuario);
}

void TFaturaComissoes::EstornarPorPedido(int PedidoId, int Usuario) {
    IConsultaPtr q = Consulta(*FSessao, QStringLiteral("select c1.*\n"
                                                       "from tbl_comissoes_lanc c1 left join tbl_comissoes_lanc c2 on "
                                                       "(c2.id_ref = c1.id)\n"
                                                       "where c1.pedido_id = :pedido_id and c2.id is null and "
                                                       "c1.tipo_op <> '02'"));
    q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(PedidoId);
    q->Open();
    for (; !q->Eof(); q->Next()) EstornarLancamento(q->FieldByName(QStringLiteral("id")).AsInteger(), Usuario);
}

void TFaturaComissoes::LancarDevolucao(const QString& Observacao, int NotaId, TDateTime DhLanc, Currency BaseCalculo,
                                       Currency Percentual, Currency Valor, const QVariant& PedidoId, int Usuario,
                                       const QString& InfoAd) {
    TLancamentoComissao l;
    l.SetDhLanc(DhLanc);
    l.SetTipoOp(toEstorno);
    l.SetOrigem(ocDevolucao);
    l.SetNotaId(NotaId);
    l.SetPedidoId(PedidoId);
    l.SetBaseCalculo(BaseCalculo);
    l.SetPercentual(Percentual.ToDouble());
    l.SetValor(-Valor);
    l.SetObservacao(QStringLiteral("DEVL ") + Observacao);
    l.SetUsuario(Usuario);
    l.SetInfoAd(InfoAd);
    GravarLancamento(l);
}

void TFaturaComissoes::LancarAjuste(const QString& Observacao, const QVariant& NotaId, TDateTime DhLanc,
                                    const QVariant& PedidoId, Currency Valor, int Usuario, const QString& InfoAd) {
    TLancamentoComissao l;
    l.SetDhLanc(DhLanc);
    l.SetTipoOp(toAjuste);
    l.SetOrigem(ocAjuste);
    l.SetNotaId(NotaId);
    l.SetPedidoId(PedidoId);
    l.SetValor(Valor);
    l.SetObservacao(Observacao);
    l.SetUsuario(Usuario);
    l.SetInfoAd(InfoAd);
    GravarLancamento(l);
}

void TFaturaComissoes::Fechar() {
    IConsultaPtr m = Consulta(*FSessao, QStringLiteral("merge into tbl_comissoes_fatura f\n"
                                                       " using (select comissoes_fatura_id id, sum(valor) valor from "
                                                       "tbl_comissoes_lanc group by 1) l on (f.id = l.id and f.id = "
                                                       ":id and f.acodempresa = :acodempresa)\n"
                                                       "when matched then update set f.status = 'F', f.valor = "
                                                       "l.valor\n;"));
    m->ParamByName(QStringLiteral("id")).SetAsInteger(FId);
    m->ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    m->Execute();
    IConsultaPtr d = Consulta(*FSessao, QStringLiteral("update tbl_comissoes_fatura set dt_fin = :dt_fin where id = "
                                                       ":id and acodempresa = :acodempresa and dt_fin is null"));
    d->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(Now());
    d->ParamByName(QStringLiteral("id")).SetAsInteger(FId);
    d->ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    d->Execute();
    IConsultaPtr v = Consulta(*FSessao, QStringLiteral("select valor from tbl_comissoes_fatura where id = :id and "
                                                       "acodempresa = :acodempresa"));
    v->ParamByName(QStringLiteral("id")).SetAsInteger(FId);
    v->ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    v->Open();
    FValor = v->Fields()[0].AsCurrency();
}

void TFaturaComissoes::VincularContaPagar(int ContaPagarId) {
    IConsultaPtr q = Consulta(*FSessao, QStringLiteral("update tbl_comissoes_fatura set contas_pagar_id = "
                                                       ":contas_pagar_id where id = :id and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("contas_pagar_id")).SetAsInteger(ContaPagarId);
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FId);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    q->Execute();
    FContasPagarId = ContaPagarId;
}

void TFaturaComissoes::TransferirLancamentosTitulo(int TituloId) {
    // A title pays its seller and its broker: each launch goes to the open
    // invoice of its own beneficiary, never all to the first one found.
    IConsultaPtr b = Consulta(*FSessao, QStringLiteral("select distinct f.vendedor_id, f.acodempresa from "
                                                       "tbl_comissoes_lanc l inner join tbl_comissoes_fatura f on "
                                                       "(f.id = l.comissoes_fatura_id) where l.contas_receber_id = "
                                                       ":contas_receber_id and f.status = 'A'"));
    b->ParamByName(QStringLiteral("contas_receber_id")).SetAsInteger(TituloId);
    b->Open();
    QList<std::pair<int, QString>> beneficiarios;
    for (; !b->Eof(); b->Next())
        beneficiarios.append({b->Fields()[0].AsInteger(), b->Fields()[1].AsString().trimmed()});
    b->Close();
    for (const auto& [vendedor, empresa] : beneficiarios) {
        const IFaturaComissoesPtr aberta = CreateAberta(FSessao, vendedor, empresa);
        IConsultaPtr q = Consulta(*FSessao, QStringLiteral("update tbl_comissoes_lanc set comissoes_fatura_id = "
                                                           ":comissoes_fatura_id where contas_receber_id = "
                                                           ":contas_receber_id and comissoes_fatura_id in (select f.id "
                                                           "from tbl_comissoes_fatura f where f.status = 'A' and "
                                                           "f.vendedor_id = :vendedor_id and f.acodempresa = :empresa)"));
        q->ParamByName(QStringLiteral("comissoes_fatura_id")).SetAsInteger(aberta->GetId());
        q->ParamByName(QStringLiteral("contas_receber_id")).SetAsInteger(TituloId);
        q->ParamByName(QStringLiteral("vendedor_id")).SetAsInteger(vendedor);
        q->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
        q->Execute();
    }
}

ILancamentosComissao TFaturaComissoes::Listar(const QString& Sql, const QString& Param, int Valor) {
    IConsultaPtr q = Consulta(*FSessao, Sql);
    q->ParamByName(Param).SetAsInteger(Valor);
    q->Open();
    ILancamentosComissao lista;
    for (; !q->Eof(); q->Next()) {
        auto l = std::make_shared<TLancamentoComissao>();
        const auto f = [&q](const char* Nome) -> TField& { return q->FieldByName(QLatin1String(Nome)); };
        l->SetId(f("id").AsInteger());
        l->SetDhLanc(f("dh_lanc").AsDateTime());
        l->SetNotaId(Variante(f("nota_id")));
        l->SetPedidoId(Variante(f("pedido_id")));
        l->SetUsuario(f("acodusuario").AsInteger());
        l->SetTipoOp(CodigoParaTipoOperacao(f("tipo_op").AsString()));
        l->SetOrigem(CodigoParaOrigemComissao(f("origem").AsString()));
        l->SetValor(f("valor").AsCurrency());
        l->SetInfoAd(f("info_ad").AsString());
        l->SetPercentual(f("percentual").AsFloat());
        l->SetBaseCalculo(f("base_calculo").AsCurrency());
        l->SetIdRef(Variante(f("id_ref")));
        l->SetContasReceberId(Variante(f("contas_receber_id")));
        l->SetObservacao(ObservacaoComposta(*l, f("observacao").AsString()));
        lista.append(l);
    }
    return lista;
}

ILancamentosComissao TFaturaComissoes::ListarLancamentos() {
    return Listar(QStringLiteral("select c.* from tbl_comissoes_lanc c where comissoes_fatura_id = "
                                 ":comissoes_fatura_id order by id"),
                  QStringLiteral("comissoes_fatura_id"), FId);
}

ILancamentosComissao TFaturaComissoes::ListarLancamentosTitulo(int TituloId) {
    return Listar(QStringLiteral("select c.* from tbl_comissoes_lanc c where contas_receber_id = :contas_receber_id "
                                 "order by id"),
                  QStringLiteral("contas_receber_id"), TituloId);
}

QJsonObject TFaturaComissoes::ToJSON() {
    QJsonObject o;
    o[QStringLiteral("cod_vendedor")] = FVendedor;
    o[QStringLiteral("cod_empresa")] = FEmpresa;
    o[QStringLiteral("status")] = StatusFaturaParaSigla(FStatus);
    QJsonArray lancamentos;
    for (const ILancamentoComissaoPtr& l : ListarLancamentos()) {
        QJsonObject j;
        j[QStringLiteral("id")] = l->GetId();
        j[QStringLiteral("dh_lanc")] = FormatDateTime(QStringLiteral("yyyy-mm-dd'T'hh:nn:ss,zzz'Z'"), l->GetDhLanc());
        j[QStringLiteral("tipo_op")] = TipoOperacaoParaCodigo(l->GetTipoOp());
        j[QStringLiteral("origem")] = OrigemComissaoParaCodigo(l->GetOrigem());
        j[QStringLiteral("nota_id")] = JsonInteiro(l->GetNotaId());
        j[QStringLiteral("pedido_id")] = JsonInteiro(l->GetPedidoId());
        j[QStringLiteral("base_calculo")] = l->GetBaseCalculo().ToDouble();
        j[QStringLiteral("percentual")] = l->GetPercentual();
        j[QStringLiteral("valor")] = l->GetValor().ToDouble();
        j[QStringLiteral("info_ad")] = l->GetInfoAd();
        j[QStringLiteral("observacao")] = l->GetObservacao();
        j[QStringLiteral("cod_usuario")] = l->GetUsuario();
        j[QStringLiteral("id_ref")] = JsonInteiro(l->GetIdRef());
        lancamentos.append(j);
    }
    if (!lancamentos.isEmpty()) o[QStringLiteral("lancamentos")] = lancamentos;
    return o;
}

namespace uComissoes_impl {

QVariant TextoOuNulo(const QString& Valor) {
    const QString t = Valor.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QVariant DigitosOuNulo(const QString& Valor) {
    const QString t = Valor.trimmed();
    if (t.isEmpty()) return QVariant();
    QString d;
    for (QChar c : t)
        if (c.isDigit()) d += c;
    return d;
}

// The seller's registry data as a supplier of the invoice's company; the
// new code.
int CriarFornecedorDoVendedor(IConnectionSession& Sessao, TDataSet& Vendedor, const QString& Empresa) {
    IConsultaPtr g = Consulta(Sessao, QStringLiteral("select gen_id(fornecedores_idgen, 1) from rdb$database"));
    g->Open();
    const int codigo = g->Fields()[0].AsInteger();
    IConsultaPtr q = Consulta(
        Sessao, QStringLiteral("insert into fornecedor\n(acodfornecedor, arazaosocial, afantasia, aendereco, acidade, \n"
                               " abairro, auf, acep, afone, atipo, acgc, acpf, acgf, arg, \n"
                               " atipocadastro, prz_entrg, acodempresa, observacoes, \n"
                               " ncomissao_varejo, ncomissao_atacado, cod_municipio, ind_ie)\nvalues\n"
                               "(:acodfornecedor, :arazaosocial, :afantasia, :aendereco, :acidade,\n"
                               " :abairro, :auf, :acep, :afone, :atipo, :acgc, :acpf, :acgf, :arg,\n"
                               " :atipocadastro, :prz_entrg, :acodempresa, 'Vendedor',\n"
                               " null, null, :cod_municipio, :ind_ie) returning acodfornecedor"));
    const auto campo = [&Vendedor](const char* Nome) { return Vendedor.FieldByName(QLatin1String(Nome)).AsString(); };
    q->ParamByName(QStringLiteral("acodfornecedor")).SetAsInteger(codigo);
    q->ParamByName(QStringLiteral("arazaosocial")).SetAsString(campo("ANOME"));
    for (const auto& [param, coluna] : {std::pair{"afantasia", "AAPELIDO"}, std::pair{"aendereco", "AENDERECO"},
                                        std::pair{"abairro", "ABAIRRO"}, std::pair{"acidade", "ACIDADE"},
                                        std::pair{"auf", "AUF"}, std::pair{"acep", "ACEP"},
                                        std::pair{"afone", "AFONE"}, std::pair{"atipo", "ATIPO"},
                                        std::pair{"cod_municipio", "COD_MUNICIPIO"}, std::pair{"arg", "ARG"}})
        q->ParamByName(QLatin1String(param)).SetValue(TextoOuNulo(campo(coluna)));
    for (const auto& [param, coluna] :
         {std::pair{"acpf", "ACPF"}, std::pair{"acgc", "ACGC"}, std::pair{"acgf", "ACGF"}})
        q->ParamByName(QLatin1String(param)).SetValue(DigitosOuNulo(campo(coluna)));
    q->ParamByName(QStringLiteral("atipocadastro")).SetAsString(QStringLiteral("V"));
    q->ParamByName(QStringLiteral("prz_entrg")).SetAsInteger(0);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->ParamByName(QStringLiteral("ind_ie"))
        .SetAsString(campo("ACGF").trimmed().isEmpty() ? QStringLiteral("9") : QStringLiteral("1"));
    q->Execute();
    return codigo;
}

void FecharNaSessao(IConnectionSessionPtr Sessao, int FaturaId, const QVariant& Categoria, TDateTime DataVencimento) {
    // The id comes from the list of the company at work; another company's
    // invoice closes there, into its own payables and its seller's account.
    IConsultaPtr q = Consulta(*Sessao, QStringLiteral("select * from tbl_comissoes_fatura where status = 'A' and id = "
                                                      ":id and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(FaturaId);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Fatura de comissões não localizada"));
    const int vendedorId = q->FieldByName(QStringLiteral("vendedor_id")).AsInteger();

    TContasPagar pagar(nullptr, Sessao->Contexto());
    pagar.FindByKey(QVariant());
    TVendedores vendedores(nullptr, Sessao->Contexto());

    const IFaturaComissoesPtr fatura = TFaturaComissoes::CreatePorId(Sessao, FaturaId);
    fatura->Fechar();

    if (!vendedores.FindByKey(vendedorId))
        throw uAppCore::ERecNotFoundError(Format(QString::fromUtf8("Vendedor não encontrado: %d"), {vendedorId}));
    QVariant fornecedor = vendedores.GetCodFornecedor();
    const bool novoFornecedor = fornecedor.isNull();
    if (novoFornecedor)
        fornecedor = CriarFornecedorDoVendedor(*Sessao, vendedores.GetDataSet(), fatura->GetEmpresa());
    const int codFornecedor = fornecedor.toInt();

    const Currency total = fatura->GetValor();
    const bool temValor = total > Currency::FromUnits(10);  // above 0,001
    TContas* conta = vendedores.GetConta(&Sessao->GetTransaction());
    std::unique_ptr<TContas> nova;
    if (!conta) {
        nova = std::make_unique<TContas>(nullptr, Sessao->Contexto());
        nova->CriarConta(vendedores.GetNome(), QString::number(codFornecedor), Date(), Currency(), true, false,
                         Currency(), false, QVariant());
        nova->VincularFornecedor(codFornecedor);
        vendedores.Edit();
        vendedores.SetContaID(nova->GetID());
        vendedores.Post();
        conta = nova.get();
    } else if (conta->GetVinculo() == 0) {
        conta->VincularFornecedor(codFornecedor);
    }
    if (novoFornecedor) {
        // The seller keeps the supplier made for him: the next closing pays
        // the same one instead of registering another. Written after the
        // seller's own row was posted, which would write the old code back.
        IConsultaPtr v = Consulta(*Sessao, QStringLiteral("update vendedores set acodfornecedor = :fornecedor where "
                                                          "acodvendedor = :vendedor"));
        v->ParamByName(QStringLiteral("fornecedor")).SetAsInteger(codFornecedor);
        v->ParamByName(QStringLiteral("vendedor")).SetAsInteger(vendedorId);
        v->Execute();
    }
    if (!temValor) return;
    conta->Direito = QStringLiteral("FECH_FAT_COMISS");
    conta->Creditar(QString::fromUtf8("COMISSOES FATURA Nº ") + fatura->GetNumero(), 0, total, Now(), QVariant(),
                    Categoria);

    IConsultaPtr id = Consulta(*Sessao, QStringLiteral("select gen_id(cp_idgen, 1) from rdb$database"));
    id->Open();
    const QString numero = fatura->GetNumero();
    pagar.Insert();
    pagar.GetDataSet().FieldByName(QStringLiteral("ID")).SetAsInteger(id->Fields()[0].AsInteger());
    pagar.SetFornecedorId(codFornecedor);
    pagar.SetDocumento(numero.left(numero.size() - 2));
    pagar.SetDesdobramento(numero.right(1));
    pagar.SetTipoDoc(QStringLiteral("O"));
    pagar.SetDataEmissao(Date());
    pagar.SetDataVencto(DateOf(DataVencimento));
    pagar.SetDataVenctoReal(DateOf(DataVencimento));
    pagar.SetStatus(QStringLiteral("A"));
    pagar.SetValorOriginal(total);
    pagar.SetValorNominal(total);
    for (auto setter : {&TBaseTitulos::SetVrAbatimento, &TBaseTitulos::SetJuros, &TBaseTitulos::SetMulta,
                        &TBaseTitulos::SetDesconto, &TBaseTitulos::SetValorPago})
        (pagar.*setter)(Currency());
    pagar.SetCodEmpresa(fatura->GetEmpresa());
    pagar.SetCategoriaID(Categoria);
    pagar.SetPrioridade(QStringLiteral("1"));
    pagar.SetEnviarConta(false);
    pagar.SetLancAutom(QStringLiteral("F"));
    pagar.SetSituacao(QStringLiteral("O"));
    pagar.Post();
    fatura->VincularContaPagar(pagar.GetID());
}

}  // namespace uComissoes_impl

bool TComissoesController::FecharFatura(int FaturaId, const QVariant& Categoria, TDateTime DataVencimento) {
    ExigirDireitoNomeado(QStringLiteral("FECH_FAT_COMISS"), &TPermissoes::PodeAcessar);
    if (Categoria.isNull() || !Categoria.isValid())
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Informe uma categoria válida e tente novamente"));
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    try {
        FecharNaSessao(sessao, FaturaId, Categoria, DataVencimento);
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    return true;
}

QList<TFaturaAFechar> TComissoesController::FaturasAFechar() {
    QList<TFaturaAFechar> faturas;
    Connection->Ler([&faturas](IConnectionSession& Sessao) {
        IConsultaPtr q =
            Consulta(Sessao, QStringLiteral("select 'T' selecionado, f.id, f.numero, v.anome, f.dt_ini, f.dt_fin, "
                                            "sum(l.valor) valor\n"
                                            "from comissoes_fatura f\n"
                                            "  inner join vendedores v on (f.vendedor_id = v.acodvendedor)\n"
                                            "  inner join comissoes_lanc l on (f.id = l.comissoes_fatura_id)\n"
                                            "where f.acodempresa = :empresa and status = 'A' and ((dt_fin < :hoje) or "
                                            "(dt_fin is null))\n"
                                            "group by 1, 2, 3, 4, 5, 6\norder by f.numero"));
        // Another company's invoices are closed there, into its own payables.
        q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
        q->ParamByName(QStringLiteral("hoje")).SetAsDate(Date());  // the program's clock, not the server's
        q->Open();
        for (; !q->Eof(); q->Next()) {
            TFaturaAFechar f;
            f.Id = q->FieldByName(QStringLiteral("id")).AsInteger();
            f.Numero = q->FieldByName(QStringLiteral("numero")).AsString();
            f.Nome = q->FieldByName(QStringLiteral("anome")).AsString();
            f.DtIni = q->FieldByName(QStringLiteral("dt_ini")).AsDateTime();
            TField& fim = q->FieldByName(QStringLiteral("dt_fin"));
            if (!fim.IsNull()) f.DtFin = QVariant::fromValue(fim.AsDateTime());
            f.Valor = q->FieldByName(QStringLiteral("valor")).AsCurrency();
            faturas.append(f);
        }
    });
    return faturas;
}
