#include "uConciliacaoBancaria.h"

#include "uLancamentosFinanceiros.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmContasContabeis.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>

#include <QCryptographicHash>

namespace uConciliacaoBancaria_impl {

[[noreturn]] void RecusarConciliacao(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QString Data(TDateTime D) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

QString Dinheiro(Currency V) { return FormatCurr(QStringLiteral("#,##0.00"), V); }

}  // namespace uConciliacaoBancaria_impl

using namespace uConciliacaoBancaria_impl;

QString TConciliacaoBancaria::CodigoBanco(int BankID) { return QStringLiteral("%1").arg(BankID, 3, 10, QLatin1Char('0')); }

QString TConciliacaoBancaria::NomeBanco(const QString& Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select adescricao from bancos where acodbanco = :acodbanco"));
    q->ParamByName(QStringLiteral("acodbanco")).SetAsString(Codigo);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

QList<TAgenteConciliacao> TConciliacaoBancaria::Agentes(int BankID) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select ac.id, ac.nome, ac.cod_banco, "
        "(select first 1 b.adescricao from bancos b where b.acodbanco = ac.cod_banco) banco, "
        "ac.agencia, ac.dig_agencia, ac.conta, ac.dig_conta, ac.conta_agente_cob_id "
        "from agentes_cobranca ac where ac.cod_banco = :banco and ac.acodempresa = :empresa "
        "and ac.conta_agente_cob_id is not null order by ac.nome, ac.id"));
    q->ParamByName(QStringLiteral("banco")).SetAsString(CodigoBanco(BankID));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QList<TAgenteConciliacao> agentes;
    for (q->First(); !q->Eof(); q->Next()) {
        TAgenteConciliacao a;
        a.Codigo = q->FieldByName(QStringLiteral("id")).AsInteger();
        a.Nome = q->FieldByName(QStringLiteral("nome")).AsString();
        a.CodBanco = q->FieldByName(QStringLiteral("cod_banco")).AsString();
        a.NomeBanco = q->FieldByName(QStringLiteral("banco")).AsString().trimmed();
        a.Agencia = q->FieldByName(QStringLiteral("agencia")).AsString();
        a.DigAgencia = q->FieldByName(QStringLiteral("dig_agencia")).AsString();
        a.Conta = q->FieldByName(QStringLiteral("conta")).AsString();
        a.DigConta = q->FieldByName(QStringLiteral("dig_conta")).AsString();
        a.ContaContabilId = q->FieldByName(QStringLiteral("conta_agente_cob_id")).AsInteger();
        agentes << a;
    }
    return agentes;
}

QList<TLancamentoConciliacao> TConciliacaoBancaria::Lancamentos(const TAgenteConciliacao& Agente, TDateTime Inicio,
                                                                TDateTime Fim) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select ccl.row_id, ccl.is_conciliado, cct.dt_ocorrencia, cct.descricao, "
        "case when ccl.conta_deb_id = :conta then ccl.valor else -ccl.valor end valor, "
        "(select nome from contas_contabeis where row_id = "
        "  case when ccl.conta_deb_id = :conta then ccl.conta_cred_id else ccl.conta_deb_id end) nome "
        "from contas_contabeis_lanc ccl inner join contas_contabeis_trans cct on (ccl.transacao_id = cct.row_id) "
        "where (ccl.conta_deb_id = :conta or ccl.conta_cred_id = :conta) and ccl.codempresa = :empresa "
        "and cct.dt_ocorrencia >= :inicio and cct.dt_ocorrencia < :fim "
        "order by cct.dt_ocorrencia, ccl.row_id"));
    q->ParamByName(QStringLiteral("conta")).SetAsInteger(Agente.ContaContabilId);
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().toInt());
    q->ParamByName(QStringLiteral("inicio")).SetAsDateTime(DateOf(Inicio));
    // Up to the end of the last day, whatever hour the entry was stamped.
    q->ParamByName(QStringLiteral("fim")).SetAsDateTime(DateOf(Fim) + 1);
    q->Open();
    QList<TLancamentoConciliacao> lista;
    for (q->First(); !q->Eof(); q->Next())
        lista << TLancamentoConciliacao{q->FieldByName(QStringLiteral("row_id")).AsInteger(),
                                        q->FieldByName(QStringLiteral("dt_ocorrencia")).AsDateTime(),
                                        q->FieldByName(QStringLiteral("descricao")).AsString(),
                                        q->FieldByName(QStringLiteral("nome")).AsString(),
                                        q->FieldByName(QStringLiteral("valor")).AsCurrency(),
                                        q->FieldByName(QStringLiteral("is_conciliado")).AsString() == u"T"};
    return lista;
}

Currency TConciliacaoBancaria::SaldoAnterior(const TAgenteConciliacao& Agente, TDateTime Inicio) {
    return TContasContabeis::ObterSaldoPorID(Agente.ContaContabilId, DateOf(Inicio) - 1);
}

QString TConciliacaoBancaria::ChaveItem(const TOFXItem& Item) {
    // The whole memo, through a digest: a cut memo would give two lines
    // whose memos differ only past the cut one key, and the second would show
    // as reconciled. Blanks and composed letters are as the bank may write
    // them in one statement and the next.
    const QString memo = Item.Description.normalized(QString::NormalizationForm_C).simplified();
    const QString chave =
        !Item.ID.trimmed().isEmpty()
            ? Item.ID.trimmed()
            : QStringLiteral("%1|%2|%3")
                  .arg(FormatDateTime(QStringLiteral("yyyymmdd"), Item.MovDate))
                  .arg(Item.Value.Units())
                  .arg(QString::fromLatin1(
                      QCryptographicHash::hash(memo.toUtf8(), QCryptographicHash::Sha256).toHex()));
    return Numerada(chave, Item.Repeticao);
}

QString TConciliacaoBancaria::ChaveAnterior(const TOFXItem& Item) {
    const QString chave = !Item.ID.trimmed().isEmpty()
                              ? Item.ID.trimmed()
                              : QStringLiteral("%1|%2|%3")
                                    .arg(FormatDateTime(QStringLiteral("yyyymmdd"), Item.MovDate))
                                    .arg(Item.Value.Units())
                                    .arg(Item.Description.trimmed());
    return Numerada(chave, Item.Repeticao);
}

QString TConciliacaoBancaria::Numerada(const QString& Chave, int Repeticao) {
    // The first of lines written alike keeps the plain key; the ones after it
    // are numbered, the number kept inside the column's 120 characters.
    if (Repeticao == 0) return Chave.left(120);
    const QString numero = QStringLiteral("|#%1").arg(Repeticao + 1);
    return Chave.left(120 - numero.size()) + numero;
}

QSet<QString> TConciliacaoBancaria::ItensConciliados(const TAgenteConciliacao& Agente, const QList<TOFXItem>& Itens) {
    QSet<QString> feitos;
    if (Itens.isEmpty()) return feitos;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select chave_extrato from conciliacoes_bancarias where acodempresa = :empresa "
                                       "and agente_cobranca_id = :agente"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("agente")).SetAsInteger(Agente.Codigo);
    q->Open();
    QSet<QString> gravadas;
    for (q->First(); !q->Eof(); q->Next()) gravadas << q->Fields()[0].AsString();
    for (const TOFXItem& i : Itens)
        if (gravadas.contains(ChaveItem(i)) || gravadas.contains(ChaveAnterior(i))) feitos << ChaveItem(i);
    return feitos;
}

int TConciliacaoBancaria::Conciliar(TDBContext Ctx, const TAgenteConciliacao& Agente, const TOFXItem& Item,
                                    const QList<int>& Lancamentos) {
    ExigirDireitoNomeado(QStringLiteral("CONCIL_BANCARIA"), &TPermissoes::PodeAcessar);
    if (Lancamentos.isEmpty()) RecusarConciliacao(QStringLiteral("Selecione os movimentos a conciliar"));
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    // Read in the writing transaction, so the entries are checked as they
    // will be written, not as another workstation left them on the screen.
    q->GetSQL().SetText(QStringLiteral(
        "select ccl.row_id, ccl.is_conciliado, ccl.codempresa, ccl.conta_deb_id, ccl.conta_cred_id, ccl.valor "
        "from contas_contabeis_lanc ccl where ccl.row_id = :id"));
    Currency soma;
    QSet<int> vistos;
    for (int id : Lancamentos) {
        if (vistos.contains(id)) continue;
        vistos << id;
        q->Close();
        q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        q->Open();
        const bool daConta = !q->IsEmpty() &&
                             q->FieldByName(QStringLiteral("codempresa")).AsInteger() == CodigoEmpresaAtual().toInt() &&
                             (q->FieldByName(QStringLiteral("conta_deb_id")).AsInteger() == Agente.ContaContabilId ||
                              q->FieldByName(QStringLiteral("conta_cred_id")).AsInteger() == Agente.ContaContabilId);
        if (!daConta) RecusarConciliacao(QStringLiteral("O lançamento %1 não é da conta do agente %2").arg(id).arg(Agente.Nome));
        if (q->FieldByName(QStringLiteral("is_conciliado")).AsString() == u"T")
            RecusarConciliacao(QStringLiteral("O lançamento %1 já está conciliado").arg(id));
        const Currency v = q->FieldByName(QStringLiteral("valor")).AsCurrency();
        soma += q->FieldByName(QStringLiteral("conta_deb_id")).AsInteger() == Agente.ContaContabilId ? v : -v;
    }
    q->Close();
    if (soma != Item.Value) RecusarConciliacao(QStringLiteral("Os valores dos movimentos não coincidem"));

    const QString chave = ChaveItem(Item);
    q->GetSQL().SetText(QStringLiteral("select dt_conciliacao from conciliacoes_bancarias where acodempresa = :empresa "
                                       "and agente_cobranca_id = :agente and chave_extrato in (:chave, :anterior)"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("agente")).SetAsInteger(Agente.Codigo);
    q->ParamByName(QStringLiteral("chave")).SetAsString(chave);
    q->ParamByName(QStringLiteral("anterior")).SetAsString(ChaveAnterior(Item));
    q->Open();
    if (!q->IsEmpty())
        RecusarConciliacao(QStringLiteral("O movimento do extrato de %1 no valor de %2 já foi conciliado em %3")
                    .arg(Data(Item.MovDate), Dinheiro(Item.Value), Data(q->Fields()[0].AsDateTime())));
    q->Close();

    const int conciliacao = Connection->ProximoValorGerador(QStringLiteral("GEN_CONCILIACOES_BANCARIAS_ID"), 1);
    q->GetSQL().SetText(QStringLiteral(
        "insert into conciliacoes_bancarias (id, acodempresa, agente_cobranca_id, chave_extrato, dt_movimento, valor, "
        "descricao, usuario_id) values (:id, :empresa, :agente, :chave, :data, :valor, :descricao, :usuario)"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(conciliacao);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("agente")).SetAsInteger(Agente.Codigo);
    q->ParamByName(QStringLiteral("chave")).SetAsString(chave);
    q->ParamByName(QStringLiteral("data")).SetAsDate(Item.MovDate);
    q->ParamByName(QStringLiteral("valor")).SetAsCurrency(Item.Value);
    q->ParamByName(QStringLiteral("descricao")).SetAsString(Item.Description.left(80));
    q->ParamByName(QStringLiteral("usuario")).SetValue(UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant());
    q->Execute();
    // "is_conciliado = 'F'" again: two stations reconciling the same entry
    // at once cannot both succeed.
    q->GetSQL().SetText(QStringLiteral("update contas_contabeis_lanc set is_conciliado = 'T', conciliacao_id = :c "
                                       "where row_id = :id and coalesce(is_conciliado, 'F') = 'F'"));
    for (int id : vistos) {
        q->ParamByName(QStringLiteral("c")).SetAsInteger(conciliacao);
        q->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        q->Execute();
        if (q->RowsAffected() != 1) RecusarConciliacao(QStringLiteral("O lançamento %1 já está conciliado").arg(id));
    }
    return conciliacao;
}

int TConciliacaoBancaria::LancarEConciliar(TDBContext Ctx, const TAgenteConciliacao& Agente, const TOFXItem& Item,
                                           const QString& ContaContrapartida) {
    // Reconciling does not let one post: the entry is a launch of any amount.
    ExigirDireitoNomeado(QStringLiteral("CONCIL_BANCARIA"), &TPermissoes::PodeAcessar);
    ExigirDireitoNomeado(QStringLiteral("LAN_FINANCEIROS"), &TPermissoes::PodeAcessar);
    if (Item.Value == Currency()) RecusarConciliacao(QStringLiteral("Movimento do extrato sem valor"));
    const bool saida = Item.Value < Currency();
    TRamoLancamento ramo = saida ? RamosLancamento::Despesas : RamosLancamento::Receitas;
    ramo.Direito = QStringLiteral("LAN_FINANCEIROS");
    TListaLancamentosFinanceiros lista(ramo);
    const QString historico = (Item.Description.trimmed().isEmpty() ? Item.MovType : Item.Description.trimmed()).left(200);
    lista.Adicionar(lista.Montar({Data(Item.MovDate), ContaContrapartida, TContasContabeis::ObterCodigo(Agente.ContaContabilId),
                                  saida ? -Item.Value : Item.Value, historico}));
    const int transacao = lista.Gravar(Ctx).first();
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select row_id from contas_contabeis_lanc where transacao_id = :t"));
    q->ParamByName(QStringLiteral("t")).SetAsInteger(transacao);
    q->Open();
    const int lancamento = q->Fields()[0].AsInteger();
    Conciliar(Ctx, Agente, Item, {lancamento});
    return lancamento;
}

void TConciliacaoBancaria::Desconciliar(TDBContext Ctx, int LancamentoID) {
    ExigirDireitoNomeado(QStringLiteral("CONCIL_BANCARIA"), &TPermissoes::PodeAcessar);
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select conciliacao_id from contas_contabeis_lanc where row_id = :id and "
                                       "codempresa = :empresa"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(LancamentoID);
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().toInt());
    q->Open();
    if (q->IsEmpty()) return;
    const QVariant conciliacao = q->Fields()[0].AsVariant();
    q->Close();
    q->GetSQL().SetText(QStringLiteral("update contas_contabeis_lanc set is_conciliado = 'F', conciliacao_id = null "
                                       "where row_id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(LancamentoID);
    q->Execute();
    if (conciliacao.isNull()) return;
    q->GetSQL().SetText(QStringLiteral("delete from conciliacoes_bancarias c where c.id = :c and not exists "
                                       "(select 1 from contas_contabeis_lanc l where l.conciliacao_id = c.id)"));
    q->ParamByName(QStringLiteral("c")).SetValue(conciliacao);
    q->Execute();
}
