#include "uRelLucratividade.h"

#include "uRelVendas.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBDatabase.h>
#include <IBQuery.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <cmath>
#include <functional>

namespace uRelLucratividade {

namespace {

const QString MascaraValor = QStringLiteral("###,##0.00");
const QByteArray Fim = "\r\n";

// %-N.Ns: the text cut to N characters, blanks after.
QString E(const QString& T, int N) { return T.left(N).leftJustified(N, u' '); }
// %N.Ns: the text cut to N characters, blanks before.
QString D(const QString& T, int N) { return T.left(N).rightJustified(N, u' '); }
QString Moeda(::Currency Valor) { return FormatCurr(MascaraValor, Valor); }

QString Titulo(TVariante Variante) {
    switch (Variante) {
        case TVariante::PorPedidoAnalitico: return QStringLiteral("RELATORIO DE VENDAS/LUCRATIVIDADE POR PEDIDO - ANALITICO");
        case TVariante::PorPedidoSintetico: return QStringLiteral("RELATORIO DE VENDAS/LUCRATIVIDADE POR PEDIDO - SINTETICO");
        case TVariante::PorProdutoAnalitico: return QStringLiteral("RELATORIO DE VENDAS/LUCRATIVIDADE POR PRODUTO - ANALITICO");
        case TVariante::PorProdutoSintetico: return QStringLiteral("RELATORIO DE VENDAS/LUCRATIVIDADE POR PRODUTO - SINTETICO");
    }
    return {};
}

const char* const RegraPedidoAnalitico =
    "+-------+-------------------------------------+----+--------+------------+------------+----------+------------+------------+--------+";
const char* const CurtaPedidoAnalitico =
    "        +-------------------------------------+----+--------+------------+------------+----------+------------+------------+--------+";
const char* const RegraPedidoSintetico =
    "+--------+------------------------------------------------+------------+------------+------------+------------+------------+--------+";
const char* const RegraProdutoAnalitico =
    "+-------------------------------------------+--------+----+------------+------------+------------+------------+------------+--------+";
const char* const RegraProdutoSintetico =
    "+----------------------------------------------------+----+------------+------------+------------+------------+------------+--------+";

QString Regra(TVariante Variante) {
    switch (Variante) {
        case TVariante::PorPedidoAnalitico: return QLatin1String(RegraPedidoAnalitico);
        case TVariante::PorPedidoSintetico: return QLatin1String(RegraPedidoSintetico);
        case TVariante::PorProdutoAnalitico: return QLatin1String(RegraProdutoAnalitico);
        case TVariante::PorProdutoSintetico: return QLatin1String(RegraProdutoSintetico);
    }
    return {};
}

QString Cabecalho(TVariante Variante) {
    switch (Variante) {
        case TVariante::PorPedidoAnalitico:
            return QStringLiteral("        | PRODUTO                             | UN |  QTDE  | PR. CUSTO  | PR. VENDA  |  DESC.   "
                                  "| VR. PAGO   | L. BRUTO   |    %   |");
        case TVariante::PorPedidoSintetico:
            return QStringLiteral("| PEDIDO |                                                | VR. CUSTO  | VR. VENDA  | DESCONTO   "
                                  "| VR.PAGO    | L. BRUTO   |    %   |");
        case TVariante::PorProdutoAnalitico:
            return QStringLiteral("| PRODUTO                                   | PEDIDO | UN | PR. CUSTO  | PR. VENDA  | DESCONTO   "
                                  "| VR.PAGO    | L. BRUTO   |    %   |");
        case TVariante::PorProdutoSintetico:
            return QStringLiteral("| PRODUTO                                            | UN | PR. CUSTO  | PR. VENDA  | DESCONTO   "
                                  "| VR. PAGO   | L. BRUTO   |    %   |");
    }
    return {};
}

// The sums of a line or of a group.
struct TValores {
    ::Currency Custo, Venda, Desconto;
    ::Currency Pago() const { return Venda - Desconto; }
    ::Currency Lucro() const { return Venda - Custo - Desconto; }
    void operator+=(const TValores& O) {
        Custo += O.Custo;
        Venda += O.Venda;
        Desconto += O.Desconto;
    }
};

// The by-product variants also refuse a zero sale value.
QString PercentualDe(const TValores& V, bool PorProduto) {
    if (PorProduto && std::abs(V.Venda.ToDouble()) < 0.0001) return QStringLiteral("(erro)");
    return Percentual(V.Lucro(), V.Pago());
}

QString Chave(TDataSet& L) {
    const TField& f = L.FieldByName(QStringLiteral("PED_NUM"));
    return f.IsNull() ? QStringLiteral("(null)") : Format(QStringLiteral("%.6d"), {f.AsInteger()});
}

class TEscritor {
public:
    TEscritor(const TParametros& P, const TCabecalho& C) : FP(P), FC(C) {}

    void Linha(const QString& Texto) {
        FTexto += Texto.toLatin1() + Fim;
        ++FContador;
    }
    // The page header whenever a page starts.
    void Topo() {
        if (FContador != 0) return;
        ++FPagina;
        const QString periodo =
            FC.TextoIni.isEmpty() && FC.TextoFin.isEmpty()
                ? QString()
                : QStringLiteral("Periodo de: ") + FC.TextoIni + QStringLiteral(" a ") + FC.TextoFin;
        Linha(QStringLiteral("+") + QString(131, u'-') + QStringLiteral("+"));
        Linha(QStringLiteral("| ") + E(FC.RazaoSocial, 106) + QStringLiteral(" DATA  : ") +
              FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), FC.Agora) + QStringLiteral(" |"));
        Linha(QStringLiteral("| ") + E(FC.Endereco, 106) + QStringLiteral(" PAGINA:          ") +
              Format(QStringLiteral("%.5d"), {FPagina}) + QStringLiteral(" |"));
        // The title fills what the period leaves of the 129 columns inside
        // the frame, so the line closes where the others do.
        Linha(QStringLiteral("| ") + E(Titulo(FP.Variante), 129 - int(periodo.size())) + periodo +
              QStringLiteral(" |"));
        Linha(Regra(FP.Variante));
        Linha(Cabecalho(FP.Variante));
        Linha(Regra(FP.Variante));
        FContador = 7;
    }
    // After a detail line: past Limite lines the page ends with Regra.
    void Quebra(int Limite, const QString& RegraFinal, bool FimDeLinha) {
        if (FContador <= Limite) return;
        Linha(RegraFinal);
        if (FP.Impressora) {
            FTexto += '\f';
            if (FimDeLinha) FTexto += Fim;
        }
        FContador = 0;
    }
    QByteArray& Texto() { return FTexto; }

private:
    const TParametros& FP;
    const TCabecalho& FC;
    QByteArray FTexto;
    int FContador = 0;
    int FPagina = 0;
};

TValores Valores(TDataSet& L) {
    return {L.FieldByName(QStringLiteral("PRECO_CUSTO")).AsCurrency(),
            L.FieldByName(QStringLiteral("PRECO_VENDA")).AsCurrency(),
            L.FieldByName(QStringLiteral("DESCONTO")).AsCurrency()};
}

QString Cinco(const TValores& V, bool DescontoCurto) {
    return D(Moeda(V.Custo), 10) + QStringLiteral(" | ") + D(Moeda(V.Venda), 10) + QStringLiteral(" | ") +
           D(Moeda(V.Desconto), DescontoCurto ? 8 : 10) + QStringLiteral(" | ") + D(Moeda(V.Pago()), 10) +
           QStringLiteral(" | ") + D(Moeda(V.Lucro()), 10) + QStringLiteral(" | ");
}

// Each line of L in turn: the page header when a page starts, Linha (told
// whether it is the first), and the page closed past Limite lines; the count
// of lines.
template <class TLinha>
int Percorrer(TDataSet& L, TEscritor& W, int Limite, const QString& RegraFinal, bool FimDeLinha, TLinha Linha) {
    int n = 0;
    for (L.First(); !L.Eof(); L.Next()) {
        W.Topo();
        Linha(n == 0);
        ++n;
        W.Quebra(Limite, RegraFinal, FimDeLinha);
    }
    return n;
}

int PedidoAnalitico(TDataSet& L, TEscritor& W) {
    const QString curta = QLatin1String(CurtaPedidoAnalitico);
    const auto total = [&](const TValores& S) {
        W.Linha(D(QString(), 8) + QStringLiteral("| ") + E(QStringLiteral("TOTAL"), 35) + QStringLiteral("   ") +
                E(QString(), 2) + QStringLiteral("   ") + E(QString(), 6) + QStringLiteral(" | ") + Cinco(S, true) +
                D(PercentualDe(S, false), 6) + QStringLiteral(" |"));
    };
    QString atual;
    TValores soma;
    const int n = Percorrer(L, W, 55, curta, false, [&](bool Primeira) {
        const QString chave = Chave(L);
        if (Primeira || chave != atual) {
            if (!Primeira) {
                W.Linha(curta);
                total(soma);
                W.Linha(QLatin1String(RegraPedidoAnalitico));
                soma = {};
            }
            atual = chave;
            const TField& cliente = L.FieldByName(QStringLiteral("ACODCLIENTE"));
            const QString nome = L.FieldByName(QStringLiteral("NOMECLIENTE")).AsString();
            W.Linha(QStringLiteral("| ") + D(QStringLiteral("PEDIDO: ") + chave, 16) + QStringLiteral(" | ") +
                    E(cliente.IsNull() ? QStringLiteral("CLIENTE: (Null) - ") + nome
                                       : QStringLiteral("CLIENTE: ") + cliente.AsString() + u'-' + nome,
                      109) +
                    QStringLiteral("  |"));
            W.Linha(QLatin1String(RegraPedidoAnalitico));
        }
        const TValores v = Valores(L);
        soma += v;
        W.Linha(D(QString(), 8) + QStringLiteral("| ") + E(L.FieldByName(QStringLiteral("PRODUTO")).AsString(), 35) +
                QStringLiteral(" | ") + E(L.FieldByName(QStringLiteral("AUNIDADE")).AsString(), 2) +
                QStringLiteral(" | ") + E(FormatFloat(QStringLiteral("0.###"), L.FieldByName(QStringLiteral("NQTDE")).AsFloat()), 6) +
                QStringLiteral(" | ") + Cinco(v, true) + D(PercentualDe(v, false), 6) + QStringLiteral(" |"));
    });
    W.Linha(curta);
    total(soma);
    W.Linha(curta);
    return n;
}

int PedidoSintetico(TDataSet& L, TEscritor& W) {
    const QString regra = QLatin1String(RegraPedidoSintetico);
    const auto linha = [&](const QString& Chave, const QString& Nome, const TValores& V, const QString& Perc) {
        W.Linha(QStringLiteral("| ") + E(Chave, 6) + QStringLiteral(" | ") + E(Nome, 46) + QStringLiteral(" | ") +
                Cinco(V, false) + D(Perc, 6) + QStringLiteral(" |"));
    };
    TValores soma;
    const int n = Percorrer(L, W, 56, regra, false, [&](bool) {
        const TValores v = Valores(L);
        soma += v;
        linha(Chave(L), L.FieldByName(QStringLiteral("NOMECLIENTE")).AsString(), v, PercentualDe(v, false));
    });
    W.Linha(regra);
    // The closing percentage is taken over the sale value, the lines' over the paid value.
    linha(QString(), QStringLiteral("TOTAL"), soma, Percentual(soma.Lucro(), soma.Venda));
    W.Linha(regra);
    return n;
}

int ProdutoAnalitico(TDataSet& L, TEscritor& W) {
    const QString regra = QLatin1String(RegraProdutoAnalitico);
    const auto linha = [&](const QString& Produto, const QString& Pedido, const QString& Un, const TValores& V) {
        W.Linha(QStringLiteral("| ") + E(Produto, 41) + QStringLiteral(" | ") + E(Pedido, 6) + QStringLiteral(" | ") +
                E(Un, 2) + QStringLiteral(" | ") + Cinco(V, false) + D(PercentualDe(V, true), 6) +
                QStringLiteral(" |"));
    };
    QString atual;
    TValores soma;
    const int n = Percorrer(L, W, 56, regra, true, [&](bool Primeira) {
        const QString codigo = L.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        const bool novo = Primeira || codigo != atual;
        if (novo && !Primeira) {
            linha(QStringLiteral("TOTAL"), QString(), QString(), soma);
            W.Linha(regra);
            soma = {};
        }
        atual = codigo;
        const TValores v = Valores(L);
        soma += v;
        const TField& pedido = L.FieldByName(QStringLiteral("PED_NUM"));
        linha(novo ? codigo + QStringLiteral(" - ") + L.FieldByName(QStringLiteral("ADESCRICAO")).AsString() : QString(),
              Format(QStringLiteral("%.6d"), {pedido.IsNull() ? 0 : pedido.AsInteger()}),
              L.FieldByName(QStringLiteral("AUNIDADE")).AsString(), v);
    });
    linha(QStringLiteral("TOTAL"), QString(), QString(), soma);
    W.Linha(regra);
    return n;
}

int ProdutoSintetico(TDataSet& L, TEscritor& W) {
    const QString regra = QLatin1String(RegraProdutoSintetico);
    const auto linha = [&](const QString& Produto, const QString& Un, const TValores& V) {
        W.Linha(QStringLiteral("| ") + E(Produto, 50) + QStringLiteral(" | ") + E(Un, 2) + QStringLiteral(" | ") +
                Cinco(V, false) + D(PercentualDe(V, true), 6) + QStringLiteral(" |"));
    };
    TValores soma;
    const int n = Percorrer(L, W, 56, regra, true, [&](bool) {
        const TValores v = Valores(L);
        soma += v;
        linha(L.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + QStringLiteral(" - ") +
                  L.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
              L.FieldByName(QStringLiteral("AUNIDADE")).AsString(), v);
    });
    W.Linha(regra);
    linha(QStringLiteral("TOTAL"), QString(), soma);
    W.Linha(regra);
    return n;
}

}  // namespace

QString Percentual(::Currency LucroBruto, ::Currency Divisor) {
    if (std::abs(Divisor.ToDouble()) < 0.0001) return QStringLiteral("(erro)");
    return FormatFloat(QStringLiteral("##0.00"), LucroBruto.ToDouble() / Divisor.ToDouble() * 100);
}

void MontarConsulta(uSQL::TSQL& M, const TParametros& P) {
    // Only regular lines count, in every variant: a cancelled line of a
    // regular note was not sold, whichever way the report is grouped.
    const QString regulares = QStringLiteral("n.tipo = 'S' and n.astatus in ('%1','%2') and i.astatus = 'E'")
                                  .arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
    const QString venda = uRelVendas::CondicaoVenda(QStringLiteral("tn"));
    const QString origem = QStringLiteral(
        "notas_items i inner join notas n on (i.nota_id = n.id) left join tipos_nota tn on (n.tipo_nota_id = tn.id) "
        "left join pedidos ped on (n.pedido_id = ped.id) left join produtos p on (i.acodproduto = p.acodproduto and "
        "i.acodempresa = p.acodempresa) ");
    M.LimparParametros();
    TStrings& c = M.GetCondicoes();
    c.Clear();
    const bool umPedido = P.NumeroPedido > 0;
    const bool umProduto = !P.Produto.trimmed().isEmpty();
    switch (P.Variante) {
        case TVariante::PorPedidoAnalitico:
            M.SetCampos(QStringLiteral(
                "n.acodcliente, c.anome, ped.numero ped_num, ped.nomecliente, p.acodproduto, p.adescricao, p.aunidade, "
                "i.nqtde, cast((i.nqtde * i.npreco) as numeric(15,2)) preco_venda, cast((i.nqtde * i.nprecocusto) as "
                "numeric(15,2)) preco_custo,  cast(((i.nqtde * i.npreco) - i.vr_liq) as numeric(15,2)) desconto,  "
                "p.acodproduto ||' - '|| p.adescricao as produto"));
            M.SetFrom(origem + QStringLiteral("left join cliente c on(n.acodcliente = c.acodcliente) "));
            c.Add(regulares + QStringLiteral(" and ") + venda);
            c.Add(umPedido ? QStringLiteral("ped.numero = :numero")
                           : QStringLiteral("n.dvenda between :dt_ini and :dt_fin"));
            M.SetGroupBy(QString());
            M.SetOrderBy(QStringLiteral("ped.numero, p.adescricao"));
            break;
        case TVariante::PorPedidoSintetico:
            M.SetCampos(QStringLiteral(
                "ped.numero ped_num, ped.nomecliente, sum(cast((i.nqtde * i.npreco) as numeric(15,2))) preco_venda, "
                "sum(cast((i.nqtde * i.nprecocusto) as numeric(15,2))) preco_custo, sum(cast(((i.nqtde * i.npreco) - "
                "i.vr_liq) as numeric(15,2))) desconto "));
            M.SetFrom(origem);
            c.Add(regulares + QStringLiteral(" and ") + venda);
            c.Add(QStringLiteral("n.dvenda between :dt_ini and :dt_fin"));
            if (umPedido) c.Add(QStringLiteral("ped.numero = :numero"));
            M.SetGroupBy(QStringLiteral("ped.numero, ped.nomecliente"));
            M.SetOrderBy(QStringLiteral("ped.numero"));
            break;
        case TVariante::PorProdutoAnalitico:
        case TVariante::PorProdutoSintetico: {
            const bool analitico = P.Variante == TVariante::PorProdutoAnalitico;
            M.SetCampos(analitico ? QStringLiteral(
                                        "ped.numero ped_num, p.acodproduto, p.adescricao, p.aunidade, cast((i.nqtde * "
                                        "i.npreco) as numeric(15,2)) preco_venda, cast((i.nqtde * i.nprecocusto) as "
                                        "numeric(15,2)) preco_custo, cast(((i.nqtde * i.npreco) - i.vr_liq) as "
                                        "numeric(15,2)) desconto, p.acodproduto ||' - '|| p.adescricao as produto ")
                                  : QStringLiteral(
                                        "p.acodproduto, p.adescricao, p.aunidade, sum(cast((i.nqtde * i.npreco) as "
                                        "numeric(15,2))) preco_venda, sum(cast((i.nqtde * i.nprecocusto) as "
                                        "numeric(15,2))) preco_custo, sum(cast(((i.nqtde * i.npreco) - i.vr_liq) as "
                                        "numeric(15,2))) desconto "));
            M.SetFrom(origem);
            c.Add(regulares + QStringLiteral(" and ") + venda);
            c.Add(QStringLiteral("n.dvenda between :dt_ini and :dt_fin"));
            if (umProduto) c.Add(QStringLiteral("p.acodproduto = :acodproduto"));
            M.SetGroupBy(analitico ? QString() : QStringLiteral("p.acodproduto, p.adescricao, p.aunidade"));
            M.SetOrderBy(analitico ? QStringLiteral("p.acodproduto, ped.numero") : QStringLiteral("p.acodproduto"));
            break;
        }
    }
    c.Add(QStringLiteral("n.acodempresa = :empresa"));
    M.GerarTexto();
    M.SetParametro(QStringLiteral("empresa"), DadosEmpresaAtual().Codigo);
    if (M.GetTexto().contains(QLatin1String(":dt_ini"))) {
        M.SetParametro(QStringLiteral("dt_ini"), QVariant::fromValue(StartOfTheDay(P.DataIni)));
        M.SetParametro(QStringLiteral("dt_fin"), QVariant::fromValue(EndOfTheDay(P.DataFin)));
    }
    if (M.GetTexto().contains(QLatin1String(":numero"))) M.SetParametro(QStringLiteral("numero"), P.NumeroPedido);
    if (M.GetTexto().contains(QLatin1String(":acodproduto")))
        M.SetParametro(QStringLiteral("acodproduto"), P.Produto.trimmed());
}

QByteArray Escrever(TDataSet& Linhas, const TParametros& P, const TCabecalho& C) {
    TEscritor w(P, C);
    if (P.Impressora) w.Texto() += QByteArray("\x1b@\x1bx", 4) + QByteArray(1, '\0') + "\x1b" "2\x1b" "CB\x1bO\x1bP\x0f";
    int n = 0;
    switch (P.Variante) {
        case TVariante::PorPedidoAnalitico: n = PedidoAnalitico(Linhas, w); break;
        case TVariante::PorPedidoSintetico: n = PedidoSintetico(Linhas, w); break;
        case TVariante::PorProdutoAnalitico: n = ProdutoAnalitico(Linhas, w); break;
        case TVariante::PorProdutoSintetico: n = ProdutoSintetico(Linhas, w); break;
    }
    w.Linha(QStringLiteral("QTDE ITEMS:  ") + QString::number(n));
    if (P.Impressora) w.Texto() += "\f\x1b\x12";
    return w.Texto();
}

QByteArray Gerar(const TParametros& P, const TCabecalho& C) {
    uSQL::TSQL montador;
    MontarConsulta(montador, P);
    TIBTransaction leitura;
    leitura.SetDefaultDatabase(&Connection->Database1);
    leitura.Params().SetText(QStringLiteral("read\nconcurrency\nnowait"));
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SetTransaction(&leitura);
    montador.Aplicar(q);
    leitura.StartTransaction();
    q.Open();
    QByteArray texto;
    if (!q.Eof()) {
        TCabecalho c = C;
        // With one order chosen the by-order analytic report ignores the period.
        if (P.Variante == TVariante::PorPedidoAnalitico && P.NumeroPedido > 0) c.TextoIni = c.TextoFin = QString();
        texto = Escrever(q, P, c);
    }
    q.Close();
    leitura.Commit();
    return texto;
}

bool LocalizarProduto(const QString& Digitado, QString& Codigo, QString& Descricao) {
    Codigo.clear();
    Descricao.clear();
    TIBQuery q;
    q.SetDatabase(&Connection->Database1);
    q.SQL().SetText(QStringLiteral("select first 1 acodproduto, adescricao from produtos where acodempresa = :empresa and "
                                   "(acodproduto = :codigo or areferencia = :codigo or acodbarras = :codigo) "
                                   "order by case when acodproduto = :codigo then 0 else 1 end"));
    q.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q.ParamByName(QStringLiteral("codigo")).SetAsString(Digitado.trimmed());
    q.Open();
    const bool achou = !q.Eof();
    if (achou) {
        Codigo = q.Fields()[0].AsString();
        Descricao = q.Fields()[1].AsString();
    }
    q.Close();
    return achou;
}

}  // namespace uRelLucratividade
