#include "uRecebimentosVenda.h"
#include "uEmissaoComum.h"
#include "uGravacaoVenda.h"

#include <DB.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmFeriados.h>
#include <dmFormasPgto.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>
#include <uTaxasCartao.h>

#include <memory>

namespace RecebimentosVenda {

namespace {

struct TForma {
    QString Codigo, Descricao, CodigoNFe;
    int Flags = 0;
    QVariant Administradora, Bandeira;
    bool Cartao() const { return Flags & TFormasPgto::FlagCartao; }
    bool AVista() const { return Flags & TFormasPgto::FlagAVista; }
    // The NF-e's own code for debit cards counts as much as the flag.
    bool Debito() const { return (Flags & TFormasPgto::FlagDebito) || CodigoNFe == u"04"; }
};

TForma LerForma(IConnectionSession& Sessao, const QString& Codigo) {
    IConsultaPtr q = ComandoNaSessao(Sessao, QStringLiteral("select codigo, descricao, flags, acodnfce, adm_cartao_id, "
                                                            "bandeira_id from formas_pgto where codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::ERecNotFoundError(Format(QString::fromUtf8("Forma de pgto (%s) não localizada."), {Codigo}));
    TForma f;
    f.Codigo = q->FieldByName(QStringLiteral("codigo")).AsString();
    f.Descricao = q->FieldByName(QStringLiteral("descricao")).AsString().trimmed();
    f.CodigoNFe = q->FieldByName(QStringLiteral("acodnfce")).AsString().trimmed();
    f.Flags = q->FieldByName(QStringLiteral("flags")).AsInteger();
    if (!q->FieldByName(QStringLiteral("adm_cartao_id")).IsNull())
        f.Administradora = q->FieldByName(QStringLiteral("adm_cartao_id")).AsInteger();
    if (!q->FieldByName(QStringLiteral("bandeira_id")).IsNull())
        f.Bandeira = q->FieldByName(QStringLiteral("bandeira_id")).AsInteger();
    return f;
}

TCondicaoCartao CondicaoDaForma(IConnectionSession& Sessao, const TForma& F, TDateTime Data) {
    const QString quem = QStringLiteral("%1-%2").arg(F.Codigo, F.Descricao);
    if (VazioVariante(F.Administradora) || F.Administradora.toInt() == 0)
        throw uAppCore::EValidationError(
            QString::fromUtf8("A forma de pagamento %1 é cartão e não tem administradora. Informe a administradora "
                              "no cadastro de formas de pagamento e tente novamente.")
                .arg(quem));
    IConsultaPtr adm = ComandoNaSessao(
        Sessao, QStringLiteral("select anome, qtde_dias_ger_cr_adm, perc_taxa_deb, perc_taxa_cred from cliente "
                               "where acodcliente = :adm and acodempresa = :empresa and tipo_cadastro = 'A'"));
    adm->ParamByName(QStringLiteral("adm")).SetAsInteger(F.Administradora.toInt());
    adm->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    adm->Open();
    if (adm->IsEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("A administradora de cartão %1 da forma de pagamento %2 não está cadastrada.")
                .arg(F.Administradora.toInt())
                .arg(quem));
    TCondicaoCartao c;
    c.Administradora = F.Administradora.toInt();
    c.NomeAdministradora = adm->FieldByName(QStringLiteral("anome")).AsString().trimmed();
    c.Bandeira = F.Bandeira;
    c.Debito = F.Debito();
    const int dias = adm->FieldByName(QStringLiteral("qtde_dias_ger_cr_adm")).AsInteger();
    c.Dias = dias > 0 ? dias : 30;
    if (VazioVariante(F.Bandeira)) {
        c.Taxa = adm->FieldByName(c.Debito ? QStringLiteral("perc_taxa_deb") : QStringLiteral("perc_taxa_cred")).AsFloat();
        return c;
    }
    // The administrator's table for the brand, the one in force on the day;
    // its refusal names the means too.
    try {
        c.Taxa = ObterTaxaCartao(Sessao, c.Administradora, F.Bandeira.toInt(), c.Debito ? 0 : 1, Data).Taxa;
    } catch (const uAppCore::EValidationError& e) {
        throw uAppCore::EValidationError(QStringLiteral("%1 (forma de pagamento %2).").arg(e.Message(), quem));
    }
    return c;
}

int NovoId(IConnectionSession& Sessao, const char* Gerador) {
    IConsultaPtr q = ComandoNaSessao(
        Sessao, QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(Gerador)));
    q->Open();
    return q->Fields()[0].AsInteger();
}

// The card sale as the administrator will pay it: the receipt with its fee
// and net, and the net due to him on the administrator's day.
void LancarCartao(IConnectionSession& Sessao, const TRecebimentos& R, const TForma& F, const TCondicaoCartao& c,
                  Currency Valor) {
    const Currency liquido = Valor - ValorTaxa(Valor, c.Taxa);
    const QString empresa = DadosEmpresaAtual().Codigo;
    const int recibo = NovoId(Sessao, "gen_recbto_eletr_id");
    IConsultaPtr r = ComandoNaSessao(
        Sessao, QStringLiteral("insert into recbto_eletr (id, dh_transacao, adm_id, cliente_id, tipo, tipo_parcelamento, "
                               "num_parcelas, status, bandeira_id, vr_venda, perc_taxa_adm, perc_taxa_antecip, vr_liq, "
                               "nota_id, acodempresa) values (:id, :dh, :adm, :cliente, :tipo, 'A', 1, 'A', :bandeira, "
                               ":venda, :taxa, 0, :liquido, :nota, :empresa)"));
    r->ParamByName(QStringLiteral("id")).SetAsInteger(recibo);
    r->ParamByName(QStringLiteral("dh")).SetAsDateTime(Now());
    r->ParamByName(QStringLiteral("adm")).SetAsInteger(c.Administradora);
    r->ParamByName(QStringLiteral("cliente")).SetValue(VazioVariante(R.Cliente) ? QVariant() : R.Cliente);
    r->ParamByName(QStringLiteral("tipo")).SetAsString(c.Debito ? QStringLiteral("CD") : QStringLiteral("CC"));
    r->ParamByName(QStringLiteral("bandeira")).SetValue(c.Bandeira);
    r->ParamByName(QStringLiteral("venda")).SetAsCurrency(Valor);
    r->ParamByName(QStringLiteral("taxa")).SetAsFloat(c.Taxa);
    r->ParamByName(QStringLiteral("liquido")).SetAsCurrency(liquido);
    r->ParamByName(QStringLiteral("nota")).SetAsInteger(R.NotaId);
    r->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
    r->Execute();

    const TDateTime vencimento(double(int(R.Data.Value()) + c.Dias));
    IConsultaPtr t = ComandoNaSessao(
        Sessao, QStringLiteral("insert into contasreceber (documento, desdobramento, tipo_doc, cliente_id, data_emissao, "
                               "data_vencto, data_vencto_real, status, status_ant, valor_nominal, valor_original, "
                               "observacao, juros, multa, desconto, valor_pago, situacao, venda_id, acodempresa, "
                               "lenviarconta, lancontasreceber_vk, data_hora_atual, lanc_autom, recbto_eletr_id, "
                               "crt_nome_adm) values (:documento, '1', 'T', :adm, :emissao, :vencto, :vencto_real, 'A', "
                               "'A', :valor, :valor, :observacao, 0, 0, 0, 0, 'E', :nota, :empresa, 'T', 'F', :agora, "
                               "'T', :recibo, :nome_adm)"));
    t->ParamByName(QStringLiteral("documento")).SetAsString(QStringLiteral("CT") + R.Documento.trimmed());
    t->ParamByName(QStringLiteral("adm")).SetAsInteger(c.Administradora);
    t->ParamByName(QStringLiteral("emissao")).SetAsDateTime(R.Data);
    t->ParamByName(QStringLiteral("vencto")).SetAsDateTime(vencimento);
    t->ParamByName(QStringLiteral("vencto_real"))
        .SetAsDateTime(TFeriados::ProximoDiaUtil(TDateTime(vencimento.Value() - 1)));
    t->ParamByName(QStringLiteral("valor")).SetAsCurrency(liquido);
    t->ParamByName(QStringLiteral("observacao"))
        .SetAsString(QString::fromUtf8("CR REF. NF No %1 - %2 %3, TAXA %4%")
                         .arg(R.Documento.trimmed(), F.Descricao, FormatCurr(QStringLiteral(",0.00"), Valor),
                              FormatFloat(QStringLiteral("0.00"), c.Taxa)));
    t->ParamByName(QStringLiteral("nota")).SetAsInteger(R.NotaId);
    t->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
    t->ParamByName(QStringLiteral("agora")).SetAsDateTime(Now());
    t->ParamByName(QStringLiteral("recibo")).SetAsInteger(recibo);
    t->ParamByName(QStringLiteral("nome_adm")).SetAsString(c.NomeAdministradora.left(20));
    t->Execute();
}

}  // namespace

Currency ValorTaxa(Currency Valor, double Taxa) { return AplicarPercentual(Valor, Taxa, TRegraDinheiro::ABNT); }

TCondicaoCartao CondicaoCartao(IConnectionSession& Sessao, const QString& Forma, TDateTime Data) {
    return CondicaoDaForma(Sessao, LerForma(Sessao, Forma), Data);
}

void Lancar(IConnectionSession& Sessao, const TRecebimentos& R) {
    // The receipt, the administrator's receivable and the cash entry all name
    // the note: another company's would carry this company's money.
    GravacaoVenda::ExigirNotaDaEmpresa(Sessao, R.NotaId);
    // Every means is read before anything is written: a refusal leaves nothing half posted.
    QList<TForma> formas;
    QList<TCondicaoCartao> condicoes;
    for (const TPagamento& p : R.Pagamentos) {
        formas << LerForma(Sessao, p.Forma);
        const TForma& f = formas.last();
        condicoes << (f.AVista() && f.Cartao() ? CondicaoDaForma(Sessao, f, R.Data) : TCondicaoCartao{});
    }
    std::unique_ptr<TContas> contas;
    for (int i = 0; i < R.Pagamentos.size(); ++i) {
        const TForma& f = formas[i];
        const Currency valor = R.Pagamentos[i].Valor;
        // A term means, a card paid in instalments among them, is the
        // instalments' and their receivables'.
        if (valor <= Currency() || !f.AVista()) continue;
        if (f.Cartao()) {
            LancarCartao(Sessao, R, f, condicoes[i], valor);
            continue;
        }
        if (!contas) {
            contas = std::make_unique<TContas>(nullptr, Sessao.Contexto());
            contas->Direito = R.Direito;
            if (!contas->FindByKey(R.Conta)) throw uAppCore::ERecNotFoundError(QStringLiteral("Conta"), VarToStr(R.Conta));
            contas->NotaID = R.NotaId;
        }
        contas->Creditar(Format(QStringLiteral("RC EM %s NF No: %s "), {f.Descricao, R.Documento}), R.Usuario, valor,
                         R.Data, f.Codigo, QVariant());
    }
}

}  // namespace RecebimentosVenda
