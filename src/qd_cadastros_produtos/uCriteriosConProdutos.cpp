#include "uCriteriosConProdutos.h"

#include <SysUtils.h>
#include <uAppCoreExcecoes.h>

#include <QDateTime>

const TColunaConsulta ColunasProcuraProdutos[8] = {
    {"Código", "p.acodproduto"},       {"Descrição", "p.adescricao"},
    {"Código de Barras", "p.acodbarras"}, {"Referência", "p.areferencia"},
    {"Observação", "p.aplicacao"},      {"Classificação Fiscal", "p.class_fiscal"},
    {"Conta Contábil", "p.cod_conta_ctb"}, {"Marca (campo obsoleto)", "p.marca"},
};
const TColunaConsulta ColunasEstoqueProdutos[4] = {
    {"Estoque Mín.", "p.nestoquemin"},
    {"Estoque Max.", "p.nestoquemax"},
    {"Ponto Ressup.", "p.npontoressup"},
    {"Quantidade", "p.nestoqatual"},
};
const TColunaConsulta ColunasDataProdutos[5] = {
    {"Ult. Compra ", "p.dultimacompra"},  {"Ult. Venda", "p.dultimavenda"}, {"Ult. Atualização", "p.dult_atlz"},
    {"Cadastro", "p.dcadastro"},          {"Ult. Atlz. Pr. Venda", "p.dult_atlz_preco"},
};
const TColunaConsulta ColunasPrecoProdutos[7] = {
    {"Venda", "p.nprecovenda"},        {"Venda Liq.", "p.nprecovendaliq"}, {"Compra", "p.nprecocompra"},
    {"Custo", "p.nprecocusto"},        {"Custo Médio", "p.nprecocontabil"}, {"Preco A", "p.npreco_a"},
    {"Preco B", "p.npreco_b"},
};
const char* const OperadoresConsulta[7] = {"=", ">", "<", ">=", "<=", "<>", "Entre"};

namespace uCriteriosConProdutos_impl {

template <std::size_t N>
QString Coluna(const TColunaConsulta (&Tabela)[N], int Indice) {
    return QString::fromLatin1(Tabela[Indice >= 0 && std::size_t(Indice) < N ? Indice : 0].Coluna);
}

QString Operador(int Indice) {
    return QString::fromLatin1(OperadoresConsulta[Indice >= 0 && Indice < OperadorEntre ? Indice : 0]);
}

// The stock compared with a typed quantity: a number in the Brazilian form.
double Quantidade(const QString& Texto) {
    double valor = 0;
    if (!TryStrToFloat(Texto.trimmed(), valor))
        throw uAppCore::EValidationError(
            QStringLiteral("Quantidade inválida em \"Estoque\": \"%1\" não é um número.").arg(Texto.trimmed()));
    return valor;
}

}  // namespace uCriteriosConProdutos_impl

using namespace uCriteriosConProdutos_impl;

TCondicoesNotas MontarCriteriosConProdutos(const TFiltroConProdutos& F) {
    TCondicoesNotas c;
    auto Valor = [&c](const char* Nome, const QVariant& V) { c.Parametros.insert(QString::fromLatin1(Nome), V); };

    const QString procura = F.Procura.trimmed().toUpper();
    if (!procura.isEmpty()) {
        const QString coluna = Coluna(ColunasProcuraProdutos, F.ColunaProcura);
        if (F.Semelhantes) {
            c.Condicao(coluna + QStringLiteral(" like :procura"));
            Valor("procura", procura.contains(u'%') ? procura : procura + u'%');
        } else {
            c.Condicao(coluna + QStringLiteral(" = :procura"));
            Valor("procura", procura);
        }
    }

    if (F.Inativos) {
        // Inactive products are listed whatever their group, supplier or state.
        c.Condicao(QStringLiteral("p.linativo = 'T'"));
    } else {
        const struct {
            const QString& Codigo;
            const char *Coluna, *Parametro, *Rotulo;
        } codigos[] = {{F.Classe, "p.aclasse", "classe", "Grupo"},
                       {F.SubClasse, "p.asubclasse", "subclasse", "Subgrupo"},
                       {F.Fornecedor, "p.icodforn", "fornecedor", "Fornecedor"},
                       {F.Fabricante, "p.fabricante_id", "fabricante", "Fabricante"},
                       {F.Marca, "p.marca_id", "marca", "Marca"}};
        for (const auto& k : codigos) {
            if (k.Codigo.trimmed().isEmpty()) continue;
            bool ok = false;
            const int codigo = k.Codigo.trimmed().toInt(&ok);
            if (!ok)
                throw uAppCore::EValidationError(QStringLiteral("Código inválido em \"%1\": \"%2\".")
                                           .arg(QString::fromUtf8(k.Rotulo), k.Codigo.trimmed()));
            c.Condicao(QStringLiteral("%1 = :%2").arg(QLatin1String(k.Coluna), QLatin1String(k.Parametro)));
            Valor(k.Parametro, codigo);
        }
        if (F.PrecoDesatualizado) {
            // A supplier's own number of days, when it has one, wins over the company's.
            c.Condicao(QStringLiteral("(current_date - cast(p.dult_atlz_preco as date)) > (case when "
                                      "fn.dias_atualizacao_precos > 0 then fn.dias_atualizacao_precos else "
                                      "cast(:dias_limite as integer) end)"));
            Valor("dias_limite", F.DiasLimitePreco);
        }
        if (F.Localizacao) {
            // A typed "%" asks for that exact text; otherwise the location is found anywhere in the field.
            if (F.TextoLocalizacao.contains(u'%')) {
                c.Condicao(QStringLiteral("p.alocalizacao = :localizacao"));
                Valor("localizacao", F.TextoLocalizacao);
            } else {
                c.Condicao(QStringLiteral("p.alocalizacao like :localizacao"));
                Valor("localizacao", u'%' + F.TextoLocalizacao + u'%');
            }
        }
        if (F.SomenteMaes) c.Condicao(QStringLiteral("p.areferencia is not null"));
        if (F.EmBalanco) c.Condicao(QStringLiteral("p.lbalanco = 'T'"));
        c.Condicao(QStringLiteral("p.linativo = 'F'"));
    }

    if (F.SemNCM) c.Condicao(QStringLiteral("(p.class_fiscal = '') or (p.class_fiscal is null)"));
    if (F.SemContaContabil) c.Condicao(QStringLiteral("(p.cod_conta_ctb = '') or (p.cod_conta_ctb is null)"));

    if (F.Estoque) {
        if (F.ColunaEstoque == EstoqueQuantidade) {
            const double valor1 = uCriteriosConProdutos_impl::Quantidade(F.Estoque1);
            if (F.OperadorEstoque == OperadorEntre) {
                const double valor2 = uCriteriosConProdutos_impl::Quantidade(F.Estoque2);
                c.Condicao(QStringLiteral("p.nestoqatual between :estoque1 and :estoque2"));
                Valor("estoque2", valor2);
            } else {
                c.Condicao(QStringLiteral("p.nestoqatual %1 :estoque1").arg(Operador(F.OperadorEstoque)));
            }
            Valor("estoque1", valor1);
        } else if (F.OperadorEstoque != OperadorEntre) {
            c.Condicao(QStringLiteral("p.nestoqatual %1 %2")
                           .arg(Operador(F.OperadorEstoque), Coluna(ColunasEstoqueProdutos, F.ColunaEstoque)));
        }
    }

    if (F.Data) {
        const QString coluna = Coluna(ColunasDataProdutos, F.ColunaData);
        const QDateTime inicio = ToQDateTime(StartOfTheDay(F.Data1));
        const QDateTime fim = ToQDateTime(EndOfTheDay(F.Data1));
        switch (F.OperadorData) {
            case 0:  // "=": the whole day
                c.Condicao(coluna + QStringLiteral(" between :data_ini and :data_fim"));
                Valor("data_ini", inicio);
                Valor("data_fim", fim);
                break;
            case 5:  // "<>": every moment outside that day
                c.Condicao(QStringLiteral("(%1 < :data_ini) or (%1 > :data_fim)").arg(coluna));
                Valor("data_ini", inicio);
                Valor("data_fim", fim);
                break;
            case OperadorEntre:
                c.Condicao(coluna + QStringLiteral(" between :data_ini and :data_fim"));
                Valor("data_ini", inicio);
                Valor("data_fim", ToQDateTime(EndOfTheDay(F.Data2)));
                break;
            default:
                c.Condicao(QStringLiteral("%1 %2 :data_ini").arg(coluna, Operador(F.OperadorData)));
                Valor("data_ini", inicio);
        }
    }

    if (F.Preco) {
        const QString coluna = Coluna(ColunasPrecoProdutos, F.ColunaPreco);
        if (F.OperadorPreco == OperadorEntre) {
            c.Condicao(coluna + QStringLiteral(" between :preco1 and :preco2"));
            Valor("preco2", QVariant::fromValue(F.Preco2));
        } else {
            c.Condicao(QStringLiteral("%1 %2 :preco1").arg(coluna, Operador(F.OperadorPreco)));
        }
        Valor("preco1", QVariant::fromValue(F.Preco1));
    }

    if (!F.TipoProduto.isEmpty()) {
        c.Condicao(QStringLiteral("p.tipoproduto = :tipoproduto"));
        Valor("tipoproduto", F.TipoProduto);
    }
    return c;
}

QString OrdemTituloConProdutos(const QString& Campo, const QString& OrdemAtual) {
    static const struct {
        const char *Campo, *Expressao;
    } expressoes[] = {
        {"adescricao", "p.adescricao"},     {"cst_ipi", "p.cst_ipi"},           {"cst_icms", "p.asituacaotrib"},
        {"classe", "cl.adescricao"},        {"subclasse", "SC.ADESCRICAO"},     {"fornecedor", "fn.arazaosocial"},
        {"fabricante", "fb.arazaosocial"},  {"desc_balanco", "p.lbalanco"},     {"descr_marca", "m.descricao"},
        {"alocalizacao", "p.alocalizacao"},
    };
    for (const auto& e : expressoes) {
        if (Campo.compare(QLatin1String(e.Campo), Qt::CaseInsensitive) != 0) continue;
        const QString expressao = QLatin1String(e.Expressao);
        if (OrdemAtual.toLower() != expressao.toLower()) return expressao;
        return expressao.toLower() + QStringLiteral(" desc");
    }
    return OrdemAtual.toLower() != Campo.toLower() ? Campo : Campo + QStringLiteral(" desc");
}

TCorLinhaProduto CorLinhaProduto(double Estoque, double Minimo, double Maximo) {
    if (Estoque < 0) return TCorLinhaProduto::EstoqueNegativo;
    if (Minimo > 0 && Minimo > Estoque) return TCorLinhaProduto::AbaixoMinimo;
    if (Maximo > 0 && Maximo < Estoque) return TCorLinhaProduto::AcimaMaximo;
    return TCorLinhaProduto::Normal;
}
