#include "dmFixos.h"

#include "dmEmpresas.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <algorithm>

namespace dmFixos_impl {

struct TLinhaFixo {
    int ID = 0;
    QString Descricao;
    QVariant Pessoa;
    double Valor = 0;
    int Dia = 0;
    QVariant TipoDoc, CategoriaID, ContaID;
};

QList<TLinhaFixo> LerAtivos(IConnectionSession& Sessao, const TTabelasFixos& T) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select id, descricao, %1, valor, dia_vencto, tipo_doc, categoria_id, conta_id "
                                       "from %2 where acodempresa = :acodempresa and lativo = 'T' order by id")
                            .arg(T.ColunaPessoa, T.Fixos));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    QList<TLinhaFixo> Linhas;
    for (; !Q->Eof(); Q->Next())
        Linhas.append({Q->Fields()[0].AsInteger(), Q->Fields()[1].AsString(), Q->Fields()[2].Value(),
                       Q->Fields()[3].AsFloat(), Q->Fields()[4].AsInteger(), Q->Fields()[5].Value(),
                       Q->Fields()[6].Value(), Q->Fields()[7].Value()});
    Q->Close();
    return Linhas;
}

bool TituloDoMesExiste(IConnectionSession& Sessao, const TTabelasFixos& T, int FixoID, TDateTime Inicio,
                       TDateTime Fim) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from %1 where fixo_id = :fixo_id "
                                       "and data_vencto between :inicio and :fim")
                            .arg(T.Titulos));
    Q->ParamByName(QStringLiteral("fixo_id")).SetAsInteger(FixoID);
    Q->ParamByName(QStringLiteral("inicio")).SetAsDate(Inicio);
    Q->ParamByName(QStringLiteral("fim")).SetAsDate(Fim);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

bool PessoaExiste(IConnectionSession& Sessao, const TTabelasFixos& T, const QVariant& Pessoa) {
    if (Pessoa.isNull()) return false;
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from %1 where %2 = :pessoa").arg(T.TabelaPessoa, T.ChavePessoa));
    Q->ParamByName(QStringLiteral("pessoa")).SetValue(Pessoa);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

// Defaults as a new title of the title base gets them: open, in portfolio,
// nothing paid, sent to the person's account.
void InserirTitulo(IConnectionSession& Sessao, const TTabelasFixos& T, const TLinhaFixo& L, TDateTime Vencto, int Mes,
                   int Ano) {
    IConsultaPtr Q = Sessao.NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("insert into %1 (documento, desdobramento, tipo_doc, data_emissao, data_vencto, "
                       "data_vencto_real, status, situacao, valor_nominal, valor_original, valor_pago, juros, multa, "
                       "desconto, vr_abatimento, observacao, categoria_id, conta_id, acodempresa, lenviarconta, "
                       "data_hora_atual, %2, fixo_id) values (:documento, :desdobramento, :tipo_doc, :data_emissao, "
                       ":data_vencto, :data_vencto, 'A', 'E', :valor, :valor, 0, 0, 0, 0, 0, :observacao, "
                       ":categoria_id, :conta_id, :acodempresa, 'T', :data_hora_atual, :pessoa, :fixo_id)")
            .arg(T.Titulos, T.ColunaPessoa));
    Q->ParamByName(QStringLiteral("documento")).SetAsString(QStringLiteral("FX%1").arg(L.ID));
    Q->ParamByName(QStringLiteral("desdobramento"))
        .SetAsString(QStringLiteral("%1/%2").arg(Mes, 2, 10, QLatin1Char('0')).arg(Ano));
    Q->ParamByName(QStringLiteral("tipo_doc")).SetValue(L.TipoDoc);
    Q->ParamByName(QStringLiteral("data_emissao")).SetAsDate(Date());
    Q->ParamByName(QStringLiteral("data_vencto")).SetAsDate(Vencto);
    Q->ParamByName(QStringLiteral("valor")).SetAsFloat(L.Valor);
    Q->ParamByName(QStringLiteral("observacao")).SetAsString(L.Descricao);
    Q->ParamByName(QStringLiteral("categoria_id")).SetValue(L.CategoriaID);
    Q->ParamByName(QStringLiteral("conta_id")).SetValue(L.ContaID);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->ParamByName(QStringLiteral("data_hora_atual")).SetAsDateTime(Now());
    Q->ParamByName(QStringLiteral("pessoa")).SetValue(L.Pessoa);
    Q->ParamByName(QStringLiteral("fixo_id")).SetAsInteger(L.ID);
    Q->Execute();
}

}  // namespace dmFixos_impl

using namespace dmFixos_impl;

TFixos::TFixos(QObject* Owner, TTabelasFixos Tabelas) : QObject(Owner), FTabelas(std::move(Tabelas)) {}

int TFixos::Gerar(int Mes, int Ano, TDateTime DataInicial) {
    if (Mes < 1 || Mes > 12 || Ano < 1900 || Ano > 9999)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Mês ou ano inválido: informe um mês de 1 a 12 e um ano com quatro dígitos."));
    const int UltimoDia = DaysInAMonth(Word(Ano), Word(Mes));
    const TDateTime Inicio = EncodeDate(Word(Ano), Word(Mes), 1);
    const TDateTime Fim = EncodeDate(Word(Ano), Word(Mes), Word(UltimoDia));
    const TDateTime Limite = DateOf(DataInicial);
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    int gerados = 0;
    try {
        for (const TLinhaFixo& L : LerAtivos(*sessao, FTabelas)) {
            const TDateTime Vencto = EncodeDate(Word(Ano), Word(Mes), Word(std::clamp(L.Dia, 1, UltimoDia)));
            if (Vencto < Limite || TituloDoMesExiste(*sessao, FTabelas, L.ID, Inicio, Fim)) continue;
            // The title table has no link to the person: a stale fixed row
            // would otherwise make a title nobody owes or is owed.
            if (!PessoaExiste(*sessao, FTabelas, L.Pessoa))
                throw uAppCore::EValidationError(
                    QString::fromUtf8("O %1 %2 (%3) aponta para o %4 %5, que não existe. Corrija o cadastro do %1 e "
                                      "gere novamente: nenhum título foi gerado.")
                        .arg(FTabelas.NomeFixo)
                        .arg(L.ID)
                        .arg(L.Descricao, FTabelas.NomePessoa, L.Pessoa.toString()));
            InserirTitulo(*sessao, FTabelas, L, Vencto, Mes, Ano);
            ++gerados;
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    return gerados;
}

TRecbtosFixos::TRecbtosFixos(QObject* Owner)
    : TFixos(Owner, {QStringLiteral("RECBTOS_FIXOS"), QStringLiteral("CONTASRECEBER"), QStringLiteral("CLIENTE_ID"),
                     QStringLiteral("CLIENTE"), QStringLiteral("ACODCLIENTE"), QStringLiteral("recebimento fixo"),
                     QStringLiteral("cliente")}) {}

TPgtosFixos::TPgtosFixos(QObject* Owner)
    : TFixos(Owner, {QStringLiteral("PGTOS_FIXOS"), QStringLiteral("CONTASPAGAR"), QStringLiteral("FORNECEDOR_ID"),
                     QStringLiteral("FORNECEDOR"), QStringLiteral("ACODFORNECEDOR"), QStringLiteral("pagamento fixo"),
                     QStringLiteral("fornecedor")}) {}

int GerarRecebimentosFixos(int Mes, int Ano, TDateTime DataInicial) {
    return TRecbtosFixos(nullptr).Gerar(Mes, Ano, DataInicial);
}

int GerarPagamentosFixos(int Mes, int Ano, TDateTime DataInicial) {
    return TPgtosFixos(nullptr).Gerar(Mes, Ano, DataInicial);
}
