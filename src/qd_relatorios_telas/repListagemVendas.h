// Unit repListagemVendas: the sales listings of a period drawn from a table
// of columns, groups and totals over one statement of uRelVendas:
// "RELATORIO DE VENDAS POR CLASSE/PRODUTO", "VENDAS POR VENDEDOR
// (ANALÍTICO)" and "VENDAS POR PRODUTO (ANALÍTICO)".
#pragma once

#include <repCustomListagemPeriodo.h>
#include <uRelVendas.h>

#include <functional>
#include <vector>

struct TColunaListagem {
    const char* Titulo;
    const char* Campo;  // null: Texto gives what prints
    qreal Left, Width;
    const char* Mascara = nullptr;
    bool Direita = false;
    std::function<QString()> Texto = {};
};

struct TSomaListagem {
    const char* Campo;
    qreal Left, Width;
};

// A listing whose rows come from Consulta(), opened in the report's read-only
// transaction with its parameters bound.
class TqrListagemVendas : public TqrCustomListagemPeriodo {
public:
    explicit TqrListagemVendas(bool Paisagem);

    TDateTime DataIni, DataFin;
    uRelVendas::TFiltrosVendas Filtros;

protected:
    virtual uRelVendas::TConsulta Consulta() const = 0;
    void qrGenericoBeforePrint(bool& PrintReport) override;

    // The column titles at Topo of the column header and the row's texts.
    void CriarColunas(std::initializer_list<TColunaListagem> Colunas, qreal Topo = 2);
    // A group on Campo: its header shows Cabecalho; its footer Rotulo and the sums.
    // Texto, when given, writes the footer's caption as it prints.
    TQRGroup* CriarGrupo(const QString& Nome, const char* Campo, std::initializer_list<TColunaListagem> Cabecalho,
                         const QString& Rotulo, std::initializer_list<TSomaListagem> Somas, qreal LeftRotulo,
                         std::function<QString()> Texto = {});
    // The grand totals above the summary's item count.
    void CriarTotais(const QString& Rotulo, std::initializer_list<TSomaListagem> Somas, qreal LeftRotulo);
    QString Texto(const char* Campo);
    const std::vector<TQRCustomLabel*>& TextosDetalhe() const { return FTextosDetalhe; }

private:
    std::vector<TQRCustomLabel*> FTextosDetalhe;
    void Textos(TQRBand& Banda, std::initializer_list<TColunaListagem> Colunas, qreal Topo, bool Negrito);
    TQRLabel* Somas(TQRBand& Banda, const QString& Rotulo, std::initializer_list<TSomaListagem> Somas,
                    qreal LeftRotulo, qreal Topo, bool Zerar);
};

// Per group and product, sales of the period against the cost and the purchases.
class TqrVendasClasseProd : public TqrListagemVendas {
public:
    TqrVendasClasseProd();
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelVendas::TFiltrosVendas& Filtros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// Per seller and group, the products sold and the seller's commission.
class TqrVendasClasse : public TqrListagemVendas {
public:
    TqrVendasClasse();
    static void Executar(TDateTime DataIni, TDateTime DataFin, const uRelVendas::TFiltrosVendas& Filtros);

protected:
    uRelVendas::TConsulta Consulta() const override;
};

// Every sale line of the period, product by product.
class TqrVendasPorProdutoAnalitico : public TqrListagemVendas {
public:
    TqrVendasPorProdutoAnalitico();
    static void Executar(const QVariant& Estacao, const QVariant& Produto, TDateTime DataIni, TDateTime DataFin);

protected:
    uRelVendas::TConsulta Consulta() const override;
};
