// The fixture of the products-by-purchase registration: the pre-entry's
// database with a registration whose questions are recorded and answered
// from a list (No when it runs out), and helpers that add and change rows.
#pragma once

#include "NFeFornecedorTeste.h"

#include <uCadProdutosPorCompra.h>

using NFeFornecedorTeste::CNPJEmitente;
using NFeFornecedorTeste::Det;
using NFeFornecedorTeste::TNFe;

class TCadProdutosPorCompraTest : public TBancoRecebimento {
protected:
    TCadProdutosPorCompraTest() {
        Parametro(QStringLiteral("qtdedigcodproduto = 0, pode_cad_prod_sem_ncm = 'T'"));
        Cadastro.OnPergunta = [this](const QString& Texto, const QString& Titulo, int) {
            PerguntasCadastro << Titulo + QStringLiteral(": ") + Texto;
            return RespostasCadastro.isEmpty() ? IDNO : RespostasCadastro.takeFirst();
        };
    }
    // A row as the pre-entry hands it over, with the own code typed.
    void Linha(const QString& CProd, const QString& Proprio, const QString& Descricao = QStringLiteral("PARAFUSO"),
               const QString& CST = QStringLiteral("060")) {
        Cadastro.NovaLinha();
        const auto definir = [this](const char* Campo, const QVariant& Valor) {
            Cadastro.cdsItens.FieldByName(QLatin1String(Campo)).SetValue(Valor);
        };
        definir("COD_PRODUTO", CProd);
        definir("COD_PRODUTO_QD", Proprio);
        definir("ADESCRICAO", Descricao);
        definir("AUNIDADE", QStringLiteral("UN"));
        definir("TIPOPRODUTO", QStringLiteral("1"));
        definir("VENDA_FRAC", QStringLiteral("F"));
        definir("ICODFORN", 7);
        definir("CNPJ_FORN", CNPJEmitente);
        definir("ASITUACAOTRIB", CST);
        Cadastro.cdsItens.Post();
    }
    void Alterar(const char* Campo, const QVariant& Valor) {
        Cadastro.cdsItens.Edit();
        Cadastro.cdsItens.FieldByName(QLatin1String(Campo)).SetValue(Valor);
        Cadastro.cdsItens.Post();
    }

    TCadProdutosPorCompra Cadastro{nullptr, Sessao->Contexto()};
    QStringList PerguntasCadastro;
    QList<int> RespostasCadastro;
};
