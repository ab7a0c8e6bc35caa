#include "uIndicadoresFinanceiros.h"

#include "uDRE.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmContasContabeis.h>
#include <uAppCore.h>

namespace uIndicadoresFinanceiros_impl {

struct TDefIndicador {
    const char* Tipo;
    const char* Grupo;
    const char* Nome;
    const char* Descricao;
    const char* Observacao;
};

const TDefIndicador Definicoes[20] = {
    {"LU", "Lucratividade", "Margem Bruta",
     "Representa o desempenho de lucro gerado em relação às vendas, após deduzido o custo dos produtos vendidos.", ""},
    {"LU", "Lucratividade", "Margem Operacional",
     "Representa o desempenho de lucro gerado em relação às vendas, após serem deduzidos o custo dos produtos "
     "vendidos e despesas operacionais.",
     "Podemos concluir que das receitas obtidas, 25% deverão cobrir os custos de operação/produção."},
    {"LU", "Lucratividade", "Margem Antes do Imposto", "",
     "Signfica que a EMPRESA obteve R$ 25,00 de lucro para cada R$ 100,00 vendidos."},
    {"LU", "Lucratividade", "Imposto Sobre o Lucro", "", ""},
    {"LU", "Lucratividade", "Margem Líquida",
     "Representa o desempenho de lucro final gerado em relação às vendas, disponível para a empresa após o pagamento "
     "de juros e IR, a partir do Lucro Operacional.",
     "Significa que após \u00A0descontar as despesas e os impostos, a EMPRESA obtém um retorno líquido a ser "
     "distribuído aos sócios ou reinvestido no percentual de 49% das receitas líquidas obtidas."},
    {"RO", "Rotatividade", "Giro do Contas a Receber", "", ""},
    {"RO", "Índice de Rotatividade", "Prazo Médio do Contas a Receber",
     "A análise deste índice indica que quanto maior o resultado, menos tempo a empresa leva para receber suas "
     "vendas. Todavia, a empresa deve relacionar sua política de crédito e seus prazos junto aos fornecedores com a "
     "disponibilidade de seus clientes, tentando não torná-la muito restritiva para não perder mercado consumidor.",
     ""},
    {"RO", "Rotatividade", "Giro do Contas a Pagar", "", ""},
    {"RO", "Rotatividade", "Prazo Médio do Contas a Pagar", "",
     "É importante para a empresa que seu prazo de pagamento seja menor que o prazo de recebimento, para não "
     "comprometer o caixa disponível. Quanto maior este prazo, melhor, desde que os juros incorridos não sejam "
     "altos."},
    {"RO", "Rotatividade", "Giro do Estoque", "", ""},
    {"RO", "Rotatividade", "Prazo Médio de Estoque", "", ""},
    {"RO", "Rotatividade", "Giro do Caixa", "", ""},
    {"EC", "Estruturas de Capital", "Necessidade de Capital de Giro",
     "A necessidade de capital de giro indica o montante de recursos de longo prazo necessários para financiar o "
     "capital de giro.",
     ""},
    {"EC", "Estruturas de Capital", "Saldo em Tesouraria",
     "O saldo em tesouraria representa uma margem financeira que indica a capacidade da empresa em financiar seu "
     "crescimento operacional.",
     ""},
    {"EC", "Estruturas de Capital", "Ponto de Equilíbrio Financeiro",
     "Indica o valor mínimo a ser faturado para que a empresa possa arcar com as  despesas fixas.", ""},
    {"EC", "Estruturas de Capital", "Ponto de Equilíbrio Econômico",
     "Indica o valor mínimo a ser faturado para que a empresa possa LUCRAR X%", ""},
    {"LI", "Liquidez", "Índice de Liquidez Seca",
     "Este índice calcula a liquidez corrente descontando os efeitos de um estoque que, por ventura, demore, ou não "
     "tenha condições de ser vendido.",
     ""},
    {"LI", "Liquidez", "Índice de Liquidez Corrente", "",
     "Significando que para cada R$1,34 disponível ou a receber no curto prazo a empresa tem R$1,00 a pagar, também no "
     "curto prazo. Um Índice de Liquidez Corrente encontrado maior que 1 revela a suficiência da empresa em saldar "
     "suas dívidas de curto prazo."},
    {"LI", "Liquidez", "Índice de Liquidez Geral",
     "É importante que este índice seja analisado em conjunto com a liquidez corrente, pois aquisição de empréstimo, "
     "por exemplo, favorece a liquidez corrente, mas o comprometimento das disponibilidades por conta desta operação "
     "estará registrado no longo prazo.",
     ""},
    {"LI", "Liquidez", "Índice de Liquidez Imediata",
     "Esse índice desconta os estoques e inclui as disponibilidades imediatas da empresa.",
     "Na EMPRESA, no período informado, este índice foi de 0,28, significando que para cada R$ 1,00 de passivo "
     "circulante a empresa dispõe, imediatamente, de R$ 0,28. Um índice pequeno de liquidez imediata faz "
     "com que o departamento financeiro tenha mais atenção na geração de recursos para quitar as dívidas de curto "
     "prazo."},
};

// The account standing for a reference code; Mensagem when the mapping
// points at no row.
int ContaDoCICC(const QString& CICC, const QString& Mensagem) {
    const int id = TContasContabeis::ObterIDPorCICC(CICC);
    if (id <= 0) throw uAppCore::EValidationError(Mensagem);
    return id;
}

Currency Saldo(int Conta, TDateTime Data) { return TContasContabeis::ObterSaldoPorID(Conta, DateOf(Data)); }

// The balance before the first day, so the opening counts none of the
// period's postings.
Currency SaldoInicial(int Conta, TDateTime DataIni) { return Saldo(Conta, DateOf(DataIni) - 1); }

}  // namespace uIndicadoresFinanceiros_impl

using namespace uIndicadoresFinanceiros_impl;

TIndicadoresFinanceiros::TIndicadoresFinanceiros() {
    for (int i = 0; i < 20; ++i) {
        const TDefIndicador& d = Definicoes[i];
        TIndicador& x = FDados[size_t(i)];
        x.TipoIndice = QString::fromLatin1(d.Tipo);
        x.NomeIndice = QString::fromUtf8(d.Grupo);
        x.Nome = QString::fromUtf8(d.Nome);
        x.Descricao = QString::fromUtf8(d.Descricao);
        x.Observacao = QString::fromUtf8(d.Observacao);
    }
}

double TIndicadoresFinanceiros::Quociente(double Dividendo, double Divisor) {
    return Divisor == 0 ? 0 : RoundTo(Dividendo / Divisor, -2);
}

double TIndicadoresFinanceiros::Margem(Currency Linha, Currency ReceitaLiquida) {
    const double q = Quociente(Linha.ToDouble(), ReceitaLiquida.ToDouble());
    return q == 1 ? 0 : q * 100;
}

Currency TIndicadoresFinanceiros::ObterSaldoMedio(const QString& CodigoCICC, TDateTime DataIni, TDateTime DataFim) {
    const int id = ContaDoCICC(CodigoCICC, QString::fromUtf8("A conta não configurada com o CICC"));
    // Half of a sum of centavos is exact in four places; the halves go to the even centavo.
    return ArredondarDinheiroABNT((SaldoInicial(id, DataIni) + Saldo(id, DataFim)) / 2, 2);
}

// The costs are the period's movement of their accounts, not their balance
// since the chart began.
Currency TIndicadoresFinanceiros::ObterCompras(TDateTime DataIni, TDateTime DataFim) {
    const int estoque =
        ContaDoCICC(QStringLiteral("1.1.03"), QString::fromUtf8("A conta de estoque não está configurada com CICC"));
    const Currency ei = SaldoInicial(estoque, DataIni);
    const Currency ef = Saldo(estoque, DataFim);
    const int cpv = ContaDoCICC(QStringLiteral("3.1"), QString::fromUtf8(
                                                          "A conta de custos dos produtos vendidos não está "
                                                          "configurada com CICC"));
    const Currency custoProdutos = Saldo(cpv, DataFim) - SaldoInicial(cpv, DataIni);
    const int cmv = ContaDoCICC(QStringLiteral("3.2"), QString::fromUtf8(
                                                          "A conta de custos das mercadorias vendidas não está "
                                                          "configurada com CICC"));
    const Currency custoMercadorias = Saldo(cmv, DataFim) - SaldoInicial(cmv, DataIni);
    return ArredondarDinheiroABNT(custoProdutos + custoMercadorias - ei + ef, 2);
}

QString TIndicadoresFinanceiros::TextoValor(const TIndicador& Indicador) {
    QString t = FloatToStr(Indicador.Valor);
    if (Indicador.TipoIndice == QLatin1String("LU")) t += u'%';
    return t;
}

void TIndicadoresFinanceiros::Calcular(TDateTime DataIni, TDateTime DataFim) {
    if (DateOf(DataIni) > DateOf(DataFim)) throw uAppCore::EValidationError(QString::fromUtf8("Período inválido"));
    TDRE dre;
    dre.Gerar(DataIni, DataFim);
    std::array<TIndicador, 20> d = FDados;
    const Currency rol = dre.ReceitaOperacionalLiquida().Valor;
    d[0].Valor = Margem(dre.ResultadoOperacionalBruto().Valor, rol);
    d[1].Valor = Margem(dre.ResultadoOperacional().Valor, rol);
    d[2].Valor = Margem(dre.ResultadoOperacionalAntesImpostoRenda().Valor, rol);
    d[3].Valor = Margem(dre.ProvisaoImpostoRendaContribuicaoSocialLucro().Valor, rol);
    d[4].Valor = Margem(dre.ResultadoLiquido().Valor, rol);
    d[5].Valor = Quociente(dre.ReceitaOperacionalBruta().Valor.ToDouble(),
                           ObterSaldoMedio(TContasContabeis::CICCClientes, DataIni, DataFim).ToDouble());
    d[6].Valor = Quociente(365, d[5].Valor);
    const Currency compras = ObterCompras(DataIni, DataFim);
    d[7].Valor =
        Quociente(compras.ToDouble(), ObterSaldoMedio(TContasContabeis::CICCFornecedores, DataIni, DataFim).ToDouble());
    d[8].Valor = Quociente(365, d[7].Valor);
    d[9].Valor = Quociente(dre.CustoVendas().Valor.ToDouble(),
                           ObterSaldoMedio(QStringLiteral("1.1.03"), DataIni, DataFim).ToDouble());
    d[10].Valor = Quociente(365, d[9].Valor);
    FDados = d;
}
