#include "repTabelaPrecos.h"

#include "uRelatoriosProdutos.h"

#include <Classes.h>
#include <QRCtrls.h>

TqrTabelaPrecos::TqrTabelaPrecos(int TipoPreco, const TStrings* Condicoes, const QString& Ordem) {
    SetTitulo(QStringLiteral("TABELA DE PREÇOS"));
    static const char* const precos[] = {"p.nprecovenda", "p.nprecovendaliq", "p.npreco_a", "p.npreco_b"};
    const char* preco = precos[TipoPreco >= 0 && TipoPreco <= 3 ? TipoPreco : 0];
    // The price column arrives as an amount (four places), as every price does.
    qryDados.Campos =
        QStringLiteral("p.acodproduto, p.acodbarras, p.areferencia, p.marca, p.adescricao, p.aunidade, "
                       "p.nprecocompra, cast(%1 as numeric(18,4)) as nprecovenda, p.nestoqatual, "
                       "c.adescricao as classe, s.adescricao as subclasse, fn.arazaosocial as fornecedor, "
                       "fb.arazaosocial as fabricante")
            .arg(QLatin1String(preco));
    qryDados.Tabelas = QStringLiteral(
        "produtos p left join classes c on (p.aclasse = c.acodclasse) left join subclasses s on (p.asubclasse = "
        "s.acodsubclasse) left join fornecedor fn on (p.icodforn = fn.acodfornecedor) left join fornecedor fb on "
        "(p.fabricante_id = fb.acodfornecedor)");
    if (Condicoes) qryDados.Condicoes.Assign(*Condicoes);
    qryDados.Ordem = Ordem;
    qryDados.MontarSQL();

    qrbColumnHeader = AddBand(rbColumnHeader, 20, QStringLiteral("qrbColumnHeader"));
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    const TColunaRelatorio colunas[] = {{"Código", "ACODPRODUTO", 0, 56},
                                        {"Descrição", "ADESCRICAO", 60, 190},
                                        {"Referência", "AREFERENCIA", 254, 80},
                                        {"Marca", "MARCA", 338, 60},
                                        {"Fabricante", "FABRICANTE", 402, 180},
                                        {"UN.", "AUNIDADE", 586, 30},
                                        {"Preço Un", "NPRECOVENDA", 620, 80, "#,##0.00", true}};
    AdicionarColunas(qryDados, *qrbColumnHeader, 2, *qrbDetail, 10, colunas);
}

void TqrTabelaPrecos::Visualizar(int TipoPreco, const TStrings* Condicoes, const QString& Ordem) {
    TqrTabelaPrecos relatorio(TipoPreco, Condicoes, Ordem);
    VisualizarNaImpressoraRelatorios(relatorio);
}
