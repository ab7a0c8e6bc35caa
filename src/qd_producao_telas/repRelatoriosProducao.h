// Unit repRelatoriosProducao: the printed production reports: the orders
// finished in a period by product with their material cost, and the raw
// materials lost in production, summed per material (synthetic) or listed
// per order under each material (analytic). Both print what the production
// rules worked out; the rows they walk are only positions in that result.
#pragma once

#include <repCustomListagem.h>
#include <uRelatoriosProducao.h>

#include <DBClient.h>

#include <QDate>

// A listing whose rows are a result of the production rules walked by
// position, not its own query.
class TqrCustomRelatorioProducao : public TqrCustomListagem {
protected:
    // The rows are built before the report runs: a line for each of Posicoes
    // (its group, its line in the result), read back by Posicao.
    void Posicoes(const QList<std::pair<int, int>>& Lista);
    int Posicao(const char* Campo) const;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    TClientDataSet FLinhas;
    int FGrupo = 0;  // the group whose header printed last
};

class TqrProducaoPorProduto : public TqrCustomRelatorioProducao {
public:
    TqrProducaoPorProduto(TProducaoPorProduto Dados, const QDate& Inicio, const QDate& Fim);
    // The current company's report (CodProduto empty: every product) in
    // preview on the station's report printer.
    static void Visualizar(const QDate& Inicio, const QDate& Fim, const QString& CodProduto);

private:
    const TProducaoProduto& Produto() const;
    const TOrdemProduzida& Ordem() const;

    TProducaoPorProduto FDados;
};

class TqrPerdasMateriaPrima : public TqrCustomRelatorioProducao {
public:
    TqrPerdasMateriaPrima(QList<TPerdaMaterial> Linhas, const QString& Descricao);
    TqrPerdasMateriaPrima(QList<TPerdaOrdem> Linhas, const QString& Descricao);
    static void Visualizar(const QDate& Inicio, const QDate& Fim, TDataPerdas Data, bool Analitico,
                           const QString& CodMaterial);

private:
    void Cabecalho(const QString& Titulo, const QString& Descricao, int Linhas);
    int Linha() const;

    QList<TPerdaMaterial> FSintetico;
    QList<TPerdaOrdem> FAnalitico;
};
