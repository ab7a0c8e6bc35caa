#include "uResumosFinanceiros.h"

#include <DateUtils.h>
#include <Math.h>
#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmContasContabeis.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uCentrosResultados.h>

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>

namespace uResumosFinanceiros_impl {

int Empresa() { return CodigoEmpresaAtual().trimmed().toInt(); }

}  // namespace uResumosFinanceiros_impl

using namespace uResumosFinanceiros_impl;

const TResumoContasTipo TResumoContasTipo::Despesas = {"Relatório do Resumo de Despesas ", "3",
                                                        "A conta de Despesas ainda não foi configurada",
                                                        "RESUMO DE DESPESAS"};
const TResumoContasTipo TResumoContasTipo::Receitas = {"Relatório do Resumo de Receitas", "4",
                                                        "A conta de Receitas ainda não foi configurada",
                                                        "RESUMO DE RECEITAS"};

bool TLancamentoConta::Entrada() const {
    return TipoLancConta == QLatin1String("C") ? Tipo != QLatin1String("D") : Tipo != QLatin1String("C");
}

std::vector<TLinhaResumoDiario> TResumosFinanceiros::ResumoDiario(TDateTime DataIni, TDateTime DataFim) {
    // Each line counts once for its debited and once for its credited
    // account; a line between two days' bounds belongs to its day.
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "with lan as (\n"
        "select cast(t.dt_ocorrencia as date) dia, l.conta_deb_id conta_id, l.valor debito,\n"
        "  cast(0 as numeric(15,2)) credito\n"
        "from contas_contabeis_lanc l inner join contas_contabeis_trans t on (l.transacao_id = t.row_id)\n"
        "where l.codempresa = :empresa and t.dt_ocorrencia between :dataini and :datafim\n"
        "union all\n"
        "select cast(t.dt_ocorrencia as date), l.conta_cred_id, cast(0 as numeric(15,2)), l.valor\n"
        "from contas_contabeis_lanc l inner join contas_contabeis_trans t on (l.transacao_id = t.row_id)\n"
        "where l.codempresa = :empresa and t.dt_ocorrencia between :dataini and :datafim)\n"
        "select lan.dia, cc.codigo, cc.nome, cc.row_id, cc.classificacao, cc.tipo, sum(lan.debito),\n"
        "  sum(lan.credito)\n"
        "from lan inner join contas_contabeis cc on (cc.row_id = lan.conta_id)\n"
        "group by 1, 2, 3, 4, 5, 6\n"
        "order by 2, 3, 1"));
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(Empresa());
    q->ParamByName(QStringLiteral("dataini")).SetAsDateTime(StartOfTheDay(DataIni));
    q->ParamByName(QStringLiteral("datafim")).SetAsDateTime(EndOfTheDay(DataFim));
    q->Open();
    std::vector<TLinhaResumoDiario> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        TLinhaResumoDiario l;
        l.DataMov = f[0].AsDateTime();
        l.CodConta = f[1].AsString();
        l.NomeConta = f[2].AsString();
        l.RowIDConta = f[3].AsInteger();
        l.ClassificacaoConta = f[4].AsString().trimmed();
        l.TipoConta = f[5].AsString().trimmed();
        if (l.ClassificacaoConta == QLatin1String("A")) {
            const Currency debitos = f[6].AsCurrency(), creditos = f[7].AsCurrency();
            const bool credora = l.TipoConta == QLatin1String("C");
            l.VrTotalEntradas = credora ? creditos : debitos;
            l.VrTotalSaidas = credora ? debitos : creditos;
            l.VrTotal = l.VrTotalEntradas - l.VrTotalSaidas;
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<TLancamentoConta> TResumosFinanceiros::Lancamentos(const QString& Condicao, const QString& Parametro,
                                                               const QString& Valor, TDateTime DataIni,
                                                               TDateTime DataFim) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral(
            "select ccl.row_id, cc.codigo, cc.nome, cct.dt_ocorrencia, cct.descricao, ccl.valor, cc.tipo,\n"
            "  ct.codigo codigocontra, ct.nome nomecontra, ct.tipo tipocontra,\n"
            "  case when (cc.row_id = ccl.conta_cred_id) then 'C' else 'D' end tipolancconta\n"
            "from contas_contabeis cc\n"
            "  inner join contas_contabeis_lanc ccl on (cc.row_id = ccl.conta_deb_id or cc.row_id = ccl.conta_cred_id)\n"
            "  inner join contas_contabeis_trans cct on (ccl.transacao_id = cct.row_id)\n"
            "  left join contas_contabeis ct on (ct.row_id = case when (cc.row_id = ccl.conta_cred_id)\n"
            "    then ccl.conta_deb_id else ccl.conta_cred_id end)\n"
            "where ccl.codempresa = :empresa and cct.dt_ocorrencia between :dtini and :dtfim and %1\n"
            "order by cc.codigo, cct.dt_ocorrencia, ccl.row_id")
            .arg(Condicao));
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(Empresa());
    q->ParamByName(QStringLiteral("dtini")).SetAsDateTime(StartOfTheDay(DataIni));
    q->ParamByName(QStringLiteral("dtfim")).SetAsDateTime(EndOfTheDay(DataFim));
    q->ParamByName(Parametro).SetAsString(Valor);
    q->Open();
    std::vector<TLancamentoConta> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        TLancamentoConta l;
        l.RowID = f[0].AsInteger();
        l.Codigo = f[1].AsString();
        l.Nome = f[2].AsString();
        l.DtOcorrencia = f[3].AsDateTime();
        l.Descricao = f[4].AsString();
        l.Valor = f[5].AsCurrency();
        l.Tipo = f[6].AsString().trimmed();
        l.CodigoContra = f[7].AsString();
        l.NomeContra = f[8].AsString();
        l.TipoContra = f[9].AsString().trimmed();
        l.TipoLancConta = f[10].AsString().trimmed();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<TLinhaLivroCaixa> TResumosFinanceiros::LivroCaixa(TDateTime DataIni, TDateTime DataFim) {
    const std::vector<TLancamentoConta> lancamentos = Lancamentos(
        QStringLiteral("cc.codigo_cicc = :codigo_cicc"), QStringLiteral("codigo_cicc"), QStringLiteral("1.1.01.01"),
        DataIni, DataFim);
    if (lancamentos.empty()) throw uAppCore::EValidationError(QString::fromUtf8("Não há lançamentos nesse período"));
    // With more than one cash account the balance runs across them from the
    // first one's opening balance, as the book has always been read.
    const Currency anterior = TContasContabeis::ObterSaldo(lancamentos.front().Codigo, DateOf(DataIni) - 1);
    std::vector<TLinhaLivroCaixa> linhas;
    Currency saldo = anterior;
    for (const TLancamentoConta& l : lancamentos) {
        TLinhaLivroCaixa c;
        static_cast<TLancamentoConta&>(c) = l;
        c.Saldo = anterior;
        (l.Entrada() ? c.ValorEntrada : c.ValorSaida) = l.Valor;
        saldo += c.ValorEntrada - c.ValorSaida;
        c.ValorTotal = saldo;
        linhas.push_back(std::move(c));
    }
    return linhas;
}

std::vector<TContaResumo> TResumosFinanceiros::IncluirContasFilhas(int ContaMaeID) {
    std::vector<TContaResumo> contas;
    std::function<void(int)> incluir = [&](int Mae) {
        std::vector<TContaResumo> filhas;
        {
            IConsultaPtr q = ConsultaFactory->NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select cc.conta_mae_id, cc.row_id, cc.codigo, cc.nome, "
                                               "cc.classificacao, cc.tipo from contas_contabeis cc "
                                               "where cc.conta_mae_id = :conta_mae_id order by cc.codigo"));
            q->ParamByName(QStringLiteral("conta_mae_id")).SetAsInteger(Mae);
            q->Open();
            for (q->First(); !q->Eof(); q->Next()) {
                TFields& f = q->Fields();
                filhas.push_back({f[2].AsString(), f[3].AsString(), f[1].AsInteger(), f[0].AsInteger(),
                                  f[4].AsString().trimmed(), f[5].AsString().trimmed()});
            }
        }
        for (TContaResumo& c : filhas) {
            const int id = c.RowIDConta;
            contas.push_back(std::move(c));
            incluir(id);
        }
    };
    incluir(ContaMaeID);
    return contas;
}

std::vector<TLancamentoConta> TResumosFinanceiros::ResumoContas(const TResumoContasTipo& Tipo, TDateTime DataIni,
                                                                TDateTime DataFim) {
    int raiz = 0;
    {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select row_id from contas_contabeis where codigo_cicc = :codigo_cicc"));
        q->ParamByName(QStringLiteral("codigo_cicc")).SetAsString(QString::fromLatin1(Tipo.CodigoCICC));
        q->Open();
        if (q->IsEmpty()) throw uAppCore::EValidationError(QString::fromUtf8(Tipo.MensagemSemRaiz));
        raiz = q->Fields()[0].AsInteger();
    }
    std::vector<TLancamentoConta> linhas;
    for (const TContaResumo& c : IncluirContasFilhas(raiz))
        for (TLancamentoConta& l : Lancamentos(QStringLiteral("cc.codigo = :codigo"), QStringLiteral("codigo"),
                                               c.CodConta, DataIni, DataFim)) {
            if (!l.Entrada()) l.Valor = -l.Valor;
            linhas.push_back(std::move(l));
        }
    return linhas;
}

std::vector<TMesReceitaDespesa> TGraficosFinanceiros::ReceitasDespesas(int MesesAnteriores, TDateTime Agora) {
    const QString receitas = TContasContabeis::ObterCodigoPorCICC(QStringLiteral("4"));
    const QString despesas = TContasContabeis::ObterCodigoPorCICC(QStringLiteral("3"));
    std::vector<TMesReceitaDespesa> meses;
    for (int i = MesesAnteriores; i >= 0; --i) {
        TMesReceitaDespesa m;
        const TDateTime rotulo = i == 0 ? Agora : IncMonth(Agora, -i);
        m.Inicio = StartOfTheMonth(rotulo);
        m.Fim = i == 0 ? Agora : EndOfTheMonth(rotulo);
        m.MesAno = FormatDateTime(QStringLiteral("mmm/yyyy"), rotulo);
        m.ValorReceita = TContasContabeis::ObterMovimentoPeriodo(receitas, m.Inicio, m.Fim);
        m.ValorDespesa = TContasContabeis::ObterMovimentoPeriodo(despesas, m.Inicio, m.Fim);
        meses.push_back(std::move(m));
    }
    return meses;
}

namespace uResumosFinanceiros_impl {

enum class TParte { Nenhuma, Receita, Variavel, Fixa };

// What each account of the chart counts as in the break-even: the accounts
// of the sales deductions' and cost of sales' roles, with their subtrees,
// vary with the sales wherever they sit; the rest of the expense root's
// tree is fixed, the rest of the revenue root's tree revenue.
QHash<int, TParte> PartesDasContas() {
    QSet<QString> variaveis;
    const QStringList secoes = TCentrosResultados::SecoesDRE();
    for (int s : {1, 2})
        for (const TEspecieCentro& e : TCentrosResultados::EspeciesDaSecao(secoes.value(s))) variaveis << e.UID;
    struct TConta {
        int Mae = 0;
        bool Variavel = false;
    };
    QHash<int, TConta> contas;
    int receitas = 0, despesas = 0;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The roots read with the tree, in the same look (the first by code
    // should two accounts claim one).
    q->GetSQL().SetText(QStringLiteral("select row_id, conta_mae_id, uid, codigo_cicc from contas_contabeis "
                                       "order by codigo"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        const int id = f[0].AsInteger();
        contas.insert(id, {f[1].AsInteger(), variaveis.contains(f[2].AsString().trimmed().toUpper())});
        const QString cicc = f[3].AsString().trimmed();
        if (cicc == QLatin1String("4") && !receitas) receitas = id;
        if (cicc == QLatin1String("3") && !despesas) despesas = id;
    }
    // A chart without a root: the look-up's own refusal.
    if (!receitas) TContasContabeis::ObterIDPorCICC(QStringLiteral("4"));
    if (!despesas) TContasContabeis::ObterIDPorCICC(QStringLiteral("3"));
    QHash<int, TParte> partes;
    for (auto it = contas.cbegin(); it != contas.cend(); ++it) {
        TParte p = TParte::Nenhuma;
        // A cycle in the tree must not hang the chart: no deeper than the chart.
        int id = it.key();
        for (qsizetype passos = 0; id != 0 && passos <= contas.size(); ++passos) {
            const auto c = contas.constFind(id);
            if (c == contas.cend()) break;
            if (c->Variavel) {
                p = TParte::Variavel;
                break;
            }
            if (id == despesas && p == TParte::Nenhuma) p = TParte::Fixa;
            if (id == receitas && p == TParte::Nenhuma) p = TParte::Receita;
            id = c->Mae;
        }
        if (p != TParte::Nenhuma) partes.insert(it.key(), p);
    }
    return partes;
}

}  // namespace uResumosFinanceiros_impl

TPontoEquilibrio TGraficosFinanceiros::PontoEquilibrio(TDateTime Inicio, TDateTime Fim) {
    const QHash<int, TParte> partes = PartesDasContas();
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select cast(t.dt_ocorrencia as date), l.conta_deb_id, l.conta_cred_id, l.valor\n"
        "from contas_contabeis_lanc l inner join contas_contabeis_trans t on (l.transacao_id = t.row_id)\n"
        "where l.codempresa = :empresa and t.dt_ocorrencia between :dataini and :datafim"));
    q->ParamByName(QStringLiteral("empresa")).SetAsInteger(Empresa());
    q->ParamByName(QStringLiteral("dataini")).SetAsDateTime(StartOfTheDay(Inicio));
    q->ParamByName(QStringLiteral("datafim")).SetAsDateTime(EndOfTheDay(Fim));
    q->Open();
    TPontoEquilibrio r;
    QMap<int, Currency> receitaDoDia;
    bool algum = false;
    for (q->First(); !q->Eof(); q->Next()) {
        TFields& f = q->Fields();
        const int dia = int(DateOf(f[0].AsDateTime()).Value());
        const Currency valor = f[3].AsCurrency();
        // Revenue grows by its credits, costs by their debits.
        for (const auto& [conta, sinal] : {std::pair{f[1].AsInteger(), -1}, std::pair{f[2].AsInteger(), 1}}) {
            switch (partes.value(conta, TParte::Nenhuma)) {
                case TParte::Receita:
                    r.Receita += sinal > 0 ? valor : -valor;
                    receitaDoDia[dia] += sinal > 0 ? valor : -valor;
                    algum = true;
                    break;
                case TParte::Variavel:
                    r.CustoVariavel += sinal > 0 ? -valor : valor;
                    algum = true;
                    break;
                case TParte::Fixa:
                    r.CustoFixo += sinal > 0 ? -valor : valor;
                    algum = true;
                    break;
                case TParte::Nenhuma:
                    break;
            }
        }
    }
    if (!algum)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Não há receitas nem despesas lançadas pela empresa no período de %1 a %2.")
                .arg(FormatDateTime(QStringLiteral("dd/mm/yyyy"), Inicio),
                     FormatDateTime(QStringLiteral("dd/mm/yyyy"), Fim)));
    const Currency margem = r.Receita - r.CustoVariavel;
    if (margem <= Currency())
        throw uAppCore::EValidationError(
            QString::fromUtf8("As receitas do período (R$ %1) não cobrem os custos variáveis (R$ %2): não há ponto "
                              "de equilíbrio a mostrar.")
                .arg(FormatCurr(QStringLiteral("#,##0.00"), r.Receita),
                     FormatCurr(QStringLiteral("#,##0.00"), r.CustoVariavel)));
    // The revenue that pays the fixed costs at the period's contribution
    // margin: fixed × revenue / margin.
    r.Nivel = Proporcao(r.CustoFixo, r.Receita, margem, TRegraDinheiro::MeioAcima);
    Currency acumulada;
    for (int dia = int(DateOf(Inicio).Value()); dia <= int(DateOf(Fim).Value()); ++dia) {
        acumulada += receitaDoDia.value(dia);
        r.Dias.push_back({TDateTime(dia), acumulada, r.CustoFixo, r.Nivel});
    }
    return r;
}
