#include "uExtratoConciliacao.h"

#include <DateUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>

namespace uExtratoConciliacao_impl {

QString ComDigito(const QString& Numero, const QString& Digito) {
    return Digito.trimmed().isEmpty() ? Numero.trimmed() : Numero.trimmed() + u'-' + Digito.trimmed();
}

}  // namespace uExtratoConciliacao_impl

using namespace uExtratoConciliacao_impl;

QString TAgenteExtrato::CodigoNomeBanco() const { return CodBanco.trimmed() + QStringLiteral(" - ") + BancoNome.trimmed(); }
QString TAgenteExtrato::ContaComDigito() const { return ComDigito(Conta, ContaDig); }
QString TAgenteExtrato::AgenciaComDigito() const { return ComDigito(Agencia, AgenciaDig); }

std::vector<TAgenteExtrato> TExtratoConciliacao::Agentes() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select ac.id, ac.nome, ac.cod_banco, (select first 1 b.adescricao from bancos b where b.acodbanco = "
        "ac.cod_banco order by iif(b.acodempresa = ac.acodempresa, 0, 1)), ac.conta, ac.dig_conta, ac.agencia, "
        "ac.dig_agencia, ac.conta_agente_cob_id from agentes_cobranca ac where ac.acodempresa = :empresa and "
        "ac.conta_agente_cob_id is not null and exists (select 1 from bancos b where b.acodbanco = ac.cod_banco) "
        "order by ac.id"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    std::vector<TAgenteExtrato> agentes;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        TAgenteExtrato a;
        a.Codigo = f[0].AsInteger();
        a.Nome = f[1].AsString();
        a.CodBanco = f[2].AsString();
        a.BancoNome = f[3].AsString();
        a.Conta = f[4].AsString();
        a.ContaDig = f[5].AsString();
        a.Agencia = f[6].AsString();
        a.AgenciaDig = f[7].AsString();
        a.ContaLedger = f[8].AsInteger();
        agentes.push_back(std::move(a));
    }
    return agentes;
}

std::vector<TLinhaConciliacao> TExtratoConciliacao::Ler(const TAgenteExtrato& Agente, TDateTime DataIni,
                                                        TDateTime DataFim) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select ccl.row_id, ccl.is_conciliado, cct.dt_ocorrencia, cct.descricao, "
        "iif(ccl.conta_deb_id = :conta, ccl.valor, -ccl.valor), outra.codigo, outra.nome "
        "from contas_contabeis_lanc ccl "
        "  inner join contas_contabeis_trans cct on (ccl.transacao_id = cct.row_id) "
        "  left join contas_contabeis outra on (outra.row_id = iif(ccl.conta_deb_id = :conta, ccl.conta_cred_id, "
        "ccl.conta_deb_id)) "
        "where ccl.codempresa = :empresa and (ccl.conta_deb_id = :conta or ccl.conta_cred_id = :conta) "
        "and cct.dt_ocorrencia between :dt_ini and :dt_fin "
        "order by cct.dt_ocorrencia, ccl.row_id"));
    q->ParamByName(QStringLiteral("conta")).SetAsInteger(Agente.ContaLedger);
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(CodigoEmpresaAtual().trimmed().toInt());
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFim));
    q->Open();
    std::vector<TLinhaConciliacao> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        TLinhaConciliacao l;
        l.RowID = f[0].AsInteger();
        l.Conciliado = f[1].AsString().trimmed() == QLatin1String("T");
        l.Data = f[2].AsDateTime();
        l.Descricao = f[3].AsString();
        l.Valor = f[4].AsCurrency();
        l.CodigoConta = f[5].AsString();
        l.Nome = f[6].AsString();
        linhas.push_back(std::move(l));
    }
    return linhas;
}
