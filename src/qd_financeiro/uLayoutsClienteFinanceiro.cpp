#include "uLayoutsClienteFinanceiro.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmContasContabeis.h>
#include <dmEmpresas.h>
#include <uDRE.h>

#include <QHash>
#include <QSet>

#include <map>

namespace uLayoutsClienteFinanceiro_impl {

const QString CICCDinheiro = QStringLiteral("1.1.01.01");
const QString CICCDepConta = QStringLiteral("1.1.01.07");
const QString CICCChequesAVista = QStringLiteral("1.1.01.05");
const QString CICCChequesAPrazo = QStringLiteral("1.1.01.04.02");
const QString CICCBoleto = QStringLiteral("1.1.01.04.03");
const QString CICCCartoes = QStringLiteral("1.1.01.04.01");

// A launch without status was posted by the program: the "normal" one.
const QString StatusLancamento = QStringLiteral("coalesce(ccl.status, 'N')");

int EmpresaAtual() { return CodigoEmpresaAtual().trimmed().toInt(); }

IConsultaPtr Abrir(const QString& Sql, const QVariantMap& Parametros) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    for (auto it = Parametros.begin(); it != Parametros.end(); ++it) {
        if (it.value().userType() == qMetaTypeId<TDateTime>())
            q->ParamByName(it.key()).SetAsDateTime(it.value().value<TDateTime>());
        else
            q->ParamByName(it.key()).SetValue(it.value());
    }
    q->Open();
    return q;
}

Currency ValorDe(const QVariant& V) { return VarIsNull(V) || !V.isValid() ? Currency() : VarToCurr(V); }

// The interval of a period: from 00:00 of its first day to the end of its last.
QVariantMap Intervalo(TDateTime Inicio, TDateTime Fim) {
    return {{QStringLiteral("dtini"), QVariant::fromValue(TDateTime(DateOf(Inicio)))},
            {QStringLiteral("dtfim"), QVariant::fromValue(EndOfTheDay(Fim))},
            {QStringLiteral("empresa"), EmpresaAtual()}};
}

// The accounts of the means of payment, ids only, so the list the
// statements are asked with holds no text.
struct TContasMeios {
    int Ids[5];
    int Cartoes;

    TContasMeios() {
        const QString* ciccs[] = {&CICCDinheiro, &CICCDepConta, &CICCChequesAVista, &CICCChequesAPrazo, &CICCBoleto};
        for (int i = 0; i < 5; ++i) Ids[i] = TContasContabeis::ObterIDPorCICC(*ciccs[i]);
        Cartoes = TContasContabeis::ObterIDPorCICC(CICCCartoes);
    }
    QString Condicao() const {
        QStringList l;
        for (int id : Ids) l << QString::number(id);
        return QStringLiteral("(cc.row_id in (%1) or cc.conta_mae_id = %2)").arg(l.join(u','), QString::number(Cartoes));
    }
    int Indice(int Conta) const {
        for (int i = 0; i < 5; ++i)
            if (Ids[i] == Conta) return i;
        return -1;
    }
};

// The card administrators of the current company by their card account.
QHash<int, QStringList> Administradoras() {
    IConsultaPtr q = Abrir(QStringLiteral("select conta_adm_cartao_id, anome from cliente where acodempresa = :empresa "
                                          "and tipo_cadastro = 'A' and conta_adm_cartao_id is not null"),
                           {{QStringLiteral("empresa"), CodigoEmpresaAtual()}});
    QHash<int, QStringList> r;
    for (; !q->Eof(); q->Next()) r[q->Fields()[0].AsInteger()] << q->Fields()[1].AsString();
    return r;
}

const char* const NomesBandeiras[6] = {"VISA", "MASTERCARD", "DINERS", "AMEX", "ELO", "HIPERCARD"};

int IndiceBandeira(const QString& Nome) {
    for (int i = 0; i < 6; ++i)
        if (Nome == QLatin1String(NomesBandeiras[i])) return i;
    return -1;
}

// The brands an account stands for: once each, however many of the brand's
// administrators share it.
QSet<int> BandeirasDaConta(const QHash<int, QStringList>& Adms, int Conta, bool Apara) {
    QSet<int> r;
    for (const QString& n : Adms.value(Conta))
        if (const int b = IndiceBandeira(Apara ? n.trimmed() : n); b >= 0) r.insert(b);
    return r;
}

enum class TFonte { Titulo, Movimento, Debitos, Creditos, Inadimplencia, Pendentes };

struct TDefLinha {
    int Nivel;
    const char* Descricao;
    TFonte Fonte;
    const char* CICC;
};

using F = TFonte;

const TDefLinha LinhasDRE[] = {
    {1, "IMPOSTOS INCIDENTES SOBRE A VENDA", F::Titulo, nullptr},
    {1, "  ICMS Apuração Mensal", F::Movimento, "6.1"},
    {1, "  ICMS Antecipado/Substituição", F::Movimento, "6.2"},
    {1, "  ISS", F::Movimento, "6.3"},
    {2, "CUSTOS DOS PRODUTOS/SERVIÇOS", F::Titulo, nullptr},
    {2, "PEÇAS", F::Titulo, nullptr},
    {2, "  Nota de Entrada Estoque", F::Movimento, "6.4"},
    {2, "  Frete Contratado", F::Movimento, "6.5"},
    {2, "  Devoluções/Cancelamento de Mercadoria", F::Movimento, "6.6"},
    {2, "  Nota de Industrialização", F::Movimento, "6.7"},
    {2, "PESSOAL", F::Titulo, nullptr},
    {2, "  Comissão de Vendedor", F::Movimento, "6.8"},
    {2, "FIXAS", F::Titulo, nullptr},
    {2, "  Despesa de Venda", F::Movimento, "6.9"},
    {2, "  Oficina/Retífica", F::Movimento, "6.10"},
    {2, "  Usinagem", F::Movimento, "6.11"},
    {3, "DESPESAS ADMINISTRATIVAS", F::Titulo, nullptr},
    {3, "  Despesas Fixas", F::Movimento, "6.12"},
    {3, "  Material Escritório/Limpeza", F::Movimento, "6.13"},
    {3, "  Refeições (Lanche/Comemorações)", F::Movimento, "6.15"},
    {3, "  Manutenção (Reforma/Conserto)", F::Movimento, "6.16"},
    {3, "  Farmácia", F::Movimento, "6.17"},
    {3, "  Serviço Especializado (Serv. Terceiros)", F::Movimento, "6.18"},
    {3, "  Salários/Benefícios - Administrativo", F::Movimento, "6.14"},
    {3, "  Imobilizado", F::Movimento, "6.41"},
    {3, "DESPESAS COMERCIAIS", F::Titulo, nullptr},
    {3, "  Salários/Benefícios - Comercial", F::Movimento, "6.19"},
    {3, "DESPESAS OPERACIONAIS", F::Titulo, nullptr},
    {3, "  Salários/Benefícios - Operacional", F::Movimento, "6.20"},
    {3, "OUTROS IMPOSTOS/TAXAS", F::Titulo, nullptr},
    {3, "  IPVA", F::Movimento, "6.21"},
    {3, "  IPTU", F::Movimento, "6.22"},
    {3, "  Taxas SEFAZ", F::Movimento, "6.23"},
    {3, "  Multas/Obrigações Acessórias", F::Movimento, "6.24"},
    {3, "  INSS", F::Movimento, "6.25"},
    {3, "  IRRF", F::Movimento, "6.26"},
    {3, "  Vales-Transporte", F::Movimento, "6.27"},
    {3, "  FGTS", F::Movimento, "6.28"},
    {3, "  Contribuição Sindical", F::Movimento, "6.29"},
    {4, "ENTRADAS", F::Titulo, nullptr},
    {4, "  Aplicação Financeira - Resgate", F::Debitos, "6.30"},
    {4, "  Empréstimo - Captação", F::Debitos, "6.31"},
    {4, "SAÍDAS", F::Titulo, nullptr},
    {4, "  Aplicação Financeira - Efetivada", F::Creditos, "6.30"},
    {4, "  Empréstimo - Pagamento", F::Creditos, "6.31"},
    {4, "  Custo Cartão/Cobrança", F::Movimento, "6.32"},
    {4, "  Despesa Bancária", F::Movimento, "6.33"},
    {5, "CÁLCULO DEMONSTRATIVO DE PROVISÃO DE IMPOSTO", F::Titulo, nullptr},
    {5, "  IRPJ", F::Movimento, "6.34"},
    {5, "  PIS", F::Movimento, "6.35"},
    {5, "  COFINS", F::Movimento, "6.36"},
    {5, "  CSLL", F::Movimento, "6.37"},
    {6, "SAÍDAS", F::Titulo, nullptr},
    {6, "  Cheque Devolvido(Cliente)", F::Movimento, "6.38"},
    {6, "  Inadimplência", F::Inadimplencia, nullptr},
    {7, "  Venda Pendente em Aberto - Período das Pendências: ", F::Pendentes, nullptr},
};

const TDefLinha LinhasFluxo[] = {
    {1, "ADMINISTRATIVO", F::Titulo, nullptr},
    {1, "  Despesas Fixas", F::Movimento, "6.12"},
    {1, "  Material Escritório/Limpeza", F::Movimento, "6.13"},
    {1, "  Salários/Benefícios - Administrativo", F::Movimento, "6.14"},
    {1, "  Refeições (Lanche/Comemorações)", F::Movimento, "6.15"},
    {1, "  Manutenção (Reforma/Conserto)", F::Movimento, "6.16"},
    {1, "  Farmácia", F::Movimento, "6.17"},
    {1, "  Serviço Especializado (Serv. Terceiros)", F::Movimento, "6.18"},
    {2, "COMERCIAL", F::Titulo, nullptr},
    {2, "  Despesa de Venda", F::Movimento, "6.9"},
    {2, "  Salários/Benefícios - Comercial", F::Movimento, "6.19"},
    {2, "  Comissão de Vendedor", F::Movimento, "6.8"},
    {3, "OPERACIONAL/SERVIÇO", F::Titulo, nullptr},
    {3, "  Nota de Entrada Estoque", F::Movimento, "6.4"},
    {3, "  Nota de Industrialização", F::Movimento, "6.7"},
    {3, "  Frete Contratado", F::Movimento, "6.5"},
    {3, "  Oficina/Retífica", F::Movimento, "6.10"},
    {3, "  Usinagem", F::Movimento, "6.11"},
    {3, "  Salários/Benefícios - Operacional", F::Movimento, "6.20"},
    {3, "  Devoluções/Cancelamento de Mercadoria", F::Movimento, "6.6"},
    {4, "IMPOSTOS/TAXAS", F::Titulo, nullptr},
    {4, "  ICMS Apuração Mensal", F::Movimento, "6.1"},
    {4, "  ICMS Antecipado/Substituição", F::Movimento, "6.2"},
    {4, "  ISS", F::Movimento, "6.3"},
    {4, "  IPVA", F::Movimento, "6.21"},
    {4, "  IPTU", F::Movimento, "6.22"},
    {4, "  Taxas SEFAZ", F::Movimento, "6.23"},
    {4, "  Multas/Obrigações Acessórias", F::Movimento, "6.24"},
    {4, "  INSS", F::Movimento, "6.25"},
    {4, "  IRRF", F::Movimento, "6.26"},
    {4, "  Vales-Transporte", F::Movimento, "6.27"},
    {4, "  FGTS", F::Movimento, "6.28"},
    {4, "  Contribuição Sindical", F::Movimento, "6.29"},
    {4, "  IRPJ", F::Movimento, "6.34"},
    {4, "  PIS", F::Movimento, "6.35"},
    {4, "  COFINS", F::Movimento, "6.36"},
    {4, "  CSLL", F::Movimento, "6.37"},
    {5, "INVESTIMENTOS FIXO", F::Titulo, nullptr},
    {5, "  Imobilizado", F::Movimento, "6.41"},
    {6, "ENTRADAS", F::Titulo, nullptr},
    {6, "  Resgate de Aplicação", F::Debitos, "6.30"},
    {6, "  Empréstimo - Captação", F::Debitos, "6.31"},
    {6, "SAÍDAS", F::Titulo, nullptr},
    {6, "  Aplicação Financeira Efetivada", F::Creditos, "6.30"},
    {6, "  Empréstimo - Pagamento", F::Creditos, "6.31"},
    {6, "  Custo Cartão/Cobrança", F::Movimento, "6.32"},
    {6, "  Despesa Bancária", F::Movimento, "6.33"},
    {7, "SAÍDAS", F::Titulo, nullptr},
    {7, "  Cheque Devolvido(Cliente)", F::Movimento, "6.38"},
    {7, "  Pró-Labore", F::Movimento, "6.40"},
};

const std::vector<TRotuloRodape> RotulosDRE = {
    {4, "Total de Impostos Sobre a Venda", "FATURADO LÍQUIDO", true},
    {16, "Total de Custo dos Produtos/Serviços", "LUCRO BRUTO", true},
    {39, "Total de Despesas Fixas", "LUCRO ANTES DOS JUROS E IMPOSTO DE RENDA", true},
    {47, "Entradas - Saídas Financeiras", "RESULTADO ANTES DO IMPOSTO DE RENDA", true},
    {52, "Total de Provisão de Imposto", "LUCRO LÍQUIDO", true},
    {55, "Saídas Diversas", "LUCRO LIQUIDO NO FATURAMENTO", true},
    {56, "Total de Vendas em Aberto", "RESULTADO DA VENDA/LUCRATIVIDADE", true},
};

// The balance after the administrative and commercial blocks is not shown,
// though it carries on into the operational one's.
const std::vector<TRotuloRodape> RotulosFluxo = {
    {8, "  Total Administrativo", "", false},
    {12, "  Total Comercial", "", false},
    {20, "  Total Operacional", "SAÍDA TOTAL (ADM + COM + OPE)", true},
    {37, "  Total Impostos/Taxas", "", false},
    {39, "  Total Investimentos Fixos", "SALDO", true},
    {47, "  Entradas - Saídas Financeiras", "SALDO DEPOIS DE MOV. FINANCEIRAS", true},
    {50, "  Total Saídas Diversas", "SALDO DE CAIXA", true},
};

struct TPeriodosEspeciais {
    TDateTime PendenciasInicio = 0, PendenciasFim = 0;
    QString TextoPendencias;
    TDateTime InadimplenciasInicio = 0, InadimplenciasFim = 0;
};

Currency Especial(TFonte Fonte, const TPeriodosEspeciais& P) {
    if (Fonte == TFonte::Inadimplencia) {
        QVariantMap p = Intervalo(P.InadimplenciasInicio, P.InadimplenciasFim);
        p[QStringLiteral("empresa")] = CodigoEmpresaAtual();
        return ValorDe(Abrir(QStringLiteral("select sum(valor_nominal) from contasreceber where tipo_doc in ('D','B') "
                                             "and status = 'A' and data_vencto_real between cast(:dtini as date) and "
                                             "cast(:dtfim as date) and acodempresa = :empresa"),
                              p)
                            ->Fields()[0]
                            .AsVariant());
    }
    QVariantMap p = Intervalo(P.PendenciasInicio, P.PendenciasFim);
    p[QStringLiteral("empresa")] = CodigoEmpresaAtual();
    return ValorDe(Abrir(QStringLiteral("select sum(p.valorpedido) from pedidos p where p.dataemissao between :dtini "
                                         "and :dtfim and p.tipo in ('V','S') and p.status = 'P' and "
                                         "p.acodempresa = :empresa"),
                          p)
                        ->Fields()[0]
                        .AsVariant());
}

template <size_t N>
std::vector<TLinhaLayout> Linhas(const TDefLinha (&Defs)[N], TDateTime Inicio, TDateTime Fim,
                                 const TPeriodosEspeciais& P) {
    std::vector<TLinhaLayout> r;
    for (size_t i = 0; i < N; ++i) {
        const TDefLinha& d = Defs[i];
        TLinhaLayout l;
        l.Linha = int(i) + 1;
        l.Nivel = d.Nivel;
        l.Descricao = QString::fromUtf8(d.Descricao);
        const QString cicc = d.CICC ? QString::fromLatin1(d.CICC) : QString();
        switch (d.Fonte) {
        case TFonte::Titulo: l.Titulo = true; break;
        case TFonte::Movimento: l.Valor = TMovimentoCICC::Movimento(cicc, Inicio, Fim); break;
        case TFonte::Debitos: l.Valor = TMovimentoCICC::Lancamentos(cicc, Inicio, Fim, true); break;
        case TFonte::Creditos: l.Valor = TMovimentoCICC::Lancamentos(cicc, Inicio, Fim, false); break;
        case TFonte::Inadimplencia: l.Valor = Especial(d.Fonte, P); break;
        case TFonte::Pendentes:
            l.Descricao += P.TextoPendencias;
            l.Valor = Especial(d.Fonte, P);
            break;
        }
        r.push_back(std::move(l));
    }
    return r;
}

}  // namespace uLayoutsClienteFinanceiro_impl

using namespace uLayoutsClienteFinanceiro_impl;

Currency TMeiosPagamento::TotalFaturadoComVendas() const {
    return Dinheiro + DepConta + ChequesAVista + ChequesAPrazo + Boleto + Visa + Mastercard + Diners + Amex + Elo +
           Hipercard;
}

Currency* TMeiosPagamento::TotalDaBandeira(const QString& Nome) {
    Currency* bandeiras[6] = {&Visa, &Mastercard, &Diners, &Amex, &Elo, &Hipercard};
    const int i = IndiceBandeira(Nome);
    return i < 0 ? nullptr : bandeiras[i];
}

// Two administrators of one brand, each with its own account, both count in
// the brand's total.
TMeiosPagamento TMeiosPagamento::Ler(TDateTime Inicio, TDateTime Fim, TLeitura Leitura) {
    const TContasMeios contas;
    const QString lado = Leitura.Debitos ? QStringLiteral("ccl.conta_deb_id") : QStringLiteral("ccl.conta_cred_id");
    const QString status = Leitura.SoNormais ? StatusLancamento + QStringLiteral(" = 'N'")
                                             : StatusLancamento + QStringLiteral(" <> 'C'");
    IConsultaPtr q = Abrir(
        QStringLiteral("select cc.row_id, sum(ccl.valor) from contas_contabeis cc inner join contas_contabeis_lanc ccl "
                       "on (cc.row_id = %1) inner join contas_contabeis_trans cct on (ccl.transacao_id = cct.row_id) "
                       "where cct.dt_ocorrencia between :dtini and :dtfim and ccl.codempresa = :empresa and %2 and %3 "
                       "group by cc.row_id")
            .arg(lado, contas.Condicao(), status),
        Intervalo(Inicio, Fim));
    const QHash<int, QStringList> adms = Administradoras();
    TMeiosPagamento m;
    Currency* meios[5] = {&m.Dinheiro, &m.DepConta, &m.ChequesAVista, &m.ChequesAPrazo, &m.Boleto};
    for (; !q->Eof(); q->Next()) {
        const int conta = q->Fields()[0].AsInteger();
        const Currency total = ValorDe(q->Fields()[1].AsVariant());
        if (const int i = contas.Indice(conta); i >= 0) *meios[i] = total;
        for (int b : BandeirasDaConta(adms, conta, Leitura.AparaNomes))
            *m.TotalDaBandeira(QLatin1String(NomesBandeiras[b])) += total;
    }
    return m;
}

Currency TMovimentoCICC::Movimento(const QString& CICC, TDateTime Inicio, TDateTime Fim) {
    return TContasContabeis::ObterMovimentoPeriodo(TContasContabeis::ObterCodigoPorCICC(CICC), DateOf(Inicio),
                                                   DateOf(Fim));
}

Currency TMovimentoCICC::Lancamentos(const QString& CICC, TDateTime Inicio, TDateTime Fim, bool Debitos) {
    QVariantMap p = Intervalo(Inicio, Fim);
    p[QStringLiteral("conta")] = TContasContabeis::ObterIDPorCICC(CICC);
    return ValorDe(Abrir(QStringLiteral("select sum(ccl.valor) from contas_contabeis_lanc ccl inner join "
                                         "contas_contabeis_trans cct on (ccl.transacao_id = cct.row_id) where "
                                         "cct.dt_ocorrencia between :dtini and :dtfim and ccl.codempresa = :empresa "
                                         "and ccl.%1 = :conta")
                              .arg(Debitos ? QStringLiteral("conta_deb_id") : QStringLiteral("conta_cred_id")),
                          p)
                        ->Fields()[0]
                        .AsVariant());
}

std::vector<TRodapeLayout> TDemonstrativoLayout::CalcularRodapes(const std::vector<TLinhaLayout>& Linhas, Currency Entradas,
                                                         const std::vector<TRotuloRodape>& Rotulos) {
    std::vector<TRodapeLayout> r;
    Currency resultado = Entradas;
    for (size_t i = 0; i < Linhas.size(); ++i) {
        if (r.empty() || r.back().Nivel != Linhas[i].Nivel) {
            TRodapeLayout novo;
            novo.Nivel = Linhas[i].Nivel;
            r.push_back(novo);
        }
        TRodapeLayout& g = r.back();
        g.Soma += Linhas[i].Valor;
        g.UltimaLinha = Linhas[i].Linha;
        const bool fimDoBloco = i + 1 == Linhas.size() || Linhas[i + 1].Nivel != g.Nivel;
        if (!fimDoBloco) continue;
        resultado -= g.Soma;
        g.Resultado = resultado;
        for (const TRotuloRodape& t : Rotulos)
            if (t.UltimaLinha == g.UltimaLinha) {
                g.Rotulo = QString::fromUtf8(t.Rotulo);
                g.RotuloResultado = QString::fromUtf8(t.RotuloResultado);
                g.MostraResultado = t.MostraResultado;
            }
    }
    return r;
}

TDemonstrativoLayout TDemonstrativoLayout::DRE(TDateTime Inicio, TDateTime Fim, TDateTime PendenciasInicio,
                                               TDateTime PendenciasFim, const QString& TextoPendencias,
                                               TDateTime InadimplenciasInicio, TDateTime InadimplenciasFim) {
    TDRE::ExigirLancamentos(Inicio, Fim);
    TDemonstrativoLayout d;
    d.Meios = TMeiosPagamento::Ler(Inicio, Fim, {true, true, true});
    TPeriodosEspeciais p;
    p.PendenciasInicio = PendenciasInicio;
    p.PendenciasFim = PendenciasFim;
    p.TextoPendencias = TextoPendencias;
    p.InadimplenciasInicio = InadimplenciasInicio;
    p.InadimplenciasFim = InadimplenciasFim;
    d.Linhas = uLayoutsClienteFinanceiro_impl::Linhas(LinhasDRE, Inicio, Fim, p);
    d.Rodapes = CalcularRodapes(d.Linhas, d.Meios.TotalFaturadoComVendas(), RotulosDRE);
    return d;
}

TDemonstrativoLayout TDemonstrativoLayout::FluxoCaixa(TDateTime Inicio, TDateTime Fim) {
    TDemonstrativoLayout d;
    d.Meios = TMeiosPagamento::Ler(Inicio, Fim, {false, false, false});
    d.Linhas = uLayoutsClienteFinanceiro_impl::Linhas(LinhasFluxo, Inicio, Fim, {});
    d.Rodapes = CalcularRodapes(d.Linhas, d.Meios.TotalFaturadoComVendas(), RotulosFluxo);
    return d;
}

void TLivroCaixaLayout::AcumularTotal(const QString& CICC, QChar Direcao, Currency Valor) {
    const QString* ciccs[3] = {&CICCDinheiro, &CICCChequesAVista, &CICCChequesAPrazo};
    for (int i = 0; i < 3; ++i)
        if (CICC == *ciccs[i]) (Direcao == u'E' ? Entradas[i] : Saidas[i]) += Valor;
}

// An account's side is an entry when it agrees with the account's kind: a
// credit on anything but a debtor account, a debit on anything but a
// creditor one.
static bool EhEntrada(const QString& Lado, const QString& Tipo) {
    return Lado == u"C" ? Tipo != u"D" : Tipo != u"C";
}

TLivroCaixaLayout TLivroCaixaLayout::Ler(TDateTime Inicio, TDateTime Fim, int Meio) {
    const QString todas[3] = {CICCDinheiro, CICCChequesAVista, CICCChequesAPrazo};
    QStringList lista;
    for (int i = 0; i < 3; ++i)
        if (Meio == Todos || Meio == i) lista << u'\'' + todas[i] + u'\'';
    IConsultaPtr q = Abrir(
        QStringLiteral(
            "select ccl.row_id, cc.row_id, cc.codigo, cc.nome, cct.dt_ocorrencia, cct.descricao, ccl.valor, cc.tipo, "
            "cc.codigo_cicc, co.codigo, co.nome, co.tipo, co.codigo_cicc, "
            "case when (cc.row_id = ccl.conta_cred_id) then 'C' else 'D' end tipolancconta "
            "from contas_contabeis cc inner join contas_contabeis_lanc ccl on ((cc.row_id = ccl.conta_deb_id) or "
            "(cc.row_id = ccl.conta_cred_id)) inner join contas_contabeis_trans cct on (ccl.transacao_id = cct.row_id) "
            "left join contas_contabeis co on (co.row_id = case when (cc.row_id = ccl.conta_cred_id) then "
            "ccl.conta_deb_id else ccl.conta_cred_id end) "
            "where cct.dt_ocorrencia between :dtini and :dtfim and ccl.codempresa = :empresa and "
            "coalesce(ccl.lancado_por_baixa_titulo, 'F') = 'F' and %1 in ('N','M') and cc.codigo_cicc in (%2) "
            "order by cct.dt_ocorrencia, cc.codigo, ccl.row_id")
            .arg(StatusLancamento, lista.join(u',')),
        Intervalo(Inicio, Fim));
    TLivroCaixaLayout r;
    QSet<int> transferidos;
    bool primeira = true;
    for (; !q->Eof(); q->Next()) {
        const auto campo = [&](int i) { return q->Fields()[i].AsString(); };
        const int lanc = q->Fields()[0].AsInteger();
        const Currency valor = ValorDe(q->Fields()[6].AsVariant());
        const QString cicc = campo(8), ciccContra = campo(12), lado = campo(13);
        if (primeira) {
            r.SaldoAnterior = TContasContabeis::ObterSaldoPorID(q->Fields()[1].AsInteger(), DateOf(Inicio) - 1);
            primeira = false;
        }
        TLinhaLivroCaixaLayout l;
        l.RowID = q->Fields()[1].AsInteger();
        l.Data = q->Fields()[4].AsDateTime();
        l.Descricao = campo(5);
        const bool entrada = EhEntrada(lado, campo(7));
        // Each side's row moves its own account's total; a launch between
        // two of the book's accounts is listed once, as a transfer.
        r.AcumularTotal(cicc, entrada ? u'E' : u'S', valor);
        if (lista.contains(u'\'' + ciccContra + u'\'')) {
            if (transferidos.contains(lanc)) continue;
            transferidos.insert(lanc);
            const bool debito = lado == u"D";
            l.Codigo = debito ? campo(2) : campo(9);
            l.Nome = debito ? campo(3) : campo(10);
            l.CodigoContra = debito ? campo(9) : campo(2);
            l.NomeContra = debito ? campo(10) : campo(3);
            l.Entrada = l.Saida = valor;
            l.Transferencia = true;
        } else if (entrada) {
            l.Entrada = valor;
            l.Codigo = campo(2);
            l.Nome = campo(3);
            l.CodigoContra = campo(9);
            l.NomeContra = campo(10);
        } else {
            l.Saida = valor;
            l.Codigo = campo(9);
            l.Nome = campo(10);
            l.CodigoContra = campo(2);
            l.NomeContra = campo(3);
        }
        r.Linhas.push_back(std::move(l));
    }
    return r;
}

const char* const TFaturamentoLayout::Bandeiras[6] = {"VISA", "MASTERCARD", "DINERS", "AMEX", "ELO", "HIPERCARD"};

TFaturamentoLayout TFaturamentoLayout::Ler(TDateTime Inicio, TDateTime Fim) {
    const TContasMeios contas;
    QVariantMap p = Intervalo(Inicio, Fim);
    p[QStringLiteral("deposito")] = contas.Ids[1];
    IConsultaPtr q = Abrir(
        QStringLiteral(
            "select cast(cct.dt_ocorrencia as date) data_ocorr, case when (n.anomecliente is not null) then "
            "n.anomecliente else pe.nomecliente end nome_cliente, cct.descricao, ccl.valor, cc.codigo, cc.nome, "
            "ccl.tipo_operacao_cartao, cc.row_id from contas_contabeis cc inner join contas_contabeis_lanc ccl on "
            "((cc.row_id = ccl.conta_deb_id) or (cc.row_id = ccl.conta_cred_id)) inner join contas_contabeis_trans "
            "cct on (ccl.transacao_id = cct.row_id) left join notas n on (cct.nota_id = n.id) left join pedidos pe on "
            "(cct.pedido_id = pe.id) where cct.dt_ocorrencia between :dtini and :dtfim and ccl.codempresa = :empresa "
            "and %1 and %2 = 'N' and ccl.conta_cred_id <> :deposito order by 1, ccl.row_id")
            .arg(contas.Condicao(), StatusLancamento),
        p);
    const QHash<int, QStringList> adms = Administradoras();
    TFaturamentoLayout r;
    Currency* meios[5] = {&r.Dinheiro, &r.DepConta, &r.ChequesAVista, &r.ChequesAPrazo, &r.Boleto};
    for (; !q->Eof(); q->Next()) {
        TLinhaFaturamento l;
        l.Data = q->Fields()[0].AsDateTime();
        l.Cliente = q->Fields()[1].AsString();
        l.Descricao = q->Fields()[2].AsString();
        l.Valor = ValorDe(q->Fields()[3].AsVariant());
        l.CodigoConta = q->Fields()[4].AsString();
        l.NomeConta = q->Fields()[5].AsString();
        const int conta = q->Fields()[7].AsInteger();
        if (const int i = contas.Indice(conta); i >= 0) *meios[i] += l.Valor;
        const QVariant cartao = q->Fields()[6].AsVariant();
        if (!VarIsNull(cartao) && cartao.isValid()) {
            const QString tipo = cartao.toString().trimmed();
            for (int b : BandeirasDaConta(adms, conta, true)) {
                if (tipo == u"D") r.Debito[b] += l.Valor;
                if (tipo == u"C") r.Credito[b] += l.Valor;
            }
        }
        r.Linhas.push_back(std::move(l));
    }
    return r;
}
