#include "uRessarcimentos.h"

#include "uComprovantesDevolucao.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uAppCoreExcecoes.h>
#include <uCreditos.h>
#include <Variants.h>

#include <QJsonObject>

namespace uRessarcimentos_impl {

IConsultaPtr Comando(TDBContext Ctx, const QString& Sql) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(Sql);
    return q;
}

[[noreturn]] void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

int UsuarioAtual() { return UsuarioLogado ? int(VarToInt(UsuarioLogado->GetCodigo())) : 0; }
QString NomeUsuarioAtual() { return UsuarioLogado ? UsuarioLogado->GetNome().trimmed() : QString(); }

}  // namespace uRessarcimentos_impl

namespace ressarc_impl = uRessarcimentos_impl;


TRessarcimentos::TRessarcimentos(TDBContext Ctx) : FCtx(Ctx) {}

void TRessarcimentos::Validar(const TDadosRessarcimento& Dados) {
    if (Dados.Valor.Units() <= 10)  // tolerance of a thousandth
        ressarc_impl::Recusar(QStringLiteral("O valor do ressarcimento não foi informado corretamente"));
    if (Dados.ContaId <= 0) ressarc_impl::Recusar(QStringLiteral("Informe uma conta válida e tente novamente"));
    const Currency ressarcivel = TCreditos(FCtx).ObterSaldoRessarcivel(Dados.CpfCnpj);
    // The old dialog let a supervisor pay beyond it; money that never came in
    // as money (a credit by hand, a return of a sale on credit) would leave
    // the till, so nobody may.
    if ((Dados.Valor - ressarcivel).Units() > 1)
        ressarc_impl::Recusar(Format(QStringLiteral("O valor do ressarcimento informado (%.2m) é maior que o saldo ressarcível "
                                      "disponível (%.2m)."),
                       {Dados.Valor, ressarcivel}));
}

void TRessarcimentos::BaixarAutorizacao(const TDadosRessarcimento& Dados, int& AutzId) {
    IConsultaPtr autz = ressarc_impl::Comando(FCtx, QStringLiteral("select id, valor, status from creditos_autz where codigo = "
                                                     ":codigo and cpf_cnpj = :cpf_cnpj"));
    autz->ParamByName(QStringLiteral("codigo")).SetAsString(Dados.CodigoAutorizacao.trimmed());
    autz->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(Dados.CpfCnpj);
    autz->Open();
    if (autz->IsEmpty())
        ressarc_impl::Recusar(QStringLiteral("Código de autorização não localizada para o CPF/CNPJ informado"));
    if (autz->FieldByName(QStringLiteral("status")).AsString().trimmed() != QLatin1String("A"))
        ressarc_impl::Recusar(QStringLiteral("Esta autorização de ressarcimento já foi utilizada"));
    if ((Dados.Valor - autz->FieldByName(QStringLiteral("valor")).AsCurrency()).Units() > 1)
        ressarc_impl::Recusar(QStringLiteral("Valor do ressarcimento é maior que o valor autorizado"));
    AutzId = autz->FieldByName(QStringLiteral("id")).AsInteger();
    // Conditional on the status, in the refund's own transaction: of two
    // stations presenting the same code, the second updates nothing (or
    // waits for the first and then finds it used).
    IConsultaPtr baixa = ressarc_impl::Comando(FCtx, QStringLiteral("update creditos_autz set status = 'B', dh_baixa = "
                                                      "current_timestamp where id = :id and status = 'A'"));
    baixa->ParamByName(QStringLiteral("id")).SetAsInteger(AutzId);
    baixa->Execute();
    if (baixa->RowsAffected() != 1) ressarc_impl::Recusar(QStringLiteral("Esta autorização de ressarcimento já foi utilizada"));
}

TRessarcimentoGravado TRessarcimentos::Gravar(const TDadosRessarcimento& Dados) {
    ExigirDireitoNomeado(QStringLiteral("MAN_CREDITOS"), &TPermissoes::PodeAcessar);
    Validar(Dados);
    TRessarcimentoGravado r;
    int autzId = 0;
    if (!Dados.CodigoAutorizacao.trimmed().isEmpty()) BaixarAutorizacao(Dados, autzId);

    IConsultaPtr gen = ressarc_impl::Comando(FCtx, QStringLiteral("select gen_id(gen_ressarcimentos_id, 1) from rdb$database"));
    gen->Open();
    r.Id = gen->Fields()[0].AsInteger();
    TSequencias seq(*FCtx.Database, *FCtx.Transaction);
    r.Numero = seq.ProximoValorSequencia(QStringLiteral("RESSARCIMENTO"), CodigoEmpresaAtual(), 1);

    IConsultaPtr cli = ressarc_impl::Comando(FCtx, QStringLiteral("select anome from cliente where acodcliente = :id"));
    cli->ParamByName(QStringLiteral("id")).SetAsInteger(Dados.ClienteId);
    cli->Open();
    const TDateTime agora = Now();
    QJsonObject dados{
        {QStringLiteral("empresa"), uComprovantesDevolucao::DadosEmpresa(FCtx)},
        {QStringLiteral("cgo"), 0},
        {QStringLiteral("id"), r.Id},
        {QStringLiteral("numero"), r.Numero},
        {QStringLiteral("caixa"),
         QJsonObject{{QStringLiteral("numero"), 0},
                     {QStringLiteral("sessao"), 0},
                     {QStringLiteral("operador"), QJsonObject{{QStringLiteral("nome"), ressarc_impl::NomeUsuarioAtual()}}}}},
        {QStringLiteral("recebedor"),
         QJsonObject{{QStringLiteral("codigo"), Dados.ClienteId},
                     {QStringLiteral("nome"), cli->IsEmpty() ? QString()
                                                             : cli->Fields()[0].AsString().trimmed()},
                     {QStringLiteral("cpf_cnpj"), Dados.CpfCnpj}}},
        {QStringLiteral("ressarcimento"), QJsonObject{{QStringLiteral("numero"), r.Numero},
                                                      {QStringLiteral("dh_lanc"), agora.Value()},
                                                      {QStringLiteral("valor"), Dados.Valor.ToDouble()}}},
        {QStringLiteral("md5"), QString()}};
    TComprovanteRessarcimento(dados, ConfiguracaoComprovanteCredito()).GerarTexto(r.Comprovante);

    IConsultaPtr ins = ressarc_impl::Comando(
        FCtx, QStringLiteral("insert into ressarcimentos (id, numero, acodempresa, cliente_id, dh_lanc, observacoes, "
                             "valor, conta_id, autz_id, comprovante, md5) values (:id, :numero, :empresa, :cliente, "
                             ":dh, :obs, :valor, :conta, :autz, :comprovante, null)"));
    ins->ParamByName(QStringLiteral("id")).SetAsInteger(r.Id);
    ins->ParamByName(QStringLiteral("numero")).SetAsInteger(r.Numero);
    ins->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    ins->ParamByName(QStringLiteral("cliente")).SetAsInteger(Dados.ClienteId);
    ins->ParamByName(QStringLiteral("dh")).SetAsDateTime(agora);
    ins->ParamByName(QStringLiteral("obs")).SetAsString(Dados.Observacoes.left(2000));
    ins->ParamByName(QStringLiteral("valor")).SetAsCurrency(Dados.Valor);
    ins->ParamByName(QStringLiteral("conta")).SetAsInteger(Dados.ContaId);
    if (autzId > 0)
        ins->ParamByName(QStringLiteral("autz")).SetAsInteger(autzId);
    else
        ins->ParamByName(QStringLiteral("autz")).Clear();
    ins->ParamByName(QStringLiteral("comprovante")).SetAsString(r.Comprovante);
    ins->Execute();

    r.LancamentoId = TCreditos(FCtx).BaixarCredito(Dados.CpfCnpj, QStringLiteral("31"), Dados.Valor, agora,
                                                   ressarc_impl::UsuarioAtual(), QVariant(), r.Id, QVariant(), QVariant());

    TContas conta(nullptr, FCtx);
    conta.Direito = QStringLiteral("MAN_CREDITOS");
    if (!conta.FindByKey(Dados.ContaId)) ressarc_impl::Recusar(QStringLiteral("Conta não encontrada"));
    conta.Debitar(Format(QStringLiteral("RESS No. %.10d, CRED No. %.10d"), {r.Id, r.LancamentoId}), ressarc_impl::UsuarioAtual(),
                  Dados.Valor, agora, QVariant(), QVariant());
    return r;
}

int TRessarcimentos::Estornar(int RessarcimentoId) {
    ExigirDireitoNomeado(QStringLiteral("MAN_CREDITOS"), &TPermissoes::PodeAcessar);
    IConsultaPtr q = ressarc_impl::Comando(FCtx, QStringLiteral("select r.valor, r.conta_id, cl.id lanc_id from ressarcimentos r "
                                                  "inner join creditos_lanc cl on (cl.ressarcimento_id = r.id) "
                                                  "where r.id = :id and r.acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(RessarcimentoId);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Ressarcimento não localizado"));
    const Currency valor = q->FieldByName(QStringLiteral("valor")).AsCurrency();
    const int contaId = q->FieldByName(QStringLiteral("conta_id")).AsInteger();
    // The ledger refuses a second reversal, so the money goes back once.
    const int estorno = TCreditos(FCtx).EstornarLancamento(q->FieldByName(QStringLiteral("lanc_id")).AsInteger(),
                                                          ressarc_impl::UsuarioAtual(), false);
    TContas conta(nullptr, FCtx);
    conta.Direito = QStringLiteral("MAN_CREDITOS");
    if (!conta.FindByKey(contaId)) ressarc_impl::Recusar(QStringLiteral("Conta não encontrada"));
    conta.Creditar(Format(QStringLiteral("ESTORNO RESS No. %.10d, CRED No. %.10d"), {RessarcimentoId, estorno}),
                   ressarc_impl::UsuarioAtual(), valor, Now(), QVariant(), QVariant());
    return estorno;
}

namespace uRessarcimentos_impl {

template <typename F>
auto EmSessaoPropria(F Trabalho) {
    // The session's default transaction: the refund number's sequence
    // changes only in one.
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    try {
        auto r = Trabalho(TRessarcimentos(sessao->Contexto()));
        sessao->Commit();
        return r;
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

}  // namespace uRessarcimentos_impl

TRessarcimentoGravado TRessarcimentos::Registrar(const TDadosRessarcimento& Dados) {
    return ressarc_impl::EmSessaoPropria([&Dados](TRessarcimentos R) { return R.Gravar(Dados); });
}

int TRessarcimentos::RegistrarEstorno(int RessarcimentoId) {
    return ressarc_impl::EmSessaoPropria([RessarcimentoId](TRessarcimentos R) { return R.Estornar(RessarcimentoId); });
}

void TRessarcimentos::Saldos(const QString& CpfCnpj, Currency& Saldo, Currency& Ressarcivel) {
    Saldo = Ressarcivel = Currency();
    TCreditos(TDBContext::Compartilhado()).ObterSaldos(CpfCnpj, Saldo, Ressarcivel);
}

QList<TMovimentoCredito> TRessarcimentos::Movimentos(const QString& CpfCnpj, bool UsarPeriodo, TDateTime Inicio,
                                                     TDateTime Fim, const QStringList& Codigos) {
    QString sql = QStringLiteral(
        "select cl.id, cl.dh_lanc, cl.cod_op, cl.valor, cl.lanc_estornado_id, d.numero num_dev, rs.numero num_res, "
        "rs.id ressarcimento_id, case when cl.comprovante is null then 0 else 1 end tem_comprovante, "
        "rec.numero num_rec, a.numero num_adiant, n.documento num_doc, n.modelo modelo_doc, p.numero num_ped, "
        "p.tipo tipo_ped from creditos c "
        "inner join creditos_lanc cl on (c.id = cl.credito_id) left join devolucoes d on (d.id = cl.devolucao_id) "
        "left join ressarcimentos rs on (rs.id = cl.ressarcimento_id) "
        "left join caixa_sessao_rec rec on (rec.id = cl.recebimento_id) "
        "left join adiantamentos a on (a.id = cl.adiantamento_id) left join notas n on (n.id = cl.nota_id) "
        "left join pedidos p on (p.id = cl.pedido_id) where c.cpf_cnpj = :cpf_cnpj and "
        "cl.acodempresa = :empresa");
    if (UsarPeriodo) sql += QStringLiteral(" and cl.dh_lanc between :ini and :fim");
    if (!Codigos.isEmpty()) {
        QStringList marcas;
        for (int i = 0; i < Codigos.size(); ++i) marcas << QStringLiteral(":op%1").arg(i);
        sql += QStringLiteral(" and cl.cod_op in (%1)").arg(marcas.join(QStringLiteral(", ")));
    }
    sql += QStringLiteral(" order by cl.dh_lanc desc, cl.id desc");
    IConsultaPtr q = ressarc_impl::Comando(TDBContext::Compartilhado(), sql);
    q->ParamByName(QStringLiteral("cpf_cnpj")).SetAsString(CpfCnpj);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    if (UsarPeriodo) {
        q->ParamByName(QStringLiteral("ini")).SetAsDateTime(StartOfTheDay(Inicio));
        q->ParamByName(QStringLiteral("fim")).SetAsDateTime(EndOfTheDay(Fim));
    }
    for (int i = 0; i < Codigos.size(); ++i) q->ParamByName(QStringLiteral("op%1").arg(i)).SetAsString(Codigos[i]);
    q->Open();
    QList<TMovimentoCredito> lista;
    for (; !q->Eof(); q->Next()) {
        TMovimentoCredito m;
        const auto inteiro = [&q](const char* c) {
            TField& f = q->FieldByName(QLatin1String(c));
            return f.IsNull() ? 0 : f.AsInteger();
        };
        m.Id = inteiro("id");
        m.DhLanc = q->FieldByName(QStringLiteral("dh_lanc")).AsDateTime();
        m.CodOp = q->FieldByName(QStringLiteral("cod_op")).AsString().trimmed();
        m.Valor = q->FieldByName(QStringLiteral("valor")).AsCurrency();
        m.LancEstornado = inteiro("lanc_estornado_id");
        m.NumDevolucao = inteiro("num_dev");
        m.NumRessarcimento = inteiro("num_res");
        m.RessarcimentoId = inteiro("ressarcimento_id");
        m.TemComprovante = inteiro("tem_comprovante") != 0;
        m.NumRecebimento = inteiro("num_rec");
        m.NumAdiantamento = inteiro("num_adiant");
        m.NumDocFiscal = inteiro("num_doc");
        m.NumPedido = inteiro("num_ped");
        m.ModeloDocFiscal = q->FieldByName(QStringLiteral("modelo_doc")).AsString().trimmed();
        m.TipoPedido = q->FieldByName(QStringLiteral("tipo_ped")).AsString().trimmed();
        lista << m;
    }
    return lista;
}

QList<TContaDisponivel> TRessarcimentos::ContasDisponiveis() {
    IConsultaPtr q = ressarc_impl::Comando(
        TDBContext::Compartilhado(),
        QStringLiteral("select id, nome, numero, saldo from contas where cliente_id is null and fornecedor_id is null "
                       "and tipo in ('C', 'D') and acodempresa = :empresa order by nome"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QList<TContaDisponivel> contas;
    for (; !q->Eof(); q->Next())
        contas << TContaDisponivel{q->Fields()[0].AsInteger(), q->Fields()[1].AsString().trimmed(),
                                   q->Fields()[2].AsString().trimmed(), q->Fields()[3].AsCurrency()};
    return contas;
}

QString TRessarcimentos::ComprovanteCredito(int LancamentoId) {
    IConsultaPtr q = ressarc_impl::Comando(TDBContext::Compartilhado(),
                                           QStringLiteral("select comprovante from creditos_lanc where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(LancamentoId);
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Erro: Crédito de devolução inexistente"));
    return q->Fields()[0].AsString();
}

QString TRessarcimentos::ComprovanteRessarcimento(int Numero) {
    IConsultaPtr q = ressarc_impl::Comando(
        TDBContext::Compartilhado(),
        QStringLiteral("select comprovante from ressarcimentos where numero = :numero and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) throw uAppCore::ERecNotFoundError(QStringLiteral("Ressarcimento não localizado"));
    return q->Fields()[0].AsString();
}
