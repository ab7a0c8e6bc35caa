#include "uRelQuantitativaProdutos.h"

#include <Dinheiro.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uEmpresaAtual.h>
#include <uRelatorioMatricial.h>
#include <ztFunc.h>

namespace uRelQuantitativaProdutos_impl {

IConsultaPtr Consulta(const TParamRelQuantProd& P) {
    QStringList sql = {
        QStringLiteral("select p.aclasse, c.adescricao desc_classe, p.acodproduto, p.adescricao desc_prod, p.aunidade, "
                       "p.dultimacompra, p.nprecocompra, p.nprecovenda, p.nprecocusto, p.nestoqatual"),
        QStringLiteral("from produtos p left join classes c on (p.aclasse = c.acodclasse)"),
        QStringLiteral("where p.acodempresa = :acodempresa and p.linativo = 'F'"),
    };
    if (P.ApenasEmEstoque) sql << QStringLiteral("and p.nestoqatual > 0");
    if (P.PorClasse) {
        // Group 0 stands for none ticked, so the list is never empty.
        QStringList classes = {QStringLiteral("0")};
        for (int i = 0; i < P.Classes.size(); ++i) classes << QStringLiteral(":classe%1").arg(i);
        sql << QStringLiteral("and c.acodclasse in (%1)").arg(classes.join(u','));
    }
    sql << QStringLiteral("order by p.aclasse, p.adescricao, p.dultimacompra, p.acodproduto");

    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(sql.join(u'\n'));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    for (int i = 0; i < P.Classes.size(); ++i) q->ParamByName(QStringLiteral("classe%1").arg(i)).SetAsInteger(P.Classes[i]);
    return q;
}

// Lines 1 to 9 of a page: the company, the title, the page and the column headings.
QStringList Cabecalho(int Pagina) {
    return CabecalhoMatricialEmpresa(QStringLiteral("RELACAO QUANTITATIVA DE PRODUTOS"), Pagina)
           << QString(64, u' ') + QStringLiteral("----ULTIMA COMPRA----")
           << QStringLiteral("CLASSE  CODIGO     DESCRICAO                                     DATA       PR.COMPRA     "
                             "PR.CUSTO     PR.VENDA    %    ESTQ ATUAL UN")
           << QStringLiteral("------- ---------- -------------------------------------------- -------- ------------ "
                             "------------ ------------ ------- ---------- --");
}

// The stock valued at the purchase, cost and sale prices, and the stock.
struct TSomas {
    Currency Compra, Custo, Venda;
    double Estoque = 0;

    QString Linha(const QString& Rotulo) const {
        return Rotulo + Format(QStringLiteral("%12.2n %12.2n %12.2n"), {Compra, Custo, Venda}) + QString(9, u' ') +
               Format(QStringLiteral("%10.2n"), {Estoque});
    }
};

}  // namespace uRelQuantitativaProdutos_impl

using namespace uRelQuantitativaProdutos_impl;

QByteArray TRelQuantitativaProdutos::Gerar(const TParamRelQuantProd& Parametros, int PagIni, int PagFin,
                                           bool Imprimir) {
    IConsultaPtr q = Consulta(Parametros);
    q->Open();
    if (q->IsEmpty()) return {};

    TSaidaMatricial saida;
    if (Imprimir) saida.Controle({27, 64, 27, 120, 0, 27, 50, 27, 67, 66, 27, 79, 27, 80, 15});
    int linhas = 0, pagina = 0;
    TSomas grupo, geral;
    const auto naFaixa = [&] { return pagina >= PagIni && pagina <= PagFin; };
    // A line in double strike when printing.
    const auto destaque = [&](const QString& Linha) {
        if (!naFaixa()) return;
        if (Imprimir) saida.Controle({27, 71});
        saida.Linha(Linha);
        if (Imprimir) saida.Controle({27, 72});
    };
    TField& classe = q->FieldByName(QStringLiteral("ACLASSE"));
    TField& descClasse = q->FieldByName(QStringLiteral("DESC_CLASSE"));
    TField& codigo = q->FieldByName(QStringLiteral("ACODPRODUTO"));
    TField& descricao = q->FieldByName(QStringLiteral("DESC_PROD"));
    TField& unidade = q->FieldByName(QStringLiteral("AUNIDADE"));
    TField& ultimaCompra = q->FieldByName(QStringLiteral("DULTIMACOMPRA"));
    TField& compra = q->FieldByName(QStringLiteral("NPRECOCOMPRA"));
    TField& custo = q->FieldByName(QStringLiteral("NPRECOCUSTO"));
    TField& venda = q->FieldByName(QStringLiteral("NPRECOVENDA"));
    TField& estoque = q->FieldByName(QStringLiteral("NESTOQATUAL"));
    q->First();
    while (!q->Eof()) {
        if (linhas == 0) {
            ++pagina;
            if (naFaixa())
                for (const QString& l : Cabecalho(pagina)) saida.Linha(l);
            linhas = 9;
        }
        const QVariant grupoAtual = classe.Value();
        destaque(Format(QStringLiteral("%-30.30s"), {grupoAtual.isNull() ? QStringLiteral("(Sem Classe)")
                                                                        : classe.AsString().trimmed() + QStringLiteral(" - ") +
                                                                              descClasse.AsString().trimmed()}));
        ++linhas;
        while (!q->Eof() && classe.Value() == grupoAtual && linhas < LinhasPorPagina) {
            const Currency pCompra = compra.AsCurrency(), pCusto = custo.AsCurrency(), pVenda = venda.AsCurrency();
            const double quant = estoque.AsFloat();
            const double margem = pVenda > Currency() ? Razao(pVenda - pCusto, pVenda) * 100 : 0.0;
            if (naFaixa())
                saida.Linha(Format(
                    QStringLiteral("        %-10.10s %-44.44s %8.8s %12.2n %12.2n %12.2n %6.2n%-1.1s %10.2n %2.2s"),
                    {codigo.AsString(), descricao.AsString(),
                     PadC(ultimaCompra.IsNull() ? QStringLiteral("-")
                                                : FormatDateTime(QStringLiteral("dd/mm/yy"), ultimaCompra.AsDateTime()),
                          8),
                     pCompra, pCusto, pVenda, margem, QStringLiteral("%"), quant, unidade.AsString()}));
            for (TSomas* s : {&grupo, &geral}) {
                s->Compra += AplicarTaxa(pCompra, quant, TRegraDinheiro::ABNT, 4);
                s->Custo += AplicarTaxa(pCusto, quant, TRegraDinheiro::ABNT, 4);
                s->Venda += AplicarTaxa(pVenda, quant, TRegraDinheiro::ABNT, 4);
                s->Estoque += quant;
            }
            ++linhas;
            q->Next();
        }
        // A group cut by the page end goes on, with its sums, on the next page.
        const bool continua = linhas >= LinhasPorPagina && !q->Eof() && classe.Value() == grupoAtual;
        if (!continua) {
            destaque(grupo.Linha(QString(67, u' ') + QStringLiteral("TOTAL ")));
            ++linhas;
            grupo = {};
        }
        if (linhas >= LinhasPorPagina) {
            if (Imprimir && naFaixa()) saida.Controle({27, 12});
            linhas = 0;
        }
    }
    destaque(geral.Linha(QString(61, u' ') + QStringLiteral("TOTAL GERAL ")));
    return saida.Bytes();
}

QList<std::pair<int, QString>> TRelQuantitativaProdutos::Classes() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select c.acodclasse, c.adescricao from classes c order by c.adescricao"));
    q->Open();
    QList<std::pair<int, QString>> l;
    for (q->First(); !q->Eof(); q->Next())
        l.append({q->FieldByName(QStringLiteral("ACODCLASSE")).AsInteger(),
                  q->FieldByName(QStringLiteral("ADESCRICAO")).AsString().trimmed()});
    return l;
}
