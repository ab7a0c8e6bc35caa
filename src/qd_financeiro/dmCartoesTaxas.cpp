#include "dmCartoesTaxas.h"

#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <dmUsuarios.h>
#include <uQD_Proc.h>

#include <algorithm>

const TFamiliaTaxasCartoes TCartoesAntecipacao::Definicao{
    QStringLiteral("cartoes_antecipacao"), QStringLiteral("cartoes_antecipacao_id"),
    QStringLiteral("ult_cartoes_antecipacao"), QStringLiteral("antecipação"), 1,
    QStringLiteral("Cartões antecipação excluído: N°: %1-%2"),
    QStringLiteral("Item da Cartões Antecipação N°: %1, excluído. Num. Parcelo: %2, Taxa: %3"),
    QStringLiteral("CARTOES_ANTECIP")};
const TFamiliaTaxasCartoes TCartoesParcelas::Definicao{
    QStringLiteral("cartoes_parcelas"), QStringLiteral("cartoes_parcelas_id"), QStringLiteral("ult_cartoes_parcelas"),
    QStringLiteral("parcelamento"), 0, QStringLiteral("Cartões Parcelas excluído: N°: %1-%2"),
    QStringLiteral("Item da Cartões Parcelas N°: %1, excluído. Num. Parcelo: %2, Taxa: %3"),
    QStringLiteral("CARTOES_PARC")};

TCartoesAntecipacao::TCartoesAntecipacao() : TCartoesTaxas(Definicao) {}
TCartoesParcelas::TCartoesParcelas() : TCartoesTaxas(Definicao) {}

namespace dmCartoesTaxas_impl {

[[noreturn]] void RecusarTabela(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QString Numero(int N, int Digitos) { return QStringLiteral("%1").arg(N, Digitos, 10, QLatin1Char('0')); }

void LerTaxas(IConsulta& Q, QList<TTaxaParcelaCartao>& Taxas) {
    Taxas.clear();
    for (Q.First(); !Q.Eof(); Q.Next())
        Taxas << TTaxaParcelaCartao{Q.FieldByName(QStringLiteral("num_parcelas")).AsInteger(),
                                    Q.FieldByName(QStringLiteral("taxa")).AsFloat()};
}

}  // namespace dmCartoesTaxas_impl

using namespace dmCartoesTaxas_impl;

bool TCartoesTaxas::FindByKey(int Codigo, TTabelaTaxasCartoes& Tabela) const {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select id, codigo, descricao, dt_ini, adm_id, bandeira_id from %1 where codigo = :codigo")
                            .arg(FFamilia.Tabela));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    q->Open();
    if (q->IsEmpty()) return false;
    Tabela = TTabelaTaxasCartoes();
    Tabela.Id = q->FieldByName(QStringLiteral("id")).AsInteger();
    Tabela.Codigo = Codigo;
    Tabela.Descricao = q->FieldByName(QStringLiteral("descricao")).AsString();
    Tabela.DtIni = q->FieldByName(QStringLiteral("dt_ini")).AsDateTime();
    Tabela.AdmId = q->FieldByName(QStringLiteral("adm_id")).AsInteger();
    Tabela.BandeiraId = q->FieldByName(QStringLiteral("bandeira_id")).AsInteger();
    IConsultaPtr itens = ConsultaFactory->NovaConsulta();
    itens->GetSQL().SetText(QStringLiteral("select num_parcelas, taxa from %1_tx where %2 = :id order by num_parcelas")
                                .arg(FFamilia.Tabela, FFamilia.ColunaCabecalho));
    itens->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.Id);
    itens->Open();
    LerTaxas(*itens, Tabela.Taxas);
    return true;
}

void TCartoesTaxas::GerarParcelasAuto(TTabelaTaxasCartoes& Tabela, int Quantidade) {
    if (!Tabela.Taxas.isEmpty()) RecusarTabela(QStringLiteral("Não é possível executar operação se já houverem taxas definidas"));
    if (Quantidade < 1 || Quantidade > 120)
        RecusarTabela(QStringLiteral("O número de parcelas informado é inválido. Verifique e tente novamente"));
    for (int i = 1; i <= Quantidade; ++i) Tabela.Taxas << TTaxaParcelaCartao{i, 0};
}

void TCartoesTaxas::LimparParcelas(TTabelaTaxasCartoes& Tabela) {
    if (Tabela.Taxas.isEmpty()) RecusarTabela(QStringLiteral("Não existem parcelas lançadas"));
    Tabela.Taxas.clear();
}

void TCartoesTaxas::Validar(const TTabelaTaxasCartoes& Tabela) const {
    if (Tabela.Descricao.trimmed().size() <= 3) RecusarTabela(QStringLiteral("Informe uma descrição válida e tente novamente"));
    if (Tabela.AdmId <= 0) RecusarTabela(QStringLiteral("Informe a administradora de cartão"));
    if (Tabela.BandeiraId <= 0) RecusarTabela(QStringLiteral("Informe a bandeira de cartão"));
    if (Tabela.DtIni.Value() == 0) RecusarTabela(QStringLiteral("Data inválida"));
    if (Tabela.Taxas.isEmpty()) RecusarTabela(QStringLiteral("Não é possível gravar sem itens/taxas"));
    QList<TTaxaParcelaCartao> taxas = Tabela.Taxas;
    std::stable_sort(taxas.begin(), taxas.end(),
                     [](const auto& a, const auto& b) { return a.NumParcelas < b.NumParcelas; });
    for (qsizetype i = 0; i < taxas.size(); ++i) {
        // NaN fails both comparisons, so it is refused as well.
        if (!(taxas[i].Taxa >= 0 && taxas[i].Taxa <= 100))
            RecusarTabela(QStringLiteral("Erro: Parcela No.: %1. Informe uma taxa válida e tente novamente")
                        .arg(Numero(taxas[i].NumParcelas, 3)));
        if (i > 0 && taxas[i].NumParcelas == taxas[i - 1].NumParcelas)
            RecusarTabela(QStringLiteral("Já existe um registro com o mesmo número de parcela (%1)")
                        .arg(Numero(taxas[i].NumParcelas, 3)));
        if (taxas[i].NumParcelas != FFamilia.PrimeiraParcela + i)
            RecusarTabela(QStringLiteral("O número de parcelas devem serem sequenciais, não podendo haver quebra de "
                                   "sequencia."));
    }
    if (taxas.last().NumParcelas > 120) RecusarTabela(QStringLiteral("O número de parcelas informado é inválido"));
}

void TCartoesTaxas::Gravar(TDBContext Ctx, TTabelaTaxasCartoes& Tabela) const {
    // The fees decide what every card sale costs: a caller other than the
    // screen (an import, a second screen) asks the same right it asks.
    ExigirDireitoNomeado(FFamilia.Programa, Tabela.Id != 0 ? &TPermissoes::PodeAlterar : &TPermissoes::PodeIncluir);
    Validar(Tabela);
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    // The checks the database would make, with messages a user can act on;
    // the constraints stay as the last word.
    q->GetSQL().SetText(QStringLiteral("select count(*) from cliente where acodcliente = :id and tipo_cadastro = 'A'"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.AdmId);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        RecusarTabela(QStringLiteral("Administradora de cartão não cadastrada.\nVerifique e tente novamente"));
    q->Close();
    q->GetSQL().SetText(QStringLiteral("select count(*) from cartoes_bandeiras where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.BandeiraId);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        RecusarTabela(QStringLiteral("Bandeira de cartão não cadastrada.\nVerifique e tente novamente"));
    q->Close();
    q->GetSQL().SetText(QStringLiteral("select count(*) from %1 where adm_id = :adm and bandeira_id = :band and id <> :id")
                            .arg(FFamilia.Tabela));
    q->ParamByName(QStringLiteral("adm")).SetAsInteger(Tabela.AdmId);
    q->ParamByName(QStringLiteral("band")).SetAsInteger(Tabela.BandeiraId);
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.Id);
    q->Open();
    if (q->Fields()[0].AsInteger() > 0)
        RecusarTabela(QStringLiteral("Já existe um cadastro referente a esse administrador de cartão e bandeira.\n"
                               "Verifique e tente novamente"));
    q->Close();

    const bool nova = Tabela.Id == 0;
    if (nova) {
        Tabela.Id = Connection->ProximoValorGerador(QStringLiteral("gen_%1_id").arg(FFamilia.Tabela), 1);
        // The tables are shared by the companies and each company counts on
        // its own, so a code another company's counter already gave is passed over.
        TSequencias seq(*Ctx.Database, *Ctx.Transaction);
        IConsultaPtr usado = NovaConsultaNoContexto(Ctx);
        usado->GetSQL().SetText(QStringLiteral("select count(*) from %1 where codigo = :codigo").arg(FFamilia.Tabela));
        do {
            Tabela.Codigo = seq.ProximoValorSequencia(FFamilia.Sequencia, CodigoEmpresaAtual(), 1);
            usado->Close();
            usado->ParamByName(QStringLiteral("codigo")).SetAsInteger(Tabela.Codigo);
            usado->Open();
        } while (usado->Fields()[0].AsInteger() > 0);
        q->GetSQL().SetText(QStringLiteral("insert into %1 (id, codigo, descricao, dt_ini, adm_id, bandeira_id) "
                                           "values (:id, :codigo, :descricao, :dt_ini, :adm_id, :bandeira_id)")
                                .arg(FFamilia.Tabela));
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Tabela.Codigo);
    } else {
        q->GetSQL().SetText(QStringLiteral("update %1 set descricao = :descricao, dt_ini = :dt_ini, adm_id = :adm_id, "
                                           "bandeira_id = :bandeira_id where id = :id")
                                .arg(FFamilia.Tabela));
    }
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.Id);
    q->ParamByName(QStringLiteral("descricao")).SetAsString(Tabela.Descricao.trimmed().toUpper());
    q->ParamByName(QStringLiteral("dt_ini")).SetAsDate(Tabela.DtIni);
    q->ParamByName(QStringLiteral("adm_id")).SetAsInteger(Tabela.AdmId);
    q->ParamByName(QStringLiteral("bandeira_id")).SetAsInteger(Tabela.BandeiraId);
    q->Execute();
    q->GetSQL().SetText(QStringLiteral("delete from %1_tx where %2 = :id").arg(FFamilia.Tabela, FFamilia.ColunaCabecalho));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.Id);
    q->Execute();
    q->GetSQL().SetText(QStringLiteral("insert into %1_tx (%2, num_parcelas, taxa) values (:id, :num, :taxa)")
                            .arg(FFamilia.Tabela, FFamilia.ColunaCabecalho));
    for (const TTaxaParcelaCartao& t : Tabela.Taxas) {
        q->ParamByName(QStringLiteral("id")).SetAsInteger(Tabela.Id);
        q->ParamByName(QStringLiteral("num")).SetAsInteger(t.NumParcelas);
        q->ParamByName(QStringLiteral("taxa")).SetAsFloat(t.Taxa);
        q->Execute();
    }
}

void TCartoesTaxas::Excluir(TDBContext Ctx, int Codigo) const {
    ExigirDireitoNomeado(FFamilia.Programa, &TPermissoes::PodeExcluir);
    TTabelaTaxasCartoes tabela;
    if (!FindByKey(Codigo, tabela)) return;
    for (const TTaxaParcelaCartao& t : tabela.Taxas)
        GravarLogSistemaNaTransacao(
            FFamilia.MensagemItem.arg(Numero(Codigo, 10))
                .arg(t.NumParcelas)
                .arg(FormatFloat(QStringLiteral("0.00"), t.Taxa)),
            3, *Ctx.Transaction);
    GravarLogSistemaNaTransacao(FFamilia.MensagemExclusao.arg(Numero(Codigo, 10), tabela.Descricao), 3,
                                *Ctx.Transaction);
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("delete from %1_tx where %2 = :id").arg(FFamilia.Tabela, FFamilia.ColunaCabecalho));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(tabela.Id);
    q->Execute();
    q->GetSQL().SetText(QStringLiteral("delete from %1 where id = :id").arg(FFamilia.Tabela));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(tabela.Id);
    q->Execute();
}

TTaxaCartao ObterTaxaCartao(int AdmId, int BandeiraId, int Parcelas, TDateTime Data) {
    TTaxaCartao r;
    Connection->Ler([&](IConnectionSession& Sessao) { r = ObterTaxaCartao(Sessao, AdmId, BandeiraId, Parcelas, Data); });
    return r;
}
